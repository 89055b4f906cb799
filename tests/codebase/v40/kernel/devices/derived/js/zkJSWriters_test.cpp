#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkColor.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkFill_v3.h"
#include "zkImageProperties.h"
#include "zkJSFormat.h"
#include "zkJSGradient.h"
#include "zkJSImage.h"
#include "zkJSPattern.h"
#include "zkJSText.h"
#include "zkLength.h"
#include "zkMetadata_v3.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkTextRun.h"
#include "zkTransform2D.h"

using namespace zkGRAPH;

namespace {

zkColor rgba(unsigned long r, unsigned long g, unsigned long b, double alpha)
{
    return zkColor(r, g, b, alpha);
}

TEST(zkJSFormat, ValueTexts)
{
    struct Case {
        std::string text, expected;
    } const cases[] = {
        {zkJSFormat::toColor(rgba(255, 0, 128, 1.0)), "\"#ff0080\""},
        {zkJSFormat::toColor(rgba(255, 0, 128, 0.5)), "\"rgba(255,0,128,0.5)\""},
        {zkJSFormat::toColor(rgba(0, 0, 0, 0.123456)), "\"rgba(0,0,0,0.1235)\""},
        {zkJSFormat::toRect(zkRect2D(1.5, 2, 300, 200.25)), "(1.5,2,300,200.25)"},
        {zkJSFormat::toArray({}), "()"},
        {zkJSFormat::toArray({1, 0.00004, -12.34567}), "(1,0,-12.3457)"},
        {zkJSFormat::toTransform(zkTransform2D()), "(1,0,0,1,0,0)"},
        {zkJSFormat::toTransform(zkTransform2D(2, 0, 0, 3, 10.5, -4)), "(2,0,0,3,10.5,-4)"},
        {zkJSFormat::toPoint(zkPoint2D(0.123456, 250000)), "(0.1235,250000)"},
        {zkJSFormat::toHexCode({0x41, 0xff}), "&#x0041;&#x00ff;"},
        {zkJSFormat::toHexCode({}), ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

zkColorGradientStop_v3 stop(unsigned char r, unsigned char g, unsigned char b, double alpha,
                            double offset)
{
    return zkColorGradientStop_v3(rgba(r, g, b, alpha), offset);
}

TEST(zkJSGradient, EachGradientIsANewVariableAndItsStopsGoToTheLatest)
{
    zkColorGradientLinear_v3 const linear(stop(255, 0, 0, 1, 0), stop(0, 0, 255, 0.5, 1), 0.0,
                                          true, zkFill_v3(), zkMetadata_v3());
    zkColorGradientRadial_v3 const radial(stop(255, 255, 255, 1, 0), stop(0, 0, 0, 1, 0.75),
                                          zkPoint2D(0.5, 0.5), zkPoint2D(0.25, 0.5), 1.0, false,
                                          zkFill_v3(), zkMetadata_v3());
    zkRect2D const rect(0, 0, 200, 100);
    zkJSGradient writer;
    zkString_v3 const context("c");
    EXPECT_EQ(writer.getCreateGradient(false, context, linear, rect),
              "var gradient1 = c.createLinearGradient(0,0,200,0);\n");
    EXPECT_EQ(writer.getColorStops(false, linear.getGradients()),
              "gradient1.addColorStop(0,\"#ff0000\");\n"
              "gradient1.addColorStop(1,\"rgba(0,0,255,0.5)\");\n");
    // The inner circle sits at the focal point, a quarter in from the left.
    EXPECT_EQ(writer.getCreateGradient(true, context, radial, rect),
              "var gradient2=c.createRadialGradient(50,50,0,100,50,111.803);");
    EXPECT_EQ(writer.getColorStops(true, radial.getGradients()),
              "gradient2.addColorStop(0,\"#ffffff\");gradient2.addColorStop(0.75,\"#000000\");");
    EXPECT_EQ(writer.getName(), "gradient2");
}

TEST(zkJSPatternAndImage, PicturesAndTheirPatterns)
{
    zkJSImage image;
    zkJSPattern pattern;
    zkString_v3 const context("c");
    EXPECT_EQ(image.getNewImage(false), "var image1 = new Image();\n");
    EXPECT_EQ(image.getSourcePrefix(false) + zkJSImage::getBase64Prefix(zkImageProperties::kImageFormatPNG) +
                  "iVBO" + zkJSImage::getSourcePostfix(false),
              "image1.src = \"data:image/png;base64,iVBO\";\n\n");
    EXPECT_EQ(image.getDrawImage(10, 20.5), "drawImage(image1,10,20.5)");
    EXPECT_EQ(pattern.getCreatePattern(false, context, image.getName()),
              "var pattern1 = c.createPattern(image1,\"repeat\");\n");
    EXPECT_EQ(image.getNewImage(true), "var image2=new Image();");
    EXPECT_EQ(image.getSourcePrefix(true) + zkJSImage::getSourcePostfix(true), "image2.src=\"\";");
    EXPECT_EQ(image.getDrawImage(0, 0, 64.25, 32), "drawImage(image2,0,0,64.25,32)");
    EXPECT_EQ(pattern.getCreatePattern(true, context, image.getName()),
              "var pattern2=c.createPattern(image2,\"repeat\");");

    struct Case {
        long format;
        char const* prefix;
    } const formats[] = {
        {zkImageProperties::kImageFormatPNG, "data:image/png;base64,"},
        {zkImageProperties::kImageFormatJPG, "data:image/jpeg;base64,"},
        {zkImageProperties::kImageFormatTIF, "data:image/tiff;base64,"},
        {zkImageProperties::kImageFormatGIF, "data:image/gif;base64,"},
        {zkImageProperties::kImageFormatBMP, "data:image/bmp;base64,"},
        {zkImageProperties::kImageFormatPDF, "data:image/pdf;base64,"},
        {zkImageProperties::kImageFormatSVG, "data:image/;base64,"},
    };
    for (auto const& c : formats)
        EXPECT_EQ(zkJSImage::getBase64Prefix(c.format), c.prefix) << c.format;
}

zkTextRun runOf(std::wstring const& text, std::vector<zkString_v3> const& families, long style)
{
    zkTextFont const font(zkFontFamily(families), zkFontSize(zkLength(12.5, zkLength::kUnitNumber)),
                          zkFontStyle(style));
    zkTextRun run(zkString_v3(text), font, zkTextPaint(), zkTextStroke(), zkTextKerning({}, {}, {}, {}));
    run.calculateRelativeBounds();
    run.setStartPoint(0, zkPoint2D(10.5, 20));
    return run;
}

TEST(zkJSText, FontsAndTextsAreScriptStrings)
{
    struct Case {
        std::wstring text;
        std::vector<zkString_v3> families;
        long style;
        char const* font;
        char const* fill;
    } const cases[] = {
        {L"Units", {zkString_v3("Helvetica"), zkString_v3("sans-serif")}, zkFontStyle::kPlain,
         "\"12.5px 'Helvetica','sans-serif'\"", "fillText(\"Units\",10.5,20)"},
        {L"a \"b\"", {zkString_v3("Times")}, zkFontStyle::kBold, "\"bold 12.5px 'Times'\"",
         "fillText(\"a \\u0022b\\u0022\",10.5,20)"},
        {L"</script>", {zkString_v3("A\"B'C")}, zkFontStyle::kItalic,
         "\"italic 12.5px 'A\\\"B\\\\'C'\"", "fillText(\"\\u003c/script\\u003e\",10.5,20)"},
    };
    for (auto const& c : cases) {
        zkTextRun const run = runOf(c.text, c.families, c.style);
        EXPECT_EQ(zkJSText::getFont(run), c.font);
        EXPECT_EQ(zkJSText::getTextFill(run, 0), c.fill);
        std::string stroke = c.fill;
        stroke.replace(0, 4, "stroke");
        EXPECT_EQ(zkJSText::getTextStroke(run, 0), stroke);
    }
}

TEST(zkJSText, GlyphsAtTheirPositions)
{
    zkTextRun run = runOf(L"ab", {zkString_v3("Helvetica")}, zkFontStyle::kPlain);
    run.setDoSplitIntoGlyphs(true);
    run.calculateRelativeGlyphBounds();
    zkPath2D path;
    path.moveTo(zkPoint2D(10, 20));
    path.lineTo(zkPoint2D(500, 20));
    run.calculateAbsoluteGlyphBounds(path, zkPoint2D(0, 0), 0);
    zkPoint2D const second = run.getGlyphLine(0).getPosition(1);
    EXPECT_EQ(zkJSText::getGlyphFill(run, 0, 0), "fillText(\"a\",10,20)");
    EXPECT_EQ(zkJSText::getGlyphStroke(run, 0, 1),
              "strokeText(\"b\"," + zkJSFormat::toString(second) + ")");
    EXPECT_GT(second.getX(), 10.0);
}

} // namespace
