/*
 * Builds SVG filter primitives as text and links them by numbered result names. Each primitive
 * reads result n and names its output n + 1, so a chain works only if the caller passes rising
 * numbers. A drop shadow is three such links, and the merge then puts the last result beneath the
 * source graphic. The primitives leave the object unchanged; only the effect counter is state, and
 * it feeds the definition id.
 */
#include "zkSVGEffects.h"

#include "zkColor.h"
#include "zkFilterDropShadow_OLD.h"
#include "zkPoint2D.h"
#include "zkSVGConstants.h"
#include "zkSVGFormat.h"

namespace zkGRAPH {

namespace {
constexpr long kGeometry = zkSVGFormat::kMaxDecimalPlacesForGeometry;

} // namespace

// The format is kept by reference and must outlive this object.
zkSVGEffects::zkSVGEffects(zkSVGFormat const& format) : mFormat(format) {}

zkString_v3 zkSVGEffects::getResult(long n) const
{
    return mFormat.toTagID(zkSVGConstants::kTagTypeResult, static_cast<unsigned long>(n));
}

// The blank stands at the end because this attribute comes before the others. Below 1 nothing is
// written, and the first primitive of a filter then reads the source graphic by SVG's default.
zkString_v3 zkSVGEffects::getInName(long n) const
{
    if (n < 1)
        return zkString_v3();
    return svgText("in=\"") + getResult(n) + svgText("\" ");
}

// Here the blank leads, because the name follows the other attributes.
zkString_v3 zkSVGEffects::getOutName(long n) const
{
    if (n < 1)
        return zkString_v3();
    return svgText(" result=\"") + getResult(n) + svgText("\"");
}

zkString_v3 zkSVGEffects::getColorMatrix(zkColor const& color, long n) const
{
    zkString_v3 const lb = mFormat.optionalLineBreak();
    // A row has five factors, for red, green, blue, alpha and a constant. A value of 0.5 gives 0 0
    // 0 0.5 0, so the input's own colours drop out and only its alpha counts.
    auto row = [&](double value, char const* end) {
        return svgText("0 0 0 " + mFormat.number(value, kGeometry) + end);
    };
    // The fourth column carries the shadow colour: every channel becomes that colour
    // times the input's alpha. The rows end with a blank so they stay apart on one line.
    return svgText("<feColorMatrix ") + getInName(n) + svgText("type=\"matrix\" values=\"") + lb +
           row(color.getRGBRed(), " 0 ") + lb + row(color.getRGBGreen(), " 0 ") + lb +
           row(color.getRGBBlue(), " 0 ") + lb + row(color.getAlpha(), " 0") + svgText("\"") + lb +
           getOutName(n + 1) + svgText("/>") + lb;
}

zkString_v3 zkSVGEffects::getGaussianBlur(double deviation, long n) const
{
    return svgText("<feGaussianBlur ") + getInName(n) +
           svgText("stdDeviation=\"" + mFormat.number(deviation, kGeometry) + "\"") +
           getOutName(n + 1) + svgText("/>") + mFormat.optionalLineBreak();
}

zkString_v3 zkSVGEffects::getOffset(zkPoint2D const& offsets, long n) const
{
    return svgText("<feOffset ") + getInName(n) +
           svgText("dx=\"" + mFormat.number(offsets.getX(), kGeometry) + "\" dy=\"" +
                mFormat.number(offsets.getY(), kGeometry) + "\"") +
           getOutName(n + 1) + svgText("/>") + mFormat.optionalLineBreak();
}

// The shadow must not be null. With n = 0 the matrix reads the default input and names result 1,
// the blur turns 1 into 2 and the offset turns 2 into 3, so getMerge has to be given 3. Blurring
// before or after the offset looks the same, but the numbers must follow the order of the text.
zkString_v3 zkSVGEffects::getDefinitionDropShadow(zkFilterDropShadow_OLD const* shadow,
                                                  long n) const
{
    return getColorMatrix(shadow->getColor(), n) + getGaussianBlur(shadow->getBlur(), n + 1) +
           getOffset(shadow->getOffsets(), n + 2);
}

zkString_v3 zkSVGEffects::getMerge(long n) const
{
    // Below 1 there is no named result to lay under the graphic, so no merge is written.
    if (n < 1)
        return zkString_v3();
    zkString_v3 const lb = mFormat.optionalLineBreak();
    zkString_v3 const tab = mFormat.optionalTab();
    // feMerge paints its nodes in order, the first at the bottom. Swapping the two would draw the
    // shadow over the graphic.
    return svgText("<feMerge>") + lb + tab + svgText("<feMergeNode in=\"") + getResult(n) +
           svgText("\"/>") + lb + tab + svgText("<feMergeNode in=\"SourceGraphic\"/>") + lb +
           svgText("</feMerge>") + lb;
}

zkString_v3 zkSVGEffects::getDefinition(zkEffects const&)
{
    ++mTagIDEffects;
    return zkString_v3();
}

zkString_v3 zkSVGEffects::getDefinitionInnerGlow(zkFilterInnerGlow const*, long) const
{
    return zkString_v3();
}

zkString_v3 zkSVGEffects::getDefinitionInnerShadow(zkFilterInnerShadow const*, long) const
{
    return zkString_v3();
}

zkString_v3 zkSVGEffects::getDefinitionBlur(zkFilterBlur const*, long) const { return zkString_v3(); }

zkString_v3 zkSVGEffects::getDefinitionGlow(zkFilterGlow const*, long) const { return zkString_v3(); }

zkString_v3 zkSVGEffects::getDefinitionBevel(zkFilterBevel const*, long) const
{
    return zkString_v3();
}

zkString_v3 zkSVGEffects::getDefinitionID() const
{
    // The id follows the current count, so it changes with each getDefinition call.
    return mFormat.toTagID(zkSVGConstants::kTagTypeEffects, mTagIDEffects);
}

zkString_v3 zkSVGEffects::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    return zkSVGFormat::serializeCounter(
        target, what, levels, indent, path,
        "codebase/v40/kernel/devices/derived/svg/sources/zkSVGEffects", "mTagIDEffects",
        mTagIDEffects);
}

} // namespace zkGRAPH
