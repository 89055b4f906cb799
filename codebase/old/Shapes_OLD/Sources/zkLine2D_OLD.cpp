/*
 * Implements a straight line with optional markers or arrow heads on its ends. Changes to the ends
 * mark the cached bounds as stale, and the bounds getters recompute them on demand. A single arrow
 * head can be kept as plain numbers in mHead, with mHasHead set, and drawn from them; the symbol
 * accessors turn it into a real symbol first, so callers find it in the symbol array. Adding a
 * head also shortens the line under it. The static functions at the end do plain geometry on
 * coordinates: intersection, direction, clipping and side of a line.
 */
#include "zkLine2D_OLD.h"

#include "zkArrowSymbol.h"
#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkObjectSpecs.h"
#include "zkPoint.h"
#include "zkPointListGeometry.h"
#include "zkPoint2D.h"
#include "zkRect.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkSymbolArray.h"
#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <typeinfo>
#include <vector>
#include <utility>

using zkGRAPH::zkMath;

namespace {

// Applied by setP1 and setP2; transforms, moves and setEnds store their results without it.
float clampLineCoordinate(float v)
{
    return float(zkMath::clamp(v, -zkLine2D_OLD::kMaxDimension, zkLine2D_OLD::kMaxDimension));
}

} // namespace

// Delegates without stroke and paint, then sets the default ones, and throws if any of this leaves
// an error.
zkLine2D_OLD::zkLine2D_OLD(const zkUserSettings* settings)
    : zkLine2D_OLD(settings, nullptr, nullptr)
{
    setBorderStroke();
    setBorderPaint();
    failIfError();
}

// Errors of copying the stroke or the paint stay in the line for the creator to poll.
zkLine2D_OLD::zkLine2D_OLD(const zkUserSettings* settings, const zkStroke_OLD* stroke,
                           const zkPaint_OLD* paint)
    : zkGObject2D(settings), mX1(0), mY1(0), mX2(100), mY2(100),
      mArrowHeadLocation(kNoArrows), mDoRecalcBounds(true)
{
    emptyBounds();
    setUserSettings(settings);
    zkLine2D_OLD::setDefaults();
    // Checked before stroke and paint are copied: a failure of the defaults throws, while a
    // failure of the two copies below does not.
    failIfError();
    setBorderStroke(stroke);
    setBorderPaint(paint);
}

zkLine2D_OLD::zkLine2D_OLD(zkAssign* statement)
    : zkGObject2D(statement->getUserSettings()), mX1(0), mY1(0),
      mX2(100), mY2(100), mArrowHeadLocation(kNoArrows), mDoRecalcBounds(true)
{
    emptyBounds();
    setUserSettings(statement->getUserSettings());
    assign(statement);
}

zkLine2D_OLD::zkLine2D_OLD(const zkLine2D_OLD* other)
    : zkGObject2D(other->getUserSettings()), mX1(0), mY1(0), mX2(100),
      mY2(100), mArrowHeadLocation(kNoArrows), mDoRecalcBounds(true)
{
    emptyBounds();
    set(other);
    failIfError();
}

zkLine2D_OLD::zkLine2D_OLD(const zkLine2D_OLD& other) : zkLine2D_OLD(&other) {}

zkLine2D_OLD::~zkLine2D_OLD() = default;

void zkLine2D_OLD::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

short zkLine2D_OLD::getID() const { return short(kLine2D); }

// An inverted box, with left and top at the largest value and right and bottom at the smallest. It
// stands until calculateBounds fills in real ones.
void zkLine2D_OLD::emptyBounds()
{
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
}

void zkLine2D_OLD::setDefaults()
{
    keepKnobsFollowing(mKnobsFollowBounds);
    try {
        zkGObject2D::setDefaults();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, kClassName + L"/setDefaults/1");
    }
    mX1 = mY1 = 0.0f;
    mX2 = mY2 = 100.0f;
    mArrowHeadLocation = kNoArrows;
    emptyBounds();
    mDoRecalcBounds = true;
    // Knobs that do not exist yet are not made for this. The wish is noted in a flag, and
    // initSelectionKnobs applies it when they are.
    if (hasSelectionKnobs())
        getSelectionKnobs()->setDoShowMidKnobs(false);
    else
        mKnobsHideMidpoint = true;
}

