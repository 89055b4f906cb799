// Where the labels of a pie go: the centre label on the middle of the top face, the inner
// labels inside their slices, the outer ones outside, in two columns joined to their slices
// by leader lines when the pie has a leader-line template.
#include "zkPieChartLabels.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "zkAlignment.h"
#include "zkAuxiliaryLine2D.h"
#include "zkError.h"
#include "zkFont_OLD.h"
#include "zkLabelArray.h"
#include "zkLabelStyle.h"
#include "zkLabel_OLD.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkPieChartExplodeManager.h"
#include "zkShadow_OLD.h"
#include "zkText_OLD.h"

using zkGRAPH::zkMath;

// The pie as the placement sees it. Angles are radians from 12 o'clock, clockwise.
struct zkPieChartLabels::Placement {
    // These pointers refer to the caller's data, so a Placement must not outlive the
    // setUpLabelPositions call that fills it.
    const float* frame;          // left, top, right, bottom of the outer ellipse
    float hw, hh;                // its radii
    float cx, cy;                // its centre
    float pieCenterY;
    const std::vector<float>* midAngles;  // degrees
    const std::vector<float>* depths;
    float maxDepth;
    const zkPieChartExplodeManager* explodes;
    float borderWidth;
    bool goClockwise;
    float middleX, middleY;      // the centre of the top face

    // The middle angles are kept in degrees, while the sine, cosine and label placement calls take
    // the radians returned here; i must be a valid slice index, as the subscript is not checked.
    float angle(long i) const
    {
        return static_cast<float>(zkMath::degToRad((*midAngles)[static_cast<std::size_t>(i)]));
    }
    float depth(long i) const { return getNthPieDepth(*depths, i); }
    float radial(long i) const { return getNthRadialExplodeOffset(explodes, i); }
    float lift(long i) const { return getNthDepthExplodeOffset(explodes, i); }

    void anchor(float theta, float d, float r, float up, bool topFace, float* point) const
    {
        calculateSliceCenter(frame, theta, d, r, up, topFace, point);
    }
    // The half-axes of the ellipse the inner or outer labels are placed on.
    void axes(float offset, bool inner, float& a, float& b) const
    {
        float out[2];
        calculateSliceAxes(frame, borderWidth, 0.0f, 0.0f, offset, inner, out);
        a = out[0];
        b = out[1];
    }
};

void zkPieChartLabels::calculateSliceCenter(const float* frame, float theta, float depth,
                                            float radial, float lift, bool topFace, float* point)
{
    point[0] = (frame[0] + frame[2]) / 2;
    point[1] = (frame[1] + frame[3]) / 2;
    // The back half is widened by 0.1 radian, about 5.7 degrees, at both ends, so a slice whose
    // middle lies just in front of the horizontal still counts as a back slice.
    bool const back = theta < zkMath::kPi050 + 0.1 || theta > zkMath::kPi150 - 0.1;
    // Y grows downwards, so subtracting moves the point up. The condition groups as (topFace ||
    // back): those labels rise by depth and lift, the front ones on the bottom rim by the lift
    // alone.
    point[1] -= topFace || back ? depth + lift : lift;
    float const width = frame[2] - frame[0];
    // The radial offset is measured along the horizontal axis and squashed vertically like the
    // ellipse. With a frame 200 wide and 100 high the ratio is 0.5, so an explode of 20 moves a
    // slice at 3 o'clock 20 to the right but one at 12 o'clock only 10 up. A frame without width
    // falls back to 1 instead of dividing by zero.
    float const ratio = width > 0.0001f ? (frame[3] - frame[1]) / width : 1.0f;
    // Angles start at 12 o'clock and run clockwise, hence the sine for x and the negated cosine
    // for y.
    point[0] += radial * static_cast<float>(zkMath::sin(theta));
    point[1] -= ratio * radial * static_cast<float>(zkMath::cos(theta));
}

