// A worker that a picture took over answers a page in a shape cairo never writes: the host reads
// only the shape cairo writes (one page beneath the page tree's root, streams deflated once, the
// device's colours, exponential and stitching functions, fonts within their bound), so that
// such an answer is refused as "Unknown file format." within a few hundred megabytes, where the
// renderer in the host followed a deep page tree off its stack, inflated a font program, a
// colour profile or a sampled function to gigabytes, or ran a JBIG2 decoder on the page its data
// name. Drawings of images and painting operations are counted as pixels are, each drawing of
// a form anew. Played by the stand-in worker; under the sanitizers in the checked build.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkPdfPictureFixtures.h"
#include "zkplatform/imageio.h"
#include <zkplatform/pdf_bounds.h>

namespace fs = std::filesystem;

namespace {

using namespace zkPdfPictureFixtures;

// The host's peak resident memory that a refused answer stays under: what the host takes to
// draw a chart, and a generous margin (the address checker's shadow memory and quarantine
// within it).
constexpr long kRefusedPeakKilobytes = (kAddressSanitizer ? 1024L : 400L) << 10;

// A page tree `levels` deep: each node's one kid the next node, the last its page (4 MB for
// 30,000 levels).
std::string pageTreeDeep(int levels)
{
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    for (int i = 0; i < levels; ++i) {
        std::string const parent = i == 0 ? "" : " /Parent " + std::to_string(i + 1) + " 0 R";
        objects.push_back("<< /Type /Pages /Kids [" + std::to_string(i + 3) + " 0 R] /Count 1" + parent + " >>");
    }
    int const page = levels + 2;
    objects.push_back("<< /Type /Page /Parent " + std::to_string(page - 1) + " 0 R /MediaBox [0 0 200 100] /Contents " +
                      std::to_string(page + 1) + " 0 R >>");
    objects.push_back(streamObject("", "0 1 0 rg 0 0 200 100 re f"));
    return pdfOf(objects);
}

// A page that fills itself green with a TrueType font of `program` (object 5) in its resources.
std::string pageWithFontProgram(std::string const& program)
{
    std::vector<std::string> objects = onePage("<< /Font << /F " + trueTypeFont("5 0 R") + " >> >>",
                                               streamObject("", "0 1 0 rg 0 0 200 100 re f BT /F 10 Tf 10 10 Td (U) Tj ET"));
    objects.push_back(program);
    return pdfOf(objects);
}

// A page that fills itself with the axial shading of `function` (objects from 5 on).
std::string pageOfShading(std::string const& function, std::vector<std::string> const& more = {})
{
    std::vector<std::string> objects = onePage("<< /Shading << /Sh << /ShadingType 2 /ColorSpace /DeviceRGB "
                                               "/Coords [0 0 200 0] /Function " + function + " /Extend [true true] >> >> >>",
                                               streamObject("", "/Sh sh"));
    objects.insert(objects.end(), more.begin(), more.end());
    return pdfOf(objects);
}

// A page painting a mesh of `patches` green patches over the whole page, deflated (153 bytes a
// patch), `times` times.
std::string pageOfMesh(std::size_t patches, int times = 1)
{
    std::string patch(1, '\0');
    double const points[16][2] = {{0, 0},     {0, 33},    {0, 67},    {0, 100},  {67, 100}, {133, 100},
                                  {200, 100}, {200, 67},  {200, 33},  {200, 0},  {133, 0},  {67, 0},
                                  {67, 33},   {67, 67},   {133, 67},  {133, 33}};
    for (auto const& point : points)
        patch += big32Bytes(std::uint32_t(point[0] / 200 * 4294967295.0)) + big32Bytes(std::uint32_t(point[1] / 100 * 4294967295.0));
    for (int corner = 0; corner < 4; ++corner)
        patch += big16Bytes(0) + big16Bytes(65535) + big16Bytes(0);
    std::string mesh;
    mesh.reserve(patch.size() * patches);
    for (std::size_t i = 0; i < patches; ++i)
        mesh += patch;
    std::string painting;
    for (int i = 0; i < times; ++i)
        painting += "/Sh sh\n";
    std::vector<std::string> objects = onePage("<< /Shading << /Sh 5 0 R >> >>", streamObject("", painting));
    objects.push_back(flateStream(deflated(mesh), "/ShadingType 7 /ColorSpace /DeviceRGB /BitsPerCoordinate 32 /BitsPerComponent 16 "
                                                  "/BitsPerFlag 8 /Decode [0 200 0 100 0 1 0 1 0 1]"));
    return pdfOf(objects);
}

// A page drawing an 8 x 8 image (object 5) in the colour space given, with objects from 6 on.
std::string pageOfImageIn(std::string const& space, std::vector<std::string> const& more = {})
{
    std::vector<std::string> objects = onePage("<< /XObject << /I 5 0 R >> >>", streamObject("", "q 200 0 0 100 0 0 cm /I Do Q"));
    objects.push_back(flateStream(deflated(std::string(192, '\x40')),
                                  "/Type /XObject /Subtype /Image /Width 8 /Height 8 /ColorSpace " + space + " /BitsPerComponent 8"));
    objects.insert(objects.end(), more.begin(), more.end());
    return pdfOf(objects);
}

// `megabytes` MiB of blanks in a stream deflated twice (a few kilobytes for gigabytes).
std::string twiceDeflated(std::uint64_t megabytes, std::string const& dictionary)
{
    return streamObject("/Filter [/FlateDecode /FlateDecode] " + dictionary, deflated(deflatedRun(' ', megabytes)));
}

// A JBIG2 segment as an embedded stream holds it: its number, type, page and data.
std::string jbig2Segment(std::uint32_t number, int type, std::string const& data)
{
    return big32Bytes(number) + char(type) + '\0' + '\1' + big32Bytes(std::uint32_t(data.size())) + data;
}

// JBIG2 data of a page `width` x `height` and a generic region of `side` x `side` on it, coded
// by arithmetic (a few bytes of its data given).
std::string jbig2Page(std::uint32_t width, std::uint32_t height, std::uint32_t side)
{
    std::string const page = big32Bytes(width) + big32Bytes(height) + big32Bytes(0) + big32Bytes(0) + '\0' + std::string(2, '\0');
    std::string const region = big32Bytes(side) + big32Bytes(side) + big32Bytes(0) + big32Bytes(0) + '\0' + '\0' +
                               "\x03\xff\xfd\xff\x02\xfe\xfe\xfe" + std::string(32, '\x55');
    return jbig2Segment(0, 48, page) + jbig2Segment(1, 38, region);
}

// A page drawing a 10 x 10 image whose data are filtered as given.
std::string pageOfCodedImage(std::string const& filter, std::string const& data)
{
    std::vector<std::string> objects = onePage("<< /XObject << /I 5 0 R >> >>", streamObject("", "q 200 0 0 100 0 0 cm /I Do Q"));
    objects.push_back(streamObject("/Type /XObject /Subtype /Image /Width 10 /Height 10 /ColorSpace /DeviceGray "
                                   "/BitsPerComponent 1 " + filter,
                                   data));
    return pdfOf(objects);
}

// A page drawing a 1 x 1 image (object 5) `times` times, its content deflated.
std::string tinyImageDrawn(int times)
{
    std::string content;
    content.reserve(std::size_t(times) * 6);
    for (int i = 0; i < times; ++i)
        content += "/I Do\n";
    std::vector<std::string> objects = onePage("<< /XObject << /I 5 0 R >> >>", flateStream(deflated("0 1 0 rg 0 0 200 100 re f\n" + content)));
    objects.push_back(streamObject("/Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8", "\x80"));
    return pdfOf(objects);
}

// A page of `fills` fills, or (`forms`) of a form of `fills` fills drawn `forms` times.
std::string pageOfFills(int fills, int forms = 0)
{
    std::string squares = "0 1 0 rg\n";
    for (int i = 0; i < fills; ++i)
        squares += "0 0 200 100 re f\n";
    if (forms == 0)
        return pdfOf(onePage("<< >>", flateStream(deflated(squares))));
    std::string drawings;
    for (int i = 0; i < forms; ++i)
        drawings += "/Fm Do\n";
    std::vector<std::string> objects = onePage("<< /XObject << /Fm 5 0 R >> >>", flateStream(deflated(drawings)));
    objects.push_back(flateStream(deflated(squares), "/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << >>"));
    return pdfOf(objects);
}

// A page filled green that shows `characters` squares of a Type 3 font (one fill each) in one
// string, or a form that does so drawn `forms` times.
std::string pageOfCharacters(int characters, int forms = 0)
{
    std::string const text = "0 1 0 rg 0 0 200 100 re f BT /T3 1 Tf 0 0 Td (" + std::string(std::size_t(characters), 'A') + ") Tj ET\n";
    std::string const font = type3Font("6 0 R", "<< >>");
    std::string const glyph = streamObject("", "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f");
    if (forms == 0) {
        std::vector<std::string> objects = onePage("<< /Font << /T3 " + font + " >> >>", flateStream(deflated(text)));
        objects.push_back("<< /Unused true >>");
        objects.push_back(glyph);
        return pdfOf(objects);
    }
    std::string drawings;
    for (int i = 0; i < forms; ++i)
        drawings += "/Fm Do\n";
    std::vector<std::string> objects = onePage("<< /XObject << /Fm 5 0 R >> >>", flateStream(deflated(drawings)));
    objects.push_back(flateStream(deflated(text), "/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << /Font << /T3 " +
                                                      type3Font("6 0 R", "<< >>") + " >> >>"));
    objects.push_back(glyph);
    return pdfOf(objects);
}

// A page whose cross-reference data are a stream (object 4) that inflates to `megabytes` MiB,
// or (`chained`) a table of cairo's kind whose trailer names an earlier one in such a stream.
std::string crossReferenceStream(std::uint64_t megabytes, bool chained)
{
    std::string pdf = "%PDF-1.7\n";
    std::vector<std::size_t> offsets;
    for (std::string const& object : onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f"))) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + object + "\nendobj\n";
    }
    std::size_t const stream = pdf.size();
    pdf += "5 0 obj\n" + flateStream(deflatedRun('\0', megabytes), "/Type /XRef /Size 6 /W [1 4 2] /Root 1 0 R") + "\nendobj\n";
    if (!chained)
        return pdf + "startxref\n" + std::to_string(stream) + "\n%%EOF\n";
    std::size_t const table = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        std::string entry = std::to_string(offset);
        pdf += std::string(10 - entry.size(), '0') + entry + " 00000 n \n";
    }
    return pdf + "trailer\n<< /Size 6 /Root 1 0 R /XRefStm " + std::to_string(stream) + " >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
}

