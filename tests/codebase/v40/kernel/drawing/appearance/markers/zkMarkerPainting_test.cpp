/*
 * Paints the fill paths of markers on a small white canvas, sends each picture through the PNG
 * encoder and decoder, and probes single pixels for ink. A table pairs marker markup with pixels
 * that must be dark and pixels that must stay light. Each row is built, painted by paintedPNG and
 * probed by isInk, so geometry, fill rule, rasterising and image coding are checked as one chain.
 * A failure here therefore does not tell by itself which of these steps went wrong.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <zkplatform/imageio.h>
#include <zkplatform/quartz_bitmap.h>

#include "../../zkCanvasTestSupport.h"
#include "zkMarkerTestSupport.h"

using namespace zkGRAPH;
using zkMarkerTest::build;
using zkMarkerTest::num;

namespace {

constexpr int kSide = 40;

// The fill path painted black with its fill rule on white, in y-down user space, written as
// PNG and read back.
zkplatform::RgbaImage paintedPNG(zkPath2D const& fill)
{
    auto canvas = zkCanvasTest::whiteCanvas(kSide);
    canvas->beginPath();
    zkCanvasTest::addToCanvas(*canvas, fill);
    // The rule comes from the path itself, because a different rule could fill or leave open the
    // areas where an outline overlaps itself.
    canvas->fillPath(zkCanvasTest::fillRuleOf(fill));
    zkplatform::RgbaImage drawn;
    drawn.width = kSide;
    drawn.height = kSide;
    // The pixels are copied while the canvas is still alive: 40 rows of 160 bytes, 6400 bytes in
    // all, with no padding between rows.
    std::uint8_t const* pixels = canvas->flush();
    drawn.pixels.assign(pixels, pixels + kSide * kSide * 4);
    std::vector<std::uint8_t> png;
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and does not compile
    // in a function that returns an image.
    EXPECT_EQ(zkplatform::encodeImage(drawn, zkplatform::kTypePNG, png), zkplatform::kImageOk);
    zkplatform::RgbaImage read;
    EXPECT_EQ(zkplatform::decodeImageOfKind(zkplatform::ImageKind::PNG, png.data(), png.size(),
                                            read),
              zkplatform::kImageOk);
    return read;
}

// Looks at the first of the pixel's four bytes; below 64 of 255 means mostly covered by black.
// Pixel (20, 7) in a 40 wide image starts at byte (7 * 40 + 20) * 4 = 1200. The pixel must lie
// inside the image, as the index is not checked.
bool isInk(zkplatform::RgbaImage const& image, zkPoint2D const& pixel)
{
    std::size_t const at =
        (std::size_t(pixel.y) * std::size_t(image.width) + std::size_t(pixel.x)) * 4;
    return image.pixels[at] < 64;
}

} // namespace

// Centre (20, 20), diameter 30 on a 40 x 40 picture; pixels by their top-left corner.
TEST(zkMarkerPainting, EachKindsFillPathCoversItsShape)
{
    struct Case {
        char const* element;
        std::vector<zkPoint2D> inside;
        std::vector<zkPoint2D> outside;
    };
    // The plain square is 0.9 of the diameter wide, here 27, so it spans 6.5 to 33.5: pixel (7, 7)
    // is fully covered and column 5 is untouched. Rows with an empty inside list expect no ink at
    // the pixels they probe.
    Case const cases[] = {
        {"<marker_square/>", {{7, 7}, {32, 32}, {20, 20}}, {{5, 20}, {20, 34}}},
        {"<marker_square variant='roundsquare'/>", {{20, 7}, {7, 20}, {20, 20}},
         {{6, 6}, {33, 33}}},
        {"<marker_square variant='diamond'/>", {{20, 5}, {34, 20}, {20, 20}}, {{8, 8}, {31, 31}}},
        {"<marker_square variant='rounddiamond'/>", {{20, 7}, {20, 20}}, {{20, 3}, {9, 9}}},
        {"<marker_triangle/>", {{20, 6}, {8, 27}, {31, 27}}, {{8, 8}, {20, 30}}},
        {"<marker_triangle variant='right'/>", {{35, 20}, {13, 9}}, {{8, 20}, {30, 10}}},
        {"<marker_star/>", {{20, 8}, {20, 20}, {31, 16}}, {{20, 30}, {5, 5}, {30, 30}}},
        {"<marker_star count='1'/>", {{20, 15}, {20, 8}}, {{20, 24}, {10, 10}}},
        {"<marker_circle/>", {{20, 8}, {20, 20}, {31, 20}}, {{7, 7}, {2, 20}}},
        {"<marker_circle variant='half1'/>", {{28, 20}, {22, 8}}, {{12, 20}, {17, 8}}},
        {"<marker_circle variant='half3'/>", {{20, 28}, {8, 22}}, {{20, 12}, {8, 17}}},
        {"<marker_circle variant='quarter1'/>", {{26, 14}}, {{14, 14}, {26, 26}, {14, 26}}},
        {"<marker_crosshair/>", {{26, 14}, {14, 26}}, {{14, 14}, {26, 26}}},
        {"<marker_crosshair variant='round2'/>", {{30, 20}, {10, 20}}, {{20, 10}, {20, 30}}},
        {"<marker_crosshair variant='square1'/>", {{26, 14}, {14, 26}}, {{14, 14}, {26, 26}}},
        {"<marker_crosshair variant='square2'/>", {{30, 20}, {10, 20}}, {{20, 10}, {20, 30}}},
        {"<marker_crosshair variant='square3'/>", {{26, 26}, {14, 14}}, {{26, 14}, {14, 26}}},
        {"<marker_crosshair variant='square4'/>", {{20, 10}, {20, 30}}, {{10, 20}, {30, 20}}},
        {"<marker_spokes count='4'/>", {{20, 8}, {32, 20}, {20, 20}}, {{10, 10}, {30, 30}}},
        {"<marker_spokes/>", {{20, 8}, {20, 20}}, {{20, 32}, {5, 5}}},
        {"<marker_arrow/>", {{30, 20}, {10, 20}, {21, 16}}, {{10, 25}, {37, 20}, {10, 15}}},
        {"<marker_arrow variant='tip1'/>", {{10, 20}, {30, 20}}, {{10, 12}, {37, 20}}},
        {"<marker_arrow variant='tip2'/>", {}, {{20, 20}, {10, 20}, {30, 20}}},
        {"<marker_path data='M 0 0 L 2 0 L 2 1 L 0 1 Z' ref_x='1' ref_y='0.5'/>",
         {{6, 14}, {33, 26}}, {{20, 10}, {20, 29}}},
        {"<marker_symbol href='#s'/>", {}, {{20, 20}}},
        {"<marker_image source='dot.png'/>", {}, {{20, 20}}},
        {"<marker_text text='A'/>", {}, {{20, 20}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.element);
        auto const built = build(c.element);
        zkplatform::RgbaImage const image =
            paintedPNG(built->shape->getFillPath(num(20), num(20), num(30)));
        // A wrong size ends the test here, before isInk computes byte offsets from it.
        ASSERT_EQ(image.width, kSide);
        ASSERT_EQ(image.height, kSide);
        for (zkPoint2D const& p : c.inside)
            EXPECT_TRUE(isInk(image, p)) << "inside (" << p.x << ", " << p.y << ")";
        for (zkPoint2D const& p : c.outside)
            EXPECT_FALSE(isInk(image, p)) << "outside (" << p.x << ", " << p.y << ")";
    }
}
