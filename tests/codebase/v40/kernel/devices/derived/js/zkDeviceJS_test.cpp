/*
 * Compares the canvas script that the device writes with exact expected text. A device is opened,
 * fed statements, closed and then asked for its output, which arrives as bytes in a stream. Output
 * comes in a plain form with line breaks and comments and in a minified form without them, chosen
 * by a metadata property. The remaining tests cover number texts, the escaping of element ids and
 * comments that come from metadata, and the place of statements between the clip and the closing
 * brace.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkDeviceJS.h"
#include "zkImageProperties.h"
#include "zkJSFormat.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"
#include "zkColor.h"
#include "zkPath2D.h"
#include "zkTransform2D.h"

using namespace zkGRAPH;

namespace {

// Gives the script of a device with nothing drawn on it. It opens and closes the device itself, so
// callers must pass one that has not been opened. The format check uses EXPECT because an ASSERT
// would need a function that returns void.
std::string scriptOf(zkDeviceJS& device)
{
    device.open();
    device.close();
    zkStreamBinary stream;
    device.getOutput(stream);
    EXPECT_EQ(stream.getImageProperties().getImageFormatID(), zkImageProperties::kImageFormatJS);
    return std::string(stream.getData().begin(), stream.getData().end());
}

TEST(zkDeviceJS, ChartScriptOutputIsTheClippedContext)
{
    zkSettings settings;
    zkDeviceJS device(settings, zkSize2D(300, 200), zkDictionary());
    // The clip path walks the corners of the 300 by 200 drawing: down the left side, along the
    // bottom and up the right side. With empty metadata the element id is the default one.
    EXPECT_EQ(scriptOf(device),
              "\n{\n"
              "var c = document.getElementById(\"bar_chart_1\").getContext(\"2d\");\n\n"
              "c.beginPath();\nc.moveTo(0,0);\nc.lineTo(0,200);\nc.lineTo(300,200);\n"
              "c.lineTo(300,0);\nc.closePath();\nc.clip();\n\n"
              "}\n");
}

TEST(zkDeviceJS, MinifiedOnlyForTheExactText)
{
    struct Case {
        char const* value;
        bool minified;
    } const cases[] = {{"true", true}, {"TRUE", false}, {"yes", false}};
    zkSettings settings;
    for (auto const& c : cases) {
        zkDictionary metadata;
        metadata.addProperty(zkString_v3("DO_MINIFY"), zkString_v3(c.value));
        // Every case carries a comment, so the same loop shows that minified scripts drop it and
        // plain scripts keep it.
        metadata.addProperty(zkDictionary::kKeyCanvasComment, zkString_v3("note"));
        zkDeviceJS device(settings, zkSize2D(10, 10), metadata);
        std::string const script = scriptOf(device);
        EXPECT_EQ(device.getDoMinify(), c.minified) << c.value;
        // Both sides are booleans: a script without line breaks is expected exactly when the case
        // is minified.
        EXPECT_EQ(script.find('\n') == std::string::npos, c.minified) << c.value;
        EXPECT_EQ(script.find("/* note */") == std::string::npos, c.minified) << c.value;
    }
    zkDictionary minify;
    minify.addProperty(zkString_v3("DO_MINIFY"), zkString_v3("true"));
    zkDeviceJS device(settings, zkSize2D(300, 200), minify);
    EXPECT_EQ(scriptOf(device),
              "{var c=document.getElementById(\"bar_chart_1\").getContext(\"2d\");"
              "c.beginPath();c.moveTo(0,0);c.lineTo(0,200);c.lineTo(300,200);c.lineTo(300,0);"
              "c.closePath();c.clip();}");
}

TEST(zkDeviceJS, ElementIdAndNumberTexts)
{
    zkSettings settings;
    zkDictionary metadata;
    metadata.addProperty(zkDictionary::kKeyCanvasElementID, zkString_v3(""));
    // The width has more than four decimals, so it is written as 0.1235; the height of 0 is
    // accepted and written as 0.
    zkDeviceJS device(settings, zkSize2D(0.123456, 0), metadata);
    std::string const script = scriptOf(device);
    EXPECT_NE(script.find("\"bar_chart_1\""), std::string::npos);
    EXPECT_NE(script.find("c.lineTo(0.1235,0);"), std::string::npos);
    // Two limits meet here. Rounding to four decimals gives 1234.5679, and the text then keeps six
    // significant digits, 1234.57. A value below half of the last decimal, such as 0.00004,
    // becomes 0 with no minus sign or exponent.
    EXPECT_EQ(zkJSFormat::toString(1234.56789, 4), "1234.57");
    EXPECT_EQ(zkJSFormat::toString(0.00004, 4), "0");
    EXPECT_EQ(zkJSFormat::toString(1234567.0, 4), "1234567.000000");
    // Rounding keeps coordinates beyond the 32-bit range of scaled values.
    EXPECT_EQ(zkJSFormat::toString(250000.0, 4), "250000");
    // Scaled by 10000 for four decimals, 250000 becomes 2,500,000,000, beyond the signed 32-bit
    // limit of 2,147,483,647. The fraction .25 is lost here because six digits are already used
    // up.
    EXPECT_EQ(zkJSFormat::toString(-250000.25, 4), "-250000");
}

