// The pie's labels: which slices are labelled, their texts (value, then percentage), and
// where the centre, inner and outer labels go, with the columns and leader lines.
#include "zkPieChartLabels.h"

#include "zkAssign.h"
#include "zkAuxiliaryLine2D.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkFunction.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLimits.h"
#include "zkMath.h"
#include "zkPieChartExplodeManager.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using Box = std::array<float, 4>;

struct PieLabels : ::testing::Test {
    zkUserSettings settings;
    zkLabelStyle style{&settings, 1};
    zkPieChartLabels labels{&settings};
    const float frame[4] = {0, 0, 200, 200};
    const float centre[2] = {100, 100};

    void limits(double lower, double upper)
    {
        zkAssign options(&settings, zkFunction::kLabelOptions);
        options.addVoid();
        options.addVoid();
        options.addVoid();
        options.addDouble(lower);
        options.addDouble(upper);
        style.assignOptions(&options);
    }
    void styleTexts(const std::vector<std::wstring>& texts)
    {
        zkAssign statement(&settings, zkFunction::kLabelTexts);
        for (const std::wstring& t : texts)
            statement.addString(t);
        style.assignTexts(&statement);
    }
    void statement(long command, const std::vector<std::wstring>& texts)
    {
        zkAssign a(&settings, command);
        for (const std::wstring& t : texts)
            a.addString(t);
        if (command == zkFunction::kPieChartInnerLabelTexts)
            labels.assignInnerLabelTexts(&a);
        else
            labels.assignCenterLabelText(&a);
    }
    void auxLines(std::optional<short> alignment = {})
    {
        zkAssign a(&settings, zkFunction::kPieChartAuxLines);
        a.addVoid();
        a.addVoid();
        if (alignment)
            a.addShort(*alignment);
        labels.assignAuxLines(&a);
    }
    // The outer labels of slices at the given middle angles, all worth 1.
    void outer(const std::vector<float>& midAngles, const std::vector<double>& values = {})
    {
        std::vector<double> v = values.empty() ? std::vector<double>(midAngles.size(), 1) : values;
        std::vector<long> indices(midAngles.size());
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<long>(i);
        double total = 0;
        for (double x : v)
            total += x;
        labels.setUpLabelFlags(v, &style, total);
        labels.setUpOuterLabels(v, indices, &style, total);
        ASSERT_FALSE(labels.isError());
    }
    void place(const std::vector<float>& midAngles, const std::vector<float>& depths = {},
               const zkPieChartExplodeManager* explodes = nullptr)
    {
        labels.setUpLabelPositions(frame, centre, frame, midAngles, depths, explodes, 1.0f, true);
        ASSERT_FALSE(labels.isError());
    }
    std::wstring textOf(zkLabel_OLD* label) const
    {
        return label && label->getText() ? label->getText()->getOutputString() : L"?";
    }
    Box boxOf(long i) const
    {
        Box b{};
        labels.getNthOuterLabel(i)->getBounds(b.data());
        return b;
    }
};

