/*
 * Turns the axis settings of a script into the finished axes of a chart and answers questions
 * about them. assign() collects settings in input axes; a cartesian, polar or spider set-up copies
 * these into the real axes and then drops them. Scalings have to follow next, because the round
 * ones also fix the centre, radii and angles that tick marks and titles rely on. An error in an
 * axis is copied up to the manager, where callers look for it. The bounds are cached behind a flag
 * that the set-up steps raise.
 */
#include "zkAxisManager.h"

#include "zkAssign.h"
#include "zkAxisItem.h"
#include "zkAxisLabel.h"
#include "zkAxisScaling.h"
#include "zkAxisTickMarks.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPoint.h"
#include "zkRect.h"
#include "zkString_v3.h"

#include <algorithm>
#include <cstdint>
#include <new>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

namespace {

// The grid shape whose spoke titles sit on the middle of the polygon edges.
constexpr short kPolygonalGridShape = 2;

// Reads a per-axis list that may be shorter than the number of axes. A missing entry gives T(),
// which is 0 for the lists used here, instead of reading past the end: with a one-element list,
// entry(list, 1) is 0.
template <class T>
T entry(const std::vector<T>& list, size_t i)
{
    return i < list.size() ? list[i] : T();
}

} // namespace

// setDefaults() returns true on failure, so the constructor throws when the default input axis
// cannot be made.
zkAxisManager::zkAxisManager(const zkUserSettings* settings)
    : mUserSettings(settings), mDepthInfo(nullptr), mIsHorizontal(false),
      mCoordinateSystem(zkDataConstants::kCartesian), mCenterPointDC{0, 0},
      mOvalRadiusDC{0, 0}, mInnerRadiusPercent(0), mStartAngle(0), mArcAngle(360),
      mDoRecalcBounds(true), mBounds{0, 0, 0, 0}
{
    if (isError() || setDefaults())
        throw std::bad_alloc();
}

zkAxisManager::zkAxisManager(const zkAxisManager* source) : zkAxisManager(source ? source->mUserSettings : nullptr)
{
    set(source);
}

// Defined in the source file, where zkAxisItem is complete, as the owning pointers need for
// deleting the items.
zkAxisManager::~zkAxisManager() = default;

void zkAxisManager::outOfMemory(const wchar_t* operation)
{
    setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/" + operation + L"/1");
}

// Copies an item's error to the manager and says whether there was one. A null item counts as no
// error.
bool zkAxisManager::takeErrorOf(const zkAxisItem* item)
{
    if (item && item->isError()) {
        setError(item->getError());
        return true;
    }
    return false;
}

// Returns true if the manager is in error at the end, not true for success. Everything is cleared
// first, and the one input axis made last is what later statements and set-ups start from.
bool zkAxisManager::setDefaults()
{
    mDoRecalcBounds = true;
    deleteAxes();
    deleteInputAxes();
    mScalingAxisIndices.clear();
    mIsHorizontal = false;
    mCoordinateSystem = zkDataConstants::kCartesian;
    mCenterPointDC[0] = mCenterPointDC[1] = 0.0f;
    mOvalRadiusDC[0] = mOvalRadiusDC[1] = 0.0f;
    mInnerRadiusPercent = 0.0f;
    mStartAngle = 0.0f;
    mArcAngle = 360.0f;
    createDefaultInputAxisItem();
    return isError();
}

void zkAxisManager::set(const zkAxisManager* source)
{
    if (source)
        mDoRecalcBounds = source->mDoRecalcBounds;
}

void zkAxisManager::setDepthInfo(const zkBaseChartDepthInfo* d)
{
    // Kept as a bare pointer that is not deleted here, so the depth info must outlive the manager.
    // Existing axes get it at once; axes made later get it through numberAxis().
    mDepthInfo = d;
    for (auto& axis : mAxes)
        axis->setDepthInfo(d);
}

// ---------------------------------------------------------------- input axes

void zkAxisManager::createDefaultInputAxisItem()
{
    deleteInputAxes();
    try {
        mInputAxes.push_back(std::make_unique<zkAxisItem>(mUserSettings));
        // This item stands for all axes. As it is the first in the list, getInputAxis() falls back
        // to it for an axis without settings of its own.
        mInputAxes.back()->setAxisIndex(zkChart::kAllAxisIndices);
    } catch (...) {
        outOfMemory(L"createDefaultInputAxisItem");
    }
}

// A new input axis starts as a copy of the first one, so it takes over what earlier statements for
// all axes had set.
void zkAxisManager::attachInputAxisItem(long index)
{
    try {
        auto item = std::make_unique<zkAxisItem>(mUserSettings);
        if (!mInputAxes.empty())
            item->set(mInputAxes.front().get());
        // Set after the copy, so the item carries its own number whatever set() brought along.
        item->setAxisIndex(index);
        mInputAxes.push_back(std::move(item));
    } catch (...) {
        outOfMemory(L"attachInputAxisItem");
    }
}

// Never gives null while input axes exist: an index without its own item yields the first one. Use
// hasInputAxis() to learn whether an axis was really given settings. After deleteInputAxes() the
// result is null.
zkAxisItem* zkAxisManager::getInputAxis(long index) const
{
    for (const auto& item : mInputAxes)
        if (item->getAxisIndex() == index)
            return item.get();
    return mInputAxes.empty() ? nullptr : mInputAxes.front().get();
}

bool zkAxisManager::hasInputAxis(long index) const
{
    for (const auto& item : mInputAxes)
        if (item->getAxisIndex() == index)
            return true;
    return false;
}

