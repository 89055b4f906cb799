// Shapes of the markup kernel fetched from the v40 CoreGraphics device: every paint kind
// of fills and strokes, aligned and dashed strokes and clips, as raw pixels and as PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include <zkplatform/quartz_path.h>

#include "zkDashStyle.h"
#include "zkDeviceQuartz.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkObjRect2D.h"
#include "zkPath2D.h"
#include "zkQuartzTestSupport.h"
#include "zkStreamBinary.h"
#include "zkStroke.h"
#include "../svg/zkSVGTestSupport.h"

using zkQuartzTest::base64Of;
using zkQuartzTest::Fetched;
using zkQuartzTest::kFrame;

namespace {

using RGB = std::array<int, 3>;
constexpr RGB kWhite{255, 255, 255};
constexpr RGB kRed{255, 0, 0};
constexpr RGB kBlue{0, 0, 255};

struct Point {
    unsigned long x, y;
    RGB expected;
    int tolerance;
};

struct Case {
    char const* name;
    std::string content;
    std::vector<Point> points;
};

void expectColour(Fetched const& page, Point const& p)
{
    RGB const got = page.at(p.x, p.y);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], p.expected[i], p.tolerance)
            << "at " << p.x << "," << p.y << " channel " << i;
}

// A 40 x 40 point page holding the content.
Fetched page(std::string const& content)
{
    return Fetched("<drawing width='40' height='40'>" + content + "</drawing>");
}

std::string const kRedToBlue =
    "<gradient_stop offset='0' color='#FF0000'/><gradient_stop offset='1' color='#0000FF'/>";

std::vector<std::uint8_t> rawOf(zkGRAPH::zkDevice_ABC const& device)
{
    zkGRAPH::zkImageProperties properties;
    properties.setImageFormatID(zkGRAPH::zkImageProperties::kImageFormatRaw);
    zkGRAPH::zkStreamBinary stream(properties);
    device.getOutput(stream);
    return stream.getData();
}

// The fetched document passes qpdf, and pdftoppm renders it as the raw output shows it.
void expectThePDFShowsThePixels(Fetched const& fetched)
{
    zkQuartzTest::RenderedPDF const rendered(fetched.pdf);
    ASSERT_TRUE(rendered.isChecked) << rendered.log;
    ASSERT_EQ(rendered.width, fetched.width);
    ASSERT_EQ(rendered.height, fetched.height);
    for (unsigned long y = 2; y + 2 < fetched.height; y += 5)
        for (unsigned long x = 2; x + 2 < fetched.width; x += 5)
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(rendered.at(x, y)[i], fetched.at(x, y)[i], 24)
                    << "at " << x << "," << y << " channel " << i;
}

// Each case's page fetched, its colours at the points and its document as its pixels.
template <std::size_t N>
void expectCases(Case const (&cases)[N])
{
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Fetched const fetched = page(c.content);
        ASSERT_EQ(fetched.raw.size(), 40u * 40u * 4u);
        for (Point const& p : c.points)
            expectColour(fetched, p);
        expectThePDFShowsThePixels(fetched);
    }
}

} // namespace

