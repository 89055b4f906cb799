/*
 * Keeps a cached bounding box for shapes held as parallel x and y lists, and passes placement and
 * transforms on to helpers that work on those lists. Changes raise mDoRecalcBounds instead of
 * measuring at once; queries go through refreshBounds, which measures only when the flag is up.
 * Code that writes to the lists must raise the flag, or later queries answer with the old box.
 */
#include "zkPointListShape2D.h"

#include "zkPointListGeometry.h"
#include "zkSelectionKnobs.h"

#include <algorithm>

using Geometry = zkPointListGeometry;

zkPointListShape2D::zkPointListShape2D(const zkUserSettings* settings)
    : zkGObject2D(settings), mDoRecalcBounds(true)
{
    Geometry::setEmpty(mBounds);
}

zkPointListShape2D::~zkPointListShape2D() = default;

// Measures whether or not the flag is up. The selection knobs get their rectangle here, so they
// follow a changed shape only once a measurement has run.
void zkPointListShape2D::calculateBounds()
{
    Geometry::calculateBounds(mX, mY, mBounds);
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setRect(mBounds);
    mDoRecalcBounds = false;
}

void zkPointListShape2D::refreshBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
}

float zkPointListShape2D::getLeft()
{
    refreshBounds();
    return mBounds[0];
}

float zkPointListShape2D::getTop()
{
    refreshBounds();
    return mBounds[1];
}

float zkPointListShape2D::getWidth()
{
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float zkPointListShape2D::getHeight()
{
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// The pointer leads to the member array, so the values behind it change with the next measurement;
// the overload below gives a copy.
const float* zkPointListShape2D::getBounds()
{
    refreshBounds();
    return mBounds;
}

void zkPointListShape2D::getBounds(float* out)
{
    refreshBounds();
    std::copy_n(mBounds, 4, out);
}

void zkPointListShape2D::getBoundsCenter(float* out)
{
    refreshBounds();
    out[0] = (mBounds[0] + mBounds[2]) * 0.5f;
    out[1] = (mBounds[1] + mBounds[3]) * 0.5f;
}

void zkPointListShape2D::setLeft(float left)
{
    Geometry::moveLowestTo(mX, left);
    mDoRecalcBounds = true;
}

void zkPointListShape2D::setTop(float top)
{
    Geometry::moveLowestTo(mY, top);
    mDoRecalcBounds = true;
}

void zkPointListShape2D::setWidth(float width)
{
    // Without a stretch the x values are as before and the cached box still holds.
    if (Geometry::stretch(mX, width))
        mDoRecalcBounds = true;
}

void zkPointListShape2D::setHeight(float height)
{
    if (Geometry::stretch(mY, height))
        mDoRecalcBounds = true;
}

// Tests the box around the points, not the outline they draw.
bool zkPointListShape2D::contains(float x, float y)
{
    refreshBounds();
    return Geometry::containsPoint(mBounds, x, y);
}

bool zkPointListShape2D::contains(const float* rect)
{
    refreshBounds();
    return Geometry::containsRect(mBounds, rect);
}

bool zkPointListShape2D::contains(float x, float y, float width, float height)
{
    // Width and height become right and bottom edges: 2, 3, 10, 5 gives {2, 3, 12, 8}.
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkPointListShape2D::transform(const zkTransform2D_OLD* t)
{
    transformLists(mX, mY, t);
    mDoRecalcBounds = true;
}

void zkPointListShape2D::translate(float dx, float dy)
{
    translateLists(mX, mY, dx, dy);
    mDoRecalcBounds = true;
}

void zkPointListShape2D::translate(float distance, bool horizontal)
{
    translateLists(mX, mY, distance, horizontal);
    mDoRecalcBounds = true;
}

void zkPointListShape2D::rotate(float angle, float cx, float cy)
{
    if (rotateLists(mX, mY, angle, cx, cy))
        mDoRecalcBounds = true;
}

void zkPointListShape2D::rotate(float angle)
{
    if (!doRotate(angle))
        return;
    // Turns about the middle of the box, not the mean of the points: a box of 0, 0, 4, 2 turns
    // about (2, 1).
    float c[2];
    getBoundsCenter(c);
    rotate(angle, c[0], c[1]);
}

void zkPointListShape2D::flip(short kind, float cx, float cy)
{
    flipLists(mX, mY, kind, cx, cy);
    mDoRecalcBounds = true;
}

void zkPointListShape2D::flip(short kind)
{
    float c[2];
    getBoundsCenter(c);
    flip(kind, c[0], c[1]);
}
