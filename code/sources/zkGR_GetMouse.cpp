/*
 * Finds the mouse position in layout points by asking the host for its version, taking a raw
 * position, subtracting the window parts that lie before the layout, and scaling the rest to 100
 * percent. The version text selects the branch at each stage and is compared as a whole, so "12.0"
 * or any unlisted text takes the path of the latest hosts. The decorations are fixed pixel sizes
 * or differences of window heights, which is why they come off before the zoom is undone. Window
 * states are evaluated afresh on each call, and nothing is kept between calls.
 */
#include "zkGR_GetMouse.h"

#include <locale>
#include <sstream>

#include <zkplatform/fmx_calculations.h>
#include <zkplatform/system.h>

#include "zkFMHelpers.h"
#include "zkPluginEntry.h"
#include "zkPluginTexts.h"
#include "zkString_OLD.h"

namespace {

namespace calc = zkplatform::calculations;

constexpr auto kTextRulerVisible = zkScramble(calc::kTextRulerVisible);
constexpr auto kStatusAreaState = zkScramble(calc::kStatusAreaState);
constexpr auto kLayoutViewState = zkScramble(calc::kLayoutViewState);
constexpr auto kWindowLeft = zkScramble(calc::kWindowLeft);
constexpr auto kWindowTop = zkScramble(calc::kWindowTop);
constexpr auto kWindowZoomLevel = zkScramble(calc::kWindowZoomLevel);
constexpr auto kWindowHeight = zkScramble(calc::kWindowHeight);
constexpr auto kWindowContentHeight = zkScramble(calc::kWindowContentHeight);

constexpr long kStatusAreaWidth = 69;
constexpr long kListViewGap = 3;
constexpr long kTextRulerHeightOld = 22;
constexpr long kTextRulerHeight11 = 20;
constexpr long kTitleHeight = 44;   // above the content, on the screen
constexpr long kToolbarHeight = 37; // a later host's header includes it

// The hosts before 10.0 share their window layout.
bool isBefore10(std::wstring const& version)
{
    return version == L"7.0" || version == L"8.0" || version == L"8.5" || version == L"9.0";
}

// The calculation's answer in `answer`; the host's code.
template <class Scrambled>
short ask(zkplatform::CalcEnv const& env, Scrambled const& calculation, std::wstring& answer)
{
    // The string carries the question in and the result out; after a failure it still holds the
    // calculation's text, so callers must test the code before using it.
    answer = calculation.restore();
    return zkEvaluateFMFunction(answer, env);
}

// A failed evaluation counts as a mismatch, the same as a different answer.
template <class Scrambled>
bool answers(zkplatform::CalcEnv const& env, Scrambled const& calculation, wchar_t const* expected)
{
    std::wstring answer;
    return ask(env, calculation, answer) == 0 && answer == expected;
}

// A decimal long read from the start of the text; `initial` when none can be read.
long readLong(std::wstring const& text, long initial)
{
    // The classic locale keeps the system's digit grouping out of the parsing. Reading stops at
    // the first character that doesn't fit, so "75%" gives 75.
    std::wistringstream in(text);
    in.imbue(std::locale::classic());
    long value = 0;
    return in >> value ? value : initial;
}

} // namespace

long zkGetStatusAreaWidth(zkplatform::CalcEnv const& env)
{
    return answers(env, kStatusAreaState, L"1") ? kStatusAreaWidth : 0;
}

long zkGetListViewGap(zkplatform::CalcEnv const& env, std::wstring const& version)
{
    // On these hosts a status area answer other than "0" rules out the list gap. With the answer
    // "1" the caller therefore subtracts 69 for the status area and nothing for the gap.
    if (isBefore10(version)) {
        std::wstring state;
        if (ask(env, kStatusAreaState, state) == 0 && state != L"0")
            return 0;
    }
    return answers(env, kLayoutViewState, L"1") ? kListViewGap : 0;
}

long zkGetTextRulerHeight(zkplatform::CalcEnv const& env, std::wstring const& version)
{
    // Version 7.0 returns before the ruler calculation is evaluated at all.
    if (version == L"7.0" || !answers(env, kTextRulerVisible, L"1"))
        return 0;
    if (version == L"8.0" || version == L"8.5" || version == L"9.0")
        return kTextRulerHeightOld;
    return version == L"11.0" ? kTextRulerHeight11 : 0;
}

long zkGetHeaderHeight(zkplatform::CalcEnv const& env)
{
    std::wstring height;
    std::wstring content;
    short const heightCode = ask(env, kWindowHeight, height);
    short const contentCode = ask(env, kWindowContentHeight, content);
    // Both heights are needed: with one of them read as 0, the difference would be a whole window
    // height instead of the header.
    if (heightCode != 0 || contentCode != 0)
        return 0;
    return readLong(height, 0) - readLong(content, 0);
}

