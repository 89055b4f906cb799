/*
 * Checks how a picture is laid into a box: the size it is drawn at for each adjust kind, and the
 * anchor point that alignment and tiling give it. The Mapping helper reads a mapping from a small
 * markup document and keeps what the value was built from alive beside it. The two calculations
 * are tested apart, so the anchor test takes the drawn size as a given number. The last test
 * checks that copies keep their values after the source is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../zkMarkupTestSupport.h"
#include "zkImageMapping.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;

namespace {

char const* const kMappingPath = "drawing/circle/fill/texture_image/image_mapping";

zkXMLTree mapping(std::string const& attributes)
{
    return treeOf("<drawing><circle><fill><texture_image><image_mapping" + attributes +
                  "/></texture_image></fill></circle></drawing>");
}

// A mapping read from its element, kept with the tree it came from.
struct Mapping {
    explicit Mapping(std::string const& attributes)
        : tree(mapping(attributes)), value(settings, counter, elementFrom(tree, kMappingPath))
    {
    }
    // The order matters: members are initialised as declared, and value needs the three before it.
    // It is also destroyed first, while the counter it refers to still exists.
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree;
    zkImageMapping const value;
};

} // namespace

TEST(zkImageMapping, ReadsAlignmentAndAdjustment)
{
    struct Case {
        char const* attributes;
        long alignX, alignY, adjust;
        bool tiles;
    };
    // Zero is the code of an absent alignment; left and top are 1, right and bottom 2. Without
    // adjust the fill kind applies.
    Case const cases[] = {
        {"", 0, 0, zkImageMapping::kAdjustFill, false},
        {" align_x=\"left\" align_y=\"bottom\" adjust=\"tile\"", 1, 2, 4, true},
        {" align_x=\"right\" align_y=\"top\" adjust=\"uniformfill\"", 2, 1, 2, false},
        {" adjust=\"none\"", 0, 0, 0, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        Mapping const m(c.attributes);
        EXPECT_EQ(m.value.getAlignX(), c.alignX);
        EXPECT_EQ(m.value.getAlignY(), c.alignY);
        EXPECT_EQ(m.value.getAdjust(), c.adjust);
        EXPECT_EQ(m.value.doTile(), c.tiles);
        EXPECT_EQ(m.value.getID().getStringSTL(), "_image_mapping-1");
    }
}

TEST(zkImageMapping, DestinationSizeOfEveryAdjustKind)
{
    struct Case {
        char const* adjust;
        double rw, rh, iw, ih;
        double w, h;
    };
    // Uniform takes the smaller of the two ratios and uniformfill the larger. A 50 by 50 picture
    // in a 200 by 100 box has the ratios 4 and 2, which gives 100 by 100 and 200 by 200. A side of
    // 0.0005 already counts as nothing.
    Case const cases[] = {
        {"uniform", 200, 100, 50, 50, 100, 100},
        {"uniformfill", 200, 100, 50, 50, 200, 200},
        {"fill", 200, 100, 50, 50, 200, 100},
        {"none", 200, 100, 50, 50, 50, 50},
        {"tile", 200, 100, 50, 50, 50, 50},
        // A picture wider than the box.
        {"uniform", 200, 100, 100, 25, 200, 50},
        {"uniformfill", 200, 100, 100, 25, 400, 100},
        // Equal proportions give the box itself.
        {"uniform", 200, 100, 20, 10, 200, 100},
        {"uniformfill", 200, 100, 20, 10, 200, 100},
        // Nothing to take proportions of: the picture keeps its size.
        {"uniform", 0, 100, 50, 50, 50, 50},
        {"uniformfill", 200, 100, 50, 0, 50, 0},
        {"uniform", 200, 0.0005, 50, 50, 50, 50},
        {"fill", 0, 0, 50, 50, 0, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.adjust) + " " + std::to_string(c.rw) + "x" +
                     std::to_string(c.rh) + " " + std::to_string(c.iw) + "x" +
                     std::to_string(c.ih));
        Mapping const m(std::string(" adjust=\"") + c.adjust + "\"");
        zkSize2D const size =
            m.value.getDestinationSize(zkRect2D(10, 20, c.rw, c.rh), zkSize2D(c.iw, c.ih));
        EXPECT_NEAR(size.getWidth(), c.w, 1e-9);
        EXPECT_NEAR(size.getHeight(), c.h, 1e-9);
    }
}

TEST(zkImageMapping, AnchorPointsByAlignmentAndTiling)
{
    struct Case {
        char const* attributes;
        double w, h;
        double x, y;
    };
    // The box runs from (10, 20) to (210, 120). Centred, a picture 50 wide starts at 10 + (200 -
    // 50) / 2 = 85. When tiling, that point goes back by whole tiles until it is at or before the
    // box's edge: 85, 35, -15. With a tile width of 0 it stays at the centre, 110.
    Case const cases[] = {
        {"", 50, 50, 85, 45},
        {" align_x=\"left\" align_y=\"top\"", 50, 50, 10, 20},
        {" align_x=\"right\" align_y=\"bottom\"", 50, 50, 160, 70},
        {" adjust=\"tile\"", 50, 50, -15, -5},
        {" adjust=\"tile\" align_x=\"left\" align_y=\"top\"", 50, 50, 10, 20},
        {" adjust=\"tile\" align_x=\"right\" align_y=\"bottom\"", 50, 30, 10, 0},
        // No tile to step back by: the aligned point stays.
        {" adjust=\"tile\"", 0, 50, 110, -5},
        {" adjust=\"tile\"", 50, 0.0001, -15, 70},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + " " + std::to_string(c.w) + "x" +
                     std::to_string(c.h));
        Mapping const m(c.attributes);
        zkPoint2D const anchor =
            m.value.getAnchorPoint(zkRect2D(10, 20, 200, 100), zkSize2D(c.w, c.h));
        // The tile 0.0001 high gives y 69.99995 against the expected 70, hence the wider
        // tolerance.
        EXPECT_NEAR(anchor.getX(), c.x, 1e-3);
        EXPECT_NEAR(anchor.getY(), c.y, 1e-3);
    }
}

TEST(zkImageMapping, CopiesKeepTheirValues)
{
    auto source = std::make_unique<Mapping>(" id=\"m\" align_x=\"left\" adjust=\"tile\"");
    std::unique_ptr<zkImageMapping> const cloned(source->value.clone());
    Mapping target("");
    // Copied from target.value, so it sits on target's counter, and the assignment below leaves
    // that as it is.
    zkImageMapping assigned(target.value);
    assigned = source->value;
    source.reset();
    for (zkImageMapping const* m : {cloned.get(), &assigned}) {
        EXPECT_EQ(m->getID().getStringSTL(), "m");
        EXPECT_EQ(m->getAlignX(), 1);
        EXPECT_TRUE(m->doTile());
    }
    EXPECT_EQ(&assigned.getCounter(), &target.counter);
    std::string const dump =
        assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                           1, 0, "").getStringSTL();
    for (char const* name : {"kAdjustUniformFill", "uniformfill", "mAdjust"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
