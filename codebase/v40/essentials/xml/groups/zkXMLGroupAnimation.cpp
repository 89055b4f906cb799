/*
 * Ties the animation elements of the XML format to their attributes, values and children. A name
 * is first turned into an attribute id that depends on the element; the same pair of ids then
 * selects the evaluator, with its defaults and limits, that converts the raw text inside the
 * zkXMLValue. Child elements are checked separately, from their ids alone. No state is kept
 * between the calls. A new attribute needs an entry both in the name table of its element and in
 * the evaluation branch: without the first it is not found by name, without the second its value
 * stays unevaluated.
 */
#include "zkXMLGroupAnimation.h"

#include "zkAnimation.h"
#include "zkAnimationAttribute.h"
#include "zkAnimationBasic.h"
#include "zkAnimationColor.h"
#include "zkAnimationEasing.h"
#include "zkAnimationItem_ABC.h"
#include "zkAnimationMotion.h"
#include "zkAnimationTiming.h"
#include "zkAnimationTransform.h"
#include "zkMath.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

// Decides both the way a value is evaluated and which children are allowed, so a new kind of item
// needs an entry here, a case in evaluateItem and a place among the children of
// kAnimationExtended.
bool isItem(long elementID)
{
    return zkXMLIsAmong(elementID, {E::kAnimationAttribute, E::kAnimationColor,
                                    E::kAnimationMotion, E::kAnimationTransform});
}

// The evaluators return nothing, so `return value.evaluate...` merely ends the case and stands in
// for a break.
void evaluateBasic(long attributeID, zkXMLValue& value)
{
    using B = zkAnimationBasic;
    double const realMax = zkMath::getRealMax();
    switch (attributeID) {
    case C::kAttrConstAnimationMove:
        return value.evaluateLocation2D(B::kNumOfMoveConst, B::kMoveNames, B::kMoveDefault);
    case C::kAttrConstAnimationRotate:
        // The type of the default picks the overload: a real number is a default angle, a long is
        // an orientation constant. An int constant would fit both equally well and not compile.
        return value.evaluateOrientation(B::kRotationDefault);
    case C::kAttrConstAnimationScaling:
        return value.evaluateBoolValue(B::kDoScaleDefault);
    case C::kAttrConstAnimationFading:
        return value.evaluateBoolValue(B::kDoFadeDefault);
    case C::kAttrConstAnimationEasing:
        return value.evaluateValueList(B::kNumOfEasingConst, B::kEasingNames, B::kEasingDefault);
    case C::kAttrConstAnimationBegin:
        // The begin is kept as a list of strings, with limits on the number of entries and on the
        // characters of each; it is not converted to clock values here.
        return value.evaluateStringVector(B::kNumOfBeginElementsMin, B::kNumOfBeginElementsMax,
                                          B::kNumOfBeginCharsMin, B::kNumOfBeginCharsMax);
    case C::kAttrConstAnimationDuration:
        // A default duration is passed here, unlike in evaluateTiming, where the duration is
        // evaluated without one.
        return value.evaluateClockValue(B::kDurationDefault);
    case C::kAttrConstAnimationDelays:
        return value.evaluateClockValueVector(B::kNumOfDelayElementsMin,
                                              B::kNumOfDelayElementsMax, -realMax, realMax);
    default:
        return;
    }
}

// What the four items share. Answers true when it knew the attribute.
bool evaluateShared(long attributeID, zkXMLValue& value)
{
    using I = zkAnimationItem_ABC;
    // The key times have a range of their own besides the limits on their number, and that range
    // is the same for all four items.
    if (attributeID == C::kAttrConstAnimationKeyTimes)
        value.evaluateRealVector(I::kNumOfKeyTimesMin, I::kNumOfKeyTimesMax, I::kKeyTimesMin,
                                 I::kKeyTimesMax);
    else if (attributeID == C::kAttrConstAnimationAdditive)
        value.evaluateBoolValue(I::kIsAdditiveDefault);
    else if (attributeID == C::kAttrConstAnimationCumulative)
        value.evaluateBoolValue(I::kIsCumulativeDefault);
    else
        return false;
    // True only says that the attribute belongs to the shared ones. A text that is refused shows
    // as an exception from the evaluator, not as false.
    return true;
}

