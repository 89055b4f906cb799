#ifndef ZK_OBJ_CIRCLE_2D_H
#define ZK_OBJ_CIRCLE_2D_H

#include "zkLength.h"
#include "zkObjShape_ABC.h"

namespace zkGRAPH {

// A circle about a centre. Percentages of the centre resolve against the reference width
// and height, one of the radius against the reference diagonal over the square root of 2.
class zkObjCircle2D : public zkObjShape_ABC {
public:
    static constexpr double kCxLengthDefault = 0.0;
    static constexpr long kCxTypeDefault = zkLength::kUnitNumber;
    static constexpr double kCyLengthDefault = 0.0;
    static constexpr long kCyTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRLengthDefault = 0.0;
    static constexpr double kRLengthMin = 0.0;
    static constexpr double kRLengthMax = 10000.0;
    static constexpr long kRTypeDefault = zkLength::kUnitNumber;

    zkObjCircle2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                  zkXMLNode const& node);
    zkObjCircle2D(zkObjCircle2D const& other);
    zkObjCircle2D& operator=(zkObjCircle2D const& other);
    ~zkObjCircle2D() override;

    zkObjCircle2D* clone() const override;
    long getClassID() const override { return kCircle2D; }
    void calculatePath(zkPath2D& path) const override;

    // "cx", "cy" and "r".
    void setUp(zkXMLNode const& node);

    double getCx() const;
    double getCy() const;
    double getR() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mCx;
    zkLength mCy;
    zkLength mR;
};

} // namespace zkGRAPH

#endif
