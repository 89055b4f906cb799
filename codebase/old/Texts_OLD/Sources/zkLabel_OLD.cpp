/*
 * Keeps a label made of up to three owned parts, a text, a background path and an auxiliary line,
 * and measures, places and draws them as one object. Changes to content or margins mark the bounds
 * as stale, and the next read measures the text, fits the background around it and stores the
 * result. The setters for left and top then move box and text together, and both placement methods
 * end in them, one working from a point and the other from a bar inside a frame. Errors raised in
 * a part are copied to the label, so callers need to test only the label after a step.
 */
#include "zkLabel_OLD.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkAuxiliaryLine2D.h"
#include "zkBasicPaint.h"
#include "zkBasicStroke.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkSelectionKnobs.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkText_OLD.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The string is built on the first call and kept, so each constructor copies its class name from
// the same source.
std::wstring const& labelClassName()
{
    static std::wstring const text(zkLabel_OLD::kClassName);
    return text;
}

} // namespace

using zkGRAPH::zkMath;

namespace {

// Returns true only when the part exists and has failed; an absent part counts as no error.
// Callers run it straight after working on a part, both to pass the error up to the label and to
// decide whether to go on.
template <class Part> bool copyPartError(zkGObject_OLD& owner, const Part* part)
{
    if (!part || !part->isError())
        return false;
    owner.setError(part->getError());
    return true;
}

} // namespace

