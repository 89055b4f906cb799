#ifndef ZKALIGNMENT_H
#define ZKALIGNMENT_H

// Alignment codes of the old chart engine. The nine positions number a three-by-three
// grid row by row from the top left; bar codes place labels at bars, whose direction
// names the edge a bar grows to.
class zkAlignment {
public:
    zkAlignment() {}

    static constexpr short kUndefined = -1;
    static constexpr short kUserDefined = 0;

    static constexpr short kLeft = 1;
    static constexpr short kTop = 1;
    static constexpr short kCenter = 2;
    static constexpr short kRight = 3;
    static constexpr short kBottom = 3;

    static constexpr short kTopLeft = 1;
    static constexpr short kTopCenter = 2;
    static constexpr short kTopRight = 3;
    static constexpr short kCenterLeft = 4;
    static constexpr short kCenterCenter = 5;
    static constexpr short kCenterRight = 6;
    static constexpr short kBottomLeft = 7;
    static constexpr short kBottomCenter = 8;
    static constexpr short kBottomRight = 9;

    static constexpr short kBarSmartBegin = 1;
    static constexpr short kBarSmartCenter = 2;
    static constexpr short kBarSmartEnd = 3;
    static constexpr short kBarBegin = 4;
    static constexpr short kBarCenter = 5;
    static constexpr short kBarEnd = 6;
    static constexpr short kBarEdge = 7;
    static constexpr short kBarSmartOut = 8;
    static constexpr short kBarOut = 9;

    static constexpr short kBarDirectionTop = 1;
    static constexpr short kBarDirectionBottom = 2;
    static constexpr short kBarDirectionLeft = 3;
    static constexpr short kBarDirectionRight = 4;

    static constexpr short kTotalsOut = 1;
    static constexpr short kTotalsEdge = 2;
    static constexpr short kRunningTotalsOut = 3;
    static constexpr short kRunningTotalsEdge = 4;

    // Moves the rectangle (left, top, right, bottom) to one of the nine positions inside
    // the frame, keeping its size; the margins act only on the side it is moved to. Any
    // other alignment leaves it where it is. Single precision, as the callers' data.
    static void rectWithinFrame(short alignment, float* rect, float const* frame,
                                float const* margins);
};

#endif
