#include "zkGR_DrawChart.h"

#include "zkFMHelpers.h"
#include "zkPluginEntry.h"

short zkGR_DrawChart(short, zkplatform::CalcEnv const&, zkplatform::HostDataList const& args,
                     zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_DrawChart/1", [&]() -> short {
        gError->reset();
        if (args.atAsText(0).getSize() == 0) {
            if (*gAppType == 4)
                gError->set(std::wstring(kMissingScriptMessage));
            else
                zkSetTextResult(result, kMissingScriptMessage);
            return 0;
        }
        return kErrorPluginNotReady;
    });
}