void zkPieChartLabels::calculateSliceAxes(const float* frame, float borderWidth, float, float,
                                          float offset, bool inner, float* axes)
{
    // One sign turns both the percentage and the half border outwards or inwards. For a 200 by 100
    // frame, border 2 and offset 5, the outer axes are 1.05 * 101 = 106.05 and 1.05 * 51 = 53.55,
    // the inner ones 0.95 * 99 = 94.05 and 0.95 * 49 = 46.55.
    float const sign = inner ? -1.0f : 1.0f;
    float const k = 1 + sign * offset / 100;
    axes[0] = k * ((frame[2] - frame[0]) / 2 + sign * borderWidth / 2);
    axes[1] = k * ((frame[3] - frame[1]) / 2 + sign * borderWidth / 2);
}

namespace {

// A label without text or font counts as having no descent, so the placement can go on without a
// special case.
float descentOf(const zkLabel_OLD& label)
{
    const zkText_OLD* text = label.getText();
    zkFont_OLD* font = text ? text->getFont() : nullptr;
    return font ? font->getDescent() : 0.0f;
}

float lineHeightOf(const zkLabel_OLD* label)
{
    const zkText_OLD* text = label ? label->getText() : nullptr;
    zkFont_OLD* font = text ? text->getFont() : nullptr;
    return font ? font->getStringHeight() : 0.0f;
}

// A percentage rounded up to whole points, a whole number staying as it is.
float percentUp(float base, float percent)
{
    // The epsilon absorbs rounding noise: 10 percent of 20 stays 2 even if the product comes out a
    // hair above it, while 10 percent of 12 gives 1.2 and so 2.
    return static_cast<float>(zkMath::ceil(base * percent / 100.0 - zkMath::kEpsilon));
}

} // namespace

// The labels must already exist with their final texts and styles, since their widths and heights
// are read here. The label flags decide how many slices are visited.
void zkPieChartLabels::setUpLabelPositions(const float* pieFrame, const float* pieCenter,
                                           const float* pieLimits,
                                           const std::vector<float>& midAngles,
                                           const std::vector<float>& pieDepths,
                                           const zkPieChartExplodeManager* explodes,
                                           float borderWidth, bool goClockwise)
{
    Placement p{};
    p.frame = pieFrame;
    p.hw = (pieFrame[2] - pieFrame[0]) / 2;
    p.hh = (pieFrame[3] - pieFrame[1]) / 2;
    p.cx = (pieFrame[0] + pieFrame[2]) / 2;
    p.cy = (pieFrame[1] + pieFrame[3]) / 2;
    p.pieCenterY = pieCenter[1];
    p.midAngles = &midAngles;
    p.depths = &pieDepths;
    // An empty depth list means a flat pie; the test also keeps max_element's end iterator from
    // being dereferenced.
    p.maxDepth = pieDepths.empty() ? 0.0f : *std::max_element(pieDepths.begin(), pieDepths.end());
    p.explodes = explodes;
    p.borderWidth = borderWidth;
    p.goClockwise = goClockwise;
    p.middleX = p.cx;
    // The frame describes the bottom rim, so the top face's centre lies the largest depth higher.
    // This height later splits upper from lower labels.
    p.middleY = p.cy - p.maxDepth;
    zkLogFile::write(L"pieLimits: ", pieLimits[0], pieLimits[1], pieLimits[2], pieLimits[3]);
    if (mCenterLabel)
        setUpCenterLabelPosition(p);
    if (mInnerLabels)
        setUpInnerLabelPositions(p);
    // The centre and inner labels are placed even if an error is pending, but the outer ones are
    // skipped.
    if (mOuterLabels && !isError()) {
        if (!mAuxReferenceLine) {
            setUpOuterLabelPositions(p);
        } else {
            // The four steps build on each other: sides first, then end points at the pie, then
            // the start columns, which need the farthest end points, and last the heights, which
            // need all of these. An error in one leaves out the rest.
            setUpAuxLineArrays(p);
            if (!isError())
                setUpAuxLineEndPoints(p);
            if (!isError())
                setUpAuxLineHStartPositions(p);
            if (!isError())
                setUpAuxLineVStartPositions(p);
        }
    }
    // The bounds come last because they are taken from the labels' final positions.
    calculateBounds();
}

