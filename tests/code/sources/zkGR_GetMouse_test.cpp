#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "zkFakeHost.h"
#include "zkGR_GetMouse.h"

namespace {

using Answers = std::map<std::string, std::string>;

class GetMouse : public zkPluginFixture {
protected:
    // zkGR_GetMouse's answer for the host version, the window's answers and the format.
    std::string mouse(std::string const& version, Answers const& window, std::string const& format = "")
    {
        host.answers = window;
        if (!version.empty())
            host.answers["Get(ApplicationVersion)"] = "Pro " + version;
        return call(zkGR_GetMouse, {format});
    }
};

// A later host (12.0) reads the screen less the window's left, top and 44-pixel title; a
// header of 37 pixels (the window less its content) moves nothing.
Answers const kPlainWindow = {{"Get(WindowLeft)", "100"},        {"Get(WindowTop)", "50"},
                              {"Get(WindowHeight)", "600"},      {"Get(WindowContentHeight)", "563"},
                              {"Get(WindowZoomLevel)", "100"},   {"Get(LayoutViewState)", "0"}};

TEST_F(GetMouse, TheFormatTakesXAndY)
{
    struct Case {
        double x, y;
        std::string format;
        std::string answer;
    };
    Case const cases[] = {
        {519, 347, "", "419 253"},
        {519, 347, "%2", "253"},
        {519, 347, "(x=%1; y=%2)", "(x=419; y=253)"},
        {519, 347, "%1,%1", "419,419"},
        {519, 347, "no place holders", "no place holders"},
        {94.3, 90.5, "", "-5 -3"},          // negative, truncated toward zero
        {519.9, 347.99, "", "419 253"},     // fractions truncated
    };
    for (Case const& c : cases) {
        host.screenX = c.x;
        host.screenY = c.y;
        EXPECT_EQ(mouse("12.0", kPlainWindow, c.format), c.answer) << c.format << " " << c.x;
    }
}

// The zoom level converts to 100 percent by whole numbers; a level without a rule, "100" or
// a failed calculation leaves the point; version 7.0 never asks.
TEST_F(GetMouse, ZoomLevelsConvertTo100Percent)
{
    struct Case {
        char const* version;
        char const* zoom;  // nullptr: the calculation fails
        int16_t offset;
        std::string answer;
    };
    Case const cases[] = {
        {"10.0", "25", 9, "36 36"},  {"10.0", "50", 9, "18 18"},   {"10.0", "75", 10, "13 13"},
        {"10.0", "150", 9, "6 6"},   {"10.0", "200", 9, "5 5"},    {"10.0", "300", 8, "3 3"},
        {"10.0", "400", 9, "2 2"},   {"10.0", "125", 9, "9 9"},    {"10.0", "100", 9, "9 9"},
        {"10.0", nullptr, 9, "9 9"}, {"10.0", "abc", 9, "9 9"},    {"7.0", "200", 9, "9 9"},
    };
    for (Case const& c : cases) {
        host.windowH = host.windowV = c.offset;
        Answers window{{"Get(StatusAreaState)", "0"}};
        if (c.zoom)
            window["Get(WindowZoomLevel)"] = c.zoom;
        EXPECT_EQ(mouse(c.version, window), c.answer) << c.version << " at " << (c.zoom ? c.zoom : "none");
    }
}

// What each host version's window adds before the layout: status area, list-view gap, text
// ruler and header, from the window's answers.
TEST_F(GetMouse, EachVersionRemovesItsWindowDecorations)
{
    struct Case {
        char const* name;
        std::string version;
        Answers window;
        std::string answer;  // window mouse (200, 100), or screen (300, 194) less left 100, top 50
    };
    Case const cases[] = {
        {"9.0, status area shown: no gap even in list view, ruler 22", "9.0",
         {{"Get(StatusAreaState)", "1"}, {"Get(LayoutViewState)", "1"}, {"Get(TextRulerVisible)", "1"}}, "131 78"},
        {"8.0, status area hidden, list view", "8.0", {{"Get(StatusAreaState)", "0"}, {"Get(LayoutViewState)", "1"}},
         "197 100"},
        {"8.5, ruler 22", "8.5", {{"Get(TextRulerVisible)", "1"}}, "200 78"},
        {"7.0 asks no ruler", "7.0", {{"Get(TextRulerVisible)", "1"}, {"Get(LayoutViewState)", "1"}}, "197 100"},
        {"10.0 moves nothing", "10.0",
         {{"Get(StatusAreaState)", "1"}, {"Get(LayoutViewState)", "1"}, {"Get(TextRulerVisible)", "1"}}, "200 100"},
        {"11.0, ruler 20, header 30", "11.0",
         {{"Get(WindowLeft)", "100"}, {"Get(WindowTop)", "50"}, {"Get(TextRulerVisible)", "1"},
          {"Get(WindowHeight)", "600"}, {"Get(WindowContentHeight)", "570"}}, "200 87"},
        {"12.0 in list view, header 40, no ruler rule", "12.0",
         {{"Get(WindowLeft)", "100"}, {"Get(WindowTop)", "50"}, {"Get(TextRulerVisible)", "1"},
          {"Get(LayoutViewState)", "1"}, {"Get(WindowHeight)", "600"}, {"Get(WindowContentHeight)", "560"}}, "197 97"},
        {"a version text without digits takes the later branch", "",
         {{"Get(ApplicationVersion)", "Pro"}, {"Get(WindowLeft)", "100"}, {"Get(WindowTop)", "50"}}, "200 137"},
        {"a header that cannot be read counts 0", "12.0",
         {{"Get(WindowLeft)", "100"}, {"Get(WindowTop)", "50"}, {"Get(WindowHeight)", "600"}}, "200 137"},
    };
    host.windowH = 200;
    host.windowV = 100;
    host.screenX = 300;
    host.screenY = 194;
    for (Case const& c : cases)
        EXPECT_EQ(mouse(c.version, c.window), c.answer) << c.name;
}

TEST_F(GetMouse, TheTermsAreAskedInTheirOrder)
{
    mouse("11.0", {{"Get(WindowLeft)", "0"}, {"Get(WindowTop)", "0"}});
    EXPECT_EQ(host.asked, (std::vector<std::string>{"Get(ApplicationVersion)", "Get(WindowLeft)", "Get(WindowTop)",
                                                    "Get(LayoutViewState)", "Get(WindowHeight)",
                                                    "Get(WindowContentHeight)", "Get(TextRulerVisible)",
                                                    "Get(WindowZoomLevel)"}));
}

// Without a front window, a version, or the window's top there is no position: the answer
// is the empty text, and the call still succeeds.
TEST_F(GetMouse, NoWindowNoVersionNoPosition)
{
    host.hasWindow = false;
    EXPECT_EQ(mouse("9.0", {}), "");
    EXPECT_EQ(mouse("10.0", {}), "");
    host.hasWindow = true;
    EXPECT_EQ(mouse("12.0", {{"Get(WindowLeft)", "100"}}), "") << "no window top";
    host.answers.clear();
    EXPECT_EQ(call(zkGR_GetMouse, {""}), "") << "no version";
    host.windowH = 4;
    host.windowV = 5;
    EXPECT_EQ(mouse("10.0", {}), "4 5") << "the window is back";
}

} // namespace
