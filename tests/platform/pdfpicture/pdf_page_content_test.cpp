// The checks of a drawn page's content through the one walk of it: the routes by which a page
// draws more than its own content, each read for the Type 3 check and the image bounds alike,
// and the names by which content reaches its resources as the renderer reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <qpdf/QPDF.hh>

#include <zkplatform/pdf_page_content.h>

#include "pdf_content_walk.h"
#include "zkPdfPictureFixtures.h"

namespace {

using zkPdfPictureFixtures::deflated;
using zkPdfPictureFixtures::jpeg2000;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::progressiveJpeg;
using zkPdfPictureFixtures::streamObject;
using zkPdfPictureFixtures::type3Font;

std::string const kSquare = "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f";

// A page (object 3) with the given resources and content (object 4) under a page tree whose
// node gives `inherited` resources; further objects from 5 on.
std::string pageOf(std::string const& resources, std::string const& content, std::vector<std::string> const& further,
                   std::string const& inherited = "")
{
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1" + (inherited.empty() ? "" : " /Resources " + inherited) + " >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100]" +
            (resources.empty() ? "" : " /Resources " + resources) + " /Contents 4 0 R >>",
        streamObject("", content)};
    objects.insert(objects.end(), further.begin(), further.end());
    return pdfOf(objects);
}

bool readable(std::string const& pdf, zkplatform::ImagesCounted counted = zkplatform::ImagesCounted::Once)
{
    QPDF document;
    document.setSuppressWarnings(true);
    document.processMemoryFile("page", pdf.data(), pdf.size());
    return zkplatform::pageContentReadable(document, 1, counted);
}

std::string form(std::string const& resources, std::string const& content)
{
    return streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources " + resources, content);
}

std::string image(int width, int height)
{
    return streamObject("/Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
                            std::to_string(height) + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                        "");
}

std::string codedImage(char const* filter, std::string const& data)
{
    return streamObject(std::string("/Type /XObject /Subtype /Image /Width 8 /Height 8 /ColorSpace /DeviceGray "
                                    "/BitsPerComponent 8 /Filter ") + filter,
                        data);
}

std::string hexOf(std::string const& bytes)
{
    std::string hex;
    for (unsigned char b : bytes) {
        hex += "0123456789abcdef"[b >> 4];
        hex += "0123456789abcdef"[b & 15];
    }
    return hex;
}

// A tiling pattern of the given resources and cell.
std::string pattern(std::string const& resources, std::string const& cell)
{
    return streamObject("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 20 10] /XStep 20 /YStep 10 /Resources " +
                            resources,
                        cell);
}

// A page filled with the pattern of object 5, whose cell paints with that of object 6, and so on
// for `patterns` patterns; `byForm`: each cell paints with the next by drawing the form of object
// 5 (of no resources of its own), which names /Next, the patterns after it from 6 on.
std::string patternChain(int patterns, bool byForm = false)
{
    int const first = byForm ? 6 : 5;
    std::vector<std::string> further;
    if (byForm)
        further.push_back(streamObject("/Type /XObject /Subtype /Form /BBox [0 0 20 10]", "/Pattern cs /Next scn 0 0 20 10 re f"));
    for (int i = 0; i < patterns; ++i) {
        std::string const next = std::to_string(first + i + 1) + " 0 R";
        if (i + 1 == patterns)
            further.push_back(pattern("<< >>", "0 0 20 10 re f"));
        else if (byForm)
            further.push_back(pattern("<< /XObject << /Fm 5 0 R >> /Pattern << /Next " + next + " >> >>", "/Fm Do"));
        else
            further.push_back(pattern("<< /Pattern << /P " + next + " >> >>", "/Pattern cs /P scn 0 0 20 10 re f"));
    }
    return pageOf("<< /Pattern << /P " + std::to_string(first) + " 0 R >> >>", "/Pattern cs /P scn 0 0 200 100 re f", further);
}

