/*
 * Keeps up to eight handle points in two parallel arrays, of which the first mNumOfKnobs entries
 * are in use. setLine, setRect and setQuad rebuild the points, corners or ends first and midpoints
 * after them. Translating, rotating and flipping then change the stored points in place; midpoints
 * need no new calculation, since these operations keep a midpoint in the middle. The order of the
 * points matters, because rotate, flip and calculateMidPoint pick them by index and by count.
 */
#include "zkSelectionKnobs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkTransform2D_OLD.h"

namespace {

std::wstring const& selectionKnobsClassName()
{
    static std::wstring const text(zkSelectionKnobs::kClassName);
    return text;
}

} // namespace

zkSelectionKnobs::zkSelectionKnobs() : zkSelectionKnobs(true) {}

zkSelectionKnobs::zkSelectionKnobs(bool showMidKnobs)
    : mClassName(selectionKnobsClassName()), mDoShowMidKnobs(showMidKnobs), mNumOfKnobs(0), mX(),
      mY()
{
}

// Delegating first zeroes the arrays and sets the flag, so set can copy just the used entries, or
// fall back to the defaults for null.
zkSelectionKnobs::zkSelectionKnobs(const zkSelectionKnobs* other) : zkSelectionKnobs(true)
{
    set(other);
}

zkSelectionKnobs& zkSelectionKnobs::operator=(const zkSelectionKnobs& other)
{
    set(&other);
    return *this;
}

zkSelectionKnobs::~zkSelectionKnobs() = default;

// A null transform leaves the knobs as they are.
void zkSelectionKnobs::transform(const zkTransform2D_OLD* t)
{
    if (t)
        t->transform(mNumOfKnobs, mX, mY);
}

void zkSelectionKnobs::translate(float dx, float dy)
{
    for (short i = 0; i < mNumOfKnobs; ++i) {
        mX[i] += dx;
        mY[i] += dy;
    }
}

void zkSelectionKnobs::translate(float distance, bool horizontal)
{
    if (horizontal)
        translate(distance, 0.0f);
    else
        translate(0.0f, distance);
}

void zkSelectionKnobs::rotate(float angle, float cx, float cy)
{
    zkTransform2D_OLD t;
    t.rotate(angle, cx, cy);
    transform(&t);
}

void zkSelectionKnobs::rotate(float angle)
{
    // Picks the centre of the shape: halfway between two ends, the stored mid knob of a line with
    // three, otherwise the centre of the corners' bounding box.
    float c[2];
    if (mNumOfKnobs == 2) {
        c[0] = (mX[0] + mX[1]) * 0.5f;
        c[1] = (mY[0] + mY[1]) * 0.5f;
    } else if (mNumOfKnobs == 3) {
        c[0] = mX[2];
        c[1] = mY[2];
    } else {
        calculateMidPoint(c);
    }
    rotate(angle, c[0], c[1]);
}

void zkSelectionKnobs::flip(short kind, float cx, float cy)
{
    // kFlipBothAxes sets both flags; a kind that matches none of the constants leaves the points
    // unchanged.
    bool const horizontal =
        kind == zkTransform2D_OLD::kFlipHorizontal || kind == zkTransform2D_OLD::kFlipBothAxes;
    bool const vertical =
        kind == zkTransform2D_OLD::kFlipVertical || kind == zkTransform2D_OLD::kFlipBothAxes;
    for (short i = 0; i < mNumOfKnobs; ++i) {
        // Mirrors about cx: with cx = 10, x = 4 becomes 16.
        if (horizontal)
            mX[i] = 2 * cx - mX[i];
        if (vertical)
            mY[i] = 2 * cy - mY[i];
    }
}

void zkSelectionKnobs::flip(short kind)
{
    if (mNumOfKnobs >= 4) {
        float c[2];
        calculateMidPoint(c);
        flip(kind, c[0], c[1]);
        return;
    }
    // With fewer than two knobs there is no second end to swap with.
    if (mNumOfKnobs < 2)
        return;
    // A line swaps its ends; the mid knob stays.
    if (kind == zkTransform2D_OLD::kFlipHorizontal || kind == zkTransform2D_OLD::kFlipBothAxes)
        std::swap(mX[0], mX[1]);
    // Mirroring y0 about (y0 + y1) / 2 gives y1, so a swap is the exact mirror image, without
    // rounding.
    if (kind == zkTransform2D_OLD::kFlipVertical || kind == zkTransform2D_OLD::kFlipBothAxes)
        std::swap(mY[0], mY[1]);
}

void zkSelectionKnobs::calculateMidPoint(float* out) const
{
    // Four corners are enough, as the midpoints after them lie between corners and cannot widen
    // the box. For a line with three knobs the mid knob is included, with no effect for the same
    // reason.
    short const n = std::min<short>(mNumOfKnobs, 4);
    // Without knobs the minmax results would point past an empty range and could not be read.
    if (n == 0) {
        out[0] = out[1] = 0.0f;
        return;
    }
    auto const [minX, maxX] = std::minmax_element(mX, mX + n);
    auto const [minY, maxY] = std::minmax_element(mY, mY + n);
    out[0] = (*minX + *maxX) * 0.5f;
    out[1] = (*minY + *maxY) * 0.5f;
}

