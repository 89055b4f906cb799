/*
 * Supplies the attribute tables, value defaults and child rules for tooltips, their anchor, labels
 * and markers. A name goes through getAttributeID to become an ID, and evaluateValue then routes
 * that ID by element to the evaluator with the matching defaults. verifyChildElement describes a
 * small tree: tooltips hold one anchor and any number of labels, and the anchor holds any number
 * of markers. The marker has an additional order rule, kept in verifyMarker. No state is held
 * between calls.
 */
#include "zkXMLGroupTooltips.h"

#include "zkAlignment2D.h"
#include "zkModifierKeys.h"
#include "zkObjTooltipLabel.h"
#include "zkObjTooltipMarker.h"
#include "zkObjTooltips.h"
#include "zkTooltipAnchor.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

// The position is read as a 2D location that may also be one of the named positions, whereas each
// label alignment is a choice from the zkAlignment2D names. The gaps are passed without bounds.
void evaluateAnchor(long attributeID, zkXMLValue& value)
{
    using A = zkTooltipAnchor;
    if (attributeID == C::kAttrConstTooltipsPosition)
        value.evaluateLocation2D(A::kNumOfPositionConst, A::kPositionNames, A::kPositionDefault);
    else if (attributeID == C::kAttrConstTooltipsLabelAlignX)
        value.evaluateValueList(zkAlignment2D::kNumOfAlignXConst, zkAlignment2D::kAlignXNames,
                                A::kLabelAlignXDefault);
    else if (attributeID == C::kAttrConstTooltipsLabelAlignY)
        value.evaluateValueList(zkAlignment2D::kNumOfAlignYConst, zkAlignment2D::kAlignYNames,
                                A::kLabelAlignYDefault);
    else if (attributeID == C::kAttrConstTooltipsLabelGapX)
        value.evaluateLength(A::kLabelGapXTypeDefault, A::kLabelGapXLengthDefault);
    else if (attributeID == C::kAttrConstTooltipsLabelGapY)
        value.evaluateLength(A::kLabelGapYTypeDefault, A::kLabelGapYLengthDefault);
}

// The delay is a real number with a lower and an upper limit. The other two are choices from name
// lists, one owned by the label class and one by zkModifierKeys.
void evaluateLabel(long attributeID, zkXMLValue& value)
{
    using L = zkObjTooltipLabel;
    if (attributeID == C::kAttrConstTooltipsDelay)
        value.evaluateRealValue(L::kDelayDefault, L::kDelayMin, L::kDelayMax);
    else if (attributeID == C::kAttrConstTooltipsObjectStatus)
        value.evaluateValueList(L::kNumOfObjectStatusConst, L::kObjectStatusNames,
                                L::kObjectStatusDefault);
    else if (attributeID == C::kAttrConstTooltipsModifierKeys)
        value.evaluateValueList(zkModifierKeys::kNumOfKeyConst, zkModifierKeys::kKeyNames,
                                zkModifierKeys::kKeyDefault);
}

// The marker shape a tooltip marker draws comes before its other parts.
long verifyMarker(std::vector<long> const& childIDs)
{
    // No marker shape is listed here, so a shape comes back as an invalid child. That answer is
    // what leads to the second test, and adding shapes to these lists would bypass the order rule.
    long const answer = zkXMLVerifyChild(childIDs,
                                         {E::kFill, E::kStroke, E::kEffects, E::kAnimation,
                                          E::kStates, E::kEvents, E::kMetadata},
                                         {});
    // Any other answer is final, including success and errors about the listed children. An
    // invalid child that is no marker shape also keeps its answer.
    if (answer != zkErrorConstants::kXMLElementChildInvalid || !zkXMLIsMarkerShape(childIDs.back()))
        return answer;
    // A size of 1 means the shape is the first child. A list of fill then shape has size 2 and is
    // answered as ambiguous, and so is a second shape after the first.
    return childIDs.size() == 1 ? zkErrorConstants::kNoError
                                : zkErrorConstants::kXMLElementChildAmbiguous;
}

} // namespace

// An element outside the four cases yields kAttributeNameUnknown whatever the name is.
long zkXMLGroupTooltips::getAttributeID(long elementID, zkString_v3 const& name)
{
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    switch (elementID) {
    case E::kTooltips:
        return zkXMLFindAttributeID({{C::kAttrNameEnabled, C::kAttrConstEnabled}, id}, name);
    case E::kTooltipAnchor:
        return zkXMLFindAttributeID(
            {{C::kAttrNameTooltipsPosition, C::kAttrConstTooltipsPosition},
             {C::kAttrNameTooltipsLabelAlignX, C::kAttrConstTooltipsLabelAlignX},
             {C::kAttrNameTooltipsLabelAlignY, C::kAttrConstTooltipsLabelAlignY},
             {C::kAttrNameTooltipsLabelGapX, C::kAttrConstTooltipsLabelGapX},
             {C::kAttrNameTooltipsLabelGapY, C::kAttrConstTooltipsLabelGapY},
             id},
            name);
    case E::kTooltipLabel:
        return zkXMLFindAttributeID(
            {{C::kAttrNameTooltipsDelay, C::kAttrConstTooltipsDelay},
             {C::kAttrNameTooltipsObjectStatus, C::kAttrConstTooltipsObjectStatus},
             {C::kAttrNameTooltipsModifierKeys, C::kAttrConstTooltipsModifierKeys},
             id},
            name);
    case E::kTooltipMarker:
        return zkXMLFindAttributeID({{C::kAttrNameSize, C::kAttrConstSize}, id}, name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupTooltips::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    // All four elements list the ID, so it is read before the switch.
    if (attributeID == C::kAttrConstID)
        return value.evaluateString();
    switch (elementID) {
    case E::kTooltips:
        if (attributeID == C::kAttrConstEnabled)
            value.evaluateBoolValue(zkObjTooltips::kIsEnabledDefault);
        return;
    case E::kTooltipAnchor:
        return evaluateAnchor(attributeID, value);
    // Size is a length here, not a font size as on the text elements, although the attribute ID is
    // the same.
    case E::kTooltipMarker:
        if (attributeID == C::kAttrConstSize)
            value.evaluateLength(zkObjTooltipMarker::kSizeTypeDefault,
                                 zkObjTooltipMarker::kSizeLengthDefault);
        return;
    case E::kTooltipLabel:
        return evaluateLabel(attributeID, value);
    default:
        return;
    }
}

long zkXMLGroupTooltips::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    switch (elementID) {
    case E::kTooltips:
        return zkXMLVerifyChild(childIDs,
                                {E::kTooltipAnchor, E::kBackground, E::kAnimation, E::kEvents,
                                 E::kMetadata},
                                {E::kTooltipLabel});
    // The first list is empty, so an anchor accepts markers and nothing else, not even metadata.
    case E::kTooltipAnchor:
        return zkXMLVerifyChild(childIDs, {}, {E::kTooltipMarker});
    case E::kTooltipLabel:
        return zkXMLVerifyChild(childIDs,
                                {E::kTextBlock, E::kTextTruncation, E::kBackground,
                                 E::kAnimation, E::kEvents, E::kMetadata},
                                {});
    // verifyMarker calls back() on the list, which needs at least one entry, so an empty list is
    // answered here first.
    case E::kTooltipMarker:
        return childIDs.empty() ? zkErrorConstants::kXMLElementChildInvalid
                                : verifyMarker(childIDs);
    default:
        return zkErrorConstants::kXMLElementChildInvalid;
    }
}

} // namespace zkGRAPH
