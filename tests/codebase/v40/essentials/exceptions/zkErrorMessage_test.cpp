/*
 * Checks how zkError assembles its message from code, location, description and details under a
 * short format text. The first character of that text turns the code on, the second picks the
 * detail level, and the rest is a prefix. Tables of cases run one error through the levels and
 * format shapes, while smaller tests cover the empty error, free text, and the zkRuntimeError and
 * zkParsingError parts on their own. The last tests look at zkErrorTexts directly, both its
 * getters and its dump.
 */
#include "zkError.h"
#include "zkErrorTexts.h"
#include "zkTraceCapture.h"
#include "zkLocalization.h"
#include "zkParsingError.h"
#include "zkRuntimeError.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

constexpr short kEnglish = zkLocalization::kLanguageIDEnglishUS;
constexpr short kGerman = zkLocalization::kLanguageIDGerman;

// One error and its message at each level. The error is built by a function, so every case starts
// from a fresh zkError and can use whichever form of set() it needs.
struct LevelCase {
    char const* name;
    std::function<void(zkError&)> fill;
    short language;
    std::wstring code;                 // what "code first" puts in front of the body
    std::array<std::wstring, 5> body;  // the message at detail levels 1 to 5, no code
};

// What each level adds: 1 is the description, 2 puts the location in front, 3 appends the script
// part, 4 the third kind of text such as "zkFile/open/1", and 5 the last one, such as "chart.png".
// A level with nothing to add repeats the one before, so plain and runtime errors look alike at
// levels 1 to 3 and the German parsing case from 3 to 5.
std::vector<LevelCase> const kLevelCases = {
    {"parsing, English",
     [](zkError& e) {
         // No argument number is given here, so the location ends after the function name. The
         // German case below passes 2L and gets "Argument 2: " as well.
         e.set(zkError::kTooManyArguments, 3L, L"BarChart", L"BarChart(1,2,3)", L"zkScript/run/4");
     },
     kEnglish, L"1101: ",
     {L"Too many arguments.\n",
      L"Line 3: Function \"BarChart\": Too many arguments.\n",
      L"Line 3: Function \"BarChart\": Too many arguments.\nBarChart(1,2,3)\n",
      L"Line 3: Function \"BarChart\": Too many arguments.\nBarChart(1,2,3)\nzkScript/run/4\n",
      L"Line 3: Function \"BarChart\": Too many arguments.\nBarChart(1,2,3)\nzkScript/run/4\n"}},
    {"parsing, German",
     [](zkError& e) { e.set(zkError::kOutOfRange, 7L, L"SetColor", 2L, L"SetColor(1,300)"); },
     kGerman, L"1120: ",
     {L"Wert ausserhalb des gueltigen Bereichs.\n",
      L"Zeile 7: Funktion \"SetColor\": Argument 2: Wert ausserhalb des gueltigen Bereichs.\n",
      L"Zeile 7: Funktion \"SetColor\": Argument 2: Wert ausserhalb des gueltigen Bereichs.\n"
      L"SetColor(1,300)\n",
      L"Zeile 7: Funktion \"SetColor\": Argument 2: Wert ausserhalb des gueltigen Bereichs.\n"
      L"SetColor(1,300)\n",
      L"Zeile 7: Funktion \"SetColor\": Argument 2: Wert ausserhalb des gueltigen Bereichs.\n"
      L"SetColor(1,300)\n"}},
    {"plain, English",
     [](zkError& e) { e.set(zkError::kFileNotFound, L"zkFile/open/1", L"chart.png"); },
     kEnglish, L"4000: ",
     {L"File not found.\n", L"File not found.\n", L"File not found.\n",
      L"File not found.\nzkFile/open/1\n", L"File not found.\nzkFile/open/1\nchart.png\n"}},
    {"plain, German",
     [](zkError& e) { e.set(zkError::kFileNotFound, L"zkFile/open/1", L"chart.png"); },
     kGerman, L"4000: ",
     {L"Datei nicht gefunden.\n", L"Datei nicht gefunden.\n", L"Datei nicht gefunden.\n",
      L"Datei nicht gefunden.\nzkFile/open/1\n",
      L"Datei nicht gefunden.\nzkFile/open/1\nchart.png\n"}},
    {"runtime, English",
     [](zkError& e) { e.set(zkError::kQuickDrawError, short(-108), L"zkGWorld/new/2", L"640x480"); },
     kEnglish, L"-6000: ",
     {L"QuickDraw error  (-108)\n", L"QuickDraw error  (-108)\n", L"QuickDraw error  (-108)\n",
      L"QuickDraw error  (-108)\nzkGWorld/new/2\n",
      L"QuickDraw error  (-108)\nzkGWorld/new/2\n640x480\n"}},
    {"runtime, German",
     [](zkError& e) { e.set(zkError::kQuickDrawError, short(-108), L"zkGWorld/new/2", L"640x480"); },
     kGerman, L"-6000: ",
     {L"QuickDraw Fehler  (-108)\n", L"QuickDraw Fehler  (-108)\n", L"QuickDraw Fehler  (-108)\n",
      L"QuickDraw Fehler  (-108)\nzkGWorld/new/2\n",
      L"QuickDraw Fehler  (-108)\nzkGWorld/new/2\n640x480\n"}},
};

