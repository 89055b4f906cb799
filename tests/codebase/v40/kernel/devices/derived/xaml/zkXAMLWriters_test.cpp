/*
 * Checks the XAML text made for paths, rectangles, colours and gradient brushes, first piece by
 * piece and then as a whole document. The small tests call the static text functions with plain
 * values. The Gradient fixture builds real gradient paints from markup, so the brush functions are
 * also tried on parsed objects. The last test puts path elements and brushes into a device's
 * document and lets xmllint read it, which catches broken nesting or quoting that comparing single
 * strings would miss.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../../drawing/zkMarkupTestSupport.h"
#include "zkColor.h"
#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkObjectCounter.h"
#include "zkDeviceXAML.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"
#include "zkPaint_ABC.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkXAMLFormat.h"
#include "zkXAMLGradient.h"

using namespace zkGRAPH;

namespace {

zkColor rgba(unsigned long r, unsigned long g, unsigned long b, double alpha)
{
    return zkColor(r, g, b, alpha);
}

// Builds a path from verb and point pairs, so that a table row can hold one. A step must bring as
// many points as its verb reads: one for a move or line, two for a quadratic and three for a cubic
// curve.
zkPath2D pathOf(std::initializer_list<std::pair<long, std::vector<zkPoint2D>>> steps)
{
    zkPath2D path;
    for (auto const& [verb, points] : steps) {
        switch (verb) {
        case zkPath2D::kVerbMoveTo: path.moveTo(points[0]); break;
        case zkPath2D::kVerbLineTo: path.lineTo(points[0]); break;
        case zkPath2D::kVerbQuadraticTo: path.quadraticTo(points[0], points[1]); break;
        case zkPath2D::kVerbCubicTo: path.cubicTo(points[0], points[1], points[2]); break;
        // Any other verb closes the figure, and its point list is not looked at.
        default: path.close(); break;
        }
    }
    return path;
}

TEST(zkXAMLFormat, PathMarkup)
{
    long const M = zkPath2D::kVerbMoveTo, L = zkPath2D::kVerbLineTo,
               Q = zkPath2D::kVerbQuadraticTo, C = zkPath2D::kVerbCubicTo,
               Z = zkPath2D::kVerbClose;
    // The markup uses V when x stays the same and H when y does. In the third row x moves by
    // 0.00005, below the ten-thousandth, so the line is V 9. In the last row the close puts the
    // current point back at 1,1, so the line to 1,7 is V 7 and not L 1,7. A number is followed by
    // a space but Z is not, hence "ZV 7".
    struct Case {
        zkPath2D path;
        char const* data;
    } const cases[] = {
        {zkPath2D(), "Data=\"\""},
        {zkPath2D(zkRect2D(0, 0, 300, 200)), "Data=\"M 0,0 V 200 H 300 V 0 Z\""},
        // A line to the same point, and one that moves less than a ten-thousandth across.
        {pathOf({{M, {{5, 5}}}, {L, {{5, 5}}}, {L, {{5.00005, 9}}}}), "Data=\"M 5,5 V 5 V 9 \""},
        {pathOf({{M, {{0, 0}}}, {L, {{10, 20}}}, {Q, {{15, 25}, {20, 20}}},
                 {C, {{1, 2}, {3, 4}, {5.5, 6}}}}),
         "Data=\"M 0,0 L 10,20 Q 15,25 20,20 C 1,2 3,4 5.5,6 \""},
        // After a close the figure's start is the current point.
        {pathOf({{M, {{1, 1}}}, {L, {{9, 1}}}, {L, {{9, 9}}}, {Z, {}}, {L, {{1, 7}}}}),
         "Data=\"M 1,1 H 9 V 9 ZV 7 \""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkXAMLFormat::toPath(c.path), c.data);
    // The height of 0.00002 is written without an exponent.
    EXPECT_EQ(zkXAMLFormat::toRect(zkRect2D(1, 2.5, 300, 0.00002)), "Rect=\"1,2.5,300,0.000020\"");
    // Each character becomes a reference with at least four lower-case hex digits, so 0x0a is
    // padded to 000a.
    EXPECT_EQ(zkXAMLFormat::toHexCode({0x3c, 0x0a}), "&#x003c;&#x000a;");
}

TEST(zkXAMLGradient, AttributeTexts)
{
    // The radii are the given radius times 0.707, so 100 gives 70.7.
    EXPECT_EQ(zkXAMLGradient::getTransitionCircle(50, 25.5, 100),
              "Center=\"50,25.5\" RadiusX=\"70.7\" RadiusY=\"70.7\"");
    EXPECT_EQ(zkXAMLGradient::getFocalPoint(0.25, 0.5), "GradientOrigin=\"0.25,0.5\"");
    EXPECT_EQ(zkXAMLGradient::getOffset(0.333333333), "Offset=\"0.333333\"");
    // Alpha comes first in the code, and 0.5 of 255 is rounded up to 128, which is 80 in hex.
    EXPECT_EQ(zkXAMLGradient::getColor(rgba(255, 0, 128, 0.5)), "Color=\"#80ff0080\"");
    // A value that is no known spread, such as 99, falls back to Pad.
    struct Case {
        long spread;
        char const* text;
    } const spreads[] = {
        {zkPaint_ABC::kSpreadRepeat, "SpreadMethod=\"Repeat\""},
        {zkPaint_ABC::kSpreadReflect, "SpreadMethod=\"Reflect\""},
        {zkPaint_ABC::kSpreadPad, "SpreadMethod=\"Pad\""},
        {99, "SpreadMethod=\"Pad\""},
    };
    for (auto const& c : spreads)
        EXPECT_EQ(zkXAMLGradient::getSpread(c.spread), c.text);
}

TEST(zkXAMLGradient, Brushes)
{
    std::vector<zkXAMLGradient::Stop> const stops = {{rgba(255, 0, 0, 1.0), 0.0},
                                                      {rgba(0, 0, 255, 0.5), 0.75}};
    EXPECT_EQ(zkXAMLGradient::getTransitionRect(zkPoint2D(0, 0), zkPoint2D(1, 0.5)),
              "StartPoint=\"0,0\" EndPoint=\"1,0.5\"");
    // A brush is its element name, transition text and spread on one line, then one tab-indented
    // line for each stop in the order given.
    EXPECT_EQ(zkXAMLGradient::getBrush("LinearGradientBrush",
                                       zkXAMLGradient::getTransitionRect(zkPoint2D(0, 0), zkPoint2D(1, 0)),
                                       zkPaint_ABC::kSpreadReflect, stops),
              "<LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"1,0\" SpreadMethod=\"Reflect\">\n"
              "\t<GradientStop Color=\"#ffff0000\" Offset=\"0\"/>\n"
              "\t<GradientStop Color=\"#800000ff\" Offset=\"0.75\"/>\n"
              "</LinearGradientBrush>\n");
    // Without stops a brush is its start and end lines.
    EXPECT_EQ(zkXAMLGradient::getBrush("RadialGradientBrush",
                                       zkXAMLGradient::getTransitionCircle(0.5, 0.5, 100) + " " +
                                           zkXAMLGradient::getFocalPoint(0.25, 0.5),
                                       7, {}),
              "<RadialGradientBrush Center=\"0.5,0.5\" RadiusX=\"70.7\" RadiusY=\"70.7\" "
              "GradientOrigin=\"0.25,0.5\" SpreadMethod=\"Pad\">\n</RadialGradientBrush>\n");
}

// A gradient built from its markup element, with the counter it was built by.
template <typename T>
struct Gradient {
    // The attributes are pasted straight after the element name, so they must be empty or begin
    // with a space. The same name is used for the closing tag and for the lookup path.
    Gradient(std::string const& element, std::string const& attributes, std::string const& stops)
        : tree(zkMarkupTest::treeOf("<drawing><circle><fill><" + element + attributes + ">" + stops +
                                    "</" + element + "></fill></circle></drawing>")),
          value(settings, counter, zkMarkupTest::elementFrom(tree, "drawing/circle/fill/" + element))
    {
    }
    // Members are initialised in this order, whatever the constructor's list says. The value is
    // built from the other three, so it has to stay last; it is then also the first to be
    // destroyed.
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    T value;
};

TEST(zkXAMLGradient, BrushesOfTheGradientPaints)
{
    std::string const stops = "<gradient_stop offset=\"0\" color=\"#FF0000\"/>"
                              "<gradient_stop offset=\"0.75\" color=\"#0000FF\" opacity=\"0.5\"/>";
    // Only the end point is given, so the start 0,0 comes from the defaults.
    Gradient<zkGradientLinear> const vertical("gradient_linear",
                                              " x2=\"0\" y2=\"1\" spread=\"reflect\"", stops);
    EXPECT_EQ(zkXAMLGradient::getTransitionRect(vertical.value), "StartPoint=\"0,0\" EndPoint=\"0,1\"");
    EXPECT_EQ(zkXAMLGradient::getBrush(vertical.value),
              "<LinearGradientBrush StartPoint=\"0,0\" EndPoint=\"0,1\" SpreadMethod=\"Reflect\">\n"
              "\t<GradientStop Color=\"#ffff0000\" Offset=\"0\"/>\n"
              "\t<GradientStop Color=\"#800000ff\" Offset=\"0.75\"/>\n"
              "</LinearGradientBrush>\n");
    // The focal x of 25% becomes 0.25 and its y, not given, is 0.5. The radii of 0.3535 are 0.5
    // times 0.707.
    Gradient<zkGradientRadial> const radial("gradient_radial", " fx=\"25%\" spread=\"repeat\"", "");
    EXPECT_EQ(zkXAMLGradient::getBrush(radial.value),
              "<RadialGradientBrush Center=\"0.5,0.5\" RadiusX=\"0.3535\" RadiusY=\"0.3535\" "
              "GradientOrigin=\"0.25,0.5\" SpreadMethod=\"Repeat\">\n</RadialGradientBrush>\n");
}

// Path elements and brushes inside the device's own document make a well-formed file.
TEST(zkXAMLWriters, ElementsInTheDocumentAreReadByXmllint)
{
    // The shell's "command -v" returns a non-zero status when the tool is not found, and the test
    // is then skipped and not failed.
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed (scripts/install-deps test installs it)";
    zkSettings settings;
    zkDeviceXAML device(settings, zkSize2D(300, 200), zkDictionary());
    device.open();
    long const M = zkPath2D::kVerbMoveTo, L = zkPath2D::kVerbLineTo,
               Q = zkPath2D::kVerbQuadraticTo, C = zkPath2D::kVerbCubicTo,
               Z = zkPath2D::kVerbClose;
    // Together these cover each verb, a closed figure and a path with no figure at all.
    zkPath2D const paths[] = {
        zkPath2D(zkRect2D(10, 10, 280, 180)),
        pathOf({{M, {{0, 0}}}, {L, {{10, 20}}}, {Q, {{15, 25}, {20, 20}}},
                {C, {{1, 2}, {3, 4}, {5.5, 6}}}, {Z, {}}}),
        zkPath2D(),
    };
    for (zkPath2D const& path : paths) {
        device.writePathOpen();
        device.writePathGeometry(path);
        device.writePathClose();
    }
    device.close();
    zkStreamBinary stream;
    device.getOutput(stream);
    std::string document(stream.getData().begin(), stream.getData().end());
    std::string const stops = "<gradient_stop offset=\"0\" color=\"#FFFFFF\"/>"
                              "<gradient_stop offset=\"1\" opacity=\"0.25\"/>";
    // The Gradient temporaries live until the end of this statement, so their values are still
    // there while getBrush() reads them.
    std::string const brushes =
        zkXAMLGradient::getBrush(Gradient<zkGradientLinear>("gradient_linear", "", stops).value) +
        zkXAMLGradient::getBrush(Gradient<zkGradientRadial>("gradient_radial", "", stops).value);
    // The device is already closed, so the brushes are spliced into its text. They must go before
    // the last closing tags, since an XML document may have only one root element.
    std::size_t const end = document.rfind("</Canvas>\n</Page>\n");
    ASSERT_NE(end, std::string::npos);
    document.insert(end, brushes);
    // The process id keeps test processes that run at the same time from sharing a file.
    std::filesystem::path const file =
        std::filesystem::temp_directory_path() / ("zkxaml-" + std::to_string(::getpid()) + ".xaml");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before xmllint opens it.
    std::ofstream(file, std::ios::binary) << document;
    // No schema is given, so this checks that the XML is well-formed and not that a XAML reader
    // accepts each element where it stands. The quotes allow for spaces in the temporary path.
    int const status = std::system(("xmllint --nonet --noout '" + file.string() + "'").c_str());
    // The file goes before the check, as a failure prints the document itself.
    std::filesystem::remove(file);
    EXPECT_EQ(status, 0) << document;
}

} // namespace
