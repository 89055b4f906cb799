/*
 * Maps the attributes of an image, its data and its mapping to IDs, reads their values and decides
 * which children an image may hold. The three elements share one set of attribute constants, so an
 * ID has a meaning just together with its element, and both getAttributeID and evaluateValue
 * branch on the element. An attribute added to a table in getAttributeID also needs a branch in
 * evaluateValue, or its value is left unevaluated. All results go back through the return value or
 * the passed zkXMLValue; nothing is stored here.
 */
#include "zkXMLGroupImage.h"

#include "zkEncodeConstants.h"
#include "zkImageData.h"
#include "zkImageMapping.h"
#include "zkImageProperties.h"
#include "zkObjImage.h"
#include "zkStates.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

} // namespace

// Each element brings its own table of name and ID pairs, so a name listed for one is not accepted
// for another: kAttrNameSource belongs to kImage and is absent from the tables of kImageData and
// kImageMapping.
long zkXMLGroupImage::getAttributeID(long elementID, zkString_v3 const& name)
{
    switch (elementID) {
    case E::kImage:
        return zkXMLFindAttributeID({{C::kAttrNameX, C::kAttrConstX},
                                     {C::kAttrNameY, C::kAttrConstY},
                                     {C::kAttrNameWidth, C::kAttrConstWidth},
                                     {C::kAttrNameHeight, C::kAttrConstHeight},
                                     {C::kAttrNameSource, C::kAttrConstSource},
                                     {C::kAttrNameOpacity, C::kAttrConstOpacity},
                                     {C::kAttrNameTransform, C::kAttrConstTransform},
                                     {C::kAttrNameStatus, C::kAttrConstStatus},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    case E::kImageData:
        return zkXMLFindAttributeID({{C::kAttrNameFormat, C::kAttrConstFormat},
                                     {C::kAttrNameEncoding, C::kAttrConstEncoding},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    case E::kImageMapping:
        return zkXMLFindAttributeID({{C::kAttrNameAlignX, C::kAttrConstAlignX},
                                     {C::kAttrNameAlignY, C::kAttrConstAlignY},
                                     {C::kAttrNameAdjust, C::kAttrConstAdjust},
                                     {C::kAttrNameID, C::kAttrConstID}},
                                    name);
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupImage::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    // The id is the one attribute the three elements have in common, so it is read before the
    // element is looked at. The element is not checked here; getAttributeID is where a foreign
    // element is turned away with kAttributeNameUnknown.
    if (attributeID == C::kAttrConstID) {
        value.evaluateString();
        return;
    }
    if (elementID == E::kImage) {
        switch (attributeID) {
        // The position is given a default type and length but no limits, while width and height
        // below also pass a minimum and a maximum.
        case C::kAttrConstX:
            return value.evaluateLength(zkObjImage::kXTypeDefault, zkObjImage::kXLengthDefault);
        case C::kAttrConstY:
            return value.evaluateLength(zkObjImage::kYTypeDefault, zkObjImage::kYLengthDefault);
        case C::kAttrConstWidth:
            return value.evaluateLength(zkObjImage::kWidthTypeDefault,
                                        zkObjImage::kWidthLengthDefault,
                                        zkObjImage::kWidthLengthMin, zkObjImage::kWidthLengthMax);
        case C::kAttrConstHeight:
            return value.evaluateLength(zkObjImage::kHeightTypeDefault,
                                        zkObjImage::kHeightLengthDefault,
                                        zkObjImage::kHeightLengthMin,
                                        zkObjImage::kHeightLengthMax);
        case C::kAttrConstSource:
            return value.evaluateURL();
        case C::kAttrConstOpacity:
            return value.evaluatePercent(zkObjImage::kOpacityDefault, zkObjImage::kOpacityMin,
                                         zkObjImage::kOpacityMax);
        case C::kAttrConstTransform:
            return value.evaluateTransformations();
        case C::kAttrConstStatus:
            // The count and the table of names go together: the count is that of the basic states.
            // The status of a marker in zkXMLGroupMarkers is read with the same three constants,
            // so both elements understand the same words.
            return value.evaluateValueList(zkStates::kNumOfStatesBasicConst,
                                           zkStates::kStatesNames, zkStates::kStatesDefault);
        default:
            return;
        }
    }
    if (elementID == E::kImageData) {
        // Only PNG data written in base64 is read; the other words of the tables do not match.
        if (attributeID == C::kAttrConstFormat)
            value.evaluateValueList(zkImageProperties::kNumOfImageFormatConst,
                                    zkImageProperties::kImageFormatNames,
                                    zkImageData::kFormatDefault,
                                    {zkImageProperties::kImageFormatPNG});
        else if (attributeID == C::kAttrConstEncoding)
            value.evaluateValueList(zkEncodeConstants::kNumOfEncodeConst,
                                    zkEncodeConstants::kEncodeNames,
                                    zkImageData::kEncodingDefault, {zkEncodeConstants::kBase64});
        // Ends the branch for image data whether or not the attribute matched; with any other ID
        // the value stays as it came in.
        return;
    }
    // The last element with values of its own. The three attributes are word lists, each with its
    // own count, names and default, and an unlisted ID or element runs off the end without
    // touching the value.
    if (elementID == E::kImageMapping) {
        if (attributeID == C::kAttrConstAlignX)
            value.evaluateValueList(zkAlignment2D::kNumOfAlignXConst, zkAlignment2D::kAlignXNames,
                                    zkImageMapping::kAlignXDefault);
        else if (attributeID == C::kAttrConstAlignY)
            value.evaluateValueList(zkAlignment2D::kNumOfAlignYConst, zkAlignment2D::kAlignYNames,
                                    zkImageMapping::kAlignYDefault);
        else if (attributeID == C::kAttrConstAdjust)
            value.evaluateValueList(zkImageMapping::kNumOfAdjustConst,
                                    zkImageMapping::kAdjustNames, zkImageMapping::kAdjustDefault);
    }
}

long zkXMLGroupImage::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    // The kinds stand in the first list of zkXMLVerifyChild and the second is empty, whereas
    // zkXMLGroupMarkers uses that second list for the markers a line may hold in any mix.
    if (elementID == E::kImage)
        return zkXMLVerifyChild(childIDs,
                                {E::kImageData, E::kImageMapping, E::kFill, E::kStroke,
                                 E::kEffects, E::kAnimation, E::kClipping, E::kStates, E::kEvents,
                                 E::kTooltips, E::kMetadata},
                                {});
    // Image data and mapping end here too: they are refused as parents even when childIDs is
    // empty, so a caller should ask just when there is a child to check.
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