void zkAxisManager::assign(zkAssign* a)
{
    const long index = a->getShort(a->getArgumentOffset(), zkChart::kAllAxisIndices);
    mDoRecalcBounds = true;
    // Steps over the axis number, so that the items see only their own arguments.
    a->moveArgumentOffset(1);
    if (index == zkChart::kAllAxisIndices) {
        // Each item has to read the same arguments, and reading may move the offset, so it is put
        // back after each one. The loop also reaches the items of single axes, so a later
        // statement for all axes applies to them too.
        const long offset = a->getArgumentOffset();
        const size_t count = mInputAxes.size();
        for (size_t p = 0; p < count; ++p) {
            mInputAxes[p]->assign(a);
            if (takeErrorOf(mInputAxes[p].get()))
                return;
            a->setArgumentOffset(offset);
        }
        return;
    }
    // An item is made the first time an axis is named. Without this check getInputAxis() would
    // return the shared first item, and a statement for one axis would change the others.
    if (!hasInputAxis(index)) {
        attachInputAxisItem(index);
        if (isError())
            return;
    }
    zkAxisItem* item = getInputAxis(index);
    if (!item)
        return;
    item->assign(a);
    takeErrorOf(item);
}

// ---------------------------------------------------------------- axes

void zkAxisManager::createAxes(long n)
{
    // Old axes go first, so pointers from getAxis() are invalid after this call.
    deleteAxes();
    try {
        for (long p = 0; p < n; ++p) {
            mAxes.push_back(std::make_unique<zkAxisItem>(mUserSettings));
            numberAxis(*mAxes.back(), p);
        }
    } catch (...) {
        outOfMemory(L"createAxes");
    }
}

// Works on a local list and touches mAxes only after every copy has succeeded. On failure the
// existing axes stay, no error is set on the manager, and the caller can take the slower route.
bool zkAxisManager::copyInputAxes(long n)
{
    std::vector<std::unique_ptr<zkAxisItem>> axes;
    try {
        for (long p = 0; p < n; ++p) {
            const zkAxisItem* input = getInputAxis(p + 1);
            if (!input)
                return false;
            // The copy constructor fails on any error of the copy, not only on memory.
            axes.push_back(std::make_unique<zkAxisItem>(input));
            numberAxis(*axes.back(), p);
        }
    } catch (...) {
        return false;
    }
    mAxes = std::move(axes);
    return true;
}

// Positions count from 0, axis indices from 1: position 0 becomes axis 1. It must run after each
// copy from an input axis, whose own index may be the one for all axes.
void zkAxisManager::numberAxis(zkAxisItem& axis, long p) const
{
    axis.setAxisIndex(p + 1);
    axis.setDepthInfo(mDepthInfo);
}

// Expects the axis at position p to exist already, as createAxes() ensures.
bool zkAxisManager::setUpAxisFrom(long p, const zkAxisItem* input)
{
    zkAxisItem* axis = mAxes[static_cast<size_t>(p)].get();
    axis->set(input);
    if (takeErrorOf(axis))
        return false;
    numberAxis(*axis, p);
    return true;
}

// The slower route: default axes first, then each set from the input axis with its number. It
// stops at the first failure, with the error already on the manager.
bool zkAxisManager::setUpAxesFromInputs(long n)
{
    createAxes(n);
    if (isError())
        return false;
    mDoRecalcBounds = true;
    for (long p = 0; p < n; ++p)
        if (!setUpAxisFrom(p, getInputAxis(p + 1)))
            return false;
    return true;
}

// Runs the operation on the axes in order and stops after the first one left in error, whose error
// is then on the manager. Returns true when all went through, and also when there are no axes.
template <class Operation>
bool zkAxisManager::forEachAxis(Operation operation)
{
    for (size_t p = 0; p < mAxes.size(); ++p) {
        operation(*mAxes[p], static_cast<long>(p));
        if (isAxisError(static_cast<long>(p)))
            return false;
    }
    return true;
}

// Each axis is a copy of its input axis. Copying straight spares making the default parts
// that the copy would replace; when that cannot be done, the axes are made with defaults and
// set from their input axes one by one, which reports the failure where it happens.
void zkAxisManager::setUpCartesianAxes(long n)
{
    mCoordinateSystem = zkDataConstants::kCartesian;
    // An error already pending skips the copying; the other route then ends right after
    // createAxes() and leaves the input axes in place.
    if (!isError() && copyInputAxes(n)) {
        mDoRecalcBounds = true;
        finishCartesianAxes();
        return;
    }
    if (setUpAxesFromInputs(n))
        finishCartesianAxes();
}

void zkAxisManager::finishCartesianAxes()
{
    // Device y grows downwards, so the y axis runs the other way to put larger values higher.
    if (mAxes.size() > 1 && mAxes[1]->getScaling())
        mAxes[1]->getScaling()->swapScalingDirection();
    // The axes hold their own copies by now. Later settings need new input axes, since the old
    // ones are gone.
    deleteInputAxes();
}

// All spokes are made from the x input axis, because they share one scaling; the y input axis only
// supplies the number of radial minor intervals. Each spoke then gets its own title text from the
// x axis's list.
void zkAxisManager::setUpPolarAxes(long n)
{
    mCoordinateSystem = zkDataConstants::kPolar;
    createAxes(n);
    if (isError())
        return;
    mDoRecalcBounds = true;
    zkAxisItem* input = getInputAxis(zkChart::kXAxisIndex);
    const bool hasTitle = input && input->hasAxisLabel();
    long radialMinors = 1;
    // Asked through hasInputAxis() because getInputAxis() would otherwise answer with the first
    // item, and its intervals would be taken for those of the y axis. Without a y item the count
    // stays 1.
    if (hasInputAxis(zkChart::kYAxisIndex) && getInputAxis(zkChart::kYAxisIndex)->getScaling())
        radialMinors = getInputAxis(zkChart::kYAxisIndex)->getScaling()->getNumOfMinorIntervals();
    for (long p = 0; p < n; ++p) {
        if (!setUpAxisFrom(p, input))
            return;
        zkAxisItem* axis = mAxes[static_cast<size_t>(p)].get();
        axis->setNumOfRadialMinorIntervals(radialMinors);
        if (hasTitle && axis->getAxisLabel()) {
            zkAxisLabel* title = axis->getAxisLabel();
            // Spoke p takes string p, starting over when the list is shorter: with four strings,
            // the fifth spoke gets the first one again.
            title->distributeInputString(p);
            if (title->isError()) {
                // The title's error goes to its axis first, because takeErrorOf() reads the error
                // from the axis.
                axis->setError(title->getError());
                takeErrorOf(axis);
                return;
            }
            // The chosen text is now in the label, so this spoke no longer needs its copy of the
            // whole list.
            title->deleteInputStrings();
        }
    }
    deleteInputAxes();
}

