/*
 * Builds a Delaunay triangulation by divide and conquer on linked quad-edge records and reports
 * the neighbours of each point. triangulate and test fill mVertices and run calculate, which sorts
 * the points, drops coincident ones, triangulates halves recursively and zips them together in
 * mergeHulls. During the merge mQuadEdges may contain null holes while mQECounter counts the live
 * edges; afterwards the live ones fill the first mQECounter slots, which getEdge, getNeighborRings
 * and serialize rely on. Edge records live in blocks that never move, so the links between them
 * stay valid as more are added.
 */
#include "zkDelaunay.h"

#include <algorithm>
#include <ostream>

#include "zkLogFile.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

char const* const kDelaunaySourceName = "codebase/v40/essentials/geometry/sources/zkDelaunay";

// Records a block: 4,096 edges, under a megabyte.
std::size_t const kBlockRecords = 4 * 4096;

// Whether the face between an edge and the next one counter-clockwise round their origin is
// a triangle: it turns counter-clockwise (the outer face and the gap between hull
// neighbours on one line do not) and the edge's left face closes after three edges.
bool isTriangleAfter(zkQuadEdge const* e)
{
    zkQuadEdge const* next = e->oNext();
    zkQuadEdge const* third = e->lNext();
    // Both tests are needed: round a single triangle the outer face closes after three edges too,
    // and only the turn tells it from the inner one.
    return next != e && third != nullptr &&
           zkVertex2D::isCounterClockwise(*e->orig(), *e->dest(), *next->dest()) &&
           third->dest()->getID() == next->dest()->getID();
}

int32_t destIndex(zkQuadEdge const* e)
{
    // Vertex numbers start at 1 and ring entries at 0, which leaves -1 free as the end mark of an
    // open ring.
    return static_cast<int32_t>(e->dest()->getID()) - 1;
}

// The ring of the origin of out. Where the faces round it are not all triangles, the
// longest run of triangles between two gaps is the ring: a proper triangulation has one gap
// at a hull point, and a run of fewer than two neighbours holds no triangle.
// around and closes are the caller's, kept from vertex to vertex.
std::vector<int32_t> ringAround(zkQuadEdge* out, std::size_t maxDegree,
                                std::vector<zkQuadEdge*>& around, std::vector<char>& closes)
{
    around.clear();
    zkQuadEdge* e = out;
    // The size limit ends the walk even if the links never lead back to out.
    do {
        around.push_back(e);
        e = e->oNext();
    } while (e != out && around.size() <= maxDegree);
    std::size_t const k = around.size();
    closes.resize(k);
    for (std::size_t j = 0; j < k; ++j)
        closes[j] = isTriangleAfter(around[j]) ? 1 : 0;
    std::vector<int32_t> ring;
    ring.reserve(k + 1);
    // With no gap the ring is closed by repeating its first neighbour: 4, 7, 9 becomes 4, 7, 9, 4.
    // An open ring ends in -1 instead.
    if (std::find(closes.begin(), closes.end(), 0) == closes.end()) {
        for (zkQuadEdge const* edge : around)
            ring.push_back(destIndex(edge));
        ring.push_back(ring.front());
        return ring;
    }
    std::size_t bestStart = 0;
    std::size_t bestLength = 0;
    for (std::size_t gap = 0; gap < k; ++gap) {
        if (closes[gap])
            continue;
        std::size_t const start = (gap + 1) % k;
        std::size_t length = 1;
        // length counts neighbours, one more than the triangles between them. With closes = 1, 0,
        // 1, 1 the gap is 1 and start is 2; the run passes 2, 3 and 0 and stops at 1, so length is
        // 4. The loop ends at the latest when it comes round to its own gap.
        while (closes[(start + length - 1) % k])
            ++length;
        if (length > bestLength) {
            bestStart = start;
            bestLength = length;
        }
    }
    if (bestLength >= 2)
        for (std::size_t j = 0; j < bestLength; ++j)
            ring.push_back(destIndex(around[(bestStart + j) % k]));
    ring.push_back(-1);
    return ring;
}

} // namespace

zkDelaunay::zkDelaunay() = default;

zkDelaunay::~zkDelaunay() = default;

