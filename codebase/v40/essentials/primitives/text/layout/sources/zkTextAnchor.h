#ifndef ZK_TEXT_ANCHOR_H
#define ZK_TEXT_ANCHOR_H

#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Where a text is anchored, how it aligns there and the sizes it may take.
class zkTextAnchor {
public:
    // A maximum width of zkTextConstants::kNoMaxWidth, and a maximum height up to 0.01,
    // mean none.
    zkTextAnchor(zkPoint2D const& anchorPoint, long hAlignment, long vAlignment, double maxWidth,
                 double maxHeight);
    zkTextAnchor(zkTextAnchor const& other);
    zkTextAnchor& operator=(zkTextAnchor const& other);
    ~zkTextAnchor();

    zkPoint2D const& getAnchorPoint() const { return mAnchorPoint; }
    long getHAlignment() const { return mHAlignment; }
    long getVAlignment() const { return mVAlignment; }
    double getMaxWidth() const { return mMaxWidth; }
    double getMaxHeight() const { return mMaxHeight; }

    bool doAdjust() const;
    bool doTruncate() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPoint2D mAnchorPoint;
    long mHAlignment;
    long mVAlignment;
    double mMaxWidth;
    double mMaxHeight;
};

} // namespace zkGRAPH

#endif