// A page that draws a green form (object 5), named `name` in its resources, by `content`.
std::string pageDrawingForm(std::string const& name, std::string const& content)
{
    std::vector<std::string> objects = onePage("<< /XObject << " + name + " 5 0 R >> >>", streamObject("", content));
    objects.push_back(streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << >>", "0 1 0 rg 0 0 200 100 re f"));
    return pdfOf(objects);
}

// A map of codes to text of `ranges` ranges of all two-byte codes, or of `codes` single codes
// from 0, and `more` before its end, in the shape cairo writes one.
std::string toUnicodeMap(int ranges, int codes = 0, std::string const& more = "")
{
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo\n<< /Registry (Adobe)\n"
                      "/Ordering (UCS)\n/Supplement 0\n>> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <ffff>\nendcodespacerange\n";
    for (int i = 0; i < ranges; i += 100) {
        map += std::to_string(std::min(100, ranges - i)) + " beginbfrange\n";
        for (int j = i; j < std::min(ranges, i + 100); ++j)
            map += "<0000> <ffff> <0041>\n";
        map += "endbfrange\n";
    }
    char code[16];
    for (int i = 0; i < codes; i += 100) {
        map += std::to_string(std::min(100, codes - i)) + " beginbfchar\n";
        for (int j = i; j < std::min(codes, i + 100); ++j) {
            std::snprintf(code, sizeof code, "<%04x>", unsigned(j));
            map += code + std::string(" <0041>\n");
        }
        map += "endbfchar\n";
    }
    return map + more + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// A page filled green that shows "U" in a TrueType font (object 5 its program, 6 its map of codes
// to text `map`), or a form that does so (object 7) drawn `forms` times.
std::string pageWithMapOfText(std::string const& map, int forms = 0)
{
    std::string font = trueTypeFont("5 0 R");
    font.insert(font.size() - 2, " /ToUnicode 6 0 R");
    std::string const text = "0 1 0 rg 0 0 200 100 re f BT /F 10 Tf 10 10 Td (U) Tj ET\n";
    std::string drawings;
    for (int i = 0; i < forms; ++i)
        drawings += "/Fm Do\n";
    std::vector<std::string> objects =
        forms == 0 ? onePage("<< /Font << /F " + font + " >> >>", streamObject("", text))
                   : onePage("<< /XObject << /Fm 7 0 R >> >>", flateStream(deflated(drawings)));
    objects.push_back(flateStream(deflated(nestedCompositesProgram(1, 1))));
    objects.push_back(flateStream(deflated(map)));
    if (forms > 0)
        objects.push_back(streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Resources << /Font << /F " + font +
                                           " >> >>",
                                       text));
    return pdfOf(objects);
}

// A `width` x `height` page filled green `uses` times through a soft mask whose group (object 5)
// paints it white.
std::string pageThroughSoftMask(int uses, int width = 200, int height = 100)
{
    std::string const box = "0 0 " + std::to_string(width) + " " + std::to_string(height);
    std::string content;
    for (int i = 0; i < uses; ++i)
        content += "q /Sm gs 0 1 0 rg " + box + " re f Q\n";
    return pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                  "<< /Type /Page /Parent 2 0 R /MediaBox [" + box + "] /Resources << /ExtGState << /Sm << /SMask << "
                  "/Type /Mask /S /Luminosity /G 5 0 R >> >> >> >> /Contents 4 0 R >>",
                  flateStream(deflated(content)),
                  streamObject("/Type /XObject /Subtype /Form /BBox [" + box + "] /Group << /S /Transparency /CS /DeviceGray >> "
                               "/Resources << >>",
                               "1 g " + box + " re f")});
}