// The element matters as much as the attribute: kAttrConstAnimationKeyValues is a list of lengths
// for kAnimationAttribute but a list of plain numbers for kAnimationTransform.
void evaluateItem(long elementID, long attributeID, zkXMLValue& value)
{
    // Asked first, so the cases below hold only what is particular to one element.
    if (evaluateShared(attributeID, value))
        return;
    // Used with both signs as the range of the transform values, so negative numbers are as
    // acceptable as positive ones and only their count is really limited.
    double const realMax = zkMath::getRealMax();
    switch (elementID) {
    case E::kAnimationAttribute:
        if (attributeID == C::kAttrConstAnimationAttributeName)
            value.evaluateString();
        else if (attributeID == C::kAttrConstAnimationKeyValues)
            value.evaluateLengthVector(zkAnimationAttribute::kNumOfKeyValuesMin,
                                       zkAnimationAttribute::kNumOfKeyValuesMax);
        return;
    // Same shape as the case above, but the values are colours under an attribute id of their own,
    // with separate count limits.
    case E::kAnimationColor:
        if (attributeID == C::kAttrConstAnimationAttributeName)
            value.evaluateString();
        else if (attributeID == C::kAttrConstAnimationKeyColors)
            value.evaluateColorVector(zkAnimationColor::kNumOfKeyColorsMin,
                                      zkAnimationColor::kNumOfKeyColorsMax);
        return;
    // The path comes as path data and the key points as numbers with a fixed range. The rotation
    // shares its attribute id with kAnimationBasic but takes its default from zkAnimationMotion.
    case E::kAnimationMotion:
        if (attributeID == C::kAttrConstPathData)
            value.evaluatePath2D();
        else if (attributeID == C::kAttrConstAnimationKeyPoints)
            value.evaluateRealVector(zkAnimationMotion::kNumOfKeyPointsMin,
                                     zkAnimationMotion::kNumOfKeyPointsMax,
                                     zkAnimationMotion::kKeyPointsMin,
                                     zkAnimationMotion::kKeyPointsMax);
        else if (attributeID == C::kAttrConstAnimationRotate)
            value.evaluateOrientation(zkAnimationMotion::kRotationDefault);
        return;
    case E::kAnimationTransform:
        if (attributeID == C::kAttrConstType)
            value.evaluateValueList(zkAnimationTransform::kNumOfTypeConst,
                                    zkAnimationTransform::kTypeNames,
                                    zkAnimationTransform::kTypeDefault);
        else if (attributeID == C::kAttrConstAnimationKeyValues)
            value.evaluateRealVector(zkAnimationTransform::kNumOfKeyValuesMin,
                                     zkAnimationTransform::kNumOfKeyValuesMax, -realMax, realMax);
        return;
    // evaluateValue asks isItem first, so this is reached only if an element is added there
    // without a case here.
    default:
        return;
    }
}

void evaluateTiming(long attributeID, zkXMLValue& value)
{
    using T = zkAnimationTiming;
    switch (attributeID) {
    case C::kAttrConstAnimationBegin:
        return value.evaluateStringVector(T::kNumOfBeginElementsMin, T::kNumOfBeginElementsMax,
                                          T::kNumOfBeginCharsMin, T::kNumOfBeginCharsMax);
    case C::kAttrConstAnimationEnd:
        return value.evaluateStringVector(T::kNumOfEndElementsMin, T::kNumOfEndElementsMax,
                                          T::kNumOfEndCharsMin, T::kNumOfEndCharsMax);
    // The four times share one evaluator call, made without a default.
    case C::kAttrConstAnimationMin:
    case C::kAttrConstAnimationMax:
    case C::kAttrConstAnimationDuration:
    case C::kAttrConstAnimationRepeatDuration:
        return value.evaluateClockValue();
    case C::kAttrConstAnimationRepeatCount:
        // The count is evaluated as a real number, so a fraction such as 2.5 can be expressed. The
        // default passed is the constant for an undefined count.
        return value.evaluateRealValue(T::kRepeatCountUndefined);
    case C::kAttrConstAnimationRestart:
        return value.evaluateValueList(T::kNumOfRestartConst, T::kRestartNames,
                                       T::kRestartDefault);
    case C::kAttrConstAnimationFreeze:
        return value.evaluateBoolValue(T::kDoFreezeDefault);
    // An attribute without a case leaves the value as it was and raises no error.
    default:
        return;
    }
}

} // namespace