void zkPieChartLabels::setUpCenterLabelPosition(const Placement& p)
{
    // The label is raised by the largest depth explode as well as the largest depth, which puts it
    // level with the highest slice rather than with the unexploded top face.
    float const lift = p.explodes ? p.explodes->getMaxDepthAbsoluteOffset() : 0.0f;
    float const w = mCenterLabel->getWidth();
    float const h = mCenterLabel->getHeight();
    // The user's offsets are plain distances added after centring: in a frame from 0 to 200 a
    // label 40 wide starts at 80, and with an offset of 10 at 90.
    mCenterLabel->setLeft((p.frame[0] + p.frame[2] - w) / 2 + mCenterLabelHOffset);
    mCenterLabel->setTop(p.pieCenterY - h / 2 - (lift + p.maxDepth) + mCenterLabelVOffset);
}

void zkPieChartLabels::setUpInnerLabelPositions(const Placement& p)
{
    float a, b;
    // The axes are the same for all slices; what differs per slice is the anchor, which carries
    // its explode and depth.
    p.axes(mInnerLabelOffset, true, a, b);
    for (long i = 0; i < static_cast<long>(mLabelFlags.size()); ++i) {
        zkLabel_OLD* label = doShowLabel(i) ? getNthInnerLabel(i) : nullptr;
        if (label == nullptr)
            continue;
        float anchor[2];
        // The top face is requested, so the label of a front slice is raised by its depth too and
        // lies on the slice's surface instead of its side wall.
        p.anchor(p.angle(i), p.depth(i), p.radial(i), p.lift(i), true, anchor);
        float corner[2];
        zkLabelStyle::calculateInnerOvalLabelPosition(anchor[0], anchor[1], a, b, p.angle(i),
                                                      label->getWidth(), label->getHeight(),
                                                      descentOf(*label), corner);
        label->setLeft(corner[0]);
        label->setTop(corner[1]);
    }
}

void zkPieChartLabels::setUpOuterLabelPositions(const Placement& p)
{
    float a, b;
    p.axes(mOuterLabelOffset, false, a, b);
    for (long i = 0; i < static_cast<long>(mLabelFlags.size()); ++i) {
        zkLabel_OLD* label = doShowLabel(i) ? getNthOuterLabel(i) : nullptr;
        if (label == nullptr)
            continue;
        float anchor[2];
        // Unlike the inner labels, a front slice's outer label is anchored at the bottom rim,
        // which keeps it below the visible side wall of a pie with depth.
        p.anchor(p.angle(i), p.depth(i), p.radial(i), p.lift(i), false, anchor);
        float corner[2];
        zkLabelStyle::calculateOuterOvalLabelPosition(anchor[0], anchor[1], a, b, p.angle(i),
                                                      label->getWidth(), label->getHeight(),
                                                      descentOf(*label), corner);
        label->setLeft(corner[0]);
        label->setTop(corner[1]);
    }
}

// A slice whose middle angle is 180 degrees exactly is a right label.
void zkPieChartLabels::setUpAuxLineArrays(const Placement& p)
{
    std::size_t const n = mLabelFlags.size();
    try {
        // Assigning rather than resizing clears the values of an earlier run, so a slice that is
        // now hidden keeps no old position or side.
        mAuxLineLabelIndices.assign(n, 0);
        mAuxLineLabelLocations.assign(n, zkAlignment::kUndefined);
        mAuxLineLabelHeights.assign(n, 0.0f);
        mAuxLineHStartPositions.assign(n, 0.0f);
        mAuxLineVStartPositions.assign(n, 0.0f);
        mAuxLineHEndPositions.assign(n, 0.0f);
        mAuxLineVEndPositions.assign(n, 0.0f);
        mSliceSides.assign(n, zkAlignment::kUndefined);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpAuxLineArrays/1");
        return;
    }
    // A slice beyond the end of the angle list keeps the undefined side and is therefore not
    // marked for either column.
    for (std::size_t i = 0; i < n && i < p.midAngles->size(); ++i) {
        short const side = (*p.midAngles)[i] > 180.0f ? zkAlignment::kLeft : zkAlignment::kRight;
        // The side is stored before the visibility test because findNextLabelIndex needs it for
        // hidden slices as well.
        mSliceSides[i] = side;
        zkLabel_OLD* label = doShowLabel(static_cast<long>(i))
                                 ? getNthOuterLabel(static_cast<long>(i))
                                 : nullptr;
        if (label == nullptr)
            continue;
        mAuxLineLabelHeights[i] = label->getHeight();
        mAuxLineLabelLocations[i] = side;
    }
}

