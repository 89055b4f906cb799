#ifndef ZK_MARKER_CIRCLE_H
#define ZK_MARKER_CIRCLE_H

#include <cstdint>

namespace zkGRAPH {

// A full, half or quarter circle.
class zkMarkerCircle {
public:
    zkMarkerCircle() = delete;

    static constexpr int32_t kNumOfVariantConst = 17;
    static constexpr int32_t kVariantDefault = 0;
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "full", "half1", "half2", "half3", "half4", "half5", "half6", "half7", "half8", "quarter1",
        "quarter2", "quarter3", "quarter4", "quarter5", "quarter6", "quarter7", "quarter8"};
};

} // namespace zkGRAPH

#endif
