/*
 * Checks how error bar statements change the settings of a series, and how those settings become
 * shapes in a chart layer. The statement tests feed a manager and read back the item of a series,
 * where item 0 stands for all series. The layer tests also set up chart data and axes, let the
 * manager add its layer, and read the shapes back as line segments or paths. Directions are
 * numbered alike throughout: 0 is right, 1 left, 2 up and 3 down. Many settings outlive the
 * statement that made them, so the order of statements within a test matters.
 */
#include "zkErrorBarManager.h"

#include "../../Data/Sources/zkDataTestSupport.h"
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkBasicPaint.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLine2D_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkStroke_OLD.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace zkDataTest;

namespace {

// Axes that map user coordinates one to one, over -100 to 100, with no axis items.
class IdentityAxes : public zkAxisManager {
public:
    using zkAxisManager::zkAxisManager;
    // Layer coordinates equal data values, so the point (1, 10) with a constant error of 2 above
    // it must end at y 12. The expected numbers of the layer tests rest on this.
    float mapXValue(double v) const override { return float(v); }
    float mapYValue(double v) const override { return float(v); }
    // BarsStopAtTheAxisRangeWithoutACap depends on this range: its item 1 reaches 20 + 85 = 105
    // and is cut at 100, while items 0 and 2 reach 95 and 55 and stay whole.
    double getMinUC(long) const override { return -100; }
    double getMaxUC(long) const override { return 100; }
    zkAxisItem* getXAxis() const override { return nullptr; }
    zkAxisItem* getYAxis() const override { return nullptr; }
};

struct ErrorBarStatements : ::testing::Test {
    zkUserSettings settings;
    // Takes the address of settings, which therefore has to be declared first: members are
    // constructed in order of declaration and destroyed in reverse.
    zkErrorBarManager manager{&settings};