// Every end point lies on the ellipse around the bottom rim or the top face at the largest
// depth, whole points.
void zkPieChartLabels::setUpAuxLineEndPoints(const Placement& p)
{
    float a, b;
    p.axes(mOuterLabelOffset, false, a, b);
    for (long i = 0; i < static_cast<long>(mLabelFlags.size()); ++i) {
        if (!doShowLabel(i))
            continue;
        float anchor[2];
        p.anchor(p.angle(i), p.maxDepth, p.radial(i), p.lift(i), false, anchor);
        float end[2];
        // A zero width, height and descent make the label routine return the bare point on the
        // ellipse, where the leader line ends.
        zkLabelStyle::calculateOuterOvalLabelPosition(anchor[0], anchor[1], a, b, p.angle(i), 0, 0,
                                                      0, end);
        auto const at = static_cast<std::size_t>(i);
        mAuxLineHEndPositions[at] = zkMath::roundToShort(end[0]);
        mAuxLineVEndPositions[at] = zkMath::roundToShort(end[1]);
    }
}

// All right labels start on one vertical line the leader's horizontal run beyond the
// farthest right end point, the left ones likewise on the left.
void zkPieChartLabels::setUpAuxLineHStartPositions(const Placement& p)
{
    // A relative length is a percentage of the pie's horizontal radius: 10 with a radius of 150
    // gives 15 points.
    float const hLength = mUseRelativeAuxLineHLength ? mAuxLineHLength * p.hw / 100 : mAuxLineHLength;
    float const reach = p.explodes ? p.explodes->getMaxRadialAbsoluteOffset() : 1.0f;
    // Starting from the frame's edge keeps the column outside the pie even if its labels all end
    // near 12 or 6 o'clock. With the edge at 300, a reach of 1 and a run of 15, an end point at
    // 150 gives a column at 316, one at 310 gives 325.
    float right = p.frame[2] + reach;
    float left = p.frame[0] - reach;
    std::size_t const n = mLabelFlags.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!doShowLabel(static_cast<long>(i)))
            continue;
        if (mAuxLineLabelLocations[i] == zkAlignment::kRight)
            right = std::max(right, mAuxLineHEndPositions[i]);
        else
            left = std::min(left, mAuxLineHEndPositions[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!doShowLabel(static_cast<long>(i)))
            continue;
        bool const isRight = mAuxLineLabelLocations[i] == zkAlignment::kRight;
        mAuxLineHStartPositions[i] = zkMath::roundToShort(isRight ? right + hLength : left - hLength);
    }
}

void zkPieChartLabels::setUpAuxLineVStartPositions(const Placement& p)
{
    try {
        mIndexFlags.assign(mLabelFlags.size(), 0);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpAuxLineVStartPositions/1");
        return;
    }
    // A front slice's label starts lower by its depth explode's lift.
    for (std::size_t i = 0; i < mLabelFlags.size(); ++i) {
        // The end point of a lifted slice was raised by the lift; adding it back for the lower
        // half puts the label at the height it would have without the depth explode. Updating a
        // label must allow for this share, see the lift passed to updateLabelPosition.
        float const ey = mAuxLineVEndPositions[i];
        mAuxLineVStartPositions[i] = ey + (ey > p.middleY ? p.lift(static_cast<long>(i)) : 0.0f);
    }
    // Both sides use the same index flags, which placeSide refills at its start, so the sides have
    // to be placed one after the other.
    placeSide(p, true);
    if (!isError())
        placeSide(p, false);
}

