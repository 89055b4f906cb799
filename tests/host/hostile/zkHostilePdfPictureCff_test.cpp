// PDF pictures whose CFF programs cost their rewrite dearly through the host: glyphs that no
// text shows and that take FreeType long to load, CIDs up to the last one a program can number,
// a program of as many glyphs as one can hold, many programs of the same bytes and one picture
// placed many times. Each picture is drawn with its own squares in the PNG the host saves, under
// the sanitizers in the checked build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "zkCffPrograms.h"
#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkPdfPictureFixtures.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace zkPdfPictureCffCases {

using namespace zkCffPrograms;
using zkPdfPictureFixtures::hasForeignOutput;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

// The page of 200 x 100 points that every picture here has, its fonts' descriptors naming
// programs from object 5 on.
std::vector<std::string> pageOf(std::string const& fonts, std::string const& text)
{
    return zkPdfPictureFixtures::onePage("<< /Font << " + fonts + " >> >>", streamObject("", "BT " + text + " ET"));
}

std::string descriptor(std::string const& program, char const* flags = "32")
{
    return std::string("<< /Type /FontDescriptor /FontName /Made /Flags ") + flags +
           " /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 "
           "/FontFile3 " + program + " >>";
}

std::string simpleFont(std::string const& program)
{
    return "<< /Type /Font /Subtype /Type1 /BaseFont /Made /FontDescriptor " + descriptor(program) + " >>";
}

std::string cidFont(std::string const& program)
{
    return "<< /Type /Font /Subtype /Type0 /BaseFont /Made /Encoding /Identity-H /DescendantFonts [<< /Type /Font "
           "/Subtype /CIDFontType0 /BaseFont /Made /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
           "/Supplement 0 >> /DW 1000 /FontDescriptor " + descriptor(program, "4") + " >>] >>";
}

// "A" (glyph 1) a square of 500 units, then 4,000 glyphs (named by the standard strings after it
// in turn, those of the standard encoding among them) that each call subroutines 8 deep 10 times,
// which takes FreeType a sixth of a second: more than ten minutes for all, which no text shows.
std::string costlyProgram()
{
    std::vector<Glyph> glyphs{{34, square(500, 0, 500)}};
    for (unsigned i = 0; i < 4000; ++i)
        glyphs.push_back({35 + i % 350, callingGlyph(8)});
    return streamObject("/Subtype /Type1C", cffProgram(glyphs, false, callingSubroutines(8, 10)));
}

// That program shown by a simple font with the given encoding entry, or `pageFont` in its place;
// "A" shown at 100 points from (20, 20) by `text`, further objects from 6 on.
std::string costlyUnshownGlyphs(std::string const& encoding = "", std::string const& pageFont = "",
                                std::string const& text = "(A)", std::vector<std::string> const& further = {})
{
    std::string const font = pageFont.empty() ? simpleFont("5 0 R").insert(std::string("<< ").size(), encoding + " ")
                                              : pageFont;
    std::vector<std::string> objects = pageOf("/F " + font, "/F 100 Tf 20 20 Td " + text + " Tj");
    objects.push_back(costlyProgram());
    objects.insert(objects.end(), further.begin(), further.end());
    return pdfOf(objects);
}

// A CID-keyed program of "A" (CID 1, a square of 500 units) and 4,000 glyphs (CIDs 2 on) that
// each take a sixth of a second to fail to load, shown by the font of `cmapFont`.
std::string costlyBrokenCids()
{
    std::vector<Glyph> glyphs{{1, square(500, 0, 500)}};
    for (unsigned cid = 2; cid < 4002; ++cid)
        glyphs.push_back({cid, costlyBrokenGlyph(8)});
    return streamObject("/Subtype /CIDFontType0C", cffProgram(glyphs, true, callingSubroutines(8, 10)));
}

