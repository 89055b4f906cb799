#include "zkTableText.h"

#include "zkTableParts.h"

namespace zkGRAPH {

namespace {
char const kTableTextSourceName[] = "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTableText";
}

zkTableText::zkTableText() = default;

zkTableText::zkTableText(zkTextRun const& run) : mRun(run) {}

zkString_v3 zkTableText::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    return zkSerializeTablePart(target, what, levels, indent, path, kTableTextSourceName,
                                [this](zkTablePartWriter& w) { w.add(mRun); });
}

} // namespace zkGRAPH