// The labels of one side are stacked outwards from the one nearest the middle height: those
// above it pushed up, those below pushed down, each at least the gap from its neighbour.
void zkPieChartLabels::placeSide(const Placement& p, bool isRight)
{
    short const side = isRight ? zkAlignment::kRight : zkAlignment::kLeft;
    // A flag of 1 means a shown label of this side that still waits for its place. It is cleared
    // on placement, and that is what ends the walks.
    for (std::size_t i = 0; i < mLabelFlags.size(); ++i)
        mIndexFlags[i] = doShowLabel(static_cast<long>(i)) && mAuxLineLabelLocations[i] == side ? 1 : 0;
    long const start = findMiddleStartIndex(isRight, p.middleY, p.goClockwise);
    zkLogFile::write(isRight ? L"right side, start: " : L"left side, start: ", start);
    if (start < 0)
        return;
    auto const s = static_cast<std::size_t>(start);
    zkLabel_OLD* label = getNthOuterLabel(start);
    float const w = label->getWidth();
    float const h = label->getHeight();
    // The start label drops the lift added earlier and stands level with its end point, so its
    // leader runs straight. This has to follow the search for the start, which compares the lifted
    // heights.
    mAuxLineVStartPositions[s] = mAuxLineVEndPositions[s];
    float const sy = mAuxLineVStartPositions[s];
    // The start height is the label's middle, top or bottom depending on the alignment. With sy
    // 100 and height 12 the label covers 94 to 106, 100 to 112 or 88 to 100.
    float top = sy - h / 2;
    float bottom = sy + h / 2;
    if (mAuxLineAlignment == zkAlignment::kTop) {
        top = sy;
        bottom = sy + h;
    } else if (mAuxLineAlignment == zkAlignment::kBottom) {
        top = sy - h;
        bottom = sy;
    }
    storeLabelPosition(start, isRight, mAuxLineHStartPositions[s], top, w);
    // The points are copied because storeAuxLinePosition shifts them in place; it writes the
    // shifted start back to the arrays but leaves the stored end points alone.
    float startPoint[2] = {mAuxLineHStartPositions[s], sy};
    float endPoint[2] = {mAuxLineHEndPositions[s], mAuxLineVEndPositions[s]};
    float none[2] = {0, 0};
    if (!storeAuxLinePosition(start, isRight, false, startPoint, endPoint, none))
        return;
    mIndexFlags[s] = 0;
    // A relative gap is a percentage of the font's line height in slice 0's label, whichever side
    // is being placed; a missing label or font gives a gap of 0.
    float const gap = mUseRelativeAuxLineLabelGap
                          ? percentUp(lineHeightOf(getNthOuterLabel(0)), mAuxLineLabelGap)
                          : mAuxLineLabelGap;
    // The start's lift is added again so that its height can be compared with the other front
    // labels, whose start heights still contain theirs.
    float const startY = mAuxLineVStartPositions[s] + p.lift(start);
    for (bool downwards : {false, true}) {
        float limit = downwards ? bottom + gap : top - gap;
        // The numbers run clockwise from the upper right: 1 upper right, 2 lower right, 3 lower
        // left, 4 upper left. They tell findNextLabelIndex which way along the slices leads up or
        // down.
        short const quadrant = downwards ? (isRight ? 2 : 3) : (isRight ? 1 : 4);
        for (long index = findNextLabelIndex(start, quadrant, p.goClockwise); index >= 0;
             index = findNextLabelIndex(index, quadrant, p.goClockwise)) {
            float const y = mAuxLineVStartPositions[static_cast<std::size_t>(index)];
            // A walk ends at the first label lying on the wrong side of the start. Its flag is not
            // cleared, so a label refused by the upward walk can still be reached by the downward
            // one.
            if (downwards ? startY > y : y > startY)
                break;
            mIndexFlags[static_cast<std::size_t>(index)] = 0;
            float const ey = mAuxLineVEndPositions[static_cast<std::size_t>(index)];
            float const lift = ey > p.middleY ? p.lift(index) : 0.0f;
            limit = updateLabelPosition(p, isRight, downwards, index, limit, gap, lift);
            zkLogFile::write(L"index, limit: ", static_cast<double>(index), static_cast<double>(limit));
            // updateLabelPosition returns a limit and no success flag, so a failed leader line
            // shows up here through the error state.
            if (isError())
                return;
        }
    }
}

