/*
 * Runs colour arguments of the background statements through a script harness and checks the
 * numbers that reach the view, or the error code and message when the argument is refused. A
 * statement is wrapped by zkInDrawing, run, and then read back either from h.view.last() or from
 * h.message(). A colour may be a hex code, a name, a palette entry, a list of three or four
 * components, or a gradient list. Palette entries also depend on the style settings, so a palette
 * has to be assigned before the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkColorPalette_OLD.h"
#include "zkLocalization.h"
#include "zkScriptHarness.h"
#include "zkShortArray.h"
#include "zkStyleSettings.h"

namespace {

// A gradient of s colour stops: linear at 45 degrees, every stop opaque red.
std::wstring gradient(int stops)
{
    // The head takes three numbers and each stop five (position, red, green, blue, alpha), so the
    // list holds 3 + 5 * stops numbers: 8 for one stop, 503 for a hundred.
    std::wstring text = L"1 45 0";
    for (int s = 0; s < stops; ++s)
        text += L" 0.5 255 0 0 255";
    return text;
}

TEST(ColorArguments, EveryFormIsStoredAsItsNumbers)
{
    struct Case {
        std::wstring argument;
        std::vector<double> numbers;
    };
    // Short hex digits are doubled: in #F808 the 8 becomes 88 hex, which is 136, whereas the 80 at
    // the end of #FF880080 is 128. Three components stay three, with no alpha added. A lone number
    // such as 7 arrives as the entry itself, not as the colour it selects. The last row shows that
    // a comma works as a decimal point and that type 2 takes a fractional centre.
    const Case cases[] = {
        {L"#f80", {255, 136, 0}},
        {L"#F808", {255, 136, 0, 136}},
        {L"#ff8800", {255, 136, 0}},
        {L"#FF880080", {255, 136, 0, 128}},
        {L"red", {255, 51, 0}},
        {L"Aqua", {0, 255, 255}},
        {L"7", {7}},
        {L"88", {88}},
        {L"255 0 0", {255, 0, 0}},
        {L"255  0 0 0", {255, 0, 0, 0}},
        {L"1 45 0 0 255 0 0 255 1 0 0 255 255",
         {1, 45, 0, 0, 255, 0, 0, 255, 1, 0, 0, 255, 255}},
        {L"2 0,5 0.5 0 0 0 0 0 1 9 9 9 9", {2, 0.5, 0.5, 0, 0, 0, 0, 0, 1, 9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        ASSERT_EQ(h.run(zkInDrawing(L"Background(" + c.argument + L")")), 0) << c.argument << L" "
                                                                       << h.message();
        const zkReceivedArgument& a = h.view.last().arguments.at(0);
        EXPECT_TRUE(a.floatArray) << c.argument;
        EXPECT_EQ(a.elements, c.numbers) << c.argument;
    }
    // Gradients of the largest size pass; every stop arrives.
    zkScriptHarness h;
    ASSERT_EQ(h.run(zkInDrawing(L"Background(" + gradient(100) + L")")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(0).items, 503);
}

TEST(ColorArguments, OmittedColorsStayEmpty)
{
    zkScriptHarness h;
    // Six separators make seven arguments, so red has index 6. Index 3 holds only blanks and must
    // count as omitted, just like the arguments with nothing between their separators.
    ASSERT_EQ(h.run(zkInDrawing(L"Background(;;;  ;;;red)")), 0) << h.message();
    const zkReceivedStatement& s = h.view.last();
    EXPECT_TRUE(s.arguments.at(0).empty);
    EXPECT_TRUE(s.arguments.at(3).empty);
    EXPECT_EQ(s.arguments.at(6).elements, (std::vector<double>{255, 51, 0}));
    ASSERT_EQ(h.run(zkInDrawing(L"ChartBackground(;white)")), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(1).elements, (std::vector<double>{255, 255, 255}));
}

TEST(ColorArguments, PaletteEntriesFollowTheCurrentPalette)
{
    struct Case {
        std::vector<short> palette; // as the palette statement gives it
        const wchar_t* entry;
        short code;
    };
    // Entries count from 1, and each palette is tried at its last entry and one past it: 88 and
    // 89, 216 and 217. The user-defined palette lists nine components after its kind, three per
    // colour, so entry 3 exists and entry 4 does not. 4294967297 is 2^32 + 1 and would pass as
    // entry 1 if it were cut to 32 bits before the range check.
    const Case cases[] = {
        {{zkColorPalette_OLD::kClassic}, L"88", 0},
        {{zkColorPalette_OLD::kClassic}, L"89", 1120},
        {{zkColorPalette_OLD::kClassic}, L"0", 1120},
        {{zkColorPalette_OLD::kClassic}, L"-3", 1120},
        {{zkColorPalette_OLD::kClassic}, L"4294967297", 1120},
        {{zkColorPalette_OLD::kWeb}, L"216", 0},
        {{zkColorPalette_OLD::kWeb}, L"217", 1120},
        {{zkColorPalette_OLD::kUserDefined, 1, 2, 3, 4, 5, 6, 7, 8, 9}, L"3", 0},
        {{zkColorPalette_OLD::kUserDefined, 1, 2, 3, 4, 5, 6, 7, 8, 9}, L"4", 1120},
    };
    for (const Case& c : cases) {
        // A new harness for each case keeps the palette of one row from reaching the next.
        zkScriptHarness h;
        zkShortArray list(c.palette);
        ASSERT_EQ(h.settings.getStyleSettings()->assignColorPalette(&list), 0);
        EXPECT_EQ(h.run(zkInDrawing(std::wstring(L"Background(") + c.entry + L")")), c.code)
            << c.entry << L" " << h.message();
        if (c.code != 0) {
            EXPECT_TRUE(h.showsExcerpt(std::wstring(L"Background(--->") + c.entry + L"<---)"))
                << h.message();
        }
    }
}

TEST(ColorArguments, BadColorsNameTheirPlace)
{
    // The code tells the kinds of mistake apart: 1140 for text that is no usable number or hex
    // code, 1120 for a number outside its range, 1112 for a wrong count, 1160 for an unknown name.
    // Too short a list is marked whole, as 10 20, but of five components only the surplus fifth is
    // marked. 65536 would turn into 0 if it were cut to 16 bits before the check.
    zkExpectExcerpts({
        {L"Background(#ff880)", 1140, L"Background(--->#ff880<---)"},
        {L"Background(#xyz)", 1140, L"Background(--->#xyz<---)"},
        {L"Background(#)", 1140, L"Background(--->#<---)"},
        {L"Background(reddish)", 1160, L"Background(--->reddish<---)"},
        {L"Background(2.5)", 1140, L"Background(--->2.5<---)"},
        {L"Background(10 20)", 1112, L"Background(--->10 20<---)"},
        {L"Background(256 0 0)", 1120, L"Background(--->256<--- 0 0)"},
        {L"Background(255 0.5 0)", 1140, L"Background(255 --->0.5<--- 0)"},
        {L"Background(255 0 0 65536)", 1120, L"Background(255 0 0 --->65536<---)"},
        {L"Background(255 0 -1)", 1120, L"Background(255 0 --->-1<---)"},
        {L"Background(255 x 0)", 1140, L"Background(255 --->x<--- 0)"},
        {L"Background(1 2 3 4 5)", 1112, L"Background(1 2 3 4 --->5<---)"},
        {L"Background(3 45 0 0 255 0 0 255 1 0 0 255 255)", 1120,
         L"Background(--->3<--- 45 0 0 255 0 0 255 1 0 0 255 255)"},
        {L"Background(1 400 0 0 255 0 0 255 1 0 0 255 255)", 1120,
         L"Background(1 --->400<--- 0 0 255 0 0 255 1 0 0 255 255)"},
        {L"Background(1 45 0.5 0 255 0 0 255 1 0 0 255 255)", 1140,
         L"Background(1 45 --->0.5<--- 0 255 0 0 255 1 0 0 255 255)"},
        {L"Background(2 0 1.5 0 255 0 0 255 1 0 0 255 255)", 1120,
         L"Background(2 0 --->1.5<--- 0 255 0 0 255 1 0 0 255 255)"},
        {L"Background(1 45 0 0 255 0 0 255 2 0 0 255 255)", 1120,
         L"Background(1 45 0 0 255 0 0 255 --->2<--- 0 0 255 255)"},
        {L"Background(1 45 0 0 255 0 0 256 1 0 0 255 255)", 1120,
         L"Background(1 45 0 0 255 0 0 --->256<--- 1 0 0 255 255)"},
        {L"Background(;;;;;;1 2)", 1112, L"Background(;;;;;;--->1 2<---)"},
    });
}

// Gradients of the wrong size: the count errors in both languages, the excerpt marking
// the list's last element, after the last 100 characters of a longer line before it.
TEST(ColorArguments, GradientSizesAreCheckedFirst)
{
    struct Case {
        int stops;
        const wchar_t* english;
        const wchar_t* german;
    };
    const Case cases[] = {
        {1, L"1110: Line 2: Function \"Background\": Argument #0: Too few elements.",
         L"1110: Zeile 2: Funktion \"Background\": Argument 0: Zu wenige Elemente."},
        {101, L"1111: Line 2: Function \"Background\": Argument #0: Too many elements.",
         L"1111: Zeile 2: Funktion \"Background\": Argument 0: Zu viele Elemente."},
    };
    for (const Case& c : cases) {
        zkScriptHarness h;
        std::wstring const list = gradient(c.stops);
        h.run(zkInDrawing(L"Background(" + list + L")"));
        // Dropping three characters removes the final 255, which the excerpt marks. With one stop
        // the text before it has 30 characters and is quoted whole; with 101 stops it has 1630, so
        // only its last 100 remain behind the ellipsis.
        std::wstring const before = L"Background(" + list.substr(0, list.size() - 3);
        std::wstring const marked =
            (before.size() <= 100 ? before : L"... " + before.substr(before.size() - 100)) + L"--->255<---)\n";
        EXPECT_EQ(h.message(), std::wstring(c.english) + L"\n" + marked);
        EXPECT_EQ(h.message(zkLocalization::kLanguageIDGerman),
                  std::wstring(c.german) + L"\n" + marked);
    }
}

} // namespace
