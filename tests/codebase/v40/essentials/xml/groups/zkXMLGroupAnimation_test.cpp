/*
 * Checks how the animation elements treat attribute names, attribute values and child lists. Most
 * cases are rows of data handed to expectNames, expectValues and expectChildren from
 * zkXMLGroupTestSupport.h, where a row pairs an input with its expected outcome. Results such as
 * lists and clock values are tested by hand instead: valueOf builds a zkXMLValue from text and a
 * fallback flag, evaluateValue fills that same object, and a typed getter reads it back. The
 * getter must therefore come after the evaluation. Values are local to their test, so the tests do
 * not depend on one another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkLength.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupAnimation, AttributeNames)
{
    // A row holds the element, the name as written and the constant the lookup must give. A wrong
    // case and an unknown name are separate results: "KEY_POINTS" on kAnimationMotion is a case
    // mismatch, while "key_points" on kAnimationTransform is unknown, because names are looked up
    // per element.
    expectNames({
        {E::kAnimation, "enabled", C::kAttrConstEnabled},
        {E::kAnimationBasic, "move", C::kAttrConstAnimationMove},
        {E::kAnimationBasic, "delays", C::kAttrConstAnimationDelays},
        {E::kAnimationExtended, "enabled", C::kAttributeNameUnknown},
        {E::kAnimationTransform, "key_times", C::kAttrConstAnimationKeyTimes},
        {E::kAnimationTransform, "key_points", C::kAttributeNameUnknown},
        {E::kAnimationMotion, "KEY_POINTS", C::kAttributeNameCaseMismatch},
        {E::kAnimationColor, "key_colors", C::kAttrConstAnimationKeyColors},
        {E::kAnimationAttribute, "key_colors", C::kAttributeNameUnknown},
        // One name, two keyword tables.
        {E::kAnimationTransform, "type", C::kAttrConstType},
        {E::kAnimationEasing, "type", C::kAttrConstType},
        {E::kAnimationTiming, "repeat_count", C::kAttrConstAnimationRepeatCount},
        {E::kAnimationTiming, "easing", C::kAttributeNameUnknown},
    });
}

TEST(zkXMLGroupAnimation, AttributeValues)
{
    // A row holds element, attribute, text, fallback flag, kind, number, unit and error. With the
    // flag false, bad text must fail, as "bouncein" does with kNoKeyword; with it true, "circular"
    // yields keyword 0 and no error. The same "type" attribute is read by element: "circleinout"
    // in any case is 15 for kAnimationEasing but no keyword for kAnimationTransform. The numbers
    // are pinned, so renumbering a keyword breaks its row.
    expectValues({
        {E::kAnimationBasic, C::kAttrConstAnimationEasing, "bounce", false, Kind::Keyword, 10, 0,
         0},
        {E::kAnimationBasic, C::kAttrConstAnimationEasing, "bouncein", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kAnimationEasing, C::kAttrConstType, "CircleInOut", false, Kind::Keyword, 15, 0, 0},
        {E::kAnimationEasing, C::kAttrConstType, "circular", true, Kind::Keyword, 0, 0, 0},
        {E::kAnimationEasing, C::kAttrConstType, "elasticinout", false, Kind::Keyword, 33, 0, 0},
        {E::kAnimationTransform, C::kAttrConstType, "shear", false, Kind::Keyword, 3, 0, 0},
        {E::kAnimationTransform, C::kAttrConstType, "circleinout", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kAnimationTiming, C::kAttrConstAnimationRestart, "whenNotActive", false,
         Kind::Keyword, 1, 0, 0},
        {E::kAnimationTiming, C::kAttrConstAnimationRepeatCount, "", true, Kind::Real, 0, 0, 0},
        {E::kAnimationTiming, C::kAttrConstAnimationRepeatCount, "2.5", false, Kind::Real, 2.5, 0,
         0},
    });

    zkXMLValue move = valueOf("viewBottomRight", false);
    zkXMLElement(E::kAnimationBasic).evaluateValue(C::kAttrConstAnimationMove, move);
    EXPECT_EQ(move.getSIntValue(), 32);

    zkXMLValue parameters = valueOf("1 2", false);
    zkXMLElement(E::kAnimationEasing).evaluateValue(C::kAttrConstParameters, parameters);
    EXPECT_EQ(parameters.getRealVector().size(), 2u);
    zkXMLValue tooMany = valueOf("1 2 3", false);
    // Two parameters pass and three must fail with the fallback off. The check asks for a nonzero
    // errorID and leaves open which error it is.
    EXPECT_NE(failureOf([&] {
                  zkXMLElement(E::kAnimationEasing).evaluateValue(C::kAttrConstParameters,
                                                                  tooMany);
              }).errorID,
              0);

    zkXMLValue keyTimes = valueOf("0 0.5 1", false);
    zkXMLElement(E::kAnimationColor).evaluateValue(C::kAttrConstAnimationKeyTimes, keyTimes);
    EXPECT_EQ(keyTimes.getRealVector().size(), 3u);
    zkXMLValue late = valueOf("0 1.5", false);
    // The list rises like the accepted "0 0.5 1" but goes up to 1.5, and that must be refused
    // while the fallback is off.
    EXPECT_NE(failureOf([&] {
                  zkXMLElement(E::kAnimationMotion).evaluateValue(C::kAttrConstAnimationKeyTimes,
                                                                  late);
              }).errorID,
              0);

    zkXMLValue colors = valueOf("red blue", false);
    zkXMLElement(E::kAnimationColor).evaluateValue(C::kAttrConstAnimationKeyColors, colors);
    // The blank splits the text into two colours. The count is checked here, not the colours
    // themselves.
    EXPECT_EQ(colors.getColorVector().size(), 2u);

    zkXMLValue begin = valueOf("click load", false);
    zkXMLElement(E::kAnimationTiming).evaluateValue(C::kAttrConstAnimationBegin, begin);
    EXPECT_EQ(begin.getStringVector().size(), 2u);

    zkXMLValue duration = valueOf("", false);
    zkXMLElement(E::kAnimationBasic).evaluateValue(C::kAttrConstAnimationDuration, duration);
    // An errorID of 0 means the getter raised nothing. This proves that a clock value is there to
    // read, but not how long it is.
    EXPECT_EQ(failureOf([&] { duration.getClockValue(); }).errorID, 0);

    zkXMLValue fading = valueOf("", true);
    zkXMLElement(E::kAnimationBasic).evaluateValue(C::kAttrConstAnimationFading, fading);
    EXPECT_TRUE(fading.getBoolValue());
}

TEST(zkXMLGroupAnimation, ChildRules)
{
    // Children are listed in document order. kInvalid marks a child the parent does not take,
    // kAmbiguous a child it takes but not in this number or company: kAnimationBasic and
    // kAnimationExtended pass alone and clash together. Three kAnimationMotion children pass, yet
    // a second kAnimationTiming under kAnimationColor does not.
    expectChildren({
        {E::kAnimation, {E::kAnimationBasic}, kOk},
        {E::kAnimation, {E::kAnimationExtended}, kOk},
        {E::kAnimation, {E::kAnimationBasic, E::kAnimationExtended}, kAmbiguous},
        {E::kAnimation, {E::kFill}, kInvalid},
        {E::kAnimationExtended,
         {E::kAnimationMotion, E::kAnimationMotion, E::kAnimationMotion, E::kAnimationColor},
         kOk},
        {E::kAnimationExtended, {E::kAnimationEasing}, kInvalid},
        {E::kAnimationMotion, {E::kAnimationTiming, E::kAnimationEasing}, kOk},
        {E::kAnimationColor, {E::kAnimationTiming, E::kAnimationEasing, E::kAnimationTiming},
         kAmbiguous},
        {E::kAnimationBasic, {E::kAnimationEasing}, kInvalid},
        {E::kAnimationEasing, {E::kAnimationTiming}, kInvalid},
        {E::kAnimationTiming, {E::kAnimationEasing}, kInvalid},
    });
}
