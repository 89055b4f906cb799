/*
 * Moves a rectangle to one of nine grid positions inside a frame without changing its size. Width
 * and height are taken first, because the left and top edges are overwritten before the right and
 * bottom are rebuilt from them.
 */
#include "zkAlignment.h"

void zkAlignment::rectWithinFrame(short alignment, float* rect, float const* frame,
                                  float const* margins)
{
    enum { kLeftSide, kTopSide, kRightSide, kBottomSide };
    float const w = rect[kRightSide] - rect[kLeftSide];
    float const h = rect[kBottomSide] - rect[kTopSide];
    if (alignment >= kTopLeft && alignment <= kBottomRight) {
        // Code 6 gives column 5 % 3 = 2 and row 5 / 3 = 1: right edge, vertically centred.
        int const column = (alignment - 1) % 3;
        int const row = (alignment - 1) / 3;
        float const x = column == 0   ? frame[kLeftSide] + margins[kLeftSide]
                        : column == 1 ? (frame[kLeftSide] + frame[kRightSide] - w) * 0.5f
                                      : frame[kRightSide] - margins[kRightSide] - w;
        float const y = row == 0   ? frame[kTopSide] + margins[kTopSide]
                        : row == 1 ? (frame[kTopSide] + frame[kBottomSide] - h) * 0.5f
                                   : frame[kBottomSide] - margins[kBottomSide] - h;
        rect[kLeftSide] = x;
        rect[kTopSide] = y;
    }
    rect[kRightSide] = rect[kLeftSide] + w;
    rect[kBottomSide] = rect[kTopSide] + h;
}