class HostilePdfAnswerShape : public zkHostCase {
protected:
    HostilePdfAnswerShape() : zkHostCase("zkgraph_pdfanswer_shape") {}

    // The answer placed by `placing` on a drawing saved as PNG, the stand-in worker answering it.
    HostRun placed(std::string const& answer, std::string const& placing = "AddPicture(10;10;100;80;file;\"p.pdf\")\n") const
    {
        std::ofstream(folder() / "p.pdf", std::ios::binary) << zkPdfPictureFixtures::answering(answer);
        fs::remove(folder() / "out.png");
        std::ofstream(folder() / "script.zkg", std::ios::binary)
            << "OpenDrawing(300;200)\n" + placing + "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
        return runHost(withStandInWorker({(folder() / "script.zkg").string()}), folder(), mRoot);
    }
    void expectRefused(std::string const& answer, std::string const& what,
                       std::string const& placing = "AddPicture(10;10;100;80;file;\"p.pdf\")\n") const
    {
        HostRun const r = placed(answer, placing);
        ASSERT_TRUE(r.finished) << what;
        EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        EXPECT_NE(r.err.find("Unknown file format."), std::string::npos) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_FALSE(hasForeignOutput(r.err)) << what << "\n" << r.err.substr(0, 3000);
        EXPECT_LT(r.peakKilobytes, kRefusedPeakKilobytes) << what;
        EXPECT_FALSE(fs::exists(folder() / "out.png")) << what;
    }
    // Drawn: green over most of what the answer's page covers (drawn at four units a point, a
    // 200 x 100 page covers a quarter of the picture's box each way: 25 x 20 pixels).
    void expectDrawn(std::string const& answer, std::string const& what) const
    {
        HostRun const r = placed(answer);
        ASSERT_TRUE(r.finished) << what;
        ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0)
            << what << ": status " << r.status << "\n" << r.err.substr(0, 3000);
        zkplatform::RgbaImage image;
        ASSERT_EQ(zkplatform::decodeImageFile((folder() / "out.png").string(), image), zkplatform::kImageOk) << what;
        std::size_t green = 0;
        for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
            green += image.pixels[i] < 60 && image.pixels[i + 1] > 150 && image.pixels[i + 2] < 60;
        EXPECT_GT(green, 400u) << what;
    }
};

}  // namespace

