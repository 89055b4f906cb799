/*
 * Holds a straight line from P1 to P2 with an optional extra segment at each end, and draws it
 * with the border stroke and paint of its base class. The box around P1 and P2 is cached in
 * mBounds as left, top, right and bottom. Calls that change the two ends set mDoRecalcBounds, and
 * the getters of the box work it out again when they find it set. Failures are recorded as an
 * error in the object, which the constructors turn into an exception.
 */
#include "zkAuxiliaryLine2D.h"

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkLineShape_OLD.h"
#include "zkLineStyle.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkObjectSpecs.h"
#include "zkPoint.h"
#include "zkPointListGeometry.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkSymbolArray.h"
#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// setP1 and setP2 bring their coordinates into the range -kMaxDimension to kMaxDimension here; the
// extension points are stored as given.
float clampCoordinate(float v)
{
    return float(zkGRAPH::zkMath::clamp(v, -zkAuxiliaryLine2D::kMaxDimension,
                                        zkAuxiliaryLine2D::kMaxDimension));
}

} // namespace

zkAuxiliaryLine2D::zkAuxiliaryLine2D(const zkUserSettings* settings)
    : zkGObject2D(settings), mClassName(kClassName), mX1(0), mY1(0), mX2(1), mY2(1),
      mHasP1Extension(false), mHasP2Extension(false), mX1Extension(0), mY1Extension(0),
      mX2Extension(0), mY2Extension(0), mTensionFactor(kDefaultTensionFactor),
      mDoRecalcBounds(true)
{
    emptyBounds();
    setUserSettings(settings);
    // The defaults build a stroke and a paint, which can fail, so the error is checked after them.
    zkAuxiliaryLine2D::setDefaults();
    failIfError();
}

zkAuxiliaryLine2D::zkAuxiliaryLine2D(const zkAuxiliaryLine2D* other)
    : zkGObject2D(other->getUserSettings()), mClassName(kClassName), mX1(0), mY1(0), mX2(1),
      mY2(1), mHasP1Extension(false), mHasP2Extension(false), mX1Extension(0), mY1Extension(0),
      mX2Extension(0), mY2Extension(0), mTensionFactor(kDefaultTensionFactor),
      mDoRecalcBounds(true)
{
    emptyBounds();
    setError(other->getError());
    // A source that already carries an error ends the copy here, before its look and geometry are
    // taken over.
    failIfError();
    setUserSettings(other->getUserSettings());
    setSelectionKnobs(other->getSelectionKnobs());
    setAppearance(other->getAppearance());
    copyStateOf(*other);
    setSymbols(other->getSymbols());
    mX1 = other->mX1, mY1 = other->mY1, mX2 = other->mX2, mY2 = other->mY2;
    mHasP1Extension = other->mHasP1Extension;
    mHasP2Extension = other->mHasP2Extension;
    mX1Extension = other->mX1Extension, mY1Extension = other->mY1Extension;
    mX2Extension = other->mX2Extension, mY2Extension = other->mY2Extension;
    mTensionFactor = other->mTensionFactor;
    // The box and its flag are copied together: a valid box stays valid for the same ends, and an
    // outdated one is still marked as such.
    std::copy_n(other->mBounds, 4, mBounds);
    mDoRecalcBounds = other->mDoRecalcBounds;
    failIfError();
}

zkAuxiliaryLine2D::~zkAuxiliaryLine2D() = default;

void zkAuxiliaryLine2D::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

short zkAuxiliaryLine2D::getID() const { return short(kAuxiliaryLine2D); }

// Left and top lie above right and bottom, so this box encloses nothing until calculateBounds
// fills it.
void zkAuxiliaryLine2D::emptyBounds()
{
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
}