// The winners by distance to the middle height, on the side's own labels; ties within 0.01.
long zkPieChartLabels::findMiddleStartIndex(bool isRight, float middleY, bool goClockwise) const
{
    std::vector<long> below;
    std::vector<long> above;
    float bestBelow = 0.0f;
    float bestAbove = 0.0f;
    // A clearly nearer label replaces the list, one at about the same distance joins it. The list
    // may thus hold several candidates, from which the index order picks one at the end.
    auto const compete = [](std::vector<long>& list, float& best, long i, float dist) {
        if (list.empty() || dist < best - 0.01f) {
            list.assign(1, i);
            best = dist;
        } else if (std::fabs(dist - best) <= 0.01f) {
            list.push_back(i);
        }
    };
    for (long i = 0; i < static_cast<long>(mIndexFlags.size()); ++i) {
        // The search depends on placeSide having just marked the labels of the side.
        if (!isIndexAvailable(i))
            continue;
        float const dist = mAuxLineVStartPositions[static_cast<std::size_t>(i)] - middleY;
        if (dist >= 0)
            compete(below, bestBelow, i, dist);
        else
            compete(above, bestAbove, i, -dist);
    }
    if (below.empty() && above.empty())
        return -1;
    // At equal distance the label below the middle height wins.
    const std::vector<long>& list =
        above.empty() || (!below.empty() && bestBelow <= bestAbove) ? below : above;
    // Clockwise slices run down the right side and up the left one, anticlockwise the other way
    // round. The choice therefore takes the tied label farthest down the side, as long as the tied
    // indices do not wrap from the last slice to the first.
    bool const largest = isRight == goClockwise;
    return largest ? *std::max_element(list.begin(), list.end())
                   : *std::min_element(list.begin(), list.end());
}

// The neighbouring slice in the walk's direction; a hidden slice of the side is stepped over.
// -1 at a slice already placed, on the other side, or back at the start.
long zkPieChartLabels::findNextLabelIndex(long index, short quadrant, bool goClockwise) const
{
    auto const n = static_cast<long>(mIndexFlags.size());
    if (n == 0)
        return -1;
    long step = 0;
    // Upwards on the right and downwards on the left both run against the clock, so the index
    // falls for clockwise pies and rises for the others; quadrants 2 and 4 are the mirror case.
    if (quadrant == 1 || quadrant == 3)
        step = goClockwise ? -1 : 1;
    else if (quadrant == 2 || quadrant == 4)
        step = goClockwise ? 1 : -1;
    if (step == 0)
        return -1;
    short const side = index >= 0 && index < static_cast<long>(mSliceSides.size())
                           ? mSliceSides[static_cast<std::size_t>(index)]
                           : zkAlignment::kUndefined;
    long candidate = index;
    for (long k = 0; k < n; ++k) {
        // Adding n before the second modulo keeps the index from going negative: with 5 slices,
        // index 0 and step -1 it gives 4.
        candidate = ((candidate + step) % n + n) % n;
        if (candidate == index)
            return -1;
        bool const hiddenOfSide = !doShowLabel(candidate) &&
                                  mSliceSides[static_cast<std::size_t>(candidate)] == side;
        if (!hiddenOfSide)
            break;
    }
    // The slice the loop stopped at may be shown yet belong to the other side or be placed
    // already; its flag is then 0 and the walk ends.
    return isIndexAvailable(candidate) ? candidate : -1;
}