TEST(zkDeviceJS, AnEmptyDrawingClipsToItsOriginAndACloseAloneIsTheBrace)
{
    zkSettings settings;
    zkDeviceJS empty(settings, zkSize2D(0, 0), zkDictionary());
    // A size of zero still writes the full path, with all corners on the origin, so the structure
    // of the script does not depend on the size.
    EXPECT_NE(scriptOf(empty).find("c.beginPath();\nc.moveTo(0,0);\nc.lineTo(0,0);\nc.lineTo(0,0);\n"
                                   "c.lineTo(0,0);\nc.closePath();\nc.clip();\n\n}\n"),
              std::string::npos);
    zkDeviceJS closed(settings, zkSize2D(10, 10), zkDictionary());
    // Closing without opening writes neither the opening brace nor the context line.
    closed.close();
    zkStreamBinary stream;
    closed.getOutput(stream);
    EXPECT_EQ(std::string(stream.getData().begin(), stream.getData().end()), "}\n");
}

TEST(zkDeviceJS, TheElementIdIsAScriptStringThatCannotEndTheBlockOrThePage)
{
    struct Case {
        // Wide text, so that a row can hold U+2028, the Unicode line separator.
        std::wstring id;
        char const* written;
    } const cases[] = {
        {L"chart-2", "\"chart-2\""},
        {L"a\"b", "\"a\\\"b\""},
        {L"x\");alert(1);(\"", "\"x\\\");alert(1);(\\\"\""},
        {L"back\\slash", "\"back\\\\slash\""},
        {L"</script><script>", "\"\\u003C/script>\\u003Cscript>\""},
        {L"line\nend\u2028", "\"line\\u000Aend\\u2028\""},
    };
    zkSettings settings;
    for (auto const& c : cases) {
        zkDictionary metadata;
        metadata.addProperty(zkDictionary::kKeyCanvasElementID, zkString_v3(c.id));
        zkDeviceJS device(settings, zkSize2D(10, 10), metadata);
        // The search includes the call around the id, so a string that closed too early would not
        // match.
        EXPECT_NE(scriptOf(device).find(std::string("document.getElementById(") + c.written +
                                        ").getContext(\"2d\");"),
                  std::string::npos)
            << c.written;
    }
}

TEST(zkDeviceJS, CommentsStayClosed)
{
    struct Case {
        // Picks which metadata entry is written: the canvas comment stands alone, the product name
        // follows "Generator: ".
        long key;
        std::wstring text;
        char const* line;
    } const cases[] = {
        {zkDictionary::kKeyCanvasComment, L"plain \"note\"", "/* plain \"note\" */\n"},
        {zkDictionary::kKeyCanvasComment, L"a */ alert(1) /*", "/* a * / alert(1) /* */\n"},
        {zkDictionary::kKeyCanvasComment, L"**/", "/* ** / */\n"},
        {zkDictionary::kKeyCanvasComment, L"</script> <!-- x", "/* < /script> < !-- x */\n"},
        {zkDictionary::kKeyProductName, L"Charts */", "/* Generator: Charts * / */\n"},
    };
    zkSettings settings;
    for (auto const& c : cases) {
        zkDictionary metadata;
        metadata.addProperty(c.key, zkString_v3(c.text));
        zkDeviceJS device(settings, zkSize2D(10, 10), metadata);
        std::string const script = scriptOf(device);
        // 3 is the length of the opening "\n{\n", so the comment must be the first thing in the
        // block and match to its end.
        EXPECT_EQ(script.substr(0, 3 + std::string(c.line).size()), "\n{\n" + std::string(c.line))
            << c.line;
    }
}

