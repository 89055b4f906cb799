/*
 * Derives the edges and triangles of a contour mesh from vertex positions and neighbour rings, and
 * can write the mesh out as text. Rings are supplied by the caller or made by triangulate;
 * calculateEdges and calculateTriangles then read them independently of each other, so either may
 * run first. Both work in two passes: the first creates the items and records them in a hash table
 * by vertex pair, the second links neighbours through that table. Nothing is refreshed
 * automatically, so both must be run again after the rings change.
 */
#include "zkContourMesh.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "zkDelaunay.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStringUtils.h"
#include "zkVertex2D.h"

namespace zkGRAPH {

namespace {

char const* const kMeshSourceName = "zkContourMesh";

// Edges and triangles are found by the pair of their vertex numbers; 64 bits hold any pair.
uint64_t keyOf(int32_t p, int32_t q)
{
    // The step through uint32_t prevents sign extension: a q of -1 widened directly would
    // overwrite the half that holds p. Order counts: (1, 2) gives 0x100000002, (2, 1) gives
    // 0x200000001.
    return (static_cast<uint64_t>(static_cast<uint32_t>(p)) << 32) | static_cast<uint32_t>(q);
}

// The same key for both directions, since the two triangles beside a side may name its ends in
// opposite order.
uint64_t sideKey(int32_t a, int32_t b)
{
    return a < b ? keyOf(a, b) : keyOf(b, a);
}

// A map from vertex pairs to two numbers, in one array probed linearly: the mesh of 10,000
// points looks up some 60,000 sides, and the nodes and buckets of a node-based map cost more in
// allocations and cache misses than the rest of the triangles. Keys of pairs of vertices, never
// negative, leave kFree for empty slots; nothing is ever taken out.
class PairTable {
public:
    using Value = std::pair<int32_t, int32_t>;

    explicit PairTable(std::size_t expected)
    {
        // The size must be a power of two, because find wraps with a bit mask. An expected count
        // of 30 goes 16, 32, 64 and stops, leaving at least half the slots free.
        std::size_t size = 16;
        while (size < 2 * expected)
            size *= 2;
        mSlots.assign(size, Slot{kFree, {0, 0}});
    }

    // The value of key, made {0, 0} when the key is new; fresh tells which.
    Value& at(uint64_t key, bool& fresh)
    {
        // Growing before the search keeps the table at most half full, which guarantees find a
        // free slot to stop at. With 16 slots, the call made when 8 keys are held doubles it. A
        // reference returned earlier is invalid after such growth.
        if (2 * (mCount + 1) > mSlots.size())
            grow();
        Slot& slot = mSlots[find(key)];
        fresh = slot.key == kFree;
        if (fresh) {
            slot.key = key;
            ++mCount;
        }
        return slot.value;
    }

    // Never inserts or grows, so pointers from it last until at() next enlarges the table.
    Value* lookUp(uint64_t key)
    {
        Slot& slot = mSlots[find(key)];
        return slot.key == kFree ? nullptr : &slot.value;
    }
    // The cast only lets both overloads share one body; the other one modifies nothing itself.
    Value const* lookUp(uint64_t key) const { return const_cast<PairTable*>(this)->lookUp(key); }

private:
    // Equals keyOf(-1, -1), a pair that must therefore never be stored.
    static constexpr uint64_t kFree = ~uint64_t(0);
    struct Slot {
        uint64_t key;
        Value value;
    };

    // The slot that holds key, or the free slot where it belongs. Ends only because the table is
    // never full.
    std::size_t find(uint64_t key) const
    {
        std::size_t const mask = mSlots.size() - 1;
        // The low half of the product depends on the second vertex alone, so the high half is
        // taken to let both vertices affect the slot.
        std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
        while (mSlots[i].key != kFree && mSlots[i].key != key)
            i = (i + 1) & mask;
        return i;
    }