TEST_F(PieLabels, SlicesAreLabelledWithinTheStylesLimitsBothInclusive)
{
    struct Case {
        double lower, upper;
        bool relative;
        std::vector<short> flags;
    } const cases[] = {
        {-zkLimits::kMaxDoubleValue, zkLimits::kMaxDoubleValue, false, {1, 1, 1}},
        {10, 50, false, {0, 1, 0}},
        {20, 80, false, {0, 1, 1}},
        // Percentages of 105: about 4.8, 19.0 and 76.2.
        {10, 50, true, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        limits(c.lower, c.upper);
        zkAssign options(&settings, zkFunction::kPieChartLabelOptions);
        options.addShort(c.relative ? 1 : 0);
        labels.assignLabelOptions(&options);
        labels.setUpLabelFlags({5, 20, 80}, &style, 105);
        EXPECT_EQ(labels.getLabelFlags(), c.flags) << c.lower << " " << c.relative;
    }
    labels.setUpLabelFlags({5}, nullptr, 5);
    EXPECT_EQ(labels.getLabelFlags(), (std::vector<short>{1}));
}

TEST_F(PieLabels, OuterTextsShowTheValueThenThePercentage)
{
    struct Case {
        std::wstring text;
        std::wstring shown;
    } const cases[] = {
        {L"DEFAULT_FORMAT", L"25"},
        {L"|u| (|u|%)", L"25 (12.5%)"},
        {L"Share |f1|%", L"Share 25.0%"},
        {L"no number", L"no number"},
        {L"", L""},
    };
    for (const Case& c : cases) {
        styleTexts({c.text});
        labels.setUpLabelFlags({25, 175}, &style, 200);
        labels.setUpOuterLabels({25, 175}, {0, 1}, &style, 200);
        ASSERT_FALSE(labels.isError()) << c.text;
        EXPECT_EQ(textOf(labels.getNthOuterLabel(0)), c.shown) << c.text;
    }
    // A hidden slice's label keeps its template's text.
    styleTexts({L"|u|"});
    limits(100, 200);
    labels.setUpLabelFlags({25, 175}, &style, 200);
    labels.setUpOuterLabels({25, 175}, {0, 1}, &style, 200);
    EXPECT_EQ(textOf(labels.getNthOuterLabel(0)), L"|u|");
    EXPECT_EQ(textOf(labels.getNthOuterLabel(1)), L"175");
}

TEST_F(PieLabels, InnerTextsAreCycledByTheItemASliceShows)
{
    statement(zkFunction::kPieChartInnerLabelTexts, {L"A |u|", L"B |u|"});
    labels.setUpLabelFlags({1, 2, 3}, &style, 6);
    labels.setUpInnerLabels({1, 2, 3}, {0, 2, 3}, 6);
    ASSERT_FALSE(labels.isError());
    EXPECT_EQ(textOf(labels.getNthInnerLabel(0)), L"A 1");
    EXPECT_EQ(textOf(labels.getNthInnerLabel(1)), L"A 2");
    EXPECT_EQ(textOf(labels.getNthInnerLabel(2)), L"B 3");
}

TEST_F(PieLabels, InnerLabelsNeedAnInnerStatement)
{
    labels.setUpLabelFlags({1, 2}, &style, 3);
    labels.setUpInnerLabels({1, 2}, {0, 1}, 3);
    EXPECT_FALSE(labels.hasInnerLabels());
    zkAssign background(&settings, zkFunction::kPieChartInnerLabelBackground);
    labels.assignInnerLabelBackground(&background);
    labels.setUpInnerLabels({1, 2}, {0, 1}, 3);
    ASSERT_TRUE(labels.hasInnerLabels());
    EXPECT_EQ(textOf(labels.getNthInnerLabel(1)), L"");
}

TEST_F(PieLabels, TheCentreLabelShowsTheTotal)
{
    struct Case {
        std::wstring text;
        std::wstring shown;
    } const cases[] = {
        {L"DEFAULT_FORMAT", L"140"},
        {L"Sum |u|", L"Sum 140"},
        // One pass, whatever a set-up before it showed.
        {L"|u| and |u|", L"140 and |u|"},
    };
    for (const Case& c : cases) {
        statement(zkFunction::kPieChartCenterLabelText, {c.text});
        for (int pass = 0; pass < 2; ++pass) {
            labels.setUpCenterLabel(140);
            ASSERT_FALSE(labels.isError());
            EXPECT_EQ(textOf(labels.getCenterLabel()), c.shown) << c.text << " pass " << pass;
        }
    }
    zkPieChartLabels fresh(&settings);
    zkAssign background(&settings, zkFunction::kPieChartCenterLabelBackground);
    fresh.assignCenterLabelBackground(&background);
    fresh.setUpCenterLabel(140);
    EXPECT_EQ(textOf(fresh.getCenterLabel()), L"");
}

// A centre text that is not a valid format stops the drawing as an invalid slice text does,
// instead of showing the total as if nothing were wrong.
TEST_F(PieLabels, AnInvalidFormatTextIsAnError)
{
    statement(zkFunction::kPieChartCenterLabelText, {L"Sum |"});
    labels.setUpCenterLabel(140);
    ASSERT_TRUE(labels.isError());
    EXPECT_EQ(labels.getError()->getErrorCode(), zkError::kInvalidNumberFormat);

    zkPieChartLabels inner(&settings);
    zkAssign texts(&settings, zkFunction::kPieChartInnerLabelTexts);
    texts.addString(L"|x9|");
    inner.assignInnerLabelTexts(&texts);
    inner.setUpLabelFlags({1, 2}, &style, 3);
    inner.setUpInnerLabels({1, 2}, {0, 1}, 3);
    ASSERT_TRUE(inner.isError());
    EXPECT_EQ(inner.getError()->getErrorCode(), zkError::kInvalidNumberFormat);

    zkPieChartLabels outerLabels(&settings);
    styleTexts({L"one | bar"});
    outerLabels.setUpLabelFlags({1, 2}, &style, 3);
    outerLabels.setUpOuterLabels({1, 2}, {0, 1}, &style, 3);
    ASSERT_TRUE(outerLabels.isError());
    EXPECT_EQ(outerLabels.getError()->getErrorCode(), zkError::kInvalidNumberFormat);
}

TEST_F(PieLabels, WithoutLeaderLinesOuterLabelsSitJustOutsideThePie)
{
    outer({90, 270});
    place({90, 270});
    Box const right = boxOf(0);
    Box const left = boxOf(1);
    // 5 % outside the radius and the half border, (100 + 0.5) * 1.05 from the centre, and a
    // little further by the text's descent.
    float const descent = labels.getNthOuterLabel(0)->getText()->getFont()->getDescent();
    EXPECT_GE(right[0], 100 + 105.525f);
    EXPECT_LE(right[0], 100 + 105.525f + 2 * descent + 0.01f);
    EXPECT_NEAR((right[1] + right[3]) / 2, 100, 0.01f);
    EXPECT_NEAR(right[0] - 100, 100 - left[2], 0.01f);
    EXPECT_EQ(labels.getNthOuterLabel(0)->getAuxiliaryLine(), nullptr);
}

TEST_F(PieLabels, TwoHalvesGetOneLabelASideWithStraightLines)
{
    auxLines();
    outer({90, 270});
    place({90, 270});
    EXPECT_EQ(labels.getAuxLineLabelLocations(), (std::vector<short>{3, 1}));
    for (long i : {0L, 1L}) {
        auto const at = static_cast<std::size_t>(i);
        // The start label of its side keeps the height of its end point.
        EXPECT_FLOAT_EQ(labels.getAuxLineVStartPositions()[at], labels.getAuxLineVEndPositions()[at]);
        zkAuxiliaryLine2D* line = labels.getNthOuterLabel(i)->getAuxiliaryLine();
        ASSERT_NE(line, nullptr) << i;
        EXPECT_FALSE(line->getHasP1Extension()) << i;
        EXPECT_FLOAT_EQ(line->getX2(), labels.getAuxLineHEndPositions()[at]);
        EXPECT_FLOAT_EQ(line->getY1(), line->getY2());
    }
    // No explodes: the columns stand 10 % of the radius beyond the farthest end point (at
    // 205.525 and -5.525, whole points); the line stops a point short of the text.
    EXPECT_NEAR(boxOf(0)[0], 216, 0.01f);
    EXPECT_NEAR(boxOf(1)[2], -16, 0.01f);
    EXPECT_LE(labels.getAuxLineHStartPositions()[0], 215);
    EXPECT_GE(labels.getAuxLineHStartPositions()[1], -15);
}

TEST_F(PieLabels, ASliceAtTheBottomIsARightLabel)
{
    auxLines();
    outer({180, 181});
    place({180, 181});
    EXPECT_EQ(labels.getAuxLineLabelLocations(), (std::vector<short>{3, 1}));
}

TEST_F(PieLabels, CrowdedLabelsAreStackedOutwardsFromTheMiddle)
{
    auxLines();
    std::vector<float> angles;
    for (float a = 80; a <= 100; a += 2)
        angles.push_back(a);
    outer(angles);
    place(angles);
    auto const n = static_cast<long>(angles.size());
    std::vector<Box> boxes;
    for (long i = 0; i < n; ++i)
        boxes.push_back(boxOf(i));
    // In slice order from top to bottom, each at least a point below the one before, all in
    // one column.
    for (long i = 1; i < n; ++i) {
        auto const k = static_cast<std::size_t>(i);
        EXPECT_GE(boxes[k][1], boxes[k - 1][3] + 1 - 0.01f) << i;
        EXPECT_FLOAT_EQ(boxes[k][0], boxes[0][0]) << i;
    }
    // The one nearest the middle height keeps its height: 90 degrees, slice 5.
    EXPECT_FLOAT_EQ(labels.getAuxLineVStartPositions()[5], labels.getAuxLineVEndPositions()[5]);
    EXPECT_LT(labels.getAuxLineVStartPositions()[0], labels.getAuxLineVEndPositions()[0]);
    EXPECT_GT(labels.getAuxLineVStartPositions()[10], labels.getAuxLineVEndPositions()[10]);
}

// Near the top the ray from the pie's middle through a pushed label's end point meets the
// label's level between the label and the slice: the line bends there.
TEST_F(PieLabels, APushedLabelsLineBendsTowardsThePiesMiddle)
{
    auxLines();
    std::vector<float> const angles = {30, 32, 34, 36, 38, 40};
    outer(angles);
    place(angles);
    zkAuxiliaryLine2D* line = labels.getNthOuterLabel(4)->getAuxiliaryLine();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->getHasP1Extension());
    float s[2];
    float b[2];
    line->getP1Extension(s);
    line->getP1(b);
    EXPECT_FLOAT_EQ(b[1], s[1]);
    EXPECT_GT(b[0], line->getX2());
    EXPECT_LT(b[0], s[0]);
    // The bend lies on the ray from the middle (100, 100) through the end point.
    float const e[2] = {line->getX2(), line->getY2()};
    float const cross = (e[0] - 100) * (b[1] - 100) - (e[1] - 100) * (b[0] - 100);
    EXPECT_NEAR(cross, 0, 0.5f);
}

