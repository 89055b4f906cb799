#ifndef ZK_EFFECT_BEVEL_H
#define ZK_EFFECT_BEVEL_H

#include "zkColor.h"
#include "zkEffect_ABC.h"
#include "zkLength.h"

namespace zkGRAPH {

// A bevel: a highlight and a shadow along the edges, lit from an angle. Both colours are
// black by default, the highlight opaque.
class zkEffectBevel : public zkEffect_ABC {
public:
    // Radians: light from the upper left (the number itself, not 3 pi / 4).
    static constexpr double kAngleDefault = kEffectAngleDefault;
    static constexpr double kDistanceLengthMin = kEffectDistanceLengthMin;
    static constexpr double kDistanceLengthMax = kEffectDistanceLengthMax;
    static constexpr double kDistanceLengthDefault = kEffectDistanceLengthDefault;
    static constexpr long kDistanceTypeDefault = kEffectLengthTypeDefault;
    static constexpr double kBlurLengthMin = kEffectBlurLengthMin;
    static constexpr double kBlurLengthMax = kEffectBlurLengthMax;
    static constexpr double kBlurLengthDefault = kEffectBlurLengthDefault;
    static constexpr long kBlurTypeDefault = kEffectLengthTypeDefault;
    static constexpr long kHighlightColorDefault = zkColor::kBlack;
    static constexpr double kHighlightOpacityDefault = 1.0;
    static constexpr long kShadowColorDefault = zkColor::kBlack;
    static constexpr double kShadowOpacityDefault = 0.5;

    zkEffectBevel(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkEffectBevel(zkEffectBevel const& other) = default;
    zkEffectBevel& operator=(zkEffectBevel const& other) = default;
    ~zkEffectBevel() override;

    zkEffectBevel* clone() const override;
    long getClassID() const override { return kBevel; }
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

    void setUp(zkXMLNode const& node);

    double getAngle() const { return mAngle; }
    double getDistance() const { return mDistance.getLength(getRefLength()); }
    double getBlur() const { return mBlur.getLength(getRefLength()); }
    // Its alpha is the opacity.
    zkColor const& getHighlightColor() const { return mHighlightColor; }
    // Its alpha is the opacity.
    zkColor const& getShadowColor() const { return mShadowColor; }

private:
    double mAngle;
    zkLength mDistance;
    zkLength mBlur;
    zkColor mHighlightColor;
    zkColor mShadowColor;
};

} // namespace zkGRAPH

#endif
