/*
 * Writes a mask element holding one filled rectangle and numbers each one through a counter. A
 * definition must be made before its id is asked for, since the id is derived from the current
 * count. The format is held by reference and must outlive the object.
 */
#include "zkSVGClipMask.h"

#include "zkRect2D.h"
#include "zkSVGConstants.h"
#include "zkSVGFormat.h"

namespace zkGRAPH {

zkSVGClipMask::zkSVGClipMask(zkSVGFormat const& format) : mFormat(format) {}

zkString_v3 zkSVGClipMask::getDefinitionID() const
{
    return mFormat.toTagID(zkSVGConstants::kTagTypeClipMask, mTagIDClipMask);
}

zkString_v3 zkSVGClipMask::getDefinition(zkRect2D const& rect, zkString_v3 const& fill)
{
    // Counting comes first, so the id inside the definition and a later getDefinitionID agree; the
    // first mask is number 1.
    ++mTagIDClipMask;
    zkString_v3 const lb = mFormat.optionalLineBreak();
    zkString_v3 const box = mFormat.toRect(rect);
    // The same box serves as the mask's region and as the rectangle inside it. With userSpaceOnUse
    // its numbers are user coordinates; SVG's default would read them as fractions of the masked
    // object's bounding box.
    return svgText("<mask id=\"") + getDefinitionID() + svgText("\" maskUnits=\"userSpaceOnUse\" ") +
           box + svgText(">") + lb + mFormat.optionalTab() + svgText("<rect ") + box +
           svgText(" fill=\"") + fill + svgText("\"/>") + lb + svgText("</mask>") + lb;
}

zkString_v3 zkSVGClipMask::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    return zkSVGFormat::serializeCounter(
        target, what, levels, indent, path,
        "codebase/v40/kernel/devices/derived/svg/sources/zkSVGClipMask", "mTagIDClipMask",
        mTagIDClipMask);
}

} // namespace zkGRAPH
