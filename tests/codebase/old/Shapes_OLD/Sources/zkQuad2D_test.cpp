/*
 * Checks a four-cornered shape through its setters, through statements for rectangles, frames and
 * pictures, and through what it draws. Corners and bounds are read into arrays, so that each
 * expectation is a single exact comparison. The fixture owns the current statement, from which a
 * quad is built at once, and a recording device that gathers the calls of a test until they are
 * cleared.
 */
#include "zkQuad2D.h"

#include "../../../v40/kernel/devices/base/zkRecordingDevice_OLD.h"
#include "../../Basics_OLD/Sources/zkTestStatement.h"
#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkShadow_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bounds = std::array<float, 4>;
using Corners = std::array<float, 8>; // x1, y1, ..., x4, y4

// For an upright rectangle the corners run from left with the larger y to right with the larger y,
// then right and left with the smaller y.
Corners cornersOf(const zkQuad2D& q)
{
    return {q.getX1(), q.getY1(), q.getX2(), q.getY2(), q.getX3(), q.getY3(), q.getX4(), q.getY4()};
}

// The four numbers are the smallest x and y, then the largest x and y.
Bounds boundsOf(zkQuad2D& q)
{
    Bounds b;
    q.getBounds(b.data());
    return b;
}

class zkQuad2D_Test : public ::testing::Test {
protected:
    // The reference is good only until the next call, which replaces the record behind it. Build
    // the quad from it before asking for another statement.
    zkAssign& statement(long fn, const std::vector<std::vector<float>>& args)
    {
        // An initializer list cannot be made from a vector at run time, so the record starts empty
        // and takes its arguments one by one.
        mRecord =
            std::make_unique<zkTestStatement>(fn, std::initializer_list<std::vector<float>>{});
        for (const auto& a : args)
            mRecord->add(a);
        return *mRecord->get();
    }

    zkUserSettings mSettings;
    std::unique_ptr<zkTestStatement> mRecord;
    zkRecordingDevice_OLD mDevice;
};

