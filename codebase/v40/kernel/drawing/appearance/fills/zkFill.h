#ifndef ZK_FILL_H
#define ZK_FILL_H

#include "zkColor.h"

namespace zkGRAPH {

// How the inside of a drawing object is painted: white and opaque unless told otherwise.
class zkFill {
public:
    zkFill() = delete;

    static constexpr long kColorDefault = zkColor::kWhite;
    static constexpr double kOpacityDefault = 1.0;
    static constexpr double kOpacityMin = 0.0;
    static constexpr double kOpacityMax = 1.0;
};

} // namespace zkGRAPH

#endif