TEST_F(PieLabels, TopAlignedLinesRunAlongTheLabelsTopEdge)
{
    auxLines(1);
    outer({90, 270});
    place({90, 270});
    for (long i : {0L, 1L}) {
        Box const box = boxOf(i);
        zkAuxiliaryLine2D* line = labels.getNthOuterLabel(i)->getAuxiliaryLine();
        ASSERT_NE(line, nullptr);
        float p1[2];
        line->getP1(p1);
        EXPECT_NEAR(p1[1], box[1], 0.01f) << i;
        EXPECT_NEAR(p1[0], i == 0 ? box[2] : box[0], 0.01f) << i;
    }
}

TEST_F(PieLabels, LabelsWithoutANumberSectionGetNoLine)
{
    auxLines();
    outer({90, 270});
    labels.getNthOuterLabel(0)->setString(L"||");
    place({90, 270});
    EXPECT_EQ(labels.getNthOuterLabel(0)->getAuxiliaryLine(), nullptr);
    EXPECT_NE(labels.getNthOuterLabel(1)->getAuxiliaryLine(), nullptr);
    EXPECT_NEAR(boxOf(0)[0], 216, 0.01f);  // placed all the same
}

// A shown label beyond a hidden one on the same side is placed by the walk, which steps over
// the hidden slice.
TEST_F(PieLabels, AHiddenSliceDoesNotStopTheWalkOfItsSide)
{
    auxLines();
    limits(2, 10);
    std::vector<float> const angles = {30, 60, 90, 270};
    outer(angles, {5, 1, 5, 5});
    EXPECT_EQ(labels.getLabelFlags(), (std::vector<short>{1, 0, 1, 1}));
    place(angles);
    EXPECT_NE(labels.getNthOuterLabel(0)->getAuxiliaryLine(), nullptr);
    EXPECT_NEAR(boxOf(0)[0], 216, 0.01f);
}