    void grow()
    {
        std::vector<Slot> old(2 * mSlots.size(), Slot{kFree, {0, 0}});
        // After the swap mSlots is the empty, doubled array and old has the entries. The order
        // matters, as find must use the new mask; mCount stays, since the same keys are put back.
        old.swap(mSlots);
        for (Slot const& slot : old)
            if (slot.key != kFree)
                mSlots[find(slot.key)] = slot;
    }

    std::vector<Slot> mSlots;
    std::size_t mCount = 0;
};

// An empty ring is refused because calculateEdges reads its last entry and length. A vertex
// without neighbours must carry the single entry -1, which passes here and yields no edge or
// triangle.
std::vector<int32_t> const& ringOf(zkContourMesh::Rings const& rings, std::size_t i)
{
    std::vector<int32_t> const& ring = rings.at(i);
    if (ring.empty())
        throw std::out_of_range("zkContourMesh: a vertex without a neighbour ring");
    return ring;
}


} // namespace

zkContourMesh::zkContourMesh() = default;

// Only stores the input; edges and triangles stay empty until the calculate methods are called.
zkContourMesh::zkContourMesh(std::vector<double> const& x, std::vector<double> const& y)
    : mVerticesX(x), mVerticesY(y)
{
}

zkContourMesh::zkContourMesh(std::vector<double> const& x, std::vector<double> const& y,
                             Rings const& rings)
    : mVerticesX(x), mVerticesY(y), mNeighborVertices(rings)
{
}

zkContourMesh::zkContourMesh(std::vector<zkPoint2D> const& points)
{
    setVertices(points);
}

zkContourMesh::zkContourMesh(std::vector<zkPoint2D> const& points, Rings const& rings)
    : mNeighborVertices(rings)
{
    setVertices(points);
}

zkContourMesh::~zkContourMesh() = default;

void zkContourMesh::setVertices(std::vector<double> const& x, std::vector<double> const& y)
{
    mVerticesX = x;
    mVerticesY = y;
}

void zkContourMesh::setVertices(std::vector<zkPoint2D> const& points)
{
    // Sized first, because assignVertices writes only into places that already exist.
    mVerticesX.assign(points.size(), 0.0);
    mVerticesY.assign(points.size(), 0.0);
    assignVertices(points);
}

// Moves vertices without changing their number, so rings, edges and triangles keep their meaning
// as indices. More points than vertices throws std::out_of_range after the earlier ones are
// written; fewer leave the remaining vertices where they were.
void zkContourMesh::assignVertices(std::vector<zkPoint2D> const& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        mVerticesX.at(i) = points[i].getX();
        mVerticesY.at(i) = points[i].getY();
    }
}

void zkContourMesh::triangulate(RingTurn turn)
{
    if (zkVertex2D::isOnOneLineWithinRounding(mVerticesX, mVerticesY))
        throw zkException(zkErrorConstants::kNotEnoughData, __LINE__, "triangulate",
                          kMeshSourceName, zkDictionary());
    zkDelaunay delaunay;
    delaunay.triangulate(mVerticesX, mVerticesY, mNeighborVertices);
    // Filled apart from the member, which is replaced only at the end, once nothing can fail any
    // more.
    Rings rings;
    if (!delaunay.getNeighborRings(mVerticesX.size(), rings))
        throw zkException(zkErrorConstants::kNotEnoughData, __LINE__, "triangulate",
                          kMeshSourceName, zkDictionary());
    // Each ring the other way round, an open one still ending in -1.
    if (turn == RingTurn::kClockwise) {
        for (std::vector<int32_t>& ring : rings) {
            // The -1 must stay last because it marks the border: 9, 8, 7, 2, 0, -1 becomes 0, 2,
            // 7, 8, 9, -1. A closed ring is reversed whole and still begins and ends with the same
            // vertex.
            bool const open = !ring.empty() && ring.back() == -1;
            std::reverse(ring.begin(), open ? ring.end() - 1 : ring.end());
        }
    }
    // Edges and triangles computed from the former rings are left as they are; the caller
    // recomputes them.
    mNeighborVertices = std::move(rings);
}

