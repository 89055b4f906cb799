#ifndef ZK_DRAWING_H
#define ZK_DRAWING_H

#include "zkLength.h"

namespace zkGRAPH {

// The drawing of a document: the size and resize rule its markup may give.
class zkDrawing {
public:
    static constexpr double kWidthLengthDefault = 100.0;
    static constexpr double kWidthLengthMin = 1.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kHeightLengthDefault = 100.0;
    static constexpr double kHeightLengthMin = 1.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitNumber;

    static constexpr long kResizeNone = 0;
    static constexpr long kResizeHorizontal = 1;
    static constexpr long kResizeVertical = 2;
    static constexpr long kResizeAutomatic = 3;
    static constexpr long kResizeProportional = 4;
    static constexpr long kNumOfResizeConst = 5;
    static constexpr long kResizeDefault = kResizeNone;
    static constexpr char const* kResizeNames[kNumOfResizeConst] = {
        "none", "horizontal", "vertical", "auto", "proportional"};
};

} // namespace zkGRAPH

#endif
