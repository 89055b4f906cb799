/*
 * Writes a clipPath element around an outline and numbers each one through a counter. The id is
 * derived from the current count, so a reference has to be fetched before the next definition is
 * made. The format is held by reference and must outlive the object.
 */
#include "zkSVGClipPath.h"

#include "zkPath2D.h"
#include "zkRect2D.h"
#include "zkSVGConstants.h"
#include "zkSVGFormat.h"

namespace zkGRAPH {

zkSVGClipPath::zkSVGClipPath(zkSVGFormat const& format) : mFormat(format) {}

zkString_v3 zkSVGClipPath::getDefinitionID() const
{
    return mFormat.toTagID(zkSVGConstants::kTagTypeClipPath, mTagIDClipPath);
}

zkString_v3 zkSVGClipPath::getDefinition(zkPath2D const& path)
{
    // The count rises before the text is built, so the first definition carries number 1 and
    // getDefinitionID keeps answering that id until the next call.
    ++mTagIDClipPath;
    zkString_v3 const tab = mFormat.optionalTab();
    zkString_v3 child;
    // A single rectangle fills the same area under either fill rule, so this branch needs no
    // clip-rule.
    if (path.isRect()) {
        child = svgText("<rect ") + mFormat.toRect(path.getBounds()) + svgText("/>");
    } else {
        // Nonzero is SVG's default for clip-rule, so only the even-odd rule is spelled out.
        child = tab + svgText("<path ") + mFormat.toPath(path) +
                svgText(path.getFillRule() == zkPath2D::kFillRuleEvenOdd ? " clip-rule=\"evenodd\""
                                                                      : "") +
                svgText("/>");
    }
    return svgText("<clipPath id=\"") + getDefinitionID() + svgText("\">") +
           mFormat.optionalLineBreak() + tab + child + mFormat.optionalLineBreak() +
           svgText("</clipPath>") + mFormat.optionalLineBreak();
}

zkString_v3 zkSVGClipPath::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    return zkSVGFormat::serializeCounter(
        target, what, levels, indent, path,
        "codebase/v40/kernel/devices/derived/svg/sources/zkSVGClipPath", "mTagIDClipPath",
        mTagIDClipPath);
}

} // namespace zkGRAPH
