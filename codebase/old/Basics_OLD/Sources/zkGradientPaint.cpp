/*
 * Holds a colour gradient as two parallel lists, where entry i of mColors belongs to entry i of
 * mOffsets, and answers colour, alpha and transparency questions from them. Stops come in through
 * addColor, which keeps the offsets ascending; getColor, interpolateColor and clipColorStops count
 * on that order. Input arrays are checked by verifyNumOfElements and verifyArray, and readStops
 * reads a statement of the same layout into stops. Code that inserts, erases or clears stops must
 * change both lists together, as removeStops and resetColors do.
 */
#include "zkGradientPaint.h"

#include <algorithm>
#include <cmath>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFloatArray.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"

using zkGRAPH::zkColor;
using zkGRAPH::zkMath;

namespace {
// Within this distance of an end offset, getColor returns the end colour itself instead of mixing.
constexpr float kStopTolerance = 0.001f;
// One stop in an input array is its offset followed by red, green, blue and alpha.
constexpr long kItemsPerStop = 5;
// Three header items come before the stops, so stop s starts at item 3 + 5 * s.
constexpr long kFirstStopItem = 3;
} // namespace

zkGradientPaint::zkGradientPaint()
    : mClassName(kClassName), mPatternIndex(0), mSpread(kPad), mUseGammaCorrection(false)
{
}

// Only the base part is taken from the other paint here; the gradient's own members start at their
// defaults, and copyGradient is what transfers the stops.
zkGradientPaint::zkGradientPaint(const zkGradientPaint* other)
    : zkPaint_OLD(static_cast<const zkPaint_OLD*>(other)),
      mClassName(kClassName), mPatternIndex(0), mSpread(kPad), mUseGammaCorrection(false)
{
}

zkGradientPaint::~zkGradientPaint() = default;

void zkGradientPaint::setDefaults()
{
    zkPaint_OLD::setDefaults();
    mSpread = kPad;
    mUseGammaCorrection = false;
    mPatternIndex = 0;
}

long zkGradientPaint::getNumOfColors() const { return static_cast<long>(mColors.size()); }

// The gradient keeps ownership of the colour, so the pointer is good only until that stop is
// removed. An index out of range gives null, which also covers getLastColor on an empty gradient,
// where the index is -1.
zkColor_OLD* zkGradientPaint::getNthColor(long i) const
{
    return i >= 0 && i < getNumOfColors() ? mColors[i].get() : nullptr;
}

zkColor_OLD* zkGradientPaint::getFirstColor() const { return getNthColor(0); }
zkColor_OLD* zkGradientPaint::getLastColor() const { return getNthColor(getNumOfColors() - 1); }

// An index out of range reads as 0, which a caller cannot tell from a real stop at offset 0.
float zkGradientPaint::getNthOffset(long i) const
{
    return i >= 0 && i < getNumOfColors() ? mOffsets[i] : 0.0f;
}

float zkGradientPaint::getFirstOffset() const { return getNthOffset(0); }
float zkGradientPaint::getLastOffset() const { return getNthOffset(getNumOfColors() - 1); }

zkColor_OLD zkGradientPaint::getColor(float t) const
{
    if (mColors.empty())
        return zkColor_OLD();
    if (t < mOffsets.front() + kStopTolerance)
        return zkColor_OLD(mColors.front().get());
    if (t > mOffsets.back() - kStopTolerance)
        return zkColor_OLD(mColors.back().get());
    // Finds the first stop beyond t, halting at the last one, so t lies between stops i - 1 and i.
    // With offsets 0, 0.5 and 1, t = 0.6 gives i = 2 and u = 0.2. A single stop has already been
    // settled by the two end tests above.
    size_t i = 1;
    while (i < mOffsets.size() - 1 && !(mOffsets[i] > t))
        ++i;
    double const span = double(mOffsets[i]) - double(mOffsets[i - 1]);
    double const u = span > 0.0 ? (double(t) - double(mOffsets[i - 1])) / span : 0.0;
    return mColors[i - 1]->interpolate(*mColors[i], u);
}

zkColor_OLD zkGradientPaint::getFirstStopColor() const
{
    if (mColors.empty())
        return zkColor_OLD();
    return zkColor_OLD(mColors.front().get());
}

