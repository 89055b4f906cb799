/*
 * Checks the line marker that works piece by piece: each straight segment is a piece, and so is
 * each run of curves of one kind. Indent and interval start afresh on every piece, so a corner is
 * marked twice, as the end of one piece and the start of the next. Most tests go through placedOn,
 * which builds a marker from an attribute string and returns its points and tangents for a path.
 * The tangents are compared with their lengths, not just their directions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkMarker_ABC.h"
#include "zkObjLineMarkerVertex.h"
#include "zkPath2D.h"
#include "zkSerialize.h"

#include "zkLineMarkerTestSupport.h"

using namespace zkGRAPH;
using zkLineMarkerTest::expectNear;
using zkLineMarkerTest::Line;

namespace {

zkPath2D polyline(std::vector<zkPoint2D> const& points, bool closed = false)
{
    zkPath2D path;
    // The -1 becomes the largest unsigned long, so the count does not cut the list short. When
    // closed, the path gets a last segment back to the first point, which counts as a piece of its
    // own.
    path.addPolygon(points, zkPath2D::kFirstPointMoveTo,
                    closed ? zkPath2D::kLastPointClose : zkPath2D::kLastPointRegular, 0,
                    static_cast<unsigned long>(-1));
    return path;
}

std::unique_ptr<zkObjLineMarkerVertex> vertexMarker(Line& line)
{
    // Index 0 means the vertex marker has to be the first child of the Line.
    return line.build<zkObjLineMarkerVertex>(0);
}

struct Placed {
    std::vector<zkPoint2D> points;
    std::vector<zkPoint2D> tangents;
};

Placed placedOn(std::string const& attributes, zkPath2D const& path)
{
    // A non-empty attribute string must begin with a blank, as it follows the tag name directly.
    // The Line and its marker end with this function, so the result holds the lists themselves.
    Line line("><line_marker_vertex" + attributes + "/>");
    auto const marker = vertexMarker(line);
    return {marker->getMarkerPoints(path), marker->getMarkerPointTangents(path)};
}

} // namespace

TEST(zkObjLineMarkerVertex, WithTheDefaultsEveryPieceMarksItsEnds)
{
    Placed const open = placedOn("", polyline({{0, 0}, {10, 0}, {10, 5}}));
    expectNear(open.points, {{0, 0}, {10, 0}, {10, 0}, {10, 5}});
    // The tangent of a straight piece is its end minus its start, not brought to length 1, and
    // both of its markers get the same one: (10, 5) minus (10, 0) is (0, 5).
    expectNear(open.tangents, {{10, 0}, {10, 0}, {0, 5}, {0, 5}});

    Placed const triangle = placedOn("", polyline({{0, 0}, {10, 0}, {10, 5}}, true));
    // The closing segment runs from (10, 5) to (0, 0) and brings the fifth and sixth markers, with
    // the tangent (-10, -5).
    expectNear(triangle.points, {{0, 0}, {10, 0}, {10, 0}, {10, 5}, {10, 5}, {0, 0}});
    expectNear(triangle.tangents, {{10, 0}, {10, 0}, {0, 5}, {0, 5}, {-10, -5}, {-10, -5}});

    // A closing segment of length 0 adds nothing.
    Placed const returning = placedOn("", polyline({{0, 0}, {10, 0}, {0, 0}}, true));
    expectNear(returning.points, {{0, 0}, {10, 0}, {10, 0}, {0, 0}});
}

TEST(zkObjLineMarkerVertex, CurveRunsArePiecesOfTheirOwn)
{
    // The chain passes through (10, 0), where the first cubic ends and the second begins.
    zkPath2D cubics;
    cubics.moveTo(zkPoint2D(0, 0));
    cubics.cubicTo(zkPoint2D(0, 10), zkPoint2D(10, 10), zkPoint2D(10, 0));
    cubics.cubicTo(zkPoint2D(10, -10), zkPoint2D(20, -10), zkPoint2D(20, 0));
    // One chain: no marker at the join.
    expectNear(placedOn("", cubics).points, {{0, 0}, {20, 0}});

    // A change of curve kind ends a run, so the quadratic and the cubic are two pieces and (10, 0)
    // is marked twice. The line after them is the third piece, which makes (20, 0) double too.
    zkPath2D mixed;
    mixed.moveTo(zkPoint2D(0, 0));
    mixed.quadraticTo(zkPoint2D(5, 10), zkPoint2D(10, 0));
    mixed.cubicTo(zkPoint2D(10, -10), zkPoint2D(20, -10), zkPoint2D(20, 0));
    mixed.lineTo(zkPoint2D(30, 0));
    Placed const both = placedOn("", mixed);
    expectNear(both.points, {{0, 0}, {10, 0}, {10, 0}, {20, 0}, {20, 0}, {30, 0}});
    EXPECT_EQ(both.tangents.size(), both.points.size());

    // An outline that ends in a chain still marks it.
    zkPath2D ending;
    // No later segment follows the curve here, so its run has to be completed when the path ends.
    ending.moveTo(zkPoint2D(0, 0));
    ending.lineTo(zkPoint2D(10, 0));
    ending.quadraticTo(zkPoint2D(15, 10), zkPoint2D(20, 0));
    expectNear(placedOn("", ending).points, {{0, 0}, {10, 0}, {10, 0}, {20, 0}});
}

TEST(zkObjLineMarkerVertex, IntervalsAndIndentsAlongEachPiece)
{
    struct Case {
        char const* attributes;
        zkPath2D path;
        std::vector<zkPoint2D> points;
    };
    // Percentages refer to the piece: 50% is 5 on the side of 10 and 2 on the side of 4. With
    // indent 10, the side of 12 gets a marker at 10 and the next would be past its end. An
    // interval of 0.4 is 0.0008 of one side of 500 but 0.0004 of the total of 1000, and it is the
    // total that decides.
    Case const cases[] = {
        {" interval='50%'", polyline({{0, 0}, {10, 0}, {10, 4}}),
         {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 2}, {10, 4}}},
        // Segments of 8 and 12: only the second reaches the indent.
        {" indent='10'", polyline({{0, 0}, {8, 0}, {8, 12}}), {{8, 10}}},
        // A segment under 0.01 gets none while its neighbours get theirs.
        {"", polyline({{0, 0}, {10, 0}, {10.005, 0}, {20, 0}}),
         {{0, 0}, {10, 0}, {10.005, 0}, {20, 0}}},
        // 0.4 on a total length of 1000 is too dense: nothing anywhere.
        {" interval='0.4'", polyline({{0, 0}, {500, 0}, {500, 500}}), {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        expectNear(placedOn(c.attributes, c.path).points, c.points);
    }
}

// Distances are the indent plus whole intervals: a running sum would miss the piece's end.
TEST(zkObjLineMarkerVertex, ManyIntervalsStillEndOnThePiecesEnd)
{
    struct Case {
        char const* interval;
        double length;
        std::size_t count;
    };
    // 20% of 3 is 0.6, five intervals and so 6 markers; 0.1% makes 1000 intervals and 1001
    // markers. One marker too few or too many fails the count before back() is read.
    for (Case const c : {Case{"20%", 3.0, 6u}, Case{"0.1%", 9876.5, 1001u}}) {
        SCOPED_TRACE(c.interval);
        std::vector<zkPoint2D> const points =
            placedOn(std::string(" interval='") + c.interval + "'",
                     polyline({{0, 0}, {c.length, 0}}))
                .points;
        ASSERT_EQ(points.size(), c.count);
        EXPECT_NEAR(points.back().x, c.length, 1e-9);
    }
}

TEST(zkObjLineMarkerVertex, PiecesOfEachKind)
{
    Line line("><line_marker_vertex/>");
    auto const marker = vertexMarker(line);
    // One vector collects the results of every call below, so it also shows that the evaluate
    // methods append and do not clear it.
    std::vector<zkPoint2D> result;
    // One point is too few for a line, two are too few for a quadratic curve, and the undefined
    // kind adds nothing whatever it is given.
    marker->evaluatePoint(zkObjLineMarkerVertex::kTypeLine, {{0, 0}}, result);
    marker->evaluatePoint(zkObjLineMarkerVertex::kTypeQuadraticBezier, {{0, 0}, {1, 1}}, result);
    marker->evaluatePoint(zkObjLineMarkerVertex::kTypeUndefined, {{0, 0}, {1, 1}}, result);
    EXPECT_TRUE(result.empty());
    marker->evaluatePoint(zkObjLineMarkerVertex::kTypeCubicBezier,
                          {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, result);
    expectNear(result, {{0, 0}, {10, 0}});
    // The tangents are appended after the two cubic end points: (4, 5) minus (1, 1) is (3, 4),
    // once for each end of the line.
    marker->evaluateTangent(zkObjLineMarkerVertex::kTypeLine, {{1, 1}, {4, 5}}, result);
    expectNear(result, {{0, 0}, {10, 0}, {3, 4}, {3, 4}});
}

TEST(zkObjLineMarkerVertex, CopiesKeepTheirSpacing)
{
    // On the path of length 10, indent 1 and interval 5 give markers at 1 and 6. The second
    // element has the default spacing and no shape, so the assignment must bring both.
    Line line("><line_marker_vertex interval='50%' indent='1'><marker_spokes/>"
              "</line_marker_vertex><line_marker_vertex/>");
    auto source = line.build<zkObjLineMarkerVertex>(0);
    zkPath2D const path = polyline({{0, 0}, {10, 0}});
    std::vector<zkPoint2D> const points = source->getMarkerPoints(path);
    std::unique_ptr<zkObjLineMarker_ABC> const cloned(source->clone());
    auto const target = line.build<zkObjLineMarkerVertex>(1);
    *target = *source;
    // The comparisons below run on the copies after their source has gone.
    source.reset();
    for (zkObjLineMarker_ABC const* copy :
         std::vector<zkObjLineMarker_ABC const*>{cloned.get(), target.get()}) {
        expectNear(copy->getMarkerPoints(path), points);
        EXPECT_EQ(copy->getMarker().getClassID(), zkMarker_ABC::kSpokes);
        EXPECT_EQ(copy->getClassID(), zkObjLineMarker_ABC::kLineMarkerVertex);
    }
    // The percentage is stored as a fraction, the plain indent as it was written.
    EXPECT_EQ(target->getInterval(), 0.5);
    EXPECT_EQ(target->getIndent(), 1.0);
    std::string const dump = target
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kIntervalLengthMin", "kIndentTypeDefault", "kLineMarkerVertex"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