bool zkSelectionKnobs::getDoShowMidKnobs() const { return mDoShowMidKnobs; }
short zkSelectionKnobs::getNumOfKnobs() const { return mNumOfKnobs; }

float zkSelectionKnobs::getNthXKnob(short i) const
{
    // Checked against the array size, not the knob count, so an index past getNumOfKnobs can
    // return a value left by an earlier shape.
    return i >= 0 && i < kMaxNumOfKnobs ? mX[i] : 0.0f;
}

float zkSelectionKnobs::getNthYKnob(short i) const
{
    return i >= 0 && i < kMaxNumOfKnobs ? mY[i] : 0.0f;
}

// Points into this object: later changes show through it, and it must not outlive the knobs. The
// number of entries to read is getNumOfKnobs.
const float* zkSelectionKnobs::getXKnobs() const { return mX; }
const float* zkSelectionKnobs::getYKnobs() const { return mY; }

void zkSelectionKnobs::set(const zkSelectionKnobs* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    mDoShowMidKnobs = other->mDoShowMidKnobs;
    mNumOfKnobs = other->mNumOfKnobs;
    // Copies the used entries; slots beyond the count keep what they held.
    std::copy(other->mX, other->mX + mNumOfKnobs, mX);
    std::copy(other->mY, other->mY + mNumOfKnobs, mY);
}

void zkSelectionKnobs::setDefaults()
{
    // The count of 0 is what marks the knobs as empty; the coordinates themselves stay in the
    // arrays.
    mDoShowMidKnobs = true;
    mNumOfKnobs = 0;
}

// Takes effect at the next setLine, setRect or setQuad; knobs already stored are neither added nor
// dropped.
void zkSelectionKnobs::setDoShowMidKnobs(bool show) { mDoShowMidKnobs = show; }

void zkSelectionKnobs::setLine(float x1, float y1, float x2, float y2)
{
    mX[0] = x1;
    mY[0] = y1;
    mX[1] = x2;
    mY[1] = y2;
    mNumOfKnobs = 2;
    if (mDoShowMidKnobs) {
        // Index 2 is where rotate(float) looks for the centre of a line.
        mX[2] = (x1 + x2) * 0.5f;
        mY[2] = (y1 + y2) * 0.5f;
        mNumOfKnobs = 3;
    }
}

// Written out, the corners as setQuad and the midpoints as setCorners would make them (the
// same sums, so the same floats for any bounds): every text and label sets its knobs each
// time its bounds change, a few hundred times a chart.
void zkSelectionKnobs::setRect(const float* b)
{
    // The bounds come as left, top, right, bottom, while the corners start at left bottom and go
    // by way of right bottom and right top to left top. Bounds 0, 0, 10, 4 give corners (0,4),
    // (10,4), (10,0), (0,0) and midpoints (5,4), (10,2), (5,0), (0,2).
    float const left = b[0], top = b[1], right = b[2], bottom = b[3];
    mX[0] = left;
    mX[1] = right;
    mX[2] = right;
    mX[3] = left;
    mY[0] = bottom;
    mY[1] = bottom;
    mY[2] = top;
    mY[3] = top;
    mNumOfKnobs = 4;
    if (!mDoShowMidKnobs)
        return;
    mX[4] = (left + right) * 0.5f;
    mY[4] = (bottom + bottom) * 0.5f;
    mX[5] = (right + right) * 0.5f;
    mY[5] = (bottom + top) * 0.5f;
    mX[6] = (right + left) * 0.5f;
    mY[6] = (top + top) * 0.5f;
    mX[7] = (left + left) * 0.5f;
    mY[7] = (top + bottom) * 0.5f;
    mNumOfKnobs = 8;
}

void zkSelectionKnobs::setQuad(const float* xs, const float* ys)
{
    // Both arrays must hold four values, in order around the outline, because setCorners joins
    // neighbours.
    std::copy(xs, xs + 4, mX);
    std::copy(ys, ys + 4, mY);
    setCorners(4);
}

void zkSelectionKnobs::setCorners(short count)
{
    // count may be at most 4, since the midpoints fill the next count places of arrays that hold
    // 8.
    mNumOfKnobs = count;
    if (!mDoShowMidKnobs)
        return;
    for (short i = 0; i < count; ++i) {
        // The last corner pairs with the first and closes the outline: for count 4, knob 7 lies
        // between corners 3 and 0.
        short const j = i + 1 < count ? short(i + 1) : short(0);
        mX[count + i] = (mX[i] + mX[j]) * 0.5f;
        mY[count + i] = (mY[i] + mY[j]) * 0.5f;
    }
    mNumOfKnobs = count * 2;
}

void zkSelectionKnobs::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkSelectionKnobs");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"bool doShowMidKnobs: "), mDoShowMidKnobs);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short numOfKnobs:    "), mNumOfKnobs);
    // The used points are written as one list, x and y in turn.
    std::vector<float> pairs;
    for (short i = 0; i < mNumOfKnobs; ++i) {
        pairs.push_back(mX[i]);
        pairs.push_back(mY[i]);
    }
    zkLogFile::write(zkGRAPH::zkString_v3(L"float x[8],y[8]"), pairs);
}
