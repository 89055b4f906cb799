// Whole drawing calls through the host and the plug-in module: every save statement, the
// container result and the clipboard item, each file opened by a real consumer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "zkHostFolder.h"
#include "zkPictureChecks.h"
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
        // The host's own pictures of the drawing beside the script, where the tests look at them.
        int const status = zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, "--out", mPath.string(), (mPath / name).string()},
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

std::string run(std::string const& command) { return commandOutput(command); }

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

// The value pdfinfo gives for an entry of the document information ("Title"), empty when absent.
std::string pdfInfoEntry(std::string const& info, std::string const& key)
{
    std::smatch found;
    if (!std::regex_search(info, found, std::regex("(^|\n)" + key + ":\\s+([^\n]*)")))
        return {};
    return found[2];
}

// A noncharacter in any text of the document information costs neither the run nor a save,
// whichever writer makes the PDF: the layer's own, or the library's for a page the own cannot
// write (an emboldened title here, Z003 having no bold face). pdfinfo reads the same texts
// from both.
TEST(ZkgraphOutput, NoncharactersInTheDocumentInformationKeepEverySave)
{
    struct Writer {
        char const* name;
        char const* titleStyle;
        char const* producer;  // what pdfinfo reads as the producer, to tell the writer taken
    };
    Writer const writers[] = {{"own", "\"DejaVu Sans\";14;plain", "zkGRAPH"}, {"library", "\"Z003\";14;bold", "cairo"}};
    struct Noncharacter {
        char const* name;
        char const* text;
    } const noncharacters[] = {{"U+FFFF", "\uFFFF"}, {"U+FFFE", "\uFFFE"}, {"U+FDD0", "\uFDD0"}, {"U+10FFFF", "\U0010FFFF"}};
    char const* const fields[] = {"Title", "Subject", "Author", "Creator", "Keywords"};
    std::map<std::string, std::string> ownReadings;
    for (Writer const& w : writers)
        for (Noncharacter const& n : noncharacters) {
            SCOPED_TRACE(std::string(w.name) + " writer, " + n.name);
            DrawingFolder folder;
            std::string script = "OpenDrawing(300;150)\nChartData(1 2 3)\nBarChart()\nTitleText(\"Units\")\n"
                                 "TitleStyle(" + std::string(w.titleStyle) + ")\n"
                                 "SaveAsPNGFile(\"c.png\")\nSaveAsPDFFile(\"c.pdf\";replace;\"????\"";
            for (char const* field : fields)
                script += std::string(";\"") + field + n.text + "end\"";
            script += ")\nSaveAsJPGFile(\"c.jpg\")\nCloseDrawing()\n";
            Drawn const d = folder.draw("chart.zkg", script);
            EXPECT_EQ(d.status, kExitOk) << d.err;
            EXPECT_EQ(d.err.find("Out of memory."), std::string::npos) << d.err;
            EXPECT_EQ(decoded(folder / "c.png").width, 300);
            EXPECT_EQ(decoded(folder / "c.jpg").width, 300);
            EXPECT_EQ(decoded(folder / "chart.jpg").width, 300);
            std::string const info = run("pdfinfo -enc UTF-8 '" + (folder / "c.pdf").string() + "' 2>&1");
            EXPECT_EQ(pdfInfoEntry(info, "Producer").rfind(w.producer, 0), 0u) << info;
            EXPECT_EQ(pdfInfoEntry(run("pdfinfo '" + (folder / "chart.pdf").string() + "' 2>&1"), "Pages"), "1");
            for (char const* field : fields) {
                std::string const read = pdfInfoEntry(info, field);
                // Readers show a noncharacter as the replacement character.
                EXPECT_EQ(read, std::string(field) + "\uFFFDend") << info;
                std::string const key = std::string(field) + n.name;
                if (std::string(w.name) == "own")
                    ownReadings[key] = read;
                else
                    EXPECT_EQ(read, ownReadings[key]) << "as the layer's own writer writes it";
            }
        }
}

