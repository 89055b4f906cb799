/*
 * Sends drop-line statements straight to a manager, with no chart or script around it, and checks
 * the items that result. The fixture owns one settings object and one manager built on it; send()
 * packs a list of arguments into a statement and hands it to assign(), so the sends of one test
 * build on each other. Most results are then read back through getDropLines(), which takes a
 * series index. The last test leaves the manager out and works on a single item.
 */
#include "zkDropLineManager.h"

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicSymbol.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLine2D_OLD.h"
#include "zkStroke_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One argument of a statement: empty, or a number.
struct Arg {
    // When set, send() adds a void argument and ignores value, so the 0 in kEmpty is not sent.
    bool empty;
    double value;
};
constexpr Arg kEmpty{true, 0};
Arg num(double v) { return {false, v}; }

struct DropLineStatements : ::testing::Test {
    // Must stay declared before manager, which takes its address: members are built in this order
    // and destroyed in reverse, so the settings outlive the manager.
    zkUserSettings settings;
    zkDropLineManager manager{&settings};

    // Arguments count by position, so kEmpty holds its place and later ones do not shift. Nothing
    // is checked here; a test that needs the statement accepted asserts isError() itself.
    void send(long fnIndex, const std::vector<Arg>& args)
    {
        zkAssign statement(&settings, fnIndex);
        for (const Arg& a : args) {
            if (a.empty)
                statement.addVoid();
            else
                statement.addDouble(a.value);
        }
        manager.assign(&statement);
    }
};

// A null paint fails here as well, since dynamic_cast of null gives null. ASSERT_NE returns from
// this helper only: the failure is recorded, but the calling test goes on.
void expectPaint(const zkPaint_OLD* paint, short red, short green, short blue, short pattern)
{
    const auto* basic = dynamic_cast<const zkBasicPaint*>(paint);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->getRed(), red);
    EXPECT_EQ(basic->getGreen(), green);
    EXPECT_EQ(basic->getBlue(), blue);
    EXPECT_EQ(basic->getPatternIndex(), pattern);
}

TEST_F(DropLineStatements, AFreshManagerHoldsTheAllSeriesItemWithoutLines)
{
    EXPECT_FALSE(manager.isError());
    ASSERT_EQ(manager.getNumOfItems(), 1);
    const zkDropLines* all = manager.getDropLines(0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getSeriesIndex(), 0);
    EXPECT_EQ(all->getXDropLine(), nullptr);
    EXPECT_EQ(all->getYDropLine(), nullptr);
    EXPECT_TRUE(manager.hasDropLines());
    EXPECT_TRUE(manager.hasDropLines(0));
    // hasDropLines(3) asks for an item of series 3 itself, while getDropLines(3) falls back to
    // item 0. A non-null answer from the latter therefore does not show that the series has its
    // own item.
    EXPECT_FALSE(manager.hasDropLines(3));
    EXPECT_EQ(manager.getDropLines(3), all) << "a series without an item gets the all-series one";
}

TEST_F(DropLineStatements, TheStyleStatementSwitchesOnTheAxesItNames)
{
    struct Case {
        double axis;
        bool x;
        bool y;
    };
    // Axis 0 switches on both lines, 1 only X, 2 only Y. 3 names no axis and leaves both off
    // without raising an error.
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        // A new manager for each case, so that no case sees lines switched on by the one before.
        zkDropLineManager fresh(&settings);
        zkAssign statement(&settings, zkFunction::kDropLineStyle);
        statement.addDouble(0);
        statement.addDouble(c.axis);
        fresh.assign(&statement);
        ASSERT_FALSE(fresh.isError());
        const zkDropLines* all = fresh.getDropLines(0);
        EXPECT_EQ(all->getXDropLine() != nullptr, c.x);
        EXPECT_EQ(all->getYDropLine() != nullptr, c.y);
    }
}

TEST_F(DropLineStatements, TemplatesStartAsGreyLinesOnePointWide)
{
    send(zkFunction::kDropLineStyle, {num(0), num(1)});
    const zkLine2D_OLD* x = manager.getDropLines(0)->getXDropLine();
    ASSERT_NE(x, nullptr);
    EXPECT_FLOAT_EQ(x->getBorderStroke()->getLineWidth(), 1.0f);
    EXPECT_EQ(x->getBorderStroke()->getLineCap(), zkStroke_OLD::kCapFlat);
    expectPaint(x->getBorderPaint(), 136, 136, 136, zkBasicPaint::kNoPattern);
}

