/*
 * Declares an effect whose single value of its own is a blur length, kept as read and turned into
 * a number on request.
 */
#ifndef ZK_EFFECT_BLUR_H
#define ZK_EFFECT_BLUR_H

#include "zkColor.h"
#include "zkEffect_ABC.h"
#include "zkLength.h"

namespace zkGRAPH {

// A blur of the whole object.
class zkEffectBlur : public zkEffect_ABC {
public:
    static constexpr double kBlurLengthMin = kEffectBlurLengthMin;
    static constexpr double kBlurLengthMax = kEffectBlurLengthMax;
    static constexpr double kBlurLengthDefault = kEffectBlurLengthDefault;
    // Forms the starting zkLength together with kBlurLengthDefault.
    static constexpr long kBlurTypeDefault = kEffectLengthTypeDefault;

    zkEffectBlur(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkEffectBlur(zkEffectBlur const& other) = default;
    zkEffectBlur& operator=(zkEffectBlur const& other) = default;
    ~zkEffectBlur() override;

    zkEffectBlur* clone() const override;
    long getClassID() const override { return kBlur; }
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

    void setUp(zkXMLNode const& node);

    // Resolved at each call with the present getRefLength(), so the result can change without
    // another setUp.
    double getBlur() const { return mBlur.getLength(getRefLength()); }

private:
    zkLength mBlur;
};

} // namespace zkGRAPH

#endif