TEST(zkDeviceQuartzDrawing, EveryFillKind)
{
    Case const cases[] = {
        {"solid", "<rect x='10' y='10' width='20' height='20'><fill color='#FF0000'/></rect>",
         {{20, 20, kRed, 0}, {5, 5, kWhite, 0}, {8, 20, kWhite, 0}, {11, 20, kRed, 0}}},
        {"linear gradient", "<rect width='40' height='40'><fill><gradient_linear>" + kRedToBlue +
                                "</gradient_linear></fill></rect>",
         {{2, 20, {242, 0, 13}, 8}, {37, 20, {13, 0, 242}, 8}, {20, 5, {128, 0, 127}, 8}, {20, 35, {128, 0, 127}, 8}}},
        {"translucent linear gradient",
         "<rect width='40' height='40'><fill><gradient_linear>"
         "<gradient_stop offset='0' color='#FF0000' opacity='0.5'/>"
         "<gradient_stop offset='1' color='#FF0000' opacity='0.5'/></gradient_linear></fill></rect>",
         {{2, 20, {255, 128, 128}, 3}, {37, 20, {255, 128, 128}, 3}, {20, 2, {255, 128, 128}, 3}}},
        {"radial gradient", "<rect width='40' height='40'><fill><gradient_radial>" + kRedToBlue +
                                "</gradient_radial></fill></rect>",
         {{20, 20, kRed, 16}, {2, 2, kBlue, 8}, {37, 37, kBlue, 8}}},
        {"bitmap pattern",
         "<rect width='40' height='40'><fill><pattern_bitmap pattern='bitmask(" +
             std::string(32, '1') + std::string(32, '0') +
             ")'><pattern_bitmap_forecolor color='#0000FF'/>"
             "<pattern_bitmap_backcolor color='#FF0000'/></pattern_bitmap></fill></rect>",
         // Cells of 8 from the page's bottom edge, the mask's first rows at each cell's top.
         {{20, 20, kRed, 0}, {20, 17, kBlue, 0}, {21, 36, kRed, 0}, {21, 33, kBlue, 0}}},
        {"hatching", "<rect width='40' height='40'><fill><pattern_hatching>"
                     "<pattern_hatching_line angle='0' gap='10'><stroke thickness='2' color='#0000FF'/>"
                     "</pattern_hatching_line></pattern_hatching></fill></rect>",
         {}},
        {"symbols", "<rect width='40' height='40'><fill><pattern_symbol gap='2' origin_x='0' origin_y='0'>"
                    "<rect width='4' height='4'><fill color='#0000FF'/></rect></pattern_symbol></fill></rect>",
         {{2, 2, kBlue, 0}, {3, 3, kBlue, 0}, {5, 2, kWhite, 0}, {7, 7, kBlue, 0}, {37, 37, kBlue, 0}}},
        {"a colour and a paint over it",
         "<rect width='40' height='40'><fill color='#FF0000'><pattern_symbol gap='2' origin_x='0' "
         "origin_y='0'><rect width='4' height='4'><fill color='#0000FF'/></rect></pattern_symbol>"
         "</fill></rect>",
         {{2, 2, kBlue, 0}, {5, 2, kRed, 0}}},
    };
    expectCases(cases);
}

// Horizontal hatch lines 10 apart, 2 thick: a column crosses four of them.
TEST(zkDeviceQuartzDrawing, HatchLinesAreStrokedInsideThePath)
{
    Fetched const fetched = page("<rect width='40' height='40'><fill><pattern_hatching>"
                                 "<pattern_hatching_line angle='0' gap='10'>"
                                 "<stroke thickness='2' color='#0000FF'/></pattern_hatching_line>"
                                 "</pattern_hatching></fill></rect>");
    int runs = 0;
    bool inLine = false;
    for (unsigned long y = 1; y < 39; ++y) {
        bool const blue = fetched.at(20, y) == kBlue;
        runs += blue && !inLine;
        inLine = blue;
        EXPECT_TRUE(blue || fetched.at(20, y) == kWhite || fetched.at(20, y)[2] == 255) << y;
    }
    EXPECT_GE(runs, 3);
    EXPECT_LE(runs, 4);
}

// A stroke 4 thick along a rectangle from 10 to 30, centred on the path the stroke aligns:
// "in" grows the path by the thickness and "out" shrinks it, as the stroke's alignment is
// made.
TEST(zkDeviceQuartzDrawing, AlignedStrokes)
{
    struct Align {
        char const* align;
        RGB at7, at13;
    };
    Align const aligns[] = {{"mid", kWhite, kWhite}, {"auto", kWhite, kWhite},
                            {"in", kBlue, kWhite}, {"out", kWhite, kBlue}};
    for (Align const& a : aligns) {
        SCOPED_TRACE(a.align);
        Fetched const fetched = page(kFrame + "<rect x='10' y='10' width='20' height='20'>"
                                                 "<stroke thickness='4' color='#0000FF' align='" +
                                     a.align + "'/><fill opacity='0'/></rect>");
        expectColour(fetched, {7, 20, a.at7, 0});
        expectColour(fetched, {13, 20, a.at13, 0});
        if (std::string(a.align) == "mid" || std::string(a.align) == "auto") {
            expectColour(fetched, {9, 20, kBlue, 0});
            expectColour(fetched, {10, 20, kBlue, 0});
        }
        expectColour(fetched, {20, 20, kWhite, 0});
    }
}

