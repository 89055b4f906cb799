#ifndef ZKTABLECELL_H
#define ZKTABLECELL_H

#include "zkString_v3.h"
#include "zkTableText.h"

namespace zkGRAPH {

// One cell: its text and the number of columns it covers.
class zkTableCell {
public:
    zkTableCell();
    zkTableCell(zkTableText const& text, unsigned long cellSpan);

    zkTableText const& getText() const { return mText; }
    unsigned long getCellSpan() const { return mCellSpan; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTableText mText;
    unsigned long mCellSpan;
};

} // namespace zkGRAPH

#endif
