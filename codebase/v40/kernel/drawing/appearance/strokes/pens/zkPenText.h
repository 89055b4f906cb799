#ifndef ZK_PEN_TEXT_H
#define ZK_PEN_TEXT_H

#include "zkLength.h"

namespace zkGRAPH {

// A pen that writes a text along the line, repeated a gap apart unless told otherwise.
class zkPenText {
public:
    zkPenText() = delete;

    static constexpr double kGapLengthDefault = 0.0;
    static constexpr double kGapLengthMin = -100000.0;
    static constexpr double kGapLengthMax = 100000.0;
    static constexpr long kGapTypeDefault = zkLength::kUnitNumber;
    // An angle, in radians.
    static constexpr double kOrientationDefault = 0.0;
    static constexpr bool kDoRepeatDefault = true;
};

} // namespace zkGRAPH

#endif
