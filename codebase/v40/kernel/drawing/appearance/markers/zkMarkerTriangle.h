#ifndef ZK_MARKER_TRIANGLE_H
#define ZK_MARKER_TRIANGLE_H

#include <cstdint>

namespace zkGRAPH {

// A triangle pointing up, down, left or right.
class zkMarkerTriangle {
public:
    zkMarkerTriangle() = delete;

    static constexpr int32_t kNumOfVariantConst = 4;
    static constexpr int32_t kVariantDefault = 0;
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "up", "down", "left", "right"};
};

} // namespace zkGRAPH

#endif
