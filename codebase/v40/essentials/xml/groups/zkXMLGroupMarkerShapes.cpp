/*
 * Resolves, reads and checks the XML attributes of the marker shapes. getAttributeID picks a table
 * by element, and evaluateValue picks by the same element a helper that reads the value with the
 * constants of the matching shape class. The helpers are templates over that class, so shapes with
 * the same attribute share the code but keep their own defaults and limits. One attribute ID may
 * be read in different ways: the angle is a plain number for an arrow and an angle for spokes and
 * stars.
 */
#include "zkXMLGroupMarkerShapes.h"

#include "zkMarkerArrow.h"
#include "zkMarkerCircle.h"
#include "zkMarkerCrosshair.h"
#include "zkMarkerPath.h"
#include "zkMarkerSpokes.h"
#include "zkMarkerSquare.h"
#include "zkMarkerStar.h"
#include "zkMarkerSymbol.h"
#include "zkMarkerText.h"
#include "zkMarkerTriangle.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

// Shape is used just for its static constants; no object is made. A class without one of the three
// named here fails to compile when the template is used with it. An ID other than the variant
// leaves the value untouched.
template <class Shape>
void evaluateVariant(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstVariant)
        value.evaluateValueList(Shape::kNumOfVariantConst, Shape::kVariantNames,
                                Shape::kVariantDefault);
}

// The reference point of a path or symbol marker.
template <class Shape>
void evaluateReference(long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstRefX)
        value.evaluateLength(Shape::kRefXTypeDefault, Shape::kRefXLengthDefault,
                             Shape::kRefXLengthMin, Shape::kRefXLengthMax);
    else if (attributeID == C::kAttrConstRefY)
        value.evaluateLength(Shape::kRefYTypeDefault, Shape::kRefYLengthDefault,
                             Shape::kRefYLengthMin, Shape::kRefYLengthMax);
}

// The count and angle of spokes and stars. Answers true when it knew the attribute.
template <class Shape>
bool evaluateRays(long attributeID, zkXMLValue& value)
{
    // The count is read as a word from a fixed list and not as a free number, so the counts
    // allowed are those in kCountNames.
    if (attributeID == C::kAttrConstCount)
        value.evaluateValueList(Shape::kNumOfCountConst, Shape::kCountNames,
                                Shape::kCountDefault);
    else if (attributeID == C::kAttrConstAngle)
        value.evaluateAngle(Shape::kAngleDefault);
    else
        return false;
    // Reached after either branch above. The answer says that the attribute was known, not that
    // its text was valid.
    return true;
}

// Takes no attribute ID, unlike the helpers above: the caller must have found that it is dealing
// with the thickness. Arrows and spokes use it.
template <class Shape>
void evaluateThickness(zkXMLValue& value)
{
    value.evaluateLength(Shape::kThicknessTypeDefault, Shape::kThicknessLengthDefault,
                         Shape::kThicknessLengthMin, Shape::kThicknessLengthMax);
}

// Reads the arrow's own attributes first and leaves the rest to evaluateVariant, which ignores
// what it doesn't know. The angle can't go through evaluateRays, since that reads it with
// evaluateAngle.
void evaluateArrow(long attributeID, zkXMLValue& value)
{
    using A = zkMarkerArrow;
    if (attributeID == C::kAttrConstThickness)
        evaluateThickness<A>(value);
    else if (attributeID == C::kAttrConstWidth)
        value.evaluateLength(A::kWidthTypeDefault, A::kWidthLengthDefault, A::kWidthLengthMin,
                             A::kWidthLengthMax);
    else if (attributeID == C::kAttrConstAngle)
        value.evaluateRealValue(A::kAngleDefault); // a plain number, no unit
    else if (attributeID == C::kAttrConstBar)
        value.evaluateLength(A::kBarTypeDefault, A::kBarLengthDefault, A::kBarLengthMin,
                             A::kBarLengthMax);
    else
        evaluateVariant<A>(attributeID, value);
}

} // namespace