short zkGetRawMousePosition(zkplatform::CalcEnv const& env, std::wstring const& version, zkGRAPH::zkPoint2D& point)
{
    if (isBefore10(version) || version == L"10.0") {
        zkplatform::WindowMouse where;
        if (!zkplatform::frontWindowMouse(where))
            return 1;  // no front window to read the mouse in
        point.set(where.h, where.v);
        return 0;
    }
    zkplatform::ScreenMouse const mouse = zkplatform::screenMouse();
    std::wstring answer;
    long left = 0;
    long top = 0;
    if (ask(env, kWindowLeft, answer) == 0)
        left = readLong(answer, 0);
    short const code = ask(env, kWindowTop, answer);
    if (code == 0)
        top = readLong(answer, 0);
    // With the mouse at 500, 400 and the window at 100, 50 the point becomes 400, 306, since 50
    // and 44 come off the vertical value.
    point.set(float(mouse.x) - float(left), float(mouse.y) - float(top) - float(kTitleHeight));
    return code;
}

void zkAdjustWindowZoomLevel(zkplatform::CalcEnv const& env, std::wstring const& version, zkGRAPH::zkPoint2D& point)
{
    std::wstring answer;
    // At 100 percent, or when the zoom can't be had, the point keeps its fractions; past this line
    // it is cut to whole numbers, even for a level the switch doesn't list.
    if (version == L"7.0" || ask(env, kWindowZoomLevel, answer) != 0 || answer == L"100")
        return;
    long x = long(point.getX());
    long y = long(point.getY());
    switch (readLong(answer, 100)) {
    case 25: x *= 4; y *= 4; break;
    case 50: x *= 2; y *= 2; break;
    // Multiplying before dividing keeps the integer arithmetic from losing the ratio: 90 at 75
    // percent gives 360 / 3 = 120, while 4 / 3 alone would be 1.
    case 75: x = 4 * x / 3; y = 4 * y / 3; break;
    case 150: x = 2 * x / 3; y = 2 * y / 3; break;
    // The added 1 or 2 rounds positive values to the nearest whole: at 200 percent 101 gives 51,
    // at 300 percent 101 gives 34, and at 400 percent 101 gives 25.
    case 200: x = (x + 1) / 2; y = (y + 1) / 2; break;
    case 300: x = (x + 1) / 3; y = (y + 1) / 3; break;
    case 400: x = (x + 2) / 4; y = (y + 2) / 4; break;
    default: break;
    }
    point.set(double(x), double(y));
}

short zkGetMousePosition(zkplatform::CalcEnv const& env, std::wstring const& version, zkGRAPH::zkPoint2D& point)
{
    short const code = zkGetRawMousePosition(env, version, point);
    // Version 10.0 matches none of these branches, so its raw position goes straight to the zoom
    // step. The corrections run even when the raw position failed; the caller learns of that from
    // the code.
    if (isBefore10(version)) {
        long const status = zkGetStatusAreaWidth(env);
        long const gap = zkGetListViewGap(env, version);
        point.translate(-double(status + gap), -double(zkGetTextRulerHeight(env, version)));
    } else if (version == L"11.0") {
        long const gap = zkGetListViewGap(env, version);
        long const header = zkGetHeaderHeight(env);
        // The toolbar height is added back because the header difference includes it: a header of
        // 100 and a ruler of 20 move the point up by 83.
        point.translate(-double(gap), double(kToolbarHeight - header - zkGetTextRulerHeight(env, version)));
    } else if (version != L"10.0") {
        long const gap = zkGetListViewGap(env, version);
        point.translate(-double(gap), double(kToolbarHeight - zkGetHeaderHeight(env)));
    }
    zkAdjustWindowZoomLevel(env, version, point);
    return code;
}

short zkGR_GetMouse(short, zkplatform::CalcEnv const& env, zkplatform::HostDataList const& args,
                    zkplatform::HostData& result)
{
    return zkGuardedCall(L"zkGR_GetMouse/1", [&]() -> short {
        std::wstring format = L"%1 %2";
        if (args.size() > 0) {
            std::wstring const given =
                zkTextAutoPtrToWString(args.atAsText(0), zkplatform::HostText::kEncodingNative);
            // An empty format argument keeps the default, just like a missing one.
            if (!given.empty())
                format = given;
        }
        std::wstring answer;
        std::wstring version;
        zkGRAPH::zkPoint2D point(0.0, 0.0);
        // The version must come first because the position depends on it; if either step fails,
        // the answer stays empty. Conversion to long drops any fraction, so 12.9 is written as 12.
        if (zkGetFMVersion(env, version) == 0 && zkGetMousePosition(env, version, point) == 0)
            answer = zkString_OLD::toParamString(format, zkString_OLD::toString(long(point.getX())),
                                                 zkString_OLD::toString(long(point.getY())));
        zkSetTextResult(result, answer);
        return 0;
    });
}