    // Texts of the arguments; an empty text is an empty argument.
    void send(long fnIndex, const std::vector<std::wstring>& texts)
    {
        manager.assign(statement(settings, fnIndex, texts).get());
        // A failed assertion here leaves send() alone. The calling test is marked as failed but
        // runs on with its next line.
        ASSERT_FALSE(manager.isError()) << errorDetails(manager.getError());
    }
    // Item 0 must exist before a statement arrives, because the first test dereferences it on a
    // fresh manager.
    const zkErrorBars& all() const { return *manager.getErrorBars(0); }
};

using Kinds = std::array<short, 4>;
// Collects the error kinds in direction order, so one comparison covers right, left, up and down.
// The numbers are 0 none, 1 standard error, 2 standard deviation, 3 percent and 4 constant.
Kinds kindsOf(const zkErrorBars& item)
{
    return {item.getErrorType(0), item.getErrorType(1), item.getErrorType(2),
            item.getErrorType(3)};
}

// Sends no statement and so pins the defaults: no error kind, no area shape, caps 5 long, and a
// flat-capped stroke of width 1 in the X template.
TEST_F(ErrorBarStatements, AFreshItemDrawsNothing)
{
    EXPECT_EQ(kindsOf(all()), (Kinds{0, 0, 0, 0}));
    EXPECT_EQ(all().getShape2D(), zkErrorBars::kNoneShape2D);
    EXPECT_FLOAT_EQ(all().getCapsLengthDC(3), 5.0f);
    ASSERT_NE(all().getXErrorBar(), nullptr);
    EXPECT_FLOAT_EQ(all().getXErrorBar()->getBorderStroke()->getLineWidth(), 1.0f);
    EXPECT_EQ(all().getXErrorBar()->getBorderStroke()->getLineCap(), zkStroke_OLD::kCapFlat);
    // Directions outside 0 to 3 answer 0.
    EXPECT_EQ(all().getErrorType(-1), 0);
    EXPECT_EQ(all().getErrorType(4), 0);
    // The item index comes first and the direction second, so this asks for item 0 in direction 7,
    // which does not exist and gives 0.
    EXPECT_EQ(all().getUserDefinedValue(0, 7), 0.0);
}

TEST_F(ErrorBarStatements, ErrorBarsSetTheDirectionsOfItsAxisAndDirection)
{
    struct Case {
        std::vector<std::wstring> args;
        Kinds kinds;
        // Stays 0 for directions whose kind is none or standard error, since the loop below reads
        // no factor for them.
        std::array<double, 4> factors; // of the kind that was set
    };
    // The arguments are series, axis (0 all, 1 x, 2 y), side (1 plus, 2 minus, 3 both), kind, then
    // four factors in direction order. In the first case axis 2 with side 3 selects directions 2
    // and 3, so only the seventh and eighth arguments matter, and the left-out x factors are
    // passed as empty texts to hold their places.
    const Case cases[] = {
        // "ErrorBars(all;y;both;percent;;;10;10)"
        {{L"0", L"2", L"3", L"3", L"", L"", L"10", L"10"}, {0, 0, 3, 3}, {0, 0, 10, 10}},
        // The series index alone: one standard error everywhere.
        {{L"0"}, {1, 1, 1, 1}, {0, 0, 0, 0}},
        // y, plus, percent without factor: 5 %.
        {{L"0", L"2", L"1", L"3"}, {0, 0, 3, 0}, {0, 0, 5, 0}},
        // x, minus, constant without factor: 1.
        {{L"0", L"1", L"2", L"4"}, {0, 4, 0, 0}, {0, 1, 0, 0}},
        // all, both, standard deviation: the factors in direction order.
        {{L"0", L"0", L"3", L"2", L"1", L"2", L"3", L"4"}, {2, 2, 2, 2}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        // A new manager per case, because factors and kinds survive from one statement to the next
        // and would leak into the following case.
        zkErrorBarManager fresh(&settings);
        fresh.assign(statement(settings, zkFunction::kErrorBars, c.args).get());
        const zkErrorBars& item = *fresh.getErrorBars(0);
        SCOPED_TRACE(c.args.size());
        EXPECT_EQ(kindsOf(item), c.kinds);
        for (short d = 0; d < 4; ++d) {
            double factor = 0;
            // Each kind has its own factor getter, so the one to ask depends on the expected kind.
            // Reading the percent factor of a constant error would not show what the statement
            // set.
            if (c.kinds[d] == zkErrorBars::kStandardDeviation)
                factor = item.getStdDevFactor(d);
            else if (c.kinds[d] == zkErrorBars::kPercentValue)
                factor = item.getPercentFactor(d);
            else if (c.kinds[d] == zkErrorBars::kConstantValue)
                factor = item.getConstantFactor(d);
            EXPECT_DOUBLE_EQ(factor, c.factors[d]) << "direction " << d;
        }
    }
}

TEST_F(ErrorBarStatements, NoneSwitchesOffAndKeepsTheFactors)
{
    send(zkFunction::kErrorBars, {L"0", L"0", L"3", L"4", L"7", L"7", L"7", L"7"});
    // Side 0 selects none: the kinds return to 0 without a kind argument, while the constant
    // factor 7 from the statement before stays stored.
    send(zkFunction::kErrorBars, {L"0", L"0", L"0"});
    EXPECT_EQ(kindsOf(all()), (Kinds{0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(all().getConstantFactor(2), 7);
}

// Lists as the interpreter hands them over: arrays of numbers.
std::unique_ptr<zkAssign> withLists(const zkUserSettings& settings, long fnIndex, long series,
                                    const std::vector<std::vector<double>>& lists)
{
    auto a = std::make_unique<zkAssign>(&settings, fnIndex);
    a->addLong(series);
    for (const auto& list : lists) {
        // An empty list still takes up an argument, because the position decides the direction.
        // With {{1}, {}, {}, {9}} the 9 lands in direction 3; without the void arguments it would
        // move up to direction 1.
        if (list.empty())
            a->addVoid();
        else
            a->addDoubleArray(static_cast<long>(list.size()), list.data());
    }
    return a;
}

TEST_F(ErrorBarStatements, ValueListsGrowWithEveryDataStatement)
{
    manager.assign(withLists(settings, zkFunction::kErrorBarData, 1, {{1, 1.1, 1.2}, {0.5}}).get());
    // Direction 0 already holds 1, 1.1 and 1.2, so this 1 is appended at index 3. Direction 1 gets
    // a void argument and keeps its 0.5, and direction 3 starts a list of its own with 9.
    manager.assign(withLists(settings, zkFunction::kErrorBarData, 1, {{1}, {}, {}, {9}}).get());
    ASSERT_FALSE(manager.isError());
    const zkErrorBars& one = *manager.getErrorBars(1);
    EXPECT_DOUBLE_EQ(one.getUserDefinedValue(2, 0), 1.2);
    EXPECT_DOUBLE_EQ(one.getUserDefinedValue(3, 0), 1.0) << "the second list continues";
    EXPECT_DOUBLE_EQ(one.getUserDefinedValue(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(one.getUserDefinedValue(0, 3), 9);
    EXPECT_DOUBLE_EQ(one.getUserDefinedValue(4, 0), 0.0) << "past the end";
    EXPECT_DOUBLE_EQ(one.getUserDefinedValue(-1, 0), 0.0);
}

TEST_F(ErrorBarStatements, StylesSetCapsAndRenewTheTemplates)
{
    // "ErrorBarStyle(2;y;on;2;2)": Y caps only, 2 points long, stroke 2.
    send(zkFunction::kErrorBarStyle, {L"2", L"2", L"1", L"2", L"2"});
    const zkErrorBars& two = *manager.getErrorBars(2);
    EXPECT_TRUE(two.getShowCapsOnly(2));
    EXPECT_TRUE(two.getShowCapsOnly(3));
    // The statement named only the y axis, so the x directions keep their defaults: bars drawn,
    // caps 5 long.
    EXPECT_FALSE(two.getShowCapsOnly(0));
    EXPECT_FLOAT_EQ(two.getCapsLengthDC(3), 2.0f);
    EXPECT_FLOAT_EQ(two.getCapsLengthDC(0), 5.0f);
    EXPECT_FLOAT_EQ(two.getYErrorBar()->getBorderStroke()->getLineWidth(), 2.0f);
    // Two values: the positive side, then the negative one.
    zkAssign twoSides(&settings, zkFunction::kErrorBarStyle);
    twoSides.addLong(0);
    twoSides.addShort(0);
    // With axis 0 the pair applies to x and y alike: entry 0 goes to directions 0 and 2, entry 1
    // to directions 1 and 3. The lengths below are spread the same way, which gives 3 to direction
    // 2 and 4 to direction 3.
    const short flags[2] = {0, 1};
    twoSides.addShortArray(2, flags);
    const float lengths[2] = {3, 4};
    twoSides.addFloatArray(2, lengths);
    manager.assign(&twoSides);
    EXPECT_FALSE(all().getShowCapsOnly(0));
    EXPECT_TRUE(all().getShowCapsOnly(1));
    EXPECT_FLOAT_EQ(all().getCapsLengthDC(2), 3.0f);
    EXPECT_FLOAT_EQ(all().getCapsLengthDC(3), 4.0f);
    // "ErrorBarStyle(all;all;;0)": no caps, both templates back to black one point lines.
    send(zkFunction::kErrorBarStyle, {L"0", L"0", L"", L"0"});
    for (short d = 0; d < 4; ++d)
        EXPECT_FLOAT_EQ(all().getCapsLengthDC(d), 0.0f);
    EXPECT_FLOAT_EQ(all().getYErrorBar()->getBorderStroke()->getLineWidth(), 1.0f);
    const auto* paint = dynamic_cast<const zkBasicPaint*>(all().getYErrorBar()->getBorderPaint());
    // The cast gives null for another kind of paint, so this has to stop the test before the red
    // value is read.
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getRed(), 0);
}

TEST_F(ErrorBarStatements, AreaStylesFillOnlyWithAPattern)
{
    // "ErrorBarStyle2D(1;;red;gray;0)": oval, filled with the pattern gray, border stroke 0.
    const short red[3] = {255, 0, 0};
    zkAssign style(&settings, zkFunction::kErrorBarStyle2D);
    style.addLong(1);
    // An empty shape argument selects the oval, although an item that never received an area style
    // has no shape at all.
    style.addVoid();
    style.addShortArray(3, red);
    style.addShort(7);
    style.addFloat(0);
    manager.assign(&style);
    ASSERT_FALSE(manager.isError());
    const zkErrorBars& one = *manager.getErrorBars(1);
    EXPECT_EQ(one.getShape2D(), zkErrorBars::kOvalShape2D);
    const auto* fill = dynamic_cast<const zkBasicPaint*>(one.getErrorShape2D()->getFillPaint());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getRed(), 255);
    EXPECT_EQ(fill->getPatternIndex(), 7);
    EXPECT_FLOAT_EQ(one.getErrorShape2D()->getBorderStroke()->getLineWidth(), 0.0f);
    // A colour alone leaves the area unfilled.
    zkAssign colourOnly(&settings, zkFunction::kErrorBarStyle2D);
    colourOnly.addLong(0);
    colourOnly.addShort(1);
    colourOnly.addShortArray(3, red);
    manager.assign(&colourOnly);
    fill = dynamic_cast<const zkBasicPaint*>(all().getErrorShape2D()->getFillPaint());
    ASSERT_NE(fill, nullptr);
    // The fill paint exists even without a pattern argument. What leaves the area unfilled is its
    // transparent pattern index, not a missing paint.
    EXPECT_EQ(fill->getPatternIndex(), zkBasicPaint::kTransparentPattern);
    EXPECT_EQ(all().getShape2D(), zkErrorBars::kRectShape2D);
}

TEST(ErrorBarAreas, TheShapeFollowsTheDirectionsWithErrors)
{
    zkUserSettings settings;
    zkErrorBars item(&settings, 1);
    // Gives every direction an error kind, so that the differences between the cases come from the
    // error values alone. A direction with error 0 then counts as having none.
    for (short d = 0; d < 4; ++d)
        item.setErrorType(d, zkErrorBars::kConstantValue);
    struct Case {
        std::array<double, 4> errors;
        short shape;
    };
    // Three directions make the half named after the one without an opposite: right, left and up
    // give the top half. Two perpendicular ones make a quarter. A single direction, or two
    // opposite ones, enclose nothing and give kNoQuadrant.
    const Case cases[] = {
        {{1, 1, 1, 1}, zkErrorBars::kFull},       {{1, 1, 1, 0}, zkErrorBars::kTopHalf},
        {{0, 1, 1, 1}, zkErrorBars::kLeftHalf},   {{1, 1, 0, 1}, zkErrorBars::kBottomHalf},
        {{1, 0, 1, 1}, zkErrorBars::kRightHalf},  {{1, 0, 1, 0}, zkErrorBars::kTopRight},
        {{0, 1, 1, 0}, zkErrorBars::kTopLeft},    {{0, 1, 0, 1}, zkErrorBars::kBottomLeft},
        {{1, 0, 0, 1}, zkErrorBars::kBottomRight}, {{1, 1, 0, 0}, zkErrorBars::kNoQuadrant},
        {{0, 0, 1, 1}, zkErrorBars::kNoQuadrant}, {{1, 0, 0, 0}, zkErrorBars::kNoQuadrant},
    };
    for (const Case& c : cases)
        EXPECT_EQ(item.determineShapeType(c.errors.data()), c.shape)
            << c.errors[0] << c.errors[1] << c.errors[2] << c.errors[3];
}

// One series (1, 10), (2, 20), (3, -30) on axes that map one to one.
struct ErrorBarLayers : ::testing::Test {
    zkUserSettings settings;
    zkDataManager data{&settings};
    IdentityAxes axes{&settings};
    zkErrorBarManager manager{&settings};
    zkLayerManager layers{&settings};

    ErrorBarLayers()
    {
        data.assign(statement(settings, zkFunction::kChartData, {L"1 2 3", L"10 20 -30"}).get());
        setUp(data, parameters(2));
    }
    void send(long fnIndex, const std::vector<std::wstring>& texts)
    {
        manager.assign(statement(settings, fnIndex, texts).get());
    }
    // Sets up the manager, lets it add to the layers and returns the last one, or null if there is
    // none. Layers of earlier calls are kept, so a null result proves that nothing was drawn only
    // if the collection was empty before. The pointer belongs to layers and must not be used after
    // deleteLayers().
    const zkLayer_OLD* draw(const std::vector<float>& offsets = {})
    {
        manager.setUp(&data, &axes);
        manager.setUpLayer(&layers, 0, false, offsets);
        return layers.getNumOfLayers() > 0 ? layers.getLayer(layers.getNumOfLayers() - 1)
                                           : nullptr;
    }
    static std::array<float, 4> segment(const zkLayer_OLD* layer, long k)
    {
        const auto* line = dynamic_cast<const zkLine2D_OLD*>(layer->getShape(k));
        // A shape that is not a line gives four times -1, which fails the comparison in the test
        // instead of dereferencing null.
        if (line == nullptr)
            return {-1, -1, -1, -1};
        return {line->getX1(), line->getY1(), line->getX2(), line->getY2()};
    }
};

TEST_F(ErrorBarLayers, AConstantYErrorDrawsCapsThenTheBar)
{
    // The y factors are 2 up and 3 down. For item 0 at (1, 10) the bar runs from 10 - 3 = 7 to 10
    // + 2 = 12, and the caps, 5 long and centred on x 1, from 1 - 2.5 to 1 + 2.5.
    send(zkFunction::kErrorBars, {L"0", L"2", L"3", L"4", L"", L"", L"2", L"3"});
    const zkLayer_OLD* layer = draw();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTypeID(), zkLayer_OLD::kSeriesErrorBars);
    EXPECT_EQ(layer->getSubTypeID(), 1);
    ASSERT_EQ(layer->getNumOfShapes(), 9) << "upper cap, lower cap and bar per item";
    using S = std::array<float, 4>;
    EXPECT_EQ(segment(layer, 0), (S{-1.5f, 12, 3.5f, 12})) << "upper cap, 5 long";
    EXPECT_EQ(segment(layer, 1), (S{-1.5f, 7, 3.5f, 7})) << "lower cap";
    EXPECT_EQ(segment(layer, 2), (S{1, 7, 1, 12})) << "bar from the lower end up";
}

TEST_F(ErrorBarLayers, OffsetsMoveTheBarsAndPercentErrorsKeepTheSign)
{
    send(zkFunction::kErrorBars, {L"0", L"2", L"1", L"3", L"", L"", L"10"});
    // A cap length of 0 removes the caps, which leaves one shape per item, so shape k is the bar
    // of item k.
    send(zkFunction::kErrorBarStyle, {L"0", L"0", L"", L"0"});
    // One offset per item, added to x only: item 0 moves from 1 to 1.5, item 2 from 3 to 3.5. Ten
    // percent of -30 is -3, so a plus error takes the last bar down to -33.
    const zkLayer_OLD* layer = draw({0.5f, 0.5f, 0.5f});
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getNumOfShapes(), 3);
    using S = std::array<float, 4>;
    EXPECT_EQ(segment(layer, 0), (S{1.5f, 10, 1.5f, 11}));
    EXPECT_EQ(segment(layer, 2), (S{3.5f, -30, 3.5f, -33})) << "a negative value points down";
}

// A horizontal chart exchanges the points, so its X bars run along the values: their percent
// bases, means and deviations are those of the values, its Y bars' those of the positions.
TEST_F(ErrorBarLayers, AHorizontalChartsBarsTakeTheErrorsOfTheDimensionTheyRunAlong)
{
    using S = std::array<float, 4>;
    struct Case {
        std::vector<std::wstring> args;
        S first;  // the bar of item 0, at value 10 and position 1
    } const cases[] = {
        // "ErrorBars(all;x;plus;percent;10)": 10 % of the value 10.
        {{L"0", L"1", L"1", L"3", L"10"}, S{10, 1, 11, 1}},
        // "ErrorBars(all;y;plus;percent;;;50)": 50 % of the position 1.
        {{L"0", L"2", L"1", L"3", L"", L"", L"50"}, S{10, 1, 10, 1.5f}},
        // Standard deviations along x stand around the values' mean 0.
        {{L"0", L"1", L"3", L"2"}, S{float(-std::sqrt(1400.0 / 3.0)), 1, float(std::sqrt(1400.0 / 3.0)), 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        zkErrorBarManager bars(&settings);
        bars.assign(statement(settings, zkFunction::kErrorBars, c.args).get());
        bars.assign(statement(settings, zkFunction::kErrorBarStyle, {L"0", L"0", L"", L"0"}).get());
        bars.setUp(&data, &axes);
        // The layer collection is shared by the cases, while the manager is new in each. Without
        // clearing it, layer 0 would still be the one from the previous draw.
        layers.deleteLayers();
        bars.setUpLayer(&layers, 0, true, {});
        ASSERT_EQ(layers.getNumOfLayers(), 1);
        const S bar = segment(layers.getLayer(0), 0);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(bar[k], c.first[k], 1e-4) << k;
        // Drawn upright afterwards, the same item reads its own dimensions again.
        layers.deleteLayers();
        // Uses the same manager without another setUp(), so errors kept from the horizontal
        // drawing would show up here.
        bars.setUpLayer(&layers, 0, false, {});
        ASSERT_EQ(layers.getNumOfLayers(), 1);
        if (c.args[1] == L"1") {
            const S upright = segment(layers.getLayer(0), 0);
            EXPECT_NEAR(upright[1], 10, 1e-4);
            // The limit is about 42.2. Deviations of the values would make the bar about 43.2
            // wide, while those of the positions 1, 2 and 3 give only about 1.6.
            EXPECT_LT(std::fabs(upright[2] - upright[0]), 2.0f * std::sqrt(1400.0f / 3.0f) - 1.0f)
                << "errors of the positions, not of the values";
        }
    }
}

TEST_F(ErrorBarLayers, BarsStopAtTheAxisRangeWithoutACap)
{
    send(zkFunction::kErrorBars, {L"0", L"2", L"1", L"4", L"", L"", L"85"});
    const zkLayer_OLD* layer = draw();
    ASSERT_NE(layer, nullptr);
    // Item 1 (20 + 85) leaves the range: no cap, the bar ends at 100.
    using S = std::array<float, 4>;
    EXPECT_EQ(segment(layer, 0), (S{-1.5f, 95, 3.5f, 95}));
    EXPECT_EQ(segment(layer, 1), (S{1, 10, 1, 95}));
    // Shape 2 already belongs to item 1: item 0 gave a cap and a bar, and item 1 has no cap in
    // front of its bar because its end was cut off.
    EXPECT_EQ(segment(layer, 2), (S{2, 20, 2, 100}));
    // Caps only on that side: nothing there.
    send(zkFunction::kErrorBarStyle, {L"0", L"2", L"1"});
    layer = draw();
    EXPECT_EQ(layer->getNumOfShapes(), 2) << "the two caps inside the range";
}

TEST_F(ErrorBarLayers, StandardDeviationBarsStandAroundTheMean)
{
    // No factor is given, so one standard deviation is used. The three bars have the same lower
    // and upper ends, whatever the value of their item.
    send(zkFunction::kErrorBars, {L"0", L"2", L"3", L"2"});
    send(zkFunction::kErrorBarStyle, {L"0", L"0", L"", L"0"});
    const zkLayer_OLD* layer = draw();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getNumOfShapes(), 3);
    // Values 10, 20, -30: mean 0, population deviation sqrt(1400/3).
    double const sd = std::sqrt(1400.0 / 3.0);
    for (long k = 0; k < 3; ++k) {
        const auto s = segment(layer, k);
        EXPECT_NEAR(s[1], -sd, 1e-4);
        EXPECT_NEAR(s[3], sd, 1e-4);
    }
}

TEST_F(ErrorBarLayers, AreasAreRectanglesOrOvalsOfFourQuarters)
{
    // Errors are 1 right, 2 left, 3 up and 4 down. Around (1, 10) the rectangle therefore spans x
    // from -1 to 2 and y from 6 to 13, and the outline starts at the right end (2, 10).
    send(zkFunction::kErrorBars, {L"0", L"0", L"3", L"4", L"1", L"2", L"3", L"4"});
    send(zkFunction::kErrorBarStyle2D, {L"0", L"1"});
    const zkLayer_OLD* layer = draw();
    ASSERT_NE(layer, nullptr);
    const auto* rect = dynamic_cast<const zkPath2D_OLD*>(layer->getShape(0));
    ASSERT_NE(rect, nullptr) << "the area comes first";
    // Right end, top-right corner, top, top-left corner, left, ...: 1 move and 8 lines.
    ASSERT_EQ(rect->getNumOfPoints(), 9);
    EXPECT_FLOAT_EQ(rect->getNthX(0), 2.0f);
    EXPECT_FLOAT_EQ(rect->getNthY(0), 10.0f);
    EXPECT_FLOAT_EQ(rect->getNthX(1), 2.0f);
    EXPECT_FLOAT_EQ(rect->getNthY(1), 13.0f);
    EXPECT_FLOAT_EQ(rect->getNthX(5), -1.0f) << "bottom-left corner";
    EXPECT_FLOAT_EQ(rect->getNthY(5), 6.0f);

    // Invalidates layer and rect, so the layer is fetched again below before its shapes are read.
    layers.deleteLayers();
    send(zkFunction::kErrorBarStyle2D, {L"0", L"2"});
    layer = draw();
    const auto* oval = dynamic_cast<const zkPath2D_OLD*>(layer->getShape(0));
    ASSERT_NE(oval, nullptr);
    // Each Bezier quarter adds three points, two controls and an end, so the count is 1 + 4 * 3.
    EXPECT_EQ(oval->getNumOfPoints(), 13) << "1 move and 4 Bezier quarters";
}

// Up and down lie on one line and enclose no quadrant. The outline still takes its place as shape
// 0, so code that expects the area first finds a path there and not a line.
TEST_F(ErrorBarLayers, OnlyPerpendicularErrorsMakeAnArea)
{
    send(zkFunction::kErrorBars, {L"0", L"2", L"3", L"4"});
    send(zkFunction::kErrorBarStyle2D, {L"0", L"1"});
    const zkLayer_OLD* layer = draw();
    ASSERT_NE(layer, nullptr);
    const auto* path = dynamic_cast<const zkPath2D_OLD*>(layer->getShape(0));
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->isEmpty()) << "the empty outline is still added";
}

TEST_F(ErrorBarLayers, AQuarterSectorReturnsToTheCentre)
{
    // Right and below only.
    send(zkFunction::kErrorBars, {L"0", L"1", L"1", L"4", L"2"});
    // A second statement is needed because the side argument applies to every axis the statement
    // names. This one names y only and leaves the error to the right as it was.
    send(zkFunction::kErrorBars, {L"0", L"2", L"2", L"4", L"", L"", L"", L"3"});
    send(zkFunction::kErrorBarStyle2D, {L"0", L"1"});
    const zkLayer_OLD* layer = draw();
    const auto* path = dynamic_cast<const zkPath2D_OLD*>(layer->getShape(0));
    ASSERT_NE(path, nullptr);
    // (1, 7) -> corner (3, 7) -> (3, 10) -> centre (1, 10).
    ASSERT_GE(path->getNumOfPoints(), 4);
    EXPECT_FLOAT_EQ(path->getNthX(0), 1.0f);
    EXPECT_FLOAT_EQ(path->getNthY(0), 7.0f);
    EXPECT_FLOAT_EQ(path->getNthX(2), 3.0f);
    EXPECT_FLOAT_EQ(path->getNthY(2), 10.0f);
    EXPECT_FLOAT_EQ(path->getNthX(3), 1.0f);
    EXPECT_FLOAT_EQ(path->getNthY(3), 10.0f);
}

TEST_F(ErrorBarLayers, OnceASeriesIsNamedTheAllSeriesItemDrawsNothing)
{
    send(zkFunction::kErrorBars, {L"0", L"2", L"3", L"4"});
    send(zkFunction::kErrorBarStyle, {L"2", L"2", L"1"});
    EXPECT_EQ(manager.getErrorBars(2)->getErrorType(2), zkErrorBars::kConstantValue)
        << "the series item starts as a copy";
    // The chart's only series is 1. Item 2 exists now, so item 0 no longer stands in for series
    // without an item. The null result relies on this being the first draw of the test.
    EXPECT_EQ(draw(), nullptr) << "series 1 has no item of its own";
}

TEST_F(ErrorBarLayers, ACopyKeepsEverySetting)
{
    send(zkFunction::kErrorBars, {L"0", L"2", L"3", L"3", L"", L"", L"10", L"20"});
    manager.assign(withLists(settings, zkFunction::kErrorBarData, 0, {{1, 2}}).get());
    zkErrorBars copy(manager.getErrorBars(0));
    EXPECT_EQ(kindsOf(copy), (Kinds{0, 0, 3, 3}));
    EXPECT_DOUBLE_EQ(copy.getPercentFactor(3), 20);
    EXPECT_DOUBLE_EQ(copy.getUserDefinedValue(1, 0), 2);
    // The copy has its own template object, so the two items do not share one.
    EXPECT_NE(copy.getYErrorBar(), manager.getErrorBars(0)->getYErrorBar());
    // Copying the manager differs from copying an item: the new manager starts without items.
    zkErrorBarManager managerCopy(&manager);
    EXPECT_EQ(managerCopy.getNumOfItems(), 0);
}

} // namespace
