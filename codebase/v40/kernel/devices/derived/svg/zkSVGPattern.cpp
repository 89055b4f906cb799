/*
 * Builds SVG pattern elements whose tile starts at the origin and has the size of the content,
 * texture or bitmap. Each getDefinition takes the next number and passes its content to
 * getElement, which writes the shared frame of id, bounds, units and transform around it. Callers
 * refer to the pattern through getDefinitionID, which reflects the latest definition only, so the
 * id has to be fetched before the next one is made.
 */
#include "zkSVGPattern.h"

#include <vector>

#include "zkColor.h"
#include "zkPatternBitmap_v3.h"
#include "zkRect2D.h"
#include "zkSVGConstants.h"
#include "zkSVGFormat.h"
#include "zkSize2D.h"
#include "zkTexturePattern_v3.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

zkSVGPattern::zkSVGPattern(zkSVGFormat const& format) : mFormat(format) {}

zkString_v3 zkSVGPattern::getDefinitionID() const
{
    return mFormat.toTagID(zkSVGConstants::kTagTypePattern, mTagIDPattern);
}

// The leading blank separates the bounds from the id attribute, as toRect starts directly with x.
zkString_v3 zkSVGPattern::getPatternBounds(zkSize2D const& size) const
{
    return svgText(" ") + mFormat.toRect(zkRect2D(0.0, 0.0, size.getWidth(), size.getHeight()));
}

zkString_v3 zkSVGPattern::getPatternTransform(zkTransform2D const& transform) const
{
    // An identity transform is SVG's default, so the attribute is dropped.
    if (transform.isIdentity())
        return zkString_v3();
    std::vector<double> matrix;
    transform.getMatrix(matrix);
    // Six decimals instead of the three used for geometry: a scale of 0.0004 would round to 0 with
    // three and collapse the pattern.
    return svgText(" patternTransform=\"matrix(") + mFormat.toString(matrix, 6) + svgText(")\"");
}

zkString_v3 zkSVGPattern::getPatternUnits() const { return svgText(" patternUnits=\"userSpaceOnUse\""); }

zkString_v3 zkSVGPattern::getOverflow() const { return svgText(" overflow=\"visible\""); }

// Writes one path element per pixel, row by row, so the text grows with width times height. With
// SVG's default stroke width of 1, a line at height y covers y - 0.5 to y + 0.5; row 0 therefore
// reaches above the tile, and the visible overflow set by getDefinition keeps that half from being
// clipped.
zkString_v3 zkSVGPattern::getPatternPath(zkTexturePattern_v3 const* texture) const
{
    double const alpha = texture->getAlpha();
    // Alpha belongs to the whole texture, so the style ending is made once and reused for each
    // pixel. An opaque texture omits stroke-opacity.
    std::string const ending =
        zkColor::isOpaque(alpha)
            ? "; fill: none"
            : "; stroke-opacity: " +
                  mFormat.number(alpha, zkSVGFormat::kMaxDecimalPlacesForGeometry) + "; fill: none";
    unsigned long const width = texture->getWidth();
    unsigned long const height = texture->getHeight();
    std::vector<unsigned char> pixels;
    texture->getTextureData(pixels);
    std::string paths;
    for (unsigned long y = 0; y < height; ++y) {
        for (unsigned long x = 0; x < width; ++x) {
            // Pixels are three bytes each, stored by rows without padding: with width 4, the pixel
            // x = 1, y = 2 starts at 3 * (2 * 4 + 1) = 27. The cast to size_t comes first so that
            // the product is computed in that type.
            std::size_t const p = 3 * (std::size_t(y) * width + x);
            zkColor const color(static_cast<unsigned long>(pixels.at(p)),
                                static_cast<unsigned long>(pixels.at(p + 1)),
                                static_cast<unsigned long>(pixels.at(p + 2)), zkColor::kOpaque);
            // Each line ends with a line feed even when minified: thousands of them
            // would otherwise make one line.
            paths += "<path d=\"M" + std::to_string(x) + "," + std::to_string(y) +
                     "h1\" style=\"stroke: " + color.getAsRGBHexCode().getStringSTL() + ending +
                     "\" />\n";
        }
    }
    return svgText(paths);
}

zkString_v3 zkSVGPattern::getPatternPath(zkPatternBitmap_v3 const*) const { return zkString_v3(); }

// Does not change the counter. The caller must have raised it already, or the element would repeat
// the previous id.
zkString_v3 zkSVGPattern::getElement(zkString_v3 const& content, zkSize2D const& size,
                                     zkTransform2D const& transform, bool withOverflow) const
{
    return svgText("<pattern id=\"") + getDefinitionID() + svgText("\"") + getPatternBounds(size) +
           getPatternUnits() + getPatternTransform(transform) +
           (withOverflow ? getOverflow() : zkString_v3()) + svgText(">") +
           mFormat.optionalLineBreak() + content + svgText("</pattern>") +
           mFormat.optionalLineBreak();
}

// Overflow stays at its default here, so content outside the given size is clipped to the tile.
zkString_v3 zkSVGPattern::getDefinition(zkString_v3 const& content, zkSize2D const& size,
                                        zkTransform2D const& transform)
{
    ++mTagIDPattern;
    return getElement(content, size, transform, false);
}

zkString_v3 zkSVGPattern::getDefinition(zkString_v3 const& content,
                                        zkTexturePattern_v3 const* texture,
                                        zkTransform2D const& transform)
{
    // The number is taken before the pixels are read: a texture that fails uses it up.
    ++mTagIDPattern;
    // The content comes before the pixels, so the pixels are painted over it. The texture is
    // dereferenced without a check and must not be null.
    return getElement(content + getPatternPath(texture), texture->getSize(), transform, true);
}

zkString_v3 zkSVGPattern::getDefinition(zkPatternBitmap_v3 const* pattern,
                                        zkTransform2D const& transform)
{
    // The pattern must not be null, as its size sets the tile.
    ++mTagIDPattern;
    return getElement(getPatternPath(pattern), pattern->getSize(), transform, true);
}

zkString_v3 zkSVGPattern::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    return zkSVGFormat::serializeCounter(
        target, what, levels, indent, path,
        "codebase/v40/kernel/devices/derived/svg/sources/zkSVGPattern", "mTagIDPattern",
        mTagIDPattern);
}

} // namespace zkGRAPH