// Unlike the polar set-up, spoke p is made from the input axis numbered p + 1, so each spoke can
// have settings of its own. The coordinate system is polar here as well.
void zkAxisManager::setUpSpiderAxes(long n)
{
    mCoordinateSystem = zkDataConstants::kPolar;
    if (setUpAxesFromInputs(n))
        deleteInputAxes();
}

// Chooses the axes, counted from 1, that keep their tick marks in setUpPolarTickMarks(). A single
// -1 means all of them and a single 0 means none.
void zkAxisManager::setScalingAxisIndices(const std::vector<long>& indices)
{
    mScalingAxisIndices.clear();
    try {
        if (indices.size() == 1) {
            const long k = indices.front();
            if (k == -1) {
                // Written out as the numbers of the axes that exist now, so the axes must be
                // created before this is called; with none the list stays empty.
                for (long p = 1; p <= getNumOfAxes(); ++p)
                    mScalingAxisIndices.push_back(p);
            } else if (k != 0) {
                mScalingAxisIndices.push_back(k);
            }
            return;
        }
        mScalingAxisIndices = indices;
        // std::unique only drops neighbouring duplicates, so the list is sorted first: 3, 1, 3
        // becomes 1, 3.
        std::sort(mScalingAxisIndices.begin(), mScalingAxisIndices.end());
        mScalingAxisIndices.erase(
            std::unique(mScalingAxisIndices.begin(), mScalingAxisIndices.end()),
            mScalingAxisIndices.end());
        mScalingAxisIndices.shrink_to_fit();
    } catch (...) {
        outOfMemory(L"setScalingAxisIndices");
    }
}

// ---------------------------------------------------------------- cartesian set-ups

void zkAxisManager::setUpTwoScalings(const float* plotRect, const std::vector<double>& minValues,
                                     const std::vector<double>& maxValues,
                                     const std::vector<short>& axisTypes,
                                     const std::vector<short>& hasDateComponents,
                                     const std::vector<short>& hasTimeComponents,
                                     bool oneIntervalPerCategory, bool isBarOrAreaDateTimeChart,
                                     short chartID)
{
    mDoRecalcBounds = true;
    // Both axes are needed; with fewer nothing is scaled.
    if (mAxes.size() < 2)
        return;
    zkAxisItem* x = mAxes[0].get();
    // The x axis lies a quarter turn from the y axis, whose angle of 0 is set below.
    x->setAngle(static_cast<float>(zkMath::kPi050));
    x->setAxisType(entry(axisTypes, 0));
    x->setUpHScaling(plotRect, entry(minValues, 0), entry(maxValues, 0), oneIntervalPerCategory,
                     isBarOrAreaDateTimeChart, entry(hasDateComponents, 0) != 0,
                     entry(hasTimeComponents, 0) != 0, chartID);
    // An x axis in error ends the set-up, so the y scaling is not computed and the x error is the
    // one reported.
    if (isXAxisError())
        return;
    zkAxisItem* y = mAxes[1].get();
    y->setAngle(0.0f);
    y->setAxisType(entry(axisTypes, 1));
    y->setUpVScaling(plotRect, entry(minValues, 1), entry(maxValues, 1), oneIntervalPerCategory,
                     isBarOrAreaDateTimeChart, entry(hasDateComponents, 1) != 0,
                     entry(hasTimeComponents, 1) != 0, chartID);
    isYAxisError();
}

void zkAxisManager::setUpCartesianScalings(const float* plotRect,
                                           const std::vector<double>& minValues,
                                           const std::vector<double>& maxValues,
                                           const std::vector<short>& axisTypes,
                                           const std::vector<short>& hasDateComponents,
                                           const std::vector<short>& hasTimeComponents,
                                           bool isBarOrAreaDateTimeChart, short chartID)
{
    setUpTwoScalings(plotRect, minValues, maxValues, axisTypes, hasDateComponents,
                     hasTimeComponents, false, isBarOrAreaDateTimeChart, chartID);
}

void zkAxisManager::setUpHistogramScalings(const float* plotRect,
                                           const std::vector<double>& minValues,
                                           const std::vector<double>& maxValues,
                                           const std::vector<short>& axisTypes,
                                           const std::vector<short>& hasDateComponents,
                                           const std::vector<short>& hasTimeComponents,
                                           short chartID)
{
    // Differs from the cartesian version only in the two flags: one interval per category is on,
    // and the date-time handling for bar and area charts is off.
    setUpTwoScalings(plotRect, minValues, maxValues, axisTypes, hasDateComponents,
                     hasTimeComponents, true, false, chartID);
}

void zkAxisManager::setUpCartesianAxisLines(const float* plotRect)
{
    mDoRecalcBounds = true;
    // Only the first two axes belong to a cartesian chart; further ones are left alone.
    for (size_t p = 0; p < mAxes.size() && p < 2; ++p)
        mAxes[p]->setUpCartesianAxisLine(plotRect);
}

void zkAxisManager::setUpCartesianTickMarks(const zkBaseChartParameters* params)
{
    mDoRecalcBounds = true;
    if (mAxes.empty())
        return;
    mAxes[0]->setUpCartesianTickMarks(params, mDepthInfo);
    // The y axis is reached only if the x axis exists and is free of errors.
    if (isXAxisError() || mAxes.size() < 2)
        return;
    mAxes[1]->setUpCartesianTickMarks(params, mDepthInfo);
    isYAxisError();
}

