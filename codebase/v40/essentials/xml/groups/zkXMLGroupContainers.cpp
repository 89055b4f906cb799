#include "zkXMLGroupContainers.h"

#include "zkObjView2D.h"
#include "zkStates.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

} // namespace

long zkXMLGroupContainers::getAttributeID(long elementID, zkString_v3 const& name)
{
    switch (elementID) {
    case E::kView2D:
        return zkXMLFindAttributeID({{C::kAttrNameWidth, C::kAttrConstWidth},
                                     {C::kAttrNameHeight, C::kAttrConstHeight},
                                     {C::kAttrNameTransform, C::kAttrConstTransform},
                                     {C::kAttrNameStatus, C::kAttrConstStatus},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    case E::kGroup2D:
        return zkXMLFindAttributeID({{C::kAttrNameTransform, C::kAttrConstTransform},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupContainers::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID)
        value.evaluateString();
    else if (attributeID == C::kAttrConstTransform)
        value.evaluateTransformations();
    else if (elementID != E::kView2D)
        return;
    else if (attributeID == C::kAttrConstWidth)
        value.evaluateLength(zkObjView2D::kWidthTypeDefault, zkObjView2D::kWidthLengthDefault,
                             zkObjView2D::kWidthLengthMin, zkObjView2D::kWidthLengthMax);
    else if (attributeID == C::kAttrConstHeight)
        value.evaluateLength(zkObjView2D::kHeightTypeDefault, zkObjView2D::kHeightLengthDefault,
                             zkObjView2D::kHeightLengthMin, zkObjView2D::kHeightLengthMax);
    else if (attributeID == C::kAttrConstStatus)
        value.evaluateValueList(zkStates::kNumOfStatesExtendedConst, zkStates::kStatesNames,
                                zkStates::kStatesDefault);
}

// Views nest to any depth; a group stands only in a drawing or a layer.
long zkXMLGroupContainers::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID == E::kView2D)
        return zkXMLVerifyChild(childIDs,
                                {E::kBackground, E::kAnimation, E::kStates, E::kEvents,
                                 E::kTooltips, E::kMetadata},
                                {E::kArc2D, E::kCircle2D, E::kEllipse2D, E::kImage, E::kLine2D,
                                 E::kMarker2D, E::kPath2D, E::kPolygon2D, E::kPolyline2D,
                                 E::kRect2D, E::kWedge2D, E::kText, E::kTextFlow, E::kTextPath,
                                 E::kTextShape, E::kView2D, E::kSymbol});
    if (elementID == E::kGroup2D)
        return zkXMLVerifyChild(childIDs,
                                {E::kFill, E::kStroke, E::kEffects, E::kAnimation, E::kClipping,
                                 E::kStates, E::kEvents, E::kMetadata},
                                {E::kArc2D, E::kCircle2D, E::kEllipse2D, E::kImage, E::kLine2D,
                                 E::kMarker2D, E::kPath2D, E::kPolygon2D, E::kPolyline2D,
                                 E::kRect2D, E::kWedge2D, E::kText, E::kTextFlow, E::kTextPath,
                                 E::kTextShape, E::kView2D, E::kSymbol});
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
