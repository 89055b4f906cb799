/*
 * Covers the attributes and children of a free marker and of the markers set along a line.
 * evaluateValue reads the id itself and then parts the work: evaluateMarker serves the free
 * marker, evaluateLineMarker the line elements. These share size and orientation, taken from
 * zkLineMarkerData, and differ in what places them, such as units, a position, or an interval with
 * an indent. The shapes a marker draws come in as child elements, whose own rules are in
 * zkXMLGroupMarkerShapes.
 */
#include "zkXMLGroupMarkers.h"

#include "zkLineMarkerData.h"
#include "zkObjLineMarkerItem.h"
#include "zkObjLineMarkerSeries.h"
#include "zkObjLineMarkerVertex.h"
#include "zkObjMarker2D.h"
#include "zkStates.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

// Reads what a free marker has. Its size is held to the diameter limits of the marker class,
// whereas x and y get a default but no limits. An ID not tested here leaves the value as it was.
void evaluateMarker(long attributeID, zkXMLValue& value)
{
    using M = zkObjMarker2D;
    if (attributeID == C::kAttrConstX)
        value.evaluateLength(M::kXTypeDefault, M::kXLengthDefault);
    else if (attributeID == C::kAttrConstY)
        value.evaluateLength(M::kYTypeDefault, M::kYLengthDefault);
    else if (attributeID == C::kAttrConstSize)
        value.evaluateLength(M::kDiameterTypeDefault, M::kDiameterLengthDefault,
                             M::kDiameterLengthMin, M::kDiameterLengthMax);
    else if (attributeID == C::kAttrConstTransform)
        value.evaluateTransformations();
    else if (attributeID == C::kAttrConstStatus)
        value.evaluateValueList(zkStates::kNumOfStatesBasicConst, zkStates::kStatesNames,
                                zkStates::kStatesDefault);
}

// The interval and indent of a series or of vertex markers.
template <class Markers>
void evaluateSpacing(long attributeID, zkXMLValue& value)
{
    // Both attributes are lengths with limits, and the limits depend on Markers: a series and a
    // vertex marker may allow different ranges for the same name.
    if (attributeID == C::kAttrConstInterval)
        value.evaluateLength(Markers::kIntervalTypeDefault, Markers::kIntervalLengthDefault,
                             Markers::kIntervalLengthMin, Markers::kIntervalLengthMax);
    else if (attributeID == C::kAttrConstIndent)
        value.evaluateLength(Markers::kIndentTypeDefault, Markers::kIndentLengthDefault,
                             Markers::kIndentLengthMin, Markers::kIndentLengthMax);
}

// The tests run from shared to particular. Size and orientation are settled without looking at the
// element; units, position and spacing also ask for the element that owns them. An interval on a
// kLineMarkerItem therefore matches no branch and the value is left alone.
void evaluateLineMarker(long elementID, long attributeID, zkXMLValue& value)
{
    using D = zkLineMarkerData;
    if (attributeID == C::kAttrConstSize)
        value.evaluateLength(D::kDiameterTypeDefault, D::kDiameterLengthDefault,
                             D::kDiameterLengthMin, D::kDiameterLengthMax);
    else if (attributeID == C::kAttrConstOrientation)
        value.evaluateOrientation(D::kOrientationDefault);
    else if (elementID == E::kLineMarkers && attributeID == C::kAttrConstUnits)
        value.evaluateValueList(D::kNumOfUnitsConst, D::kUnitsNames, D::kUnitsDefault);
    else if (elementID == E::kLineMarkerItem && attributeID == C::kAttrConstPosition)
        value.evaluateLength(zkObjLineMarkerItem::kPositionTypeDefault,
                             zkObjLineMarkerItem::kPositionLengthDefault,
                             zkObjLineMarkerItem::kPositionLengthMin,
                             zkObjLineMarkerItem::kPositionLengthMax);
    else if (elementID == E::kLineMarkerSeries)
        evaluateSpacing<zkObjLineMarkerSeries>(attributeID, value);
    else if (elementID == E::kLineMarkerVertex)
        evaluateSpacing<zkObjLineMarkerVertex>(attributeID, value);
}

} // namespace

