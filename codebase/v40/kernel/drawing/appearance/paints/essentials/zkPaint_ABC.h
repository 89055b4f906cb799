#ifndef ZK_PAINT_ABC_H
#define ZK_PAINT_ABC_H

#include <cstdint>

namespace zkGRAPH {

// What the paints share: the units their geometry is measured in and how a gradient goes on
// past its ends.
class zkPaint_ABC {
public:
    zkPaint_ABC() = delete;

    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsObjectBoundingBox = 1;
    static constexpr int32_t kNumOfUnitsConst = 2;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace",
                                                                  "objectboundingbox"};
    static constexpr int32_t kGradientUnitsDefault = kUnitsObjectBoundingBox;
    static constexpr int32_t kPatternUnitsDefault = kUnitsObjectBoundingBox;
    static constexpr int32_t kPatternContentUnitsDefault = kUnitsUserSpace;

    static constexpr int32_t kSpreadPad = 0;
    static constexpr int32_t kSpreadRepeat = 1;
    static constexpr int32_t kSpreadReflect = 2;
    static constexpr int32_t kNumOfSpreadConst = 3;
    static constexpr int32_t kSpreadDefault = kSpreadPad;
    static constexpr char const* kSpreadNames[kNumOfSpreadConst] = {"pad", "repeat", "reflect"};
};

} // namespace zkGRAPH

#endif
