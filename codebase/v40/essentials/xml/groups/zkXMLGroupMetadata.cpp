/*
 * Lets metadata hold dictionaries and dictionaries hold properties, and gives the latter two an
 * id. The metadata element itself has no attribute here.
 */
#include "zkXMLGroupMetadata.h"

#include "zkErrorConstants.h"
#include "zkXMLElement.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

long zkXMLGroupMetadata::getAttributeID(long elementID, zkString_v3 const& name)
{
    if (elementID == zkXMLElement::kDictionary || elementID == zkXMLElement::kProperty)
        return zkXMLFindAttributeID({{zkXMLConstants::kAttrNameID, zkXMLConstants::kAttrConstID}},
                                    name);
    return zkXMLConstants::kAttributeNameUnknown;
}

void zkXMLGroupMetadata::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if ((elementID == zkXMLElement::kDictionary || elementID == zkXMLElement::kProperty) &&
        attributeID == zkXMLConstants::kAttrConstID)
        value.evaluateString();
}

long zkXMLGroupMetadata::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    // Just the last entry is judged, so earlier ones and repeats play no part, and a dictionary
    // may take many properties. Calling back() on an empty vector is undefined, hence kUndefined
    // for a missing child.
    long const child = childIDs.empty() ? zkXMLElement::kUndefined : childIDs.back();
    if ((elementID == zkXMLElement::kMetadata && child == zkXMLElement::kDictionary) ||
        (elementID == zkXMLElement::kDictionary && child == zkXMLElement::kProperty))
        return zkErrorConstants::kNoError;
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