// An edge takes four consecutive records, from a group freed by the merge if there is one, else
// from the current block. The block size is a multiple of four, so the test for a full block hits
// exactly. The new edge is not yet in mQuadEdges; callers add it with recordEdge.
zkQuadEdge* zkDelaunay::makeEdge(zkVertex2D const* a, zkVertex2D const* b)
{
    zkQuadEdge* group = nullptr;
    if (!mFreeGroups.empty()) {
        group = mFreeGroups.back();
        mFreeGroups.pop_back();
    } else {
        if (mEdgeBlocks.empty() || mBlockUsed == kBlockRecords) {
            mEdgeBlocks.push_back(std::make_unique<zkQuadEdge[]>(kBlockRecords));
            mBlockUsed = 0;
        }
        group = &mEdgeBlocks.back()[mBlockUsed];
        mBlockUsed += 4;
    }
    zkQuadEdge* e = zkQuadEdge::initGroup(group);
    e->setVertex(a);
    e->sym()->setVertex(b);
    return e;
}

zkQuadEdge* zkDelaunay::connect(zkQuadEdge* a, zkQuadEdge* b)
{
    return zkQuadEdge::connectMade(a, b, [this](zkVertex2D const* p, zkVertex2D const* q) {
        return makeEdge(p, q);
    });
}

// Point i gets number i + 1, which survives the sorting and leads results back to the input. If y
// is shorter than x, at throws before mVertices has been replaced.
void zkDelaunay::triangulate(std::vector<double> const& x, std::vector<double> const& y,
                             std::vector<std::vector<int32_t>>& /*neighbours*/)
{
    std::vector<zkVertex2D> vertices(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        vertices[i] = zkVertex2D(static_cast<uint32_t>(i + 1), x[i], y.at(i));
    mVertices = std::move(vertices);
    calculate();
}

void zkDelaunay::test(uint32_t count, zkRect2D const& rect)
{
    mVertices = zkVertex2D::createRandomVertices(count, rect);
    calculate();
}

void zkDelaunay::calculate()
{
    mQuadEdges.clear();
    // Must be reset before the first dump, since serialize reads as many entries of mQuadEdges as
    // this counter says.
    mQECounter = 0;
    writeDump();
    // The order matters: duplicates are found only once sorting has made them neighbours, and the
    // recursion needs each left half to lie before the right half.
    zkVertex2D::mergeSort(mVertices, 0, mVertices.size());
    writeDump();
    removeDuplicates();
    std::size_t const n = mVertices.size();
    mQuadEdges.reserve(3 * n + 2);
    if (n >= 2) {
        std::pair<zkQuadEdge*, zkQuadEdge*> pair;
        mIsMerging = true;
        divideAndConquer(0, n, pair);
        mIsMerging = false;
        compactEdges();
    }
    // A planar triangulation of n >= 3 points has at most 3n - 6 edges, so null slots remain at
    // the end: 4 points give 14 slots and at most 6 edges.
    mQuadEdges.resize(std::max<std::size_t>(3 * n + 2, mQECounter), nullptr);
}

// Sorted, coincident points are neighbours; the first in input order stays.
void zkDelaunay::removeDuplicates() { zkVertex2D::keepFirstAtEachPlace(mVertices); }

void zkDelaunay::writeDump() const
{
    if (!zkLogFile::mDoDebug)
        return;
    zkLogFile::write(zkString_v3("SERIALIZE: ") +
                     serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly,
                               zkSerialize::kAddAllSubLevels, 0, zkString_v3()));
}

zkQuadEdge* zkDelaunay::getEdge(uint32_t i) const
{
    if (i >= mQECounter)
        return nullptr;
    return mQuadEdges.at(i);
}

bool zkDelaunay::getNeighborRings(std::size_t count,
                                  std::vector<std::vector<int32_t>>& rings) const
{
    std::vector<zkQuadEdge*> out(count, nullptr);
    // One outgoing edge per point is enough, whichever is met last, because the ring is walked
    // from it. Taking both directions covers both end points.
    for (uint32_t i = 0; i < mQECounter; ++i) {
        zkQuadEdge* const edge = mQuadEdges[i];
        for (zkQuadEdge* e : {edge, edge->sym()}) {
            uint32_t const id = e->orig()->getID();
            if (id >= 1 && id <= count)
                out[id - 1] = e;
        }
    }
    // In the sorted order of the points, whose edges were made close together: the walks round
    // them then stay among edges near in memory.
    rings.assign(count, std::vector<int32_t>());
    bool hasTriangle = false;
    std::vector<zkQuadEdge*> around;
    std::vector<char> closes;
    for (zkVertex2D const& vertex : mVertices) {
        uint32_t const id = vertex.getID();
        if (id < 1 || id > count || out[id - 1] == nullptr)
            continue;
        rings[id - 1] = ringAround(out[id - 1], mQECounter, around, closes);
        // The smallest ring with a triangle has two neighbours and the end mark; a ring without
        // one is just -1. Points on one line therefore return false.
        hasTriangle = hasTriangle || rings[id - 1].size() > 2;
    }
    for (std::vector<int32_t>& ring : rings)
        if (ring.empty())
            ring.push_back(-1);
    return hasTriangle;
}

