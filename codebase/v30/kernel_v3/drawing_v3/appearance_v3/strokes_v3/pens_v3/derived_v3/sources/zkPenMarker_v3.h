#ifndef ZK_PEN_MARKER_V3_H
#define ZK_PEN_MARKER_V3_H

#include <cstdint>
#include <vector>

#include "zkMetadata_v3.h"
#include "zkOrientation2D_v3.h"
#include "zkPath2D.h"
#include "zkPenABC_v3.h"
#include "zkPenEssentials_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// A line laid as a row of marker shapes along the path.
class zkPenMarker_v3 : public zkPenABC_v3 {
public:
    static constexpr uint32_t kNumOfPredefinedPens = 6;
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kBullet = 1;
    static constexpr int32_t kSquare = 2;
    static constexpr int32_t kDiamond = 3;
    static constexpr int32_t kTriangleDown = 4;
    static constexpr int32_t kTriangleUp = 5;
    static constexpr double kDefaultGap = 0.0;

    zkPenMarker_v3(zkPenEssentials_v3 const& essentials, std::vector<zkPath2D> const& shapes,
                   double gap, zkOrientation2D_v3 const& orientation,
                   zkMetadata_v3 const& metadata);
    zkPenMarker_v3(zkPenEssentials_v3 const& essentials, zkPath2D const& shape, double gap,
                   zkOrientation2D_v3 const& orientation, zkMetadata_v3 const& metadata);
    // Thickness 1 and the one predefined shape of the number; number 0 is the empty marker
    // pen (thickness 0, no shape); a number above 5 throws kIndexOutOfRange.
    zkPenMarker_v3(unsigned long number, zkMetadata_v3 const& metadata);
    // Custom caps from the children, then "gap"; markup gives no shape.
    explicit zkPenMarker_v3(zkXMLNode const& node);
    zkPenMarker_v3(zkPenMarker_v3 const& other);
    zkPenMarker_v3& operator=(zkPenMarker_v3 const& other);
    ~zkPenMarker_v3() override;

    zkPenABC_v3* clone() const override;
    long getClassID() const override;

    long getPenIndex() const { return mPenIndex; }
    double getGap() const { return mGap; }
    zkOrientation2D_v3 const& getOrientation() const { return mOrientation; }
    unsigned long getNumOfShapes() const { return mShapes.size(); }
    zkPath2D const& getShape(unsigned long i) const;

    // A closed non-zero path in the square from 1 to 7 on both axes.
    static zkPath2D getPredefinedMarkerShape(unsigned long number);

    // A visible thickness and at least one shape that is not empty.
    bool hasPen() const;

    void setUp(zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mPenIndex;
    std::vector<zkPath2D> mShapes;
    double mGap;
    zkOrientation2D_v3 mOrientation;
};

} // namespace zkGRAPH

#endif
