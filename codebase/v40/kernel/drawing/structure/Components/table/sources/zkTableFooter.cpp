/*
 * Wraps a single row as the table's footer and dumps it one level down.
 */
#include "zkTableFooter.h"

#include "zkTableParts.h"

namespace zkGRAPH {

namespace {
char const kTableFooterSourceName[] = "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTableFooter";
}

// Leaves a default-constructed row, which is what a table built without a footer holds.
zkTableFooter::zkTableFooter() = default;

zkTableFooter::zkTableFooter(zkTableRow const& row) : mRow(row) {}

zkString_v3 zkTableFooter::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // The row is written even when no footer was given; it is dropped only when levels runs out.
    return zkSerializeTablePart(target, what, levels, indent, path, kTableFooterSourceName,
                                [this](zkTablePartWriter& w) { w.add(mRow); });
}

} // namespace zkGRAPH
