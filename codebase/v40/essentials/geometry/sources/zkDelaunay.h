#ifndef ZK_DELAUNAY_H
#define ZK_DELAUNAY_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "zkQuadEdge.h"
#include "zkString_v3.h"
#include "zkVertex2D.h"

namespace zkGRAPH {

class zkRect2D;

// The Delaunay triangulation of scattered points by divide and conquer on the quad-edge
// structure. A triangulator computes one triangulation: constructed empty, filled once by
// triangulate or test, read through the edge list, destroyed. It owns every edge it made,
// removed ones included.
//
// Coincident points are triangulated once (the first of them in input order stays); fewer
// than two distinct points give no edge.
class zkDelaunay {
public:
    zkDelaunay();
    zkDelaunay(zkDelaunay const&) = delete;
    zkDelaunay& operator=(zkDelaunay const&) = delete;
    ~zkDelaunay();

    // Points numbered 1 .. n in input order; the rings are left as they are (the
    // triangulation's own are read with getNeighborRings).
    void triangulate(std::vector<double> const& x, std::vector<double> const& y,
                     std::vector<std::vector<int32_t>>& neighbours);
    void calculate();
    void test(uint32_t count, zkRect2D const& rect);
    // Triangulates the sorted vertices [first, end) and answers the counter-clockwise hull
    // edge out of the left-most vertex and the clockwise one out of the right-most.
    void divideAndConquer(std::size_t first, std::size_t end,
                          std::pair<zkQuadEdge*, zkQuadEdge*>& pair);
    void removeEdge(zkQuadEdge* e);

    std::vector<zkVertex2D> const& getVertices() const { return mVertices; }
    uint32_t getNumOfEdges() const { return mQECounter; }
    // Live edge i, 0 <= i < getNumOfEdges(), in the direction it was made.
    zkQuadEdge* getEdge(uint32_t i) const;
    // The neighbour ring of each of the points numbered 1 .. count, as ring i - 1: the
    // neighbours counter-clockwise (by isCounterClockwise, so with y pointing up), two
    // consecutive ones making a triangle with the point. A point inside the hull has a closed
    // ring, its first neighbour repeated at the end; one on the hull an open ring from one
    // hull neighbour round to the other, then -1. A point without triangles (a coincident
    // one left out, or all points on one line) has the ring -1 alone. Answers whether there
    // is a triangle at all.
    bool getNeighborRings(std::size_t count, std::vector<std::vector<int32_t>>& rings) const;

    // The dump ends with the faces of three edges not listed before, one line of three
    // vertex ids each; listing marks them.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // makeEdge and connect with the new group taken from the triangulator's blocks.
    zkQuadEdge* makeEdge(zkVertex2D const* a, zkVertex2D const* b);
    zkQuadEdge* connect(zkQuadEdge* a, zkQuadEdge* b);
    void recordEdge(zkQuadEdge* e);
    void compactEdges();
    void triangulateThree(std::size_t first, std::pair<zkQuadEdge*, zkQuadEdge*>& pair);
    void mergeHulls(zkQuadEdge* ldi, zkQuadEdge* rdi, zkQuadEdge*& ldo, zkQuadEdge*& rdo);
    void removeDuplicates();
    void writeDump() const;

    std::vector<zkVertex2D> mVertices;
    // Live edges in the order they were made. While the merge runs, removed edges leave a
    // null slot behind, so a removal costs no shifting; the slots close up afterwards.
    std::vector<zkQuadEdge*> mQuadEdges;
    uint32_t mQECounter = 0;
    // Every group made, four records each, in blocks that never move: a merge makes some
    // seven edges a point, and a heap allocation for each cost more than the merge itself.
    // The groups of edges the merge removed, unlinked from everything, are made again first:
    // some three in five edges made are removed, and their memory would be the triangulation's
    // larger part.
    std::vector<std::unique_ptr<zkQuadEdge[]>> mEdgeBlocks;
    std::size_t mBlockUsed = 0;
    std::vector<zkQuadEdge*> mFreeGroups;
    bool mIsMerging = false;
};

} // namespace zkGRAPH

#endif