TEST(zkErrorMessage, EachLevelWithAndWithoutTheCode)
{
    for (LevelCase const& c : kLevelCases) {
        zkError error;
        c.fill(error);
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(std::string(c.name) + ", level " + std::to_string(level));
            // Makes the level a character: level 3 becomes "3", and the formats are then "03"
            // without the code and "13" with it.
            std::wstring const digit(1, wchar_t(L'0' + level));
            std::wstring const& body = c.body[std::size_t(level - 1)];
            EXPECT_EQ(error.getErrorMessage(c.language, L"0" + digit), body);
            // The code goes in front of the whole body once, "1101: " at every level, and changes
            // nothing else.
            EXPECT_EQ(error.getErrorMessage(c.language, L"1" + digit), c.code + body);
        }
    }
}

// A format text and the message it must give. Missing characters fall back to no code and level 3.
// A level outside 1 to 5 drops the body, which leaves the bare code with a newline and without the
// colon, or nothing at all if the code is off.
struct FormatCase {
    char const* name;
    std::wstring format;
    std::wstring message;
};

// One parsing error read with format texts of every shape.
std::vector<FormatCase> const kFormatCases = {
    {"code alone means level 3", L"1",
     L"1101: Line 3: Function \"BarChart\": Too many arguments.\nBarChart(1,2,3)\n"},
    {"empty means level 3 without code", L"",
     L"Line 3: Function \"BarChart\": Too many arguments.\nBarChart(1,2,3)\n"},
    {"a code character other than 1 is off", L"x3",
     L"Line 3: Function \"BarChart\": Too many arguments.\nBarChart(1,2,3)\n"},
    {"level 0 without code is empty", L"00", L""},
    {"unknown level without code is empty", L"0x", L""},
    {"unknown level with code is the code alone", L"19", L"1101\n"},
    {"prefix before the code", L"13Error in chart: ",
     L"Error in chart: 1101: Line 3: Function \"BarChart\": Too many arguments.\n"
     L"BarChart(1,2,3)\n"},
    {"prefix without code", L"01>> ", L">> Too many arguments.\n"},
    {"prefix with level 0", L"1xPrefix ", L"Prefix 1101\n"},
};

TEST(zkErrorMessage, FormatTextShapes)
{
    zkError error;
    error.set(zkError::kTooManyArguments, 3L, L"BarChart", L"BarChart(1,2,3)");
    for (FormatCase const& c : kFormatCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error.getErrorMessage(kEnglish, c.format), c.message);
    }
}

// An error that was never set has code 0 and no body, so even level 5 adds nothing. The
// description of kNoError, "Runtime error.", must not appear here.
TEST(zkErrorMessage, NoErrorShowsOnlyTheCodeWhenAsked)
{
    zkError error;
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"1"), L"0\n");
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"15Prefix "), L"Prefix 0\n");
    EXPECT_EQ(error.getErrorMessage(kEnglish, L""), L"");
}

