#ifndef ZK_STROKE_H
#define ZK_STROKE_H

#include <cstdint>

#include "zkColor.h"
#include "zkLength.h"

namespace zkGRAPH {

// How the outline of a drawing object is painted: thickness, where the line lies on the
// outline, colour, and the cap, join and miter-limit keywords its pens read.
class zkStroke {
public:
    zkStroke() = delete;

    static constexpr double kThicknessLengthDefault = 1.0;
    static constexpr double kThicknessLengthMin = 0.0;
    static constexpr double kThicknessLengthMax = 1000.0;
    static constexpr long kThicknessTypeDefault = zkLength::kUnitNumber;

    static constexpr int32_t kAlignAutomatic = 0;
    static constexpr int32_t kAlignIn = 1;
    static constexpr int32_t kAlignMid = 2;
    static constexpr int32_t kAlignOut = 3;
    static constexpr int32_t kNumOfAlignConst = 4;
    static constexpr int32_t kAlignDefault = kAlignAutomatic;
    static constexpr char const* kAlignNames[kNumOfAlignConst] = {"auto", "in", "mid", "out"};

    static constexpr long kColorDefault = zkColor::kBlack;
    static constexpr double kOpacityDefault = 1.0;
    static constexpr double kOpacityMin = 0.0;
    static constexpr double kOpacityMax = 1.0;

    // A pen's own cap outline; it has no name, the markup gives it by its element.
    static constexpr int32_t kLineCapCustom = -1;
    static constexpr int32_t kLineCapAutomatic = 0;
    static constexpr int32_t kLineCapFlat = 1;
    static constexpr int32_t kLineCapSquare = 2;
    static constexpr int32_t kLineCapRound = 3;
    static constexpr int32_t kLineCapTriangle = 4;
    static constexpr int32_t kLineCapAnchorSquare = 5;
    static constexpr int32_t kLineCapAnchorRound = 6;
    static constexpr int32_t kLineCapAnchorDiamond = 7;
    static constexpr int32_t kLineCapAnchorArrow = 8;
    static constexpr int32_t kNumOfLineCapConst = 9;
    static constexpr char const* kLineCapNames[kNumOfLineCapConst] = {
        "auto", "flat", "square", "round", "triangle", "anchorsquare", "anchorround",
        "anchordiamond", "anchorarrow"};
    static constexpr int32_t kLineJoinAutomatic = 0;
    static constexpr int32_t kLineJoinMiter = 1;
    static constexpr int32_t kLineJoinRound = 2;
    static constexpr int32_t kLineJoinBevel = 3;
    static constexpr int32_t kNumOfLineJoinConst = 4;
    static constexpr char const* kLineJoinNames[kNumOfLineJoinConst] = {"auto", "miter", "round",
                                                                        "bevel"};
    static constexpr double kMiterLimitMin = 1.0;
    static constexpr double kMiterLimitMax = 100.0;
    static constexpr double kMiterLimit = 10.0;

    static constexpr int32_t cLineCapAutomatic() { return kLineCapAutomatic; }
    static constexpr int32_t cLineJoinAutomatic() { return kLineJoinAutomatic; }
    static constexpr double cMiterLimit() { return kMiterLimit; }
};

} // namespace zkGRAPH

#endif