void zkAuxiliaryLine2D::setDefaults()
{
    // The base class goes first, so that the stroke, paint and knob settings below replace its
    // own.
    zkGObject2D::setDefaults();
    mHasP1Extension = mHasP2Extension = false;
    mX1 = mY1 = 0.0f;
    mX2 = mY2 = 1.0f;
    mX1Extension = mY1Extension = mX2Extension = mY2Extension = 0.0f;
    mTensionFactor = kDefaultTensionFactor;
    try {
        zkBasicStroke const stroke(kDefaultWidth);
        setBorderStroke(&stroke);
        // A failure inside the setter shows up as the object's error and not as an exception, so
        // it is asked for after each step and the first one is kept.
        if (isError())
            return;
        zkBasicPaint const paint(4, kDefaultColor);
        setBorderPaint(&paint);
        if (isError())
            return;
    } catch (const std::bad_alloc&) {
        // A failed allocation becomes a recorded error here; the number at the end of the text
        // tells the places in the class apart.
        setError(zkError::kOutOfMemory, mClassName + L"/setDefaults/1");
        return;
    }
    emptyBounds();
    mDoRecalcBounds = true;
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setDoShowMidKnobs(false);
}

float zkAuxiliaryLine2D::getX1() const { return mX1; }
float zkAuxiliaryLine2D::getY1() const { return mY1; }
float zkAuxiliaryLine2D::getX2() const { return mX2; }
float zkAuxiliaryLine2D::getY2() const { return mY2; }
float zkAuxiliaryLine2D::getTensionFactor() const { return mTensionFactor; }

void zkAuxiliaryLine2D::getP1(float* out) const
{
    out[0] = mX1;
    out[1] = mY1;
}

void zkAuxiliaryLine2D::getP2(float* out) const
{
    out[0] = mX2;
    out[1] = mY2;
}

bool zkAuxiliaryLine2D::getHasP1Extension() const { return mHasP1Extension; }
bool zkAuxiliaryLine2D::getHasP2Extension() const { return mHasP2Extension; }

void zkAuxiliaryLine2D::getP1Extension(float* out) const
{
    out[0] = mX1Extension;
    out[1] = mY1Extension;
}

void zkAuxiliaryLine2D::getP2Extension(float* out) const
{
    out[0] = mX2Extension;
    out[1] = mY2Extension;
}

void zkAuxiliaryLine2D::setP1(const float* p) { setP1(p[0], p[1]); }

// The box is not worked out here, so several changes in a row cost one calculation at the next
// request.
void zkAuxiliaryLine2D::setP1(float x, float y)
{
    mX1 = clampCoordinate(x);
    mY1 = clampCoordinate(y);
    mDoRecalcBounds = true;
}

void zkAuxiliaryLine2D::setP2(const float* p) { setP2(p[0], p[1]); }

void zkAuxiliaryLine2D::setP2(float x, float y)
{
    mX2 = clampCoordinate(x);
    mY2 = clampCoordinate(y);
    mDoRecalcBounds = true;
}

// Giving the point also switches the extension on; setDefaults switches it off again. The cached
// box covers P1 and P2 alone and therefore stays valid.
void zkAuxiliaryLine2D::setP1Extension(const float* p)
{
    mX1Extension = p[0];
    mY1Extension = p[1];
    mHasP1Extension = true;
}

void zkAuxiliaryLine2D::setP2Extension(const float* p)
{
    mX2Extension = p[0];
    mY2Extension = p[1];
    mHasP2Extension = true;
}

// A style without a line shape leaves the tension factor at its default.
void zkAuxiliaryLine2D::setLineStyle(const zkLineStyle& style)
{
    setBorderStroke(style.getStroke());
    setBorderPaint(style.getPaint());
    zkLineShape_OLD const* shape = style.getShape();
    mTensionFactor = shape ? shape->getTensionFactor() : kDefaultTensionFactor;
}

// The whole border stroke is replaced by a basic one of this width, not just its width changed.
// The width also serves as the hit tolerance in contains.
void zkAuxiliaryLine2D::setLineWidth(float width)
{
    try {
        zkBasicStroke const stroke(width);
        setBorderStroke(&stroke);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setLineWidth/1");
    }
}

void zkAuxiliaryLine2D::setColor(short count, const short* values)
{
    try {
        zkBasicPaint const paint(count, values);
        setBorderPaint(&paint);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setColor/1");
    }
}

// The arguments are read in a fixed order, stroke, paint, then shadow, with the offset moved on
// between them. A statement of 6 arguments leaves the shadow as setDefaults left it; the seventh
// brings it in.
void zkAuxiliaryLine2D::assign(zkAssign* statement)
{
    long const n = statement->getNumOfArguments();
    setDefaults();
    assignBorderStroke(statement);
    if (isError())
        return;
    statement->moveArgumentOffset(1);
    assignBorderPaint(statement);
    if (isError())
        return;
    if (n > 6) {
        statement->moveArgumentOffset(2);
        assignShadow(statement);
    }
}

