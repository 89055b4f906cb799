/*
 * Combines a table's anchor with its row and column counts and dumps them, the counts as variables
 * and the anchor as a nested part.
 */
#include "zkTableLayout.h"

#include "zkTableParts.h"

namespace zkGRAPH {

namespace {
char const kTableLayoutSourceName[] = "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTableLayout";
}

// The counts are stored as declared; nothing here compares them with the rows a body really holds.
zkTableLayout::zkTableLayout(zkTableAnchor const& anchor, unsigned long numOfRows,
                             unsigned long numOfColumns)
    : mAnchor(anchor), mNumOfRows(numOfRows), mNumOfColumns(numOfColumns)
{
}

zkString_v3 zkTableLayout::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    return zkSerializeTablePart(target, what, levels, indent, path, kTableLayoutSourceName,
                                [this](zkTablePartWriter& w) {
                                    // The three trailing spaces bring the name to the 13
                                    // characters of mNumOfColumns, so the two line up.
                                    w.writer.addVariable(w.out, "tUInt", "mNumOfRows   ",
                                                         mNumOfRows);
                                    w.writer.addVariable(w.out, "tUInt", "mNumOfColumns",
                                                         mNumOfColumns);
                                    // The anchor sits two levels below the table, so a table dump
                                    // needs levels of at least 3 to show it.
                                    w.add(mAnchor);
                                });
}

} // namespace zkGRAPH
