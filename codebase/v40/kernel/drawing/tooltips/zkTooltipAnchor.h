#ifndef ZK_TOOLTIP_ANCHOR_H
#define ZK_TOOLTIP_ANCHOR_H

#include <cstdint>

#include "zkAlignment2D.h"
#include "zkLength.h"

namespace zkGRAPH {

// Where a tooltip's labels stand: at the object, at the mouse or at the object's border,
// aligned and set off by a gap.
class zkTooltipAnchor {
public:
    zkTooltipAnchor() = delete;

    static constexpr int32_t kPositionAutomatic = 0;
    static constexpr int32_t kPositionMouse = 1;
    static constexpr int32_t kPositionBorder = 2;
    static constexpr int32_t kNumOfPositionConst = 3;
    static constexpr int32_t kPositionDefault = kPositionAutomatic;
    static constexpr char const* kPositionNames[kNumOfPositionConst] = {"auto", "mouse",
                                                                        "border"};

    static constexpr int32_t kLabelAlignXDefault = zkAlignment2D::cCenter();
    static constexpr int32_t kLabelAlignYDefault = zkAlignment2D::cTop();
    static constexpr double kLabelGapXLengthDefault = 0.0;
    static constexpr long kLabelGapXTypeDefault = zkLength::kAutomatic;
    static constexpr double kLabelGapYLengthDefault = 0.0;
    static constexpr long kLabelGapYTypeDefault = zkLength::kAutomatic;
};

} // namespace zkGRAPH

#endif
