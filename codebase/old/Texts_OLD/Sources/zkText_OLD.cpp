/*
 * Lays out one string in one font at an anchor point, and answers for its size, bounds, hit tests
 * and drawing. The input string is kept as given; layout wraps it to the maximum width, cuts it to
 * the maximum height with or without an ellipsis, and stores the result as the output string.
 * Layout is lazy: a change marks the size, the bounds or both as out of date, and the size and
 * bounds getters and the drawing methods recalculate what is marked. Bounds are built from the
 * size, so a stale size is refreshed before them. Failures are kept as an error in the object,
 * which callers test with isError().
 */
#include "zkText_OLD.h"

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkCharacter.h"
#include "zkFunction.h"
#include "zkFont_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkObjectSpecs.h"
#include "zkRect.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"
#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// The string is built once, on the first call, and later calls return a reference to that same
// object.
std::wstring const& textClassName()
{
    static std::wstring const text(zkText_OLD::kClassName);
    return text;
}

} // namespace

using zkGRAPH::zkMath;

namespace {

// The difference is absolute and compared strictly; near() does not first bring the two angles
// into a common range.
constexpr float kAngleTolerance = 0.0001745f;

bool near(double a, double b) { return std::fabs(a - b) < kAngleTolerance; }

// The box is inside out, with left and top at the largest float and right and bottom at the
// lowest, so no point lies in it and it cannot pass for a measured box.
void emptyRect(float* r)
{
    r[0] = r[1] = zkLimits::kMaxFloatValue;
    r[2] = r[3] = -zkLimits::kMaxFloatValue;
}

} // namespace

