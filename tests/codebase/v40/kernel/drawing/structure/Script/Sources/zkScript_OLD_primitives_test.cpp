/*
 * Runs the statements that draw basic shapes, texts, symbols, pictures and barcodes or set
 * clipping, and checks their argument counts, bounds and converted values. Single statements with
 * an expected code go through zkExpectCodes, and those with an expected excerpt through
 * zkExpectExcerpts. For converted values a zkScriptHarness runs the statement inside a drawing,
 * and the test reads the typed arguments from the last statement its view received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkScriptHarness.h"

namespace {

TEST(PrimitiveStatements, CountsAndBounds)
{
    // Empty arguments between semicolons lead up to the one under test: in AddText(1;2;;;;;;;;361)
    // the 361 stands at index 9, the angle. The last AddText argument tested, at index 12, takes 0
    // to 4 as numbers only, so left is a value error there and not a constant. Barcode1D refuses a
    // negative width or height, which Barcode2D accepts.
    zkExpectCodes({
        {L"AddClipReset()", 0},
        {L"AddClipReset(1)", zkError::kTooManyArguments},
        {L"AddRect(50;20;150;150)", 0},
        {L"AddRect(50;20;150)", zkError::kTooFewArguments},
        {L"AddRect(50;20;150;)", zkError::kNotEnoughData},
        // Without its leading clipping type the rectangle's left is read as the type.
        {L"AddClipRect(50;50;250;150)", zkError::kOutOfRange},
        // Four required definitions: four arguments pass the count even with the type given.
        {L"AddClipRect(diff;50;50;250)", 0},
        {L"AddClipRect(diff;50;50)", zkError::kTooFewArguments},
        {L"AddArrow(0;0;10;10;;;;3)", 0},
        {L"AddArrow(0;0;10;10;;;;4)", zkError::kOutOfRange},
        {L"AddArrow(0;0;10;10;;;;begin;1001)", zkError::kOutOfRange},
        {L"AddText(1;2;\"a\";;1023)", 0},
        {L"AddText(1;2;\"a\";;1024)", zkError::kOutOfRange},
        {L"AddText(1;2;;;;;;;;;;;4)", 0},
        {L"AddText(1;2;;;;;;;;;;;5)", zkError::kOutOfRange},
        {L"AddText(1;2;;;;;;;;;;;left)", zkError::kValueError},
        {L"AddText(1;2;;;;;;;;361)", zkError::kOutOfRange},
        {L"AddSymbol(1;2;18)", 0},
        {L"AddSymbol(1;2;19)", zkError::kOutOfRange},
        {L"Barcode1D(\"1\";0;0;5;5;6)", 0},
        {L"Barcode1D(\"1\";0;0;5;5;7)", zkError::kOutOfRange},
        {L"Barcode2D(\"1\";0;0;5;5;1)", 0},
        {L"Barcode2D(\"1\";0;0;5;5;2)", zkError::kOutOfRange},
        {L"Barcode1D(;0;0;-5;5)", zkError::kOutOfRange},
        {L"Barcode1D(;0;0;5;-5)", zkError::kOutOfRange},
        {L"Barcode2D(;0;0;-5;-5)", 0},
        {L"AddPath(0 0 1 1;red;gray;1;blue;black;2 2;gray;lightgray)", 0},
        {L"AddOval(0;0;10;10;red;gray;1;blue;black;2 2;gray)", 0},
        {L"AddOval(0;0;10;10;red;gray;1;blue;black;2 2;gray;1)", zkError::kTooManyArguments},
        {L"AddRoundRect(0;0;10;10;100;101)", zkError::kOutOfRange},
        {L"AddSmoothPolygon(;0 0 1 1;;;;;;;;2)", 0},
        {L"AddSmoothPolygon(;0 0 1 1;;;;;;;;2,5)", zkError::kOutOfRange},
        {L"AddPicture(0;0;10001)", zkError::kOutOfRange},
        {L"AddPicture(0;0)", 0},
        {L"AddPicture(0)", zkError::kTooFewArguments},
    });
}

TEST(PrimitiveStatements, ClippingTypeMayBeLeftEmpty)
{
    // Both spellings must give five arguments with the coordinates at indices 1 to 4. If an empty
    // type were dropped instead of kept, the coordinates would move down by one and 50 would be
    // taken for the type.
    for (const wchar_t* statement : {L"AddClipRect(diff;50;50;250;150)", L"AddClipRect(;50;50;250;150)"}) {
        zkScriptHarness h;
        ASSERT_EQ(h.run(zkInDrawing(statement)), 0) << statement << L" " << h.message();
        const zkReceivedStatement& s = h.view.last();
        EXPECT_EQ(s.fnIndex, zkFunction::kAddClipRect);
        ASSERT_EQ(s.arguments.size(), 5u) << statement;
        EXPECT_EQ(s.arguments[1].number, 50.0);
        EXPECT_EQ(s.arguments[2].number, 50.0);
        EXPECT_EQ(s.arguments[3].number, 250.0);
        EXPECT_EQ(s.arguments[4].number, 150.0);
    }
    // The view can tell the two apart only by the first argument: diff arrives as 2, and a type
    // left out is marked empty.
    zkScriptHarness h;
    ASSERT_EQ(h.run(zkInDrawing(L"AddClipRect(diff;50;50;250;150)")), 0);
    EXPECT_EQ(h.view.last().arguments[0].number, 2.0);
    ASSERT_EQ(h.run(zkInDrawing(L"AddClipRect(;50;50;250;150)")), 0);
    EXPECT_TRUE(h.view.last().arguments[0].empty);
}

TEST(PrimitiveStatements, PolygonsAreNumberLists)
{
    struct Case {
        const wchar_t* coordinates;
        std::vector<double> numbers;
    };
    // Coordinates need not come in pairs at this stage: lists of three numbers and of one number
    // pass and arrive unchanged. A number may have a decimal comma or start with its decimal
    // point, so .5 is 0.5.
    const Case cases[] = {
        {L"10 20 30", {10, 20, 30}},
        {L"5", {5}},
        {L"-1,5 2000 0 .5", {-1.5, 2000, 0, 0.5}},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        const std::wstring statement = std::wstring(L"AddPolygon(xyxy;") + c.coordinates + L")";
        ASSERT_EQ(h.run(zkInDrawing(statement)), 0) << statement << L" " << h.message();
        const zkReceivedStatement& s = h.view.last();
        EXPECT_EQ(s.fnIndex, zkFunction::kAddPolygon);
        EXPECT_EQ(s.arguments[0].number, 2.0);
        EXPECT_TRUE(s.arguments[1].floatArray);
        EXPECT_EQ(s.arguments[1].elements, c.numbers) << statement;
    }
    // Coordinate lists take no exponent, so 2e3 is a value error here although ErrorBarData reads
    // 1e5. A lone minus sign is no number either.
    zkExpectExcerpts({
        {L"AddPolygon(;10 x 30)", zkError::kValueError, L"AddPolygon(;10 --->x<--- 30)"},
        {L"AddPolygon(;1 2e3)", zkError::kValueError, L"AddPolygon(;1 --->2e3<---)"},
        {L"AddClipPath(;1 2 3 -)", zkError::kValueError, L"AddClipPath(;1 2 3 --->-<---)"},
        {L"AddPolyline(1;)", zkError::kNotEnoughData, L"AddPolyline(1;---><---)"},
    });
}

TEST(PrimitiveStatements, TextArgumentsReachTheViewTyped)
{
    zkScriptHarness h;
    ASSERT_EQ(h.run(zkInDrawing(L"AddText(10;20,5;\"Hello\";;12;bold + italic;#00ff00;right;baseline;"
                         L"-45;-1;100;2;3 3;gray)")),
              0)
        << h.message();
    const zkReceivedStatement& s = h.view.last();
    EXPECT_EQ(s.fnIndex, zkFunction::kAddText);
    // Fifteen arguments are counted with the empty one at index 3, so the checks below use the
    // positions as written in the script.
    ASSERT_EQ(s.arguments.size(), 15u);
    EXPECT_EQ(s.arguments[1].number, 20.5);
    EXPECT_EQ(s.arguments[2].text, L"Hello");
    EXPECT_TRUE(s.arguments[3].empty);
    EXPECT_EQ(s.arguments[4].number, 12.0);
    // Styles joined by a plus sign give one number, 3 for bold + italic, and the blanks around the
    // sign do no harm. The colour #00ff00 becomes the three elements 0, 255 and 0.
    EXPECT_EQ(s.arguments[5].number, 3.0);
    EXPECT_EQ(s.arguments[6].elements, (std::vector<double>{0, 255, 0}));
    EXPECT_EQ(s.arguments[7].number, 3.0);
    EXPECT_EQ(s.arguments[8].number, 4.0);
    // The script gives the angle in degrees: -45 * pi / 180 is about -0.785398. The tolerance
    // covers the rounding to float.
    EXPECT_NEAR(s.arguments[9].number, -0.7853981634, 1e-6); // radians, as a float
    EXPECT_EQ(s.arguments[12].number, 2.0);
    EXPECT_EQ(s.arguments[13].elements, (std::vector<double>{3, 3}));

    ASSERT_EQ(h.run(zkInDrawing(L"AddArrow(0;0;10;10;2;red;;begin+end;10;5;-2;on)")), 0) << h.message();
    // begin+end gives 3, the highest value the bounds table accepts at this place.
    EXPECT_EQ(h.view.last().arguments[7].number, 3.0);
    EXPECT_EQ(h.view.last().arguments[11].number, 1.0);
}

} // namespace