// A page tree of 30,000 levels ran the host off its stack, from every statement that places a
// picture; cairo writes one page beneath the root, and so does the worker's answer. A tree of
// two levels, and a root of two pages, are refused too; one page beneath the root is drawn.
TEST_F(HostilePdfAnswerShape, APageTreeOtherThanCairosIsRefused)
{
    std::string const deep = pageTreeDeep(30000);
    expectRefused(deep, "a page tree 30,000 deep");
    expectRefused(deep, "a page tree 30,000 deep as a picture style",
                  "ChartData(1 2 3)\nPictureStyle(1;file;\"p.pdf\")\nBarChart()\n");
    expectRefused(pageTreeDeep(2), "a page tree of two levels");
    std::vector<std::string> twoPages = onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f"));
    twoPages[1] = "<< /Type /Pages /Kids [3 0 R 3 0 R] /Count 2 >>";
    expectRefused(pdfOf(twoPages), "a root of two pages");
    expectDrawn(pageTreeDeep(1), "one page beneath the root");
}

// Cross-reference data in a stream are decoded whole by the PDF library as it opens the file (2
// GiB of them took the host 14 s and 4 GB before the answer was refused); cairo writes a table,
// and a table whose trailer names such a stream is refused as well, before the library reads it.
TEST_F(HostilePdfAnswerShape, CrossReferenceDataOtherThanCairosAreRefused)
{
    expectRefused(crossReferenceStream(2048, false), "cross-reference data of 2 GiB in a stream");
    expectRefused(crossReferenceStream(2048, true), "a table that names 2 GiB of them in a stream");
}