// The slot is kept in the group's first record, so removeEdge finds it without a search from
// either direction of the edge.
void zkDelaunay::recordEdge(zkQuadEdge* e)
{
    e->first()->mSlot = mQuadEdges.size();
    mQuadEdges.push_back(e);
    ++mQECounter;
}

void zkDelaunay::compactEdges()
{
    std::size_t live = 0;
    for (zkQuadEdge* e : mQuadEdges) {
        if (e == nullptr)
            continue;
        // live never runs ahead of the entry being read, so packing in place loses nothing. For a,
        // null, b the slot of b changes from 2 to 1.
        e->first()->mSlot = live;
        mQuadEdges[live++] = e;
    }
    mQuadEdges.resize(live);
}

void zkDelaunay::removeEdge(zkQuadEdge* e)
{
    if (e == nullptr)
        return;
    std::size_t const slot = e->first()->mSlot;
    // The slot must still hold this very group; removing an edge twice or one that was never
    // recorded changes nothing.
    if (slot >= mQuadEdges.size() || mQuadEdges[slot] == nullptr ||
        mQuadEdges[slot]->first() != e->first())
        return;
    mQuadEdges[slot] = nullptr;
    --mQECounter;
    // The merge removes an edge from the structure before the list and holds it no longer;
    // an edge removed from the list alone, outside the merge, may still be linked.
    if (mIsMerging)
        mFreeGroups.push_back(e->first());
    else {
        // Closes the hole at once, so the live edges stay at the front, and keeps the padded
        // length.
        std::size_t const size = mQuadEdges.size();
        compactEdges();
        mQuadEdges.resize(size, nullptr);
    }
}

// pair receives the counter-clockwise hull edge out of the leftmost point and the clockwise one
// out of the rightmost. For (0,0), (1,1), (2,0) the turn is clockwise, so the hull runs along the
// new edge c and pair is c->sym() and c. Points on one line get no third edge.
void zkDelaunay::triangulateThree(std::size_t first, std::pair<zkQuadEdge*, zkQuadEdge*>& pair)
{
    zkVertex2D const& s1 = mVertices[first];
    zkVertex2D const& s2 = mVertices[first + 1];
    zkVertex2D const& s3 = mVertices[first + 2];
    zkQuadEdge* a = makeEdge(&s1, &s2);
    zkQuadEdge* b = makeEdge(&s2, &s3);
    recordEdge(a);
    recordEdge(b);
    zkQuadEdge::splice(a->sym(), b);
    if (zkVertex2D::isCounterClockwise(s1, s2, s3)) {
        zkQuadEdge* c = connect(b, a);
        recordEdge(c);
        pair = {a, b->sym()};
    } else if (zkVertex2D::isCounterClockwise(s1, s3, s2)) {
        zkQuadEdge* c = connect(b, a);
        recordEdge(c);
        pair = {c->sym(), c};
    } else {
        pair = {a, b->sym()};
    }
}

void zkDelaunay::divideAndConquer(std::size_t first, std::size_t end,
                                  std::pair<zkQuadEdge*, zkQuadEdge*>& pair)
{
    std::size_t const count = end - first;
    if (count < 2)
        return;
    if (count == 2) {
        zkQuadEdge* a = makeEdge(&mVertices[first], &mVertices[first + 1]);
        recordEdge(a);
        pair = {a, a->sym()};
        return;
    }
    if (count == 3) {
        triangulateThree(first, pair);
        return;
    }
    // From four points up both halves have at least two, so no half comes back without edges: 5
    // splits into 2 and 3, 7 into 3 and 4.
    std::size_t const mid = first + count / 2;
    std::pair<zkQuadEdge*, zkQuadEdge*> left;
    std::pair<zkQuadEdge*, zkQuadEdge*> right;
    divideAndConquer(first, mid, left);
    divideAndConquer(mid, end, right);
    if (mQECounter > 10000)
        zkLogFile::write(L"mQECounter > 10000: ", static_cast<unsigned long>(mQECounter));
    zkQuadEdge* ldo = left.first;
    zkQuadEdge* rdo = right.second;
    mergeHulls(left.second, right.first, ldo, rdo);
    pair = {ldo, rdo};
}

