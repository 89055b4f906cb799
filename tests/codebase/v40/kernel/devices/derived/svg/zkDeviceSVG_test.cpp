// The v40 SVG device: the document frame, its sections in their order, the buffer,
// property and element operations, views with their clip groups and the output, as exact
// text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkDeviceSVG.h"
#include "zkDictionary.h"
#include "zkImageProperties.h"
#include "zkObjTooltips.h"
#include "zkPath2D.h"
#include "zkRect2D.h"
#include "zkSVGTestSupport.h"
#include "zkSettings.h"
#include "zkSize2D.h"
#include "zkStreamBinary.h"

using namespace zkGRAPH;
using zkSVGTest::narrow;

namespace {

zkString_v3 t(char const* ascii) { return zkString_v3(ascii, zkString_v3::kEncodingUndefined); }

// Takes whatever the device has put out so far, closed or not. Tests of single operations use it
// without closing to see their text without the document around it.
std::string bytesOf(zkDeviceSVG const& device)
{
    zkStreamBinary stream;
    device.getOutput(stream);
    return std::string(stream.getData().begin(), stream.getData().end());
}

// The root element for the default size of Device and for metadata without an element id. A test
// with another size or an id has to search for its own start tag.
char const* const kRoot300x200 =
    "<svg width=\"300px\" height=\"200px\" version=\"1.1\" baseProfile=\"full\" "
    "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:ev=\"http://www.w3.org/2001/xml-events\">\n";

// Opens the device on construction, so a test can write to it at once. The settings are needed by
// the device's constructor, but members are built in declaration order, so they must stay declared
// above it.
struct Device {
    explicit Device(zkDictionary const& metadata = zkDictionary(), zkSize2D size = zkSize2D(300, 200))
        : device(settings, size, metadata)
    {
        device.open();
    }
    // Closes and returns everything put out so far. Each call closes again and so appends another
    // document; to read the same result twice, use bytesOf.
    std::string closed()
    {
        device.close();
        return bytesOf(device);
    }
    zkSettings settings;
    zkDeviceSVG device;
};

TEST(zkDeviceSVG, AnEmptyDrawingIsThreeLines)
{
    Device empty;
    EXPECT_EQ(empty.device.getClassID(), zkDevice_ABC::kDeviceSVG);
    EXPECT_EQ(empty.closed(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kRoot300x200 + "</svg>\n");
    // Reading the output again after closed() is fine, as getOutput leaves the device as it was.
    // Besides the bytes, the stream carries the format and the size in whole pixels.
    zkStreamBinary stream;
    empty.device.getOutput(stream);
    EXPECT_EQ(stream.getImageProperties().getImageFormatID(), zkImageProperties::kImageFormatSVG);
    EXPECT_EQ(stream.getImageProperties().getWidth(), 300u);
    EXPECT_EQ(stream.getImageProperties().getHeight(), 200u);
}

TEST(zkDeviceSVG, SizesInTheRootAndTheOutput)
{
    // The root keeps fractions but shortens long ones: 1234.5678 becomes 1234.57. The output
    // properties round to the nearest whole number, with 299.5 going up to 300 and 0.4 down to 0.
    struct Case {
        double width, height;
        char const* widthText;
        char const* heightText;
        unsigned long outWidth, outHeight;
    } const cases[] = {
        {300.25, 200, "300.25px", "200px", 300, 200},
        {1234.5678, 0.4, "1234.57px", "0.4px", 1235, 0},
        {299.5, 200.4, "299.5px", "200.4px", 300, 200},
    };
    for (auto const& c : cases) {
        Device d(zkDictionary(), zkSize2D(c.width, c.height));
        std::string const document = d.closed();
        EXPECT_NE(document.find(std::string("<svg width=\"") + c.widthText + "\" height=\"" +
                                c.heightText + "\""),
                  std::string::npos)
            << document;
        zkStreamBinary stream;
        d.device.getOutput(stream);
        EXPECT_EQ(stream.getImageProperties().getWidth(), c.outWidth);
        EXPECT_EQ(stream.getImageProperties().getHeight(), c.outHeight);
    }
}

TEST(zkDeviceSVG, HeadFromTheMetadata)
{
    // One text is expected between the XML declaration and the root, the other right after the
    // root's start tag. In the generator comment a version without a product name is left out, and
    // the product URL wins over the company URL, so "2.1", "u" and "c" give "- u".
    struct Case {
        std::vector<std::pair<long, char const*>> entries;
        char const* afterDeclaration;
        char const* afterRoot;
    } const cases[] = {
        {{{zkDictionary::kKeySVGTitle, "Sales"}}, "", "<title>\nSales\n</title>\n"},
        {{{zkDictionary::kKeySVGDescription, "By month"}, {zkDictionary::kKeySVGMetadata, "<rdf/>"}},
         "", "<desc>\nBy month\n</desc>\n<metadata>\n<rdf/>\n</metadata>\n"},
        {{{zkDictionary::kKeyProductName, "Charts"}, {zkDictionary::kKeyProductVersion, "2.1"}},
         "<!-- Generator: Charts 2.1 -->\n", ""},
        {{{zkDictionary::kKeyCompanyURL, "https://example.com"}},
         "<!-- Generator: - https://example.com -->\n", ""},
        {{{zkDictionary::kKeyProductVersion, "2.1"}, {zkDictionary::kKeyProductURL, "u"},
          {zkDictionary::kKeyCompanyURL, "c"}},
         "<!-- Generator: - u -->\n", ""},
        {{{zkDictionary::kKeySVGComment, "three short words"}}, "<!-- \nthree short words\n -->\n", ""},
        // Empty texts write nothing.
        {{{zkDictionary::kKeySVGTitle, ""}, {zkDictionary::kKeySVGComment, ""}}, "", ""},
        // Texts that would break the document are kept within their place.
        {{{zkDictionary::kKeySVGTitle, "a < b & c"}, {zkDictionary::kKeySVGComment, "x -- y -->"}},
         "<!-- \nx - - y - ->\n -->\n", "<title>\na &lt; b &amp; c\n</title>\n"},
    };
    for (auto const& c : cases) {
        zkDictionary metadata;
        for (auto const& [key, value] : c.entries)
            metadata.addProperty(key, value);
        Device d(metadata);
        // The whole document is compared, so a case also fails when something extra is written.
        // The comment text is split into "- -" because XML does not allow two hyphens in a row
        // inside a comment.
        EXPECT_EQ(d.closed(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
                                  c.afterDeclaration + kRoot300x200 + c.afterRoot + "</svg>\n");
    }
    // The id comes first in the start tag, before the width. Its quote must turn into an entity,
    // as a bare one would end the attribute early.
    zkDictionary identified;
    identified.addProperty(zkDictionary::kKeySVGElementID, "chart\"1");
    Device d(identified);
    EXPECT_NE(d.closed().find("<svg id=\"chart&quot;1\" width=\"300px\""), std::string::npos);
}

TEST(zkDeviceSVG, SectionsInTheirOrderInsideTheirFrames)
{
    Device d;
    // Filled in another order than they are written.
    std::vector<zkObjTooltips> const tooltips;
    // Even an empty list of tooltips writes a hidden group. Its id is "tt_" followed by the
    // element's id, hence the two underscores in "tt__1".
    d.device.addTooltipBufferString(tooltips, t("_1"));
    d.device.addObjectBufferString(t("<rect width=\"1\" height=\"1\"/>"));
    d.device.addObjectBufferOptionalLineBreak();
    d.device.addDefsBufferString(t("<g id=\"d\"/>"));
    d.device.addDefsBufferOptionalLineBreak();
    d.device.addScriptBufferString(t("a: 1,"));
    d.device.addScriptBufferOptionalLineBreak();
    d.device.addScriptBufferComment(t("note */ end"));
    std::string const tildes31(31, '~');
    // Scripts, definitions, objects and tooltips come out in this order whatever the order of the
    // calls. The divider lines fill 80 characters: for SCRIPTS that is 5 + 31 + 9 + 31 + 4. Where
    // the tildes cannot be shared evenly, as for DEFS with 32 and 33, the right side gets the
    // extra one.
    EXPECT_EQ(d.closed(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kRoot300x200 +
                  "\n<!-- " + tildes31 + " SCRIPTS " + tildes31 + " -->\n"
                  "<script xlink:href=\"core.js\"/>\n"
                  "<script type=\"application/ecmascript\"><![CDATA[\n"
                  "var zkGRAPH =\n{\na: 1,\n/* note * / end */\n};\nCore.start(zkGRAPH);\n]]></script>\n"
                  "\n<!-- " + std::string(32, '~') + " DEFS " + std::string(33, '~') + " -->\n"
                  "<defs>\n<g id=\"d\"/>\n</defs>\n"
                  "\n<!-- " + tildes31 + " OBJECTS " + tildes31 + " -->\n"
                  "<rect width=\"1\" height=\"1\"/>\n\n"
                  "\n<!-- " + std::string(30, '~') + " TOOLTIPS " + std::string(31, '~') + " -->\n"
                  "<g id=\"tt__1\" visibility=\"hidden\" transform=\"translate(0,0)\">\n</g>\n\n"
                  "</svg>\n");
    // The sections keep their texts: a second close appends a second whole document.
    std::string const once = bytesOf(d.device);
    d.device.close();
    EXPECT_EQ(bytesOf(d.device), once + once);
    // Opening again starts over.
    d.device.open();
    // Open empties the output at once. The three-line document that follows shows that the
    // sections were emptied with it.
    EXPECT_EQ(bytesOf(d.device), "");
    EXPECT_EQ(d.closed(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kRoot300x200 +
                              "</svg>\n");
}

TEST(zkDeviceSVG, DividersAreEightyCharacters)
{
    // Lengths on both sides of each change of form. At 63 characters three tildes still fit in
    // front; at 64 the padding is spaces; at 71 the text fills the line, and beyond that the line
    // grows.
    struct Case {
        std::size_t length;
        char const* start;
    } const cases[] = {
        {0, "<!-- ~~~"}, {1, "<!-- ~~~"}, {7, "<!-- ~~~"}, {63, "<!-- ~~~ "},
        {64, "<!--    x"}, {71, "<!-- x"}, {72, "<!-- x"}, {90, "<!-- x"},
    };
    for (auto const& c : cases) {
        Device d;
        d.device.addBufferCommentDivider(zkString_v3(std::string(c.length, 'x')));
        // The device is not closed, so the output is the divider alone, between two line breaks
        // that are cut off below.
        std::string const divider = bytesOf(d.device);
        ASSERT_EQ(divider.front(), '\n');
        ASSERT_EQ(divider.back(), '\n');
        std::string const line = divider.substr(1, divider.size() - 2);
        // The comment marks and their spaces take 9 characters, so 71 is the longest text that
        // fits into 80. A text of 90 is not cut but gives a line of 99.
        EXPECT_EQ(line.size(), std::max<std::size_t>(80, c.length + 9)) << c.length << ": " << line;
        EXPECT_EQ(line.rfind(c.start, 0), 0u) << c.length << ": " << line;
        EXPECT_EQ(line.substr(line.size() - 3), "-->");
    }
}

TEST(zkDeviceSVG, PropertiesStylesAndElementPieces)
{
    Device d;
    zkDeviceSVG& device = d.device;
    // The third argument chooses between an attribute and a style entry. For a style entry the
    // fourth decides whether "; " goes in front, to separate it from the entry before.
    EXPECT_EQ(narrow(device.getProperty(t("fill"), t("#ff0000"), true, true)), " fill=\"#ff0000\"");
    EXPECT_EQ(narrow(device.getProperty(t("fill"), t("#ff0000"), false, false)), "fill:#ff0000");
    EXPECT_EQ(narrow(device.getProperty(t("fill"), t("#ff0000"), false, true)), "; fill:#ff0000");
    EXPECT_EQ(narrow(device.getStyleOpen()), "");
    EXPECT_EQ(narrow(device.getStyleClose()), "");
    // The rectangle is written with one-axis moves: down to 20, right to 30, back up to 0, then
    // closed.
    EXPECT_EQ(narrow(device.getPathOpen() + device.getPathGeometry(zkPath2D(zkRect2D(0, 0, 30, 20))) +
                     device.getPathClose()),
              "<path d=\"M 0 0 V 20 H 30 V 0 Z\"/>\n");
    EXPECT_EQ(narrow(device.getLinkOpen(nullptr) + device.getLinkClose(nullptr)), "");
    // The reference is built from the number of the latest clip path, so before the first
    // definition it is 0. Masks are counted apart from clip paths: after two of them the mask is
    // at 2 while the clip path stays at 1.
    EXPECT_EQ(narrow(device.getClipPath()), " clip-path=\"url(#_clip_path_0)\"");
    device.getClipPathWriter().getDefinition(zkPath2D(zkRect2D(0, 0, 1, 1)));
    EXPECT_EQ(narrow(device.getClipPath()), " clip-path=\"url(#_clip_path_1)\"");
    device.getClipMaskWriter().getDefinition(zkRect2D(0, 0, 1, 1), t("#fff"));
    device.getClipMaskWriter().getDefinition(zkRect2D(0, 0, 1, 1), t("#fff"));
    EXPECT_EQ(narrow(device.getClipMask()), " mask=\"url(#_clip_mask_2)\"");

    zkDictionary none;
    // Each generated id takes the next number. A second argument above 0 adds a suffix one higher
    // than itself, so 1 gives "_2" and 2 gives "_3". An id from the dictionary uses up no number,
    // which is why "_4" follows "bar_3".
    EXPECT_EQ(narrow(device.getElementID(none, 0)), " id=\"_1\"");
    EXPECT_EQ(narrow(device.getElementID(none, 0)), " id=\"_2\"");
    EXPECT_EQ(narrow(device.getElementID(none, 1)), " id=\"_3_2\"");
    zkDictionary bar;
    bar.addProperty(zkDictionary::kKeyElementID, "bar");
    EXPECT_EQ(narrow(device.getElementID(bar, 2)), " id=\"bar_3\"");
    EXPECT_EQ(narrow(device.getElementID(none, 0)), " id=\"_4\"");

    // This one writes straight to the output rather than to a section. Close adds the declaration
    // behind it, so the finished text starts with the property.
    device.addBufferProperty(t("x"), t("1"));
    device.addDefsBufferProperty(t("stroke"), t("red"), true);
    device.addObjectBufferProperty(t("fill"), t("blue"), false);
    device.increaseIndentLevel();
    device.increaseIndentLevel();
    // An indent is one tab per level: two here and one after the decrease, which makes the three
    // tabs expected before the title.
    device.addObjectBufferOptionalIndent();
    device.decreaseIndentLevel();
    device.addObjectBufferOptionalIndent();
    // The dictionary holds a comment and metadata as well, but the title call takes only the title
    // from it.
    device.addObjectBufferTitle([] {
        zkDictionary m;
        m.addProperty(zkDictionary::kKeySVGTitle, "T");
        m.addProperty(zkDictionary::kKeySVGComment, "C");
        m.addProperty(zkDictionary::kKeySVGMetadata, "M");
        return m;
    }());
    EXPECT_EQ(device.getIndentLevel(), 1);
    std::string const document = d.closed();
    EXPECT_EQ(document.rfind(" x=\"1\"<?xml", 0), 0u) << document;
    EXPECT_NE(document.find("<defs>\n stroke=\"red\"</defs>"), std::string::npos) << document;
    EXPECT_NE(document.find(" fill=\"blue\"\t\t\t<title>\nT\n</title>\n\n"), std::string::npos)
        << document;
}

TEST(zkDeviceSVG, MetadataElementsOfTheSections)
{
    // One dictionary serves all the calls, and each picks the entry it is named for. A section's
    // comment stays on one line, "&lt;!-- C -->", unlike the comment at the head of the document,
    // which has its text on a line of its own.
    Device d;
    zkDictionary metadata;
    metadata.addProperty(zkDictionary::kKeySVGTitle, "T");
    metadata.addProperty(zkDictionary::kKeySVGDescription, "D");
    metadata.addProperty(zkDictionary::kKeySVGMetadata, "M");
    metadata.addProperty(zkDictionary::kKeySVGComment, "C");
    d.device.addDefsBufferTitle(metadata);
    d.device.addDefsBufferDescription(metadata);
    d.device.addDefsBufferComment(metadata);
    d.device.addObjectBufferDescription(metadata);
    d.device.addObjectBufferMetadata(metadata);
    d.device.addObjectBufferComment(metadata);
    std::string const document = d.closed();
    EXPECT_NE(document.find("<defs>\n<title>\nT\n</title>\n<desc>\nD\n</desc>\n<!-- C -->\n</defs>\n"),
              std::string::npos)
        << document;
    EXPECT_NE(document.find(" -->\n<desc>\nD\n</desc>\n<metadata>\nM\n</metadata>\n<!-- C -->\n\n</svg>"),
              std::string::npos)
        << document;
}

TEST(zkDeviceSVG, ClosingAViewEndsItsClipGroups)
{
    Device d;
    zkDeviceSVG& device = d.device;
    device.closeView();  // no view open: nothing
    EXPECT_EQ(d.device.getIndentLevel(), 0);
    // An outer view with one clip group, an inner view with two.
    zkDeviceClipping& clipping = device.getClipping();
    // The counters and indent levels are set by hand, as a view with clips would leave them.
    // addCounter starts the count for a view and increaseCounter records one clip group; each open
    // group also needs one indent level, or the levels would not return to 0.
    clipping.addCounter();
    clipping.increaseCounter();
    device.increaseIndentLevel();
    clipping.addCounter();
    device.increaseIndentLevel();  // the inner view's own group
    clipping.increaseCounter();
    clipping.increaseCounter();
    device.increaseIndentLevel();
    device.increaseIndentLevel();
    device.closeView();
    // The inner view ends three groups, its two clips and its own, taking the level from 4 to 1.
    // The counter of the outer view is left alone.
    EXPECT_EQ(device.getIndentLevel(), 1);
    // The outer view is closed by close itself.
    std::string const document = d.closed();
    // Close ends the outer view's single clip group, so level and counters are back at their
    // start. Together with the three from closeView that makes the four end tags expected below.
    EXPECT_EQ(device.getIndentLevel(), 0);
    EXPECT_FALSE(device.getClipping().hasCounter());
    EXPECT_NE(document.find(" OBJECTS ~"), std::string::npos);
    EXPECT_NE(document.find("-->\n</g>\n</g>\n</g>\n</g>\n\n</svg>\n"), std::string::npos) << document;
}

TEST(zkDeviceSVG, DrawingOperationsWriteNothingAndTheDumpNamesItsParts)
{
    Device d;
    // Null objects are enough here, because these operations leave no trace in the document. The
    // cast on drawText names the parameter type, as a bare nullptr would not say which overload is
    // meant.
    d.device.openView(nullptr);
    d.device.drawShape(nullptr);
    d.device.drawMarker(nullptr);
    d.device.drawText(static_cast<zkObjText const*>(nullptr));
    d.device.closeView();
    EXPECT_EQ(d.closed(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kRoot300x200 +
                              "</svg>\n");
    // A third argument of 0 gives an empty text, while -1 gives the dump with the writers and the
    // base class in it. The parts are searched for one by one, so their order and layout may
    // change without failing the test.
    EXPECT_EQ(narrow(d.device.serialize(2, 3, 0, 0, zkString_v3())), "");
    std::string const dump = narrow(d.device.serialize(2, 3, -1, 0, zkString_v3()));
    for (char const* part : {"zkDeviceSVG", "kDefaultAddGeneratorComment", "kDefaultSpecifyStylesAsAttributes",
                             "kDefaultDoCompress", "kDefaultDoMinify", "mAddGeneratorComment", "mDoCompress",
                             "mIndentLevel", "zkSVGText", "zkSVGGradient", "zkSVGPattern", "zkSVGEffects",
                             "zkSVGClipPath", "zkSVGClipMask", "zkDevice_ABC"})
        EXPECT_NE(dump.find(part), std::string::npos) << part;
}

TEST(zkDeviceSVG, TheDocTypeDeclarationAndTheHeaderOnRequest)
{
    zkDictionary metadata;
    metadata.addProperty(zkDictionary::kKeyProductName, "Charts");
    Device d(metadata);
    // Both calls write straight to the output in the order they are made, and the device is not
    // closed, so no root follows. The documents compared in the other tests contain no DOCTYPE:
    // close writes the header by itself but leaves this declaration to the caller.
    d.device.addHeader();
    d.device.addDocTypeDeclaration();
    EXPECT_EQ(bytesOf(d.device),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- Generator: Charts -->\n"
              "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
              "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
}

} // namespace