float zkGradientPaint::getAlphaFactor() const
{
    if (mColors.empty())
        return 1.0f;
    double sum = 0.0;
    for (auto const& c : mColors)
        sum += c->getAlphaFactor();
    return float(sum / double(mColors.size()));
}

short zkGradientPaint::getSpread() const { return mSpread; }
bool zkGradientPaint::getUseGammaCorrection() const { return mUseGammaCorrection; }

// Stores its own copy of the colour at its sorted place. False means that the list is full or the
// colour is null; true does not prove that a stop was added, as the next test shows.
bool zkGradientPaint::addColor(const zkColor_OLD* color, float offset)
{
    if (getNumOfColors() >= kMaxNumOfColors || !color)
        return false;
    size_t i = 0;
    for (; i < mOffsets.size(); ++i) {
        // A stop already at practically this offset wins and the new colour is dropped.
        // clipColorStops relies on this when a stop already sits on the cut.
        if (zkMath::isEqual0001(double(mOffsets[i]) - double(offset)))
            return true;
        if (mOffsets[i] > offset)
            break;
    }
    // i is the first stop with a larger offset, or the end of the list. Adding 0.25 to offsets 0,
    // 0.5 and 1 inserts at 1 in both lists.
    mColors.insert(mColors.begin() + long(i), std::make_unique<zkColor_OLD>(color));
    mOffsets.insert(mOffsets.begin() + long(i), offset);
    return true;
}

bool zkGradientPaint::addColor(short red, short green, short blue, float offset)
{
    zkColor_OLD const color(red, green, blue);
    return addColor(&color, offset);
}

bool zkGradientPaint::addColor(short red, short green, short blue, short alpha, float offset)
{
    zkColor_OLD const color(red, green, blue, alpha);
    return addColor(&color, offset);
}

void zkGradientPaint::setSpread(short spread)
{
    // A value other than repeat or reflect falls back to pad.
    mSpread = (spread == kRepeat || spread == kReflect) ? spread : kPad;
}

void zkGradientPaint::setUseGammaCorrection(bool use) { mUseGammaCorrection = use; }

void zkGradientPaint::resetColors()
{
    mColors.clear();
    mOffsets.clear();
}

bool zkGradientPaint::isTransparent() const
{
    // Pattern index 1 makes the paint transparent whatever colours it holds; isOpaque and
    // isTranslucent answer false for it to match.
    if (mPatternIndex == 1 || mColors.empty())
        return true;
    return std::all_of(mColors.begin(), mColors.end(),
                       [](auto const& c) { return c->isTransparent(); });
}

bool zkGradientPaint::isOpaque() const
{
    if (mPatternIndex == 1)
        return false;
    return std::all_of(mColors.begin(), mColors.end(), [](auto const& c) { return c->isOpaque(); });
}

bool zkGradientPaint::isTranslucent() const
{
    if (mPatternIndex == 1 || mColors.empty())
        return false;
    return std::any_of(mColors.begin(), mColors.end(),
                       [](auto const& c) { return c->isTranslucent(); });
}

// Each alpha is compared with the first one, not with its neighbour, so small steps cannot add up
// unnoticed along the list.
bool zkGradientPaint::hasConstantAlpha() const
{
    if (mColors.size() < 2)
        return true;
    float const first = mColors.front()->getAlphaFactor();
    return std::all_of(mColors.begin(), mColors.end(), [first](auto const& c) {
        return std::fabs(c->getAlphaFactor() - first) <= 0.0001f;
    });
}

void zkGradientPaint::lighten(float factor)
{
    for (auto& c : mColors)
        c->lighten(factor);
}

void zkGradientPaint::darken(float factor)
{
    for (auto& c : mColors)
        c->darken(factor);
}

// The factor must not be negative, since that would turn the ascending order round. A factor of 0
// puts the stops on one offset, which getColor and interpolateColor handle by testing the span.
void zkGradientPaint::scaleOffsets(double factor)
{
    for (float& o : mOffsets)
        o = float(o * factor);
}

// Order is kept, but offsets may leave the range 0 to 1, as nothing is clamped here.
void zkGradientPaint::shiftOffsets(double delta)
{
    for (float& o : mOffsets)
        o = float(o + delta);
}

// The colours run the other way over the same offsets, so the stops stay sorted and a
// device that orders stops by offset draws the reversed gradient.
void zkGradientPaint::reverseColorStopList() { std::reverse(mColors.begin(), mColors.end()); }

