#include <gtest/gtest.h>

#include <memory>

#include "zkAssign.h"
#include "zkCalendar.h"
#include "zkChart.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLimits.h"
#include "zkUserSettings.h"
#include "zkView.h"

namespace {

struct ViewStatements : ::testing::Test {
    zkUserSettings settings;
    zkView main{&settings};
    zkAssign record{&settings, zkFunction::kUnknown};

    zkView* send(zkView* view, long fnIndex, std::initializer_list<float> values)
    {
        record.init(fnIndex);
        for (float v : values)
            record.addFloat(v);
        return view->assign(&record);
    }
};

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
    EXPECT_EQ(main.getWidth(), 300.0f);
    EXPECT_EQ(main.getHeight(), 201.0f);
    zkView* outer = send(&main, zkFunction::kOpenView, {30, 40, 200, 100});
    ASSERT_NE(outer, &main);
    zkView* inner = send(outer, zkFunction::kOpenView, {10, 20, 100, 50});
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
    EXPECT_EQ(send(&main, zkFunction::kCloseView, {}), &main);
    EXPECT_EQ(main.getError()->getErrorCode(), zkError::kViewCloseError);
}

TEST_F(ViewStatements, NestingStopsAtTheLevelLimit)
{
    zkView* view = &main;
    for (int level = 1; level <= zkView::kMaxSubViewLevels; ++level) {
        view = send(view, zkFunction::kOpenView, {0, 0, 10, 10});
        ASSERT_EQ(view->getSubViewLevel(), level);
    }
    EXPECT_EQ(send(view, zkFunction::kOpenView, {0, 0, 10, 10}), view);
    EXPECT_EQ(view->getError()->getErrorCode(), zkError::kTooManySubViews);
}

TEST_F(ViewStatements, ChartsArePlacedRelativeToTheirView)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    zkView* sub = send(&main, zkFunction::kOpenView, {30, 40, 200, 100});
    send(sub, zkFunction::kOpenChart, {10, 20, 100, 50});
    ASSERT_EQ(sub->getNumOfObjects(), 1);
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
    expectRect(fixed->getPlotBounds(), {30, 40, 110, 80});
    EXPECT_FALSE(sub->isError());
}

TEST_F(ViewStatements, ACalendarCoversTheViewUntilItIsClosed)
{
    send(&main, zkFunction::kOpenDrawing, {300, 200});
    zkView* sub = send(&main, zkFunction::kOpenView, {30, 40, 200, 100});
    send(sub, zkFunction::kOpenCalendar, {});
    send(sub, zkFunction::kOpenCalendar, {});
    ASSERT_EQ(sub->getNumOfObjects(), 1);
    zkCalendar* calendar = sub->getActiveCalendar();
    ASSERT_NE(calendar, nullptr);
    expectRect(calendar->getBounds(), {30, 40, 230, 140});
    send(sub, zkFunction::kCloseCalendar, {});
    EXPECT_FALSE(sub->hasActiveCalendar());
    EXPECT_FALSE(sub->isError());
}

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
        send(&main, zkFunction::kCloseCalendar, {});
    }
    ASSERT_FALSE(main.isError());
    ASSERT_EQ(main.getNumOfObjects(), zkLimits::kMaxNumOfObjects);
    send(&main, zkFunction::kOpenCalendar, {});
    EXPECT_EQ(main.getError()->getErrorCode(), zkError::kTooManyObjects);
    main.resetError();
    zkView* sub = send(&main, zkFunction::kOpenView, {0, 0, 10, 10});
    EXPECT_NE(sub, &main);
    EXPECT_FALSE(main.isError());
}

} // namespace
