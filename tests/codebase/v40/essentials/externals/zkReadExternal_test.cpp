#include "zkReadClipboard_MAC.h"

#include <gtest/gtest.h>

#include "zkImage_OLD.h"

namespace {

TEST(zkReadExternal, DefaultsAndDimension)
{
    zkReadClipboard_MAC source;
    long dimension[2] = {0, 0};
    source.zkReadExternal::getDimension(dimension);
    EXPECT_EQ(dimension[0], zkImage_OLD::kUndefined);
    EXPECT_EQ(dimension[1], zkImage_OLD::kUndefined);
    source.setDimension(30, 20);
    source.setInfo(L"name");
    source.zkReadExternal::getDimension(dimension);
    EXPECT_EQ(dimension[0], 30);
    EXPECT_EQ(dimension[1], 20);
    source.setDefaults();
    EXPECT_EQ(source.getInfo(), L"");
    EXPECT_EQ(source.zkReadExternal::getWidth(), -1);
}

TEST(zkReadExternal, MappingLaysCopiesOverTheDestination)
{
    struct Case {
        float destination[4];
        float anchor[4];
        float origin[2];
        long rows;
        long columns;
    };
    Case const cases[] = {
        // Too small in one direction: nothing.
        {{0, 0, 0.4f, 100}, {0, 0, 10, 10}, {0, 0}, 0, 0},
        {{0, 0, 100, 100}, {0, 0, 10, 0.4f}, {0, 0}, 0, 0},
        // Same size within 0.001: one copy at the destination, wherever the anchor lies.
        {{5, 6, 105, 56}, {300, 300, 400.0005f, 350}, {5, 6}, 1, 1},
        // The anchor is stepped back until it covers the destination's top left corner.
        {{0, 0, 100, 50}, {100, 100, 130, 120}, {-20, 0}, 3, 4},
        {{0, 0, 100, 100}, {10, 10, 40, 40}, {-20, -20}, 4, 4},
        // An anchor left of and above the destination is not moved towards it.
        {{0, 0, 100, 100}, {-95, -95, -65, -65}, {-95, -95}, 7, 7},
        // A far-off anchor is reached in one jump.
        {{0, 0, 10, 10}, {1e9f, 1e9f, 1e9f + 64, 1e9f + 64}, {0, 0}, 1, 1},
        // A destination that would take more copies than any drawing lays gets the most.
        {{0, 0, 1e30f, 1e30f}, {0, 0, 1, 1}, {0, 0}, 100000, 100000},
        {{0, 0, 1e6f, 2}, {0, 0, 1, 1}, {0, 0}, 2, 100000},
    };
    zkReadClipboard_MAC source;
    for (Case const& c : cases) {
        float origin[2] = {99, 99};
        long counts[2] = {99, 99};
        source.prepareMapping(c.destination, c.anchor, origin, counts);
        EXPECT_EQ(counts[0], c.rows) << c.anchor[0];
        EXPECT_EQ(counts[1], c.columns) << c.anchor[0];
        EXPECT_FLOAT_EQ(origin[0], c.origin[0]) << c.anchor[0];
        EXPECT_FLOAT_EQ(origin[1], c.origin[1]) << c.anchor[0];
    }
}

}  // namespace
