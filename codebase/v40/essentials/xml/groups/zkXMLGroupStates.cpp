#include "zkXMLGroupStates.h"

#include "zkStates.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

bool isStatus(long elementID)
{
    return elementID >= E::kStatusDisabled && elementID <= E::kStatusSelectedHover;
}

} // namespace

long zkXMLGroupStates::getAttributeID(long elementID, zkString_v3 const& name)
{
    zkXMLAttributePair const transform{C::kAttrNameTransform, C::kAttrConstTransform};
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    if (elementID == E::kStates)
        return zkXMLFindAttributeID({{C::kAttrNameEnabled, C::kAttrConstEnabled}, id}, name);
    if (elementID == E::kStatusSelected)
        return zkXMLFindAttributeID(
            {{C::kAttrNameStatusHandles, C::kAttrConstStatusHandles}, transform, id}, name);
    if (isStatus(elementID))
        return zkXMLFindAttributeID({transform, id}, name);
    return C::kAttributeNameUnknown;
}

void zkXMLGroupStates::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID)
        value.evaluateString();
    else if (elementID == E::kStates && attributeID == C::kAttrConstEnabled)
        value.evaluateBoolValue(zkStates::kIsEnabledDefault);
    else if (isStatus(elementID) && attributeID == C::kAttrConstTransform)
        value.evaluateTransformations();
    else if (elementID == E::kStatusSelected && attributeID == C::kAttrConstStatusHandles)
        value.evaluateValueList(zkStates::kNumOfHandlesConst, zkStates::kHandlesNames,
                                zkStates::kHandlesDefault);
}

// One look per state, each with its own fill, stroke and effects.
long zkXMLGroupStates::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID == E::kStates)
        return zkXMLVerifyChild(childIDs,
                                {E::kStatusDisabled, E::kStatusHover, E::kStatusPushed,
                                 E::kStatusSelected, E::kStatusSelectedHover},
                                {});
    if (isStatus(elementID))
        return zkXMLVerifyChild(childIDs, {E::kFill, E::kStroke, E::kEffects}, {});
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
