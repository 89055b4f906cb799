/*
 * Checks the attributes and children of the effects container and of bevel, blur, glow and shadow.
 * Lengths, angles and opacities go through the shared value table, while booleans and colours are
 * looped over by hand with evaluateValue and their own getters. In those loops a failure message
 * carries the element's name, because the assertion text is the same on every pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkColor.h"
#include "zkLength.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupEffects, AttributeNames)
{
    // The effects have different attribute sets. kEffectShadow takes "angle" but kEffectGlow does
    // not, and kEffectBevel has separate highlight and shadow settings, so a plain "color" is
    // unknown there.
    expectNames({
        {E::kEffects, "enabled", C::kAttrConstEnabled},
        {E::kEffects, "blur", C::kAttributeNameUnknown},
        {E::kEffectBevel, "highlight_opacity", C::kAttrConstEffectHighlightOpacity},
        {E::kEffectBevel, "color", C::kAttributeNameUnknown},
        {E::kEffectBlur, "Blur", C::kAttributeNameCaseMismatch},
        {E::kEffectBlur, "distance", C::kAttributeNameUnknown},
        {E::kEffectGlow, "angle", C::kAttributeNameUnknown},
        {E::kEffectShadow, "angle", C::kAttrConstAngle},
        {E::kEffectShadow, "shadow_color", C::kAttributeNameUnknown},
    });
}

TEST(zkXMLGroupEffects, AttributeValues)
{
    long const number = zkLength::kUnitNumber;
    // With the fallback on, a number outside the range moves to the nearest limit: a distance of
    // "1001" becomes 1000 and a blur of "-1" becomes 0. Text that is no number has no nearest
    // limit, so "abc" gives the angle 2.356 instead. With the fallback off, "1001" and "200%"
    // raise kOutOfRange.
    expectValues({
        {E::kEffectBevel, C::kAttrConstDistance, "", false, Kind::Length, 3, number, 0},
        {E::kEffectShadow, C::kAttrConstDistance, "1001", true, Kind::Length, 1000, number, 0},
        {E::kEffectShadow, C::kAttrConstDistance, "1001", false, Kind::Length, 0, 0,
         kOutOfRange},
        {E::kEffectBlur, C::kAttrConstEffectBlur, "", false, Kind::Length, 2, number, 0},
        {E::kEffectGlow, C::kAttrConstEffectBlur, "-1", true, Kind::Length, 0, number, 0},
        {E::kEffectShadow, C::kAttrConstAngle, "", false, Kind::Real, 2.356, 0, 0},
        {E::kEffectBevel, C::kAttrConstAngle, "abc", true, Kind::Real, 2.356, 0, 0},
        {E::kEffectBevel, C::kAttrConstEffectShadowOpacity, "", false, Kind::Real, 0.5, 0, 0},
        {E::kEffectBevel, C::kAttrConstEffectHighlightOpacity, "", false, Kind::Real, 1, 0, 0},
        {E::kEffectGlow, C::kAttrConstOpacity, "", false, Kind::Real, 0.5, 0, 0},
        {E::kEffectShadow, C::kAttrConstOpacity, "200%", false, Kind::Real, 0, 0, kOutOfRange},
    });

    for (long const element : {E::kEffects, E::kEffectBevel, E::kEffectShadow}) {
        zkXMLValue enabled = valueOf("", true);
        zkXMLElement(element).evaluateValue(C::kAttrConstEnabled, enabled);
        EXPECT_TRUE(enabled.getBoolValue()) << nameOf(element);
        // The second value guards against an evaluator that answers true whatever the text says.
        zkXMLValue off = valueOf("false", false);
        zkXMLElement(element).evaluateValue(C::kAttrConstEnabled, off);
        EXPECT_FALSE(off.getBoolValue()) << nameOf(element);
    }
    // Element and attribute are paired because the colour goes by different names: two special
    // ones on the bevel, the common kAttrConstColor on glow and shadow.
    struct Case {
        long element;
        long attribute;
    } const blackByDefault[] = {
        {E::kEffectBevel, C::kAttrConstEffectHighlightColor},
        {E::kEffectBevel, C::kAttrConstEffectShadowColor},
        {E::kEffectGlow, C::kAttrConstColor},
        {E::kEffectShadow, C::kAttrConstColor},
    };
    for (Case const& c : blackByDefault) {
        zkXMLValue color = valueOf("", false);
        zkXMLElement(c.element).evaluateValue(c.attribute, color);
        // The message names the element but not the attribute, so both bevel rows report alike
        // when they fail.
        EXPECT_TRUE(color.getColor() == zkColor(zkColor::kBlack, 1.0)) << nameOf(c.element);
    }
}

TEST(zkXMLGroupEffects, ChildRules)
{
    // The same effect may be stacked, hence two shadows or two bevels pass. The effects themselves
    // take neither a fill nor another effect in these rows.
    expectChildren({
        {E::kEffects, {E::kEffectShadow, E::kEffectShadow, E::kEffectBlur, E::kEffectGlow}, kOk},
        {E::kEffects, {E::kEffectBevel, E::kEffectBevel}, kOk},
        {E::kEffects, {E::kFill}, kInvalid},
        {E::kEffectShadow, {E::kEffectBlur}, kInvalid},
        {E::kEffectBevel, {E::kFill}, kInvalid},
    });
}
