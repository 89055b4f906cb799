// The fonts of PDF pictures through the host: a Type 3 font, whose glyphs the PDF reader draws on
// demand (when the page's recording is rendered or written, long after the picture was placed),
// and the picture's own CFF and Type 1 programs, which every output must keep. Placed by every
// statement that takes a picture and saved in each kind of output, under the sanitizers in the
// checked build.
#include <gtest/gtest.h>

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
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace zkPdfPictureFontCases {

// A one-page PDF of six objects, 100 x 100 points, whose one font is a Type 3 font with a filled
// square for "A": the page shows one "A" at 60 points, a green square from (20, 20) to (80, 80).
std::string typeThreePdf()
{
    std::string const glyph = "100 0 0 0 100 100 d1\n0 0 100 100 re f\n";
    std::string const content = "0 0.5 0 rg BT /F1 60 Tf 20 20 Td (A) Tj ET\n";
    auto stream = [](std::string const& data) {
        return "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "endstream";
    };
    std::vector<std::string> const objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << /Font << /F1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        stream(content),
        "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 100 100] /FontMatrix [0.01 0 0 0.01 0 0] "
        "/CharProcs << /A 6 0 R >> /Encoding << /Type /Encoding /Differences [65 /A] >> "
        "/FirstChar 65 /LastChar 65 /Widths [100] /Resources << >> >>",
        stream(glyph),
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    std::size_t const xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

bool ranCleanly(std::string const& command) { return std::system((command + " > /dev/null 2>&1").c_str()) == 0; }

zkplatform::RgbaImage decoded(fs::path const& file)
{
    zkplatform::RgbaImage image;
    EXPECT_EQ(zkplatform::decodeImageFile(file.string(), image), zkplatform::kImageOk) << file;
    return image;
}

// The pixels of the picture's green (0, 128, 0), by a tolerance that takes in JPEG's noise and
// the edges' blending.
std::size_t greenPixels(zkplatform::RgbaImage const& image)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        std::uint8_t const* p = &image.pixels[i];
        if (p[0] < 50 && p[1] > 100 && p[1] < 160 && p[2] < 50 && p[3] > 200)
            ++count;
    }
    return count;
}

// A page rendered by poppler at one pixel a point, beside the PDF.
zkplatform::RgbaImage renderedPdf(fs::path const& pdf)
{
    fs::path const stem = pdf.parent_path() / (pdf.stem().string() + "-page");
    EXPECT_TRUE(ranCleanly("pdftoppm -png -r 72 -singlefile '" + pdf.string() + "' '" + stem.string() + "'")) << pdf;
    return decoded(stem.string() + ".png");
}

bool hasForeignOutput(std::string const& err)
{
    return std::regex_search(err, std::regex("AddressSanitizer|LeakSanitizer|runtime error|Syntax Error|"
                                             "Internal Error|some font thing failed|Syntax Warning"));
}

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
                EXPECT_GE(greenPixels(renderedPdf(folder() / "results" / "script.pdf")), placing.green) << label;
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
            EXPECT_GE(greenPixels(renderedPdf(file)), placing.green) << label;
        } else {
            // An SVG names its picture: the file the script placed.
            std::ifstream in(file, std::ios::binary);
            std::string const svg(std::istreambuf_iterator<char>(in), {});
            EXPECT_NE(svg.find("<image"), std::string::npos) << label;
        }
    }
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
    ASSERT_GE(fontCases::greenPixels(fontCases::renderedPdf(folder() / "p.pdf")), 3500u);  // the fixture draws its square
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
