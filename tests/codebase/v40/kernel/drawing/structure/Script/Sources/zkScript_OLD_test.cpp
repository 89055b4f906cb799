/*
 * Runs whole scripts through the interpreter and checks what it does with them: the drawing size,
 * the settings, the statements handed to the receivers, and the composed error messages. A
 * zkScriptHarness holds the script, drawing specs, settings, a view for drawing statements and an
 * output for statements such as SendToClipboard. A run opens the drawing, passes statements on one
 * by one and stops at the first error, whose text h.message() then returns. Settings and received
 * statements last from one run to the next on the same harness, so table tests make a new harness
 * for each case. Further tests cover the command definitions that interpreters share, line
 * counting and the reading of argument texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "../../../../../../zkRefusedAllocation.h"
#include "zkArgument.h"
#include "zkFormatSettings.h"
#include "zkFunction.h"
#include "zkRenderingSettings.h"
#include "zkScriptHarness.h"

namespace {

// ---------------------------------------------------------------- valid scripts

TEST(ScriptRun, OpenAndCloseDrawingSetSizeAndRenderingDefaults)
{
    zkScriptHarness h;
    // Width and height are the only arguments given, so the checks on rendering, antialiasing,
    // fractional metrics and file name below all show defaults.
    ASSERT_EQ(h.run(L"OpenDrawing(300;200)\nCloseDrawing()"), 0) << h.message();
    EXPECT_EQ(h.specs.getWidth(), 300.0f);
    EXPECT_EQ(h.specs.getHeight(), 200.0f);
    EXPECT_EQ(h.specs.getRenderingInfo(), zkDrawingSpecs::kVector);
    zkRenderingSettings* r = h.settings.getRenderingSettings();
    EXPECT_EQ(r->getShapeAntialiasing(), zkRenderingSettings::kOn);
    EXPECT_EQ(r->getTextAntialiasing(), zkRenderingSettings::kOn);
    EXPECT_EQ(r->getFractionalMetrics(), zkRenderingSettings::kOff);
    EXPECT_EQ(h.settings.getFileName(), L"");
    // CloseDrawing is not handed on: only the open statement reached the view.
    ASSERT_EQ(h.view.received.size(), 1u);
    EXPECT_EQ(h.view.received[0].fnIndex, zkFunction::kOpenDrawing);
    EXPECT_EQ(h.view.getWidth(), 300.0f);
    EXPECT_EQ(h.view.getHeight(), 200.0f);
}

TEST(ScriptRun, OpenDrawingArgumentsReachSpecsAndSettings)
{
    // One OpenDrawing call and the state it must leave behind. The script's arguments are width,
    // height, rendering, antialiasing, file name and fractional metrics, so the fourth argument
    // alone decides both shapes and texts.
    struct Case {
        const wchar_t* script;
        short rendering;
        short shapes;
        short texts;
        short fractional;
        const wchar_t* fileName;
    };
    const short on = zkRenderingSettings::kOn;
    const short off = zkRenderingSettings::kOff;
    // The antialiasing number covers two switches: 0 turns both off, 1 turns on shapes only, 2
    // texts only and 3 both. Left empty, as in the last row, it gives the default with both on.
    // The width 300,5 shows that a decimal comma is accepted here too.
    const Case cases[] = {
        {L"OpenDrawing(300;200;1;0)", 1, off, off, off, L""},
        {L"OpenDrawing(300;200;0;1)", 0, on, off, off, L""},
        {L"OpenDrawing(300;200;;2)", 0, off, on, off, L""},
        {L"OpenDrawing(300;200;-1;3;\"chart\";1)", -1, on, on, on, L"chart"},
        {L"OpenDrawing(300,5;200;4;;\"\";0)", 4, on, on, off, L""},
    };
    // A new harness for each row keeps the settings of one script from passing for the result of
    // the next.
    for (const Case& c : cases) {
        zkScriptHarness h;
        ASSERT_EQ(h.run(c.script), 0) << c.script << L" " << h.message();
        zkRenderingSettings* r = h.settings.getRenderingSettings();
        EXPECT_EQ(h.specs.getRenderingInfo(), c.rendering) << c.script;
        EXPECT_EQ(r->getShapeAntialiasing(), c.shapes) << c.script;
        EXPECT_EQ(r->getTextAntialiasing(), c.texts) << c.script;
        EXPECT_EQ(r->getFractionalMetrics(), c.fractional) << c.script;
        EXPECT_EQ(h.settings.getFileName(), c.fileName) << c.script;
    }
}

TEST(ScriptRun, StatementsReachTheirReceiversWithTypedArguments)
{
    zkScriptHarness h;
    ASSERT_EQ(h.run(L"SendToClipboard()\n"
                    L"OpenDrawing(300;200)\n"
                    L"OpenChart(-10;20,5;100;50;on)\n"
                    L"ChartData(12 98.3 null 8 Null NULL 7.23 -0.67;;\"2012-01-01&11:22\" "
                    L"\"2012-03-17 18:33:00\")\n"
                    L"ChartDataLowerLimits(1,5;-1.2e04)\n"
                    L"ChartDataOptions(XYXY)\n"
                    L"ChartDataTypes(deg)\n"
                    L"ChartBackgroundOptions(xz;2,5)\n"
                    L"CloseDrawing()"),
              0)
        << h.message();
    // SendToClipboard goes to the output and not to the view, and it is accepted although no
    // drawing is open yet.
    ASSERT_EQ(h.output.received.size(), 1u);
    EXPECT_EQ(h.output.received[0].fnIndex, zkFunction::kSendToClipboard);
    EXPECT_TRUE(h.output.received[0].arguments.empty());

    // Nine statements ran. SendToClipboard went to the output and CloseDrawing is not handed on,
    // which leaves seven for the view, with OpenDrawing at index 0 and OpenChart at index 1.
    ASSERT_EQ(h.view.received.size(), 7u);
    const zkReceivedStatement& chart = h.view.received[1];
    EXPECT_EQ(chart.fnIndex, zkFunction::kOpenChart);
    ASSERT_EQ(chart.arguments.size(), 5u);
    EXPECT_EQ(chart.arguments[0].number, -10.0);
    EXPECT_EQ(chart.arguments[1].number, 20.5);
    EXPECT_EQ(chart.arguments[4].number, 1.0);

    // Data stays text at this point. Any spelling of null is written in lower case, and an
    // argument left empty becomes null.
    const zkReceivedStatement& data = h.view.received[2];
    ASSERT_EQ(data.arguments.size(), 3u);
    EXPECT_EQ(data.arguments[0].text, L"12 98.3 null 8 null null 7.23 -0.67");
    EXPECT_EQ(data.arguments[1].text, L"null");
    // The blank between date and time inside a quoted value is stored as &, since a blank in the
    // stored text separates two values. So 2012-03-17 18:33:00 remains one value, and the text
    // holds two in all.
    EXPECT_EQ(data.arguments[2].text, L"2012-01-01&11:22 2012-03-17&18:33:00");

    const zkReceivedStatement& limits = h.view.received[3];
    ASSERT_EQ(limits.arguments.size(), 2u);
    EXPECT_EQ(limits.arguments[0].number, 1.5);
    EXPECT_EQ(limits.arguments[1].number, -12000.0);

    // Keywords are matched without regard to case: XYXY gives 2 here, just as xyxy does for
    // AddPolygon. That deg and xz also give 2 is a coincidence of three separate keyword lists.
    EXPECT_EQ(h.view.received[4].arguments.at(0).number, 2.0);
    EXPECT_EQ(h.view.received[5].arguments.at(0).number, 2.0);
    EXPECT_EQ(h.view.received[6].arguments.at(0).number, 2.0);
    // Both sides are compared as float, because the argument is only expected to be right to float
    // precision.
    EXPECT_FLOAT_EQ(static_cast<float>(h.view.received[6].arguments.at(1).number), 2.5f);
}

TEST(ScriptRun, FormatStatementsChangeTheSettingsAtOnce)
{
    zkScriptHarness h;
    zkFormatSettings* f = h.settings.getFormatSettings();
    // Known characters are set first, so that the checks can show that the empty arguments of
    // NumberOptions leave them alone and only the group size changes.
    f->setDecimalPointCharacter(L'.');
    f->setThousandsSeparator(L',');
    ASSERT_EQ(h.run(L"OpenDrawing(300;200)\nNumberOptions(;;3)\nDateTimeOptions(;2)"), 0)
        << h.message();
    EXPECT_EQ(f->getThousandsGroupSize(), 3);
    EXPECT_EQ(f->getDecimalPointCharacter(), L'.');
    EXPECT_EQ(f->getThousandsSeparator(), L',');
    EXPECT_EQ(f->getWeekStartIndex(), 2);
    // The first argument of DateTimeOptions was left empty, so setting the week start to 2 must
    // not define a date order as well.
    EXPECT_FALSE(f->isDateOrderDefined());

    // This second run works on the same settings, and f still points to them. The view then holds
    // two statements, one OpenDrawing from each run, as received statements are not cleared
    // between runs.
    ASSERT_EQ(h.run(L"OpenDrawing(300;200)\nSetDecimalPoint(\",\")\nSetThousandsSep(\"\")\n"
                    L"DateTimeOptions(dmy)\nSetDateFormat(\"x\")"),
              0)
        << h.message();
    EXPECT_EQ(f->getDecimalPointCharacter(), L',');
    EXPECT_EQ(f->getThousandsSeparator(), L'\0');
    EXPECT_EQ(f->getDateOrderID(), 3);
    // Format statements never reach the view.
    EXPECT_EQ(h.view.received.size(), 2u);
}

TEST(ScriptRun, AnErrorKeepsWhatTheStatementsBeforeItDid)
{
    // The third statement fails because a decimal point must be a single character and ab has two.
    // Nothing is rolled back: the size from the first statement and the comma from the second
    // remain in force.
    zkScriptHarness h;
    EXPECT_EQ(h.run(L"OpenDrawing(300;200)\nSetDecimalPoint(\",\")\nSetDecimalPoint(\"ab\")"),
              zkError::kStringTooLong);
    EXPECT_EQ(h.specs.getWidth(), 300.0f);
    EXPECT_EQ(h.settings.getFormatSettings()->getDecimalPointCharacter(), L',');
}

TEST(ScriptRun, ScriptsShareTheCommandDefinitionsAndOutliveEachOther)
{
    // The first harness lives on the heap so that it can be destroyed in the middle of the test
    // while the second one still uses the shared definitions.
    auto first = std::make_unique<zkScriptHarness>();
    zkScriptHarness second;
    // Equal pointers show that both interpreters use the same definition objects and not equal
    // copies. The first and the last valid index are tried, and kNumOfFunctions, one past the end,
    // must give null.
    for (long i : {0L, zkFunction::kOpenDrawing, zkFunction::kNumOfFunctions - 1})
        EXPECT_EQ(first->script.getFunction(i), second.script.getFunction(i)) << i;
    EXPECT_EQ(second.script.getFunction(zkFunction::kNumOfFunctions), nullptr);
    ASSERT_EQ(first->run(L"OpenDrawing(300;200)\nCloseDrawing()"), 0) << first->message();
    // If the definitions belonged to the interpreter that made them, this would leave the second
    // one with dangling pointers. The run below and its count error, seven arguments where six are
    // allowed, need them intact.
    first.reset();
    ASSERT_EQ(second.run(L"OpenDrawing(120;80)\nCloseDrawing()"), 0) << second.message();
    EXPECT_EQ(second.specs.getWidth(), 120.0f);
    EXPECT_EQ(second.script.getArgType(zkFunction::kOpenDrawing, 0), zkArgument::kFloat);
    EXPECT_EQ(second.run(L"OpenDrawing(1;2;3;4;5;6;7)"), zkError::kTooManyArguments);
}

// An interpreter that let go of its command definitions finds none; the others keep theirs.
TEST(ScriptRun, AnInterpreterWithoutItsDefinitionsFindsNoneTheOthersKeepTheirs)
{
    zkScriptHarness emptied, other;
    // The address is kept for comparison. It must be the same after another interpreter has let go
    // of its definitions, and also for an interpreter made later.
    zkFunction const* const open = other.script.getFunction(zkFunction::kOpenDrawing);
    ASSERT_NE(open, nullptr);
    emptied.script.deleteFunctions();
    for (long i : {0L, zkFunction::kOpenDrawing, zkFunction::kNumOfFunctions - 1}) {
        EXPECT_EQ(emptied.script.getFunction(i), nullptr) << i;
        // Without definitions the number of arguments is 0 and not an error, so a caller that
        // needs to tell the two apart has to check getFunction for null.
        EXPECT_EQ(emptied.script.getNumOfArguments(i), 0) << i;
    }
    EXPECT_EQ(other.script.getFunction(zkFunction::kOpenDrawing), open);
    ASSERT_EQ(other.run(L"OpenDrawing(120;80)\nCloseDrawing()"), 0) << other.message();
    // A new interpreter joins the definitions that other still holds, so it finds the same object
    // and not a newly made one.
    EXPECT_EQ(zkScriptHarness().script.getFunction(zkFunction::kOpenDrawing), open);
}

// A command's definition is made when a script first uses it. Where memory runs out there, the
// statement's error is "Out of memory.": without its definition the command would seem to take
// no arguments, and a statement with some would be answered as having too many.
TEST(ScriptRun, ACommandsDefinitionThatCannotBeMadeIsOutOfMemory)
{
    zkScriptHarness h;
    // This run makes the definitions of OpenDrawing and CloseDrawing beforehand. In the next
    // script HistogramRange is then the command whose definition is still to be made, and the
    // refusal falls on it.
    ASSERT_EQ(h.run(L"OpenDrawing(300;200)\nCloseDrawing()"), 0) << h.message();
    gRefusals = 0;
    gRefusedThread = std::this_thread::get_id();
    // The size is set last and cleared first, so allocations are refused only during the run
    // between. The result is kept in code and checked after the reset, because a failing ASSERT
    // leaves the test at once and would leave the refusal switched on for later tests.
    gRefusedSize = sizeof(zkArgument);
    short const code = h.run(L"OpenDrawing(300;200)\nHistogramRange(140;180;8)\nCloseDrawing()");
    gRefusedSize = 0;
    gRefusedThread = std::thread::id();
    // Exactly one refusal must have happened. With none, for instance because the definition
    // already existed, the error code below would say nothing about running out of memory.
    ASSERT_EQ(gRefusals, 1);
    EXPECT_EQ(code, zkError::kOutOfMemory) << h.message();
    // The definition is made when it is asked for again.
    EXPECT_EQ(h.run(L"OpenDrawing(300;200)\nHistogramRange(140;180;8)\nCloseDrawing()"), 0) << h.message();
}

// ---------------------------------------------------------------- errors

struct ErrorCase {
    // Run as written, without zkInDrawing around it, so the line numbers in the expected messages
    // count from the start of this text.
    const wchar_t* script;
    short code;
    // The composed English message: code, location, description and excerpt.
    const wchar_t* message;
};

// Takes a half-open range of cases, so tables of different lengths can share it. Each script runs
// in its own harness, and both the returned code and the whole message must match, including the
// arrows and line ends.
void expectErrors(const ErrorCase* begin, const ErrorCase* end)
{
    for (const ErrorCase* c = begin; c != end; ++c) {
        zkScriptHarness h;
        EXPECT_EQ(h.run(c->script), c->code) << c->script;
        EXPECT_EQ(h.message(), c->message) << c->script;
    }
}

TEST(ScriptErrors, CallOrder)
{
    // Outside an open drawing the missing OpenDrawing is reported before the name is looked at, so
    // BarChrt gives 1200 there and 1010 only once the drawing is open. After CloseDrawing a chart
    // statement gives 1200 again, while a second OpenDrawing or CloseDrawing gives its own error
    // for the repeated call. The 1200 message has neither line nor excerpt.
    const ErrorCase cases[] = {
        {L"BarChart()", 1200, L"1200: Function OpenDrawing(...) missing.\n"},
        {L"BarChrt()", 1200, L"1200: Function OpenDrawing(...) missing.\n"},
        {L"SaveAsXAMLFile(\"x\")", 1200, L"1200: Function OpenDrawing(...) missing.\n"},
        {L"CloseDrawing()", 1200, L"1200: Function OpenDrawing(...) missing.\n"},
        {L"OpenDrawing(300;200)\nBarChrt()", 1010,
         L"1010: Line 2: Invalid function name.\n--->BarChrt<---()\n"},
        {L"OpenDrawing(300;200)\nOpenDrawing(300;200)", 1201,
         L"1201: Line 2: Multiple call of function: OpenDrawing()\n--->OpenDrawing<---(300;200)\n"},
        {L"OpenDrawing(300;200)\nCloseDrawing()\nOpenDrawing(300;200)", 1201,
         L"1201: Line 3: Multiple call of function: OpenDrawing()\n--->OpenDrawing<---(300;200)\n"},
        {L"OpenDrawing(300;200)\nCloseDrawing()\nCloseDrawing()", 1211,
         L"1211: Line 3: Multiple call of function: CloseDrawing()\n--->CloseDrawing<---()\n"},
        {L"OpenDrawing(300;200)\nCloseDrawing()\nBarChart()", 1200,
         L"1200: Function OpenDrawing(...) missing.\n"},
    };
    expectErrors(std::begin(cases), std::end(cases));
}

TEST(ScriptErrors, OutputStatementsPassOutsideTheDrawing)
{
    zkScriptHarness h;
    // The output statement stands before OpenDrawing and again after CloseDrawing, where BarChart
    // would give 1200. Both calls must arrive.
    EXPECT_EQ(h.run(L"SendToClipboard()\nOpenDrawing(300;200)\nCloseDrawing()\nSendToClipboard()"),
              0)
        << h.message();
    EXPECT_EQ(h.output.received.size(), 2u);
}

TEST(ScriptErrors, ArgumentCounts)
{
    // With too few arguments the arrows enclose the closing bracket, or nothing if the list is
    // empty. With too many they run from the separator before the first surplus argument to the
    // end of the list. One semicolon alone makes two empty arguments, which is too many for
    // OpenTableBeta. SaveAsEMFFile is checked for its count although no drawing is open.
    const ErrorCase cases[] = {
        {L"OpenDrawing(300)", 1100,
         L"1100: Line 1: Function \"OpenDrawing\": Too few arguments.\nOpenDrawing(300--->)<---\n"},
        {L"OpenDrawing(300;200;1;2;\"x\";1;7)", 1101,
         L"1101: Line 1: Function \"OpenDrawing\": Too many arguments.\n"
         L"OpenDrawing(300;200;1;2;\"x\";1--->;7<---)\n"},
        {L"OpenDrawing(300;200)\nCloseChart(1)", 1101,
         L"1101: Line 2: Function \"CloseChart\": Too many arguments.\nCloseChart(--->1<---)\n"},
        {L"OpenDrawing(300;200)\nOpenTableBeta(;)", 1101,
         L"1101: Line 2: Function \"OpenTableBeta\": Too many arguments.\n"
         L"OpenTableBeta(--->;<---)\n"},
        {L"OpenDrawing(300;200)\nSetDecimalPoint()", 1100,
         L"1100: Line 2: Function \"SetDecimalPoint\": Too few arguments.\n"
         L"SetDecimalPoint(---><---)\n"},
        {L"SaveAsEMFFile(\"a\";1;\"ABCD\")", 1101,
         L"1101: Line 1: Function \"SaveAsEMFFile\": Too many arguments.\n"
         L"SaveAsEMFFile(\"a\";1--->;\"ABCD\"<---)\n"},
    };
    expectErrors(std::begin(cases), std::end(cases));
}

TEST(ScriptErrors, RepeatedArgumentsAreCountedUpToTheirRepeat)
{
    // The closing bracket is left off so that both runs can use the same text: the first closes it
    // after 10000 arguments, and the second adds one more, which exceeds the limit.
    std::wstring script = L"OpenDrawing(300;200)\nChartDataLowerLimits(";
    for (int i = 0; i < 10000; ++i)
        script += i == 0 ? L"1" : L";1";
    zkScriptHarness h;
    EXPECT_EQ(h.run(script + L")"), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.size(), 10000u);
    // The harness has already run a script with OpenDrawing, but the order of calls is tracked per
    // run, so the result is the count error and not 1201.
    EXPECT_EQ(h.run(script + L";1)"), zkError::kTooManyArguments);
}

TEST(ScriptErrors, Lexical)
{
    const ErrorCase cases[] = {
        {L"OpenDrawing(300;200);", 1000,
         L"1000: Line 1: Syntax error.\nOpenDrawing(300;200)--->;<---\n"},
        {L"Open Drawing(300;200)", 1000, L"1000: Line 1: Syntax error.\n--->Open<---Drawing(300;200)\n"},
        {L"OpenDrawing \n(300;200)", 1000, L"1000: Line 1: Syntax error.\n--->OpenDrawing<---\n"},
        {L"(300;200)", 1000, L"1000: Line 1: Syntax error.\n--->(<---300;200)\n"},
        {L"OpenDrawing(300;200)\n/ x", 1000, L"1000: Line 2: Syntax error.\n--->/<--- x\n"},
        {L"OpenDrawing(300;200) /* open\n\n", 1001,
         L"1001: Line 1: Invalid comment.\nOpenDrawing(300;200) --->/*<--- open\n"},
        {L"OpenDrawing(300;200)\n/*/", 1001, L"1001: Line 2: Invalid comment.\n--->/*<---/\n"},
        {L"OpenDrawing(300;200", 1130,
         L"1130: Line 1: Function \"OpenDrawing\": Argument #1: Invalid String.\n"
         L"OpenDrawing(300;--->200<---\n"},
        {L"OpenDrawing(300;", 1130,
         L"1130: Line 1: Function \"OpenDrawing\": Invalid String.\n--->OpenDrawing(300;<---\n"},
        {L"OpenDrawing(300;200;1;2;\"x\" y)", 1130,
         L"1130: Line 1: Function \"OpenDrawing\": Argument #4: Invalid String.\n"
         L"OpenDrawing(300;200;1;2;--->\"x\" y<---)\n"},
        {L"OpenDrawing(300;200;1;2;\"x\"\"y\" \"z\")", 1130,
         L"1130: Line 1: Function \"OpenDrawing\": Argument #4: Invalid String.\n"
         L"OpenDrawing(300;200;1;2;--->\"x\"\"y\" \"<---z\")\n"},
        {L"OpenDrawing(300;200;1;2;\n\"abc)", 1130,
         L"1130: Line 2: Invalid String.\n--->\"<---abc)\n"},
        {L"OpenDrawing(300;200;1;2;\"a\\qb\")", 1130,
         L"1130: Line 1: Invalid String.\nOpenDrawing(300;200;1;2;\"a--->\\q<---b\")\n"},
        {L"OpenDrawing(300;200;1;2;\"a\\x4\")", 1000,
         L"1000: Line 1: Syntax error.\nOpenDrawing(300;200;1;2;\"a--->\\x4\"<---)\n"},
        {L"OpenDrawing(300;200;1;2;\"a\\u12", 1000,
         L"1000: Line 1: Syntax error.\nOpenDrawing(300;200;1;2;\"a--->\\u12<---\n"},
    };
    expectErrors(std::begin(cases), std::end(cases));
}

TEST(ScriptErrors, Values)
{
    // Arguments are numbered from 0 in the messages, so the height of OpenDrawing is #1. The same
    // wrong word gets different codes depending on the argument: abc is a value error for a number
    // or a text, while degs is an invalid constant where keywords are expected. For ChartData the
    // excerpt shows only the text of the argument, as in 1 2 --->x<--- 4, and not the whole
    // statement.
    const ErrorCase cases[] = {
        {L"OpenDrawing(300;20000)", 1120,
         L"1120: Line 1: Function \"OpenDrawing\": Argument #1: Value out of range.\n"
         L"OpenDrawing(300;--->20000<---)\n"},
        {L"OpenDrawing(300;abc)", 1140,
         L"1140: Line 1: Function \"OpenDrawing\": Argument #1: Value error.\n"
         L"OpenDrawing(300;--->abc<---)\n"},
        {L"OpenDrawing(300;;1)", 1170,
         L"1170: Line 1: Function \"OpenDrawing\": Argument #1: Not enough data.\n"
         L"OpenDrawing(300;---><---;1)\n"},
        {L"OpenDrawing(300;200)\nSetDecimalPoint(\"\")", 1131,
         L"1131: Line 2: Function \"SetDecimalPoint\": Argument #0: String too short.\n"
         L"SetDecimalPoint(--->\"\"<---)\n"},
        {L"OpenDrawing(300;200)\nSetThousandsSep(;3)", 1170,
         L"1170: Line 2: Function \"SetThousandsSep\": Argument #0: Not enough data.\n"
         L"SetThousandsSep(---><---;3)\n"},
        {L"OpenDrawing(300;200)\nSetDateFormat(123)", 1130,
         L"1130: Line 2: Function \"SetDateFormat\": Argument #0: Invalid String.\n"
         L"SetDateFormat(--->123<---)\n"},
        {L"OpenDrawing(300;200)\nSetDateFormat(abc)", 1140,
         L"1140: Line 2: Function \"SetDateFormat\": Argument #0: Value error.\n"
         L"SetDateFormat(--->abc<---)\n"},
        {L"OpenDrawing(300;200)\nChartDataTypes(degs)", 1160,
         L"1160: Line 2: Function \"ChartDataTypes\": Argument #0: Invalid constant.\n"
         L"ChartDataTypes(--->degs<---)\n"},
        {L"OpenDrawing(300;200)\nDateTimeOptions(1;8)", 1120,
         L"1120: Line 2: Function \"DateTimeOptions\": Argument #1: Value out of range.\n"
         L"DateTimeOptions(1;--->8<---)\n"},
        {L"OpenDrawing(300;200)\nChartData(1 2 x 4)", 1000,
         L"1000: Line 2: Function \"ChartData\": Argument #0: Syntax error.\n1 2 --->x<--- 4\n"},
        {L"OpenDrawing(300;200)\nChartData(1;nul)", 1000,
         L"1000: Line 2: Function \"ChartData\": Argument #1: Syntax error.\n--->nul<---\n"},
        {L"OpenDrawing(300;200)\nNumberOptions(;;1 20)", 1120,
         L"1120: Line 2: Function \"NumberOptions\": Argument #2: Value out of range.\n"
         L"NumberOptions(;;1 --->20<---)\n"},
    };
    expectErrors(std::begin(cases), std::end(cases));
}

TEST(ScriptErrors, GermanMessages)
{
    // A null message marks a script whose wording is not fixed here; the loop then compares the
    // parts that do not depend on the description.
    struct Case {
        const wchar_t* script;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"BarChart()", L"1200: Funktion OpenDrawing(...) fehlt.\n"},
        {L"OpenDrawing(300;200)\nBarChrt()",
         L"1010: Zeile 2: Funktionsname falsch.\n--->BarChrt<---()\n"},
        {L"OpenDrawing(300)",
         L"1100: Zeile 1: Funktion \"OpenDrawing\": Zu wenige Argumente.\nOpenDrawing(300--->)<---\n"},
        {L"OpenDrawing(300;20000)",
         L"1120: Zeile 1: Funktion \"OpenDrawing\": Argument 1: Wert ausserhalb des gueltigen "
         L"Bereichs.\nOpenDrawing(300;--->20000<---)\n"},
        {L"SaveAsPNGFile(a::b.png)", nullptr},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        h.run(c.script);
        // Where the German text is known in full it is compared directly, and the rest of the loop
        // body is skipped.
        if (c.message != nullptr) {
            EXPECT_EQ(h.message(zkLocalization::kLanguageIDGerman), c.message) << c.script;
            continue;
        }
        // Both languages share code, location and excerpt; only the words differ.
        std::wstring const english = h.message();
        // The language is chosen when the message is composed, so one run yields both texts and
        // the script need not run again.
        std::wstring const german = h.message(zkLocalization::kLanguageIDGerman);
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // message begins with this text.
        EXPECT_EQ(english.rfind(L"4011: Line 1: Function \"SaveAsPNGFile\": Argument #0: ", 0), 0u)
            << english;
        EXPECT_EQ(german.rfind(L"4011: Zeile 1: Funktion \"SaveAsPNGFile\": Argument 0: ", 0), 0u)
            << german;
        EXPECT_NE(english, german);
        std::wstring const excerpt = L"\nSaveAsPNGFile(--->a::b.png<---)\n";
        // The excerpt must be the very end of the message, so the last excerpt.size() characters
        // are cut out and compared.
        EXPECT_EQ(english.substr(english.size() - excerpt.size()), excerpt);
        EXPECT_EQ(german.substr(german.size() - excerpt.size()), excerpt);
    }
}

TEST(ScriptTexts, StatementsNeedNothingBetweenThem)
{
    zkScriptHarness h;
    // A closing bracket is enough to end a statement, and the next name may follow directly. A
    // comment with blanks around it may stand between a name and its bracket, and blanks or line
    // ends after the last statement are ignored.
    ASSERT_EQ(h.run(L"OpenDrawing /* size */ (300;200)BarChart()ChartData(1)\n  "), 0)
        << h.message();
    ASSERT_EQ(h.view.received.size(), 3u);
    EXPECT_EQ(h.view.received[1].fnIndex, zkFunction::kBarChart1D);
    EXPECT_EQ(h.view.received[2].fnIndex, zkFunction::kChartData);
}

