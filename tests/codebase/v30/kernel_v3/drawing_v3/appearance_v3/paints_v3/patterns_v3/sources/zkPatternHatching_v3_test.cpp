/*
 * Tests hatching families, the sets of parallel lines that a pattern lays over a rectangle.
 * Patterns are built from a predefined index, from a single user item or from markup, and
 * getHatchingPath turns one family into line segments for a given rectangle. The central rule is
 * that lines sit on a grid fixed to the coordinate origin, not to the rectangle, so neighbouring
 * shapes with the same hatching line up. Other tests cover range errors, the minimum spacing, the
 * cap on the number of lines, non-finite input and copying.
 */
#include "zkPatternHatching_v3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "zkErrorConstants.h"
#include "zkMath.h"
#include "zkPaintConstants_v3.h"
#include "zkPatternTestSupport.h"
#include "zkXMLConstants.h"

#include "../../../../../../zkMarkupTestNodes.h"

using namespace zkGRAPH;
using zkPatternTest::makeStroke;
using zkPatternTest::thrownBy;

namespace {

// Builds a pattern with one family. Here offset is the spacing between lines and origin is the
// phase, the shift of the grid from the coordinate origin. The angle is in radians.
zkPatternHatching_v3 userHatching(double offset, double angle, double origin)
{
    return zkPatternHatching_v3(zkPatternHatchingItem_v3(makeStroke(1.0), offset, angle, origin),
                                0, zkFill_v3(), zkTransform2D(), zkMetadata_v3());
}

zkPatternHatching_v3 predefinedHatching(unsigned long index)
{
    return zkPatternHatching_v3(index, makeStroke(1.0), 0, zkFill_v3(), zkTransform2D(),
                                zkMetadata_v3());
}

// The segments of a hatching path as (start, end) pairs.
std::vector<std::pair<zkPoint2D, zkPoint2D>> segments(zkPath2D const& path)
{
    // A line contributes two consecutive points, its start and its end, so the loop advances by
    // two. Testing i + 1 against the size, rather than subtracting from it, keeps an empty path
    // from wrapping around.
    std::vector<std::pair<zkPoint2D, zkPoint2D>> result;
    auto const& points = path.getPoints();
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        result.emplace_back(points[i], points[i + 1]);
    return result;
}

} // namespace

TEST(zkPatternHatching_v3, PredefinedFamilies)
{
    // angle1 counts just for the rows with two items; elsewhere it is a filler. Index 0 is valid
    // but has no family at all.
    struct Case {
        unsigned long index;
        unsigned long items;
        double angle0, angle1;
    } const cases[] = {
        {0, 0, 0, 0},
        {1, 1, 0, 0},
        {2, 1, zkMath::kPi050, 0},
        {3, 1, -zkMath::kPi025, 0},
        {4, 1, zkMath::kPi025, 0},
        {5, 2, 0, zkMath::kPi050},
        {6, 2, -zkMath::kPi025, zkMath::kPi025},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.index);
        zkPatternHatching_v3 const h = predefinedHatching(c.index);
        ASSERT_EQ(h.getNumOfHatchings(), c.items);
        // The static count must agree with the number of items actually built, since both describe
        // the same table.
        EXPECT_EQ(zkPatternHatching_v3::getPredefinedNumOfHatchings(c.index), c.items);
        EXPECT_EQ(h.getPatternIndex(), static_cast<long>(c.index));
        // Reading item 0 of the empty pattern would throw, so the item checks depend on the count.
        if (c.items > 0) {
            EXPECT_DOUBLE_EQ(h.getAngle(0), c.angle0);
            EXPECT_DOUBLE_EQ(h.getOffset(0), 6.0);
            EXPECT_DOUBLE_EQ(h.getOrigin(0), 0.0);
        }
        if (c.items > 1) {
            EXPECT_DOUBLE_EQ(h.getAngle(1), c.angle1);
        }
        // No paint is reported for any of these indices, including those with lines, so hasPaint
        // cannot be used to tell whether there is hatching to draw.
        EXPECT_FALSE(h.hasPaint());
    }
}

