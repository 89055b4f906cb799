// The mesh's own triangulation: the Delaunay triangles of its vertices, the rings read from
// them (open at the hull, closed inside, turning the sample's way), coincident vertices left
// out and sets without a triangle refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "zkContourMesh.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkVertex2D.h"

using zkGRAPH::zkContourMesh;
using zkGRAPH::zkPoint2D;
using zkGRAPH::zkVertex2D;

namespace {

// A fixed sequence of points in [0, 1000) x [0, 1000), the same on every machine.
std::vector<zkPoint2D> scatteredPoints(std::size_t count, uint32_t seed)
{
    // The unsigned state wraps modulo 2^32, which the language defines, so a seed gives the same
    // sequence with every compiler.
    uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, and 16777216 is 2^24, so the quotient stays below 1
        // and a coordinate below 1000.
        return static_cast<double>(state >> 8) / 16777216.0 * 1000.0;
    };
    std::vector<zkPoint2D> points;
    for (std::size_t i = 0; i < count; ++i) {
        // x is drawn in a statement of its own because C++ leaves the order of evaluating two
        // arguments open; with two calls to next() in one argument list, x and y could swap
        // between compilers.
        double const x = next();
        points.emplace_back(x, next());
    }
    return points;
}

// Points are stored row by row, so column c of row r has index r * columns + c: with 6 columns,
// index 8 is column 2 of row 1, at (20, 10).
std::vector<zkPoint2D> gridPoints(int columns, int rows)
{
    std::vector<zkPoint2D> points;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            points.emplace_back(10.0 * c, 10.0 * r);
    return points;
}

// A grid as axes place it in a drawing: steps that are no round numbers, y pointing down,
// every coordinate rounded to a float.
std::vector<zkPoint2D> placedGridPoints(int columns, int rows)
{
    // Each column shares one rounded x and each row one rounded y, so the outer sides stay exactly
    // straight and hullOf finds the points between the corners, although the steps themselves are
    // rounded unevenly.
    std::vector<zkPoint2D> points;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            points.emplace_back(static_cast<float>(31.7 + 29.43 * c), static_cast<float>(453.2 - 26.61 * r));
    return points;
}

// Turns a mesh index into a vertex with its coordinates as the mesh holds them. The ID is the
// index plus one, so different indices have different IDs. The index must be a real one: the -1
// that ends an open ring would become a huge subscript, which is why the loops over rings stop
// before it.
zkVertex2D vertexOf(zkContourMesh const& mesh, int32_t i)
{
    auto const k = static_cast<std::size_t>(i);
    return zkVertex2D(static_cast<uint32_t>(i + 1), mesh.getVerticesX()[k], mesh.getVerticesY()[k]);
}

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn with y
// pointing up, zero on one line. For (0, 0), (1, 0), (0, 1) it is 1.
double cross(zkPoint2D const& o, zkPoint2D const& a, zkPoint2D const& b)
{
    return (a.getX() - o.getX()) * (b.getY() - o.getY()) -
           (a.getY() - o.getY()) * (b.getX() - o.getX());
}

// The indices of the points on the hull's boundary, those between two corners included.
std::set<int32_t> hullOf(std::vector<zkPoint2D> const& points)
{
    // Sorts the indices by x, then y, and walks them once in each direction, dropping points that
    // make a right turn: the first walk gives the lower side of the hull, the second the upper.
    std::vector<int32_t> order(points.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int32_t>(i);
    auto const at = [&](int32_t i) { return points[static_cast<std::size_t>(i)]; };
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return at(a).getX() < at(b).getX() || (at(a).getX() == at(b).getX() && at(a).getY() < at(b).getY());
    });
    std::vector<int32_t> chain;
    // A generic lambda, since the forward and the reverse iterators have different types.
    auto walk = [&](auto first, auto last) {
        // The second walk appends to the same chain; base keeps it from popping points that the
        // first walk has settled.
        std::size_t const base = chain.size();
        for (auto it = first; it != last; ++it) {
            // The comparison is strict so that points on a straight side stay. With <= only the
            // corners would remain, and the triangle counts expected for grids would be wrong.
            while (chain.size() >= base + 2 &&
                   cross(at(chain[chain.size() - 2]), at(chain.back()), at(*it)) < 0)
                chain.pop_back();
            chain.push_back(*it);
        }
    };
    walk(order.begin(), order.end());
    walk(order.rbegin(), order.rend());
    // Both walks hold the first and the last point of the order; the set keeps one of each, so its
    // size is the number of boundary points.
    return {chain.begin(), chain.end()};
}