// Margins and bounds get their values before the text is made, so a label whose text could not be
// created still holds defined numbers next to its error.
zkLabel_OLD::zkLabel_OLD(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mClassName(labelClassName()), mUseRelativeMargins(kDefaultUseRelativeMargins),
      mDoRecalcBounds(true)
{
    std::copy_n(kDefaultMargins, 4, mMargins);
    emptyBounds();
    setUserSettings(settings);
    createText();
    if (!isError())
        setDefaults();
}

zkLabel_OLD::zkLabel_OLD(const zkLabel_OLD* other) : zkLabel_OLD(*other) {}

// There are two ways through. A source with a text and no error is copied directly. Otherwise a
// fresh text is made and set() decides: a source without a text leaves this label without one too,
// and a source in error hands over its error while the other settings stay at their initial
// values.
zkLabel_OLD::zkLabel_OLD(const zkLabel_OLD& other)
    : zkGObject_OLD(other.getUserSettings()), mClassName(labelClassName()),
      mUseRelativeMargins(kDefaultUseRelativeMargins), mDoRecalcBounds(true)
{
    std::copy_n(kDefaultMargins, 4, mMargins);
    emptyBounds();
    setUserSettings(other.getUserSettings());
    // The text is copied once, straight from the other's: building one from the settings
    // first (and its font) and then overwriting it would be done for every tick label of
    // every axis.
    if (other.mText && !other.isError()) {
        copyText(*other.mText);
        if (isError())
            return;
        copyObjectParts(other);
        if (!isError())
            copyOwnParts(other);
        return;
    }
    createText();
    if (!isError())
        set(other);
}

zkLabel_OLD::~zkLabel_OLD()
{
    mText.reset();
    mBackground.reset();
    mAuxiliaryLine.reset();
}

short zkLabel_OLD::getID() const { return short(kLabel); }

// The bounds are inverted, with left and top at the largest value and right and bottom at its
// negative. No point can lie between them, so contains() answers false as long as there is no part
// to measure.
void zkLabel_OLD::emptyBounds()
{
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
}

void zkLabel_OLD::set(const zkLabel_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    set(*other);
}

void zkLabel_OLD::set(const zkLabel_OLD& other)
{
    if (&other == this)
        return;
    // The source's error is taken over first. If it is a real one the copy ends here, and this
    // label's own parts stay as they were.
    setError(other.getError());
    if (isError())
        return;
    // This must come before the text: it sets the user settings, and setText() may have to create
    // a text from them.
    copyObjectParts(other);
    if (other.mText)
        setText(other.mText.get());
    else
        deleteText();
    if (isError())
        return;
    copyOwnParts(other);
}

void zkLabel_OLD::copyObjectParts(const zkLabel_OLD& other)
{
    setUserSettings(other.getUserSettings());
    copyKnobsOf(other, other.mKnobsFollowBounds, mKnobsFollowBounds);
    std::copy_n(other.mKnobsRect, 4, mKnobsRect);
    setAppearance(other.getAppearance());
    copyStateOf(other);
}

void zkLabel_OLD::copyOwnParts(const zkLabel_OLD& other)
{
    if (other.mBackground)
        setBackground(other.mBackground.get());
    else
        deleteBackground();
    if (isError())
        return;
    if (other.mAuxiliaryLine)
        setAuxiliaryLine(other.mAuxiliaryLine.get());
    else
        deleteAuxiliaryLine();
    if (isError())
        return;
    // Margins, bounds and the stale flag are copied last because setBackground() and
    // setAuxiliaryLine() above mark the bounds as stale. Copying the source's flag over that keeps
    // bounds which were already measured, so the copy need not measure again.
    std::copy_n(other.mMargins, 4, mMargins);
    mUseRelativeMargins = other.mUseRelativeMargins;
    std::copy_n(other.mBounds, 4, mBounds);
    mDoRecalcBounds = other.mDoRecalcBounds;
}

// An existing text is kept and reset, while the background and the auxiliary line are removed. A
// missing text is not created here.
void zkLabel_OLD::setDefaults()
{
    zkGObject_OLD::setDefaults();
    if (mText)
        mText->setDefaults();
    mBackground.reset();
    mAuxiliaryLine.reset();
    std::copy_n(kDefaultMargins, 4, mMargins);
    mUseRelativeMargins = kDefaultUseRelativeMargins;
    emptyBounds();
    mDoRecalcBounds = true;
}

// A part that cannot be made stays absent; a failure of our own construction keeps its
// code, anything else is out of memory at the label's location.
template <class Make> void zkLabel_OLD::createPart(Make make, const wchar_t* location)
{
    // Only std::bad_alloc and types derived from it are turned into a label error; any other
    // exception passes through to the caller.
    try {
        make();
    } catch (const std::bad_alloc& failure) {
        zkError error;
        zkConstructionFailure_OLD::record(failure, error, mClassName + location);
        setError(&error);
    }
}

bool zkLabel_OLD::hasText() const { return bool(mText); }
bool zkLabel_OLD::hasBackground() const { return bool(mBackground); }
bool zkLabel_OLD::hasAuxiliaryLine() const { return bool(mAuxiliaryLine); }
zkText_OLD* zkLabel_OLD::getText() const { return mText.get(); }
zkPath2D_OLD* zkLabel_OLD::getBackground() const { return mBackground.get(); }
zkAuxiliaryLine2D* zkLabel_OLD::getAuxiliaryLine() const { return mAuxiliaryLine.get(); }

void zkLabel_OLD::createText()
{
    // The old text goes before the new one is built, so a failed allocation leaves the label with
    // no text instead of an outdated one.
    mText.reset();
    createPart([this] { mText = std::make_unique<zkText_OLD>(getUserSettings()); },
               L"/createText/1");
    isTextError();
}

void zkLabel_OLD::copyText(const zkText_OLD& text)
{
    mText.reset();
    createPart([this, &text] { mText = std::make_unique<zkText_OLD>(&text); }, L"/createText/1");
    isTextError();
}

void zkLabel_OLD::deleteText() { mText.reset(); }

// All text setters go through here. A missing text is created on demand, and if that fails the
// operation is skipped and the label carries the error. The bounds are marked stale only when the
// text reports no error afterwards.
template <class Operation> void zkLabel_OLD::changeText(Operation operation)
{
    if (!mText)
        createText();
    if (!mText)
        return;
    operation(*mText);
    if (!isTextError())
        mDoRecalcBounds = true;
}

void zkLabel_OLD::setText(const zkText_OLD* text)
{
    changeText([text](zkText_OLD& own) { own.set(text); });
}

void zkLabel_OLD::setString(const std::wstring& s)
{
    changeText([&s](zkText_OLD& own) { own.setString(s); });
}

void zkLabel_OLD::setFont(const zkFont_OLD* font)
{
    changeText([font](zkText_OLD& own) { own.setFont(font); });
}

void zkLabel_OLD::assignString(zkAssign* statement)
{
    changeText([statement](zkText_OLD& own) { own.assignString(statement); });
}

void zkLabel_OLD::assignFont(zkAssign* statement)
{
    changeText([statement](zkText_OLD& own) { own.assignFont(statement); });
}

// Builds the default box: a rectangle, then border stroke, border paint and fill, stopping at the
// first step that fails. The return statements leave only the lambda, so callers must check
// isError(). The bounds are not marked stale here; the two assign methods that call this do it
// themselves.
void zkLabel_OLD::createBackground()
{
    mBackground.reset();
    createPart(
        [this] {
            mBackground = std::make_unique<zkPath2D_OLD>(getUserSettings());
            mBackground->addRect();
            zkBasicStroke const stroke(kDefaultBackgroundBorderWidth);
            mBackground->setBorderStroke(&stroke);
            if (isBackgroundError())
                return;
            zkBasicPaint const border(4, kDefaultBackgroundBorderColor,
                                      kDefaultBackgroundBorderPattern);
            mBackground->setBorderPaint(&border);
            if (isBackgroundError())
                return;
            zkBasicPaint const fill(4, kDefaultBackgroundFillColor, kDefaultBackgroundFillPattern);
            mBackground->setFillPaint(&fill);
            isBackgroundError();
        },
        L"/createBackground/1");
}

// The label takes a copy and the caller keeps path. The old background is freed before that copy
// is made, so path must not be the label's own background.
void zkLabel_OLD::createBackground(const zkPath2D_OLD* path)
{
    mBackground.reset();
    if (path)
        createPart([this, path] { mBackground = std::make_unique<zkPath2D_OLD>(path); },
                   L"/createBackground/2");
}

// Null removes the background, unlike setAuxiliaryLine(), where null produces a default line.
void zkLabel_OLD::setBackground(const zkPath2D_OLD* path)
{
    createBackground(path);
    mDoRecalcBounds = true;
}

void zkLabel_OLD::deleteBackground() { mBackground.reset(); }

void zkLabel_OLD::createAuxiliaryLine()
{
    mAuxiliaryLine.reset();
    createPart(
        [this] { mAuxiliaryLine = std::make_unique<zkAuxiliaryLine2D>(getUserSettings()); },
        L"/createAuxiliaryLine/1");
}

void zkLabel_OLD::createAuxiliaryLine(const zkAuxiliaryLine2D* line)
{
    mAuxiliaryLine.reset();
    createPart([this, line] { mAuxiliaryLine = std::make_unique<zkAuxiliaryLine2D>(line); },
               L"/createAuxiliaryLine/2");
}

void zkLabel_OLD::setAuxiliaryLine(const zkAuxiliaryLine2D* line)
{
    if (line)
        createAuxiliaryLine(line);
    else
        createAuxiliaryLine();
    mDoRecalcBounds = true;
}

void zkLabel_OLD::deleteAuxiliaryLine() { mAuxiliaryLine.reset(); }

bool zkLabel_OLD::isTextError() { return copyPartError(*this, mText.get()); }
bool zkLabel_OLD::isBackgroundError() { return copyPartError(*this, mBackground.get()); }
bool zkLabel_OLD::isAuxiliaryLineError() { return copyPartError(*this, mAuxiliaryLine.get()); }

// The order is left, top, right, bottom, and getScaledMargin() indexes the array the same way. The
// relative flag is not touched, so whether the numbers count as percentages or as plain lengths
// depends on its current value.
void zkLabel_OLD::setMargins(float left, float top, float right, float bottom)
{
    mMargins[0] = left;
    mMargins[1] = top;
    mMargins[2] = right;
    mMargins[3] = bottom;
    mDoRecalcBounds = true;
}

void zkLabel_OLD::setMargins(float all) { setMargins(all, all, all, all); }

void zkLabel_OLD::setMargins(float horizontal, float vertical)
{
    setMargins(horizontal, vertical, horizontal, vertical);
}

void zkLabel_OLD::setMargins(const float* margins)
{
    setMargins(margins[0], margins[1], margins[2], margins[3]);
}

void zkLabel_OLD::getMargins(float* out) const { std::copy_n(mMargins, 4, out); }
bool zkLabel_OLD::getUseRelativeMargins() const { return mUseRelativeMargins; }

// Without a text or a font the height is 0, which also makes relative margins and the placement
// gaps 0.
float zkLabel_OLD::getLineHeight() const
{
    zkFont_OLD* font = mText ? mText->getFont() : nullptr;
    return font ? font->getStringHeight() : 0.0f;
}

float zkLabel_OLD::getBorderWidth() const
{
    zkStroke_OLD const* stroke = mBackground ? mBackground->getBorderStroke() : nullptr;
    return stroke ? stroke->getLineWidth() : 0.0f;
}

float zkLabel_OLD::getXShadowOffset() const
{
    zkShadow_OLD const* shadow = mBackground ? mBackground->getShadow() : nullptr;
    return shadow && mBackground->hasShadow() ? shadow->getXOffset() : 0.0f;
}

float zkLabel_OLD::getYShadowOffset() const
{
    zkShadow_OLD const* shadow = mBackground ? mBackground->getShadow() : nullptr;
    return shadow && mBackground->hasShadow() ? shadow->getYOffset() : 0.0f;
}

// Relative margins are percentages of the font's string height.
float zkLabel_OLD::getMarginScale() const
{
    return mUseRelativeMargins ? getLineHeight() * 0.01f : 1.0f;
}

// Absolute margins are rounded as well. With a line height of 12 and a relative margin of 30, the
// scale is 0.12 and the product 3.6, so the result is 4.
float zkLabel_OLD::getScaledMargin(short side) const
{
    return std::round(getMarginScale() * mMargins[side]);
}

// The text is measured first because its size determines the background's. When there is a
// background its bounds replace the text's, since the box encloses it. The auxiliary line has no
// influence on the bounds. Only sizes change here; setLeft() and setTop() put the text at its
// place in the box.
void zkLabel_OLD::calculateBounds()
{
    float w = 0.0f, h = 0.0f;
    if (mText) {
        w = mText->getWidth();
        h = mText->getHeight();
        mText->getBounds(mBounds);
    }
    if (mBackground) {
        float const b = getBorderWidth();
        // One full border width is added because half of it lies inside the box on each side. A
        // text 40 wide with margins of 5 and a border of 2 gives 5 + 5 + 2 + 40 = 52.
        mBackground->setWidth(getScaledMargin(0) + getScaledMargin(2) + b + w);
        mBackground->setHeight(getScaledMargin(1) + getScaledMargin(3) + b + h);
        mBackground->getBounds(mBounds);
    }
    std::copy_n(mBounds, 4, mKnobsRect);
    setKnobsToBounds(mKnobsRect, mKnobsFollowBounds);
    mDoRecalcBounds = false;
}

// The rectangle is the one stored by the last calculateBounds(), which is why drawSelectionKnobs()
// refreshes the bounds before it asks for the knobs.
void zkLabel_OLD::initSelectionKnobs(zkSelectionKnobs& knobs) const
{
    if (mKnobsFollowBounds)
        knobs.setRect(mKnobsRect);
}

void zkLabel_OLD::refreshBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
}

