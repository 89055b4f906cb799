// The syntax topics: laid out for the fixed-width topic area, so the tests hold the exact lines,
// their indents and the width; the prose between them is free.
#include <gtest/gtest.h>

#include <zkplatform/textfunctions.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../DescriptionShape.h"
#include "Descriptions.h"

namespace {

// Compares whole lines, so a wrong indent, a changed trailing remark or an extra blank makes the
// answer false. A plain find() on the text would accept the same words at any column.
bool holdsLine(const std::string& text, const std::string& line) {
  for (const std::string& l : linesOf(text))
    if (l == line) return true;
  return false;
}

// Spells an indent as a number, so it can be checked against a column. Pass zero or more: a
// negative n would turn into a huge size in the cast and the string constructor would throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// One row for each syntax topic, shared by the tests that walk all three. The last line is a
// std::string because blanks() builds part of it, which also means blanks() has to stand above the
// table. The ~ in the raw strings is needed where the text itself contains )" as in "(x=%1;
// y=%2)", which would end a plain raw string early.
const struct Topic {
  const char* name;
  // A function, not a stored text, so that a test can ask for the text twice and compare the two
  // answers.
  std::string (*text)();
  // Here lines includes the empty ones, and the heading counts as a block. With single empty lines
  // between blocks, Functions has 5 blocks, so 4 of its 29 lines are empty and 25 carry text.
  // Adding a block therefore raises blocks by one and lines by its own lines plus one.
  std::size_t blocks, lines;
  const char* first;
  std::string last;
} kTopics[] = {
    {"Functions", Descriptions::getDescSyntaxFunctions, 5, 29, "Functions:", blanks(15) + "CloseDrawing()"},
    {"Arguments", Descriptions::getDescSyntaxArguments, 21, 123, "Arguments:",
     "     BorderStyle(all;;2 9 4 2 4) // dash-dotted line"},
    {"Miscellaneous", Descriptions::getDescSyntaxMiscellaneous, 7, 35, "Miscellaneous:",
     blanks(12) + R"~(zkGR_GetMouse("(x=%1; y=%2)")// returns e.g.:(x=419; y=253))~"},
};

// Pins the frame of each topic: its size, both ends and the separation of its blocks. Wording in
// between may change freely as long as the counts stay the same.
TEST(SyntaxTopics, HeadingFirstLastExampleLastAndBlocksApart) {
  for (const Topic& t : kTopics) {
    SCOPED_TRACE(t.name);
    const std::string text = t.text();
    const std::vector<std::string> lines = linesOf(text);
    EXPECT_EQ(lines.size(), t.lines);
    EXPECT_EQ(lines.front(), t.first);
    // The heading stands alone as the first block, so the second line has to be the empty
    // separator.
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines.back(), t.last);
    const Shape shape = shapeOf(text);
    EXPECT_TRUE(shape.wellFormed);  // no empty line at either end, never two in a row
    EXPECT_EQ(shape.paragraphs, t.blocks);
    // A second call has to give the same text, so nothing may pile up or change between calls.
    EXPECT_EQ(text, t.text());
  }
}

// Checks line by line what has to hold for any wording, so new prose is covered without a new
// table row.
TEST(SyntaxTopics, LinesFitTheAreaAndItemsKeepTheirIndent) {
  for (const Topic& t : kTopics) {
    SCOPED_TRACE(t.name);
    const std::vector<std::string> lines = linesOf(t.text());
    // Starts after the heading, which stands at column 0 and would fail the indent check below.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      SCOPED_TRACE(line);
      // CharCount instead of size(), because these topics hold characters beyond ASCII. In UTF-8 a
      // long dash takes three bytes, so a byte count would reject lines that still fit.
      EXPECT_LE(zkplatform::CharCount(line), 71u);
      // Has to come before back(), which is undefined on an empty string.
      if (line.empty()) continue;
      EXPECT_NE(line.back(), ' ');
      // rfind with position 0 can only match at the start, so this is a prefix test. A line opens
      // an item with "- " or continues one with at least two blanks; deeper indents pass too, as
      // they begin with two blanks.
      EXPECT_TRUE(line.rfind("- ", 0) == 0 || line.rfind("  ", 0) == 0);
      EXPECT_EQ(line.find('\t'), std::string::npos);
    }
  }
}

