#ifndef ZK_GRADIENT_RADIAL_H
#define ZK_GRADIENT_RADIAL_H

#include <cstdint>
#include <vector>

#include "zkGradientStop.h"
#include "zkLength.h"
#include "zkPaint_ABC.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

// A gradient in rings from a focus out to a circle, by default centred in the painted box.
// In box units the geometry is a share of the painted rectangle and a focus outside the
// circle is pulled back inside it; in user space it is where the lengths say.
class zkGradientRadial : public zkPaint_ABC {
public:
    static constexpr double kCxValueDefault = 0.5;
    static constexpr long kCxTypeDefault = zkLength::kUnitPercent;
    static constexpr double kCyValueDefault = 0.5;
    static constexpr long kCyTypeDefault = zkLength::kUnitPercent;
    static constexpr double kRValueDefault = 0.5;
    static constexpr long kRTypeDefault = zkLength::kUnitPercent;
    static constexpr double kFxValueDefault = 0.5;
    static constexpr long kFxTypeDefault = zkLength::kUnitPercent;
    static constexpr double kFyValueDefault = 0.5;
    static constexpr long kFyTypeDefault = zkLength::kUnitPercent;

    // The smallest radius a box-unit gradient paints with, and how far inside the circle a
    // pulled focus stays.
    static constexpr double kRadiusMin = 0.01;

    zkGradientRadial(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkGradientRadial(zkGradientRadial const& other) = default;
    zkGradientRadial& operator=(zkGradientRadial const& other);
    ~zkGradientRadial() override;

    zkGradientRadial* clone() const override;
    long getClassID() const override { return kGradientRadial; }

    // Without "fx" or "fy" the focus follows the centre as written.
    void setUp(zkXMLNode const& node);
    void addColorStop(zkXMLNode const& node);

    // Shares of the box in box units; in user space against the reference width (x),
    // height (y) and normalised diagonal (radius).
    double getCx() const;
    double getCy() const;
    double getFx() const;
    double getFy() const;
    double getR() const;
    long getGradientUnits() const { return mGradientUnits; }
    long getSpread() const { return mSpread; }
    std::vector<zkGradientStop> const& getColorStops() const { return mColorStops; }
    bool isOpaque() const { return zkGradientStop::areOpaque(mColorStops); }

    // The centre, the focus and the radius for painting rect.
    double map(zkRect2D const& rect, zkPoint2D& centre, zkPoint2D& focus) const;
    // The stretch x' = scaleX x + translateX, y' = scaleY y + translateY that turns the
    // circle of radius into the ellipse of the box; none in user space.
    void calculateScalingFactors(zkRect2D const& rect, double radius, double& scaleX,
                                 double& scaleY, double& translateX, double& translateY) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    double resolve(zkLength const& length, double reference) const;

    zkLength mCx;
    zkLength mCy;
    zkLength mR;
    zkLength mFx;
    zkLength mFy;
    int32_t mGradientUnits;
    int32_t mSpread;
    std::vector<zkGradientStop> mColorStops;
};

} // namespace zkGRAPH

#endif