// Font programs, colour profiles and sampled functions that inflate to gigabytes from a few
// kilobytes ran the host out of memory; the renderer decodes each whole. A font program is
// decoded within its bound first (a deflated run past it is refused, as is one that is no
// TrueType program), a profile or a sampled function is never taken, nor a stream deflated
// twice, nor a mesh past its bound; a shading of cairo's exponential function, and a mesh of one
// patch, are drawn.
TEST_F(HostilePdfAnswerShape, StreamsThatInflatePastTheirBoundsAreRefused)
{
    std::uint64_t const fontMegabytes = zkplatform::kMaxFontProgramBytes >> 20;
    struct Case {
        char const* what;
        std::string answer;
    } const cases[] = {
        {"a font program of 4 GiB deflated twice", pageWithFontProgram(twiceDeflated(4096, ""))},
        {"a font program one MiB past the bound, deflated once",
         pageWithFontProgram(flateStream(deflatedRun('\0', fontMegabytes + 1), "/Length1 1"))},
        {"a font program within the bound that is no TrueType program",
         pageWithFontProgram(flateStream(deflatedRun('\0', 1), "/Length1 1"))},
        {"a Type 1 program", pdfOf([] {
             std::vector<std::string> objects = onePage(
                 "<< /Font << /F << /Type /Font /Subtype /Type1 /BaseFont /P /FontDescriptor << /Type /FontDescriptor "
                 "/FontName /P /Flags 32 /FontBBox [0 0 1 1] /ItalicAngle 0 /Ascent 1 /Descent 0 /CapHeight 1 /StemV 1 "
                 "/FontFile 5 0 R >> >> >> >>",
                 streamObject("", "0 1 0 rg 0 0 200 100 re f"));
             objects.push_back(flateStream(deflated("%!PS-AdobeFont-1.0: P\n"), "/Length1 22 /Length2 0 /Length3 0"));
             return objects;
         }())},
        {"a colour profile of 4 GiB", pageOfImageIn("6 0 R", {"[/ICCBased 7 0 R]", twiceDeflated(4096, "/N 3")})},
        {"a colour profile of a kilobyte", pageOfImageIn("[/ICCBased 6 0 R]", {flateStream(deflated(std::string(1024, ' ')), "/N 3")})},
        {"an indexed image", pageOfImageIn("[/Indexed /DeviceRGB 1 <00ff0000ff00>]")},
        {"a sampled function of 4 GiB",
         pageOfShading("5 0 R", {twiceDeflated(4096, "/FunctionType 0 /Domain [0 1] /Range [0 1 0 1 0 1] /Size [1000000] "
                                                  "/BitsPerSample 32")})},
        {"a sampled function of a few bytes",
         pageOfShading("5 0 R", {streamObject("/FunctionType 0 /Domain [0 1] /Range [0 1 0 1 0 1] /Size [1] /BitsPerSample 8",
                                              std::string("\0\xff\0", 3))})},
        {"a calculator function", pageOfShading("5 0 R", {streamObject("/FunctionType 4 /Domain [0 1] /Range [0 1 0 1 0 1]",
                                                                      "{ pop 0 1 0 }")})},
        {"content deflated twice", pdfOf(onePage("<< >>", twiceDeflated(1, "")))},
        {"a mesh of patches past its bound", pageOfMesh(zkplatform::kMaxDrawnMeshBytes / 153 + 1)},
    };
    for (Case const& c : cases)
        expectRefused(c.answer, c.what);
    expectDrawn(pageOfShading("<< /FunctionType 2 /Domain [0 1] /C0 [0 1 0] /C1 [0 1 0] /N 1 >>"), "an exponential function");
    expectDrawn(pageOfMesh(1), "a mesh of one patch");
}