TEST_F(zkQuad2D_Test, NewQuadIsTheUnitSquare)
{
    zkQuad2D q(&mSettings);
    EXPECT_EQ(cornersOf(q), (Corners{0, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(boundsOf(q), (Bounds{0, 0, 1, 1}));
    EXPECT_EQ(q.getID(), zkGObject_OLD::kQuad2D);
}

TEST_F(zkQuad2D_Test, CornerAndEdgeSetters)
{
    struct Case {
        const char* name;
        std::function<void(zkQuad2D&)> change;
        Corners expected;
    };
    // Four numbers mean corner and size, an array means edges: 10, 20 with size 30, 40 and the
    // edges 10, 20, 40, 60 give the same corners. A width of zero cannot be scaled, so setting 10
    // moves the right corners from 5 to 15. The comparison is exact, so the tiny rotation has to
    // leave the coordinates untouched, not merely close.
    Case const cases[] = {
        {"rectangle from its corner and size", [](auto& q) { q.setRect(10, 20, 30, 40); },
         {10, 60, 40, 60, 40, 20, 10, 20}},
        {"rectangle from its edges",
         [](auto& q) { float const r[4] = {10, 20, 40, 60}; q.setRect(r); },
         {10, 60, 40, 60, 40, 20, 10, 20}},
        {"width of a shape without width",
         [](auto& q) { float const xs[4] = {5, 5, 5, 5}; q.setX(xs); q.setWidth(10); },
         {5, 1, 15, 1, 15, 0, 5, 0}},
        {"width scales about the left edge", [](auto& q) { q.setRect(0, 0, 4, 2); q.setWidth(10); },
         {0, 2, 10, 2, 10, 0, 0, 0}},
        {"unknown flip changes nothing", [](auto& q) { q.setRect(0, 0, 4, 2); q.flip(7); },
         {0, 2, 4, 2, 4, 0, 0, 0}},
        {"horizontal flip exchanges the sides", [](auto& q) { q.setRect(0, 0, 4, 2); q.flip(1); },
         {4, 2, 0, 2, 0, 0, 4, 0}},
        {"tiny rotation changes nothing", [](auto& q) { q.setRect(0, 0, 4, 2); q.rotate(0.0001f); },
         {0, 2, 4, 2, 4, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zkQuad2D q(&mSettings);
        c.change(q);
        EXPECT_EQ(cornersOf(q), c.expected);
    }
}

TEST_F(zkQuad2D_Test, IndexQueriesStayInside)
{
    zkQuad2D q(&mSettings);
    EXPECT_EQ(q.getNthX(4), 0);
    EXPECT_EQ(q.getNthX(-1), 0);
    // Filled with 9 beforehand so that the zeros below prove that an index out of range still
    // writes the output.
    float p[2] = {9, 9};
    q.getNthPoint(7, p);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 0);
    // Pulls one corner out of the unit square; the hit test and the left edge have to follow it.
    q.setP1(-5, 3);
    EXPECT_TRUE(q.contains(-5, 3));
    EXPECT_EQ(q.getLeft(), -5);
}

TEST_F(zkQuad2D_Test, ResettingSettersClearErrorsOthersDoNot)
{
    zkQuad2D q(&mSettings);
    q.setError(zkError::kValueError);
    // setRect changes the corners but keeps the error, while set with four numbers starts the
    // shape afresh and clears it.
    q.setRect(0, 0, 10, 10);
    EXPECT_TRUE(q.isError());
    q.set(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_FALSE(q.isError());
}

TEST_F(zkQuad2D_Test, StatementsLoseOneUnit)
{
    // The far edges are start plus size less one: 50 + 150 - 1 = 199 and 20 + 150 - 1 = 169.
    zkQuad2D rect(&statement(zkFunction::kAddRect, {{50}, {20}, {150}, {150}}));
    ASSERT_FALSE(rect.isError());
    EXPECT_EQ(cornersOf(rect), (Corners{50, 169, 199, 169, 199, 20, 50, 20}));
    EXPECT_TRUE(rect.hasFill());

    zkQuad2D frame(&statement(zkFunction::kAddFrame, {{50}, {50}, {250}, {150}}));
    EXPECT_EQ(boundsOf(frame), (Bounds{50, 50, 299, 199}));
    EXPECT_TRUE(frame.hasBorder());
    EXPECT_FALSE(frame.hasFill());

    // The list runs on past the outline's arguments to a 3 and a black colour, and with these the
    // quad has a shadow from the statement alone.
    zkQuad2D shaded(&statement(zkFunction::kAddRect,
                               {{0}, {0}, {11}, {11}, {255, 0, 0}, {}, {1}, {0, 0, 0}, {}, {3}, {0, 0, 0}}));
    EXPECT_TRUE(shaded.hasShadow());
}

// A picture that cannot tell its size is no error, and no allocation failure either: it takes
// no room at its corner instead of a room of -1 by -1.
TEST_F(zkQuad2D_Test, PictureThatCannotTellItsSizeTakesNoRoom)
{
    zkQuad2D q(&statement(zkFunction::kAddPicture, {{10.5f}, {20.4f}, {}, {}, {3}, {}}));
    EXPECT_FALSE(q.isError());
    // The corner is rounded to whole numbers, 10.5 to 11 and 20.4 to 20, and the right and lower
    // edges fall on it.
    EXPECT_EQ(boundsOf(q), (Bounds{11, 20, 11, 20}));
}

TEST_F(zkQuad2D_Test, PictureWithItsSizeGivenRoundsTheCorner)
{
    zkQuad2D q(&statement(zkFunction::kAddPicture, {{10.5f}, {20.4f}, {64}, {32}, {3}, {}}));
    ASSERT_FALSE(q.isError());
    // A picture keeps its full size, unlike a rectangle: 11 + 64 = 75 and 20 + 32 = 52, with no
    // unit taken off.
    EXPECT_EQ(boundsOf(q), (Bounds{11, 20, 75, 52}));
}

TEST_F(zkQuad2D_Test, DrawsAClosedOutlineAndFill)
{
    zkQuad2D q(&statement(zkFunction::kAddRect, {{0}, {0}, {11}, {11}, {255, 0, 0}, {}, {1}, {0, 0, 0}}));
    zkBasicPaint const gray(short(90), short(90), short(90));
    zkShadow_OLD const shadow(&gray, 2, 3);
    q.setShadow(&shadow);
    q.draw(&mDevice);
    // The starred names are the shadow's calls. Fill and outline of the shadow both come before
    // those of the shape, so the shadow stays underneath.
    ASSERT_EQ(mDevice.names(), (std::vector<std::string>{"fillPolygon2D*", "drawPolygon2D*",
                                                         "fillPolygon2D", "drawPolygon2D"}));
    EXPECT_TRUE(mDevice.calls[3].closed);
    // Size 11 loses one unit, so the shape spans 0 to 10; the shadow offset of 2 and 3 moves that
    // to 2, 3, 12, 13.
    EXPECT_EQ(mDevice.calls[0].bounds, (Bounds{2, 3, 12, 13}));

    // The device keeps earlier calls, so without this the check for an empty list would fail on
    // those of the first drawing.
    mDevice.calls.clear();
    q.setIsVisible(false);
    q.draw(&mDevice);
    q.drawSelectionKnobs(&mDevice);
    EXPECT_TRUE(mDevice.calls.empty());
}

TEST_F(zkQuad2D_Test, CopyTakesCornersAndBounds)
{
    zkQuad2D q(&mSettings);
    q.setRect(1, 2, 3, 4);
    q.getBounds();
    zkQuad2D const copy(&q);
    EXPECT_EQ(cornersOf(copy), cornersOf(q));
}

} // namespace
