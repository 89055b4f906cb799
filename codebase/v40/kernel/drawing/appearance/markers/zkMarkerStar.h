#ifndef ZK_MARKER_STAR_H
#define ZK_MARKER_STAR_H

#include <cstdint>

namespace zkGRAPH {

// A star; the count of points is one of the words "0" to "8", the indent a share of
// the radius.
class zkMarkerStar {
public:
    zkMarkerStar() = delete;

    static constexpr int32_t kNumOfCountConst = 9;
    static constexpr int32_t kCountDefault = 5;
    static constexpr char const* kCountNames[kNumOfCountConst] = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8"};
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kIndentDefault = 0.5;
    static constexpr double kIndentMin = 0.0;
    static constexpr double kIndentMax = 0.99;
};

} // namespace zkGRAPH

#endif
