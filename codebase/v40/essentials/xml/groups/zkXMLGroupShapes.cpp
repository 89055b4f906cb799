#include "zkXMLGroupShapes.h"

#include "zkObjArc2D.h"
#include "zkObjCircle2D.h"
#include "zkObjEllipse2D.h"
#include "zkObjLine2D.h"
#include "zkObjPolygon2D.h"
#include "zkObjPolyline2D.h"
#include "zkObjRect2D.h"
#include "zkObjWedge2D.h"
#include "zkPath2D.h"
#include "zkStates.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

// Each reader answers true when it knew the attribute. The shape classes that share a
// centre, radii or angles name their constants alike.

template <class Shape>
bool evaluateCentre(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstCx)
        value.evaluateLength(Shape::kCxTypeDefault, Shape::kCxLengthDefault);
    else if (attributeID == C::kAttrConstCy)
        value.evaluateLength(Shape::kCyTypeDefault, Shape::kCyLengthDefault);
    else
        return false;
    return true;
}

template <class Shape>
bool evaluateRadii(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstRx)
        value.evaluateLength(Shape::kRxTypeDefault, Shape::kRxLengthDefault, Shape::kRxLengthMin,
                             Shape::kRxLengthMax);
    else if (attributeID == C::kAttrConstRy)
        value.evaluateLength(Shape::kRyTypeDefault, Shape::kRyLengthDefault, Shape::kRyLengthMin,
                             Shape::kRyLengthMax);
    else
        return false;
    return true;
}

template <class Shape>
bool evaluateAngles(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstStartAngle)
        value.evaluateAngle(Shape::kStartAngleDefault);
    else if (attributeID == C::kAttrConstArcAngle)
        value.evaluateArcAngle(Shape::kArcAngleDefault);
    else
        return false;
    return true;
}

template <class Shape>
bool evaluatePoints(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstPoints)
        value.evaluatePointVector(Shape::kNumOfPointsMin, Shape::kNumOfPointsMax);
    else if (attributeID == C::kAttrConstShape)
        value.evaluatePolygonShape();
    else
        return false;
    return true;
}

void evaluateFillRule(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstFillRule)
        value.evaluateValueList(zkPath2D::kNumOfFillRuleConst, zkPath2D::kFillRuleNames,
                                zkPath2D::kFillRuleDefault);
}

void evaluateLine(long attributeID, zkXMLValue& value)
{
    using L = zkObjLine2D;
    if (attributeID == C::kAttrConstX1)
        value.evaluateLength(L::kX1TypeDefault, L::kX1LengthDefault);
    else if (attributeID == C::kAttrConstY1)
        value.evaluateLength(L::kY1TypeDefault, L::kY1LengthDefault);
    else if (attributeID == C::kAttrConstX2)
        value.evaluateLength(L::kX2TypeDefault, L::kX2LengthDefault);
    else if (attributeID == C::kAttrConstY2)
        value.evaluateLength(L::kY2TypeDefault, L::kY2LengthDefault);
}

void evaluateRect(long attributeID, zkXMLValue& value)
{
    using R = zkObjRect2D;
    if (attributeID == C::kAttrConstX)
        value.evaluateLength(R::kXTypeDefault, R::kXLengthDefault);
    else if (attributeID == C::kAttrConstY)
        value.evaluateLength(R::kYTypeDefault, R::kYLengthDefault);
    else if (attributeID == C::kAttrConstWidth)
        value.evaluateLength(R::kWidthTypeDefault, R::kWidthLengthDefault, R::kWidthLengthMin,
                             R::kWidthLengthMax);
    else if (attributeID == C::kAttrConstHeight)
        value.evaluateLength(R::kHeightTypeDefault, R::kHeightLengthDefault, R::kHeightLengthMin,
                             R::kHeightLengthMax);
    else if (attributeID == C::kAttrConstRoundings)
        value.evaluateRoundings();
}

} // namespace