// init() comes first so that the fields hold values even if the font cannot be made; in that case
// the text keeps the error and has no font.
zkText_OLD::zkText_OLD(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mClassName(textClassName())
{
    init();
    createFont(getFontSettings());
    if (!isError())
        setDefaults();
}

// A null source gives a default text. A source in error passes its error on through set(), and the
// copy then ends without a font.
zkText_OLD::zkText_OLD(const zkText_OLD* other)
    : zkGObject_OLD(other ? other->getUserSettings() : nullptr), mClassName(textClassName())
{
    init();
    // set() below gives this text a copy of the other's font, made once there: a font made
    // from the settings first would look its families up for nothing (a chart copies many
    // texts).
    if (!other || !other->mFont)
        createFont(getFontSettings());
    // When the source has no font, set() calls setFont(nullptr), which resets the font made above
    // to its defaults, so the copy has a font although its source has none.
    if (!isError())
        set(other);
    if (isError())
        deleteFont();
}

zkText_OLD::zkText_OLD(const zkText_OLD& other) : zkText_OLD(&other) {}

// The statement must not be null, as its settings are read for the base class. Only a failed
// default font throws; an error from setDefaults() or assign() stays in the object for the caller
// to test.
zkText_OLD::zkText_OLD(zkAssign* statement)
    : zkGObject_OLD(statement->getUserSettings()), mClassName(textClassName())
{
    init();
    createFont(getFontSettings());
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    setDefaults();
    if (!isError())
        assign(statement);
}

zkText_OLD::~zkText_OLD() { deleteFont(); }

void zkText_OLD::init()
{
    setOwnDefaults();
}

// Resets this class's own fields and leaves the font and the base class alone. Both flags are set,
// so the first getter measures instead of returning the empty boxes.
void zkText_OLD::setOwnDefaults()
{
    keepKnobsFollowing(mKnobsFollowBounds);
    mInputString.clear();
    mOutputString.clear();
    mXAnchor = mYAnchor = 0.0f;
    mVAlignment = kVBaseline;
    mHAlignment = kHLeft;
    mOrientation = kHorizontal;
    mMaxWidth = kNoMaxWidth;
    mMaxHeight = kNoMaxHeight;
    mNumOfLines = 0;
    mEllipsisPosition = kEllipsisEnd;
    mStringWidth = mStringHeight = 0.0f;
    emptyRect(mStringBounds);
    emptyRect(mBounds);
    mDoRecalcStringDimension = true;
    mDoRecalcBounds = true;
}

short zkText_OLD::getID() const { return short(kText); }

// Clears the strings, anchor, alignments and limits but does not touch the font. If the paint
// fails, the method returns before this class's own fields are reset.
void zkText_OLD::setDefaults()
{
    zkGObject_OLD::setDefaults();
    try {
        zkBasicPaint const paint;
        setFillPaint(&paint);
    } catch (const std::bad_alloc& failure) {
        zkError error;
        zkConstructionFailure_OLD::record(failure, error, mClassName + L"/setDefaults/1");
        setError(&error);
    }
    if (isError())
        return;
    setOwnDefaults();
    // Knobs made later show their midpoints from the start.
    if (hasSelectionKnobs())
        getSelectionKnobs()->setDoShowMidKnobs(true);
}

// A failed font leaves the text without one; a missing family keeps its own code.
template <typename Make> void zkText_OLD::makeFont(Make make, const wchar_t* location)
{
    // The old font goes first, so a failure leaves no font rather than the previous one. For the
    // same reason make() must not read from the font this text held.
    deleteFont();
    try {
        mFont = make();
    } catch (const std::bad_alloc& failure) {
        zkError error;
        zkConstructionFailure_OLD::record(failure, error, mClassName + location);
        setError(&error);
    }
}

void zkText_OLD::createFont(const zkFontSettings* settings)
{
    // The suffix is appended to the class name in the recorded error and tells which createFont()
    // failed.
    makeFont([settings] { return std::make_unique<zkFont_OLD>(settings); }, L"/createFont/2");
}

void zkText_OLD::createFont(zkAssign* statement)
{
    makeFont([statement] { return std::make_unique<zkFont_OLD>(statement); }, L"/createFont/3");
}

void zkText_OLD::createFont(const zkFont_OLD* font)
{
    makeFont([font] { return std::make_unique<zkFont_OLD>(font); }, L"/createFont/1");
}

void zkText_OLD::deleteFont() { mFont.reset(); }

// For changes to the text, the font or the limits. Moves and turns mark the bounds only, which
// spares a new wrapping and measuring.
void zkText_OLD::invalidateAll()
{
    mDoRecalcStringDimension = true;
    mDoRecalcBounds = true;
}

void zkText_OLD::set(const zkText_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    set(*other);
}

// Copies the caches together with their flags, so a source already laid out need not be measured
// again in the copy.
void zkText_OLD::set(const zkText_OLD& other)
{
    if (&other == this)
        return;
    // The error is taken over first: a source in error changes nothing else here.
    setError(other.getError());
    if (isError())
        return;
    setUserSettings(other.getUserSettings());
    copyKnobsOf(other, other.mKnobsFollowBounds, mKnobsFollowBounds);
    setAppearance(other.getAppearance());
    copyStateOf(other);
    // setFont() marks the size and bounds as out of date, so it has to run before the source's
    // flags are copied at the end. Placed after them, it would throw the copied measurements away.
    setFont(other.mFont.get());
    if (isError())
        return;
    mInputString = other.mInputString;
    mOutputString = other.mOutputString;
    mXAnchor = other.mXAnchor;
    mYAnchor = other.mYAnchor;
    mHAlignment = other.mHAlignment;
    mVAlignment = other.mVAlignment;
    mOrientation = other.mOrientation;
    mMaxWidth = other.mMaxWidth;
    mMaxHeight = other.mMaxHeight;
    mNumOfLines = other.mNumOfLines;
    mEllipsisPosition = other.mEllipsisPosition;
    mStringWidth = other.mStringWidth;
    mStringHeight = other.mStringHeight;
    std::copy_n(other.mStringBounds, 4, mStringBounds);
    std::copy_n(other.mBounds, 4, mBounds);
    mDoRecalcStringDimension = other.mDoRecalcStringDimension;
    mDoRecalcBounds = other.mDoRecalcBounds;
}

void zkText_OLD::set(float x, float y, const std::wstring& text)
{
    // This must come first, since it clears the string and the anchor. The font set earlier stays
    // in use.
    setDefaults();
    setAnchor(x, y);
    setString(text);
}

void zkText_OLD::set(float x, float y, const std::wstring& text, const zkFont_OLD* font)
{
    set(x, y, text);
    setFont(font);
}

void zkText_OLD::setString(const std::wstring& text)
{
    // Until the next layout the output string is the unshortened input.
    mInputString = mOutputString = text;
    invalidateAll();
}

// The caller's pointer is not stored: the text's own font is made from it or set to it. Null means
// a font with default settings.
void zkText_OLD::setFont(const zkFont_OLD* font)
{
    invalidateAll();
    if (!mFont) {
        if (font)
            createFont(font);
        else
            createFont(static_cast<const zkFontSettings*>(nullptr));
        return;
    }
    if (font)
        mFont->set(font);
    else
        mFont->setDefaults();
    // The font keeps its own error, so it is passed up for isError() on the text to show it.
    if (mFont->isError())
        setError(mFont->getError());
}

void zkText_OLD::setPaint(const zkPaint_OLD* paint) { setFillPaint(paint); }

void zkText_OLD::setXAnchor(float x)
{
    mXAnchor = x;
    mDoRecalcBounds = true;
}

void zkText_OLD::setYAnchor(float y)
{
    mYAnchor = y;
    mDoRecalcBounds = true;
}

void zkText_OLD::setAnchor(float x, float y)
{
    mXAnchor = x;
    mYAnchor = y;
    mDoRecalcBounds = true;
}

void zkText_OLD::setHAlignment(short alignment)
{
    mHAlignment = alignment;
    mDoRecalcBounds = true;
}

void zkText_OLD::setVAlignment(short alignment)
{
    mVAlignment = alignment;
    mDoRecalcBounds = true;
}

void zkText_OLD::setOrientation(float angle)
{
    // A negative angle is raised once by kPi200, so -0.1 is stored as kPi200 - 0.1. Larger angles
    // are stored as they come.
    mOrientation = angle < 0.0f ? float(angle + zkMath::kPi200) : angle;
    mDoRecalcBounds = true;
}

void zkText_OLD::setMaxWidth(float width)
{
    mMaxWidth = width;
    invalidateAll();
}

void zkText_OLD::setMaxHeight(float height)
{
    mMaxHeight = height;
    invalidateAll();
}

void zkText_OLD::setEllipsisPosition(short position)
{
    mEllipsisPosition = position;
    invalidateAll();
}

// Width and height act as layout limits: the text is wrapped or cut to them, not scaled.
void zkText_OLD::setWidth(float width) { setMaxWidth(width); }
void zkText_OLD::setHeight(float height) { setMaxHeight(height); }

// Fits the text into the box r (left, top, right, bottom), but only along the limits set to
// automatic. Doing so replaces the automatic code with a real limit, so a second call with another
// box changes nothing unless the code is set again.
void zkText_OLD::setMaxDimension(const float* r)
{
    if (!r)
        return;
    // The font's string height gives the padding. With a height of 20 and a box of 200 by 100, a
    // horizontal text gets 187 by 93, a vertical one 93 by 187 because its lines run down the box,
    // and an oblique one 187 by 87.
    float const h = mFont ? mFont->getStringHeight() : 0.0f;
    float const across = r[2] - r[0];
    float const down = r[3] - r[1];
    float width = 0.0f, height = 0.0f;
    if (doRunHorizontal()) {
        width = across - 0.65f * h;
        height = down - 0.35f * h;
    } else if (doRunVertical()) {
        width = down - 0.35f * h;
        height = across - 0.65f * h;
    } else {
        width = across - 0.65f * h;
        height = down - 0.65f * h;
    }
    // The floor of 1 matters for small boxes: a negative result would read as no limit, and one
    // below 0.5 would make the layout return an empty string.
    if (useAutoWidth())
        setMaxWidth(std::max(width, 1.0f));
    if (useAutoHeight())
        setMaxHeight(std::max(height, 1.0f));
}

std::wstring zkText_OLD::getInputString() const { return mInputString; }
// Does not run the layout, so after a change it returns the earlier result until a size, the
// bounds or a drawing is asked for.
std::wstring zkText_OLD::getOutputString() const { return mOutputString; }
zkFont_OLD* zkText_OLD::getFont() const { return mFont.get(); }
zkPaint_OLD* zkText_OLD::getPaint() const { return getFillPaint(); }
bool zkText_OLD::isEmpty() const { return mInputString.empty(); }
float zkText_OLD::getXAnchor() const { return mXAnchor; }
float zkText_OLD::getYAnchor() const { return mYAnchor; }

void zkText_OLD::getAnchor(float* out) const
{
    out[0] = mXAnchor;
    out[1] = mYAnchor;
}

short zkText_OLD::getHAlignment() const { return mHAlignment; }
short zkText_OLD::getVAlignment() const { return mVAlignment; }
float zkText_OLD::getOrientation() const { return mOrientation; }
bool zkText_OLD::isHorizontal() const { return near(mOrientation, 0.0); }

// Wider than isHorizontal(): a text at kPi100 counts as well, as its lines still run along the
// box's width.
bool zkText_OLD::doRunHorizontal() const
{
    return near(mOrientation, 0.0) || near(mOrientation, zkMath::kPi100);
}

bool zkText_OLD::doRunVertical() const
{
    return near(mOrientation, zkMath::kPi050) || near(mOrientation, zkMath::kPi150);
}

float zkText_OLD::getMaxWidth() const { return mMaxWidth; }
// Zero is a real limit and leaves no text; negative values are codes and do not limit the layout.
bool zkText_OLD::hasMaxWidth() const { return mMaxWidth >= 0.0f; }
// The code for automatic is -2. Being negative it also fails hasMaxWidth(), so the text is laid
// out without a limit until setMaxDimension() puts a number in its place.
bool zkText_OLD::useAutoWidth() const { return std::fabs(mMaxWidth + 2.0) < zkMath::kEpsilon; }
float zkText_OLD::getMaxHeight() const { return mMaxHeight; }
bool zkText_OLD::hasMaxHeight() const { return mMaxHeight >= 0.0f; }
bool zkText_OLD::useAutoHeight() const { return std::fabs(mMaxHeight + 2.0) < zkMath::kEpsilon; }
short zkText_OLD::getEllipsisPosition() const { return mEllipsisPosition; }

// Wrapping to the maximum width comes with the text layout; until then a text with a
// usable maximum width stays as it is.
void zkText_OLD::calculateStringDimension()
{
    // Starts from the input string each time, so a limit that is widened later brings the dropped
    // text back. Wrapping goes before cutting because truncate() counts the lines that wrapping
    // makes.
    mOutputString = adjust(mInputString, mMaxWidth);
    if (hasMaxHeight() && mFont)
        mOutputString = truncate(mOutputString, mMaxWidth, mMaxHeight, mFont->getStringHeight(),
                                 mFont->getLeading(), mEllipsisPosition);
    float dimension[2] = {0.0f, 0.0f};
    mNumOfLines = mFont ? mFont->getDimension(mOutputString, dimension) : 0;
    // With a maximum width the text reports that width even if its lines are shorter: 40 wide
    // under a limit of 100 gives 100. The alignment then places a box of this width.
    mStringWidth = hasMaxWidth() ? mMaxWidth : dimension[0];
    mStringHeight = dimension[1];
    mDoRecalcStringDimension = false;
}

void zkText_OLD::refreshStringDimension()
{
    if (mDoRecalcStringDimension)
        calculateStringDimension();
}

// Places the unrotated box by the anchor and alignments, then derives the overall bounds from it.
// For an anchor of (100, 50) and a size of 40 by 20, left alignment spans x 100 to 140, centre 80
// to 120 and right 60 to 100, while top alignment spans y 50 to 70, centre 40 to 60 and bottom 30
// to 50.
void zkText_OLD::calculateBounds()
{
    refreshStringDimension();
    float const w = mStringWidth, h = mStringHeight, x = mXAnchor, y = mYAnchor;
    float* s = mStringBounds;
    if (mHAlignment == kHLeft) {
        s[0] = x;
        s[2] = x + w;
    } else if (mHAlignment == kHCenter) {
        s[0] = x - 0.5f * w;
        s[2] = s[0] + w;
    } else {
        s[2] = x;
        s[0] = x - w;
    }
    if (mVAlignment == kVTop) {
        s[1] = y;
        s[3] = y + h;
    } else if (mVAlignment == kVCenter) {
        s[1] = y - 0.5f * h;
        s[3] = s[1] + h;
    } else if (mVAlignment == kVBottom) {
        s[3] = y;
        s[1] = y - h;
    } else {
        // On the baseline, the box starts one ascent above the anchor, and further lines extend
        // below. With an ascent of 15 and a height of 20 at y 50 it spans 35 to 55.
        s[1] = y - (mFont ? mFont->getAscent() : 0.0f);
        s[3] = s[1] + h;
    }
    // mStringBounds stays unrotated because drawing passes it along with the angle; only mBounds
    // is turned, about the centre of the box and not about the anchor.
    std::copy_n(mStringBounds, 4, mBounds);
    if (doRotate(mOrientation)) {
        zkTransform2D_OLD rotation;
        rotation.setToRotation(mOrientation, (s[0] + s[2]) * 0.5f, (s[1] + s[3]) * 0.5f);
        rotation.transformBounds(mBounds);
    }
    setKnobsToBounds(mBounds, mKnobsFollowBounds);
    mDoRecalcBounds = false;
}

void zkText_OLD::initSelectionKnobs(zkSelectionKnobs& knobs) const
{
    // Being const, this uses the bounds as last calculated and does not refresh them.
    if (mKnobsFollowBounds)
        knobs.setRect(mBounds);
}

void zkText_OLD::refreshBounds()
{
    // Either flag is enough, since a new size changes the box even when the anchor has not moved.
    if (mDoRecalcBounds || mDoRecalcStringDimension)
        calculateBounds();
}

float zkText_OLD::getStringWidth()
{
    refreshStringDimension();
    return mStringWidth;
}

float zkText_OLD::getStringHeight()
{
    refreshStringDimension();
    return mStringHeight;
}

void zkText_OLD::getDimension(float* out)
{
    refreshStringDimension();
    out[0] = mStringWidth;
    out[1] = mStringHeight;
}

float zkText_OLD::getMaxDimension()
{
    refreshStringDimension();
    return std::max(mStringWidth, mStringHeight);
}

long zkText_OLD::getNumOfLines()
{
    refreshStringDimension();
    return mNumOfLines;
}

// The pointer leads to the text's own array, whose values change at the next recalculation. Use
// the copying overload to keep or alter them.
const float* zkText_OLD::getStringBounds()
{
    refreshBounds();
    return mStringBounds;
}

void zkText_OLD::getStringBounds(float* out)
{
    refreshBounds();
    std::copy_n(mStringBounds, 4, out);
}

const float* zkText_OLD::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkText_OLD::getBounds(float* out)
{
    refreshBounds();
    std::copy_n(mBounds, 4, out);
}

float zkText_OLD::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkText_OLD::getTop()
{
    refreshBounds();
    return mBounds[1];
}

float zkText_OLD::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkText_OLD::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

void zkText_OLD::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

// Shifts the anchor by the distance the box has to travel, which works for every alignment and
// angle. A centred text 40 wide at x 100 has its left at 80; setLeft(10) moves the anchor to 100 +
// 10 - 80 = 30. The bounds must be fresh, or the distance is wrong.
void zkText_OLD::setLeft(float left)
{
    refreshBounds();
    setXAnchor(mXAnchor + left - mBounds[0]);
}

void zkText_OLD::setTop(float top)
{
    refreshBounds();
    setYAnchor(mYAnchor + top - mBounds[1]);
}

void zkText_OLD::translate(float dx, float dy) { setAnchor(mXAnchor + dx, mYAnchor + dy); }

void zkText_OLD::translate(float distance, bool horizontal)
{
    if (horizontal)
        setXAnchor(mXAnchor + distance);
    else
        setYAnchor(mYAnchor + distance);
}

// Only the anchor is transformed; the angle, font and limits stay as they are. With null the
// anchor stays too.
void zkText_OLD::transform(const zkTransform2D_OLD* transform)
{
    if (transform)
        transform->transform(1, &mXAnchor, &mYAnchor);
    mDoRecalcBounds = true;
}

// Carries the anchor around the given point and leaves the text's own angle unchanged, unlike
// rotate(angle), which turns the text and leaves the anchor.
void zkText_OLD::rotate(float angle, float cx, float cy)
{
    if (!doRotate(angle))
        return;
    zkTransform2D_OLD rotation;
    rotation.setToRotation(angle, cx, cy);
    rotation.transform(1, &mXAnchor, &mYAnchor);
    mDoRecalcBounds = true;
}

void zkText_OLD::rotate(float angle)
{
    mOrientation += angle;
    mDoRecalcBounds = true;
}

// Mirrors the anchor only: with cx 50, an anchor at 30 goes to 70. The alignment is kept, so
// left-aligned text still runs to the right of its new anchor.
void zkText_OLD::flip(short kind, float cx, float cy)
{
    if (kind == zkTransform2D_OLD::kFlipHorizontal || kind == zkTransform2D_OLD::kFlipBothAxes)
        mXAnchor = 2 * cx - mXAnchor;
    if (kind == zkTransform2D_OLD::kFlipVertical || kind == zkTransform2D_OLD::kFlipBothAxes)
        mYAnchor = 2 * cy - mYAnchor;
    mDoRecalcBounds = true;
}

void zkText_OLD::flip(short) {}

// Tests the overall box, so for an oblique text a point in an empty corner of that box counts as
// inside.
bool zkText_OLD::contains(float x, float y)
{
    refreshBounds();
    return zkRect::isPointInRect(x, y, mBounds);
}

// Two opposite corners are enough, since a box that holds both holds the whole rectangle. Null
// gives false.
bool zkText_OLD::contains(const float* r)
{
    refreshBounds();
    return r && zkRect::isPointInRect(r[0], r[1], mBounds) &&
           zkRect::isPointInRect(r[2], r[3], mBounds);
}

bool zkText_OLD::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

bool zkText_OLD::getSpecs(zkObjectSpecs* specs)
{
    // The bounds are refreshed by the first test, and the ID, appearance and state are handed over
    // only if both tests pass.
    if (!specs || !specs->contains(getBounds()) ||
        !contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(getID());
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

// Looks at the output string, so callers must bring the layout up to date first; a text cut down
// to nothing then counts as invisible.
bool zkText_OLD::hasVisibleText() const
{
    return !zkString_OLD::isWhiteSpaceOnly(mOutputString);
}

// The shadow goes first so that the text lies on top of it.
void zkText_OLD::draw(zkDevice_OLD* device)
{
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkText_OLD::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // Fetching the box also runs any pending layout, so it has to come before the output string is
    // tested and drawn.
    const float* box = getStringBounds();
    if (!hasVisibleText())
        return;
    // Drawn from the shared paint, as every drawable is: asking for the paint writable would
    // copy a shared one for each label of every chart.
    device->drawText2D(mOutputString, mFont.get(), getFillPaintToDraw(), box, mHAlignment,
                       mVAlignment, mOrientation, mXAnchor, mYAnchor);
}

void zkText_OLD::drawShadowOnly(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || !hasShadow())
        return;
    // Works on a copy, because shifting the cached box by the shadow offsets would displace the
    // text itself.
    float box[4];
    getStringBounds(box);
    if (!hasVisibleText())
        return;
    zkShadow_OLD* shadow = getShadow();
    box[0] += shadow->getXOffset();
    box[2] += shadow->getXOffset();
    box[1] += shadow->getYOffset();
    box[3] += shadow->getYOffset();
    device->drawText2D(mOutputString, mFont.get(), shadow, box, mHAlignment, mVAlignment,
                       mOrientation, mXAnchor, mYAnchor);
}

void zkText_OLD::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    // Recalculating the bounds also passes them to the knobs, so they are refreshed before the
    // knobs are drawn.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Writes the cached values as they stand, without a refresh; the two recalculation flags in the
// output tell whether they are current.
void zkText_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Texts_OLD/Sources/zkText_OLD");
    if (!frame.isActive())
        return;
    using zkGRAPH::zkString_v3;
    zkLogFile::write(L"wstring inputString:             ", zkString_v3(mInputString));
    zkLogFile::write(L"wstring outputString:            ", zkString_v3(mOutputString));
    zkLogFile::write(L"float   xAnchor,yAnchor:         ", mXAnchor, mYAnchor);
    zkLogFile::write(L"short   hAlignment:              ", mHAlignment);
    zkLogFile::write(L"short   vAlignment:              ", mVAlignment);
    zkLogFile::write(L"float   orientation:             ", mOrientation);
    zkLogFile::write(L"float   maxWidth:                ", mMaxWidth);
    zkLogFile::write(L"float   maxHeight:               ", mMaxHeight);
    zkLogFile::write(L"long    numOfLines:              ", mNumOfLines);
    zkLogFile::write(L"short   ellipsisPosition:        ", mEllipsisPosition);
    zkLogFile::write(L"float   stringWidth:             ", mStringWidth);
    zkLogFile::write(L"float   stringHeight:            ", mStringHeight);
    zkLogFile::write(L"float   stringBounds[4]:         ", mStringBounds[0], mStringBounds[1],
                     mStringBounds[2], mStringBounds[3]);
    zkLogFile::write(L"bool    doRecalcStringDimension: ", mDoRecalcStringDimension);
    zkLogFile::write(L"float   bounds[4]:               ", mBounds[0], mBounds[1], mBounds[2],
                     mBounds[3]);
    zkLogFile::write(L"bool    doRecalcBounds:          ", mDoRecalcBounds);
    if (mFont)
        mFont->dump(frame.getSubLevel(), frame.getPath());
    zkGObject_OLD::dump(level, frame.getPath());
}

// Reads the arguments in order, moving the offset past each group. For kAddText, counted from the
// starting offset, x, y and the string are 0 to 2, the font 3 to 5, the paint 6 and the layout 7
// to 12. Other statements start directly at the font and take the string from elsewhere. An error
// in the font or paint leaves the layout as it was.
void zkText_OLD::assign(zkAssign* statement)
{
    invalidateAll();
    long const o = statement->getArgumentOffset();
    if (statement->getFnIndex() == zkFunction::kAddText) {
        setAnchor(statement->getFloat(o), statement->getFloat(o + 1));
        setString(statement->getString(o + 2));
        statement->moveArgumentOffset(3);
        assignFont(statement);
        if (isError())
            return;
        assignLayout(statement, true);
    } else {
        assignFont(statement);
        if (isError())
            return;
        assignLayout(statement, false);
    }
}

// The layout arguments that follow the colour, read without moving the offset; owners'
// styles carry no vertical alignment.
void zkText_OLD::assignLayout(zkAssign* statement, bool withVAlignment)
{
    long const o = statement->getArgumentOffset();
    // p steps past the vertical alignment only if there is one, so the later arguments move up by
    // one without it: the angle is at o + 2 with it and at o + 1 without.
    long p = o + 1;
    mHAlignment = statement->getShort(o, kHLeft);
    if (withVAlignment)
        mVAlignment = statement->getShort(p++, kVBaseline);
    mOrientation = statement->getFloat(p++, kHorizontal);
    mMaxWidth = statement->getFloat(p++, kNoMaxWidth);
    mMaxHeight = statement->getFloat(p++, kNoMaxHeight);
    mEllipsisPosition = statement->getShort(p, kEllipsisEnd);
    if (mOrientation < 0)
        mOrientation += float(zkMath::kPi200);
    invalidateAll();
}

// Reads the font and its paint, and on success leaves the offset at the first layout argument. On
// an error it returns early with the offset short of that, so callers must test isError() before
// reading on.
void zkText_OLD::assignFont(zkAssign* statement)
{
    createFont(statement);
    if (isError())
        return;
    invalidateAll();
    statement->moveArgumentOffset(3);
    assignTextPaint(statement);
    if (isError())
        return;
    statement->moveArgumentOffset(1);
}

// Reads at the current offset and does not move it.
void zkText_OLD::assignString(zkAssign* statement)
{
    setString(statement->getString(statement->getArgumentOffset()));
}

namespace {

bool isBreak(wchar_t c) { return zkCharacter::isLineBreak(c); }
bool isBlank(wchar_t c) { return zkCharacter::isWordBreak(c); }

// One character replaces one character, so the length and the positions in the text stay the same.
std::wstring joined(std::wstring text)
{
    std::replace(text.begin(), text.end(), zkCharacter::kLineBreak, zkCharacter::kSpace);
    return text;
}

// One past the count-th line break from the start; npos when there are fewer.
std::size_t afterBreak(const std::wstring& text, long count)
{
    // In "ab\ncd\nef" a count of 0 gives 0, 1 gives 3 and 2 gives 6, the starts of the three
    // lines.
    std::size_t p = 0;
    for (long i = 0; i < count; ++i) {
        std::size_t const found = text.find(zkCharacter::kLineBreak, p);
        if (found == std::wstring::npos)
            return std::wstring::npos;
        p = found + 1;
    }
    return p;
}

// The count-th line break from the end; the text's length for count 0, npos when there
// are fewer.
std::size_t breakFromEnd(const std::wstring& text, long count)
{
    // Returns the position of the break itself, not the one after it: in "ab\ncd\nef" a count of 1
    // gives 5 and 2 gives 2. The test for 0 keeps p - 1 from wrapping round, which would search
    // the whole text again.
    std::size_t p = text.size();
    for (long i = 0; i < count; ++i) {
        if (p == 0)
            return std::wstring::npos;
        std::size_t const found = text.rfind(zkCharacter::kLineBreak, p - 1);
        if (found == std::wstring::npos)
            return std::wstring::npos;
        p = found;
    }
    return p;
}

} // namespace

// Needs a font. adjust() and truncate() return before any measuring when there is none.
float zkText_OLD::measure(const std::wstring& text) const { return mFont->getWidth(text); }

std::wstring zkText_OLD::adjust(const std::wstring& text, float maxWidth) const
{
    if (text.empty() || !hasMaxWidth())
        return text;
    if (maxWidth < 0.5f)
        return std::wstring();
    if (!mFont)
        return text;
    // Wrapping the reversed text fills the lines from the end.
    if (mEllipsisPosition == kEllipsisBegin)
        return zkString_OLD::reverse(wrap(zkString_OLD::reverse(text), maxWidth));
    return wrap(text, maxWidth);
}

// Fills lines greedily, measuring each from its start as it grows. A line that reaches maxWidth
// exactly already counts as too long. At 10 per character and a limit of 50, "aaa bbb ccc" becomes
// three lines, since "aaa b" measures 50, and the single word "aaaaaaa" splits into "aaaa" and
// "aaa".
std::wstring zkText_OLD::wrap(const std::wstring& text, float maxWidth) const
{
    std::size_t const n = text.size();
    std::wstring out;
    std::size_t i = 0;
    while (i < n) {
        std::size_t const start = i;
        std::size_t lastBreak = start;
        float width = 0.0f;
        while (i < n && !isBreak(text[i])) {
            if (isBlank(text[i]))
                lastBreak = i;
            width = measure(text.substr(start, i - start + 1));
            ++i;
            if (width >= maxWidth)
                break;
        }
        if (i < n && isBreak(text[i])) {
            out.append(text, start, i - start);
            out += zkCharacter::kLineBreak;
            ++i;
        } else if (width >= maxWidth) {
            // Before the blanks in front of the last word break, or, for a word longer
            // than the line, between characters.
            long k = long(lastBreak) - 1;
            while (k >= long(start) && isBlank(text[std::size_t(k)]))
                --k;
            if (k >= long(start)) {
                out.append(text, start, std::size_t(k) + 1 - start);
                i = std::size_t(k) + 1;
            } else {
                // i is already past the character that overflowed, so one is taken off. At least
                // one character is kept, or a character wider than the line would stop the loop
                // from advancing.
                std::size_t const count = std::max<std::size_t>(i - 1 - start, 1);
                out.append(text, start, count);
                i = start + count;
            }
            // The blanks at the break are dropped so that the next line opens with a word, and no
            // line break is added when only blanks were left.
            while (i < n && isBlank(text[i]))
                ++i;
            if (i < n)
                out += zkCharacter::kLineBreak;
        } else {
            std::size_t end = i;
            while (end > start && isBlank(text[end - 1]))
                --end;
            out.append(text, start, end - start);
        }
    }
    return out;
}

// Decides whether the wrapped text must be cut and, if so, hands it to the method for the ellipsis
// position. The text comes back unchanged if it fits.
std::wstring zkText_OLD::truncate(const std::wstring& text, float maxWidth, float maxHeight,
                                  float stringHeight, float leading, short ellipsisPosition) const
{
    if (text.empty() || !hasMaxHeight())
        return text;
    if (maxHeight < 0.5f)
        return std::wstring();
    if (!mFont)
        return text;
    float dimension[2] = {0.0f, 0.0f};
    long const lines = mFont->getDimension(text, dimension);
    // n lines need n heights but only n - 1 leadings, hence the extra leading on top. With a
    // height of 50, lines of 12 and a leading of 3 this is 53 / 15, so 3 lines. The epsilon keeps
    // an exact fit from being lost to rounding, and one line is tried even if none fits.
    long const fitting = std::max(
        1L, long(std::floor((maxHeight + leading) / (stringHeight + leading) + zkMath::kEpsilon)));
    // Without a width limit the text's own measured width takes its place, as the shortening
    // methods compare against a real width.
    if (!hasMaxWidth())
        maxWidth = dimension[0];
    // Several lines are judged by their height, a single line by its width.
    if ((lines > 1 && maxHeight >= dimension[1]) || (lines == 1 && maxWidth >= dimension[0]))
        return text;
    Shortening const s{text, maxWidth, lines, fitting, mFont->getWidth(zkCharacter::kEllipsis),
                       mFont->getWidth(zkCharacter::kSpace)};
    switch (ellipsisPosition) {
    case kEllipsisNone:
        return truncateWithoutEllipsis(s);
    case kEllipsisBegin:
        return truncateAtBegin(s);
    // The centre and both-ends positions have separate methods for few lines, where there are no
    // whole lines to keep around the cut. Unknown codes are treated as an ellipsis at the end.
    case kEllipsisCenter:
        return fitting <= 2 ? truncateAtCenterOfFew(s) : truncateAtCenter(s);
    case kEllipsisBeginAndEnd:
        return fitting == 1 ? truncateAtBothEnds(s) : truncateAroundMiddleLines(s);
    default:
        return truncateAtEnd(s);
    }
}

// Keeps the first fitting - 1 lines whole, then as much of the next one as the width takes. The
// character that reaches the width is still included.
std::wstring zkText_OLD::truncateWithoutEllipsis(const Shortening& s) const
{
    std::wstring const& text = s.text;
    std::size_t const start = afterBreak(text, s.fitting - 1);
    if (start == std::wstring::npos)
        return text;
    std::size_t end = start;
    if (start < text.size() && s.maxWidth > 0 && !isBreak(text[start])) {
        while (end < text.size() && !isBreak(text[end])) {
            ++end;
            if (measure(text.substr(start, end - start)) >= s.maxWidth)
                break;
        }
    }
    return text.substr(0, end);
}

// Keeps the first fitting - 1 lines whole and shortens the next one to leave room for the
// ellipsis. At 10 per character, an ellipsis of 10 and a width of 50, "aaa\nbbb\nccc" with two
// lines becomes "aaa\nbbb" plus the ellipsis.
std::wstring zkText_OLD::truncateAtEnd(const Shortening& s) const
{
    std::wstring const& text = s.text;
    std::size_t const start = afterBreak(text, s.fitting - 1);
    if (start == std::wstring::npos)
        return text;
    std::wstring out = text.substr(0, start);
    std::wstring last;
    if (s.fitting == 1) {
        // With room for one line only, the lines are run together, so the text goes on past its
        // first break as far as the width allows.
        last = joined(text);
    } else {
        std::size_t const end = text.find(zkCharacter::kLineBreak, start);
        if (end == std::wstring::npos)
            return text;
        last = text.substr(start, end - start);
    }
    std::size_t j = 0;
    while (j < last.size() && s.ellipsis + measure(last.substr(0, j + 1)) <= s.maxWidth)
        ++j;
    out += last.substr(0, j);
    // The ellipsis is left out only if the joined text fitted whole. With several lines it is
    // added even after a complete line, because lines below it were dropped.
    if (!(s.fitting == 1 && j == last.size()))
        out += zkCharacter::kEllipsis;
    return out;
}

// Keeps the last fitting - 1 lines whole and fills the line above them backwards from p. At 10 per
// character, an ellipsis of 10 and a width of 30, "aaa\nbbb\nccc" with two lines keeps "ccc" and,
// before it, the ellipsis and "bb".
std::wstring zkText_OLD::truncateAtBegin(const Shortening& s) const
{
    std::wstring const& text = s.text;
    std::size_t const p = breakFromEnd(text, s.fitting - 1);
    if (p == std::wstring::npos)
        return text;
    std::size_t k = p;
    if (s.maxWidth > s.ellipsis && p > 0) {
        float reserve = s.ellipsis, value = 0.0f;
        do {
            --k;
            // joined() will turn this break into a space, so the width of a blank is set aside for
            // it.
            if (isBreak(text[k]))
                reserve += s.blank;
            value = reserve + measure(text.substr(k, p - k));
        } while (k > 0 && value < s.maxWidth);
        // The loop stops one character too late when the width is exceeded, and that character is
        // given back; an exact fit is kept.
        if (value > s.maxWidth)
            ++k;
    }
    std::wstring out;
    if (k > 0)
        out += zkCharacter::kEllipsis;
    out += joined(text.substr(k, p - k));
    out.append(text, p, std::wstring::npos);
    return out;
}

// One or two lines with the ellipsis in the middle: as much of the start as fits the left
// budget, then as much of the end as fits what is left, never overlapping the start.
std::wstring zkText_OLD::truncateAtCenterOfFew(const Shortening& s) const
{
    std::wstring const& text = s.text;
    std::size_t const n = text.size();
    bool const twoLines = s.fitting == 2;
    // On one line the two halves share a single ellipsis, so each side bears half its width; on
    // two lines each side has an ellipsis and the full width to itself.
    float const reserve = twoLines ? s.ellipsis : s.ellipsis / 2;
    float const leftBudget = twoLines ? s.maxWidth : s.maxWidth / 2;
    std::wstring out;
    double run = twoLines ? s.ellipsis : 0.0;
    std::size_t i = 0;
    for (; i < n; ++i) {
        double const next =
            isBreak(text[i]) ? run + s.blank : double(measure(text.substr(0, i + 1))) + reserve;
        // run also takes the step that overflows, so on one line the right side gets only what is
        // left after it. At 10 per character, an ellipsis of 10 and a width of 60, "abcdefghij"
        // stops at run 35 with "ab", leaving 25 for the right, which holds "ij".
        run = next;
        if (next > leftBudget)
            break;
        out += isBreak(text[i]) ? zkCharacter::kSpace : text[i];
    }
    // Everything fitted on the left: nothing was dropped, so nothing is repeated.
    if (i == n)
        return out;
    out += zkCharacter::kEllipsis;
    double budget = s.maxWidth - run;
    if (twoLines) {
        out += zkCharacter::kLineBreak;
        out += zkCharacter::kEllipsis;
        budget = s.maxWidth;
    }
    if (reserve > budget)
        return out;
    std::size_t j = n;
    double right = reserve;
    while (j > i) {
        double const next = isBreak(text[j - 1])
                                ? right + s.blank
                                : double(measure(text.substr(j - 1))) + reserve;
        if (next > budget)
            break;
        right = next;
        --j;
    }
    out += joined(text.substr(j));
    return out;
}

// For three or more lines: fitting / 2 whole lines above, (fitting - 1) / 2 whole lines below and
// one shortened line between them. Four lines give 2, 1 and 1; five give 2, 1 and 2. If the two
// groups would overlap, the text is returned unchanged.
std::wstring zkText_OLD::truncateAtCenter(const Shortening& s) const
{
    std::wstring const& text = s.text;
    std::size_t const a = afterBreak(text, s.fitting / 2);
    std::size_t const b = breakFromEnd(text, (s.fitting - 1) / 2);
    if (a == std::wstring::npos || b == std::wstring::npos || b < a)
        return text;
    std::size_t i = a;
    while (i < text.size() && !isBreak(text[i])) {
        ++i;
        if (s.ellipsis + measure(text.substr(a, i - a)) >= s.maxWidth / 2)
            break;
    }
    std::wstring out = text.substr(0, i);
    // The start takes up to about half the width, and the end gets what that leaves, so a short
    // start gives the end more room.
    float const budget = s.maxWidth - (s.ellipsis + measure(text.substr(a, i - a)));
    std::size_t j = b;
    // Stopping at i keeps the end from repeating characters already taken at the start.
    while (j > i && !isBreak(text[j - 1])) {
        --j;
        if (s.ellipsis + measure(text.substr(j, b - j)) >= budget)
            break;
    }
    if (j > 0)
        out += zkCharacter::kEllipsis;
    out.append(text, j, std::wstring::npos);
    return out;
}

std::wstring zkText_OLD::truncateAtBothEnds(const Shortening& s) const
{
    std::wstring const& text = s.text;
    std::size_t const n = text.size();
    // Picks the middle line, counted from the end: the third from the end for 5 lines, and also
    // for 4, which is then the second line. When there are too few breaks before it, the text is
    // shown from its beginning.
    long const shown = s.lines % 2 ? (s.lines - 1) / 2 + 1 : s.lines / 2 + 1;
    std::size_t const found = breakFromEnd(text, shown);
    std::size_t const start = found == std::wstring::npos ? 0 : found + 1;
    std::size_t j = start;
    // Without room for two ellipses no character is taken, and only the ellipses remain.
    if (2 * s.ellipsis < s.maxWidth && start < n && !isBreak(text[start])) {
        while (j < n && !isBreak(text[j])) {
            ++j;
            if (s.ellipsis + measure(text.substr(start, j - start)) >= s.maxWidth)
                break;
        }
    }
    std::wstring out;
    if (start > 0)
        out += zkCharacter::kEllipsis;
    out.append(text, start, j - start);
    if (j < n)
        out += zkCharacter::kEllipsis;
    return out;
}

// Room for several lines: the middle lines are kept, an ellipsis opens the first kept line
// when lines go before it and closes the last when lines follow, each such line shortened
// from its end to fit with its ellipsis.
std::wstring zkText_OLD::truncateAroundMiddleLines(const Shortening& s) const
{
    // Split by hand so that empty lines are kept; even a text without a break gives one entry.
    std::vector<std::wstring> all;
    std::size_t p = 0;
    while (true) {
        std::size_t const found = s.text.find(zkCharacter::kLineBreak, p);
        all.push_back(s.text.substr(p, found == std::wstring::npos ? std::wstring::npos : found - p));
        if (found == std::wstring::npos)
            break;
        p = found + 1;
    }
    long const count = long(all.size());
    long const kept = std::min(s.fitting, count);
    // An odd number of dropped lines leaves the extra one at the end: of 6 lines with 3 kept, one
    // goes before and two after, while of 7 two go on each side.
    long const first = (count - kept) / 2;
    auto fitted = [&](std::wstring line, bool before, bool after) {
        float const reserve = s.ellipsis * float(int(before) + int(after));
        // The line may shrink to nothing when the ellipses alone take up the width; the test for
        // empty ends the loop then.
        while (!line.empty() && reserve + measure(line) > s.maxWidth)
            line.pop_back();
        return (before ? std::wstring(1, zkCharacter::kEllipsis) : std::wstring()) + line +
               (after ? std::wstring(1, zkCharacter::kEllipsis) : std::wstring());
    };
    std::wstring out;
    for (long i = first; i < first + kept; ++i) {
        bool const before = i == first && first > 0;
        bool const after = i == first + kept - 1 && first + kept < count;
        if (i > first)
            out += zkCharacter::kLineBreak;
        // Kept lines between the first and the last are copied as they are, since no ellipsis
        // takes room from them.
        out += before || after ? fitted(all[std::size_t(i)], before, after) : all[std::size_t(i)];
    }
    return out;
}
