#ifndef ZK_IMAGE_MAPPING_H
#define ZK_IMAGE_MAPPING_H

#include <cstdint>

#include "zkAlignment2D.h"

namespace zkGRAPH {

// How a picture is fitted into its box.
class zkImageMapping {
public:
    zkImageMapping() = delete;

    static constexpr int32_t kAdjustNone = 0;
    static constexpr int32_t kAdjustUniform = 1;
    static constexpr int32_t kAdjustUniformFill = 2;
    static constexpr int32_t kAdjustFill = 3;
    static constexpr int32_t kAdjustTile = 4;
    static constexpr int32_t kNumOfAdjustConst = 5;
    static constexpr int32_t kAdjustDefault = kAdjustFill;
    static constexpr char const* kAdjustNames[kNumOfAdjustConst] = {"none", "uniform",
                                                                    "uniformfill", "fill", "tile"};

    static constexpr int32_t kAlignXDefault = zkAlignment2D::cCenter();
    static constexpr int32_t kAlignYDefault = zkAlignment2D::cCenter();
};

} // namespace zkGRAPH

#endif