// "transform", "status" and "id" close every list.
long zkXMLGroupShapes::getAttributeID(long elementID, zkString_v3 const& name)
{
    zkXMLAttributePair const transform{C::kAttrNameTransform, C::kAttrConstTransform};
    zkXMLAttributePair const status{C::kAttrNameStatus, C::kAttrConstStatus};
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const cx{C::kAttrNameCx, C::kAttrConstCx};
    zkXMLAttributePair const cy{C::kAttrNameCy, C::kAttrConstCy};
    zkXMLAttributePair const rx{C::kAttrNameRx, C::kAttrConstRx};
    zkXMLAttributePair const ry{C::kAttrNameRy, C::kAttrConstRy};
    zkXMLAttributePair const startAngle{C::kAttrNameStartAngle, C::kAttrConstStartAngle};
    zkXMLAttributePair const arcAngle{C::kAttrNameArcAngle, C::kAttrConstArcAngle};
    zkXMLAttributePair const points{C::kAttrNamePoints, C::kAttrConstPoints};
    zkXMLAttributePair const fillRule{C::kAttrNameFillRule, C::kAttrConstFillRule};
    zkXMLAttributePair const shape{C::kAttrNameShape, C::kAttrConstShape};
    switch (elementID) {
    case E::kArc2D:
        return zkXMLFindAttributeID({cx, cy, rx, ry, startAngle, arcAngle, transform, status, id},
                                    name);
    case E::kCircle2D:
        return zkXMLFindAttributeID(
            {cx, cy, {C::kAttrNameR, C::kAttrConstR}, transform, status, id}, name);
    case E::kEllipse2D:
        return zkXMLFindAttributeID({cx, cy, rx, ry, transform, status, id}, name);
    case E::kLine2D:
        return zkXMLFindAttributeID({{C::kAttrNameX1, C::kAttrConstX1},
                                     {C::kAttrNameY1, C::kAttrConstY1},
                                     {C::kAttrNameX2, C::kAttrConstX2},
                                     {C::kAttrNameY2, C::kAttrConstY2},
                                     transform,
                                     status,
                                     id},
                                    name);
    case E::kPath2D:
        return zkXMLFindAttributeID(
            {{C::kAttrNamePathData, C::kAttrConstPathData}, fillRule, transform, status, id},
            name);
    case E::kPolygon2D:
        return zkXMLFindAttributeID({points, fillRule, shape, transform, status, id}, name);
    case E::kPolyline2D:
        return zkXMLFindAttributeID({points, shape, transform, status, id}, name);
    case E::kRect2D:
        return zkXMLFindAttributeID({{C::kAttrNameX, C::kAttrConstX},
                                     {C::kAttrNameY, C::kAttrConstY},
                                     {C::kAttrNameWidth, C::kAttrConstWidth},
                                     {C::kAttrNameHeight, C::kAttrConstHeight},
                                     {C::kAttrNameRoundings, C::kAttrConstRoundings},
                                     transform,
                                     status,
                                     id},
                                    name);
    case E::kWedge2D:
        return zkXMLFindAttributeID({cx, cy, rx, ry, startAngle, arcAngle,
                                     {C::kAttrNameInnerRadius, C::kAttrConstInnerRadius},
                                     transform, status, id},
                                    name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupShapes::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstTransform)
        return value.evaluateTransformations();
    if (attributeID == C::kAttrConstStatus)
        return value.evaluateValueList(zkStates::kNumOfStatesBasicConst, zkStates::kStatesNames,
                                       zkStates::kStatesDefault);
    if (attributeID == C::kAttrConstID)
        return value.evaluateString();
    switch (elementID) {
    case E::kArc2D:
        if (!evaluateCentre<zkObjArc2D>(attributeID, value) &&
            !evaluateRadii<zkObjArc2D>(attributeID, value))
            evaluateAngles<zkObjArc2D>(attributeID, value);
        return;
    case E::kCircle2D:
        if (!evaluateCentre<zkObjCircle2D>(attributeID, value) && attributeID == C::kAttrConstR)
            value.evaluateLength(zkObjCircle2D::kRTypeDefault, zkObjCircle2D::kRLengthDefault,
                                 zkObjCircle2D::kRLengthMin, zkObjCircle2D::kRLengthMax);
        return;
    case E::kEllipse2D:
        if (!evaluateCentre<zkObjEllipse2D>(attributeID, value))
            evaluateRadii<zkObjEllipse2D>(attributeID, value);
        return;
    case E::kLine2D:
        return evaluateLine(attributeID, value);
    case E::kPath2D:
        if (attributeID == C::kAttrConstPathData)
            return value.evaluatePath2D();
        return evaluateFillRule(attributeID, value);
    case E::kPolygon2D:
        if (!evaluatePoints<zkObjPolygon2D>(attributeID, value))
            evaluateFillRule(attributeID, value);
        return;
    case E::kPolyline2D:
        evaluatePoints<zkObjPolyline2D>(attributeID, value);
        return;
    case E::kRect2D:
        return evaluateRect(attributeID, value);
    case E::kWedge2D:
        if (evaluateCentre<zkObjWedge2D>(attributeID, value) ||
            evaluateRadii<zkObjWedge2D>(attributeID, value) ||
            evaluateAngles<zkObjWedge2D>(attributeID, value))
            return;
        if (attributeID == C::kAttrConstInnerRadius)
            value.evaluatePercent(zkObjWedge2D::kInnerRadiusDefault,
                                  zkObjWedge2D::kInnerRadiusMin, zkObjWedge2D::kInnerRadiusMax);
        return;
    default:
        return;
    }
}

// A shape holds its appearance parts, each at most once; a line has no fill.
long zkXMLGroupShapes::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (!zkXMLIsAmong(elementID, {E::kArc2D, E::kCircle2D, E::kEllipse2D, E::kLine2D, E::kPath2D,
                                  E::kPolygon2D, E::kPolyline2D, E::kRect2D, E::kWedge2D}))
        return zkErrorConstants::kXMLElementChildInvalid;
    if (elementID == E::kLine2D && !childIDs.empty() && childIDs.back() == E::kFill)
        return zkErrorConstants::kXMLElementChildInvalid;
    return zkXMLVerifyChild(childIDs,
                            {E::kFill, E::kStroke, E::kEffects, E::kAnimation, E::kEvents,
                             E::kStates, E::kTooltips, E::kClipping, E::kMetadata,
                             E::kLineMarkers},
                            {});
}

} // namespace zkGRAPH
