/*
 * Covers three related groups: events with their scripts, object states with their handles and
 * transforms, and tooltips with anchors, labels and markers. Names, single values and child lists
 * run through the shared tables. Values that hold text, a boolean, a location or a transform list
 * are evaluated one at a time, then read with the matching getter. Several of these checks ask
 * which getters work after evaluation, because one value object can hold more than one typed
 * result or lack the one asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkLength.h"
#include "zkLocation2D.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

// Events, states and tooltips.
TEST(zkXMLGroupEvents, AttributeNames)
{
    // Similar elements do not share their names. "handles" is known on kStatusSelected but not on
    // kStatusHover, and "transform" is known on a status but not on kEventAbort. The label spells
    // its status attribute "object_status", so the short "status" must stay unknown.
    expectNames({
        {E::kEvents, "enabled", C::kAttrConstEnabled},
        {E::kEvents, "script", C::kAttributeNameUnknown},
        {E::kEventClick, "script", C::kAttrConstEventsScript},
        {E::kEventZoom, "Enabled", C::kAttributeNameCaseMismatch},
        {E::kEventAbort, "transform", C::kAttributeNameUnknown},
        {E::kStates, "enabled", C::kAttrConstEnabled},
        {E::kStatusSelected, "handles", C::kAttrConstStatusHandles},
        {E::kStatusHover, "handles", C::kAttributeNameUnknown},
        {E::kStatusSelectedHover, "transform", C::kAttrConstTransform},
        {E::kTooltips, "enabled", C::kAttrConstEnabled},
        {E::kTooltipAnchor, "label_gap_y", C::kAttrConstTooltipsLabelGapY},
        {E::kTooltipAnchor, "align_x", C::kAttributeNameUnknown},
        {E::kTooltipLabel, "object_status", C::kAttrConstTooltipsObjectStatus},
        {E::kTooltipLabel, "status", C::kAttributeNameUnknown},
        {E::kTooltipMarker, "size", C::kAttrConstSize},
    });
}

TEST(zkXMLGroupEvents, AttributeValues)
{
    // The flag decides what bad input does. "sides" gives keyword 0 with the fallback on and
    // kNoKeyword with it off; a delay of "12" is cut to 10 or raises kOutOfRange. "ALT " shows
    // that case and a trailing blank do not matter. An automatic gap is told by its unit,
    // kAutomatic, with the number 0, so code must look at the unit before using the number.
    expectValues({
        {E::kStatusSelected, C::kAttrConstStatusHandles, "corners", false, Kind::Keyword, 8, 0,
         0},
        {E::kStatusSelected, C::kAttrConstStatusHandles, "topbotttom", false, Kind::Keyword, 6,
         0, 0},
        {E::kStatusSelected, C::kAttrConstStatusHandles, "sides", true, Kind::Keyword, 0, 0, 0},
        {E::kStatusSelected, C::kAttrConstStatusHandles, "sides", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kTooltipAnchor, C::kAttrConstTooltipsLabelAlignX, "", true, Kind::Keyword, 0, 0, 0},
        {E::kTooltipAnchor, C::kAttrConstTooltipsLabelAlignY, "", true, Kind::Keyword, 1, 0, 0},
        {E::kTooltipAnchor, C::kAttrConstTooltipsLabelAlignY, "baseline", false, Kind::Keyword,
         0, 0, kNoKeyword},
        {E::kTooltipAnchor, C::kAttrConstTooltipsLabelGapX, "", false, Kind::Length, 0,
         zkLength::kAutomatic, 0},
        {E::kTooltipAnchor, C::kAttrConstTooltipsLabelGapY, "4", false, Kind::Length, 4,
         zkLength::kUnitNumber, 0},
        {E::kTooltipLabel, C::kAttrConstTooltipsDelay, "12", true, Kind::Real, 10, 0, 0},
        {E::kTooltipLabel, C::kAttrConstTooltipsDelay, "12", false, Kind::Real, 0, 0,
         kOutOfRange},
        {E::kTooltipLabel, C::kAttrConstTooltipsObjectStatus, "selected", false, Kind::Keyword,
         3, 0, 0},
        {E::kTooltipLabel, C::kAttrConstTooltipsModifierKeys, "ALT ", false, Kind::Keyword, 3,
         0, 0},
        {E::kTooltipLabel, C::kAttrConstTooltipsModifierKeys, "", false, Kind::Keyword, 0, 0, 0},
        {E::kTooltipMarker, C::kAttrConstSize, "", false, Kind::Length, 0,
         zkLength::kUnitNumber, 0},
    });

    // A script is code for the exports: any text, kept as written, fallbacks off too.
    zkXMLValue script = valueOf("alert('<hi>')", false);
    zkXMLElement(E::kEventClick).evaluateValue(C::kAttrConstEventsScript, script);
    EXPECT_EQ(script.getString().getStringSTL(), "alert('<hi>')");

    // The same boolean rule is checked on two containers of events and states, on a single event
    // and on the tooltips, since each could be wired to its evaluator separately.
    for (long const element : {E::kEvents, E::kEventLoad, E::kStates, E::kTooltips}) {
        zkXMLValue enabled = valueOf("maybe", true);
        zkXMLElement(element).evaluateValue(C::kAttrConstEnabled, enabled);
        EXPECT_TRUE(enabled.getBoolValue()) << nameOf(element);
        zkXMLValue strict = valueOf("maybe", false);
        // With the fallback off, a bad boolean raises kSyntaxError and not the kNoKeyword that a
        // bad keyword gives.
        EXPECT_EQ(failureOf([&] {
                      zkXMLElement(element).evaluateValue(C::kAttrConstEnabled, strict);
                  }).errorID,
                  zkErrorConstants::kSyntaxError)
            << nameOf(element);
    }

    zkXMLValue position = valueOf("Mouse", false);
    zkXMLElement(E::kTooltipAnchor).evaluateValue(C::kAttrConstTooltipsPosition, position);
    EXPECT_EQ(position.getSIntValue(), 1);
    // The position carries a keyword number and a location at once. Reading the location must work
    // even when a keyword such as "Mouse", number 1, was given; its coordinates are not checked.
    EXPECT_EQ(failureOf([&] { position.getLocation2D(); }).errorID, 0);

    // "handles" and "transform" of one status are each read by their own evaluator.
    zkXMLValue transform = valueOf("scale(2)", false);
    zkXMLElement(E::kStatusSelected).evaluateValue(C::kAttrConstTransform, transform);
    EXPECT_EQ(failureOf([&] { transform.getTransformations(); }).errorID, 0);
    // Evaluating the transform fills the transformation list and no typed text, so getString must
    // raise kNullPointer. Code that needs the transform has to use getTransformations.
    EXPECT_EQ(failureOf([&] { transform.getString(); }).errorID, zkErrorConstants::kNullPointer);
}

TEST(zkXMLGroupEvents, ChildRules)
{
    // Order counts in kTooltipMarker: a shape followed by a fill passes, but the same two reversed
    // are kAmbiguous, and so are two shapes. An event or status may appear once under its parent,
    // even with another in between, whereas labels under kTooltips and markers under
    // kTooltipAnchor may repeat. A marker placed directly under kTooltips is kInvalid, as it has
    // to sit in an anchor.
    expectChildren({
        {E::kEvents, {E::kEventClick, E::kEventDrop}, kOk},
        {E::kEvents, {E::kEventClick, E::kEventDrop, E::kEventClick}, kAmbiguous},
        {E::kEvents, {E::kStates}, kInvalid},
        {E::kEventClick, {E::kEventDrop}, kInvalid},
        {E::kStates, {E::kStatusHover, E::kStatusSelected}, kOk},
        {E::kStates, {E::kStatusHover, E::kStatusHover}, kAmbiguous},
        {E::kStatusHover, {E::kFill, E::kStroke, E::kEffects}, kOk},
        {E::kStatusHover, {E::kFill, E::kFill}, kAmbiguous},
        {E::kStatusPushed, {E::kRect2D}, kInvalid},
        {E::kTooltips, {E::kTooltipLabel, E::kTooltipLabel, E::kTooltipLabel}, kOk},
        {E::kTooltips, {E::kTooltipAnchor, E::kTooltipLabel, E::kTooltipAnchor}, kAmbiguous},
        {E::kTooltips, {E::kTooltipMarker}, kInvalid},
        {E::kTooltipAnchor, {E::kTooltipMarker, E::kTooltipMarker, E::kTooltipMarker}, kOk},
        {E::kTooltipMarker, {E::kMarkerStar, E::kFill}, kOk},
        {E::kTooltipMarker, {E::kMarkerStar}, kOk},
        {E::kTooltipMarker, {E::kFill, E::kMarkerStar}, kAmbiguous},
        {E::kTooltipMarker, {E::kMarkerStar, E::kMarkerCircle}, kAmbiguous},
        {E::kTooltipMarker, {E::kText}, kInvalid},
        {E::kTooltipLabel, {E::kTextBlock, E::kBackground, E::kTextTruncation}, kOk},
        {E::kTooltipLabel, {E::kTextBlock, E::kTextBlock}, kAmbiguous},
        {E::kTooltipLabel, {E::kTextSpan}, kInvalid},
    });
}