// Libraries that only some outputs need are opened when a chart first asks for them: a chart
// saved as PNG, with its container's PDF and JPEG, runs without the TIFF and GIF libraries
// (nor the six that libtiff brings); one saved as TIFF opens them.
TEST(ZkgraphOutput, OnlyAChartThatWritesTiffLoadsTheTiffAndGifLibraries)
{
    DrawingFolder folder;
    struct Case {
        char const* save;
        char const* file;
        bool loads;
    };
    for (Case const c : {Case{"SaveAsPNGFile(\"c.png\")", "c.png", false}, Case{"SaveAsTIFFile(\"c.tif\")", "c.tif", true}}) {
        fs::path const script = folder / (std::string(c.file) + ".zkg");
        std::ofstream(script, std::ios::binary)
            << "OpenDrawing(200;100)\nChartData(1 2 3)\nBarChart()\n" << c.save << "\nCloseDrawing()\n";
        std::string const libraries = run("LD_DEBUG=libs '" + std::string(ZK_HOST_EXECUTABLE) + "' --plugin '" +
                                          ZK_PLUGIN_MODULE + "' '" + script.string() + "' 2>&1 >/dev/null");
        EXPECT_NE(libraries.find("zkGRAPH.so"), std::string::npos) << "the loader reports what it opens";
        EXPECT_EQ(decoded(folder / c.file).width, 200) << c.file;
        for (char const* library : {"libtiff", "libgif", "libwebp", "libjbig", "libLerc", "zkpicturecodecs"})
            EXPECT_EQ(libraries.find(library) != std::string::npos, c.loads) << c.save << ": " << library;
    }
}

