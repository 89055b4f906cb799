#ifndef ZK_OBJ_ELLIPSE_2D_H
#define ZK_OBJ_ELLIPSE_2D_H

#include "zkLength.h"
#include "zkObjShape_ABC.h"
#include "zkShapeOval.h"

namespace zkGRAPH {

// An ellipse about a centre with its radii along the axes. Percentages of x and of the
// radius along x resolve against the reference width, those of y against the height.
class zkObjEllipse2D : public zkObjShape_ABC {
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

    zkObjEllipse2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                   zkXMLNode const& node);
    zkObjEllipse2D(zkObjEllipse2D const& other);
    zkObjEllipse2D& operator=(zkObjEllipse2D const& other);
    ~zkObjEllipse2D() override;

    zkObjEllipse2D* clone() const override;
    long getClassID() const override { return kEllipse2D; }
    void calculatePath(zkPath2D& path) const override;

    // "cx", "cy", "rx" and "ry".
    void setUp(zkXMLNode const& node);

    double getCx() const { return mOval.getCx(getRefLengthX()); }
    double getCy() const { return mOval.getCy(getRefLengthY()); }
    double getRx() const { return mOval.getRx(getRefLengthX()); }
    double getRy() const { return mOval.getRy(getRefLengthY()); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkShapeOval mOval;
};

} // namespace zkGRAPH

#endif
