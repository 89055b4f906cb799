/*
 * Wraps a single row as the table's header and dumps it one level down.
 */
#include "zkTableHeader.h"

#include "zkTableParts.h"

namespace zkGRAPH {

namespace {
char const kTableHeaderSourceName[] = "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTableHeader";
}

// Leaves a default-constructed row, used by tables built from just a layout and a body.
zkTableHeader::zkTableHeader() = default;

zkTableHeader::zkTableHeader(zkTableRow const& row) : mRow(row) {}

zkString_v3 zkTableHeader::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // The source name serves both as the frame's class name and to form the path handed to the
    // row.
    return zkSerializeTablePart(target, what, levels, indent, path, kTableHeaderSourceName,
                                [this](zkTablePartWriter& w) { w.add(mRow); });
}

} // namespace zkGRAPH