// The index is not checked; interpolateColor clamps it and deals with an empty list before
// calling.
zkColor zkGradientPaint::toColor(unsigned long i) const
{
    zkColor_OLD const& c = *mColors[i];
    return zkColor(static_cast<unsigned long>(c.getRed()), static_cast<unsigned long>(c.getGreen()),
                   static_cast<unsigned long>(c.getBlue()), double(c.getAlphaFactor()));
}

// Takes the two stops in either order and clamps their indices to the last stop, so clipColorStops
// may pass i + 1 for a stop past the end and gets the last colour. An empty gradient gives black
// with alpha 1.
zkColor zkGradientPaint::interpolateColor(unsigned long i, unsigned long j, double t) const
{
    if (mColors.empty())
        return zkColor(0.0, 0.0, 0.0, 1.0);
    unsigned long const last = static_cast<unsigned long>(mColors.size() - 1);
    unsigned long const lo = std::min(std::min(i, j), last);
    unsigned long const hi = std::min(std::max(i, j), last);
    if (hi == 0)
        return toColor(0);
    if (lo >= last)
        return toColor(last);
    if (lo == hi)
        return toColor(lo);
    // Stops squeezed onto one offset (a scale by 0) have no span to divide by.
    double const span = double(mOffsets[hi]) - double(mOffsets[lo]);
    double const u = span > 0.0 ? (t - mOffsets[lo]) / span : 0.0;
    auto mix = [u](double a, double b) {
        // t may lie outside the two stops, which makes a weight negative; the floor at 0 keeps a
        // negative sum from being converted to unsigned. The fraction is cut off, so 150.5 becomes
        // 150.
        return static_cast<unsigned long>(std::max(0.0, (1.0 - u) * a + u * b));
    };
    zkColor_OLD const& a = *mColors[lo];
    zkColor_OLD const& b = *mColors[hi];
    return zkColor(mix(a.getRed(), b.getRed()), mix(a.getGreen(), b.getGreen()),
                   mix(a.getBlue(), b.getBlue()),
                   (1.0 - u) * a.getAlphaFactor() + u * b.getAlphaFactor());
}

// Removes the stops from first up to but not including end; equal arguments remove nothing.
void zkGradientPaint::removeStops(unsigned long first, unsigned long end)
{
    mColors.erase(mColors.begin() + long(first), mColors.begin() + long(end));
    mOffsets.erase(mOffsets.begin() + long(first), mOffsets.begin() + long(end));
}

// Cuts the gradient to the range low to high and puts a stop with the blended colour on each cut.
// Stops at 0 and 1 cut to 0.25 and 0.75 first become 0 and 0.75, then 0.25 and 0.75. A bound
// within about 0.01 of 0 or 1 is not cut.
void zkGradientPaint::clipColorStops(double low, double high)
{
    bool const hadStops = !mColors.empty();
    auto addStop = [this](zkColor const& c, double offset) {
        addColor(short(c.getRGBRed255()), short(c.getRGBGreen255()), short(c.getRGBBlue255()),
                 short(c.getAlpha255()), float(offset));
    };
    if (high < 0.99 && hadStops) {
        long i = getNumOfColors() - 1;
        while (i >= 0 && !(mOffsets[i] <= high))
            --i;
        if (i >= 0) {
            // The colour must be computed before removeStops, because it may need stop i + 1,
            // which is about to go.
            zkColor const c = interpolateColor(i, i + 1, high);
            removeStops(i + 1, mColors.size());
            addStop(c, high);
        }
    }
    if (low > 0.01 && hadStops) {
        unsigned long j = 0;
        while (j < mOffsets.size() && !(mOffsets[j] >= low))
            ++j;
        // The first stop is already at or above low, so there is nothing to cut off.
        if (j == 0)
            return;
        zkColor const c = interpolateColor(j - 1, j, low);
        removeStops(0, j);
        addStop(c, low);
    }
}

// Accepts 3 + 5 * s items for two up to kMaxNumOfColors stops: 13 items are two stops, 8 are too
// few, and 14 fail the remainder test.
short zkGradientPaint::verifyNumOfElements(long n)
{
    if (n % kItemsPerStop != kFirstStopItem)
        return zkError::kInvalidNumOfElements;
    if (n < kFirstStopItem + 2 * kItemsPerStop)
        return zkError::kTooFewElements;
    if (n >= kFirstStopItem + (kMaxNumOfColors + 1) * kItemsPerStop)
        return zkError::kTooManyElements;
    return zkError::kNoError;
}