void zkAxisManager::setUpHistogramTickMarks(const zkBaseChartParameters* params,
                                            const std::vector<short>& axisTypes,
                                            const std::vector<double>& categories,
                                            const std::vector<long>& sortIndices,
                                            bool doCountData, bool doIncludeEnds,
                                            bool doMoveHigher, bool doKeepRangeEnd)
{
    mDoRecalcBounds = true;
    for (size_t p = 0; p < mAxes.size() && p < 2; ++p) {
        zkAxisItem* axis = mAxes[p].get();
        axis->setAxisType(entry(axisTypes, p));
        // Interval axes get their ticks from the histogram categories; an axis of another type,
        // such as the one that carries the bar heights, gets ordinary ticks. The type is stored
        // first because this test reads it back.
        if (axis->getAxisType() == zkDataConstants::kInterval)
            axis->setUpHistogramTickMarks(params, mDepthInfo, categories, sortIndices,
                                          doCountData, doIncludeEnds, doMoveHigher, doKeepRangeEnd);
        else
            axis->setUpCartesianTickMarks(params, mDepthInfo);
        if (p == 0 ? isXAxisError() : isYAxisError())
            return;
    }
}

void zkAxisManager::setUpCartesianAxisLabels(const float* plotRect)
{
    mDoRecalcBounds = true;
    if (mAxes.size() < 2)
        return;
    // The x title comes first, and an error there leaves the y title untouched.
    mAxes[0]->setUpCartesianAxisLabel(plotRect);
    if (isXAxisError())
        return;
    mAxes[1]->setUpCartesianAxisLabel(plotRect);
    isYAxisError();
}

// ---------------------------------------------------------------- polar set-ups

void zkAxisManager::setUpOvalParameters(const float* r, float startAngle, float arcAngle,
                                        float innerRadiusPercent)
{
    mDoRecalcBounds = true;
    // The oval fills the rectangle given as left, top, right, bottom. For 10, 20, 210, 120 the
    // centre is 110, 70 and the radii are 100 and 50, so they differ unless the rectangle is
    // square.
    mCenterPointDC[0] = (r[0] + r[2]) * 0.5f;
    mCenterPointDC[1] = (r[1] + r[3]) * 0.5f;
    mOvalRadiusDC[0] = (r[2] - r[0]) * 0.5f;
    mOvalRadiusDC[1] = (r[3] - r[1]) * 0.5f;
    // Both angles are kept in degrees, as isWedge() compares with 360; setUpAxisAngles() converts
    // them to radians.
    mStartAngle = startAngle;
    mArcAngle = arcAngle;
    mInnerRadiusPercent = innerRadiusPercent;
}

void zkAxisManager::setUpAxisAngles()
{
    // Each angle is the start and its own share of the arc: angles summed step by step in
    // single precision drift, and tens of thousands of spokes went on past the first.
    const long n = getNumOfAxes();
    const double start = static_cast<float>(zkMath::degToRad(mStartAngle));
    // A single axis keeps step 0, which also avoids dividing by n - 1 = 0 for a wedge.
    double step = 0.0;
    // A wedge has a spoke on both of its ends, so three spokes over 180 degrees are 90 apart. In a
    // full circle the end falls on the start, so four spokes over 360 degrees are 90 apart and the
    // last one stands at 270.
    if (n > 1)
        step = zkMath::degToRad(mArcAngle) / static_cast<double>(isWedge() ? n - 1 : n);
    for (long p = 0; p < n; ++p) {
        const double a = start + step * static_cast<double>(p);
        // Brought back into one turn; the added turn keeps the argument positive for moderate
        // negative arcs, as when the axes run the other way round.
        mAxes[static_cast<size_t>(p)]->setAngle(
            static_cast<float>(zkMath::mod(a + zkMath::kPi200, zkMath::kPi200)));
    }
}

// Common part of the polar and radar set-ups. Only the first axis computes scalings, from entry 0
// of each list, and the other axes are given theirs from it.
void zkAxisManager::setUpRoundScalings(bool radar, const float* plotRect, float startAngle,
                                       float arcAngle, float innerRadiusPercent,
                                       const std::vector<double>& minValues,
                                       const std::vector<double>& maxValues,
                                       const std::vector<short>& axisTypes,
                                       const std::vector<short>& hasDateComponents,
                                       const std::vector<short>& hasTimeComponents,
                                       short chartID)
{
    // The centre, radii and angles must be in place before the first axis is scaled, since the
    // centre and radii are passed to it.
    setUpOvalParameters(plotRect, startAngle, arcAngle, innerRadiusPercent);
    setUpAxisAngles();
    if (mAxes.empty())
        return;
    zkAxisItem* first = mAxes[0].get();
    first->setAxisType(entry(axisTypes, 0));
    if (radar)
        first->setUpRadarScaling(mCenterPointDC, mOvalRadiusDC, innerRadiusPercent,
                                 entry(minValues, 0), entry(maxValues, 0),
                                 entry(hasDateComponents, 0) != 0,
                                 entry(hasTimeComponents, 0) != 0, chartID);
    else
        first->setUpPolarScaling(mCenterPointDC, mOvalRadiusDC, innerRadiusPercent,
                                 entry(minValues, 0), entry(maxValues, 0),
                                 entry(hasDateComponents, 0) != 0,
                                 entry(hasTimeComponents, 0) != 0, chartID);
    // Stops before the other axes are given anything from a first axis that failed.
    if (isAxisError(0))
        return;
    for (size_t p = 1; p < mAxes.size(); ++p) {
        zkAxisItem* axis = mAxes[p].get();
        axis->setScaling(first->getHScaling());
        if (isAxisError(static_cast<long>(p)))
            return;
        axis->setHScaling(first->getScaling());
        if (isAxisError(static_cast<long>(p)))
            return;
        axis->setVScaling(first->getVScaling());
        if (isAxisError(static_cast<long>(p)))
            return;
    }
}

void zkAxisManager::setUpPolarScalings(const float* plotRect, float startAngle, float arcAngle,
                                       float innerRadiusPercent,
                                       const std::vector<double>& minValues,
                                       const std::vector<double>& maxValues,
                                       const std::vector<short>& axisTypes,
                                       const std::vector<short>& hasDateComponents,
                                       const std::vector<short>& hasTimeComponents,
                                       short chartID)
{
    setUpRoundScalings(false, plotRect, startAngle, arcAngle, innerRadiusPercent, minValues,
                       maxValues, axisTypes, hasDateComponents, hasTimeComponents, chartID);
}