float zkLabel_OLD::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkLabel_OLD::getTop()
{
    refreshBounds();
    return mBounds[1];
}

float zkLabel_OLD::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkLabel_OLD::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// The pointer refers to the label's own array: it is valid only while the label lives, and its
// values change with later moves or measurements.
const float* zkLabel_OLD::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkLabel_OLD::getBounds(float* out)
{
    refreshBounds();
    std::copy_n(mBounds, 4, out);
}

void zkLabel_OLD::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

// The background's border is centred on the box edge, so the text sits half a border
// and the margin inside it.
void zkLabel_OLD::setLeft(float x)
{
    // Stale bounds must be measured before the shift, or the next read would measure again and
    // replace it. The right edge is moved first because it needs the old left: with 10 to 50 and x
    // = 30, it becomes 50 + 20 = 70. The flag stays clear since box and text move along. The
    // auxiliary line stays where it is.
    refreshBounds();
    mBounds[2] += x - mBounds[0];
    mBounds[0] = x;
    if (mBackground) {
        mBackground->setLeft(x);
        if (mText)
            mText->setLeft(x + getScaledMargin(0) + getBorderWidth() / 2);
    } else if (mText) {
        mText->setLeft(x);
    }
}

void zkLabel_OLD::setTop(float y)
{
    refreshBounds();
    mBounds[3] += y - mBounds[1];
    mBounds[1] = y;
    if (mBackground) {
        mBackground->setTop(y);
        if (mText)
            mText->setTop(y + getScaledMargin(1) + getBorderWidth() / 2);
    } else if (mText) {
        mText->setTop(y);
    }
}