// The element picks the table in which the name is looked up, so the same name can be known to one
// element and not to another: the name of the begin is listed for kAnimationBasic and
// kAnimationTiming but not for the four items.
long zkXMLGroupAnimation::getAttributeID(long elementID, zkString_v3 const& name)
{
    // Pairs used by more than one element are built once here, so that a name and its id cannot
    // drift apart between the tables.
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const begin{C::kAttrNameAnimationBegin, C::kAttrConstAnimationBegin};
    zkXMLAttributePair const duration{C::kAttrNameAnimationDuration,
                                      C::kAttrConstAnimationDuration};
    zkXMLAttributePair const rotate{C::kAttrNameAnimationRotate, C::kAttrConstAnimationRotate};
    zkXMLAttributePair const attributeName{C::kAttrNameAnimationAttributeName,
                                           C::kAttrConstAnimationAttributeName};
    zkXMLAttributePair const keyValues{C::kAttrNameAnimationKeyValues,
                                       C::kAttrConstAnimationKeyValues};
    zkXMLAttributePair const keyTimes{C::kAttrNameAnimationKeyTimes,
                                      C::kAttrConstAnimationKeyTimes};
    zkXMLAttributePair const additive{C::kAttrNameAnimationAdditive,
                                      C::kAttrConstAnimationAdditive};
    zkXMLAttributePair const cumulative{C::kAttrNameAnimationCumulative,
                                        C::kAttrConstAnimationCumulative};
    zkXMLAttributePair const type{C::kAttrNameType, C::kAttrConstType};
    switch (elementID) {
    case E::kAnimation:
        return zkXMLFindAttributeID({{C::kAttrNameEnabled, C::kAttrConstEnabled}, id}, name);
    case E::kAnimationBasic:
        return zkXMLFindAttributeID(
            {{C::kAttrNameAnimationMove, C::kAttrConstAnimationMove},
             rotate,
             {C::kAttrNameAnimationScaling, C::kAttrConstAnimationScaling},
             {C::kAttrNameAnimationFading, C::kAttrConstAnimationFading},
             {C::kAttrNameAnimationEasing, C::kAttrConstAnimationEasing},
             begin,
             duration,
             {C::kAttrNameAnimationDelays, C::kAttrConstAnimationDelays},
             id},
            name);
    // This element only groups items and has no attribute besides the id.
    case E::kAnimationExtended:
        return zkXMLFindAttributeID({id}, name);
    case E::kAnimationAttribute:
        return zkXMLFindAttributeID({attributeName, keyValues, keyTimes, additive, cumulative, id},
                                    name);
    // Differs from kAnimationAttribute in one entry: key colours take the place of key values.
    case E::kAnimationColor:
        return zkXMLFindAttributeID(
            {attributeName,
             {C::kAttrNameAnimationKeyColors, C::kAttrConstAnimationKeyColors},
             keyTimes,
             additive,
             cumulative,
             id},
            name);
    case E::kAnimationMotion:
        return zkXMLFindAttributeID(
            {{C::kAttrNamePathData, C::kAttrConstPathData},
             {C::kAttrNameAnimationKeyPoints, C::kAttrConstAnimationKeyPoints},
             keyTimes,
             rotate,
             additive,
             cumulative,
             id},
            name);
    case E::kAnimationTransform:
        return zkXMLFindAttributeID({type, keyValues, keyTimes, additive, cumulative, id}, name);
    // `type` is the same pair as for kAnimationTransform, but evaluateValue reads it against the
    // easing names here and against the transform names there.
    case E::kAnimationEasing:
        return zkXMLFindAttributeID({type, {C::kAttrNameParameters, C::kAttrConstParameters}, id},
                                    name);
    case E::kAnimationTiming:
        return zkXMLFindAttributeID(
            {begin,
             {C::kAttrNameAnimationEnd, C::kAttrConstAnimationEnd},
             {C::kAttrNameAnimationMin, C::kAttrConstAnimationMin},
             {C::kAttrNameAnimationMax, C::kAttrConstAnimationMax},
             duration,
             {C::kAttrNameAnimationRepeatDuration, C::kAttrConstAnimationRepeatDuration},
             {C::kAttrNameAnimationRepeatCount, C::kAttrConstAnimationRepeatCount},
             {C::kAttrNameAnimationRestart, C::kAttrConstAnimationRestart},
             {C::kAttrNameAnimationFreeze, C::kAttrConstAnimationFreeze},
             id},
            name);
    // An element outside this group gets the unknown id without a look at the name.
    default:
        return C::kAttributeNameUnknown;
    }
}

