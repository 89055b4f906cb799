/*
 * Builds dash styles from small markup documents and compares the pattern, scale and phase they
 * report with values worked out by hand. Each style is read from a tree made by dashStyle, given a
 * reference size where percentages matter, and fitted to a path by finetune where the scale
 * matters. The reference size has to be set before the pattern is read or fitted, because
 * percentages are resolved against it. Further tests cover the failure for a bad segment index and
 * the independence of copies from their source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../zkMarkupTestSupport.h"
#include "zkDashStyle.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkSettings.h"
#include "zkSize2D.h"
#include "zkStroke.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

// Has to name the same nesting that dashStyle writes, since elementFrom finds the element by it.
char const* const kPath = "drawing/circle/stroke/dash_style";

zkXMLTree dashStyle(std::string const& attributes)
{
    // The attributes follow the tag name directly, so a non-empty string has to bring its own
    // leading space.
    return treeOf("<drawing><circle><stroke><dash_style" + attributes +
                  "/></stroke></circle></drawing>");
}

zkPath2D lineOf(double length)
{
    zkPath2D path;
    path.moveTo(zkPoint2D(0, 0));
    path.lineTo(zkPoint2D(length, 0));
    return path;
}

void expectNear(std::vector<double> const& actual, std::vector<double> const& expected)
{
    // A fatal failure leaves only this helper, before the loop could index past the shorter list;
    // the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "segment " << i;
}

} // namespace

// Predefined patterns are percentages, so they grow with the reference length: "dotdash" is 500 %,
// 200 %, 200 %, 200 %, which a thickness of 2 turns into 10, 4, 4, 4. With no reference size given
// they resolve against 1. Names are matched regardless of case and surrounding blanks, while an
// empty pattern means a solid line and not the default of 5 and 2.
TEST(zkDashStyle, PatternsAsReadAndResolved)
{
    struct Case {
        char const* attributes;
        double thickness; // the square reference size a device gives; 0: none given
        std::vector<double> pattern;
        long units;
    };
    Case const cases[] = {
        {"", 0, {5, 2}, zkDashStyle::kUnitsStrokeThickness},
        {" pattern=\"dotdash\"", 2, {10, 4, 4, 4}, zkDashStyle::kUnitsStrokeThickness},
        {" pattern=\" DotDotLongDash \"", 0, {10, 2, 2, 2, 2, 2}, 1},
        // Odd lists are repeated once.
        {" pattern=\"3\"", 0, {3, 3}, 1},
        {" pattern=\"5;3;1\"", 0, {5, 3, 1, 5, 3, 1}, 1},
        // Only percentages follow the reference length.
        {" pattern=\"4;50%\" units=\"userspace\"", 10, {4, 5}, zkDashStyle::kUnitsUserSpace},
        {" pattern=\"\"", 0, {}, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        zkSettings const settings;
        // A new counter for each case keeps the generated ID at "_dash_style-1"; a shared one
        // would make the number depend on the order of the cases.
        zkObjectCounter counter;
        zkXMLTree const tree = dashStyle(c.attributes);
        zkDashStyle style(settings, counter, elementFrom(tree, kPath));
        if (c.thickness > 0)
            style.setRefSize(zkSize2D(c.thickness, c.thickness));
        expectNear(style.getPattern(), c.pattern);
        EXPECT_EQ(style.isDashed(), !c.pattern.empty());
        EXPECT_EQ(style.getUnits(), c.units);
        EXPECT_EQ(style.getDashCap(), zkStroke::kLineCapFlat);
        EXPECT_EQ(style.getPhase(), 0.0);
        EXPECT_EQ(style.getScaleFactor(), 1.0);
        EXPECT_FALSE(style.getDoFinetune());
        EXPECT_EQ(style.getID().getStringSTL(), "_dash_style-1");
    }
}

TEST(zkDashStyle, PredefinedPatterns)
{
    struct Case {
        long id;
        std::vector<double> segments;
    };
    // The segments are multiples of the reference length. The last two IDs lie just outside the
    // known range on either side and give an empty pattern instead of an error.
    Case const cases[] = {
        {zkDashStyle::kDash, {5, 2}},
        {zkDashStyle::kLongDash, {10, 2}},
        {zkDashStyle::kDashLongDash, {10, 2, 5, 2}},
        {zkDashStyle::kDot, {2, 2}},
        {zkDashStyle::kDotDash, {5, 2, 2, 2}},
        {zkDashStyle::kDotLongDash, {10, 2, 2, 2}},
        {zkDashStyle::kDotDotDash, {5, 2, 2, 2, 2, 2}},
        {zkDashStyle::kDotDotLongDash, {10, 2, 2, 2, 2, 2}},
        {8, {}},
        {-1, {}},
    };
    for (Case const& c : cases) {
        std::vector<zkLength> const pattern = zkDashStyle::getPredefinedPattern(c.id);
        ASSERT_EQ(pattern.size(), c.segments.size()) << c.id;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            EXPECT_TRUE(pattern[i].isUnitPercent());
            // Resolving against 2 and not 1 shows that the lengths scale: the 5 of a dash becomes
            // 10.
            EXPECT_DOUBLE_EQ(pattern[i].getLength(2.0), 2 * c.segments[i]);
        }
    }
}

// The repeat count is the path length over the pattern length, rounded up once the remainder
// reaches half a pattern. For "5;2" on 33, four repeats cover 28 and leave 5, so five repeats of
// 35 are squeezed by 33/35. The phase is the distance to the middle of the longest dash, scaled
// alike: in "2;2;10;2" that is 2 + 2 + 5 = 9. A path shorter than one repeat stays unfitted, even
// where the remainder is over half, as with 30 on a pattern of 40.
TEST(zkDashStyle, FinetuneFitsWholeRepeatsAndCentresTheLongestDash)
{
    struct Case {
        char const* pattern;
        double length;
        double scale, phase;
    };
    Case const cases[] = {
        {"5;2", 30, 30.0 / 28, 2.5 * 30.0 / 28},   // 4 repeats: remainder 2 < 3.5
        {"5;2", 33, 33.0 / 35, 2.5 * 33.0 / 35},   // 5 repeats: remainder 5 >= 3.5
        {"2;2;10;2", 64, 1.0, 9.0},                // the longest dash is the second
        {"4;1;4;1", 50, 1.0, 2.0},                 // equal dashes: the first wins
        {"5;2", 0.5, 1.0, 0.0},                    // path below 1
        {"0.3;0.3", 30, 1.0, 0.0},                 // pattern below 1
        {"20;20", 30, 1.0, 0.0},                   // less than one repeat
        {"", 30, 1.0, 0.0},                        // no pattern
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " on " + std::to_string(c.length));
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = dashStyle(std::string(" pattern=\"") + c.pattern + "\"");
        zkDashStyle style(settings, counter, elementFrom(tree, kPath));
        // The fit is made although the finetune flag is off by default: finetune does not consult
        // it.
        style.finetune(lineOf(c.length));
        EXPECT_NEAR(style.getScaleFactor(), c.scale, 1e-9);
        EXPECT_NEAR(style.getPhase(), c.phase, 1e-9);
    }
    // An empty path fits nothing, and a fit starts over each time.
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = dashStyle("");
    zkDashStyle style(settings, counter, elementFrom(tree, kPath));
    // Leaves a scale of 30/28 behind, so the checks below can only hold if the second call resets
    // it.
    style.finetune(lineOf(30));
    style.finetune(zkPath2D());
    EXPECT_EQ(style.getScaleFactor(), 1.0);
    EXPECT_EQ(style.getPhase(), 0.0);
}

// More whole repeats than an unsigned 32-bit count holds: the count stops at its largest value
// and the scale stays a finite fit of the path.
TEST(zkDashStyle, FinetuneOnAHugePathClampsTheRepeatCount)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = dashStyle(" pattern=\"0.5;0.5\"");
    zkDashStyle style(settings, counter, elementFrom(tree, kPath));
    style.finetune(lineOf(1e10));
    // The pattern is 1 long, so 1e10 repeats would fit. The count stops at 4294967295, and the
    // large remainder still adds one, giving 4294967296 and a scale of about 2.33. That last step
    // would wrap to zero in 32 bits and make the scale infinite.
    double const count = 4294967296.0; // the largest count, rounded up by the remainder
    EXPECT_NEAR(style.getScaleFactor(), 1e10 / count, 1e-9);
    EXPECT_NEAR(style.getPhase(), 0.25 * 1e10 / count, 1e-9);
}

TEST(zkDashStyle, ASegmentPastTheEndIsOutOfRange)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = dashStyle("");
    zkDashStyle const style(settings, counter, elementFrom(tree, kPath));
    // The default pattern has segments 0 and 1, so 2 is the first index past the end.
    auto const failure = failureOf([&] { style.getPatternSegment(2); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.function, "getPatternSegment");
    EXPECT_EQ(failure.info, "index: 2\nmPattern.size(): 2\n");
}

TEST(zkDashStyle, CopiesOwnTheirPatternAndFit)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const tree = dashStyle(" id=\"d\" pattern=\"dashlongdash\" units=\"userspace\"");
    auto source = std::make_unique<zkDashStyle>(settings, counter, elementFrom(tree, kPath));
    source->setRefSize(zkSize2D(2, 2));
    source->setDoFinetune(true);
    // The pattern resolves to 20, 4, 10, 4, which is 38 long. Two repeats leave 24 of the 100,
    // more than half, so three are fitted and the scale is 100/114.
    source->finetune(lineOf(100));
    double const scale = source->getScaleFactor();
    std::unique_ptr<zkDashStyle> const cloned(source->clone());
    zkXMLTree const other = dashStyle("");
    zkDashStyle assigned(settings, otherCounter, elementFrom(other, kPath));
    assigned = *source;
    // With the source gone, the clone and the assigned style can only pass on what they hold
    // themselves.
    source.reset();
    for (zkDashStyle const* style : {cloned.get(), &assigned}) {
        EXPECT_EQ(style->getRefID(), 1);
        EXPECT_EQ(style->getID().getStringSTL(), "d");
        EXPECT_EQ(style->getUnits(), zkDashStyle::kUnitsUserSpace);
        EXPECT_TRUE(style->getDoFinetune());
        EXPECT_EQ(style->getScaleFactor(), scale);
        expectNear(style->getPattern(), {20 * scale, 4 * scale, 10 * scale, 4 * scale});
    }
    // Assignment takes over the values but leaves the target registered with the counter it was
    // built with.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    std::string const dump =
        assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                           1, 0, "").getStringSTL();
    for (char const* name : {"kDotDotLongDash", "dotdotlongdash", "mPattern", "mDoFinetune"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