// Moves one label of a walk past the limit when it would overlap its neighbour and bends its
// line where the level run from the label meets the line from the pie's middle through the
// end point. Returns the limit for the next label.
float zkPieChartLabels::updateLabelPosition(const Placement& p, bool isRight, bool downwards,
                                            long i, float limit, float gap, float lift)
{
    auto const at = static_cast<std::size_t>(i);
    zkLabel_OLD* label = getNthOuterLabel(i);
    float const w = label->getWidth();
    float const h = label->getHeight();
    float s[2] = {mAuxLineHStartPositions[at], mAuxLineVStartPositions[at]};
    float e[2] = {mAuxLineHEndPositions[at], mAuxLineVEndPositions[at]};
    // The bend defaults to the label's own start. For a centred label the crossing is computed
    // only if the label had to move; for top and bottom alignment test stays true, as their line
    // runs along the label before turning.
    float b[2] = {s[0], s[1]};
    bool test = true;
    float edge = 0.0f;
    float labelTop = 0.0f;
    short const alignment = mAuxLineAlignment;
    // Going up, limit is the lowest height the label's bottom may reach. With limit 88, height 12
    // and a centre at 85 the bottom would be 91, so the centre moves to 82, the top edge is 76 and
    // a gap of 2 makes the next limit 74.
    if (!downwards) {
        if (alignment == zkAlignment::kTop) {
            if (s[1] + h > limit)
                s[1] = limit - h;
            edge = s[1];
        } else if (alignment == zkAlignment::kBottom) {
            if (s[1] > limit)
                s[1] = limit;
            edge = s[1] - h;
        } else {
            test = s[1] + h / 2 > limit;
            if (test)
                s[1] = limit - h / 2;
            edge = s[1] - h / 2;
        }
        labelTop = edge;
    } else {
        if (alignment == zkAlignment::kTop) {
            if (s[1] < limit + lift)
                s[1] = limit;
            edge = s[1] + h;
        } else if (alignment == zkAlignment::kBottom) {
            if (s[1] - h < limit + lift)
                s[1] = limit + h;
            edge = s[1];
        } else {
            // The start height includes the lift, so adding it to the limit tests the height
            // without it. With limit 100, height 12, lift 5 and an end point at 104 the centre is
            // 109; 103 is less than 105, so it moves to 106, directly at the limit.
            test = s[1] - h / 2 < limit + lift;
            if (test)
                s[1] = limit + h / 2;
            edge = s[1] + h / 2;
        }
        labelTop = edge - h;
    }
    bool bend = false;
    if (test) {
        bool const level = alignment == zkAlignment::kTop || alignment == zkAlignment::kBottom;
        float cross[2];
        // With the middle at (150, 100), an end point at (250, 50) and a label start at (320, 40),
        // the level run meets the slanted line at (270, 40), between end point and label, and the
        // leader bends there. A start at height 10 would cross at x 330, beyond the label: a
        // centred label then gets a straight line, the other alignments turn at the label's edge.
        if (!zkLine2D_OLD::intersectLines(s[0], s[1], s[0] + 10, s[1], p.middleX, p.middleY, e[0],
                                          e[1], cross)) {
            // Without a crossing a bend is needed only if label and end point differ in height by
            // more than 0.1.
            bend = std::fabs(e[1] - s[1]) > 0.1f;
            b[0] = s[0];
            b[1] = s[1];
        } else {
            bool const between = isRight ? e[0] - 0.1f <= cross[0] && cross[0] <= s[0] + 0.1f
                                         : s[0] - 0.1f <= cross[0] && cross[0] <= e[0] + 0.1f;
            if (between) {
                bend = true;
                b[0] = cross[0];
                b[1] = cross[1];
            } else {
                bend = level;
                b[0] = s[0];
                b[1] = s[1];
            }
        }
    }
    // A bend on the far side of the end point from the pie's middle height would fold the
    // line back: it moves to the label.
    if (bend) {
        bool const upperHalf = e[1] <= p.middleY;
        // For a centred label this also removes the bend, since storeAuxLinePosition drops one
        // that lies closer to the start than the margin.
        if ((upperHalf && b[1] > e[1]) || (!upperHalf && b[1] < e[1]))
            b[0] = s[0];
    }
    mAuxLineVStartPositions[at] = s[1];
    // The label has to be stored before the line, because storeAuxLinePosition moves s[0] away
    // from the label's edge.
    storeLabelPosition(i, isRight, s[0], labelTop, w);
    storeAuxLinePosition(i, isRight, bend, s, e, b);
    return downwards ? edge + gap : edge - gap;
}

// Right labels begin at their start x, left labels end there; a background's shadow is kept
// clear of the line.
void zkPieChartLabels::storeLabelPosition(long i, bool isRight, float x, float top, float width)
{
    zkLabel_OLD* label = getNthOuterLabel(i);
    float sx = 0.0f;
    float sy = 0.0f;
    if (label->hasBackground()) {
        const zkPath2D_OLD* background = label->getBackground();
        if (background && background->hasShadow()) {
            sx = background->getShadow()->getXOffset();
            sy = background->getShadow()->getYOffset();
        }
    }
    if (mAuxLineAlignment == zkAlignment::kTop)
        label->setTop(sy < 0 ? top + sy : top);
    else if (mAuxLineAlignment == zkAlignment::kBottom)
        label->setTop(sy > 0 ? top + sy + 1 : top);
    else
        label->setTop(top + sy / 2);
    if (isRight)
        label->setLeft(sx < 0 ? x + sx : x);
    else
        label->setLeft(sx > 0 ? x - width + sx : x - width);
}

