#include "zkXMLGroupCore.h"

#include <algorithm>

#include "zkDrawing.h"
#include "zkErrorConstants.h"
#include "zkSession.h"
#include "zkXMLElement.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLTree.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

bool isAmong(long id, std::initializer_list<long> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

long zkXMLGroupCore::getAttributeID(long elementID, zkString_v3 const& name)
{
    switch (elementID) {
    case E::kXMLDeclaration:
        return zkXMLFindAttributeID({{C::kAttrNameXMLVersion, C::kAttrConstXMLVersion},
                                     {C::kAttrNameXMLEncoding, C::kAttrConstXMLEncoding}},
                                    name);
    case E::kZKGRAPH:
        return zkXMLFindAttributeID({{C::kAttrNameXMLNamespace, C::kAttrConstXMLNamespace}}, name);
    case E::kDrawing:
        return zkXMLFindAttributeID({{C::kAttrNameID, C::kAttrConstID},
                                     {C::kAttrNameWidth, C::kAttrConstWidth},
                                     {C::kAttrNameHeight, C::kAttrConstHeight},
                                     {C::kAttrNameResize, C::kAttrConstResize}},
                                    name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupCore::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (elementID == E::kDrawing) {
        // "id" keeps only its raw text.
        if (attributeID == C::kAttrConstWidth)
            value.evaluateLength(zkDrawing::kWidthTypeDefault, zkDrawing::kWidthLengthDefault,
                                 zkDrawing::kWidthLengthMin, zkDrawing::kWidthLengthMax);
        else if (attributeID == C::kAttrConstHeight)
            value.evaluateLength(zkDrawing::kHeightTypeDefault, zkDrawing::kHeightLengthDefault,
                                 zkDrawing::kHeightLengthMin, zkDrawing::kHeightLengthMax);
        else if (attributeID == C::kAttrConstResize)
            value.evaluateValueList(zkDrawing::kNumOfResizeConst, zkDrawing::kResizeNames,
                                    zkDrawing::kResizeDefault);
    } else if (elementID == E::kZKGRAPH) {
        if (attributeID == C::kAttrConstXMLNamespace)
            value.evaluateValueList(zkSession::kNumOfXMLNamespaceConst,
                                    zkSession::kXMLNamespaceNames,
                                    zkSession::kXMLNamespaceZKGRAPH4v0);
    } else if (elementID == E::kXMLDeclaration) {
        if (attributeID == C::kAttrConstXMLVersion)
            value.evaluateRealValue(zkXMLTree::kXMLVersionDefault, zkXMLTree::kXMLVersionMin,
                                    zkXMLTree::kXMLVersionMax);
        else if (attributeID == C::kAttrConstXMLEncoding)
            value.evaluateValueList(zkXMLTree::kNumOfXMLEncodingConst,
                                    zkXMLTree::kXMLEncodingNames, zkXMLTree::kXMLEncodingDefault);
    }
}

long zkXMLGroupCore::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    long const child = childIDs.empty() ? E::kUndefined : childIDs.back();
    long const ambiguous = zkXMLElement::isUnique(childIDs)
                               ? zkErrorConstants::kNoError
                               : zkErrorConstants::kXMLElementChildAmbiguous;
    switch (elementID) {
    case E::kZKGRAPH:
        if (isAmong(child, {E::kDrawing, E::kExports, E::kSettings, E::kScripts}))
            return ambiguous;
        break;
    case E::kDrawing:
        if (isAmong(child, {E::kTooltips, E::kBackground, E::kAnimation, E::kStates, E::kEvents,
                            E::kMetadata}))
            return ambiguous;
        if (isAmong(child, {E::kView2D, E::kGroup2D, E::kChart, E::kTable, E::kCalendar,
                            E::kArc2D, E::kCircle2D, E::kEllipse2D, E::kImage, E::kLine2D,
                            E::kMarker2D, E::kPath2D, E::kPolygon2D, E::kPolyline2D, E::kRect2D,
                            E::kText, E::kWedge2D}))
            return zkErrorConstants::kNoError;
        break;
    default:
        break;
    }
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