// ---------------------------------------------------------------- lines

TEST(ScriptLines, EveryLineEndCountsOnce)
{
    const wchar_t* const endings[] = {L"\r\n", L"\n", L"\r", L"\v"};
    for (const wchar_t* end : endings) {
        std::wstring const e = end;
        zkScriptHarness h;
        EXPECT_EQ(h.run(L"OpenDrawing(300;200)" + e + L"BarChart()" + e + L"BarChrt()" + e),
                  zkError::kInvalidFunctionName);
        EXPECT_EQ(h.message(), L"1010: Line 3: Invalid function name.\n--->BarChrt<---()\n");
    }
}

TEST(ScriptLines, LinesInsideStringsCommentsAndArguments)
{
    // Only the start of the message is compared, as these cases are about the code and the line
    // number.
    struct Case {
        const wchar_t* script;
        const wchar_t* firstLine;
    };
    const Case cases[] = {
        {L"OpenDrawing(300;200;1;2;\"a\r\nb\")\r\nBarChrt()", L"1010: Line 3:"},
        {L"/* one\r\n two\r\n three */ OpenDrawing(300;200)\r\nBarChrt()", L"1010: Line 4:"},
        {L"// note\r\nOpenDrawing(300;\r\n200)\r\n\r\nBarChrt()", L"1010: Line 5:"},
        {L"OpenDrawing\r\n(300;200)\r\nBarChrt()", L"1010: Line 3:"},
        {L"OpenDrawing(300;200)\r\n\r\nOpenDrawing(300;200", L"1201: Line 3:"},
        {L"OpenDrawing(300;200)\r\nSetDateFormat(\"x\"\r\n", L"1130: Line 2:"},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        h.run(c.script);
        EXPECT_EQ(h.message().rfind(c.firstLine, 0), 0u) << c.script << L" -> " << h.message();
    }
}

