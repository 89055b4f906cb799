/*
 * Turns a paint into red, green, blue, alpha and pattern index, so that a test can compare it in
 * one step.
 */
#ifndef ZKSTYLETESTHELPERS_H
#define ZKSTYLETESTHELPERS_H

// Reading back the colour of a style's paint.

#include <array>

#include "../../Basics_OLD/Sources/zkTestStatement.h"
#include "zkBasicPaint.h"
#include "zkPaint_OLD.h"

// A null paint, or one that is not a zkBasicPaint such as a gradient, gives five times -1.
inline std::array<short, 5> rgbaPattern(const zkPaint_OLD* paint)
{
    auto const* basic = dynamic_cast<const zkBasicPaint*>(paint);
    if (!basic)
        return {-1, -1, -1, -1, -1};
    return {basic->getRed(), basic->getGreen(), basic->getBlue(), basic->getAlpha(),
            basic->getPatternIndex()};
}

#endif
