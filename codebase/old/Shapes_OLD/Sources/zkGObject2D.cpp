/*
 * Manages the marker symbols of a shape and gives the derived shapes shared helpers for copying,
 * hit testing and geometry. The symbol array is made when the first symbol is added, and its
 * errors are raised to the shape. The geometry helpers come in two families, one for coordinate
 * lists and one for the two ends of a segment; each changes the coordinates and then sends the
 * same change to the symbols. Marking cached bounds as stale is left to the calling shape.
 */
#include "zkGObject2D.h"

#include "zkObjectSpecs.h"
#include "zkPointListGeometry.h"
#include "zkShadow_OLD.h"
#include "zkTransform2D_OLD.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkSymbol.h"
#include "zkSymbolArray.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

std::wstring const& object2DClassName()
{
    static std::wstring const text(zkGObject2D::kClassName);
    return text;
}

} // namespace

zkGObject2D::zkGObject2D(const zkUserSettings* settings)
    : zkGObject_OLD(settings)
{
    zkGObject_OLD::setDefaults();
    deleteSymbols();
}

zkGObject2D::~zkGObject2D() { deleteSymbols(); }

void zkGObject2D::setDefaults()
{
    zkGObject_OLD::setDefaults();
    // A virtual call, so a shape that keeps marker data of its own can drop it here too, as
    // zkLine2D_OLD does with its head.
    deleteSymbols();
}

// Tells whether the array exists, not whether it holds anything: after createSymbols it answers
// true with no symbol added.
bool zkGObject2D::hasSymbols() const { return madeSymbols() != nullptr; }

bool zkGObject2D::hasNthSymbol(long n) const
{
    zkSymbolArray const* symbols = madeSymbols();
    return symbols && symbols->hasNthSymbol(n);
}

long zkGObject2D::getNumOfSymbols() const
{
    zkSymbolArray const* symbols = madeSymbols();
    return symbols ? symbols->getNumOfSymbols() : 0;
}

zkSymbol* zkGObject2D::getNthSymbol(long n) const
{
    zkSymbolArray* symbols = madeSymbols();
    return symbols ? symbols->getNthSymbol(n) : nullptr;
}

zkSymbolArray* zkGObject2D::getSymbols() const { return madeSymbols(); }

void zkGObject2D::addSymbol(const zkSymbol* symbol)
{
    zkSymbolArray* symbols = madeSymbols();
    if (!symbols) {
        createSymbols();
        symbols = madeSymbols();
        if (!symbols || isError())
            return;
    }
    symbols->addSymbol(symbol);
    if (symbols->isError())
        setError(symbols->getError());
}

// If the array cannot be made, the symbol is destroyed on return, since ownership has already
// passed to this call.
void zkGObject2D::takeSymbol(std::unique_ptr<zkSymbol> symbol)
{
    zkSymbolArray* symbols = madeSymbols();
    if (!symbols) {
        createSymbols();
        symbols = madeSymbols();
        if (!symbols || isError())
            return;
    }
    symbols->takeSymbol(std::move(symbol));
    if (symbols->isError())
        setError(symbols->getError());
}

void zkGObject2D::setSymbols(const zkSymbolArray* symbols)
{
    // The shape's own symbols go first, so the array passed in must belong to another shape.
    // Copying stops at the first error and keeps the symbols added up to then.
    deleteSymbols();
    if (!symbols)
        return;
    for (long i = 0; i < symbols->getNumOfSymbols(); ++i) {
        addSymbol(symbols->getNthSymbol(i));
        if (isError())
            break;
    }
}

void zkGObject2D::deleteSymbols() { dropSymbols(); }

void zkGObject2D::createSymbols()
{
    dropSymbols();
    try {
        symbolsToMake() = std::make_unique<zkSymbolArray>(getUserSettings());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, object2DClassName() + L"/createSymbols/1");
    }
}

void zkGObject2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkGObject2D");
    if (!frame.isActive())
        return;
    if (zkSymbolArray const* symbols = madeSymbols())
        symbols->dump(frame.getSubLevel(), frame.getPath());
    zkGObject_OLD::dump(level, frame.getPath());
}