// ---------------------------------------------------------------- argument texts

TEST(ScriptTexts, ArgumentTextsAsTheReceiverSeesThem)
{
    struct Case {
        const wchar_t* argument;
        const wchar_t* stored;
    };
    const Case cases[] = {
        {L"\"a  b \"", L"a  b "},
        {L"\"say \"\"hi\"\"\"", L"say \"hi\""},
        {L"\u201Chi\u201D", L"hi"},
        {L"\u201Ehi\u201C", L"hi"},
        {L"\u2018it's\u2019", L"it's"},
        {L"\"\\x41\\x0A\\u20AC\"", L"A\u20AC"},
        // A character above U+FFFF as the escapes of its UTF-16 pair is one character; a half
        // without its partner is none.
        {L"\"\\ud83d\\ude00 \\uD835\\uDEFC\"", L"\U0001F600 \U0001D6FC"},
        {L"\"a\\ud83d b\\ude00c\\ud83d\"", L"a\uFFFD b\uFFFDc\uFFFD"},
        {L"\"\\ud83d\\ud83d\\ude00\"", L"\uFFFD\U0001F600"},
        {L"\"\\ud83d\\u0041\"", L"\uFFFDA"},
        {L"\"\\ud83d\\x41\"", L"\uFFFDA"},
        {L"\"a\\tb\\\\c\\\"d\"", L"a\tb\\c\"d"},
        {L"\"line\\nbreak\"", L"line\rbreak"},
        {L"/* c */ \"x\" // c\n", L"x"},
        {L"\"abc def\\\\ghi\"\"jkl\u2019mno\"", L"abc def\\ghi\"jkl\u2019mno"},
        {L"\u201Cone \u201E two\u201D", L"one \u201E two"},
        {L"\"tab\there\"", L"tab\there"},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        // The file name of OpenDrawing serves as the probe: it is a text argument that can be read
        // back from the settings after the run.
        std::wstring const script =
            std::wstring(L"OpenDrawing(300;200;0;0;") + c.argument + L")";
        ASSERT_EQ(h.run(script), 0) << script << L" " << h.message();
        EXPECT_EQ(h.settings.getFileName(), c.stored) << script;
    }
}

