/*
 * Places a marker and answers questions about its box. Setters and transforms change the centre,
 * offset or dimension and only set mDoRecalcBounds; the box is worked out again when a getter, a
 * hit test or the knob drawing next calls refreshBounds. Code that changes one of those fields
 * must therefore set the flag, or the old box stays in use. Derived kinds build on the protected
 * helpers here for copying, hit-testing and ending a failed construction.
 */
#include "zkSymbol.h"

#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkObjectSpecs.h"
#include "zkRect.h"
#include "zkSelectionKnobs.h"
#include "zkString_v3.h"
#include "zkTransform2D_OLD.h"

#include <exception>

zkSymbol::zkSymbol(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mWidth(0), mHeight(0), mXCenter(0), mYCenter(0), mXOffset(0),
      mYOffset(0), mOrientation(0),
      mBounds{zkLimits::kMaxFloatValue, zkLimits::kMaxFloatValue, -zkLimits::kMaxFloatValue,
              -zkLimits::kMaxFloatValue},
      mDoRecalcBounds(true)
{
    // Virtual calls do not reach a derived class from here, so each kind has to set the defaults
    // of its own members in its own constructor.
    zkSymbol::setDefaults();
}

zkSymbol::~zkSymbol() = default;

// If the base throws, the error is recorded and the placement is left as it was. During
// construction that still leaves valid values, since the initializer list has already set the same
// ones.
void zkSymbol::setDefaults()
{
    try {
        zkGObject_OLD::setDefaults();
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, kClassName + L"/setDefaults/1");
        return;
    }
    mWidth = mHeight = mXCenter = mYCenter = mXOffset = mYOffset = mOrientation = 0.0f;
    // The order is left, top, right, bottom. Left and top start at the largest value and right and
    // bottom at the smallest, an inverted box that marks "nothing measured yet".
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
    mDoRecalcBounds = true;
}

void zkSymbol::refreshBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
}

// The box is centred on centre plus offset: with centre 10, offset 2 and width 6 it runs from 9 to
// 15 in x. The orientation plays no part, so a turned symbol keeps an upright box.
void zkSymbol::calculateBounds()
{
    float const x = mXCenter + mXOffset;
    float const y = mYCenter + mYOffset;
    mBounds[0] = x - mWidth / 2;
    mBounds[2] = x + mWidth / 2;
    mBounds[1] = y - mHeight / 2;
    mBounds[3] = y + mHeight / 2;
    // The knobs hold a rectangle of their own, which has to follow the box each time it is
    // rebuilt.
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setRect(mBounds);
    mDoRecalcBounds = false;
}

// Offset, dimension and orientation stay as they are, so scaling moves a marker without resizing
// it. A null transform leaves the centre alone and costs just a recalculation.
void zkSymbol::transform(const zkTransform2D_OLD* transform)
{
    if (transform)
        transform->transform(1, &mXCenter, &mYCenter);
    mDoRecalcBounds = true;
}

void zkSymbol::translate(float dx, float dy)
{
    mXCenter += dx;
    mYCenter += dy;
    mDoRecalcBounds = true;
}

void zkSymbol::translate(float distance, bool horizontal)
{
    (horizontal ? mXCenter : mYCenter) += distance;
    mDoRecalcBounds = true;
}

// Carries the centre around (cx, cy); mOrientation does not turn with it.
void zkSymbol::rotate(float angle, float cx, float cy)
{
    zkTransform2D_OLD rotation;
    rotation.setToRotation(angle, cx, cy);
    rotation.transform(1, &mXCenter, &mYCenter);
    mDoRecalcBounds = true;
}

// Without a point to turn about there is no centre to move, so this form changes nothing, and
// neither does the flip that takes only a kind.
void zkSymbol::rotate(float) {}

void zkSymbol::flip(short kind, float cx, float cy)
{
    // Mirrors the centre about cx: with cx 10, a centre at 4 goes to 16. The two tests are
    // separate so that kFlipBothAxes passes both; a kind that matches neither leaves the centre in
    // place.
    if (kind == zkTransform2D_OLD::kFlipHorizontal || kind == zkTransform2D_OLD::kFlipBothAxes)
        mXCenter = 2 * cx - mXCenter;
    if (kind == zkTransform2D_OLD::kFlipVertical || kind == zkTransform2D_OLD::kFlipBothAxes)
        mYCenter = 2 * cy - mYCenter;
    mDoRecalcBounds = true;
}

void zkSymbol::flip(short) {}

float zkSymbol::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkSymbol::getTop()
{
    refreshBounds();
    return mBounds[1];
}

float zkSymbol::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkSymbol::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// The pointer leads to the cache itself, so its numbers change with the next recalculation. The
// overload with an out array gives a copy of four floats that the caller can keep.
const float* zkSymbol::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkSymbol::getBounds(float* out)
{
    refreshBounds();
    for (int i = 0; i < 4; ++i)
        out[i] = mBounds[i];
}

void zkSymbol::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

void zkSymbol::setLeft(float left)
{
    mXCenter = left + mWidth / 2;
    mDoRecalcBounds = true;
}

void zkSymbol::setTop(float top)
{
    mYCenter = top + mHeight / 2;
    mDoRecalcBounds = true;
}

// The centre stays fixed, so both edges move: centre 10 and width 4 span 8 to 12, and setWidth(8)
// makes that 6 to 14.
void zkSymbol::setWidth(float width)
{
    mWidth = width;
    mDoRecalcBounds = true;
}

