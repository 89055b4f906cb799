/*
 * Keeps a four-cornered outline and the upright rectangle that encloses it. The setters move,
 * stretch or replace corners and mark the rectangle as stale; getBounds, and through it both
 * contains tests, recomputes it on demand. The knobs receive the rectangle during that
 * recomputation, so a call that finds it fresh leaves them untouched.
 */
#include "zkViewCorners.h"

#include <algorithm>

#include "zkLimits.h"
#include "zkSelectionKnobs.h"

zkViewCorners::zkViewCorners()
    : mX{0, 0, 0, 0}, mY{0, 0, 0, 0}, mDoRecalcBounds(true), mBounds{0, 0, 0, 0}
{
}

void zkViewCorners::setRect(float left, float top, float width, float height)
{
    mX[0] = left;
    mX[1] = left + width;
    mX[2] = left + width;
    mX[3] = left;
    mY[0] = top + height;
    mY[1] = top + height;
    mY[2] = top;
    mY[3] = top;
    mDoRecalcBounds = true;
}

void zkViewCorners::setRect(const std::vector<float>& x, const std::vector<float>& y)
{
    // The cap at four keeps a longer list from writing past the array.
    std::copy_n(x.begin(), std::min<size_t>(4, x.size()), mX);
    std::copy_n(y.begin(), std::min<size_t>(4, y.size()), mY);
    mDoRecalcBounds = true;
}

// Shifts all four values alike, so a rotated outline keeps its shape: 10, 30, 30, 10 moved to 5
// becomes 5, 25, 25, 5.
void zkViewCorners::moveTo(float* corners, float value)
{
    float const shift = value - *std::min_element(corners, corners + 4);
    for (int i = 0; i < 4; ++i)
        corners[i] += shift;
}

// The lower edge stays where it is; a degenerate extent cannot be scaled.
void zkViewCorners::scaleTo(float* corners, float extent)
{
    float const lo = *std::min_element(corners, corners + 4);
    float const d = *std::max_element(corners, corners + 4) - lo;
    if (d < 0.0001f)
        return;
    // Stretches about lo: with corners at 10 and 30 and an extent of 40, f is 2, so 10 stays 10
    // and 30 becomes 60 - 10 = 50.
    float const f = extent / d;
    for (int i = 0; i < 4; ++i)
        corners[i] = f * corners[i] + (1.0f - f) * lo;
}

void zkViewCorners::setLeft(float left)
{
    moveTo(mX, left);
    mDoRecalcBounds = true;
}

void zkViewCorners::setTop(float top)
{
    moveTo(mY, top);
    mDoRecalcBounds = true;
}

void zkViewCorners::setWidth(float width)
{
    scaleTo(mX, width);
    mDoRecalcBounds = true;
}

void zkViewCorners::setHeight(float height)
{
    scaleTo(mY, height);
    mDoRecalcBounds = true;
}

void zkViewCorners::setEmptyBounds()
{
    float const m = zkLimits::kMaxFloatValue;
    // Minimum above maximum: any real rectangle united with this one wins on every side.
    mBounds[0] = m;
    mBounds[1] = m;
    mBounds[2] = -m;
    mBounds[3] = -m;
    mDoRecalcBounds = true;
}

void zkViewCorners::calculateBounds(zkSelectionKnobs* knobs)
{
    mBounds[0] = *std::min_element(mX, mX + 4);
    mBounds[1] = *std::min_element(mY, mY + 4);
    mBounds[2] = *std::max_element(mX, mX + 4);
    mBounds[3] = *std::max_element(mY, mY + 4);
    if (knobs != nullptr)
        knobs->setRect(mBounds);
    mDoRecalcBounds = false;
}

const float* zkViewCorners::getBounds(zkSelectionKnobs* knobs)
{
    if (mDoRecalcBounds)
        calculateBounds(knobs);
    return mBounds;
}

bool zkViewCorners::contains(zkSelectionKnobs* knobs, float x, float y)
{
    const float* b = getBounds(knobs);
    return b[0] <= x && x <= b[2] && b[1] <= y && y <= b[3];
}

bool zkViewCorners::contains(zkSelectionKnobs* knobs, const float* rect)
{
    if (rect == nullptr)
        return false;
    // The rectangle is read as left, top, right, bottom, and touching edges count as inside.
    const float* b = getBounds(knobs);
    return b[0] <= rect[0] && rect[2] <= b[2] && b[1] <= rect[1] && rect[3] <= b[3];
}
