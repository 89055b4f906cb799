#include "zkQuadEdge.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

char const* const kQuadEdgeSourceName = "codebase/v40/essentials/geometry/sources/zkQuadEdge";

zkQuadEdge* rotOf(zkQuadEdge const* e)
{
    return e == nullptr ? nullptr : e->rot();
}

zkQuadEdge* nextOf(zkQuadEdge const* e)
{
    return e == nullptr ? nullptr : e->oNext();
}

zkVertex2D* origOf(zkQuadEdge const* e)
{
    return e == nullptr ? nullptr : e->orig();
}

} // namespace

void zkQuadEdge::throwNullPointer(unsigned long line, char const* function)
{
    throw zkException(zkErrorConstants::kNullPointer, line, function, kQuadEdgeSourceName,
                      zkDictionary());
}

void zkQuadEdge::setVertex(zkVertex2D const* vertex)
{
    mVertex.reset(vertex == nullptr ? nullptr : new zkVertex2D(*vertex));
}

zkQuadEdge* zkQuadEdge::sym() const { return rotOf(mRot); }
zkQuadEdge* zkQuadEdge::rotSym() const { return rotOf(sym()); }
zkQuadEdge* zkQuadEdge::oPrev() const { return rotOf(nextOf(mRot)); }
zkQuadEdge* zkQuadEdge::lNext() const { return rotOf(nextOf(rotSym())); }
zkQuadEdge* zkQuadEdge::lPrev() const
{
    zkQuadEdge const* next = mNext;
    return next == nullptr ? nullptr : next->sym();
}
zkQuadEdge* zkQuadEdge::rNext() const
{
    zkQuadEdge const* next = nextOf(mRot);
    return next == nullptr ? nullptr : next->rotSym();
}
zkQuadEdge* zkQuadEdge::rPrev() const { return nextOf(sym()); }
zkVertex2D* zkQuadEdge::dest() const { return origOf(sym()); }
zkVertex2D* zkQuadEdge::right() const { return origOf(mRot); }
zkVertex2D* zkQuadEdge::left() const { return origOf(rotSym()); }

bool zkQuadEdge::isToTheRight(zkVertex2D const* v) const
{
    if (v == nullptr || orig() == nullptr || dest() == nullptr)
        throwNullPointer(402, "isToTheRight");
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

zkQuadEdge* zkQuadEdge::makeEdge()
{
    auto* group = new zkQuadEdge[4];
    for (std::ptrdiff_t k = 0; k < 4; ++k) {
        group[k].mGroupIndex = k;
        group[k].mRot = &group[(k + 1) % 4];
    }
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
    if (a == nullptr || b == nullptr || a->lNext() == nullptr)
        throwNullPointer(148, "connect");
    zkQuadEdge* e = makeEdge(a->dest(), b->orig());
    splice(e, a->lNext());
    splice(e->sym(), b);
    return e;
}

void zkQuadEdge::remove(zkQuadEdge* e)
{
    if (e == nullptr || e->sym() == nullptr || e->oPrev() == nullptr ||
        e->sym()->oPrev() == nullptr)
        throwNullPointer(186, "remove");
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
    writer.addOpenClass(out, path, kQuadEdgeSourceName);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
