// The routes by which a PDF picture's page draws more than its own content: a Type 3 font set
// by a graphics state (`/G0 gs`) rather than by Tf, a soft mask's group with fonts, content and
// images of its own, a form field drawn in a font of the form's default resources, and an inline
// image. Each of the page's checks reads every one of them: a
// Type 3 glyph that shows text through them drew itself until the stack ran out (and a chain of
// 40 such fonts waited for ever at the end of the drawing), a soft mask's group of a gigabyte was
// drawn for half a minute, and a 30,000 x 30,000 image in such a group or inline crashed the
// host or left a blank picture. Such pictures are refused as damaged by every statement that
// places one, from a file or from the clipboard; the same routes drawing paths and small images
// are drawn. Under the sanitizers in the checked build.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "../zkPictureChecks.h"
#include "zkPdfPictureFixtures.h"
#include "zkplatform/imageio.h"

namespace fs = std::filesystem;

namespace zkPdfPictureRouteCases {

using zkPdfPictureFixtures::blackImage;
using zkPdfPictureFixtures::deflated;
using zkPdfPictureFixtures::deflatedRun;
using zkPdfPictureFixtures::flateStream;
using zkPdfPictureFixtures::hasForeignOutput;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;
using zkPdfPictureFixtures::type3Font;

std::string const kSquare = "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f";

// The catalogue, the page tree and a 200 x 100 page (object 3) with the given resources and
// content (object 4); further objects from 5 on.
std::vector<std::string> page(std::string const& resources, std::string const& content)
{
    return {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources " + resources + " /Contents 4 0 R >>",
            streamObject("", content)};
}

// A page that shows "A" at 60 points in green in the Type 3 font of object 5, set by the
// graphics state /G0.
std::vector<std::string> pageSettingTheFontByAState()
{
    return page("<< /ExtGState << /G0 << /Font [5 0 R 60] >> >> >>", "0 0.5 0 rg /G0 gs BT 20 20 Td (A) Tj ET");
}

// `fonts` Type 3 fonts from object 5 on (at 5 + 2k, its glyph at 6 + 2k), each set on the page or
// in the glyph before it by a graphics state, each glyph but the last showing the next; the
// last draws a square. One font is a Type 3 font of paths set by a graphics state.
std::string chainSetByStates(int fonts)
{
    return zkPdfPictureFixtures::type3Chain(
        pageSettingTheFontByAState(), fonts,
        [](std::string const& next) { return "<< /ExtGState << /G0 << /Font [" + next + " 1000] >> >> >>"; },
        streamObject("", kSquare + " /G0 gs BT 0 0 Td (A) Tj ET"), streamObject("", kSquare));
}

// A glyph that sets its own font by a graphics state and shows it.
std::string showsItselfByAState()
{
    std::vector<std::string> objects = pageSettingTheFontByAState();
    objects.push_back(type3Font("6 0 R", "<< /ExtGState << /G0 << /Font [5 0 R 1000] >> >> >>"));
    objects.push_back(streamObject("", kSquare + " /G0 gs BT 0 0 Td (A) Tj ET"));
    return pdfOf(objects);
}

std::string const kGroup = "/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Group << /S /Transparency /CS "
                           "/DeviceGray >> /Resources ";

// A page that fills itself in green under a soft mask whose group (object 5) has the given
// resources and content; `packed` gives the content deflated instead.
std::string underASoftMask(std::string const& groupResources, std::string const& groupContent,
                           std::vector<std::string> const& further = {}, std::string const& packed = "")
{
    std::vector<std::string> objects = page("<< /ExtGState << /S << /SMask << /S /Luminosity /G 5 0 R >> >> >> >>",
                                            "/S gs 0 0.5 0 rg 0 0 200 100 re f");
    objects.push_back(packed.empty() ? streamObject(kGroup + groupResources, groupContent)
                                     : flateStream(packed, kGroup + groupResources));
    objects.insert(objects.end(), further.begin(), further.end());
    return pdfOf(objects);
}

// The soft mask's group shows "A" in a Type 3 font (object 6) named only in its resources,
// whose glyph (object 7) shows its own font, or draws a square.
std::string fontOnlyInASoftMask(bool showsItself)
{
    return underASoftMask("<< /Font << /F 6 0 R >> >>", "1 g 0 0 200 100 re f 0 g BT /F 60 Tf 20 20 Td (A) Tj ET",
                          {type3Font("7 0 R", "<< /Font << /N 6 0 R >> >>"),
                           streamObject("", showsItself ? kSquare + " BT /N 1000 Tf 0 0 Td (A) Tj ET" : kSquare)});
}

// A page filled in green with a text field whose text the renderer draws, having no appearance
// of the field, in the Type 3 font (object 6) named only in the form's default resources, whose
// glyph (object 7) shows its own font, or draws a square.
std::string fieldInAFormsFont(bool showsItself)
{
    std::vector<std::string> objects = page("<< >>", "0 0.5 0 rg 0 0 200 100 re f");
    objects[0] = "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] /DR << /Font << /T 6 0 R >> >> "
                 "/DA (/T 12 Tf 0 g) /NeedAppearances true >> >>";
    objects[2] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << >> /Contents 4 0 R "
                 "/Annots [5 0 R] >>";
    objects.push_back("<< /Type /Annot /Subtype /Widget /FT /Tx /T (f) /V (AAA) /DA (/T 20 Tf 0 g) /Rect [10 60 190 90] "
                      "/P 3 0 R /F 4 >>");
    objects.push_back(type3Font("7 0 R", "<< /Font << /N 6 0 R >> >>"));
    objects.push_back(streamObject("", showsItself ? kSquare + " BT /N 1000 Tf 0 0 Td (A) Tj ET" : kSquare));
    return pdfOf(objects);
}

// An inline image of width x height black grey pixels drawn over the page: `megabytes` MiB of
// them deflated twice, or in hexadecimal digits where none is given.
std::string inlineImage(int width, int height, std::uint64_t megabytes = 0)
{
    std::string const data = megabytes > 0 ? deflated(deflatedRun('\0', megabytes))
                                           : std::string(2 * std::size_t(width) * std::size_t(height), '0') + ">";
    return "q 200 0 0 100 0 0 cm BI /W " + std::to_string(width) + " /H " + std::to_string(height) + " /BPC 8 /CS /G " +
           (megabytes > 0 ? "/F [/Fl /Fl]" : "/F /AHx") + " ID\n" + data + "\nEI Q";
}

// Every statement that takes a picture, on a drawing of 200 x 120 points, with the fewest pixels
// of the picture's green its drawing shows and the error of a damaged picture; the clipboard's
// picture is placed as a file's is, and a damaged one is the clipboard's error.
struct Placing {
    char const* statement;
    std::size_t green;
    char const* damaged = "Unknown file format.";
};
Placing const kPlacings[] = {
    {"AddPicture(10;10;180;90;file;\"p.pdf\")\n", 1400},
    {"BackgroundPict(file;\"p.pdf\")\n", 2000},
    {"ChartData(1 2 3)\nPictureStyle(1;file;\"p.pdf\")\nBarChart()\n", 400},
    {"ChartData(1 2 3)\nChartBackgroundPict(1;file;\"p.pdf\")\nBarChart()\n", 700},
    {"AddPicture(10;10;180;90;clipboard)\n", 1400, "Clipboard error."},
};

class HostilePdfPictureRoutes : public zkHostCase {
protected:
    HostilePdfPictureRoutes() : zkHostCase("zkgraph_pdfpicture_routes") {}