// Barcodes and tables take their place among the view's objects but leave no mark.
TEST(ZkgraphOutput, BarcodesAndTablesRunAndDrawNothing)
{
    DrawingFolder folder;
    Drawn const d = folder.draw("codes.zkg", "OpenDrawing(200;100)\n"
                                             "SaveAsPNGFile(\"c.png\")\n"
                                             "Barcode1D(\"590123412345\";10;10;80;80;4)\n"
                                             "Barcode2D(\"PDF417\";110;10;80;80;1)\n"
                                             "OpenTableBeta()\nCloseTableBeta()\n"
                                             "CloseDrawing()");
    ASSERT_EQ(d.status, kExitOk) << d.err;
    zkplatform::RgbaImage const image = decoded(folder / "c.png");
    ASSERT_EQ(image.width, 200);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        ASSERT_TRUE(std::equal(image.pixels.begin() + static_cast<long>(i),
                               image.pixels.begin() + static_cast<long>(i) + 4,
                               image.pixels.begin()))
            << "pixel " << i / 4;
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

// The colour a pixel shows on white paper (decoded pixels are premultiplied).
std::array<int, 3> onPaper(zkplatform::RgbaImage const& image, std::size_t index)
{
    const uint8_t* p = &image.pixels[index * 4];
    int const paper = 255 - p[3];
    return {p[0] + paper, p[1] + paper, p[2] + paper};
}

bool isGrey(std::array<int, 3> const& c)
{
    return std::abs(c[0] - c[1]) < 16 && std::abs(c[1] - c[2]) < 16;
}

// The colours of an image that are not grey, with their pixel counts, the commonest first.
std::vector<std::pair<std::size_t, std::array<int, 3>>> rankedColours(zkplatform::RgbaImage const& image)
{
    std::map<std::array<int, 3>, std::size_t> colours;
    for (std::size_t i = 0; i < std::size_t(image.width) * std::size_t(image.height); ++i)
        if (auto const c = onPaper(image, i); !isGrey(c))
            ++colours[c];
    std::vector<std::pair<std::size_t, std::array<int, 3>>> ranked;
    for (auto const& [colour, n] : colours)
        ranked.push_back({n, colour});
    std::sort(ranked.rbegin(), ranked.rend());
    return ranked;
}

// An example script as a user runs it: each of its series shows in a colour of its own over
// at least minPixels pixels of the PNG, and the PDF (drawn by poppler) and the returned JPEG
// show those colours at the same pixels as the PNG. Lines are thin, so their JPEG pixels are
// mostly edges: a script of lines asks for the PNG and the PDF only.
// The same for a script that saves <example>.png and <example>.pdf.
void expectScriptColours(std::string const& example, std::string const& script,
                         std::size_t series, std::size_t minPixels, bool jpeg)
{
    DrawingFolder folder;
    Drawn const d = folder.draw(example + ".zkg", script);
    ASSERT_EQ(d.status, kExitOk) << d.err << d.out;

    zkplatform::RgbaImage const png = decoded(folder / (example + ".png"));
    ASSERT_EQ(png.width, 640);
    ASSERT_EQ(png.height, 480);
    std::size_t const count = std::size_t(png.width) * std::size_t(png.height);
    auto const ranked = rankedColours(png);
    ASSERT_GE(ranked.size(), series) << example;
    for (std::size_t k = 0; k < series; ++k)
        EXPECT_GT(ranked[k].first, minPixels) << example << " series colour " << k;

    std::vector<std::tuple<zkplatform::RgbaImage, int, std::string>> pictures;
    pictures.emplace_back(renderedPdfPage(folder / (example + ".pdf")), 2, "PDF");
    if (jpeg)
        pictures.emplace_back(decoded(folder / (example + ".jpg")), 40, "JPEG");  // the container's JPEG stream
    for (auto const& [picture, tolerance, name] : pictures) {
        ASSERT_EQ(picture.width, 640) << name;
        ASSERT_EQ(picture.height, 480) << name;
        for (std::size_t k = 0; k < series; ++k) {
            std::size_t same = 0;
            for (std::size_t i = 0; i < count; ++i) {
                if (onPaper(png, i) != ranked[k].second)
                    continue;
                auto const c = onPaper(picture, i);
                bool close = true;
                for (int j = 0; j < 3; ++j)
                    close = close && std::abs(c[j] - ranked[k].second[j]) <= tolerance;
                same += close ? 1 : 0;
            }
            // Edges may be drawn a pixel apart; the inside of every shape agrees.
            EXPECT_GT(same, ranked[k].first * 9 / 10) << example << " " << name << " series colour " << k;
        }
    }
}

void expectSeriesColours(std::string const& example, std::string const& statement,
                         std::size_t series, std::size_t minPixels, bool jpeg)
{
    std::ifstream file(fs::path(ZK_SOURCE_DIR) / "examples" / (example + ".zkg"), std::ios::binary);
    std::string const script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_NE(script.find(statement), std::string::npos) << example;
    expectScriptColours(example, script, series, minPixels, jpeg);
}

TEST(ZkgraphOutput, TheBarChartExampleShowsItsSeriesColoursInPngPdfAndJpeg)
{
    expectSeriesColours("bar", "BarChart()", 3, 640 * 480 / 50, true);
}

TEST(ZkgraphOutput, TheLineChartExampleShowsItsSeriesColoursInPngAndPdf)
{
    expectSeriesColours("line", "LineChart(", 3, 1000, false);
}

TEST(ZkgraphOutput, TheAreaChartExampleShowsItsSeriesColoursInPngPdfAndJpeg)
{
    expectSeriesColours("area", "AreaChart(", 3, 640 * 480 / 50, true);
}

TEST(ZkgraphOutput, TheAreaChartAtXValuesExampleShowsItsSeriesColoursInPngPdfAndJpeg)
{
    expectSeriesColours("area2d", "AreaChart2D(", 2, 640 * 480 / 50, true);
}

TEST(ZkgraphOutput, TheHighLowChartExamplesShowTheirSeriesColoursInPngAndPdf)
{
    expectSeriesColours("highlow", "HighLowChart(", 1, 1000, false);
    expectSeriesColours("highlow2d", "HighLowChart2D(", 2, 1000, false);
}

// Falling prices fill their boxes in the series' colour.
TEST(ZkgraphOutput, TheCandlestickChartExamplesShowTheirFilledBoxesInPngPdfAndJpeg)
{
    expectSeriesColours("candlestick", "CandlestickChart(", 1, 2000, true);
    expectSeriesColours("candlestick2d", "CandlestickChart2D(", 1, 2000, true);
}

// Its x values are dates.
TEST(ZkgraphOutput, TheLineChartAtDatesExampleShowsItsSeriesColoursInPngAndPdf)
{
    expectSeriesColours("line2d", "LineChart2D(", 2, 1000, false);
}

// Filled boxes in three series colours.
TEST(ZkgraphOutput, TheBoxPlotExampleShowsItsSeriesColoursInPngPdfAndJpeg)
{
    expectSeriesColours("boxplot", "BoxPlot(", 3, 2000, true);
}

// Stacked bars of two series under a frequency polygon.
TEST(ZkgraphOutput, TheHistogramExampleShowsItsSeriesColoursInPngPdfAndJpeg)
{
    expectSeriesColours("histogram", ";frequency)", 2, 640 * 480 / 50, true);
}

TEST(ZkgraphOutput, ThePieExampleShowsItsSliceColoursInPngPdfAndJpeg)
{
    expectSeriesColours("pie", "PieChart(", 4, 640 * 480 / 200, true);
}

TEST(ZkgraphOutput, TheDoughnutExampleShowsItsSliceColoursInPngPdfAndJpeg)
{
    expectSeriesColours("doughnut", "PieChart(", 4, 640 * 480 / 200, true);
}

// Two filled outlines around the centre, the inner day over the outer one.
TEST(ZkgraphOutput, ThePolarExampleShowsItsSeriesColoursInPngPdfAndJpeg)
{
    expectSeriesColours("polar", "PolarChart(", 2, 640 * 480 / 50, true);
}

// Thick arrows with filled heads, one colour per station.
TEST(ZkgraphOutput, TheVectorPlotExampleShowsItsSeriesColoursInPngAndPdf)
{
    expectSeriesColours("vector", "VectorPlot(", 2, 1000, false);
}

// Lines of equal height around a hill, in the red of the line style, over the grey mesh.
TEST(ZkgraphOutput, TheContourExampleShowsItsLinesInPngAndPdf)
{
    expectSeriesColours("contour", "ContourPlot(", 1, 640 * 480 / 100, false);
}

// The colour at a point of a picture.
std::array<int, 3> colourAt(zkplatform::RgbaImage const& image, double x, double y)
{
    auto const ix = static_cast<std::size_t>(std::lround(x));
    auto const iy = static_cast<std::size_t>(std::lround(y));
    return onPaper(image, iy * std::size_t(image.width) + ix);
}

// The colour of the first shape along the ray from (cx, cy) at an angle (degrees from 12
// o'clock, clockwise), from distance `from` on: the first colour that is neither white, grey
// nor black, taken a few points inside the shape's edge.
std::array<int, 3> firstColourOnRay(zkplatform::RgbaImage const& image, double cx, double cy,
                                    double degrees, double from)
{
    double const a = degrees * 3.141592653589793 / 180;
    for (double r = from; r < 200; r += 1) {
        if (!isGrey(colourAt(image, cx + r * std::sin(a), cy - r * std::cos(a))))
            return colourAt(image, cx + (r + 5) * std::sin(a), cy - (r + 5) * std::cos(a));
    }
    return {-1, -1, -1};
}

// A peak whose one contour line rings its top: in the PNG and in the PDF the line's colour
// surrounds the middle of the ring on every side, and the middle itself stays paper.
TEST(ZkgraphOutput, AContourLineRingsThePeakInPngAndPdf)
{
    DrawingFolder folder;
    Drawn const d = folder.draw(
        "peak.zkg",
        "OpenDrawing(400;300)\n"
        "ChartData(4.4 6.7 6.9 2.1 9.5 13.2 10.3 6.8 3.3 0.6 5.3 8.45 11.5 13.8 12.9 11;\n"
        "          14 15.25 12.8 11.1 14.9 11.9 12.3 9.5 7.7 5.1 2.4 4.7 9.6 7.3 3.1 1.1;\n"
        "          51 46 73 55 47 48 69 98 74 37 50 77 75 50 38 33)\n"
        "ContourPlot()\n"
        "ContourPlotOptions(85;0;0)\n"
        "LineStyle(1;poly;3;blue)\n"
        "SaveAsPNGFile(\"peak.png\";replace)\n"
        "SaveAsPDFFile(\"peak.pdf\";replace)\n"
        "CloseDrawing()\n");
    ASSERT_EQ(d.status, kExitOk) << d.err << d.out;
    for (auto const& [picture, name] :
         {std::pair{decoded(folder / "peak.png"), "PNG"}, std::pair{renderedPdfPage(folder / "peak.pdf"), "PDF"}}) {
        ASSERT_EQ(picture.width, 400) << name;
        // The ring is the only blue line: its box gives its middle.
        double left = 400, right = 0, top = 300, bottom = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                auto const c = colourAt(picture, x, y);
                if (c[2] > 200 && c[0] < 80 && c[1] < 80) {
                    left = std::min<double>(left, x);
                    right = std::max<double>(right, x);
                    top = std::min<double>(top, y);
                    bottom = std::max<double>(bottom, y);
                }
            }
        ASSERT_LT(left, right) << name << ": no blue line";
        EXPECT_LT(right - left, 200) << name << ": the ring is small";
        double const cx = (left + right) / 2, cy = (top + bottom) / 2;
        EXPECT_TRUE(isGrey(colourAt(picture, cx, cy))) << name;
        // Every ray from the middle meets the line (its anti-aliased edge first).
        for (double degrees = 0; degrees < 360; degrees += 45) {
            double const a = degrees * 3.141592653589793 / 180;
            bool met = false;
            for (double r = 0; r < 200 && !met; r += 0.5) {
                auto const c = colourAt(picture, cx + r * std::sin(a), cy - r * std::cos(a));
                met = c[2] > 200 && c[0] < 120 && c[1] < 120;
            }
            EXPECT_TRUE(met) << name << " at " << degrees << " degrees";
        }
    }
}

