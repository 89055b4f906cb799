#ifndef ZK_PAINT_CONSTANTS_V3_H
#define ZK_PAINT_CONSTANTS_V3_H

#include <cstdint>

namespace zkGRAPH {

// The class ids of the paint parts; the parts report them, holders pass them on.
class zkPaintConstants_v3 {
public:
    zkPaintConstants_v3() = delete;

    static constexpr int32_t kUndefined = 0;
    static constexpr int32_t kColorSolid = 1;
    static constexpr int32_t kColorGradientLinear = 2;
    static constexpr int32_t kColorGradientRadial = 3;
    static constexpr int32_t kPatternBitmap = 4;
    static constexpr int32_t kPatternHatching = 5;
    static constexpr int32_t kPatternSymbol = 6;
    static constexpr int32_t kTexturePattern = 7;
    static constexpr int32_t kTextureImage = 8;
};

} // namespace zkGRAPH

#endif