TEST_F(PieLabels, WithoutShownLabelsTheBoundsAreEmpty)
{
    limits(100, 200);
    outer({90, 270});
    place({90, 270});
    Box box{};
    labels.getBounds(box.data());
    float const m = zkLimits::kMaxFloatValue;
    EXPECT_EQ(box, (Box{m, m, -m, -m}));
}

TEST_F(PieLabels, OnAPieWithDepthLabelsFollowTheTopFaceOrTheBottomRim)
{
    statement(zkFunction::kPieChartCenterLabelText, {L"DEFAULT_FORMAT"});
    labels.setUpCenterLabel(2);
    outer({0, 180});
    place({0, 180}, {20});
    Box centreBox{};
    labels.getCenterLabel()->getBounds(centreBox.data());
    EXPECT_NEAR((centreBox[1] + centreBox[3]) / 2, 80, 0.5f);
    EXPECT_NEAR((centreBox[0] + centreBox[2]) / 2, 100, 0.5f);
    // The back slice's label stands above the top face, the front one's below the bottom rim.
    EXPECT_LT(boxOf(0)[3], 0 - 20 + 0.5f);
    EXPECT_GT(boxOf(1)[1], 200 - 0.5f);
    Box all{};
    labels.getBounds(all.data());
    EXPECT_FLOAT_EQ(all[1], boxOf(0)[1]);
    EXPECT_FLOAT_EQ(all[3], boxOf(1)[3]);
}

