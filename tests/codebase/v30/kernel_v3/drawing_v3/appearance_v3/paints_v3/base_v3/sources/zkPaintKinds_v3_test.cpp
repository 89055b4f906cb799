/*
 * Exercises the colour, pattern and texture kinds, each wrapped around one of the sample parts. A
 * table takes all eight parts through class id, typed getters, cloning and the holder, so a part
 * must answer alike by every route. The other tests cover who owns a part after copying, what
 * makes two kinds equal, and how a texture cuts a band out of a rectangle by its anchor offsets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "zkColorGradientStop_v3.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkPaintColor_v3.h"
#include "zkPaintConstants_v3.h"
#include "zkPaintPattern_v3.h"
#include "zkPaintTexture_v3.h"
#include "zkSerialize.h"

#include "../../../zkAppearanceTestSupport.h"
#include "zkPaintTestKinds.h"

using namespace zkGRAPH;
using namespace zkPaintTest;
using zkAppearanceTest::thrownBy;

namespace {

// Which of the eight typed getters of a kind answer (not null).
std::string answeringGetters(zkPaintABC_v3 const& kind)
{
    // The cast finds the class of the kind, and its getters then tell which part it holds. A
    // linear gradient gives "L" alone; a kind that answered through two getters would give two
    // letters and fail the comparison.
    std::string answered;
    if (auto const* c = dynamic_cast<zkPaintColor_v3 const*>(&kind)) {
        answered += c->getColorSolid() ? "S" : "";
        answered += c->getColorGradientLinear() ? "L" : "";
        answered += c->getColorGradientRadial() ? "R" : "";
    }
    if (auto const* p = dynamic_cast<zkPaintPattern_v3 const*>(&kind)) {
        answered += p->getPatternBitmap() ? "B" : "";
        answered += p->getPatternHatching() ? "H" : "";
        answered += p->getPatternSymbol() ? "Y" : "";
    }
    if (auto const* t = dynamic_cast<zkPaintTexture_v3 const*>(&kind)) {
        answered += t->getTexturePattern() ? "P" : "";
        answered += t->getTextureImage() ? "I" : "";
    }
    return answered;
}

} // namespace

TEST(zkPaintKinds_v3, ClassIdsTypedGettersAndCopies)
{
    // Class ids are written as plain numbers, so renumbering the constants fails here. Hatching,
    // symbol and image are expected to have no paint: their samples are built from a default
    // stroke, default fills and a default image.
    struct Case {
        char const* label;
        std::function<zkPaintABC_v3*()> make;
        long classID;
        char const* getters;
        bool hasPaint;
    } const cases[] = {
        {"colour", [] { return new zkPaintColor_v3(kRed); }, 1, "S", true},
        {"solid", [] { return new zkPaintColor_v3(solid()); }, 1, "S", true},
        {"linear", [] { return new zkPaintColor_v3(linear()); }, 2, "L", true},
        {"radial", [] { return new zkPaintColor_v3(radial()); }, 3, "R", true},
        {"bitmap", [] { return new zkPaintPattern_v3(bitmap()); }, 4, "B", true},
        {"hatching", [] { return new zkPaintPattern_v3(hatching()); }, 5, "H", false},
        {"symbol", [] { return new zkPaintPattern_v3(symbol()); }, 6, "Y", false},
        {"texture", [] { return new zkPaintTexture_v3(texturePattern()); }, 7, "P", true},
        {"image", [] { return new zkPaintTexture_v3(textureImage()); }, 8, "I", false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        // The factories return raw pointers from new, and this takes ownership, so each row frees
        // its kind even when an expectation fails.
        std::unique_ptr<zkPaintABC_v3> const kind(c.make());
        EXPECT_EQ(kind->getClassID(), c.classID);
        EXPECT_EQ(answeringGetters(*kind), c.getters);
        EXPECT_EQ(kind->hasPaint(), c.hasPaint);
        std::unique_ptr<zkPaintABC_v3> const copy(kind->clone());
        EXPECT_EQ(copy->getClassID(), c.classID);
        EXPECT_EQ(answeringGetters(*copy), c.getters);
        // The holder answers through the kind it holds.
        zkPaint_v3 const holder(*kind);
        EXPECT_EQ(holder.getClassID(), c.classID);
        EXPECT_EQ(holder.hasPaint(), c.hasPaint);
        EXPECT_FALSE(kind->serialize(2, 3, 3, 0, "").isEmpty());
    }
}

TEST(zkPaintKinds_v3, CopiesOwnTheirParts)
{
    zkPaintColor_v3 const colour(kRed);
    zkPaintColor_v3 copy(colour);
    // A copy that shared the source's part would hand out the same one here.
    EXPECT_NE(copy.getColor(), colour.getColor());
    // The class id follows the part held, so assigning a gradient turns the copy from solid to
    // linear. The source keeps its solid colour.
    copy = zkPaintColor_v3(linear());
    EXPECT_EQ(copy.getClassID(), zkPaintConstants_v3::kColorGradientLinear);
    EXPECT_EQ(colour.getClassID(), zkPaintConstants_v3::kColorSolid);
    copy = copy;
    EXPECT_EQ(copy.getClassID(), zkPaintConstants_v3::kColorGradientLinear);

    // Assignment may change which part a pattern holds: the bitmap has to give way to the symbol,
    // not stay beside it.
    zkPaintPattern_v3 pattern(bitmap());
    pattern = zkPaintPattern_v3(symbol());
    EXPECT_NE(pattern.getPatternSymbol(), nullptr);

    zkPaintTexture_v3 texture(texturePattern());
    // Offsets belong to the texture kind and not to its part, so assignment has to carry them over
    // as well as clone the part.
    texture.setHorizontalAnchorOffsets({0.0, 1.0});
    zkPaintTexture_v3 other(textureImage());
    other = texture;
    EXPECT_EQ(other.getClassID(), zkPaintConstants_v3::kTexturePattern);
    EXPECT_EQ(other.getHorizontalAnchorOffsets(), (std::vector<double>{0.0, 1.0}));
    EXPECT_NE(other.getTexture(), texture.getTexture());
}

// Colours, patterns and textures never compare equal, so kinds are equal only to
// themselves; offsets are compared first, within 0.0001.
TEST(zkPaintKinds_v3, EqualityFollowsPartsAndOffsets)
{
    // This local hides the helper solid() for the rest of the test, which is why the other
    // operands are built from kRed.
    zkPaintColor_v3 const solid(kRed);
    EXPECT_TRUE(solid == solid);
    EXPECT_FALSE(solid == zkPaintColor_v3(kRed));
    EXPECT_TRUE(solid != zkPaintColor_v3(linear()));

    zkPaintPattern_v3 const pattern(hatching());
    EXPECT_TRUE(pattern == pattern);
    EXPECT_FALSE(pattern == zkPaintPattern_v3(symbol()));

    zkPaintTexture_v3 texture(texturePattern());
    texture.setHorizontalAnchorOffsets({0.0, 0.5, 1.0});
    EXPECT_TRUE(texture == texture);
    zkPaintTexture_v3 nearly(texture);
    // 0.50005 is 0.00005 away from 0.5, inside the tolerance, so the offsets agree and the
    // separate texture parts decide the result.
    nearly.setHorizontalAnchorOffsets({0.0, 0.50005, 1.0});
    EXPECT_FALSE(texture == nearly) << "separate texture copies never compare equal";
    zkPaintTexture_v3 shorter(texture);
    shorter.setHorizontalAnchorOffsets({0.0, 1.0});
    EXPECT_TRUE(texture != shorter);
}

TEST(zkPaintKinds_v3, TextureBandRectangles)
{
    zkRect2D const rect(10, 20, 100, 50);
    // The second index picks a pair of horizontal offsets, the first a pair of vertical ones, and
    // horizontal offsets take precedence. Offsets 0.25 to 1 of width 100 from left 10 give left 10
    // + 25 = 35 and width 75, with top and height unchanged. Vertical offsets 0 to 0.4 of height
    // 50 give height 20. Falling offsets 0.8 to 0.2 start at 10 + 80 = 90 and get width 0 instead
    // of -60. Without offsets the result is an empty rectangle at the origin.
    struct Case {
        char const* label;
        std::vector<double> horizontal, vertical;
        unsigned long first, second;
        double left, top, width, height;
    } const cases[] = {
        {"horizontal band", {0, 0.25, 1}, {}, 0, 1, 35, 20, 75, 50},
        {"horizontal wins", {0, 0.25, 1}, {0, 0.5}, 7, 0, 10, 20, 25, 50},
        {"vertical band", {}, {0, 0.4}, 0, 9, 10, 20, 100, 20},
        {"no offsets", {}, {}, 3, 3, 0, 0, 0, 0},
        {"falling offsets", {0.8, 0.2}, {}, 0, 0, 90, 20, 0, 50},
    };
    // The index of the unused direction is not checked: the rows pass 7 and 9 there and still get
    // a rectangle.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        zkPaintTexture_v3 texture(texturePattern());
        texture.setHorizontalAnchorOffsets(c.horizontal);
        texture.setVerticalAnchorOffsets(c.vertical);
        zkRect2D const band = texture.getDestinationRect(rect, c.first, c.second);
        EXPECT_DOUBLE_EQ(band.getLeft(), c.left);
        EXPECT_DOUBLE_EQ(band.getTop(), c.top);
        EXPECT_DOUBLE_EQ(band.getWidth(), c.width);
        EXPECT_DOUBLE_EQ(band.getHeight(), c.height);
    }
}

TEST(zkPaintKinds_v3, TextureBandIndexIsChecked)
{
    zkPaintTexture_v3 texture(texturePattern());
    // Three offsets bound two bands, 0 and 1. Index 2 would need a fourth offset, so it is
    // refused; the info holds the index and the number of offsets.
    texture.setHorizontalAnchorOffsets({0, 0.25, 1});
    auto thrown = thrownBy([&] { texture.getDestinationRect(zkRect2D(0, 0, 1, 1), 0, 2); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(thrown.info, "2 3");
    zkPaintTexture_v3 vertical(texturePattern());
    // Here the first index is the one checked: two vertical offsets leave band 0 only, so index 1
    // fails.
    vertical.setVerticalAnchorOffsets({0, 1});
    thrown = thrownBy([&] { vertical.getDestinationRect(zkRect2D(0, 0, 1, 1), 1, 0); });
    EXPECT_EQ(thrown.info, "1 2");
}