// Runs the whole sequence from vertices to triangles in the constructor. Points without a triangle
// make triangulate() throw, so a test never goes on with a half-built mesh.
struct Triangulated {
    zkContourMesh mesh;
    explicit Triangulated(std::vector<zkPoint2D> const& points)
    {
        mesh.setVertices(points);
        mesh.triangulate();
        mesh.calculateEdges();
        mesh.calculateTriangles();
    }
};

} // namespace

// The two halves of the proof belong together: the counts show that no triangle is lacking, the
// empty circles that the triangles are the Delaunay ones.
TEST(zkContourMeshTriangulation, RandomPointsGiveDelaunayTrianglesThatTileTheHull)
{
    for (std::size_t count : {5u, 60u, 700u}) {
        std::vector<zkPoint2D> const points = scatteredPoints(count, static_cast<uint32_t>(count));
        Triangulated t(points);
        std::size_t const hull = hullOf(points).size();
        // Euler for n points, h of them on the hull: 2n - 2 - h triangles, 3n - 3 - h edges.
        ASSERT_EQ(2 * count - 2 - hull, t.mesh.getTriangles().size()) << count;
        // Four corners round one inner point, for example, have n = 5 and h = 4, which gives 4
        // triangles and 8 edges.
        EXPECT_EQ(3 * count - 3 - hull, t.mesh.getEdges().size()) << count;
        for (auto const& triangle : t.mesh.getTriangles()) {
            std::vector<int32_t> const& c = triangle.mVertices;
            zkVertex2D const a = vertexOf(t.mesh, c[0]), b = vertexOf(t.mesh, c[1]),
                             d = vertexOf(t.mesh, c[2]);
            ASSERT_TRUE(zkVertex2D::isCounterClockwise(a, b, d)) << count;
            for (std::size_t v = 0; v < count; ++v) {
                zkVertex2D const p = vertexOf(t.mesh, static_cast<int32_t>(v));
                // The corners lie on the circle itself, where rounding could decide either way, so
                // they are skipped by ID.
                if (p.getID() == a.getID() || p.getID() == b.getID() || p.getID() == d.getID())
                    continue;
                ASSERT_FALSE(zkVertex2D::isWithinCircle(&a, &b, &d, &p))
                    << count << " points: " << v << " lies inside the circle of a triangle";
            }
        }
    }
}

