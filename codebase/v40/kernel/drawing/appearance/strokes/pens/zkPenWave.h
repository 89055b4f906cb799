#ifndef ZK_PEN_WAVE_H
#define ZK_PEN_WAVE_H

#include <cstdint>

#include "zkLength.h"
#include "zkStroke.h"

namespace zkGRAPH {

// A pen that draws the line as a wave of a given length and amplitude.
class zkPenWave {
public:
    zkPenWave() = delete;

    static constexpr int32_t kLineCapsDefault = zkStroke::cLineCapAutomatic();
    static constexpr int32_t kLineJoinsDefault = zkStroke::cLineJoinAutomatic();
    static constexpr double kMiterLimitDefault = zkStroke::cMiterLimit();

    static constexpr double kLengthLengthDefault = 10.0;
    static constexpr double kLengthLengthMin = 1.0;
    static constexpr double kLengthLengthMax = 10000.0;
    static constexpr long kLengthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kAmplitudeLengthDefault = 5.0;
    static constexpr double kAmplitudeLengthMin = 0.0;
    static constexpr double kAmplitudeLengthMax = 10000.0;
    static constexpr long kAmplitudeTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
