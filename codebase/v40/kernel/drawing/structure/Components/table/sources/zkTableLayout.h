#ifndef ZKTABLELAYOUT_H
#define ZKTABLELAYOUT_H

#include "zkString_v3.h"
#include "zkTableAnchor.h"

namespace zkGRAPH {

// Where a table lies and how many rows and columns it has.
class zkTableLayout {
public:
    zkTableLayout(zkTableAnchor const& anchor, unsigned long numOfRows,
                  unsigned long numOfColumns);

    zkTableAnchor const& getAnchor() const { return mAnchor; }
    unsigned long getNumOfRows() const { return mNumOfRows; }
    unsigned long getNumOfColumns() const { return mNumOfColumns; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTableAnchor mAnchor;
    unsigned long mNumOfRows;
    unsigned long mNumOfColumns;
};

} // namespace zkGRAPH

#endif