// Dashes of 4 on, 4 off along a line, the pattern afresh at each sub-path.
TEST(zkDeviceQuartzDrawing, DashedStrokes)
{
    Fetched const fetched = page(
        kFrame + "<path data='M 2 10 L 38 10 M 3 30 L 38 30'><stroke thickness='4' color='#0000FF'>"
                 "<dash_style pattern='4 4' units='userspace'/></stroke><fill opacity='0'/></path>");
    for (unsigned long x : {3ul, 11ul, 19ul})
        expectColour(fetched, {x, 10, kBlue, 0});
    for (unsigned long x : {7ul, 15ul, 23ul})
        expectColour(fetched, {x, 10, kWhite, 0});
    // The second sub-path starts one point later, and so does its pattern.
    expectColour(fetched, {4, 30, kBlue, 0});
    expectColour(fetched, {8, 30, kWhite, 0});
    expectColour(fetched, {12, 30, kBlue, 0});
    expectThePDFShowsThePixels(fetched);
}

// Strokes with paints: gradients through a pattern over the stroke's outline, a bitmap
// pattern over its background colour without dashes, hatchings and symbols filling the
// outline, and a custom cap turning a solid stroke into its filled outline.
TEST(zkDeviceQuartzDrawing, EveryStrokeKind)
{
    std::string const line = kFrame + "<path data='M 4 20 L 36 20'><fill opacity='0'/>";
    Case const cases[] = {
        {"linear gradient", line + "<stroke thickness='8'><gradient_linear>" + kRedToBlue +
                                "</gradient_linear></stroke></path>",
         {{6, 20, {212, 0, 43}, 10}, {34, 20, {38, 0, 217}, 10}, {20, 10, kWhite, 0}}},
        {"translucent radial gradient",
         line + "<stroke thickness='8'><gradient_radial><gradient_stop color='#0000FF' opacity='0.5'/>"
                "</gradient_radial></stroke></path>",
         {{20, 20, {128, 128, 255}, 3}, {20, 12, kWhite, 0}}},
        {"bitmap pattern, dashes ignored",
         line + "<stroke thickness='8'><pattern_bitmap pattern='bitmask(" + std::string(64, '0') +
             ")'><pattern_bitmap_backcolor color='#FF0000'/></pattern_bitmap>"
             "<dash_style pattern='2 2' units='userspace'/></stroke></path>",
         {{10, 20, kRed, 0}, {11, 20, kRed, 0}, {12, 20, kRed, 0}}},
        {"hatching through the outline",
         line + "<stroke thickness='8'><pattern_hatching><pattern_hatching_line angle='90' gap='4'>"
                "<stroke thickness='2' color='#0000FF'/></pattern_hatching_line></pattern_hatching>"
                "</stroke></path>",
         {{20, 12, kWhite, 0}}},
        {"symbols through the outline",
         line + "<stroke thickness='8'><pattern_symbol gap='0' origin_x='0' origin_y='0'>"
                "<rect width='2' height='2'><fill color='#0000FF'/><stroke opacity='0'/></rect>"
                "</pattern_symbol></stroke></path>",
         {{10, 18, kBlue, 0}, {30, 21, kBlue, 0}, {20, 12, kWhite, 0}}},
        {"gradient without colours", line + "<stroke thickness='8'><gradient_linear/></stroke></path>"
                                     "<rect width='20' height='20'><fill><gradient_radial/></fill>"
                                     "<stroke opacity='0'/></rect>",
         {{20, 20, kWhite, 0}, {10, 10, kWhite, 0}}},
        {"texture through the outline",
         line + "<stroke thickness='8'><texture_image><image_data>" +
             base64Of(zkSVGTest::pngOf(2, 2, std::vector<unsigned char>(12, 128))) +
             "</image_data></texture_image></stroke></path>",
         {{20, 20, {128, 128, 128}, 1}, {20, 12, kWhite, 0}}},
        {"custom cap",
         line + "<stroke thickness='6' color='#0000FF'><pen_basic><line_cap_end/></pen_basic>"
                "<dash_style pattern='2 2' units='userspace'/></stroke></path>",
         {{10, 20, kBlue, 0}, {11, 20, kBlue, 0}, {12, 20, kBlue, 0}, {20, 14, kWhite, 0}}},
    };
    expectCases(cases);
}

