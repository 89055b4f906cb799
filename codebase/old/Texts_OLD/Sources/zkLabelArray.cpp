/*
 * Treats an ordered list of labels as one graphic object that draws, moves and measures them
 * together. The array owns its labels and copies those it is given. Moving labels or changing the
 * list only marks the bounds as stale; the bounds getters and hit tests recompute them through
 * refreshBounds() when needed. An error found in a label while drawing or copying is taken over as
 * the array's own error and ends that pass.
 */
#include "zkLabelArray.h"

#include <cstdint>
#include <new>

#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLabel_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkRect.h"
#include "zkSelectionKnobs.h"
#include "zkString_v3.h"

zkLabelArray::zkLabelArray(const zkUserSettings* settings) : zkGObject_OLD(settings) { init(); }

zkLabelArray::zkLabelArray(const zkLabelArray* other)
    : zkGObject_OLD(other ? other->getUserSettings() : nullptr)
{
    init();
    set(other);
}

zkLabelArray::zkLabelArray(const zkLabelArray& other) : zkLabelArray(&other) {}

zkLabelArray::~zkLabelArray() = default;

void zkLabelArray::init()
{
    mClassName = kClassName;
    setEmptyBounds();
    mDoRecalcBounds = true;
}

// An inside-out rectangle, left beyond right and top beyond bottom, stands for no area. An array
// without labels keeps it after calculateBounds(), so its width and height come out negative; ask
// isEmpty() first where that matters.
void zkLabelArray::setEmptyBounds()
{
    mBounds[0] = mBounds[1] = zkLimits::kMaxFloatValue;
    mBounds[2] = mBounds[3] = -zkLimits::kMaxFloatValue;
}

short zkLabelArray::getID() const { return short(kLabelArray); }

bool zkLabelArray::getSpecs(zkObjectSpecs* specs)
{
    // The first label that answers fills specs; later ones are not asked.
    for (auto const& label : mLabels)
        if (label->getSpecs(specs))
            return true;
    return false;
}

// Runs one drawing step over the labels in list order, so later labels are drawn after earlier
// ones. It stops at the first label in error, once that error has been copied to the array.
template <class Pass>
void zkLabelArray::drawPass(Pass pass)
{
    if (!getIsVisible())
        return;
    for (size_t i = 0; i < mLabels.size(); ++i) {
        pass(*mLabels[i]);
        if (isLabelError(long(i)))
            return;
    }
}

// Every shadow goes down before any label.
void zkLabelArray::draw(zkDevice_OLD* device)
{
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkLabelArray::drawShadowOnly(zkDevice_OLD* device)
{
    drawPass([device](zkLabel_OLD& label) { label.drawShadowOnly(device); });
}

void zkLabelArray::drawWithoutShadow(zkDevice_OLD* device)
{
    drawPass([device](zkLabel_OLD& label) { label.drawWithoutShadow(device); });
}

void zkLabelArray::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (!getIsVisible())
        return;
    // calculateBounds() also places the knobs, so without this step they would be drawn where the
    // labels were before the last move.
    refreshBounds();
    if (device && getSelectionKnobs())
        device->drawSelectionKnobs(getSelectionKnobs());
}

template <class Operation>
void zkLabelArray::moveLabels(Operation operation)
{
    for (auto const& label : mLabels)
        operation(*label);
    // The bounds are not moved along but measured again on demand, so several moves in a row cost
    // one recalculation.
    mDoRecalcBounds = true;
}

void zkLabelArray::transform(const zkTransform2D_OLD* t)
{
    moveLabels([t](zkLabel_OLD& label) { label.transform(t); });
}

void zkLabelArray::translate(float dx, float dy)
{
    moveLabels([dx, dy](zkLabel_OLD& label) { label.translate(dx, dy); });
}

void zkLabelArray::translate(float distance, bool horizontal)
{
    moveLabels([distance, horizontal](zkLabel_OLD& label) { label.translate(distance, horizontal); });
}

void zkLabelArray::rotate(float angle, float cx, float cy)
{
    if (doRotate(angle))
        moveLabels([angle, cx, cy](zkLabel_OLD& label) { label.rotate(angle, cx, cy); });
}

void zkLabelArray::rotate(float angle)
{
    if (doRotate(angle))
        moveLabels([angle](zkLabel_OLD& label) { label.rotate(angle); });
}

void zkLabelArray::flip(short kind, float cx, float cy)
{
    moveLabels([kind, cx, cy](zkLabel_OLD& label) { label.flip(kind, cx, cy); });
}

void zkLabelArray::flip(short kind)
{
    moveLabels([kind](zkLabel_OLD& label) { label.flip(kind); });
}

void zkLabelArray::calculateBounds()
{
    setEmptyBounds();
    for (size_t i = 0; i < mLabels.size(); ++i) {
        float bounds[4];
        mLabels[i]->getBounds(bounds);
        // The first label's bounds replace the empty rectangle instead of being united with it.
        // Labels at 10, 10, 30, 20 and 25, 5, 50, 18 then give 10, 5, 50, 20.
        if (i == 0)
            std::copy(bounds, bounds + 4, mBounds);
        else
            zkRect::unionRect(mBounds, bounds, mBounds);
    }
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setRect(mBounds);
    mDoRecalcBounds = false;
}

void zkLabelArray::refreshBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
}

float zkLabelArray::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkLabelArray::getTop()
{
    refreshBounds();
    return mBounds[1];
}

float zkLabelArray::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkLabelArray::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// Points at the array's own four floats, which a later recalculation overwrites; the other
// overload gives a copy.
const float* zkLabelArray::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkLabelArray::getBounds(float* out)
{
    refreshBounds();
    std::copy(mBounds, mBounds + 4, out);
}

void zkLabelArray::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

