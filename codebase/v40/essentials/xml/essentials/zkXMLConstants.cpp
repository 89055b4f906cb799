/*
 * Leaves colour lookup to zkColor in both directions, and turns its kUnknown for a name into -1.
 */
#include "zkXMLConstants.h"

#include "zkColor.h"

namespace zkGRAPH {

zkString_v3 zkXMLConstants::getValueColor(long colorIndex)
{
    return zkColor(colorIndex, zkColor::kOpaque).getAsRGBAHexCode();
}

long zkXMLConstants::getConstantIDColor(zkString_v3 const& name)
{
    long const index = zkColor::getIndex(name);
    return index == zkColor::kUnknown ? -1 : index;
}

} // namespace zkGRAPH
