/*
 * Drives the geometry record of a graphic object through its setters, then reads the edges back
 * through boundsOf as left, top, right and bottom, so a test sees what a move does to the opposite
 * edge.
 */
#include "zkGObjectGeometry_OLD.h"

#include "zkError.h"
#include "zkSelectionKnobs.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Bounds = std::array<float, 4>;

Bounds boundsOf(const zkGObjectGeometry_OLD& g)
{
    Bounds b;
    g.getBounds(b.data());
    return b;
}

TEST(zkGObjectGeometry_OLD, NewRecordContainsNothing)
{
    zkGObjectGeometry_OLD const g;
    EXPECT_FALSE(g.isError());
    EXPECT_FALSE(g.contains(0, 0));
    EXPECT_FALSE(g.contains(-1e30f, -1e30f, 1, 1));
    EXPECT_NE(g.getSelectionKnobs(), nullptr);
}

TEST(zkGObjectGeometry_OLD, EdgesMoveWithTheSizeKept)
{
    zkGObjectGeometry_OLD g;
    g.setBounds(10, 20, 30, 40);
    EXPECT_EQ(boundsOf(g), (Bounds{10, 20, 40, 60}));
    // Right follows left, from 40 to 30, so the width of 30 set above is kept.
    g.setLeft(0);
    EXPECT_EQ(boundsOf(g), (Bounds{0, 20, 30, 60}));
    g.setTop(0);
    g.setWidth(5);
    EXPECT_EQ(boundsOf(g), (Bounds{0, 0, 5, 40}));
    float c[2];
    g.getBoundsCenter(c);
    EXPECT_EQ(c[0], 2.5f);
    EXPECT_EQ(c[1], 20);
    EXPECT_TRUE(g.contains(5, 40));
    EXPECT_TRUE(g.contains(1, 1, 2, 2));
    // The whole rectangle has to fit: 1 + 5 = 6 lies past the right edge at 5, while the corner
    // point (5, 40) itself counts as inside.
    EXPECT_FALSE(g.contains(1, 1, 5, 2));
}

TEST(zkGObjectGeometry_OLD, CopiesAndResets)
{
    zkGObjectGeometry_OLD g;
    g.setBounds(1, 2, 3, 4);
    zkGObjectGeometry_OLD const copy(&g);
    EXPECT_EQ(boundsOf(copy), boundsOf(g));
    EXPECT_NE(copy.getSelectionKnobs(), g.getSelectionKnobs());

    g.setError(zkError::kValueError);
    ASSERT_TRUE(g.isError());
    g.set(nullptr);
    EXPECT_FALSE(g.isError());
    EXPECT_FALSE(g.contains(2, 3));
}

} // namespace