void zkLabelArray::setLeft(float left)
{
    // The right edge goes first because it needs the old left: with edges 10 and 30, setLeft(15)
    // adds 5 and gives 15 and 35, so the width stays 20. Only the stored rectangle changes, not
    // the labels, and the next recalculation replaces it.
    mBounds[2] += left - mBounds[0];
    mBounds[0] = left;
}

void zkLabelArray::setTop(float top)
{
    mBounds[3] += top - mBounds[1];
    mBounds[1] = top;
}

void zkLabelArray::setWidth(float width) { mBounds[2] = mBounds[0] + width; }
void zkLabelArray::setHeight(float height) { mBounds[3] = mBounds[1] + height; }

bool zkLabelArray::contains(float x, float y)
{
    refreshBounds();
    return zkRect::isPointInRect(x, y, mBounds);
}

bool zkLabelArray::contains(const float* rect)
{
    refreshBounds();
    // Two opposite corners are enough, as the bounds are an upright rectangle. A null rect is not
    // contained.
    return rect && zkRect::isPointInRect(rect[0], rect[1], mBounds) &&
           zkRect::isPointInRect(rect[2], rect[3], mBounds);
}

bool zkLabelArray::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkLabelArray::setDefaults()
{
    zkGObject_OLD::setDefaults();
    deleteLabels();
    setEmptyBounds();
    mDoRecalcBounds = true;
}

void zkLabelArray::clear()
{
    deleteLabels();
    mDoRecalcBounds = true;
}

void zkLabelArray::deleteLabels() { mLabels.clear(); }

long zkLabelArray::getNumOfLabels() const { return long(mLabels.size()); }

zkLabel_OLD* zkLabelArray::getNthLabel(long i) const
{
    if (mLabels.empty())
        return nullptr;
    // The index wraps round: with 3 labels, 4 gives label 1. A negative index goes through 32-bit
    // unsigned arithmetic, so -1 becomes 4294967295 and, with 3 labels, gives label 0. The label
    // stays owned by the array.
    return mLabels[size_t(uint32_t(i) % uint32_t(mLabels.size()))].get();
}

bool zkLabelArray::isEmpty() const { return mLabels.empty(); }

void zkLabelArray::set(const zkLabelArray* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    set(*other);
}

// Copying an array into itself would empty it first: nothing to do.
void zkLabelArray::set(const zkLabelArray& other)
{
    if (&other == this)
        return;
    setError(other.getError());
    if (isError())
        return;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    copyStateOf(other);
    clear();
    for (auto const& label : other.mLabels) {
        // Each label is copied, not shared. The first failure ends the loop, and the labels copied
        // so far stay in the list.
        addLabel(label.get());
        if (isError() || isLabelError(getNumOfLabels() - 1))
            return;
    }
}

void zkLabelArray::addLabel()
{
    try {
        // The first label starts from the user settings; a later one starts as a copy of the last
        // label and so carries on its look.
        if (mLabels.empty())
            mLabels.push_back(std::make_unique<zkLabel_OLD>(getUserSettings()));
        else
            mLabels.push_back(std::make_unique<zkLabel_OLD>(mLabels.back().get()));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addLabel/1");
        return;
    }
    mDoRecalcBounds = true;
}

void zkLabelArray::addLabel(const zkLabel_OLD* label)
{
    if (!label)
        return;
    try {
        mLabels.push_back(std::make_unique<zkLabel_OLD>(label));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addLabel/2");
        return;
    }
    mDoRecalcBounds = true;
}

void zkLabelArray::reserveLabels(long count)
{
    if (count <= 0)
        return;
    // Reserving only saves regrowth, so a failure is passed over: addLabel() grows the list itself
    // and records its own error. count is added to the labels held: 5 held and 20 asked make room
    // for 25.
    try {
        mLabels.reserve(mLabels.size() + std::size_t(count));
    } catch (const std::exception&) {
    }
}

void zkLabelArray::removeLastLabel()
{
    if (!mLabels.empty())
        removeNthLabel(getNumOfLabels() - 1);
}

void zkLabelArray::removeNthLabel(long i) { removeLabels(i, 1); }

void zkLabelArray::removeLabels(long first) { removeLabels(first, getNumOfLabels() - first); }

void zkLabelArray::removeLabels(long first, long count)
{
    long const n = getNumOfLabels();
    if (first < 0 || first >= n || count <= 0)
        return;
    // A count that reaches past the end is cut: with 5 labels, first 3 and count 10 give last = 5,
    // and labels 3 and 4 go.
    long const last = std::min(n, first + count);
    mLabels.erase(mLabels.begin() + first, mLabels.begin() + last);
    mLabels.shrink_to_fit();
    mDoRecalcBounds = true;
}

// More than a test: the label's error is copied into the array. An index out of range counts as no
// error.
bool zkLabelArray::isLabelError(long i)
{
    if (i < 0 || i >= getNumOfLabels() || !mLabels[size_t(i)]->isError())
        return false;
    setError(mLabels[size_t(i)]->getError());
    return true;
}

void zkLabelArray::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Texts_OLD/Sources/zkLabelArray");
    if (!frame.isActive())
        return;
    // The bounds are written as stored, without a recalculation; doRecalcBounds tells whether they
    // are stale.
    zkLogFile::write(zkGRAPH::zkString_v3(L"float bounds[4]:      "), mBounds[0], mBounds[1],
                     mBounds[2], mBounds[3]);
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool  doRecalcBounds: "), mDoRecalcBounds);
    zkLogFile::write(zkGRAPH::zkString_v3(L"Num of labels: "), long(mLabels.size()));
    for (auto const& label : mLabels)
        label->dump(frame.getSubLevel(), frame.getPath());
    zkGObject_OLD::dump(level, frame.getPath());
}
