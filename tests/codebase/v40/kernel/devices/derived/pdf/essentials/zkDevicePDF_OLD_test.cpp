/*
 * Drives the older PDF device from setup to finished bytes and compares exact operator text, so a
 * change in number format, spacing or resource order shows up here. The fixture tests add targets
 * and page size, call open, then close, and only then read files, clipboard or streams, because
 * close is what delivers the document. The plain tests call path, clip, colour and tiling helpers
 * directly, mostly on a device that was never opened. Some fixture checks also hand the file to
 * qpdf and pdfinfo, which must be installed for them to pass.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "zkBasicPaint.h"
#include "zkDevicePDF_OLD.h"
#include "zkGObject2D.h"
#include "zkLinearGradient.h"
#include "zkPDFColorSpaceABC.h"
#include "zkPath2D_OLD.h"
#include "zkRadialGradient.h"
#include "zkTexturePaint_OLD.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkImage_OLD.h"
#include "zkStreamStringOut.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"
#include "../../../../../essentials/externals/zkExternalsTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs in a private world: its own working folder (where plain target names land) and
// clipboard.
class PdfOldDevice : public zkExternalsTest::World {
protected:
    static std::string read(fs::path const& name) { return readFile(name.string()); }
    // Runs a shell command and returns its output, with stderr folded in so that a tool's
    // complaints appear in the assertion message. The status is the raw wait status from pclose,
    // which is 0 only when the command exited normally with code 0.
    static std::string run(std::string const& command, int* status)
    {
        std::string out;
        if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
            char buf[256];
            while (std::fgets(buf, sizeof buf, p))
                out += buf;
            *status = ::pclose(p);
        }
        return out;
    }
    // Returns the drawing operators collected for the page so far, without the surrounding PDF
    // objects. It can be called between open and close, which lets a test look at the page before
    // the document is assembled.
    static std::string content(zkDevicePDF_OLD const& device)
    {
        zkGRAPH::zkStreamStringOut out;
        device.getPage().getBuffer(out);
        return out.getBuffer()->str();
    }
    // Copies the whole assembled document, header to trailer, so it is meaningful only after
    // close. Tests compare it with what each target received.
    static std::string bytes(zkDevicePDF_OLD const& device)
    {
        return std::string(device.getData().begin(), device.getData().end());
    }
    // A file target as the output manager sets one up for a PDF statement.
    static zkWriteFile_MAC* addFile(zkDevicePDF_OLD& device, std::wstring const& name, short flag)
    {
        // addTarget hands back no pointer here, so the new target is fetched as the last one. The
        // downcast holds only because the kind just added is kFile; adding another target in
        // between would make it wrong.
        device.addTarget(zkExternal::kFile);
        auto* target = static_cast<zkWriteFile_MAC*>(device.getLastTarget());
        target->setFileName(name);
        target->setFileFlag(flag);
        target->setFormatID(zkImage_OLD::kPDF);
        target->setFileType(zkImage_OLD::kPDF);
        return target;
    }
};

// Covers the full route of a document without any drawing: the texts set before open must come out
// again through pdfinfo, and the file on disk must equal the bytes the device holds.
TEST_F(PdfOldDevice, AnEmptyDrawingIsAValidDocumentWithItsTexts)
{
    zkDevicePDF_OLD device(nullptr);
    EXPECT_EQ(device.getID(), zkDevice_OLD::kPDF);
    addFile(device, L"chart.pdf", zkWriteFile::kReplace);
    device.setWidth(400);
    device.setHeight(300);
    device.setTitle(L"Sales");
    // This second call must not displace the first title: pdfinfo is still expected to report
    // Sales below.
    device.setTitle(L"");
    device.setAuthor(L"Jürgen");
    device.setSubject(L"Quarter");
    device.setKeywords(L"bar");
    device.setCreator(L"zkGRAPH tests");
    device.open();
    // The matrix turns the y axis over, since PDF counts y upwards from the bottom. With height
    // 300 a drawing point at y = 0 lands at 300, the top edge, and y = 300 lands at 0.
    EXPECT_EQ(content(device), "1 0 0 -1 0 300 cm\r\n");
    device.close();
    ASSERT_FALSE(device.isError());
    std::string const pdf = read("chart.pdf");
    // The file is written by close, so it can be read from here on. Equality with the device's own
    // data shows that the target adds and loses nothing.
    EXPECT_EQ(pdf, bytes(device));
    EXPECT_EQ(pdf.compare(0, 8, "%PDF-1.4"), 0) << pdf.substr(0, 20);
    EXPECT_NE(pdf.find("/MediaBox [0 0 400 300]"), std::string::npos);
    EXPECT_NE(pdf.find("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]"), std::string::npos);

    int status = 0;
    std::string const check = run("qpdf --check chart.pdf", &status);
    EXPECT_EQ(status, 0) << check;
    std::string const info = run("pdfinfo chart.pdf", &status);
    EXPECT_EQ(status, 0) << info;
    EXPECT_NE(info.find("Page size:       400 x 300 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Sales"), std::string::npos) << info;
    EXPECT_NE(info.find("Author:          Jürgen"), std::string::npos) << info;
    EXPECT_NE(info.find("Subject:         Quarter"), std::string::npos) << info;
    EXPECT_NE(info.find("Keywords:        bar"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         zkGRAPH tests"), std::string::npos) << info;
}

// Without a target the document is still built completely and stays readable through getData, and
// having nowhere to send it is not an error.
TEST_F(PdfOldDevice, NoTargetsKeepsTheFileInMemory)
{
    zkDevicePDF_OLD device(nullptr);
    device.setWidth(10);
    device.setHeight(20.5f);
    device.open();
    EXPECT_EQ(content(device), "1 0 0 -1 0 20.5 cm\r\n");
    device.close();
    EXPECT_FALSE(device.isError());
    EXPECT_NE(bytes(device).find("%%EOF"), std::string::npos);
    // The stream count is 1 even though no stream target was added, so the count says nothing
    // about whether a stream exists. A caller has to test the pointer from getNthStream for null.
    EXPECT_EQ(device.getNumOfStreams(), 1);
    EXPECT_EQ(device.getNthStream(0), nullptr);
}

TEST_F(PdfOldDevice, TargetKinds)
{
    zkDevicePDF_OLD device(nullptr);
    EXPECT_EQ(device.getLastTarget(), nullptr);
    // Kinds the device does not know are ignored silently: no target is added and no error is
    // raised.
    for (short const kind : {short(0), short(2), short(5), short(-1)})
        device.addTarget(kind);
    EXPECT_EQ(device.getNumOfTargets(), 0);
    EXPECT_FALSE(device.isError());
    short n = 0;
    for (short const kind : {zkExternal::kClipboard, zkExternal::kFile, zkExternal::kStream}) {
        device.addTarget(kind);
        EXPECT_EQ(device.getNumOfTargets(), ++n);
        ASSERT_NE(device.getLastTarget(), nullptr);
        EXPECT_EQ(device.getLastTarget()->getTargetID(), kind);
    }
}

TEST_F(PdfOldDevice, FileClipboardAndStreamReceiveTheSameBytes)
{
    zkDevicePDF_OLD device(nullptr);
    addFile(device, L"both.pdf", zkWriteFile::kReplace);
    device.addTarget(zkExternal::kClipboard);
    device.addTarget(zkExternal::kStream);
    device.setWidth(40);
    device.setHeight(30);
    device.open();
    // The stream target is already registered, yet its stream stays null until close has delivered
    // the document.
    EXPECT_EQ(device.getNthStream(0), nullptr);
    device.close();
    ASSERT_FALSE(device.isError());
    std::string const document = read("both.pdf");
    ASSERT_EQ(document, bytes(device));
    bool onClipboard = false;
    // The name of the clipboard's file is not assumed. The whole pasteboard folder under the
    // fixture's root is searched, and a file counts only if its content equals the document byte
    // for byte.
    for (auto const& entry : fs::recursive_directory_iterator(fs::path(mRoot) / "pasteboard"))
        if (entry.is_regular_file() && read(entry.path()) == document)
            onClipboard = true;
    EXPECT_TRUE(onClipboard);

    zkWriteStream_MAC* stream = device.getNthStream(0);
    ASSERT_NE(stream, nullptr);
    // The index makes no difference: 7 returns the same stream as 0, in line with a stream count
    // of 1.
    EXPECT_EQ(device.getNthStream(7), stream);
    EXPECT_EQ(device.getNumOfStreams(), 1);
    EXPECT_EQ(stream->getFormatID(), zkImage_OLD::kPDF);
    EXPECT_FLOAT_EQ(stream->getWidth(), 40);
    EXPECT_FLOAT_EQ(stream->getHeight(), 30);
    ASSERT_NE(stream->getDataRef(), nullptr);
    EXPECT_EQ(std::string(stream->getDataRef()->begin(), stream->getDataRef()->end()), document);
}

TEST_F(PdfOldDevice, AFailedTargetStopsTheRest)
{
    // The second target refuses to replace an existing file: the third is not served.
    std::ofstream("taken.pdf") << "kept";
    zkDevicePDF_OLD device(nullptr);
    device.setWidth(10);
    device.setHeight(10);
    addFile(device, L"first.pdf", zkWriteFile::kReplace);
    addFile(device, L"taken.pdf", zkWriteFile::kThrowError);
    device.addTarget(zkExternal::kStream);
    device.open();
    device.close();
    EXPECT_TRUE(device.isError());
    // Targets are served in the order they were added, so the first file is complete and stays in
    // place although a later target fails. The failure is reported through isError, not thrown.
    EXPECT_EQ(read("first.pdf"), bytes(device));
    EXPECT_EQ(read("taken.pdf"), "kept");
    EXPECT_EQ(device.getNthStream(0), nullptr);
}

std::string stdString(zkGRAPH::zkString_v3 const& value) { return value.getStringSTL(); }

// A device holds one clipping path, and each setter replaces it instead of intersecting with it.
// The path is kept as finished PDF text in drawing coordinates; the page's opening matrix does the
// flip later.
TEST(zkDevicePDF_OLD, ClipsReplaceEachOtherWhateverTheirType)
{
    zkDevicePDF_OLD device(nullptr);
    EXPECT_EQ(stdString(device.getClippingPath()), "");
    // The rectangle call takes x, y, width and height: 10 + 30 gives the right edge 40 and 20 + 40
    // the bottom edge 60. The overload with an array takes left, top, right and bottom, so 10, 20,
    // 40, 60 must yield the same text.
    std::string const rect = "10 60 m 40 60 l 40 20 l 10 20 l h W* n ";
    for (short const type : {short(-1), short(0), short(1), short(2), short(3)}) {
        device.setClipRect(10, 20, 30, 40, type);
        EXPECT_EQ(stdString(device.getClippingPath()), rect) << type;
    }
    float const ltrb[] = {10, 20, 40, 60};
    device.resetClipRegion();
    device.setClipRect(ltrb);
    EXPECT_EQ(stdString(device.getClippingPath()), rect);
    device.setClipRect(ltrb, 2);
    EXPECT_EQ(stdString(device.getClippingPath()), rect);

    // Four verbs go with three points because a close uses none. It writes its own h, and the clip
    // then adds another, hence the double h in the expected texts. The winding rule selects W or
    // W*.
    std::vector<short> const verbs = {zkPath2D_OLD::kVerbMoveTo, zkPath2D_OLD::kVerbLineTo,
                                      zkPath2D_OLD::kVerbLineTo, zkPath2D_OLD::kVerbClose};
    std::vector<float> const xs = {0, 5, 0.25f}, ys = {0, 0, 4};
    device.setClipRegion(verbs, xs, ys, zkGObject2D::kWindingNonZero, 1);
    EXPECT_EQ(stdString(device.getClippingPath()), "0 0 m 5 0 l 0.25 4 l h h W n ");
    device.setClipRegion(verbs, xs, ys, zkGObject2D::kWindingEvenOdd, 1);
    EXPECT_EQ(stdString(device.getClippingPath()), "0 0 m 5 0 l 0.25 4 l h h W* n ");

    // The clip goes into the page where a drawing block asks for it, and nothing once reset.
    device.setWidth(50);
    device.setHeight(50);
    device.open();
    device.writeClippingPath();
    device.resetClipRegion();
    device.writeClippingPath();
    // The second write came after the reset, so the page must hold the clip exactly once, behind
    // the opening matrix.
    zkGRAPH::zkStreamStringOut out;
    device.getPage().getBuffer(out);
    EXPECT_EQ(out.getBuffer()->str(), "1 0 0 -1 0 50 cm\r\n0 0 m 5 0 l 0.25 4 l h h W* n ");
}

TEST(zkDevicePDF_OLD, PathTexts)
{
    using P = zkPath2D_OLD;
    // Each row gives verbs, parallel coordinate lists and an offset added to every point. For the
    // first quadratic, with ends (0,0) and (10,0) and control (5,5), two thirds of 5 is 3.33333,
    // and 10 less two thirds of 5 is 6.66667. After a close the current point is the subpath's
    // start, (3,0), so control (3,6) gives (3,4) and (5,4).
    struct Case {
        char const* name;
        std::vector<short> verbs;
        std::vector<float> xs, ys;
        float dx, dy;
        char const* expected;
    } const cases[] = {
        {"empty", {}, {}, {}, 0, 0, ""},
        {"moved", {P::kVerbMoveTo, P::kVerbLineTo}, {1, 2}, {3, 4}, 10, 0.5f, "11 3.5 m 12 4.5 l "},
        // The quadratic's cubic: controls two thirds of the way from each end to its control.
        {"quadratic", {P::kVerbMoveTo, P::kVerbQuadraticTo, P::kVerbClose}, {0, 5, 10}, {0, 5, 0},
         0, 0, "0 0 m 3.33333 3.33333 6.66667 3.33333 10 0 c h "},
        {"quadratic after a close starts at the subpath's start",
         {P::kVerbMoveTo, P::kVerbLineTo, P::kVerbClose, P::kVerbQuadraticTo}, {3, 9, 3, 9},
         {0, 0, 6, 0}, 0, 0, "3 0 m 9 0 l h 3 4 5 4 9 0 c "},
        {"cubic", {P::kVerbMoveTo, P::kVerbCubicTo}, {0, 1, 2, 3}, {0, 1, 1, 0}, 0, 0,
         "0 0 m 1 1 2 1 3 0 c "},
        // Arcs, done and unknown verbs write nothing and use no point.
        {"skipped verbs", {P::kVerbMoveTo, P::kVerbArcTo, P::kVerbDone, 17, P::kVerbLineTo},
         {0, 7}, {0, 8}, 0, 0, "0 0 m 7 8 l "},
        // A verb whose points are not there ends the path.
        {"points run out", {P::kVerbMoveTo, P::kVerbCubicTo, P::kVerbLineTo}, {0, 1, 2},
         {0, 1, 2}, 0, 0, "0 0 m "},
        {"uneven lists", {P::kVerbMoveTo, P::kVerbLineTo}, {0, 1}, {0}, 0, 0, "0 0 m "},
    };
    zkDevicePDF_OLD device(nullptr);
    for (Case const& c : cases)
        EXPECT_EQ(stdString(device.toPDFPath(c.verbs, c.xs, c.ys, c.dx, c.dy)),
                  c.expected) << c.name;
}

TEST(zkDevicePDF_OLD, ColoursAndAlpha)
{
    zkDevicePDF_OLD device(nullptr);
    // Components are divided by 255 and printed with six significant digits: 128 becomes 0.501961
    // and 51 becomes 0.2. Three equal components use the short grey operator g or G, others rg or
    // RG; lower case fills, upper case strokes.
    struct Case {
        short r, g, b;
        char const* fill;
        char const* stroke;
    } const cases[] = {
        {128, 128, 128, "0.501961 g ", "0.501961 G "},
        {255, 0, 0, "1 0 0 rg ", "1 0 0 RG "},
        {0, 0, 0, "0 g ", "0 G "},
        {51, 102, 255, "0.2 0.4 1 rg ", "0.2 0.4 1 RG "},
    };
    for (Case const& c : cases) {
        zkBasicPaint const paint(c.r, c.g, c.b, 10);
        EXPECT_EQ(stdString(device.getFillColor(&paint)), c.fill);
        EXPECT_EQ(stdString(device.getStrokeColor(&paint)), c.stroke);
    }

    // Resources are named in order of first use, and asking again returns the existing name. An
    // unknown colour space yields an empty name.
    EXPECT_EQ(stdString(device.addColorSpace(zkGRAPH::zkPDFColorSpaceABC::kDeviceRGB)), "/Cs1");
    EXPECT_EQ(stdString(device.addColorSpace(zkGRAPH::zkPDFColorSpaceABC::kPattern)), "/Cs2");
    EXPECT_EQ(stdString(device.addColorSpace(zkGRAPH::zkPDFColorSpaceABC::kDeviceRGB)), "/Cs1");
    EXPECT_EQ(stdString(device.addColorSpace(99)), "");
    EXPECT_EQ(stdString(device.addFillAlpha(0.5)), "/Gs1");
    EXPECT_EQ(stdString(device.addFillAlpha(0.5)), "/Gs1");
    // Fill and stroke alpha share one numbering but not their entries: the same 0.5 needs a second
    // state, because one is written as /ca and the other as /CA.
    EXPECT_EQ(stdString(device.addStrokeAlpha(0.5)), "/Gs2");

    // The registered states reach the file, which still checks clean.
    device.setWidth(20);
    device.setHeight(20);
    device.open();
    device.close();
    std::string const pdf(device.getData().begin(), device.getData().end());
    EXPECT_NE(pdf.find("<< /Type /ExtGState /ca 0.5 >>"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("<< /Type /ExtGState /CA 0.5 >>"), std::string::npos) << pdf;
}

TEST(zkDevicePDF_OLD, TileGrids)
{
    zkDevicePDF_OLD device(nullptr);
    // Bounds and tile are left, top, right, bottom. In the first row the tile is 30 by 20, so
    // stepping back from (10,10) until the corner is covered gives (-20,-10). From there 120 / 30
    // makes 4 columns and 60 / 20 makes 3 rows. In the second row the tile matches the bounds to
    // within 0.0005 and is laid once at their corner. A height of 0.4 or a tile width of 0.2 gives
    // no tiles.
    struct Case {
        float bounds[4], tile[4];
        float x, y;
        long rows, columns;
    } const cases[] = {
        {{0, 0, 100, 50}, {10, 10, 40, 30}, -20, -10, 3, 4},
        {{5, 6, 105, 56}, {50, 50, 150.0005f, 100}, 5, 6, 1, 1},
        {{0, 0, 100, 0.4f}, {0, 0, 10, 10}, 0, 0, 0, 0},
        {{0, 0, 100, 100}, {0, 0, 0.2f, 10}, 0, 0, 0, 0},
    };
    for (Case const& c : cases) {
        // The -1 values cannot be mistaken for results, so they show that origin and counts are
        // both written even when the grid is empty.
        float origin[2] = {-1, -1};
        long counts[2] = {-1, -1};
        device.prepareMapping(c.bounds, c.tile, origin, counts);
        EXPECT_FLOAT_EQ(origin[0], c.x);
        EXPECT_FLOAT_EQ(origin[1], c.y);
        EXPECT_EQ(counts[0], c.rows);
        EXPECT_EQ(counts[1], c.columns);
    }
}

TEST(zkDevicePDF_OLD, PaintQueries)
{
    zkDevicePDF_OLD device(nullptr);
    short const rgb[] = {0, 0, 255};
    // All three basic paints share a colour and differ in the pattern number alone: 3 selects a
    // black and white pattern, 65 a colour one. The assertions below make sure of that before the
    // device is asked.
    zkBasicPaint plain(3, rgb);
    zkBasicPaint bw(3, rgb, 3);
    zkBasicPaint colour(3, rgb, 65);
    ASSERT_TRUE(bw.hasBWPattern());
    ASSERT_TRUE(colour.hasColorPattern());
    zkLinearGradient linear;
    zkRadialGradient radial;
    zkTexturePaint_OLD texture;
    EXPECT_FALSE(device.doOutlineStroke(&plain));
    EXPECT_FALSE(device.doOutlineStroke(&bw));
    // Gradients and textures need the stroke turned into an outline that can be filled; basic
    // paints, patterned or not, are stroked directly.
    EXPECT_TRUE(device.doOutlineStroke(&linear));
    EXPECT_TRUE(device.doOutlineStroke(&radial));
    EXPECT_TRUE(device.doOutlineStroke(&texture));
    // Only the black and white pattern asks for white to be drawn behind it.
    EXPECT_TRUE(device.doDrawWhiteBackground(&bw));
    EXPECT_FALSE(device.doDrawWhiteBackground(&plain));
    EXPECT_FALSE(device.doDrawWhiteBackground(&colour));
    EXPECT_FALSE(device.doDrawWhiteBackground(&linear));
}

} // namespace
