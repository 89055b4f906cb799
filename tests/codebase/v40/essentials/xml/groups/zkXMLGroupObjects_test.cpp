/*
 * Exercises images, symbols, views, groups, backgrounds and a few chart-related elements at the
 * level of single attributes and child lists. Name, value and child tables run through the shared
 * helpers. Texts, transformations and roundings are checked by hand: a value is made from text,
 * evaluateValue types it in place for one element and attribute, and a getter reads the result.
 * failureOf captures the error where a call is expected to fail, or where a getter has nothing to
 * return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkLength.h"
#include "zkRoundings.h"
#include "zkSize2D.h"
#include "zkTransform2D.h"
#include "zkTransformations.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using E = zkXMLElement;
using C = zkXMLConstants;

using namespace zkXMLGroupTest;

TEST(zkXMLGroupObjects, ImageAndSymbolAttributeNames)
{
    // An image names its picture with "source" and a symbol its target with "href"; neither knows
    // the other's word in these rows. "Source" on an image is a case mismatch because the
    // lower-case form exists there.
    expectNames({
        {E::kImage, "x", C::kAttrConstX},
        {E::kImage, "source", C::kAttrConstSource},
        {E::kImage, "opacity", C::kAttrConstOpacity},
        {E::kImage, "status", C::kAttrConstStatus},
        {E::kImage, "Source", C::kAttributeNameCaseMismatch},
        {E::kImage, "href", C::kAttributeNameUnknown},
        {E::kImageData, "format", C::kAttrConstFormat},
        {E::kImageData, "type", C::kAttributeNameUnknown},
        {E::kImageData, "encoding", C::kAttrConstEncoding},
        {E::kImageMapping, "align_y", C::kAttrConstAlignY},
        {E::kImageMapping, "adjust", C::kAttrConstAdjust},
        {E::kImageMapping, "x", C::kAttributeNameUnknown},
        {E::kSymbol, "href", C::kAttrConstHRef},
        {E::kSymbol, "url", C::kAttributeNameUnknown},
        {E::kSymbol, "Width", C::kAttributeNameCaseMismatch},
        {E::kSymbol, "transform", C::kAttrConstTransform},
        {E::kSymbolDef, "id", C::kAttrConstID},
        {E::kSymbolDef, "x", C::kAttributeNameUnknown},
    });
}

TEST(zkXMLGroupObjects, ImageAndSymbolAttributeValues)
{
    long const number = zkLength::kUnitNumber;
    long const percent = zkLength::kUnitPercent;
    // The flag after the text decides what bad input does. With fallbacks on, an unknown keyword
    // turns into a default, which need not be 0: "flate" gives 2 and "pushed" gives 2. With
    // fallbacks off, the same text ends in kNoKeyword or kOutOfRange. Inches are stored as 72 to
    // the inch, so "-2in" is -144, and "300in" would be 21600, which is over the limit and is cut
    // to 14400 as a plain number. Opacity takes "50%" and "0.5" alike.
    expectValues({
        // Only "png" and "base64" are read, though the tables name more.
        {E::kImageData, C::kAttrConstFormat, "PNG", false, Kind::Keyword, 0, 0, 0},
        {E::kImageData, C::kAttrConstFormat, "jpg", true, Kind::Keyword, 0, 0, 0},
        {E::kImageData, C::kAttrConstFormat, "jpg", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kImageData, C::kAttrConstEncoding, " base64", false, Kind::Keyword, 2, 0, 0},
        {E::kImageData, C::kAttrConstEncoding, "flate", true, Kind::Keyword, 2, 0, 0},
        {E::kImageData, C::kAttrConstEncoding, "flate", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kImage, C::kAttrConstOpacity, "50%", false, Kind::Real, 0.5, 0, 0},
        {E::kImage, C::kAttrConstOpacity, "0.5", false, Kind::Real, 0.5, 0, 0},
        {E::kImage, C::kAttrConstOpacity, "150%", true, Kind::Real, 1, 0, 0},
        {E::kImage, C::kAttrConstOpacity, "150%", false, Kind::Real, 0, 0, kOutOfRange},
        {E::kImage, C::kAttrConstOpacity, "", false, Kind::Real, 1, 0, 0},
        {E::kImage, C::kAttrConstStatus, "selected", false, Kind::Keyword, 3, 0, 0},
        {E::kImage, C::kAttrConstStatus, "pushed", true, Kind::Keyword, 2, 0, 0},
        {E::kImage, C::kAttrConstStatus, "pushed", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kImage, C::kAttrConstX, "", false, Kind::Length, 0, number, 0},
        {E::kImage, C::kAttrConstY, "-2in", false, Kind::Length, -144, 11, 0},
        {E::kImage, C::kAttrConstWidth, "300in", true, Kind::Length, 14400, number, 0},
        {E::kImage, C::kAttrConstWidth, "300in", false, Kind::Length, 0, 0, kOutOfRange},
        {E::kImage, C::kAttrConstHeight, "-1", true, Kind::Length, 0, number, 0},
        {E::kImageMapping, C::kAttrConstAlignX, "Right", false, Kind::Keyword, 2, 0, 0},
        {E::kImageMapping, C::kAttrConstAlignY, "baseline", true, Kind::Keyword, 0, 0, 0},
        {E::kImageMapping, C::kAttrConstAlignY, "baseline", false, Kind::Keyword, 0, 0,
         kNoKeyword},
        {E::kImageMapping, C::kAttrConstAdjust, "uniformfill", false, Kind::Keyword, 2, 0, 0},
        {E::kImageMapping, C::kAttrConstAdjust, "stretch", true, Kind::Keyword, 3, 0, 0},
        // A symbol fills its reference box unless told otherwise.
        {E::kSymbol, C::kAttrConstWidth, "", false, Kind::Length, 1, percent, 0},
        {E::kSymbol, C::kAttrConstHeight, "40%", false, Kind::Length, 0.4, percent, 0},
        {E::kSymbol, C::kAttrConstHeight, "15000", true, Kind::Length, 14400, number, 0},
        {E::kSymbol, C::kAttrConstX, "12", false, Kind::Length, 12, number, 0},
    });
}

TEST(zkXMLGroupObjects, ContainerAndBackgroundAttributes)
{
    // A case mismatch is reported only against names the element itself has. "Transform" on a
    // group is a mismatch, but "Width" is simply unknown, since a group has no "width" in any
    // case. The connector, border bar and chart rows show that even "id" is not known everywhere.
    expectNames({
        {E::kView2D, "width", C::kAttrConstWidth},
        {E::kView2D, "status", C::kAttrConstStatus},
        {E::kGroup2D, "transform", C::kAttrConstTransform},
        {E::kGroup2D, "Transform", C::kAttributeNameCaseMismatch},
        {E::kGroup2D, "width", C::kAttributeNameUnknown},
        {E::kGroup2D, "Width", C::kAttributeNameUnknown},
        {E::kBackground, "rounding", C::kAttrConstRoundings},
        {E::kBackground, "roundings", C::kAttributeNameUnknown},
        {E::kConnector, "id", C::kAttributeNameUnknown},
        {E::kBorderBar, "id", C::kAttributeNameUnknown},
        {E::kChart, "id", C::kAttributeNameUnknown},
    });
    // Width and height may not be negative: "-5" is raised to 0 with fallbacks on and refused with
    // them off. An unknown state falls back to keyword 2, the same number an image gives for
    // "pushed".
    expectValues({
        // A view takes all seven states, an image only the first four.
        {E::kView2D, C::kAttrConstStatus, "hoverselected", false, Kind::Keyword, 6, 0, 0},
        {E::kView2D, C::kAttrConstStatus, "asleep", true, Kind::Keyword, 2, 0, 0},
        {E::kView2D, C::kAttrConstStatus, "asleep", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kView2D, C::kAttrConstWidth, "", false, Kind::Length, 0, zkLength::kUnitNumber, 0},
        {E::kView2D, C::kAttrConstWidth, "50%", false, Kind::Length, 0.5,
         zkLength::kUnitPercent, 0},
        {E::kView2D, C::kAttrConstHeight, "-5", true, Kind::Length, 0, zkLength::kUnitNumber,
         0},
        {E::kView2D, C::kAttrConstHeight, "-5", false, Kind::Length, 0, 0, kOutOfRange},
    });
}

// "id" is kept as text, and "transform" and "rounding" hold their grammar's result or, with
// fallbacks off, pass its failure on.
TEST(zkXMLGroupObjects, TextsTransformationsAndRoundings)
{
    for (long const element : {E::kImage, E::kSymbol, E::kView2D, E::kGroup2D}) {
        // The loop runs the same checks for four elements, so the trace is needed to tell which
        // one a failure belongs to.
        SCOPED_TRACE(nameOf(element));
        zkXMLValue transform = valueOf("translate(10;5)", false);
        zkXMLElement(element).evaluateValue(C::kAttrConstTransform, transform);
        // The parsed list is turned into one transform for a 1 by 1 size, and the second argument
        // of translate is read back as the vertical shift.
        EXPECT_DOUBLE_EQ(
            transform.getTransformations().getTransform2D(zkSize2D(1, 1)).getTranslateY(), 5);
        zkXMLValue bad = valueOf("spin(30)", false);
        // Any error will do here. The test asks only that the unknown function name is not
        // swallowed when fallbacks are off, and does not fix which error the grammar reports.
        EXPECT_NE(failureOf([&] {
                      zkXMLElement(element).evaluateValue(C::kAttrConstTransform, bad);
                  }).errorID,
                  0);
    }
    for (long const element : {E::kImage, E::kImageData, E::kImageMapping, E::kSymbol,
                               E::kSymbolDef, E::kView2D, E::kGroup2D, E::kBackground}) {
        // Spaces at both ends and in the middle must survive, because an id is plain text.
        // Keywords differ: " base64" in the table above is matched despite its leading space.
        zkXMLValue id = valueOf(" a b ", false);
        zkXMLElement(element).evaluateValue(C::kAttrConstID, id);
        EXPECT_EQ(id.getString().getStringSTL(), " a b ") << nameOf(element);
    }
    // The path is kept character for character, the space included.
    zkXMLValue source = valueOf("pictures/a b.png", false);
    zkXMLElement(E::kImage).evaluateValue(C::kAttrConstSource, source);
    EXPECT_EQ(source.getString().getStringSTL(), "pictures/a b.png");

    zkXMLValue rounding = valueOf("4;8", false);
    zkXMLElement(E::kBackground).evaluateValue(C::kAttrConstRoundings, rounding);
    // Roundings are counted from zero, so index 1 is the second entry of "4;8".
    EXPECT_EQ(rounding.getRoundings().getNumOfRoundings(), 2u);
    EXPECT_DOUBLE_EQ(rounding.getRoundings().getRounding(1), 8);

    // "adjust" on "image_data" has no rule: the value stays untyped.
    zkXMLValue stray = valueOf("fill", false);
    // The call itself raises nothing. What shows the missing rule is the getter afterwards, which
    // fails with kNullPointer because no typed content was stored.
    zkXMLElement(E::kImageData).evaluateValue(C::kAttrConstAdjust, stray);
    EXPECT_EQ(failureOf([&] { stray.getString(); }).errorID, zkErrorConstants::kNullPointer);
}

TEST(zkXMLGroupObjects, ChildRules)
{
    // kInvalid means the child's type is not allowed at all, kAmbiguous that an allowed one came
    // more often than it may. The repeats need not be adjacent: an image with data, fill and data
    // again is ambiguous. Shapes and symbols may repeat inside containers, while paints, clippings
    // and backgrounds may not. Nesting is not symmetric: a view may hold views and a group may
    // hold a view, but a view refuses a group and a group refuses another group.
    expectChildren({
        {E::kImage, {E::kImageData, E::kImageMapping, E::kFill, E::kTooltips}, kOk},
        {E::kImage, {E::kImageData, E::kFill, E::kImageData}, kAmbiguous},
        {E::kImage, {E::kRect2D}, kInvalid},
        {E::kImageData, {E::kFill}, kInvalid},
        {E::kImageMapping, {E::kMetadata}, kInvalid},
        {E::kSymbol, {E::kClipping, E::kStroke, E::kMetadata}, kOk},
        {E::kSymbol, {E::kClipping, E::kClipping}, kAmbiguous},
        {E::kSymbol, {E::kRect2D}, kInvalid},
        {E::kSymbolDef, {E::kRect2D, E::kFill, E::kCircle2D, E::kRect2D, E::kText}, kOk},
        {E::kSymbolDef, {E::kFill, E::kRect2D, E::kFill}, kAmbiguous},
        {E::kSymbolDef, {E::kImage}, kInvalid},
        {E::kSymbolDef, {E::kSymbol}, kInvalid},
        {E::kSymbolDef, {E::kClipping}, kInvalid},
        {E::kSymbolDef, {E::kTooltips}, kInvalid},
        {E::kView2D, {E::kBackground, E::kRect2D, E::kBackground}, kAmbiguous},
        {E::kView2D, {E::kView2D, E::kRect2D, E::kView2D, E::kSymbol, E::kSymbol}, kOk},
        {E::kView2D, {E::kGroup2D}, kInvalid},
        {E::kView2D, {E::kFill}, kInvalid},
        {E::kView2D, {E::kChart}, kInvalid},
        {E::kGroup2D, {E::kFill, E::kClipping, E::kView2D, E::kImage, E::kImage}, kOk},
        {E::kGroup2D, {E::kStroke, E::kStroke}, kAmbiguous},
        {E::kGroup2D, {E::kGroup2D}, kInvalid},
        {E::kGroup2D, {E::kTooltips}, kInvalid},
        {E::kGroup2D, {E::kBackground}, kInvalid},
        {E::kBackground, {E::kConnector, E::kFill, E::kTooltips, E::kMetadata}, kOk},
        {E::kBackground, {E::kFill, E::kFill}, kAmbiguous},
        {E::kBackground, {E::kConnector, E::kConnector}, kAmbiguous},
        {E::kBackground, {E::kBorderBar}, kInvalid},
        {E::kBackground, {E::kRect2D}, kInvalid},
        {E::kConnector, {E::kConnectorLine}, kInvalid},
        {E::kBorderBar, {E::kBorderBarIcon}, kInvalid},
        {E::kLabel, {E::kTextSpan}, kInvalid},
        {E::kChart, {E::kFill}, kInvalid},
        {E::kTable, {E::kFill}, kInvalid},
        {E::kCalendar, {E::kFill}, kInvalid},
    });
}