// The vertex edge lists of getNeighborEdge, searched for the first edge from lo to hi, are kept
// as a table of that first edge for each pair: the lists' searches read edges all over memory.
void zkContourMesh::calculateEdges()
{
    // Cleared up front, so an exception further down leaves a partial list, not the former one.
    mEdges.clear();
    std::size_t const vertexCount = mVerticesX.size();
    PairTable firstEdges(3 * vertexCount);
    bool fresh = false;
    for (std::size_t v = 0; v < mNeighborVertices.size(); ++v) {
        auto const i = static_cast<int32_t>(v);
        std::vector<int32_t> const& ring = ringOf(mNeighborVertices, v);
        std::size_t const m = ring.size();
        // The last entry is skipped: it is either the first one repeated or -1. This also means
        // ring[j + 1] always exists.
        for (std::size_t j = 0; j + 1 < m; ++j) {
            int32_t const n = ring[j];
            // Both ends list the edge, so only the lower vertex creates it. This also drops a
            // stray -1, keeping negative numbers out of the keys.
            if (i > n)
                continue;
            if (v >= vertexCount)
                throw std::out_of_range("zkContourMesh: a ring beyond the vertices");
            // Should a pair occur twice, both edges are stored but the table keeps pointing to the
            // first.
            PairTable::Value& first = firstEdges.at(keyOf(i, n), fresh);
            if (fresh)
                first.first = static_cast<int32_t>(mEdges.size());
            int32_t previous;
            // The first entry has its predecessor at the ring's end. A closed ring 5, 7, 9, 5
            // gives 9, skipping the repeated 5; an open ring gives its -1, which makes this a
            // border edge.
            if (j > 0)
                previous = ring[j - 1];
            else
                previous = ring[0] != ring[m - 1] ? ring[m - 1] : ring[m - 2];
            int32_t const next = ring[j + 1];
            // In the sample mesh vertex 0 with ring 3, 2, 1, -1 gives edge 0 to 3 between -1 and
            // 2, edge 0 to 2 between 3 and 1, and edge 0 to 1 between 2 and -1. The first and last
            // are border edges. The four neighbour edges wait for the second pass, as some of them
            // are not created yet.
            mEdges.emplace_back(i, n, previous, next, -1, -1, -1, -1, previous == -1 || next == -1);
        }
    }
    // The index of the edge joining a and b in either order, or -1 when there is none. Vertices
    // are compared by size first because the table holds pairs with the lower one leading.
    auto neighbourEdge = [&](int32_t a, int32_t b) {
        int32_t const lo = a < b ? a : b;
        int32_t const hi = a < b ? b : a;
        if (lo < 0)
            return -1;
        if (static_cast<std::size_t>(lo) >= vertexCount)
            throw std::out_of_range("zkContourMesh: a neighbour beyond the vertices");
        PairTable::Value const* first = firstEdges.lookUp(keyOf(lo, hi));
        return first == nullptr ? -1 : first->first;
    };
    for (zkContourEdge& edge : mEdges) {
        if (edge.mNeighborVertex0 != -1) {
            edge.mNeighborEdge00 = neighbourEdge(edge.mVertex0, edge.mNeighborVertex0);
            edge.mNeighborEdge10 = neighbourEdge(edge.mVertex1, edge.mNeighborVertex0);
        }
        if (edge.mNeighborVertex1 != -1) {
            edge.mNeighborEdge01 = neighbourEdge(edge.mVertex0, edge.mNeighborVertex1);
            edge.mNeighborEdge11 = neighbourEdge(edge.mVertex1, edge.mNeighborVertex1);
        }
    }
}