// Changes the stored bounds only. Neither text nor background is resized, and the next measurement
// overwrites the value.
void zkLabel_OLD::setWidth(float width)
{
    refreshBounds();
    mBounds[2] = mBounds[0] + width;
}

void zkLabel_OLD::setHeight(float height)
{
    refreshBounds();
    mBounds[3] = mBounds[1] + height;
}

// All four edges count as inside, here and in the rectangle test below.
bool zkLabel_OLD::contains(float x, float y)
{
    refreshBounds();
    return mBounds[0] <= x && x <= mBounds[2] && mBounds[1] <= y && y <= mBounds[3];
}

bool zkLabel_OLD::contains(float x, float y, float width, float height)
{
    refreshBounds();
    return x >= mBounds[0] && x + width <= mBounds[2] && y >= mBounds[1] &&
           y + height <= mBounds[3];
}

bool zkLabel_OLD::contains(const float* r)
{
    // The array holds left, top, right, bottom, while the overload wants a width and height. Null
    // gives false.
    return r && contains(r[0], r[1], r[2] - r[0], r[3] - r[1]);
}

// Applies one operation to each part that exists. The stored bounds are not transformed with the
// parts but marked stale, so the next read measures the changed parts.
template <class Operation> void zkLabel_OLD::forEachPart(Operation operation)
{
    if (mText)
        operation(static_cast<zkGObject_OLD&>(*mText));
    if (mBackground)
        operation(static_cast<zkGObject_OLD&>(*mBackground));
    if (mAuxiliaryLine)
        operation(static_cast<zkGObject_OLD&>(*mAuxiliaryLine));
    mDoRecalcBounds = true;
}