long zkXMLGroupMarkerShapes::getAttributeID(long elementID, zkString_v3 const& name)
{
    // The pairs that occur in more than one table are named once here, so that name and ID can't
    // drift apart between shapes. Pairs needed by a single shape are written out in its case.
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const variant{C::kAttrNameVariant, C::kAttrConstVariant};
    zkXMLAttributePair const thickness{C::kAttrNameThickness, C::kAttrConstThickness};
    zkXMLAttributePair const angle{C::kAttrNameAngle, C::kAttrConstAngle};
    zkXMLAttributePair const refX{C::kAttrNameRefX, C::kAttrConstRefX};
    zkXMLAttributePair const refY{C::kAttrNameRefY, C::kAttrConstRefY};
    zkXMLAttributePair const count{C::kAttrNameCount, C::kAttrConstCount};
    switch (elementID) {
    case E::kMarkerArrow:
        return zkXMLFindAttributeID({variant,
                                     thickness,
                                     {C::kAttrNameWidth, C::kAttrConstWidth},
                                     angle,
                                     {C::kAttrNameBar, C::kAttrConstBar},
                                     id},
                                    name);
    // These four shapes differ in their variants, not in their attributes, so one table serves
    // them; evaluateValue splits them again to reach the right list of names.
    case E::kMarkerCircle:
    case E::kMarkerCrosshair:
    case E::kMarkerSquare:
    case E::kMarkerTriangle:
        return zkXMLFindAttributeID({variant, id}, name);
    case E::kMarkerImage:
        return zkXMLFindAttributeID({{C::kAttrNameSource, C::kAttrConstSource}, id}, name);
    case E::kMarkerPath:
        return zkXMLFindAttributeID(
            {{C::kAttrNamePathData, C::kAttrConstPathData}, refX, refY, id}, name);
    case E::kMarkerSpokes:
        return zkXMLFindAttributeID({count, angle, thickness, id}, name);
    case E::kMarkerStar:
        return zkXMLFindAttributeID(
            {count, angle, {C::kAttrNameIndent, C::kAttrConstIndent}, id}, name);
    case E::kMarkerSymbol:
        return zkXMLFindAttributeID({{C::kAttrNameHRef, C::kAttrConstHRef}, refX, refY, id},
                                    name);
    case E::kMarkerText:
        return zkXMLFindAttributeID({{C::kAttrNameText, C::kAttrConstText},
                                     {C::kAttrNameFont, C::kAttrConstFont},
                                     {C::kAttrNameStyle, C::kAttrConstStyle},
                                     {C::kAttrNameOrientation, C::kAttrConstOrientation},
                                     id},
                                    name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupMarkerShapes::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    // Every shape in getAttributeID lists the id, so it is handled once, before the switch.
    // Returning the result of a void call is legal in a void function and ends it, which is why
    // the cases below need no break.
    if (attributeID == C::kAttrConstID)
        return value.evaluateString();
    switch (elementID) {
    case E::kMarkerArrow:
        return evaluateArrow(attributeID, value);
    case E::kMarkerCircle:
        return evaluateVariant<zkMarkerCircle>(attributeID, value);
    case E::kMarkerCrosshair:
        return evaluateVariant<zkMarkerCrosshair>(attributeID, value);
    case E::kMarkerSquare:
        return evaluateVariant<zkMarkerSquare>(attributeID, value);
    case E::kMarkerTriangle:
        return evaluateVariant<zkMarkerTriangle>(attributeID, value);
    case E::kMarkerImage:
        if (attributeID == C::kAttrConstSource)
            value.evaluateURL();
        return;
    // The path data is tried first and any other ID goes on to the reference point. The symbol
    // below follows the same order with its link in place of the path.
    case E::kMarkerPath:
        if (attributeID == C::kAttrConstPathData)
            return value.evaluatePath2D();
        return evaluateReference<zkMarkerPath>(attributeID, value);
    case E::kMarkerSymbol:
        if (attributeID == C::kAttrConstHRef)
            return value.evaluateURL();
        return evaluateReference<zkMarkerSymbol>(attributeID, value);
    case E::kMarkerSpokes:
        // The thickness is tried just when evaluateRays answers false. A count gives true, so the
        // condition fails and nothing more is read; a thickness gives false, the second test holds
        // and evaluateThickness runs.
        if (!evaluateRays<zkMarkerSpokes>(attributeID, value) &&
            attributeID == C::kAttrConstThickness)
            evaluateThickness<zkMarkerSpokes>(value);
        return;
    case E::kMarkerStar:
        // The indent of a star is a plain number between kIndentMin and kIndentMax, while
        // zkXMLGroupMarkers reads the same attribute ID as a length for series and vertex markers.
        if (!evaluateRays<zkMarkerStar>(attributeID, value) && attributeID == C::kAttrConstIndent)
            value.evaluateRealValue(zkMarkerStar::kIndentDefault, zkMarkerStar::kIndentMin,
                                    zkMarkerStar::kIndentMax);
        return;
    // The text is a plain string, but font, style and orientation each have an evaluator of their
    // own; just the orientation is given a default here.
    case E::kMarkerText:
        if (attributeID == C::kAttrConstText)
            value.evaluateString();
        else if (attributeID == C::kAttrConstFont)
            value.evaluateFont();
        else if (attributeID == C::kAttrConstStyle)
            value.evaluateFontStyle();
        else if (attributeID == C::kAttrConstOrientation)
            value.evaluateOrientation(zkMarkerText::kOrientationDefault);
        return;
    default:
        return;
    }
}

long zkXMLGroupMarkerShapes::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    // The && binds tighter than the ?:, so both conditions must hold for kNoError: a known shape
    // and an empty list. A shape with one child and a foreign element without children get the
    // same error.
    return zkXMLIsMarkerShape(elementID) && childIDs.empty()
               ? zkErrorConstants::kNoError
               : zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
