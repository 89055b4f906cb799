#ifndef ZKCOLORSCHEME_H
#define ZKCOLORSCHEME_H

#include <cstdint>
#include <memory>

#include "zkColor.h"
#include "zkString_v3.h"

class zkPaint_OLD;

namespace zkGRAPH {

// One of 20 built-in sets of series colours, handed out by number and repeating, with
// a solid and a shaded variant; both variants share the colours, the shaded paint runs
// from a lighter tint to the colour. The old-generation paint of the last getPaintOLD call is
// a cache the scheme owns until the next call.
class zkColorScheme {
public:
    static constexpr uint32_t kNumOfSchemes = 20;
    static constexpr uint32_t kNumOfVariants = 2;
    static constexpr uint32_t kVariantSolid = 0;
    static constexpr uint32_t kVariantShaded = 1;
    static constexpr uint32_t kNone = 0;
    static constexpr uint32_t kScheme1 = 1;
    static constexpr uint32_t kScheme2 = 2;
    static constexpr uint32_t kScheme3 = 3;
    static constexpr uint32_t kScheme4 = 4;
    static constexpr uint32_t kScheme5 = 5;
    static constexpr uint32_t kScheme6 = 6;
    static constexpr uint32_t kScheme7 = 7;
    static constexpr uint32_t kScheme8 = 8;
    static constexpr uint32_t kScheme9 = 9;
    static constexpr uint32_t kScheme10 = 10;
    static constexpr uint32_t kScheme11 = 11;
    static constexpr uint32_t kScheme12 = 12;
    static constexpr uint32_t kScheme13 = 13;
    static constexpr uint32_t kScheme14 = 14;
    static constexpr uint32_t kScheme15 = 15;
    static constexpr uint32_t kScheme16 = 16;
    static constexpr uint32_t kScheme17 = 17;
    static constexpr uint32_t kScheme18 = 18;
    static constexpr uint32_t kScheme19 = 19;
    static constexpr uint32_t kScheme20 = 20;
    static constexpr uint32_t kNumOfScheme1Colors = 100;
    static constexpr uint32_t kNumOfScheme2Colors = 100;
    static constexpr uint32_t kNumOfScheme3Colors = 50;
    static constexpr uint32_t kNumOfScheme4Colors = 50;
    static constexpr uint32_t kNumOfScheme5Colors = 50;
    static constexpr uint32_t kNumOfScheme6Colors = 50;
    static constexpr uint32_t kNumOfScheme7Colors = 50;
    static constexpr uint32_t kNumOfScheme8Colors = 50;
    static constexpr uint32_t kNumOfScheme9Colors = 50;
    static constexpr uint32_t kNumOfScheme10Colors = 50;
    static constexpr uint32_t kNumOfScheme11Colors = 50;
    static constexpr uint32_t kNumOfScheme12Colors = 50;
    static constexpr uint32_t kNumOfScheme13Colors = 50;
    static constexpr uint32_t kNumOfScheme14Colors = 50;
    static constexpr uint32_t kNumOfScheme15Colors = 50;
    static constexpr uint32_t kNumOfScheme16Colors = 50;
    static constexpr uint32_t kNumOfScheme17Colors = 50;
    static constexpr uint32_t kNumOfScheme18Colors = 50;
    static constexpr uint32_t kNumOfScheme19Colors = 50;
    static constexpr uint32_t kNumOfScheme20Colors = 50;
    // The colours of each scheme: red, green and blue from 0 to 255, colour 0 first.
    static const uint32_t kScheme1Colors[kNumOfScheme1Colors][3];
    static const uint32_t kScheme2Colors[kNumOfScheme2Colors][3];
    static const uint32_t kScheme3Colors[kNumOfScheme3Colors][3];
    static const uint32_t kScheme4Colors[kNumOfScheme4Colors][3];
    static const uint32_t kScheme5Colors[kNumOfScheme5Colors][3];
    static const uint32_t kScheme6Colors[kNumOfScheme6Colors][3];
    static const uint32_t kScheme7Colors[kNumOfScheme7Colors][3];
    static const uint32_t kScheme8Colors[kNumOfScheme8Colors][3];
    static const uint32_t kScheme9Colors[kNumOfScheme9Colors][3];
    static const uint32_t kScheme10Colors[kNumOfScheme10Colors][3];
    static const uint32_t kScheme11Colors[kNumOfScheme11Colors][3];
    static const uint32_t kScheme12Colors[kNumOfScheme12Colors][3];
    static const uint32_t kScheme13Colors[kNumOfScheme13Colors][3];
    static const uint32_t kScheme14Colors[kNumOfScheme14Colors][3];
    static const uint32_t kScheme15Colors[kNumOfScheme15Colors][3];
    static const uint32_t kScheme16Colors[kNumOfScheme16Colors][3];
    static const uint32_t kScheme17Colors[kNumOfScheme17Colors][3];
    static const uint32_t kScheme18Colors[kNumOfScheme18Colors][3];
    static const uint32_t kScheme19Colors[kNumOfScheme19Colors][3];
    static const uint32_t kScheme20Colors[kNumOfScheme20Colors][3];

    zkColorScheme();
    // Throws zkException (kIndexOutOfRange) for a scheme above 20 or a variant above 1.
    zkColorScheme(unsigned long schemeID, unsigned long variantID);
    zkColorScheme(const zkColorScheme& other);
    zkColorScheme& operator=(const zkColorScheme& other);
    virtual ~zkColorScheme();

    void set(unsigned long schemeID, unsigned long variantID);
    bool isAvailable() const;
    unsigned long getSchemeID() const { return mSchemeID; }
    unsigned long getVariantID() const { return mVariantID; }
    unsigned long getNumOfColors() const;
    // Colour n, repeating; the undefined colour without a built-in scheme.
    zkColor getColor(unsigned long n) const;
    // Owned by the scheme until its next call: callers copy it at once.
    zkPaint_OLD* getPaintOLD(unsigned long n) const;

    bool operator==(const zkColorScheme& other) const;
    bool operator!=(const zkColorScheme& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    uint32_t mSchemeID;
    uint32_t mVariantID;
    mutable std::unique_ptr<zkPaint_OLD> mPaintOLD;
};

} // namespace zkGRAPH

#endif