// The selection knobs are placed in the same step as the box, so whoever needs them in position
// has to refresh the bounds first.
void zkAuxiliaryLine2D::calculateBounds()
{
    boundEnds(ends(), mBounds);
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setLine(mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    mDoRecalcBounds = false;
}

// A getter that comes through here may write the cache, which is why the getters of the box are
// not const.
void zkAuxiliaryLine2D::refreshBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
}

float zkAuxiliaryLine2D::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkAuxiliaryLine2D::getTop()
{
    refreshBounds();
    return mBounds[1];
}

// The box stores edges, not sizes: edges 2, 1, 5, 7 give a width of 3 and a height of 6.
float zkAuxiliaryLine2D::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkAuxiliaryLine2D::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// The pointer leads into the object, and its four values change with a later calculation. The
// overload with an output array gives the caller a copy to keep.
const float* zkAuxiliaryLine2D::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkAuxiliaryLine2D::getBounds(float* out)
{
    refreshBounds();
    std::copy_n(mBounds, 4, out);
}

// Edges 2, 1, 5, 7 give the center 3.5, 4.
void zkAuxiliaryLine2D::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

void zkAuxiliaryLine2D::setLeft(float left)
{
    zkPointListGeometry::moveLowestTo(mX1, mX2, left);
    mDoRecalcBounds = true;
}

void zkAuxiliaryLine2D::setTop(float top)
{
    zkPointListGeometry::moveLowestTo(mY1, mY2, top);
    mDoRecalcBounds = true;
}

// The cached box is dropped only if stretch returns true, while setLeft and setTop drop it each
// time.
void zkAuxiliaryLine2D::setWidth(float width)
{
    if (zkPointListGeometry::stretch(mX1, mX2, width))
        mDoRecalcBounds = true;
}

void zkAuxiliaryLine2D::setHeight(float height)
{
    if (zkPointListGeometry::stretch(mY1, mY2, height))
        mDoRecalcBounds = true;
}

bool zkAuxiliaryLine2D::contains(float x, float y)
{
    // A line without a stroke is hit only on its geometric segment.
    zkStroke_OLD const* stroke = getBorderStroke();
    // The full line width is the tolerance, and the test covers P1 to P2 without the extensions.
    float const tolerance = stroke ? stroke->getLineWidth() : 0.0f;
    return zkPoint::isPointOnLineSegment(x, y, mX1, mY1, mX2, mY2, tolerance);
}

// rect holds left, top, right and bottom, and null gives false. The test is against the box, not
// the line, and shared edges count as inside: the box 0, 0, 10, 5 contains 2, 1, 10, 5.
bool zkAuxiliaryLine2D::contains(const float* rect)
{
    refreshBounds();
    return rect && mBounds[0] <= rect[0] && rect[2] <= mBounds[2] && mBounds[1] <= rect[1] &&
           rect[3] <= mBounds[3];
}

