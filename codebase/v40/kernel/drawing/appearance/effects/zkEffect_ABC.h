#ifndef ZK_EFFECT_ABC_H
#define ZK_EFFECT_ABC_H

#include <cstdint>

#include "zkAppearanceIdentity.h"
#include "zkColor.h"
#include "zkLength.h"

namespace zkGRAPH {

class zkSize2D;

// What every effect shares: its identity, a switch of its own and the reference length its
// distances and blurs resolve against. The class ids tell the four effects apart.
class zkEffect_ABC {
public:
    static constexpr int32_t kBevel = 1;
    static constexpr int32_t kBlur = 2;
    static constexpr int32_t kGlow = 3;
    static constexpr int32_t kShadow = 4;
    static constexpr bool kIsEnabledDefault = true;

    virtual ~zkEffect_ABC();

    virtual zkEffect_ABC* clone() const = 0;
    virtual long getClassID() const = 0;
    virtual zkString_v3 serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const;

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    bool getIsEnabled() const { return mIsEnabled; }
    double getRefLength() const { return mRefLength; }

    // The reference length becomes the size's normalised diagonal.
    void setRefSize(zkSize2D const& size);

protected:
    zkEffect_ABC(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source; an assignment keeps this effect's
    // settings and counter.
    zkEffect_ABC(zkEffect_ABC const& other) = default;
    zkEffect_ABC& operator=(zkEffect_ABC const& other) = default;

    void setUp(zkXMLNode const& node);

    // How an effect reads a colour and its opacity: a colour attribute replaces the colour,
    // an opacity attribute replaces the pending alpha, and after all attributes the colour
    // takes the pending alpha. A colour's own alpha therefore never survives.
    struct ColorReading {
        zkColor* color;
        double pendingAlpha;
        int32_t colorAttribute;
        int32_t opacityAttribute;
    };
    static void readColors(zkXMLNode const& node, ColorReading* readings, unsigned long count);

    // The lengths and the angle the effects have in common, with the same defaults and
    // limits in every effect; an effect without a direction has no angle and no distance.
    static constexpr double kEffectAngleDefault = 2.356;
    static constexpr double kEffectDistanceLengthMin = 0.0;
    static constexpr double kEffectDistanceLengthMax = 1000.0;
    static constexpr double kEffectDistanceLengthDefault = 3.0;
    static constexpr double kEffectBlurLengthMin = 0.0;
    static constexpr double kEffectBlurLengthMax = 1000.0;
    static constexpr double kEffectBlurLengthDefault = 2.0;
    static constexpr long kEffectLengthTypeDefault = zkLength::kUnitNumber;
    struct Lengths {
        double* angle;
        zkLength* distance;
        zkLength* blur;
    };
    static void readLengths(zkXMLNode const& node, Lengths const& lengths);
    static void addLengthConstants(zkSerialize const& writer, zkStreamStringOut& out,
                                   bool hasDirection);
    static void addLengthVariables(zkSerialize const& writer, zkStreamStringOut& out,
                                   double const* angle, zkLength const* distance,
                                   zkLength const& blur);

private:
    zkAppearanceIdentity mIdentity;
    bool mIsEnabled;
    double mRefLength;
};

} // namespace zkGRAPH

#endif