void zkAxisManager::setUpRadarScalings(const float* plotRect, float startAngle, float arcAngle,
                                       float innerRadiusPercent,
                                       const std::vector<double>& minValues,
                                       const std::vector<double>& maxValues,
                                       const std::vector<short>& axisTypes,
                                       const std::vector<short>& hasDateComponents,
                                       const std::vector<short>& hasTimeComponents,
                                       short chartID)
{
    setUpRoundScalings(true, plotRect, startAngle, arcAngle, innerRadiusPercent, minValues,
                       maxValues, axisTypes, hasDateComponents, hasTimeComponents, chartID);
}

void zkAxisManager::setUpSpiderScalings(const float* plotRect, float startAngle, float arcAngle,
                                        float innerRadiusPercent,
                                        const std::vector<double>& minValues,
                                        const std::vector<double>& maxValues,
                                        const std::vector<short>& axisTypes,
                                        const std::vector<short>& hasDateComponents,
                                        const std::vector<short>& hasTimeComponents,
                                        short chartID)
{
    setUpOvalParameters(plotRect, startAngle, arcAngle, innerRadiusPercent);
    setUpAxisAngles();
    // Each spoke has its own type and range here, entry k of every list, in contrast to the polar
    // and radar charts, where one scaling serves them all.
    forEachAxis([&](zkAxisItem& axis, long p) {
        const auto k = static_cast<size_t>(p);
        axis.setAxisType(entry(axisTypes, k));
        axis.setUpSpiderScaling(mCenterPointDC, mOvalRadiusDC, entry(minValues, k),
                                entry(maxValues, k), entry(hasDateComponents, k) != 0,
                                entry(hasTimeComponents, k) != 0, chartID);
    });
}

void zkAxisManager::setUpPolarAxisLines(double centreValue)
{
    mDoRecalcBounds = true;
    for (auto& axis : mAxes)
        axis->setUpPolarAxisLine(centreValue);
}

void zkAxisManager::setUpPolarTickMarks(const std::vector<short>& axisTypes, double centreValue)
{
    mDoRecalcBounds = true;
    for (size_t p = 0; p < mAxes.size(); ++p) {
        zkAxisItem* axis = mAxes[p].get();
        // All spokes take the first type, in keeping with the scaling they share.
        axis->setAxisType(entry(axisTypes, 0));
        axis->setUpPolarTickMarks(mCenterPointDC, centreValue);
        if (isAxisError(static_cast<long>(p)))
            return;
        const long index = static_cast<long>(p) + 1;
        // Spokes not listed by setScalingAxisIndices() lose the ticks just made. With indices 1
        // and 3 and four spokes, the second and fourth end up bare; an empty list strips them all.
        // The list must therefore be set before this step.
        if (std::find(mScalingAxisIndices.begin(), mScalingAxisIndices.end(), index) ==
            mScalingAxisIndices.end()) {
            if (axis->getMajorTickMarks())
                axis->getMajorTickMarks()->removeTickMarks();
            if (axis->getMinorTickMarks())
                axis->getMinorTickMarks()->removeTickMarks();
        }
    }
}

// Every spoke has its own scaling from the centre, so ticks start at the centre value of
// each spoke's own minimum.
void zkAxisManager::setUpSpiderTickMarks(const std::vector<short>& axisTypes)
{
    mDoRecalcBounds = true;
    forEachAxis([&](zkAxisItem& axis, long p) {
        axis.setAxisType(entry(axisTypes, static_cast<size_t>(p)));
        const zkAxisScaling* h = axis.getHScaling();
        axis.setUpPolarTickMarks(mCenterPointDC, h ? h->getMinUC() : 0.0);
    });
}

void zkAxisManager::setUpSpiderAxisLabels()
{
    if (forEachAxis([&](zkAxisItem& axis, long) {
            axis.setUpSpiderAxisLabel(mCenterPointDC, mOvalRadiusDC);
        }))
        mDoRecalcBounds = true;
}

void zkAxisManager::setUpPolarAxisLabels()
{
    if (mAxes.empty())
        return;
    // Polar titles show angles relative to the first spoke, so its angle goes to each of them.
    const float a0 = mAxes[0]->getAngle();
    if (forEachAxis([&](zkAxisItem& axis, long) {
            axis.setUpPolarAxisLabel(mCenterPointDC, mOvalRadiusDC, a0, goClockwise());
        }))
        mDoRecalcBounds = true;
}

