#ifndef ZKTABLEANCHOR_H
#define ZKTABLEANCHOR_H

#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The point a table is attached to and how the table lies around it.
class zkTableAnchor {
public:
    zkTableAnchor(zkPoint2D const& point, long horizontalAlignment, long verticalAlignment);

    zkPoint2D const& getAnchorPoint() const { return mAnchorPoint; }
    long getHorizontalAlignment() const { return mHorizontalAlignment; }
    long getVerticalAlignment() const { return mVerticalAlignment; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPoint2D mAnchorPoint;
    long mHorizontalAlignment;
    long mVerticalAlignment;
};

} // namespace zkGRAPH

#endif