// Applies the settings that setDefaults and calculateBounds put off because there were no knobs at
// the time.
void zkLine2D_OLD::initSelectionKnobs(zkSelectionKnobs& knobs) const
{
    if (mKnobsHideMidpoint)
        knobs.setDoShowMidKnobs(false);
    if (mKnobsFollowBounds)
        knobs.setLine(mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
}

void zkLine2D_OLD::set(const zkLine2D_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    set(*other);
}

void zkLine2D_OLD::set(const zkLine2D_OLD& other)
{
    if (&other == this)
        return;
    // copyShape reads the other's symbols through getSymbols, which turns a head kept as numbers
    // into a symbol. The copy therefore gets the head as a symbol, and mHead needs no copying
    // below.
    if (!copyShape(other))
        return;
    std::copy_n(other.mBounds, 4, mBounds);
    mX1 = other.mX1, mY1 = other.mY1, mX2 = other.mX2, mY2 = other.mY2;
    mArrowHeadLocation = other.mArrowHeadLocation;
    mDoRecalcBounds = other.mDoRecalcBounds;
}

float zkLine2D_OLD::getX1() const { return mX1; }
float zkLine2D_OLD::getY1() const { return mY1; }
float zkLine2D_OLD::getX2() const { return mX2; }
float zkLine2D_OLD::getY2() const { return mY2; }
float zkLine2D_OLD::getMidX() const { return (mX1 + mX2) / 2; }
float zkLine2D_OLD::getMidY() const { return (mY1 + mY2) / 2; }
long zkLine2D_OLD::getArrowHeadLocation() const { return mArrowHeadLocation; }

bool zkLine2D_OLD::getEnds(Ends& out) const
{
    // The base version is called on purpose: the line's own hasSymbols would turn the head into a
    // symbol, and the head could then no longer be handed out as numbers. With real symbols the
    // answer is false and out is not written.
    if (zkGObject2D::hasSymbols())
        return false;
    out = {mX1, mY1, mX2, mY2, mHead, mArrowHeadLocation, mHasHead, mHeadIsHollow};
    return true;
}

void zkLine2D_OLD::setEnds(const Ends& ends)
{
    // Again the base version, so that a head about to be overwritten is not made into a symbol
    // first.
    if (zkGObject2D::hasSymbols())
        zkGObject2D::deleteSymbols();
    mX1 = ends.x1, mY1 = ends.y1, mX2 = ends.x2, mY2 = ends.y2;
    mHead = ends.head;
    mArrowHeadLocation = ends.arrowHeadLocation;
    mHasHead = ends.hasHead;
    mHeadIsHollow = ends.headIsHollow;
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::getP1(float* out) const
{
    out[0] = mX1;
    out[1] = mY1;
}

void zkLine2D_OLD::getP2(float* out) const
{
    out[0] = mX2;
    out[1] = mY2;
}

void zkLine2D_OLD::getCenter(float* out) const
{
    out[0] = getMidX();
    out[1] = getMidY();
}

float zkLine2D_OLD::getOrientation() const { return getOrientation(mX1, mY1, mX2, mY2); }

// The marker of an end sits on it and, when it is an arrow head, points away from the
// other end.
void zkLine2D_OLD::placeEndMarker(long index)
{
    if (!hasNthSymbol(index))
        return;
    zkSymbol* marker = getNthSymbol(index);
    bool const start = index == 0;
    // Reads the ends from the fields, so setP1 and setP2 must store the new coordinates before
    // they call this.
    float const x = start ? mX1 : mX2, y = start ? mY1 : mY2;
    float const ox = start ? mX2 : mX1, oy = start ? mY2 : mY1;
    marker->setCenter(x, y);
    if (marker->getID() == kArrowSymbol)
        marker->setOrientation(float(getOrientation(x, y, ox, oy) + zkMath::kPi100));
}

void zkLine2D_OLD::setP1(const float* p) { setP1(p[0], p[1]); }

void zkLine2D_OLD::setP1(float x, float y)
{
    mX1 = clampLineCoordinate(x);
    mY1 = clampLineCoordinate(y);
    placeEndMarker(0);
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::setP2(const float* p) { setP2(p[0], p[1]); }

void zkLine2D_OLD::setP2(float x, float y)
{
    mX2 = clampLineCoordinate(x);
    mY2 = clampLineCoordinate(y);
    placeEndMarker(1);
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::calculateBounds()
{
    // Works from the two ends alone; stroke width and markers do not widen the bounds.
    boundEnds(ends(), mBounds);
    if (hasSelectionKnobs())
        getSelectionKnobs()->setLine(mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    else
        mKnobsFollowBounds = true;
    mDoRecalcBounds = false;
}

// Every read of the bounds from outside has to pass here first, since the setters and moves only
// raise the flag.
void zkLine2D_OLD::refreshBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
}

float zkLine2D_OLD::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkLine2D_OLD::getTop()
{
    refreshBounds();
    return mBounds[1];
}

float zkLine2D_OLD::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkLine2D_OLD::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

const float* zkLine2D_OLD::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkLine2D_OLD::getBounds(float* out)
{
    refreshBounds();
    std::copy_n(mBounds, 4, out);
}

void zkLine2D_OLD::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

void zkLine2D_OLD::setLeft(float left)
{
    zkPointListGeometry::moveLowestTo(mX1, mX2, left);
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::setTop(float top)
{
    zkPointListGeometry::moveLowestTo(mY1, mY2, top);
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::setWidth(float width)
{
    // stretch reports whether it changed the ends; if not, the bounds are still valid.
    if (zkPointListGeometry::stretch(mX1, mX2, width))
        mDoRecalcBounds = true;
}

void zkLine2D_OLD::setHeight(float height)
{
    if (zkPointListGeometry::stretch(mY1, mY2, height))
        mDoRecalcBounds = true;
}

// A line without a stroke has no width: it is hit on its geometric segment and its ends
// are not shortened under arrow heads.
float zkLine2D_OLD::getStrokeWidth() const
{
    zkStroke_OLD const* stroke = getAppearance()->getSharedBorderStroke();
    return stroke ? stroke->getLineWidth() : 0.0f;
}

bool zkLine2D_OLD::contains(float x, float y)
{
    // The stroke width goes into the test, so a thick line is easier to hit than a thin one.
    return zkPoint::isPointOnLineSegment(x, y, mX1, mY1, mX2, mY2, getStrokeWidth());
}

bool zkLine2D_OLD::contains(const float* rect)
{
    refreshBounds();
    // Tests the rectangle against the line's bounding box, edges included, not against the
    // segment. For a line (0, 0)-(100, 100) the rectangle {60, 10, 90, 20} counts as contained. A
    // null rectangle does not.
    return rect && rect[0] >= mBounds[0] && rect[2] <= mBounds[2] && rect[1] >= mBounds[1] &&
           rect[3] <= mBounds[3];
}

bool zkLine2D_OLD::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

bool zkLine2D_OLD::doIntersect(const float* rect) const
{
    return zkRect::isPointInRect(mX1, mY1, rect) || zkRect::isPointInRect(mX2, mY2, rect);
}

bool zkLine2D_OLD::doIntersect(float left, float top, float width, float height) const
{
    float const rect[4] = {left, top, left + width, top + height};
    return doIntersect(rect);
}

float zkLine2D_OLD::pointLineDist(float x, float y) const
{
    return float(zkPoint::pointLineDist(x, y, mX1, mY1, mX2, mY2));
}

float zkLine2D_OLD::pointLineDistSq(float x, float y) const
{
    return float(zkPoint::pointLineDistSq(x, y, mX1, mY1, mX2, mY2));
}

short zkLine2D_OLD::relativePosition(float px, float py) const
{
    return relativePosition(px, py, mX1, mY1, mX2, mY2);
}

bool zkLine2D_OLD::intersectLines(const float* a, const float* b, float* out)
{
    return intersectLines(a[0], a[1], b[0], b[1], out);
}

bool zkLine2D_OLD::intersectLines(float ax, float ay, float bx, float by, float* out)
{
    return intersectLines(ax, ay, bx, by, mX1, mY1, mX2, mY2, out);
}

bool zkLine2D_OLD::getSpecs(zkObjectSpecs* specs)
{
    return answerSpecs(specs);
}

// The struct refers to the fields themselves, so the base's segment helpers move the line directly
// and the callers below only have to mark the bounds.
zkGObject2D::SegmentEnds zkLine2D_OLD::ends() { return {mX1, mY1, mX2, mY2}; }

void zkLine2D_OLD::transform(const zkTransform2D_OLD* t)
{
    transformEnds(ends(), t);
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::translate(float dx, float dy)
{
    translateEnds(ends(), dx, dy);
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::translate(float distance, bool horizontal)
{
    translateEnds(ends(), distance, horizontal);
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::rotate(float angle, float cx, float cy)
{
    // An angle too small to turn leaves both ends and bounds as they were.
    if (rotateEnds(ends(), angle, cx, cy))
        mDoRecalcBounds = true;
}

void zkLine2D_OLD::rotate(float angle)
{
    if (doRotate(angle))
        rotate(angle, getMidX(), getMidY());
}

void zkLine2D_OLD::flip(short kind, float cx, float cy)
{
    flipEnds(ends(), kind, cx, cy);
    mDoRecalcBounds = true;
}

void zkLine2D_OLD::flip(short kind)
{
    swapEnds(ends(), kind);
    mDoRecalcBounds = true;
}

// The end that carries the symbol is passed first and by reference, because an arrow head moves
// it.
void zkLine2D_OLD::addStartSymbol(zkSymbol* symbol) { addEndSymbol(symbol, mX1, mY1, mX2, mY2); }

void zkLine2D_OLD::addEndSymbol(zkSymbol* symbol) { addEndSymbol(symbol, mX2, mY2, mX1, mY1); }

// The marker sits on the end (x, y); an arrow head points away from the other end, and
// the end moves towards the other one by w L / W, where the head is as wide as the line.
void zkLine2D_OLD::placeEndSymbol(zkSymbol* symbol, float& x, float& y, float otherX, float otherY)
{
    // The marker is centred before the end moves, so it stays on the original end while the line
    // is cut back beneath it.
    symbol->setCenter(x, y);
    if (symbol->getID() != kArrowSymbol)
        return;
    auto const* head = static_cast<zkArrowSymbol*>(symbol);
    symbol->setOrientation(
        moveEndUnderHead(x, y, otherX, otherY, head->getHeadLength(), head->getHeadWidth()));
}

float zkLine2D_OLD::moveEndUnderHead(float& x, float& y, float otherX, float otherY,
                                     float headLength, float headWidth)
{
    // Taken before the end moves. For an end (100, 0) with the other end (0, 0), getOrientation
    // gives -kPi050, and adding kPi100 gives kPi050, the direction from the other end to this one.
    auto const orientation = float(getOrientation(x, y, otherX, otherY) + zkMath::kPi100);
    float const w = headWidth;
    // With a stroke of 2 and a head 12 long and 8 wide the shift is 2 * 12 / 8 = 3, so an end at
    // (100, 0) moves to (97, 0) towards (0, 0). A head of almost no width gives no shift, which
    // avoids dividing by zero.
    float const shift = w < zkMath::kEpsilon ? 0.0f : getStrokeWidth() * headLength / w;
    zkGRAPH::zkPoint2D direction(double(otherX) - x, double(otherY) - y);
    direction.normalize();
    x = float(x + shift * direction.getX());
    y = float(y + shift * direction.getY());
    mDoRecalcBounds = true;
    return orientation;
}

void zkLine2D_OLD::addEndSymbol(zkSymbol* symbol, float& x, float& y, float otherX, float otherY)
{
    if (symbol)
        placeEndSymbol(symbol, x, y, otherX, otherY);
    // A null symbol skips the placing but is still passed on to addSymbol.
    addSymbol(symbol);
}

// The head takes the line's stroke (with a flat cap, so that the line ends cleanly under
// it) and the line's paint for its border and its fill. The line keeps the head itself at
// its last end (a head on both ends leaves a copy at the start): a vector plot makes one
// head per arrow.
void zkLine2D_OLD::addArrowHead(short location, std::unique_ptr<zkArrowSymbol> head)
{
    // Set before the stroke is handed to the head below, so that both have the flat cap.
    setBorderStrokeCap(zkStroke_OLD::kCapFlat);
    const zkGObjectAppearance_OLD* look = getAppearance();
    head->setBorderStroke(look->getSharedBorderStroke());
    head->setBorderPaint(look->getSharedBorderPaint());
    head->setFillPaint(look->getSharedBorderPaint());
    bool const atEnd = location == kArrowOnTheEnd || location == kArrowsOnBothSides;
    if (location == kArrowAtTheBeginning || location == kArrowsOnBothSides) {
        placeEndSymbol(head.get(), mX1, mY1, mX2, mY2);
        // With heads on both sides the same object is placed again at the end, so the start must
        // get a copy; otherwise the head itself is given away.
        if (atEnd)
            addSymbol(head.get());
        else
            takeSymbol(std::move(head));
    }
    // For a head at the start alone, ownership has been passed on by now, and head must not be
    // used again.
    if (isError() || !atEnd)
        return;
    // Uses the start as already shortened. It moved along the line, so the direction is the same.
    placeEndSymbol(head.get(), mX2, mY2, mX1, mY1);
    takeSymbol(std::move(head));
}

void zkLine2D_OLD::addArrow(short location, float headLength, float headWidth, float headInset,
                            bool isHollow)
{
    mArrowHeadLocation = location;
    // Choosing no arrows removes all symbols of the line, not just arrow heads.
    if (location == kNoArrows) {
        deleteSymbols();
        return;
    }
    try {
        auto head = std::make_unique<zkArrowSymbol>(getUserSettings());
        head->setHeadLength(headLength);
        head->setHeadWidth(headWidth);
        head->setHeadInset(headInset);
        head->setHeadIsHollow(isHollow);
        addArrowHead(location, std::move(head));
    } catch (const std::bad_alloc& failure) {
        zkError error;
        zkConstructionFailure_OLD::record(failure, error, kClassName + L"/addArrow/1");
        setError(&error);
    }
}

// The symbol would join the line's stroke and paint only when they are plain and not lent;
// parts of any other kind it copies, and then draws with its own copies.
bool zkLine2D_OLD::sharesPartsWithHead() const
{
    const zkGObjectAppearance_OLD* look = getAppearance();
    const zkStroke_OLD* stroke = look->getSharedBorderStroke();
    const zkPaint_OLD* paint = look->getSharedBorderPaint();
    // typeid compares the exact class, so a class derived from the basic stroke or paint does not
    // qualify. A missing stroke or paint does.
    return (!stroke || (typeid(*stroke) == typeid(zkBasicStroke) && !stroke->isLent())) &&
           (!paint || (typeid(*paint) == typeid(zkBasicPaint) && !paint->isLent()));
}

void zkLine2D_OLD::addArrowWithoutSymbol(short location, float headLength, float headWidth,
                                         float headInset, bool isHollow)
{
    bool const oneEnd = location == kArrowOnTheEnd || location == kArrowAtTheBeginning;
    // Numbers can describe one head on one end. Two heads, none, existing symbols or special parts
    // go through addArrow. hasSymbols also turns an earlier head kept as numbers into a symbol, so
    // a second arrow takes that way too.
    if (!oneEnd || hasSymbols() || !sharesPartsWithHead()) {
        addArrow(location, headLength, headWidth, headInset, isHollow);
        return;
    }
    mArrowHeadLocation = location;
    setBorderStrokeCap(zkStroke_OLD::kCapFlat);
    // The sizes as the symbol's setters keep them.
    mHead.length = float(zkMath::clamp(headLength, 0.0, zkArrowSymbol::kMaxHeadSize));
    mHead.width = float(zkMath::clamp(headWidth, 0.0, zkArrowSymbol::kMaxHeadSize));
    mHead.inset = float(
        zkMath::clamp(headInset, -zkArrowSymbol::kMaxHeadSize, zkArrowSymbol::kMaxHeadSize));
    mHeadIsHollow = isHollow;
    bool const atEnd = location == kArrowOnTheEnd;
    // References, so that moveEndUnderHead shortens the line's own end.
    float& x = atEnd ? mX2 : mX1;
    float& y = atEnd ? mY2 : mY1;
    // The tip has to be saved before moveEndUnderHead changes x and y; saved later, the head would
    // sit on the shortened end.
    mHead.x = x;
    mHead.y = y;
    mHead.orientation = moveEndUnderHead(x, y, atEnd ? mX1 : mX2, atEnd ? mY1 : mY2,
                                         mHead.length, mHead.width);
    mHasHead = true;
}

// Turns the head kept as numbers into a real symbol, with the stroke and paint the line has at
// this moment. Does nothing when there is no such head.
void zkLine2D_OLD::makeHeadSymbol() const
{
    if (!mHasHead)
        return;
    // Cleared before the work, so a failed attempt is not repeated at the next access; its error
    // is left in the line.
    mHasHead = false;
    // Made on first use, as the knobs are: the line is never a constant object.
    auto* line = const_cast<zkLine2D_OLD*>(this);
    try {
        auto head = std::make_unique<zkArrowSymbol>(getUserSettings());
        head->setHeadLength(mHead.length);
        head->setHeadWidth(mHead.width);
        head->setHeadInset(mHead.inset);
        head->setHeadIsHollow(mHeadIsHollow);
        const zkGObjectAppearance_OLD* look = getAppearance();
        head->setBorderStroke(look->getSharedBorderStroke());
        head->setBorderPaint(look->getSharedBorderPaint());
        head->setFillPaint(look->getSharedBorderPaint());
        // Placed from the saved tip and direction. The end was shortened when the arrow was added
        // and must not be moved a second time.
        head->setCenter(mHead.x, mHead.y);
        head->setOrientation(mHead.orientation);
        line->takeSymbol(std::move(head));
    } catch (const std::bad_alloc& failure) {
        zkError error;
        zkConstructionFailure_OLD::record(failure, error, kClassName + L"/makeHeadSymbol/1");
        line->setError(&error);
    }
}

// This and the accessors below make the pending head into a symbol before they ask the base, so
// the answer includes it. Code that must not trigger this tests mHasHead or calls the base
// version.
bool zkLine2D_OLD::hasSymbols() const
{
    makeHeadSymbol();
    return zkGObject2D::hasSymbols();
}

bool zkLine2D_OLD::hasNthSymbol(long n) const
{
    makeHeadSymbol();
    return zkGObject2D::hasNthSymbol(n);
}

long zkLine2D_OLD::getNumOfSymbols() const
{
    makeHeadSymbol();
    return zkGObject2D::getNumOfSymbols();
}

zkSymbol* zkLine2D_OLD::getNthSymbol(long n) const
{
    makeHeadSymbol();
    return zkGObject2D::getNthSymbol(n);
}

zkSymbolArray* zkLine2D_OLD::getSymbols() const
{
    makeHeadSymbol();
    return zkGObject2D::getSymbols();
}

void zkLine2D_OLD::addSymbol(const zkSymbol* symbol)
{
    // The pending head enters the array first and so keeps its place before the new symbol.
    makeHeadSymbol();
    zkGObject2D::addSymbol(symbol);
}

void zkLine2D_OLD::setSymbols(const zkSymbolArray* symbols)
{
    // The head is replaced along with the other symbols. With the flag down, the addSymbol calls
    // made by the base do not bring it back.
    mHasHead = false;
    zkGObject2D::setSymbols(symbols);
}

void zkLine2D_OLD::deleteSymbols()
{
    mHasHead = false;
    zkGObject2D::deleteSymbols();
}

// As the symbol draws itself (it has no shadow of its own): a line from side to side for a
// head of no length, else a vee stroked open, a hollow head stroked closed or a filled head.
void zkLine2D_OLD::drawHead(zkDevice_OLD* device) const
{
    // A head the memory does not suffice for is left out, as the symbol leaves it.
    zkArrowSymbol::HeadOutline outline;
    try {
        zkArrowSymbol::outlineHead(mHead.x, mHead.y, mHead.orientation, mHead.length, mHead.width,
                                   mHead.inset, outline);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (outline.kind == zkArrowSymbol::HeadOutline::kNone)
        return;
    // Drawn with the line's current stroke and paint, since a head kept as numbers has none of its
    // own.
    zkStroke_OLD* stroke = getBorderStrokeToDraw();
    zkPaint_OLD* paint = getBorderPaintToDraw();
    if (outline.kind == zkArrowSymbol::HeadOutline::kLine) {
        device->drawLine2D(stroke, paint, outline.x1, outline.y1, outline.x2, outline.y2, nullptr);
        return;
    }
    try {
        // The last argument closes the outline: a hollow head is closed, a vee stays open even if
        // the head is marked hollow.
        if (outline.vee || mHeadIsHollow)
            device->drawPolygon2D(stroke, paint, outline.xs, outline.ys, nullptr, !outline.vee);
        else
            device->fillPolygon2D(paint, outline.xs, outline.ys, nullptr, zkGObject2D::kDefaultWinding);
    } catch (const std::bad_alloc&) {
    }
}

void zkLine2D_OLD::addArrow(zkAssign* statement)
{
    // The offset is not moved past the location, so the head's constructor starts reading at the
    // same argument.
    short const location = statement->getShort(statement->getArgumentOffset(), kArrowOnTheEnd);
    mArrowHeadLocation = location;
    if (location == kNoArrows) {
        deleteSymbols();
        return;
    }
    try {
        auto head = std::make_unique<zkArrowSymbol>(statement);
        // A head that could not be read is not added; its error becomes the line's.
        if (head->isError()) {
            setError(head->getError());
            return;
        }
        addArrowHead(location, std::move(head));
    } catch (const std::bad_alloc& failure) {
        zkError error;
        zkConstructionFailure_OLD::record(failure, error, kClassName + L"/addArrow/2");
        setError(&error);
    }
}

bool zkLine2D_OLD::cutOutHollowSymbols()
{
    zkSymbolArray* symbols = getSymbols();
    // hasSymbols is tested first because symbols is null when there are none.
    if (!hasSymbols() || !symbols->hasHollows())
        return false;
    float xs[2] = {mX1, mX2}, ys[2] = {mY1, mY2};
    bool const cut = symbols->cutOut(xs, ys);
    // The ends are written back whatever cutOut answers; the answer only goes on to the caller.
    mX1 = xs[0], mX2 = xs[1], mY1 = ys[0], mY2 = ys[1];
    mDoRecalcBounds = true;
    return cut;
}

void zkLine2D_OLD::assign(zkAssign* statement)
{
    setDefaults();
    long const fn = statement->getFnIndex();
    long const k = statement->getArgumentOffset();
    long const n = statement->getNumOfArguments();
    mDoRecalcBounds = true;
    // Three groups of statements: those that bring coordinates, those that bring a style over a
    // default stroke and paint, and those that bring a style without these defaults. For any other
    // function the line keeps its plain defaults.
    bool const addLine = fn == zkFunction::kAddLine || fn == zkFunction::kAddArrow;
    bool const styled = fn == zkFunction::kArrowStyle || fn == zkFunction::kAxisLine;
    bool const plain = fn == zkFunction::kDropLineStyle || fn == zkFunction::kErrorBarStyle;
    if (!addLine && !styled && !plain)
        return;
    if (!plain) {
        setBorderStroke();
        setBorderPaint();
        if (isError())
            return;
    }
    if (addLine) {
        setP1(statement->getFloat(k), statement->getFloat(k + 1));
        setP2(statement->getFloat(k + 2), statement->getFloat(k + 3));
        if (isError())
            return;
        // Steps past x1, y1, x2 and y2, so that the stroke is read from the argument after them.
        statement->moveArgumentOffset(4);
    }
    assignBorderStroke(statement);
    if (isError())
        return;
    statement->moveArgumentOffset(1);
    assignBorderPaint(statement);
    if (isError())
        return;
    // Counted from the first argument, the steps add up to 4 + 1 + 2 = 7, so a shadow is read only
    // when there are more than 7 arguments.
    if (fn == zkFunction::kAddLine && n > 7) {
        statement->moveArgumentOffset(2);
        assignShadow(statement);
    } else if (fn == zkFunction::kAddArrow || fn == zkFunction::kArrowStyle) {
        statement->moveArgumentOffset(2);
        addArrow(statement);
        // An arrow's shadow follows its head arguments, 7 + 5 = 12 from the start, hence more than
        // 12 arguments. The style function ends here without one.
        if (isError() || fn != zkFunction::kAddArrow || n <= 12)
            return;
        statement->moveArgumentOffset(5);
        assignShadow(statement);
    }
}

void zkLine2D_OLD::draw(zkDevice_OLD* device)
{
    // The shadow goes first so that the line is painted over it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkLine2D_OLD::drawShadowOnly(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || !hasShadow())
        return;
    if (hasBorder()) {
        float r[4];
        getShadowBounds(r);
        zkShadow_OLD* shadow = getShadow();
        // The shadow takes the place of the paint, and its frame is the line's bounds moved by the
        // shadow's offsets.
        device->drawLine2D(getBorderStrokeToDraw(), shadow, mX1, mY1, mX2, mY2, r);
    }
    // A head kept as numbers casts no shadow. Testing the flag first also keeps hasSymbols from
    // turning it into a symbol during drawing.
    if (!mHasHead && hasSymbols())
        getSymbols()->drawShadowOnly(device);
}

void zkLine2D_OLD::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    if (hasBorder())
        device->drawLine2D(getBorderStrokeToDraw(), getBorderPaintToDraw(), mX1, mY1, mX2, mY2,
                           getBounds());
    // Must come before hasSymbols, which would make the symbol and clear the flag.
    if (mHasHead)
        drawHead(device);
    else if (hasSymbols())
        getSymbols()->drawWithoutShadow(device);
}

void zkLine2D_OLD::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // Brings the knobs to the current bounds, or raises the flag by which knobs made later are
    // placed there.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

void zkLine2D_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkLine2D_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float x1, y1:        ", mX1, mY1);
    zkLogFile::write(L"float x2, y2:        ", mX2, mY2);
    // Written as stored, without a refresh; the flag on the next line tells whether they are
    // stale.
    zkLogFile::write(L"float bounds[4]:     ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool doRecalcBounds: ", mDoRecalcBounds);
    // The base's dump reads the symbol array directly, so a head kept as numbers has to become a
    // symbol first to appear.
    makeHeadSymbol();
    zkGObject2D::dump(level, frame.getPath());
}

bool zkLine2D_OLD::intersectLines(float x1, float y1, float x2, float y2, float x3, float y3,
                                  float x4, float y4, float* out)
{
    // Zero for parallel lines and for a line given by two equal points; these answer false with
    // out set to (0, 0).
    float const den = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
    if (std::fabs(den) < 1e-8f) {
        out[0] = out[1] = 0.0f;
        return false;
    }
    float const num = (x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3);
    // The position along the first line, 0 at its start and 1 at its end. It is not limited to
    // that range, so the lines count as endless. For (0, 0)-(10, 10) and (0, 10)-(10, 0), den is
    // -200 and num is -100, so ua is 0.5 and the point is (5, 5).
    double const ua = double(num) / double(den);
    out[0] = float(x1 + ua * (x2 - x1));
    out[1] = float(y1 + ua * (y2 - y1));
    return true;
}

bool zkLine2D_OLD::intersectLines(const float* p1, const float* p2, const float* p3,
                                  const float* p4, float* out)
{
    return intersectLines(p1[0], p1[1], p2[0], p2[1], p3[0], p3[1], p4[0], p4[1], out);
}

// The direction from the first point to the second, measured from decreasing y and growing through
// increasing x: kPi050 towards larger x, kPi100 towards larger y.
float zkLine2D_OLD::getOrientation(float x1, float y1, float x2, float y2)
{
    float const dy = y2 - y1;
    // A level line is answered here because dy is a divisor below. Towards smaller x the result is
    // -kPi050, and so it is for two equal points.
    if (std::fabs(dy) < zkMath::kEpsilon)
        return float(x2 > x1 ? zkMath::kPi050 : -zkMath::kPi050);
    float const dx = x2 - x1;
    // With dx above zero dividing by it is allowed; the remaining cases, dx = 0 among them, divide
    // by dy.
    if (dx > 0)
        return float(dy > 0 ? zkMath::kPi050 + zkMath::arcTan(dy / dx)
                            : zkMath::kPi050 - zkMath::arcTan(-dy / dx));
    return float(dy > 0 ? zkMath::kPi100 + zkMath::arcTan(-dx / dy)
                        : zkMath::kPi200 - zkMath::arcTan(dx / dy));
}

float zkLine2D_OLD::getOrientation(const float* p1, const float* p2)
{
    return getOrientation(p1[0], p1[1], p2[0], p2[1]);
}

namespace {

// One bit per side the point lies beyond: 8 left, 4 right, 2 above the top value, 1 past the
// bottom value. Points on an edge count as inside and give 0. A point left of and above the
// rectangle gives 8 + 2 = 10.
short outcode(const float* p, const float* rect)
{
    short code = 0;
    if (p[0] < rect[0])
        code |= 8;
    else if (p[0] > rect[2])
        code |= 4;
    if (p[1] < rect[1])
        code |= 2;
    else if (p[1] > rect[3])
        code |= 1;
    return code;
}

} // namespace

// Cuts the segment to the rectangle by the Cohen-Sutherland method. The points are changed in
// place, and may have been moved even when the answer is false.
bool zkLine2D_OLD::clip(float* p1, float* p2, const float* rect)
{
    short c1 = outcode(p1, rect), c2 = outcode(p2, rect);
    // Every step moves one end onto an edge line, so a few rounds always settle.
    for (int round = 0; round < 8; ++round) {
        if ((c1 | c2) == 0)
            return true;
        // Both ends lie beyond the same side, so no part of the segment can be inside.
        if (c1 & c2)
            return false;
        float* p = c1 ? p1 : p2;
        short const code = c1 ? c1 : c2;
        // Taken afresh each round, as an end may have moved. The divisor below is not zero: the
        // other end is not beyond the same side, so the two differ in that coordinate.
        float const dx = p2[0] - p1[0], dy = p2[1] - p1[1];
        if (code & 8) {
            // For the rectangle {0, 0, 100, 100} and a segment (-10, 50)-(50, 80), y grows by 10 *
            // 30 / 60 = 5 and the first end becomes (0, 55). The other coordinate has to be worked
            // out before p[0] is overwritten.
            p[1] += (rect[0] - p[0]) * dy / dx;
            p[0] = rect[0];
        } else if (code & 4) {
            p[1] += (rect[2] - p[0]) * dy / dx;
            p[0] = rect[2];
        } else if (code & 2) {
            p[0] += (rect[1] - p[1]) * dx / dy;
            p[1] = rect[1];
        } else {
            p[0] += (rect[3] - p[1]) * dx / dy;
            p[1] = rect[3];
        }
        (c1 ? c1 : c2) = outcode(p, rect);
    }
    return (c1 | c2) == 0;
}

short zkLine2D_OLD::relativePosition(float px, float py, float x1, float y1, float x2, float y2)
{
    // The sign of the cross product gives the side. For a line (0, 0)-(10, 0) the point (5, 5)
    // gives 50 and so 1, (5, -5) gives -1, and a point on the endless line gives 0. Widening to
    // double before subtracting keeps small differences.
    double const cross = (double(x2) - x1) * (double(py) - y1) - (double(y2) - y1) * (double(px) - x1);
    if (std::fabs(cross) < 1e-8)
        return 0;
    return cross > 0 ? 1 : -1;
}

short zkLine2D_OLD::relativePosition(float px, float py, const float* p1, const float* p2)
{
    return relativePosition(px, py, p1[0], p1[1], p2[0], p2[1]);
}