// Searches the list of the lower vertex, whose entries are indices into mEdges. Only the far end
// is compared, so that list must hold only edges touching the lower vertex, or a foreign edge
// ending at the same vertex would match.
int32_t zkContourMesh::getNeighborEdge(std::vector<std::vector<int32_t>> const& vertexEdges,
                                       int32_t a, int32_t b) const
{
    int32_t const lo = a < b ? a : b;
    int32_t const hi = a < b ? b : a;
    if (lo < 0)
        return -1;
    for (int32_t edge : vertexEdges.at(static_cast<std::size_t>(lo)))
        if (mEdges.at(static_cast<std::size_t>(edge)).mVertex1 == hi)
            return edge;
    return -1;
}

// A triangle is seen from each of its three corners; the first corner to meet it makes it
// and leaves a key that the corner meeting it next recognises.
void zkContourMesh::calculateTriangles()
{
    mTriangles.clear();
    mBorderTriangles.clear();
    // Only looked up, never walked in order: hashed, sized for a mesh of about two triangles a
    // vertex, three sides a vertex. A seen key is one whose first number is 1; removing it
    // makes that 0.
    PairTable seen(2 * mNeighborVertices.size());
    PairTable sides(3 * mNeighborVertices.size()); // triangles numbered from 1
    mTriangles.reserve(2 * mNeighborVertices.size());
    bool fresh = false;
    int32_t t = 1;
    for (std::size_t v = 0; v < mNeighborVertices.size(); ++v) {
        auto const i = static_cast<int32_t>(v);
        std::vector<int32_t> const& ring = ringOf(mNeighborVertices, v);
        for (std::size_t j = 1; j < ring.size(); ++j) {
            int32_t const a = ring[j - 1];
            int32_t const b = ring[j];
            // Going round a triangle, a corner acts only if the next corner has a higher number.
            // The lowest corner always qualifies, so no triangle is missed, and at most one other
            // corner does, which the marks take care of.
            if (i > a)
                continue;
            // In the sample, vertex 2 makes triangle 2, 3, 7 and marks the pair 3, 7. Vertex 3
            // later meets 7, 2, finds that mark, clears it and makes nothing.
            PairTable::Value* mark = seen.lookUp(keyOf(i, a));
            if (mark != nullptr && mark->first == 1) {
                mark->first = 0;
                continue;
            }
            // The end of an open ring: between its last neighbour and the border there is no
            // triangle.
            if (b == -1)
                continue;
            if (a < b)
                seen.at(keyOf(a, b), fresh).first = 1;
            else if (b < i)
                seen.at(keyOf(b, i), fresh).first = 1;
            // The corners keep the turning direction of the ring. Neighbours stay -1 until all
            // triangles exist.
            mTriangles.emplace_back(std::vector<int32_t>{i, a, b}, std::vector<int32_t>{-1, -1, -1});
            // Each side remembers the first two triangles that use it. Numbers start at 1 so that
            // 0 can mean that no second triangle has come.
            for (uint64_t key : {sideKey(i, a), sideKey(a, b), sideKey(b, i)}) {
                PairTable::Value& found = sides.at(key, fresh);
                if (fresh)
                    found = {t, 0};
                else if (found.second == 0)
                    found.second = t;
            }
            ++t;
        }
    }
    for (std::size_t k = 0; k < mTriangles.size(); ++k) {
        zkContourTriangle& triangle = mTriangles[k];
        auto const number = static_cast<int32_t>(k + 1);
        std::vector<int32_t> const& c = triangle.mVertices;
        // Side s runs from corner s to the next one, and this order fixes which neighbour goes
        // into which place of mNeighborTriangles.
        int32_t const corners[3][2] = {{c[0], c[1]}, {c[1], c[2]}, {c[2], c[0]}};
        for (int s = 0; s < 3; ++s) {
            PairTable::Value const* found = sides.lookUp(sideKey(corners[s][0], corners[s][1]));
            if (found == nullptr || found->second == 0)
                continue;
            // Of the two triangles on the side, the one that is not this one, turned back into an
            // index from 0. Sample triangles 1 (0, 3, 2) and 2 (0, 2, 1) share side 0 to 2, so the
            // first gets neighbour index 1 and the second index 0.
            int32_t const other = found->first == number ? found->second : found->first;
            triangle.mNeighborTriangles[static_cast<std::size_t>(s)] = other - 1;
        }
        for (int32_t neighbour : triangle.mNeighborTriangles) {
            if (neighbour == -1) {
                mBorderTriangles.push_back(number - 1);
                // Stops at the first open side, so a triangle with two of them is listed once.
                break;
            }
        }
    }
}

