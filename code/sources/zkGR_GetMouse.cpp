#include "zkGR_GetMouse.h"

#include "zkFMHelpers.h"
#include "zkPluginEntry.h"

short zkGR_GetMouse(short, zkplatform::CalcEnv const&, zkplatform::HostDataList const&,
                    zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_GetMouse/1", [&]() -> short {
        zkSetTextResult(result, std::wstring());
        return 0;
    });
}
