// Type 3 fonts whose glyphs show text through the host: a chain of such fonts, a glyph that
// shows its own font (at its size and at twice it), two fonts whose glyphs show each other, a
// form that shows a glyph that draws the form, and a glyph that shows a standard font. The
// renderer draws Type 3 glyphs through the drawing library's user fonts, which let go of a
// glyph's drawing under their own lock and, for a drawing that shows text, may take it again:
// the host waited for ever, or drew until its stack ran out. Such pictures are refused as
// damaged by every statement that places one, at once and however often they are placed; a
// Type 3 font that draws its glyphs with paths is drawn, placed at a hundred sizes. Under the
// sanitizers in the checked build.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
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

namespace zkPdfPictureType3Cases {

using zkPdfPictureFixtures::hasForeignOutput;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;
using zkPdfPictureFixtures::type3Font;

// The catalogue, the page tree and a 200 x 100 page (object 3) that shows "A" at 60 points in
// green in the font of object 5, with further resources; further objects from 5 on.
std::vector<std::string> pageShowingA(std::string const& resources = "")
{
    return {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /F 5 0 R >> " + resources +
                " >> /Contents 4 0 R >>",
            streamObject("", "0 0.5 0 rg BT /F 60 Tf 20 20 Td (A) Tj ET")};
}

// A glyph procedure of a 1000-unit square that shows "A" in the font its resources name /N, at
// `size` (1000: one em of the glyph), or a plain filled square without a font.
std::string glyph(int size)
{
    std::string const square = "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f";
    return streamObject("", size == 0 ? square : square + " BT /N " + std::to_string(size) + " Tf 0 0 Td (A) Tj ET");
}

// `fonts` Type 3 fonts from object 5 on, each (at 5 + 2k, its glyph at 6 + 2k) showing the next
// in its glyph; the last draws a plain square. One font is a Type 3 font of paths.
std::string chain(int fonts)
{
    return zkPdfPictureFixtures::type3Chain(
        pageShowingA(), fonts, [](std::string const& next) { return "<< /Font << /N " + next + " >> >>"; }, glyph(1000),
        glyph(0));
}

// A glyph that shows its own font at `size`.
std::string showsItself(int size)
{
    std::vector<std::string> objects = pageShowingA();
    objects.push_back(type3Font("6 0 R", "<< /Font << /N 5 0 R >> >>"));
    objects.push_back(glyph(size));
    return pdfOf(objects);
}

// Two fonts whose glyphs show each other.
std::string showEachOther()
{
    std::vector<std::string> objects = pageShowingA();
    objects.push_back(type3Font("6 0 R", "<< /Font << /N 7 0 R >> >>"));
    objects.push_back(glyph(1000));
    objects.push_back(type3Font("8 0 R", "<< /Font << /N 5 0 R >> >>"));
    objects.push_back(glyph(1000));
    return pdfOf(objects);
}

// The page draws a form (object 7) that shows "A" in the Type 3 font, whose glyph draws the form.
std::string formThroughGlyph()
{
    std::vector<std::string> objects = pageShowingA("/XObject << /Fm 7 0 R >>");
    objects[3] = streamObject("", "0 0.5 0 rg /Fm Do");
    objects.push_back(type3Font("6 0 R", "<< /XObject << /Fm 7 0 R >> >>"));
    objects.push_back(streamObject("", "1000 0 0 0 1000 1000 d1 0 0 500 500 re f 0.5 0 0 0.5 0 0 cm /Fm Do"));
    objects.push_back(streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << /Font << /F 5 0 R >> >>",
                                   "BT /F 60 Tf 20 20 Td (A) Tj ET"));
    return pdfOf(objects);
}

// A glyph that shows "A" in Helvetica, a font of the system: no Type 3 font inside another.
std::string showsAStandardFont()
{
    std::vector<std::string> objects = pageShowingA();
    objects.push_back(type3Font("6 0 R", "<< /Font << /N 7 0 R >> >>"));
    objects.push_back(glyph(1000));
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return pdfOf(objects);
}