TEST(zkPatternHatching_v3, UnknownIndicesThrowWithIndexAndCount)
{
    // The calls are stored as functions so that they run inside thrownBy and not while the table
    // is built. The count in the text belongs to the level that failed: seven predefined patterns,
    // but two items within pattern 5 and none within pattern 0.
    struct Case {
        char const* label;
        std::function<void()> call;
        char const* info;
    } const cases[] = {
        {"constructor", [] { predefinedHatching(7); }, "7 7"},
        {"count", [] { zkPatternHatching_v3::getPredefinedNumOfHatchings(9); }, "9 7"},
        {"offset", [] { zkPatternHatchingItem_v3::getPredefinedHatchingOffset(7); }, "7 7"},
        {"angle", [] { zkPatternHatchingItem_v3::getPredefinedHatchingAngle(8, 0); }, "8 7"},
        {"item", [] { predefinedHatching(5).getAngle(2); }, "2 2"},
        {"path", [] { predefinedHatching(0).getHatchingPath(0, zkRect2D(0, 0, 1, 1)); }, "0 0"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        auto const thrown = thrownBy(c.call);
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(thrown.info, c.info);
    }
}

TEST(zkPatternHatching_v3, UserSpacingHasFloor)
{
    // A spacing of 0 is raised to 0.1, as lines without distance could never fill a rectangle in a
    // finite number of steps. Larger values pass through unchanged.
    EXPECT_DOUBLE_EQ(zkPatternHatchingItem_v3(makeStroke(1), 0.0, 0, 0).getOffset(), 0.1);
    EXPECT_DOUBLE_EQ(zkPatternHatchingItem_v3(makeStroke(1), 2.5, 0, 0).getOffset(), 2.5);
}

TEST(zkPatternHatching_v3, HorizontalLinesAreAnchoredAtOrigin)
{
    // With a spacing of 6 the lines lie on multiples of 6, wherever the rectangle is. From y = 3
    // to 16 that gives 6 and 12, not 3, 9 and 15. The near edge is included and the far edge is
    // not: from 0 to 12 there are lines at 0 and 6, and from -13 to 0 there is none at 0.
    struct Case {
        char const* label;
        zkRect2D rect;
        std::vector<double> ys;
    } const cases[] = {
        {"height 13", zkRect2D(0, 0, 20, 13), {0, 6, 12}},
        {"height 12 leaves out the far edge", zkRect2D(0, 0, 20, 12), {0, 6}},
        {"moved down by 3", zkRect2D(0, 3, 20, 13), {6, 12}},
        {"above the origin", zkRect2D(5, -13, 20, 13), {-12, -6}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        auto const lines = segments(predefinedHatching(1).getHatchingPath(0, c.rect));
        // The counts must match before the loop uses the line index on the expected values.
        ASSERT_EQ(lines.size(), c.ys.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].first.y, c.ys[i], 1e-9);
            EXPECT_NEAR(lines[i].second.y, c.ys[i], 1e-9);
            // Horizontal lines run from right to left, so the start has the larger x. The
            // direction is part of what is checked here.
            EXPECT_NEAR(lines[i].first.x, c.rect.getRight(), 1e-9);
            EXPECT_NEAR(lines[i].second.x, c.rect.getLeft(), 1e-9);
        }
    }
}

// Every line of a family lies at the phase plus a whole number of spacings from the origin,
// whatever rectangle it is drawn over, and crosses that rectangle completely.
TEST(zkPatternHatching_v3, FamiliesStayOnTheirPhaseGrid)
{
    struct Case {
        double angle, spacing, origin;
        zkRect2D rect;
    } const cases[] = {
        {zkMath::kPi050, 6.0, 0.0, zkRect2D(1, 2, 30, 9)},
        {zkMath::kPi025, 5.0, 1.5, zkRect2D(-7, 3, 25, 40)},
        {-zkMath::kPi025, 4.0, -2.0, zkRect2D(100, 200, 33, 17)},
        {0.3, 2.5, 0.7, zkRect2D(-50, -60, 12, 90)},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.angle);
        auto const lines =
            segments(userHatching(c.spacing, c.angle, c.origin).getHatchingPath(0, c.rect));
        // Without this check an empty path would pass, because the loop below would have nothing
        // to compare.
        ASSERT_FALSE(lines.empty());
        double const s = std::sin(c.angle);
        double const cs = std::cos(c.angle);
        // This is the extent of the rectangle measured along the line direction, the shortest
        // length that crosses it at any position. At angle 0 it is simply the width.
        double const length = c.rect.getWidth() * std::fabs(cs) + c.rect.getHeight() * std::fabs(s);
        for (auto const& [a, b] : lines) {
            // The signed distance of the line from the coordinate origin, measured at right angles
            // to the line. It is the same for all points of one line, which is why the end point
            // is tested against the same value.
            double const t = cs * a.y - s * a.x;
            // After the phase is subtracted, the distance must be a whole number of spacings. With
            // origin 1.5 and spacing 5, valid distances are 1.5, 6.5, -3.5 and so on.
            double const steps = (t - c.origin) / c.spacing;
            EXPECT_NEAR(steps, std::round(steps), 1e-6);
            EXPECT_NEAR(cs * b.y - s * b.x, t, 1e-6) << "both ends on one line";
            EXPECT_NEAR(a.distance(b), length, 1e-6);
        }
    }
}