bool zkAuxiliaryLine2D::contains(float x, float y, float width, float height)
{
    // Turns position and size into edges: 2, 1 with width 3 and height 4 becomes 2, 1, 5, 5.
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

bool zkAuxiliaryLine2D::getSpecs(zkObjectSpecs* specs)
{
    return answerSpecs(specs);
}

// The extension points are left out, so the geometry helpers and the box deal with P1 and P2
// alone.
zkGObject2D::SegmentEnds zkAuxiliaryLine2D::ends() { return {mX1, mY1, mX2, mY2}; }

void zkAuxiliaryLine2D::transform(const zkTransform2D_OLD* transform)
{
    transformEnds(ends(), transform);
    mDoRecalcBounds = true;
}

void zkAuxiliaryLine2D::translate(float dx, float dy)
{
    translateEnds(ends(), dx, dy);
    mDoRecalcBounds = true;
}

void zkAuxiliaryLine2D::translate(float distance, bool horizontal)
{
    translateEnds(ends(), distance, horizontal);
    mDoRecalcBounds = true;
}

// A false result of rotateEnds keeps the cached box in use.
void zkAuxiliaryLine2D::rotate(float angle, float cx, float cy)
{
    if (rotateEnds(ends(), angle, cx, cy))
        mDoRecalcBounds = true;
}

// Turns about the middle of P1 and P2, taken from the ends themselves so that no refresh is
// needed: (2, 1) and (6, 5) turn about (4, 3). doRotate decides beforehand whether there is
// anything to do for this angle.
void zkAuxiliaryLine2D::rotate(float angle)
{
    if (doRotate(angle))
        rotate(angle, (mX1 + mX2) / 2, (mY1 + mY2) / 2);
}

void zkAuxiliaryLine2D::flip(short kind, float cx, float cy)
{
    flipEnds(ends(), kind, cx, cy);
    mDoRecalcBounds = true;
}

void zkAuxiliaryLine2D::flip(short kind)
{
    swapEnds(ends(), kind);
    mDoRecalcBounds = true;
}

void zkAuxiliaryLine2D::draw(zkDevice_OLD* device)
{
    // The shadow has to come first, so that the line is painted over it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

// P1's extension, P1 to P2, then P2's extension.
void zkAuxiliaryLine2D::drawSegments(zkDevice_OLD* device, zkPaint_OLD* paint,
                                     zkShadow_OLD* shadow, const float* bounds)
{
    zkStroke_OLD* stroke = getBorderStroke();
    // One of shadow and paint is null in each pass, and a shadow takes precedence. The stroke and
    // the bounds are the same for all segments of a pass.
    auto segment = [&](float x1, float y1, float x2, float y2) {
        if (shadow)
            device->drawLine2D(stroke, shadow, x1, y1, x2, y2, bounds);
        else
            device->drawLine2D(stroke, paint, x1, y1, x2, y2, bounds);
    };
    if (mHasP1Extension)
        segment(mX1, mY1, mX1Extension, mY1Extension);
    segment(mX1, mY1, mX2, mY2);
    if (mHasP2Extension)
        segment(mX2, mY2, mX2Extension, mY2Extension);
}

void zkAuxiliaryLine2D::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    if (hasBorder()) {
        // The box is worked out whatever the flag says, so the device gets bounds that match the
        // current ends and the knobs move along.
        calculateBounds();
        drawSegments(device, getBorderPaint(), nullptr, mBounds);
    }
    // Symbols do not depend on the border: a line without one still shows them.
    if (hasSymbols())
        getSymbols()->drawWithoutShadow(device);
}

void zkAuxiliaryLine2D::drawShadowOnly(zkDevice_OLD* device)
{
    // Without a shadow of the line itself, the symbols' shadows are skipped too.
    if (!device || !getIsVisible() || !hasShadow())
        return;
    if (hasBorder()) {
        float r[4];
        // The shadow pass hands the device the shadow's own box instead of mBounds.
        getShadowBounds(r);
        zkShadow_OLD* shadow = getShadow();
        drawSegments(device, nullptr, shadow, r);
    }
    if (hasSymbols())
        getSymbols()->drawShadowOnly(device);
}

void zkAuxiliaryLine2D::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // The knobs get their position in calculateBounds, so an outdated box would draw them where
    // the line was before.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

void zkAuxiliaryLine2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Shapes_OLD/Sources/zkAuxiliaryLine2D");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float x1, y1:         ", mX1, mY1);
    zkLogFile::write(L"float x2, y2:         ", mX2, mY2);
    zkLogFile::write(L"bool  hasP1Extension: ", mHasP1Extension);
    zkLogFile::write(L"bool  hasP2Extension: ", mHasP2Extension);
    zkLogFile::write(L"float x1Extension:    ", mX1Extension);
    zkLogFile::write(L"float y1Extension:    ", mY1Extension);
    zkLogFile::write(L"float x2Extension:    ", mX2Extension);
    zkLogFile::write(L"float y2Extension:    ", mY2Extension);
    zkLogFile::write(L"float tensionFactor:  ", mTensionFactor);
    // The box is printed as cached, without a refresh; when doRecalcBounds is true, these four
    // values may not match the ends above.
    zkLogFile::write(L"float bounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds: ", mDoRecalcBounds);
    zkGObject2D::dump(level, frame.getPath());
}
