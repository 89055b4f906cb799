/*
 * Checks the text elements, from whole texts and labels down to spans, tabs and truncations,
 * mostly through the tables of the support header. Name, value and child rules each have one
 * table, whose rows pair an accepted case with a near miss where the rule has an edge. Results
 * that no table kind can express, such as strings, paths and a value that is left unevaluated, are
 * checked by direct calls to evaluateValue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkLength.h"
#include "zkXMLGroupTestSupport.h"

using namespace zkGRAPH;
using namespace zkXMLGroupTest;
using E = zkXMLElement;
using C = zkXMLConstants;

TEST(zkXMLGroupTexts, AttributeNames)
{
    // Two refusals are told apart: \"ALIGN\" differs from a name of the text block only in case
    // and gets the mismatch code, while \"align\" on a text is unknown, since a text has align_x
    // and align_y instead. Names belong to an element, so \"data\" is found on a path or shape
    // text and \"x\" is not found on a flow.
    expectNames({
        {E::kTextBlock, "ALIGN", C::kAttributeNameCaseMismatch},
        {E::kText, "align", C::kAttributeNameUnknown},
        {E::kText, "align_y", C::kAttrConstAlignY},
        {E::kTextBox, "transform", C::kAttributeNameUnknown},
        {E::kTextBox, "width", C::kAttrConstWidth},
        {E::kFont, "id", C::kAttributeNameUnknown},
        {E::kTextFlow, "status", C::kAttrConstStatus},
        {E::kTextFlow, "x", C::kAttributeNameUnknown},
        {E::kTextPath, "size", C::kAttrConstSize},
        {E::kTextPath, "data", C::kAttrConstPathData},
        {E::kTextShape, "data", C::kAttrConstPathData},
        {E::kTextShape, "font", C::kAttributeNameUnknown},
        {E::kTextSpan, "style", C::kAttrConstStyle},
        {E::kTextTable, "line_height", C::kAttrConstLineHeight},
        {E::kTextTableTab, "fill_glyph", C::kAttrConstFillGlyph},
        {E::kTextTruncation, "ellipsis_glyph", C::kAttrConstEllipsisGlyph},
        {E::kTextTruncation, "align", C::kAttributeNameUnknown},
        // A label takes the names of a text.
        {E::kLabel, "align_x", C::kAttrConstAlignX},
        {E::kLabel, "id", C::kAttrConstID},
    });
}

TEST(zkXMLGroupTexts, AttributeValues)
{
    long const number = zkLength::kUnitNumber;
    long const percent = zkLength::kUnitPercent;
    // An automatic length reports this constant as its unit. The number beside it still counts: a
    // missing width of a text gives -1, a written \"auto\" gives 0.
    long const automatic = zkLength::kAutomatic;
    // Percent lengths are held as fractions, so 1 with the percent unit is the full reference.
    // Absolute lengths are held in points but keep the unit they were written in: \"1in\" gives 72
    // with the inch unit. The width 20000, read with fallbacks on, comes back as 14400. For
    // align_y of a text, \"baseline\" is no keyword: with fallbacks on it yields index 1, the same
    // as an empty value, and with them off it fails with kNoKeyword. \"Right\" shows that a
    // capital letter does not stop a keyword from matching.
    expectValues({
        // A text is as wide as its content and as high as its reference unless told.
        {E::kText, C::kAttrConstWidth, "", false, Kind::Length, -1, automatic, 0},
        {E::kText, C::kAttrConstWidth, "auto", false, Kind::Length, 0, automatic, 0},
        {E::kText, C::kAttrConstWidth, "20000", true, Kind::Length, 14400, number, 0},
        {E::kText, C::kAttrConstHeight, "", false, Kind::Length, 1, percent, 0},
        {E::kText, C::kAttrConstAlignX, "", true, Kind::Keyword, 1, 0, 0},
        {E::kText, C::kAttrConstAlignY, "bottom", false, Kind::Keyword, 2, 0, 0},
        {E::kText, C::kAttrConstAlignY, "baseline", true, Kind::Keyword, 1, 0, 0},
        {E::kText, C::kAttrConstAlignY, "baseline", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kText, C::kAttrConstStatus, "pushed", false, Kind::Keyword, 0, 0, kNoKeyword},
        {E::kTextBox, C::kAttrConstWidth, "", false, Kind::Length, 1, percent, 0},
        {E::kTextBox, C::kAttrConstAlignY, "", true, Kind::Keyword, 1, 0, 0},
        {E::kTextBlock, C::kAttrConstLineHeight, "", false, Kind::Length, 1, percent, 0},
        {E::kTextBlock, C::kAttrConstAlign, "Right", false, Kind::Keyword, 2, 0, 0},
        {E::kTextBlock, C::kAttrConstSpaceY, "4", false, Kind::Length, 4, number, 0},
        {E::kTextTable, C::kAttrConstLineHeight, "", false, Kind::Length, 0, automatic, 0},
        {E::kTextPath, C::kAttrConstAlign, "", true, Kind::Keyword, 1, 0, 0},
        {E::kTextPath, C::kAttrConstIndent, "1in", false, Kind::Length, 72,
         zkLength::kUnitInch, 0},
        {E::kTextSpan, C::kAttrConstSize, "14", false, Kind::Length, 14, number, 0},
        {E::kTextTableTab, C::kAttrConstPosition, "", false, Kind::Length, 0, number, 0},
        {E::kTextTableTab, C::kAttrConstAlign, "decimal", false, Kind::Keyword, 3, 0, 0},
        {E::kTextTruncation, C::kAttrConstPosition, "headAndTail", false, Kind::Keyword, 3, 0,
         0},
        {E::kTextTruncation, C::kAttrConstPosition, "", true, Kind::Keyword, 2, 0, 0},
        {E::kTextTruncation, C::kAttrConstPosition, "start", false, Kind::Keyword, 0, 0,
         kNoKeyword},
    });
}

TEST(zkXMLGroupTexts, TextsAndGlyphs)
{
    // A tab aligns on any single glyph; a longer word that is no keyword is refused.
    zkXMLValue comma = valueOf(",", false);
    // Called without failureOf, because no exception is expected; one that escaped would fail the
    // test.
    zkXMLElement(E::kTextTableTab).evaluateValue(C::kAttrConstAlign, comma);
    EXPECT_EQ(comma.getString().getStringSTL(), ",");
    zkXMLValue word = valueOf("middle", false);
    // Only the fact of a failure is checked here, not which error it is.
    EXPECT_NE(failureOf([&] {
                  zkXMLElement(E::kTextTableTab).evaluateValue(C::kAttrConstAlign, word);
              }).errorID,
              0);

    // Attributes that hold free text. The blanks around the raw value must survive evaluation, so
    // trimming in any of these would show up as a difference.
    struct Case {
        long element;
        long attribute;
    } const texts[] = {
        {E::kTextBlock, C::kAttrConstFont},          {E::kTextSpan, C::kAttrConstStyle},
        {E::kTextTableTab, C::kAttrConstFillGlyph},  {E::kTextTruncation, C::kAttrConstEllipsisGlyph},
        {E::kTextFlow, C::kAttrConstID},
    };
    for (Case const& c : texts) {
        zkXMLValue value = valueOf(" Helvetica Neue ", false);
        zkXMLElement(c.element).evaluateValue(c.attribute, value);
        EXPECT_EQ(value.getString().getStringSTL(), " Helvetica Neue ") << nameOf(c.element);
    }

    // A label evaluates what its base reads and keeps its frame as written.
    zkXMLValue status = valueOf("selected", false);
    zkXMLElement(E::kLabel).evaluateValue(C::kAttrConstStatus, status);
    // The keyword has become its index, which proves that the label evaluated the attribute.
    EXPECT_EQ(status.getSIntValue(), 3);
    zkXMLValue width = valueOf("20", false);
    zkXMLElement(E::kLabel).evaluateValue(C::kAttrConstWidth, width);
    // The width stayed raw text, so there is no length to hand out and the getter throws. This
    // differs from a text, where evaluating the same attribute yields a length.
    EXPECT_EQ(failureOf([&] { width.getLength(); }).errorID, zkErrorConstants::kNullPointer);

    zkXMLValue path = valueOf("M 0 0 L 100 0", false);
    zkXMLElement(E::kTextPath).evaluateValue(C::kAttrConstPathData, path);
    // Reading the path without an exception is enough here; its geometry is not compared.
    EXPECT_EQ(failureOf([&] { path.getPath2D(); }).errorID, 0);
}

TEST(zkXMLGroupTexts, ChildRules)
{
    // Only the last child of a row is the one being judged; those before it are the siblings it
    // joins. A kind that the parent does not take gives kInvalid, and a kind that it takes only
    // once gives kAmbiguous when it comes again. So a text accepts a second text block but not a
    // second truncation, while a label refuses even the second text block. Siblings of another
    // kind in between, such as the background, do not reset that rule.
    expectChildren({
        {E::kText, {E::kTextTruncation, E::kTextBlock, E::kTextBlock, E::kTextTable}, kOk},
        {E::kText, {E::kTextTruncation, E::kTextBlock, E::kTextTruncation}, kAmbiguous},
        {E::kText, {E::kTextBox}, kInvalid},
        {E::kTextFlow, {E::kTextBox, E::kTextBox, E::kTextSpan}, kOk},
        {E::kTextPath, {E::kTextSpan, E::kTextSpan, E::kFill}, kOk},
        {E::kTextPath, {E::kTextBlock}, kInvalid},
        {E::kTextShape, {E::kTextTable, E::kStroke, E::kStroke}, kAmbiguous},
        {E::kTextBlock, {E::kTextSpan}, kInvalid},
        {E::kTextBlock, {E::kTextTruncation}, kInvalid},
        {E::kTextBlock, {E::kFill}, kOk},
        {E::kTextSpan, {E::kTextSpan, E::kTextSpan}, kOk},
        {E::kTextTable, {E::kTextTableTab, E::kTextTableTab}, kOk},
        {E::kTextBox, {E::kTextTableTab}, kInvalid},
        {E::kTextTableTab, {E::kTextSpan}, kInvalid},
        {E::kTextTruncation, {E::kTextSpan}, kInvalid},
        {E::kFont, {E::kTextSpan}, kInvalid},
        {E::kLabel, {E::kTextBlock, E::kBackground, E::kTextTruncation}, kOk},
        {E::kLabel, {E::kTextBlock, E::kBackground, E::kTextBlock}, kAmbiguous},
        {E::kLabel, {E::kTextSpan}, kInvalid},
        // Texts of every kind stand where a text stands.
        {E::kDrawing, {E::kTextFlow, E::kTextPath, E::kTextShape, E::kTextShape}, kOk},
        {E::kView2D, {E::kTextPath}, kOk},
        {E::kGroup2D, {E::kTextFlow}, kOk},
        {E::kSymbolDef, {E::kTextShape}, kOk},
        {E::kDrawing, {E::kTextBlock}, kInvalid},
    });
}
