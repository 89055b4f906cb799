// How the title block measures itself and finds its place among the chart's rectangles.
#include "zkTitle.h"

#include "zkAlignment.h"
#include "zkFont_OLD.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkText_OLD.h"

#include <algorithm>
#include <cmath>

using zkGRAPH::zkMath;

namespace {

float widthOf(zkText_OLD* text) { return text ? text->getWidth() : 0.0f; }
float heightOf(zkText_OLD* text) { return text ? text->getHeight() : 0.0f; }

float leadingOf(zkText_OLD* text)
{
    return text && text->getFont() ? text->getFont()->getLeading() : 0.0f;
}

bool isTopRow(short location) { return location >= 1 && location <= 3; }
bool isBottomRow(short location) { return location >= 7 && location <= 9; }
bool isLeftColumn(short location) { return location >= 1 && location % 3 == 1; }
bool isRightColumn(short location) { return location >= 1 && location % 3 == 0; }
bool isMiddleRow(short location) { return location >= 4 && location <= 6; }
bool isMiddleColumn(short location) { return location >= 1 && location <= 9 && location % 3 == 2; }

} // namespace

float zkTitle::getBorderWidth() const
{
    if (!mBackground || mBackground->getBorderStroke() == nullptr)
        return 0.0f;
    return mBackground->getBorderStroke()->getLineWidth();
}

float zkTitle::getXShadowOffset() const
{
    if (!mBackground || !mBackground->hasShadow() || mBackground->getShadow() == nullptr)
        return 0.0f;
    return mBackground->getShadow()->getXOffset();
}

float zkTitle::getYShadowOffset() const
{
    if (!mBackground || !mBackground->hasShadow() || mBackground->getShadow() == nullptr)
        return 0.0f;
    return mBackground->getShadow()->getYOffset();
}

float zkTitle::getLineHeight() const
{
    zkText_OLD* text = mTitle ? mTitle.get() : mSubTitle.get();
    if (text == nullptr)
        return 0.0f;
    const long lines = text->getNumOfLines();
    return lines > 0 ? text->getHeight() / static_cast<float>(lines) : 0.0f;
}

float zkTitle::getSubTitleGap() const
{
    if (!mSubTitle)
        return 0.0f;
    return (leadingOf(mTitle.get()) + leadingOf(mSubTitle.get())) * 0.5f + mSubTitleOffsetDC;
}

void zkTitle::getMarginsDC(float* out) const
{
    const float factor = mUseRelativeMargins ? getLineHeight() * 0.01f : 1.0f;
    for (int k = 0; k < 4; ++k)
        out[k] = zkMath::roundToShort(mMargins[k] * factor);
}

float zkTitle::getFullWidth() const
{
    return mBounds[2] - mBounds[0] + getBorderWidth() + std::fabs(getXShadowOffset());
}

float zkTitle::getFullHeight() const
{
    return getBorderWidth() + mBounds[3] - mBounds[1] + std::fabs(getYShadowOffset());
}

void zkTitle::setUpDimension()
{
    const float tw = widthOf(mTitle.get()), th = heightOf(mTitle.get());
    const float sw = widthOf(mSubTitle.get()), sh = heightOf(mSubTitle.get());
    float width = std::max(tw, sw);
    float height = th + sh + getSubTitleGap();
    if (mBackground) {
        float m[4];
        getMarginsDC(m);
        const float border = getBorderWidth();
        width = m[0] + m[2] + border + width;
        height = m[1] + m[3] + border + height;
        mBackground->setWidth(width);
        mBackground->setHeight(height);
    }
    setWidth(width);
    setHeight(height);
}

// The wider text starts at the inner left edge; the narrower one lines up with it.
void zkTitle::setLeft(float x)
{
    const float tw = widthOf(mTitle.get()), sw = widthOf(mSubTitle.get());
    mBounds[2] += x - mBounds[0];
    mBounds[0] = x;
    if (mBackground) {
        mBackground->setLeft(x);
        float m[4];
        getMarginsDC(m);
        x = x + getBorderWidth() * 0.5f + m[0];
    }
    float titleX = x, subTitleX = x;
    if (mTitleAlignment == zkAlignment::kCenter) {
        titleX = tw > sw ? x : x + (sw - tw) * 0.5f;
        subTitleX = tw > sw ? x + (tw - sw) * 0.5f : x;
    } else if (mTitleAlignment == zkAlignment::kRight) {
        titleX = tw > sw ? x : x + sw - tw;
        subTitleX = tw > sw ? x + tw - sw : x;
    }
    if (mTitle)
        mTitle->setLeft(titleX);
    if (mSubTitle)
        mSubTitle->setLeft(subTitleX);
    mDoRecalcBounds = true;
}

void zkTitle::setTop(float y)
{
    const float th = heightOf(mTitle.get());
    mBounds[3] += y - mBounds[1];
    mBounds[1] = y;
    if (mBackground) {
        mBackground->setTop(y);
        float m[4];
        getMarginsDC(m);
        y = y + getBorderWidth() * 0.5f + m[1];
    }
    if (mTitle)
        mTitle->setTop(y);
    if (mSubTitle)
        mSubTitle->setTop(y + th + getSubTitleGap());
    mDoRecalcBounds = true;
}

