#ifndef ZK_PEN_MARKER_H
#define ZK_PEN_MARKER_H

#include "zkLength.h"

namespace zkGRAPH {

// A pen that sets marker shapes along the line, a gap apart.
class zkPenMarker {
public:
    zkPenMarker() = delete;

    static constexpr double kGapLengthDefault = 0.0;
    static constexpr double kGapLengthMin = -100000.0;
    static constexpr double kGapLengthMax = 100000.0;
    static constexpr long kGapTypeDefault = zkLength::kUnitNumber;
    // An angle, in radians.
    static constexpr double kOrientationDefault = 0.0;
};

} // namespace zkGRAPH

#endif
