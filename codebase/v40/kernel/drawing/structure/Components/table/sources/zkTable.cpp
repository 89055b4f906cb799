/*
 * Ties layout, body, header and footer into one table and dumps them as nested frames. The table
 * writes no variables of its own; its dump consists of what the four parts return.
 */
#include "zkTable.h"

#include "zkTableParts.h"

namespace zkGRAPH {

zkTable::zkTable(zkTableLayout const& layout, zkTableBody const& body)
    : mLayout(layout), mBody(body)
{
}

// All four parts are copied, so later changes to the arguments don't reach the table.
zkTable::zkTable(zkTableLayout const& layout, zkTableBody const& body,
                 zkTableHeader const& header, zkTableFooter const& footer)
    : mLayout(layout), mBody(body), mHeader(header), mFooter(footer)
{
}

zkString_v3 zkTable::serialize(long target, long what, long levels, long indent,
                               zkString_v3 const& path) const
{
    // Each part receives levels - 1, and a part given 0 returns an empty string. With levels 1
    // only the table's own frame appears; with 2 the parts show theirs, but the layout's anchor
    // stays empty.
    return zkSerializeTablePart(target, what, levels, indent, path,
                                "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTable",
                                [this](zkTablePartWriter& w) {
                                    w.add(mLayout);
                                    w.add(mBody);
                                    w.add(mHeader);
                                    w.add(mFooter);
                                });
}

} // namespace zkGRAPH