// The survey's heights of any size and spread, with automatic levels and given ones, through
// the program: the PNG shows the lines in their blue, or equal heights stop the drawing with
// exit status 1 and the message, and no picture is saved.
TEST(ZkgraphOutput, ContourPlotsOfHeightsOfAnySizeDrawTheirLinesOrStopWithAMessage)
{
    struct Case {
        char const* name;
        char const* heights;
        char const* levels;
        bool drawn;
    } const cases[] = {
        {"1000 + 1e-10 (1 2 3 4 2.5)", "1000.0000000001 1000.0000000002 1000.0000000003 1000.0000000004 1000.00000000025",
         "1000.00000000015 1000.00000000035", true},
        {"1000 + 1e-10 (1 2 3 4 2.5), automatic", "1000.0000000001 1000.0000000002 1000.0000000003 1000.0000000004 1000.00000000025",
         "", true},
        {"1e-30 times, automatic", "51e-30 46e-30 73e-30 98e-30 37e-30", "", true},
        {"1e40 times, automatic", "51e40 46e40 73e40 98e40 37e40", "", true},
        {"a few units of the last place", "1 1.0000000000000002 1.0000000000000004 1.0000000000000007 1", "", true},
        {"equal", "5 5 5 5 5", "", false},
        {"equal, a level given", "5 5 5 5 5", "5", false},
        {"a spread that rounds to nothing", "1000 1000.00000000000001 1000 1000.00000000000002 1000", "", false},
    };
    for (Case const& c : cases) {
        DrawingFolder folder;
        Drawn const d = folder.draw(
            "heights.zkg", std::string("OpenDrawing(400;300)\n"
                                       "ChartData(0 1 0 1 0.5;0 0 1 1 0.5;") +
                               c.heights + ")\nContourPlot()\nContourPlotOptions(" + c.levels +
                               ";0;0)\nLineStyle(1;poly;3;blue)\n"
                               "SaveAsPNGFile(\"heights.png\";replace)\nCloseDrawing()\n");
        if (!c.drawn) {
            EXPECT_EQ(d.status, kExitMessage) << c.name << ": " << d.err << d.out;
            EXPECT_NE(d.err.find("Not enough data."), std::string::npos) << c.name << ": " << d.err;
            EXPECT_FALSE(fs::exists(folder / "heights.png")) << c.name;
            continue;
        }
        ASSERT_EQ(d.status, kExitOk) << c.name << ": " << d.err << d.out;
        zkplatform::RgbaImage const picture = decoded(folder / "heights.png");
        long blue = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                auto const colour = colourAt(picture, x, y);
                blue += colour[2] > 200 && colour[0] < 80 && colour[1] < 80 ? 1 : 0;
            }
        EXPECT_GT(blue, 300) << c.name << ": no lines";
    }
}

