#include <gtest/gtest.h>

#include <memory>

#include "zkAssign.h"
#include "zkError.h"
#include "zkFunction.h"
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

} // namespace
