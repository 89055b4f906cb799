/*
 * Turns the font, style, fixed length and rotation of text into attribute fragments for a text
 * element. Font and style follow the format's option: either separate attributes, each with a
 * leading blank, or CSS declarations, each closed by a semicolon, for the caller to place inside a
 * style value. The fragments do not depend on each other; only the text-path number is state,
 * raised by getPathDefinition and read by getElementID.
 */
#include "zkSVGText.h"

#include "zkMath.h"
#include "zkSVGConstants.h"
#include "zkSVGFormat.h"
#include "zkTextFixedLength.h"
#include "zkTextFont.h"
#include "zkTextKerning.h"
#include "zkTextLayoutABC.h"
#include "zkTextRotation.h"
#include "zkTextRun.h"

namespace zkGRAPH {

zkSVGText::zkSVGText(zkSVGFormat const& format) : mFormat(format) {}

zkString_v3 zkSVGText::getElementID() const
{
    return mFormat.toTagID(zkSVGConstants::kTagTypeTextPath, mTagIDTextPath);
}

// Call this before getElementID for each text path, since the id follows the counter. The layout
// is not read, so null is accepted.
zkString_v3 zkSVGText::getPathDefinition(zkTextLayoutABC const*)
{
    ++mTagIDTextPath;
    return zkString_v3();
}

// Unlike the other fragments, this one ends with a blank instead of starting with one, so the
// caller has to supply the separator before it.
zkString_v3 zkSVGText::getKerningStyle(zkTextKerning const& kerning) const
{
    if (!kerning.hasFixedLength())
        return zkString_v3();
    zkTextFixedLength const& fixed = kerning.getFixedLength();
    char const* adjust = fixed.getDoAdjustSpacing()
                             ? (fixed.getDoAdjustGlyphSize() ? "spacingAndGlyphs" : "spacing")
                             : "";
    return svgText("textLength=\"" +
                mFormat.number(fixed.getFixedLength(), zkSVGFormat::kMaxDecimalPlacesForGeometry) +
                "px\" lengthAdjust=\"" + adjust + "\" ");
}

// Only set properties are written. Bold and italic give " font-weight:bold; font-style:italic;" as
// CSS; minified, the blanks go and the semicolons alone separate the declarations. The attribute
// form keeps its blanks even when minified, because XML requires them between attributes.
zkString_v3 zkSVGText::getStyle(zkTextRun const& run) const
{
    zkFontStyle const& style = run.getFont().getFontStyle();
    bool const asAttributes = mFormat.getSpecifyStylesAsAttributes();
    std::string const blank = mFormat.getDoMinify() ? "" : " ";
    std::string result;
    auto add = [&](bool isSet, char const* name, char const* value) {
        if (!isSet)
            return;
        if (asAttributes)
            result += std::string(" ") + name + "=\"" + value + "\"";
        else
            result += blank + name + ":" + value + ";";
    };
    add(style.isBold(), "font-weight", "bold");
    add(style.isItalic(), "font-style", "italic");
    add(style.isUnderline(), "text-decoration", "underline");
    return svgText(result);
}

zkString_v3 zkSVGText::getFont(zkTextRun const& run) const
{
    // The family list stands inside a quoted attribute value in both forms.
    zkString_v3 const families =
        zkSVGFormat::toAttributeValue(run.getFont().getFontFamily().getFamiliesAsCSS());
    std::string const size = mFormat.number(run.getFont().getFontSize().getSize(),
                                            zkSVGFormat::kMaxDecimalPlacesForGeometry);
    // The attribute form carries its own quotes. The CSS form has none and starts without a blank,
    // so it can open a style value, for example "font-family:Arial; font-size:12px;".
    if (mFormat.getSpecifyStylesAsAttributes())
        return svgText(" font-family=\"") + families + svgText("\" font-size=\"" + size + "px\"");
    return svgText("font-family:") + families +
           svgText(std::string(";") + (mFormat.getDoMinify() ? "" : " ") + "font-size:" + size +
                "px;");
}

zkString_v3 zkSVGText::getTransformation(zkTextLayoutABC const* layout) const
{
    // A missing layout counts as unrotated, so callers may pass null.
    if (!layout || !layout->doRotate())
        return zkString_v3();
    zkTextRotation const& rotation = layout->getRotation();
    long const n = zkSVGFormat::kMaxDecimalPlacesForGeometry;
    // The layout's angle is in radians and SVG's rotate takes degrees, so a quarter turn is
    // written as 90, followed by the pivot it turns about.
    return svgText(" transform=\"rotate(" + mFormat.number(zkMath::radToDeg(rotation.getAngle()), n) +
                " " + mFormat.point(rotation.getPivotPoint()) + ")\"");
}

zkString_v3 zkSVGText::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    return zkSVGFormat::serializeCounter(target, what, levels, indent, path,
                                         "codebase/v40/kernel/devices/derived/svg/sources/zkSVGText",
                                         "mTagIDTextPath", mTagIDTextPath);
}

} // namespace zkGRAPH
