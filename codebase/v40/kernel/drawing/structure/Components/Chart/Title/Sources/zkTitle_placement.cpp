// How the title block measures itself and finds its place among the chart's rectangles.
#include "zkTitle.h"

#include "zkAlignment.h"
#include "zkChartBox.h"
#include "zkFont_OLD.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkText_OLD.h"

#include <algorithm>
#include <cmath>

using zkGRAPH::zkMath;

namespace {

// A missing text measures 0, which lets sizing and alignment run without special cases for a block
// with one text or none.
float widthOf(zkText_OLD* text) { return text ? text->getWidth() : 0.0f; }
float heightOf(zkText_OLD* text) { return text ? text->getHeight() : 0.0f; }

float leadingOf(zkText_OLD* text)
{
    return text && text->getFont() ? text->getFont()->getLeading() : 0.0f;
}

// Locations 1 to 9 form three rows of three: 4 to 6 are the middle row, and 2, 5 and 8 the middle
// column. The range check matters because 11 % 3 is also 2.
bool isMiddleRow(short location) { return location >= 4 && location <= 6; }
bool isMiddleColumn(short location) { return location >= 1 && location <= 9 && location % 3 == 2; }

} // namespace

float zkTitle::getBorderWidth() const { return zkChartBox::getBorderWidth(mBackground.get()); }

float zkTitle::getXShadowOffset() const
{
    return zkChartBox::getXShadowOffset(mBackground.get());
}

float zkTitle::getYShadowOffset() const
{
    return zkChartBox::getYShadowOffset(mBackground.get());
}

float zkTitle::getLineHeight() const
{
    // The title sets the line height and the subtitle only stands in when there is no title. A
    // text 36 high with 3 lines gives 12; no text or no lines gives 0, which also makes relative
    // margins 0.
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
    // Half of each text's leading plus the offset: leadings 4 and 2 with offset 3 give 6. Without
    // a title its leading counts as 0, so a lone subtitle still has a gap above it.
    return (leadingOf(mTitle.get()) + leadingOf(mSubTitle.get())) * 0.5f + mSubTitleOffsetDC;
}

void zkTitle::getMarginsDC(float* out) const
{
    // With a line height of 12, a relative margin of 25 becomes 25 * 0.12 = 3. Absolute margins
    // are rounded too, and sizing and placing both come here, so they agree on the same whole
    // numbers.
    const float factor = mUseRelativeMargins ? getLineHeight() * 0.01f : 1.0f;
    for (int k = 0; k < 4; ++k)
        out[k] = zkMath::roundToShort(mMargins[k] * factor);
}

float zkTitle::getFullWidth() const
{
    // The absolute value counts because a shadow to the left needs as much room as one to the
    // right: width 100, border 1 and shadow offset -3 take up 104.
    return mBounds[2] - mBounds[0] + getBorderWidth() + std::fabs(getXShadowOffset());
}

float zkTitle::getFullHeight() const
{
    return getBorderWidth() + mBounds[3] - mBounds[1] + std::fabs(getYShadowOffset());
}

// Has to run before the positioning methods, since they take the block's size from mBounds.
void zkTitle::setUpDimension()
{
    const float tw = widthOf(mTitle.get()), th = heightOf(mTitle.get());
    const float sw = widthOf(mSubTitle.get()), sh = heightOf(mSubTitle.get());
    float width = std::max(tw, sw);
    float height = th + sh + getSubTitleGap();
    float m[4];
    getMarginsDC(m);
    zkChartBox::fitBackground(mBackground.get(), m, &width, &height);
    setWidth(width);
    setHeight(height);
}

