#ifndef ZK_OBJ_WEDGE_2D_H
#define ZK_OBJ_WEDGE_2D_H

#include "zkLength.h"
#include "zkObjShape_ABC.h"
#include "zkShapeOval.h"

namespace zkGRAPH {

// A part of an ellipse closed through its centre into a pie slice, or with an inner radius
// into a ring segment. An arc too small to draw gives no outline at all.
class zkObjWedge2D : public zkObjShape_ABC {
public:
    static constexpr double kCxLengthDefault = 0.0;
    static constexpr long kCxTypeDefault = zkLength::kUnitNumber;
    static constexpr double kCyLengthDefault = 0.0;
    static constexpr long kCyTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRxLengthDefault = 0.0;
    static constexpr double kRxLengthMin = 0.0;
    static constexpr double kRxLengthMax = 10000.0;
    static constexpr long kRxTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRyLengthDefault = 0.0;
    static constexpr double kRyLengthMin = 0.0;
    static constexpr double kRyLengthMax = 10000.0;
    static constexpr long kRyTypeDefault = zkLength::kUnitNumber;
    static constexpr double kStartAngleDefault = 0.0;
    static constexpr double kArcAngleDefault = 0.0;
    static constexpr double kInnerRadiusDefault = 0.0;
    static constexpr double kInnerRadiusMin = 0.0;
    static constexpr double kInnerRadiusMax = 1.0;

    zkObjWedge2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                 zkXMLNode const& node);
    zkObjWedge2D(zkObjWedge2D const& other);
    zkObjWedge2D& operator=(zkObjWedge2D const& other);
    ~zkObjWedge2D() override;

    zkObjWedge2D* clone() const override;
    long getClassID() const override { return kWedge2D; }
    void calculatePath(zkPath2D& path) const override;

    // "cx", "cy", "rx", "ry", "start_angle", "arc_angle" and "inner_radius".
    void setUp(zkXMLNode const& node);

    double getCx() const { return mOval.getCx(getRefLengthX()); }
    double getCy() const { return mOval.getCy(getRefLengthY()); }
    double getRx() const { return mOval.getRx(getRefLengthX()); }
    double getRy() const { return mOval.getRy(getRefLengthY()); }
    // Radians.
    double getStartAngle() const { return mStartAngle; }
    double getArcAngle() const { return mArcAngle; }
    // A share of the outer radii.
    double getInnerRadius() const { return mInnerRadius; }

    // A pie slice or ring segment of the ellipse in the rectangle; nothing when the arc is
    // too small to draw.
    static void addOutline(zkPath2D& path, zkRect2D const& rect, double startAngle,
                           double arcAngle, double innerRadius);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkShapeOval mOval;
    double mStartAngle;
    double mArcAngle;
    double mInnerRadius;
};

} // namespace zkGRAPH

#endif
