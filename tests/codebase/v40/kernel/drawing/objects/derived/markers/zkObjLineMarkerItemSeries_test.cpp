/*
 * Checks the two line markers that place shapes by distance along a whole outline: one at a single
 * position, the other in a row of equal intervals after an indent. Each test puts marker elements
 * into a Line, builds them by child index and compares the points they return for a path with
 * points worked out by hand. Distances run on across corners and sub-paths, and those beyond the
 * end give no point. Percentages refer to the length of the outline passed in, so one marker can
 * be asked about several outlines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkMarker_ABC.h"
#include "zkObjLineMarkerItem.h"
#include "zkObjLineMarkerSeries.h"
#include "zkPath2D.h"
#include "zkSerialize.h"

#include "zkLineMarkerTestSupport.h"

using namespace zkGRAPH;
using zkLineMarkerTest::expectNear;
using zkLineMarkerTest::Line;

namespace {

// An open outline of length 30: 10 to the right, then 20 down.
zkPath2D openOutline()
{
    zkPath2D path;
    path.moveTo(zkPoint2D(0, 0));
    path.lineTo(zkPoint2D(10, 0));
    path.lineTo(zkPoint2D(10, 20));
    return path;
}

// A closed square of side 10: length 40 with its closing side.
zkPath2D closedSquare()
{
    zkPath2D path;
    // The closing side comes from kLastPointClose, as the list does not repeat the first point.
    // Converting -1 to unsigned long gives its largest value, so the count sets no limit on the
    // points taken.
    path.addPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, zkPath2D::kFirstPointMoveTo,
                    zkPath2D::kLastPointClose, 0, static_cast<unsigned long>(-1));
    return path;
}

} // namespace

TEST(zkObjLineMarkerItem, OneMarkerAtItsDistanceAlongTheOutline)
{
    struct Case {
        char const* attributes;
        std::vector<zkPoint2D> points;
        std::vector<zkPoint2D> tangents;
    };
    // Position 15 uses up the 10 of the first side and goes 5 down the second, to (10, 5); 50% of
    // 30 is the same place. 150% would be 45 and 31 is just past the end, so both give empty lists
    // and no error.
    Case const cases[] = {
        {"", {{0, 0}}, {{1, 0}}},
        {" position='15'", {{10, 5}}, {{0, 1}}},
        {" position='50%'", {{10, 5}}, {{0, 1}}},
        {" position='100%'", {{10, 20}}, {{0, 1}}},
        // Within the markup's limits, yet beyond the outline.
        {" position='150%'", {}, {}},
        {" position='31'", {}, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        // The leading ">" ends the "line_markers" start tag, since Line takes its text from the
        // first attribute on.
        Line line(std::string("><line_marker_item") + c.attributes + "/>");
        auto const item = line.build<zkObjLineMarkerItem>(0);
        EXPECT_EQ(item->getClassID(), zkObjLineMarker_ABC::kLineMarkerItem);
        expectNear(item->getMarkerPoints(openOutline()), c.points);
        // Just the direction is compared here: the tangents are brought to length 1 first, so
        // their original length does not matter.
        std::vector<zkPoint2D> tangents = item->getMarkerPointTangents(openOutline());
        for (zkPoint2D& t : tangents)
            t.normalize();
        expectNear(tangents, c.tangents);
    }
    // A closed outline ends where it began.
    Line line("><line_marker_item position='100%'/>");
    expectNear(line.build<zkObjLineMarkerItem>(0)->getMarkerPoints(closedSquare()), {{0, 0}});
}

TEST(zkObjLineMarkerSeries, MarkersAtTheIndentAndThenEveryInterval)
{
    struct Case {
        char const* attributes;
        zkPath2D outline;
        std::vector<zkPoint2D> points;
    };
    // The default interval is the whole length, which gives a marker at each end; on the closed
    // square both fall on (0, 0) and are kept as two. With interval 10 and indent 5 the distances
    // are 5, 15 and 25, and the next, 35, lies beyond 30. 25% of the square's 40 is 10, so the
    // last of five markers lands on the start again.
    Case const cases[] = {
        {"", openOutline(), {{0, 0}, {10, 20}}},
        {"", closedSquare(), {{0, 0}, {0, 0}}},
        {" interval='25%'", closedSquare(), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {" interval='10' indent='5'", openOutline(), {{5, 0}, {10, 5}, {10, 15}}},
        {" indent='50%' interval='50%'", openOutline(), {{10, 5}, {10, 20}}},
        // Too dense an interval for the outline: 0.01 on a length of 30 is 1/3000.
        {" interval='0.01'", openOutline(), {}},
        {" indent='31'", openOutline(), {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        Line line(std::string("><line_marker_series") + c.attributes + "/>");
        auto const series = line.build<zkObjLineMarkerSeries>(0);
        EXPECT_EQ(series->getClassID(), zkObjLineMarker_ABC::kLineMarkerSeries);
        expectNear(series->getMarkerPoints(c.outline), c.points);
        // Points and tangents are paired by index, so the counts must agree, also when the row is
        // refused and both are empty.
        EXPECT_EQ(series->getMarkerPointTangents(c.outline).size(), c.points.size());
    }
}

// Distances are the indent plus whole intervals: a running sum would miss the end or add to it.
TEST(zkObjLineMarkerSeries, ManyIntervalsStillEndOnTheLastPoint)
{
    zkPath2D path;
    path.moveTo(zkPoint2D(0, 0));
    path.lineTo(zkPoint2D(9876.5, 0));
    Line line("><line_marker_series interval='0.1%'/>");
    std::vector<zkPoint2D> const points =
        line.build<zkObjLineMarkerSeries>(0)->getMarkerPoints(path);
    // 0.1% of the length gives 1000 intervals, hence 1001 markers with the one at the start. The
    // assertion stops the test before back() could be called on an empty vector.
    ASSERT_EQ(points.size(), 1001u);
    EXPECT_NEAR(points.back().x, 9876.5, 1e-6);
}

TEST(zkObjLineMarkerSeries, TooShortAnOutlineOrTooDenseAnIntervalIsRefused)
{
    // The default interval spans the whole outline and so cannot be too dense; a length of 0.005
    // is refused for being too short in itself.
    zkPath2D tiny;
    tiny.moveTo(zkPoint2D(0, 0));
    tiny.lineTo(zkPoint2D(0.005, 0));
    zkPath2D hundred;
    hundred.moveTo(zkPoint2D(0, 0));
    hundred.lineTo(zkPoint2D(100, 0));
    Line line("><line_marker_series/><line_marker_series interval='0.05'/>"
              "<line_marker_series interval='0.06'/>");
    auto const whole = line.build<zkObjLineMarkerSeries>(0);
    EXPECT_FALSE(whole->isValidInterval(tiny));
    EXPECT_TRUE(whole->getMarkerPoints(tiny).empty());
    EXPECT_TRUE(whole->isValidInterval(hundred));
    // 0.05 on 100 is exactly 0.0005 of it: not above, so refused.
    EXPECT_FALSE(line.build<zkObjLineMarkerSeries>(1)->isValidInterval(hundred));
    // 0.06 on 100 is 0.0006 of the length, just above the limit of 0.0005.
    EXPECT_TRUE(line.build<zkObjLineMarkerSeries>(2)->isValidInterval(hundred));
}

// Two sub-paths: the distances run on from the end of the first into the second.
TEST(zkObjLineMarkerSeries, TheRowContinuesIntoTheNextSubPath)
{
    // Each sub-path is 15 long and the jump between them adds no length. Of the distances 0, 10,
    // 20 and 30, the third lies 5 into the second sub-path and the fourth is its end.
    zkPath2D path;
    path.moveTo(zkPoint2D(0, 0));
    path.lineTo(zkPoint2D(15, 0));
    path.moveTo(zkPoint2D(0, 10));
    path.lineTo(zkPoint2D(15, 10));
    Line line("><line_marker_series interval='10'/>");
    expectNear(line.build<zkObjLineMarkerSeries>(0)->getMarkerPoints(path),
               {{0, 0}, {10, 0}, {5, 10}, {15, 10}});
}

TEST(zkObjLineMarkerItemSeries, CopiesKeepTheirPlacementAndShape)
{
    // Children 0 and 1 are the sources; the bare children 2 and 3 are the assignment targets,
    // which begin with other spacing and no shape.
    Line line("><line_marker_item position='25%'><marker_star/></line_marker_item>"
              "<line_marker_series interval='10' indent='5%'><marker_circle/>"
              "</line_marker_series><line_marker_item/><line_marker_series/>");
    auto item = line.build<zkObjLineMarkerItem>(0);
    auto series = line.build<zkObjLineMarkerSeries>(1);
    // The expected points are taken while the sources still exist. On the length of 30 the item
    // sits at 7.5, and the series at 1.5, 11.5 and 21.5.
    std::vector<zkPoint2D> const itemPoints = item->getMarkerPoints(openOutline());
    std::vector<zkPoint2D> const seriesPoints = series->getMarkerPoints(openOutline());
    std::unique_ptr<zkObjLineMarker_ABC> const itemClone(item->clone());
    auto const itemTarget = line.build<zkObjLineMarkerItem>(2);
    *itemTarget = *item;
    std::unique_ptr<zkObjLineMarker_ABC> const seriesClone(series->clone());
    auto const seriesTarget = line.build<zkObjLineMarkerSeries>(3);
    *seriesTarget = *series;
    // From here on the copies have to stand on their own, including the marker shape.
    item.reset();
    series.reset();
    // The explicit vector type converts both pointers to the base class; a bare braced list of two
    // different pointer types would not compile.
    for (zkObjLineMarker_ABC const* copy :
         std::vector<zkObjLineMarker_ABC const*>{itemClone.get(), itemTarget.get()}) {
        expectNear(copy->getMarkerPoints(openOutline()), itemPoints);
        EXPECT_EQ(copy->getMarker().getClassID(), zkMarker_ABC::kStar);
    }
    for (zkObjLineMarker_ABC const* copy :
         std::vector<zkObjLineMarker_ABC const*>{seriesClone.get(), seriesTarget.get()}) {
        expectNear(copy->getMarkerPoints(openOutline()), seriesPoints);
        EXPECT_EQ(copy->getMarker().getClassID(), zkMarker_ABC::kCircle);
    }
    // The getters return the value as stored: an absolute length stays 10, while a percentage is a
    // fraction, so 5% reads 0.05.
    EXPECT_EQ(seriesTarget->getInterval(), 10.0);
    EXPECT_EQ(seriesTarget->getIndent(), 0.05);
    EXPECT_EQ(itemTarget->getPosition(), 0.25);
    EXPECT_TRUE(itemTarget->getBounds().isEmpty());

    std::string const dump = seriesClone
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kLineMarkerVertex", "mUnits", "mStatus"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    // The cast is valid because this clone came from a series. The call then goes through the
    // derived type, whose dump must name the series' own constants.
    std::string const seriesDump =
        static_cast<zkObjLineMarkerSeries const&>(*seriesClone)
            .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants, -1, 0,
                       "")
            .getStringSTL();
    for (char const* item : {"kIntervalLengthMin", "kIndentTypeDefault", "zkLength"})
        EXPECT_NE(seriesDump.find(item), std::string::npos) << item;
    std::string const itemDump =
        static_cast<zkObjLineMarkerItem const&>(*itemClone)
            .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants, -1, 0,
                       "")
            .getStringSTL();
    EXPECT_NE(itemDump.find("kPositionTypeDefault"), std::string::npos);
}