void zkXMLGroupAnimation::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    // Each element table above lists the id, so it is dealt with before the element is looked at.
    // That is also why kAnimationExtended, which has no other attribute, needs no branch below.
    if (attributeID == C::kAttrConstID)
        return value.evaluateString();
    if (elementID == E::kAnimation) {
        if (attributeID == C::kAttrConstEnabled)
            value.evaluateBoolValue(zkAnimation::kIsEnabledDefault);
    } else if (elementID == E::kAnimationBasic) {
        evaluateBasic(attributeID, value);
    } else if (isItem(elementID)) {
        // Must stay in step with isItem: an element missing there would match no branch, and its
        // attributes would be left unevaluated.
        evaluateItem(elementID, attributeID, value);
    } else if (elementID == E::kAnimationEasing) {
        // The names and the default come from zkAnimationEasing, while a basic animation uses the
        // easing list of zkAnimationBasic. The parameters are limited in number, with the full
        // range of real numbers for each.
        if (attributeID == C::kAttrConstType)
            value.evaluateValueList(zkAnimationEasing::kNumOfEasingConst,
                                    zkAnimationEasing::kEasingNames,
                                    zkAnimationEasing::kEasingDefault);
        else if (attributeID == C::kAttrConstParameters)
            value.evaluateRealVector(zkAnimationEasing::kNumOfParametersMin,
                                     zkAnimationEasing::kNumOfParametersMax,
                                     -zkMath::getRealMax(), zkMath::getRealMax());
    } else if (elementID == E::kAnimationTiming) {
        evaluateTiming(attributeID, value);
    }
}

// An animation is one ready-made animation or one set of items, as its only child.
long zkXMLGroupAnimation::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID == E::kAnimation) {
        // Each of the two is a permitted child by itself; that they exclude each other is settled
        // by the count below.
        long const answer =
            zkXMLVerifyChild(childIDs, {E::kAnimationBasic, E::kAnimationExtended}, {});
        // An error already found goes first, so a child of the wrong kind is not reported as
        // ambiguous. One basic and one extended child, if accepted so far, make a size of 2 and
        // end here.
        if (answer == zkErrorConstants::kNoError && childIDs.size() > 1)
            return zkErrorConstants::kXMLElementChildAmbiguous;
        return answer;
    }
    if (elementID == E::kAnimationExtended)
        return zkXMLVerifyChild(childIDs, {},
                                {E::kAnimationAttribute, E::kAnimationColor, E::kAnimationMotion,
                                 E::kAnimationTransform});
    // No test of the size follows as it does for kAnimation, so an easing and a timing may stand
    // side by side in one item.
    if (isItem(elementID))
        return zkXMLVerifyChild(childIDs, {E::kAnimationEasing, E::kAnimationTiming}, {});
    // Reached for kAnimationBasic, kAnimationEasing and kAnimationTiming too, which take no
    // children. The answer does not depend on childIDs, so even an empty list gets the error.
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