// Walks down to the lower common tangent of the two hulls, then zips them together
// upwards, deleting the edges of either side that stop being Delaunay.
void zkDelaunay::mergeHulls(zkQuadEdge* ldi, zkQuadEdge* rdi, zkQuadEdge*& ldo,
                            zkQuadEdge*& rdo)
{
    for (;;) {
        if (ldi->isToTheLeft(rdi->orig()))
            ldi = ldi->lNext();
        else if (rdi->isToTheRight(ldi->orig()))
            rdi = rdi->rPrev();
        else
            break;
    }
    // basel runs from the right hull to the left, as does each later cross edge, so points above
    // it lie to its right.
    zkQuadEdge* basel = connect(rdi->sym(), ldi);
    // If the tangent touches an outermost point, it replaces the hull edge that was to be returned
    // for that side.
    recordEdge(basel);
    // Every record holds its own copy of its origin, so vertices compare by number.
    if (ldi->orig()->getID() == ldo->orig()->getID())
        ldo = basel->sym();
    if (rdi->orig()->getID() == rdo->orig()->getID())
        rdo = basel;
    for (;;) {
        zkQuadEdge* lcand = basel->sym()->oNext();
        bool const lValid = basel->isToTheRight(lcand->dest());
        if (lValid) {
            while (zkVertex2D::isWithinCircle(basel->dest(), basel->orig(), lcand->dest(),
                                              lcand->oNext()->dest())) {
                // The successor is read before remove relinks lcand. removeEdge comes last because
                // it releases the records for the next makeEdge.
                zkQuadEdge* t = lcand->oNext();
                zkQuadEdge::remove(lcand);
                removeEdge(lcand);
                lcand = t;
            }
        }
        zkQuadEdge* rcand = basel->oPrev();
        bool const rValid = basel->isToTheRight(rcand->dest());
        if (rValid) {
            while (zkVertex2D::isWithinCircle(basel->dest(), basel->orig(), rcand->dest(),
                                              rcand->oPrev()->dest())) {
                zkQuadEdge* t = rcand->oPrev();
                zkQuadEdge::remove(rcand);
                removeEdge(rcand);
                rcand = t;
            }
        }
        // Tested again, since the deletions may have changed the candidates. When neither lies
        // above basel, it is the upper common tangent and the hulls are joined.
        bool const lNowValid = basel->isToTheRight(lcand->dest());
        bool const rNowValid = basel->isToTheRight(rcand->dest());
        if (!lNowValid && !rNowValid)
            break;
        // The right candidate wins if it stands alone or lies within the circle through the left
        // candidate and the ends of basel; otherwise that circle would contain it and the new
        // triangle would not be Delaunay.
        if (!lNowValid || (rNowValid && zkVertex2D::isWithinCircle(lcand->dest(), lcand->orig(),
                                                                   rcand->orig(), rcand->dest())))
            basel = connect(rcand, basel->sym());
        else
            basel = connect(basel->sym(), lcand->sym());
        recordEdge(basel);
    }
}

zkString_v3 zkDelaunay::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, kDelaunaySourceName);
    if (writer.doAddVariables()) {
        for (zkVertex2D const& vertex : mVertices)
            writer.addVariable(out, "std::vector<zkVertex2D>", "mVertices",
                               vertex.toString("%1 %2 %3"));
        zkStreamStringOut size;
        size << "size: " << static_cast<unsigned long>(mQuadEdges.size());
        writer.addVariable(out, "std::vector<zkQuadEdge>", "mQuadEdges", size.getString());
        zkVertex2D const mark;
        for (uint32_t i = mQECounter; i-- > 0;) {
            zkQuadEdge* const edge = mQuadEdges[i];
            for (zkQuadEdge* e : {edge, edge->sym()}) {
                // A left face that closes after three edges is written once: its three edges are
                // then marked through rotSym(), and a marked edge is skipped.
                zkQuadEdge* next = e->lNext();
                zkQuadEdge* prev = e->lPrev();
                if (e->rotSym()->getVertex() != nullptr || next == nullptr || prev == nullptr ||
                    next->dest() == nullptr || prev->orig() == nullptr ||
                    next->dest()->getID() != prev->orig()->getID())
                    continue;
                out << static_cast<unsigned long>(e->orig()->getID()) << " "
                    << static_cast<unsigned long>(e->dest()->getID()) << " "
                    << static_cast<unsigned long>(next->dest()->getID()) << std::endl;
                e->rotSym()->setVertex(&mark);
                next->rotSym()->setVertex(&mark);
                prev->rotSym()->setVertex(&mark);
            }
        }
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
