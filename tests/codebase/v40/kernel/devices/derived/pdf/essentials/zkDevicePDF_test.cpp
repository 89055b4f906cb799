/*
 * Checks the newer PDF device, which takes settings, page size and metadata in its constructor and
 * has no targets: after close, getOutput copies the document into a binary stream. The tests open
 * a device, let it write views, clips and paints into the page, and compare the exact text. Most
 * of them note the content length right after open, so that only what follows the page frame is
 * compared. Protection requests in the metadata are checked at open, which throws instead of
 * producing an unprotected file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zkDevicePDF.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkPDFColorSpaceABC.h"
#include "zkPath2D.h"
#include "zkRect2D.h"
#include "zkSettings.h"
#include "zkSize2D.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;
namespace fs = std::filesystem;

namespace {
// Gives the page's operators alone, which can be read while the device is still open.
std::string content(zkDevicePDF const& device)
{
    zkStreamStringOut out;
    device.getPage().getBuffer(out);
    return out.getBuffer()->str();
}
// Gives the complete document as getOutput delivers it, so the device must have been closed first.
std::string file(zkDevicePDF const& device)
{
    zkStreamBinary stream;
    device.getOutput(stream);
    return std::string(stream.getData().begin(), stream.getData().end());
}
// Folds stderr into the returned text, so a failing check prints the tool's own message; status 0
// means a normal exit with code 0.
std::string runCommand(std::string const& command, int* status)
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
} // namespace

// Pins the object numbers as well as the frame: colour space 5, document info 6 and catalog 7. An
// object added ahead of these shifts the numbers and the trailer's references with them.
TEST(zkDevicePDF, PageFrameOfAnEmptyDrawing)
{
    zkSettings settings;
    zkDevicePDF device(settings, zkSize2D(400, 300), zkDictionary());
    EXPECT_EQ(device.getClassID(), zkDevice_ABC::kDevicePDF);
    device.open();
    device.close();
    // Open writes the flipping matrix and then a clip to the page rectangle, here 400 by 300;
    // close adds nothing more to an empty page.
    EXPECT_EQ(content(device), "1 0 0 -1 0 300 cm\r\n0 300 m 400 300 l 400 0 l 0 0 l h W n ");
    std::string const pdf = file(device);
    EXPECT_NE(pdf.find("/MediaBox [0 0 400 300]"), std::string::npos);
    EXPECT_NE(pdf.find("5 0 obj\r\n/DeviceRGB\r\nendobj"), std::string::npos);
    EXPECT_NE(pdf.find("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]\r\n/ColorSpace << /Cs1 5 0 R >>"),
              std::string::npos);
    EXPECT_NE(pdf.find("7 0 obj\r\n<< /Type /Catalog"), std::string::npos);
    EXPECT_NE(pdf.find("/Root 7 0 R /Info 6 0 R"), std::string::npos);

    // The process ID in the name keeps parallel test runs from overwriting each other's file.
    fs::path const path = fs::temp_directory_path() / ("zkdevicepdf-" + std::to_string(::getpid()) + ".pdf");
    // Binary mode matters because the cross-reference table holds byte offsets, which newline
    // translation would shift. The temporary stream closes at the end of the statement, so the
    // file is complete before qpdf opens it.
    std::ofstream(path, std::ios::binary) << pdf;
    int status = 0;
    std::string const check = runCommand("qpdf --check '" + path.string() + "'", &status);
    EXPECT_EQ(status, 0) << check;
    std::string const info = runCommand("pdfinfo '" + path.string() + "'", &status);
    EXPECT_NE(info.find("Page size:       400 x 300 pts"), std::string::npos) << info;
    fs::remove(path);
}

// Each openView saves the graphics state with q and each closeView restores it with Q. An
// unmatched Q would make the page content invalid, so the device has to know how many views are
// open.
TEST(zkDevicePDF, ViewsBalanceTheirStates)
{
    zkSettings settings;
    zkDevicePDF device(settings, zkSize2D(10, 10), zkDictionary());
    device.open();
    std::size_t const frame = content(device).size();
    device.openView(nullptr);
    device.closeView();
    EXPECT_EQ(content(device).substr(frame), "q Q\r\n");
    // Nothing to close: nothing written.
    device.closeView();
    EXPECT_EQ(content(device).substr(frame), "q Q\r\n");
    // Two views are left open on purpose. Null shapes and markers write nothing, and close must
    // supply both missing Q operators itself.
    device.openView(nullptr);
    device.openView(nullptr);
    device.drawShape(nullptr);
    device.drawMarker(nullptr);
    device.close();
    EXPECT_EQ(content(device).substr(frame), "q Q\r\nq q Q\r\nQ\r\n");
}

TEST(zkDevicePDF, ContentAndResourceOperations)
{
    zkSettings settings;
    zkDevicePDF device(settings, zkSize2D(10, 10), zkDictionary());
    device.open();
    std::size_t const frame = content(device).size();
    zkPath2D path(zkPath2D::kFillRuleEvenOdd);
    path.set({zkPath2D::kVerbMoveTo, zkPath2D::kVerbLineTo}, {{0, 0}, {5, 5}});
    // The path has no close verb, yet the clip writes h after it. W* comes from the path's own
    // even-odd rule, while the fill calls take their rule as an argument.
    device.writeClipToPath(path);
    device.writePathFill(zkPath2D::kFillRuleEvenOdd);
    device.writePathFill(zkPath2D::kFillRuleNonZero);
    device.writePathStroke();
    // The rectangle is x, y, width, height: 1 + 3 gives the right edge 4 and 2 + 4 the bottom edge
    // 6.
    device.writeClipToRect(zkRect2D(1, 2, 3, 4));
    EXPECT_EQ(content(device).substr(frame),
              "0 0 m 5 5 l h W* n f* f S 1 6 m 4 6 l 4 2 l 1 2 l h W n ");
    // RGB is already registered as /Cs1 by the page frame, so asking for it adds nothing and CMYK
    // becomes /Cs2. A kind that cannot be added by number alone, ICCBased, returns an empty name.
    EXPECT_EQ(device.addColorSpace(zkPDFColorSpaceABC::kDeviceRGB).getStringSTL(), "/Cs1");
    EXPECT_EQ(device.addColorSpace(zkPDFColorSpaceABC::kDeviceRGB).getStringSTL(), "/Cs1");
    EXPECT_EQ(device.addColorSpace(zkPDFColorSpaceABC::kDeviceCMYK).getStringSTL(), "/Cs2");
    EXPECT_EQ(device.addColorSpace(zkPDFColorSpaceABC::kICCBased).getStringSTL(), "");
    EXPECT_EQ(device.addFillAlpha(0.5).getStringSTL(), "/Gs1");
    EXPECT_EQ(device.addStrokeAlpha(0.5).getStringSTL(), "/Gs2");
    device.close();
    EXPECT_NE(file(device).find("<< /Type /ExtGState /ca 0.5 >>"), std::string::npos);
}

TEST(zkDevicePDF, OutputSizeAndDocumentTexts)
{
    zkSettings settings;
    zkDictionary metadata;
    metadata.addProperty(zkDictionary::kKeyPDFTitle, zkString_v3(L"Sales"));
    zkDevicePDF device(settings, zkSize2D(100.4, 50.5), metadata);
    device.open();
    device.close();
    zkStreamBinary stream;
    device.getOutput(stream);
    EXPECT_EQ(stream.getImageProperties().getImageFormatID(), zkImageProperties::kImageFormatPDF);
    // The image properties hold whole numbers rounded to the nearest: 100.4 becomes 100 and 50.5
    // becomes 51.
    EXPECT_EQ(stream.getImageProperties().getWidth(), 100UL);
    EXPECT_EQ(stream.getImageProperties().getHeight(), 51UL);
    // Texts are written as hex strings, two digits for each byte: S is 53, a is 61.
    EXPECT_NE(file(device).find(" /Title <53616c6573>"), std::string::npos);

    // A text that was never given leaves out its entry altogether.
    zkDevicePDF plain(settings, zkSize2D(10, 10), zkDictionary());
    plain.open();
    plain.close();
    EXPECT_EQ(file(plain).find("/Title"), std::string::npos);
}

TEST(zkDevicePDF, AskedProtectionIsRefusedNotDropped)
{
    zkSettings settings;
    struct {
        long key;
        char const* value;
    } const cases[] = {
        {zkDictionary::kKeyPDFOwnerPassword, "owner"},
        {zkDictionary::kKeyPDFUserPassword, "user"},
        {zkDictionary::kKeyPDFAllowsPrinting, "false"},
        {zkDictionary::kKeyPDFAllowsCopying, "0"},
    };
    for (auto const& c : cases) {
        zkDictionary metadata;
        metadata.addProperty(c.key, zkString_v3(c.value));
        // Construction sits outside the try block, so the refusal must come from open and not from
        // the constructor.
        zkDevicePDF device(settings, zkSize2D(10, 10), metadata);
        try {
            device.open();
            ADD_FAILURE() << c.key;
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kFileImageFormatNotSupported);
        }
    }
    // Allowing printing restricts nothing, so metadata that merely mentions a protection key must
    // not block the device.
    zkDictionary allowed;
    allowed.addProperty(zkDictionary::kKeyPDFAllowsPrinting, zkString_v3("true"));
    allowed.addProperty(zkDictionary::kKeyPDFOwnerPassword, zkString_v3(""));
    zkDevicePDF device(settings, zkSize2D(10, 10), allowed);
    EXPECT_NO_THROW(device.open());
}
