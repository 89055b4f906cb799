// Colours, texture images and text lines of the v40 appearance as the drawing layer's
// objects.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>


#include "zkColor.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkQuartzColor.h"
#include "zkQuartzImage.h"
#include "zkQuartzTestSupport.h"
#include "../svg/zkSVGTestSupport.h"
#include "zkQuartzText.h"
#include "zkTextLine.h"
#include "zkTextureImage.h"
#include "zkTransform2D.h"

using namespace zkGRAPH;
using zkplatform::ColorSpaceName;
using zkQuartzTest::base64Of;
using zkQuartzTest::Built;
using zkQuartzTest::space;

namespace {

using Texture = Built<zkTextureImage>;

// An errorID of 0 stands for nothing thrown, so comparing it with an expected error constant also
// fails when the call unexpectedly succeeds.
struct Failure {
    long errorID = 0;
    std::string function, info;
};

// Runs make and copies what the exception says into plain values, which outlive the handler. Only
// zkException is caught; another type passes through and fails the test by itself.
template <typename F>
Failure failureOf(F const& make)
{
    try {
        make();
    } catch (zkException const& e) {
        return {e.getErrorID(), e.getFunctionName(), e.getInfo().toString().getStringSTL()};
    }
    return {};
}

using zkQuartzTest::TempFile;

// Three samples a pixel, all 128 and without alpha, so a side of 10 takes 300 bytes. Any
// transparency found in the loaded image therefore comes from the texture's opacity and not from
// the file.
std::vector<unsigned char> greyPNG(unsigned long side)
{
    return zkSVGTest::pngOf(side, side, std::vector<unsigned char>(side * side * 3, 128));
}

} // namespace

TEST(zkQuartzColor, ComponentsPerColourSpace)
{
    // Four different values, so that swapped components would show; the last is the opacity.
    zkColor const color(0.2, 0.4, 0.6, 0.5);
    struct Case {
        ColorSpaceName space;
        std::vector<double> components;
    };
    // Opacity follows the colour's own components, which gives 4 values for RGB, 5 for CMYK and 2
    // for grey. The CMYK and grey values are taken from the colour's own conversion, so the test
    // checks that it is used, not its formula.
    Case const cases[] = {
        {ColorSpaceName::GenericRGB, {0.2, 0.4, 0.6, 0.5}},
        {ColorSpaceName::SRGB, {0.2, 0.4, 0.6, 0.5}},
        {ColorSpaceName::GenericCMYK,
         {color.getCMYKCyan(), color.getCMYKMagenta(), color.getCMYKYellow(),
          color.getCMYKBlack(), 0.5}},
        {ColorSpaceName::GenericGray, {color.getGrayValue(), 0.5}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(int(c.space));
        auto const colorSpace = space(c.space);
        zkQuartzColor const quartz(colorSpace, color);
        // Has to hold before the loop, which reads through a bare pointer and has no other bound.
        ASSERT_EQ(quartz.getComponents().size(), c.components.size());
        for (std::size_t i = 0; i < c.components.size(); ++i)
            EXPECT_FLOAT_EQ(quartz.getComponentsPtr()[i], float(c.components[i])) << i;
        EXPECT_EQ(quartz.getColorRef().components(), quartz.getComponents());
    }
    // An empty optional is how a missing colour space arrives; the constructor must refuse it
    // rather than build a colour without one.
    std::optional<zkplatform::DrawColorSpace> const none;
    EXPECT_EQ(failureOf([&] { zkQuartzColor(none, color); }).errorID,
              zkErrorConstants::kInvalidColorSpace);
}

TEST(zkQuartzImage, AFileOrEmbeddedPNGAndItsOpacity)
{
    auto const rgb = space(ColorSpaceName::GenericRGB);
    TempFile const file("quartz-image.png", greyPNG(10));
    struct Case {
        std::string attributes, children;
        int alpha;  // of every pixel
    };
    // Each opacity is checked as the alpha it leaves: 0.25 * 255 = 63.75 is expected as 64 and 0.5
    // * 255 = 127.5 as 128, with a tolerance of 1 for rounding. The first two cases read a file,
    // the others the same picture embedded as base64.
    Case const cases[] = {
        {" source=\"" + file.hfs() + "\"", "", 255},
        // 100 mask samples of 255 x 0.75 let a quarter through.
        {" source=\"" + file.hfs() + "\" opacity=\"0.25\"", "", 64},
        {"", "<image_data>" + base64Of(greyPNG(10)) + "</image_data>", 255},
        {" opacity=\"0.5\"", "<image_data>" + base64Of(greyPNG(10)) + "</image_data>", 128},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes + c.children.substr(0, 12));
        Texture const texture("texture_image", c.attributes, c.children);
        zkQuartzImage const image(rgb, &texture.value);
        EXPECT_FALSE(image.isOpaquePDF());
        EXPECT_EQ(image.getSize().getWidth(), 10.0);
        EXPECT_EQ(image.getSize().getHeight(), 10.0);
        // 10 x 10 pixels of four bytes, so index 3 is the first pixel's alpha and index 399 the
        // last one's.
        ASSERT_EQ(image.getImageRef().pixels().size(), 400u);
        EXPECT_NEAR(image.getImageRef().pixels()[3], c.alpha, 1);
        EXPECT_NEAR(image.getImageRef().pixels()[399], c.alpha, 1);
    }
}

