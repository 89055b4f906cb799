#ifndef ZK_MARKER_SPOKES_H
#define ZK_MARKER_SPOKES_H

#include <cstdint>

#include "zkLength.h"

namespace zkGRAPH {

// Spokes from the centre; the count is one of the words "0" to "8".
class zkMarkerSpokes {
public:
    zkMarkerSpokes() = delete;

    static constexpr int32_t kNumOfCountConst = 9;
    static constexpr int32_t kCountDefault = 5;
    static constexpr char const* kCountNames[kNumOfCountConst] = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8"};
    static constexpr double kAngleDefault = 0.0;
    static constexpr double kThicknessLengthDefault = 0.1;
    static constexpr double kThicknessLengthMin = 0.0;
    static constexpr double kThicknessLengthMax = 1000.0;
    static constexpr long kThicknessTypeDefault = zkLength::kAutomatic;
};

} // namespace zkGRAPH

#endif
