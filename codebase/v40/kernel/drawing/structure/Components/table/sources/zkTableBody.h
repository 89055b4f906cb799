#ifndef ZKTABLEBODY_H
#define ZKTABLEBODY_H

#include <vector>

#include "zkString_v3.h"
#include "zkTableRow.h"

namespace zkGRAPH {

// The body rows of a table, from top to bottom.
class zkTableBody {
public:
    zkTableBody();
    explicit zkTableBody(std::vector<zkTableRow> const& rows);

    // Throws kIndexOutOfRange for an index past the last row.
    zkTableRow const& getRow(unsigned long index) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkTableRow> mRows;
};

} // namespace zkGRAPH

#endif
