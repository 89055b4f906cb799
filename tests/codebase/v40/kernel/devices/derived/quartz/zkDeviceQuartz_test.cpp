// The v40 CoreGraphics device's life cycle: contexts, views, document information and the
// two kinds of output.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <zkplatform/quartz_canvas.h>
#include <zkplatform/quartz_pdfdoc.h>

#include "zkDeviceFactory.h"
#include "zkDeviceQuartz.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkObjView2D.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"

#include "../../../drawing/objects/zkObjectTestSupport.h"
#include "zkQuartzTestSupport.h"

using namespace zkGRAPH;
using zkQuartzTest::errorOf;

namespace {

// The wanted format travels in the stream's own properties, and getOutput reads it from there, so
// the ID has to be set before the stream is made. Width and height are left unset here because
// getOutput fills them in.
zkStreamBinary streamOf(long imageFormatID)
{
    zkImageProperties properties;
    properties.setImageFormatID(imageFormatID);
    return zkStreamBinary(properties);
}

// A device opened on a drawing that fills a red square at (2, 3), top-down, 4 points wide.
struct RedSquare {
    // The order of calls matters: the bitmap flag is set before open, the context is drawn into
    // between open and close, and close comes before any output, since an unfinished drawing has
    // none. When the constructor returns, the device is finished and can be asked for output.
    explicit RedSquare(zkSize2D const& size, zkDictionary const& metadata = zkDictionary(),
                       bool isBitmap = false)
        : device(settings, size, metadata)
    {
        device.setIsBitmap(isBitmap);
        device.open();
        device.getContext()->setFillRGBA(1, 0, 0, 1);
        device.getContext()->fillRect({2, 3, 4, 4});
        device.close();
    }
    // Makes a new stream per call and leaves the device closed as it was, so one drawing can be
    // read as pixels and as a document in turn.
    std::vector<std::uint8_t> raw() const
    {
        zkStreamBinary stream = streamOf(zkImageProperties::kImageFormatRaw);
        device.getOutput(stream);
        return stream.getData();
    }
    // Parses the bytes without giving a password, so a document with a user password comes back
    // still locked. The result may be null, which callers that go on to use the pages check first.
    std::unique_ptr<zkplatform::PdfDocument> pdf() const
    {
        zkStreamBinary stream = streamOf(zkImageProperties::kImageFormatPDF);
        device.getOutput(stream);
        return zkplatform::PdfDocument::createFromData(stream.getData().data(),
                                                       stream.getData().size());
    }
    // Declared before device because members are initialised in order of declaration, and the
    // device's constructor is handed these settings.
    zkSettings settings;
    zkDeviceQuartz device;
};

// Expects tightly packed rows of four bytes a pixel, the top row first, and does no range check,
// so x and y must lie on the page. With a width of 10, pixel (3, 4) starts at byte (4 * 10 + 3) *
// 4 = 172.
std::array<int, 4> pixel(std::vector<std::uint8_t> const& raw, std::size_t width, std::size_t x,
                         std::size_t y)
{
    std::uint8_t const* p = &raw[(y * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

} // namespace

// Whole pixels, half up: 10.5 x 10.4 points are 11 x 10 pixels of 44 bytes a row; an
// empty drawing is transparent black.
TEST(zkDeviceQuartz, RawOutputIsThePageInWholePixels)
{
    zkSettings const settings;
    zkDeviceQuartz device(settings, zkSize2D(10.5, 10.4), zkDictionary());
    EXPECT_EQ(device.getClassID(), zkDevice_ABC::kDeviceQuartz);
    device.open();
    device.close();
    zkStreamBinary stream = streamOf(zkImageProperties::kImageFormatRaw);
    device.getOutput(stream);
    EXPECT_EQ(stream.getImageProperties().getWidth(), 11ul);
    EXPECT_EQ(stream.getImageProperties().getHeight(), 10ul);
    EXPECT_EQ(stream.getImageProperties().getImageFormatID(), zkImageProperties::kImageFormatRaw);
    ASSERT_EQ(stream.getNumOfBytes(), 440ul);
    EXPECT_TRUE(std::all_of(stream.getData().begin(), stream.getData().end(),
                            [](unsigned char b) { return b == 0; }));
}

// Both contexts give the same page, top-down, as a one-page document of the drawing's size.
TEST(zkDeviceQuartz, PDFAndBitmapContextsDrawTheSamePage)
{
    // The flag is the sole difference between the two rounds, so the same expectations hold for a
    // drawing recorded as PDF and for one painted straight into pixels.
    for (bool const isBitmap : {false, true}) {
        SCOPED_TRACE(isBitmap);
        RedSquare const drawing(zkSize2D(10, 12), zkDictionary(), isBitmap);
        std::vector<std::uint8_t> const raw = drawing.raw();
        // 10 x 12 pixels of four bytes. The assertion stops the test here on a wrong size, before
        // pixel() indexes the buffer.
        ASSERT_EQ(raw.size(), 480u);
        // The square covers columns 2 to 5 and rows 3 to 6. These four probes also catch a page
        // turned upside down: the square would then fill rows 5 to 8, leaving (3, 4) blank and
        // painting (3, 8).
        EXPECT_EQ(pixel(raw, 10, 3, 4), (std::array<int, 4>{255, 0, 0, 255}));
        EXPECT_EQ(pixel(raw, 10, 5, 6)[3], 255);
        EXPECT_EQ(pixel(raw, 10, 3, 8)[3], 0);
        EXPECT_EQ(pixel(raw, 10, 1, 4)[3], 0);
        std::unique_ptr<zkplatform::PdfDocument> const pdf = drawing.pdf();
        ASSERT_TRUE(pdf);
        EXPECT_EQ(pdf->pageCount(), 1);
        // Pages are numbered from 1 here, and the box is in points, equal to the drawing size
        // without rounding.
        EXPECT_EQ(pdf->mediaBox(1).width, 10.0);
        EXPECT_EQ(pdf->mediaBox(1).height, 12.0);
    }
}

// The PDF stream and raw pixels are all there is: every other format fails once its size
// is set; so does output before the drawing is closed.
TEST(zkDeviceQuartz, OtherFormatsHaveNoOutput)
{
    RedSquare const drawing(zkSize2D(6, 5));
    for (long const format :
         {zkImageProperties::kImageFormatPNG, zkImageProperties::kImageFormatJPG,
          zkImageProperties::kImageFormatTIF, zkImageProperties::kImageFormatGIF,
          zkImageProperties::kImageFormatBMP, zkImageProperties::kImageFormatSVG}) {
        zkStreamBinary stream = streamOf(format);
        // The failure comes after the properties were updated: the stream then knows the width of
        // 6 and keeps the format it was asked for, but holds no bytes.
        EXPECT_EQ(errorOf([&] { drawing.device.getOutput(stream); }), zkErrorConstants::kNullPointer)
            << format;
        EXPECT_EQ(stream.getImageProperties().getWidth(), 6ul);
        EXPECT_EQ(stream.getImageProperties().getImageFormatID(), format);
        EXPECT_TRUE(stream.isEmpty());
    }
    zkSettings const settings;
    // Neither opened nor closed, so even the two supported formats have nothing to deliver and
    // fail with the same error as an unsupported one.
    zkDeviceQuartz unopened(settings, zkSize2D(6, 5), zkDictionary());
    for (long const format : {zkImageProperties::kImageFormatPDF, zkImageProperties::kImageFormatRaw}) {
        zkStreamBinary stream = streamOf(format);
        EXPECT_EQ(errorOf([&] { unopened.getOutput(stream); }), zkErrorConstants::kNullPointer);
    }
}

// Document information and permissions come from the metadata alone; a password the
// metadata gives protects the document, yet its pixels are still the page's.
TEST(zkDeviceQuartz, DocumentInformationPasswordsAndPermissions)
{
    zkDictionary titled;
    titled.addProperty(zkDictionary::kKeyPDFTitle, "Quarterly figures");
    RedSquare const plain(zkSize2D(8, 8), titled);
    zkStreamBinary stream = streamOf(zkImageProperties::kImageFormatPDF);
    plain.device.getOutput(stream);
    // The title is looked for in the undecoded file, which works because this document is not
    // encrypted and the title stands in it as plain text. A key without metadata, such as the
    // author, must not be written at all.
    std::string const bytes(stream.getData().begin(), stream.getData().end());
    EXPECT_NE(bytes.find("Quarterly figures"), std::string::npos);
    EXPECT_EQ(bytes.find("/Author"), std::string::npos);
    EXPECT_FALSE(plain.pdf()->isEncrypted());

    zkDictionary noPrinting;
    // Forbidding printing is enough to encrypt the document though no password is given, because
    // PDF keeps its permission flags in the encryption dictionary. Permissions that the metadata
    // does not mention stay granted, as copying shows.
    noPrinting.addProperty(zkDictionary::kKeyPDFAllowsPrinting, false);
    RedSquare const restricted(zkSize2D(8, 8), noPrinting);
    EXPECT_TRUE(restricted.pdf()->isEncrypted());
    EXPECT_FALSE(restricted.pdf()->allowsPrinting());
    EXPECT_TRUE(restricted.pdf()->allowsCopying());

    zkDictionary locked;
    locked.addProperty(zkDictionary::kKeyPDFUserPassword, "open sesame");
    locked.addProperty(zkDictionary::kKeyPDFOwnerPassword, "owner");
    locked.addProperty(zkDictionary::kKeyPDFEncryptionKeyLength, 128l);
    RedSquare const secret(zkSize2D(8, 8), locked);
    EXPECT_FALSE(secret.pdf()->isUnlocked());
    EXPECT_EQ(pixel(secret.raw(), 8, 3, 4), (std::array<int, 4>{255, 0, 0, 255}));
    // Nor does the device's dump show them.
    std::string const dump = secret.device.serialize(2, 3, 2, 0, zkString_v3()).getStringSTL();
    EXPECT_EQ(dump.find("open sesame"), std::string::npos);
    // The line break limits the match to a value that ends its line, so the word may still occur
    // elsewhere in the dump without failing the test.
    EXPECT_EQ(dump.find("owner\n"), std::string::npos);
    EXPECT_NE(dump.find("9107: ********"), std::string::npos);
    EXPECT_NE(dump.find("mDoAddShadow:"), std::string::npos);
    EXPECT_NE(dump.find("mDrawingSize"), std::string::npos);
    // With 0 instead of 2 as the third argument the dump is empty.
    EXPECT_EQ(secret.device.serialize(2, 3, 0, 0, zkString_v3()).getStringSTL(), "");
}

// A view clips everything drawn after it until close, which restores every view still
// open; null and empty views open nothing.
TEST(zkDeviceQuartz, ViewsStayOpenUntilClose)
{
    // A view is bounded by what it holds.
    zkObjectTest::Drawing drawing("<view><rect width='5' height='10'/></view>"
                                  "<view><rect width='10' height='4'/></view><view/>");
    auto const left = drawing.build<zkObjView2D>(0);
    auto const top = drawing.build<zkObjView2D>(1);
    auto const empty = drawing.build<zkObjView2D>(2);
    zkSettings const settings;
    zkDeviceQuartz device(settings, zkSize2D(10, 10), zkDictionary());
    device.open();
    // Neither call may leave a clip behind, which the counter shows: it must still be missing
    // after both and appear once a view with content is opened.
    device.openView(nullptr);
    device.openView(empty.get());
    EXPECT_FALSE(device.getClipping().hasCounter());
    // The two clips intersect: 5 x 10 and 10 x 4 leave columns 0 to 4 of rows 0 to 3. Of the blue
    // page, (2, 1) therefore survives, (7, 1) is cut by the first view and (2, 6) by the second.
    device.openView(left.get());
    device.openView(top.get());
    EXPECT_TRUE(device.getClipping().hasCounter());
    device.getContext()->setFillRGBA(0, 0, 1, 1);
    device.getContext()->fillRect({0, 0, 10, 10});
    // No view is closed beforehand; close has to unwind both of them, after which the counter is
    // gone again.
    device.close();
    EXPECT_FALSE(device.getClipping().hasCounter());
    zkStreamBinary stream = streamOf(zkImageProperties::kImageFormatRaw);
    device.getOutput(stream);
    EXPECT_EQ(pixel(stream.getData(), 10, 2, 1)[2], 255);
    EXPECT_EQ(pixel(stream.getData(), 10, 7, 1)[3], 0);
    EXPECT_EQ(pixel(stream.getData(), 10, 2, 6)[3], 0);
}

// A space that cannot hold RGBA pixels still makes the document.
TEST(zkDeviceQuartz, ACMYKDrawingHasAPDFButNoPixels)
{
    // Derives from the device to replace mColorSpace, inheriting the constructors so that it is
    // built just like the real one.
    struct CMYKDevice : zkDeviceQuartz {
        using zkDeviceQuartz::zkDeviceQuartz;
        void useCMYK()
        {
            mColorSpace = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericCMYK);
        }
    };
    zkSettings const settings;
    CMYKDevice device(settings, zkSize2D(5, 5), zkDictionary());
    device.open();
    // Switched after open and before close: the PDF context already exists by then, so the
    // document can still be finished, while the pixels asked for later meet the CMYK space and
    // fail.
    device.useCMYK();
    device.close();
    zkStreamBinary pdf = streamOf(zkImageProperties::kImageFormatPDF);
    device.getOutput(pdf);
    EXPECT_FALSE(pdf.isEmpty());
    zkStreamBinary raw = streamOf(zkImageProperties::kImageFormatRaw);
    EXPECT_EQ(errorOf([&] { device.getOutput(raw); }), zkErrorConstants::kNullPointer);

    CMYKDevice bitmap(settings, zkSize2D(5, 5), zkDictionary());
    bitmap.setIsBitmap(true);
    // Here the space is switched before there is any context, so creating the bitmap context is
    // itself what fails. The device must then be left with a null context rather than a half-made
    // one.
    bitmap.useCMYK();
    EXPECT_EQ(errorOf([&] { bitmap.createBitmapContext(); }), zkErrorConstants::kNullPointer);
    EXPECT_EQ(bitmap.getContext(), nullptr);
}

TEST(zkDeviceQuartz, TheKernelFetchesFromThisDeviceByDefault)
{
    zkSettings const settings;
    // The factory returns the abstract type, so the class ID is what tells which device was made.
    // Nothing is configured on it, which makes the bitmap flag seen below the default.
    std::unique_ptr<zkDevice_ABC> const device =
        zkDeviceFactory::createFetchDevice(settings, zkSize2D(3, 4), zkDictionary());
    ASSERT_TRUE(device);
    EXPECT_EQ(device->getClassID(), zkDevice_ABC::kDeviceQuartz);
    EXPECT_FALSE(device->getIsBitmap());
    EXPECT_EQ(device->getDrawingHeight(), 4.0);
}

// A protected document opens only with its password, and then shows the raw pixels.
TEST(zkDeviceQuartz, AProtectedDocumentOpensWithItsPasswordAlone)
{
    zkDictionary locked;
    locked.addProperty(zkDictionary::kKeyPDFUserPassword, "open sesame");
    locked.addProperty(zkDictionary::kKeyPDFOwnerPassword, "owner");
    RedSquare const secret(zkSize2D(8, 8), locked);
    zkStreamBinary stream = streamOf(zkImageProperties::kImageFormatPDF);
    // Both attempts below read this one stream, so the password is all that differs between the
    // refusal and the success.
    secret.device.getOutput(stream);
    EXPECT_FALSE(zkQuartzTest::RenderedPDF(stream.getData()).isChecked);
    zkQuartzTest::RenderedPDF const opened(stream.getData(), "open sesame");
    ASSERT_TRUE(opened.isChecked) << opened.log;
    ASSERT_EQ(opened.width, 8ul);
    EXPECT_EQ(opened.at(3, 4), (std::array<int, 3>{255, 0, 0}));
    // Outside the square the rendered page shows white paper, where the raw pixels would be
    // transparent.
    EXPECT_EQ(opened.at(1, 1), (std::array<int, 3>{255, 255, 255}));
}