// "DropLineStyle(all;x)" then "DropLineStyle(1;all;1;blue;gray)".
TEST_F(DropLineStatements, ASeriesItemStartsAsACopyOfTheAllSeriesItem)
{
    send(zkFunction::kDropLineStyle, {num(0), num(1)});
    // Axis 0 gives series 1 a Y line that the all-series item lacks. If this statement also
    // reached item 0, the null check on its Y line below would fail.
    send(zkFunction::kDropLineStyle, {num(1), num(0), num(1), num(3), num(7)});
    ASSERT_FALSE(manager.isError());
    ASSERT_EQ(manager.getNumOfItems(), 2);
    EXPECT_TRUE(manager.hasDropLines(1));
    const zkDropLines* one = manager.getDropLines(1);
    EXPECT_EQ(one->getSeriesIndex(), 1);
    ASSERT_NE(one->getXDropLine(), nullptr);
    ASSERT_NE(one->getYDropLine(), nullptr);
    EXPECT_EQ(manager.getDropLines(0)->getYDropLine(), nullptr) << "the all-series item stays";
    const auto* paint = dynamic_cast<const zkBasicPaint*>(one->getYDropLine()->getBorderPaint());
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getPatternIndex(), 7) << "the pattern gray, not the colour";
}

TEST_F(DropLineStatements, AnAllSeriesStatementReachesEverySeriesItem)
{
    // Series 2 needs its own item, holding {1}, before the all-series statement arrives. That it
    // ends with {3, 0} shows the list is replaced, not extended; the empty argument is read as
    // series 0.
    send(zkFunction::kDropLineReferenceSeries, {num(2), num(1)});
    send(zkFunction::kDropLineReferenceSeries, {num(0), num(3), kEmpty});
    EXPECT_EQ(manager.getDropLines(0)->getSeriesIndices(), (std::vector<long>{3, 0}));
    EXPECT_EQ(manager.getDropLines(2)->getSeriesIndices(), (std::vector<long>{3, 0}));
    EXPECT_EQ(manager.getDropLines(2)->getSeriesIndex(), 2);
}

TEST_F(DropLineStatements, StackedAndLargeSeriesIndicesMakeItemsOfTheirOwn)
{
    send(zkFunction::kDropLineStyle, {num(-1), num(1)});
    send(zkFunction::kDropLineStyle, {num(10000), num(1)});
    // The all-series item plus the two named ones. An index is a key and not a position: 10000
    // adds one item, and -1 is as good as any other.
    ASSERT_EQ(manager.getNumOfItems(), 3);
    EXPECT_TRUE(manager.hasDropLines(-1));
    EXPECT_TRUE(manager.hasDropLines(10000));
}

TEST_F(DropLineStatements, AReferencePointKeepsItsUserCoordinatesAndDefaults)
{
    // An empty series argument means all series, so the point lands in item 0.
    send(zkFunction::kDropLineReferencePoint, {kEmpty, num(0), num(0)});
    const zkBasicSymbol* point = manager.getDropLines(0)->getReferencePoint();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->getType(), zkBasicSymbol::kBullet);
    EXPECT_FLOAT_EQ(point->getSize(), 9.0f);

    // "DropLineReferencePoint(all;40;60;bullet;5;;red)"
    send(zkFunction::kDropLineReferencePoint,
         {num(0), num(40), num(60), num(2), num(5), kEmpty, num(2)});
    // Fetched again, because the second statement may have put another symbol in place of the
    // first.
    point = manager.getDropLines(0)->getReferencePoint();
    ASSERT_NE(point, nullptr);
    EXPECT_FLOAT_EQ(point->getXCenter(), 40.0f);
    EXPECT_FLOAT_EQ(point->getYCenter(), 60.0f);
    EXPECT_FLOAT_EQ(point->getSize(), 5.0f);
    // Only one of the two colours was given, yet border and fill must come out the same.
    const auto* border = dynamic_cast<const zkBasicPaint*>(point->getBorderPaint());
    const auto* fill = dynamic_cast<const zkBasicPaint*>(point->getFillPaint());
    ASSERT_NE(border, nullptr);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(border->getRed(), fill->getRed());
    EXPECT_EQ(border->getGreen(), fill->getGreen());
    EXPECT_EQ(border->getBlue(), fill->getBlue());
}

