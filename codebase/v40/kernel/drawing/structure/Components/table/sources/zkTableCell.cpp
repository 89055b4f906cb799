/*
 * Pairs a cell's text with its column span and dumps both, the span as a variable and the text as
 * a nested part.
 */
#include "zkTableCell.h"

#include "zkTableParts.h"

namespace zkGRAPH {

namespace {
char const kTableCellSourceName[] = "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTableCell";
}

// A default cell covers one column, while the other constructor stores the span it is given
// unchecked, including 0.
zkTableCell::zkTableCell() : mCellSpan(1) {}

zkTableCell::zkTableCell(zkTableText const& text, unsigned long cellSpan)
    : mText(text), mCellSpan(cellSpan)
{
}

zkString_v3 zkTableCell::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    return zkSerializeTablePart(target, what, levels, indent, path, kTableCellSourceName,
                                [this](zkTablePartWriter& w) {
                                    // The span is written at this cell's level, so it still
                                    // appears with levels 1, where the text returns an empty
                                    // string.
                                    w.writer.addVariable(w.out, "tUInt", "mCellSpan", mCellSpan);
                                    w.add(mText);
                                });
}

} // namespace zkGRAPH
