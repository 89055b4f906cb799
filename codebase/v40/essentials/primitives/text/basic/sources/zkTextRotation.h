#ifndef ZK_TEXT_ROTATION_H
#define ZK_TEXT_ROTATION_H

#include "zkPoint2D.h"
#include "zkString_v3.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

// The turn of a text in radians about a pivot point.
class zkTextRotation {
public:
    // Pivot at the origin.
    explicit zkTextRotation(double angle);
    zkTextRotation(zkTextRotation const& other);
    zkTextRotation& operator=(zkTextRotation const& other);
    ~zkTextRotation();

    double getAngle() const { return mAngle; }
    zkPoint2D const& getPivotPoint() const { return mPivotPoint; }
    void setPivotPoint(zkPoint2D const& pivot);

    // Angles up to a hundredth of a degree do not rotate.
    bool doRotate() const;
    // The turn by the angle about the pivot.
    zkTransform2D getTransform() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double mAngle;
    zkPoint2D mPivotPoint;
};

} // namespace zkGRAPH

#endif
