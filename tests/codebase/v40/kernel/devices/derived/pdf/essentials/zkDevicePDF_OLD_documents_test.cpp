// Whole drawings on the old-interface PDF device beside the CoreGraphics device: the bar-chart
// example and a drawing of every old drawing operation and paint kind. Each file passes qpdf,
// renders in poppler with the CoreGraphics device's colours, reads back its texts and lists its
// fonts embedded as the embedding mode says.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkBasicSymbol.h"
#include "zkDevicePDF_OLD.h"
#include "zkDeviceQuartz_OLD.h"
#include "zkDrawingOLD.h"
#include "zkExternal.h"
#include "zkFont_OLD.h"
#include "zkGObject2D.h"
#include "zkImage_OLD.h"
#include "zkLayerManager.h"
#include "zkLinearGradient.h"
#include "zkPath2D_OLD.h"
#include "zkRadialGradient.h"
#include "zkShadow_OLD.h"
#include "zkText_OLD.h"
#include "zkTexturePaint_OLD.h"
#include "zkUserSettings.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkplatform/files.h"
#include "zkplatform/imageio.h"
#include "zkImageMapping_OLD.h"
#include "zkRect2D.h"
#include "../../../../../essentials/externals/zkExternalsTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs a shell command and returns its standard output and error together. The status is pclose's
// raw value, 0 for a clean exit. It is left untouched if popen fails, which is why callers start
// it at -1. File names go into the command as they are, so callers quote them.
std::string run(std::string const& command, int* status = nullptr)
{
    std::string out;
    if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
        char buf[512];
        // A line longer than 511 characters arrives in several pieces, which the appending joins
        // again.
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        int const rc = ::pclose(p);
        if (status)
            *status = rc;
    }
    return out;
}

bool haveTools()
{
    // "command -v" is a shell builtin that looks a tool up without running it; the first one not
    // found ends the search.
    for (char const* tool : {"qpdf", "pdftoppm", "pdftotext", "pdffonts"}) {
        int status = -1;
        run(std::string("command -v ") + tool, &status);
        if (status != 0)
            return false;
    }
    return true;
}

