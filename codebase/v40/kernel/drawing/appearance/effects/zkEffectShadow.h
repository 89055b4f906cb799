/*
 * Declares an effect made of an angle, two lengths and a colour. The angle is a finished number,
 * while distance and blur are resolved against the reference length whenever they are asked for.
 */
#ifndef ZK_EFFECT_SHADOW_H
#define ZK_EFFECT_SHADOW_H

#include "zkColor.h"
#include "zkEffect_ABC.h"
#include "zkLength.h"

namespace zkGRAPH {

// A drop shadow, cast at a distance and an angle.
class zkEffectShadow : public zkEffect_ABC {
public:
    // Radians: light from the upper left (the number itself, not 3 pi / 4).
    static constexpr double kAngleDefault = kEffectAngleDefault;
    static constexpr double kDistanceLengthMin = kEffectDistanceLengthMin;
    static constexpr double kDistanceLengthMax = kEffectDistanceLengthMax;
    static constexpr double kDistanceLengthDefault = kEffectDistanceLengthDefault;
    // Belongs to kDistanceLengthDefault: the two together make the starting zkLength.
    static constexpr long kDistanceTypeDefault = kEffectLengthTypeDefault;
    static constexpr double kBlurLengthMin = kEffectBlurLengthMin;
    static constexpr double kBlurLengthMax = kEffectBlurLengthMax;
    static constexpr double kBlurLengthDefault = kEffectBlurLengthDefault;
    static constexpr long kBlurTypeDefault = kEffectLengthTypeDefault;
    static constexpr long kColorDefault = zkColor::kBlack;
    // Becomes the alpha of mColor at construction and stays so unless the node gives an opacity.
    static constexpr double kOpacityDefault = 0.5;

    zkEffectShadow(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkEffectShadow(zkEffectShadow const& other) = default;
    zkEffectShadow& operator=(zkEffectShadow const& other) = default;
    ~zkEffectShadow() override;

    zkEffectShadow* clone() const override;
    // Lets code that holds a zkEffect_ABC tell the kinds of effect apart without a cast.
    long getClassID() const override { return kShadow; }
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

    void setUp(zkXMLNode const& node);

    double getAngle() const { return mAngle; }
    // Depends on getRefLength() at the time of the call, as getBlur does; the angle does not.
    double getDistance() const { return mDistance.getLength(getRefLength()); }
    double getBlur() const { return mBlur.getLength(getRefLength()); }
    // Its alpha is the opacity.
    zkColor const& getColor() const { return mColor; }

private:
    double mAngle;
    // Kept as a length with its type, since the reference size can be set after the node is read.
    zkLength mDistance;
    zkLength mBlur;
    zkColor mColor;
};

} // namespace zkGRAPH

#endif
