#ifndef ZK_TEXT_TABLE_TAB_H
#define ZK_TEXT_TABLE_TAB_H

#include <cstdint>

#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// One tab stop of a text table. So far it holds what the markup reads its "align" values
// with: the alignment kinds and the test of an alignment glyph. The constants are
// compile-time values, so no start-up order matters.
class zkTextTableTab {
public:
    static constexpr int32_t kAlignLeft = 0;
    static constexpr int32_t kAlignCenter = 1;
    static constexpr int32_t kAlignRight = 2;
    static constexpr int32_t kAlignDecimal = 3;
    static constexpr uint32_t kNumOfAlignConst = 4;
    static constexpr char const* kAlignNames[kNumOfAlignConst] = {"left", "center", "right",
                                                                  "decimal"};
    static constexpr int32_t kAlignDefault = kAlignLeft;

    static constexpr double kPositionLengthDefault = 0.0;
    static constexpr long kPositionTypeDefault = zkLength::kUnitNumber;

    zkTextTableTab() = delete;

    // A tab may align on any glyph.
    static bool isValidAlignGlyph(zkString_v3 const&) { return true; }
};

} // namespace zkGRAPH

#endif
