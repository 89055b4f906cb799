/*
 * Drives a view through statement records, as a drawing would, and checks the resulting tree,
 * geometry, layers and hit tests. Each statement goes to the view that is current, and the view
 * returned by assign() is the one to address next: the new sub-view after an opening, the parent
 * after a closing. Positions in statements are relative to the receiving view, while the stored
 * bounds are absolute. Tests that read a background's path or build layers call setUp() on the
 * main view first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "zkAssign.h"
#include "zkChart.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLocalization.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkUserSettings.h"
#include "zkView.h"

namespace {

// Members are constructed in the order of declaration, so settings exists before main and record
// receive its address.
struct ViewStatements : ::testing::Test {
    zkUserSettings settings;
    zkView main{&settings};
    zkAssign record{&settings, zkFunction::kUnknown};

    zkView* send(zkView* view, long fnIndex, std::initializer_list<float> values)
    {
        // One record serves every statement; init() starts it afresh, so the values of the
        // statement before don't leak into this one.
        record.init(fnIndex);
        for (float v : values)
            record.addFloat(v);
        return view->assign(&record);
    }
};

// Compares as many edges as the list has, in the order left, top, right, bottom; the caller's
// array must be at least that long.
void expectRect(const float* actual, std::initializer_list<float> expected)
{
    int i = 0;
    for (float v : expected) {
        EXPECT_FLOAT_EQ(actual[i], v) << "edge " << i;
        ++i;
    }
}

TEST_F(ViewStatements, SubViewsArePlacedRelativeToTheirParent)
{
    send(&main, zkFunction::kOpenDrawing, {300.4f, 200.6f});
    // The drawing's size is rounded to whole units: 300.4 becomes 300 and 200.6 becomes 201.
    EXPECT_EQ(main.getWidth(), 300.0f);
    EXPECT_EQ(main.getHeight(), 201.0f);
    zkView* outer = send(&main, zkFunction::kOpenView, {30, 40, 200, 100});
    ASSERT_NE(outer, &main);
    zkView* inner = send(outer, zkFunction::kOpenView, {10, 20, 100, 50});
    // Offsets add up through the levels: 30 + 10 = 40 across and 40 + 20 = 60 down, while width
    // and height are taken as given.
    EXPECT_EQ(inner->getLeft(), 40.0f);
    EXPECT_EQ(inner->getTop(), 60.0f);
    EXPECT_EQ(inner->getWidth(), 100.0f);
    EXPECT_EQ(inner->getHeight(), 50.0f);
    EXPECT_EQ(inner->getSubViewLevel(), 2);
    EXPECT_EQ(send(inner, zkFunction::kCloseView, {}), outer);
    EXPECT_EQ(send(outer, zkFunction::kCloseView, {}), &main);
    EXPECT_FALSE(main.isError());
}

TEST_F(ViewStatements, ClosingTheMainViewFails)
{
    // The main view has no parent to return to, so it answers with itself and records the error.
    EXPECT_EQ(send(&main, zkFunction::kCloseView, {}), &main);
    EXPECT_EQ(main.getError()->getErrorCode(), zkError::kViewCloseError);
}

TEST_F(ViewStatements, NestingStopsAtTheLevelLimit)
{
    zkView* view = &main;
    // The first sub-view has level 1, so the loop fills every permitted level and leaves view at
    // the deepest one.
    for (int level = 1; level <= zkView::kMaxSubViewLevels; ++level) {
        view = send(view, zkFunction::kOpenView, {0, 0, 10, 10});
        ASSERT_EQ(view->getSubViewLevel(), level);
    }
    // One level too many opens nothing: the same view comes back and carries the error.
    EXPECT_EQ(send(view, zkFunction::kOpenView, {0, 0, 10, 10}), view);
    EXPECT_EQ(view->getError()->getErrorCode(), zkError::kTooManySubViews);
}

TEST_F(ViewStatements, ChartsArePlacedRelativeToTheirView)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    zkView* sub = send(&main, zkFunction::kOpenView, {30, 40, 200, 100});
    send(sub, zkFunction::kOpenChart, {10, 20, 100, 50});
    ASSERT_EQ(sub->getNumOfObjects(), 1);
    // The view's corner (30, 40) is added to the chart's (10, 20), giving 40 and 60; adding the
    // size 100 by 50 gives 140 and 110.
    expectRect(sub->getActiveChart()->getBounds(), {40, 60, 140, 110});
    EXPECT_EQ(sub->getActiveChart()->getIndex(), 2);
    send(sub, zkFunction::kCloseChart, {});
    EXPECT_FALSE(sub->hasActiveChart());

    // With the fifth argument the rectangle is the plot area, not the whole chart.
    record.init(zkFunction::kOpenChart);
    for (float v : {0.0f, 0.0f, 80.0f, 40.0f})
        record.addFloat(v);
    record.addShort(1);
    sub->assign(&record);
    zkChart* fixed = sub->getActiveChart();
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->getHasFixedPlotArea());
    // Again offset by the view's corner, 30 + 80 = 110 and 40 + 40 = 80, but checked against the
    // plot bounds.
    expectRect(fixed->getPlotBounds(), {30, 40, 110, 80});
    EXPECT_FALSE(sub->isError());
}

TEST_F(ViewStatements, APlaceholderCoversTheViewUntilItIsClosed)
{
    struct Case {
        long open, close;
        short id;
    };
    const Case cases[] = {
        {zkFunction::kOpenCalendar, zkFunction::kCloseCalendar, zkGObject_OLD::kCalendar},
        {zkFunction::kOpenTable, zkFunction::kCloseTable, zkGObject_OLD::kTable},
    };
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zkView* sub = send(&main, zkFunction::kOpenView, {30, 40, 200, 100});
        send(sub, c.open, {});
        // Opening the same kind again while it is active adds no second object, so the count below
        // stays at one.
        send(sub, c.open, {});
        ASSERT_EQ(sub->getNumOfObjects(), 1);
        zkGObject_OLD* placeholder = sub->getObject(0);
        EXPECT_EQ(placeholder->getID(), c.id);
        EXPECT_TRUE(sub->hasActiveComponent());
        // The open statement has no rectangle; the placeholder takes the view's own, from (30, 40)
        // to (30 + 200, 40 + 100).
        expectRect(placeholder->getBounds(), {30, 40, 230, 140});
        send(sub, c.close, {});
        EXPECT_FALSE(sub->hasActiveComponent());
        EXPECT_FALSE(sub->isError());
        send(sub, zkFunction::kCloseView, {});
    }
}

// Moving an edge keeps the size and resizing keeps the left top corner. From 10..110 across,
// setLeft(0) gives 0..100 and setWidth(40) then gives 0..40. Points and rectangles on the edge
// still count as inside.
TEST(ViewGeometry, EdgesMoveAndScaleFromTheLeftAndTopCorner)
{
    zkUserSettings settings;
    zkView view(&settings);
    view.setRect(10, 20, 100, 50);
    view.setLeft(0);
    view.setTop(5);
    expectRect(view.getBounds(), {0, 5, 100, 55});
    view.setWidth(40);
    view.setHeight(10);
    expectRect(view.getBounds(), {0, 5, 40, 15});
    EXPECT_TRUE(view.contains(40, 15));
    EXPECT_FALSE(view.contains(40.5f, 15));
    const float inside[4] = {0, 5, 40, 15};
    const float across[4] = {-1, 5, 40, 15};
    EXPECT_TRUE(view.contains(inside));
    EXPECT_FALSE(view.contains(across));

    // A view without width cannot be scaled to one.
    view.setRect(10, 20, 0, 50);
    view.setWidth(30);
    EXPECT_EQ(view.getWidth(), 0.0f);
}

TEST_F(ViewStatements, ObjectLimitStopsImplicitComponentsButNotOpenStatements)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    // Every opened and closed calendar stays in the view's list.
    for (long i = 0; i < zkLimits::kMaxNumOfObjects; ++i) {
        send(&main, zkFunction::kOpenCalendar, {});
        // Without the closing, the next opening would find an active calendar and add nothing, and
        // the list would never fill up.
        send(&main, zkFunction::kCloseCalendar, {});
    }
    ASSERT_FALSE(main.isError());
    ASSERT_EQ(main.getNumOfObjects(), zkLimits::kMaxNumOfObjects);
    send(&main, zkFunction::kOpenCalendar, {});
    EXPECT_EQ(main.getError()->getErrorCode(), zkError::kTooManyObjects);
    // Clears the calendar's error so that the last check speaks for the sub-view alone, which
    // opens although the list is full.
    main.resetError();
    zkView* sub = send(&main, zkFunction::kOpenView, {0, 0, 10, 10});
    EXPECT_NE(sub, &main);
    EXPECT_FALSE(main.isError());
}

// Background statements: fill, border stroke, border colour and, with a shadow, its offsets.
struct ViewBackgrounds : ViewStatements {
    // The arguments are read by position, so a void holds the place of each one left out. The
    // fatal assertion at the end leaves only this helper, not the calling test.
    void background(zkView* view, float width, std::vector<float> shadow = {})
    {
        record.init(zkFunction::kBackground);
        const float fill[3] = {255, 255, 0};
        const float border[3] = {0, 0, 255};
        record.addFloatArray(3, fill);
        record.addVoid();
        record.addFloatArray(1, &width);
        record.addFloatArray(3, border);
        record.addVoid();
        if (!shadow.empty()) {
            record.addFloatArray(static_cast<long>(shadow.size()), shadow.data());
            record.addFloatArray(3, border);
        }
        view->assign(&record);
        ASSERT_FALSE(view->isError());
    }
    // Reduces a path to its left, top, right and bottom extremes, whatever the order of its
    // points. The path must have points, as the extremes of an empty range can't be dereferenced.
    static std::array<float, 4> rectOf(const zkPath2D_OLD* path)
    {
        const std::vector<float> xs = path->getX();
        const std::vector<float> ys = path->getY();
        return {*std::min_element(xs.begin(), xs.end()), *std::min_element(ys.begin(), ys.end()),
                *std::max_element(xs.begin(), xs.end()), *std::max_element(ys.begin(), ys.end())};
    }
};

// The path runs along the middle of the stroke, so it is inset by half the border: 10 + 4 / 2 =
// 12, with a width of 200 - 4 = 196. The stroke's outer side then meets the view's edge. The clip
// rectangle follows the same path, ending at 210 - 2 = 208 and 120 - 2 = 118.
TEST_F(ViewBackgrounds, TheBorderLiesInsideTheView)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    zkView* sub = send(&main, zkFunction::kOpenView, {10, 20, 200, 100});
    background(sub, 4);
    ASSERT_TRUE(sub->hasBackground());
    const float all[4] = {0, 0, 300, 200};
    main.setUp(all);
    ASSERT_FALSE(main.isError());
    const auto r = rectOf(sub->getBackground());
    EXPECT_FLOAT_EQ(r[0], 12);
    EXPECT_FLOAT_EQ(r[2] - r[0], 196);
    float clip[4];
    sub->getViewClipRect(all, clip);
    expectRect(clip, {12, 22, 208, 118});
}

TEST_F(ViewBackgrounds, TheMainViewKeepsRoomForTheShadowOfItsBackground)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    background(&main, 1, {5, 5});
    const float all[4] = {0, 0, 300, 200};
    main.setUp(all);
    const auto r = rectOf(main.getBackground());
    EXPECT_FLOAT_EQ(r[0], 0.5f);
    EXPECT_FLOAT_EQ(r[1], 0.5f);
    // The width loses the stroke and the shadow offset, 300 - 1 - 5 = 294, and the height
    // likewise, 200 - 1 - 5 = 194.
    EXPECT_FLOAT_EQ(r[2] - r[0], 294);
    EXPECT_FLOAT_EQ(r[3] - r[1], 194);
    const float wide[4] = {-100, -100, 1000, 1000};
    float clip[4];
    main.getBackgroundClipRect(wide, clip);
    // The clip reaches half a stroke beyond the view on the left and top, and on the right and
    // bottom the shadow offset as well: 300 + 5 + 0.5 = 305.5. The wide rectangle passed in is cut
    // down to this.
    expectRect(clip, {-0.5f, -0.5f, 305.5f, 205.5f});

    // A sub-view's shadow may fall outside it.
    zkView* sub = send(&main, zkFunction::kOpenView, {10, 20, 100, 50});
    background(sub, 1, {5, 5});
    main.setUp(all);
    const auto s = rectOf(sub->getBackground());
    EXPECT_FLOAT_EQ(s[0], 10.5f);
    // Only the stroke is taken off here, 100 - 1 = 99; the main view would also have given up 5
    // for the shadow.
    EXPECT_FLOAT_EQ(s[2] - s[0], 99);
}

TEST_F(ViewBackgrounds, ABorderWiderThanTheViewLeavesAnEmptyBackground)
{
    zkView* sub = send(&main, zkFunction::kOpenView, {0, 0, 10, 10});
    background(sub, 30);
    const float all[4] = {0, 0, 300, 200};
    main.setUp(all);
    const auto r = rectOf(sub->getBackground());
    // Taking 30 from 10 would leave -20, so the extent stops at zero. An inverted path would show
    // up here as 20, since rectOf() sorts the edges.
    EXPECT_FLOAT_EQ(r[2] - r[0], 0);
    EXPECT_FLOAT_EQ(r[3] - r[1], 0);
}

TEST_F(ViewBackgrounds, TheBackgroundLayerComesBeforeThePrimitives)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    background(&main, 1);
    // Sent without arguments, the options statement is accepted and leaves the background in
    // place.
    record.init(zkFunction::kBackgroundOptions);
    main.assign(&record);
    EXPECT_FALSE(main.isError());
    send(&main, zkFunction::kAddRect, {10, 10, 50, 40});
    const float all[4] = {0, 0, 300, 200};
    main.setUp(all);
    zkLayerManager layers(&settings);
    // Layers are built from what setUp() has prepared, so the order of the two calls matters. The
    // background gets a layer of its own, placed first so that the primitives are drawn over it.
    main.setUpLayers(&layers);
    ASSERT_FALSE(main.isError());
    ASSERT_EQ(layers.getNumOfLayers(), 2);
    EXPECT_EQ(layers.getTypeID(0), zkLayer_OLD::kViewBackground);
    EXPECT_EQ(layers.getTypeID(1), zkLayer_OLD::kAdditions);
    // The clip object, the rectangle and the closing clip object.
    EXPECT_EQ(layers.getLayer(1)->getNumOfShapes(), 3);
}

TEST_F(ViewBackgrounds, PrimitivesAreRelativeToTheirView)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    zkView* sub = send(&main, zkFunction::kOpenView, {100, 50, 100, 100});
    send(sub, zkFunction::kAddRect, {10, 10, 20, 20});
    ASSERT_FALSE(sub->isError());
    ASSERT_EQ(sub->getNumOfObjects(), 1);
    // The primitive is already stored in absolute coordinates after the statement, 100 + 10 and 50
    // + 10, with no setUp() needed.
    EXPECT_FLOAT_EQ(sub->getObject(0)->getLeft(), 110);
    EXPECT_FLOAT_EQ(sub->getObject(0)->getTop(), 60);
}

// A transform moves a sub-view's background and every primitive, never the view's own
// corners; the main view's background stays where the drawing put it; a rotation too small
// to see does nothing at all.
TEST_F(ViewBackgrounds, TransformsMoveTheViewsPartsNotItsCorners)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    background(&main, 1);
    zkView* sub = send(&main, zkFunction::kOpenView, {100, 50, 100, 100});
    background(sub, 2);
    send(sub, zkFunction::kAddRect, {10, 10, 20, 20});
    send(&main, zkFunction::kAddRect, {5, 5, 10, 10});
    const float all[4] = {0, 0, 300, 200};
    main.setUp(all);
    ASSERT_FALSE(main.isError());
    // Both rectangles are copies taken before any transform, and after setUp() has given the
    // backgrounds their paths.
    const auto subBackground = rectOf(sub->getBackground());
    const auto mainBackground = rectOf(main.getBackground());

    sub->translate(5.0f, 7.0f);
    expectRect(sub->getBounds(), {100, 50, 200, 150});
    EXPECT_FLOAT_EQ(sub->getObject(0)->getLeft(), 115);
    EXPECT_FLOAT_EQ(sub->getObject(0)->getTop(), 67);
    EXPECT_FLOAT_EQ(rectOf(sub->getBackground())[0], subBackground[0] + 5);
    EXPECT_FLOAT_EQ(rectOf(sub->getBackground())[1], subBackground[1] + 7);

    // The main view moves its primitives and its sub-views' parts, never its own background.
    main.translate(3.0f, 0.0f);
    EXPECT_EQ(rectOf(main.getBackground()), mainBackground);
    // This rectangle was the last thing added to the main view, hence the last index.
    zkGObject_OLD* mainRect = main.getObject(main.getNumOfObjects() - 1);
    EXPECT_FLOAT_EQ(mainRect->getLeft(), 8);
    // The two moves add up: 110 + 5 from the sub-view's own and + 3 from its parent's.
    EXPECT_FLOAT_EQ(sub->getObject(0)->getLeft(), 118);

    sub->rotate(0.0001f, 0, 0);
    EXPECT_FLOAT_EQ(sub->getObject(0)->getLeft(), 118);
    // Read before the turn, because half a turn about x = 150 maps x to 300 - x and so makes the
    // old right edge the new left one. A right edge at 138 would land at 162. The tolerance below
    // allows for the rounded value of pi.
    const float right = sub->getObject(0)->getLeft() + sub->getObject(0)->getWidth();
    sub->rotate(3.14159265f, 150, 100);  // half a turn about the view's centre
    EXPECT_NEAR(sub->getObject(0)->getLeft(), 300 - right, 0.01);
    expectRect(sub->getBounds(), {100, 50, 200, 150});
}

// The hit test asks the primitives from the last to the first, then the background, and
// answers for the view itself at a point inside it; a point outside the view finds nothing.
TEST_F(ViewBackgrounds, TheHitTestFindsTheTopmostPartThenTheView)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    send(&main, zkFunction::kAddRect, {10, 10, 50, 40});
    send(&main, zkFunction::kAddOval, {30, 30, 50, 40});
    ASSERT_FALSE(main.isError());
    const short rect = main.getObject(0)->getID();
    const short oval = main.getObject(1)->getID();
    // If both shapes had the same kind, the case where they overlap couldn't tell which of them
    // was hit.
    ASSERT_NE(rect, oval);
    struct Case {
        float x, y;
        bool found;
        short id;
    };
    const Case cases[] = {
        {15, 15, true, rect},                       // the rectangle alone
        {40, 40, true, oval},                       // both: the later one
        {250, 150, true, short(zkGObject_OLD::kView)},  // the view itself
        {300, 200, true, short(zkGObject_OLD::kView)},  // its edge
        {301, 100, false, 0},
    };
    for (const Case& c : cases) {
        zkObjectSpecs specs(c.x, c.y);
        EXPECT_EQ(main.getSpecs(&specs), c.found) << c.x << "," << c.y;
        // The kind is compared only after a hit; for a miss the id in the table is just a filler.
        if (c.found) {
            EXPECT_EQ(specs.getID(), c.id) << c.x << "," << c.y;
        }
    }
    // Added after the loop, since its fill would otherwise answer at (250, 150), where the table
    // expects the view itself.
    background(&main, 1);
    const float all[4] = {0, 0, 300, 200};
    main.setUp(all);
    zkObjectSpecs specs(250, 150);
    ASSERT_TRUE(main.getSpecs(&specs));
    EXPECT_EQ(specs.getID(), main.getBackground()->getID()) << "the background before the view";
}

TEST_F(ViewBackgrounds, BarcodesJoinTheViewsObjects)
{
    // Barcodes need no closing statement, and a record without arguments is enough; they are
    // listed in the order in which they arrive.
    for (long fn : {zkFunction::kBarcode1D, zkFunction::kBarcode2D}) {
        record.init(fn);
        main.assign(&record);
        ASSERT_FALSE(main.isError());
    }
    ASSERT_EQ(main.getNumOfObjects(), 2);
    EXPECT_EQ(main.getObject(0)->getID(), zkGObject_OLD::kBarcode1D);
    EXPECT_EQ(main.getObject(1)->getID(), zkGObject_OLD::kBarcode2D);
}

} // namespace
