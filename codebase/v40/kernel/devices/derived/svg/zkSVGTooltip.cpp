/*
 * Writes an empty, hidden group whose id is "tt_" followed by the given element id, and keeps no
 * state beyond the format.
 */
#include "zkSVGTooltip.h"

#include "zkObjTooltips.h"
#include "zkSVGFormat.h"

namespace zkGRAPH {

zkSVGTooltip::zkSVGTooltip(zkSVGFormat const& format) : mFormat(format) {}

zkString_v3 zkSVGTooltip::getDefinition(std::vector<zkObjTooltips> const&,
                                        zkString_v3 const& id) const
{
    zkString_v3 const lb = mFormat.optionalLineBreak();
    // The id is escaped because it stands inside a quoted attribute; a quotation mark in it would
    // otherwise end the value early.
    return zkSVGFormat::toText("<g id=\"tt_") + zkSVGFormat::toAttributeValue(id) +
           zkSVGFormat::toText("\" visibility=\"hidden\" transform=\"translate(0,0)\">") + lb +
           zkSVGFormat::toText("</g>") + lb;
}

zkString_v3 zkSVGTooltip::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // There is no counter to dump, hence the null name and the zero.
    return zkSVGFormat::serializeCounter(target, what, levels, indent, path,
                                         "codebase/v40/kernel/devices/derived/svg/sources/zkSVGTooltip",
                                         nullptr, 0);
}

} // namespace zkGRAPH