// A program named by its glyphs of 65,534 glyphs, as many as distinct names can name (the 390
// standard strings and 65,143 of its own): "A" a square of 500 units, the others squares of 100,
// "A" shown at 100 points from (20, 20).
std::string everyName()
{
    std::vector<Glyph> glyphs;
    std::vector<std::string> strings;
    for (unsigned sid = 1; sid < 65534; ++sid) {
        glyphs.push_back({sid, square(1000, 0, sid == 34 ? 500 : 100)});
        if (sid >= 391)
            strings.push_back("g" + std::to_string(sid));
    }
    std::vector<std::string> objects = pageOf("/F " + simpleFont("5 0 R"), "/F 100 Tf 20 20 Td (A) Tj");
    objects.push_back(streamObject("/Subtype /Type1C", cffProgram(glyphs, false, {}, "Made", strings)));
    return pdfOf(objects);
}

// A CMap of codes of two bytes in `codespace`, each its own CID.
std::string cmapOfItsOwn(std::string const& codespace)
{
    return "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Made def 1 begincodespacerange " +
           codespace + " endcodespacerange 1 begincidrange <0000> <FFFF> 0 endcidrange endcmap CMapName "
           "currentdict /CMap defineresource pop end end";
}

// A font of CIDs of object 5 through the CMap of object 6.
std::string cmapFont()
{
    std::string font = cidFont("5 0 R");
    return font.replace(font.find("/Identity-H"), std::string("/Identity-H").size(), "6 0 R");
}

// Two squares by CID at 40 points from (20, 20): CID 1 (36 points wide) and CID 65535 (28
// points wide, 8 points into its place 40 points on).
std::string lastCid(std::vector<Glyph> glyphs)
{
    glyphs.push_back({1, square(1000, 0, 900)});
    glyphs.push_back({65535, square(1000, 200, 700)});
    std::sort(glyphs.begin(), glyphs.end(), [](Glyph const& a, Glyph const& b) { return a.id < b.id; });
    std::vector<std::string> objects = pageOf("/C " + cidFont("5 0 R"), "/C 40 Tf 20 20 Td <0001FFFF> Tj");
    objects.push_back(streamObject("/Subtype /CIDFontType0C", cffProgram(glyphs, true)));
    return pdfOf(objects);
}

// The CIDs 2 to 65533 besides, squares of 100 units: with .notdef and the two shown, a program
// of 65,535 glyphs, as many as one holds.
std::vector<Glyph> everyCid()
{
    std::vector<Glyph> glyphs;
    for (unsigned cid = 2; cid < 65534; ++cid)
        glyphs.push_back({cid, square(1000, 0, 100)});
    return glyphs;
}

// "A" by each of 16 fonts whose programs are objects of the same bytes, 20 points apart.
std::string programsOfTheSameBytes()
{
    std::string fonts, text;
    std::vector<std::string> programs;
    for (int i = 0; i < 16; ++i) {
        fonts += "/F" + std::to_string(i) + " " + simpleFont(std::to_string(5 + i) + " 0 R") + " ";
        text += "/F" + std::to_string(i) + " 20 Tf 1 0 0 1 " + std::to_string(10 + i * 11) + " 20 Tm (A) Tj ";
        programs.push_back(streamObject("/Subtype /Type1C", cffProgram({{34, square(500, 0, 500)}}, false)));
    }
    std::vector<std::string> objects = pageOf(fonts, text);
    objects.insert(objects.end(), programs.begin(), programs.end());
    return pdfOf(objects);
}


// A point of the picture (in its points from the bottom left) that must be inked, or blank.
struct Spot {
    int x, y;
    bool inked;
};

class HostilePdfPictureCff : public zkHostCase {
protected:
    HostilePdfPictureCff() : zkHostCase("zkgraph_pdfpicture_cff") {}