// Cairo writes the images of a page the worker drew deflated: an image of JBIG2 data that name
// a page of 524,288 x 28,000, or a region of 32,767 x 32,767 coded by arithmetic, took the host
// 1.8 GB or 10 s an image, and is refused unread, as are fax data; the same image deflated is
// drawn.
TEST_F(HostilePdfAnswerShape, ImagesOfDecodersCairoNeverWritesAreRefused)
{
    expectRefused(pageOfCodedImage("/Filter /JBIG2Decode", jbig2Page(524288, 28000, 10)), "a JBIG2 page of 524,288 x 28,000");
    expectRefused(pageOfCodedImage("/Filter /JBIG2Decode", jbig2Page(32767, 32767, 32767)), "a JBIG2 region of 32,767 x 32,767");
    std::vector<std::string> four;
    for (int i = 0; i < 4; ++i)
        four.push_back(streamObject("/Type /XObject /Subtype /Image /Width 10 /Height 10 /ColorSpace /DeviceGray "
                                    "/BitsPerComponent 1 /Filter /JBIG2Decode",
                                    jbig2Page(32767, 32767, 32767)));
    expectRefused(pageOfImages(four), "four JBIG2 regions of 32,767 x 32,767");
    expectRefused(pageOfCodedImage("/Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns 10 /Rows 10 >>", std::string(20, '\0')),
                  "fax data");
    std::vector<std::string> deflatedImage = onePage("<< /XObject << /I 5 0 R >> >>", streamObject("", "q 200 0 0 100 0 0 cm /I Do Q"));
    std::string green;
    for (int i = 0; i < 100; ++i)
        green += std::string("\0\xff\0", 3);
    deflatedImage.push_back(flateStream(deflated(green),
                                        "/Type /XObject /Subtype /Image /Width 10 /Height 10 /ColorSpace /DeviceRGB /BitsPerComponent 8"));
    expectDrawn(pdfOf(deflatedImage), "an image deflated");
}

// A 1 x 1 image drawn 5,000,000 times (30 MB of content) took the host to 5 GB: each drawing
// costs an image of its own, so each counts as kLeastPixelsADrawing pixels however small, and a
// page draws images as often as that leaves within the page's pixels and no more. The same for
// painting operations: four million fills took the host 3.7 GB, and a form of a thousand fills
// drawn a thousand times counts a million, and a mesh's patches count for each painting of the
// mesh. Each character shown is a glyph drawn: ten million of one Type 3 square took the host
// 8.7 s and 820 MB, and a form of a thousand drawn a hundred thousand times held it past two
// minutes. At the bounds the pages are drawn.
TEST_F(HostilePdfAnswerShape, DrawingsAndOperationsAreBoundedAsPixelsAre)
{
    int const drawings = int(zkplatform::kMaxPageImagesPixels / zkplatform::kLeastPixelsADrawing);
    int const operations = int(zkplatform::kMaxDrawnOperations);
    expectRefused(tinyImageDrawn(5000000), "a 1 x 1 image drawn 5,000,000 times");
    expectRefused(tinyImageDrawn(drawings + 1), "a 1 x 1 image drawn one time past the bound");
    expectRefused(pageOfFills(1000, 1000), "a form of a thousand fills drawn a thousand times");
    expectRefused(pageOfFills(operations + 1), "one fill past the bound");
    // A patch of a mesh takes the drawing library some thirty fills' time, and counts so.
    expectRefused(pageOfMesh(4000, 3), "a mesh of 4,000 patches painted three times");
    expectDrawn(pageOfMesh(4000, 1), "the mesh painted once");
    // The page fills itself once, and each drawing of the image is an operation too.
    expectDrawn(tinyImageDrawn(drawings), "a 1 x 1 image drawn as often as the bound allows");
    expectDrawn(pageOfFills(operations), "as many fills as the bound allows");
    expectRefused(pageOfCharacters(1000, 100000), "a form of a thousand characters drawn a hundred thousand times");
    expectRefused(pageOfCharacters(1000, operations / 1000 + 1), "a form of a thousand characters drawn past the bound");
    expectRefused(pageOfCharacters(operations), "a string of as many characters as the bound allows, and its fill");
    // Besides the characters: the page's fill, its text and the glyph's own fill.
    expectDrawn(pageOfCharacters(operations - 3), "a string of characters within the bound");
    expectDrawn(pageOfCharacters(1000, 200), "a form of a thousand characters drawn 200 times");
}