// result needs room for two values: the error code and the index of the offending item, or -1 when
// the count is wrong or there is no error. The order of the offsets is not checked, since addColor
// sorts them.
bool zkGradientPaint::verifyArray(const zkFloatArray& items, long* result)
{
    auto fail = [result](short code, long index) {
        result[0] = code;
        result[1] = index;
        return false;
    };
    auto outside = [](double v, double lo, double hi) { return v < lo || v > hi; };
    long const n = items.getNumOfItems();
    if (short const code = verifyNumOfElements(n); code != zkError::kNoError)
        return fail(code, -1);
    double const kind = items.toDoubleNth(0);
    if (kind != 1.0 && kind != 2.0)
        return fail(zkError::kOutOfRange, 0);
    // The first item selects the header rule: for 1, an angle-like range of -360 to 360 and then a
    // whole 0 or 1; for 2, two fractions from 0 to 1.
    if (kind == 1.0) {
        if (outside(items.toDoubleNth(1), -360.0, 360.0))
            return fail(zkError::kOutOfRange, 1);
        if (!zkMath::isInteger(items.toDoubleNth(2)))
            return fail(zkError::kValueError, 2);
        if (outside(items.toDoubleNth(2), 0.0, 1.0))
            return fail(zkError::kOutOfRange, 2);
    } else {
        for (long i = 1; i <= 2; ++i)
            if (outside(items.toDoubleNth(i), 0.0, 1.0))
                return fail(zkError::kOutOfRange, i);
    }
    for (long s = kFirstStopItem; s < n; s += kItemsPerStop) {
        if (outside(items.toDoubleNth(s), 0.0, 1.0))
            return fail(zkError::kOutOfRange, s);
        for (long c = s + 1; c < s + kItemsPerStop; ++c) {
            // Wholeness is tested before range, so 300.5 reports a value error and 300 an
            // out-of-range error.
            if (!zkMath::isInteger(items.toDoubleNth(c)))
                return fail(zkError::kValueError, c);
            if (outside(items.toDoubleNth(c), 0.0, 255.0))
                return fail(zkError::kOutOfRange, c);
        }
    }
    result[0] = zkError::kNoError;
    result[1] = -1;
    return true;
}

void zkGradientPaint::copyGradient(const zkGradientPaint* other)
{
    // An error in the other gradient is taken over and ends the copy, leaving this object's stops
    // as they were.
    setError(other->getError());
    if (isError())
        return;
    setStateFlag(other->getStateFlag());
    mSpread = other->mSpread;
    mPatternIndex = other->mPatternIndex;
    // The old stops go before the new ones are read, so other must be a different object.
    resetColors();
    for (long i = 0; i < other->getNumOfColors(); ++i)
        if (!addColor(other->mColors[i].get(), other->mOffsets[i]))
            break;
}

// Adds to the stops already present. With 13 items it reads two stops, at items 3 and 8; the three
// header items are passed over, and the pattern index comes from the following argument, k + 1.
void zkGradientPaint::readStops(zkAssign* statement, long k)
{
    long const n = statement->getNumOfItems(k);
    for (long s = 0; s < (n - kFirstStopItem) / kItemsPerStop; ++s) {
        long const base = kFirstStopItem + kItemsPerStop * s;
        addColor(statement->getNthShort(k, base + 1), statement->getNthShort(k, base + 2),
                 statement->getNthShort(k, base + 3), statement->getNthShort(k, base + 4),
                 statement->getNthFloat(k, base));
    }
    mPatternIndex = statement->getShort(k + 1, 0);
}

void zkGradientPaint::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkGradientPaint");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"Num of colors: "), getNumOfColors());
    for (auto const& c : mColors)
        c->dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(zkGRAPH::zkString_v3(L"vector<float> offsets: "), mOffsets);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short spread:             "), mSpread);
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool  useGammaCorrection: "), mUseGammaCorrection);
    // The base part is written at this object's own level, whereas the colours above go one level
    // deeper.
    zkPaint_OLD::dump(level, frame.getPath());
}
