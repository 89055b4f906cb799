#ifndef ZK_OBJ_TOOLTIP_MARKER_H
#define ZK_OBJ_TOOLTIP_MARKER_H

#include "zkLength.h"

namespace zkGRAPH {

// A marker drawn at a tooltip's anchor.
class zkObjTooltipMarker {
public:
    zkObjTooltipMarker() = delete;

    static constexpr double kSizeLengthDefault = 0.0;
    static constexpr long kSizeTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