// Draws each edge as a separate stroke, so shared sides appear once. Needs calculateEdges to have
// run; without edges the path is left unchanged.
void zkContourMesh::getMeshPath(zkPath2D& path) const
{
    for (zkContourEdge const& edge : mEdges) {
        auto const v0 = static_cast<std::size_t>(edge.mVertex0);
        auto const v1 = static_cast<std::size_t>(edge.mVertex1);
        path.moveTo(zkPoint2D(mVerticesX.at(v0), mVerticesY.at(v0)));
        path.lineTo(zkPoint2D(mVerticesX.at(v1), mVerticesY.at(v1)));
    }
}

// Sixteen sample points. Their order is tied to getTestNeighborVertices, whose rings refer to them
// by index, so the two lists must be changed together.
std::vector<zkPoint2D> zkContourMesh::getTestVertices() const
{
    return {{4.4, 14.0}, {6.7, 15.25}, {6.9, 12.8},  {2.1, 11.1}, {9.5, 14.9},  {13.2, 11.9},
            {10.3, 12.3}, {6.8, 9.5},  {3.3, 7.7},   {0.6, 5.1},  {5.3, 2.4},   {8.45, 4.7},
            {11.5, 9.6}, {13.8, 7.3},  {12.9, 3.1},  {11.0, 1.1}};
}

zkContourMesh::Rings zkContourMesh::getTestNeighborVertices() const
{
    // Six closed rings belong to inner vertices (2, 6, 7, 8, 11, 12); the other ten end in -1 and
    // lie on the border.
    return {{3, 2, 1, -1},
            {0, 2, 4, -1},
            {1, 0, 3, 7, 6, 4, 1},
            {9, 8, 7, 2, 0, -1},
            {1, 2, 6, 5, -1},
            {4, 6, 12, 13, -1},
            {4, 2, 7, 12, 5, 4},
            {2, 3, 8, 11, 12, 6, 2},
            {3, 9, 10, 11, 7, 3},
            {10, 8, 3, -1},
            {15, 11, 8, 9, -1},
            {7, 8, 10, 15, 14, 13, 12, 7},
            {6, 7, 11, 13, 5, 6},
            {5, 12, 11, 14, -1},
            {13, 11, 15, -1},
            {14, 11, 10, -1}};
}

int32_t zkContourMesh::getStartTriangle(std::vector<int32_t> const& /*types*/,
                                        std::set<int32_t> const& /*set*/) const
{
    return kIndexUndefined;
}

int32_t zkContourMesh::getNextTriangle(std::vector<int32_t> const& types, int32_t triangle,
                                       int32_t /*edge*/) const
{
    auto const index = static_cast<std::size_t>(triangle);
    (void)mTriangles.at(index);
    (void)types.at(index);
    return kIndexUndefined;
}

