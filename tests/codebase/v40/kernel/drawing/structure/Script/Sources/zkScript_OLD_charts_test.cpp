/*
 * Checks how chart statements are read, from combined appearance keywords and number lists to data
 * items, dates, times and fonts. A script goes through the harness, and the test looks either at
 * the error code and message or at the copy of the statement kept by the view. Several tests
 * change something between statements or runs, such as the date order or the missing font setting,
 * and show that what follows obeys it. The last test runs a whole small script from opening to
 * closing the drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zkFontSettings.h"
#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkScriptHarness.h"

namespace {

TEST(ChartStatements, AppearanceKeywordsCombine)
{
    struct Case {
        const wchar_t* statement;
        short code;
        double appearance;
    };
    // Keywords joined by a plus sign add up as flags: shadow and label give 3, and stacked adds 16
    // to make 19. Blanks and tabs around the plus do not matter. A repeated keyword, an empty
    // place next to a plus and another separator are refused, and so is a keyword of a different
    // chart: oval works for PieChart but not for BarChart.
    const Case cases[] = {
        {L"BarChart(shadow + Label)", 0, 3},
        {L"BarChart(label+shadow+\tstacked)", 0, 19},
        {L"BarChart2D(default+horizontal)", 0, 8},
        {L"BarChart(5)", 0, 5},
        {L"BarChart(200)", 1120, 0},
        {L"BarChart(shadow+shadow)", 1160, 0},
        {L"BarChart(shadow label)", 1160, 0},
        {L"BarChart(shadow+)", 1160, 0},
        {L"BarChart(shadow++label)", 1160, 0},
        {L"BarChart(shadow,label)", 1160, 0},
        {L"BarChart(shadow+oval)", 1160, 0},
        {L"PieChart(oval+label)", 0, 66},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        EXPECT_EQ(h.run(zkInDrawing(c.statement)), c.code) << c.statement << L" " << h.message();
        // A failed statement may not have reached the view, so the value is read just for the rows
        // that ran through.
        if (c.code == 0) {
            EXPECT_EQ(h.view.last().arguments.at(0).number, c.appearance) << c.statement;
        }
    }
}

TEST(ChartStatements, BarChartArgumentsAreTyped)
{
    zkScriptHarness h;
    // Within the list "2 3,5" the blank separates and the comma is a decimal sign, so it holds two
    // numbers, not three.
    ASSERT_EQ(h.run(zkInDrawing(L"BarChart(shadow;10,5;-5;2 3,5;1;on)")), 0) << h.message();
    const zkReceivedStatement& s = h.view.last();
    // The script's name BarChart resolves to kBarChart1D; receivers see the index, not the name.
    EXPECT_EQ(s.fnIndex, zkFunction::kBarChart1D);
    ASSERT_EQ(s.arguments.size(), 6u);
    EXPECT_EQ(s.arguments[1].number, 10.5);
    EXPECT_EQ(s.arguments[2].number, -5.0);
    EXPECT_TRUE(s.arguments[3].floatArray);
    EXPECT_EQ(s.arguments[3].elements, (std::vector<double>{2.0, 3.5}));
    EXPECT_EQ(s.arguments[5].number, 1.0);
    // The error object also answers after a good run, with code 0 and nothing after the line
    // break.
    EXPECT_EQ(h.message(), L"0\n");
}

TEST(ChartStatements, NumberListsNameTheFailingElement)
{
    struct Case {
        const wchar_t* statement;
        short code;
        const wchar_t* excerpt;
    };
    // The excerpt is not a plain copy of the input: the double blank in "1  2000 3" is shown as
    // one. A list that starts with a keyword is treated as one unknown keyword and marked whole. A
    // number too large for a 32-bit integer is reported as out of range instead of wrapping round
    // to a valid one.
    const Case cases[] = {
        {L"BarChart(;;;1 x 3)", 1140, L"BarChart(;;;1 --->x<--- 3)"},
        {L"BarChart(;;;1  2000 3)", 1120, L"BarChart(;;;1 --->2000<--- 3)"},
        {L"BarChart(;;;abc)", 1140, L"BarChart(;;;--->abc<---)"},
        {L"VectorPlotOptions(;;filled none 9)", 1160, L"VectorPlotOptions(;;--->filled none 9<---)"},
        {L"VectorPlotOptions(;;1 7)", 1120, L"VectorPlotOptions(;;1 --->7<---)"},
        {L"PolarChartOptions(1 99999999999)", 1120, L"PolarChartOptions(1 --->99999999999<---)"},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        EXPECT_EQ(h.run(zkInDrawing(c.statement)), c.code) << c.statement;
        std::wstring const message = h.message();
        EXPECT_NE(message.find(std::wstring(L"\n") + c.excerpt + L"\n"), std::wstring::npos)
            << c.statement << L" -> " << message;
    }
    zkScriptHarness h;
    ASSERT_EQ(h.run(zkInDrawing(L"VectorPlotOptions(;;filled)")), 0) << h.message();
    // A single keyword still arrives as a list, here with the one element 4, so the receiver needs
    // no special case.
    EXPECT_EQ(h.view.last().arguments.at(2).elements, (std::vector<double>{4.0}));
    // Blanks alone leave no argument text: the argument is empty.
    ASSERT_EQ(h.run(zkInDrawing(L"VectorPlotOptions(;;   )")), 0) << h.message();
    EXPECT_TRUE(h.view.last().arguments.at(2).empty);
}

TEST(ChartStatements, ValuesBeyondTheirTypeAreOutOfRange)
{
    struct Case {
        const wchar_t* statement;
        short code;
    };
    // Text that is no number gives 1140, a number that is too large or too small gives 1120. So
    // -8,00 is read as -8 and fails on its range, while 1,234.56 with both signs is malformed. An
    // exponent depends on the argument: -1.2e04 is fine in PieChartAddOn, but 1e5 is malformed in
    // BarChart. 1e400 exceeds even a double and must not pass as infinity. A digit on one side of
    // the decimal point is enough, but a sign alone is not.
    const Case cases[] = {
        {L"BarChart(40000)", 1120},
        {L"BarChart(-99999999999999999999)", 1120},
        {L"PieChartAddOn(1;1;1;1;99999999999)", 1120},
        {L"PieChartAddOn(1;1e400)", 1120},
        {L"PieChartAddOn(1;-1.2e04;1;1;1000)", 0},
        {L"BarChart(;1000000000000000000000000000000000000000)", 1120},
        {L"BarChart(;1e5)", 1140},
        {L"BarChart(;-8,00)", 1120},
        {L"BarChart(;1,234.56)", 1140},
        {L"BarChart(;.5)", 0},
        {L"BarChart(;5.)", 0},
        {L"BarChart(;+)", 1140},
        {L"BarChart(-0)", 0},
        {L"BarChart(+5)", 0},
        {L"BarChart(5-)", 1140},
        {L"BarChart(--5)", 1140},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        EXPECT_EQ(h.run(zkInDrawing(c.statement)), c.code) << c.statement << L" " << h.message();
    }
}

TEST(ChartStatements, KeywordValuesAreNotHeldToTheBounds)
{
    zkScriptHarness h;
    // relative has the value 2, which may not be written as a number, as the run two lines below
    // shows.
    ASSERT_EQ(h.run(zkInDrawing(L"PieChartAddOn(relative;5)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(0).number, 2.0);
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartAddOn(2;5)")), zkError::kOutOfRange);
    ASSERT_EQ(h.run(zkInDrawing(L"PieChartExplodes(10;none;all;max;min;-3;1000)")), 0) << h.message();
    // Position 3 holds max, whose value is -2. Written numbers go down to -3 here, and -4 is
    // refused.
    EXPECT_EQ(h.view.last().arguments.at(3).number, -2.0);
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartExplodes(10;-4)")), zkError::kOutOfRange);
}

TEST(ChartStatements, RepeatingTailsAndRequiredArguments)
{
    struct Case {
        const wchar_t* command;
        const wchar_t* first;
        const wchar_t* repeated;
        int accepted;
    };
    // The accepted count is for the repeated tail, without the leading arguments: PieChartAddOn
    // reaches 4 + 1000 = 1004 arguments, TagCloud 1 + 9999 = 10000.
    const Case cases[] = {
        {L"PieChartAddOn", L"1;1;1;1", L";5", 1000},
        {L"PieChartExplodes", L"10", L";1", 1000},
        {L"TagCloud", L"\"a\"", L";\"b\"", 9999},
        {L"PieChartInnerLabelTexts", L"\"a\"", L";\"b\"", 9999},
    };
    for (const Case& c : cases) {
        std::wstring statement = std::wstring(c.command) + L"(" + c.first;
        for (int i = 0; i < c.accepted; ++i)
            statement += c.repeated;
        zkScriptHarness h;
        EXPECT_EQ(h.run(zkInDrawing(statement + L")")), 0) << c.command << L" " << h.message();
        // One tail more than accepted must fail, which pins the limit from both sides.
        EXPECT_EQ(h.run(zkInDrawing(statement + c.repeated + L")")), zkError::kTooManyArguments)
            << c.command;
    }
    zkScriptHarness h;
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartAddOn()")), zkError::kTooFewArguments);
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartAddOn(1)")), 0) << h.message();
    // Leaving the second argument out is fine, as the line above shows, but opening it with a
    // semicolon and giving nothing is an error.
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartAddOn(1;)")), zkError::kNotEnoughData);
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartCenterLabelText(\"a\";\"b\")")), zkError::kTooManyArguments);
    EXPECT_EQ(h.run(zkInDrawing(L"GanttChartOptions(1;5)")), 0) << h.message();
    EXPECT_EQ(h.run(zkInDrawing(L"GanttChartOptions(1;5;1)")), zkError::kTooManyArguments);
    EXPECT_EQ(h.run(zkInDrawing(L"LineChart2D(1;1)")), zkError::kTooManyArguments);
}

TEST(ChartStatements, DataItems)
{
    struct Case {
        const wchar_t* argument;
        short code;
        double value;
        const wchar_t* aux;
    };
    // Times become fractions of a day, so 12:00 is 0.5 and 24:00 is 1. Their text is kept beside
    // the number, and 24'00 is stored with a colon. Plain numbers carry no such text. Blanks
    // inside the quotes are ignored, and a text that is no data item gives code 1000.
    const Case cases[] = {
        {L"-8,00", 0, -8.0, L""},
        {L"-1.2e04", 0, -12000.0, L""},
        {L"\" 7,5 \"", 0, 7.5, L""},
        {L"24:00", 0, 1.0, L"24:00"},
        {L"24'00", 0, 1.0, L"24:00"},
        {L"12:00", 0, 0.5, L"12:00"},
        {L"\"\"", 1000, 0, L""},
        {L"null", 1000, 0, L""},
        {L"abc", 1000, 0, L""},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        std::wstring const statement = std::wstring(L"LineChartOptions(") + c.argument + L")";
        ASSERT_EQ(h.run(zkInDrawing(statement)), c.code) << statement << L" " << h.message();
        if (c.code != 0)
            continue;
        EXPECT_NEAR(h.view.last().arguments.at(0).number, c.value, 1e-9) << statement;
        EXPECT_EQ(h.view.last().arguments.at(0).aux, c.aux) << statement;
    }
}

TEST(ChartStatements, DatesFollowTheDateOrderOfTheScript)
{
    zkScriptHarness h;
    // DateTimeOptions stands between two equal statements, so any difference in their dates comes
    // from it. It changes the statements after it, not the one already read.
    ASSERT_EQ(h.run(zkInDrawing(L"BarChartOptions(;03/04/2010)\nDateTimeOptions(dmy)\n"
                         L"BarChartOptions(;03/04/2010)")),
              0)
        << h.message();
    // Entry 0 is OpenDrawing, and the date order statement is not handed to the view, so the two
    // chart statements are entries 1 and 2.
    double const monthFirst = h.view.received[1].arguments.at(1).number;
    double const dayFirst = h.view.received[2].arguments.at(1).number;
    // Month first is 4 March, day first is 3 April: 27 days to the end of March plus 3 make 30.
    EXPECT_NEAR(dayFirst - monthFirst, 30.0, 1e-9);
    // The text is kept as it was written, so it does not reveal which order was used.
    EXPECT_EQ(h.view.received[2].arguments.at(1).aux, L"03/04/2010");
    // Outside the date arguments a slash stays a syntax error.
    EXPECT_EQ(h.run(zkInDrawing(L"LineChartOptions(03/04/2010)")), zkError::kSyntaxError);
}

TEST(ChartStatements, EndOfDayTimes)
{
    zkScriptHarness h;
    struct Case {
        const wchar_t* text;
        bool endOfDay;
    };
    // Hour 24 counts as the end of the day if at least the minutes are given and the rest is zero.
    // A trailing colon is accepted after the minutes (24:00:) but not right after the hour (24:),
    // and doubled or mixed separators are refused.
    const Case cases[] = {
        {L"24:0", true},    {L"24:00", true},   {L"24:00:00", true}, {L"24:00:", true},
        {L"24:00.000", true}, {L"24:01", false}, {L"24:", false},    {L"24:00::00", false},
        {L"24:00.0:0", false}, {L"24:0.0.0", false}, {L"23:00", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(h.script.is24HourDataItem(c.text), c.endOfDay) << c.text;
}

TEST(ChartStatements, StylesWithFontsAndAngles)
{
    zkScriptHarness h;
    // The font name is trimmed, bold and italic add up to 3, and the skipped colour stays empty,
    // so the receiver can tell it from a given one.
    ASSERT_EQ(h.run(zkInDrawing(L"PieChartCenterLabelStyle(\"  Helvetica \";12;bold+italic;;center;90)")),
              0)
        << h.message();
    const zkReceivedStatement& s = h.view.last();
    EXPECT_EQ(s.arguments.at(0).text, L"Helvetica");
    EXPECT_EQ(s.arguments.at(2).number, 3.0);
    EXPECT_TRUE(s.arguments.at(3).empty);
    EXPECT_EQ(s.arguments.at(4).number, 2.0);
    // The angle is written in degrees but arrives in radians: 90 becomes half of pi. It is
    // compared as a float, because a comparison in double precision would be too strict for this
    // expected value.
    EXPECT_FLOAT_EQ(static_cast<float>(s.arguments.at(5).number), 1.5707964f);
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartCenterLabelStyle(;128)")), zkError::kOutOfRange);
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartCenterLabelStyle(;;;;;400)")), zkError::kOutOfRange);
    // The label colour is read like every colour argument.
    ASSERT_EQ(h.run(zkInDrawing(L"PieChartCenterLabelStyle(;;;red)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(3).elements, (std::vector<double>{255, 51, 0}));
}

TEST(ChartStatements, MissingFontsAreStoredUnlessTheSettingsAskForAnError)
{
    // The name needs no quotes although it contains blanks. The test relies on no installed font
    // having this name.
    const wchar_t* const statement = L"PieChartCenterLabelStyle(No Such Font Family)";
    zkScriptHarness h;
    ASSERT_EQ(h.run(zkInDrawing(statement)), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(0).text, L"No Such Font Family");
    // The script was given a pointer to these settings, so the change applies to the next run
    // without building a new harness.
    h.settings.getFontSettings()->setMissingFontFlag(zkFont_OLD::kThrowError);
    EXPECT_EQ(h.run(zkInDrawing(statement)), zkError::kInvalidFontName);
    // An empty name is not treated as a missing font, even with the error switched on. The
    // argument still counts as given, which isEmpty must keep apart from one left out.
    EXPECT_EQ(h.run(zkInDrawing(L"PieChartCenterLabelStyle(\"\")")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(0).text, L"");
    EXPECT_FALSE(h.view.last().arguments.at(0).empty);
}

} // namespace

namespace {

TEST(ChartStatements, TheShortestBarChartScriptRunsToItsEnd)
{
    zkScriptHarness h;
    // This script opens its own drawing, so it does not go through zkInDrawing. Blanks are enough
    // to separate statements on one line.
    ASSERT_EQ(h.run(L"OpenDrawing(300;200) ChartData(12 56 -34) BarChart() CloseDrawing()"), 0)
        << h.message();
    ASSERT_GE(h.view.received.size(), 3u);
    // The data arrives as one text; splitting it into numbers is left to the receiver.
    EXPECT_EQ(h.view.received[1].arguments.at(0).text, L"12 56 -34");
    // CloseDrawing is not recorded by the view, so the chart remains the last statement.
    EXPECT_EQ(h.view.last().fnIndex, zkFunction::kBarChart1D);
}

} // namespace