// Holds the lines whose columns carry meaning. Each is looked up anywhere in its topic, so lines
// may move within the text but may not shift sideways.
TEST(SyntaxTopics, ExampleNotationAndTableLinesStandExactlyAtTheirIndents) {
  const struct { std::string (*text)(); std::string line; } cases[] = {
      {Descriptions::getDescSyntaxFunctions, "  For example: BORDERSTYLE(all;POLY;2;darkblue) // allowed"},
      {Descriptions::getDescSyntaxFunctions, blanks(15) + "Borderstyle(All;Poly;3;DARKBLUE) // no error"},
      {Descriptions::getDescSyntaxFunctions, "  For example: AddSymbol(100;150;bullet;10;1;darkGray)"},
      {Descriptions::getDescSyntaxFunctions, "  For example: OpenDrawing(400;300)"},
      {Descriptions::getDescSyntaxFunctions, blanks(17) + "ChartData(12 45 23 -10 34)  // is ignored"},
      {Descriptions::getDescSyntaxFunctions, blanks(17) + "FillStyle(1;red)            // is ignored"},
      {Descriptions::getDescSyntaxFunctions, blanks(17) + R"~(AddText(200;280;"Copyright"))~"},
      {Descriptions::getDescSyntaxArguments, "- ChartData() function:"},
      {Descriptions::getDescSyntaxArguments, "  Examples: LegendBackground(white;;2;;;3)"},
      {Descriptions::getDescSyntaxArguments, blanks(12) + "LegendBackground()"},
      {Descriptions::getDescSyntaxArguments, "  For example: ChartData(12 98.3 null 8 Null NULL 7.23 -0.67)"},
      {Descriptions::getDescSyntaxArguments, R"~(  For example: TitleText("""A""BC""") produces "A"BC".)~"},
      {Descriptions::getDescSyntaxArguments, blanks(15) + R"~(TitleText("\"A\"BC\"") produces "A"BC".)~"},
      {Descriptions::getDescSyntaxArguments, R"~(  For example: TitleText("Chart 1\nOverview") // "\n"...new line)~"},
      {Descriptions::getDescSyntaxArguments, blanks(15) + "FillStyle(1;darkRed,200) // Error, not allowed!"},
      {Descriptions::getDescSyntaxArguments, "  #RRGGBB,#rrggbb,#RRGGBBAA,#rrggbbaa."},
      {Descriptions::getDescSyntaxArguments, "  [ 1 angle isScalableFlag offset1 r1 g1 b1 a1 offset2 r2 g2 b2 a2... ]"},
      {Descriptions::getDescSyntaxArguments, "  [ 2 cx cy offset1 r1 g1 b1 a1 offset2 r2 g2 b2 a2... ]"},
      {Descriptions::getDescSyntaxArguments, "  Background(1 45 1 0 255 0 0 255 .5 255 255 0 255 1 0 0 255 255;;0)"},
      {Descriptions::getDescSyntaxArguments, "  FillStyle(1;2 .5 .5 .4 0 155 99 255 .8 0 255 255 255 1 0 155 155 255)"},
      {Descriptions::getDescSyntaxArguments, R"~(  For example: BackgroundPict(resource;"12"))~"},
      {Descriptions::getDescSyntaxArguments, blanks(12) + R"~(BackgroundPict(file;"Macintosh HD/Picts/Pict_01.pdf"))~"},
      {Descriptions::getDescSyntaxArguments, "     LineStyle(1;poly;1)         // solid line (default)"},
      {Descriptions::getDescSyntaxMiscellaneous, "- Comments:"},
      {Descriptions::getDescSyntaxMiscellaneous, "      MajorGridLineWidths(y;x;0) /* hide vertical grid lines */"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \t.......tab character)~"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \r.......carriage return (\r is equivalent to \n))~"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \\.......backslash)~"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \".......quote (\" is equivalent to ""))~"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  \uXXXX...Unicode character (hexadecimal))~"},
      {Descriptions::getDescSyntaxMiscellaneous, blanks(12) + R"~(LegendTexts("Category ""A""")        // Category "A")~"},
      {Descriptions::getDescSyntaxMiscellaneous, blanks(12) + "TitleText(\"Group \\u03b1\")            // \\u03b1 = \"\u03b1\""},
      {Descriptions::getDescSyntaxMiscellaneous, blanks(12) + "AddText(5;50;\"\\u00A9Quobe Software\") // \\u00A9 = \"\u00a9\""},
      {Descriptions::getDescSyntaxMiscellaneous, "  zkGR_GetVersion(type) with type = 1: long version string"},
      {Descriptions::getDescSyntaxMiscellaneous, blanks(29) + "type = 2: short version string"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  Examples: zkGR_GetVersion(1) // returns, for example: "zkGRAPH 3.4.6")~"},
      {Descriptions::getDescSyntaxMiscellaneous, R"~(  Examples: zkGR_GetMouse("")            // returns x y, e.g.: 419 253)~"},
  };
  // On failure the wanted line is printed, as EXPECT_TRUE alone would only report false.
  for (const auto& c : cases) EXPECT_TRUE(holdsLine(c.text(), c.line)) << c.line;
}

// Works in two directions: the finds prove that each of the six special characters really occurs,
// and the loop at the end proves that no other character beyond ASCII does.
TEST(SyntaxTopics, EscapesStayLiteralAndTheCharactersBeyondAsciiComeOutWhole) {
  const std::string misc = Descriptions::getDescSyntaxMiscellaneous();
  // The topic explains \t as a backslash and a letter. A real tab here would mean that an escape
  // was turned into its character on the way.
  EXPECT_EQ(misc.find('\t'), std::string::npos);
  EXPECT_NE(misc.find(R"(\n)"), std::string::npos);
  // Looks for the character itself followed by the closing quote. The written-out escape ends in
  // the digit 1 before its quote, so it can't satisfy this.
  EXPECT_NE(misc.find("\u03b1\""), std::string::npos);
  EXPECT_NE(misc.find("\u00a9\""), std::string::npos);
  const std::string arguments = Descriptions::getDescSyntaxArguments();
  EXPECT_NE(arguments.find("(\u201d\u201c)"), std::string::npos);
  EXPECT_NE(arguments.find("\"File>FileOptions\u2026>Text\""), std::string::npos);
  EXPECT_NE(Descriptions::getDescSyntaxFunctions().find("\u2014"), std::string::npos);
  // Nothing beyond ASCII but the six characters the layout allows.
  const std::u32string allowed = U"\u2014\u201d\u201c\u2026\u03b1\u00a9";
  // A new special character in any topic has to be added to the allowed set first, or this loop
  // fails with the topic's name and the code.
  for (const Topic& t : kTopics) {
    for (const char32_t code : codePoints(t.text())) {
      if (code >= 0x80) {
        EXPECT_NE(allowed.find(code), std::u32string::npos) << t.name << " U+" << std::hex << static_cast<unsigned>(code);
      }
    }
  }
}

// Color stops are explained once for each of the two gradients. Rewording one of the passages
// without the other fails here.
TEST(SyntaxTopics, BothGradientsTakeTheirColorStopsInTheSameWords) {
  const std::vector<std::string> lines = linesOf(Descriptions::getDescSyntaxArguments());
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find("Color stops") != std::string::npos) at.push_back(i);
  // ASSERT, since at[0] and at[1] are read next; with fewer hits those reads would run past the
  // vector.
  ASSERT_EQ(at.size(), 2u);
  // Compares the line that names the color stops and the two after it.
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(lines[at[0] + k], lines[at[1] + k]);
}

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and never
// reach 0x80. An empty text counts as ASCII. For a text that passes, size() is also its number of
// characters, which the width checks below build on.
bool isAscii(const std::string& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// This topic is held by line number, so inserting or removing a line means renumbering the empty
// lines and the exact rows below it as well as changing the total.
TEST(ErrorTopics, GeneralKeepsItsTableLevelsAndExamplesOnTheirLines) {
  const std::string text = Descriptions::getDescErrorGeneral();
  const std::vector<std::string> lines = linesOf(text);
  // Stops the test on a wrong count, because the fixed line numbers below, up to 42, are used as
  // indexes.
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_TRUE(shapeOf(text).wellFormed);
  EXPECT_EQ(shapeOf(text).paragraphs, 8u);
  EXPECT_TRUE(isAscii(text));
  // Counts from 1 so that n agrees with the line numbers in the table and in the failure messages.
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    const std::string& line = lines[n - 1];
    // Seven empty lines, which part the text into the 8 paragraphs expected above.
    const bool empty = n == 2 || n == 11 || n == 14 || n == 26 || n == 32 || n == 35 || n == 40;
    EXPECT_EQ(line.empty(), empty) << "line " << n;
    EXPECT_LE(line.size(), 71u) << line;
    if (!line.empty()) {
      EXPECT_NE(line.back(), ' ') << line;
    }
    EXPECT_EQ(line.find('\t'), std::string::npos);
  }
  // The examples follow from the flag table: "103" sets the alert sound to 1, the error code to 0
  // and the description to 3, exactly the three defaults. "110$$" asks for sound and code without
  // a description and puts $$ in front, hence $$1180. The level lines are indented by 17, the
  // length of "descriptionFlag: ".
  const struct { std::size_t line; std::string text; } exact[] = {
      {1, "General:"},
      {15, blanks(32) + "range" + blanks(4) + "default"},
      {16, R"~(flags[1]:   doPlayAlertSound     0..1      "1")~"},
      {17, R"~(flags[2]:   doShowErrorCode      0..1      "0")~"},
      {18, R"~(flags[3]:   descriptionFlag      0..5      "3")~"},
      {19, "flags[4..]: messagePrefix" + blanks(18) + R"("")"},
      {20, R"~(descriptionFlag: "0"...no description)~"},
      {21, blanks(17) + R"~("1"...basic info)~"},
      {22, blanks(17) + R"~("2"...basic info + location)~"},
      {23, blanks(17) + R"~("3"...basic info + location + erroneous script part)~"},
      {24, blanks(17) + R"~("4"...reserved)~"},
      {25, blanks(17) + R"~("5"...reserved)~"},
      {27, "Examples:"},
      {28, R"~(zkGR_GetErrorMessage("103")   // default.)~"},
      {29, R"~(zkGR_GetErrorMessage("110")   // play sound and show only error code.)~"},
      {30, R"~(zkGR_GetErrorMessage("110$$") // play sound and show error code,)~"},
      {31, blanks(30) + "// e.g. $$1180"},
      {41, "     English: zkGR_SetLanguage(0)"},
      {42, "     German:  zkGR_SetLanguage(1)"},
  };
  for (const auto& e : exact) EXPECT_EQ(lines[e.line - 1], e.text) << "line " << e.line;
  // States the table's columns as numbers: name at 12, range at 33, default at 43. The heading's
  // "range" begins at 32 and its "default" at 41, so the headings stand slightly left of their
  // values.
  EXPECT_EQ(lines[16 - 1].find("doPlayAlertSound"), 12u);
  EXPECT_EQ(lines[16 - 1].find("0..1"), 33u);
  EXPECT_EQ(lines[16 - 1].find('"'), 43u);
  // The wanted ending is 18 characters long. The size is tested first because size() - 18 would
  // wrap around on a shorter line and compare() would throw.
  EXPECT_TRUE(lines[13 - 1].size() >= 18 && lines[13 - 1].compare(lines[13 - 1].size() - 18, 18, "is of type string!") == 0);
  EXPECT_NE(lines[34 - 1].find(R"((""))"), std::string::npos);
}

