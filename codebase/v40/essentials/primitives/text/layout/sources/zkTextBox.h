#ifndef ZK_TEXT_BOX_H
#define ZK_TEXT_BOX_H

#include "zkPoint2D.h"
#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// One box a text is laid into: its anchor, its size and the alignment of its anchor.
class zkTextBox {
public:
    zkTextBox(zkPoint2D const& anchorPoint, zkSize2D const& size, long anchorAlignment);
    zkTextBox(zkTextBox const& other);
    zkTextBox& operator=(zkTextBox const& other);
    ~zkTextBox();

    zkPoint2D const& getAnchorPoint() const { return mAnchorPoint; }
    zkSize2D const& getSize() const { return mSize; }
    long getAnchorAlignment() const { return mAnchorAlignment; }
    double getWidth() const { return mSize.getWidth(); }
    double getHeight() const { return mSize.getHeight(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPoint2D mAnchorPoint;
    zkSize2D mSize;
    long mAnchorAlignment;
};

} // namespace zkGRAPH

#endif
