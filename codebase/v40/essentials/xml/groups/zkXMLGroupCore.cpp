#include "zkXMLGroupCore.h"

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

// A drawing and a layer hold any number of drawing objects; `once` are the parts of the
// parent that stand at most once.
long verifyDrawingObject(std::vector<long> const& childIDs, std::initializer_list<long> once)
{
    return zkXMLVerifyChild(childIDs, once,
                            {E::kView2D, E::kGroup2D, E::kChart, E::kTable, E::kCalendar,
                             E::kArc2D, E::kCircle2D, E::kEllipse2D, E::kImage, E::kLine2D,
                             E::kMarker2D, E::kPath2D, E::kPolygon2D, E::kPolyline2D, E::kRect2D,
                             E::kText, E::kTextFlow, E::kTextPath, E::kTextShape, E::kWedge2D,
                             E::kSymbol});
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
    switch (elementID) {
    case E::kZKGRAPH:
        return zkXMLVerifyChild(
            childIDs, {E::kDrawing, E::kExports, E::kSettings, E::kScripts, E::kMetadata}, {});
    case E::kDrawing:
        // Layers and symbol definitions stand only here, any number of them.
        if (zkXMLIsAmong(childIDs.empty() ? E::kUndefined : childIDs.back(),
                         {E::kLayer, E::kSymbolDef}))
            return zkErrorConstants::kNoError;
        return verifyDrawingObject(childIDs, {E::kTooltips, E::kBackground, E::kAnimation,
                                              E::kStates, E::kEvents, E::kMetadata});
    case E::kLayer:
        return verifyDrawingObject(childIDs, {});
    default:
        return zkErrorConstants::kXMLElementChildInvalid;
    }
}

} // namespace zkGRAPH