// A Type 3 font whose glyph is an 8 x 8 image mask, every pixel set, as a bitmap font's glyphs
// are: cairo writes the page back with the mask inline in its own glyph.
std::string bitmapGlyphs()
{
    std::vector<std::string> objects = pageShowingA();
    objects.push_back(type3Font("6 0 R", "<< >>"));
    objects.push_back(streamObject("", "1000 0 0 0 1000 1000 d1 q 1000 0 0 1000 0 0 cm BI /IM true /W 8 /H 8 ID " +
                                           std::string(8, '\0') + "\nEI Q"));
    return pdfOf(objects);
}

// Every statement that takes a picture, on a drawing of 200 x 120 points, with the fewest pixels
// of the picture's green its drawing shows (about half of what each draws).
struct Placing {
    char const* statement;
    std::size_t green;
};
Placing const kPlacings[] = {
    {"AddPicture(10;10;180;90;file;\"p.pdf\")\n", 1400},
    {"BackgroundPict(file;\"p.pdf\")\n", 2000},
    {"ChartData(1 2 3)\nPictureStyle(1;file;\"p.pdf\")\nBarChart()\n", 400},
    {"ChartData(1 2 3)\nChartBackgroundPict(1;file;\"p.pdf\")\nBarChart()\n", 700},
};

class HostilePdfPictureType3 : public zkHostCase {
protected:
    HostilePdfPictureType3() : zkHostCase("zkgraph_pdfpicture_type3") {}

    void put(std::string const& bytes) const { std::ofstream(folder() / "p.pdf", std::ios::binary) << bytes; }
    // The script's drawing saved as PNG and PDF, with the drawing call's results in results/.
    HostRun run(std::string const& placing) const
    {
        fs::remove_all(folder() / "results");
        fs::create_directories(folder() / "results");
        std::ofstream(folder() / "script.zkg", std::ios::binary)
            << "OpenDrawing(200;120)\n" << placing
            << "SaveAsPNGFile(\"out.png\";replace)\nSaveAsPDFFile(\"out.pdf\";replace)\nCloseDrawing()\n";
        return runHost({"--out", (folder() / "results").string(), (folder() / "script.zkg").string()}, folder(),
                       mRoot);
    }
    void expectRefused(std::string const& placing, std::string const& what) const
    {
        HostRun const r = run(placing);
        ASSERT_TRUE(r.finished) << what << ": still running after " << kSecondsPerRun << " s";
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
    }
    // Drawn by every statement into the PNG and the drawing call's JPEG, with at least the
    // statement's green.
    void expectDrawnByEveryStatement() const
    {
        for (Placing const& placing : kPlacings) {
            HostRun const r = run(placing.statement);
            ASSERT_TRUE(r.finished) << placing.statement;
            ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0)
                << placing.statement << "status " << r.status << "\n" << r.err.substr(0, 3000);
            EXPECT_FALSE(hasForeignOutput(r.err)) << placing.statement << r.err.substr(0, 3000);
            EXPECT_GE(greenPixels(decoded(folder() / "out.png")), placing.green) << placing.statement;
            EXPECT_GE(greenPixels(decoded(folder() / "results" / "script.jpg")), placing.green) << placing.statement;
        }
    }
    void expectRefusedByEveryStatement(std::string const& what) const
    {
        for (Placing const& placing : kPlacings)
            expectRefused(placing.statement, what + ": " + placing.statement);
    }
};

}  // namespace zkPdfPictureType3Cases

using zkPdfPictureType3Cases::HostilePdfPictureType3;
namespace type3Cases = zkPdfPictureType3Cases;