bool zkGObject2D::answerSpecs(zkObjectSpecs* specs)
{
    // The box test comes first and spares the exact test for a cursor far away. The specs are
    // written on a hit only.
    if (!specs || !specs->contains(getBounds()) ||
        !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(getID());
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void zkGObject2D::getShadowBounds(float* out)
{
    // Bounds run left, top, right, bottom: {10, 20, 30, 40} with offsets 3 and 4 gives {13, 24,
    // 33, 44}. Without a shadow they stay unchanged.
    getBounds(out);
    zkShadow_OLD const* shadow = getShadow();
    float const dx = shadow ? shadow->getXOffset() : 0.0f;
    float const dy = shadow ? shadow->getYOffset() : 0.0f;
    out[0] += dx;
    out[2] += dx;
    out[1] += dy;
    out[3] += dy;
}

bool zkGObject2D::copyShape(const zkGObject2D& other)
{
    // The error is taken over before anything else, so that a broken source leaves the other
    // properties untouched.
    setError(other.getError());
    if (isError())
        return false;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    copyStateOf(other);
    setSymbols(other.getSymbols());
    return !isError();
}

void zkGObject2D::transformLists(std::vector<float>& x, std::vector<float>& y,
                                 const zkTransform2D_OLD* transform)
{
    if (transform)
        transform->transform(x, y);
    if (hasSymbols())
        madeSymbols()->transform(transform);
}

void zkGObject2D::translateLists(std::vector<float>& x, std::vector<float>& y, float dx, float dy)
{
    zkPointListGeometry::add(x, dx);
    zkPointListGeometry::add(y, dy);
    if (hasSymbols())
        madeSymbols()->translate(dx, dy);
}

void zkGObject2D::translateLists(std::vector<float>& x, std::vector<float>& y, float distance,
                                 bool horizontal)
{
    zkPointListGeometry::add(horizontal ? x : y, distance);
    if (hasSymbols())
        madeSymbols()->translate(distance, horizontal);
}

bool zkGObject2D::rotateLists(std::vector<float>& x, std::vector<float>& y, float angle, float cx,
                              float cy)
{
    // False tells the caller that nothing moved, so cached bounds can stay.
    if (!doRotate(angle))
        return false;
    zkTransform2D_OLD rotation;
    rotation.setToRotation(angle, cx, cy);
    rotation.transform(x, y);
    if (hasSymbols())
        madeSymbols()->rotate(angle, cx, cy);
    return true;
}

void zkGObject2D::flipLists(std::vector<float>& x, std::vector<float>& y, short kind, float cx,
                            float cy)
{
    zkPointListGeometry::flip(kind, x, y, cx, cy);
    if (hasSymbols())
        madeSymbols()->flip(kind, cx, cy);
}

void zkGObject2D::transformEnds(SegmentEnds ends, const zkTransform2D_OLD* transform)
{
    if (transform) {
        // The ends are references to the shape's fields. They are gathered into arrays for the
        // transform, and writing them back changes the shape itself although the struct is passed
        // by value.
        float xs[2] = {ends.x1, ends.x2}, ys[2] = {ends.y1, ends.y2};
        transform->transform(2, xs, ys);
        ends.x1 = xs[0], ends.x2 = xs[1], ends.y1 = ys[0], ends.y2 = ys[1];
    }
    // hasSymbols is virtual and must run before madeSymbols: a line turns a head it keeps as plain
    // numbers into a symbol there, at its old place, and the call below then moves it along.
    if (hasSymbols())
        madeSymbols()->transform(transform);
}

void zkGObject2D::translateEnds(SegmentEnds ends, float dx, float dy)
{
    ends.x1 += dx, ends.x2 += dx, ends.y1 += dy, ends.y2 += dy;
    if (hasSymbols())
        madeSymbols()->translate(dx, dy);
}

void zkGObject2D::translateEnds(SegmentEnds ends, float distance, bool horizontal)
{
    if (horizontal)
        ends.x1 += distance, ends.x2 += distance;
    else
        ends.y1 += distance, ends.y2 += distance;
    if (hasSymbols())
        madeSymbols()->translate(distance, horizontal);
}

bool zkGObject2D::rotateEnds(SegmentEnds ends, float angle, float cx, float cy)
{
    if (!doRotate(angle))
        return false;
    zkTransform2D_OLD rotation;
    rotation.setToRotation(angle, cx, cy);
    float xs[2] = {ends.x1, ends.x2}, ys[2] = {ends.y1, ends.y2};
    rotation.transform(2, xs, ys);
    ends.x1 = xs[0], ends.x2 = xs[1], ends.y1 = ys[0], ends.y2 = ys[1];
    if (hasSymbols())
        madeSymbols()->rotate(angle, cx, cy);
    return true;
}

void zkGObject2D::flipEnds(SegmentEnds ends, short kind, float cx, float cy)
{
    float xs[2] = {ends.x1, ends.x2}, ys[2] = {ends.y1, ends.y2};
    zkPointListGeometry::flip(kind, xs, ys, cx, cy);
    ends.x1 = xs[0], ends.x2 = xs[1], ends.y1 = ys[0], ends.y2 = ys[1];
    if (hasSymbols())
        madeSymbols()->flip(kind, cx, cy);
}

void zkGObject2D::swapEnds(SegmentEnds ends, short kind)
{
    // Swapping the x values mirrors the segment about its middle: (0, 0)-(10, 4) becomes (10,
    // 0)-(0, 4).
    if (kind == zkTransform2D_OLD::kFlipHorizontal || kind == zkTransform2D_OLD::kFlipBothAxes)
        std::swap(ends.x1, ends.x2);
    if (kind == zkTransform2D_OLD::kFlipVertical || kind == zkTransform2D_OLD::kFlipBothAxes)
        std::swap(ends.y1, ends.y2);
    // The swap leaves the middle where it was, so it can be computed afterwards.
    if (hasSymbols())
        madeSymbols()->flip(kind, (ends.x1 + ends.x2) / 2, (ends.y1 + ends.y2) / 2);
}

void zkGObject2D::boundEnds(const SegmentEnds& ends, float* bounds)
{
    // Ends (30, 5) and (10, 25) give {10, 5, 30, 25}, whichever end comes first.
    bounds[0] = std::min(ends.x1, ends.x2);
    bounds[1] = std::min(ends.y1, ends.y2);
    bounds[2] = std::max(ends.x1, ends.x2);
    bounds[3] = std::max(ends.y1, ends.y2);
}
