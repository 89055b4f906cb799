#ifndef ZK_QUADEDGE_H
#define ZK_QUADEDGE_H

#include <cstddef>
#include <memory>

#include "zkString_v3.h"
#include "zkVertex2D.h"

namespace zkGRAPH {

class zkDelaunay;

// One quarter of an edge of the quad-edge structure. makeEdge creates the four quarters of
// an edge together (e0 and e2 the two directions, e1 and e3 the dual ones) and returns e0;
// whoever receives it releases the four with deleteEdge. A record owns only its copy of its
// origin; the links are plain pointers. Navigation answers null where a link on the way is
// missing; the operators throw a null-pointer zkException instead.
class zkQuadEdge {
public:
    zkQuadEdge() = default;
    // Records live in groups of four and are handled through pointers only.
    zkQuadEdge(zkQuadEdge const&) = delete;
    zkQuadEdge& operator=(zkQuadEdge const&) = delete;
    ~zkQuadEdge() = default;

    zkQuadEdge* getNextEdge() const { return mNext; }
    void setNextEdge(zkQuadEdge* edge) { mNext = edge; }
    zkQuadEdge* getRotEdge() const { return mRot; }
    zkVertex2D* getVertex() const { return mVertex.get(); }
    void setVertex(zkVertex2D const* vertex);

    zkQuadEdge* oNext() const { return mNext; }
    zkQuadEdge* rot() const { return mRot; }
    zkQuadEdge* sym() const;
    zkQuadEdge* rotSym() const;
    zkQuadEdge* oPrev() const;
    zkQuadEdge* lNext() const;
    zkQuadEdge* lPrev() const;
    zkQuadEdge* rNext() const;
    zkQuadEdge* rPrev() const;
    zkVertex2D* orig() const { return mVertex.get(); }
    zkVertex2D* dest() const;
    zkVertex2D* right() const;
    zkVertex2D* left() const;

    bool isToTheRight(zkVertex2D const* v) const;
    bool isToTheLeft(zkVertex2D const* v) const;
    static bool isToTheRight(zkQuadEdge const* e, zkVertex2D const* v);
    static bool isToTheLeft(zkQuadEdge const* e, zkVertex2D const* v);

    static zkQuadEdge* makeEdge();
    static zkQuadEdge* makeEdge(zkVertex2D const* a, zkVertex2D const* b);
    // Releases the group of four records that edge belongs to.
    static void deleteEdge(zkQuadEdge* edge);
    static void splice(zkQuadEdge* a, zkQuadEdge* b);
    void splice(zkQuadEdge* b) { splice(this, b); }
    static zkQuadEdge* connect(zkQuadEdge* a, zkQuadEdge* b);
    static void remove(zkQuadEdge* e);

    zkString_v3 toString(zkString_v3 const& pattern) const { return pattern; }
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    friend class zkDelaunay;

    [[noreturn]] static void throwNullPointer(unsigned long line, char const* function);
    zkQuadEdge* first() { return this - mGroupIndex; }

    zkQuadEdge* mNext = nullptr;
    zkQuadEdge* mRot = nullptr;
    std::unique_ptr<zkVertex2D> mVertex;
    std::ptrdiff_t mGroupIndex = 0;
    // Where the triangulator keeps the edge in its list; read on the group's first record.
    std::size_t mSlot = 0;
};

} // namespace zkGRAPH

#endif