// The wider text starts at the inner left edge; the narrower one lines up with it.
void zkTitle::setLeft(float x)
{
    const float tw = widthOf(mTitle.get()), sw = widthOf(mSubTitle.get());
    // The right edge moves by the same distance and must be updated while the old left edge is
    // still known: from 10 to 110, a new left of 30 gives 130.
    mBounds[2] += x - mBounds[0];
    mBounds[0] = x;
    if (mBackground) {
        mBackground->setLeft(x);
        float m[4];
        getMarginsDC(m);
        // The texts start inside the background: left 30, border 2 and margin 3 put the wider one
        // at 34.
        x = x + getBorderWidth() * 0.5f + m[0];
    }
    float titleX = x, subTitleX = x;
    // With a title 100 wide and a subtitle 60 wide, the subtitle shifts by 20 when centred and by
    // 40 when right-aligned. Other alignment values leave both at the same left edge.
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
    // Without a title th is 0, and the subtitle sits only its gap below the inner top edge.
    if (mSubTitle)
        mSubTitle->setTop(y + th + getSubTitleGap());
    mDoRecalcBounds = true;
}

void zkTitle::placeAt(float x, float y, bool roundCorner)
{
    float corner[2] = {x, y};
    zkChartBox::allowForBorderAndShadow(mBackground.get(), corner);
    // Rounding comes after the allowance, so the final corner is whole, not just the one passed
    // in.
    if (roundCorner) {
        corner[0] = static_cast<float>(zkMath::round(corner[0], 0));
        corner[1] = static_cast<float>(zkMath::round(corner[1], 0));
    }
    setLeft(corner[0]);
    setTop(corner[1]);
}

void zkTitle::setUpPositionInside(const float* area, float* free)
{
    if (area == nullptr || free == nullptr)
        return;
    float corner[2];
    zkChartBox::inside(mLocation, area, free, getFullWidth(), getFullHeight(), corner);
    // The offsets are added once the helper is done with free, so they shift the block without
    // changing the room set aside for it.
    placeAt(corner[0] + mXOffsetDC, corner[1] + mYOffsetDC, false);
}

// The corner lands on whole points.
void zkTitle::setUpPositionOutside1(const float* reference, const float* gaps, float* free)
{
    if (reference == nullptr || gaps == nullptr || free == nullptr)
        return;
    float corner[2];
    zkChartBox::outside1(mLocation, reference, gaps, free, getFullWidth(), getFullHeight(),
                             corner);
    placeAt(corner[0] + mXOffsetDC, corner[1] + mYOffsetDC, true);
}

void zkTitle::setUpPositionOutside2(const float* centreArea, const float* reference,
                                    float* frame)
{
    if (centreArea == nullptr || reference == nullptr || frame == nullptr)
        return;
    float corner[2];
    zkChartBox::outside2(mLocation, centreArea, reference, frame, getFullWidth(),
                             getFullHeight(), corner);
    placeAt(corner[0] + mXOffsetDC, corner[1] + mYOffsetDC, false);
}

// Only the axis being recentred gets the allowance for border and shadow: the other keeps
// the coordinate it already has, so fine-tuning twice leaves the block where once did.
void zkTitle::fineTunePosition(const float* area)
{
    if (area == nullptr)
        return;
    const float w = mBounds[2] - mBounds[0], h = mBounds[3] - mBounds[1];
    // For an area from 0 to 400, a width of 100 and an offset of 10, the left edge comes to 200 -
    // 50 + 10 = 160, before the allowance.
    float corner[2] = {(area[0] + area[2]) * 0.5f - w * 0.5f + mXOffsetDC,
                       (area[1] + area[3]) * 0.5f - h * 0.5f + mYOffsetDC};
    zkChartBox::allowForBorderAndShadow(mBackground.get(), corner);
    // A block placed inside is not recentred. Outside, location 2 recentres only x, location 5
    // both axes and location 1 neither.
    const bool centreX = !mDoPlaceInside && isMiddleColumn(mLocation);
    const bool centreY = !mDoPlaceInside && isMiddleRow(mLocation);
    const float left = mBounds[0], top = mBounds[1];
    // An axis that is not recentred is set to its present coordinate, which keeps the bounds but
    // lines the parts up again.
    setLeft(centreX ? corner[0] : left);
    setTop(centreY ? corner[1] : top);
}
