/*
 * Gives the XML reader the attributes, value defaults and permitted children of a placed symbol
 * and of a symbol definition. The methods keep no state and are linked by IDs: getAttributeID
 * supplies the attribute ID that evaluateValue then dispatches on, while verifyChildElement works
 * from the element ID and the child list. The two elements differ sharply, as the placed symbol
 * carries reference, frame and transform, and the definition carries only an ID but holds the
 * drawable content.
 */
#include "zkXMLGroupSymbol.h"

#include "zkObjSymbol.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

} // namespace

long zkXMLGroupSymbol::getAttributeID(long elementID, zkString_v3 const& name)
{
    switch (elementID) {
    case E::kSymbol:
        return zkXMLFindAttributeID({{C::kAttrNameHRef, C::kAttrConstHRef},
                                     {C::kAttrNameX, C::kAttrConstX},
                                     {C::kAttrNameY, C::kAttrConstY},
                                     {C::kAttrNameWidth, C::kAttrConstWidth},
                                     {C::kAttrNameHeight, C::kAttrConstHeight},
                                     {C::kAttrNameTransform, C::kAttrConstTransform},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    // The ID is the sole attribute of a definition, which lets evaluateValue leave early for it.
    case E::kSymbolDef:
        return zkXMLFindAttributeID({{C::kAttrNameID, C::kAttrConstID}}, name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupSymbol::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (attributeID == C::kAttrConstID) {
        value.evaluateString();
        return;
    }
    // The ID has been dealt with, so nothing remains to read on a definition or on an element of
    // another group.
    if (elementID != E::kSymbol)
        return;
    switch (attributeID) {
    case C::kAttrConstHRef:
        return value.evaluateURL();
    // Position is passed without bounds, unlike width and height below, which hand over a minimum
    // and a maximum.
    case C::kAttrConstX:
        return value.evaluateLength(zkObjSymbol::kXTypeDefault, zkObjSymbol::kXLengthDefault);
    case C::kAttrConstY:
        return value.evaluateLength(zkObjSymbol::kYTypeDefault, zkObjSymbol::kYLengthDefault);
    case C::kAttrConstWidth:
        return value.evaluateLength(zkObjSymbol::kWidthTypeDefault,
                                    zkObjSymbol::kWidthLengthDefault, zkObjSymbol::kWidthLengthMin,
                                    zkObjSymbol::kWidthLengthMax);
    case C::kAttrConstHeight:
        return value.evaluateLength(zkObjSymbol::kHeightTypeDefault,
                                    zkObjSymbol::kHeightLengthDefault,
                                    zkObjSymbol::kHeightLengthMin, zkObjSymbol::kHeightLengthMax);
    case C::kAttrConstTransform:
        return value.evaluateTransformations();
    default:
        return;
    }
}

// A placed symbol takes no shapes, and its second list is empty because none of its children may
// repeat.
long zkXMLGroupSymbol::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID == E::kSymbol)
        return zkXMLVerifyChild(childIDs,
                                {E::kFill, E::kStroke, E::kEffects, E::kAnimation, E::kClipping,
                                 E::kStates, E::kEvents, E::kTooltips, E::kMetadata},
                                {});
    // Shapes and texts may repeat in any number, while paints, effects and the like stand once.
    // Clipping and tooltips are accepted on the placed symbol but not here, and kSymbol is in
    // neither list, so a definition cannot directly contain a symbol.
    if (elementID == E::kSymbolDef)
        return zkXMLVerifyChild(childIDs,
                                {E::kFill, E::kStroke, E::kEffects, E::kAnimation, E::kStates,
                                 E::kEvents, E::kMetadata},
                                {E::kArc2D, E::kCircle2D, E::kEllipse2D, E::kLine2D, E::kPath2D,
                                 E::kPolygon2D, E::kPolyline2D, E::kRect2D, E::kWedge2D,
                                 E::kText, E::kTextFlow, E::kTextPath, E::kTextShape});
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