void zkAxisManager::setUpRadarAxisLabels(bool doShiftIntervalValues, short gridShape)
{
    if (mAxes.empty())
        return;
    const float factor = 1.01f;
    // Moves the titles out by one percent but by at least one unit: a radius of 50 becomes 51, a
    // radius of 200 becomes 202. The two rules meet at 100.
    const float radii[2] = {std::max(mOvalRadiusDC[0] + 1.0f, mOvalRadiusDC[0] * factor),
                            std::max(mOvalRadiusDC[1] + 1.0f, mOvalRadiusDC[1] * factor)};
    // Without shifting, each title sits at its own spoke, hence the offset of 0.
    if (!doShiftIntervalValues) {
        if (forEachAxis([&](zkAxisItem& axis, long) {
                axis.setUpRadarAxisLabel(mCenterPointDC, radii, 0.0f);
            }))
            mDoRecalcBounds = true;
        return;
    }
    size_t n = mAxes.size();
    // Shifted titles stand between a spoke and the next. The last spoke of a wedge has no next
    // one, so its title is removed and the loop ends one earlier.
    if (isWedge()) {
        mAxes.back()->deleteAxisLabel();
        --n;
    }
    for (size_t p = 0; p < n; ++p) {
        const double ap = getAxisAngle(static_cast<long>(p));
        // For the last spoke of a full circle p + 1 equals the number of axes, and getAxis() wraps
        // it round to the first spoke.
        const double aq = getAxisAngle(static_cast<long>(p) + 1);
        double d, offset;
        if (goClockwise()) {
            // The opening between the two spokes, taken in the drawing direction so that it comes
            // out positive. Half of it turns the title to the middle; in the other direction the
            // offset is negative. Between spokes at 288 and 0 degrees, clockwise, d is 72 and the
            // offset 36.
            d = zkMath::mod(aq - ap + zkMath::kPi200, zkMath::kPi200);
            offset = d / 2.0;
        } else {
            d = zkMath::mod(ap - aq + zkMath::kPi200, zkMath::kPi200);
            offset = -d / 2.0;
        }
        // A fresh copy for each spoke, so that the shortening below does not build up from one
        // spoke to the next.
        float r[2] = {radii[0], radii[1]};
        if (gridShape == kPolygonalGridShape) {
            // The middle of a polygon edge lies closer to the centre than its corners, by the
            // cosine of half the opening. With five spokes that is cos(36 degrees), about 0.81, so
            // a radius of 202 becomes about 163.
            const float c = static_cast<float>(zkMath::cos(d / 2.0));
            r[0] *= c;
            r[1] *= c;
        }
        mAxes[p]->setUpRadarAxisLabel(mCenterPointDC, r, static_cast<float>(offset));
        if (isAxisError(static_cast<long>(p)))
            return;
    }
    mDoRecalcBounds = true;
}

// ---------------------------------------------------------------- layers and bounds

void zkAxisManager::setUpLayer(zkLayerManager* layers)
{
    forEachAxis([&](zkAxisItem& axis, long) { axis.setUpLayer(layers); });
}

void zkAxisManager::reorderLayers(zkLayerManager* layers)
{
    if (!layers)
        return;
    const long o = layers->getCurrentObjectIndex();
    const long m = layers->getNumOfLayers();
    for (const auto& axis : mAxes) {
        // Only axes placed in front are moved; the others keep their layer order.
        if (axis->getAxisLocation() != zkAxisItem::kFront)
            continue;
        // Looked up anew for each axis, because moving an earlier layer shifts the indices of
        // others.
        const long i = layers->findLayerIndexByID(o, zkLayer_OLD::kAxis, axis->getAxisIndex());
        if (i == zkLayer_OLD::kUndefined)
            continue;
        // Looks upwards for the first layer that belongs to another object or holds series labels.
        // The axis must stay below it, so that it covers the series but not their labels.
        long j = i + 1;
        while (j < m && layers->getObjectIndex(j) == o &&
               layers->getTypeID(j) != zkLayer_OLD::kSeriesLabels)
            ++j;
        // No such layer was found, so the axis can go right to the top.
        if (j == m) {
            layers->bringLayerToFront(i);
            continue;
        }
        // Ends up directly below the layer that stopped the search. With the axis at 2, the
        // object's other layers at 3 and 4 and series labels at 5, j is 5 and the axis moves to 4.
        const short code = layers->moveLayer(i, j - 1);
        if (code != zkError::kNoError) {
            setError(code, std::wstring(kClassName) + L"/reorderLayers/1");
            return;
        }
    }
}

void zkAxisManager::getBounds(float* rect)
{
    // The union is worked out again only after a set-up step has raised the flag; otherwise the
    // stored rectangle is returned. A new method that moves or resizes parts of an axis has to
    // raise the flag too, or callers get the old bounds.
    if (mDoRecalcBounds) {
        // Resets the box before the loop, so that bounds from an earlier pass do not linger in the
        // union.
        zkRect::setUnionStart(mBounds);
        for (auto& axis : mAxes) {
            float r[4];
            axis->getBounds(r);
            zkRect::unionRect(mBounds, r, mBounds);
        }
        mDoRecalcBounds = false;
    }
    std::copy(mBounds, mBounds + 4, rect);
}

// ---------------------------------------------------------------- queries

zkAxisItem* zkAxisManager::getAxis(long p) const
{
    // Without axes there is nothing to wrap around to.
    if (mAxes.empty())
        return nullptr;
    // Wraps round, so with five axes position 5 is the first again. Loops that look at the next
    // spoke depend on this, and the getters that take a position inherit it.
    return mAxes[static_cast<uint32_t>(p) % mAxes.size()].get();
}

zkAxisItem* zkAxisManager::getXAxis() const { return mAxes.empty() ? nullptr : mAxes[0].get(); }

zkAxisItem* zkAxisManager::getYAxis() const
{
    // Null for a chart with a single axis, whereas getAxis(1) would wrap round to the first one.
    return mAxes.size() < 2 ? nullptr : mAxes[1].get();
}

zkLine2D_OLD* zkAxisManager::getAxisLine(long p) const
{
    zkAxisItem* axis = getAxis(p);
    return axis ? axis->getAxisLine() : nullptr;
}

zkAxisLabel* zkAxisManager::getAxisLabel(long p) const
{
    zkAxisItem* axis = getAxis(p);
    return axis ? axis->getAxisLabel() : nullptr;
}

zkAxisTickMarks* zkAxisManager::getMajorTickMarks(long p) const
{
    zkAxisItem* axis = getAxis(p);
    return axis ? axis->getMajorTickMarks() : nullptr;
}

zkAxisTickMarks* zkAxisManager::getMinorTickMarks(long p) const
{
    zkAxisItem* axis = getAxis(p);
    return axis ? axis->getMinorTickMarks() : nullptr;
}

zkAxisScaling* zkAxisManager::getXScaling() const
{
    // A null result here stands for a missing axis as well as for an axis without scaling.
    return getXAxis() ? getXAxis()->getScaling() : nullptr;
}

zkAxisScaling* zkAxisManager::getYScaling() const
{
    return getYAxis() ? getYAxis()->getScaling() : nullptr;
}

zkAxisScaling* zkAxisManager::getScaling(long p) const
{
    zkAxisItem* axis = getAxis(p);
    return axis ? axis->getScaling() : nullptr;
}

