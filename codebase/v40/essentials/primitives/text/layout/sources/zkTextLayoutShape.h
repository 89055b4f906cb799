#ifndef ZK_TEXT_LAYOUT_SHAPE_H
#define ZK_TEXT_LAYOUT_SHAPE_H

#include "zkPath2D.h"
#include "zkTextLayoutABC.h"

namespace zkGRAPH {

// A text filled into a shape: always adjusted, truncated when higher than the shape.
class zkTextLayoutShape : public zkTextLayoutABC {
public:
    zkTextLayoutShape(zkPath2D const& shape, double angle, zkTextTruncation const& truncation);
    zkTextLayoutShape(zkTextLayoutShape const& other);
    zkTextLayoutShape& operator=(zkTextLayoutShape const& other);
    ~zkTextLayoutShape() override;

    zkTextLayoutABC* clone() const override;
    long getClassID() const override;
    bool doAdjust() const override;
    bool doTruncate(double height) const override;

    zkPath2D const& getShape() const { return mShape; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPath2D mShape;
};

} // namespace zkGRAPH

#endif