// Words cairo never writes in the answer's page content, which the renderer reads otherwise
// than the host's check: "-Do", the number 0 and Do to the renderer, one word to the check; a
// form named with a "#" not followed by two digits, which the PDF library keeps in the
// resources under another name than the renderer looks up; an operator parted from its operands
// by a vertical tab, white space to the PDF library alone; a Do of 34 operands, where the
// renderer keeps 33 and draws the form named by the 33rd. Each is refused; the same pages
// written well are drawn.
TEST_F(HostilePdfAnswerShape, WordsCairoNeverWritesAreRefused)
{
    std::string operands;
    for (int i = 0; i < 32; ++i)
        operands += "/X ";
    expectRefused(pageDrawingForm("/Fm", operands + "/Fm /None Do"), "a form named by the 33rd of 34 operands");
    expectRefused(pageDrawingForm("/Fm", "/Fm -Do"), "-Do");
    expectRefused(pageDrawingForm("/F#m", "/F#m Do"), "a form named /F#m");
    expectRefused(pdfOf(onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re\vf"))), "a fill after a vertical tab");
    expectDrawn(pageDrawingForm("/Fm", "/Fm Do"), "a form drawn by Do");
    expectDrawn(pageDrawingForm("/Fm", "[3 2] 0 d /Fm /Fm Do"), "a form drawn by Do after a dash and two operands");
    expectDrawn(pdfOf(onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f"))), "a fill after a space");
}

// A TrueType glyph is loaded by the renderer with every component of its composites loaded anew
// wherever it is named: glyphs of eight components each nested eight deep over an empty one (a
// program of a kilobyte, sound to the font check as it was) took the host 3 s and 930 MB for
// one character, one level more 7 GB; and it is drawn whole at the size its outline spans: one
// component nested fifteen deep, each scaled twice, 2 GB. A glyph is held to what it expands
// to: its nesting, the components loaded, the points of its outline and how far from its origin
// they lie, and a glyph that names itself is refused; at each bound the page is drawn.
TEST_F(HostilePdfAnswerShape, GlyphsAreHeldToWhatTheirCompositesExpandTo)
{
    auto const page = [](std::string const& program) { return pageWithFontProgram(flateStream(deflated(program))); };
    int const nesting = zkplatform::kMostGlyphNesting;
    int const components = int(zkplatform::kMostGlyphComponents);
    int const points = int(zkplatform::kMostGlyphPoints);
    expectRefused(page(nestedCompositesProgram(8, 8, 0)), "eight components each nested eight deep over an empty glyph");
    expectRefused(page(nestedCompositesProgram(9, 8, 0)), "nine deep");
    expectRefused(page(nestedCompositesProgram(nesting + 1, 1)), "one component each, nested one past the bound");
    expectRefused(page(nestedCompositesProgram(1, components + 1, 0)), "a component past the bound");
    expectRefused(page(nestedCompositesProgram(1, 2, points / 2 + 1)), "two components of a point past the bound");
    expectRefused(page(nestedCompositesProgram(0, 0, points + 1)), "a simple glyph of a point past the bound");
    expectRefused(page(nestedCompositesProgram(2, 1, 4, true)), "a glyph that names itself");
    int const ems = int(zkplatform::kMostGlyphEms) * 1000;
    std::uint32_t const twice = 0x7fff;  // 1.99994
    expectRefused(page(nestedCompositesProgram(15, 1, 4, false, twice)), "one component nested 15 deep, each scaled twice");
    expectRefused(page(nestedCompositesProgram(5, 1, 4, false, twice)), "a square of 500 units scaled twice five times");
    expectRefused(page(nestedCompositesProgram(0, 0, 4, false, 0, ems + 1)), "a simple glyph a unit past the bound");
    expectDrawn(page(nestedCompositesProgram(4, 1, 4, false, twice)), "scaled twice four times, within the bound");
    expectDrawn(page(nestedCompositesProgram(0, 0, 4, false, 0, ems)), "a simple glyph as far as the bound allows");
    expectRefused(page(nestedCompositesProgram(1, 1, 4, true)), "a glyph that names itself at once");
    expectDrawn(page(nestedCompositesProgram(nesting, 1)), "one component each, nested as deep as the bound allows");
    expectDrawn(page(nestedCompositesProgram(1, components, 0)), "as many components as the bound allows");
    expectDrawn(page(nestedCompositesProgram(1, 2, points / 2)), "two components of as many points as the bound allows");
    expectDrawn(page(nestedCompositesProgram(0, 0, points)), "a simple glyph of as many points as the bound allows");
}

// The renderer reads a font's map of codes to text whole, every code of its ranges, for each
// font of a dictionary of resources each time a stream draws with it: a map of 100,000 ranges of
// all two-byte codes (7.5 KB) took the host 39 s. A map past kMostMappedCodes is refused, as
// are words cairo never writes there (usecmap, codes of three bytes, text that is not a string of
// hexadecimal digits), and the codes a page's drawings read count as painting operations; a
// map of a few hundred codes is drawn, in a form drawn a hundred times too.
TEST_F(HostilePdfAnswerShape, MapsOfCodesToTextAreHeldToTheCodesTheyMap)
{
    int const fullRanges = int(zkplatform::kMostMappedCodes / 65536);
    int const forms = int(zkplatform::kMaxDrawnOperations * zkplatform::kMappedCodesAnOperation / (100000 + 65536)) + 1;
    expectRefused(pageWithMapOfText(toUnicodeMap(100000)), "a map of 100,000 ranges of all two-byte codes");
    expectRefused(pageWithMapOfText(toUnicodeMap(fullRanges)), "ranges of as many codes as the bound, and its highest");
    expectRefused(pageWithMapOfText(toUnicodeMap(0, 300, "/Adobe-Japan1-UCS2 usecmap\n")), "a map that uses another");
    expectRefused(pageWithMapOfText(toUnicodeMap(0, 300, "1 beginbfchar\n<000041> <0041>\nendbfchar\n")), "a code of three bytes");
    expectRefused(pageWithMapOfText(toUnicodeMap(0, 300, "1 beginbfchar\n<41> (A)\nendbfchar\n")), "text in a literal string");
    expectRefused(pageWithMapOfText(toUnicodeMap(0, 100000), forms), "a map of 100,000 codes in a form drawn past the bound");
    // A Type 3 glyph would have the renderer read the fonts of its font's resources at each glyph
    // drawn: cairo's glyphs draw with none.
    std::string font = trueTypeFont("7 0 R");
    font.insert(font.size() - 2, " /ToUnicode 8 0 R");
    std::vector<std::string> typeThree = onePage("<< /Font << /T3 " + type3Font("6 0 R", "<< /Font << /F " + font + " >> >>") + " >> >>",
                                                 streamObject("", "0 1 0 rg 0 0 200 100 re f BT /T3 1 Tf 0 0 Td (A) Tj ET"));
    typeThree.push_back("<< /Unused true >>");
    typeThree.push_back(streamObject("", "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f"));
    typeThree.push_back(flateStream(deflated(nestedCompositesProgram(1, 1))));
    typeThree.push_back(flateStream(deflated(toUnicodeMap(0, 300))));
    expectRefused(pdfOf(typeThree), "a Type 3 font whose resources hold a font");
    expectDrawn(pageWithMapOfText(toUnicodeMap(0, 300)), "a map of 300 codes");
    expectDrawn(pageWithMapOfText(toUnicodeMap(1, 0, "1 beginbfrange\n<0000> <00ff> [<0041> <0042>]\nendbfrange\n")),
                "a range of all two-byte codes and one of an array");
    expectDrawn(pageWithMapOfText(toUnicodeMap(0, 300), 100), "a map of 300 codes in a form drawn a hundred times");
}

// Each graphics state that sets a soft mask has the renderer draw the mask's group into a mask of
// the page's size, which the host's recording keeps: a thousand of them on a page of 800 x 400
// (1 KB) took the host 16 s and 1.26 GB. Each use counts as the page's pixels against the
// page's images' bound; a hundred are drawn.
TEST_F(HostilePdfAnswerShape, SoftMasksCountAsThePixelsOfThePageForEveryUse)
{
    int const uses = int(zkplatform::kMaxPageImagesPixels / (200 * 100)) + 1;
    expectRefused(pageThroughSoftMask(1000, 800, 400), "a thousand uses of a soft mask on a page of 800 x 400");
    expectRefused(pageThroughSoftMask(uses), "a use past the bound");
    expectDrawn(pageThroughSoftMask(100, 800, 400), "a hundred uses");
}
