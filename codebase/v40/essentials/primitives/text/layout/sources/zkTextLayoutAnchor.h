#ifndef ZK_TEXT_LAYOUT_ANCHOR_H
#define ZK_TEXT_LAYOUT_ANCHOR_H

#include "zkTextAnchor.h"
#include "zkTextLayoutABC.h"

namespace zkGRAPH {

// A text at an anchor point: adjusted when it has a maximum width, truncated when it is
// higher than its maximum height.
class zkTextLayoutAnchor : public zkTextLayoutABC {
public:
    zkTextLayoutAnchor(zkTextAnchor const& anchor, double angle,
                       zkTextTruncation const& truncation);
    zkTextLayoutAnchor(zkTextLayoutAnchor const& other);
    zkTextLayoutAnchor& operator=(zkTextLayoutAnchor const& other);
    ~zkTextLayoutAnchor() override;

    zkTextLayoutABC* clone() const override;
    long getClassID() const override;
    bool doAdjust() const override;
    bool doTruncate(double height) const override;

    zkTextAnchor const& getAnchor() const { return mAnchor; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTextAnchor mAnchor;
};

} // namespace zkGRAPH

#endif
