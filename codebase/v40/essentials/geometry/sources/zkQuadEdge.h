#ifndef ZK_QUADEDGE_H
#define ZK_QUADEDGE_H

#include <cstddef>
#include <cstdint>

#include "zkString_v3.h"
#include "zkVertex2D.h"

namespace zkGRAPH {

class zkDelaunay;

// One quarter of an edge of the quad-edge structure. makeEdge creates the four quarters of
// an edge together (e0 and e2 the two directions, e1 and e3 the dual ones) and returns e0;
// whoever receives it releases the four with deleteEdge (a triangulator makes its own groups
// in blocks and releases them itself). A record owns only its copy of its origin, held in the
// record, so that making an edge costs no allocation of its own for the vertices; the links
// are plain pointers. Navigation answers null where a link on the way is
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
    zkVertex2D* getVertex() const { return orig(); }
    void setVertex(zkVertex2D const* vertex);

    // Inline: the merge walks these a few hundred thousand times for 10,000 points.
    zkQuadEdge* oNext() const { return mNext; }
    zkQuadEdge* rot() const { return mRot; }
    zkQuadEdge* sym() const { return rotOf(mRot); }
    zkQuadEdge* rotSym() const { return rotOf(sym()); }
    zkQuadEdge* oPrev() const { return rotOf(nextOf(mRot)); }
    zkQuadEdge* lNext() const { return rotOf(nextOf(rotSym())); }
    zkQuadEdge* lPrev() const { return mNext == nullptr ? nullptr : mNext->sym(); }
    zkQuadEdge* rNext() const
    {
        zkQuadEdge const* next = nextOf(mRot);
        return next == nullptr ? nullptr : next->rotSym();
    }
    zkQuadEdge* rPrev() const { return nextOf(sym()); }
    zkVertex2D* orig() const { return mHasVertex ? const_cast<zkVertex2D*>(&mVertex) : nullptr; }
    zkVertex2D* dest() const { return origOf(sym()); }
    zkVertex2D* right() const { return origOf(mRot); }
    zkVertex2D* left() const { return origOf(rotSym()); }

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

    static zkQuadEdge* rotOf(zkQuadEdge const* e) { return e == nullptr ? nullptr : e->mRot; }
    static zkQuadEdge* nextOf(zkQuadEdge const* e) { return e == nullptr ? nullptr : e->mNext; }
    static zkVertex2D* origOf(zkQuadEdge const* e) { return e == nullptr ? nullptr : e->orig(); }
    [[noreturn]] static void throwNullPointer(unsigned long line, char const* function);
    zkQuadEdge* first() { return this - mGroupIndex; }
    // Links the four records at group into one edge without vertices; returns e0.
    static zkQuadEdge* initGroup(zkQuadEdge* group);
    // connect with the new edge made by make(a.dest, b.orig), wherever make keeps it.
    template <class Make>
    static zkQuadEdge* connectMade(zkQuadEdge* a, zkQuadEdge* b, Make&& make)
    {
        if (a == nullptr || b == nullptr || a->lNext() == nullptr)
            throwNullPointer(148, "connect");
        zkQuadEdge* e = make(a->dest(), b->orig());
        splice(e, a->lNext());
        splice(e->sym(), b);
        return e;
    }

    zkQuadEdge* mNext = nullptr;
    zkQuadEdge* mRot = nullptr;
    zkVertex2D mVertex;
    // Where the triangulator keeps the edge in its list; read on the group's first record.
    std::size_t mSlot = 0;
    std::uint8_t mGroupIndex = 0;
    bool mHasVertex = false;
};

} // namespace zkGRAPH

#endif
