#ifndef ZK_OBJ_LINE_MARKER_ITEM_H
#define ZK_OBJ_LINE_MARKER_ITEM_H

#include "zkLength.h"

namespace zkGRAPH {

// One marker at a place along a path.
class zkObjLineMarkerItem {
public:
    zkObjLineMarkerItem() = delete;

    static constexpr double kPositionLengthDefault = 0.0;
    static constexpr double kPositionLengthMin = 0.0;
    static constexpr double kPositionLengthMax = 10000.0;
    static constexpr long kPositionTypeDefault = zkLength::kUnitPercent;
};

} // namespace zkGRAPH

#endif
