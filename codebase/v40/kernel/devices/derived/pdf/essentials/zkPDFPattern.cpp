/*
 * Describes a paint's image, known here by its resource name, as a tiling pattern over a 1 by 1
 * cell. The base is built with the coloured settings, and the constructor body replaces the paint
 * type and the tiling type together when the paint's class is a bitmap pattern.
 */
#include "zkPDFPattern.h"

#include "zkPaintConstants_v3.h"
#include "zkPaint_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFPatternSourceName = "zkPDFPattern";
}

zkPDFPattern::zkPDFPattern(zkPaint_v3 const& paint, zkString_v3 const& imageName)
    : zkPDFTilingPattern(imageName, kColored, kConstantSpacingWithFasterTiling,
                         zkRect2D(0, 0, 1, 1), 1.0, 1.0)
{
    if (paint.getClassID() == zkPaintConstants_v3::kPatternBitmap) {
        setPaintType(kUncolored);
        setTilingType(kConstantSpacing);
    }
}

zkString_v3 zkPDFPattern::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFPatternSourceName);
    // The base's dump uses up one of the caller's levels and is indented one step deeper.
    if (writer.doAddVariables())
        out << zkPDFTilingPattern::serialize(target, what, levels - 1, indent + 1,
                                             writer.getNewPath(path, kPDFPatternSourceName));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
