#ifndef ZK_QUARTZ_TEST_SUPPORT_H
#define ZK_QUARTZ_TEST_SUPPORT_H

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_color.h>

#include "../../../drawing/zkMarkupTestSupport.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"

// Paints read from markup as a drawing reads them, and a small canvas to paint with what
// the Quartz classes make of them.
namespace zkQuartzTest {

// A v40 appearance value built from its element inside a circle's fill, in a document of
// its own that lives as long as the value.
template <typename T>
struct Built {
    Built(std::string const& element, std::string const& attributes,
          std::string const& children = "")
        : tree(zkMarkupTest::treeOf("<drawing><circle><fill><" + element + attributes + ">" +
                                    children + "</" + element + "></fill></circle></drawing>")),
          value(settings, counter, zkMarkupTest::elementFrom(tree, "drawing/circle/fill/" + element))
    {
    }
    zkGRAPH::zkSettings settings;
    zkGRAPH::zkObjectCounter counter;
    zkGRAPH::zkXMLTree tree;
    T value;
};

inline std::optional<zkplatform::DrawColorSpace> space(zkplatform::ColorSpaceName name)
{
    return zkplatform::DrawColorSpace::named(name);
}

// A transparent RGBA canvas, y up, one unit a pixel.
struct Pixels {
    Pixels(std::size_t w, std::size_t h)
        : width(w), height(h), rgb(space(zkplatform::ColorSpaceName::GenericRGB)),
          buffer(w * h * 4, 0),
          canvas(zkplatform::BitmapCanvas::create(buffer.data(), w, h, w * 4, &*rgb))
    {
    }
    // Premultiplied red, green, blue and alpha at column x and row y, rows from the top.
    std::array<int, 4> at(std::size_t x, std::size_t y)
    {
        canvas->flush();
        std::uint8_t const* p = &buffer[(y * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    std::size_t width, height;
    std::optional<zkplatform::DrawColorSpace> rgb;
    std::vector<std::uint8_t> buffer;
    std::unique_ptr<zkplatform::BitmapCanvas> canvas;
};

} // namespace zkQuartzTest

#endif