// Pies of slices 10, 30 and 60 (middle angles 18, 90 and 252 degrees) on a page of 400 x 300:
// flat, with depth and explodes, and as a labelled doughnut. Each slice shows its own colour
// at its centre, the same in all three and in the PNG and the PDF.
TEST(ZkgraphOutput, PiesShowTheirSliceColoursAtTheSliceCentres)
{
    double const middles[3] = {18, 90, 252};
    struct Pie {
        std::string name;
        std::string statements;
        double cy;    // the centre of the top face
        double from;  // where the slices begin along the rays
    } const pies[] = {
        {"flat", "PieChart()", 150, 20},
        // Depth 10 % of a pie about 250 high: its top face about 6 points up.
        {"deep", "PieChart(;10)\nPieChartExplodes(10;2)\nPieChartExplodeDepths(30;3)", 144, 50},
        {"ring", "PieChart(label;;50)\nPieChartCenterLabelText(\"|u|\")", 150, 20},
    };
    std::vector<std::array<int, 3>> colours;
    for (auto const& pie : pies) {
        DrawingFolder folder;
        Drawn const d = folder.draw(pie.name + ".zkg", "OpenDrawing(400;300)\nChartData(10 30 60)\n" +
                                                           pie.statements + "\nSaveAsPNGFile(\"" +
                                                           pie.name + ".png\")\nSaveAsPDFFile(\"" +
                                                           pie.name + ".pdf\")\nCloseDrawing()");
        ASSERT_EQ(d.status, kExitOk) << pie.name << d.err << d.out;
        zkplatform::RgbaImage const png = decoded(folder / (pie.name + ".png"));
        zkplatform::RgbaImage const pdf = renderedPdfPage(folder / (pie.name + ".pdf"));
        ASSERT_EQ(png.width, 400);
        ASSERT_EQ(pdf.height, 300);
        for (std::size_t k = 0; k < 3; ++k) {
            auto const c = firstColourOnRay(png, 200, pie.cy, middles[k], pie.from);
            EXPECT_FALSE(isGrey(c)) << pie.name << " slice " << k;
            if (colours.size() < 3)
                colours.push_back(c);
            else
                EXPECT_EQ(c, colours[k]) << pie.name << " slice " << k;
            auto const p = firstColourOnRay(pdf, 200, pie.cy, middles[k], pie.from);
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(p[j], c[j], 2) << pie.name << " PDF slice " << k;
        }
        EXPECT_NE(colours[0], colours[1]);
        EXPECT_NE(colours[1], colours[2]);
        EXPECT_NE(colours[0], colours[2]);
    }
}

