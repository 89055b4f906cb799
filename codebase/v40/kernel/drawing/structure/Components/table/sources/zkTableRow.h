#ifndef ZKTABLEROW_H
#define ZKTABLEROW_H

#include <vector>

#include "zkString_v3.h"
#include "zkTableCell.h"

namespace zkGRAPH {

// The cells of one row, from left to right.
class zkTableRow {
public:
    zkTableRow();
    explicit zkTableRow(std::vector<zkTableCell> const& cells);

    // Throws kIndexOutOfRange for an index past the last cell.
    zkTableCell const& getCell(unsigned long index) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkTableCell> mCells;
};

} // namespace zkGRAPH

#endif