// An RGB picture with three bytes per pixel, rows from the top down and no padding between them.
// Nothing checks the bounds: at needs a pixel inside the picture, and isFlat needs one with a
// neighbour on each side, so x from 1 to width - 2 and likewise for y.
struct Raster {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // In a picture 20 wide, pixel (6, 8) starts at byte (8 * 20 + 6) * 3 = 498.
    unsigned char const* at(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
    // The pixel and its eight neighbours alike within 2: no edge of a shape or a glyph.
    bool isFlat(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                for (int k = 0; k < 3; ++k)
                    if (std::abs(int(at(x + dx, y + dy)[k]) - int(at(x, y)[k])) > 2)
                        return false;
        return true;
    }
};

// Page 1 at 36 dots per inch, half a pixel per point.
Raster render(std::string const& pdf)
{
    // A failed conversion shows as a picture of size 0 by 0, which the callers' checks of the
    // width catch.
    Raster r;
    std::string const prefix = pdf + "-page";
    int status = -1;
    // A page of 480 by 320 points becomes 240 by 160 pixels. With -singlefile the output is named
    // prefix.ppm, without a page number.
    run("pdftoppm -r 36 -singlefile '" + pdf + "' '" + prefix + "'", &status);
    std::ifstream in(prefix + ".ppm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> r.width >> r.height >> maxValue;
    // Exactly one blank separates the header from the pixels. Skipping blanks in general would
    // also swallow leading pixel bytes that happen to have the value of a blank.
    in.get();
    if (magic != "P6" || maxValue != 255)
        return Raster();
    r.rgb.resize(std::size_t(r.width) * r.height * 3);
    in.read(reinterpret_cast<char*>(r.rgb.data()), std::streamsize(r.rgb.size()));
    return r;
}

// Words of pdftotext's reading of a file.
std::vector<std::string> words(std::string const& pdf)
{
    // The final "-" sends the text to standard output, where run collects it; the stream iterators
    // then split it at blanks and line ends.
    std::istringstream in(run("pdftotext -enc UTF-8 '" + pdf + "' -"));
    return {std::istream_iterator<std::string>(in), {}};
}

// The same without blanks and line ends.
std::string joined(std::string const& pdf)
{
    std::string out;
    for (std::string const& word : words(pdf))
        out += word;
    return out;
}

// pdffonts' emb column by font name (the subset prefix taken off).
std::map<std::string, std::string> embedding(std::string const& pdf)
{
    std::map<std::string, std::string> out;
    std::istringstream lines(run("pdffonts '" + pdf + "'"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::vector<std::string> cols{std::istream_iterator<std::string>(cells), {}};
        // Drops the heading, the row of dashes under it and short lines such as messages, since
        // run mixes standard error into the output.
        if (cols.size() < 7 || cols.front() == "name" || cols.front().front() == '-')
            continue;
        std::string name = cols.front();
        // A subset prefix is six letters and a plus sign, so "ABCDEF+DejaVuSans" is filed as
        // "DejaVuSans".
        if (name.size() > 7 && name[6] == '+')
            name = name.substr(7);
        // Counted from the end because the type may hold blanks, as in "CID TrueType". The last
        // five cells are emb, sub, uni and the two numbers of the object ID: in a row of nine
        // cells, emb is cell 4. Of two fonts with the same stripped name the later row wins.
        out[name] = cols[cols.size() - 5];
    }
    return out;
}

using Drawing = std::function<void(zkDevice_OLD&)>;

// Draws one drawing on both devices and compares the results. drawBoth has to run before
// expectSameDrawing: it writes the two files and leaves our document's bytes in mOurs, against
// which the file and the clipboard are checked.
class PdfOldDocuments : public zkExternalsTest::World {
protected:
    // The base class sets up first. A skip raised here keeps the test body from running.
    void SetUp() override
    {
        World::SetUp();
        if (!haveTools())
            GTEST_SKIP() << "qpdf or poppler-utils is not installed (scripts/install-deps test installs them)";
    }

    // Gives the device a PDF file as its newest target. It has to be called before close, whether
    // before or after the drawing. The cast relies on a kFile target being a zkWriteFile_MAC.
    static void addFile(zkDevice_OLD& device, std::string const& name)
    {
        device.addTarget(zkExternal::kFile);
        auto* target = static_cast<zkWriteFile_MAC*>(device.getLastTarget());
        // Widens character by character, which is right for plain ASCII names.
        target->setFileName(std::wstring(name.begin(), name.end()));
        target->setFileFlag(zkWriteFile::kReplace);
        target->setFormatID(zkImage_OLD::kPDF);
        target->setFileType(zkImage_OLD::kPDF);
    }

    // The drawing in a file of each device: ours, then the CoreGraphics device's.
    void drawBoth(Drawing const& draw, float width, float height, std::string const& name)
    {
        {
            // The inner block ends this device's life before the CoreGraphics one is made.
            zkDevicePDF_OLD device(&mSettings);
            device.setWidth(width);
            device.setHeight(height);
            addFile(device, name + ".pdf");
            // The clipboard is a second target of the same document, looked for later among the
            // pasteboard files.
            device.addTarget(zkExternal::kClipboard);
            // The title is read back with pdfinfo in the test of all operations.
            device.setTitle(L"Every kind");
            device.open();
            draw(device);
            device.close();
            ASSERT_FALSE(device.isError());
            // Copied after close, when the document is complete, and before the device goes out of
            // scope.
            mOurs = std::string(device.getData().begin(), device.getData().end());
        }
        zkDeviceQuartz_OLD quartz(&mSettings);
        quartz.setWidth(width);
        quartz.setHeight(height);
        addFile(quartz, name + "-quartz.pdf");
        quartz.open();
        draw(quartz);
        quartz.close();
        ASSERT_FALSE(quartz.isError());
    }

    // Checks our file's structure, its bytes, its look and its words, in that order.
    // minimumColoured guards against two blank pages passing as alike: at least that many compared
    // pixels must be other than near white.
    void expectSameDrawing(std::string const& name, int minimumColoured)
    {
        int status = -1;
        std::string const check = run("qpdf --check '" + name + ".pdf'", &status);
        EXPECT_EQ(status, 0) << check;
        EXPECT_EQ(readFile(name + ".pdf"), mOurs);
        // The clipboard holds the document itself, as the file does.
        bool onClipboard = false;
        // The name of the pasteboard file is not assumed; any file below the folder with the same
        // bytes will do.
        for (auto const& entry : fs::recursive_directory_iterator(fs::path(mRoot) / "pasteboard"))
            if (entry.is_regular_file() && readFile(entry.path().string()) == mOurs)
                onClipboard = true;
        EXPECT_TRUE(onClipboard);

        Raster const ours = render(name + ".pdf");
        Raster const theirs = render(name + "-quartz.pdf");
        // Fails here if rendering gave nothing, and ensures that there is an inner pixel to
        // compare.
        ASSERT_GT(ours.width, 2);
        ASSERT_EQ(ours.width, theirs.width);
        ASSERT_EQ(ours.height, theirs.height);
        int compared = 0, coloured = 0, differing = 0;
        std::string report;
        // Every second pixel of every second row, starting at 1 and stopping short of the far edge
        // so that isFlat finds all its neighbours. On a raster of 240 by 160 that is at most 119 *
        // 79 = 9401 samples.
        for (int y = 1; y + 1 < ours.height; y += 2) {
            for (int x = 1; x + 1 < ours.width; x += 2) {
                // Pixels at an edge in either picture are left out, since a tiny shift of an
                // outline would change them strongly.
                if (!ours.isFlat(x, y) || !theirs.isFlat(x, y))
                    continue;
                ++compared;
                unsigned char const* a = ours.at(x, y);
                unsigned char const* b = theirs.at(x, y);
                // Colour is judged on the CoreGraphics picture, so a shape lacking in ours still
                // counts here and then fails as a difference.
                if (!(b[0] > 245 && b[1] > 245 && b[2] > 245))
                    ++coloured;
                // The break counts a pixel once however many of its channels differ. The first ten
                // go into the report, with positions doubled to turn pixels back into points.
                for (int k = 0; k < 3; ++k) {
                    if (std::abs(int(a[k]) - int(b[k])) > 12) {
                        if (++differing <= 10)
                            report += " (" + std::to_string(2 * x) + "," + std::to_string(2 * y) + "): " +
                                      std::to_string(a[0]) + "," + std::to_string(a[1]) + "," +
                                      std::to_string(a[2]) + " vs " + std::to_string(b[0]) + "," +
                                      std::to_string(b[1]) + "," + std::to_string(b[2]);
                        break;
                    }
                }
            }
        }
        EXPECT_GE(coloured, minimumColoured) << compared;
        EXPECT_EQ(differing, 0) << differing << " of " << compared << report;

        // Every word the CoreGraphics document reads back is in ours (poppler cuts turned
        // lines into pieces of its own choosing, so the words are looked for in the text
        // without its blanks).
        std::string const ourText = joined(name + ".pdf");
        for (std::string const& word : words(name + "-quartz.pdf"))
            EXPECT_NE(ourText.find(word), std::string::npos) << word << "\n" << ourText;
    }

    zkUserSettings mSettings;
    // Bytes of the last document drawBoth made on our device.
    std::string mOurs;
};

TEST_F(PdfOldDocuments, TheBarChartExample)
{
    // The example without its save statements: the test serves the devices itself.
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/examples/bar.zkg");
    std::wstring script;
    // Finding "Save" at position 0 means that the line starts with it; such lines are dropped and
    // the others are widened and kept.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Save", 0) != 0)
            script += std::wstring(line.begin(), line.end()) + L"\n";
    zkDrawingOLD drawing(&mSettings);
    drawing.run(script);
    ASSERT_FALSE(drawing.isError());
    // The lambda below dereferences the layer manager, so a null one has to stop the test here.
    ASSERT_NE(drawing.getLayerManager(), nullptr);
    drawBoth([&](zkDevice_OLD& device) { drawing.getLayerManager()->draw(&device); }, 640, 480, "bar");
    expectSameDrawing("bar", 1000);
    std::vector<std::string> const texts = words("bar.pdf");
    EXPECT_GE(texts.size(), 10u);
    // Indexing the map yields an empty string for a font that is not listed, so a missing
    // Helvetica fails as well as an embedded one.
    EXPECT_EQ(embedding("bar.pdf")["Helvetica"], "no");
}

// Every drawing operation of the old interface with every paint kind it takes.
void drawEveryKind(zkDevice_OLD& device)
{
    zkBasicPaint red(short(220), short(30), short(30));
    zkBasicPaint blue(short(30), short(60), short(200));
    zkBasicPaint green(short(40), short(160), short(60));
    zkBasicPaint gray(short(128), short(128), short(128), short(255));
    zkBasicPaint translucent(short(0), short(0), short(255), short(128));
    short const black[] = {0, 0, 0};
    zkBasicPaint hatched(3, black, 5);
    short const brown[] = {120, 60, 0};
    zkBasicPaint textured(3, brown, 70);
    zkLinearGradient linear(0.0, false);
    linear.addColor(255, 0, 0, 255, 0.0f);
    linear.addColor(0, 0, 255, 255, 1.0f);
    // One colour throughout with its alpha falling from 255 to 64, so this gradient varies in
    // opacity alone.
    zkLinearGradient fading(1.5708, false);
    fading.addColor(0, 160, 0, 255, 0.0f);
    fading.addColor(0, 160, 0, 64, 1.0f);
    zkRadialGradient radial;
    radial.addColor(255, 255, 0, 255, 0.0f);
    radial.addColor(200, 0, 120, 255, 1.0f);
    zkBasicStroke thin(1.0f);
    zkBasicStroke thick(6.0f, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinRound);
    float const dashes[] = {6, 3};
    zkBasicStroke dashed(2.0f, zkStroke_OLD::kCapFlat, zkStroke_OLD::kJoinBevel, 2, dashes, 0);
    zkShadow_OLD shadow(&gray, 4, 4);
    using P = zkPath2D_OLD;

    // Fills: solid, translucent, hatched on white, textured, both gradient kinds.
    auto box = [](float l, float t, float r, float b) {
        // Corners run from left top to right top, right bottom and left bottom: box(10, 10, 60,
        // 60) gives x 10, 60, 60, 10 and y 10, 10, 60, 60.
        return std::pair{std::vector<float>{l, r, r, l}, std::vector<float>{t, t, b, b}};
    };
    struct Fill {
        zkPaint_OLD* paint;
        float left;
    } const fills[] = {{&red, 10}, {&translucent, 70}, {&hatched, 130}, {&textured, 190},
                       {&linear, 250}, {&radial, 310}, {&fading, 370}};
    for (Fill const& f : fills) {
        // Boxes 50 wide at steps of 60; the last runs from 370 to 420 and stays on the page.
        auto const [xs, ys] = box(f.left, 10, f.left + 50, 60);
        float const bounds[4] = {f.left, 10, f.left + 50, 60};
        device.fillPolygon2D(f.paint, xs, ys, bounds, zkGObject2D::kWindingNonZero);
    }
    // A path with curves, its shadow first.
    std::vector<short> const verbs = {P::kVerbMoveTo, P::kVerbCubicTo, P::kVerbQuadraticTo,
                                      P::kVerbClose};
    // Six points for the four verbs: one for the move, three for the cubic, two for the quadratic
    // and none for the close.
    std::vector<float> const pxs = {10, 30, 60, 80, 90, 60}, pys = {80, 70, 70, 80, 120, 120};
    float const pathBounds[4] = {10, 70, 90, 120};
    device.fillPath2D(&shadow, verbs, pxs, pys, pathBounds, zkGObject2D::kWindingEvenOdd);
    device.fillPath2D(&blue, verbs, pxs, pys, pathBounds, zkGObject2D::kWindingEvenOdd);
    device.drawPath2D(&thin, &red, verbs, pxs, pys, pathBounds);
    // Strokes: lines, line arrays, polygons, dashed and gradient strokes, shadows.
    float const lineBounds[4] = {110, 80, 200, 120};
    // As with the path, the shadow goes before the stroke that has to lie on top of it.
    device.drawLine2D(&thick, &shadow, 110, 80, 200, 80, lineBounds);
    device.drawLine2D(&thick, &green, 110, 80, 200, 80, lineBounds);
    // Taken in pairs, the points are two level lines from 110 to 200, at heights 95 and 105.
    device.drawLineArray2D(&dashed, &red, {110, 200, 110, 200}, {95, 95, 105, 105}, lineBounds);
    device.drawPolygon2D(&thick, &linear, {220, 300, 300, 220}, {80, 80, 120, 120}, pathBounds, true);
    // This and the next three calls pass no bounds, so drawing without them is covered too.
    device.drawPolygon2D(&thin, &shadow, {320, 400, 360}, {80, 80, 120}, nullptr, true);
    device.drawPolygon2D(&thin, &blue, {320, 400, 360}, {80, 80, 120}, nullptr, true);
    device.fillPolygon2D(&shadow, {420, 470, 445}, {80, 80, 120}, nullptr, 2);
    device.fillPolygon2D(&green, {420, 470, 445}, {80, 80, 120}, nullptr, 2);
    // A clip that cuts a fill in half, then no clip again.
    device.setClipRect(10, 140, 25, 50, 1);
    auto const [cxs, cys] = box(10, 140, 60, 190);
    // The box spans 10 to 60 while the clip is 25 wide from 10, so the half right of 35 must stay
    // white.
    device.fillPolygon2D(&red, cxs, cys, nullptr, 2);
    // Without the reset the texts and markers that follow would be clipped away.
    device.resetClipRegion();
    // Texts: aligned, turned, underlined, in gradients.
    zkFont_OLD font(L"Helvetica", 14, 0);
    zkFont_OLD bold(L"Helvetica", 18, zkFont_OLD::kBold | zkFont_OLD::kUnderline);
    float const t1[4] = {80, 140, 240, 160};
    // The carriage return parts the text into two lines, read back as two words.
    device.drawText2D(L"Left\rAligned", &font, &blue, t1, zkText_OLD::kHLeft, zkText_OLD::kVTop, 0, 0, 0);
    float const t2[4] = {250, 140, 400, 160};
    device.drawText2D(L"Right", &bold, &red, t2, zkText_OLD::kHRight, zkText_OLD::kVTop, 0, 0, 0);
    float const t3[4] = {80, 190, 240, 210};
    device.drawText2D(L"Gradient", &bold, &linear, t3, zkText_OLD::kHCenter, zkText_OLD::kVTop, 0, 0, 0);
    float const t4[4] = {250, 190, 400, 210};
    device.drawText2D(L"Turned", &font, &green, t4, zkText_OLD::kHCenter, zkText_OLD::kVTop, 0.3f, 0, 0);
    // The 18 markers, filled and outlined, and one with its shadow.
    for (short kind = zkBasicSymbol::kCross; kind <= zkBasicSymbol::kBottomBar; ++kind) {
        zkBasicStroke stroke(2.0f);
        // The centres are 25 apart: kind 1 lies at 20, kind 18 at 20 + 25 * 17 = 445.
        device.drawSymbol(&stroke, &blue, &red, kind, 14, 20.0f + 25.0f * float(kind - 1), 250);
    }
    zkBasicStroke stroke(1.0f);
    device.drawSymbol(&stroke, &shadow, zkBasicSymbol::kSquare, 20, 30, 290);
    device.drawSymbol(&stroke, &blue, &green, zkBasicSymbol::kSquare, 20, 30, 290);
    device.drawSymbol(&stroke, &blue, &radial, zkBasicSymbol::kBullet, 30, 80, 290);
}

TEST_F(PdfOldDocuments, EveryDrawingOperationAndPaint)
{
    drawBoth(drawEveryKind, 480, 320, "kinds");
    expectSameDrawing("kinds", 400);
    // An exact match, so the markers must add no text. The order is that of the page, the left
    // column before the right one, and not the order of drawing, where "Right" comes before
    // "Gradient".
    EXPECT_EQ(joined("kinds.pdf"), "LeftAlignedGradientRightTurned");
    std::map<std::string, std::string> const fonts = embedding("kinds.pdf");
    // at throws if the font is not listed, which fails the test.
    EXPECT_EQ(fonts.at("Helvetica"), "no");
    EXPECT_EQ(fonts.at("Helvetica-Bold"), "no");
    std::string const info = run("pdfinfo kinds.pdf");
    EXPECT_NE(info.find("Every kind"), std::string::npos) << info;
}

// A picture file laid as a texture: the file's pixels in the tile, its first row at the top.
TEST_F(PdfOldDocuments, TexturePicturesAreTheirFilesPixels)
{
    zkplatform::RgbaImage tile;
    tile.width = 4;
    tile.height = 4;
    // Each pixel is pushed as red, green, blue, alpha: rows 0 and 1 become 255, 0, 0, 255 and rows
    // 2 and 3 become 0, 0, 255, 255.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (uint8_t v : {uint8_t(y < 2 ? 255 : 0), uint8_t(0), uint8_t(y < 2 ? 0 : 255), uint8_t(255)})
                tile.pixels.push_back(v);
    std::string const posix = mRoot + "/tile.png";
    ASSERT_EQ(zkplatform::encodeImageFile(tile, zkplatform::kTypePNG, posix), zkplatform::kImageOk);
    zkImage_OLD image(&mSettings);
    image.set(zkExternal::kFile, std::wstring(posix.begin(), posix.end()));
    ASSERT_TRUE(image.hasSource());
    zkTexturePaint_OLD texture(&image);
    zkDevicePDF_OLD device(&mSettings);
    device.setWidth(40);
    device.setHeight(40);
    device.open();
    zkGRAPH::zkRect2D const rect(10, 10, 8, 8);
    float const frame[4] = {10, 10, 18, 18};
    // The image's destination is set by hand before the direct call that builds the tile's pixels.
    texture.getImage()->getMapping()->setUpDestinationRect(frame);
    std::vector<unsigned char> data;
    device.setUpTextureImageData(&texture, data, rect);
    // 8 * 8 pixels of four bytes: one pixel per unit of the rectangle.
    ASSERT_EQ(data.size(), 256u);
    EXPECT_FALSE(device.isError());
    auto pixel = [&data](int x, int y) { return &data[std::size_t((y * 8 + x) * 4)]; };
    // The 4 by 4 picture is doubled, so the colours meet between rows 3 and 4. Rows 1 and 6 keep
    // clear of that border, and the loose limits leave room for interpolation.
    EXPECT_GT(pixel(4, 1)[0], 200);
    EXPECT_LT(pixel(4, 1)[2], 50);
    EXPECT_GT(pixel(4, 6)[2], 200);
    EXPECT_EQ(pixel(4, 6)[3], 255);
    // Filled with it, the file checks clean and shows the two colours where they lie.
    device.fillPolygon2D(&texture, {10, 18, 18, 10}, {10, 10, 18, 18}, frame, 2);
    // The target is added after the fill but before close, so the finished document reaches the
    // file.
    addFile(device, "texture.pdf");
    device.close();
    int status = -1;
    std::string const check = run("qpdf --check texture.pdf", &status);
    EXPECT_EQ(status, 0) << check;
    Raster const page = render("texture.pdf");
    // 40 points at half a pixel per point.
    ASSERT_EQ(page.width, 20);
    // Pixel (6, 6) covers points 12 to 14 across and down, in the red upper half of the box from
    // 10 to 18. Pixel (6, 8) covers 16 to 18 down, in the blue half below the border at 14.
    EXPECT_GT(page.at(6, 6)[0], 200);
    EXPECT_LT(page.at(6, 6)[2], 60);
    EXPECT_LT(page.at(6, 8)[0], 60);
    EXPECT_GT(page.at(6, 8)[2], 200);
}

TEST_F(PdfOldDocuments, FontsAreEmbeddedAsTheirModeSays)
{
    fs::create_directories("fonts");
    fs::copy_file(std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf",
                  "fonts/dejavu sans.ttf", fs::copy_options::overwrite_existing);
    // The folder is passed as an absolute path with a slash at its end.
    zkplatform::setFontFolders({(fs::current_path() / "fonts").string() + "/"});
    struct {
        short mode;
        char const* embedded;
    } const cases[] = {{0, "no"}, {1, "yes"}, {2, "yes"}};
    // Each mode gets a file of its own. DejaVu Sans must be embedded for modes 1 and 2, while
    // Helvetica, one of PDF's standard fonts, must stay out in all three.
    for (auto const& c : cases) {
        std::string const name = "fonts" + std::to_string(c.mode) + ".pdf";
        zkDevicePDF_OLD device(&mSettings);
        device.setWidth(200);
        device.setHeight(60);
        addFile(device, name);
        device.open();
        zkFont_OLD dejaVu(L"DejaVu Sans", 12, 0);
        zkFont_OLD helvetica(L"Helvetica", 12, 0);
        // The mode belongs to the font object and is set before the font is used for drawing.
        dejaVu.setEmbedPDFFontFlag(c.mode);
        helvetica.setEmbedPDFFontFlag(c.mode);
        zkBasicPaint black(short(0), short(0), short(0));
        float const top[4] = {10, 5, 190, 25};
        float const bottom[4] = {10, 30, 190, 50};
        // The accented letter and the degree sign lie outside ASCII, so reading them back tests
        // the mapping from glyphs to characters, with and without embedding.
        device.drawText2D(L"Caf\u00e9 40\u00b0", &dejaVu, &black, top, zkText_OLD::kHLeft, 1, 0, 0, 0);
        device.drawText2D(L"Axis 12", &helvetica, &black, bottom, zkText_OLD::kHLeft, 1, 0, 0, 0);
        device.close();
        ASSERT_FALSE(device.isError());
        int status = -1;
        std::string const check = run("qpdf --check '" + name + "'", &status);
        EXPECT_EQ(status, 0) << check;
        std::map<std::string, std::string> fonts = embedding(name);
        EXPECT_EQ(fonts["DejaVuSans"], c.embedded) << c.mode << run("pdffonts " + name);
        EXPECT_EQ(fonts["Helvetica"], "no") << c.mode;
        std::string const text = run("pdftotext -enc UTF-8 '" + name + "' -");
        EXPECT_NE(text.find("Caf\u00e9 40\u00b0"), std::string::npos) << text;
        EXPECT_NE(text.find("Axis 12"), std::string::npos) << text;
    }
    // The folder list lives outside the fixture, so it is emptied again for the tests that follow.
    zkplatform::setFontFolders({});
}

} // namespace
