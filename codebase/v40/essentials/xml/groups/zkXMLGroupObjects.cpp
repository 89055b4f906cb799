/*
 * Passes each question about an element on to the group that knows its rules. The three methods
 * switch on the same entry of the group path and hand over the remaining arguments unchanged, so
 * the path itself goes no further than here. They must name the same groups: one missing from a
 * single switch would, for example, have its attributes recognised but their values never read.
 */
#include "zkXMLGroupObjects.h"

#include "zkErrorConstants.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLGroupBackground.h"
#include "zkXMLGroupClipping.h"
#include "zkXMLGroupContainers.h"
#include "zkXMLGroupImage.h"
#include "zkXMLGroupMarkerShapes.h"
#include "zkXMLGroupMarkers.h"
#include "zkXMLGroupShapes.h"
#include "zkXMLGroupSymbol.h"
#include "zkXMLGroupTexts.h"

namespace zkGRAPH {

// The level-1 groups without rules of their own (the charts, tables and calendars) accept no
// attribute and admit no child.

long zkXMLGroupObjects::getAttributeID(std::vector<long> const& groupPath, long elementID,
                                       zkString_v3 const& name)
{
    // The entry at index 1 is the level-1 group; the entry at index 0 is not looked at. In a path
    // {a, b} the switch is on b. A path with fewer than two entries makes at() throw
    // std::out_of_range, so callers must pass the full path down to level 1.
    switch (groupPath.at(1)) {
    case zkXMLElement::kGroupShapes:
        return zkXMLGroupShapes::getAttributeID(elementID, name);
    case zkXMLElement::kGroupBackground:
        return zkXMLGroupBackground::getAttributeID(elementID, name);
    case zkXMLElement::kGroupContainers:
        return zkXMLGroupContainers::getAttributeID(elementID, name);
    case zkXMLElement::kGroupClipping:
        return zkXMLGroupClipping::getAttributeID(elementID, name);
    case zkXMLElement::kGroupImage:
        return zkXMLGroupImage::getAttributeID(elementID, name);
    case zkXMLElement::kGroupMarkerShapes:
        return zkXMLGroupMarkerShapes::getAttributeID(elementID, name);
    case zkXMLElement::kGroupMarkers:
        return zkXMLGroupMarkers::getAttributeID(elementID, name);
    case zkXMLElement::kGroupSymbol:
        return zkXMLGroupSymbol::getAttributeID(elementID, name);
    // Text and label are two groups with one set of rules, and the element ID is what
    // zkXMLGroupTexts has to tell them apart, as the group is not passed on.
    case zkXMLElement::kGroupText:
    case zkXMLElement::kGroupLabel:
        return zkXMLGroupTexts::getAttributeID(elementID, name);
    default:
        return zkXMLConstants::kAttributeNameUnknown;
    }
}

// The attribute ID has to come from getAttributeID for the same path and element, because the
// groups reuse IDs and read them in their own way.
void zkXMLGroupObjects::evaluateValue(std::vector<long> const& groupPath, long elementID,
                                      long attributeID, zkXMLValue& value)
{
    switch (groupPath.at(1)) {
    case zkXMLElement::kGroupShapes:
        return zkXMLGroupShapes::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupBackground:
        return zkXMLGroupBackground::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupContainers:
        return zkXMLGroupContainers::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupClipping:
        return zkXMLGroupClipping::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupImage:
        return zkXMLGroupImage::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupMarkerShapes:
        return zkXMLGroupMarkerShapes::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupMarkers:
        return zkXMLGroupMarkers::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupSymbol:
        return zkXMLGroupSymbol::evaluateValue(elementID, attributeID, value);
    case zkXMLElement::kGroupText:
    case zkXMLElement::kGroupLabel:
        return zkXMLGroupTexts::evaluateValue(elementID, attributeID, value);
    // The value is left untouched and nothing is reported; the caller learns that the name is
    // unknown from getAttributeID, not from here.
    default:
        return;
    }
}

// The answer of the group is returned as it is, so a caller can get other errors than the one
// below, such as those that zkXMLVerifyChild finds in a list of children.
long zkXMLGroupObjects::verifyChildElement(std::vector<long> const& groupPath, long elementID,
                                           std::vector<long> const& childIDs)
{
    switch (groupPath.at(1)) {
    case zkXMLElement::kGroupShapes:
        return zkXMLGroupShapes::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupBackground:
        return zkXMLGroupBackground::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupContainers:
        return zkXMLGroupContainers::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupClipping:
        return zkXMLGroupClipping::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupImage:
        return zkXMLGroupImage::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupMarkerShapes:
        return zkXMLGroupMarkerShapes::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupMarkers:
        return zkXMLGroupMarkers::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupSymbol:
        return zkXMLGroupSymbol::verifyChildElement(elementID, childIDs);
    case zkXMLElement::kGroupText:
    case zkXMLElement::kGroupLabel:
        return zkXMLGroupTexts::verifyChildElement(elementID, childIDs);
    // Here the default is an error and not a silent return: a group that isn't listed above is
    // refused as a parent even when childIDs is empty.
    default:
        return zkErrorConstants::kXMLElementChildInvalid;
    }
}

} // namespace zkGRAPH