// Blanks of every kind, line ends, comments and quotes between a series' plain characters.
TEST(ScriptTexts, DataTextsMixingPlainCharactersWithBlanksCommentsAndQuotes)
{
    struct Case {
        const wchar_t* data;
        const wchar_t* stored;
    };
    const Case cases[] = {
        {L"50 62 72", L"50 62 72"},
        {L"1\t2\u00A03\v4  5   ", L"1 2 3 4 5"},
        {L"1\r\n2 \n 3\n", L"1 2 3"},
        {L"12/* note */34 //rest\n5", L"1234 5"},
        {L"10 \"20\" \u201C30\u201D 40", L"10 20 30 40"},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        // The second argument, 7, shows that the first one ended at its semicolon, whatever
        // blanks, comments or quotes came before it.
        std::wstring const script = std::wstring(L"OpenDrawing(300;200)\nChartData(") + c.data + L";7)";
        ASSERT_EQ(h.run(script), 0) << script << L" " << h.message();
        ASSERT_EQ(h.view.last().arguments.size(), 2u) << script;
        EXPECT_EQ(h.view.last().arguments.at(0).text, c.stored) << script;
        EXPECT_EQ(h.view.last().arguments.at(1).text, L"7") << script;
    }
}

TEST(ScriptTexts, SlashesAreDataOnlyWhereDatesMayStand)
{
    zkScriptHarness h;
    // A slash between digits belongs to a date here and does not start a comment. At the start of
    // a value, in the argument of SetDateFormat or after a closing bracket it is a syntax error,
    // as the runs below show.
    EXPECT_EQ(h.run(L"OpenDrawing(300;200)\nChartData(12/31/2009 1/2/2010)"), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(0).text, L"12/31/2009 1/2/2010");
    EXPECT_EQ(h.run(L"OpenDrawing(300;200)\nChartData(/1)"), zkError::kSyntaxError);
    EXPECT_EQ(h.message(),
              L"1000: Line 2: Function \"ChartData\": Argument #0: Syntax error.\n--->/1<---\n");
    EXPECT_EQ(h.run(L"OpenDrawing(300;200)\nSetDateFormat(1/2)"), zkError::kSyntaxError);
    EXPECT_EQ(h.run(L"OpenDrawing(300;200)\nChartData(1)/"), zkError::kSyntaxError);
}

