#ifndef ZK_COLOR_GRADIENT_LINEAR_V3_H
#define ZK_COLOR_GRADIENT_LINEAR_V3_H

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

// Colour stops along an axis given by an angle (radians; 0 runs left to right, pi/2 top to
// bottom with y growing downwards). A scalable angle is meant for a unit square and is
// stretched to the proportions of the rectangle it is mapped onto.
class zkColorGradientLinear_v3 : public zkColorABC_v3 {
public:
    static constexpr int32_t kUserDefined = -1;
    static constexpr double kDefaultAngle = 0.0;
    static constexpr bool kDefaultIsAngleScalable = true;

    zkColorGradientLinear_v3(std::vector<zkColorGradientStop_v3> const& stops, double angle,
                             bool isAngleScalable, zkFill_v3 const& background,
                             zkMetadata_v3 const& metadata);
    zkColorGradientLinear_v3(zkColorGradientStop_v3 const& first,
                             zkColorGradientStop_v3 const& second, double angle,
                             bool isAngleScalable, zkFill_v3 const& background,
                             zkMetadata_v3 const& metadata);
    // Predefined gradient 0 to 31.
    zkColorGradientLinear_v3(unsigned long index, bool isAngleScalable,
                             zkFill_v3 const& background, zkMetadata_v3 const& metadata);
    // All defaults, then read from a "gradient_linear" element.
    explicit zkColorGradientLinear_v3(zkXMLNode const& node);
    zkColorGradientLinear_v3(zkColorGradientLinear_v3 const& other);
    zkColorGradientLinear_v3& operator=(zkColorGradientLinear_v3 const& other);
    ~zkColorGradientLinear_v3() override;

    zkColorABC_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override;

    zkColorGradientData_v3 const& getGradients() const { return mGradients; }
    double getAngle() const { return mAngle; }
    bool getIsAngleScalable() const { return mIsAngleScalable; }
    double getPredefinedGradientAngle(unsigned long index) const;
    double getScaledAngle(double width, double height) const;
    double getScaledAngle(zkSize2D const& size) const;

    // Start and end of the axis in the rectangle: it starts at the corner where the
    // gradient begins and ends where the perpendicular through the opposite corner meets it.
    void map(zkRect2D const& rect, zkPoint2D& start, zkPoint2D& end) const;
    // The axis in the unit square as x1, y1, x2, y2.
    void mapRelative(std::vector<double>& out) const;

    void setUp(zkXMLNode const& node);

    bool operator==(zkColorGradientLinear_v3 const& other) const;
    bool operator!=(zkColorGradientLinear_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mColorIndex;
    zkColorGradientData_v3 mGradients;
    double mAngle;
    bool mIsAngleScalable;
    zkMetadata_v3 mMetadata;
};

} // namespace zkGRAPH

#endif