// 300 patterns that share the page's resources, which name each of them, and paint with no
// pattern: they name one another, but none draws another.
std::string patternsSharingResources()
{
    std::string names;
    std::vector<std::string> further = {"<< /Pattern << " + names + " >> >>"};
    for (int i = 0; i < 300; ++i) names += " /P" + std::to_string(i) + " " + std::to_string(6 + i) + " 0 R";
    further[0] = "<< /Pattern << " + names + " >> >>";
    std::string content;
    for (int i = 0; i < 300; ++i) {
        further.push_back(pattern("5 0 R", "0 0 20 10 re f"));
        content += "/Pattern cs /P" + std::to_string(i) + " scn 0 0 9 9 re f\n";
    }
    return pageOf("5 0 R", content, further);
}

TEST(PdfPageContent, TilingPatternsNestedPastTheRenderersReachAreRefused)
{
    struct Case {
        char const* what;
        std::string pdf;
        bool readable;
    } const cases[] = {
        {"a chain of 10 patterns", patternChain(10), true},
        {"a chain of 65 patterns", patternChain(65), true},
        {"a chain of 66 patterns", patternChain(66), false},
        {"a chain of 100 patterns through one form of no resources", patternChain(100, true), false},
        {"a chain of 10 patterns through one form of no resources", patternChain(10, true), true},
        {"a pattern that paints with itself",
         pageOf("<< /Pattern << /P 5 0 R >> >>", "/Pattern cs /P scn 0 0 200 100 re f",
                {pattern("<< /Pattern << /P 5 0 R >> >>", "/Pattern cs /P scn 0 0 20 10 re f")}),
         false},
        {"300 patterns sharing the page's resources", patternsSharingResources(), true},
    };
    for (Case const& c : cases)
        EXPECT_EQ(readable(c.pdf), c.readable) << c.what;
}