long zkXMLGroupMarkers::getAttributeID(long elementID, zkString_v3 const& name)
{
    // These pairs appear in several tables below, size in each of them, and are written once so
    // the tables stay alike.
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const size{C::kAttrNameSize, C::kAttrConstSize};
    zkXMLAttributePair const orientation{C::kAttrNameOrientation, C::kAttrConstOrientation};
    switch (elementID) {
    case E::kMarker2D:
        return zkXMLFindAttributeID({{C::kAttrNameX, C::kAttrConstX},
                                     {C::kAttrNameY, C::kAttrConstY},
                                     size,
                                     {C::kAttrNameTransform, C::kAttrConstTransform},
                                     {C::kAttrNameStatus, C::kAttrConstStatus},
                                     id},
                                    name);
    case E::kLineMarkers:
        return zkXMLFindAttributeID(
            {size, orientation, {C::kAttrNameUnits, C::kAttrConstUnits}, id}, name);
    case E::kLineMarkerItem:
        return zkXMLFindAttributeID(
            {size, {C::kAttrNamePosition, C::kAttrConstPosition}, orientation, id}, name);
    // Series and vertex markers accept the same names; they part in evaluateLineMarker, where each
    // uses the constants of its own class.
    case E::kLineMarkerSeries:
    case E::kLineMarkerVertex:
        return zkXMLFindAttributeID({size,
                                     {C::kAttrNameInterval, C::kAttrConstInterval},
                                     {C::kAttrNameIndent, C::kAttrConstIndent},
                                     orientation,
                                     id},
                                    name);
    default:
        return C::kAttributeNameUnknown;
    }
}

// Whatever is not kMarker2D goes to evaluateLineMarker, without a check that it is a line element.
// A new kind of element in this group would thus have its size read with the limits of
// zkLineMarkerData unless it gets a branch here.
void zkXMLGroupMarkers::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID)
        value.evaluateString();
    else if (elementID == E::kMarker2D)
        evaluateMarker(attributeID, value);
    else
        evaluateLineMarker(elementID, attributeID, value);
}

// A marker draws one shape of each kind at most; a line holds any mix of item, series and
// vertex markers.
long zkXMLGroupMarkers::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    // The container takes no marker shapes itself; they belong to the item, series and vertex
    // markers inside it. Those three stand in the second list, apart from the kinds in the first.
    if (elementID == E::kLineMarkers)
        return zkXMLVerifyChild(
            childIDs,
            {E::kFill, E::kStroke, E::kEffects, E::kAnimation, E::kEvents, E::kStates,
             E::kTooltips, E::kClipping, E::kMetadata},
            {E::kLineMarkerItem, E::kLineMarkerSeries, E::kLineMarkerVertex});
    // Stops foreign elements before the list below is used, which would otherwise be applied to
    // any parent.
    if (!zkXMLIsAmong(elementID, {E::kMarker2D, E::kLineMarkerItem, E::kLineMarkerSeries,
                                  E::kLineMarkerVertex}))
        return zkErrorConstants::kXMLElementChildInvalid;
    // The line elements are missing from this list, so markers can't be nested in one another.
    // Unlike in zkXMLGroupFills, no total is checked afterwards: an arrow and a circle may stand
    // in the same marker.
    return zkXMLVerifyChild(childIDs,
                            {E::kFill, E::kStroke, E::kEffects, E::kAnimation, E::kEvents,
                             E::kStates, E::kTooltips, E::kClipping, E::kMetadata,
                             E::kMarkerArrow, E::kMarkerCircle, E::kMarkerCrosshair,
                             E::kMarkerImage, E::kMarkerPath, E::kMarkerSpokes, E::kMarkerSquare,
                             E::kMarkerStar, E::kMarkerSymbol, E::kMarkerText,
                             E::kMarkerTriangle},
                            {});
}

} // namespace zkGRAPH
