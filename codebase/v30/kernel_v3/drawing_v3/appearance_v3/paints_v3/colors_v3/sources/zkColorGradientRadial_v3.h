#ifndef ZK_COLOR_GRADIENT_RADIAL_V3_H
#define ZK_COLOR_GRADIENT_RADIAL_V3_H

#include <cstdint>
#include <vector>

#include "zkColorABC_v3.h"
#include "zkColorGradientData_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkFill_v3.h"
#include "zkMetadata_v3.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// Colour stops from a focal point out to a circle around a centre. Centre and focal point
// are relative to the rectangle (0 to 1 on each axis); a radius of 1 reaches half the
// diagonal, a scalable radius reaches the farthest corner.
class zkColorGradientRadial_v3 : public zkColorABC_v3 {
public:
    static constexpr int32_t kUserDefined = -1;
    static constexpr double kDefaultRadius = 1.0;
    static constexpr double kDefaultCenterPointX = 0.5;
    static constexpr double kDefaultCenterPointY = 0.5;
    static constexpr double kDefaultFocalPointX = 0.5;
    static constexpr double kDefaultFocalPointY = 0.5;
    static constexpr bool kDefaultIsRadiusScalable = true;

    zkColorGradientRadial_v3(std::vector<zkColorGradientStop_v3> const& stops,
                             zkPoint2D const& centerPoint, zkPoint2D const& focalPoint,
                             double radius, bool isRadiusScalable, zkFill_v3 const& background,
                             zkMetadata_v3 const& metadata);
    zkColorGradientRadial_v3(zkColorGradientStop_v3 const& first,
                             zkColorGradientStop_v3 const& second, zkPoint2D const& centerPoint,
                             zkPoint2D const& focalPoint, double radius, bool isRadiusScalable,
                             zkFill_v3 const& background, zkMetadata_v3 const& metadata);
    // Predefined gradient 0 to 9.
    zkColorGradientRadial_v3(unsigned long index, bool isRadiusScalable,
                             zkFill_v3 const& background, zkMetadata_v3 const& metadata);
    // All defaults, then read from a "gradient_radial" element.
    explicit zkColorGradientRadial_v3(zkXMLNode const& node);
    zkColorGradientRadial_v3(zkColorGradientRadial_v3 const& other);
    zkColorGradientRadial_v3& operator=(zkColorGradientRadial_v3 const& other);
    ~zkColorGradientRadial_v3() override;

    zkColorABC_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;

    zkColorGradientData_v3 const& getGradients() const { return mGradients; }
    zkPoint2D const& getCenterPoint() const { return mCenterPoint; }
    zkPoint2D const& getFocalPoint() const { return mFocalPoint; }
    double getRadius() const { return mRadius; }
    bool getIsRadiusScalable() const { return mIsRadiusScalable; }
    double getPredefinedGradientRadius(unsigned long index) const;
    // The distance from the centre to the farthest corner of a rectangle of that size.
    double getScaledRadius(zkSize2D const& size) const;

    // Centre and focal point in the rectangle; returns the radius. A focal point on or
    // outside the circle is pulled inside it.
    double map(zkRect2D const& rect, zkPoint2D& centerPoint, zkPoint2D& focalPoint) const;

    void setUp(zkXMLNode const& node);

    bool operator==(zkColorGradientRadial_v3 const& other) const;
    bool operator!=(zkColorGradientRadial_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mColorIndex;
    zkColorGradientData_v3 mGradients;
    zkPoint2D mCenterPoint;
    zkPoint2D mFocalPoint;
    double mRadius;
    bool mIsRadiusScalable;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