// Clips: a shape's own, in its box's units or the drawing's, a rectangle or any path.
TEST(zkDeviceQuartzDrawing, ClippedShapes)
{
    Case const cases[] = {
        {"circle", kFrame + "<rect width='40' height='40'><fill color='#FF0000'/>"
                            "<clipping><circle cx='20' cy='20' r='10'/></clipping></rect>",
         {{20, 20, kRed, 0}, {12, 20, kRed, 0}, {5, 5, kWhite, 0}, {26, 26, kRed, 0}, {28, 28, kWhite, 0}}},
        {"rectangle in box units",
         kFrame + "<rect width='20' height='40'><fill color='#FF0000'/>"
                  "<clipping units='objectboundingbox'><rect width='10' height='20'/></clipping></rect>",
         {{5, 5, kRed, 0}, {5, 25, kWhite, 0}, {15, 5, kWhite, 0}}},
    };
    expectCases(cases);
}

// Symbol tiles start at or left of and above the area, wherever the origin lies; tiles
// that would not move on draw nothing rather than repeating forever.
TEST(zkDeviceQuartzDrawing, SymbolTilesFromAnyOrigin)
{
    auto symbols = [](char const* attributes) {
        return page(kFrame + "<rect width='40' height='40'><fill><pattern_symbol " + attributes +
                    "><rect width='4' height='4'><fill color='#0000FF'/><stroke opacity='0'/></rect>"
                    "</pattern_symbol></fill><stroke opacity='0'/></rect>");
    };
    Fetched const right = symbols("gap='2' origin_x='101' origin_y='0'");
    // 101 - 17 * 6 = -1: the tiles stand at -1, 5, 11, ...
    expectColour(right, {1, 1, kBlue, 0});
    expectColour(right, {3, 1, kWhite, 0});
    expectColour(right, {5, 1, kBlue, 0});
    // Tiles that do not move on, or move on by a hundredth of a point or less, or would be
    // more than a million in the area (two thousand a side here) draw nothing.
    for (char const* attributes : {"gap='-4' origin_x='0' origin_y='0'",
                                   "gap='-3.995' origin_x='0' origin_y='0'",
                                   "gap='-3.98' origin_x='0' origin_y='0'"}) {
        SCOPED_TRACE(attributes);
        Fetched const stuck = symbols(attributes);
        for (unsigned long x : {1ul, 10ul, 30ul})
            expectColour(stuck, {x, 1, kWhite, 0});
    }
}

TEST(zkDeviceQuartzDrawing, TexturesPlacedStretchedOrTiled)
{
    std::string const grey =
        base64Of(zkSVGTest::pngOf(4, 4, std::vector<unsigned char>(48, 128)));
    auto texture = [&](char const* adjust) {
        return page(kFrame + "<rect x='10' y='10' width='20' height='20'><stroke opacity='0'/><fill>"
                    "<texture_image><image_data>" + grey + "</image_data><image_mapping adjust='" +
                    adjust + "'/></texture_image></fill></rect>");
    };
    RGB const kGrey{128, 128, 128};
    Fetched const stretched = texture("fill");
    expectColour(stretched, {11, 11, kGrey, 1});
    expectColour(stretched, {28, 28, kGrey, 1});
    expectColour(stretched, {5, 5, kWhite, 0});
    expectThePDFShowsThePixels(stretched);
    Fetched const tiled = texture("tile");
    expectColour(tiled, {11, 11, kGrey, 1});
    expectColour(tiled, {28, 28, kGrey, 1});
    // At its own size, in the middle.
    Fetched const placed = texture("none");
    expectColour(placed, {20, 20, kGrey, 1});
    expectColour(placed, {12, 12, kWhite, 0});
}

// A PDF file's page as a texture: its vector page at its own size, tiled rightward and
// downward from where the mapping anchors it.
TEST(zkDeviceQuartzDrawing, APDFPageAsTexture)
{
    zkQuartzTest::TempFile const file("quartz-texture.pdf", zkQuartzTest::pagePDF(6, 4));
    auto texture = [&](char const* adjust) {
        return page(kFrame + "<rect x='10' y='10' width='20' height='20'><stroke opacity='0'/><fill>"
                    "<texture_image source='" + file.hfs() + "'><image_mapping adjust='" + adjust +
                    "' align_x='left' align_y='top'/></texture_image></fill></rect>");
    };
    Fetched const once = texture("none");
    expectColour(once, {11, 11, kRed, 0});
    expectColour(once, {15, 13, kRed, 0});
    expectColour(once, {17, 11, kWhite, 0});
    expectColour(once, {11, 15, kWhite, 0});
    expectThePDFShowsThePixels(once);
    Fetched const tiled = texture("tile");
    for (auto const& [x, y] : {std::pair{11ul, 11ul}, {17ul, 11ul}, {28ul, 28ul}, {11ul, 27ul}})
        expectColour(tiled, {x, y, kRed, 0});
    expectColour(tiled, {32, 20, kWhite, 0});
    expectThePDFShowsThePixels(tiled);
}