// Symbols of two series in their colours; the x/y example also draws its fitted lines.
TEST(ZkgraphOutput, TheScatterChartExamplesShowTheirSymbolsInPngAndPdf)
{
    expectSeriesColours("scatter", "ScatterChart(", 2, 500, false);
    expectSeriesColours("scatter2d", "ScatterChart2D(", 2, 250, false);
}

TEST(ZkgraphOutput, TheBubbleChartExampleShowsItsBubblesInPngPdfAndJpeg)
{
    expectSeriesColours("bubble", "BubbleChart(", 2, 3000, true);
}

// The polygons of two series filled in their colours, the first over the second.
TEST(ZkgraphOutput, TheRadarChartExampleShowsItsPolygonsInPngPdfAndJpeg)
{
    expectSeriesColours("radar", "RadarChart(", 2, 3000, true);
}

} // namespace

namespace {

// Stacked bars with depth: each series shows its front colour, and beside it the colour of its
// side faces (darkened by a quarter); the top of the stacks shows the top faces (darkened by
// 0.13). The PDF shows the same colours where the PNG does.
TEST(ZkgraphOutput, TheBarsWithDepthExampleShowsTheFacesInTheirShadedColours)
{
    expectSeriesColours("bar3d", "BarChart(stacked+label+shadow;60;;40)", 2, 640 * 480 / 50, true);
    DrawingFolder folder;
    std::ifstream file(fs::path(ZK_SOURCE_DIR) / "examples" / "bar3d.zkg", std::ios::binary);
    std::string const script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(folder.draw("bar3d.zkg", script).status, kExitOk);
    auto const ranked = rankedColours(decoded(folder / "bar3d.png"));
    ASSERT_GE(ranked.size(), 2u);
    auto pixelsNear = [&](std::array<int, 3> const& front, double factor) {
        std::size_t n = 0;
        for (auto const& [count, colour] : ranked) {
            bool close = true;
            for (int j = 0; j < 3; ++j)
                close = close && std::abs(colour[j] - front[j] * (1.0 - factor)) <= 2.0;
            n += close ? count : 0;
        }
        return n;
    };
    std::size_t tops = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_GT(pixelsNear(ranked[k].second, 0.25), 1000u) << "side faces of colour " << k;
        tops += pixelsNear(ranked[k].second, 0.13);
    }
    EXPECT_GT(tops, 500u) << "top faces";
}

