#ifndef ZKCOLORSCHEME_H
#define ZKCOLORSCHEME_H

#include <cstdint>
#include <memory>

#include "zkColor.h"

class zkPaint_OLD;

namespace zkGRAPH {

// One of 20 built-in sets of series colours, handed out by number and repeating, with
// a solid and a shaded variant. The old-generation paint of the last getPaintOLD call is
// a cache the scheme owns until the next call.
class zkColorScheme {
public:
    static constexpr uint32_t kNumOfSchemes = 20;
    static constexpr uint32_t kNumOfVariants = 2;
    static constexpr uint32_t kVariantSolid = 0;
    static constexpr uint32_t kVariantShaded = 1;
    static constexpr uint32_t kNone = 0;
    static constexpr uint32_t kScheme1 = 1;
    static constexpr uint32_t kScheme20 = 20;

    zkColorScheme();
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

private:
    uint32_t mSchemeID;
    uint32_t mVariantID;
    mutable std::unique_ptr<zkPaint_OLD> mPaintOLD;
};

} // namespace zkGRAPH

#endif
