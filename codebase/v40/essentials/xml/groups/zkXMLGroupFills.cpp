/*
 * Defines what a fill element may carry in XML: its attribute names, the reading of their values
 * and its children. The ID that getAttributeID finds for a name is the one evaluateValue takes to
 * choose an evaluator of the passed zkXMLValue, with defaults and limits from zkFill.
 * verifyChildElement works apart from these two, and no state is kept between calls.
 */
#include "zkXMLGroupFills.h"

#include "zkColor.h"
#include "zkFill.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

} // namespace

long zkXMLGroupFills::getAttributeID(long elementID, zkString_v3 const& name)
{
    if (elementID != E::kFill)
        return C::kAttributeNameUnknown;
    return zkXMLFindAttributeID({{C::kAttrNameColor, C::kAttrConstColor},
                                 {C::kAttrNameOpacity, C::kAttrConstOpacity},
                                 {C::kAttrNameID, C::kAttrConstID}},
                                name);
}

void zkXMLGroupFills::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    if (elementID != E::kFill)
        return;
    // The default colour is built with kOpaque, since the opacity is an attribute of its own with
    // its own range.
    if (attributeID == C::kAttrConstColor)
        value.evaluateColor(zkColor(zkFill::kColorDefault, zkColor::kOpaque));
    else if (attributeID == C::kAttrConstOpacity)
        value.evaluatePercent(zkFill::kOpacityDefault, zkFill::kOpacityMin, zkFill::kOpacityMax);
    else if (attributeID == C::kAttrConstID)
        value.evaluateString();
}

// A fill holds one paint in all: a second child is refused even when it is of another kind.
long zkXMLGroupFills::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID != E::kFill)
        return zkErrorConstants::kXMLElementChildInvalid;
    long const answer = zkXMLVerifyChild(childIDs,
                                         {E::kGradientLinear, E::kGradientRadial, E::kPatternBitmap,
                                          E::kPatternHatching, E::kPatternSymbol, E::kTextureImage,
                                          E::kSolidColor},
                                         {});
    // An error from zkXMLVerifyChild is passed on unchanged; the count matters just for a list it
    // accepted. One child gives 1 > 1, false, and kNoError stands; two give 2 > 1 and the answer
    // becomes kXMLElementChildAmbiguous.
    if (answer == zkErrorConstants::kNoError && childIDs.size() > 1)
        return zkErrorConstants::kXMLElementChildAmbiguous;
    return answer;
}

} // namespace zkGRAPH
