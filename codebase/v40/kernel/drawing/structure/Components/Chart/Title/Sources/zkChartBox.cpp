/*
 * Places boxes by their number on a three by three grid and works out the room their backgrounds
 * take. No state is kept: the caller owns the rectangles, and because each placing changes the
 * last one, the order of calls decides which box gets the place nearest the edge or frame. inside
 * and outside1 shrink that rectangle, outside2 enlarges it. Sizes have to be final before placing,
 * since the extent enters both the corner and the changed rectangle.
 */
#include "zkChartBox.h"

#include "zkPath2D_OLD.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"

#include <algorithm>

namespace {

bool isPlaced(short location) { return location >= 1 && location <= 9; }

} // namespace

bool zkChartBox::isTopRow(short location) { return location >= 1 && location <= 3; }
bool zkChartBox::isBottomRow(short location) { return location >= 7 && location <= 9; }
// Locations count row by row, so the remainder by 3 is the column: 1, 4, 7 leave 1 and 3, 6, 9
// leave 0. There is no upper bound, so 10 counts as left; the placing methods test isPlaced first.
bool zkChartBox::isLeftColumn(short location) { return location >= 1 && location % 3 == 1; }
bool zkChartBox::isRightColumn(short location) { return location >= 1 && location % 3 == 0; }

void zkChartBox::inside(short location, const float* area, float* free, float w, float h,
                            float* corner)
{
    const float f[4] = {free[0], free[1], free[2], free[3]};
    const float cx = (area[0] + area[2]) * 0.5f, cy = (area[1] + area[3]) * 0.5f;
    corner[0] = area[0];
    corner[1] = area[1];
    if (!isPlaced(location))
        return;
    // With area and free both 0, 0, 100, 80 and a box of 20 by 10, location 3 gives the corner 80,
    // 0 and leaves free as 0, 10, 80, 80. Location 5 gives 40, 35 and takes nothing.
    corner[0] = isLeftColumn(location) ? f[0] : isRightColumn(location) ? f[2] - w : cx - w * 0.5f;
    corner[1] = isTopRow(location) ? f[1] : isBottomRow(location) ? f[3] - h : cy - h * 0.5f;
    if (isLeftColumn(location))
        free[0] += w;
    if (isRightColumn(location))
        free[2] -= w;
    if (isTopRow(location))
        free[1] += h;
    if (isBottomRow(location))
        free[3] -= h;
}

void zkChartBox::outside1(short location, const float* reference, const float* gaps,
                              float* free, float w, float h, float* corner)
{
    const float f[4] = {free[0], free[1], free[2], free[3]};
    // The copy f makes free as it was on entry the area to centre on. inside takes the box itself
    // off free, so just the gaps remain to be taken below.
    inside(location, f, free, w, h, corner);
    if (!isPlaced(location)) {
        corner[0] = reference[0];
        corner[1] = reference[1];
        return;
    }
    if (isLeftColumn(location))
        free[0] += gaps[0];
    if (isRightColumn(location))
        free[2] -= gaps[2];
    if (isTopRow(location))
        free[1] += gaps[1];
    if (isBottomRow(location))
        free[3] -= gaps[3];
}

void zkChartBox::outside2(short location, const float* centreArea, const float* reference,
                              float* frame, float w, float h, float* corner)
{
    const float f[4] = {frame[0], frame[1], frame[2], frame[3]};
    const float cx = (centreArea[0] + centreArea[2]) * 0.5f;
    const float cy = (centreArea[1] + centreArea[3]) * 0.5f;
    corner[0] = reference[0];
    corner[1] = reference[1];
    if (!isPlaced(location))
        return;
    // With frame 10, 10, 90, 70, centre area 0, 0, 100, 80 and a box of 20 by 10, location 8 gives
    // the corner 40, 70 and moves the frame's bottom to 80.
    corner[0] = isLeftColumn(location) ? f[0] - w : isRightColumn(location) ? f[2] : cx - w * 0.5f;
    corner[1] = isTopRow(location) ? f[1] - h : isBottomRow(location) ? f[3] : cy - h * 0.5f;
    if (isLeftColumn(location))
        frame[0] -= w;
    if (isRightColumn(location))
        frame[2] += w;
    if (isTopRow(location))
        frame[1] -= h;
    if (isBottomRow(location))
        frame[3] += h;
}

void zkChartBox::copyMargins(const float* from, float* to)
{
    if (from != nullptr && to != nullptr)
        std::copy_n(from, 4, to);
}

void zkChartBox::fitBackground(zkPath2D_OLD* background, const float* margins, float* width,
                               float* height)
{
    if (background == nullptr)
        return;
    // Both sizes go in as the content's and come out enlarged: a width of 100 with side margins of
    // 4 each and a border of 2 becomes 110.
    const float border = getBorderWidth(background);
    *width = margins[0] + margins[2] + border + *width;
    *height = margins[1] + margins[3] + border + *height;
    background->setWidth(*width);
    background->setHeight(*height);
}

float zkChartBox::getBorderWidth(const zkPath2D_OLD* background)
{
    if (background == nullptr || background->getBorderStroke() == nullptr)
        return 0.0f;
    return background->getBorderStroke()->getLineWidth();
}

float zkChartBox::getXShadowOffset(const zkPath2D_OLD* background)
{
    if (background == nullptr || !background->hasShadow() || background->getShadow() == nullptr)
        return 0.0f;
    return background->getShadow()->getXOffset();
}

float zkChartBox::getYShadowOffset(const zkPath2D_OLD* background)
{
    if (background == nullptr || !background->hasShadow() || background->getShadow() == nullptr)
        return 0.0f;
    return background->getShadow()->getYOffset();
}

void zkChartBox::allowForBorderAndShadow(const zkPath2D_OLD* background, float* corner)
{
    // A border of 2 and an x offset of -3 move the corner right by 1 + 3 = 4. A positive offset
    // adds nothing, as that shadow falls on the far side.
    const float half = getBorderWidth(background) * 0.5f;
    corner[0] = half + corner[0];
    corner[1] = corner[1] + half;
    if (getXShadowOffset(background) < 0)
        corner[0] -= getXShadowOffset(background);
    if (getYShadowOffset(background) < 0)
        corner[1] -= getYShadowOffset(background);
}
