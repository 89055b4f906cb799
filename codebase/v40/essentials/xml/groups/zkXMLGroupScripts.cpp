#include "zkXMLGroupScripts.h"

#include "zkErrorConstants.h"
#include "zkScriptReference.h"
#include "zkXMLElement.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

long zkXMLGroupScripts::getAttributeID(long elementID, zkString_v3 const& name)
{
    using C = zkXMLConstants;
    if (elementID == zkXMLElement::kScriptReference)
        return zkXMLFindAttributeID({{C::kAttrNameHRef, C::kAttrConstHRef},
                                     {C::kAttrNameEnabled, C::kAttrConstEnabled},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    return C::kAttributeNameUnknown;
}

void zkXMLGroupScripts::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (elementID != zkXMLElement::kScriptReference)
        return;
    if (attributeID == zkXMLConstants::kAttrConstHRef)
        value.evaluateURL();
    else if (attributeID == zkXMLConstants::kAttrConstEnabled)
        value.evaluateBoolValue(zkScriptReference::kIsEnabledDefault);
    else if (attributeID == zkXMLConstants::kAttrConstID)
        value.evaluateString();
}

long zkXMLGroupScripts::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    long const child = childIDs.empty() ? zkXMLElement::kUndefined : childIDs.back();
    if (elementID == zkXMLElement::kScripts) {
        if (child == zkXMLElement::kScriptReference)
            return zkErrorConstants::kNoError;
        if (child == zkXMLElement::kScriptCode)
            return zkXMLElement::isUnique(childIDs) ? zkErrorConstants::kNoError
                                                    : zkErrorConstants::kXMLElementChildAmbiguous;
    }
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