void zkLabel_OLD::transform(const zkTransform2D_OLD* t)
{
    forEachPart([t](zkGObject_OLD& part) { part.transform(t); });
}

void zkLabel_OLD::translate(float dx, float dy)
{
    forEachPart([dx, dy](zkGObject_OLD& part) { part.translate(dx, dy); });
}

void zkLabel_OLD::translate(float distance, bool horizontal)
{
    forEachPart([=](zkGObject_OLD& part) { part.translate(distance, horizontal); });
}

void zkLabel_OLD::rotate(float angle, float cx, float cy)
{
    // When doRotate() declines the angle, forEachPart() does not run, and bounds that were current
    // need no new measurement.
    if (doRotate(angle))
        forEachPart([=](zkGObject_OLD& part) { part.rotate(angle, cx, cy); });
}

void zkLabel_OLD::rotate(float angle)
{
    if (doRotate(angle))
        forEachPart([angle](zkGObject_OLD& part) { part.rotate(angle); });
}

void zkLabel_OLD::flip(short kind, float cx, float cy)
{
    forEachPart([=](zkGObject_OLD& part) { part.flip(kind, cx, cy); });
}

void zkLabel_OLD::flip(short kind)
{
    forEachPart([kind](zkGObject_OLD& part) { part.flip(kind); });
}

// Asks the parts in the reverse of their drawing order, text first, and stops at the first that
// answers true.
bool zkLabel_OLD::getSpecs(zkObjectSpecs* specs)
{
    return (mText && mText->getSpecs(specs)) || (mBackground && mBackground->getSpecs(specs)) ||
           (mAuxiliaryLine && mAuxiliaryLine->getSpecs(specs));
}

// All shadows come before the bodies, so that the label's own parts cover them.
void zkLabel_OLD::draw(zkDevice_OLD* device)
{
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

// The background's shadow decides for the whole label: without one nothing is drawn here, even if
// the auxiliary line has a shadow of its own.
void zkLabel_OLD::drawShadowOnly(zkDevice_OLD* device)
{
    if (!device || !getIsVisible() || !mBackground || !mBackground->hasShadow())
        return;
    mBackground->drawShadowOnly(device);
    if (isBackgroundError() || !mAuxiliaryLine)
        return;
    // A leader without a shadow of its own casts the background's.
    if (!mAuxiliaryLine->hasShadow()) {
        // The shadow is set on the line itself and not taken away after drawing, so this call
        // changes the label's state.
        mAuxiliaryLine->setShadow(mBackground->getShadow());
        if (isAuxiliaryLineError())
            return;
    }
    mAuxiliaryLine->drawShadowOnly(device);
    isAuxiliaryLineError();
}

// The order sets what covers what: the line runs under the box, and the text lies on top. An error
// in one part ends the drawing, so the later parts are left out.
void zkLabel_OLD::drawWithoutShadow(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    if (mAuxiliaryLine) {
        mAuxiliaryLine->drawWithoutShadow(device);
        if (isAuxiliaryLineError())
            return;
    }
    if (mBackground) {
        mBackground->drawWithoutShadow(device);
        if (isBackgroundError())
            return;
    }
    if (mText) {
        // This is the text's only drawing call, as drawShadowOnly() leaves it out; hence draw()
        // and not drawWithoutShadow().
        mText->draw(device);
        isTextError();
    }
}

void zkLabel_OLD::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!device || !getIsVisible())
        return;
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Replaces any earlier background. Counted from the starting offset, the fill paint is read at 0,
// the border stroke at 2, the border paint at 3 and, with more than five arguments, the shadow at
// 5. Each assign call reads from the current offset, so the moves must stay in step with this
// layout. The offset is not put back at the end.
void zkLabel_OLD::assignBackground(zkAssign* statement)
{
    createBackground();
    if (isError())
        return;
    long const n = statement->getNumOfArguments();
    mBackground->assignFillPaint(statement);
    if (isBackgroundError())
        return;
    statement->moveArgumentOffset(2);
    mBackground->assignBorderStroke(statement);
    if (isBackgroundError())
        return;
    statement->moveArgumentOffset(1);
    mBackground->assignBorderPaint(statement);
    if (isBackgroundError())
        return;
    if (n > 5) {
        statement->moveArgumentOffset(2);
        mBackground->assignShadow(statement);
        if (isBackgroundError())
            return;
    }
    mDoRecalcBounds = true;
}

