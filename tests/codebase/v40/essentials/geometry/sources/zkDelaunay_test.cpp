/*
 * Checks a Delaunay triangulation from the bottom up: the orientation and circle predicates and
 * the sorting of vertices, the quad-edge links, then whole triangulations. The helpers rebuild the
 * triangles by walking the left faces of the edges and compare them with independent facts, such
 * as the area of the convex hull and Euler's edge count. Vertices are numbered from 1 in input
 * order and keep those ids through sorting and the removal of coincident points, so the expected
 * results are mostly lists of ids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkDelaunay.h"
#include "zkException.h"
#include "zkQuadEdge.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkVertex2D.h"

using zkGRAPH::zkDelaunay;
using zkGRAPH::zkQuadEdge;
using zkGRAPH::zkVertex2D;

namespace {

using Triangle = std::array<zkVertex2D, 3>;

// The bounded faces of the triangulation: every face of three edges walked with the face on
// the left and turning counter-clockwise, each found once (from its smallest id).
std::vector<Triangle> trianglesOf(zkDelaunay const& delaunay)
{
    std::vector<Triangle> triangles;
    std::set<std::array<uint32_t, 3>> seen;
    for (uint32_t i = 0; i < delaunay.getNumOfEdges(); ++i) {
        zkQuadEdge* edge = delaunay.getEdge(i);
        // An edge borders two faces, one on the left of each direction, so both directions are
        // walked.
        for (zkQuadEdge* e : {edge, edge->sym()}) {
            zkQuadEdge* b = e->lNext();
            zkQuadEdge* c = b->lNext();
            // Three left steps must lead back to the start; longer faces, such as the outer face
            // of a square, are passed over.
            if (c->lNext() != e)
                continue;
            Triangle t{*e->orig(), *b->orig(), *c->orig()};
            // The outer face of a lone triangle also has three edges, but walking it turns
            // clockwise, so this test drops it.
            if (!zkVertex2D::isCounterClockwise(t[0], t[1], t[2]))
                continue;
            // A triangle is reached from each of its three edges with its corners rotated. Sorting
            // the ids makes (2, 3, 1) and (1, 2, 3) the same key, so the set lets it through once.
            std::array<uint32_t, 3> ids{t[0].getID(), t[1].getID(), t[2].getID()};
            std::sort(ids.begin(), ids.end());
            if (seen.insert(ids).second)
                triangles.push_back(t);
        }
    }
    return triangles;
}

// Turns triangles into sorted id triples, so that two results compare equal whatever order the
// faces were found in or whichever corner came first.
std::set<std::array<uint32_t, 3>> idTriples(std::vector<Triangle> const& triangles)
{
    std::set<std::array<uint32_t, 3>> triples;
    for (Triangle const& t : triangles) {
        std::array<uint32_t, 3> ids{t[0].getID(), t[1].getID(), t[2].getID()};
        std::sort(ids.begin(), ids.end());
        triples.insert(ids);
    }
    return triples;
}

// Half the cross product of two sides, which is positive for counter-clockwise corners. Since
// trianglesOf keeps no others, the areas can be summed without taking absolute values.
double area(Triangle const& t)
{
    return 0.5 * ((t[1].getX() - t[0].getX()) * (t[2].getY() - t[0].getY()) -
                  (t[1].getY() - t[0].getY()) * (t[2].getX() - t[0].getX()));
}

// Area of the convex hull (monotone chain), the region a triangulation must tile exactly.
double hullArea(std::vector<zkVertex2D> points)
{
    // The chain needs the points ordered by x and then by y, so that it sweeps left to right and
    // back.
    std::sort(points.begin(), points.end(), [](zkVertex2D const& a, zkVertex2D const& b) {
        return a.getX() < b.getX() || (a.getX() == b.getX() && a.getY() < b.getY());
    });
    auto cross = [](zkVertex2D const& o, zkVertex2D const& a, zkVertex2D const& b) {
        return (a.getX() - o.getX()) * (b.getY() - o.getY()) -
               (a.getY() - o.getY()) * (b.getX() - o.getX());
    };
    // The lower and upper chains together never hold more than 2n entries, so writing through k
    // stays in range.
    std::vector<zkVertex2D> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A turn that is clockwise or straight removes the middle point, which leaves collinear
        // points off the hull.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The way back starts at the second to last point, since the last one already ends the lower
    // chain. The bound t keeps the upper pass from popping points of the lower chain.
    for (std::size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The upper pass ends on points[0], so the first hull point is stored again at the end and the
    // shoelace sum closes without a wrap-around term.
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < k; ++i)
        sum += hull[i].getX() * hull[i + 1].getY() - hull[i + 1].getX() * hull[i].getY();
    return 0.5 * sum;
}

// Triangulates the points with an empty list of rings. The point at index i gets the id i + 1.
std::unique_ptr<zkDelaunay> triangulated(std::vector<double> const& x,
                                         std::vector<double> const& y)
{
    auto delaunay = std::make_unique<zkDelaunay>();
    std::vector<std::vector<int32_t>> rings;
    delaunay->triangulate(x, y, rings);
    return delaunay;
}

} // namespace

TEST(zkVertex2D, OrientationIsStrict)
{
    // Collinear points must give false in either order. The last case is a unit triangle far from
    // the origin, where small differences of large coordinates have to survive.
    struct Case {
        zkVertex2D a, b, c;
        bool ccw;
    };
    Case const cases[] = {
        {{1, 0, 0}, {2, 1, 0}, {3, 0, 1}, true},
        {{1, 0, 0}, {2, 0, 1}, {3, 1, 0}, false},
        {{1, 0, 0}, {2, 1, 1}, {3, 2, 2}, false},
        {{1, 0, 0}, {2, 2, 2}, {3, 1, 1}, false},
        {{1, 1e6, 1e6}, {2, 1e6 + 1, 1e6}, {3, 1e6, 1e6 + 1}, true},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.ccw, zkVertex2D::isCounterClockwise(c.a, c.b, c.c))
            << c.b.getX() << "," << c.b.getY();
}

TEST(zkVertex2D, InCircleIsStrictAndNeverTrueForOneOfTheThree)
{
    // The three points lie on the unit circle around the origin: (0.5, -0.5) has the squared
    // distance 0.5 and is inside, while (0, -1) has exactly 1 and is not.
    zkVertex2D const a(1, 1, 0), b(2, 0, 1), c(3, -1, 0);
    struct Case {
        zkVertex2D d;
        bool inside;
    };
    Case const cases[] = {
        {{4, 0, 0}, true},
        {{4, 0.5, -0.5}, true},
        {{4, 0, -1}, false},   // on the circle
        {{4, 2, 2}, false},
        {{4, 1, 0}, false},    // the same place as a, but another record
    };
    for (Case const& item : cases)
        EXPECT_EQ(item.inside, zkVertex2D::isWithinCircle(&a, &b, &c, &item.d)) << item.d.getX();
    EXPECT_FALSE(zkVertex2D::isWithinCircle(&a, &b, &c, &b));
    // 1 * (50 - 48) - 2 * (40 - 42) + 3 * (32 - 35) = 2 + 4 - 9 = -3.
    EXPECT_DOUBLE_EQ(-3.0, zkVertex2D::calculateDeterminant(1, 2, 3, 4, 5, 6, 7, 8, 10));
}

// The corners of rectangles in coordinates that are no round numbers lie on one circle, though
// the rounded determinant is seldom exactly 0: whichever corner is tested, it is not inside.
TEST(zkVertex2D, TheCornersOfARectangleInRoundedCoordinatesAreOnOneCircle)
{
    int inside = 0;
    for (int k = 0; k < 200; ++k) {
        // The cast to float rounds each coordinate, and neighbouring rectangles compute their
        // shared sides from the same expression.
        double const x0 = static_cast<float>(31.7 + 29.43 * k), x1 = static_cast<float>(31.7 + 29.43 * (k + 1));
        double const y0 = static_cast<float>(453.2 - 26.61 * k), y1 = static_cast<float>(453.2 - 26.61 * (k + 1));
        zkVertex2D const corners[4] = {{1, x0, y0}, {2, x1, y0}, {3, x1, y1}, {4, x0, y1}};
        for (int d = 0; d < 4; ++d) {
            zkVertex2D const* abc[3] = {&corners[(d + 1) % 4], &corners[(d + 2) % 4], &corners[(d + 3) % 4]};
            // Both windings are tried, because reversing the three points flips the sign of the
            // determinant: a rounding error that stays hidden in one order would show in the
            // other.
            inside += zkVertex2D::isWithinCircle(abc[0], abc[1], abc[2], &corners[d]) ? 1 : 0;
            inside += zkVertex2D::isWithinCircle(abc[2], abc[1], abc[0], &corners[d]) ? 1 : 0;
        }
    }
    EXPECT_EQ(0, inside);
}

TEST(zkVertex2D, MergeSortOrdersByXThenYAndKeepsEqualPointsInInputOrder)
{
    std::vector<zkVertex2D> list = {{1, 3, 1}, {2, 1, 5}, {3, 3, 0}, {4, 1, 5},
                                    {5, 0, 9}, {6, 3, 1}, {7, 1, 2}};
    zkVertex2D::mergeSort(list, 0, list.size());
    std::vector<uint32_t> ids;
    for (zkVertex2D const& v : list)
        ids.push_back(v.getID());
    // By x the groups are 5, then 7, 2, 4, then 3, 1, 6. The twins 2 and 4 at (1, 5), and 1 and 6
    // at (3, 1), stay in input order, which later decides which twin survives.
    EXPECT_EQ((std::vector<uint32_t>{5, 7, 2, 4, 3, 1, 6}), ids);

    std::vector<zkVertex2D> part = {{1, 9, 0}, {2, 8, 0}, {3, 7, 0}, {4, 0, 0}};
    // The range is half open: indexes 1 and 2 are sorted, and the entry with x = 0 at index 3
    // stays although it is the smallest.
    zkVertex2D::mergeSort(part, 1, 3);
    EXPECT_EQ(1u, part[0].getID());
    EXPECT_EQ(3u, part[1].getID());
    EXPECT_EQ(2u, part[2].getID());
    EXPECT_EQ(4u, part[3].getID());
}

// One place: x within the real epsilon, y equal; the first of a sorted run at one place stays.
TEST(zkVertex2D, TheSamePlaceIsXWithinTheRealEpsilonAndYEqual)
{
    // The tolerance applies to x alone: 1e-17 apart is the same place and 3e-16 is not, while for
    // y even the next double after 5 makes another place.
    struct Case {
        zkVertex2D a, b;
        bool same;
    } const cases[] = {
        {{1, 3, 1}, {2, 3, 1}, true},
        {{1, 0, 0}, {2, -0.0, 0}, true},
        {{1, 0, 5}, {2, 1e-17, 5}, true},
        {{1, 0, 5}, {2, 3e-16, 5}, false},
        {{1, 0, 5}, {2, 0, std::nextafter(5.0, 6.0)}, false},
        {{1, 0, 0}, {2, 0, 1e-300}, false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.same, zkVertex2D::isSamePlace(c.a, c.b)) << c.b.getX() << " " << c.b.getY();
        EXPECT_EQ(c.same, zkVertex2D::isSamePlace(c.b, c.a)) << c.b.getX() << " " << c.b.getY();
    }
    // Ids 2 and 5 share the place of id 1. Comparing x exactly would sort id 2, at x = 1e-17,
    // behind id 3 at (0, 2) and away from its twin, yet it has to go as well.
    std::vector<zkVertex2D> list = {{1, 0, 1}, {2, 1e-17, 1}, {3, 0, 2}, {4, 1, 1}, {5, 0, 1}};
    zkVertex2D::mergeSort(list, 0, list.size());
    zkVertex2D::keepFirstAtEachPlace(list);
    std::vector<uint32_t> ids;
    for (zkVertex2D const& v : list)
        ids.push_back(v.getID());
    EXPECT_EQ((std::vector<uint32_t>{1, 3, 4}), ids);
}

TEST(zkVertex2D, RandomVerticesLieInTheRectangleNumberedFromOne)
{
    std::srand(11);
    // The rectangle is given as x, y, width and height, so the upper limits are 10 + 30 = 40 and
    // 20 + 40 = 60.
    auto vertices = zkVertex2D::createRandomVertices(50, zkGRAPH::zkRect2D(10, 20, 30, 40));
    ASSERT_EQ(50u, vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_EQ(i + 1, vertices[i].getID());
        EXPECT_GE(vertices[i].getX(), 10.0);
        EXPECT_LE(vertices[i].getX(), 40.0);
        EXPECT_GE(vertices[i].getY(), 20.0);
        EXPECT_LE(vertices[i].getY(), 60.0);
    }
    EXPECT_EQ("3 2 7", std::string(zkVertex2D(3, 2, 7).toString("%1 %2 %3").getStringSTL()));
}

TEST(zkQuadEdge, AFreshEdgeFollowsTheEdgeAlgebra)
{
    zkVertex2D const a(1, 0, 0), b(2, 1, 0);
    zkQuadEdge* e = zkQuadEdge::makeEdge(&a, &b);
    EXPECT_EQ(e, e->rot()->rot()->rot()->rot());
    EXPECT_EQ(e, e->sym()->sym());
    EXPECT_EQ(e->rot()->rot()->rot(), e->rotSym());
    // An edge joined to nothing is its own successor around its origin, and walking its left face
    // runs to the far end and back along the other direction.
    EXPECT_EQ(e, e->oNext());
    EXPECT_EQ(e->sym(), e->lNext());
    EXPECT_EQ(e->sym(), e->rPrev());
    EXPECT_EQ(1u, e->orig()->getID());
    EXPECT_EQ(2u, e->dest()->getID());
    EXPECT_EQ(nullptr, e->left());
    zkVertex2D const above(3, 0.5, 1), below(4, 0.5, -1);
    EXPECT_TRUE(e->isToTheLeft(&above));
    EXPECT_TRUE(e->isToTheRight(&below));
    EXPECT_FALSE(zkQuadEdge::isToTheRight(e, &above));

    // Joined into a triangle, every left walk has three steps.
    zkVertex2D const c(5, 0, 1);
    zkQuadEdge* f = zkQuadEdge::makeEdge(&b, &c);
    // The splice joins the two edges at b, and connect then adds the closing edge from the end of
    // f, which is c, to the start of e, which is a.
    zkQuadEdge::splice(e->sym(), f);
    zkQuadEdge* g = zkQuadEdge::connect(f, e);
    EXPECT_EQ(e, e->lNext()->lNext()->lNext());
    EXPECT_EQ(5u, g->orig()->getID());
    EXPECT_EQ(1u, g->dest()->getID());
    // Removing takes the edge out of the rings but keeps its record, which can still be read
    // afterwards. Freeing is a separate step, done below for each edge made here.
    zkQuadEdge::remove(g);
    EXPECT_EQ(g, g->oNext());
    zkQuadEdge::deleteEdge(e);
    zkQuadEdge::deleteEdge(f);
    zkQuadEdge::deleteEdge(g);
}

TEST(zkQuadEdge, OperatorsOnMissingEdgesThrowNullPointer)
{
    // This edge has no end points, so the side tests throw although the edge itself exists; the
    // first three cases pass null edges instead.
    zkQuadEdge* bare = zkQuadEdge::makeEdge();
    zkVertex2D const v(1, 0, 0);
    struct Case {
        // Name and line tell apart the static and the member forms of the side tests, which share
        // a name. The numbers are those the exceptions report and are compared exactly.
        char const* function;
        unsigned long line;
        void (*call)(zkQuadEdge*, zkVertex2D const*);
    };
    Case const cases[] = {
        {"splice", 170, [](zkQuadEdge* e, zkVertex2D const*) { zkQuadEdge::splice(e, nullptr); }},
        {"connect", 148, [](zkQuadEdge*, zkVertex2D const*) { zkQuadEdge::connect(nullptr, nullptr); }},
        {"remove", 186, [](zkQuadEdge*, zkVertex2D const*) { zkQuadEdge::remove(nullptr); }},
        {"isToTheRight", 197, [](zkQuadEdge* e, zkVertex2D const* p) { zkQuadEdge::isToTheRight(e, p); }},
        {"isToTheLeft", 207, [](zkQuadEdge* e, zkVertex2D const* p) { zkQuadEdge::isToTheLeft(e, p); }},
        {"isToTheRight", 402, [](zkQuadEdge* e, zkVertex2D const* p) { e->isToTheRight(p); }},
        {"isToTheLeft", 412, [](zkQuadEdge* e, zkVertex2D const* p) { e->isToTheLeft(p); }},
    };
    for (Case const& c : cases) {
        try {
            c.call(bare, &v);
            // A non-fatal failure, so that the remaining cases still run when one does not throw.
            ADD_FAILURE() << c.function << " did not throw";
        } catch (zkGRAPH::zkException const& e) {
            EXPECT_EQ(zkGRAPH::zkErrorConstants::kNullPointer, e.getErrorID());
            EXPECT_STREQ(c.function, e.getFunctionName());
            EXPECT_EQ(c.line, e.getLineNumber());
        }
    }
    zkQuadEdge::deleteEdge(bare);
}

TEST(zkDelaunay, ASquareGivesTwoTrianglesWithOneDiagonal)
{
    auto delaunay = triangulated({0, 1, 1, 0}, {0, 0, 1, 1});
    EXPECT_EQ(5u, delaunay->getNumOfEdges());
    auto triangles = trianglesOf(*delaunay);
    ASSERT_EQ(2u, triangles.size());
    EXPECT_NEAR(1.0, area(triangles[0]) + area(triangles[1]), 1e-12);
    auto triples = idTriples(triangles);
    // The four corners lie on one circle, so both diagonals satisfy the Delaunay condition and
    // either result is accepted.
    bool const diagonal13 = triples == std::set<std::array<uint32_t, 3>>{{1, 2, 3}, {1, 3, 4}};
    bool const diagonal24 = triples == std::set<std::array<uint32_t, 3>>{{1, 2, 4}, {2, 3, 4}};
    EXPECT_TRUE(diagonal13 || diagonal24);
}

TEST(zkDelaunay, SmallAndDegenerateSetsGiveTheirEdges)
{
    struct Case {
        char const* name;
        std::vector<double> x, y;
        uint32_t edges;
        std::size_t triangles;
    };
    // n distinct collinear points give n - 1 edges and no triangle. Coincident points count once:
    // the six points of the doubled square leave four, with 5 edges and 2 triangles.
    Case const cases[] = {
        {"none", {}, {}, 0, 0},
        {"one", {3}, {4}, 0, 0},
        {"two", {0, 1}, {0, 1}, 1, 0},
        {"three collinear", {0, 2, 1}, {0, 2, 1}, 2, 0},
        {"three in clockwise order", {0, 1, 2}, {0, 1, 0}, 3, 1},
        {"three counter-clockwise", {0, 1, 2}, {0, -1, 0}, 3, 1},
        {"five collinear", {4, 0, 3, 1, 2}, {0, 0, 0, 0, 0}, 4, 0},
        {"vertical line", {1, 1, 1, 1}, {3, 0, 2, 1}, 3, 0},
        {"all in one place", {2, 2, 2}, {5, 5, 5}, 0, 0},
        {"a square twice over", {0, 1, 1, 0, 1, 0}, {0, 0, 1, 1, 1, 0}, 5, 2},
        {"a pair and a twin", {0, 5, 0}, {0, 5, 0}, 1, 0},
    };
    for (Case const& c : cases) {
        auto delaunay = triangulated(c.x, c.y);
        EXPECT_EQ(c.edges, delaunay->getNumOfEdges()) << c.name;
        EXPECT_EQ(c.triangles, trianglesOf(*delaunay).size()) << c.name;
    }
}

TEST(zkDelaunay, CoincidentPointsKeepTheFirstInInputOrder)
{
    auto delaunay = triangulated({1, 0, 1, 0, 0}, {1, 0, 1, 1, 0});
    std::vector<uint32_t> ids;
    for (zkVertex2D const& v : delaunay->getVertices())
        ids.push_back(v.getID());
    // Ids 3 and 5 repeat the places of 1 and 2 and are dropped. The rest is sorted by x and then
    // y: (0, 0), (0, 1), (1, 1).
    EXPECT_EQ((std::vector<uint32_t>{2, 4, 1}), ids);
    EXPECT_EQ(3u, delaunay->getNumOfEdges());
}

TEST(zkDelaunay, RandomSetsAreDelaunayAndTileTheirHull)
{
    std::srand(2026);
    for (uint32_t count : {4u, 7u, 40u, 300u}) {
        zkDelaunay delaunay;
        delaunay.test(count, zkGRAPH::zkRect2D(-50, 10, 200, 100));
        auto const& vertices = delaunay.getVertices();
        auto triangles = trianglesOf(delaunay);
        double sum = 0.0;
        for (Triangle const& t : triangles) {
            sum += area(t);
            for (zkVertex2D const& v : vertices) {
                // The corners are skipped by id, and each other vertex is tested against the
                // circle, which is the Delaunay condition in full. The cost grows with triangles
                // times vertices, so the counts stay small.
                bool const corner = v.getID() == t[0].getID() || v.getID() == t[1].getID() ||
                                    v.getID() == t[2].getID();
                if (!corner) {
                    ASSERT_FALSE(zkVertex2D::isWithinCircle(&t[0], &t[1], &t[2], &v))
                        << count << " points: " << v.getID() << " inside a circumcircle";
                }
            }
        }
        // Gaps would make the sum too small and overlaps too large. The tolerance scales with the
        // hull's area.
        EXPECT_NEAR(hullArea(vertices), sum, 1e-6 * hullArea(vertices)) << count;
        // Euler: a triangulation of n points with h on the hull has 3n - 3 - h edges and
        // 2n - 2 - h triangles.
        EXPECT_EQ(delaunay.getNumOfEdges(), triangles.size() + vertices.size() - 1) << count;
    }
}

// Past the first block of edge records, and with the records of removed edges made again: the
// triangulation still tiles its hull, and every edge between two triangles is locally Delaunay
// (each opposite corner outside the other triangle's circle), which a record shared by two live
// edges would break.
TEST(zkDelaunay, ManyPointsKeepEveryEdgeLocallyDelaunay)
{
    std::srand(133);
    zkDelaunay delaunay;
    delaunay.test(6000, zkGRAPH::zkRect2D(-2, -2, 4, 4));
    auto const& vertices = delaunay.getVertices();
    auto triangles = trianglesOf(delaunay);
    double sum = 0.0;
    for (Triangle const& t : triangles)
        sum += area(t);
    EXPECT_NEAR(hullArea(vertices), sum, 1e-9 * hullArea(vertices));
    EXPECT_EQ(delaunay.getNumOfEdges(), triangles.size() + vertices.size() - 1);
    // Holds both directions of each edge, so an edge listed twice, or in reverse, fails the
    // insertion.
    std::set<zkQuadEdge const*> records;
    for (uint32_t i = 0; i < delaunay.getNumOfEdges(); ++i) {
        zkQuadEdge* e = delaunay.getEdge(i);
        ASSERT_TRUE(records.insert(e).second && records.insert(e->sym()).second) << i;
        zkQuadEdge* left = e->lNext();
        zkQuadEdge* right = e->sym()->lNext();
        // Skips edges that lack a three-edged face on either side, such as those on the hull,
        // since they have no pair of opposite corners to compare.
        if (left->lNext()->lNext() != e || right->lNext()->lNext() != e->sym())
            continue;
        // left starts at the end of e, so its destination is the corner opposite e; right does the
        // same for the reversed edge.
        zkVertex2D const* l = left->dest();
        zkVertex2D const* r = right->dest();
        // A three-edged outer face would pass the step count, but its corners turn the wrong way.
        if (!zkVertex2D::isCounterClockwise(*e->orig(), *e->dest(), *l) ||
            !zkVertex2D::isCounterClockwise(*e->dest(), *e->orig(), *r))
            continue;
        // If this holds across each inner edge, the whole triangulation is Delaunay, so 6000
        // points need no test of every vertex against every circle.
        EXPECT_FALSE(zkVertex2D::isWithinCircle(e->orig(), e->dest(), l, r)) << i;
    }
}

TEST(zkDelaunay, PointsAreNumberedInInputOrderAndAShortYListStopsFirst)
{
    auto delaunay = triangulated({5, 1, 3}, {0, 0, 4});
    std::vector<uint32_t> ids;
    for (zkVertex2D const& v : delaunay->getVertices())
        ids.push_back(v.getID());
    EXPECT_EQ((std::vector<uint32_t>{2, 3, 1}), ids);

    zkDelaunay shortY;
    std::vector<std::vector<int32_t>> rings{{1, -1}};
    // The third x has no y. The call must throw before it makes an edge or touches the caller's
    // rings.
    EXPECT_THROW(shortY.triangulate({0, 1, 2}, {0, 1}, rings), std::out_of_range);
    EXPECT_EQ(0u, shortY.getNumOfEdges());
    EXPECT_EQ((std::vector<int32_t>{1, -1}), rings[0]);
}

TEST(zkDelaunay, TheDumpListsEachFaceOnce)
{
    auto facesIn = [](zkDelaunay const& delaunay) {
        std::string text = delaunay
                               .serialize(zkGRAPH::zkSerialize::kTargetDebug,
                                          zkGRAPH::zkSerialize::kAddVariablesOnly,
                                          zkGRAPH::zkSerialize::kAddAllSubLevels, 0, "")
                               .getStringSTL();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1) {
            std::string line = text.substr(start, end - start);
            int a, b, c;
            char rest;
            // A line counts when it holds three integers and nothing more: any further character
            // is read into rest and raises the result to 4.
            if (std::sscanf(line.c_str(), "%d %d %d%c", &a, &b, &c, &rest) == 3)
                lines.push_back(line);
        }
        return lines;
    };
    auto triangle = triangulated({0, 4, 0}, {0, 0, 3});
    auto first = facesIn(*triangle);
    EXPECT_EQ(2u, first.size()) << "the triangle and the outer face";
    // The dump marks the faces it lists even though the triangulation is const here, so a second
    // dump of the same object shows none.
    EXPECT_TRUE(facesIn(*triangle).empty()) << "listed faces stay marked";

    EXPECT_TRUE(facesIn(*triangulated({0, 1}, {0, 1})).empty());
    // The outer face of the square has four edges, so the two triangles are what remains.
    EXPECT_EQ(2u, facesIn(*triangulated({0, 1, 1, 0}, {0, 0, 1, 1})).size());
}
