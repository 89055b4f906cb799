#ifndef ZK_MARKER_ARROW_H
#define ZK_MARKER_ARROW_H

#include <cstdint>

#include "zkLength.h"
#include "zkMarker_ABC.h"

namespace zkGRAPH {

// An arrow or arrow tip, pointing towards larger x before it is turned by its angle. The
// tips fill the marker's square; the arrows put a head on a shaft of the line thickness that
// the bar lengthens at its tail. "tip2" is an open head, stroked only.
class zkMarkerArrow : public zkMarker_ABC {
public:
    static constexpr int32_t kVariantTip1 = 0;
    static constexpr int32_t kVariantTip2 = 1;
    static constexpr int32_t kVariantTip3 = 2;
    static constexpr int32_t kVariantArrow1 = 3;
    static constexpr int32_t kVariantArrow2 = 4;
    static constexpr int32_t kVariantArrow3 = 5;
    static constexpr uint32_t kNumOfVariantConst = 6;
    static constexpr int32_t kVariantDefault = 3;
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "tip1", "tip2", "tip3", "arrow1", "arrow2", "arrow3"};
    static constexpr double kThicknessLengthDefault = 0.1;
    static constexpr double kThicknessLengthMin = 0.0;
    static constexpr double kThicknessLengthMax = 1000.0;
    static constexpr long kThicknessTypeDefault = zkLength::kAutomatic;
    static constexpr double kWidthLengthDefault = 0.4;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 100000.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitPercent;
    // A plain number, taken as radians.
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kBarLengthDefault = 0.0;
    static constexpr double kBarLengthMin = -100000.0;
    static constexpr double kBarLengthMax = 100000.0;
    static constexpr long kBarTypeDefault = zkLength::kUnitPercent;

    zkMarkerArrow(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMarkerArrow(zkMarkerArrow const& other);
    zkMarkerArrow& operator=(zkMarkerArrow const& other);
    ~zkMarkerArrow() override;

    zkMarkerArrow* clone() const override;
    long getClassID() const override { return kArrow; }
    zkPath2D getStrokePath(zkLength const& x, zkLength const& y,
                           zkLength const& size) const override;
    // Empty for "tip2".
    zkPath2D getFillPath(zkLength const& x, zkLength const& y,
                         zkLength const& size) const override;

    void setUp(zkXMLNode const& node);
    long getVariant() const { return mVariant; }
    double getAngle() const { return mAngle; }
    double getThickness() const;
    double getWidth() const;
    double getBar() const;
    double getHalfThickness(double size) const;
    // The outline turned by the angle about the middle of its bounds; an unknown variant
    // draws nothing.
    zkPath2D getPath(zkLength const& x, zkLength const& y, zkLength const& size) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mVariant;
    zkLength mThickness;
    zkLength mWidth;
    double mAngle;
    zkLength mBar;
};

} // namespace zkGRAPH

#endif
