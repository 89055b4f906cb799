#include "zkTableRow.h"

#include "zkTableParts.h"

namespace zkGRAPH {

namespace {
char const kTableRowSourceName[] = "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTableRow";
}

zkTableRow::zkTableRow() = default;

zkTableRow::zkTableRow(std::vector<zkTableCell> const& cells) : mCells(cells) {}

zkTableCell const& zkTableRow::getCell(unsigned long index) const
{
    return zkTableElementAt(mCells, index, "getCell", kTableRowSourceName, "mCells.size()");
}

zkString_v3 zkTableRow::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    return zkSerializeTablePart(target, what, levels, indent, path, kTableRowSourceName,
                                [this](zkTablePartWriter& w) { w.addAll(mCells); });
}

} // namespace zkGRAPH
