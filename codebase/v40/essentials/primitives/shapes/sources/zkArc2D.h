#ifndef ZK_ARC_2D_H
#define ZK_ARC_2D_H

#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// An elliptical arc held in one of two definitions and converted to the other on
// demand: (1) the bounding rectangle of the unrotated ellipse with a start and an arc
// angle, angles counted from the top of the ellipse towards +x; (2) the end-point form
// of path arcs (start and end point, radii, large-arc and sweep flags). Both share the
// x-axis rotation and the shape. The getters of a definition are const but bring it up
// to date first, so the definitions and their flags are a cache.
class zkArc2D {
public:
    static constexpr long kShapeOpen = 1;
    static constexpr long kShapePie = 2;
    static constexpr long kShapeChord = 3;

    zkArc2D();
    zkArc2D(double left, double top, double width, double height, double startAngle,
            double arcAngle, double xAxisRotation, long arcShape);
    zkArc2D(zkRect2D const& rect, double startAngle, double arcAngle, double xAxisRotation,
            long arcShape);
    zkArc2D(zkPoint2D const& startPoint, zkPoint2D const& endPoint, zkPoint2D const& radius,
            bool useLargeArc, bool doSweep, double xAxisRotation, long arcShape);
    zkArc2D(zkArc2D const& other) = default;
    zkArc2D& operator=(zkArc2D const& other);
    ~zkArc2D() = default;

    void setRect(zkRect2D const& rect);
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    void setStartAngle(double angle);
    void setArcAngle(double angle);
    void setStartPoint(zkPoint2D const& p);
    void setEndPoint(zkPoint2D const& p);
    void setRadius(zkPoint2D const& r);
    void setUseLargeArc(bool useLargeArc);
    void setDoSweep(bool doSweep);
    void setXAxisRotation(double rotation) { mXAxisRotation = rotation; }
    void setArcShape(long shape) { mArcShape = shape; }

    double getLeft() const;
    double getTop() const;
    double getWidth() const;
    double getHeight() const;
    double getStartAngle() const;
    double getArcAngle() const;
    zkRect2D getRect() const;
    zkPoint2D getStartPoint() const;
    zkPoint2D getEndPoint() const;
    zkPoint2D getRadius() const;
    bool getUseLargeArc() const;
    bool getDoSweep() const;
    double getXAxisRotation() const { return mXAxisRotation; }
    long getArcShape() const { return mArcShape; }
    double getArcLength() const;

    void convertToDefinition1() const;
    void convertToDefinition2() const;

    // Whether an arc is long enough to be drawn as a curve.
    static bool isValidArc(double width, double height, double arcAngle);
    static bool isValidArc(zkRect2D const& rect, double arcAngle);
    static bool isValidArc(zkSize2D const& size, double arcAngle);

    // Only the two ends are answered (t near 0 or near 1).
    bool getPointOnArc(double t, zkPoint2D& point) const;
    bool getTangentOnArc(double t, zkPoint2D& tangent) const;

    // Compares by this arc's own current definitions; nothing is converted.
    bool operator==(zkArc2D const& other) const;
    bool operator!=(zkArc2D const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void ensureDefinition1() const;
    void ensureDefinition2() const;
    void touchDefinition1();
    void touchDefinition2();
    zkPoint2D pointAtAngle(double angle) const;

    mutable bool mHasArcDefinition1;
    mutable bool mHasArcDefinition2;
    mutable double mLeft;
    mutable double mTop;
    mutable double mWidth;
    mutable double mHeight;
    mutable double mStartAngle;
    mutable double mArcAngle;
    mutable zkPoint2D mStartPoint;
    mutable zkPoint2D mEndPoint;
    mutable zkPoint2D mRadius;
    mutable bool mUseLargeArc;
    mutable bool mDoSweep;
    double mXAxisRotation;
    long mArcShape;
};

} // namespace zkGRAPH

#endif