    // The picture as p.pdf and as the clipboard's one item.
    void put(std::string const& bytes) const
    {
        std::ofstream(folder() / "p.pdf", std::ios::binary) << bytes;
        fs::path const item = mRoot / "pasteboard" / "item-1";
        fs::create_directories(item);
        std::ofstream(item / "01-com.adobe.pdf", std::ios::binary) << bytes;
    }
    // The script's drawing saved as PNG and PDF, with the drawing call's results in results/;
    // held to a gigabyte and a half of resident memory under the address checker, 3 GB of
    // address space without it.
    HostRun run(std::string const& placing) const
    {
        fs::remove_all(folder() / "results");
        fs::create_directories(folder() / "results");
        fs::remove(folder() / "out.png");
        std::ofstream(folder() / "script.zkg", std::ios::binary)
            << "OpenDrawing(200;120)\n" << placing
            << "SaveAsPNGFile(\"out.png\";replace)\nSaveAsPDFFile(\"out.pdf\";replace)\nCloseDrawing()\n";
        std::string const asan = std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                                 ":hard_rss_limit_mb=1536";
        std::optional<rlim_t> const addressSpace =
            kAddressSanitizer ? std::nullopt : std::optional<rlim_t>(rlim_t(3) << 30);
        return runHost({"--out", (folder() / "results").string(), (folder() / "script.zkg").string()}, folder(),
                       mRoot, addressSpace, {{"ASAN_OPTIONS", asan}});
    }
    void expectRefused(Placing const& placing, std::string const& what) const
    {
        HostRun const r = run(placing.statement);
        ASSERT_TRUE(r.finished) << what << ": still running after " << kSecondsPerRun << " s";
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_NE(r.err.find(placing.damaged), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << what;
    }
    void expectRefusedByEveryStatement(std::string const& pdf, std::string const& what) const
    {
        put(pdf);
        for (Placing const& placing : kPlacings)
            expectRefused(placing, what + ": " + placing.statement);
    }
    // Drawn by every statement into the PNG and the drawing call's JPEG, with its green.
    void expectDrawnByEveryStatement(std::string const& pdf, std::string const& what) const
    {
        put(pdf);
        for (Placing const& placing : kPlacings) {
            HostRun const r = run(placing.statement);
            ASSERT_TRUE(r.finished) << what << ": " << placing.statement;
            ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0)
                << what << ": " << placing.statement << "status " << r.status << "\n" << r.err.substr(0, 3000);
            EXPECT_FALSE(hasForeignOutput(r.err)) << what << ": " << placing.statement << r.err.substr(0, 3000);
            EXPECT_GE(greenPixels(decoded(folder() / "out.png")), placing.green) << what << ": " << placing.statement;
            EXPECT_GE(greenPixels(decoded(folder() / "results" / "script.jpg")), placing.green)
                << what << ": " << placing.statement;
        }
    }
};

}  // namespace zkPdfPictureRouteCases