// Each row is a blank, four digits, a colon, a blank and the message, so the digits sit at 1 to 4
// and the message starts at 7.
TEST(ErrorTopics, CodesListOneCodeALineInAscendingOrder) {
  const std::string text = Descriptions::getDescErrorCodes();
  const std::vector<std::string> lines = linesOf(text);
  // Heading, empty line and 57 codes. A new code raises this number.
  ASSERT_EQ(lines.size(), 59u);
  EXPECT_TRUE(isAscii(text));
  EXPECT_EQ(lines[0], " Error codes:");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " 1000: Syntax error.");
  EXPECT_EQ(lines.back(), " 5012: Index out of range.");
  EXPECT_EQ(shapeOf(text).paragraphs, 2u);  // the one empty line is the second
  EXPECT_EQ(text, Descriptions::getDescErrorCodes());
  int previous = 0;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE(line);
    EXPECT_LE(line.size(), 48u);
    // Guarantees at least one character of message and keeps the substr() calls below within the
    // line.
    ASSERT_GE(line.size(), 8u);
    EXPECT_EQ(line.substr(5, 2), ": ");
    const int code = std::stoi(line.substr(1, 4));
    // Strictly greater, so a code listed twice fails as well as one out of order.
    EXPECT_GT(code, previous);
    previous = code;
    // These two messages end with a function's name and its parentheses, so the last two
    // characters are compared instead of the full stop.
    const bool call = code == 1201 || code == 1211;
    EXPECT_EQ(line.substr(line.size() - (call ? 2 : 1)), call ? "()" : ".");
  }
  // Samples with their exact wording; the loop above only checks form and order.
  for (const char* line : {" 1150: Clipboard contains invalid data.", " 1180: Cannot find resource.",
                           " 1220: Cannot open new view.", " 1300: Invalid axis index.", " 2000: Invalid format.",
                           " 2400: Path error.", " 4000: File not found.", " 4014: Directory not found.",
                           " 5000: Out of memory."})
    EXPECT_TRUE(holdsLine(text, line)) << line;
}

