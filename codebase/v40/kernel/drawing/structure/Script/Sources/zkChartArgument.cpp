/*
 * Writes a chart argument definition as an opening and a closing class block with no values
 * between them, or returns an empty text when the caller has no nesting levels left to spend.
 */
#include "zkChartArgument.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
char const kChartArgumentSourceFile[] = "codebase/v40/kernel/drawing/structure/Script/Sources/zkChartArgument";
}

zkString_v3 zkChartArgument::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3("", zkString_v3::kEncodingUndefined);
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kChartArgumentSourceFile);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