// Works on the existing background and makes a default one only if there is none. Argument p holds
// the margins, p + 1 the shape and p + 2 the shape's parameters. An empty margins or shape
// argument leaves that setting unchanged.
void zkLabel_OLD::assignBackgroundOptions(zkAssign* statement)
{
    if (!mBackground) {
        createBackground();
        if (isError())
            return;
    }
    long const p = statement->getArgumentOffset();
    assignMargins(statement, p, &mUseRelativeMargins, mMargins);
    if (!statement->isEmpty(p + 1)) {
        assignBackgroundShape(mBackground.get(), statement, p);
        isBackgroundError();
    }
    mDoRecalcBounds = true;
}

// The first item is the relative flag, and the item count tells how to read the rest: one margin
// for all sides, a horizontal and a vertical one, or all four. Three items with 50 and 25 after
// the flag give 50, 25, 50, 25. Any other count leaves flag and margins untouched.
void zkLabel_OLD::assignMargins(zkAssign* statement, long p, bool* relative, float* margins)
{
    if (statement->isEmpty(p))
        return;
    auto item = [statement, p](long n) { return statement->getNthFloat(p, n); };
    switch (statement->getNumOfItems(p)) {
    case 2:
        *relative = statement->getNthBoolean(p, 0);
        std::fill_n(margins, 4, item(1));
        break;
    case 3:
        *relative = statement->getNthBoolean(p, 0);
        margins[0] = margins[2] = item(1);
        margins[1] = margins[3] = item(2);
        break;
    case 5:
        *relative = statement->getNthBoolean(p, 0);
        for (long k = 0; k < 4; ++k)
            margins[k] = item(k + 1);
        break;
    default:
        break;
    }
}

// All shapes fill the 100 by 100 box at the origin; the owner fits it to its content.
void zkLabel_OLD::assignBackgroundShape(zkPath2D_OLD* path, zkAssign* statement, long p)
{
    short const shape = statement->getShort(p + 1, kDefaultBackgroundShape);
    long const items = statement->isEmpty(p + 2) ? 0 : statement->getNumOfItems(p + 2);
    // An index past the end falls back to the first item, so a round rectangle given the single
    // value 20 uses 20 for both radii. It must not be called with no items, which is why both
    // users test the count first.
    auto item = [statement, p, items](long n) {
        return statement->getNthFloat(p + 2, n < items ? n : 0);
    };
    // The old outline is dropped before the shape is known, so a shape number without a case below
    // adds nothing to the path.
    path->reset();
    switch (shape) {
    case zkGObject2D::kShapeRect:
        path->addRect();
        break;
    case zkGObject2D::kShapeOval:
        path->addOval();
        break;
    case zkGObject2D::kShapeRoundRect:
        if (items > 0)
            path->addRoundRect(0, 0, 100, 100, item(0), item(1));
        else
            path->addRoundRect();
        break;
    case zkGObject2D::kShapeDiamond:
        path->addMultigon(4, 0.0f);
        break;
    case zkGObject2D::kShapeHexagon:
        // The angle is half the step between two corners: 60 / 2 = 30 degrees for six corners, and
        // likewise 45 / 2 = 22.5 for eight.
        path->addMultigon(6, float(zkMath::kPi100 / 6));
        break;
    case zkGObject2D::kShapeOctagon:
        path->addMultigon(8, float(zkMath::kPi100 / 8));
        break;
    case zkGObject2D::kShapeMultigon:
        if (items > 0) {
            // The range is limited before the conversion, because converting a float that does not
            // fit into a long is undefined. Fractions are cut off, so 5.7 gives 5 corners.
            float const corners = std::clamp(item(0), 0.0f, float(kMaxMultigonCorners));
            // The count is tested here because item(1) would otherwise fall back to the first item
            // and use the number of corners as an angle.
            float const degrees = items > 1 ? item(1) : 0.0f;
            path->addMultigon(long(corners), float(degrees * zkMath::kPi100 / 180.0));
        } else {
            path->addMultigon(3, 0.0f);
        }
        break;
    default:
        break;
    }
}