// Expected layout of a topic fixed line by line. The width is in bytes, which equals characters
// here because the test also demands ASCII. The list of empty lines has to be complete, as every
// line is checked against it, while exact names only the lines whose wording or columns matter.
struct Fixed {
  const char* name;
  std::string (*text)();
  std::size_t lines, width;
  std::vector<std::size_t> empty;  // line numbers, from 1
  std::vector<std::pair<std::size_t, std::string>> exact;
};

// The blanks() counts put the columns in place. In the number examples "1234.5678" plus 13 blanks
// puts the format at 22, and "|u|" with its quotes plus 17 puts the result at 44; a leading plus
// sign stands one column earlier, at 43. In the date examples the format starts at 19 and the
// result at 43. When a format text grows by a character, the blanks after it shrink by one.
const Fixed kFormatTopics[] = {
    {"number definition", Descriptions::getDescNumberFormatDefinition, 29, 68, {2, 4, 8, 12, 16},
     {{1, "General structure:"},
      {3, R"~("[text] | [+][power]specifier precision | [text]")~"},
      {17, "- Specifiers: (required)"},
      {18, blanks(10) + "u  Default format. (max. 6 digits)"},
      {21, blanks(9) + "e/E Scientific notation."},
      {22, blanks(9) + "g/G Scientific notation is used if the exponent is"},
      {23, blanks(13) + "less than -4 or greater than or equal to the precision;"},
      {24, blanks(13) + "otherwise f-format is used."},
      {26, blanks(13) + "exponents in multiples of three)."},
      {27, "- Precision: 0..9 (required, except for u-format)"},
      {28, "-         +: Number always displayed with a sign. (optional)"},
      {29, "-     Power: -9..9 Multiply number by 10th power. (optional)"}}},
    {"number examples", Descriptions::getDescNumberFormatExamples, 30, 55, {2, 16, 21, 27},
     {{1, "Examples:"},
      {3, "  number" + blanks(10) + "format specifier" + blanks(10) + "result"},
      {4, "1234.5678" + blanks(13) + R"("|u|")" + blanks(17) + "1234.57"},
      {10, blanks(22) + R"("|f0|")" + blanks(16) + "1235."},
      {15, blanks(22) + R"("|i4|")" + blanks(16) + "0"},
      {19, blanks(22) + R"("|+f1|")" + blanks(14) + "+1234.6"},
      {23, blanks(22) + R"("|+1E3|")" + blanks(13) + "+1.235E+04"},
      {25, "0.00000012345678" + blanks(6) + R"("|g4|")" + blanks(16) + "0.1235e-06"},
      {29, "1234567.89" + blanks(12) + R"("|-6f2| Mill $")" + blanks(7) + "1.23 Mill $"},
      {30, "12.3456" + blanks(15) + R"~("(|+f2|)")~" + blanks(13) + "(+12.35)"}}},
    {"date definition", Descriptions::getDescDateTimeFormatDefinition, 58, 61, {2, 4, 8, 12, 17, 26, 39, 47},
     {{1, "General structure:"},
      {3, R"~("[text] | specifiers | [text]")~"},
      {9, "Year specifiers:"},
      {10, "YY   year without century"},
      {13, "Quarter specifier:"},
      {16, "QX quarter + English ordinal suffix, not localized, uppercase"},
      {18, "Month specifiers:"},
      {25, "MONTH month name, localized, uppercase"},
      {27, "Week specifiers:"},
      {28, "W" + blanks(7) + "weekday index (Sunday=1, Monday=2,..., Saturday=7)"},
      {29, "WY      week of year (1..53), The starting day is defined"},
      {30, blanks(8) + "by DateTimeOptions()"},
      {37, "Weekday weekday name, localized"},
      {38, "WEEKDAY weekday name, localized, uppercase"},
      {40, "Day specifiers:"},
      {46, "DX  English ordinal suffix, not localized, uppercase"},
      {48, "Time specifiers:"},
      {49, "h    hour in 24-hour format (0..23)"},
      {58, "AMPM AM or PM (in combination with h12 or hh12)"}}},
    {"date examples", Descriptions::getDescDateTimeFormatExamples, 12, 56, {2, 7, 11},
     {{1, "Examples:"},
      {3, "date/time" + blanks(10) + "format specifier" + blanks(8) + "result"},
      {4, "7/31/2012" + blanks(10) + R"("|M/D/YY|")" + blanks(14) + "7/31/12"},
      {6, blanks(19) + R"("|YYYYMMDD|")" + blanks(12) + "20120731"},
      {10, blanks(19) + R"("Time:|h:mm:ss|")" + blanks(8) + "Time: 1:58:04"},
      {12, "14:05:32" + blanks(11) + R"("|h12:mm ampm|")" + blanks(9) + "2:05 pm"}}},
};

