#ifndef ZK_OBJ_TEXT_BLOCK_H
#define ZK_OBJ_TEXT_BLOCK_H

#include <cstdint>

#include "zkAlignment2D.h"
#include "zkLength.h"

namespace zkGRAPH {

// A paragraph of a text: its alignment, first-line indent and line height.
class zkObjTextBlock {
public:
    zkObjTextBlock() = delete;

    static constexpr int32_t kAlignDefault = zkAlignment2D::cLeft();
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;
    static constexpr double kLineHeightLengthDefault = 1.0;
    static constexpr long kLineHeightTypeDefault = zkLength::kUnitPercent;
};

} // namespace zkGRAPH

#endif
