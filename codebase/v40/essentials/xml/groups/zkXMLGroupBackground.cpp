#include "zkXMLGroupBackground.h"

#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

} // namespace

// Of the border and connector elements only "connector" may stand in a document, and none
// of them takes an attribute or a child.
long zkXMLGroupBackground::getAttributeID(long elementID, zkString_v3 const& name)
{
    if (elementID == E::kBackground)
        return zkXMLFindAttributeID({{C::kAttrNameRoundings, C::kAttrConstRoundings},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    return C::kAttributeNameUnknown;
}

void zkXMLGroupBackground::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID)
        value.evaluateString();
    else if (elementID == E::kBackground && attributeID == C::kAttrConstRoundings)
        value.evaluateRoundings();
}

long zkXMLGroupBackground::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID == E::kBackground)
        return zkXMLVerifyChild(childIDs,
                                {E::kConnector, E::kFill, E::kStroke, E::kEffects, E::kAnimation,
                                 E::kStates, E::kEvents, E::kTooltips, E::kMetadata},
                                {});
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
