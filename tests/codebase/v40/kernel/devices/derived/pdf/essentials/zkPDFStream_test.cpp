/*
 * Builds small PDF files with the writer classes, compares their bytes with expected text, and
 * hands the saved files to qpdf and the poppler command line tools to see what other readers make
 * of them. The usual path is: add resources to a registry, use the names it returns in the page's
 * content, let writeFile run the stream calls in their fixed order, save the bytes and run a tool
 * on the path. The saved files live in one scratch directory for the process, so each test that
 * uses it creates it again and clears it at its end. The tools must be on the shell's path, and
 * several checks depend on the layout of their printed output.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <zkplatform/files.h>

#include "zkImageProperties.h"
#include "zkPDFCodePageCharacters.h"
#include "../fonts/zkPDFCodePageIDs.h"
#include "zkPDFCatalog.h"
#include "zkPDFColorSpace.h"
#include "zkPDFColorSpaceDeviceCMYK.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFConstants.h"
#include "zkPDFDocumentInfo.h"
#include "zkPDFExtGState.h"
#include "zkPDFFormat.h"
#include "zkPDFFont.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"
#include "zkPDFPage.h"
#include "zkPDFResources.h"
#include "zkPDFShadingPattern.h"
#include "zkPDFStream.h"
#include "zkPDFTilingPattern.h"
#include "zkPDFXObjectImage.h"
#include "zkPDFXObjectImageFile.h"
#include "zkplatform/imageio.h"

using namespace zkGRAPH;
namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test processes running side by side apart. Within one process
// each call gives the same directory, and create_directories accepts one that is already there.
fs::path scratch()
{
    fs::path dir = fs::temp_directory_path() / ("zkpdfstream-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Runs the command through the shell and returns what it prints, errors included, so that a failed
// check can show the tool's own message. The status is the raw value from pclose, not the exit
// code: an exit code of 2 arrives as 512 on Linux, so compare it with 0 only. If popen fails, the
// text is empty and the status keeps the caller's starting value.
std::string commandOutput(std::string const& command, int* status = nullptr)
{
    std::string out;
    if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
        char buf[256];
        // fgets takes at most 255 characters at a time; a longer line comes in pieces that the
        // appending joins again.
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        // pclose waits for the command to end, so a file the command writes is complete when this
        // function returns.
        int const rc = ::pclose(p);
        if (status)
            *status = rc;
    }
    return out;
}

// The order of the calls is part of the format. The cross-reference table lists the positions of
// objects already written, so it follows the last object, and the trailer gives the table's own
// position, so it comes after that. The pages go first and take numbers from 3 upwards, while 1
// and 2 stay reserved for the page tree and the resources.
std::vector<unsigned char> writeFile(zkPDFPage& page, zkPDFResources& resources,
                                     zkPDFDocumentInfo const& info = zkPDFDocumentInfo())
{
    zkPDFStream stream;
    stream.writeHeader();
    stream.writePages(page);
    stream.writeResources(resources);
    stream.writeDocumentInfo(info);
    stream.writeCatalog(zkPDFCatalog());
    stream.writeXReference();
    stream.writeTrailer();
    return stream.getData();
}

// The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
// before the path is returned, so callers can put the result straight into a command. Binary mode
// matters because the offsets inside the PDF count exact bytes.
std::string save(std::vector<unsigned char> const& bytes, fs::path const& path)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char const*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// Writes an image with 8 bits per sample. Alphas belong to palette images, one for each entry from
// the first on; the key names the one colour of a grey or RGB image that counts as transparent.
// The function returns void because ASSERT_NE needs that, and a failed assertion leaves this
// helper only, not the calling test.
void writePng(fs::path const& path, int width, int height, int colorType,
              std::vector<unsigned char> const& pixels, std::vector<png_color> const& palette = {},
              std::vector<unsigned char> const& alphas = {}, png_color_16 const* key = nullptr)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes these chunks
    // ahead of the pixel rows.
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!alphas.empty() || key)
        png_set_tRNS(png, info, alphas.empty() ? nullptr : alphas.data(),
                     static_cast<int>(alphas.size()), const_cast<png_color_16*>(key));
    png_write_info(png, info);
    // The row length follows from the data, so pixels must hold whole rows and height must not be
    // 0. An RGBA image of 8 by 1 with 32 bytes gives 32 bytes per row, a palette image of the same
    // size gives 8.
    std::size_t const rowBytes = pixels.size() / height;
    for (int y = 0; y < height; ++y)
        png_write_row(png, &pixels[y * rowBytes]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// Pixels lie row by row with four bytes each, and the alpha byte is left out of the result. In an
// image 240 wide, column 30 of row 20 starts at byte (20 * 240 + 30) * 4 = 19320. The position is
// not checked, so it must lie inside the image.
std::vector<int> pixel(zkplatform::RgbaImage const& image, int x, int y)
{
    uint8_t const* p = &image.pixels[(y * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// EXPECT_NEAR lets the loop go on after a miss, so one failure reports every channel that is off,
// with the patch's name.
void expectNear(std::vector<int> const& actual, std::vector<int> const& expected, int tolerance,
                char const* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " channel " << i;
}

} // namespace

// Pins the exact bytes of a file with one page and no content, then has the offsets prove
// themselves by looking up each object at the place its entry gives.
TEST(zkPDFStream, LayoutOfAnEmptyFile)
{
    zkPDFPage page;
    page.setMediaBox(zkRect2D(0, 0, 400, 300));
    zkPDFResources resources;
    std::vector<unsigned char> const bytes = writeFile(page, resources);
    std::string const file(bytes.begin(), bytes.end());
    // The header takes 8 + 2 + 1 + 4 + 2 = 17 bytes. The four bytes above 127 in the comment line
    // tell transfer programs that the file is binary.
    EXPECT_EQ(file.substr(0, 17), std::string("%PDF-1.4\r\n%\x85\xE3\x91\xD3\r\n"));
    EXPECT_EQ(file.substr(17, 9), "3 0 obj\r\n");
    // The page and its content are written before objects 1 and 2, to which the page already
    // refers by their reserved numbers. The media box stands in the page tree node, from which the
    // page inherits it. The expected text stops at "(D:" because the date changes with each run.
    EXPECT_NE(file.find("3 0 obj\r\n<< /Type /Page /Parent 1 0 R /Resources 2 0 R /Contents 4 0 R >>"
                        "\r\nendobj\r\n4 0 obj\r\n<< /Length 0 "
                        ">>\r\nstream\r\n\r\nendstream\r\nendobj\r\n"
                        "1 0 obj\r\n<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 400 "
                        "300] >>"
                        "\r\nendobj\r\n2 0 obj\r\n<<\r\n>>\r\nendobj\r\n5 0 obj\r\n<< "
                        "/CreationDate (D:"),
              std::string::npos);
    EXPECT_NE(file.find("6 0 obj\r\n<< /Type /Catalog /Pages 1 0 R /OpenAction [3 0 R /FitH null]"
                        " /PageLayout /OneColumn >>\r\nendobj\r\n"),
              std::string::npos);
    // Seven entries are the free entry 0 and objects 1 to 6. The search must succeed before going
    // on, since the positions below are counted from it.
    std::size_t const xref = file.find("xref\r\n0 7\r\n0000000000 65535 f\r\n");
    ASSERT_NE(xref, std::string::npos);
    // Twenty bytes per entry, in object-number order, each the position of "N 0 obj".
    for (int n = 1; n <= 6; ++n) {
        // "xref" with its line end takes 6 bytes and "0 7" with its own takes 5, so entry 0 starts
        // 11 bytes in and entry n another 20 * n further on.
        std::string const entry = file.substr(xref + 11 + 20 * n, 20);
        EXPECT_EQ(entry.substr(10), " 00000 n\r\n");
        // stoul reads base 10 by default, so the leading zeros do not turn the number into an
        // octal one: "0000000017" is 17.
        unsigned long const offset = std::stoul(entry.substr(0, 10));
        // " 0 obj" has 6 characters, so with the digits of n the comparison covers the object's
        // whole opening.
        EXPECT_EQ(file.substr(offset, std::to_string(n).size() + 6), std::to_string(n) + " 0 obj");
    }
    // Object 3 directly follows the 17 byte header, so it has the lowest offset although it is
    // third in the table.
    EXPECT_EQ(file.substr(xref + 11 + 20 * 3, 10), "0000000017");
    // The number after startxref must be the position at which the table was found, and nothing
    // may follow the end marker.
    std::string const tail = "trailer\r\n<< /Size 7 /Root 6 0 R /Info 5 0 R >>\r\nstartxref\r\n" +
                             std::to_string(xref) + "\r\n%%EOF\r\n";
    EXPECT_EQ(file.substr(file.size() - tail.size()), tail);

    fs::path const dir = scratch();
    int status = 0;
    std::string const check =
        commandOutput("qpdf --check '" + save(bytes, dir / "empty.pdf") + "'", &status);
    EXPECT_EQ(status, 0) << check;
    EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
    fs::remove_all(dir);
}

// Drives the stream by hand, without page or catalog, to show the numbering and the bytes each
// step adds.
TEST(zkPDFStream, WriterPiecesAndNumbering)
{
    zkPDFStream stream;
    stream.addNewLine();
    EXPECT_EQ(stream.getData(), std::vector<unsigned char>{'\n'});
    // After clear the buffer is empty, so the object opened next starts at offset 0.
    stream.clear();
    stream.openNewObject();
    EXPECT_EQ(std::string(stream.getData().begin(), stream.getData().end()), "3 0 obj\r\n");
    stream.closeObject();
    // The opening line has 9 bytes; the 10 that closing adds are the length of "endobj" with a
    // line end before and after it.
    EXPECT_EQ(stream.getNumOfBytes(), 9UL + 10);
    // Objects 1 and 2 have slots although they were not written, and object 3 has 0 as its true
    // offset. The table therefore shows the free entry and three entries of zeros.
    EXPECT_EQ(stream.getObjectOffsets(), (std::vector<unsigned long>{0, 0, 0}));
    stream.writeXReference();
    std::string const text(stream.getData().begin(), stream.getData().end());
    EXPECT_NE(text.find("xref\r\n0 4\r\n0000000000 65535 f\r\n0000000000 00000 n\r\n"
                        "0000000000 00000 n\r\n0000000000 00000 n\r\n"),
              std::string::npos);
}

// Paints a row of patches, each using another kind of resource, and checks the colours after a
// reader has rendered the page. Patches are 20 units wide and span y from 10 to 30; the vector
// ones touch each other from x = 0 to 120, and the images start at 120, 150, 180 and 210.
TEST(zkPDFStream, ComposedPageReadsBackInRealReaders)
{
    fs::path const dir = scratch();
    // PNG sources: RGB, a palette with its first entry transparent, RGBA and grey with a key.
    writePng(dir / "rgb.png", 1, 1, PNG_COLOR_TYPE_RGB, {255, 255, 0});
    // Halves of four pixels each, so that interpolation leaves the outer pixels alone.
    auto const halves = [](std::vector<unsigned char> const& left, std::vector<unsigned char> const& right) {
        std::vector<unsigned char> row;
        // Both branches name a vector of the same type, so the conditional gives a reference to
        // one of them and begin and end belong to the same vector, not to two copies.
        for (int i = 0; i < 8; ++i)
            row.insert(row.end(), (i < 4 ? left : right).begin(), (i < 4 ? left : right).end());
        return row;
    };
    writePng(dir / "palette.png", 8, 1, PNG_COLOR_TYPE_PALETTE, halves({0}, {1}),
             {{0, 0, 0}, {255, 0, 0}}, {0, 255});
    // The right half is red with alpha 0, so red on the page would show that the alpha channel was
    // ignored.
    writePng(dir / "rgba.png", 8, 1, PNG_COLOR_TYPE_RGBA, halves({0, 0, 255, 255}, {255, 0, 0, 0}));
    png_color_16 key{};
    // The key equals the grey of the left half, which must vanish, while the 100 of the right half
    // must stay.
    key.gray = 0;
    writePng(dir / "grey.png", 8, 1, PNG_COLOR_TYPE_GRAY, halves({0}, {100}), {}, {}, &key);

    zkPDFResources resources;
    // 31 is 1 + 2 + 4 + 8 + 16, the five lowest flag bits together.
    resources.setProcSets(31);
    // add returns the name under which the page's content or another resource refers to the entry,
    // so whatever is referred to has to be added first.
    zkString_v3 const gray = resources.add(zkPDFColorSpace(zkPDFColorSpaceDeviceGray(false)));
    zkString_v3 const rgb = resources.add(zkPDFColorSpace(zkPDFColorSpaceDeviceRGB(false)));
    zkString_v3 const cmyk = resources.add(zkPDFColorSpace(zkPDFColorSpaceDeviceCMYK(false)));
    zkString_v3 const half = resources.add(zkPDFExtGState(zkString_v3("/ca"), zkString_v3("0.5")));
    // The axis runs from x = 80 to x = 100 in page units, the patch's own edges. The stops come in
    // groups of five that start with position, red, green and blue: red at 0 and blue at 1.
    zkString_v3 const shading = resources.add(zkPDFShadingPattern(
        zkPDFShadingPattern::kTypeAxialShading, {80, 0, 100, 0},
        {0, 1, 0, 0, 1, 1, 0, 0, 1, 1}, rgb));
    zkString_v3 const green = resources.add(zkPDFXObjectImage(
        1, 1, 8, 3, 0, 0, 0, zkImageProperties::kColorTypeRGB, zkPDFXObjectImage::kPDFMaskNone,
        zkPDFStream::kFilterFlate, {0, 255, 0}, {}));
    // The cell shows the green pixel in a box of 1 by 1. Scaled by 20 and moved to (100, 10), one
    // cell covers the patch filled with it exactly.
    zkPDFTilingPattern cell(green, zkPDFTilingPattern::kColored,
                            zkPDFTilingPattern::kConstantSpacingWithFasterTiling,
                            zkRect2D(0, 0, 1, 1), 1, 1);
    cell.setMatrixScale(20, 20);
    cell.setMatrixTranslate(100, 10);
    zkString_v3 const pattern = resources.add(cell);
    std::vector<zkString_v3> images;
    for (char const* name : {"rgb.png", "palette.png", "rgba.png", "grey.png"})
        images.push_back(resources.add(
            zkPDFXObjectImage(zkPDFXObjectImageFile(zkString_v3((dir / name).string())))));

    zkPDFPage page(zkPDFStream::kFilterFlate);
    page.setMediaBox(zkRect2D(0, 0, 240, 40));
    auto const s = [](zkString_v3 const& t) { return t.getStringSTL(); };
    // Each patch sits between q and Q, so its colour space, transparency or clip ends with it.
    // Without that, the 0.5 alpha of the fourth patch would also lighten the patches painted after
    // it.
    std::string content = "q " + s(gray) + " cs 0.5 scn 0 10 20 20 re f Q\r\n" +
                          "q " + s(rgb) + " cs 1 0 0 scn 20 10 20 20 re f Q\r\n" +
                          "q " + s(cmyk) + " cs 1 0 0 0 scn 40 10 20 20 re f Q\r\n" +
                          "q " + s(half) + " gs " + s(rgb) + " cs 0 0 1 scn 60 10 20 20 re f "
                          "Q\r\n" +
                          "q 80 10 20 20 re W n " + s(shading) + " sh Q\r\n" +
                          "q /Pattern cs " + s(pattern) + " scn 100 10 20 20 re f Q\r\n";
    // An image fills the unit square, which the matrix stretches to 20 by 20 at its place. The
    // third one, i = 2, starts at 120 + 60 = 180.
    for (std::size_t i = 0; i < images.size(); ++i)
        content += "q 20 0 0 20 " + std::to_string(120 + 30 * i) + " 10 cm " + s(images[i]) + " Do Q\r\n";
    page.write(zkString_v3(content));
    zkPDFDocumentInfo info;
    // The ellipsis and the euro sign lie outside Latin-1, so the title comes back only if it is
    // encoded for more than that.
    info.setTitle(zkString_v3(L"Colours \u2026 \u20ac"));
    std::string const path = save(writeFile(page, resources, info), dir / "composed.pdf");

    int status = 0;
    std::string const check = commandOutput("qpdf --check '" + path + "'", &status);
    EXPECT_EQ(status, 0) << check;
    EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
    std::string const pdfinfo = commandOutput("pdfinfo '" + path + "'");
    // The blanks are pdfinfo's own column padding and have to match its output exactly.
    EXPECT_NE(pdfinfo.find("Producer:        zkPDFLib 4.0.3"), std::string::npos) << pdfinfo;
    EXPECT_NE(pdfinfo.find("Title:           Colours \u2026 \u20ac"), std::string::npos) << pdfinfo;
    EXPECT_NE(pdfinfo.find("PDF version:     1.4"), std::string::npos) << pdfinfo;

    std::string const png = (dir / "page").string();
    // With -singlefile the tool adds ".png" but no page number to the given name. At 72 dots per
    // inch one page unit becomes one pixel, so the x positions of the content serve as pixel
    // columns below.
    commandOutput("pdftoppm -png -r 72 -singlefile '" + path + "' '" + png + "'");
    zkplatform::RgbaImage image;
    // The image must be there before pixel indexes into it, so the test stops here if the
    // rendering cannot be decoded.
    ASSERT_EQ(zkplatform::decodeImageFile(png + ".png", image), zkplatform::kImageOk);
    ASSERT_EQ(image.width, 240);
    // Row 20 runs through the middle of the patches, counted from the top or from the bottom of
    // the 40 unit page.
    int const y = 20;
    // 0.5 * 255 is 127.5, hence 128 with a little room for rounding.
    expectNear(pixel(image, 10, y), {128, 128, 128}, 3, "gray");
    expectNear(pixel(image, 30, y), {255, 0, 0}, 3, "rgb");
    // Readers convert CMYK to RGB in different ways, so only a low red and a high blue are asked
    // for.
    EXPECT_LT(pixel(image, 50, y)[0], 60) << "cmyk cyan";
    EXPECT_GT(pixel(image, 50, y)[2], 200) << "cmyk cyan";
    // Half transparent blue over white paper: red and green become 0.5 * 255, about 128, and blue
    // stays at 255.
    expectNear(pixel(image, 70, y), {128, 128, 255}, 4, "alpha");
    // The centre of column 82 lies 2.5 / 20 = 0.125 along the axis, where red is still about 223.
    EXPECT_GT(pixel(image, 82, y)[0], 200) << "shading start";
    EXPECT_GT(pixel(image, 98, y)[2], 200) << "shading end";
    expectNear(pixel(image, 110, y), {0, 255, 0}, 3, "tiling pattern");
    expectNear(pixel(image, 130, y), {255, 255, 0}, 3, "rgb png");
    // Eight source pixels over 20 units make 2.5 units each, so column 151 falls in the first
    // pixel (150 to 152.5) and column 169 in the last (167.5 to 170), away from the blended
    // middle. Where the image is transparent the white paper shows.
    expectNear(pixel(image, 151, y), {255, 255, 255}, 3, "colour key: transparent entry");
    expectNear(pixel(image, 169, y), {255, 0, 0}, 3, "colour key: opaque entry");
    expectNear(pixel(image, 181, y), {0, 0, 255}, 3, "soft mask: opaque");
    expectNear(pixel(image, 199, y), {255, 255, 255}, 3, "soft mask: transparent");
    expectNear(pixel(image, 211, y), {255, 255, 255}, 3, "grey key: transparent");
    expectNear(pixel(image, 229, y), {100, 100, 100}, 3, "grey key: opaque");
    // A failed test leaves its files for inspection. As the directory is shared, a later test in
    // the same process that clears it takes them along.
    if (!::testing::Test::HasFailure())
        fs::remove_all(dir);
}

// Follows a standard font from the registry into the file and back out as text, with characters
// whose codes differ between CP1252 and Unicode.
TEST(zkPDFStream, StandardFontTextReadsBack)
{
    fs::path const dir = scratch();
    zkPDFResources resources;
    resources.setProcSets(31);
    zkPDFFont const helvetica(zkPDFFontName(zkString_v3("Helvetica"), true, false),
                              zkPDFFontEncoding(zkPDFFontEncoding::kEncoding_CP1252), 0);
    zkString_v3 const name = resources.add(helvetica);
    EXPECT_EQ(name.getStringSTL(), "/F1");
    // Adding an equal font gives the name already handed out, so repeated use does not add another
    // entry.
    EXPECT_EQ(resources.add(helvetica).getStringSTL(), "/F1");
    EXPECT_EQ(resources.getFont(name), helvetica);
    // A name the registry does not know gives a font without an inner font object instead of an
    // error.
    EXPECT_EQ(resources.getFont(zkString_v3("/F9")).getFont(), nullptr);
    zkPDFPage page;
    page.setMediaBox(zkRect2D(0, 0, 200, 40));
    // "Caf\xe9 \x80 5" in single-byte codes.
    page.write(zkString_v3("BT " + name.getStringSTL() + " 12 Tf 10 15 Td " +
                           zkPDFFormat::toHexCode(zkString_v3(L"Caf\u00e9 \u20ac 5")).getStringSTL() +
                           " Tj ET\r\n"));
    std::vector<unsigned char> const bytes = writeFile(page, resources);
    std::string const file(bytes.begin(), bytes.end());
    // The page and its content hold 3 and 4, and 1 and 2 are reserved, so the font gets 5, the
    // first free number.
    EXPECT_NE(file.find("/Font << /F1 5 0 R >>"), std::string::npos);
    std::string const path = save(bytes, dir / "text.pdf");
    int status = 0;
    std::string const check = commandOutput("qpdf --check '" + path + "'", &status);
    EXPECT_EQ(status, 0) << check;
    std::string const fonts = commandOutput("pdffonts '" + path + "'");
    // The first flag of the font name asked for bold, which shows here as the standard name
    // "Helvetica-Bold".
    EXPECT_NE(fonts.find("Helvetica-Bold"), std::string::npos) << fonts;
    // The "-" makes pdftotext print the text instead of writing a file beside the PDF.
    std::string const text = commandOutput("pdftotext '" + path + "' -");
    EXPECT_NE(text.find("Caf\u00e9 \u20ac 5"), std::string::npos) << text;
    if (!::testing::Test::HasFailure())
        fs::remove_all(dir);
}

// The registry's font objects in real readers: a TrueType font embedded as its mode says beside
// a standard font that never is, the file checking clean and both lines read back.
TEST(zkPDFStream, EmbeddedTrueTypeFontThroughTheRegistry)
{
    fs::path const dir = scratch();
    fs::create_directories(dir / "fonts");
    // The copy is named like the family requested below, in lower case and with the blank.
    // Overwriting lets the test run again when an earlier run has left the directory behind.
    fs::copy_file(std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf",
                  dir / "fonts" / "dejavu sans.ttf", fs::copy_options::overwrite_existing);
    zkplatform::setFontFolders({(dir / "fonts").string() + "/"});
    // Pairs each mode with what pdffonts must say about the TrueType font. Helvetica is checked
    // apart, since its answer is "no" in each mode.
    struct {
        long mode;
        char const* embedded;
    } const cases[] = {
        {zkPDFConstants::kFontEmbedNone, "no"},
        {zkPDFConstants::kFontEmbedAll, "yes"},
        {zkPDFConstants::kFontEmbedAllButStandard, "yes"},
    };
    zkPDFFontEncoding const encoding(zkPDFFontEncoding::kEncoding_CP1252);
    for (auto const& c : cases) {
        // Each mode gets its own registry and file, so fonts added under one mode cannot be found
        // again under the next.
        zkPDFResources resources;
        resources.setProcSets(zkPDFResources::kProcSetPDF | zkPDFResources::kProcSetText);
        zkString_v3 const dejaVu = resources.add(
            zkPDFFont(zkPDFFontName(zkString_v3("DejaVu Sans"), false, false), encoding, c.mode));
        zkString_v3 const helvetica = resources.add(
            zkPDFFont(zkPDFFontName(zkString_v3("Helvetica"), false, false), encoding, c.mode));
        zkPDFPage page;
        page.setMediaBox(zkRect2D(0, 0, 240, 60));
        // A new text object starts from the origin, so each Td gives a place on the page and the
        // second line does not depend on the first.
        page.write(zkString_v3("BT " + dejaVu.getStringSTL() + " 12 Tf 10 35 Td " +
                               zkPDFFormat::toHexCode(zkString_v3(L"Caf\u00e9 \u20ac 40\u00b0")).getStringSTL() +
                               " Tj ET\r\nBT " + helvetica.getStringSTL() + " 12 Tf 10 10 Td " +
                               zkPDFFormat::toHexCode(zkString_v3("Axis 12")).getStringSTL() +
                               " Tj ET\r\n"));
        std::string const path =
            save(writeFile(page, resources), dir / ("embedded" + std::to_string(c.mode) + ".pdf"));
        // Starting from -1 makes a command that could not be started count as a failure.
        int status = -1;
        std::string const check = commandOutput("qpdf --check '" + path + "'", &status);
        EXPECT_EQ(status, 0) << c.mode << check;
        // pdffonts' columns from the end: emb, sub, uni and the object number's two.
        std::map<std::string, std::string> embedding;
        std::istringstream lines(commandOutput("pdffonts '" + path + "'"));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream cells(line);
            std::vector<std::string> words{std::istream_iterator<std::string>(cells), {}};
            // Counting from the end works because a font type may be one word or several. The
            // heading and the row of dashes pass the test too, but they end up under their own
            // first words, which are not looked up.
            if (words.size() >= 7)
                embedding[words.front()] = words[words.size() - 5];
        }
        // A font missing from the list reads as an empty string, which matches neither "yes" nor
        // "no".
        EXPECT_EQ(embedding["DejaVuSans"], c.embedded) << c.mode;
        EXPECT_EQ(embedding["Helvetica"], "no") << c.mode;
        std::string const text = commandOutput("pdftotext -enc UTF-8 '" + path + "' -");
        EXPECT_NE(text.find("Caf\u00e9 \u20ac 40\u00b0"), std::string::npos) << c.mode << text;
        EXPECT_NE(text.find("Axis 12"), std::string::npos) << c.mode << text;
    }
    // The font folders outlive the test, so they are reset before the directory goes. The checks
    // above are EXPECTs, so a failed one still gets here.
    zkplatform::setFontFolders({});
    if (!::testing::Test::HasFailure())
        fs::remove_all(dir);
}

namespace {
// Decodes well-formed UTF-8; it does not look for invalid bytes. The lead byte tells how many
// bytes follow, and each of those adds six bits. The euro sign E2 82 AC gives 2, then 0x82, then
// 0x20AC.
std::u32string decodeUTF8(std::string const& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char const lead = static_cast<unsigned char>(text[i]);
        int const extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The shifted mask keeps the value bits of the lead byte: 0x1F for one following byte,
        // 0x0F for two, 0x07 for three.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The line without the embedding controls a reader puts around right-to-left runs and without
// blanks at its ends.
std::u32string readerForm(std::u32string const& line)
{
    std::u32string out;
    for (char32_t c : line)
        if (c < 0x202A || c > 0x202E)
            out += c;
    // For a line of blanks alone the first search finds nothing, so this erase empties the string;
    // the next one then gets npos + 1, which is 0, and has nothing left to do.
    out.erase(0, out.find_first_not_of(U' '));
    out.erase(out.find_last_not_of(U' ') + 1);
    return out;
}
} // namespace

// One line per code page: a font whose Differences carry the page's glyph names for the upper
// half shows, in a text reader, the characters the page's codec decodes from those bytes.
TEST(zkPDFStream, CodePageTextsReadBackThroughDifferences)
{
    // The order of this list ties everything together: pages[i], expected[i] and shown[i] speak of
    // the same line.
    auto const& pages = testfonts::kCodePageMapIDs;
    zkPDFResources resources;
    resources.setProcSets(zkPDFResources::kProcSetPDF | zkPDFResources::kProcSetText);
    std::string content;
    std::vector<std::u32string> expected;
    int y = 600;
    for (long id : pages) {
        zkPDFFontEncoding encoding(zkPDFFontEncoding::kWinAnsiEncoding, id);
        std::map<long, zkString_v3> upper;
        std::string codes;
        std::u32string characters;
        // One pass fills the differences, the hex codes and the expected characters, so they stay
        // in step whatever the map's order. Codes of the lower half and codes without a character
        // in the codec are left out of all three.
        for (auto const& [code, glyph] : encoding.getEncodingMap()) {
            unsigned long const character = zkPDFCodePageTables::getCharacter(id, code);
            if (code < 0x80 || character == 0)
                continue;
            upper[code] = glyph;
            // Two digits and the closing null, enough for codes up to 0xFF.
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(code));
            codes += hex;
            characters += static_cast<char32_t>(character);
        }
        encoding.setDifferences(upper);
        // The fonts share the name Helvetica and differ in their encoding, so the registry has to
        // keep them apart; otherwise a line would be read with another page's glyph names.
        zkString_v3 const name = resources.add(zkPDFFont(
            zkPDFFontName(zkString_v3("Helvetica"), false, false), encoding, zkPDFConstants::kFontEmbedNone));
        content += "BT " + name.getStringSTL() + " 5 Tf 10 " + std::to_string(y) + " Td <" + codes +
                   "> Tj ET\r\n";
        expected.push_back(characters);
        y -= 20;
    }
    zkPDFPage page;
    page.setMediaBox(zkRect2D(0, 0, 600, 620));
    page.write(zkString_v3(content));
    fs::path const dir = scratch();
    std::string const path = save(writeFile(page, resources), dir / "codepages.pdf");
    int status = -1;
    std::string const check = commandOutput("qpdf --check '" + path + "'", &status);
    EXPECT_EQ(status, 0) << check;
    // -raw keeps the order of the content stream, and -nopgbrk leaves out the form feed that would
    // otherwise count as one more line.
    std::istringstream lines(commandOutput("pdftotext -raw -nopgbrk -enc UTF-8 '" + path + "' -"));
    std::vector<std::u32string> shown;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            shown.push_back(decodeUTF8(line));
    // Where the page's glyph name is not the name a reader takes for the codec's character:
    // no-break space and soft hyphen are "space" and "hyphen" (Windows-1255's soft hyphen is
    // "sfthyphen", the true name, which the table maps back to itself), "Delta", "Omega"
    // and "mu" read as the signs that share those names, ISO 8859-16's T and t with comma below
    // are "Tcommaaccent" and "tcommaaccent", KOI8-R's bullet operator "periodcentered" and
    // KOI8-U's "bullet".
    struct {
        long page;  // 0: every page
        char32_t decoded, read;
    } const departures[] = {
        // The first row that holds decides: a page's own rows come first.
        {zkPDFFontEncoding::kEncoding_CP1255, 0xAD, 0xAD},
        {zkPDFFontEncoding::kEncoding_ISO_8859_16, 0x21A, 0x162},
        {zkPDFFontEncoding::kEncoding_ISO_8859_16, 0x21B, 0x163},
        {zkPDFFontEncoding::kEncoding_KOI8_R, 0x2219, 0xB7},
        {zkPDFFontEncoding::kEncoding_KOI8_U, 0x2219, 0x2022},
        {0, 0xA0, U' '},
        {0, 0xAD, U'-'},
        {0, 0x394, 0x2206},
        {0, 0x3A9, 0x2126},
        {0, 0x3BC, 0xB5},
    };
    // The loop indexes both lists by the same i, so a line that was lost, split or joined with
    // another must stop the test here.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::u32string read = expected[i];
        for (char32_t& c : read)
            for (auto const& d : departures)
                if ((d.page == 0 || d.page == pages[i]) && c == d.decoded) {
                    c = d.read;
                    // Without leaving at the first match, the soft hyphen of Windows-1255, which
                    // its own row keeps, would go on to the general row and become "-".
                    break;
                }
        // Trimming has to follow the replacements: a no-break space at either end becomes a blank
        // only there and is then dropped, as it is from the reader's line.
        read = readerForm(read);
        std::u32string const got = readerForm(shown[i]);
        std::string differences;
        // Runs to the longer length and takes 0 for a missing character, so a line that is too
        // short shows up as U+0000 rather than passing.
        for (std::size_t k = 0; k < std::max(read.size(), got.size()); ++k) {
            unsigned const a = k < read.size() ? read[k] : 0, b = k < got.size() ? got[k] : 0;
            if (a != b) {
                char entry[64];
                std::snprintf(entry, sizeof entry, " %zu: U+%04X read U+%04X", k, a, b);
                differences += entry;
            }
        }
        // The list of differences names the position and both characters, and the loop goes on, so
        // one run reports every page that is off.
        EXPECT_EQ(differences, "") << "code page " << pages[i];
    }
    if (!::testing::Test::HasFailure())
        fs::remove_all(dir);
}