// Writes the bounds as stored, without measuring, together with the flag that tells whether they
// are stale. Parts are dumped one level lower, while the base class gets the same level because it
// belongs to the same object.
void zkLabel_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Texts_OLD/Sources/zkLabel_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float margins[4]:         ", mMargins[0], mMargins[1], mMargins[2],
                     mMargins[3]);
    zkLogFile::write(L"bool  useRelativeMargins: ", mUseRelativeMargins);
    zkLogFile::write(L"float bounds[4]:          ", mBounds[0], mBounds[1], mBounds[2],
                     mBounds[3]);
    zkLogFile::write(L"bool  doRecalcBounds:     ", mDoRecalcBounds);
    short const partLevel = short(level - 1);
    if (mText)
        mText->dump(partLevel, frame.getPath());
    if (mBackground)
        mBackground->dump(partLevel, frame.getPath());
    if (mAuxiliaryLine)
        mAuxiliaryLine->dump(partLevel, frame.getPath());
    zkGObject_OLD::dump(level, frame.getPath());
}

namespace {

// The gap between a label and what it is placed at grows with the label's font; a label
// whose text was deleted has none.
struct Gap {
    float x, y;
};

} // namespace

// Places the label around a point on a 3 by 3 grid numbered row by row from 1. Alignment 6 gives
// column 5 % 3 = 2 and row 5 / 3 = 1: right of the point and vertically centred. An alignment
// outside the grid moves the label to 0, 0.
void zkLabel_OLD::setPosition(short alignment, const float* point, const float* offsets,
                              bool useGap)
{
    float const w = getWidth(), h = getHeight();
    float const s = useGap ? getLineHeight() : 0.0f;
    Gap const g{s * 0.01f * kDefaultLocationXOffsetPercent,
                s * 0.01f * kDefaultLocationYOffsetPercent};
    float const px = point[0], py = point[1], ox = offsets[0], oy = offsets[1];
    float left = 0.0f, top = 0.0f;
    if (alignment >= zkAlignment::kTopLeft && alignment <= zkAlignment::kBottomRight) {
        int const column = (alignment - 1) % 3, row = (alignment - 1) / 3;
        // The offset is subtracted in the first column, so a positive value pushes the label away
        // from the point on either side. With px = 100, w = 40, a gap of 2 and an offset of 3, the
        // left column gives 55, so the label ends at 95, and the right column starts at 105. The
        // rows follow the same rule.
        float const lefts[3] = {px - g.x - w - ox, px - w / 2 + ox, px + g.x + ox};
        float const tops[3] = {py - g.y - h - oy, py - h / 2 + oy, py + g.y + oy};
        left = lefts[column];
        top = tops[row];
    }
    setLeft(left);
    setTop(top);
}