// A huge rectangle must not make millions of segments, and a non-finite one none.
TEST(zkPatternHatching_v3, LineCountIsCappedAndNonFiniteInputGivesNothing)
{
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // The spacing of 0 becomes 0.1, so a height of 1e9 would ask for about 1e10 lines. The cap
    // thins them out, and with a move and a line verb per segment, 10001 segments make at most
    // 20002 verbs.
    zkPath2D const huge = userHatching(0.0, 0.0, 0.0).getHatchingPath(0, zkRect2D(0, 0, 10, 1e9));
    EXPECT_GT(huge.getNumOfVerbs(), 0u);
    EXPECT_LE(huge.getNumOfVerbs(), 2 * 10001u);
    // The thinned family keeps lines of the original phase grid (multiples of 0.1).
    for (auto const& line : segments(huge)) {
        double const steps = line.first.y / 0.1;
        EXPECT_NEAR(steps, std::round(steps), 1e-6 * std::fabs(steps) + 1e-6);
    }

    // One input per row is infinite or NaN and the rest are ordinary, so a row that fails points
    // to the value that was let through. The expected answer is an empty path, not an exception.
    struct Case {
        char const* label;
        zkPatternHatching_v3 hatching;
        zkRect2D rect;
    } const cases[] = {
        {"infinite rectangle", userHatching(6, 0, 0), zkRect2D(0, 0, inf, 10)},
        {"nan angle", userHatching(6, nan, 0), zkRect2D(0, 0, 10, 10)},
        {"nan phase", userHatching(6, 0, nan), zkRect2D(0, 0, 10, 10)},
        {"infinite spacing", userHatching(inf, 0, 0), zkRect2D(0, 0, 10, 10)},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(c.hatching.getHatchingPath(0, c.rect).isEmpty());
    }
}

TEST(zkPatternHatching_v3, CopiesAreDeepAndNeverEqual)
{
    zkPatternHatching_v3 const h = predefinedHatching(6);
    // The clone comes back as a base class pointer owned by the caller. Its class ID is checked
    // before the cast to the concrete type.
    std::unique_ptr<zkPatternABC_v3> clone(h.clone());
    EXPECT_EQ(clone->getClassID(), zkPaintConstants_v3::kPatternHatching);
    EXPECT_EQ(static_cast<zkPatternHatching_v3&>(*clone).getNumOfHatchings(), 2u);
    zkPatternHatching_v3 assigned = predefinedHatching(1);
    assigned = h;
    EXPECT_EQ(assigned.getNumOfHatchings(), 2u);
    // Comparison is false even for an object with itself, so equality says nothing about content.
    EXPECT_FALSE(h == h);
    EXPECT_TRUE(h != assigned);
    // The two calls differ in the third argument alone: with 0 the result is empty, with 2 it is
    // not.
    EXPECT_TRUE(h.serialize(2, 3, 0, 0, "").isEmpty());
    EXPECT_FALSE(h.serialize(2, 3, 2, 0, "").isEmpty());
}

TEST(zkPatternHatching_v3, MarkupNamesHatchingAndItems)
{
    using zkMarkupTest::element;
    zkXMLNodeCounter n;
    // Two line elements are read, yet the pattern ends up with no items and the user-defined
    // index. What remains of them is the name: the second line's ID replaces the first, and the ID
    // on the hatching element itself does not show up.
    zkXMLNode const node = element(
        n, zkXMLElement::kPatternHatching, {{zkXMLConstants::kAttrConstID, "ignored"}},
        {element(n, zkXMLElement::kPatternHatchingLine, {{zkXMLConstants::kAttrConstID, "a"}}),
         element(n, zkXMLElement::kPatternHatchingLine, {{zkXMLConstants::kAttrConstID, "b"}})});
    zkPatternHatching_v3 const hatching(node);
    EXPECT_EQ(hatching.getNumOfHatchings(), 0u);
    EXPECT_EQ(hatching.getPatternIndex(), zkPatternHatching_v3::kUserDefined);
    EXPECT_EQ(hatching.getAlignment(), 0);
    EXPECT_EQ(hatching.getOwnMetadata().getAsString("$OBJECT", "$kObjectName").getStringSTL(),
              "b");

    // Attribute and getter names do not match up: the gap attribute is returned by getOffset as
    // the spacing, and the offset attribute by getOrigin as the phase.
    zkXMLNode const line = element(n, zkXMLElement::kPatternHatchingLine,
                                   {{zkXMLConstants::kAttrConstGap, "0", true},
                                    {zkXMLConstants::kAttrConstAngle, "0", true},
                                    {zkXMLConstants::kAttrConstOffset, "0.05", true},
                                    {zkXMLConstants::kAttrConstID, "line"}});
    zkPatternHatchingItem_v3 const item(line);
    EXPECT_DOUBLE_EQ(item.getOffset(), 0.0) << "no floor when read";
    EXPECT_DOUBLE_EQ(item.getOrigin(), 0.05);
    EXPECT_EQ(item.getMetadata().getAsString("$OBJECT", "$kObjectName").getStringSTL(), "line");
    zkPatternHatching_v3 const user(item, 0, zkFill_v3(), zkTransform2D(), zkMetadata_v3());
    // Drawing uses the floor 0.1: lines at 0.05, 0.15, ... 0.95 over a height of 1.
    auto const lines = segments(user.getHatchingPath(0, zkRect2D(0, 0, 1, 1)));
    // The next line after 0.95 would be at 1.05, outside the height of 1, so ten remain. This also
    // shows that an item read with spacing 0 can be drawn.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_NEAR(lines.front().first.y, 0.05, 1e-9);
}
