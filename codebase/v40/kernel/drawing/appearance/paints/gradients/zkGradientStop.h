#ifndef ZK_GRADIENT_STOP_H
#define ZK_GRADIENT_STOP_H

#include "zkColor.h"

namespace zkGRAPH {

// One colour of a gradient at a share of its way.
class zkGradientStop {
public:
    zkGradientStop() = delete;

    static constexpr double kOffsetDefault = 0.5;
    static constexpr long kColorDefault = zkColor::kBlack;
    static constexpr double kOpacityDefault = 1.0;
};

} // namespace zkGRAPH

#endif
