#include "zkXMLGroupEvents.h"

#include "zkEventItem.h"
#include "zkEvents.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

bool isEventItem(long elementID)
{
    return elementID >= E::kEventAbort && elementID <= E::kEventZoom;
}

} // namespace

long zkXMLGroupEvents::getAttributeID(long elementID, zkString_v3 const& name)
{
    zkXMLAttributePair const enabled{C::kAttrNameEnabled, C::kAttrConstEnabled};
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    if (elementID == E::kEvents)
        return zkXMLFindAttributeID({enabled, id}, name);
    if (isEventItem(elementID))
        return zkXMLFindAttributeID(
            {{C::kAttrNameEventsScript, C::kAttrConstEventsScript}, enabled, id}, name);
    return C::kAttributeNameUnknown;
}

// A handler's script is kept as written: it is code for the exports, not for this reader.
void zkXMLGroupEvents::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID || attributeID == C::kAttrConstEventsScript)
        value.evaluateString();
    else if (attributeID == C::kAttrConstEnabled)
        value.evaluateBoolValue(elementID == E::kEvents ? zkEvents::kIsEnabledDefault
                                                        : zkEventItem::kIsEnabledDefault);
}

// One handler per kind of event.
long zkXMLGroupEvents::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID != E::kEvents || childIDs.empty() || !isEventItem(childIDs.back()))
        return zkErrorConstants::kXMLElementChildInvalid;
    return zkXMLElement::isUnique(childIDs) ? zkErrorConstants::kNoError
                                            : zkErrorConstants::kXMLElementChildAmbiguous;
}

} // namespace zkGRAPH