// One Type 3 font of paths is drawn by every statement into the PNG, the page's PDF and the
// drawing call's JPEG; a second font shown in its glyph, or forty, refuse the picture at once.
TEST_F(HostilePdfPictureType3, AGlyphThatShowsAnotherTypeThreeFontRefusesThePicture)
{
    put(type3Cases::chain(1));
    expectDrawnByEveryStatement();
    for (int fonts : {2, 40}) {
        put(type3Cases::chain(fonts));
        expectRefusedByEveryStatement("a chain of " + std::to_string(fonts) + " Type 3 fonts");
    }
}

// Glyphs that draw themselves, directly, through another font or through a form, drew until the
// stack ran out or ran out of memory; the form through a glyph was drawn and lost memory. Each is
// refused as damaged, as is a glyph that shows a font of the system, which meets the same lock.
TEST_F(HostilePdfPictureType3, GlyphsThatShowTextAreRefusedHoweverTheyRecurse)
{
    struct Case {
        char const* what;
        std::string pdf;
    };
    Case const cases[] = {
        {"a glyph that shows its own font", type3Cases::showsItself(1000)},
        {"a glyph that shows its own font at twice its size", type3Cases::showsItself(2000)},
        {"two fonts whose glyphs show each other", type3Cases::showEachOther()},
        {"a form that shows a glyph that draws the form", type3Cases::formThroughGlyph()},
        {"a glyph that shows Helvetica", type3Cases::showsAStandardFont()},
    };
    for (Case const& c : cases) {
        put(c.pdf);
        expectRefusedByEveryStatement(c.what);
    }
}

// The lock was met once the library kept more unused fonts than it has room for: a chain of two
// placed 80 times. Placed at a hundred sizes (a font of each), a Type 3 font of paths is drawn
// and a chain of two is refused, in one run each.
TEST_F(HostilePdfPictureType3, ManyPlacementsDrawATypeThreeFontOfPathsAndRefuseAChain)
{
    std::string placings;
    for (int i = 0; i < 100; ++i)
        placings += "AddPicture(5;5;" + std::to_string(40 + i) + ";" + std::to_string(20 + i) + ";file;\"p.pdf\")\n";
    put(type3Cases::chain(1));
    HostRun const drawn = run(placings);
    ASSERT_TRUE(drawn.finished) << "still running after " << kSecondsPerRun << " s";
    ASSERT_TRUE(WIFEXITED(drawn.status) && WEXITSTATUS(drawn.status) == 0)
        << "status " << drawn.status << "\n" << drawn.err.substr(0, 3000);
    EXPECT_FALSE(type3Cases::hasForeignOutput(drawn.err)) << drawn.err.substr(0, 3000);
    EXPECT_GE(greenPixels(decoded(folder() / "out.png")), 2000u);
    put(type3Cases::chain(2));
    expectRefused(placings, "a chain of two placed at a hundred sizes");
}

// A bitmap font's glyphs, inline image masks, refused the picture: the host took the mask cairo
// writes in its glyph for an inline image it never writes. Every statement draws it, the glyph's
// square where it stands, in the left half of the picture, and nothing in the right.
TEST_F(HostilePdfPictureType3, ATypeThreeFontOfBitmapGlyphsIsDrawn)
{
    put(type3Cases::bitmapGlyphs());
    expectDrawnByEveryStatement();
    HostRun const placed = run(type3Cases::kPlacings[0].statement);
    ASSERT_TRUE(WIFEXITED(placed.status) && WEXITSTATUS(placed.status) == 0) << placed.err.substr(0, 3000);
    zkplatform::RgbaImage const picture = decoded(folder() / "out.png");
    auto const greenInColumn = [&](int x) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y)
            count += channelAt(picture, x, y, 0) < 50 && channelAt(picture, x, y, 1) > 100 && channelAt(picture, x, y, 2) < 50;
        return count;
    };
    // The page of 200 x 100 placed at 10, 10 in 180 x 90: the glyph spans 28 to 82 across.
    EXPECT_GE(greenInColumn(55), 40);
    EXPECT_EQ(greenInColumn(145), 0);
}
