#ifndef ZK_LINE_MARKER_DATA_H
#define ZK_LINE_MARKER_DATA_H

#include <cstdint>

#include "zkLength.h"

namespace zkGRAPH {

// What the markers along a line share: their diameter, in the drawing's units or in
// multiples of the stroke thickness, and their orientation.
class zkLineMarkerData {
public:
    zkLineMarkerData() = delete;

    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsStrokeThickness = 1;
    static constexpr int32_t kNumOfUnitsConst = 2;
    static constexpr int32_t kUnitsDefault = kUnitsStrokeThickness;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace", "strokethickness"};

    static constexpr double kDiameterLengthDefault = 0.0;
    static constexpr double kDiameterLengthMin = 0.0;
    static constexpr double kDiameterLengthMax = 10000.0;
    static constexpr long kDiameterTypeDefault = zkLength::kUnitNumber;
    // An angle, in radians.
    static constexpr double kOrientationDefault = 0.0;
};

} // namespace zkGRAPH

#endif