// An opaque PDF stays a vector page; a translucent one becomes the page's pixels.
TEST(zkQuartzImage, APDFFileIsAPageOrItsPixels)
{
    auto const rgb = space(ColorSpaceName::GenericRGB);
    TempFile const file("quartz-image.pdf", zkQuartzTest::pagePDF(30, 20));
    Texture const opaque("texture_image", " source=\"" + file.hfs() + "\"");
    zkQuartzImage const page(rgb, &opaque.value);
    EXPECT_TRUE(page.isOpaquePDF());
    EXPECT_EQ(page.getPDFPageRef(), 1);
    EXPECT_EQ(page.getSize().getWidth(), 30.0);
    EXPECT_EQ(page.getSize().getHeight(), 20.0);
    // A texture kept as a vector page has no image, so callers must ask isOpaquePDF before
    // choosing between getPDFPageRef and getImageRef.
    EXPECT_EQ(failureOf([&] { page.getImageRef(); }).errorID, zkErrorConstants::kNullPointer);

    // The same file with nothing changed but the opacity, which alone turns the page into an image
    // of one pixel per point, 30 x 20.
    Texture const half("texture_image", " source=\"" + file.hfs() + "\" opacity=\"0.5\"");
    zkQuartzImage const pixels(rgb, &half.value);
    EXPECT_FALSE(pixels.isOpaquePDF());
    ASSERT_EQ(pixels.getImageRef().width(), 30u);
    std::vector<std::uint8_t> const& px = pixels.getImageRef().pixels();
    // The first byte falls to half along with the alpha, as a full sample does in pixels whose
    // colours are multiplied by their alpha.
    EXPECT_NEAR(px[0], 128, 2);
    EXPECT_NEAR(px[3], 128, 2);
    EXPECT_EQ(pixels.getImageRef().height(), 20u);
    EXPECT_NE(pixels.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL().find("mOpacity"),
              std::string::npos);
}