TEST(ScriptTexts, EmptyArgumentLists)
{
    struct Case {
        const wchar_t* list;
        std::size_t arguments;
    };
    // Blanks alone do not make an argument, so (  ) has none. A semicolon makes two, even if both
    // sides are empty.
    const Case cases[] = {{L"()", 0}, {L"(  )", 0}, {L"(;)", 2}, {L"( ; 5 )", 2}};
    for (const Case& c : cases) {
        zkScriptHarness h;
        ASSERT_EQ(h.run(std::wstring(L"OpenDrawing(300;200)\nChartData") + c.list), 0)
            << c.list << L" " << h.message();
        EXPECT_EQ(h.view.last().arguments.size(), c.arguments) << c.list;
    }
}

} // namespace

namespace {

// Malformed texts at every place a reader can stop: each ends the run with its error.
TEST(ScriptErrors, TextsCutAnywhereEndWithAnError)
{
    struct Case {
        const wchar_t* script;
        short code;
    };
    const Case cases[] = {
        {L"OpenDrawing(300;200;1;2;\"a\\", 1130},
        {L"OpenDrawing(300;200;1;2;\"a\\x", 1000},
        {L"OpenDrawing(300;200;1;2;\"", 1130},
        {L"OpenDrawing(300;200;1;2;\u201Cx\u2019)", 1130},
        {L"OpenDrawing", 1000},
        {L"OpenDrawing(", 1130},
        {L"OpenDrawing(300;200)(", 1000},
        {L"OpenDrawing(300;200))", 1000},
        {L"OpenDrawing(300;200)\n/", 1000},
        {L"OpenDrawing(300;200)\n/*", 1001},
        {L"OpenDrawing(300;200)\n\u00E9", 1000},
        {L"OpenDrawing(300;200)\nBar/*x*/Chart()", 1010},
        {L"Bar/*x*/Chart()", 1200},
        {L"OpenDrawing(300;200)\n\x0001()", 1000},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        EXPECT_EQ(h.run(c.script), c.code) << c.script << L" " << h.message();
    }
    // A NUL inside the text is an ordinary character, not its end.
    zkScriptHarness h;
    // The length is given because the constructor would otherwise stop at the NUL: 20 characters
    // for the statement, one for the line end and one for the NUL make 22. Without the NUL the
    // script would be valid and the check would fail.
    EXPECT_EQ(h.run(std::wstring(L"OpenDrawing(300;200)\n\0", 22)), zkError::kSyntaxError);
}

} // namespace