// Free text replaces the assembled message: no code, no prefix and no trailing newline. Even "00",
// which gives an empty message for a coded error, returns the text.
TEST(zkErrorMessage, FreeTextIsTheWholeMessageWhateverTheFormat)
{
    zkError error;
    error.set(std::wstring(L"Kein Diagramm."));
    for (std::wstring const format : {L"", L"1", L"15Prefix ", L"00"})
        EXPECT_EQ(error.getErrorMessage(kGerman, format), L"Kein Diagramm.");
}

// A secondary code of 0 counts as none. The space after "error" belongs to the description itself;
// with -108 a second space and the parentheses follow it.
TEST(zkErrorMessage, RuntimeWithoutSecondaryCodeShowsNoParentheses)
{
    zkError error;
    error.set(zkError::kQuickDrawError, short(0));
    EXPECT_EQ(error.getErrorMessage(kEnglish, L"01"), L"QuickDraw error \n");
}

TEST(zkErrorMessage, RuntimeDescriptionIsTheCodeInParentheses)
{
    zkRuntimeError runtime;
    // -32768 is the lowest value of a 16-bit short, so the sign and all five digits must survive.
    runtime.set(short(-32768));
    EXPECT_EQ(runtime.getDescription(kGerman), L"(-32768)");
    runtime.setErrorCode(short(42));
    EXPECT_EQ(runtime.getDescription(kEnglish), L"(42)");
}

TEST(zkErrorMessage, ParsingLocationTexts)
{
    zkParsingError parsing;
    EXPECT_EQ(parsing.getLocation(kEnglish), L"");
    // Line, function and argument each end with ": ", so a description can follow directly. The
    // script part is kept apart and is not in the location.
    parsing.set(4L, L"Pie", 1L, L"Pie(x)");
    EXPECT_EQ(parsing.getLocation(kEnglish), L"Line 4: Function \"Pie\": Argument #1: ");
    EXPECT_EQ(parsing.getLocation(kGerman), L"Zeile 4: Funktion \"Pie\": Argument 1: ");
    EXPECT_EQ(parsing.getErrScriptPart(), L"Pie(x)");
    // Clears the values set above, so the location is empty again as in a new object.
    parsing.setDefaults();
    EXPECT_EQ(parsing.getLocation(kEnglish), L"");
}

struct DescriptionCase {
    short code;
    std::wstring english;
    std::wstring german;
};

std::vector<DescriptionCase> const kDescriptionCases = {
    {zkError::kSyntaxError, L"Syntax error.", L"Syntaxfehler."},
    {zkError::kResourceError, L"Can't find resource.", L"Resource nicht vorhanden."},
    {zkError::kDrawingOpen2Error, L"Multiple call of function: OpenDrawing()",
     L"Mehrfachaufruf der Funktion: OpenDrawing()"},
    {zkError::kNoChartDefined, L"No chart function defined.", L"Keine Chartfunktion definiert."},
    {zkError::kInvalidAxisIndex, L"Invalid axis index.", L"Ungueltiger Achsenindex."},
    {zkError::kMovingAverageError, L"Moving Average: Not enough data.",
     L"Gleitender Durchschnitt: Zu wenig Diagrammdaten."},
    {zkError::kTooManyBackgrounds, L"Too many backgrounds.", L"Zu viele Backgrounds definiert."},
    {zkError::kDirectoryNotFound, L"Directory not found.", L"Ordner nicht gefunden."},
    {zkError::kInvalidLogValue, L"Invalid logarithmic value.",
     L"Fehler: Ungueltiger logarithmischer Wert."},
    {zkError::kQuickTimeError, L"QuickTime error ", L"QuickTime Fehler "},
    {zkError::kNewOffscreenError, L"Out of memory. Try to increase FileMaker Pro's memory size.",
     L"Ungenuegend Speicher. Erhoehen Sie die Speicherzuteilung fuer FileMaker Pro."},
    {zkError::kMemoryAllocationError,
     L"Out of memory. Try to increase FileMaker Pro's memory size.",
     L"Ungenuegend Speicher. Erhoehen Sie die Speicherzuteilung fuer FileMaker Pro."},
    {zkError::kATSUError, L"ATSU error.", L"ATSU Fehler."},
    // Codes without a text of their own.
    {zkError::kNoError, L"Runtime error.", L"Runtime Fehler."},
    {zkError::kUnknownError, L"Runtime error.", L"Runtime Fehler."},
    {zkError::kTableOpenError, L"Runtime error.", L"Runtime Fehler."},
    {zkError::kNoCalendarDefined, L"Runtime error.", L"Runtime Fehler."},
    {zkError::kTooManyAdditions, L"Runtime error.", L"Runtime Fehler."},
    {zkError::kIndexOutOfRange, L"Runtime error.", L"Runtime Fehler."},
    {zkError::kPutScrapError, L"Runtime error.", L"Runtime Fehler."},
    {zkError::kCloseEnhMetaFileError, L"Runtime error.", L"Runtime Fehler."},
    {zkError::kErrorWorkaround, L"Runtime error.", L"Runtime Fehler."},
};