// Fine-tuned, each side of a rectangle is dashed by itself with the middle of a dash at its
// corners; plainly, the pattern runs on from the first corner and leaves the second in a gap.
TEST(zkDeviceQuartzDrawing, FineTunedDashesFitEachSmoothPiece)
{
    zkObjectTest::Drawing drawing("<rect x='10' y='10' width='20' height='20'><fill opacity='0'/>"
                                  "<stroke thickness='2' color='#0000FF'>"
                                  "<dash_style pattern='3 5' units='userspace'/></stroke></rect>");
    auto const rect = drawing.build<zkGRAPH::zkObjRect2D>(0);
    auto raw = [&](bool fineTune) {
        const_cast<zkGRAPH::zkDashStyle&>(rect->getStroke().getDashing()).setDoFinetune(fineTune);
        zkGRAPH::zkSettings const settings;
        zkGRAPH::zkDeviceQuartz device(settings, zkGRAPH::zkSize2D(40, 40), zkGRAPH::zkDictionary());
        device.open();
        device.drawShape(rect.get());
        device.close();
        return rawOf(device);
    };
    std::vector<std::uint8_t> const plain = raw(false), fitted = raw(true);
    auto alpha = [](std::vector<std::uint8_t> const& px, unsigned long x, unsigned long y) {
        return int(px[(y * 40 + x) * 4 + 3]);
    };
    // The path runs down the left side first.
    EXPECT_EQ(alpha(plain, 10, 29), 0);
    EXPECT_EQ(alpha(plain, 10, 11), 255);
    for (auto const& [x, y] : {std::pair{10ul, 29ul}, {10ul, 10ul}, {29ul, 29ul}, {29ul, 10ul}})
        EXPECT_EQ(alpha(fitted, x, y), 255) << x << "," << y;
}

// Verbs beyond the points end the path at its last point; arcs take no point.
TEST(zkDeviceQuartzDrawing, PathsTakeTheirPointsInOrder)
{
    using zkGRAPH::zkPath2D;
    using zkGRAPH::zkPoint2D;
    using Verb = zkplatform::DrawPath::Verb;
    zkGRAPH::zkSettings const settings;
    zkGRAPH::zkDeviceQuartz device(settings, zkGRAPH::zkSize2D(10, 10), zkGRAPH::zkDictionary());
    zkPath2D path;
    path.set({zkPath2D::kVerbMoveTo, zkPath2D::kVerbArcTo, zkPath2D::kVerbLineTo,
              zkPath2D::kVerbQuadraticTo, zkPath2D::kVerbClose, zkPath2D::kVerbCubicTo},
             {zkPoint2D(1, 2), zkPoint2D(3, 4), zkPoint2D(5, 6), zkPoint2D(7, 8), zkPoint2D(9, 9)});
    zkplatform::DrawPath const built = device.createCGPath(path);
    std::vector<zkplatform::DrawPath::Element> const elements(built.elements().begin(), built.elements().end());
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0].verb, Verb::Move);
    EXPECT_EQ(elements[1].verb, Verb::Line);
    EXPECT_EQ(elements[1].points[0].x, 3.0);
    EXPECT_EQ(elements[2].verb, Verb::Quad);
    EXPECT_EQ(elements[2].points[1].y, 8.0);
    EXPECT_EQ(elements[3].verb, Verb::Close);
    // A shape that is not there, or has no bounds, draws nothing.
    device.open();
    device.drawShape(nullptr);
    zkObjectTest::Drawing drawing("<rect width='0' height='0'><fill color='#FF0000'/></rect>");
    device.drawShape(drawing.build<zkGRAPH::zkObjRect2D>(0).get());
    device.close();
    std::vector<std::uint8_t> const raw = rawOf(device);
    EXPECT_TRUE(std::all_of(raw.begin(), raw.end(), [](std::uint8_t b) { return b == 0; }));
}