// The line runs along the label's top or just below its bottom for those alignments, or
// stops one point plus the margin short of the text when centred. Labels without text, and
// "||" (two empty sections), get no line.
bool zkPieChartLabels::storeAuxLinePosition(long i, bool isRight, bool bend, float* s, float* e,
                                            float* b)
{
    auto const at = static_cast<std::size_t>(i);
    zkLabel_OLD* label = getNthOuterLabel(i);
    float const w = label->getWidth();
    if (mAuxLineAlignment == zkAlignment::kTop || mAuxLineAlignment == zkAlignment::kBottom) {
        // The start moves to the label's outer edge so that the line spans its whole width: a
        // right label at 320 with width 40 gets a line starting at 360.
        s[0] += isRight ? w : -w;
        if (mAuxLineAlignment == zkAlignment::kBottom) {
            // Start, end and bend move down together, which keeps the line's shape.
            s[1] += 1;
            e[1] += 1;
            b[1] += 1;
        }
    } else {
        float m[4] = {0, 0, 0, 0};
        // With a background the line stops at its box, so the margins stay 0; without one it runs
        // up to the text and has to leave out the margin itself.
        if (!label->hasBackground()) {
            label->getMargins(m);
            if (label->getUseRelativeMargins()) {
                float const line = lineHeightOf(label);
                for (float& v : m)
                    v = percentUp(line, v);
            }
        }
        if (isRight) {
            // The start is about to move towards the pie by the margin plus one. A bend nearer
            // than that would end up behind the start: with margin 4, start 320 and bend 317, the
            // distance 3 is below 5, so the line becomes straight and starts at 315.
            if (s[0] - b[0] < m[0] + 1)
                bend = false;
            s[0] -= m[0] + 1;
        } else {
            if (b[0] - s[0] < m[2] + 1)
                bend = false;
            s[0] += m[2] + 1;
        }
    }
    mAuxLineHStartPositions[at] = s[0];
    mAuxLineVStartPositions[at] = s[1];
    const zkText_OLD* text = label->getText();
    // Returning true here means that nothing failed; the adjusted start position has been stored
    // although no line is drawn.
    if (!label->hasText() || text == nullptr || text->isEmpty() || text->getOutputString() == L"||")
        return true;
    label->setAuxiliaryLine(mAuxReferenceLine.get());
    if (isOuterLabelsError() || takeErrorOf(*label))
        return false;
    zkAuxiliaryLine2D* line = label->getAuxiliaryLine();
    if (line == nullptr)
        return true;
    // A bent line runs from the extension point at the label through P1, the bend, to P2 at the
    // pie; a straight one has P1 at the label.
    if (bend) {
        line->setP1Extension(s);
        line->setP1(b);
    } else {
        line->setP1(s);
    }
    line->setP2(e);
    return true;
}

void zkPieChartLabels::calculateBounds()
{
    float const m = zkLimits::kMaxFloatValue;
    // The box starts inverted so that the first label's box replaces all four values. If no inner
    // or outer label is shown it stays that way, with left greater than right; the centre label is
    // not counted.
    float bounds[4] = {m, m, -m, -m};
    for (const zkLabelArray* labels : {mInnerLabels.get(), mOuterLabels.get()}) {
        if (labels == nullptr)
            continue;
        for (long i = 0; i < labels->getNumOfLabels(); ++i) {
            if (!doShowLabel(i))
                continue;
            float box[4];
            labels->getNthLabel(i)->getBounds(box);
            bounds[0] = std::min(bounds[0], box[0]);
            bounds[1] = std::min(bounds[1], box[1]);
            bounds[2] = std::max(bounds[2], box[2]);
            bounds[3] = std::max(bounds[3], box[3]);
        }
    }
    std::copy(bounds, bounds + 4, mBounds);
}
