// Markers, line markers along a shape's path, and texts on the v40 CoreGraphics device,
// fetched through the markup kernel's drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "zkKernel.h"
#include "zkQuartzTestSupport.h"
#include "zkStreamBinary.h"
#include "zkTaskDrawingOpen.h"

using zkQuartzTest::Fetched;
using zkQuartzTest::kFrame;

namespace {

std::string const kInvisible = "<fill opacity='0'/><stroke opacity='0'/>";

Fetched framedPage(std::string const& content)
{
    return Fetched("<drawing width='40' height='40'>" + kFrame + content + "</drawing>");
}

int alpha(Fetched const& page, unsigned long x, unsigned long y)
{
    return page.raw[(y * page.width + x) * 4 + 3];
}

bool isBlank(Fetched const& page)
{
    return std::all_of(page.raw.begin(), page.raw.end(), [](unsigned char b) { return b == 0; });
}

// A line from (x1, y1) to (x2, y2) carrying the line markers' content.
std::string line(std::string const& points, std::string const& markers)
{
    return "<polyline points='" + points + "'>" + kInvisible +
           "<line_markers size='8' units='userspace'>" + markers + "</line_markers></polyline>";
}

} // namespace

TEST(zkDeviceQuartzMarkers, AMarkerIsFilledAndStrokedWhereItStands)
{
    Fetched const square = framedPage("<marker x='20' y='20' size='10'><marker_square/>"
                                "<fill color='#FF0000'/><stroke opacity='0'/></marker>");
    EXPECT_EQ(square.at(20, 20), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(square.at(5, 5), (std::array<int, 3>{255, 255, 255}));
    // Without a shape there is nothing to draw.
    EXPECT_TRUE(isBlank(framedPage("<marker x='20' y='20' size='10'><fill color='#FF0000'/></marker>")));
}

// With automatic orientation a marker turns with the path: down a vertical line it is the
// one along a horizontal line turned by a quarter.
TEST(zkDeviceQuartzMarkers, AutomaticOrientationFollowsTheTangent)
{
    std::string const marker = "<line_marker_item position='50%' orientation='auto'>"
                               "<marker_triangle/><fill color='#0000FF'/><stroke opacity='0'/>"
                               "</line_marker_item>";
    Fetched const across = framedPage(line("4 20 36 20", marker));
    Fetched const down = framedPage(line("20 4 20 36", marker));
    int compared = 0, painted = 0;
    for (int dy = -5; dy <= 4; ++dy)
        for (int dx = -5; dx <= 4; ++dx) {
            // Pixel centres turn about the point (20, 20): (x, y) -> (-y, x).
            int const a = alpha(across, 20 + dx, 20 + dy);
            int const b = alpha(down, 20 - dy - 1, 20 + dx);
            EXPECT_NEAR(a, b, 40) << dx << "," << dy;
            painted += a > 128;
            ++compared;
        }
    EXPECT_GT(painted, 5);
    EXPECT_LT(painted, compared);
    // Not symmetric under the quarter turn, so the turn is seen.
    int differ = 0;
    for (int d = -4; d <= 4; ++d)
        differ += (alpha(across, 20 + d, 17) > 128) != (alpha(down, 20 + d, 17) > 128);
    EXPECT_GT(differ, 0);
}

// A closed path's first and last positions are one: one marker, not two over each other.
TEST(zkDeviceQuartzMarkers, AClosedPathHasOneMarkerAtItsStart)
{
    Fetched const closed = framedPage(
        "<polygon points='10 10 30 10 30 30 10 30'>" + kInvisible +
        "<line_markers size='4' units='userspace'><line_marker_vertex orientation='auto'>"
        "<marker_square/><fill color='#0000FF' opacity='0.5'/><stroke opacity='0'/>"
        "</line_marker_vertex></line_markers></polygon>");
    EXPECT_NEAR(alpha(closed, 10, 10), 128, 3);
    EXPECT_NEAR(alpha(closed, 30, 30), 128, 3);
    EXPECT_NEAR(alpha(closed, 30, 10), 128, 3);
}

TEST(zkDeviceQuartzMarkers, WhatDrawsNoMarkers)
{
    std::string const square = "<marker_square/><fill color='#0000FF'/>";
    // Too short a path for a series; no markers at all, whose clip is then not applied.
    EXPECT_TRUE(isBlank(framedPage(line("20 20 20.005 20", "<line_marker_series interval='1'>" + square +
                                                          "</line_marker_series>"))));
    EXPECT_TRUE(isBlank(framedPage("<polyline points='4 20 36 20'>" + kInvisible +
                             "<line_markers><clipping><rect width='1' height='1'/></clipping>"
                             "</line_markers></polyline>")));
}

// A line marker's clip holds for the later markers of the shape too.
TEST(zkDeviceQuartzMarkers, ClipsAccumulateAlongTheMarkers)
{
    Fetched const clipped = framedPage(line(
        "4 20 36 20", "<line_marker_item position='25%'><marker_square/><fill color='#0000FF'/>"
                      "<stroke opacity='0'/><clipping><rect width='40' height='20'/></clipping>"
                      "</line_marker_item><line_marker_item position='75%'><marker_square/>"
                      "<fill color='#FF0000'/><stroke opacity='0'/></line_marker_item>"));
    EXPECT_EQ(alpha(clipped, 12, 18), 255);
    EXPECT_EQ(alpha(clipped, 12, 22), 0);
    EXPECT_EQ(clipped.at(28, 18), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(alpha(clipped, 28, 22), 0);
    zkQuartzTest::RenderedPDF const rendered(clipped.pdf);
    EXPECT_TRUE(rendered.isChecked) << rendered.log;
    EXPECT_EQ(rendered.at(28, 18), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(rendered.at(28, 22), (std::array<int, 3>{255, 255, 255}));
}

// Texts are visited, clipped and restored, and draw nothing.
TEST(zkDeviceQuartzMarkers, TextsLeaveThePageUnchanged)
{
    std::string const texts[] = {
        "<text x='5' y='20'>Hello<fill color='#FF0000'/></text>",
        "<text x='5' y='20'><clipping><rect width='10' height='10'/></clipping>Hello</text>",
        "<text_flow><text_box/><text_block>Hello</text_block></text_flow>",
        "<text_path data='M 0 20 L 40 20'>plain</text_path>",
    };
    for (std::string const& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(isBlank(framedPage(text)));
    }
}

// The whole road: a markup document opened as a session of the kernel, its drawing fetched
// as a PDF document that qpdf accepts and pdftoppm renders as the raw pixels show it.
TEST(zkDeviceQuartzKernel, ASessionsDrawingIsFetchedAsPDFAndAsPixels)
{
    using namespace zkGRAPH;
    zkKernel kernel(zkKernel::kNumOfSessionsUnlimited);
    zkTaskDrawingOpen open(zkSettings(),
                           zkString_v3("<zkgraph><drawing width='30' height='20'>"
                                       "<rect x='5' y='5' width='20' height='10'><fill color='#00FF00'/>"
                                       "<stroke thickness='2' color='#0000FF'/></rect>"
                                       "<marker x='25' y='15' size='6'><marker_circle/>"
                                       "<fill color='#FF0000'/></marker></drawing></zkgraph>"),
                           {});
    kernel.run(open);
    ASSERT_TRUE(open.isAccomplished());
    auto fetched = [&](long format) {
        zkImageProperties properties;
        properties.setImageFormatID(format);
        zkTaskDrawingFetch fetch(open.getSessionID(), properties, zkDictionary());
        kernel.run(fetch);
        EXPECT_TRUE(fetch.isAccomplished()) << fetch.getStatus().getException().getErrorID();
        return fetch.getImageStream();
    };
    zkStreamBinary const raw = fetched(zkImageProperties::kImageFormatRaw);
    zkStreamBinary const pdf = fetched(zkImageProperties::kImageFormatPDF);
    ASSERT_EQ(raw.getImageProperties().getWidth(), 30ul);
    ASSERT_EQ(raw.getNumOfBytes(), 30ul * 20 * 4);
    auto at = [&](unsigned long x, unsigned long y) {
        unsigned char const* p = &raw.getData()[(y * 30 + x) * 4];
        int const paper = 255 - p[3];
        return std::array<int, 3>{p[0] + paper, p[1] + paper, p[2] + paper};
    };
    EXPECT_EQ(at(10, 10), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(5, 10), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(at(25, 15), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(1, 1), (std::array<int, 3>{255, 255, 255}));
    zkQuartzTest::RenderedPDF const rendered(pdf.getData());
    ASSERT_TRUE(rendered.isChecked) << rendered.log;
    ASSERT_EQ(rendered.width, 30ul);
    for (auto const& [x, y] : {std::pair{10ul, 10ul}, {5ul, 10ul}, {25ul, 15ul}, {1ul, 1ul}, {20ul, 7ul}})
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(rendered.at(x, y)[i], at(x, y)[i], 16) << x << "," << y;
}
