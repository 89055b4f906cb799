// Whole drawing calls through the host and the plug-in module: every save statement, the
// container result and the clipboard item, each file opened by a real consumer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "zkgraph.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace {

struct Drawn {
    int status;
    std::string out;
    std::string err;
};

class DrawingFolder {
public:
    DrawingFolder()
    {
        mPath = fs::temp_directory_path() / ("zkgraph_output_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(++sCount));
        fs::create_directories(mPath / "clipboard");
        ::setenv("ZKGRAPH_PASTEBOARD", (mPath / "clipboard").c_str(), 1);
    }
    ~DrawingFolder() { fs::remove_all(mPath); }

    Drawn draw(std::string const& name, std::string const& script) const
    {
        std::ofstream(mPath / name, std::ios::binary) << script;
        std::ostringstream out;
        std::ostringstream err;
        int const status = zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, (mPath / name).string()},
                                       ZK_HOST_EXECUTABLE, out, err);
        return {status, out.str(), err.str()};
    }
    fs::path operator/(std::string const& name) const { return mPath / name; }
    // The flavour files of the clipboard's one item, in put order.
    std::vector<std::string> clipboardFlavours() const
    {
        std::set<std::string> names;
        for (auto const& item : fs::directory_iterator(mPath / "clipboard"))
            if (item.is_directory())
                for (auto const& file : fs::directory_iterator(item.path()))
                    names.insert(file.path().filename().string());
        return {names.begin(), names.end()};
    }

private:
    static inline int sCount = 0;
    fs::path mPath;
};

std::string run(std::string const& command)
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

zkplatform::RgbaImage decoded(fs::path const& file)
{
    zkplatform::RgbaImage image;
    EXPECT_EQ(zkplatform::decodeImageFile(file.string(), image), zkplatform::kImageOk) << file;
    return image;
}

TEST(ZkgraphOutput, EverySaveStatementWritesAFileThatOpens)
{
    DrawingFolder folder;
    Drawn const d = folder.draw(
        "chart.zkg",
        "OpenDrawing(200;100)\n"
        "SaveAsPNGFile(\"c.png\")\n"
        "SaveAsJPGFile(\"c.jpg\";replace;\"????\";low)\n"
        "SaveAsTIFFile(\"c.tif\")\n"
        "SaveAsBMPFile(\"c.bmp\")\n"
        "SaveAsPICTFile(\"c.pct\")\n"
        "SaveAsPDFFile(\"c.pdf\";replace;\"????\";\"Units by month\";\"Regions\";\"Ann Lee\";\"zkGRAPH\";\"bars\")\n"
        "SaveAsGIFFile(\"c.gif\")\n"
        "SaveAsEMFFile(\"c.emf\")\n"
        "SendToClipboard()\n"
        "CloseDrawing()");
    ASSERT_EQ(d.status, kExitOk) << d.err;
    for (char const* name : {"c.png", "c.jpg", "c.tif", "c.bmp", "c.pct"}) {
        zkplatform::RgbaImage const image = decoded(folder / name);
        EXPECT_EQ(image.width, 200) << name;
        EXPECT_EQ(image.height, 100) << name;
    }
    EXPECT_FALSE(fs::exists(folder / "c.gif"));
    EXPECT_FALSE(fs::exists(folder / "c.emf"));
    std::string const info = run("pdfinfo -enc UTF-8 '" + (folder / "c.pdf").string() + "' 2>&1");
    for (char const* entry : {"Title:\\s+Units by month", "Subject:\\s+Regions", "Author:\\s+Ann Lee",
                              "Creator:\\s+zkGRAPH", "Keywords:\\s+bars", "Pages:\\s+1", "Page size:\\s+200 x 100"})
        EXPECT_TRUE(std::regex_search(info, std::regex(entry))) << entry << "\n" << info;
    // The container result: the host's streams (PDF and JPEG) with the size and file name.
    EXPECT_TRUE(std::regex_search(d.out, std::regex("^PDF  \\d+ chart\\.pdf\\nJPEG \\d+ chart\\.jpg\\nSIZE 200 100\\n")))
        << d.out;
    EXPECT_NE(run("pdfinfo '" + (folder / "chart.pdf").string() + "' 2>&1").find("Pages:"), std::string::npos);
    EXPECT_EQ(decoded(folder / "chart.jpg").width, 200);
    EXPECT_EQ(folder.clipboardFlavours(), (std::vector<std::string>{"01-com.adobe.pdf", "02-public.jpeg"}));
}

TEST(ZkgraphOutput, BitmapDrawingsScaleByTheirFactorAndMakeNoPdfStream)
{
    DrawingFolder folder;
    Drawn const d = folder.draw("bitmap.zkg", "OpenDrawing(100;50;2)\nSaveAsPNGFile(\"b.png\")\nCloseDrawing()");
    ASSERT_EQ(d.status, kExitOk) << d.err << d.out;
    zkplatform::RgbaImage const image = decoded(folder / "b.png");
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 100);
    EXPECT_EQ(d.out.find("PDF "), std::string::npos) << d.out;
}

TEST(ZkgraphOutput, MoreThanAHundredTargetsAreRefused)
{
    DrawingFolder folder;
    std::string script = "OpenDrawing(20;20)\n";
    for (int i = 0; i < 101; ++i)
        script += "SaveAsPNGFile(\"p" + std::to_string(i) + ".png\")\n";
    Drawn const d = folder.draw("many.zkg", script);
    EXPECT_NE(d.status, kExitOk);
    EXPECT_NE((d.out + d.err).find("Too many output files defined."), std::string::npos) << d.out << d.err;
    EXPECT_FALSE(fs::exists(folder / "p0.png"));  // the failed run writes nothing
}

} // namespace
