// The fonts of PDF pictures through the host: a Type 3 font, whose glyphs the PDF reader draws on
// demand (when the page's recording is rendered or written, long after the picture was placed),
// and the picture's own CFF and Type 1 programs, which every output must keep. Placed by every
// statement that takes a picture and saved in each kind of output, under the sanitizers in the
// checked build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "../zkPictureChecks.h"
#include "zkPdfPictureFixtures.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace zkPdfPictureFontCases {

using zkPdfPictureFixtures::hasForeignOutput;
using zkPdfPictureFixtures::outputOf;
using zkPdfPictureFixtures::pdfOf;

std::string streamOf(std::string const& data, std::string const& entries = "")
{
    return "<< /Length " + std::to_string(data.size()) + entries + " >>\nstream\n" + data + "\nendstream";
}

// A one-page PDF of six objects, 100 x 100 points, whose one font is a Type 3 font with a filled
// square for "A": the page shows one "A" at 60 points, a green square from (20, 20) to (80, 80).
std::string typeThreePdf()
{
    return pdfOf({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << /Font << /F1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        streamOf("0 0.5 0 rg BT /F1 60 Tf 20 20 Td (A) Tj ET"),
        "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 100 100] /FontMatrix [0.01 0 0 0.01 0 0] "
        "/CharProcs << /A 6 0 R >> /Encoding << /Type /Encoding /Differences [65 /A] >> "
        "/FirstChar 65 /LastChar 65 /Widths [100] /Resources << >> >>",
        streamOf("100 0 0 0 100 100 d1\n0 0 100 100 re f"),
    });
}

// A page of 200 x 60 points showing `text` at 36 points in a Type 1 program of the system,
// embedded whole under a name no system has and read by its own encoding (as TeX's fonts are).
std::string typeOnePdf(fs::path const& program, std::string const& text)
{
    std::ifstream in(program, std::ios::binary);
    std::string const bytes(std::istreambuf_iterator<char>(in), {});
    std::size_t const clear = bytes.find("eexec") + 6;
    std::string const lengths = " /Length1 " + std::to_string(clear) + " /Length2 " +
                                std::to_string(bytes.size() - clear) + " /Length3 0";
    return pdfOf({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 60] /Resources << /Font << /F1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        streamOf("BT /F1 36 Tf 10 15 Td (" + text + ") Tj ET"),
        "<< /Type /Font /Subtype /Type1 /BaseFont /QZXWVA+Lettered /FirstChar 32 /LastChar 126 "
        "/Widths [" + [] { std::string w; for (int i = 32; i <= 126; ++i) w += " 640"; return w; }() +
        "] /FontDescriptor 6 0 R >>",
        "<< /Type /FontDescriptor /FontName /QZXWVA+Lettered /Flags 4 /FontBBox [-200 -300 1200 1000] "
        "/ItalicAngle 0 /Ascent 900 /Descent -250 /CapHeight 700 /StemV 80 /FontFile 7 0 R >>",
        streamOf(bytes, lengths),
    });
}

bool ranCleanly(std::string const& command) { return std::system((command + " > /dev/null 2>&1").c_str()) == 0; }



// Every statement that takes a picture, on a drawing of 200 x 120 points, with the fewest pixels
// of the picture's green it shows there (about half of what each draws).
struct Placing {
    char const* statement;
    std::size_t green;
};
Placing const kPlacings[] = {
    {"AddPicture(10;10;180;90;file;\"p.pdf\")\n", 2900},
    {"BackgroundPict(file;\"p.pdf\")\n", 4300},
    {"ChartData(1 2 3)\nPictureStyle(1;file;\"p.pdf\")\nBarChart()\n", 800},
    {"ChartData(1 2 3)\nChartBackgroundPict(1;file;\"p.pdf\")\nBarChart()\n", 1500},
};