TEST_F(DropLineStatements, AReferenceLineHoldsItsTwoPoints)
{
    send(zkFunction::kDropLineReferenceLine, {num(1), num(0), num(0), num(10), num(20)});
    const zkLine2D_OLD* line = manager.getDropLines(1)->getReferenceLine();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->getX1(), 0.0f);
    EXPECT_FLOAT_EQ(line->getY1(), 0.0f);
    EXPECT_FLOAT_EQ(line->getX2(), 10.0f);
    EXPECT_FLOAT_EQ(line->getY2(), 20.0f);
}

TEST_F(DropLineStatements, LimitsWidenByTheReferencePointOrElseTheLine)
{
    // The pair is both input and output. With no reference set, {1, 2} stays as it is; the line
    // from x -5 to x 7 then widens it to {-5, 7}.
    double limits[2] = {1, 2};
    manager.getXLimits(limits);
    EXPECT_EQ(limits[0], 1);
    EXPECT_EQ(limits[1], 2);
    send(zkFunction::kDropLineReferenceLine, {num(0), num(-5), num(0), num(7), num(20)});
    manager.getXLimits(limits);
    EXPECT_EQ(limits[0], -5);
    EXPECT_EQ(limits[1], 7);
    send(zkFunction::kDropLineReferencePoint, {num(0), num(40), num(60)});
    // The pair still holds {-5, 7}. The point's y of 60 raises the upper end to 60, where the line
    // alone would give 20; the lower end stays, as 60 is above -5.
    manager.getYLimits(limits);
    EXPECT_EQ(limits[0], -5);
    EXPECT_EQ(limits[1], 60);
}

TEST_F(DropLineStatements, CopiesTakeTheSettingsOnly)
{
    send(zkFunction::kDropLineStyle, {num(1), num(1)});
    zkDropLineManager copy(&manager);
    EXPECT_FALSE(copy.isError());
    // Not even the all-series item is made, unlike in a manager built from settings.
    EXPECT_EQ(copy.getNumOfItems(), 0);
    EXPECT_EQ(copy.getUserSettings(), &settings);
    EXPECT_FALSE(copy.hasDropLines());
    copy.set(&manager);
    EXPECT_EQ(copy.getNumOfItems(), 0);
}

TEST_F(DropLineStatements, ItemErrorsAreTakenOnlyForItemsThatExist)
{
    EXPECT_FALSE(manager.isError(-1));
    EXPECT_FALSE(manager.isError(1));
    manager.getDropLines(0)->setError(zkError::kOutOfMemory, L"here");
    // No fallback here: series 5 has no item, so the error of the all-series item is not reported
    // for it.
    EXPECT_FALSE(manager.isError(5));
    // The order of these two checks matters. An item's error stays with the item until isError(0)
    // asks for it; from then on the manager's own getError() returns it.
    EXPECT_FALSE(manager.isError());
    EXPECT_TRUE(manager.isError(0));
    EXPECT_EQ(manager.getError()->getErrorCode(), zkError::kOutOfMemory);
}

TEST(DropLines, ACopyHoldsCopiesOfEveryPart)
{
    zkUserSettings settings;
    zkDropLines item(&settings, 2);
    zkAssign style(&settings, zkFunction::kDropLineStyle);
    style.addDouble(0);
    item.assign(&style);
    zkAssign line(&settings, zkFunction::kDropLineReferenceLine);
    // An item takes its arguments without a leading series index: the four values are x1, y1, x2,
    // y2, so Y2 is 4.
    for (double v : {1.0, 2.0, 3.0, 4.0})
        line.addDouble(v);
    item.assign(&line);
    item.createSeriesIndices({3, 1});
    zkDropLines copy(&item);
    EXPECT_EQ(copy.getSeriesIndex(), 2);
    ASSERT_NE(copy.getXDropLine(), nullptr);
    // Different pointers show that the copy has a line of its own.
    EXPECT_NE(copy.getXDropLine(), item.getXDropLine());
    ASSERT_NE(copy.getReferenceLine(), nullptr);
    EXPECT_FLOAT_EQ(copy.getReferenceLine()->getY2(), 4.0f);
    EXPECT_EQ(copy.getReferencePoint(), nullptr);
    EXPECT_EQ(copy.getSeriesIndices(), (std::vector<long>{3, 1}));
    // Setting from null clears the item: its lines go and its series index returns to 0.
    copy.set(nullptr);
    EXPECT_EQ(copy.getXDropLine(), nullptr);
    EXPECT_EQ(copy.getSeriesIndex(), 0);
}

} // namespace
