/*
 * Makes, links and unlinks the edges of a quad-edge structure, in which each edge is a group of
 * four records tied together by mRot and to other edges by mNext. Edges are made isolated, and
 * splice is the one operation here that changes links between existing groups; remove is built
 * from two splices. Removing an edge and freeing it are separate steps, in that order, since
 * deleteEdge does not repair the neighbours' links.
 */
#include "zkQuadEdge.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

char const* const kQuadEdgeSourceName = "codebase/v40/essentials/geometry/sources/zkQuadEdge";

} // namespace

void zkQuadEdge::throwNullPointer(unsigned long line, char const* function)
{
    throw zkException(zkErrorConstants::kNullPointer, line, function, kQuadEdgeSourceName,
                      zkDictionary());
}

// Keeps a copy, so the caller's vertex may change or vanish afterwards. Null clears the vertex and
// marks the record as having none.
void zkQuadEdge::setVertex(zkVertex2D const* vertex)
{
    mHasVertex = vertex != nullptr;
    mVertex = mHasVertex ? *vertex : zkVertex2D();
}

bool zkQuadEdge::isToTheRight(zkVertex2D const* v) const
{
    if (v == nullptr || orig() == nullptr || dest() == nullptr)
        throwNullPointer(402, "isToTheRight");
    // The right-hand test is the left-hand test with the end points swapped, that is, seen along
    // the reversed edge.
    return v->isCounterClockwise(*dest(), *orig());
}

bool zkQuadEdge::isToTheLeft(zkVertex2D const* v) const
{
    if (v == nullptr || orig() == nullptr || dest() == nullptr)
        throwNullPointer(412, "isToTheLeft");
    return v->isCounterClockwise(*orig(), *dest());
}

bool zkQuadEdge::isToTheRight(zkQuadEdge const* e, zkVertex2D const* v)
{
    if (e == nullptr || v == nullptr || e->orig() == nullptr || e->dest() == nullptr)
        throwNullPointer(197, "isToTheRight");
    return v->isCounterClockwise(*e->dest(), *e->orig());
}

bool zkQuadEdge::isToTheLeft(zkQuadEdge const* e, zkVertex2D const* v)
{
    if (e == nullptr || v == nullptr || e->orig() == nullptr || e->dest() == nullptr)
        throwNullPointer(207, "isToTheLeft");
    return v->isCounterClockwise(*e->orig(), *e->dest());
}

zkQuadEdge* zkQuadEdge::makeEdge() { return initGroup(new zkQuadEdge[4]); }

// Works on any storage for four records, including a group used before: links and vertex flags are
// all reset.
zkQuadEdge* zkQuadEdge::initGroup(zkQuadEdge* group)
{
    for (std::uint8_t k = 0; k < 4; ++k) {
        group[k].mGroupIndex = k;
        group[k].mRot = &group[(k + 1) % 4];
        group[k].mHasVertex = false;
    }
    // An isolated edge has two separate ends, so records 0 and 2 are each alone in their ring. The
    // same face lies on both sides, so the dual records 1 and 3 form one ring together.
    group[0].mNext = &group[0];
    group[1].mNext = &group[3];
    group[2].mNext = &group[2];
    group[3].mNext = &group[1];
    return group;
}

zkQuadEdge* zkQuadEdge::makeEdge(zkVertex2D const* a, zkVertex2D const* b)
{
    zkQuadEdge* e = makeEdge();
    e->setVertex(a);
    e->sym()->setVertex(b);
    return e;
}

void zkQuadEdge::deleteEdge(zkQuadEdge* edge)
{
    if (edge != nullptr)
        delete[] edge->first();
}

void zkQuadEdge::splice(zkQuadEdge* a, zkQuadEdge* b)
{
    if (a == nullptr || b == nullptr)
        throwNullPointer(170, "splice");
    zkQuadEdge* alpha = rotOf(a->mNext);
    zkQuadEdge* beta = rotOf(b->mNext);
    if (alpha == nullptr || beta == nullptr)
        throwNullPointer(170, "splice");
    // All four links are read before the first is written, as each write destroys a value another
    // one needs. For two isolated edges this makes a and b follow each other in one ring; the same
    // call again separates them.
    zkQuadEdge* t1 = b->mNext;
    zkQuadEdge* t2 = a->mNext;
    zkQuadEdge* t3 = beta->mNext;
    zkQuadEdge* t4 = alpha->mNext;
    a->mNext = t1;
    b->mNext = t2;
    alpha->mNext = t3;
    beta->mNext = t4;
}

zkQuadEdge* zkQuadEdge::connect(zkQuadEdge* a, zkQuadEdge* b)
{
    // The lambda decides where the new edge comes from; here that is the heap, so the result is to
    // be freed with deleteEdge.
    return connectMade(a, b, [](zkVertex2D const* p, zkVertex2D const* q) { return makeEdge(p, q); });
}

void zkQuadEdge::remove(zkQuadEdge* e)
{
    if (e == nullptr || e->sym() == nullptr || e->oPrev() == nullptr ||
        e->sym()->oPrev() == nullptr)
        throwNullPointer(186, "remove");
    // Splicing an edge with its predecessor takes it out of the ring at that end; the second call
    // does the same at the other end. The edge is then isolated but keeps its vertices and its
    // memory.
    splice(e, e->oPrev());
    splice(e->sym(), e->sym()->oPrev());
}

zkString_v3 zkQuadEdge::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    // Writes an opening and a closing only, without links or vertices, so a dump can't run round
    // the rings.
    writer.addOpenClass(out, path, kQuadEdgeSourceName);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
