/*
 * Checks how rings of neighbour vertices become edges and triangles, and how heights at the
 * vertices then become contour lines made of open or closed segments. The tests use either a
 * built-in sample mesh of 16 vertices or small hand-made rings that provoke one edge case.
 * Positions matter only once points are computed or a path is drawn; edges and triangles come from
 * the rings alone. The lower steps (crossing position, point spacing, raising of heights,
 * subdivision) are tested singly before whole lines are traced. Many expectations fix exact
 * indices and orders, so a change in numbering shows up here even if the geometry stays right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

#include "zkContourLine.h"
#include "zkContourMesh.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkPath2D.h"

using zkGRAPH::zkContourEdge;
using zkGRAPH::zkContourLine;
using zkGRAPH::zkContourMesh;
using zkGRAPH::zkPath2D;
using zkGRAPH::zkPoint2D;

namespace {

// The built-in sample mesh with its edges and triangles.
void makeSampleMesh(zkContourMesh& mesh)
{
    // Vertices and rings share one numbering, and the rings must be in place before the two
    // calculations read them.
    mesh.setVertices(mesh.getTestVertices());
    mesh.setNeighborVertices(mesh.getTestNeighborVertices());
    mesh.calculateEdges();
    mesh.calculateTriangles();
}

std::vector<int32_t> borderEdgesOf(zkContourMesh const& mesh)
{
    // The indices are collected in ascending edge order, so a caller can compare the result with a
    // literal list.
    std::vector<int32_t> border;
    for (std::size_t k = 0; k < mesh.getEdges().size(); ++k)
        if (mesh.getEdges()[k].mIsBorder)
            border.push_back(static_cast<int32_t>(k));
    return border;
}

// Heights equal to x: every contour line runs straight up and down.
std::vector<double> xValuesOf(zkContourMesh const& mesh)
{
    // The heights come from the built-in vertices and not from the mesh's own, so they fit only a
    // mesh filled by makeSampleMesh.
    std::vector<double> xs;
    for (zkPoint2D const& v : mesh.getTestVertices())
        xs.push_back(v.getX());
    return xs;
}

} // namespace

TEST(zkContourMesh, TheSampleMeshGivesItsEdgesAndTriangles)
{
    zkContourMesh mesh;
    makeSampleMesh(mesh);
    // The counts agree with each other: 20 triangles have 60 sides, and 25 inner edges used twice
    // plus 10 border edges used once also make 60.
    ASSERT_EQ(35u, mesh.getEdges().size());
    EXPECT_EQ((std::vector<int32_t>{0, 2, 4, 9, 13, 16, 25, 26, 33, 34}), borderEdgesOf(mesh));
    zkContourEdge const& e0 = mesh.getEdges()[0];
    // Edge 0 joins vertices 0 and 3 and has a triangle on one side only, with vertex 2. The absent
    // side is -1 for its vertex and for both of its edges. On the other side, edge 1 is 0-2 and
    // edge 5 is 3-2.
    EXPECT_EQ((std::vector<int32_t>{0, 3, -1, 2, -1, -1, 1, 5}),
              (std::vector<int32_t>{e0.mVertex0, e0.mVertex1, e0.mNeighborVertex0,
                                    e0.mNeighborVertex1, e0.mNeighborEdge00, e0.mNeighborEdge10,
                                    e0.mNeighborEdge01, e0.mNeighborEdge11}));
    EXPECT_TRUE(e0.mIsBorder);
    ASSERT_EQ(20u, mesh.getTriangles().size());
    EXPECT_EQ((std::vector<int32_t>{0, 3, 2}), mesh.getTriangles()[0].mVertices);
    // Entry i is the triangle across the side from vertex i to the next one, going round. Side 0-3
    // is the border edge 0, so the first entry is -1.
    EXPECT_EQ((std::vector<int32_t>{-1, 3, 1}), mesh.getTriangles()[0].mNeighborTriangles);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 6, 8, 10, 14, 16, 17, 18}), mesh.getBorderTriangles());
    // Neighbours are mutual.
    auto const& triangles = mesh.getTriangles();
    for (std::size_t k = 0; k < triangles.size(); ++k)
        for (int32_t n : triangles[k].mNeighborTriangles)
            if (n != -1) {
                // If triangle k lists n, then n must list k; a one-sided link would let a walk
                // cross a side and find no way back.
                auto const& back = triangles[static_cast<std::size_t>(n)].mNeighborTriangles;
                EXPECT_NE(back.end(), std::find(back.begin(), back.end(), static_cast<int32_t>(k)));
            }
    EXPECT_EQ("0 3 2 -1 3 1",
              std::string(triangles[0].toString("%1 %2 %3 %4 %5 %6").getStringSTL()));
}

TEST(zkContourMesh, NeighbourEdgesAreFoundFromEitherEnd)
{
    zkContourMesh mesh;
    makeSampleMesh(mesh);
    // One list per vertex, holding the edges that start there. An edge is filed under its mVertex0
    // only, so a lookup from the other end has to search the other vertex's list.
    std::vector<std::vector<int32_t>> lists(16);
    for (std::size_t k = 0; k < mesh.getEdges().size(); ++k)
        lists[static_cast<std::size_t>(mesh.getEdges()[k].mVertex0)].push_back(static_cast<int32_t>(k));
    int32_t const edge = mesh.getNeighborEdge(lists, 5, 2);
    EXPECT_EQ(edge, mesh.getNeighborEdge(lists, 2, 5));
    EXPECT_EQ(-1, edge) << "vertices 2 and 5 are not neighbours";
    int32_t const e26 = mesh.getNeighborEdge(lists, 6, 2);
    ASSERT_NE(-1, e26);
    EXPECT_EQ(e26, mesh.getNeighborEdge(lists, 2, 6));
    // The edge is stored as 2 to 6, so list 6 does not contain it. Asking for (6, 2) succeeds only
    // because both directions are tried.
    EXPECT_EQ(2, mesh.getEdges()[static_cast<std::size_t>(e26)].mVertex0);
    EXPECT_EQ(6, mesh.getEdges()[static_cast<std::size_t>(e26)].mVertex1);
    EXPECT_EQ(-1, mesh.getStartTriangle({1, 2}, {0, 1}));
}

TEST(zkContourMesh, RingsOfOneEntryMakeNothingAndEmptyRingsAreRefused)
{
    struct Case {
        char const* name;
        zkContourMesh::Rings rings;
        std::size_t edges;
        std::size_t triangles;
        bool throws;
    };
    // A ring lists the neighbours in order, and -1 at the end marks it as open. A ring of just -1
    // is a vertex without neighbours, which is allowed, while a ring with no entry at all is an
    // error. The first and third cases also have fewer rings than vertices.
    Case const cases[] = {
        {"one triangle", {{1, 2, -1}, {2, 0, -1}, {0, 1, -1}}, 3, 1, false},
        {"a lone vertex", {{1, 2, -1}, {2, 0, -1}, {0, 1, -1}, {-1}}, 3, 1, false},
        {"an empty ring", {{1, 2, -1}, {}, {0, 1, -1}}, 0, 0, true},
    };
    for (Case const& c : cases) {
        zkContourMesh mesh({0, 1, 0, 5}, {0, 0, 1, 5}, c.rings);
        if (c.throws) {
            // The error already comes from the edge calculation, so the expected counts of 0 in
            // this case are never compared.
            EXPECT_THROW(mesh.calculateEdges(), std::out_of_range) << c.name;
            continue;
        }
        mesh.calculateEdges();
        mesh.calculateTriangles();
        EXPECT_EQ(c.edges, mesh.getEdges().size()) << c.name;
        EXPECT_EQ(c.triangles, mesh.getTriangles().size()) << c.name;
    }
    // Vertex 9 has neither coordinates nor a ring. Edges are built from the numbers alone and do
    // not notice; the error appears only when the path needs the position of vertex 9.
    zkContourMesh missing({0, 1, 0}, {0, 0, 1}, {{1, 9, -1}, {9, 0, -1}, {0, 1, -1}});
    missing.calculateEdges();
    zkPath2D path;
    EXPECT_THROW(missing.getMeshPath(path), std::out_of_range)
        << "a ring naming a vertex without coordinates";
}

TEST(zkContourMesh, TheMeshPathDrawsEveryEdgeInEdgeOrder)
{
    zkContourMesh mesh;
    makeSampleMesh(mesh);
    zkPath2D path;
    mesh.getMeshPath(path);
    // A move to the point where the path already stands adds no verb, so read the lines.
    std::vector<std::pair<zkPoint2D, zkPoint2D>> lines;
    // End of the previous verb, which is where the next line starts. Keeping it up to date makes a
    // line comparable whether or not a move was written before it.
    zkPoint2D current;
    std::size_t p = 0;
    for (long verb : path.getVerbs()) {
        // One point is taken per verb, which holds for a path of moves and lines only. A verb with
        // no point or with several would shift all later points.
        zkPoint2D const point = path.getPoints().at(p++);
        if (verb == 3)
            lines.emplace_back(current, point);
        current = point;
    }
    ASSERT_EQ(35u, lines.size());
    for (std::size_t k = 0; k < 35; ++k) {
        zkContourEdge const& edge = mesh.getEdges()[k];
        auto const v0 = static_cast<std::size_t>(edge.mVertex0);
        auto const v1 = static_cast<std::size_t>(edge.mVertex1);
        // The direction is checked as well as the position: each line must run from mVertex0 to
        // mVertex1.
        EXPECT_DOUBLE_EQ(mesh.getVerticesX()[v0], lines[k].first.getX()) << k;
        EXPECT_DOUBLE_EQ(mesh.getVerticesY()[v0], lines[k].first.getY()) << k;
        EXPECT_DOUBLE_EQ(mesh.getVerticesX()[v1], lines[k].second.getX()) << k;
        EXPECT_DOUBLE_EQ(mesh.getVerticesY()[v1], lines[k].second.getY()) << k;
    }
}

TEST(zkContourMesh, CrossingPositionsFollowTheLineOrTheCubic)
{
    zkContourMesh mesh;
    // The first three numbers are x, y and the height. Here the height climbs from 0 to 10 along x
    // from 0 to 10, and the last two numbers, the slopes, are zero at both ends.
    zkContourMesh::PointRecord const p{0, 0, 0, 0, 0};
    zkContourMesh::PointRecord const q{10, 0, 10, 0, 0};
    struct Case {
        int32_t method;
        double level;
        double t;
    };
    // Linear: 2.5 / 10 = 0.25. With flat ends the cubic is 10(3t^2 - 2t^3), and Newton steps from
    // 0.25 give 0.333333 and then 0.326389. The exact root is about 0.326352, so the expected
    // value fixes where the search stops, not just the curve. A method given as 2 follows the same
    // cubic.
    Case const cases[] = {
        {zkContourMesh::kInterpolationLinear, 2.5, 0.25},
        {zkContourMesh::kInterpolationLinear, 10.0, 1.0},
        {zkContourMesh::kInterpolationHermite, 2.5, 0.326389},
        {2, 2.5, 0.326389},
        {zkContourMesh::kInterpolationHermite, 5.0, 0.5},
    };
    for (Case const& c : cases) {
        mesh.setInterpolationMethod(c.method);
        EXPECT_NEAR(c.t, mesh.getIntersectionPosition(p, q, c.level), 5e-7) << c.method;
    }
    // f(x) = x^3 - 3x has a flat point at 1.
    EXPECT_DOUBLE_EQ(1.0, mesh.interpolateCubic(0.0, -3.0, 0.0, 1.0));
    // x^3 - 2x^2 has a root at 2, approached from 2.5.
    EXPECT_NEAR(2.0, mesh.interpolateCubic(-2.0, 0.0, 0.0, 2.5), 1e-4);
    // Newton's steps on x^3 - 2x + 2 from 0 jump between 0 and 1 for ever: the search gives
    // up after its step limit with the estimate it holds.
    double const settled = mesh.interpolateCubic(0.0, -2.0, 2.0, 0.0);
    EXPECT_TRUE(settled == 0.0 || settled == 1.0) << settled;
}

TEST(zkContourMesh, CoincidentValuesOrPointsThrowDivisionByZero)
{
    zkContourMesh mesh;
    struct Case {
        int32_t method;
        zkContourMesh::PointRecord p, q;
        // Line number the exception must carry. The error ID and function name are the same in all
        // three cases, so this number alone tells which check fired.
        unsigned long line;
    };
    // First case: equal heights, so the linear rise is 0. Second: both points at (1, 1), so their
    // distance is 0. Third: a rise of 1 over length 1 with end slopes 0 and 2 is just x^2, and the
    // cubic coefficient 0 + 2 - 2 * 1 is 0.
    Case const cases[] = {
        {zkContourMesh::kInterpolationLinear, {0, 0, 3, 0, 0}, {1, 1, 3, 0, 0}, 1266},
        {zkContourMesh::kInterpolationHermite, {1, 1, 0, 0, 0}, {1, 1, 5, 0, 0}, 1280},
        {zkContourMesh::kInterpolationHermite, {0, 0, 0, 0, 0}, {1, 0, 1, 2, 0}, 1289},
    };
    for (Case const& c : cases) {
        mesh.setInterpolationMethod(c.method);
        try {
            mesh.getIntersectionPosition(c.p, c.q, 0.5);
            ADD_FAILURE() << c.line << " did not throw";
        } catch (zkGRAPH::zkException const& e) {
            EXPECT_EQ(zkGRAPH::zkErrorConstants::kDivisionByZero, e.getErrorID());
            EXPECT_STREQ("getIntersectionPosition", e.getFunctionName());
            EXPECT_EQ(c.line, e.getLineNumber());
        }
    }
    zkContourMesh::PointRecord m{};
    try {
        // The heights differ here, so it is the shared position that makes mid fail.
        mesh.mid({2, 2, 0, 0, 0}, {2, 2, 1, 0, 0}, m);
        ADD_FAILURE() << "mid did not throw";
    } catch (zkGRAPH::zkException const& e) {
        EXPECT_EQ(zkGRAPH::zkErrorConstants::kDivisionByZero, e.getErrorID());
        EXPECT_STREQ("mid", e.getFunctionName());
    }
}

TEST(zkContourMesh, ContourPointsKeepTheirDistance)
{
    zkContourMesh mesh; // minimum distance 2, squared 4
    zkContourMesh::PointRecord const p{0, 0, 0, 0, 0};
    zkContourMesh::PointRecord const q{10, 0, 10, 0, 0};
    std::vector<zkPoint2D> run;
    // The last argument is a position between p and q, from 0 to 1: 0.2 stands for x = 2. A point
    // must be more than the minimum distance from the last one kept, so exactly 2 is not enough.
    mesh.addContourPoint(p, q, run, 0.0);
    mesh.addContourPoint(p, q, run, 0.2); // distance 2: dropped
    mesh.addContourPoint(p, q, run, 0.21);
    ASSERT_EQ(2u, run.size());
    EXPECT_DOUBLE_EQ(2.1, run[1].getX());
    // Here the last argument is a level, not a position: level 3.5 is crossed at x = 3.5, which is
    // 1.4 from the last point at 2.1.
    mesh.addLastContourPoint(p, q, run, 3.5); // squared distance 1.96: dropped
    EXPECT_EQ(2u, run.size());
    // Level 3.6 lies 1.5 away, squared 2.25. That is still below the 4 asked of ordinary points,
    // so the end of a line is held to a smaller distance.
    mesh.addLastContourPoint(p, q, run, 3.6);
    EXPECT_EQ(3u, run.size());
    std::vector<zkPoint2D> empty;
    // With no earlier point there is nothing to finish, and the run stays empty.
    mesh.addLastContourPoint(p, q, empty, 5.0);
    EXPECT_TRUE(empty.empty());
}

TEST(zkContourMesh, VerticesOnTheLevelAreRaisedOncePerHigherNeighbour)
{
    zkContourMesh mesh;
    makeSampleMesh(mesh);
    std::vector<double> values(16, 0.0);
    for (std::size_t i = 0; i < 16; ++i)
        values[i] = static_cast<double>(i);
    // Vertex 5 already has the value 5, so vertices 2, 5 and 15 now lie exactly on the level and
    // the others do not.
    values[2] = 5.0;
    values[15] = 5.0;
    mesh.setValues(values);
    mesh.calculateValueOffsets(5.0, 0.1);
    auto const& offsets = mesh.getValueOffsets();
    // Vertex 2's higher neighbours: 3, 7, 6, 4 (1 and 0 are lower); vertex 5's: 6, 12, 13.
    struct Case {
        std::size_t vertex;
        // Counts neighbours with a greater vertex number, not a greater value: vertices 3 and 4
        // have values below 5 and still count for vertex 2.
        int higher;
    };
    for (Case const c : {Case{2, 4}, Case{5, 3}, Case{15, 0}, Case{4, 0}, Case{0, 0}}) {
        // Each raise is between 0.5 and 1.499 times the step of 0.1, so only a range can be
        // checked: 0.2 to 0.5996 for vertex 2 and 0.15 to 0.4497 for vertex 5. Vertex 15 is on the
        // level but has no higher neighbour, so it stays at 0, as do vertices 4 and 0, which are
        // off the level.
        EXPECT_GE(offsets[c.vertex], 0.05 * c.higher - 1e-12) << c.vertex;
        EXPECT_LE(offsets[c.vertex], 0.1499 * c.higher + 1e-12) << c.vertex;
    }
}

TEST(zkContourMesh, WithoutSubdivisionATriangleAddsOnePointAndLeavesBySide)
{
    zkContourMesh mesh;
    std::vector<zkPoint2D> run;
    zkContourMesh::PointRecord const p0{0, 0, 0, 0, 0}, p1{10, 0, 10, 0, 0}, p2{0, 10, 4, 0, 0};
    // The line enters through P0-P1, and the result names the side it leaves by: 1 for P1-P2, 2
    // for P2-P0.
    EXPECT_EQ(1, mesh.subdivide(p0, p1, p2, run, 6.0, 0)) << "6 is not between 0 and 4";
    EXPECT_EQ(2, mesh.subdivide(p0, p1, p2, run, 3.0, 0));
    // Each call adds only the entry point, at x = 6 and then x = 3. The exit is left out, being
    // the entry of the next triangle in a walk.
    ASSERT_EQ(2u, run.size());
    EXPECT_DOUBLE_EQ(6.0, run[0].getX());
    EXPECT_DOUBLE_EQ(3.0, run[1].getX());
    // The list of walked triangles grows from call to call; subdivide does not clear it.
    EXPECT_EQ(2u, mesh.getSubTriangles().size());
}

TEST(zkContourMesh, SubdivisionFindsTheSameLineInSmallerSteps)
{
    // The value is x + 0.3 y, so every crossing of level 4.3 lies on x + 0.3 y = 4.3, and
    // the line leaves through P1-P2.
    zkContourMesh::PointRecord const p0{0, 0, 0, 0, 0}, p1{10, 0, 10, 0, 0}, p2{0, 10, 3, 0, 0};
    for (uint32_t count : {0u, 1u, 2u, 3u}) {
        zkContourMesh mesh;
        mesh.setMaxNumOfSubdivisions(count);
        // With the default distance of 2 the short steps of a fine subdivision would be dropped,
        // and the point count would say nothing.
        mesh.setMinimumPointDistance(0.0);
        std::vector<zkPoint2D> run;
        EXPECT_EQ(1, mesh.subdivide(p0, p1, p2, run, 4.3, 0)) << count;
        // The minimum turns this into a lower bound: at least count + 1 points, with more allowed.
        EXPECT_EQ(count == 0 ? 1u : count + 1, std::min<std::size_t>(run.size(), count + 1));
        for (zkPoint2D const& point : run)
            EXPECT_NEAR(4.3, point.getX() + 0.3 * point.getY(), 1e-12) << count;
        // This is the sum 1 + 3 + 9 and so on, at most three parts recorded for each triangle that
        // is split. For count 2 it is (27 - 1) / 2 = 13.
        std::size_t const most = (static_cast<std::size_t>(std::pow(3, count + 1)) - 1) / 2;
        EXPECT_LE(mesh.getSubTriangles().size(), most) << count;
        EXPECT_GT(mesh.getSubTriangles().size(), count) << count;
    }
}

TEST(zkContourMesh, TracesOpenAndClosedLinesOnTheSampleMesh)
{
    // Fixes the std::rand sequence, so that whatever is drawn from it while tracing repeats from
    // run to run.
    std::srand(3);
    zkContourMesh mesh;
    makeSampleMesh(mesh);
    auto const vertices = mesh.getTestVertices();
    std::vector<double> xs, cone;
    for (zkPoint2D const& v : vertices) {
        xs.push_back(v.getX());
        // A cone with its peak of 0 at (7, 8), falling by 1 per unit of distance, so level -4 is
        // the circle of radius 4.
        cone.push_back(-std::hypot(v.getX() - 7.0, v.getY() - 8.0));
    }
    std::vector<zkContourLine> lines(5);
    mesh.calculateContourLines(xs, {7.0, -1.0, 0.6, 13.8, 99.0}, lines, 2.0, 0,
                               zkContourMesh::kInterpolationLinear);
    ASSERT_EQ(5u, lines.size());
    ASSERT_EQ(1u, lines[0].getSegments().size());
    auto const& segment = lines[0].getSegments()[0];
    EXPECT_FALSE(segment.getIsClosed());
    ASSERT_EQ(5u, segment.getPoints().size());
    for (zkPoint2D const& point : segment.getPoints())
        EXPECT_NEAR(7.0, point.getX(), 1e-9);
    EXPECT_NEAR(15.213, segment.getPoints().front().getY(), 1e-3);
    EXPECT_NEAR(2.012, segment.getPoints().back().getY(), 1e-3);
    EXPECT_TRUE(lines[1].getSegments().empty()) << "below the smallest value";
    EXPECT_TRUE(lines[4].getSegments().empty()) << "above the largest value";

    std::vector<zkContourLine> rings;
    mesh.calculateContourLines(cone, {-4.0, -6.0}, rings, 2.0, 0,
                               zkContourMesh::kInterpolationLinear);
    ASSERT_EQ(1u, rings[0].getSegments().size());
    EXPECT_TRUE(rings[0].getSegments()[0].getIsClosed());
    // Chords of the cone lie below it, so straight interpolation finds the level inside the
    // true circle.
    for (zkPoint2D const& point : rings[0].getSegments()[0].getPoints()) {
        double const distance = std::hypot(point.getX() - 7.0, point.getY() - 8.0);
        EXPECT_LE(distance, 4.0 + 1e-9);
        EXPECT_GE(distance, 2.5);
    }
    // The circle of radius 6 no longer fits inside the mesh, so the border cuts it into two open
    // pieces.
    ASSERT_EQ(2u, rings[1].getSegments().size());
    EXPECT_FALSE(rings[1].getSegments()[0].getIsClosed());
    EXPECT_FALSE(rings[1].getSegments()[1].getIsClosed());
    // The working lists of edges still to visit must be used up at the end, or leftovers could
    // leak into the next level.
    EXPECT_TRUE(mesh.getContourEdges().empty());
    EXPECT_TRUE(mesh.getContourBorderEdges().empty());
}

TEST(zkContourMesh, EachLineKeepsTheOutlinesOfItsOwnLevel)
{
    zkContourMesh mesh;
    makeSampleMesh(mesh);
    std::vector<double> const xs = xValuesOf(mesh);
    std::vector<zkContourLine> lines;
    // Level 7 is given twice to show that outlines do not pile up: if the second line also held
    // those of the first, the sizes compared below would differ.
    mesh.calculateContourLines(xs, {7.0, 7.0, 99.0}, lines, 2.0, 1,
                               zkContourMesh::kInterpolationLinear);
    std::vector<zkPath2D> first, second, flat;
    lines[0].getTestSubTriangles(first);
    lines[1].getTestSubTriangles(second);
    lines[2].getTestSubTriangles(flat);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size()) << "the same level walks the same triangles";
    EXPECT_TRUE(flat.empty()) << "a level above the values walks nothing";

    zkContourLine target;
    target.setTestSubTriangles(first);
    // Assignment leaves the target's own outlines in place. The source has none, yet the target
    // still holds as many as were set before.
    target = lines[2];
    std::vector<zkPath2D> kept;
    target.getTestSubTriangles(kept);
    EXPECT_EQ(first.size(), kept.size());
}

TEST(zkContourMesh, BadInputStopsTheTracingWithAnError)
{
    zkContourMesh mesh;
    makeSampleMesh(mesh);
    std::vector<double> const xs = xValuesOf(mesh);
    std::vector<zkContourLine> lines;
    // One height fewer than there are vertices is an error, unlike the empty list at the end of
    // this test.
    EXPECT_THROW(mesh.calculateContourLines(std::vector<double>(xs.begin(), xs.end() - 1), {7.0},
                                            lines, 2.0, 0, 1),
                 std::out_of_range);
    for (int32_t count : {-1, 11}) {
        try {
            mesh.calculateContourLines(xs, {7.0}, lines, 2.0, count, 1);
            ADD_FAILURE() << count << " subdivisions accepted";
        } catch (zkGRAPH::zkException const& e) {
            EXPECT_EQ(zkGRAPH::zkErrorConstants::kValueOutOfRange, e.getErrorID());
        }
    }
    // No heights at all is accepted: there is still one line per level, but it has no segments.
    mesh.calculateContourLines({}, {1.0}, lines, 2.0, 0, 1);
    ASSERT_EQ(1u, lines.size());
    EXPECT_TRUE(lines[0].getSegments().empty());
}

// Rings that do not agree with each other: vertex 1 claims the triangles (1, 2, 3) and
// (1, 3, 2) on both sides of its edges, so a walk that enters them from the border edge 0-1
// crosses between the edges 1-2 and 1-3 and never reaches the start or the border again.
TEST(zkContourMesh, AWalkThatNeverComesBackEndsAsAnOpenPieceAfterTwiceTheEdges)
{
    // The four edges are 0-1, 0-2, 1-2 and 1-3. Ring 1 ends by repeating its first entry, 2, which
    // marks it as closed.
    zkContourMesh mesh({0, 10, 0, 10}, {0, 0, 10, 10}, {{1, 2, -1}, {2, 3, 2}, {-1}, {-1}});
    mesh.calculateEdges();
    ASSERT_EQ(4u, mesh.getEdges().size());
    std::vector<zkContourLine> lines;
    // Only vertex 1 lies below level 5, so the level crosses exactly the three edges that meet
    // there, each at its middle.
    mesh.calculateContourLines({10, 0, 10, 10}, {5.0}, lines, 2.0, 0,
                               zkContourMesh::kInterpolationLinear);
    ASSERT_EQ(1u, lines.size());
    ASSERT_EQ(1u, lines[0].getSegments().size());
    auto const& segment = lines[0].getSegments()[0];
    EXPECT_FALSE(segment.getIsClosed());
    // The step limit is 2 * 4 = 8, with one point per step. The crossings (5, 5) and (10, 5) are 5
    // apart, so the minimum distance of 2 drops none of them.
    EXPECT_EQ(2 * mesh.getEdges().size(), segment.getPoints().size());
    EXPECT_DOUBLE_EQ(5.0, segment.getPoints().front().getX()) << "entered through edge 0-1";
    EXPECT_DOUBLE_EQ(0.0, segment.getPoints().front().getY());
    EXPECT_TRUE(mesh.getContourEdges().empty());
    EXPECT_TRUE(mesh.getContourBorderEdges().empty());
}

// Two triangles that share no side, (0, 3, 65541) and (1, 4, 5): their sides 0-65541 and 1-5
// would have the same key if a vertex number had to fit in 16 bits.
TEST(zkContourMesh, VertexNumbersAbove65535KeepTheirTrianglesApart)
{
    // 65541 is 65536 + 5. With the first vertex shifted by 16 bits, side 1-5 has the key 65536 +
    // 5, the same as side 0-65541, whose first vertex adds nothing.
    int32_t const far = 65541;
    // Every vertex from 0 to 65541 needs a ring; those outside the two triangles get the one for a
    // lone vertex.
    zkContourMesh::Rings rings(static_cast<std::size_t>(far) + 1, std::vector<int32_t>{-1});
    rings[0] = {3, far, -1};
    rings[3] = {far, 0, -1};
    rings[static_cast<std::size_t>(far)] = {0, 3, -1};
    rings[1] = {4, 5, -1};
    rings[4] = {5, 1, -1};
    rings[5] = {1, 4, -1};
    // All points may coincide, since neither edges nor triangles look at positions.
    std::vector<double> const zeros(rings.size(), 0.0);
    zkContourMesh mesh(zeros, zeros, rings);
    mesh.calculateEdges();
    mesh.calculateTriangles();
    EXPECT_EQ(6u, mesh.getEdges().size());
    ASSERT_EQ(2u, mesh.getTriangles().size());
    EXPECT_EQ((std::vector<int32_t>{0, 3, far}), mesh.getTriangles()[0].mVertices);
    EXPECT_EQ((std::vector<int32_t>{1, 4, 5}), mesh.getTriangles()[1].mVertices);
    for (auto const& triangle : mesh.getTriangles())
        EXPECT_EQ((std::vector<int32_t>{-1, -1, -1}), triangle.mNeighborTriangles);
    EXPECT_EQ((std::vector<int32_t>{0, 1}), mesh.getBorderTriangles());
}

// Rings far fuller than a planar mesh's: every edge still finds the neighbour edges that the
// vertex edge lists give, and every triangle the ones beside it.
TEST(zkContourMesh, RingsOfManyNeighboursLinkEveryEdgeAndTriangle)
{
    int32_t const count = 12;
    zkContourMesh::Rings everyOther(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t n = 0; n < count; ++n)
            if (n != i)
                everyOther[static_cast<std::size_t>(i)].push_back(n);
        // Repeating the first neighbour closes the ring, so there is no border at any vertex.
        everyOther[static_cast<std::size_t>(i)].push_back(everyOther[static_cast<std::size_t>(i)][0]);
    }
    std::vector<double> const zeros(static_cast<std::size_t>(count), 0.0);
    zkContourMesh full(zeros, zeros, everyOther);
    full.calculateEdges();
    // Every pair of vertices is joined once, although both rings name it: 12 * 11 / 2 = 66.
    ASSERT_EQ(static_cast<std::size_t>(count * (count - 1) / 2), full.getEdges().size());
    std::vector<std::vector<int32_t>> lists(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < full.getEdges().size(); ++k)
        lists[static_cast<std::size_t>(full.getEdges()[k].mVertex0)].push_back(static_cast<int32_t>(k));
    for (zkContourEdge const& e : full.getEdges()) {
        // In the field names the first digit picks the end of the edge and the second the
        // neighbour vertex, so mNeighborEdge10 joins mVertex1 and mNeighborVertex0.
        EXPECT_EQ(full.getNeighborEdge(lists, e.mVertex0, e.mNeighborVertex0), e.mNeighborEdge00);
        EXPECT_EQ(full.getNeighborEdge(lists, e.mVertex1, e.mNeighborVertex0), e.mNeighborEdge10);
        EXPECT_EQ(full.getNeighborEdge(lists, e.mVertex0, e.mNeighborVertex1), e.mNeighborEdge01);
        EXPECT_EQ(full.getNeighborEdge(lists, e.mVertex1, e.mNeighborVertex1), e.mNeighborEdge11);
        // Without this, two lookups that both failed with -1 would count as agreement.
        EXPECT_NE(-1, e.mNeighborEdge00);
    }

    // A fan of 39 triangles round vertex 0, from its ring alone.
    zkContourMesh::Rings fan(1);
    // The 40 neighbours form 39 consecutive pairs, each making a triangle with vertex 0. The final
    // -1 keeps vertices 40 and 1 from forming another.
    for (int32_t k = 1; k <= 40; ++k)
        fan[0].push_back(k);
    fan[0].push_back(-1);
    zkContourMesh mesh;
    mesh.setNeighborVertices(fan);
    // Neither edges nor coordinates have been set; the triangles need the rings only.
    mesh.calculateTriangles();
    ASSERT_EQ(39u, mesh.getTriangles().size());
    for (int32_t k = 1; k <= 39; ++k) {
        auto const& triangle = mesh.getTriangles()[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ((std::vector<int32_t>{0, k, k + 1}), triangle.mVertices);
        // Triangle k - 1 shares side 0-k with the one before it and side 0-(k + 1) with the one
        // after. The outer side has no neighbour, so every triangle of the fan is a border
        // triangle. For k = 1 the entries are -1, -1, 1.
        EXPECT_EQ((std::vector<int32_t>{k > 1 ? k - 2 : -1, -1, k < 39 ? k : -1}),
                  triangle.mNeighborTriangles)
            << k;
    }
    EXPECT_EQ(39u, mesh.getBorderTriangles().size());
}

TEST(zkContourLine, PathsArePolygonsOrSmoothCurves)
{
    zkContourLine line;
    line.addSegment({{0, 0}}, false); // one point: no piece
    line.addSegment({{0, 0}, {10, 0}, {10, 10}}, false);
    line.addSegment({{20, 20}, {30, 20}, {30, 30}}, true);
    ASSERT_EQ(2u, line.getSegments().size());
    struct Case {
        double smoothness;
        std::vector<long> verbs;
    };
    // The open piece gives 2 3 3 and the closed one 2 3 3 1. A smoothness as small as 0.01 still
    // gives straight lines.
    Case const cases[] = {
        {0.0, {2, 3, 3, 2, 3, 3, 1}},
        {0.01, {2, 3, 3, 2, 3, 3, 1}},
    };
    for (Case const& c : cases) {
        zkPath2D path;
        line.getPath(path, c.smoothness);
        EXPECT_EQ(c.verbs, path.getVerbs()) << c.smoothness;
    }
    zkPath2D smooth;
    line.getPath(smooth, 1.0);
    EXPECT_NE(smooth.getVerbs().end(), std::find(smooth.getVerbs().begin(), smooth.getVerbs().end(), 5));
    std::vector<zkPoint2D> points{{-1, -1}};
    // Points are appended, not replaced: 1 already there plus 3 from each piece. The closed piece
    // does not repeat its first point.
    line.getPoints(points);
    EXPECT_EQ(7u, points.size());
}

namespace {

// The heights on their range run from 0 to a spread of 1 to 2, in the heights' order, and
// heights a unit of the last place apart stay apart.
TEST(zkContourMesh, TheHeightRangePlacesAnyFiniteHeightsFromZeroToASpreadOfOneToTwo)
{
    // The difference between the largest values of both signs overflows a double, and the
    // reciprocal of the smallest does too, so the range cannot simply subtract or divide first.
    double const most = std::numeric_limits<double>::max();
    double const least = std::numeric_limits<double>::denorm_min();
    struct Case {
        char const* name;
        std::vector<double> heights;
    } const cases[] = {
        {"ordinary", {33, 98, 51, 46}},
        {"a unit of the last place apart", {1000, std::nextafter(1000.0, 2000.0), std::nextafter(std::nextafter(1000.0, 2000.0), 2000.0)}},
        {"the largest of both signs", {-most, most, 0, std::nextafter(most, 0.0)}},
        {"the smallest", {0, least, 2 * least, 3 * least}},
        {"1e-300 and 1e300", {1e-300, 1e300, -1e300}},
        {"negative and near", {-1e200, std::nextafter(-1e200, 0.0)}},
    };
    for (Case const& c : cases) {
        zkContourMesh::HeightRange const range(c.heights);
        ASSERT_FALSE(range.isFlat()) << c.name;
        EXPECT_GE(range.getSpread(), 1.0) << c.name;
        EXPECT_LT(range.getSpread(), 2.0) << c.name;
        std::vector<double> sorted = c.heights;
        std::sort(sorted.begin(), sorted.end());
        // Both ends are compared exactly: the lowest height must land on 0 and the highest on the
        // spread itself, without rounding error.
        EXPECT_EQ(0.0, range.place(sorted.front())) << c.name;
        EXPECT_EQ(range.getSpread(), range.place(sorted.back())) << c.name;
        for (std::size_t i = 1; i < sorted.size(); ++i)
            EXPECT_LT(range.place(sorted[i - 1]), range.place(sorted[i])) << c.name << " " << i;
    }
    // Equal heights and an empty list both count as flat; there is no spread to scale by.
    EXPECT_TRUE(zkContourMesh::HeightRange({5, 5, 5}).isFlat());
    EXPECT_TRUE(zkContourMesh::HeightRange({}).isFlat());
}

} // namespace
