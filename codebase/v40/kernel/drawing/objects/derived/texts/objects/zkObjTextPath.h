#ifndef ZK_OBJ_TEXT_PATH_H
#define ZK_OBJ_TEXT_PATH_H

#include <cstdint>

#include "zkAlignment2D.h"
#include "zkLength.h"

namespace zkGRAPH {

// A text set along a path, from an indent on.
class zkObjTextPath {
public:
    zkObjTextPath() = delete;

    static constexpr int32_t kAlignDefault = zkAlignment2D::cLeft();
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;
};

} // namespace zkGRAPH

#endif