// A texture does not ask its PDF's permissions: one that forbids printing is drawn. One that
// needs a password has no page to draw, and bytes that give no document none at all.
TEST(zkQuartzImage, APDFFileIsDrawnWhateverItForbids)
{
    auto const rgb = space(ColorSpaceName::GenericRGB);
    zkplatform::PdfDocumentInfo noPrinting;
    // An owner password without a user password restricts the document but lets it be opened
    // without asking, so the page can be had.
    noPrinting.ownerPassword = "owner";
    noPrinting.allowsPrinting = false;
    TempFile const restricted("quartz-image-restricted.pdf", zkQuartzTest::pagePDF(30, 20, noPrinting));
    Texture const drawn("texture_image", " source=\"" + restricted.hfs() + "\"");
    zkQuartzImage const page(rgb, &drawn.value);
    EXPECT_TRUE(page.isOpaquePDF());
    EXPECT_EQ(page.getSize().getWidth(), 30.0);

    zkplatform::PdfDocumentInfo locked;
    locked.userPassword = "secret";
    TempFile const lockedFile("quartz-image-locked.pdf", zkQuartzTest::pagePDF(30, 20, locked));
    // Begins with a PDF header, so it passes for a PDF by its first bytes and fails only when a
    // document is to be made from it.
    TempFile const damaged("quartz-image-damaged.pdf", {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', 'x'});
    for (TempFile const* file : {&lockedFile, &damaged}) {
        SCOPED_TRACE(file->hfs());
        Texture const texture("texture_image", " source=\"" + file->hfs() + "\"");
        Failure const failure = failureOf([&] { zkQuartzImage(rgb, &texture.value); });
        EXPECT_EQ(failure.errorID, zkErrorConstants::kNullPointer);
        // The error code is the same for both files, so the info has to carry the path by which a
        // user can find the culprit.
        EXPECT_EQ(failure.info, "source: " + file->hfs() + "\n");
    }
}

TEST(zkQuartzImage, FailuresNameTheirCause)
{
    auto const rgb = space(ColorSpaceName::GenericRGB);
    TempFile const text("quartz-image.txt", {'h', 'e', 'l', 'l', 'o'});
    std::vector<unsigned char> png = greyPNG(10);
    // Half the file keeps the PNG signature at its start, so the type is still recognised and the
    // failure is a premature end rather than an unknown type.
    png.resize(png.size() / 2);
    TempFile const cut("quartz-image-cut.png", png);
    // A path to a file that is never created.
    std::string const missing = TempFile::hfsOf(testing::TempDir() + "no-such-picture.png");
    struct Case {
        std::string attributes, children;
        long errorID;
        std::string info;
    };
    // Failures of a file name it in their info, while embedded data has no source to name and
    // leaves the info empty.
    Case const cases[] = {
        {" source=\"" + missing + "\"", "", zkErrorConstants::kFileNotFound,
         "source: " + missing + "\n"},
        {" source=\"" + text.hfs() + "\"", "", zkErrorConstants::kFileUnknownType,
         "source: " + text.hfs() + "\n"},
        {" source=\"" + cut.hfs() + "\"", "", zkErrorConstants::kFileUnexpectedEOF,
         "source: " + cut.hfs() + "\n"},
        // The markup reader lets only PNG data in base64 through; those bytes must be there
        // and be a PNG.
        {"", "<image_data></image_data>", zkErrorConstants::kNotEnoughData, ""},
        {"", "<image_data>QUJD</image_data>", zkErrorConstants::kNullPointer, ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes + c.children);
        Texture const texture("texture_image", c.attributes, c.children);
        Failure const failure = failureOf([&] { zkQuartzImage(rgb, &texture.value); });
        EXPECT_EQ(failure.errorID, c.errorID);
        EXPECT_EQ(failure.info, c.info);
    }
}

TEST(zkQuartzText, MatrixAndAnInvisibleDrawingMode)
{
    zkQuartzTest::Pixels pixels(4, 4);
    zkplatform::DrawCanvas* context = pixels.canvas.get();
    zkTextLine const line;
    zkQuartzText text(line);
    // The context starts with a flipped text matrix, so that the test can tell a restored matrix
    // from an identity one.
    context->setTextMatrix(zkplatform::DrawTransform::scaling(1, -1));
    // Must come before setTextMatrix, which overwrites the context's matrix; restoreTextMatrix can
    // bring back only what was saved here.
    text.saveTextMatrix(context);
    text.setTextMatrix(context, zkTransform2D(2, 0, 0, 2, 5, 6));
    // The vertical scale arrives negated, 2 becoming -2, which keeps glyphs upright on a page
    // whose y axis points down. The horizontal scale and the translation (5, 6) pass through
    // unchanged.
    zkplatform::DrawTransform const set = context->textMatrix();
    EXPECT_DOUBLE_EQ(set.a, 2);
    EXPECT_DOUBLE_EQ(set.d, -2);
    EXPECT_DOUBLE_EQ(set.tx, 5);
    EXPECT_DOUBLE_EQ(set.ty, 6);
    text.restoreTextMatrix(context);
    EXPECT_DOUBLE_EQ(context->textMatrix().d, -1);
    EXPECT_DOUBLE_EQ(context->textMatrix().tx, 0);
    text.setDrawingMode(context);
    // The context is told to draw text invisibly even though the text line itself asks for the
    // regular mode, so the two answers differ on purpose.
    EXPECT_EQ(context->textDrawingMode(), zkplatform::TextDrawingMode::Invisible);
    EXPECT_TRUE(text.useRegularDrawingMode());
    EXPECT_NE(text.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL().find(
                  "mUseRegularDrawingMode"),
              std::string::npos);
}