// The anchor of a slice's label on a 200 x 100 frame: the back half and the top face are lifted
// by depth and lift, the front half by the lift alone; a radial explode moves it out along the
// middle angle, the vertical part scaled to the flatter ellipse.
TEST(PieLabelGeometry, TheAnchorOfASlice)
{
    const float frame[4] = {0, 0, 200, 100};
    struct Case {
        float theta;
        bool topFace;
        float x, y;
    } const cases[] = {
        {0.0f, false, 100, 50 - 25 - 5},
        {float(zkGRAPH::zkMath::kPi100), false, 100, 50 - 5 + 5},
        {float(zkGRAPH::zkMath::kPi100), true, 100, 50 - 25 + 5},
        {float(zkGRAPH::zkMath::kPi050), false, 110, 50 - 25},
        {float(zkGRAPH::zkMath::kPi050) + 0.2f, false, 100 + 10 * std::sin(1.7708f),
         50 - 5 - 5 * std::cos(1.7708f)},
    };
    for (const Case& c : cases) {
        float point[2];
        zkPieChartLabels::calculateSliceCenter(frame, c.theta, 20, 10, 5, c.topFace, point);
        EXPECT_NEAR(point[0], c.x, 1e-3) << c.theta << " " << c.topFace;
        EXPECT_NEAR(point[1], c.y, 1e-3) << c.theta << " " << c.topFace;
    }
}

TEST(PieLabelGeometry, TheAxesOfTheLabelEllipses)
{
    const float frame[4] = {0, 0, 200, 100};
    struct Case {
        float border, offset;
        bool inner;
        float a, b;
    } const cases[] = {
        {2, 10, false, 101 * 1.1f, 51 * 1.1f},
        {2, 10, true, 99 * 0.9f, 49 * 0.9f},
        {0, 0, false, 100, 50},
    };
    for (const Case& c : cases) {
        float axes[2];
        zkPieChartLabels::calculateSliceAxes(frame, c.border, 7, 9, c.offset, c.inner, axes);
        EXPECT_NEAR(axes[0], c.a, 1e-3) << c.inner;
        EXPECT_NEAR(axes[1], c.b, 1e-3) << c.inner;
    }
}

TEST_F(PieLabels, AnExplodedSliceTakesItsLabelsOutWithIt)
{
    zkAssign texts(&settings, zkFunction::kPieChartInnerLabelTexts);
    texts.addString(L"|u|");
    labels.assignInnerLabelTexts(&texts);
    labels.setUpLabelFlags({1, 1}, &style, 2);
    labels.setUpInnerLabels({1, 1}, {0, 1}, 2);
    place({90, 270});
    Box before{};
    labels.getNthInnerLabel(0)->getBounds(before.data());
    zkPieChartExplodeManager explodes;
    zkAssign statement(&settings, zkFunction::kPieChartExplodeRadials);
    statement.addFloat(20);
    statement.addLong(1);
    explodes.assign(&statement);
    explodes.setUp(2, {0, 1}, {1, 1});
    explodes.setRadialAbsoluteFactor(0.5f);  // 20 % of a radius of 100
    place({90, 270}, {}, &explodes);
    Box after{};
    labels.getNthInnerLabel(0)->getBounds(after.data());
    EXPECT_NEAR(after[0] - before[0], 10, 0.01f);
    EXPECT_NEAR(after[1] - before[1], 0, 0.01f);
}

} // namespace
