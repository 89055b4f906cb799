#ifndef ZK_HOST_FOLDER_H
#define ZK_HOST_FOLDER_H

// A fresh folder per test for scripts drawn through the host, with what the suites that
// check saved files by outside tools share: the tool check, file texts and decoded pictures.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "zkgraph.h"
#include "zkplatform/imageio.h"

inline bool haveTool(char const* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// What a shell command writes on its standard output.
inline std::string commandOutput(std::string const& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        ::pclose(p);
    }
    return out;
}

// One channel (0 red … 3 alpha) of a decoded picture's pixel.
inline int channelAt(zkplatform::RgbaImage const& image, int x, int y, int c)
{
    return int(image.pixels[std::size_t(y) * image.rowBytes() + std::size_t(x) * 4 + std::size_t(c)]);
}

// Compares a picture drawn by another renderer with the engine's own wherever the own one
// is of one colour around a point (edges and texts may be smoothed differently). The drawn
// picture holds the own one moved by (shift, shift) and cut at the own one's size. With 3
// channels alpha is left out and so are the points the own picture does not cover fully.
// Returns the number of points compared; the first difference beyond the tolerance fails.
inline int compareFlatRegions(zkplatform::RgbaImage const& own, zkplatform::RgbaImage const& drawn,
                              int shift, int channels, int tolerance)
{
    int compared = 0;
    for (int y = 3; y + shift < own.height - 3; y += 5) {
        for (int x = 3; x + shift < own.width - 3; x += 5) {
            bool flat = channels == 4 || channelAt(own, x, y, 3) == 255;
            for (int dy = -3; dy <= 3 && flat; ++dy)
                for (int dx = -3; dx <= 3 && flat; ++dx)
                    for (int c = 0; c < channels && flat; ++c)
                        flat = std::abs(channelAt(own, x + dx, y + dy, c) - channelAt(own, x, y, c)) <= 6;
            if (!flat)
                continue;
            ++compared;
            for (int c = 0; c < channels; ++c) {
                int const seen = channelAt(drawn, x + shift, y + shift, c);
                if (std::abs(seen - channelAt(own, x, y, c)) > tolerance) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") channel " << c << ": "
                                  << seen << " drawn, " << channelAt(own, x, y, c) << " own";
                    return compared;
                }
            }
        }
    }
    return compared;
}

class zkHostFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkgraph_host_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mFolder = pattern;
    }
    void TearDown() override
    {
        if (!mFolder.empty())
            std::filesystem::remove_all(mFolder);
    }

    // Draws the script from this folder; plain file names land beside it.
    void run(std::string const& script)
    {
        std::ofstream(mFolder / "chart.zkg") << script;
        std::ostringstream out, err;
        int const status = zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, path("chart.zkg")},
                                       ZK_HOST_EXECUTABLE, out, err);
        ASSERT_EQ(status, kExitOk) << err.str();
    }
    std::string path(std::string const& name) const { return (mFolder / name).string(); }
    std::string text(std::string const& name) const
    {
        std::ifstream in(mFolder / name, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        return read.str();
    }
    zkplatform::RgbaImage decoded(std::string const& name) const
    {
        zkplatform::RgbaImage image;
        EXPECT_EQ(zkplatform::decodeImageFile(path(name), image), zkplatform::kImageOk) << name;
        return image;
    }
    // An example script with its own saves taken out.
    static std::string exampleWithoutSaves(char const* name)
    {
        std::ifstream in(std::filesystem::path(ZK_SOURCE_DIR) / "examples" / name);
        std::ostringstream read;
        read << in.rdbuf();
        std::string script = read.str();
        for (std::size_t at; (at = script.find("SaveAs")) != std::string::npos;) {
            std::size_t const end = script.find('\n', at);
            script.erase(at, end == std::string::npos ? end : end + 1 - at);
        }
        return script;
    }

    std::filesystem::path mFolder;
};

#endif