    // The picture placed `times` over itself on a drawing of its size, saved as PNG and PDF (whose
    // writer embeds the picture's fonts again): the run ends well, and the PNG and the PDF (as
    // poppler renders it) show the picture's ink where `spots` say.
    void expectDrawn(std::string const& what, std::string const& pdf, std::vector<Spot> const& spots, int times = 1) const
    {
        std::ofstream(folder() / "p.pdf", std::ios::binary) << pdf;
        std::string script = "OpenDrawing(200;100)\n";
        for (int i = 0; i < times; ++i)
            script += "AddPicture(0;0;200;100;file;\"p.pdf\")\n";
        std::ofstream(folder() / "script.zkg")
            << script + "SaveAsPNGFile(\"out.png\";replace)\nSaveAsPDFFile(\"out.pdf\";replace)\nCloseDrawing()\n";
        HostRun const r = runHost({(folder() / "script.zkg").string()}, folder(), mRoot);
        ASSERT_TRUE(r.finished) << what << ": not finished in " << kSecondsPerRun << " s";
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << what << ": status " << r.status << "\n"
                                                                       << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << r.err.substr(0, 3000);
        std::string const page = (folder() / "out-page").string();
        ASSERT_EQ(std::system(("pdftoppm -png -r 72 -singlefile '" + (folder() / "out.pdf").string() + "' '" + page +
                               "' > /dev/null 2>&1").c_str()),
                  0)
            << what;
        for (std::string const& picture : {(folder() / "out.png").string(), page + ".png"})
            expectSpots(what + " in " + picture, picture, spots);
    }
    void expectSpots(std::string const& what, std::string const& file, std::vector<Spot> const& spots) const
    {
        zkplatform::RgbaImage image;
        ASSERT_EQ(zkplatform::decodeImageFile(file, image), zkplatform::kImageOk) << what;
        for (Spot const& s : spots) {
            double const scale = double(image.width) / 200.0;
            int const px = int((s.x + 0.5) * scale), py = int((100 - s.y - 0.5) * scale);
            std::uint8_t const* p = &image.pixels[(std::size_t(py) * std::size_t(image.width) + std::size_t(px)) * 4];
            bool const dark = p[3] > 128 && (p[0] + p[1] + p[2]) / 3 < 128;
            EXPECT_EQ(dark, s.inked) << what << ": at (" << s.x << ", " << s.y << ")";
        }
    }
};

}  // namespace zkPdfPictureCffCases

using zkPdfPictureCffCases::HostilePdfPictureCff;
namespace cffCases = zkPdfPictureCffCases;

// Only the glyphs a page's text shows are written anew: the glyphs no text shows are never
// loaded, however long they would take. A base encoding the renderer does not know, a map of
// glyph numbers of the font's own and a CMap of its own are followed so too.
TEST_F(HostilePdfPictureCff, GlyphsThatNoTextShowsAreNotLoaded)
{
    std::vector<cffCases::Spot> const square = {{45, 45, true}, {95, 45, false}};
    expectDrawn("4,000 costly glyphs unshown", cffCases::costlyUnshownGlyphs(), square);
    expectDrawn("the same by an unknown base encoding",
                cffCases::costlyUnshownGlyphs("/Encoding << /BaseEncoding /Unknown >>"), square);
    // CID 1, glyph 1, which the map gives glyph 1 again.
    std::string mapped = cffCases::cidFont("5 0 R");
    mapped.insert(mapped.find("/DW"), "/CIDToGIDMap 6 0 R ");
    expectDrawn("the same by CIDs with a CIDToGIDMap stream",
                cffCases::costlyUnshownGlyphs("", mapped, "<0001>",
                                              {zkPdfPictureFixtures::streamObject("", std::string("\0\0\0\1", 4))}),
                square);
    expectDrawn("the same by CIDs through a CMap of its own",
                cffCases::costlyUnshownGlyphs("", cffCases::cmapFont(), "<0001>",
                                              {zkPdfPictureFixtures::streamObject(
                                                  "/Type /CMap", cffCases::cmapOfItsOwn("<0000> <FFFF>"))}),
                square);
}