zkAxisScaling* zkAxisManager::getHScaling(long p) const
{
    zkAxisItem* axis = getAxis(p);
    return axis ? axis->getHScaling() : nullptr;
}

zkAxisScaling* zkAxisManager::getVScaling(long p) const
{
    zkAxisItem* axis = getAxis(p);
    return axis ? axis->getVScaling() : nullptr;
}

void zkAxisManager::getCenterPointDC(float* point) const
{
    point[0] = mCenterPointDC[0];
    point[1] = mCenterPointDC[1];
}

void zkAxisManager::getOvalRadiusDC(float* radii) const
{
    radii[0] = mOvalRadiusDC[0];
    radii[1] = mOvalRadiusDC[1];
}

double zkAxisManager::getMinUC(long p) const
{
    // Missing scalings read as 0 in these four getters, so a result of 0 does not prove that a
    // scaling exists.
    const zkAxisScaling* s = getScaling(p);
    return s ? s->getMinUC() : 0.0;
}

double zkAxisManager::getMaxUC(long p) const
{
    const zkAxisScaling* s = getScaling(p);
    return s ? s->getMaxUC() : 0.0;
}

float zkAxisManager::getMinDC(long p) const
{
    const zkAxisScaling* s = getScaling(p);
    return s ? s->getMinDC() : 0.0f;
}

float zkAxisManager::getMaxDC(long p) const
{
    const zkAxisScaling* s = getScaling(p);
    return s ? s->getMaxDC() : 0.0f;
}

// Extends the first axis's horizontal scaling in a straight line to the centre and returns the
// value there, which differs from the minimum when the axis starts away from the centre.
double zkAxisManager::getCenterValue() const
{
    const zkAxisScaling* scaling = getHScaling(0);
    if (scaling == nullptr)
        return 0.0;
    const double d0 = static_cast<double>(scaling->getMinDC()) - mCenterPointDC[0];
    const double d1 = static_cast<double>(scaling->getMaxDC()) - mCenterPointDC[0];
    // Both ends map to the same horizontal position, so there is no line to extend and the
    // division below would be by zero; the minimum stands in.
    if (zkMath::abs(d0 - d1) < zkMath::kEpsilon)
        return scaling->getMinUC();
    // Example with the centre at 100, the minimum 10 at 120 and the maximum 50 at 200: d0 = 20, d1
    // = 100, and (50 * 20 - 10 * 100) / (20 - 100) = 0.
    return (scaling->getMaxUC() * d0 - scaling->getMinUC() * d1) / (d0 - d1);
}

float zkAxisManager::getAxisAngle(long p) const
{
    const zkAxisItem* axis = getAxis(p);
    return axis ? axis->getAngle() : 0.0f;
}

// The turn from axis p to axis q in the direction of growing angles, below one full turn. From 350
// to 10 degrees it is 10 - 350 + 360 = 20, not -340.
float zkAxisManager::getAxisAngle(long p, long q) const
{
    return static_cast<float>(zkMath::mod(
        static_cast<double>(getAxisAngle(q)) - getAxisAngle(p) + zkMath::kPi200,
        zkMath::kPi200));
}

// Not brought back into one turn: between 350 and 10 degrees it gives 350 + 10 = 360, so compare
// it with other angles only after reducing it.
float zkAxisManager::getAxisMidAngle(long p, long q) const
{
    return getAxisAngle(p) + 0.5f * getAxisAngle(p, q);
}

void zkAxisManager::getAxisStartPointDC(long p, float* point) const
{
    // A missing axis or line gives the point 0, 0, so the output is filled in either way.
    const zkLine2D_OLD* line = getAxisLine(p);
    if (line)
        line->getP1(point);
    else
        point[0] = point[1] = 0.0f;
}

void zkAxisManager::getAxisEndPointDC(long p, float* point) const
{
    const zkLine2D_OLD* line = getAxisLine(p);
    if (line)
        line->getP2(point);
    else
        point[0] = point[1] = 0.0f;
}

// The sign of the arc only tells its direction, so -360 is a full circle just like 360.
bool zkAxisManager::isWedge() const { return zkMath::abs(mArcAngle) < 360.0f; }

// Decided by whether the first axis line starts away from the centre, not by the stored inner
// radius, so the axis lines must be set up first.
bool zkAxisManager::isDoughnut() const
{
    float start[2];
    getAxisStartPointDC(0, start);
    return !zkPoint::isEqual(start, mCenterPointDC);
}

long zkAxisManager::getNumOfMajorIntervals(long p) const
{
    // Counts for a missing axis or missing tick marks are 0, so loops over them simply do not run.
    const zkAxisTickMarks* t = getMajorTickMarks(p);
    return t ? t->getNumOfIntervals() : 0;
}

long zkAxisManager::getNumOfMinorIntervals(long p) const
{
    const zkAxisTickMarks* t = getMinorTickMarks(p);
    return t ? t->getNumOfIntervals() : 0;
}

long zkAxisManager::getNumOfMajorTickMarks(long p) const
{
    const zkAxisTickMarks* t = getMajorTickMarks(p);
    return t ? t->getNumOfTickMarks() : 0;
}

long zkAxisManager::getNumOfMinorTickMarks(long p) const
{
    const zkAxisTickMarks* t = getMinorTickMarks(p);
    return t ? t->getNumOfTickMarks() : 0;
}

long zkAxisManager::getNumOfRadialMinorIntervals(long p) const
{
    const zkAxisItem* axis = getAxis(p);
    return axis ? axis->getNumOfRadialMinorIntervals() : 0;
}

bool zkAxisManager::hasMajorTickMarks(long p) const
{
    const zkAxisItem* axis = getAxis(p);
    return axis && axis->hasMajorTickMarks();
}

bool zkAxisManager::hasMinorTickMarks(long p) const
{
    const zkAxisItem* axis = getAxis(p);
    return axis && axis->hasMinorTickMarks();
}