TEST(FormatTopics, LinesEmptyLinesAndColumnsStandWhereTheLayoutPutsThem) {
  for (const Fixed& t : kFormatTopics) {
    SCOPED_TRACE(t.name);
    const std::string text = t.text();
    EXPECT_EQ(text, t.text());
    EXPECT_TRUE(isAscii(text));
    EXPECT_TRUE(shapeOf(text).wellFormed);
    const std::vector<std::string> lines = linesOf(text);
    // Has to hold before the exact rows are read, since their line numbers index the vector
    // without a check.
    ASSERT_EQ(lines.size(), t.lines);
    for (std::size_t n = 1; n <= lines.size(); ++n) {
      const std::string& line = lines[n - 1];
      // Tested both ways: a listed line that carries text fails, and so does an empty line that
      // isn't listed.
      const bool empty = std::find(t.empty.begin(), t.empty.end(), n) != t.empty.end();
      EXPECT_EQ(line.empty(), empty) << "line " << n;
      EXPECT_LE(line.size(), t.width) << line;
      EXPECT_EQ(line.find('\t'), std::string::npos);
      if (!line.empty()) {
        EXPECT_NE(line.back(), ' ') << line;
      }
    }
    for (const auto& [n, line] : t.exact) EXPECT_EQ(lines[n - 1], line) << "line " << n;
  }
}

// Signs hang to the left so that the numbers themselves line up: 1234.57 starts at 44, and in
// +1234.6 the plus is at 43 and the 1 at 44. A result in parentheses such as (+12.35) has its
// opening parenthesis at 44.
TEST(FormatTopics, EveryResultsDigitsBeginInOneColumn) {
  const std::vector<std::string> lines = linesOf(Descriptions::getDescNumberFormatExamples());
  // Skips the title, the empty line and the column headings.
  for (std::size_t n = 4; n <= lines.size(); ++n) {
    const std::string& line = lines[n - 1];
    if (line.empty()) continue;
    SCOPED_TRACE(line);
    // Column 44 is the furthest one read below, so the line has to be longer than that.
    ASSERT_GT(line.size(), 44u);
    const bool sign = line[43] == '+';
    EXPECT_EQ(line[42], ' ');
    EXPECT_NE(line[44], ' ');
    // The column just before the result must be blank: 42 when a plus sign leads, otherwise 43.
    EXPECT_EQ(line[sign ? 42 : 43], ' ');
    EXPECT_EQ(line[22], '"');
  }
}

}  // namespace