// Computes every candidate position and the free room first, then picks one by location and bar
// direction. Rectangles are left, top, right, bottom, with y growing downwards. d is the
// additional distance used for places outside the bar and at its edge.
void zkLabel_OLD::setPosition(short location, short direction, const float* bar,
                              const float* frame, float d, const float* offsets,
                              const float* extra)
{
    float const w = getWidth(), h = getHeight();
    float const s = getLineHeight();
    float const gx = s * 0.01f * kDefaultLocationXOffsetPercent;
    float const gy = s * 0.01f * kDefaultLocationYOffsetPercent;
    float const L = bar[0], T = bar[1], R = bar[2], B = bar[3];
    float const FL = frame[0], FT = frame[1], FR = frame[2], FB = frame[3];
    float const ox = offsets[0], oy = offsets[1], ex = extra[0], ey = extra[1];

    float const cx = (L + R - w) / 2, cy = (T + B - h) / 2;
    // Room inside the bar, less one gap and the extra distance. The next four values are the room
    // between bar and frame above, below, left and right, reduced by d as well.
    float const iw = R - L - gx - ex, ih = B - T - gy - ey;
    float const ra = T - FT - d - gy - ey, rb = FB - B - d - gy - ey;
    float const rl = L - FL - d - gx - ex, rr = FR - R - d - gx - ex;
    float const inT = T + gy + ey, inB = B - gy - h - ey;
    float const inL = L + gx + ex, inR = R - gx - w - ex;
    float const outT = T - d - gy - h - ey, outB = B + d + gy + ey;
    float const outL = L - d - gx - w - ex, outR = R + d + gx + ex;

    using A = zkAlignment;
    bool const up = direction == A::kBarDirectionTop, down = direction == A::kBarDirectionBottom;
    bool const left = direction == A::kBarDirectionLeft;
    bool const right = direction == A::kBarDirectionRight;
    bool const vertical = up || down;
    // Placements at the bar's end and base: a centred column on vertical bars, a centred
    // row on horizontal ones.
    struct Place {
        float x, y;
    };
    // Wherever offsets apply in this method, x is subtracted and y is added, so positive values
    // move the label left and down.
    Place const column{cx + ex - ox, 0}, row{0, cy + ey + oy};
    auto onColumn = [&](float y) { return Place{column.x, y + oy}; };
    auto onRow = [&](float x) { return Place{x - ox, row.y}; };
    Place const atEnd = up ? onColumn(inT) : down ? onColumn(inB) : right ? onRow(inR) : onRow(inL);
    Place const atBase = up ? onColumn(inB) : down ? onColumn(inT) : right ? onRow(inL) : onRow(inR);
    // Outside the end: above upward and right of rightward bars the offsets are ignored.
    Place const outside = up ? Place{cx + ex, outT}
                        : down ? onColumn(outB)
                        : right ? Place{outR, cy + ey}
                               : onRow(outL);
    // Example for an upward bar from 100 to 160 with the frame's top at 20, d = 5, a gap of 2 and
    // no extra: inside there is room for 58, above for 100 - 20 - 5 - 2 = 73. A label 60 high is
    // too big but fits above, so its top goes to 100 - 5 - 2 - 60 = 33.
    bool const tooBig = vertical ? h > ih : w > iw;
    bool const roomOut = up ? ra > h : down ? rb > h : right ? rr > w : rl > w;
    // The chains above treat any direction that is not up, down or right as left, so this flag is
    // needed to catch unknown ones. Those get 0, 0 or just the offsets, except for the centre
    // locations that do not depend on a direction.
    bool const known = vertical || left || right;

    Place p{0, 0};
    switch (location) {
    case A::kBarSmartBegin:
    case A::kBarSmartCenter:
    case A::kBarSmartEnd: {
        // The preferred place inside is given up only if the label is too big for the bar and has
        // room outside; if neither place is large enough, it stays inside and sticks out. For the
        // smart centre, the extra distance moves the label in the bar's own direction, hence the
        // minus signs for up and left.
        Place preferred = atBase;
        if (location == A::kBarSmartEnd)
            preferred = atEnd;
        else if (location == A::kBarSmartCenter)
            preferred = up ? Place{cx + ex - ox, cy - ey + oy}
                      : left ? Place{cx - ex - ox, cy + ey + oy}
                             : Place{cx + ex - ox, cy + ey + oy};
        if (known)
            p = tooBig && roomOut ? outside : preferred;
        break;
    }
    case A::kBarBegin:
        p = known ? atBase : Place{-ox, oy};
        break;
    case A::kBarCenter:
        p = {cx + ex - ox, cy + ey + oy};
        break;
    case A::kBarEnd:
        p = known ? atEnd : Place{-ox, oy};
        break;
    case A::kBarEdge:
        // Centres the label half of d beyond the bar's end, without the font gap. For an upward
        // bar with T = 100, h = 20, d = 6 and no extra, the top is 87 and the label's middle 97.
        p = up     ? onColumn(T - (h + d) / 2 - ey)
            : down ? onColumn(B - (h - d) / 2 + ey)
            : right ? onRow(R - (w - d) / 2 + ex)
            : left  ? onRow(L - (w + d) / 2 - ex)
                    : Place{-ox, oy};
        break;
    // The reverse preference: outside first, and inside at the end only if there is no room
    // outside and the label is strictly smaller than the room inside. If it fits neither way, it
    // stays outside.
    case A::kBarSmartOut: {
        bool const noRoomOut = up ? h > ra : down ? h > rb : right ? w > rr : w > rl;
        bool const fitsIn = vertical ? h < ih : w < iw;
        if (known)
            p = noRoomOut && fitsIn ? atEnd : outside;
        break;
    }
    case A::kBarOut:
        if (known)
            p = outside;
        break;
    default:
        break;
    }
    setLeft(float(zkMath::round(p.x, 0)));
    setTop(float(zkMath::round(p.y, 0)));
}
