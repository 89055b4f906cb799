/*
 * Checks label styles from three sides: the style itself, the geometry that places labels around
 * and inside an oval, and the manager that picks a style for a series and item. Statements given
 * straight to a style start at the second argument, while those for the manager begin with the
 * series. Placement is plain arithmetic on static functions and needs no fixture; the other tests
 * share a fake font service and settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../Texts_OLD/Sources/zkFakeFontService.h"
#include "zkFont_OLD.h"
#include "zkLabelArray.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLimits.h"
#include "zkStyleManager.h"
#include "zkStyleTestHelpers.h"
#include "zkText_OLD.h"

namespace {

// Goes through the label and its text without a check, so it is only for labels known to exist.
std::wstring textOf(const zkLabel_OLD* label) { return label->getText()->getOutputString(); }

// Members are built in order and destroyed in reverse, so the font service is there before the
// settings and outlives them.
struct LabelFixture : ::testing::Test {
    zkFakeFontService fonts;
    zkUserSettings settings;
};

} // namespace

TEST_F(LabelFixture, DefaultsAndOptions)
{
    zkLabelStyle style(&settings, 1);
    EXPECT_EQ(style.getLocation(), -1);
    ASSERT_EQ(style.getLabels()->getNumOfLabels(), 1);
    // An index past the end still yields a label: with one label, index 7 gives that one.
    EXPECT_EQ(textOf(style.getNthLabel(7)), L"DEFAULT_FORMAT");
    // Series -1 is the stacked style, whose default location is 1 instead of -1.
    EXPECT_EQ(zkLabelStyle(&settings, -1).getLocation(), 1);

    // After the series come the location, the x and y offsets, then the lower and upper limits.
    zkTestStatement options(zkFunction::kLabelOptions, {{1}, {5}, {2}, {3}, {-10}, {10}}, 1);
    style.assign(options.get());
    EXPECT_EQ(style.getLocation(), 5);
    EXPECT_FLOAT_EQ(style.getXOffset(), 2);
    EXPECT_FLOAT_EQ(style.getYOffset(), 3);
    EXPECT_TRUE(style.isValidValue(-10));
    EXPECT_TRUE(style.isValidValue(10));
    // Both limits belong to the valid range. The next double above 10 is already outside, which
    // would not show if the value were narrowed to float.
    EXPECT_FALSE(style.isValidValue(std::nextafter(10.0, 11.0)));
    EXPECT_FALSE(style.isValidValue(-10.001));

    // Options left out return to their defaults instead of keeping the values 5, 2, 3, -10 and 10
    // set above.
    zkTestStatement reset(zkFunction::kLabelOptions, {{1}}, 1);
    style.assign(reset.get());
    EXPECT_EQ(style.getLocation(), -1);
    EXPECT_FLOAT_EQ(style.getXOffset(), 0);
    EXPECT_DOUBLE_EQ(style.getUpperLimit(), zkLimits::kMaxDoubleValue);
    EXPECT_DOUBLE_EQ(style.getLowerLimit(), -zkLimits::kMaxDoubleValue);
}

TEST_F(LabelFixture, TextsGrowAndShrinkTheLabels)
{
    zkLabelStyle style(&settings, 1);
    // The first argument stands for the series and is passed over by the offset. The skipped one
    // between the texts still counts as a label and takes the default text.
    zkAssign three(&settings, zkFunction::kLabelTexts);
    three.addVoid();
    three.addString(L"0.0");
    three.addVoid();
    three.addString(L"#%");
    three.setArgumentOffset(1);
    style.assign(&three);
    ASSERT_EQ(style.getLabels()->getNumOfLabels(), 3);
    EXPECT_EQ(textOf(style.getNthLabel(0)), L"0.0");
    EXPECT_EQ(textOf(style.getNthLabel(1)), L"DEFAULT_FORMAT");
    EXPECT_EQ(textOf(style.getNthLabel(5)), L"#%");

    zkAssign one(&settings, zkFunction::kLabelTexts);
    one.addVoid();
    one.addString(L"0");
    one.setArgumentOffset(1);
    // The number of labels follows the latest statement, so two of the three labels go.
    style.assign(&one);
    EXPECT_EQ(style.getLabels()->getNumOfLabels(), 1);

    zkAssign none(&settings, zkFunction::kLabelTexts);
    none.addVoid();
    none.setArgumentOffset(1);
    style.assign(&none);
    EXPECT_EQ(style.getLabels()->getNumOfLabels(), 0);
    // Without labels there is nothing to fall back on, so callers have to expect null here.
    EXPECT_EQ(style.getNthLabel(0), nullptr);
}

TEST_F(LabelFixture, FontReachesEveryLabel)
{
    zkLabelStyle style(&settings, 1);
    zkAssign texts(&settings, zkFunction::kLabelTexts);
    texts.addVoid();
    for (int i = 0; i < 3; ++i)
        texts.addString(L"0");
    texts.setArgumentOffset(1);
    style.assign(&texts);

    zkAssign font(&settings, zkFunction::kLabelStyle);
    font.addVoid();
    font.addString(L"Times");
    font.addFloat(21.0f);
    font.setArgumentOffset(1);
    style.assign(&font);
    EXPECT_FALSE(style.isError());
    for (long i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(style.getNthLabel(i)->getText()->getFont()->getSize(), 21.0f) << i;
    // Every label reads the same font arguments, so the offset has to be back at its start after
    // each, and at the end as well.
    EXPECT_EQ(font.getArgumentOffset(), 1);

    zkLabelStyle copy(&style);
    EXPECT_EQ(copy.getLabels()->getNumOfLabels(), 3);
    // The copy has its own array of labels, not a share in that of its source.
    EXPECT_NE(copy.getLabels(), style.getLabels());
}

TEST(zkLabelPlacement, OutsideAnOval)
{
    // The arguments are centre, radii, angle, label width and height, and gap. The result is the
    // label's upper left corner, with y growing downwards.
    float out[2];
    // Angle 0: centred above the oval at distance gap.
    zkLabelStyle::calculateOuterOvalLabelPosition(100, 100, 50, 30, 0, 20, 10, 4, out);
    // Half the label's width of 20 is taken off the centre, giving 90.
    EXPECT_NEAR(out[0], 100 - 10, 1e-4);
    // The label's lower edge lies 4 above the top of the oval at 70, so its upper edge is at 56.
    EXPECT_NEAR(out[1], 100 - 30 - 10 - 4, 1e-4);
    // A quarter turn on a circle: the gap counts twice at the side.
    zkLabelStyle::calculateOuterOvalLabelPosition(100, 100, 40, 40, float(M_PI / 2), 20, 10, 4,
                                                  out);
    // The gap of 4 counts as 8, so the left edge is at 148.
    EXPECT_NEAR(out[0], 100 + 40 + 8, 1e-3);
    // Adding half the height of 10 gives the label's middle, which is level with the centre.
    EXPECT_NEAR(out[1] + 5, 100, 1e-3);
    // -pi/2 is placed like 3 pi/2.
    float a[2], b[2];
    zkLabelStyle::calculateOuterOvalLabelPosition(0, 0, 40, 20, float(-M_PI / 2), 12, 6, 2, a);
    zkLabelStyle::calculateOuterOvalLabelPosition(0, 0, 40, 20, float(3 * M_PI / 2), 12, 6, 2, b);
    EXPECT_NEAR(a[0], b[0], 1e-3);
    EXPECT_NEAR(a[1], b[1], 1e-3);
    // On a diagonal the nearest corner touches the oval.
    float const theta = float(M_PI / 4);
    zkLabelStyle::calculateOuterOvalLabelPosition(0, 0, 50, 50, theta, 20, 10, 0, out);
    // The label is up and to the right of the oval, so its lower left corner is the nearest: the
    // height is added to y.
    float const cornerX = out[0], cornerY = out[1] + 10;
    EXPECT_NEAR(std::hypot(cornerX, cornerY), 50, 0.5);
    EXPECT_GT(cornerX, 0);
    EXPECT_LT(cornerY, 0);
}

TEST(zkLabelPlacement, InsideAnOval)
{
    float out[2];
    float const r = 50, w = 30, h = 10;
    zkLabelStyle::calculateInnerOvalLabelPosition(0, 0, r, r, 0, w, h, 7, out);
    EXPECT_NEAR(out[0], -w / 2, 1e-4);
    // With half the width 15, the upper edge is at -sqrt(2500 - 225), about -47.7. The gap of 7
    // plays no part in this.
    EXPECT_NEAR(out[1], -std::sqrt(r * r - w * w / 4), 1e-3);
    // Both upper corners on the circle.
    EXPECT_NEAR(std::hypot(out[0], out[1]), r, 1e-3);
    EXPECT_NEAR(std::hypot(out[0] + w, out[1]), r, 1e-3);
}

TEST(zkLabelPlacement, FlatOvalsGiveNumbers)
{
    float out[2];
    // A zero or negative radius is tried as the horizontal one outside and the vertical one
    // inside. Only finite results are asked for, not a particular place.
    for (float rx : {0.0f, -3.0f}) {
        zkLabelStyle::calculateOuterOvalLabelPosition(0, 0, rx, 20, 1.0f, 12, 6, 2, out);
        EXPECT_TRUE(std::isfinite(out[0]) && std::isfinite(out[1])) << rx;
        zkLabelStyle::calculateInnerOvalLabelPosition(0, 0, 20, rx, 1.0f, 12, 6, 2, out);
        EXPECT_TRUE(std::isfinite(out[0]) && std::isfinite(out[1])) << rx;
        EXPECT_TRUE(std::isfinite(zkLabelStyle::calculateLabelOffset(rx, 0, 1.0f, 3, 3)));
    }
}

TEST_F(LabelFixture, ManagerLabelStatements)
{
    zkStyleManager manager(&settings);
    // The stacked style does not exist until a statement names series -1, and until then its
    // lookup gives null.
    EXPECT_EQ(manager.getLabelStyle(-1), nullptr);
    EXPECT_FALSE(manager.hasStackedLabelStyle());

    zkTestStatement forTwo(zkFunction::kLabelOptions, {{2}, {4}});
    manager.assign(forTwo.get());
    // An empty series means all of them. It also overwrites the location 4 that series 2 already
    // had, and adds no style to the count.
    zkTestStatement forAll(zkFunction::kLabelOptions, {{}, {6}});
    manager.assign(forAll.get());
    ASSERT_FALSE(manager.isError());
    EXPECT_EQ(manager.getNumOfLabelStyles(), 1);
    EXPECT_EQ(manager.getLabelStyle(2)->getLocation(), 6);
    // Series 3 has no style of its own and gets the common one.
    EXPECT_EQ(manager.getLabelStyle(3)->getLocation(), 6);
    EXPECT_TRUE(manager.hasLabelStyle(2));

    zkTestStatement stacked(zkFunction::kLabelOptions, {{-1}, {3}});
    manager.assign(stacked.get());
    ASSERT_TRUE(manager.hasStackedLabelStyle());
    EXPECT_EQ(manager.getLabelStyle(-1)->getLocation(), 3);
    // Naming the stacked style without a location puts it back to its default of 1.
    zkTestStatement again(zkFunction::kLabelOptions, {{-1}});
    manager.assign(again.get());
    EXPECT_EQ(manager.getStackedLabelStyle()->getLocation(), 1);

    // An all-series item style applies to every series, with no item style of its own.
    zkTestStatement items(zkFunction::kLabelOptions, {{0, 3}, {9}});
    manager.assign(items.get());
    EXPECT_EQ(manager.getLabelStyle(5, 3)->getLocation(), 9);
    // Item 4 has no item style, so the lookup goes on to the location 6 set for all series.
    EXPECT_EQ(manager.getLabelStyle(5, 4)->getLocation(), 6);
}

TEST_F(LabelFixture, BackgroundOptionsSetEveryLabel)
{
    zkStyleManager manager(&settings);
    // Gives series 2 a style of its own first, so that the margins have to reach both the common
    // labels and those of a series.
    zkTestStatement forTwo(zkFunction::kLabelOptions, {{2}, {4}});
    manager.assign(forTwo.get());
    // Margins only: the float list carries no series indices.
    zkTestStatement options(zkFunction::kLabelBackgroundOptions, {{2, 4}});
    manager.assign(options.get());
    ASSERT_FALSE(manager.isError());
    // A count still at 1 shows that 2 and 4 were read as margins, not as series to create.
    EXPECT_EQ(manager.getNumOfLabelStyles(), 1);
    float fresh[4], expected[4], defaultMargins[4], seriesMargins[4];
    zkLabel_OLD(&settings).getMargins(fresh);
    // A single label given the same statement supplies the expected margins, so the rule for them
    // is not repeated here.
    zkLabel_OLD direct(&settings);
    zkTestStatement same(zkFunction::kLabelBackgroundOptions, {{2, 4}});
    direct.assignBackgroundOptions(same.get());
    direct.getMargins(expected);
    // If the statement left the margins at their defaults, the comparisons below would pass
    // without proving anything.
    ASSERT_NE(std::vector<float>(fresh, fresh + 4), std::vector<float>(expected, expected + 4));
    manager.getLabelStyle(1)->getNthLabel(0)->getMargins(defaultMargins);
    manager.getLabelStyle(2)->getNthLabel(0)->getMargins(seriesMargins);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(defaultMargins[i], expected[i]);
        EXPECT_FLOAT_EQ(seriesMargins[i], expected[i]);
    }
}