TEST(zkErrorMessage, DescriptionOfEachCodeInEveryLanguage)
{
    for (DescriptionCase const& c : kDescriptionCases) {
        SCOPED_TRACE(c.code);
        zkError error;
        error.set(c.code);
        EXPECT_EQ(error.getDescription(kGerman), c.german);
        // Each of these numbers must give the English text, including -1 and 0, so a language
        // without its own column falls back to English instead of failing.
        for (short language : {short(-1), short(0), short(1), short(3), short(4), short(5),
                               short(6), short(7)})
            EXPECT_EQ(error.getDescription(language), c.english);
    }
}

TEST(zkErrorTexts, GettersPickTheColumnOfTheLanguage)
{
    EXPECT_EQ(zkErrorTexts::getArgument(kEnglish), L"Argument #");
    EXPECT_EQ(zkErrorTexts::getArgument(kGerman), L"Argument ");
    EXPECT_EQ(zkErrorTexts::getQuickDrawError(kGerman), L"QuickDraw Fehler ");
    EXPECT_EQ(zkErrorTexts::getGeneralRuntimeError(zkLocalization::kLanguageIDJapanese),
              L"Runtime error.");
}

TEST(zkErrorTexts, DumpListsSixtyNineTablesInTraceOrder)
{
    std::wstring const dump = captureTrace([] { zkErrorTexts::dump(); });
    EXPECT_NE(dump.find(L"   zkErrorTexts\n"), std::wstring::npos);
    std::size_t const line = dump.find(L"   static const wchar_t *kLine[]:\n");
    // An ASSERT, because the searches below start at this position and mean nothing without it.
    ASSERT_NE(line, std::wstring::npos);
    EXPECT_LT(dump.find(L"Line\n", line), dump.find(L"Zeile\n", line));
    EXPECT_LT(dump.find(L"Zeile\n", line), dump.find(L"*kFunction[]", line));
    std::size_t labels = 0;
    // Counts the table headings. Each search starts one character past the last hit; starting at
    // the hit itself would find it again forever.
    for (std::size_t at = dump.find(L"static const"); at != std::wstring::npos;
         at = dump.find(L"static const", at + 1))
        ++labels;
    EXPECT_EQ(labels, 69u);
    EXPECT_EQ(dump.find(L"*kInvalidFormat[]"), std::wstring::npos);
    EXPECT_EQ(dump.find(L"*kIndexOutOfRange[]"), std::wstring::npos);
    EXPECT_LT(dump.find(L"*kATSUError[]"), dump.find(L"*kMemoryAllocationError[]"));
    EXPECT_LT(dump.find(L"*kMemoryAllocationError[]"), dump.find(L"*kGeneralRuntimeError[]"));
}

} // namespace
