/*
 * Keeps a copy of the body rows, gives checked access to them by index and dumps them in order.
 */
#include "zkTableBody.h"

#include "zkTableParts.h"

namespace zkGRAPH {

namespace {
char const kTableBodySourceName[] = "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTableBody";
}

zkTableBody::zkTableBody() = default;

zkTableBody::zkTableBody(std::vector<zkTableRow> const& rows) : mRows(rows) {}

zkTableRow const& zkTableBody::getRow(unsigned long index) const
{
    // With three rows, index 2 gives the last row and 3 throws, as does any index on an empty
    // body. The returned reference points into mRows.
    return zkTableElementAt(mRows, index, "getRow", kTableBodySourceName, "mRows.size()");
}

zkString_v3 zkTableBody::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    // An empty body still writes its frame, just without rows.
    return zkSerializeTablePart(target, what, levels, indent, path, kTableBodySourceName,
                                [this](zkTablePartWriter& w) { w.addAll(mRows); });
}

} // namespace zkGRAPH