// On a grid the hull has points between its corners: their rings are open too. Every two
// consecutive neighbours make a triangle that turns counter-clockwise, as the sample's do.
TEST(zkContourMeshTriangulation, HullRingsAreOpenAndEndInMinusOneInnerRingsAreClosed)
{
    struct Case {
        std::string name;
        std::vector<zkPoint2D> points;
    } const cases[] = {
        {"scattered", scatteredPoints(200, 7)},
        {"grid", gridPoints(6, 4)},
        {"grid placed in a drawing", placedGridPoints(21, 17)},
        {"the sample's points", zkContourMesh().getTestVertices()},
    };
    for (Case const& c : cases) {
        Triangulated t(c.points);
        std::set<int32_t> const hull = hullOf(c.points);
        // The 6 x 4 grid has 24 points, 16 of them on the boundary: 48 - 2 - 16 = 30 triangles,
        // two for each of its 15 cells.
        EXPECT_EQ(2 * c.points.size() - 2 - hull.size(), t.mesh.getTriangles().size()) << c.name;
        zkContourMesh::Rings const& rings = t.mesh.getNeighborVertices();
        ASSERT_EQ(c.points.size(), rings.size()) << c.name;
        for (std::size_t v = 0; v < rings.size(); ++v) {
            auto const i = static_cast<int32_t>(v);
            std::vector<int32_t> const& ring = rings[v];
            // The shortest ring belongs to a hull corner with a single triangle: two neighbours
            // and -1. The assertion also keeps the subscript ring.size() - 2 below in range.
            ASSERT_GE(ring.size(), 3u) << c.name << " vertex " << v;
            if (hull.count(i) != 0) {
                EXPECT_EQ(-1, ring.back()) << c.name << " vertex " << v;
                EXPECT_EQ(1, hull.count(ring.front())) << c.name << " vertex " << v;
                // The entry before -1 is the last real neighbour. An open ring starts and ends
                // along the boundary, so both end neighbours must be hull points.
                EXPECT_EQ(1, hull.count(ring[ring.size() - 2])) << c.name << " vertex " << v;
            } else {
                // The first neighbour is repeated at the end, so the loop over consecutive pairs
                // below also checks the triangle that closes the ring.
                EXPECT_EQ(ring.front(), ring.back()) << c.name << " vertex " << v;
                EXPECT_EQ(ring.end(), std::find(ring.begin(), ring.end(), -1)) << c.name << " vertex " << v;
            }
            for (std::size_t k = 0; k + 1 < ring.size() && ring[k + 1] != -1; ++k)
                EXPECT_TRUE(zkVertex2D::isCounterClockwise(vertexOf(t.mesh, i), vertexOf(t.mesh, ring[k]),
                                                           vertexOf(t.mesh, ring[k + 1])))
                    << c.name << " vertex " << v << " at " << k;
        }
    }
    // The sample's own rings turn the same way.
    zkContourMesh sample;
    // vertexOf reads coordinates from the mesh, so the sample's vertices must be set even though
    // nothing is triangulated here.
    sample.setVertices(sample.getTestVertices());
    zkContourMesh::Rings const rings = sample.getTestNeighborVertices();
    for (std::size_t v = 0; v < rings.size(); ++v)
        for (std::size_t k = 0; k + 1 < rings[v].size() && rings[v][k + 1] != -1; ++k)
            EXPECT_TRUE(zkVertex2D::isCounterClockwise(vertexOf(sample, static_cast<int32_t>(v)),
                                                       vertexOf(sample, rings[v][k]),
                                                       vertexOf(sample, rings[v][k + 1])));
}

// Told to turn clockwise, the triangulation gives each ring the other way round, an open one
// still ending in -1.
TEST(zkContourMeshTriangulation, ClockwiseRingsAreTheCounterClockwiseOnesReversed)
{
    // Either diagonal of a grid square meets the Delaunay rule, so the grid also checks that both
    // turns choose the same one; otherwise the rings would differ in more than their order.
    for (std::vector<zkPoint2D> const& points : {scatteredPoints(60, 3), gridPoints(5, 4)}) {
        zkContourMesh counter, clockwise;
        counter.setVertices(points);
        clockwise.setVertices(points);
        counter.triangulate();
        clockwise.triangulate(zkContourMesh::RingTurn::kClockwise);
        zkContourMesh::Rings const& a = counter.getNeighborVertices();
        zkContourMesh::Rings const& b = clockwise.getNeighborVertices();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t v = 0; v < a.size(); ++v) {
            std::vector<int32_t> expected = a[v];
            bool const open = expected.back() == -1;
            // An open ring {4, 9, 2, -1} becomes {2, 9, 4, -1}, a closed one {4, 9, 2, 4} becomes
            // {4, 2, 9, 4}.
            std::reverse(expected.begin(), open ? expected.end() - 1 : expected.end());
            EXPECT_EQ(expected, b[v]) << "vertex " << v;
            // The two neighbours are passed in swapped order, so a clockwise ring passes the
            // counter-clockwise test.
            for (std::size_t k = 0; k + 1 < b[v].size() && b[v][k + 1] != -1; ++k)
                EXPECT_TRUE(zkVertex2D::isCounterClockwise(vertexOf(clockwise, static_cast<int32_t>(v)),
                                                           vertexOf(clockwise, b[v][k + 1]),
                                                           vertexOf(clockwise, b[v][k])))
                    << "vertex " << v << " at " << k;
        }
    }
}

