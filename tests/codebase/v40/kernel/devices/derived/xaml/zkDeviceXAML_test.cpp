/*
 * Compares the text that a XAML device writes with exact expected strings. A device is built from
 * settings, a size and a metadata dictionary; open() starts the document, canvases and path
 * elements are added, close() ends it, and getOutput() hands the bytes and image properties to a
 * stream. The two helpers collect that output, one for the whole document and one for the part
 * after the drawing canvas's start tag. Because the comparisons are literal, a change in spacing,
 * attribute order or number format shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkDeviceXAML.h"
#include "zkImageProperties.h"
#include "zkPath2D.h"
#include "zkRect2D.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"
#include "zkXAMLFormat.h"

using namespace zkGRAPH;

namespace {

// Runs a device through its whole life with nothing drawn between open and close, so what comes
// back is the bare frame. The device must not have been opened before.
std::string documentOf(zkDeviceXAML& device, zkImageProperties* properties = nullptr)
{
    device.open();
    device.close();
    zkStreamBinary stream;
    device.getOutput(stream);
    // The properties come from the stream, so they can be copied only after getOutput() has run.
    if (properties)
        *properties = stream.getImageProperties();
    return std::string(stream.getData().begin(), stream.getData().end());
}

TEST(zkDeviceXAML, ChartScriptDocumentIsTheFrameOfSevenLines)
{
    zkSettings settings;
    zkDeviceXAML device(settings, zkSize2D(300, 200), zkDictionary());
    zkImageProperties properties;
    EXPECT_EQ(documentOf(device, &properties),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Page\n"
              " xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"\n"
              " xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\">\n"
              "<Canvas Width=\"300\" Height=\"200\">\n"
              "</Canvas>\n"
              "</Page>\n");
    // The stream's image properties must name the format too, not just the text.
    EXPECT_EQ(properties.getImageFormatID(), zkImageProperties::kImageFormatXAML);
    EXPECT_EQ(device.getClassID(), zkDevice_ABC::kDeviceXAML);
}

TEST(zkDeviceXAML, GeneratorCommentFromTheMetadata)
{
    // Each row gives up to two metadata entries. A null value means the slot is unused, while an
    // empty string is added as a property, and the product address row depends on that difference.
    struct Case {
        long keys[2];
        char const* values[2];
        char const* comment;
    } const cases[] = {
        {{zkDictionary::kKeyProductName, zkDictionary::kKeyProductVersion},
         {"Charts", "2.0"},
         "<!-- Generator: Charts 2.0 -->\n"},
        {{zkDictionary::kKeyCompanyURL, 0}, {"example.org", nullptr}, "<!-- Generator: - example.org -->\n"},
        {{zkDictionary::kKeyProductVersion, 0}, {"2.0", nullptr}, ""},
        // A product address given empty still hides the maker's.
        {{zkDictionary::kKeyProductURL, zkDictionary::kKeyCompanyURL},
         {"", "example.org"},
         ""},
        // Markup characters may stand in a comment; a hyphen pair may not.
        {{zkDictionary::kKeyProductName, zkDictionary::kKeyProductURL},
         {"<Charts & Co>", "http://x.org/a--b"},
         "<!-- Generator: <Charts & Co> - http://x.org/a- -b -->\n"},
    };
    zkSettings settings;
    for (auto const& c : cases) {
        zkDictionary metadata;
        // Tests the pointer and not the text, so "" still reaches the dictionary.
        for (int i = 0; i < 2; ++i)
            if (c.values[i])
                metadata.addProperty(c.keys[i], zkString_v3(c.values[i]));
        zkDeviceXAML device(settings, zkSize2D(10, 10), metadata);
        EXPECT_EQ(device.getGeneratorComment().getStringSTL(), c.comment);
    }
}

TEST(zkDeviceXAML, MetadataCommentsStayWellFormed)
{
    struct Case {
        // Wide strings let the last row hold a control character and one beyond the basic plane.
        // U+0007 is not allowed in XML 1.0 and comes out as U+FFFD, the bytes EF BF BD; U+1F600
        // comes out as four UTF-8 bytes. A run of hyphens is split by spaces, so "--->" becomes "-
        // - ->".
        std::wstring comment;
        char const* line;
    } const cases[] = {
        {L"", ""},
        {L"plain <b> & text", "<!-- plain <b> & text -->\n"},
        {L"a--b", "<!-- a- -b -->\n"},
        {L"--->", "<!-- - - -> -->\n"},
        {L"bell\u0007 and \U0001F600", "<!-- bell\xEF\xBF\xBD and \xF0\x9F\x98\x80 -->\n"},
    };
    zkSettings settings;
    for (auto const& c : cases) {
        zkDictionary metadata;
        metadata.addProperty(zkDictionary::kKeyXAMLComment, zkString_v3(c.comment));
        zkDeviceXAML device(settings, zkSize2D(10, 10), metadata);
        // The comment is checked alone first, then in its place in the document.
        std::vector<unsigned char> const bytes = device.getComment(metadata).getUTF8();
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.line);
        std::string const document = documentOf(device);
        // The XML declaration has 38 characters before its line end, so its "?>" begins at 36.
        // Finding the text there proves that the comment stands directly between declaration and
        // Page, and that an empty comment leaves no blank line.
        EXPECT_EQ(document.find("?>\n" + std::string(c.line) + "<Page\n"), 36u);
    }
}

// What a device of 300 by 200 wrote after the start of its drawing canvas.
std::string afterTheDrawingCanvas(zkDeviceXAML const& device)
{
    zkStreamBinary stream;
    device.getOutput(stream);
    std::string const document(stream.getData().begin(), stream.getData().end());
    std::string const head = "<Canvas Width=\"300\" Height=\"200\">\n";
    std::size_t const at = document.find(head);
    // The marker text makes a missing canvas show up as a readable mismatch; substr() from npos
    // would throw instead.
    return at == std::string::npos ? "(no drawing canvas)" : document.substr(at + head.size());
}

TEST(zkDeviceXAML, ViewsNestCanvasesAndCloseClosesThemAll)
{
    zkSettings settings;
    zkDeviceXAML device(settings, zkSize2D(300, 200), zkDictionary());
    device.open();
    device.closeView();  // nothing open: nothing written
    device.openCanvas(zkRect2D(10, 20, 0, 0));  // empty bounds
    EXPECT_EQ(device.getNumOfOpenViews(), 0);
    device.openCanvas(zkRect2D(10, 20.5, 100, 50));
    device.openCanvas(zkRect2D(0, 0, 12.25, 1234567));
    EXPECT_EQ(device.getNumOfOpenViews(), 2);
    // Two views are still open here. Close ends both and then the drawing canvas, which accounts
    // for the three closing Canvas tags.
    device.close();
    EXPECT_EQ(device.getNumOfOpenViews(), 0);
    EXPECT_EQ(afterTheDrawingCanvas(device),
              "<Canvas Canvas.Left=\"10\" Canvas.Top=\"20.5\" Width=\"100\" Height=\"50\">\n"
              "<Canvas Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"12.25\" Height=\"1234567.000000\">\n"
              "</Canvas>\n</Canvas>\n</Canvas>\n</Page>\n");
}

TEST(zkDeviceXAML, PathElementsGoInsideTheCanvas)
{
    zkSettings settings;
    zkDeviceXAML device(settings, zkSize2D(300, 200), zkDictionary());
    device.open();
    // The non-zero rule is written as an attribute, while the even-odd rule of the square below is
    // left out, as it is XAML's default.
    zkPath2D triangle(zkPath2D::kFillRuleNonZero);
    triangle.moveTo(zkPoint2D(0, 0));
    triangle.lineTo(zkPoint2D(100.5, 0));
    triangle.lineTo(zkPoint2D(50, 80));
    triangle.close();
    device.writePathOpen();
    device.writePathGeometry(triangle);
    device.writePathClose();
    device.writePathOpen();
    zkPath2D square(zkPath2D::kFillRuleEvenOdd);
    // The first point finds the path empty and starts the figure; the other three become lines.
    // Each side runs along one axis, so it is written as H or V with a single coordinate.
    for (zkPoint2D const& p : {zkPoint2D(10, 10), zkPoint2D(10, 30), zkPoint2D(30, 30), zkPoint2D(30, 10)})
        square.getNumOfPoints() == 0 ? square.moveTo(p) : square.lineTo(p);
    square.close();
    device.writePathGeometry(square);
    device.writePathClose();
    device.close();
    EXPECT_EQ(afterTheDrawingCanvas(device),
              "<Path>\n<Path.Data>\n"
              "<PathGeometry FillRule=\"NonZero\" Figures=\"M 0,0 H 100.5 L 50,80 Z\"/>\n"
              "</Path.Data>\n</Path>\n"
              "<Path>\n<Path.Data>\n<PathGeometry Figures=\"M 10,10 V 30 H 30 V 10 Z\"/>\n"
              "</Path.Data>\n</Path>\n"
              "</Canvas>\n</Page>\n");
}

TEST(zkDeviceXAML, NumbersAndRoundedSizes)
{
    // Numbers keep six significant digits. Where that form would need an exponent, as for 1234567
    // or 0.00002, plain notation with six decimals is used, and a value too small for those
    // decimals becomes "0".
    EXPECT_EQ(zkXAMLFormat::toString(300.0), "300");
    EXPECT_EQ(zkXAMLFormat::toString(12.3456789), "12.3457");
    EXPECT_EQ(zkXAMLFormat::toString(0.0000001), "0");
    EXPECT_EQ(zkXAMLFormat::toString(1234567.0), "1234567.000000");
    EXPECT_EQ(zkXAMLFormat::toString(0.00002), "0.000020");

    zkSettings settings;
    // The document keeps the fractional size, while the image properties hold whole pixels: 299.5
    // rounds up to 300 and 200.4 down to 200.
    zkDeviceXAML device(settings, zkSize2D(299.5, 200.4), zkDictionary());
    zkImageProperties properties;
    std::string const document = documentOf(device, &properties);
    EXPECT_NE(document.find("Width=\"299.5\""), std::string::npos);
    EXPECT_EQ(properties.getWidth(), 300u);
    EXPECT_EQ(properties.getHeight(), 200u);
}

} // namespace
