#ifndef ZK_IMAGE_CONSTANTS_OLD_H
#define ZK_IMAGE_CONSTANTS_OLD_H

#include <cstdint>

// How a picture of a known size is placed in a destination rectangle (old generation,
// global namespace).
class zkImageConstants_OLD {
public:
    zkImageConstants_OLD() = delete;

    static constexpr int32_t kAdjustmentCrop = 1;
    static constexpr int32_t kAdjustmentReduce = 2;
    static constexpr int32_t kAdjustmentEnlarge = 3;
    static constexpr int32_t kAdjustmentReduceOrEnlarge = 4;
    static constexpr int32_t kAdjustmentTile = 5;
};

#endif