void zkSymbol::setHeight(float height)
{
    mHeight = height;
    mDoRecalcBounds = true;
}

bool zkSymbol::contains(float x, float y)
{
    refreshBounds();
    return zkRect::isPointInRect(x, y, mBounds);
}

// Testing two opposite corners is enough because both boxes are upright. A null rect counts as not
// contained.
bool zkSymbol::contains(const float* rect)
{
    refreshBounds();
    return rect && zkRect::isPointInRect(rect[0], rect[1], mBounds) &&
           zkRect::isPointInRect(rect[2], rect[3], mBounds);
}

bool zkSymbol::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkSymbol::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // The knobs get their rectangle in calculateBounds, so a pending change must be worked in
    // before they are drawn.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Reads the stored dimension without touching the cache, which lets it be const, unlike getWidth
// and getHeight.
void zkSymbol::getDimension(float* out) const
{
    out[0] = mWidth;
    out[1] = mHeight;
}

float zkSymbol::getXCenter() const { return mXCenter; }
float zkSymbol::getYCenter() const { return mYCenter; }

void zkSymbol::getCenter(float* out) const
{
    out[0] = mXCenter;
    out[1] = mYCenter;
}

float zkSymbol::getXOffset() const { return mXOffset; }
float zkSymbol::getYOffset() const { return mYOffset; }

void zkSymbol::getOffsets(float* out) const
{
    out[0] = mXOffset;
    out[1] = mYOffset;
}

float zkSymbol::getOrientation() const { return mOrientation; }

void zkSymbol::setDimension(float width, float height)
{
    mWidth = width;
    mHeight = height;
    mDoRecalcBounds = true;
}

void zkSymbol::setDimension(const float* dimension) { setDimension(dimension[0], dimension[1]); }

void zkSymbol::setXCenter(float x)
{
    mXCenter = x;
    mDoRecalcBounds = true;
}

void zkSymbol::setYCenter(float y)
{
    mYCenter = y;
    mDoRecalcBounds = true;
}

void zkSymbol::setCenter(float x, float y)
{
    mXCenter = x;
    mYCenter = y;
    mDoRecalcBounds = true;
}

void zkSymbol::setCenter(const float* center) { setCenter(center[0], center[1]); }

void zkSymbol::setXOffset(float x)
{
    mXOffset = x;
    mDoRecalcBounds = true;
}

void zkSymbol::setYOffset(float y)
{
    mYOffset = y;
    mDoRecalcBounds = true;
}

void zkSymbol::setOffsets(float x, float y)
{
    mXOffset = x;
    mYOffset = y;
    mDoRecalcBounds = true;
}

void zkSymbol::setOffsets(const float* offsets) { setOffsets(offsets[0], offsets[1]); }

// Sets no flag, because the bounds do not depend on the angle.
void zkSymbol::setOrientation(float angle) { mOrientation = angle; }

// A hit needs both tests to pass: the specs accept the symbol's box, and the cursor lies in that
// box. The specs receive the ID, appearance and state only on a hit, so after a miss a caller can
// go on to the next symbol with the same object.
bool zkSymbol::getSymbolSpecs(zkObjectSpecs* specs)
{
    if (!specs || !specs->contains(getBounds()) ||
        !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(getID());
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

// Meant for the end of a constructor, once the steps that may record an error have run; the
// exception carries that error to whoever is creating the symbol.
void zkSymbol::failIfError() const
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
}

// Knobs that neither symbol has made, or that the other holds as new ones, are left to be
// made when first asked for: a chart copies its series' marker once a point.
void zkSymbol::copyKnobs(const zkSymbol& other)
{
    // Asking has to come before getting, since getSelectionKnobs would make the knobs. When this
    // symbol already has some, they are always replaced, so its old settings do not outlive the
    // copy.
    if (!hasSelectionKnobs()) {
        if (!other.hasSelectionKnobs())
            return;
        const zkSelectionKnobs* knobs = other.getSelectionKnobs();
        if (knobs->getNumOfKnobs() == 0 && knobs->getDoShowMidKnobs())
            return;
    }
    setSelectionKnobs(other.getSelectionKnobs());
}

bool zkSymbol::copySymbol(const zkSymbol& other)
{
    // The error is taken over first, and a source in error ends the copy here with the rest of
    // this symbol unchanged. Derived kinds should copy their own members only when this returns
    // true.
    setError(other.getError());
    if (isError())
        return false;
    setUserSettings(other.getUserSettings());
    copyKnobs(other);
    setAppearance(other.getAppearance());
    copyStateOf(other);
    // The cached box is not copied: these setters mark it for recalculation, and it is rebuilt
    // from the copied values.
    setDimension(other.mWidth, other.mHeight);
    setCenter(other.mXCenter, other.mYCenter);
    setOffsets(other.mXOffset, other.mYOffset);
    setOrientation(other.mOrientation);
    return true;
}

// Being const, this does not refresh the bounds. The four values may be out of date, which is the
// case when doRecalcBounds is written as true.
void zkSymbol::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Symbols_OLD/Sources/zkSymbol");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float width,height:    ", mWidth, mHeight);
    zkLogFile::write(L"float xCenter,yCenter: ", mXCenter, mYCenter);
    zkLogFile::write(L"float xOffset,yOffset: ", mXOffset, mYOffset);
    zkLogFile::write(L"float orientation:     ", mOrientation);
    zkLogFile::write(L"float bounds[4]:      ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds: ", mDoRecalcBounds);
    zkGObject_OLD::dump(level, frame.getPath());
}
