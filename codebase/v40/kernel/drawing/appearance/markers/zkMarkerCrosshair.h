#ifndef ZK_MARKER_CROSSHAIR_H
#define ZK_MARKER_CROSSHAIR_H

#include <cstdint>

namespace zkGRAPH {

// A crosshair with a round or square centre.
class zkMarkerCrosshair {
public:
    zkMarkerCrosshair() = delete;

    static constexpr int32_t kNumOfVariantConst = 16;
    static constexpr int32_t kVariantDefault = 0;
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "round1", "round2", "round3", "round4", "round5", "round6", "round7", "round8", "square1",
        "square2", "square3", "square4", "square5", "square6", "square7", "square8"};
};

} // namespace zkGRAPH

#endif