TEST(PdfPageContent, EveryRouteToAStreamIsReadForEveryCheck)
{
    std::string const shows = kSquare + " BT /N 1000 Tf (A) Tj ET";
    std::string const font = type3Font("6 0 R", "<< /Font << /N 5 0 R >> >>");
    std::string const fontOfPaths = type3Font("6 0 R", "<< >>");
    struct Case {
        char const* what;
        std::string pdf;
        bool readable;
    };
    Case const cases[] = {
        {"a Type 3 font of paths set by Tf", pageOf("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                                                    {fontOfPaths, streamObject("", kSquare)}), true},
        {"a glyph that shows its own font", pageOf("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                                                   {font, streamObject("", shows)}), false},
        {"the same font set only by a graphics state",
         pageOf("<< /ExtGState << /G << /Font [5 0 R 9] >> >> >>", "/G gs BT (A) Tj ET", {font, streamObject("", shows)}),
         false},
        {"the same font in the resources the page inherits",
         pageOf("", "BT /F 9 Tf (A) Tj ET", {font, streamObject("", shows)}, "<< /Font << /F 5 0 R >> >>"), false},
        {"the same font named only by a soft mask's group",
         pageOf("<< /ExtGState << /S << /SMask << /S /Luminosity /G 7 0 R >> >> >> >>", "/S gs 0 0 9 9 re f",
                {font, streamObject("", shows), form("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET")}),
         false},
        {"the same font named only by a shading pattern's graphics state's soft mask",
         pageOf("<< /Pattern << /P << /PatternType 2 /Shading << /ShadingType 2 /ColorSpace /DeviceGray /Coords [0 0 1 0] "
                "/Function << /FunctionType 2 /Domain [0 1] /N 1 >> >> /ExtGState << /SMask << /S /Luminosity "
                "/G 7 0 R >> >> >> >> >>",
                "/Pattern cs /P scn 0 0 9 9 re f",
                {font, streamObject("", shows), form("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET")}),
         false},
        // The glyph's own resources name no form: the renderer looks /Fm up in the page's, whose
        // form shows the glyph again.
        {"a glyph that draws a form of the page's resources that shows the glyph",
         pageOf("<< /Font << /F 5 0 R >> /XObject << /Fm 7 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                {type3Font("6 0 R", "<< >>"), streamObject("", kSquare + " /Fm Do"),
                 form("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET")}),
         false},
        {"the same form named with an escape",
         pageOf("<< /Font << /F 5 0 R >> /XObject << /Fm 7 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                {type3Font("6 0 R", "<< >>"), streamObject("", kSquare + " /F#6d Do"),
                 form("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET")}),
         false},
        {"a glyph that draws a form of paths",
         pageOf("<< /Font << /F 5 0 R >> /XObject << /Fm 7 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                {type3Font("6 0 R", "<< >>"), streamObject("", kSquare + " /Fm Do"), form("<< >>", "0 0 9 9 re f")}),
         true},
        {"an inline image of 100 x 100", pageOf("<< >>", "BI /W 100 /H 100 /BPC 8 /CS /G ID\n\nEI", {}), true},
        {"an inline image 32,768 wide", pageOf("<< >>", "BI /W 32768 /H 1 /BPC 8 /CS /G ID\n\nEI", {}), false},
        {"an inline image of 9,000 x 9,000 by its long keys",
         pageOf("<< >>", "BI /Width 9000 /Height 9000 /BitsPerComponent 8 /ColorSpace /DeviceGray ID x EI", {}), false},
        {"an inline image 32,768 wide in a glyph",
         pageOf("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                {fontOfPaths, streamObject("", kSquare + " BI /W 32768 /H 1 /BPC 1 /IM true ID\n\nEI")}),
         false},
        // Inline images as the renderer reads them: ID only after BI, data of a length it knows
        // followed by the first EI, a dictionary that EI or the stream's end closes.
        {"a glyph that shows text after an ID of no inline image",
         pageOf("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                {font, streamObject("", kSquare + " ID BT /N 1000 Tf (A) Tj ET EI")}), false},
        {"a glyph that shows text right after an inline image's data",
         pageOf("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                {font, streamObject("", kSquare + " BI /W 2 /H 1 /BPC 8 /CS /G ID xxxEI BT /N 1000 Tf (A) Tj ET")}),
         false},
        {"a glyph that shows text after an inline image's dictionary that EI ends",
         pageOf("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                {font, streamObject("", kSquare + " BI /W 2 /H 1 EI BT /N 1000 Tf (A) Tj ET")}), false},
        {"a glyph of an inline image of paths", pageOf("<< /Font << /F 5 0 R >> >>", "BT /F 9 Tf (A) Tj ET",
                {fontOfPaths, streamObject("", kSquare + " BI /W 2 /H 1 /BPC 8 /CS /G ID (A) Tj\nEI")}), true},
        {"an inline image 32,768 wide whose dictionary the stream's end closes",
         pageOf("<< >>", "BI /W 32768 /H 1", {}), false},
        {"an image 32,768 wide in a soft mask's group",
         pageOf("<< /ExtGState << /S << /SMask << /S /Luminosity /G 5 0 R >> >> >> >>", "/S gs 0 0 9 9 re f",
                {form("<< /XObject << /Im 6 0 R >> >>", "/Im Do"), image(32768, 1)}),
         false},
        {"an image of 100 x 100 in a soft mask's group",
         pageOf("<< /ExtGState << /S << /SMask << /S /Luminosity /G 5 0 R >> >> >> >>", "/S gs 0 0 9 9 re f",
                {form("<< /XObject << /Im 6 0 R >> >>", "/Im Do"), image(100, 100)}),
         true},
        // Images whose decoder reads their size from their data (a JPEG, a JPEG 2000 image),
        // which the renderer decodes at that size whatever their dictionary says.
        {"an image whose JPEG gives 40,000 x 40,000",
         pageOf("<< /XObject << /Im 5 0 R >> >>", "/Im Do", {codedImage("/DCTDecode", progressiveJpeg(40000, 40000))}), false},
        {"an image whose deflated JPEG gives 40,000 x 40,000",
         pageOf("<< /XObject << /Im 5 0 R >> >>", "/Im Do",
                {codedImage("[/FlateDecode /DCTDecode]", deflated(progressiveJpeg(40000, 40000)))}),
         false},
        {"an image whose JPEG gives 100 x 100",
         pageOf("<< /XObject << /Im 5 0 R >> >>", "/Im Do", {codedImage("/DCTDecode", progressiveJpeg(100, 100))}), true},
        {"a soft mask whose JPEG 2000 gives 40,000 x 40,000",
         pageOf("<< /XObject << /Im 5 0 R >> >>", "/Im Do",
                {streamObject("/Type /XObject /Subtype /Image /Width 8 /Height 8 /ColorSpace /DeviceGray "
                              "/BitsPerComponent 8 /SMask 6 0 R", ""),
                 codedImage("/JPXDecode", jpeg2000(40000, 40000))}),
         false},
        {"an image whose JPEG 2000 of 1,000 x 1,000 holds 16,384 components",
         pageOf("<< /XObject << /Im 5 0 R >> >>", "/Im Do", {codedImage("/JPXDecode", jpeg2000(1000, 1000, 16384))}), false},
        {"an image whose JPEG 2000 of 1,000 x 1,000 holds 4 components",
         pageOf("<< /XObject << /Im 5 0 R >> >>", "/Im Do", {codedImage("/JPXDecode", jpeg2000(1000, 1000, 4))}), true},
        {"an inline image whose JPEG gives 40,000 x 40,000",
         pageOf("<< >>", "BI /W 8 /H 8 /BPC 8 /CS /G /F /DCT ID\n" + progressiveJpeg(40000, 40000) + "\nEI", {}), false},
        {"an inline image whose JPEG the stream's end cuts short",
         pageOf("<< >>", "BI /W 8 /H 8 /BPC 8 /CS /G /F /DCT ID\n" + progressiveJpeg(40000, 40000), {}), false},
        {"an inline image whose JPEG is filtered first",
         pageOf("<< >>", "BI /W 8 /H 8 /BPC 8 /CS /G /F [/AHx /DCT] ID\n" + hexOf(progressiveJpeg(8, 8)) + ">\nEI", {}),
         false},
        {"an inline image whose JPEG gives 100 x 100",
         pageOf("<< >>", "BI /W 8 /H 8 /BPC 8 /CS /G /F /DCT ID\n" + progressiveJpeg(100, 100) + "\nEI", {}), true},
        {"an inline image 32,768 wide that names a JPEG but as no filter",
         pageOf("<< >>", "BI /W 32768 /H 1 /BPC 8 /CS /G /DCT 1 ID\n" + std::string(32768, 'x') + "\nEI", {}), false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(readable(c.pdf), c.readable) << c.what;
}

// `operation` (a Do, a gs, a scn) `times` times.
std::string repeated(std::string const& operation, int times)
{
    std::string content;
    for (int i = 0; i < times; ++i)
        content += "q " + operation + " Q\n";
    return content;
}

// Images count for every drawing where asked (as the host reads the page the worker drew),
// through forms, soft masks' groups and patterns however deep, and each once otherwise; the
// page's bound is four of the largest images.
TEST(PdfPageContent, ImagesCountForEveryDrawingWhereAsked)
{
    std::string const largest = image(8192, 8192);
    std::string const formOfImage = form("<< /XObject << /Im 6 0 R >> >>", "/Im Do");
    struct Case {
        char const* what;
        std::string pdf;
        bool readableEachDrawing;
    };
    Case const cases[] = {
        {"an 8,192 x 8,192 image drawn 4 times", pageOf("<< /XObject << /Im 5 0 R >> >>", repeated("/Im Do", 4), {largest}),
         true},
        {"the same image drawn 5 times", pageOf("<< /XObject << /Im 5 0 R >> >>", repeated("/Im Do", 5), {largest}), false},
        {"the same image drawn 30 times", pageOf("<< /XObject << /Im 5 0 R >> >>", repeated("/Im Do", 30), {largest}),
         false},
        {"it in a form drawn twice, in a form drawn twice",
         pageOf("<< /XObject << /Outer 5 0 R >> >>", repeated("/Outer Do", 2),
                {form("<< /XObject << /Inner 6 0 R >> >>", repeated("/Inner Do", 2)),
                 form("<< /XObject << /Im 7 0 R >> >>", "/Im Do"), largest}),
         true},
        {"a 1,024 x 1,024 image in a form drawn 30 times, in a form drawn 30 times",
         pageOf("<< /XObject << /Outer 5 0 R >> >>", "/Outer Do",
                {form("<< /XObject << /Inner 6 0 R >> >>", repeated("/Inner Do", 30)),
                 form("<< /XObject << /Im 7 0 R >> >>", repeated("/Im Do", 30)), image(1024, 1024)}),
         false},
        {"forms of no images drawn a thousand times",
         pageOf("<< /XObject << /Fm 5 0 R >> >>", repeated("/Fm Do", 1000), {form("<< >>", "0 0 9 9 re f")}), true},
        {"an inline image of 1,024 x 1,024 in a form drawn 300 times",
         pageOf("<< /XObject << /Fm 5 0 R >> >>", repeated("/Fm Do", 300),
                {form("<< >>", "BI /W 1024 /H 1024 /BPC 8 /CS /G /F /Fl ID\nx\nEI")}),
         false},
        {"the largest image in a soft mask's group set 30 times",
         pageOf("<< /ExtGState << /S << /SMask << /S /Luminosity /G 5 0 R >> >> >> >>", repeated("/S gs 0 0 9 9 re f", 30),
                {formOfImage, largest}),
         false},
        {"the largest image in a tiling pattern set 30 times",
         pageOf("<< /Pattern << /P 5 0 R >> >>", repeated("/Pattern cs /P scn 0 0 9 9 re f", 30),
                {streamObject("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 9 9] /XStep 9 /YStep 9 /Resources "
                              "<< /XObject << /Im 6 0 R >> >>",
                              "/Im Do"),
                 largest}),
         false},
        {"the largest image drawn 30 times by a name too long to keep",
         pageOf("<< /XObject << /Im 5 0 R >> >>", "/Im Do " + repeated("/" + std::string(5000, 'x') + " Do", 30), {largest}),
         false},
        {"forms that draw each other, one of them an image",
         pageOf("<< /XObject << /A 5 0 R >> >>", "/A Do",
                {form("<< /XObject << /B 6 0 R >> >>", "/B Do"), form("<< /XObject << /A 5 0 R /Im 7 0 R >> >>", "/A Do /Im Do"),
                 image(16, 16)}),
         false},
    };
    for (Case const& c : cases) {
        EXPECT_TRUE(readable(c.pdf)) << c.what;
        EXPECT_EQ(readable(c.pdf, zkplatform::ImagesCounted::EachDrawing), c.readableEachDrawing) << c.what;
    }
}

// The walk stops reading once the page's streams hold more painting operations than it is
// given, wherever they lie: what a visitor is told ends one past the bound, and the page is not
// read whole; within the bound every operation is told.
TEST(PdfPageContent, TheWalkStopsPastThePaintingOperationsAllowed)
{
    struct Paints : zkplatform::ContentVisitor {
        int told = 0;
        void paints() override { ++told; }
    };
    std::string const page = pageOf("<< /XObject << /Fm 5 0 R >> >>", repeated("0 0 9 9 re f ", 500) + "/Fm Do",
                                    {form("<< >>", repeated("0 0 9 9 re S ", 499))});
    struct Case {
        std::uint64_t most;
        int told;
        bool whole;
    } const cases[] = {{100, 101, false}, {999, 1000, false}, {1000, 1000, true}};
    for (Case const& c : cases) {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("page", page.data(), page.size());
        Paints paints;
        zkplatform::ContentWalk walk({&paints}, zkplatform::kMaxPageContentBytes, c.most);
        EXPECT_EQ(walk.page(document.getAllPages().at(0)), c.whole) << c.most;
        EXPECT_EQ(paints.told, c.told) << c.most;
    }
}

// A word cairo never writes, in the page's content, a form's, a tiling pattern's cell or a Type
// 3 glyph, refuses the page the worker drew; a picture's own page, read once, is read as before,
// the renderer drawing what it can of it. The same pages written well pass both.
TEST(PdfPageContent, WordsCairoNeverWritesRefuseOnlyTheDrawnPage)
{
    using zkplatform::ImagesCounted;
    auto const drawing = [](std::string const& content) {
        return std::vector<std::string>{
            pageOf("<< >>", content, {}),
            pageOf("<< /XObject << /Fm 5 0 R >> >>", "/Fm Do", {form("<< >>", content)}),
            pageOf("<< /Pattern << /P 5 0 R >> >>", "/Pattern cs /P scn 0 0 200 100 re f", {pattern("<< >>", content)}),
            pageOf("<< /Font << /T 5 0 R >> >>", "BT /T 10 Tf (A) Tj ET",
                   {type3Font("6 0 R", "<< >>"), streamObject("", "1000 0 0 0 1000 1000 d1 " + content)}),
        };
    };
    std::string tooManyOperands = "0 0 9 9 re f";  // past the 33 the renderer keeps
    for (int i = 0; i < 34; ++i)
        tooManyOperands += " 1";
    std::string const bads[] = {"0 0 9 9 re f /Fm -Do", "0 0 9 9 re\vf", "0 0 9 9 re f )", "/F#m BMC 0 0 9 9 re f EMC",
                                "0 0 9 9 re f 1.2.3 w", "0 0 9 9 re f [1 w] 0 d", "0 0 9 9 re f ] 1 w",
                                tooManyOperands + " w", "0 0 9 9 re f " + std::string(128, 'a')};
    for (std::string const& bad : bads)
        for (std::string const& page : drawing(bad)) {
            EXPECT_TRUE(readable(page)) << bad;
            EXPECT_FALSE(readable(page, ImagesCounted::EachDrawing)) << bad;
        }
    for (std::string const& page : drawing("/Span << /MCID 0 >> BDC 0 0 9 9 re f EMC")) {
        EXPECT_TRUE(readable(page));
        EXPECT_TRUE(readable(page, ImagesCounted::EachDrawing));
    }
}

}  // namespace

namespace {

// An image mask of `width` x `height` as cairo writes one in a bitmap glyph, its dictionary's
// entries `entries`, its data of every kind of byte and as long as `width` and `height` give,
// followed by `tail`.
std::string cairosMask(int width, int height, std::string const& entries = "/BPC 1\n/D [1 0]\n",
                       std::string const& tail = "\nEI\n")
{
    std::string data;
    for (int i = 0; i < (width + 7) / 8 * height; ++i)
        data += "\x80)\xff>\x0b%EI"[i % 8];
    return "q 1 0 0 -1 0 1 cm\nBI\n/IM true\n/W " + std::to_string(width) + "\n/H " + std::to_string(height) + "\n" +
           entries + "ID " + data + tail + "Q\n";
}

// A page that shows "A" `times` times, by a form drawn `forms` times (none: by its own content),
// in a Type 3 font whose glyph draws `glyph`.
std::string showingGlyph(std::string const& glyph, int times = 1, int forms = 0)
{
    std::string const text = "BT /F 9 Tf (" + std::string(std::size_t(times), 'A') + ") Tj ET";
    std::vector<std::string> further = {type3Font("6 0 R", "<< >>"),
                                        streamObject("", "1000 0 0 0 1000 1000 d1 " + glyph)};
    if (forms == 0)
        return pageOf("<< /Font << /F 5 0 R >> >>", text, further);
    further.push_back(form("<< /Font << /F 5 0 R >> >>", text));
    return pageOf("<< /XObject << /Fm 7 0 R >> >>", repeated("/Fm Do", forms), further);
}

}  // namespace

// The page the worker drew holds inline images only as cairo writes them, the image mask of a
// bitmap glyph inside a Type 3 glyph procedure, its pixels counted for every glyph shown (at
// least kLeastPixelsADrawing each); a picture's own page, read once, takes any inline image
// within the image bounds.
TEST(PdfPageContent, TheDrawnPageHoldsInlineImagesOnlyAsCairosGlyphMasks)
{
    using zkplatform::ImagesCounted;
    std::string const mask = cairosMask(8, 8);
    struct Case {
        char const* what;
        std::string pdf;
        bool readableEachDrawing;
        bool readableOnce = true;
    };
    Case const cases[] = {
        {"cairo's mask in a glyph", showingGlyph(mask), true},
        {"cairo's mask without /BPC and /D", showingGlyph(cairosMask(8, 8, "")), true},
        {"cairo's mask of 12 x 3 in a glyph shown 500 times", showingGlyph(cairosMask(12, 3), 500), true},
        {"two of cairo's masks in a glyph", showingGlyph(mask + mask), true},
        {"cairo's mask in the page's content", pageOf("<< >>", mask, {}), false},
        {"cairo's mask in a form", pageOf("<< /XObject << /Fm 5 0 R >> >>", "/Fm Do", {form("<< >>", mask)}), false},
        {"cairo's mask in a tiling pattern",
         pageOf("<< /Pattern << /P 5 0 R >> >>", "/Pattern cs /P scn 0 0 200 100 re f", {pattern("<< >>", mask)}), false},
        {"a glyph that a form's name draws too",
         pageOf("<< /Font << /F 5 0 R >> /XObject << /Fm 6 0 R >> >>", "BT /F 9 Tf (A) Tj ET /Fm Do",
                {type3Font("6 0 R", "<< >>"),
                 streamObject("/Type /XObject /Subtype /Form /BBox [0 0 9 9]", "1000 0 0 0 1000 1000 d1 " + mask)}),
         false},
        {"a grey inline image in a glyph", showingGlyph("BI /W 8 /H 8 /BPC 8 /CS /G ID " + std::string(64, 'x') + "\nEI"), false},
        {"a filtered mask in a glyph", showingGlyph("BI /IM true /W 8 /H 8 /F /AHx ID 00000000000000>\nEI"), false},
        {"a mask of a colour space in a glyph", showingGlyph(cairosMask(8, 8, "/BPC 1\n/CS /G\n")), false},
        {"a mask decoded otherwise", showingGlyph(cairosMask(8, 8, "/BPC 1\n/D [0 1]\n")), false},
        {"a mask of 2 bits a pixel", showingGlyph(cairosMask(8, 8, "/BPC 2\n")), false},
        {"a mask by the long keys", showingGlyph("BI /ImageMask true /Width 8 /Height 8 ID " + std::string(8, 'x') + "\nEI"),
         false},
        {"a mask whose data run past its size", showingGlyph(cairosMask(8, 8, "", "xx\nEI\n")), false},
        {"a mask whose data end right at EI", showingGlyph(cairosMask(8, 8, "", "EI\n")), false},
        {"a mask whose dictionary EI ends", showingGlyph("BI /IM true /W 8 /H 8 EI"), false},
        {"a mask the stream's end cuts short", showingGlyph("BI /IM true /W 8 /H 8 ID xxx"), false},
        {"a mask 32,768 wide", showingGlyph(cairosMask(32768, 1)), false, false},
        {"a mask of 256 x 256 shown 4,000 times", showingGlyph(cairosMask(256, 256), 4000), true},
        {"the same shown 4,200 times", showingGlyph(cairosMask(256, 256), 4200), false},
        {"the same shown 200 times by a form drawn 30 times", showingGlyph(cairosMask(256, 256), 200, 30), false},
        {"an 8 x 8 mask shown 60,000 times", showingGlyph(mask, 60000), true},
        {"the same shown 70,000 times", showingGlyph(mask, 70000), false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(readable(c.pdf), c.readableOnce) << c.what;
        EXPECT_EQ(readable(c.pdf, ImagesCounted::EachDrawing), c.readableEachDrawing) << c.what;
    }
}
