/*
 * Supplies the numeric codes and defaults that the pen classes store, compare and return, as
 * compile-time constants with no state.
 */
#ifndef ZK_PEN_CONSTANTS_V3_H
#define ZK_PEN_CONSTANTS_V3_H

#include <cstdint>

namespace zkGRAPH {

// Pen class ids and the codes of alignments, caps and joins.
class zkPenConstants_v3 {
public:
    zkPenConstants_v3() = delete;

    // zkPen_v3::getClassID returns this for an empty holder, so a pen kind must not use 0 as its
    // id.
    static constexpr int32_t kUndefined = 0;
    static constexpr int32_t kBasic = 1;
    static constexpr int32_t kWave = 2;
    static constexpr int32_t kMarker = 3;
    static constexpr int32_t kText = 4;

    static constexpr int32_t kAlignIn = 1;
    static constexpr int32_t kAlignMid = 2;
    static constexpr int32_t kAlignOut = 3;

    // zkPenEssentials_v3 sets this code when it is given a zkPenCustomCap_v3 and looks for it in
    // hasCustomCap.
    static constexpr int32_t kCapCustom = 0;
    static constexpr int32_t kCapFlat = 1;
    static constexpr int32_t kCapSquare = 2;
    static constexpr int32_t kCapRound = 3;
    static constexpr int32_t kCapTriangle = 4;
    static constexpr int32_t kCapAnchorSquare = 5;
    static constexpr int32_t kCapAnchorRound = 6;
    static constexpr int32_t kCapAnchorDiamond = 7;
    static constexpr int32_t kCapAnchorArrow = 8;

    static constexpr int32_t kJoinMiter = 1;
    static constexpr int32_t kJoinRound = 2;
    static constexpr int32_t kJoinBevel = 3;

    // Goes into zkPenABC_v3::getDefaultEssentials together with the default miter limit.
    static constexpr double kDefaultLineThickness = 1.0;
    static constexpr double kDefaultMiterLimit = 10.0;
    // Declared bounds; no operation applies them.
    static constexpr double kMaxLineThickness = 10000.0;
    static constexpr double kMaxMiterLimit = 10000.0;
};

} // namespace zkGRAPH

#endif
