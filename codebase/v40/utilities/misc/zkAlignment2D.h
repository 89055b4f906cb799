/*
 * Defines the integer codes for horizontal, vertical and nine-position alignment, with name tables
 * and accessor functions for the axis codes. The three groups reuse the same small numbers, so a
 * code has a meaning only together with its group: 1 is left, top or top left. The axis codes also
 * serve as indexes into the name tables.
 */
#ifndef ZK_ALIGNMENT_2D_H
#define ZK_ALIGNMENT_2D_H

#include <cstdint>

namespace zkGRAPH {

// Alignment codes of the v40 objects. Horizontal and vertical codes share the value 0 for
// the centre; the nine frame positions number a three-by-three grid row by row.
class zkAlignment2D {
public:
    zkAlignment2D() = delete;

    static constexpr int32_t kCenter = 0;
    static constexpr int32_t kLeft = 1;
    static constexpr int32_t kRight = 2;
    static constexpr int32_t kNumOfAlignXConst = 3;

    static constexpr int32_t kTop = 1;
    static constexpr int32_t kBottom = 2;
    static constexpr int32_t kTextBaseline = 3;
    // Three codes place a box vertically; text has baseline as a fourth, so its count is one
    // higher.
    static constexpr int32_t kNumOfAlignYConst = 3;
    static constexpr int32_t kNumOfAlignTextYConst = 4;

    static constexpr int32_t kTopLeft = 1;
    static constexpr int32_t kTopCenter = 2;
    static constexpr int32_t kTopRight = 3;
    static constexpr int32_t kCenterLeft = 4;
    static constexpr int32_t kCenterCenter = 5;
    static constexpr int32_t kCenterRight = 6;
    static constexpr int32_t kBottomLeft = 7;
    static constexpr int32_t kBottomCenter = 8;
    static constexpr int32_t kBottomRight = 9;

    // Entry i names code i, so the order here must follow the constants above.
    static constexpr char const* kAlignXNames[kNumOfAlignXConst] = {"center", "left", "right"};
    static constexpr char const* kAlignYNames[kNumOfAlignTextYConst] = {"center", "top", "bottom",
                                                                       "baseline"};

    static constexpr int32_t cCenter() { return kCenter; }
    static constexpr int32_t cLeft() { return kLeft; }
    static constexpr int32_t cRight() { return kRight; }
    static constexpr int32_t cTop() { return kTop; }
    static constexpr int32_t cBottom() { return kBottom; }
    static constexpr int32_t cTextBaseline() { return kTextBaseline; }
};

} // namespace zkGRAPH

#endif