// Cylinders: each series shows its front colour where PNG, PDF and JPEG agree, and the end
// ovals on top of the cylinders show it darkened by 0.13.
TEST(ZkgraphOutput, TheOvalBarsExampleShowsCylindersInTheirShadedColours)
{
    expectSeriesColours("baroval", "BarChart(;60;;40;2)", 2, 640 * 480 / 50, true);
    DrawingFolder folder;
    std::ifstream file(fs::path(ZK_SOURCE_DIR) / "examples" / "baroval.zkg", std::ios::binary);
    std::string const script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(folder.draw("baroval.zkg", script).status, kExitOk);
    auto const ranked = rankedColours(decoded(folder / "baroval.png"));
    ASSERT_GE(ranked.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        std::size_t tops = 0;
        for (auto const& [count, colour] : ranked) {
            bool close = true;
            for (int j = 0; j < 3; ++j)
                close = close && std::abs(colour[j] - ranked[k].second[j] * 0.87) <= 2.0;
            tops += close ? count : 0;
        }
        EXPECT_GT(tops, 300u) << "top ovals of colour " << k;
    }
}

// Bars at dates: two series colours where PNG, PDF and JPEG agree.
TEST(ZkgraphOutput, TheBarsAtDatesExampleShowsItsSeriesColoursInPngPdfAndJpeg)
{
    expectSeriesColours("bar2d", "BarChart2D(", 2, 640 * 480 / 50, true);
}

// Bars at numbers, the unit of 5 left empty: two series colours where PNG, PDF and JPEG agree.
TEST(ZkgraphOutput, BarsAtNumbersShowTheirSeriesColoursInPngPdfAndJpeg)
{
    expectScriptColours("numbers",
                        "OpenDrawing(640;480)\n"
                        "ChartData(3 4 6 7;42 55 61 48;3 4 6 7;18 24 30 36)\n"
                        "BarChart2D(label;50)\n"
                        "SaveAsPNGFile(\"numbers.png\")\n"
                        "SaveAsPDFFile(\"numbers.pdf\")\n"
                        "CloseDrawing()",
                        2, 640 * 480 / 50, true);
}

// Dated tasks: three rows of bars in three colours, one row in two parts.
TEST(ZkgraphOutput, TheGanttChartExampleShowsItsTaskColoursInPngPdfAndJpeg)
{
    expectSeriesColours("gantt", "GanttChart(", 3, 2000, true);
}

} // namespace
