#ifndef ZK_LINE_CAP_H
#define ZK_LINE_CAP_H

#include <cstdint>

#include "zkLength.h"
#include "zkOrientation.h"

namespace zkGRAPH {

// A shape that closes the start or the end of a line, placed by its reference point and
// turned with the line unless given an orientation of its own.
class zkLineCap {
public:
    zkLineCap() = delete;

    static constexpr double kRefXLengthDefault = 0.0;
    static constexpr double kRefXLengthMin = -100000.0;
    static constexpr double kRefXLengthMax = 100000.0;
    static constexpr long kRefXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kRefYLengthDefault = 0.0;
    static constexpr double kRefYLengthMin = -100000.0;
    static constexpr double kRefYLengthMax = 100000.0;
    static constexpr long kRefYTypeDefault = zkLength::kUnitNumber;
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr double kIndentLengthMin = -100000.0;
    static constexpr double kIndentLengthMax = 100000.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;
    static constexpr long kOrientationDefault = zkOrientation::kAutomatic;

    static constexpr int32_t kUnitsUserSpace = 0;
    static constexpr int32_t kUnitsStrokeThickness = 1;
    static constexpr int32_t kNumOfUnitsConst = 2;
    static constexpr int32_t kUnitsDefault = kUnitsStrokeThickness;
    static constexpr char const* kUnitsNames[kNumOfUnitsConst] = {"userspace", "strokethickness"};
};

} // namespace zkGRAPH

#endif