void zkAxisManager::getMajorTickMarkDC(long p, long k, float* point) const
{
    const zkAxisItem* axis = getAxis(p);
    if (axis)
        axis->getMajorTickMarkDC(k, point);
    else
        point[0] = point[1] = 0.0f;
}

void zkAxisManager::getMinorTickMarkDC(long p, long k, float* point) const
{
    const zkAxisItem* axis = getAxis(p);
    if (axis)
        axis->getMinorTickMarkDC(k, point);
    else
        point[0] = point[1] = 0.0f;
}

// Gives the rectangle around the oval that passes through tick k, using the scalings of the first
// axis only.
void zkAxisManager::getTickMarkFrameDC(bool major, long k, float* rect) const
{
    const zkAxisScaling* h = getHScaling(0);
    const zkAxisScaling* v = getVScaling(0);
    if (!h || !v) {
        rect[0] = rect[1] = rect[2] = rect[3] = 0.0f;
        return;
    }
    // The same value is mapped through both scalings, which gives the right end of the oval and
    // its upper end.
    const double value = major ? h->getMajorValueUC(k) : h->getMinorValueUC(k);
    const float x = h->mapValue(value);
    const float y = v->mapValue(value);
    // The opposite sides are mirrored at the centre: with the centre at 100 and x = 160 the left
    // side is 200 - 160 = 40.
    rect[0] = 2.0f * mCenterPointDC[0] - x;
    rect[1] = y;
    rect[2] = x;
    rect[3] = 2.0f * mCenterPointDC[1] - y;
}

void zkAxisManager::getMajorTickMarkFrameDC(long k, float* rect) const
{
    getTickMarkFrameDC(true, k, rect);
}

void zkAxisManager::getMinorTickMarkFrameDC(long k, float* rect) const
{
    getTickMarkFrameDC(false, k, rect);
}

// ---------------------------------------------------------------- mapping

float zkAxisManager::mapXValue(double v) const
{
    const zkAxisScaling* s = getXScaling();
    return s ? s->mapValue(v) : 0.0f;
}

float zkAxisManager::mapYValue(double v) const
{
    const zkAxisScaling* s = getYScaling();
    return s ? s->mapValue(v) : 0.0f;
}

void zkAxisManager::mapXValues(const std::vector<double>& values, std::vector<float>& out) const
{
    // Without a scaling the output still gets one 0 per value, so callers can index it like the
    // input.
    const zkAxisScaling* s = getXScaling();
    if (s)
        s->mapValues(values, out);
    else
        out.assign(values.size(), 0.0f);
}

void zkAxisManager::mapYValues(const std::vector<double>& values, std::vector<float>& out) const
{
    const zkAxisScaling* s = getYScaling();
    if (s)
        s->mapValues(values, out);
    else
        out.assign(values.size(), 0.0f);
}

void zkAxisManager::mapCartesianToPolarValue(double x, double y, float* point,
                                             double centreValue) const
{
    // The first axis does the mapping, as the spokes of a polar chart share their scaling.
    const zkAxisItem* axis = getAxis(0);
    if (axis)
        axis->mapCartesianToPolarValue(x, y, point, centreValue);
    else
        point[0] = point[1] = 0.0f;
}

void zkAxisManager::mapPolarValue(double angle, double value, float* point,
                                  double centreValue) const
{
    const zkAxisItem* axis = getAxis(0);
    if (axis)
        axis->mapPolarValue(value, angle, point, centreValue);
    else
        point[0] = point[1] = 0.0f;
}

void zkAxisManager::mapPolarValue(long p, double value, float* point, double centreValue) const
{
    // Here the axis's own angle gives the direction, so only the value is passed on.
    const zkAxisItem* axis = getAxis(p);
    if (axis)
        axis->mapPolarValue(value, point, centreValue);
    else
        point[0] = point[1] = 0.0f;
}

// ---------------------------------------------------------------- errors

bool zkAxisManager::isAxisError(long p)
{
    // Unlike getAxis() this does not wrap: a position outside the list reports no error instead of
    // checking some other axis.
    if (p < 0 || p >= getNumOfAxes())
        return false;
    return takeErrorOf(mAxes[static_cast<size_t>(p)].get());
}

bool zkAxisManager::isInputAxisError(long p)
{
    if (p < 0 || p >= getNumOfInputAxes())
        return false;
    return takeErrorOf(mInputAxes[static_cast<size_t>(p)].get());
}

// The emptiness test keeps this usable before any axes exist; it then reports no error.
bool zkAxisManager::isXAxisError() { return !mAxes.empty() && isAxisError(0); }

bool zkAxisManager::isYAxisError() { return mAxes.size() > 1 && isAxisError(1); }

void zkAxisManager::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    // Nothing is written, for the axes below either, when the frame is not active.
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool  isHorizontal:", mIsHorizontal);
    zkLogFile::write(L"float centerPointDC[2]:", mCenterPointDC[0], mCenterPointDC[1]);
    zkLogFile::write(L"float ovalRadiusDC[2]:", mOvalRadiusDC[0], mOvalRadiusDC[1]);
    zkLogFile::write(L"float innerRadiusPercent:", mInnerRadiusPercent);
    zkLogFile::write(L"float startAngle:", mStartAngle);
    zkLogFile::write(L"float arcAngle:", mArcAngle);
    zkLogFile::write(L"long numOfAxes:", getNumOfAxes());
    for (const auto& axis : mAxes)
        axis->dump(frame.getSubLevel(), frame.getPath());
    zkLogFile::write(L"long numOfInputAxes:", getNumOfInputAxes());
    for (const auto& axis : mInputAxes)
        axis->dump(frame.getSubLevel(), frame.getPath());
    for (long index : mScalingAxisIndices)
        zkLogFile::write(L"vector<long> scalingAxisIndices:", index);
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}

void zkAxisManager::deleteAxes()
{
    // The list owns its items, so clearing it destroys them, and pointers handed out by the
    // getters become invalid.
    mAxes.clear();
}

void zkAxisManager::deleteInputAxes()
{
    // Leaves getInputAxis() returning null until a new input axis is created.
    mInputAxes.clear();
}
