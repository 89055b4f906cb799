#ifndef ZK_OBJ_TEXT_TABLE_H
#define ZK_OBJ_TEXT_TABLE_H

#include "zkLength.h"

namespace zkGRAPH {

// Lines of a text set at tab stops; the line height follows the font unless given.
class zkObjTextTable {
public:
    zkObjTextTable() = delete;

    static constexpr double kLineHeightLengthDefault = 0.0;
    static constexpr long kLineHeightTypeDefault = zkLength::kAutomatic;
};

} // namespace zkGRAPH

#endif