// Each kind of output the script saves (or none); the drawing call's own PDF and JPEG come back
// whatever it saves.
struct Saving {
    char const* statement;
    char const* file;
};
Saving const kSavings[] = {
    {"SaveAsPNGFile(\"out.png\";replace)\n", "out.png"},
    {"SaveAsSVGFile(\"out.svg\";replace)\n", "out.svg"},
    {"SaveAsPDFFile(\"out.pdf\";replace)\n", "out.pdf"},
    {"", nullptr},
};

class HostilePdfPictureFonts : public zkHostCase {
protected:
    HostilePdfPictureFonts() : zkHostCase("zkgraph_pdfpicture_fonts") {}

    void put(std::string const& name, std::string const& bytes) const
    {
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
    // The script run with the drawing call's results written into results/.
    HostRun run(std::string const& script) const
    {
        fs::remove_all(folder() / "results");
        fs::create_directories(folder() / "results");
        std::ofstream(folder() / "script.zkg", std::ios::binary) << script;
        return runHost({"--out", (folder() / "results").string(), (folder() / "script.zkg").string()}, folder(),
                       mRoot);
    }
    // The picture p.pdf placed and saved every way: each run ends well and every picture of the
    // drawing it made shows the picture's green.
    void expectDrawnEverywhere(std::string const& what) const
    {
        for (Placing const& placing : kPlacings) {
            for (Saving const& saving : kSavings) {
                std::string const script =
                    std::string("OpenDrawing(200;120)\n") + placing.statement + saving.statement + "CloseDrawing()\n";
                std::string const label = what + ": " + script;
                HostRun const r = run(script);
                ASSERT_TRUE(r.finished) << label;
                ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0)
                    << label << "status " << r.status << "\n" << r.err.substr(0, 3000);
                EXPECT_FALSE(hasForeignOutput(r.err)) << label << r.err.substr(0, 3000);
                EXPECT_GE(greenPixels(decoded(folder() / "results" / "script.jpg")), placing.green) << label;
                EXPECT_GE(greenPixels(renderedPdfPage(folder() / "results" / "script.pdf")), placing.green) << label;
                expectSavedDrawn(saving, placing, label);
            }
        }
    }
    void expectSavedDrawn(Saving const& saving, Placing const& placing, std::string const& label) const
    {
        if (saving.file == nullptr)
            return;
        fs::path const file = folder() / saving.file;
        ASSERT_TRUE(fs::exists(file)) << label;
        if (file.extension() == ".png") {
            EXPECT_GE(greenPixels(decoded(file)), placing.green) << label;
        } else if (file.extension() == ".pdf") {
            EXPECT_GE(greenPixels(renderedPdfPage(file)), placing.green) << label;
        } else {
            // An SVG names its picture: the file the script placed.
            std::ifstream in(file, std::ios::binary);
            std::string const svg(std::istreambuf_iterator<char>(in), {});
            EXPECT_NE(svg.find("<image"), std::string::npos) << label;
        }
    }
    // The picture p.pdf of width x height points placed on a page of its size and saved as PNG
    // and PDF: in its first `rows` both show what poppler shows of the picture itself, and the
    // page's PDF embeds CFF programs for the picture's fonts (the writer makes CID-keyed ones of
    // glyphs outside the Latin set).
    void expectOwnFaces(std::string const& what, int width, int height, int rows) const
    {
        zkInk const reference = inkOf(renderedPdfPage(folder() / "p.pdf"));
        ASSERT_GT(reference.count(rows), 200) << what;
        std::string const w = std::to_string(width), h = std::to_string(height);
        HostRun const r = run("OpenDrawing(" + w + ";" + h + ")\nAddPicture(0;0;" + w + ";" + h +
                              ";file;\"p.pdf\")\nSaveAsPNGFile(\"out.png\";replace)\n"
                              "SaveAsPDFFile(\"out.pdf\";replace)\nCloseDrawing()\n");
        ASSERT_TRUE(r.finished && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << r.err.substr(0, 3000);
        EXPECT_LT(inkMismatch(reference, inkOf(decoded(folder() / "out.png")), rows), kMostMismatch) << what << " in PNG";
        EXPECT_LT(inkMismatch(reference, inkOf(renderedPdfPage(folder() / "out.pdf")), rows), kMostMismatch)
            << what << " in PDF";
        EXPECT_TRUE(std::regex_search(outputOf("pdffonts '" + (folder() / "out.pdf").string() + "'"),
                                      std::regex("(Type 1C|CID Type 0C) +\\S+ +yes")))
            << what;
    }
    // Another face where the picture's own belongs misses or adds some half of its ink; the same
    // face drawn by another renderer, some fifth.
    static constexpr double kMostMismatch = 0.3;
};

}  // namespace zkPdfPictureFontCases

