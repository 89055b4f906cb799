/*
 * Gives line shape elements their attributes and refuses them children. The smooth shape has a
 * factor beside its id, the other shapes just the id, and getAttributeID and evaluateValue both
 * make that distinction.
 */
#include "zkXMLGroupLines.h"

#include "zkLineShapeSmooth.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

bool isLineShape(long elementID)
{
    return zkXMLIsAmong(elementID, {E::kLineShapeJump, E::kLineShapePoly, E::kLineShapeSmooth,
                                    E::kLineShapeStep});
}

} // namespace

long zkXMLGroupLines::getAttributeID(long elementID, zkString_v3 const& name)
{
    // Must come before the isLineShape test, which is also true for kLineShapeSmooth; in the other
    // order the factor would be an unknown name.
    if (elementID == E::kLineShapeSmooth)
        return zkXMLFindAttributeID({{C::kAttrNameFactor, C::kAttrConstFactor},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    if (isLineShape(elementID))
        return zkXMLFindAttributeID({{C::kAttrNameID, C::kAttrConstID}}, name);
    return C::kAttributeNameUnknown;
}

void zkXMLGroupLines::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID)
        value.evaluateString();
    else if (elementID == E::kLineShapeSmooth && attributeID == C::kAttrConstFactor)
        value.evaluateRealValue(zkLineShapeSmooth::kFactorDefault, zkLineShapeSmooth::kFactorMin,
                                zkLineShapeSmooth::kFactorMax);
}

// No line shape takes a child.
long zkXMLGroupLines::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    // An empty list passes for a line shape; a single entry already leads to
    // kXMLElementChildInvalid, as does any other element.
    if (isLineShape(elementID) && childIDs.empty())
        return zkErrorConstants::kNoError;
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
