/*
 * Declares an effect made of a blur length and one colour, with the length resolved on request.
 */
#ifndef ZK_EFFECT_GLOW_H
#define ZK_EFFECT_GLOW_H

#include "zkColor.h"
#include "zkEffect_ABC.h"
#include "zkLength.h"

namespace zkGRAPH {

// A glow of a colour around the object.
class zkEffectGlow : public zkEffect_ABC {
public:
    static constexpr double kBlurLengthMin = kEffectBlurLengthMin;
    static constexpr double kBlurLengthMax = kEffectBlurLengthMax;
    static constexpr double kBlurLengthDefault = kEffectBlurLengthDefault;
    static constexpr long kBlurTypeDefault = kEffectLengthTypeDefault;
    static constexpr long kColorDefault = zkColor::kBlack;
    // Half of the opaque 1.0.
    static constexpr double kOpacityDefault = 0.5;

    zkEffectGlow(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkEffectGlow(zkEffectGlow const& other) = default;
    zkEffectGlow& operator=(zkEffectGlow const& other) = default;
    ~zkEffectGlow() override;

    // The narrower return type spares a caller who holds a zkEffectGlow the cast; the caller owns
    // the copy.
    zkEffectGlow* clone() const override;
    long getClassID() const override { return kGlow; }
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

    void setUp(zkXMLNode const& node);

    // The result follows the reference length in force at the call, so it should not be kept
    // across a change of size.
    double getBlur() const { return mBlur.getLength(getRefLength()); }
    // Its alpha is the opacity.
    zkColor const& getColor() const { return mColor; }

private:
    zkLength mBlur;
    zkColor mColor;
};

} // namespace zkGRAPH

#endif