// Half the border lies outside the outline, and a shadow to the left or top pushes the
// outline away from the corner.
void zkTitle::placeAt(float x, float y, bool roundCorner)
{
    const float half = getBorderWidth() * 0.5f;
    x = half + x;
    y = y + half;
    if (getXShadowOffset() < 0)
        x -= getXShadowOffset();
    if (getYShadowOffset() < 0)
        y -= getYShadowOffset();
    if (roundCorner) {
        x = static_cast<float>(zkMath::round(x, 0));
        y = static_cast<float>(zkMath::round(y, 0));
    }
    setLeft(x);
    setTop(y);
}

void zkTitle::setUpPositionInside(const float* area, float* free)
{
    if (area == nullptr || free == nullptr)
        return;
    const float w = getFullWidth(), h = getFullHeight();
    const float cx = (area[0] + area[2]) * 0.5f, cy = (area[1] + area[3]) * 0.5f;
    const float f[4] = {free[0], free[1], free[2], free[3]};
    float x = area[0], y = area[1];
    if (mLocation >= 1 && mLocation <= 9) {
        x = isLeftColumn(mLocation) ? f[0] : isRightColumn(mLocation) ? f[2] - w : cx - w * 0.5f;
        y = isTopRow(mLocation) ? f[1] : isBottomRow(mLocation) ? f[3] - h : cy - h * 0.5f;
        if (isLeftColumn(mLocation))
            free[0] += w;
        if (isRightColumn(mLocation))
            free[2] -= w;
        if (isTopRow(mLocation))
            free[1] += h;
        if (isBottomRow(mLocation))
            free[3] -= h;
    }
    placeAt(x + mXOffsetDC, y + mYOffsetDC, false);
}

void zkTitle::setUpPositionOutside1(const float* reference, const float* gaps, float* free)
{
    if (reference == nullptr || gaps == nullptr || free == nullptr)
        return;
    const float w = getFullWidth(), h = getFullHeight();
    const float f[4] = {free[0], free[1], free[2], free[3]};
    const float cx = (f[0] + f[2]) * 0.5f, cy = (f[1] + f[3]) * 0.5f;
    float x = reference[0], y = reference[1];
    if (mLocation >= 1 && mLocation <= 9) {
        x = isLeftColumn(mLocation) ? f[0] : isRightColumn(mLocation) ? f[2] - w : cx - w * 0.5f;
        y = isTopRow(mLocation) ? f[1] : isBottomRow(mLocation) ? f[3] - h : cy - h * 0.5f;
        if (isLeftColumn(mLocation))
            free[0] += w + gaps[0];
        if (isRightColumn(mLocation))
            free[2] -= w + gaps[2];
        if (isTopRow(mLocation))
            free[1] += h + gaps[1];
        if (isBottomRow(mLocation))
            free[3] -= h + gaps[3];
    }
    placeAt(x + mXOffsetDC, y + mYOffsetDC, true);
}

void zkTitle::setUpPositionOutside2(const float* centreArea, const float* reference,
                                    float* frame)
{
    if (centreArea == nullptr || reference == nullptr || frame == nullptr)
        return;
    const float w = getFullWidth(), h = getFullHeight();
    const float cx = (centreArea[0] + centreArea[2]) * 0.5f;
    const float cy = (centreArea[1] + centreArea[3]) * 0.5f;
    const float f[4] = {frame[0], frame[1], frame[2], frame[3]};
    float x = reference[0], y = reference[1];
    if (mLocation >= 1 && mLocation <= 9) {
        x = isLeftColumn(mLocation) ? f[0] - w : isRightColumn(mLocation) ? f[2] : cx - w * 0.5f;
        y = isTopRow(mLocation) ? f[1] - h : isBottomRow(mLocation) ? f[3] : cy - h * 0.5f;
        if (isLeftColumn(mLocation))
            frame[0] -= w;
        if (isRightColumn(mLocation))
            frame[2] += w;
        if (isTopRow(mLocation))
            frame[1] -= h;
        if (isBottomRow(mLocation))
            frame[3] += h;
    }
    placeAt(x + mXOffsetDC, y + mYOffsetDC, false);
}

void zkTitle::fineTunePosition(const float* area)
{
    if (area == nullptr)
        return;
    const float left = mBounds[0], top = mBounds[1];
    const float w = mBounds[2] - mBounds[0], h = mBounds[3] - mBounds[1];
    const float cx = (area[0] + area[2]) * 0.5f, cy = (area[1] + area[3]) * 0.5f;
    float x = left, y = top;
    if (!mDoPlaceInside) {
        if (isMiddleColumn(mLocation) && !isMiddleRow(mLocation))
            x = cx - w * 0.5f + mXOffsetDC;
        else if (isMiddleRow(mLocation) && !isMiddleColumn(mLocation))
            y = cy - h * 0.5f + mYOffsetDC;
        else if (mLocation == zkAlignment::kCenterCenter) {
            x = cx - w * 0.5f + mXOffsetDC;
            y = cy - h * 0.5f + mYOffsetDC;
        }
    }
    placeAt(x, y, false);
}