// Where what a font shows of its program is not known (the expert encoding, a CMap of its own
// with codes of one byte beside those of two,
// more content in the document than is read for its codes), every glyph is written anew, each
// costly: the rewrite takes at most its share of the processor's time, and the font past it
// gives way to the system's. The picture is drawn all the same.
TEST_F(HostilePdfPictureCff, GlyphsThatNoTextShowsTakeABoundedTimeWhereWhatIsShownIsNotKnown)
{
    std::string const cmap = cffCases::cmapOfItsOwn("<0000> <7FFF>");
    std::vector<std::string> pages = cffCases::pageOf("/F " + cffCases::simpleFont("5 0 R"), "/F 100 Tf 20 20 Td (A) Tj");
    pages[1] = "<< /Type /Pages /Kids [3 0 R 6 0 R 8 0 R] /Count 3 >>";
    pages.push_back(cffCases::costlyProgram());
    for (int page : {6, 8}) {
        pages.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents " + std::to_string(page + 1) +
                        " 0 R >>");
        pages.push_back(zkPdfPictureFixtures::flateStream(zkPdfPictureFixtures::deflatedRun(' ', 100)));
    }
    struct Case {
        char const* what;
        std::string pdf;
    };
    Case const cases[] = {
        {"the expert encoding", cffCases::costlyUnshownGlyphs("/Encoding /MacExpertEncoding")},
        {"a CMap of its own whose codes are not told apart",
         cffCases::costlyUnshownGlyphs("", cffCases::cmapFont(), "<0001>",
                                       {zkPdfPictureFixtures::streamObject("/Type /CMap", cmap)})},
        {"two further pages of 100 MiB of blanks", zkPdfPictureFixtures::pdfOf(pages)},
    };
    std::vector<std::string> byCids = cffCases::pageOf("/F " + cffCases::cmapFont(), "/F 100 Tf 20 20 Td <0001> Tj");
    byCids.push_back(cffCases::costlyBrokenCids());
    byCids.push_back(zkPdfPictureFixtures::streamObject("/Type /CMap", cmap));
    for (Case const& c : cases)
        expectDrawn(std::string("4,000 costly glyphs unshown, by ") + c.what, c.pdf, {{95, 45, false}});
    // A glyph that fails to load counts against the time as one that loads, CID-keyed too.
    expectDrawn("4,000 costly CIDs that do not load, unshown, by a CMap of its own whose codes are not told apart",
                zkPdfPictureFixtures::pdfOf(byCids), {{95, 45, false}});
}

// A CID-keyed program stays CID-keyed: its glyph at the last CID keeps its font, and so does a
// program of as many glyphs as one holds.
TEST_F(HostilePdfPictureCff, ACidKeyedProgramKeepsItsFaceUpToItsLastCidAndGlyph)
{
    std::vector<cffCases::Spot> const squares = {{38, 38, true}, {74, 34, true}, {58, 34, false}, {110, 34, false}};
    expectDrawn("a glyph at CID 65535", cffCases::lastCid({}), squares);
    expectDrawn("65,535 glyphs", cffCases::lastCid(cffCases::everyCid()), squares);
}

// A program named by its glyphs keeps its face with as many glyphs as names can name: its "A"
// is a square, inked at its corner and the middle of its foot, where a letter A of a face of the
// system is blank.
TEST_F(HostilePdfPictureCff, AProgramOfAsManyNamedGlyphsAsNamesCanNameKeepsItsFace)
{
    expectDrawn("65,534 named glyphs", cffCases::everyName(), {{22, 68, true}, {45, 22, true}, {95, 45, false}});
}

// Programs of the same bytes share one rewrite, and one picture placed many times is checked
// and rewritten once: each is drawn all the same.
TEST_F(HostilePdfPictureCff, ProgramsAndPicturesOfTheSameBytesAreDrawnEachTime)
{
    std::vector<cffCases::Spot> spots;
    for (int i = 0; i < 16; ++i)
        spots.push_back({10 + i * 11 + 5, 25, true});
    spots.push_back({5, 25, false});
    expectDrawn("16 programs of the same bytes", cffCases::programsOfTheSameBytes(), spots);
    expectDrawn("a picture placed 30 times", cffCases::programsOfTheSameBytes(), spots, 30);
}