zkString_v3 zkContourMesh::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    // A depth of zero ends the output before anything is written, giving an empty string.
    if (levels == 0)
        return zkString_v3();
    auto longs = [](auto const& values) { return std::vector<long>(values.begin(), values.end()); };
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path,
                        "codebase/v40/kernel/drawing/structure/Components/Chart/Charts/"
                        "Contour Plots/Sources/zkContourMesh");
    if (writer.doAddConstants()) {
        // Names are padded to the length of the longest, 21 characters, so the values line up.
        writer.addConstant(out, "tSInt", "kSubdivisionsAuto    ", static_cast<long>(kSubdivisionsAuto));
        writer.addConstant(out, "tSInt", "kSubdivisionsNone    ", static_cast<long>(kSubdivisionsNone));
        writer.addConstant(out, "tSInt", "kInterpolationLinear ", static_cast<long>(kInterpolationLinear));
        writer.addConstant(out, "tSInt", "kInterpolationHermite", static_cast<long>(kInterpolationHermite));
        writer.addConstant(out, "tUInt", "kMaxNumOfSubdivisions",
                           static_cast<unsigned long>(kMaxNumOfSubdivisions));
        writer.addConstant(out, "tSInt", "kIndexError          ", static_cast<long>(kIndexError));
        writer.addConstant(out, "tSInt", "kIndexUndefined      ", static_cast<long>(kIndexUndefined));
        writer.addConstant(out, "tSInt", "kTriangleEdge0       ", static_cast<long>(kTriangleEdge0));
        writer.addConstant(out, "tSInt", "kTriangleEdge1       ", static_cast<long>(kTriangleEdge1));
        writer.addConstant(out, "tSInt", "kTriangleEdge2       ", static_cast<long>(kTriangleEdge2));
        writer.addConstant(out, "tReal", "kValueTolerance      ", kValueTolerance);
        writer.addConstant(out, "tReal", "kSlopeTolerance      ", kSlopeTolerance);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mMaxNumOfSubdivisions",
                           static_cast<unsigned long>(mMaxNumOfSubdivisions));
        writer.addVariable(out, "tSInt", "mInterpolationMethod ",
                           static_cast<long>(mInterpolationMethod));
        writer.addVariable(out, "std::vector<tReal>", "mVerticesX", mVerticesX);
        writer.addVariable(out, "std::vector<tReal>", "mVerticesY", mVerticesY);
        writer.addVariable(out, "std::vector<tReal>", "mValues", mValues);
        writer.addVariable(out, "std::vector<tReal>", "mSlopesX", mSlopesX);
        writer.addVariable(out, "std::vector<tReal>", "mSlopesY", mSlopesY);
        std::vector<std::vector<long>> rings;
        for (auto const& ring : mNeighborVertices)
            rings.push_back(longs(ring));
        writer.addVariable(out, "std::vector<tSInt>", "mNeighborVertices",
                           zkSerialize::toString(rings));
        if (mTriangles.empty())
            out << "std::vector<zkContourTriangle> [empty]" << std::endl;
        // One line per triangle: its corners in the first brackets, its neighbours across sides 0,
        // 1 and 2 in the second, with -1 for a border side.
        for (std::size_t k = 0; k < mTriangles.size(); ++k)
            out << "Triangle "
                << zkStringUtils::formatIndex(static_cast<long>(mTriangles.size()),
                                              static_cast<long>(k))
                << ": [" << zkSerialize::toString(longs(mTriangles[k].mVertices), 4) << "] ["
                << zkSerialize::toString(longs(mTriangles[k].mNeighborTriangles), 4) << "]"
                << std::endl;
        writer.addVariable(out, "std::vector<tSInt>", "mBorderTriangles", longs(mBorderTriangles));
        writer.addVariable(out, "std::set<tSInt>", "mContourEdges",
                           zkSerialize::toString(std::set<long>(mContourEdges.begin(),
                                                                mContourEdges.end()),
                                                 zkSerialize::kFieldWidthIgnore));
        writer.addVariable(out, "std::set<tSInt>", "mContourBorderEdges",
                           zkSerialize::toString(std::set<long>(mContourBorderEdges.begin(),
                                                                mContourBorderEdges.end()),
                                                 zkSerialize::kFieldWidthIgnore));
        writer.addVariable(out, "std::vector<tReal>", "mValueOffsets", mValueOffsets);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
