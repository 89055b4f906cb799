#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "zkFakeHost.h"
#include "zkPreferences.h"

namespace {

class Preferences : public zkPluginFixture {
protected:
    void SetUp() override
    {
        ::setenv("ZKGRAPH_RESOURCES", ZK_RESOURCE_PICTURES, 1);
        zkPluginFixture::SetUp();
    }
    void TearDown() override
    {
        zkPluginFixture::TearDown();
        ::unsetenv("ZKGRAPH_RESOURCES");
    }
    void preferencesCall()
    {
        host.block.whichCall = zkplatform::kCallPreferences;
        FMExternCallProc(&host.block);
    }
    // A channel of the drawn window at a point counted from its top left.
    int at(int x, int y, int channel) const
    {
        return host.window[(std::size_t(y) * std::size_t(host.windowWidth) + std::size_t(x)) * 4 + std::size_t(channel)];
    }
    // How many pixels of a box are nearly white, or nearly black.
    int count(int left, int top, int right, int bottom, bool white) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += white ? at(x, y, 0) > 200 && at(x, y, 2) > 200 : at(x, y, 0) < 60 && at(x, y, 1) < 60;
        return n;
    }
};

// The host's preferences call shows one window of the plug-in's, drawn with its picture and
// its three lines: white at the top right and the bottom left, black at the bottom right.
TEST_F(Preferences, TheCallShowsTheWindowWithItsPictureAndLines)
{
    preferencesCall();
    ASSERT_EQ(host.windows, (std::vector<std::string>{"zkGRAPH preferences."}));
    ASSERT_EQ(host.windowWidth, kPrefsWindowWidth);
    ASSERT_EQ(host.windowHeight, kPrefsWindowHeight);
    EXPECT_EQ(host.drawStatus, 0);
    EXPECT_LT(at(100, 100, 0), 80) << "the dark picture covers the window";
    EXPECT_GT(at(450, 225, 0), 200) << "with a light field at the bottom right";
    int const h = kPrefsWindowHeight;
    EXPECT_GT(count(300, h - 226, 360, h - 214, true), 10) << "the first line at (300, 216)";
    EXPECT_GT(count(22, h - 25, 100, h - 13, true), 10) << "the second line at (22, 15)";
    EXPECT_GT(count(295, h - 23, 455, h - 11, false), 10) << "the third line at (295, 13)";
    EXPECT_EQ(count(110, h - 25, 280, h - 13, true), 0) << "the second line less its first seven characters";
}

// Every redraw reads the picture anew; without it the lines are still drawn, over whatever
// the window holds.
TEST_F(Preferences, WithoutItsPictureTheWindowStillShowsItsLines)
{
    ::setenv("ZKGRAPH_RESOURCES", "/nonexistent-folder", 1);
    preferencesCall();
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.drawStatus, 0);
    EXPECT_EQ(at(100, 100, 0), 255) << "no picture";
    EXPECT_GT(count(295, kPrefsWindowHeight - 23, 455, kPrefsWindowHeight - 11, false), 10);
}

// A host that shows no windows ends the call at once.
TEST_F(Preferences, AHostWithoutWindowsShowsNothing)
{
    host.services.preferences = nullptr;
    preferencesCall();
    EXPECT_TRUE(host.windows.empty());
}

} // namespace