// A vertex where an earlier one lies is left out of the mesh: its ring is -1 alone, and the
// rest is the mesh of the distinct vertices.
TEST(zkContourMeshTriangulation, CoincidentVerticesAreOneVertexTheFirst)
{
    std::vector<zkPoint2D> const distinct = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {4, 6}};
    std::vector<zkPoint2D> twice = distinct;
    // Inserted in the middle, the inner point comes before its twin and shifts the later corners
    // by one. The indices of the two meshes therefore differ, and only their counts are compared.
    twice.insert(twice.begin() + 2, zkPoint2D(4, 6));
    twice.push_back(zkPoint2D(0, 0));
    twice.push_back(zkPoint2D(10, 10));
    Triangulated once(distinct);
    Triangulated again(twice);
    EXPECT_EQ(once.mesh.getTriangles().size(), again.mesh.getTriangles().size());
    EXPECT_EQ(once.mesh.getEdges().size(), again.mesh.getEdges().size());
    zkContourMesh::Rings const& rings = again.mesh.getNeighborVertices();
    // Left-out vertices keep their place in the list, so a ring's index is still its vertex's
    // index.
    ASSERT_EQ(twice.size(), rings.size());
    // Vertex 5 repeats vertex 2 at (4, 6), 6 and 7 repeat 0 and 3.
    for (std::size_t v : {5u, 6u, 7u})
        EXPECT_EQ((std::vector<int32_t>{-1}), rings[v]) << v;
    for (std::size_t v : {0u, 1u, 2u, 3u, 4u})
        EXPECT_GE(rings[v].size(), 3u) << v;
    for (auto const& ring : rings)
        for (int32_t n : ring)
            EXPECT_TRUE(n == -1 || n < 5) << "a ring names a left-out vertex";
    // The inner point, vertex 2, is surrounded by the four corners.
    EXPECT_EQ(5u, rings[2].size());
    // Five entries are the four corners and the first of them again, the closed form of an inner
    // ring.
    EXPECT_EQ(rings[2].front(), rings[2].back());
}

TEST(zkContourMeshTriangulation, SetsWithoutATriangleAreRefusedAndKeepTheirRings)
{
    struct Case {
        std::string name;
        std::vector<zkPoint2D> points;
    } const cases[] = {
        {"none", {}},
        {"one", {{3, 4}}},
        {"two", {{0, 0}, {5, 1}}},
        {"two and a twin", {{0, 0}, {5, 1}, {0, 0}}},
        {"all in one place", {{2, 5}, {2, 5}, {2, 5}}},
        {"three on a line", {{0, 0}, {2, 2}, {1, 1}}},
        {"five on a row", {{4, 0}, {0, 0}, {3, 0}, {1, 0}, {2, 0}}},
        {"a column", {{1, 3}, {1, 0}, {1, 2}, {1, 1}}},
    };
    for (Case const& c : cases) {
        zkContourMesh mesh;
        mesh.setVertices(c.points);
        // The sets have at most five points, so 7 is no index a triangulation of them could write:
        // any ring that was touched shows.
        zkContourMesh::Rings const before(c.points.size(), std::vector<int32_t>{7});
        mesh.setNeighborVertices(before);
        try {
            mesh.triangulate();
            ADD_FAILURE() << c.name << ": triangulated";
        } catch (zkGRAPH::zkException const& e) {
            EXPECT_EQ(zkGRAPH::zkErrorConstants::kNotEnoughData, e.getErrorID()) << c.name;
        }
        // Compared after the exception, this demands that a refused call leaves the earlier rings
        // as they were, not cleared or partly filled.
        EXPECT_EQ(before, mesh.getNeighborVertices()) << c.name;
    }
}

