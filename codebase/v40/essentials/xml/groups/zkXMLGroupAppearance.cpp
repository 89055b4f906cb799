#include "zkXMLGroupAppearance.h"

#include "zkErrorConstants.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLGroupEffects.h"
#include "zkXMLGroupFills.h"
#include "zkXMLGroupLines.h"
#include "zkXMLGroupPaints.h"
#include "zkXMLGroupStrokes.h"

namespace zkGRAPH {

long zkXMLGroupAppearance::getAttributeID(std::vector<long> const& groupPath, long elementID,
                                          zkString_v3 const& name)
{
    switch (groupPath.at(1)) {
    case zkXMLElement::kGroupEffects:
        return zkXMLGroupEffects::getAttributeID(elementID, name);
    case zkXMLElement::kGroupFills:
        return zkXMLGroupFills::getAttributeID(elementID, name);
    case zkXMLElement::kGroupLines:
        return zkXMLGroupLines::getAttributeID(elementID, name);
    case zkXMLElement::kGroupPaints:
        return zkXMLGroupPaints::getAttributeID(elementID, name);
    case zkXMLElement::kGroupStrokes:
        return zkXMLGroupStrokes::getAttributeID(elementID, name);
    default:
        return zkXMLConstants::kAttributeNameUnknown;
    }
}

void zkXMLGroupAppearance::evaluateValue(std::vector<long> const& groupPath, long elementID,
                                         long attributeID, zkXMLValue& value)
{
    switch (groupPath.at(1)) {
    case zkXMLElement::kGroupEffects:
        return zkXMLGroupEffects::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupFills:
        return zkXMLGroupFills::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupLines:
        return zkXMLGroupLines::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupPaints:
        return zkXMLGroupPaints::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupStrokes:
        return zkXMLGroupStrokes::evaluateValue(elementID, attributeID, value);
    default:
        return;
    }
}

long zkXMLGroupAppearance::verifyChildElement(std::vector<long> const& groupPath, long elementID,
                                              std::vector<long> const& childIDs)
{
    switch (groupPath.at(1)) {
    case zkXMLElement::kGroupEffects:
        return zkXMLGroupEffects::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupFills:
        return zkXMLGroupFills::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupLines:
        return zkXMLGroupLines::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupPaints:
        return zkXMLGroupPaints::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupStrokes:
        return zkXMLGroupStrokes::verifyChildElement(elementID, childIDs);
    default:
        return zkErrorConstants::kXMLElementChildInvalid;
    }
}

} // namespace zkGRAPH