using zkPdfPictureFontCases::HostilePdfPictureFonts;
namespace fontCases = zkPdfPictureFontCases;

// The reader draws a Type 3 glyph when the page is rendered or written, from the picture's
// document: the drawing keeps that document as long as itself.
TEST_F(HostilePdfPictureFonts, APictureWithATypeThreeFontIsDrawnInEveryOutput)
{
    put("p.pdf", fontCases::typeThreePdf());
    ASSERT_TRUE(fontCases::ranCleanly("qpdf --check '" + (folder() / "p.pdf").string() + "'"));
    ASSERT_GE(greenPixels(renderedPdfPage(folder() / "p.pdf")), 3500u);  // the fixture draws its square
    expectDrawnEverywhere("Type 3 picture");
}

// The same page written again by poppler's cairo writer, whose Type 3 font is its own.
TEST_F(HostilePdfPictureFonts, APictureWithATypeThreeFontOfTheCairoWriterIsDrawnInEveryOutput)
{
    put("t3.pdf", fontCases::typeThreePdf());
    ASSERT_TRUE(fontCases::ranCleanly("pdftocairo -pdf '" + (folder() / "t3.pdf").string() + "' '" +
                           (folder() / "p.pdf").string() + "'"));
    expectDrawnEverywhere("Type 3 picture of pdftocairo");
}

// The engine's own PDF with a title in a face that no system has under the name the PDF gives it
// (a subset of URW Gothic bold, simple for the Latin letters and CID-keyed for the Omega): placed
// as a picture, it shows that face in the bitmaps and in the page's PDF.
TEST_F(HostilePdfPictureFonts, APictureKeepsTheTypefacesOfItsCffProgramsInPngAndPdf)
{
    HostRun const made = run("OpenDrawing(300;120)\nChartData(1 2 3)\nTitleText(\"Quarterly \u03a9 Results\")\n"
                             "TitleStyle(\"URW Gothic\";24;bold)\nBarChart()\nSaveAsPDFFile(\"p.pdf\";replace)\n"
                             "CloseDrawing()\n");
    ASSERT_TRUE(made.finished && WIFEXITED(made.status) && WEXITSTATUS(made.status) == 0) << made.err;
    std::string const fonts = fontCases::outputOf("pdffonts '" + (folder() / "p.pdf").string() + "'");
    ASSERT_NE(fonts.find("CID Type 0C"), std::string::npos) << fonts;
    expectOwnFaces("URW Gothic bold title", 300, 120, 40);
    std::string const text = fontCases::outputOf("pdftotext '" + (folder() / "out.pdf").string() + "' -");
    EXPECT_NE(text.find("Quarterly \u03a9 Results"), std::string::npos) << text;
}

// Type 1 programs embedded whole under names no system has, read by their own encodings: the
// Greek letters of a symbol font's encoding, and a text face's standard encoding.
TEST_F(HostilePdfPictureFonts, APictureKeepsTheTypefacesOfItsTypeOnePrograms)
{
    struct Case {
        char const* program;
        char const* text;
    };
    fs::path const folderOfFonts = "/usr/share/fonts/type1/urw-base35";
    for (Case const c : {Case{"StandardSymbolsPS.t1", "abgd"}, Case{"URWGothic-Demi.t1", "Quarterly"}}) {
        ASSERT_TRUE(fs::exists(folderOfFonts / c.program)) << c.program;
        put("p.pdf", fontCases::typeOnePdf(folderOfFonts / c.program, c.text));
        expectOwnFaces(c.program, 200, 60, 60);
    }
}
