/*
 * Checks the helpers that turn colours, numbers, gradients, pictures, patterns and text runs into
 * canvas script text. The gradient, image and pattern writers keep a counter: creating an object
 * names a new variable, and later calls refer to the latest one, so creation has to come first.
 * Picture data is also decoded again and compared pixel by pixel. The last test joins all kinds of
 * statement in one device script and lets node parse it, plain and minified.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "zkColor.h"
#include "zkColorGradientLinear_v3.h"
#include "zkColorGradientRadial_v3.h"
#include "../../../drawing/zkMarkupTestSupport.h"
#include "zkColorGradientStop_v3.h"
#include "zkDeviceJS.h"
#include "zkEncodeBase64.h"
#include "zkEncodePNG.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"
#include "zkFill_v3.h"
#include "zkImageProperties.h"
#include "zkJSFormat.h"
#include "zkJSGradient.h"
#include "zkJSImage.h"
#include "zkJSPattern.h"
#include "zkJSText.h"
#include "zkLength.h"
#include "zkMetadata_v3.h"
#include "zkObjectCounter.h"
#include "zkPath2D.h"
#include "zkPatternBitmap.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkTextRun.h"
#include "zkTextureImage.h"
#include "zkTransform2D.h"

using namespace zkGRAPH;

namespace {

// The typed parameters turn plain int literals into the unsigned long channels passed to the
// colour.
zkColor rgba(unsigned long r, unsigned long g, unsigned long b, double alpha)
{
    return zkColor(r, g, b, alpha);
}

TEST(zkJSFormat, ValueTexts)
{
    // The texts are computed while the array is built, so all calls have run before the first
    // comparison. The rows fix the main rules: alpha 1 gives hex and a lower alpha gives rgba,
    // numbers are rounded to four decimals (0.123456 becomes 0.1235), and hex codes are padded to
    // four digits (0x41 becomes &#x0041;).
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

// Shortens the gradient setups below; alpha and offset both run from 0 to 1 in these tests.
zkColorGradientStop_v3 stop(unsigned char r, unsigned char g, unsigned char b, double alpha,
                            double offset)
{
    return zkColorGradientStop_v3(rgba(r, g, b, alpha), offset);
}

TEST(zkJSGradient, EachGradientIsANewVariableAndItsStopsGoToTheLatest)
{
    zkColorGradientLinear_v3 const linear(stop(255, 0, 0, 1, 0), stop(0, 0, 255, 0.5, 1), 0.0,
                                          true, zkFill_v3(), zkMetadata_v3());
    // On the 200 by 100 rectangle, the centre (0.5, 0.5) becomes (100, 50) and the focal point
    // (0.25, 0.5) becomes (50, 50). The outer radius is the distance from the centre to a corner:
    // the root of 100² + 50² is 111.803.
    zkColorGradientRadial_v3 const radial(stop(255, 255, 255, 1, 0), stop(0, 0, 0, 1, 0.75),
                                          zkPoint2D(0.5, 0.5), zkPoint2D(0.25, 0.5), 1.0, false,
                                          zkFill_v3(), zkMetadata_v3());
    zkRect2D const rect(0, 0, 200, 100);
    // One writer serves both gradients, which is what makes the second one gradient2.
    zkJSGradient writer;
    zkString_v3 const context("c");
    // With angle 0 the axis runs from left to right across the full width, from (0,0) to (200,0).
    EXPECT_EQ(writer.getCreateGradient(false, context, linear, rect),
              "var gradient1 = c.createLinearGradient(0,0,200,0);\n");
    EXPECT_EQ(writer.getColorStops(false, linear.getGradients()),
              "gradient1.addColorStop(0,\"#ff0000\");\n"
              "gradient1.addColorStop(1,\"rgba(0,0,255,0.5)\");\n");
    // The inner circle sits at the focal point, a quarter in from the left.
    EXPECT_EQ(writer.getCreateGradient(true, context, radial, rect),
              "var gradient2=c.createRadialGradient(50,50,0,100,50,111.803);");
    // The stops take no gradient name; they go to the variable created last. The linear stops
    // therefore had to be written before the radial gradient was created.
    EXPECT_EQ(writer.getColorStops(true, radial.getGradients()),
              "gradient2.addColorStop(0,\"#ffffff\");gradient2.addColorStop(0.75,\"#000000\");");
    EXPECT_EQ(writer.getName(), "gradient2");
}

TEST(zkJSPatternAndImage, PicturesAndTheirPatterns)
{
    // Images and patterns are numbered separately, each by its own writer.
    zkJSImage image;
    zkJSPattern pattern;
    zkString_v3 const context("c");
    EXPECT_EQ(image.getNewImage(false), "var image1 = new Image();\n");
    EXPECT_EQ(image.getSourcePrefix(false) + zkJSImage::getBase64Prefix(zkImageProperties::kImageFormatPNG) +
                  "iVBO" + zkJSImage::getSourcePostfix(false),
              "image1.src = \"data:image/png;base64,iVBO\";\n\n");
    EXPECT_EQ(image.getDrawImage(10, 20.5), "drawImage(image1,10,20.5)");
    // The pattern refers to the image by name, so the image must have been created, and its name
    // read, before this call.
    EXPECT_EQ(pattern.getCreatePattern(false, context, image.getName()),
              "var pattern1 = c.createPattern(image1,\"repeat\");\n");
    EXPECT_EQ(image.getNewImage(true), "var image2=new Image();");
    EXPECT_EQ(image.getSourcePrefix(true) + zkJSImage::getSourcePostfix(true), "image2.src=\"\";");
    // With four numbers the last two are the drawn width and height; with two numbers the picture
    // is just placed.
    EXPECT_EQ(image.getDrawImage(0, 0, 64.25, 32), "drawImage(image2,0,0,64.25,32)");
    EXPECT_EQ(pattern.getCreatePattern(true, context, image.getName()),
              "var pattern2=c.createPattern(image2,\"repeat\");");

    // Pairs a format with the start of its data address. The type in the address is not a copy of
    // the constant's name: JPG is written as jpeg and TIF as tiff.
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

// Builds a text run with the given families and style, ready to be written. The size of 12.5 has
// no unit and appears as 12.5px in the font text. The start point set for index 0 is what
// getTextFill(run, 0) writes as 10.5,20.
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
        // The font is a script string with family names in single quotes inside it, so names pass
        // two levels of escaping. In A"B'C the double quote gets one backslash for the script; the
        // apostrophe gets a backslash for the font syntax, and that backslash is doubled for the
        // script.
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
        // The stroke text must equal the fill text but for the method name: the first four
        // letters, "fill", are replaced by "stroke", which turns fillText into strokeText.
        std::string stroke = c.fill;
        stroke.replace(0, 4, "stroke");
        EXPECT_EQ(zkJSText::getTextStroke(run, 0), stroke);
    }
}

// A run split into glyphs laid along a line from (10, 20).
zkTextRun glyphRunOf(std::wstring const& text, std::vector<zkString_v3> const& families, long style)
{
    zkTextRun run = runOf(text, families, style);
    // The split is switched on before the glyph bounds are calculated, and those relative bounds
    // come before the absolute ones along the path.
    run.setDoSplitIntoGlyphs(true);
    run.calculateRelativeGlyphBounds();
    zkPath2D path;
    path.moveTo(zkPoint2D(10, 20));
    path.lineTo(zkPoint2D(500, 20));
    run.calculateAbsoluteGlyphBounds(path, zkPoint2D(0, 0), 0);
    return run;
}

TEST(zkJSText, GlyphsAtTheirPositions)
{
    zkTextRun const run = glyphRunOf(L"ab", {zkString_v3("Helvetica")}, zkFontStyle::kPlain);
    // The place of the second glyph depends on the width of the first, so it is read from the run
    // and not written as a number. The last check makes sure that it really moved right of 10.
    zkPoint2D const second = run.getGlyphLine(0).getPosition(1);
    EXPECT_EQ(zkJSText::getGlyphFill(run, 0, 0), "fillText(\"a\",10,20)");
    EXPECT_EQ(zkJSText::getGlyphStroke(run, 0, 1),
              "strokeText(\"b\"," + zkJSFormat::toString(second) + ")");
    EXPECT_GT(second.getX(), 10.0);
}

// A paint built from its markup element, with the counter it was built by.
template <typename T>
struct Paint {
    // Pastes the pieces into a small drawing and builds the paint from the fill's child element.
    // The attributes follow the element name directly, so a non-empty text must begin with a
    // space.
    explicit Paint(std::string const& element, std::string const& attributes = "",
                   std::string const& children = "")
        : tree(zkMarkupTest::treeOf("<drawing><circle><fill><" + element + attributes + ">" +
                                    children + "</" + element + "></fill></circle></drawing>")),
          value(settings, counter, zkMarkupTest::elementFrom(tree, "drawing/circle/fill/" + element))
    {
    }
    // Members are built in the order they are declared. The value uses the settings, the counter
    // and the tree, so it has to stay last.
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    T value;
};

TEST(zkJSImage, APatternSourceIsAPNGDataAddressAndATextureKeepsTheLastOne)
{
    Paint<zkPatternBitmap> const pattern("pattern_bitmap", " pattern=\"17\"",
                                         "<pattern_bitmap_forecolor color=\"#FF0000\"/>");
    zkJSImage image;
    // The returned statement is not needed; the call is made so that the writer has image1 as its
    // current name.
    image.getNewImage(false);
    std::vector<unsigned char> const statement = image.getSource(false, pattern.value);
    std::string const text(statement.begin(), statement.end());
    std::string const head = "image1.src = \"data:image/png;base64,";
    ASSERT_EQ(text.substr(0, head.size()), head);
    // The tail is four characters long: the quote, the semicolon and two line breaks. The payload
    // is what remains between it and the head.
    ASSERT_EQ(text.substr(text.size() - 4), "\";\n\n");
    std::string const payload = text.substr(head.size(), text.size() - head.size() - 4);
    std::vector<unsigned char> png, rgb;
    zkEncodeBase64().decode(png, std::vector<unsigned char>(payload.begin(), payload.end()), 0);
    zkEncodePNG().decode(rgb, png);
    // Eight by eight pixels with three bytes each, 192 in all, so the picture carries no alpha
    // channel.
    ASSERT_EQ(rgb.size(), 8u * 8u * 3u);
    // The top row of pattern 17 is 0x11: its first pixel's bit is clear, the fore colour red;
    // its fourth pixel's is set, the back colour white.
    using Bytes = std::vector<unsigned char>;
    EXPECT_EQ(Bytes(rgb.begin(), rgb.begin() + 3), (Bytes{255, 0, 0}));
    // The fourth pixel starts at byte 9, three pixels of three bytes in.
    EXPECT_EQ(Bytes(rgb.begin() + 9, rgb.begin() + 12), (Bytes{255, 255, 255}));
    Paint<zkTextureImage> const texture("texture_image");
    // This texture element names no picture, and the writer gives the previous statement again,
    // data included. No new image was created in between, so the variable is still image1.
    EXPECT_EQ(image.getSource(false, texture.value), statement);
    std::vector<unsigned char> const minified = image.getSource(true, pattern.value);
    // 36 characters cover the assignment, the data address prefix and the first two characters of
    // the payload; the minified form has no spaces around the equals sign.
    EXPECT_EQ(std::string(minified.begin(), minified.end()).substr(0, 36),
              "image1.src=\"data:image/png;base64,iV");
    EXPECT_EQ(minified.back(), ';');
}

// A block holding every kind of statement the writers make, plain and minified, is a
// script that a real JavaScript engine parses.
TEST(zkJSWriters, EveryStatementKindParsesWithNode)
{
    // The shell's exit status tells whether node can be found. Without it the test is skipped and
    // not failed, so the suite still runs on machines that lack node.
    if (std::system("command -v node >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "node is not installed (scripts/install-deps test installs nodejs)";
    auto text = [](std::string const& s) { return zkString_v3(s, zkString_v3::kEncodingUTF8); };
    zkColorGradientLinear_v3 const linear(stop(255, 0, 0, 1, 0), stop(0, 0, 255, 0.5, 1), 0.0,
                                          true, zkFill_v3(), zkMetadata_v3());
    zkColorGradientRadial_v3 const radial(stop(255, 255, 255, 1, 0), stop(0, 0, 0, 1, 0.75),
                                          zkPoint2D(0.5, 0.5), zkPoint2D(0.25, 0.5), 1.0, false,
                                          zkFill_v3(), zkMetadata_v3());
    // Chosen to break a script if escaping failed: quotes and an end tag in the text, an
    // apostrophe in the family and a backslash at its end, which would otherwise swallow the
    // closing quote. The two styles are joined as bits.
    zkTextRun const run = glyphRunOf(L"Sales \"2024\" </script>",
                                     {zkString_v3("O'Neil\\"), zkString_v3("sans-serif")},
                                     zkFontStyle::kBold | zkFontStyle::kItalic);
    for (bool const minify : {false, true}) {
        zkSettings settings;
        zkDictionary metadata;
        if (minify)
            metadata.addProperty(zkString_v3("DO_MINIFY"), zkString_v3("true"));
        // These values would end the comment or the id string early if written as they are.
        // Minified scripts leave comments out, so the comment is tested in the plain pass.
        metadata.addProperty(zkDictionary::kKeyCanvasComment, zkString_v3("a */ b"));
        metadata.addProperty(zkDictionary::kKeyProductName, zkString_v3("Charts"));
        metadata.addProperty(zkDictionary::kKeyCanvasElementID, zkString_v3("x\");alert(1);//"));
        zkDeviceJS device(settings, zkSize2D(300, 200), metadata);
        zkRect2D const box(10, 10, 100, 50);
        device.open();
        device.addGlobalAlpha(0.5);
        device.addTransform(zkTransform2D(2, 0.5, -0.5, 2, 10, 20));
        zkPath2D shape(zkPath2D::kFillRuleNonZero);
        shape.moveTo(zkPoint2D(0, 0));
        shape.lineTo(zkPoint2D(100, 0));
        // A quadratic and a cubic curve are both included, so each kind of path segment used here
        // gets parsed.
        shape.quadraticTo(zkPoint2D(120, 20), zkPoint2D(100, 40));
        shape.cubicTo(zkPoint2D(100, 50), zkPoint2D(50, 100), zkPoint2D(0, 100));
        shape.close();
        device.addFillRule(shape);
        device.addPathGeometry(shape);
        zkJSGradient& gradients = device.getGradientWriter();
        // The first round writes the linear gradient, the second the radial one. Within a round
        // the order matters: create the gradient, add its stops, then use its name, as the last
        // two refer to the newest variable.
        for (int i = 0; i < 2; ++i) {
            device.addString(text(i == 0 ? gradients.getCreateGradient(minify, device.getContextName(), linear, box)
                                         : gradients.getCreateGradient(minify, device.getContextName(), radial, box)));
            device.addString(text(gradients.getColorStops(minify, i == 0 ? linear.getGradients()
                                                                          : radial.getGradients())));
            device.addAssignment(text("fillStyle"), text(gradients.getName()));
            device.addFunction(text("fill()"));
        }
        zkJSImage& image = device.getImageWriter();
        device.addString(text(image.getNewImage(minify)));
        Paint<zkPatternBitmap> const pattern("pattern_bitmap");
        std::vector<unsigned char> const source = image.getSource(minify, pattern.value);
        device.addString(text(std::string(source.begin(), source.end())));
        device.addFunction(text(image.getDrawImage(5, 6)));
        device.addFunction(text(image.getDrawImage(5, 6, 7, 8)));
        // Comes after the image statements because the pattern is made from the image they
        // declare.
        device.addString(text(device.getPatternWriter().getCreatePattern(minify, device.getContextName(),
                                                                          image.getName())));
        device.addAssignment(text("strokeStyle"), text(device.getPatternWriter().getName()));
        device.addAssignment(text("lineWidth"), text(zkJSFormat::toString(2.5)));
        // Replaces the pattern set as strokeStyle above. Both assignments are there to have their
        // syntax checked, not for their effect.
        device.addAssignment(text("strokeStyle"), text(zkJSFormat::toColor(zkColor(0ul, 0ul, 255ul, 0.25))));
        device.addFunction(text("stroke()"));
        device.addFunction(text("fillRect" + zkJSFormat::toRect(box)));
        device.addAssignment(text("font"), text(zkJSText::getFont(run)));
        device.addFunction(text(zkJSText::getTextFill(run, 0)));
        device.addFunction(text(zkJSText::getTextStroke(run, 0)));
        device.addFunction(text(zkJSText::getGlyphFill(run, 0, 0)));
        device.addFunction(text(zkJSText::getGlyphStroke(run, 0, 1)));
        device.addLineBreak();
        device.close();
        zkStreamBinary stream;
        device.getOutput(stream);
        std::string const script(stream.getData().begin(), stream.getData().end());
        // The process id keeps test runs at the same time from sharing a file. The two passes can
        // reuse the name because each removes the file when done.
        std::filesystem::path const file = std::filesystem::temp_directory_path() /
                                           ("zkcanvas-" + std::to_string(::getpid()) + ".js");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before node reads it.
        std::ofstream(file, std::ios::binary) << script;
        // With --check node parses the script without running it, so it does not matter that node
        // has no document or canvas. The quotes keep a temporary path with spaces in one piece.
        int const status = std::system(("node --check '" + file.string() + "'").c_str());
        std::filesystem::remove(file);
        // The file is gone by now, so a failure prints the script itself.
        EXPECT_EQ(status, 0) << script;
    }
}

} // namespace
