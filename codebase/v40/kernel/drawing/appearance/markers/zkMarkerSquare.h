#ifndef ZK_MARKER_SQUARE_H
#define ZK_MARKER_SQUARE_H

#include <cstdint>

namespace zkGRAPH {

// A square or diamond, sharp or rounded.
class zkMarkerSquare {
public:
    zkMarkerSquare() = delete;

    static constexpr int32_t kNumOfVariantConst = 4;
    static constexpr int32_t kVariantDefault = 0;
    static constexpr char const* kVariantNames[kNumOfVariantConst] = {
        "square", "roundsquare", "diamond", "rounddiamond"};
};

} // namespace zkGRAPH

#endif
