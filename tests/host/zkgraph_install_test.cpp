// Installing: the build's programs, modules and resources under a prefix of the test's own, and
// a chart drawn by the installed host, which must find the plug-in, the modules it opens, the
// PDF picture worker it starts and the resource pictures in the installation alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../zkPrivateFolder.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace {

struct Command {
    int status;
    std::string output;
};

Command runCommand(std::string const& command)
{
    Command result{-1, {}};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, got);
    result.status = ::pclose(pipe);
    return result;
}

std::set<std::string> entriesOf(fs::path const& folder)
{
    std::set<std::string> names;
    for (auto const& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(mRoot / "charts" / "clipboard"); }
    fs::path prefix() const { return mRoot / "prefix"; }
    fs::path charts() const { return mRoot / "charts"; }
    // The installed host with the arguments in the charts folder, a script written there first,
    // with what the loader opens.
    Command draw(std::vector<std::string> const& args, std::string const& script = "") const
    {
        if (!script.empty())
            std::ofstream(charts() / args.back(), std::ios::binary) << script;
        std::string command = "cd '" + charts().string() + "' && env -u ZKGRAPH_RESOURCES QT_QPA_PLATFORM=offscreen "
                              "ZKGRAPH_PASTEBOARD='" + (charts() / "clipboard").string() + "' LD_DEBUG=files '" +
                              (prefix() / "bin" / "zkgraph").string() + "'";
        for (std::string const& arg : args)
            command += " '" + arg + "'";
        return runCommand(command);
    }
    // The red of the preferences window's pixel (100, 100), -1 when it was not saved.
    int prefsRedAt100() const
    {
        fs::remove(charts() / "prefs.png");
        Command const shown = draw({"--prefs", "prefs.png"});
        zkplatform::RgbaImage window;
        if (shown.status != 0 || zkplatform::decodeImageFile((charts() / "prefs.png").string(), window) != zkplatform::kImageOk ||
            window.width <= 100 || window.height <= 100) {
            ADD_FAILURE() << shown.output;
            return -1;
        }
        if (shown.output.find("file=" + (prefix() / "lib" / "zkgraph" / "zkgraph_windows.so").string()) == std::string::npos)
            ADD_FAILURE() << "the windows module is the installed one\n" << shown.output;
        return int(window.pixels[(std::size_t(100) * std::size_t(window.width) + 100) * 4]);
    }

    zkPrivateFolder const mPrivate{"zkgraph_install"};
    fs::path const mRoot = mPrivate.path();
};

} // namespace

TEST_F(Installed, TheInstalledHostDrawsWithTheInstalledModulesAndResources)
{
    Command const install = runCommand(std::string("'") + ZK_CMAKE_COMMAND + "' --install '" + ZK_BUILD_DIR +
                                       "' --prefix '" + prefix().string() + "'");
    ASSERT_EQ(install.status, 0) << install.output;

    EXPECT_EQ(entriesOf(prefix()), (std::set<std::string>{"bin", "lib", "share"}));
    EXPECT_EQ(entriesOf(prefix() / "bin"), (std::set<std::string>{"zkReference", "zkReferenz", "zkgraph"}));
    EXPECT_EQ(entriesOf(prefix() / "lib" / "zkgraph"),
              (std::set<std::string>{"zkGRAPH.so", "zkgraph_windows.so", "zkpdfaccess.so", "zkpdfpicture",
                                     "zkpicturecodecs.so"}));
    std::set<std::string> const resources = entriesOf(ZK_RESOURCE_PICTURES);
    EXPECT_EQ(entriesOf(prefix() / "share" / "zkgraph"), resources);
    EXPECT_TRUE(resources.count("BGRD012.png") && resources.count("PrefsPanel.png")) << "the engine's pictures are among them";

    // A TIFF (the codecs' module) of a PDF page read back as a picture (the PDF module).
    Command const first = draw({"page.zkg"}, "OpenDrawing(120;80)\nChartData(3 1 4)\nBarChart()\n"
                                             "SaveAsPDFFile(\"page.pdf\")\nCloseDrawing()\n");
    ASSERT_EQ(first.status, 0) << first.output;
    Command const chart = draw({"chart.zkg"}, "OpenDrawing(200;100)\nAddPicture(10;10;120;80;file;\"page.pdf\")\n"
                                              "SaveAsTIFFile(\"chart.tif\")\nCloseDrawing()\n");
    ASSERT_EQ(chart.status, 0) << chart.output;
    zkplatform::RgbaImage image;
    ASSERT_EQ(zkplatform::decodeImageFile((charts() / "chart.tif").string(), image), zkplatform::kImageOk);
    EXPECT_EQ(image.width, 200);
    std::string const modules = (prefix() / "lib" / "zkgraph").string() + "/";
    for (char const* module : {"zkGRAPH.so", "zkpicturecodecs.so", "zkpdfaccess.so"})
        EXPECT_NE(chart.output.find("file=" + modules + module), std::string::npos) << module << "\n" << chart.output;
    EXPECT_EQ(chart.output.find(std::string(ZK_BUILD_DIR) + "/bin/"), std::string::npos)
        << "nothing of the build tree is opened\n" << chart.output;
    // The picture was drawn by the installed worker, which starts with an environment of its own
    // (nothing of the loader's report): one that answers nothing makes the picture damaged.
    fs::path const worker = prefix() / "lib" / "zkgraph" / "zkpdfpicture";
    ASSERT_TRUE(fs::is_regular_file(worker));
    // (Replaced, not written over: the worker the last host started may not have ended yet.)
    fs::remove(worker);
    fs::copy_file("/bin/false", worker);
    Command const refused = draw({"chart.zkg"});
    EXPECT_NE(refused.status, 0) << refused.output;
    EXPECT_NE(refused.output.find("Unknown file format."), std::string::npos) << refused.output;

    // The preferences window (the host's windows module) shows the panel picture of the
    // installed resources, dark where the window is white without it.
    EXPECT_LT(prefsRedAt100(), 80);
    fs::rename(prefix() / "share" / "zkgraph", prefix() / "share" / "elsewhere");
    EXPECT_GT(prefsRedAt100(), 200);
}
