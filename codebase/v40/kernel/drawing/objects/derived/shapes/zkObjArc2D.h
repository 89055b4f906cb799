#ifndef ZK_OBJ_ARC_2D_H
#define ZK_OBJ_ARC_2D_H

#include "zkLength.h"
#include "zkObjShape_ABC.h"
#include "zkShapeOval.h"

namespace zkGRAPH {

// A part of an ellipse from a start angle over an arc angle, drawn as an open curve. Angle 0
// is the top, and positive arc angles turn clockwise when y grows downwards.
class zkObjArc2D : public zkObjShape_ABC {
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

    zkObjArc2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
               zkXMLNode const& node);
    zkObjArc2D(zkObjArc2D const& other);
    zkObjArc2D& operator=(zkObjArc2D const& other);
    ~zkObjArc2D() override;

    zkObjArc2D* clone() const override;
    long getClassID() const override { return kArc2D; }
    void calculatePath(zkPath2D& path) const override;

    // "cx", "cy", "rx", "ry", "start_angle" and "arc_angle".
    void setUp(zkXMLNode const& node);

    double getCx() const { return mOval.getCx(getRefLengthX()); }
    double getCy() const { return mOval.getCy(getRefLengthY()); }
    double getRx() const { return mOval.getRx(getRefLengthX()); }
    double getRy() const { return mOval.getRy(getRefLengthY()); }
    // Radians.
    double getStartAngle() const { return mStartAngle; }
    double getArcAngle() const { return mArcAngle; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkShapeOval mOval;
    double mStartAngle;
    double mArcAngle;
};

} // namespace zkGRAPH

#endif
