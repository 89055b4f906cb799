/*
 * Owns one row by value and exposes it read-only and for dumping; there is no flag telling a
 * default header from a given one.
 */
#ifndef ZKTABLEHEADER_H
#define ZKTABLEHEADER_H

#include "zkString_v3.h"
#include "zkTableRow.h"

namespace zkGRAPH {

// The header row of a table.
class zkTableHeader {
public:
    zkTableHeader();
    explicit zkTableHeader(zkTableRow const& row);

    zkTableRow const& getRow() const { return mRow; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTableRow mRow;
};

} // namespace zkGRAPH

#endif
