/*
 * Builds line and border styles and checks which shape, stroke and paint they end up with, first
 * from the series number alone and then from a statement. Each zkTestStatement takes its argument
 * lists in the statement's order, followed by an offset: 1 where a series list comes first, 0
 * where there is none. assign changes a style that already has the defaults of its series, so a
 * paint the statement leaves out stays as it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "zkBasicStroke.h"
#include "zkBorderStyle.h"
#include "zkLineShape_OLD.h"
#include "zkLineStyle.h"
#include "zkStyleTestHelpers.h"

using RGBAP = std::array<short, 5>;

TEST(zkLineStyle, DefaultsBySeries)
{
    struct Case {
        long series;
        RGBAP paint;
    };
    // Series 17 has the colour of series 1 because the defaults repeat after 16. Series 0 and -1
    // lie below that cycle and get black.
    for (Case c : {Case{1, {255, 49, 0, 255, 0}}, Case{16, {255, 102, 255, 255, 0}},
                   Case{17, {255, 49, 0, 255, 0}}, Case{0, {0, 0, 0, 255, 0}},
                   Case{-1, {0, 0, 0, 255, 0}}}) {
        zkLineStyle style(nullptr, c.series);
        EXPECT_EQ(rgbaPattern(style.getPaint()), c.paint) << c.series;
        EXPECT_FLOAT_EQ(style.getLineWidth(), 1);
        EXPECT_EQ(style.getLineShapeType(), zkLineShape_OLD::kPoly);
        EXPECT_TRUE(style.isVisible());
        EXPECT_FALSE(style.getHasUserDefinedPaint());
    }
}

TEST(zkLineStyle, StatementReadsShapeStrokeColourAndPattern)
{
    struct Case {
        const char* name;
        std::vector<float> colour;
        std::vector<float> pattern;
        short kind;
        RGBAP paint;
        bool userDefined;
    };
    // Three numbers are plain red, green and blue. In the longer lists the first number picks the
    // kind of paint, 1 for linear and 2 for radial; an unknown kind such as 7 leaves the blue of
    // series 2 and does not count as a user's paint. Neither does a pattern alone.
    const Case cases[] = {
        {"nothing", {}, {}, zkPaint_OLD::kBasic, {0, 0, 222, 255, 0}, false},
        {"pattern only", {}, {5}, zkPaint_OLD::kBasic, {0, 0, 222, 255, 5}, false},
        {"colour", {10, 20, 30}, {}, zkPaint_OLD::kBasic, {10, 20, 30, 255, 0}, true},
        {"linear", {1, 0, 0, 0, 255, 0, 0, 255}, {}, zkPaint_OLD::kLinearGradient,
         {-1, -1, -1, -1, -1}, true},
        {"radial", {2, 0.5f, 0.5f, 0, 255, 0, 0, 255}, {}, zkPaint_OLD::kRadialGradient,
         {-1, -1, -1, -1, -1}, true},
        {"other kind", {7, 0, 0, 0, 255, 0, 0, 255}, {}, zkPaint_OLD::kBasic,
         {0, 0, 222, 255, 0}, false},
    };
    for (const Case& c : cases) {
        // Offset 1 skips the series list {2}, so reading starts at shape 2, followed by stroke
        // width 3, colour and pattern.
        zkTestStatement s(zkFunction::kLineStyle, {{2}, {2, 0.5f}, {3}, c.colour, c.pattern}, 1);
        zkLineStyle style(nullptr, 2);
        style.assign(s.get());
        EXPECT_EQ(style.getLineShapeType(), zkLineShape_OLD::kStep) << c.name;
        EXPECT_FLOAT_EQ(style.getLineWidth(), 3) << c.name;
        ASSERT_NE(style.getPaint(), nullptr);
        EXPECT_EQ(style.getPaint()->getID(), c.kind) << c.name;
        EXPECT_EQ(rgbaPattern(style.getPaint()), c.paint) << c.name;
        EXPECT_EQ(style.getHasUserDefinedPaint(), c.userDefined) << c.name;
    }
}

TEST(zkLineStyle, CurveFittingStatementsHaveNoShapeArgument)
{
    // The stroke comes first here, so 4 is a line width and not a shape number, and the shape
    // stays kPoly.
    zkTestStatement s(zkFunction::kCurveFittingLineStyle, {{4}, {255, 0, 0}}, 0);
    zkLineStyle style(s.get());
    EXPECT_EQ(style.getLineShapeType(), zkLineShape_OLD::kPoly);
    EXPECT_FLOAT_EQ(style.getLineWidth(), 4);
    EXPECT_EQ(rgbaPattern(style.getPaint()), (RGBAP{255, 0, 0, 255, 0}));
}

TEST(zkLineStyle, Visibility)
{
    zkLineStyle hidden(nullptr, 1);
    zkLineShape_OLD none(zkLineShape_OLD::kNone);
    hidden.setShape(&none);
    EXPECT_FALSE(hidden.isVisible());
    // A missing shape counts as visible; it took a shape of type kNone to hide the line.
    hidden.deleteShape();
    EXPECT_TRUE(hidden.isVisible());
    hidden.deleteStroke();
    EXPECT_FLOAT_EQ(hidden.getLineWidth(), 0);
}

TEST(zkBorderStyle, BlackSquareCapsBevelJoinsForEverySeries)
{
    for (long series : {1L, 2L, 9L}) {
        zkBorderStyle style(nullptr, series);
        EXPECT_EQ(rgbaPattern(style.getPaint()), (RGBAP{0, 0, 0, 255, 0}));
        // The cast also checks the kind of the default stroke: another class would give null and
        // end the test at the ASSERT.
        auto const* stroke = dynamic_cast<const zkBasicStroke*>(style.getStroke());
        ASSERT_NE(stroke, nullptr);
        EXPECT_FLOAT_EQ(stroke->getLineWidth(), 1);
        EXPECT_EQ(stroke->getLineCap(), zkStroke_OLD::kCapSquare);
        EXPECT_EQ(stroke->getLineJoin(), zkStroke_OLD::kJoinBevel);
    }
    // The statement's stroke keeps its width; cap and join stay forced.
    zkTestStatement s(zkFunction::kBorderStyle, {{1}, {4}, {2.5f}}, 1);
    zkBorderStyle style(nullptr, 1);
    // The cap is moved off its default first, so that kCapSquare after assign shows that the cap
    // was forced and not just left alone.
    style.getStroke()->setLineCap(zkStroke_OLD::kCapRound);
    style.assign(s.get());
    EXPECT_EQ(style.getLineShapeType(), zkLineShape_OLD::kSmooth);
    EXPECT_FLOAT_EQ(style.getLineWidth(), 2.5f);
    EXPECT_EQ(style.getStroke()->getLineCap(), zkStroke_OLD::kCapSquare);
    EXPECT_EQ(style.getStroke()->getLineJoin(), zkStroke_OLD::kJoinBevel);
    zkBorderStyle copy(&style);
    EXPECT_EQ(copy.getLineShapeType(), zkLineShape_OLD::kSmooth);
}
