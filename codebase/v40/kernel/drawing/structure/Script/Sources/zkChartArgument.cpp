#include "zkChartArgument.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
char const kSourceFile[] = "codebase/v40/kernel/drawing/structure/Script/Sources/zkChartArgument";
}

zkString_v3 zkChartArgument::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3("", zkString_v3::kEncodingUndefined);
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSourceFile);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