// The statements that fill and stroke a path and draw a picture land in the body, after the
// clip and before the closing brace.
TEST(zkDeviceJS, FillStrokeAndPictureStatements)
{
    struct Case {
        bool minify;
        char const* body;
    } const cases[] = {
        {false,
         "c.globalAlpha = 0.5;\nc.transform(1,0,0,1,10,20.5);\nc.fillRule = \"nonzero\";\n"
         "c.beginPath();\nc.moveTo(0,0);\nc.lineTo(100,0);\nc.bezierCurveTo(100,50,50,100,0,100);\n"
         "c.closePath();\nc.fillStyle = \"#ff0000\";\nc.fill();\n"
         "c.lineWidth = 2.5;\nc.strokeStyle = \"rgba(0,0,255,0.25)\";\nc.stroke();\n"
         "var image1 = new Image();\nimage1.src = \"data:image/png;base64,iVBO\";\n\n"
         "c.drawImage(image1,5,6,7,8);\n\n}\n"},
        {true,
         "c.globalAlpha=0.5;c.transform(1,0,0,1,10,20.5);c.fillRule=\"nonzero\";"
         "c.beginPath();c.moveTo(0,0);c.lineTo(100,0);c.bezierCurveTo(100,50,50,100,0,100);"
         "c.closePath();c.fillStyle=\"#ff0000\";c.fill();"
         "c.lineWidth=2.5;c.strokeStyle=\"rgba(0,0,255,0.25)\";c.stroke();"
         "var image1=new Image();image1.src=\"data:image/png;base64,iVBO\";"
         "c.drawImage(image1,5,6,7,8);}"},
    };
    // The format helpers return std::string while the device takes its own string type; this
    // converts between them as UTF-8.
    auto text = [](std::string const& s) { return zkString_v3(s, zkString_v3::kEncodingUTF8); };
    zkSettings settings;
    for (auto const& c : cases) {
        zkDictionary metadata;
        if (c.minify)
            metadata.addProperty(zkString_v3("DO_MINIFY"), zkString_v3("true"));
        zkDeviceJS device(settings, zkSize2D(300, 200), metadata);
        device.open();
        device.addGlobalAlpha(1.0);  // opaque: nothing
        device.addGlobalAlpha(0.5);
        device.addTransform(zkTransform2D());  // identity: nothing
        device.addTransform(zkTransform2D(1, 0, 0, 1, 10, 20.5));
        zkPath2D shape(zkPath2D::kFillRuleNonZero);
        shape.moveTo(zkPoint2D(0, 0));
        shape.lineTo(zkPoint2D(100, 0));
        shape.cubicTo(zkPoint2D(100, 50), zkPoint2D(50, 100), zkPoint2D(0, 100));
        shape.close();
        device.addFillRule(shape);
        device.addFillRule(zkPath2D(zkPath2D::kFillRuleEvenOdd));  // the context's own rule
        device.addPathGeometry(shape);
        // A full alpha of 1 gives the short hex form; the stroke colour below, with alpha 0.25,
        // needs the rgba form.
        device.addAssignment(text("fillStyle"), text(zkJSFormat::toColor(zkColor(255ul, 0ul, 0ul, 1.0))));
        device.addFunction(text("fill()"));
        device.addAssignment(text("lineWidth"), text(zkJSFormat::toString(2.5)));
        device.addAssignment(text("strokeStyle"),
                             text(zkJSFormat::toColor(zkColor(0ul, 0ul, 255ul, 0.25))));
        device.addFunction(text("stroke()"));
        // Taken by reference because the writer keeps the current image number. getNewImage must
        // come first: the source and draw texts after it refer to the image it has just named.
        zkJSImage& image = device.getImageWriter();
        device.addString(text(image.getNewImage(c.minify)));
        // The payload is just a few characters, as the script is compared as text and no picture
        // is decoded.
        device.addString(text(image.getSourcePrefix(c.minify) +
                              zkJSImage::getBase64Prefix(zkImageProperties::kImageFormatPNG) +
                              "iVBO" + zkJSImage::getSourcePostfix(c.minify)));
        device.addFunction(text(image.getDrawImage(5, 6, 7, 8)));
        // Adds the blank line before the closing brace in the plain form and nothing in the
        // minified one.
        device.addLineBreak();
        device.close();
        zkStreamBinary stream;
        device.getOutput(stream);
        std::string const script(stream.getData().begin(), stream.getData().end());
        std::string const clip = c.minify ? "c.clip();" : "c.clip();\n\n";
        // An ASSERT, since the substr below would start at a meaningless index if the clip were
        // not found.
        ASSERT_NE(script.find(clip), std::string::npos);
        EXPECT_EQ(script.substr(script.find(clip) + clip.size()), c.body);
        // The picture's variable is declared in the body; nothing is moved to the header.
        EXPECT_TRUE(device.getHeader().isEmpty());
    }
}

} // namespace