using zkPdfPictureRouteCases::HostilePdfPictureRoutes;
namespace routeCases = zkPdfPictureRouteCases;

// A Type 3 font set by a graphics state or named only in a soft mask's group, whose glyph
// shows its own font, drew until the stack ran out; both are refused as damaged. The same
// fonts drawing squares are drawn.
TEST_F(HostilePdfPictureRoutes, TypeThreeGlyphsThatShowTextAreRefusedWhereverTheFontIsSet)
{
    expectDrawnByEveryStatement(routeCases::chainSetByStates(1), "a Type 3 font of paths set by a graphics state");
    expectDrawnByEveryStatement(routeCases::fontOnlyInASoftMask(false), "a Type 3 font of paths in a soft mask");
    expectRefusedByEveryStatement(routeCases::showsItselfByAState(),
                                  "a glyph that shows its own font, set by a graphics state");
    expectRefusedByEveryStatement(routeCases::fontOnlyInASoftMask(true),
                                  "a glyph that shows its own font, named only in a soft mask's group");
}

// A form field drawn without an appearance of its own, in a Type 3 font that only the form's
// default resources name: the renderer makes the field's appearance in that font, whose glyph
// showed itself until the worker's stack ran out. Refused as damaged; the font drawing squares
// is drawn.
TEST_F(HostilePdfPictureRoutes, TypeThreeGlyphsOfAFormsDefaultFontAreRead)
{
    expectDrawnByEveryStatement(routeCases::fieldInAFormsFont(false), "a field in a Type 3 font of paths");
    expectRefusedByEveryStatement(routeCases::fieldInAFormsFont(true),
                                  "a field in a Type 3 font whose glyph shows itself, named only by the form");
}

// Forty fonts, each glyph setting the next by a graphics state, waited for ever as the drawing
// ended; the chain is refused at once, as two are.
TEST_F(HostilePdfPictureRoutes, AChainOfTypeThreeFontsSetByGraphicsStatesIsRefused)
{
    for (int fonts : {2, 40}) {
        put(routeCases::chainSetByStates(fonts));
        expectRefused(routeCases::kPlacings[0],
                      "a chain of " + std::to_string(fonts) + " Type 3 fonts set by graphics states");
    }
}

// A soft mask's group is content as a form is: a gigabyte of it is refused as a form's is, as
// are a 30,000 x 30,000 image in it and one inline in the page; a small image either way is
// drawn.
TEST_F(HostilePdfPictureRoutes, ASoftMasksGroupAndInlineImagesAreHeldToThePagesBounds)
{
    std::string const wholeMask = "1 g 0 0 200 100 re f";
    expectDrawnByEveryStatement(routeCases::underASoftMask("<< /XObject << /Im 6 0 R >> >>", wholeMask + " /Im Do",
                                                           {routeCases::blackImage(100, 100, 1)}),
                                "a soft mask's group with a small image");
    expectDrawnByEveryStatement(routeCases::pdfOf(routeCases::page(
                                    "<< >>", "0 0.5 0 rg 0 0 200 100 re f q 0.2 0 0 0.2 0 0 cm " +
                                                 routeCases::inlineImage(100, 100) + " Q")),
                                "a small inline image");
    struct Case {
        char const* what;
        std::string pdf;
    };
    Case const cases[] = {
        {"a soft mask's group of 1 GiB of blanks",
         routeCases::underASoftMask("<< >>", "", {}, routeCases::deflatedRun(' ', 1024))},
        {"a 30,000 x 30,000 image in a soft mask's group",
         routeCases::underASoftMask("<< /XObject << /Im 6 0 R >> >>", "200 0 0 100 0 0 cm /Im Do",
                                    {routeCases::blackImage(30000, 30000, 859)})},
        {"an inline image of 30,000 x 30,000",
         routeCases::pdfOf(routeCases::page("<< >>", routeCases::inlineImage(30000, 30000, 859)))},
    };
    for (Case const& c : cases) {
        put(c.pdf);
        expectRefused(routeCases::kPlacings[0], c.what);
        expectRefused(routeCases::kPlacings[4], std::string(c.what) + ", from the clipboard");
    }
}
