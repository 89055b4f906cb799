// The scripts of examples/ as a user runs them: each drawn by the host from a copy of the
// folder, whose data files lie beside the scripts, and the everyday examples put side by side
// into the README's picture by scripts/everyday-picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "zkHostFolder.h"

namespace fs = std::filesystem;

namespace {

// The README's picture, left to right and top to bottom: where each example's own picture
// stands in it.
struct Cell {
    char const* name;
    int left, top;
};
constexpr Cell kEverydayCells[] = {{"datafile", 0, 0},   {"stacked", 400, 0},   {"piepercent", 800, 0},
                                   {"logaxis", 1200, 0}, {"weekly", 200, 300},  {"fitting", 600, 300},
                                   {"german", 1000, 300}};

// The points of a cell of the picture whose colour differs by more than a tolerance from the
// example's own picture laid on white (the own one holds premultiplied colours).
long differingPoints(zkplatform::RgbaImage const& picture, Cell const& cell, zkplatform::RgbaImage const& own)
{
    long differing = 0;
    for (int y = 0; y < own.height; ++y) {
        for (int x = 0; x < own.width; ++x) {
            int const uncovered = 255 - channelAt(own, x, y, 3);
            bool same = true;
            for (int c = 0; c < 3; ++c)
                same = same && std::abs(channelAt(own, x, y, c) + uncovered -
                                        channelAt(picture, cell.left + x, cell.top + y, c)) <= 8;
            differing += same ? 0 : 1;
        }
    }
    return differing;
}

class Examples : public zkHostFolder {
protected:
    void SetUp() override
    {
        zkHostFolder::SetUp();
        fs::copy(fs::path(ZK_SOURCE_DIR) / "examples", mFolder);
    }

    // Draws every script of the folder; false with the message of the first that fails.
    bool drawEvery(std::string& failure)
    {
        for (auto const& entry : fs::directory_iterator(mFolder)) {
            if (entry.path().extension() != ".zkg")
                continue;
            std::ostringstream out, err;
            if (zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, entry.path().string()}, ZK_HOST_EXECUTABLE, out, err) != kExitOk) {
                failure = entry.path().filename().string() + ": " + err.str();
                return false;
            }
        }
        return true;
    }
};

} // namespace

// Each script saves a PNG of its name, which the engine decodes again.
TEST_F(Examples, EveryScriptDrawsItsPictureFromItsFolder)
{
    for (Cell const& cell : kEverydayCells)
        ASSERT_TRUE(fs::exists(mFolder / (std::string(cell.name) + ".zkg"))) << cell.name;
    std::string failure;
    ASSERT_TRUE(drawEvery(failure)) << failure;
    for (auto const& entry : fs::directory_iterator(mFolder)) {
        if (entry.path().extension() != ".zkg")
            continue;
        zkplatform::RgbaImage const image = decoded(entry.path().stem().string() + ".png");
        EXPECT_FALSE(image.empty()) << entry.path();
    }
}

// The data file is read beside the script: without it the script stops.
TEST_F(Examples, TheDataFileExampleStopsWithoutItsDataFile)
{
    fs::remove(mFolder / "temperatures.txt");
    std::ostringstream out, err;
    EXPECT_EQ(zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, path("datafile.zkg")}, ZK_HOST_EXECUTABLE, out, err), kExitMessage);
    EXPECT_NE(err.str().find("File not found."), std::string::npos) << err.str();
}

TEST_F(Examples, TheEverydayPictureHoldsEachExampleAsItWasDrawn)
{
    std::string failure;
    ASSERT_TRUE(drawEvery(failure)) << failure;
    std::string const command = "ZKGRAPH='" + std::string(ZK_HOST_EXECUTABLE) + "' bash '" + ZK_SOURCE_DIR +
                                "/scripts/everyday-picture' '" + mFolder.string() + "' '" + path("picture.png") +
                                "' > '" + path("picture.log") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << text("picture.log");
    zkplatform::RgbaImage const picture = decoded("picture.png");
    ASSERT_EQ(picture.width, 1600);
    ASSERT_EQ(picture.height, 600);
    for (Cell const& cell : kEverydayCells) {
        zkplatform::RgbaImage const own = decoded(std::string(cell.name) + ".png");
        ASSERT_EQ(own.width, 400) << cell.name;
        ASSERT_EQ(own.height, 300) << cell.name;
        EXPECT_EQ(differingPoints(picture, cell, own), 0) << cell.name;
    }
    // The page between the pictures is white, not transparent.
    for (int const x : {100, 1500})
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(channelAt(picture, x, 450, c), 255) << x;
}
