#include <gtest/gtest.h>

#include <string>

#include "zkScriptHarness.h"

namespace {

// Whole messages of bad statements of the shape, axis, grid and overlay commands, in both
// languages: code, line, function, argument index and the excerpt marking the element.
TEST(CommandMessages, BothLanguagesNameLineFunctionArgumentAndElement)
{
    struct Case {
        const wchar_t* statement;
        const wchar_t* english;
        const wchar_t* german;
        const wchar_t* excerpt;
    };
    const Case cases[] = {
        {L"AddPolygon(;10 x 30)",
         L"1140: Line 3: Function \"AddPolygon\": Argument #1: Value error.",
         L"1140: Zeile 3: Funktion \"AddPolygon\": Argument 1: Ungueltiger Wert.",
         L"AddPolygon(;10 --->x<--- 30)"},
        {L"MajorGridLineColors(x;y;red;0 0 256)",
         L"1120: Line 3: Function \"MajorGridLineColors\": Argument #3: Value out of range.",
         L"1120: Zeile 3: Funktion \"MajorGridLineColors\": Argument 3: Wert ausserhalb des "
         L"gueltigen Bereichs.",
         L"MajorGridLineColors(x;y;red;0 0 --->256<---)"},
        {L"Scaling(x;power2)",
         L"1160: Line 3: Function \"Scaling\": Argument #1: Invalid constant.",
         L"1160: Zeile 3: Funktion \"Scaling\": Argument 1: Konstante ungueltig.",
         L"Scaling(x;--->power2<---)"},
        // The surplus is marked from the separator in front of it.
        {L"ErrorBarData(1;1 2;3 4;5 6;7 8;9)",
         L"1101: Line 3: Function \"ErrorBarData\": Too many arguments.",
         L"1101: Zeile 3: Funktion \"ErrorBarData\": Zu viele Argumente.",
         L"ErrorBarData(1;1 2;3 4;5 6;7 8--->;9<---)"},
        {L"DropLineReferencePoint(1)",
         L"1100: Line 3: Function \"DropLineReferencePoint\": Too few arguments.",
         L"1100: Zeile 3: Funktion \"DropLineReferencePoint\": Zu wenige Argumente.",
         L"DropLineReferencePoint(1--->)<---"},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        h.run(L"OpenDrawing(300;200)\nAddRect(1;2;3;4)\n" + std::wstring(c.statement));
        EXPECT_EQ(h.message(), std::wstring(c.english) + L"\n" + c.excerpt + L"\n");
        EXPECT_EQ(h.message(zkLocalization::kLanguageIDGerman),
                  std::wstring(c.german) + L"\n" + c.excerpt + L"\n");
    }
}

// A message quotes at most 100 characters of each piece of its excerpt (the line before the
// marked part, the part, the line after it), however long the script's text: a piece that is
// longer keeps the end next to the part (the part both its ends) and an ellipsis for the rest.
std::wstring repeated(std::wstring const& text, int times)
{
    std::wstring all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

TEST(CommandMessages, ExcerptsOfLongTextsKeepTheirEnds)
{
    const std::wstring x50(50, L'x'), q50(50, L'q');
    const std::wstring values = L"1 2 3 4 5 6 7 8 9 ";
    std::wstring manyValues, longLine, rects;
    for (int i = 0; i < 100; ++i)
        manyValues += values;
    for (int i = 0; i < 20; ++i)
        rects += L" AddRect(1;2;3;4)";
    struct Case {
        std::wstring statement;
        const wchar_t* english;
        std::wstring excerpt;
    };
    const Case cases[] = {
        {L"TitleText(\"" + std::wstring(100000, L'x') + L"\")",
         L"1132: Line 3: Function \"TitleText\": Argument #0: String too long.",
         L"TitleText(--->\"" + x50.substr(1) + L" ... " + x50.substr(1) + L"\"<---)"},
        {L"Scaling(y;" + std::wstring(5000, L'q') + L")",
         L"1160: Line 3: Function \"Scaling\": Argument #1: Invalid constant.",
         L"Scaling(y;--->" + q50 + L" ... " + q50 + L"<---)"},
        // The marked part is short: the line's pieces before and after it are cut.
        {L"ChartData(" + manyValues + L"z 1 2)",
         L"1000: Line 3: Function \"ChartData\": Argument #0: Syntax error.",
         L"... " + manyValues.substr(manyValues.size() - 100) + L"--->z<--- 1 2"},
        {L"AddRect(1;2;3;x)" + rects,
         L"1140: Line 3: Function \"AddRect\": Argument #3: Value error.",
         L"AddRect(1;2;3;--->x<---" + (L")" + rects).substr(0, 100) + L" ..."},
        // The cut falls between whole characters: a letter keeps its combining marks, a
        // character above U+FFFF is never halved.
        {L"TitleText(\"" + repeated(L"e\u0301\u0323", 40000) + L"\")",
         L"1132: Line 3: Function \"TitleText\": Argument #0: String too long.",
         L"TitleText(--->\"" + repeated(L"e\u0301\u0323", 16) + L" ... " + repeated(L"e\u0301\u0323", 16) +
             L"\"<---)"},
        {L"TitleText(\"" + repeated(L"\U0001F600", 100000) + L"\")",
         L"1132: Line 3: Function \"TitleText\": Argument #0: String too long.",
         L"TitleText(--->\"" + repeated(L"\U0001F600", 49) + L" ... " + repeated(L"\U0001F600", 49) + L"\"<---)"},
        // An emoji joined by U+200D and a flag's pair of regional indicators are one character
        // each.
        {L"TitleText(\"" + repeated(L"\U0001F468\u200D\U0001F469\u200D\U0001F467", 20000) + L"\")",
         L"1132: Line 3: Function \"TitleText\": Argument #0: String too long.",
         L"TitleText(--->\"" + repeated(L"\U0001F468\u200D\U0001F469\u200D\U0001F467", 9) + L" ... " +
             repeated(L"\U0001F468\u200D\U0001F469\u200D\U0001F467", 9) + L"\"<---)"},
        {L"TitleText(\"" + repeated(L"\U0001F1E9\U0001F1EA", 50000) + L"\")",
         L"1132: Line 3: Function \"TitleText\": Argument #0: String too long.",
         L"TitleText(--->\"" + repeated(L"\U0001F1E9\U0001F1EA", 24) + L" ... " + repeated(L"\U0001F1E9\U0001F1EA", 24) +
             L"\"<---)"},
        // The script's control characters are shown as the script writes them: a NUL ends no
        // message, an escape sequence reaches no terminal.
        {std::wstring(L"TitleText(\"a") + L'\0' + L"\x1b[2J\ab\";q)",
         L"1140: Line 3: Function \"TitleText\": Argument #1: Value error.",
         L"TitleText(\"a\\x00\\x1b[2J\\x07b\";--->q<---)"},
        // Short pieces are shown whole, as before.
        {L"AddRect(1;2;3;x)",
         L"1140: Line 3: Function \"AddRect\": Argument #3: Value error.",
         L"AddRect(1;2;3;--->x<---)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        zkScriptHarness h;
        h.run(L"OpenDrawing(300;200)\nAddRect(1;2;3;4)\n" + c.statement);
        EXPECT_EQ(h.message(), std::wstring(c.english) + L"\n" + c.excerpt + L"\n");
    }
}

} // namespace
