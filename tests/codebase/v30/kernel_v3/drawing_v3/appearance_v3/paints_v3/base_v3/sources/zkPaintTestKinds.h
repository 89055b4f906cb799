/*
 * Builds the eight sample parts by value from fixed arguments, so each call yields a fresh object
 * and no test can alter another's sample. Functions and colours are inline, which lets several
 * test sources of one program include them without duplicate definitions.
 */
#ifndef ZK_PAINT_TEST_KINDS_H
#define ZK_PAINT_TEST_KINDS_H

// One sample of each paint kind, for the holder and kind suites.

#include "zkColor.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorSolid_v3.h"
#include "zkPatternBitmap_v3.h"
#include "zkPatternHatching_v3.h"
#include "zkPatternSymbol_v3.h"
#include "zkTextureImage_v3.h"
#include "zkTexturePattern_v3.h"

namespace zkPaintTest {

using namespace zkGRAPH;

inline zkColor const kRed(1.0, 0.0, 0.0, 1.0);
inline zkColor const kBlue(0.0, 0.0, 1.0, 1.0);

inline zkColorSolid_v3 solid()
{
    return zkColorSolid_v3(kRed, zkFill_v3(), zkMetadata_v3());
}

inline zkColorGradientLinear_v3 linear()
{
    // Index 0 selects the first predefined linear gradient, white to grey at pi/2; false turns
    // angle scaling off.
    return zkColorGradientLinear_v3(0UL, false, zkFill_v3(), zkMetadata_v3());
}

inline zkColorGradientRadial_v3 radial()
{
    return zkColorGradientRadial_v3(0UL, false, zkFill_v3(), zkMetadata_v3());
}

inline zkPatternBitmap_v3 bitmap()
{
    return zkPatternBitmap_v3(1L, kRed, kBlue, 0, zkFill_v3(), zkTransform2D(), zkMetadata_v3());
}

inline zkPatternHatching_v3 hatching()
{
    // The stroke and fill are left at their defaults, and the kind suite relies on this when it
    // expects no paint from a hatching.
    return zkPatternHatching_v3(1UL, zkStroke_v3(), 0, zkFill_v3(), zkTransform2D(),
                                zkMetadata_v3());
}

inline zkPatternSymbol_v3 symbol()
{
    return zkPatternSymbol_v3(2UL, zkSize2D(), zkFill_v3(), zkStroke_v3(), 0, zkFill_v3(),
                              zkTransform2D(), zkMetadata_v3());
}

inline zkTexturePattern_v3 texturePattern()
{
    return zkTexturePattern_v3(5UL, 1.0, 5, zkFill_v3(), zkTransform2D(), zkMetadata_v3());
}

inline zkTextureImage_v3 textureImage()
{
    return zkTextureImage_v3(zkImage(), zkImageMapping_v3(4, 5, false), 1.0, zkFill_v3(),
                             zkTransform2D(), zkMetadata_v3());
}

} // namespace zkPaintTest

#endif
