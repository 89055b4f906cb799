/*
 * Holds one chart axis, with its line, title, tick marks and scalings, and turns it into a layer
 * for drawing. Statements or a copy fill the parts; then the scaling is set up first, the axis
 * line and tick marks follow from it, and the title is placed last because it is measured against
 * them. Round charts derive a horizontal and a vertical scaling from the plain one. Parts are
 * created on demand, and an error found in a part is taken over by the item, which ends the step.
 */
#include "zkAxisItem.h"

#include "zkAssign.h"
#include "zkAxisLabel.h"
#include "zkAxisScaling.h"
#include "zkAxisTickMarks.h"
#include "zkBaseChartDepthInfo.h"
#include "zkBaseChartParameters.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkRect.h"
#include "zkString_v3.h"
#include "zkStroke_OLD.h"

#include <algorithm>
#include <new>
#include <utility>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

const long zkAxisItem::kDefaultAxisIndex = zkChart::kAllAxisIndices;
const short zkAxisItem::kDefaultAxisType = zkDataConstants::kUndefined;

namespace {

// Creates a part of the item, or none; true when it was made.
template <class T, class... Args>
bool make(std::unique_ptr<T>& part, Args&&... args)
{
    // The old part is deleted before the new one is built, so the arguments must not refer to it.
    part.reset();
    try {
        part = std::make_unique<T>(std::forward<Args>(args)...);
        return true;
    } catch (...) {
        part.reset();
        return false;
    }
}

} // namespace

zkAxisItem::zkAxisItem(const zkUserSettings* settings)
    : mUserSettings(settings), mDepthInfo(nullptr), mAxisIndex(kDefaultAxisIndex),
      mAxisType(kDefaultAxisType), mDoRelocateAxis(false), mAxisLocation(kDefaultAxisLocation),
      mMirrorConstant(kDefaultMirrorConstant), mPhi(0.0f), mNumOfRadialMinorIntervals(1),
      mDoRecalcBounds(true), mBounds{0, 0, 0, 0}
{
    if (!isError())
        setDefaults();
    // A constructor cannot answer an error, so a failed part becomes an exception and no
    // half-built item reaches the caller.
    if (isError())
        throw std::bad_alloc();
}

// Copies through set(), so a null source gives an item with default values and null user settings.
zkAxisItem::zkAxisItem(const zkAxisItem* source)
    : mUserSettings(source ? source->mUserSettings : nullptr), mDepthInfo(nullptr),
      mAxisIndex(kDefaultAxisIndex), mAxisType(kDefaultAxisType), mDoRelocateAxis(false),
      mAxisLocation(kDefaultAxisLocation), mMirrorConstant(kDefaultMirrorConstant), mPhi(0.0f),
      mNumOfRadialMinorIntervals(1), mDoRecalcBounds(true), mBounds{0, 0, 0, 0}
{
    if (!isError())
        set(source);
    if (isError())
        throw std::bad_alloc();
}

zkAxisItem::~zkAxisItem() = default;

// Builds the text as class/operation/number. The number separates the ways an operation can fail:
// a failed copy in createScaling ends in "/createScaling/2", a failed plain creation in
// "/createScaling/1".
void zkAxisItem::outOfMemory(const wchar_t* operation, int number)
{
    setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/" + operation + L"/" +
                                        std::to_wstring(number));
}

// Hands a part's error to the item and answers true, so that callers can test and return in one
// step. An absent part counts as having no error.
template <class Part>
bool zkAxisItem::takeErrorOf(const Part* part)
{
    if (part && part->isError()) {
        setError(part->getError());
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- parts

template <class Part, class... Args>
void zkAxisItem::createPart(std::unique_ptr<Part>& part, const wchar_t* operation, Args&&... args)
{
    if (!make(part, std::forward<Args>(args)...))
        outOfMemory(operation, 1);
}

// A null source leaves the part absent.
template <class Part>
void zkAxisItem::copyPart(std::unique_ptr<Part>& part, const wchar_t* operation, const Part* source)
{
    // The reset comes before the source is read, so the source must belong to another item or be
    // another part, never the very part being replaced.
    part.reset();
    if (source && !make(part, source))
        outOfMemory(operation, 2);
}

void zkAxisItem::createAxisLine()
{
    createPart(mAxisLine, L"createAxisLine", mUserSettings);
}

void zkAxisItem::createAxisLine(const zkLine2D_OLD* source)
{
    copyPart(mAxisLine, L"createAxisLine", source);
}

void zkAxisItem::createAxisLabel()
{
    createPart(mAxisLabel, L"createAxisLabel", mUserSettings);
}

void zkAxisItem::createAxisLabel(const zkAxisLabel* source)
{
    copyPart(mAxisLabel, L"createAxisLabel", source);
}

void zkAxisItem::createMajorTickMarks()
{
    // Major and minor marks share one class; the order given here is what tells the two sets
    // apart.
    createPart(mMajorTickMarks, L"createMajorTickMarks", mUserSettings, zkAxisScaling::kMajor);
}

void zkAxisItem::createMajorTickMarks(const zkAxisTickMarks* source)
{
    copyPart(mMajorTickMarks, L"createMajorTickMarks", source);
}

void zkAxisItem::createMinorTickMarks()
{
    createPart(mMinorTickMarks, L"createMinorTickMarks", mUserSettings, zkAxisScaling::kMinor);
}

void zkAxisItem::createMinorTickMarks(const zkAxisTickMarks* source)
{
    copyPart(mMinorTickMarks, L"createMinorTickMarks", source);
}

void zkAxisItem::createScaling()
{
    createPart(mScaling, L"createScaling", mUserSettings);
}

void zkAxisItem::createScaling(const zkAxisScaling* source)
{
    copyPart(mScaling, L"createScaling", source);
}

void zkAxisItem::createHScaling()
{
    createPart(mHScaling, L"createHScaling", mUserSettings);
}

void zkAxisItem::createVScaling()
{
    createPart(mVScaling, L"createVScaling", mUserSettings);
}

// True means failure. An error that was already pending on the item also gives true.
bool zkAxisItem::setScaling(const zkAxisScaling* source)
{
    createScaling(source);
    return isError();
}

// Builds a new scaling from the item's settings and then fills it, whereas createScaling copies
// the source while constructing. A null source therefore still leaves a scaling behind, and the
// source must not be mHScaling itself, which is deleted first.
void zkAxisItem::setHScaling(const zkAxisScaling* source)
{
    createHScaling();
    if (isError())
        return;
    mHScaling->set(source);
    takeErrorOf(mHScaling.get());
}

void zkAxisItem::setVScaling(const zkAxisScaling* source)
{
    createVScaling();
    if (isError())
        return;
    mVScaling->set(source);
    takeErrorOf(mVScaling.get());
}

// A new line is made before the copy, so nothing of the old one survives. The setters of the label
// and of both tick mark sets work the same way.
void zkAxisItem::setAxisLine(const zkLine2D_OLD* source)
{
    createAxisLine();
    if (!isError())
        mAxisLine->set(source);
}

void zkAxisItem::setAxisLabel(const zkAxisLabel* source)
{
    createAxisLabel();
    if (!isError())
        mAxisLabel->set(source);
}

void zkAxisItem::setMajorTickMarks(const zkAxisTickMarks* source)
{
    createMajorTickMarks();
    if (!isError())
        mMajorTickMarks->set(source);
}

void zkAxisItem::setMinorTickMarks(const zkAxisTickMarks* source)
{
    createMinorTickMarks();
    if (!isError())
        mMinorTickMarks->set(source);
}

// ---------------------------------------------------------------- defaults and copies

void zkAxisItem::setDefaults()
{
    // Makes just the line, the major tick marks and the scaling. The title, the minor tick marks
    // and the two derived scalings are not touched, so a new item starts without them and gets
    // them when a statement or a set-up step needs them.
    mDoRecalcBounds = true;
    mAxisIndex = kDefaultAxisIndex;
    mAxisType = kDefaultAxisType;
    mAxisLocation = kDefaultAxisLocation;
    mDoRelocateAxis = kDefaultDoRelocateAxis;
    mMirrorConstant = kDefaultMirrorConstant;
    mPhi = 0.0f;
    mNumOfRadialMinorIntervals = 1;
    createAxisLine();
    if (isError())
        return;
    createMajorTickMarks();
    if (isError())
        return;
    createScaling();
}

void zkAxisItem::set(const zkAxisItem* source)
{
    if (!source) {
        setDefaults();
        return;
    }
    // The settings must be taken over before the parts, because createAxisLabel, setHScaling and
    // setVScaling build new parts from mUserSettings.
    mUserSettings = source->mUserSettings;
    // Just the pointer is copied: both items then refer to the same depth info.
    mDepthInfo = source->mDepthInfo;
    mAxisIndex = source->mAxisIndex;
    mAxisType = source->mAxisType;
    mDoRelocateAxis = source->mDoRelocateAxis;
    mAxisLocation = source->mAxisLocation;
    mMirrorConstant = source->mMirrorConstant;
    createAxisLine(source->mAxisLine.get());
    // Two different failures are caught: isError sees a part that could not be made, takeErrorOf
    // one that was made but carries an error. Either way the item stays partly copied with its
    // error set.
    if (isError() || takeErrorOf(mAxisLine.get()))
        return;
    if (!source->mAxisLabel) {
        mAxisLabel.reset();
    } else {
        // An existing title is kept and overwritten through set(), while the line and the tick
        // marks are replaced by new objects.
        if (!mAxisLabel)
            createAxisLabel();
        if (isError())
            return;
        mAxisLabel->set(source->mAxisLabel.get());
        if (takeErrorOf(mAxisLabel.get()))
            return;
    }
    createMajorTickMarks(source->mMajorTickMarks.get());
    if (isError() || takeErrorOf(mMajorTickMarks.get()))
        return;
    createMinorTickMarks(source->mMinorTickMarks.get());
    if (isError() || takeErrorOf(mMinorTickMarks.get()))
        return;
    createScaling(source->mScaling.get());
    if (isError() || takeErrorOf(mScaling.get()))
        return;
    // Absence is copied as absence. The test is needed since setHScaling would create a scaling
    // even for a null source.
    if (!source->mHScaling)
        mHScaling.reset();
    else
        setHScaling(source->mHScaling.get());
    if (isError())
        return;
    if (!source->mVScaling)
        mVScaling.reset();
    else
        setVScaling(source->mVScaling.get());
    if (isError())
        return;
    mPhi = source->mPhi;
    mNumOfRadialMinorIntervals = source->mNumOfRadialMinorIntervals;
    // Rectangle and flag travel together, so a copy of an item with fresh bounds answers them
    // without computing them again.
    std::copy(source->mBounds, source->mBounds + 4, mBounds);
    mDoRecalcBounds = source->mDoRecalcBounds;
}

// ---------------------------------------------------------------- statements

// A part missing from a copied item is made first, as setDefaults would have.
template <class Part>
void zkAxisItem::passOn(std::unique_ptr<Part>& part, void (zkAxisItem::*create)(), zkAssign* a)
{
    if (!part)
        (this->*create)();
    // Also stops when an earlier statement left an error, so the part does not see further
    // statements after a failure.
    if (isError())
        return;
    part->assign(a);
    takeErrorOf(part.get());
}

void zkAxisItem::assign(zkAssign* a)
{
    // Remembered here and put back at the end, so the caller finds the argument offset unchanged
    // whatever a part did with it. The cases leave by break, not by return, to reach that last
    // line.
    const long o = a->getArgumentOffset();
    switch (a->getFnIndex()) {
    case zkFunction::kScaling:
        passOn(mScaling, &zkAxisItem::createScaling, a);
        break;
    // The options go to assignOptions instead of assign, which is why passOn cannot be used here.
    case zkFunction::kScalingOptions:
        if (!mScaling)
            createScaling();
        if (!isError())
            mScaling->assignOptions(a);
        break;
    case zkFunction::kAxisLine:
        passOn(mAxisLine, &zkAxisItem::createAxisLine, a);
        break;
    // Tick label statements belong to the tick marks, which receive the whole statement and tell
    // the five kinds apart themselves. The title has its own group of statements further down.
    case zkFunction::kAxisMajorTicks:
    case zkFunction::kAxisMajorTickLabelTexts:
    case zkFunction::kAxisMajorTickLabelStyle:
    case zkFunction::kAxisMajorTickLabelBackground:
    case zkFunction::kAxisMajorTickLabelOptions:
        passOn(mMajorTickMarks, &zkAxisItem::createMajorTickMarks, a);
        break;
    case zkFunction::kAxisMinorTicks:
    case zkFunction::kAxisMinorTickLabelTexts:
    case zkFunction::kAxisMinorTickLabelStyle:
    case zkFunction::kAxisMinorTickLabelBackground:
    case zkFunction::kAxisMinorTickLabelOptions:
        passOn(mMinorTickMarks, &zkAxisItem::createMinorTickMarks, a);
        break;
    case zkFunction::kAxisLabelText:
    case zkFunction::kAxisLabelStyle:
    case zkFunction::kAxisLabelBackground:
    case zkFunction::kAxisLabelOptions:
        passOn(mAxisLabel, &zkAxisItem::createAxisLabel, a);
        break;
    case zkFunction::kAxisOptions:
        // Three consecutive arguments starting at the offset, each with its own default.
        mAxisLocation = a->getShort(o, kDefaultAxisLocation);
        mDoRelocateAxis = a->getBoolean(o + 1, kDefaultDoRelocateAxis);
        mMirrorConstant = a->getShort(o + 2, kDefaultMirrorConstant);
        break;
    default:
        break;
    }
    a->setArgumentOffset(o);
}

// ---------------------------------------------------------------- scalings

long zkAxisItem::calculateMaxNumOfIntervals(double minValue, double maxValue,
                                            float length) const
{
    switch (mAxisType) {
    case zkDataConstants::kInterval: {
        // Counts both ends: the categories 1 to 10 give 9 + 1 = 10.
        const double n = zkMath::abs(maxValue - minValue) + 1.0;
        // For an axis turned by less than 0.01745 radians, about one degree, each interval needs
        // 12 units of length. Ten categories fit as ten intervals on a length of 200, but on 100
        // the answer is 100 / 12, cut to 8.
        if (zkMath::abs(mPhi) < 0.01745f) {
            if (n * 12.0 < length)
                return static_cast<long>(n);
            return std::max(1L, static_cast<long>(length / 12.0f));
        }
        // On a turned axis the room per interval grows with d. With n = 10 and d = 2 the intervals
        // need 100 units; a length of 80 leaves 80 / 2 / 5 = 8.
        const double d = static_cast<double>(zkMath::exponent(n) + 1);
        if (n * d * 5.0 < length)
            return static_cast<long>(n);
        return std::max(1L, static_cast<long>(length / d / 5.0));
    }
    case zkDataConstants::kNumber:
        return std::max(1L, static_cast<long>(length / kMaxNumOfNumberIntervals));
    case zkDataConstants::kDateTime:
        // A date-time axis is granted at least 25 intervals however short it is; the other types
        // may go down to 1.
        return std::max(25L, static_cast<long>(length / kMaxNumOfDateTimeIntervals));
    default:
        // An axis whose type is not one of the three above, such as the undefined default, gets no
        // intervals.
        return 0;
    }
}

void zkAxisItem::setUpCartesianScaling(const float* plotRect, bool horizontal, double minValue,
                                       double maxValue, bool oneIntervalPerCategory,
                                       bool isBarOrAreaDateTimeChart, bool hasDateComponents,
                                       bool hasTimeComponents, short chartID)
{
    // The plot rectangle is left, top, right, bottom, so a horizontal axis uses elements 0 and 2
    // and a vertical one 1 and 3.
    const float lo = horizontal ? plotRect[0] : plotRect[1];
    const float hi = horizontal ? plotRect[2] : plotRect[3];
    const float length = hi - lo;
    // Also catches an inverted rectangle, whose length is negative. The text names the public
    // method that was called, not this shared one.
    if (length < 1.0f) {
        setError(zkError::kScalingError,
                 std::wstring(kClassName) + (horizontal ? L"/setUpHScaling/1" : L"/setUpVScaling/1"));
        return;
    }
    if (!mScaling)
        createScaling();
    if (isError())
        return;
    long n;
    // One interval per category ignores the available room: categories 1 to 50 give 50 intervals
    // even where calculateMaxNumOfIntervals would cut the number down.
    if (oneIntervalPerCategory && mAxisType == zkDataConstants::kInterval)
        n = static_cast<long>(zkMath::abs(maxValue - minValue)) + 1;
    else
        n = calculateMaxNumOfIntervals(minValue, maxValue, length);
    // Categories are whole numbers, so tick marks between them would have no meaning.
    if (mAxisType == zkDataConstants::kInterval)
        mScaling->setUseIntegersOnly(true);
    mScaling->setMaxNumOfMajorIntervals(n);
    mScaling->setMinDC(lo);
    mScaling->setMaxDC(hi);
    if (mAxisType == zkDataConstants::kDateTime) {
        mScaling->setIsBarOrAreaDateTimeChart(isBarOrAreaDateTimeChart);
        mScaling->setHasDateComponents(hasDateComponents);
        mScaling->setHasTimeComponents(hasTimeComponents);
        // Date-time limits are converted with toDecimal before the scaling sees them; the other
        // types pass unchanged.
        mScaling->setMinDataUC(zkDateTime_OLD::toDecimal(minValue));
        mScaling->setMaxDataUC(zkDateTime_OLD::toDecimal(maxValue));
    } else {
        mScaling->setMinDataUC(minValue);
        mScaling->setMaxDataUC(maxValue);
    }
    // Must come last: the limits, the interval count and the flags set above are its input.
    mScaling->setUp(chartID, mAxisType);
    takeErrorOf(mScaling.get());
}

void zkAxisItem::setUpHScaling(const float* plotRect, double minValue, double maxValue,
                               bool oneIntervalPerCategory, bool isBarOrAreaDateTimeChart,
                               bool hasDateComponents, bool hasTimeComponents, short chartID)
{
    setUpCartesianScaling(plotRect, true, minValue, maxValue, oneIntervalPerCategory,
                          isBarOrAreaDateTimeChart, hasDateComponents, hasTimeComponents,
                          chartID);
}

void zkAxisItem::setUpVScaling(const float* plotRect, double minValue, double maxValue,
                               bool oneIntervalPerCategory, bool isBarOrAreaDateTimeChart,
                               bool hasDateComponents, bool hasTimeComponents, short chartID)
{
    setUpCartesianScaling(plotRect, false, minValue, maxValue, oneIntervalPerCategory,
                          isBarOrAreaDateTimeChart, hasDateComponents, hasTimeComponents,
                          chartID);
}

void zkAxisItem::setUpOvalScaling(const wchar_t* operation, const float* centre,
                                  const float* radii, double innerRadiusPercent,
                                  double minValue, double maxValue, bool hasDateComponents,
                                  bool hasTimeComponents, short chartID)
{
    // mScaling carries the options from the statements. It is copied to the horizontal scaling,
    // which is set up along the right-hand radius; the vertical scaling is copied from that
    // result, and finally mScaling takes the result back.
    if (!mScaling)
        createScaling();
    if (isError())
        return;
    setHScaling(mScaling.get());
    if (isError())
        return;
    if (mAxisType == zkDataConstants::kDateTime) {
        mHScaling->setHasDateComponents(hasDateComponents);
        mHScaling->setHasTimeComponents(hasTimeComponents);
        mHScaling->setMinDataUC(zkDateTime_OLD::toDecimal(minValue));
        mHScaling->setMaxDataUC(zkDateTime_OLD::toDecimal(maxValue));
    } else {
        mHScaling->setMinDataUC(minValue);
        mHScaling->setMaxDataUC(maxValue);
    }
    const float cx = centre[0], cy = centre[1], rx = radii[0], ry = radii[1];
    mHScaling->setMaxDC(cx + rx);
    // The scaling begins at the edge of the hole: with cx = 100, rx = 50 and an inner radius of 20
    // percent it runs from 110 to 150.
    mHScaling->setMinDC(static_cast<float>(cx + static_cast<double>(rx) * innerRadiusPercent * 0.01));
    // Limits fixed in advance replace the data range for counting the intervals; the data limits
    // handed over above stay as they are.
    const double lo = mHScaling->getHasPredefinedMinUC() ? mHScaling->getMinUC() : minValue;
    const double hi = mHScaling->getHasPredefinedMaxUC() ? mHScaling->getMaxUC() : maxValue;
    float length = mHScaling->getMaxDC() - mHScaling->getMinDC();
    // In a flat oval the vertical radius is the tighter one, so the length is reduced to it: 40
    // units with rx = 50 and ry = 25 count as 20. The division happens when rx is the larger
    // radius, so for radii that are not negative rx cannot be zero here.
    if (ry < rx)
        length *= ry / rx;
    if (length < 1.0f) {
        setError(zkError::kScalingError, std::wstring(kClassName) + L"/" + operation + L"/1");
        return;
    }
    mHScaling->setMaxNumOfMajorIntervals(calculateMaxNumOfIntervals(lo, hi, length));
    mHScaling->setUp(chartID, mAxisType);
    if (takeErrorOf(mHScaling.get()))
        return;
    // Copied after setUp, so that both directions share the same limits and intervals and differ
    // just in their device range.
    setVScaling(mHScaling.get());
    if (isError())
        return;
    // Covers the radius above the centre: cy = 100, ry = 50 and 20 percent give 50 to 90. Values
    // must grow away from the centre, towards the smaller y, hence the swap. The factor is
    // recalculated after it because range and direction have changed.
    mVScaling->setMinDC(cy - ry);
    mVScaling->setMaxDC(static_cast<float>(cy - static_cast<double>(ry) * innerRadiusPercent * 0.01));
    mVScaling->swapScalingDirection();
    mVScaling->calculateScalingFactor();
    if (takeErrorOf(mVScaling.get()))
        return;
    // Code that reads mScaling, such as getDoReverseScaling, then works with the same values as
    // the two derived scalings.
    mScaling->set(mHScaling.get());
    takeErrorOf(mScaling.get());
}

// Polar and radar axes share one computation; just the operation name in the error text differs.
void zkAxisItem::setUpPolarScaling(const float* centre, const float* radii,
                                   double innerRadiusPercent, double minValue, double maxValue,
                                   bool hasDateComponents, bool hasTimeComponents, short chartID)
{
    setUpOvalScaling(L"setUpPolarScaling", centre, radii, innerRadiusPercent, minValue,
                     maxValue, hasDateComponents, hasTimeComponents, chartID);
}

void zkAxisItem::setUpRadarScaling(const float* centre, const float* radii,
                                   double innerRadiusPercent, double minValue, double maxValue,
                                   bool hasDateComponents, bool hasTimeComponents, short chartID)
{
    setUpOvalScaling(L"setUpRadarScaling", centre, radii, innerRadiusPercent, minValue,
                     maxValue, hasDateComponents, hasTimeComponents, chartID);
}

// A spider axis has a scaling of its own, from the centre to the oval, without a hole.
void zkAxisItem::setUpSpiderScaling(const float* centre, const float* radii, double minValue,
                                    double maxValue, bool hasDateComponents,
                                    bool hasTimeComponents, short chartID)
{
    setUpOvalScaling(L"setUpSpiderScaling", centre, radii, 0.0, minValue, maxValue,
                     hasDateComponents, hasTimeComponents, chartID);
}

// ---------------------------------------------------------------- axis lines

void zkAxisItem::setUpCartesianAxisLine(const float* r)
{
    // Set before the early return, as the tick marks and the title move with the plot even when
    // there is no line.
    mDoRecalcBounds = true;
    if (!mAxisLine)
        return;
    // Reversing swaps the end points, so the line runs with its scaling: between 10 and 110 an X
    // axis has P1 at 10, or at 110 when reversed.
    const bool reversed = getDoReverseScaling();
    if (mAxisIndex == zkChart::kXAxisIndex) {
        // A relocated X axis moves from element 3 of the plot rectangle to element 1, the opposite
        // edge; a Y axis moves from element 0 to element 2.
        const float y = mDoRelocateAxis ? r[1] : r[3];
        mAxisLine->setP1(reversed ? r[2] : r[0], y);
        mAxisLine->setP2(reversed ? r[0] : r[2], y);
    } else if (mAxisIndex == zkChart::kYAxisIndex) {
        const float x = mDoRelocateAxis ? r[2] : r[0];
        mAxisLine->setP1(x, reversed ? r[3] : r[1]);
        mAxisLine->setP2(x, reversed ? r[1] : r[3]);
    } else {
        // Any other index has no Cartesian line, so it shrinks to a point and keeps no stale
        // position.
        mAxisLine->setP1(0.0f, 0.0f);
        mAxisLine->setP2(0.0f, 0.0f);
    }
}

void zkAxisItem::setUpPolarAxisLine(double c)
{
    mDoRecalcBounds = true;
    // Both derived scalings come from the polar, radar or spider set-up, which has to run first;
    // without them the line keeps its old end points.
    if (!mAxisLine || !mHScaling || !mVScaling)
        return;
    // The angle is measured from the vertical, hence the sine for x and the cosine for y. With c =
    // 0, limits 0 and 10 and an angle of 0, the ends are (0, 0) and (0, 10) before they are mapped
    // to the device.
    const double s = zkMath::sin(mPhi), co = zkMath::cos(mPhi);
    const double d1 = mHScaling->getMinUC() - c;
    const double d2 = mHScaling->getMaxUC() - c;
    mAxisLine->setP1(mHScaling->mapValue(c + d1 * s), mVScaling->mapValue(c + d1 * co));
    mAxisLine->setP2(mHScaling->mapValue(c + d2 * s), mVScaling->mapValue(c + d2 * co));
}

// Decides whether the line counts at all. The layer, the bounds and the room left for the title
// ask it, so a hidden or fully transparent line neither draws nor takes space.
bool zkAxisItem::hasAxisLine() const
{
    if (!mAxisLine || !mAxisLine->getIsVisible() || !mAxisLine->hasStroke() ||
        !mAxisLine->hasBorder())
        return false;
    const zkStroke_OLD* stroke = mAxisLine->getBorderStroke();
    const zkPaint_OLD* paint = mAxisLine->getBorderPaint();
    return stroke && stroke->isVisible() && paint && !paint->isTransparent();
}

// Answers the stroke width even for a line that hasAxisLine rejects; callers that care about
// visibility must ask both.
float zkAxisItem::getAxisWidth() const
{
    if (!mAxisLine || !mAxisLine->getBorderStroke())
        return 0.0f;
    return mAxisLine->getBorderStroke()->getLineWidth();
}

bool zkAxisItem::getDoReverseScaling() const
{
    return mScaling ? mScaling->getDoReverseScaling() : false;
}

// ---------------------------------------------------------------- tick marks

short zkAxisItem::dateTimeLabelOption(short unit, short chartID) const
{
    // The callers must have checked mScaling. The answer, 0 or 1, goes to the tick marks as their
    // label option.
    const bool dates = mScaling->getHasDateComponents();
    const bool times = mScaling->getHasTimeComponents();
    const long increment = mScaling->getYearIncrement();
    if (dates && times) {
        // With dates and times together, units of a day or longer answer 1 and finer ones 0. Years
        // count when they advance one at a time: a step of 5 years gives 0, a step of 1 gives 1.
        const bool whole = (unit == zkAxisScaling::kYear && increment <= 1) ||
                           unit == zkAxisScaling::kQuarter || unit == zkAxisScaling::kMonth ||
                           unit == zkAxisScaling::kWeek || unit == zkAxisScaling::kDay;
        return whole ? 1 : 0;
    }
    if (times)
        return 0;
    if (unit == zkAxisScaling::kYear && increment >= 2)
        return 0;
    // For pure dates a daily unit answers 1 on these chart kinds and 0 on the others, while a
    // monthly unit answers 1 on both.
    const bool barLike = chartID == zkChart::kBarChart1D || chartID == zkChart::kBarChart2D ||
                         chartID == zkChart::kHighLowChart2D ||
                         chartID == zkChart::kCandlestickChart2D ||
                         chartID == zkChart::kGanttChart;
    if (!barLike && unit == zkAxisScaling::kDay)
        return 0;
    return 1;
}

void zkAxisItem::setUpTickMarkSet(std::unique_ptr<zkAxisTickMarks>& marks, short labelOption, bool labelFlag,
                                  const zkBaseChartDepthInfo* depthInfo)
{
    // The order is fixed: values first, then positions from the scaling and the axis line, then
    // the lines drawn at those positions. Each step is skipped once an earlier one has failed. The
    // marks and mScaling must exist.
    marks->storeScalingValues(mAxisIndex, mAxisType, mScaling.get(), labelOption, labelFlag);
    if (takeErrorOf(marks.get()))
        return;
    marks->setUpCartesianPositions(static_cast<short>(mAxisIndex), mDoRelocateAxis, mAxisType,
                                   mScaling.get(), mAxisLine.get(), depthInfo);
    if (takeErrorOf(marks.get()))
        return;
    marks->setUpCartesianLines(static_cast<short>(mAxisIndex), mDoRelocateAxis);
    takeErrorOf(marks.get());
}

void zkAxisItem::setUpCartesianTickMarks(const zkBaseChartParameters* params,
                                         const zkBaseChartDepthInfo* depthInfo)
{
    if (!mScaling)
        return;
    // Without parameters the chart ID is 0 and the values are not shifted.
    const short chartID = params ? params->getChartID() : 0;
    const bool shift = params ? params->getDoShiftIntervalValues() : false;
    for (short order : {zkAxisScaling::kMajor, zkAxisScaling::kMinor}) {
        const bool major = order == zkAxisScaling::kMajor;
        std::unique_ptr<zkAxisTickMarks>& marks = major ? mMajorTickMarks : mMinorTickMarks;
        // Marks without a matching scaling are deleted, so that ticks from an earlier set-up
        // cannot show. Missing major marks do not keep the minor ones from being set up.
        if (!(major ? mScaling->hasMajorScaling() : mScaling->hasMinorScaling())) {
            marks.reset();
            if (major)
                continue;
            return;
        }
        if (!marks) {
            if (major)
                createMajorTickMarks();
            else
                createMinorTickMarks();
            if (isError())
                return;
        }
        short labelOption = 0;
        bool labelFlag = false;
        if (mAxisType == zkDataConstants::kInterval) {
            labelFlag = shift;
            // Both orders get the shift flag, but the label option is set for the major marks
            // alone.
            labelOption = major && shift ? 1 : 0;
            if (chartID == zkChart::kBarChart2D)
                mScaling->setUseIntegersOnly(true);
        } else if (mAxisType == zkDataConstants::kDateTime) {
            // Each order is judged by its own base unit, so major marks by month and minor marks
            // by day can end up with different options.
            labelOption = dateTimeLabelOption(
                major ? mScaling->getMajorScalingBase() : mScaling->getMinorScalingBase(),
                chartID);
        }
        setUpTickMarkSet(marks, labelOption, labelFlag, depthInfo);
        if (isError())
            return;
    }
}

void zkAxisItem::setUpHistogramTickMarks(const zkBaseChartParameters* params,
                                         const zkBaseChartDepthInfo* depthInfo,
                                         const std::vector<double>& categories,
                                         const std::vector<long>& sortIndices, bool doCountData,
                                         bool doIncludeEnds, bool doMoveHigher,
                                         bool doKeepRangeEnd)
{
    if (!mScaling)
        return;
    short labelOption = 0;
    bool labelFlag = false;
    if (mAxisType == zkDataConstants::kInterval) {
        labelFlag = params ? params->getDoShiftIntervalValues() : false;
        labelOption = labelFlag && mMajorTickMarks ? 1 : 0;
    }
    // A scaling without major intervals skips this block but does not return, because the minor
    // marks below are independent of it.
    if (!mScaling->hasMajorScaling()) {
        mMajorTickMarks.reset();
    } else {
        if (!mMajorTickMarks)
            createMajorTickMarks();
        if (isError())
            return;
        zkAxisTickMarks* marks = mMajorTickMarks.get();
        marks->storeScalingValues(mAxisIndex, mAxisType, mScaling.get(), labelOption, labelFlag);
        if (takeErrorOf(marks))
            return;
        // The major marks of a histogram follow the given categories rather than the regular steps
        // of the scaling, so the categories must be stored before the positions are calculated.
        marks->storeCategoryValues(categories, doIncludeEnds);
        if (takeErrorOf(marks))
            return;
        marks->setUpHistogramPositions(static_cast<short>(mAxisIndex), mDoRelocateAxis,
                                       mScaling.get(), mAxisLine.get(), depthInfo, sortIndices,
                                       doCountData, doIncludeEnds, doMoveHigher, doKeepRangeEnd);
        if (takeErrorOf(marks))
            return;
        marks->setUpCartesianLines(static_cast<short>(mAxisIndex), mDoRelocateAxis);
        if (takeErrorOf(marks))
            return;
    }
    if (!mScaling->hasMinorScaling()) {
        mMinorTickMarks.reset();
        return;
    }
    if (!mMinorTickMarks)
        createMinorTickMarks();
    if (isError())
        return;
    // Minor marks take no part in the category handling and use the ordinary Cartesian steps.
    setUpTickMarkSet(mMinorTickMarks, labelOption, labelFlag, depthInfo);
}

void zkAxisItem::setUpPolarTickMarks(const float* centre, double value)
{
    // Needs the two scalings of the round set-up; without them the tick marks stay as they were.
    if (!mHScaling || !mVScaling)
        return;
    for (short order : {zkAxisScaling::kMajor, zkAxisScaling::kMinor}) {
        const bool major = order == zkAxisScaling::kMajor;
        std::unique_ptr<zkAxisTickMarks>& marks = major ? mMajorTickMarks : mMinorTickMarks;
        // The horizontal scaling decides for both directions, as the vertical one is a copy of it
        // with another device range.
        if (!(major ? mHScaling->hasMajorScaling() : mHScaling->hasMinorScaling())) {
            marks.reset();
            continue;
        }
        if (!marks) {
            if (major)
                createMajorTickMarks();
            else
                createMinorTickMarks();
            if (isError())
                return;
        }
        marks->setUpPolarPositions(mAxisType, mHScaling.get(), mVScaling.get(), mAxisLine.get(),
                                   centre, mPhi, value);
        if (takeErrorOf(marks.get()))
            return;
    }
}

// Writes two floats. Without tick marks the point is the origin, so the caller never reads unset
// values.
void zkAxisItem::getMajorTickMarkDC(long index, float* point) const
{
    if (mMajorTickMarks)
        mMajorTickMarks->getTickMarkDC(index, point);
    else
        point[0] = point[1] = 0.0f;
}

void zkAxisItem::getMinorTickMarkDC(long index, float* point) const
{
    if (mMinorTickMarks)
        mMinorTickMarks->getTickMarkDC(index, point);
    else
        point[0] = point[1] = 0.0f;
}

// ---------------------------------------------------------------- titles

void zkAxisItem::setUpCartesianAxisLabel(const float* plotRect)
{
    if (!mAxisLabel)
        return;
    // The default location depends on which edge the axis occupies, so it is settled before
    // anything is measured.
    mAxisLabel->setUpDefaultLocation(mAxisIndex, mDoRelocateAxis);
    float area[4], r[4];
    // Collects the space taken by the line and the tick marks, which must therefore be set up
    // already.
    zkRect::setUnionStart(area);
    if (hasAxisLine()) {
        mAxisLine->getBounds(r);
        zkRect::unionRect(area, r, area);
    }
    if (mMajorTickMarks) {
        mMajorTickMarks->getBounds(r);
        zkRect::unionRect(area, r, area);
    }
    if (mMinorTickMarks) {
        mMinorTickMarks->getBounds(r);
        zkRect::unionRect(area, r, area);
    }
    // Along the axis the area is forced to the plot, across it the collected extent stays. If the
    // tick labels of an X axis reach from 45 to 255 and the plot from 50 to 250, the title is
    // placed against 50 to 250.
    if (mAxisIndex == zkChart::kXAxisIndex) {
        area[0] = plotRect[0];
        area[2] = plotRect[2];
    } else if (mAxisIndex == zkChart::kYAxisIndex) {
        area[1] = plotRect[1];
        area[3] = plotRect[3];
    }
    mAxisLabel->setUpCartesianString(mAxisIndex);
    if (takeErrorOf(mAxisLabel.get()))
        return;
    // The size depends on the text and the position on the size, so these calls cannot change
    // places.
    mAxisLabel->setUpDimension();
    mAxisLabel->setUpCartesianPosition(plotRect, area, mAxisIndex, mDoRelocateAxis);
    takeErrorOf(mAxisLabel.get());
}

void zkAxisItem::setUpPolarAxisLabel(const float* centre, const float* radii, float firstAngle,
                                     bool goClockwise)
{
    if (!mAxisLabel)
        return;
    // A polar title is built from the angles, while radar and spider titles are built from the
    // axis index.
    mAxisLabel->setUpPolarString(firstAngle, mPhi, goClockwise);
    if (takeErrorOf(mAxisLabel.get()))
        return;
    mAxisLabel->setUpDimension();
    mAxisLabel->setUpPolarPosition(centre, radii, mPhi);
    takeErrorOf(mAxisLabel.get());
}

void zkAxisItem::setUpRadarAxisLabel(const float* centre, const float* radii, float angleOffset)
{
    if (!mAxisLabel)
        return;
    mAxisLabel->setUpRadarString(mAxisIndex);
    if (takeErrorOf(mAxisLabel.get()))
        return;
    mAxisLabel->setUpDimension();
    // A radar axis adds the chart's offset to its own angle; polar and spider titles use the angle
    // of the axis alone.
    mAxisLabel->setUpPolarPosition(centre, radii, angleOffset + mPhi);
    takeErrorOf(mAxisLabel.get());
}

void zkAxisItem::setUpSpiderAxisLabel(const float* centre, const float* radii)
{
    if (!mAxisLabel)
        return;
    mAxisLabel->setUpSpiderString(mAxisIndex);
    if (takeErrorOf(mAxisLabel.get()))
        return;
    mAxisLabel->setUpDimension();
    mAxisLabel->setUpPolarPosition(centre, radii, mPhi);
    takeErrorOf(mAxisLabel.get());
}

// ---------------------------------------------------------------- polar mappings

void zkAxisItem::mapPolarValue(double value, double angle, float* point, double c) const
{
    if (!mHScaling || !mVScaling) {
        point[0] = point[1] = 0.0f;
        return;
    }
    // Same formula as in setUpPolarAxisLine, so at the angle of the axis its largest value falls
    // exactly on P2 of the line.
    const double d = value - c;
    point[0] = mHScaling->mapValue(c + d * zkMath::sin(angle));
    point[1] = mVScaling->mapValue(c + d * zkMath::cos(angle));
}

// Maps a value that lies on this axis, using the axis' own angle.
void zkAxisItem::mapPolarValue(double value, float* point, double c) const
{
    mapPolarValue(value, static_cast<double>(mPhi), point, c);
}

void zkAxisItem::mapCartesianToPolarValue(double x, double y, float* point, double c) const
{
    if (!mHScaling || !mVScaling) {
        point[0] = point[1] = 0.0f;
        return;
    }
    const double r = zkMath::hypo(x, y);
    // The direction of a point at the origin is undefined and the division below would fail, so it
    // is mapped to c itself.
    if (r < zkMath::kEpsilon) {
        point[0] = mHScaling->mapValue(c);
        point[1] = mVScaling->mapValue(c);
        return;
    }
    // Keeps the direction and shortens the distance by c: for c = 2 and the point (3, 4), r is 5
    // and the result (3.8, 4.4), which lies 3 away from (2, 2).
    point[0] = mHScaling->mapValue(c + x * (r - c) / r);
    point[1] = mVScaling->mapValue(c + y * (r - c) / r);
}

// ---------------------------------------------------------------- layer and bounds

void zkAxisItem::addAxisLine(zkLayer_OLD& layer)
{
    // The axis line must exist; setUpLayer makes sure of it through hasAxisLine.
    if (!mDepthInfo || !mDepthInfo->hasDepth()) {
        layer.addLine(*mAxisLine);
        return;
    }
    if (mAxisIndex != zkChart::kXAxisIndex && mAxisIndex != zkChart::kYAxisIndex)
        return;
    // With depth the axis is the outline of the parallelogram between front and back.
    zkLine2D_OLD edge(mUserSettings);
    edge.setBorderStroke(mAxisLine->getBorderStroke());
    edge.setBorderPaint(mAxisLine->getBorderPaint());
    const float x1 = mAxisLine->getX1(), y1 = mAxisLine->getY1();
    const float x2 = mAxisLine->getX2(), y2 = mAxisLine->getY2();
    const float dx = mDepthInfo->getXDepth(), dy = mDepthInfo->getYDepth();
    // The first two rows are the long edges, the last two connect their ends. A line from (10,
    // 100) to (60, 100) with depths 5 and 3 gets its counterpart from (5, 103) to (55, 103).
    const float lines[4][4] = {{x1, y1, x2, y2},
                               {x1 - dx, y1 + dy, x2 - dx, y2 + dy},
                               {x1, y1, x1 - dx, y1 + dy},
                               {x2, y2, x2 - dx, y2 + dy}};
    for (int k = 0; k < 4; ++k) {
        // Square caps lengthen the long edges by half the line width and so fill the corners; flat
        // caps end the connecting edges exactly at their end points.
        if (edge.getBorderStroke())
            edge.getBorderStroke()->setLineCap(k < 2 ? zkStroke_OLD::kCapSquare
                                                     : zkStroke_OLD::kCapFlat);
        edge.setP1(lines[k][0], lines[k][1]);
        edge.setP2(lines[k][2], lines[k][3]);
        layer.addLine(edge);
        if (layer.isError())
            return;
    }
}

void zkAxisItem::setUpLayer(zkLayerManager* layers)
{
    // A hidden axis adds no layer, and this is not an error.
    if (mAxisLocation == kNone || !layers)
        return;
    try {
        zkLayer_OLD layer(zkLayer_OLD::kAxis, mAxisIndex, layers->getCurrentClipRect());
        if (hasAxisLine()) {
            addAxisLine(layer);
            if (takeErrorOf(&layer))
                return;
        }
        // The minor marks go in before the major ones, giving the order line, minor marks, major
        // marks, title.
        if (mMinorTickMarks) {
            mMinorTickMarks->addToLayer(layer);
            // Either side can fail while the marks are added, so both the layer and the marks are
            // asked.
            if (takeErrorOf(&layer) || takeErrorOf(mMinorTickMarks.get()))
                return;
        }
        if (mMajorTickMarks) {
            mMajorTickMarks->addToLayer(layer);
            if (takeErrorOf(&layer) || takeErrorOf(mMajorTickMarks.get()))
                return;
        }
        if (mAxisLabel) {
            mAxisLabel->addToLayer(layer);
            if (takeErrorOf(&layer) || takeErrorOf(mAxisLabel.get()))
                return;
        }
        // An axis with nothing visible leaves no empty layer behind. The layer is moved away here,
        // so a later error has to be asked from the manager.
        if (!layer.isEmpty()) {
            layers->addLayer(std::move(layer));
            takeErrorOf(layers);
        }
    } catch (...) {
        // No exception leaves this method; whatever was thrown is reported as a memory error.
        outOfMemory(L"setUpLayer", 1);
    }
}

void zkAxisItem::calculateBounds()
{
    // A hidden axis keeps this starting value, so it adds nothing when its bounds are united with
    // others.
    zkRect::setUnionStart(mBounds);
    if (mAxisLocation != kNone) {
        float r[4];
        if (hasAxisLine()) {
            mAxisLine->getBounds(r);
            zkRect::unionRect(mBounds, r, mBounds);
        }
        if (mAxisLabel) {
            mAxisLabel->getBounds(r);
            zkRect::unionRect(mBounds, r, mBounds);
        }
        if (mMajorTickMarks) {
            mMajorTickMarks->getBounds(r);
            zkRect::unionRect(mBounds, r, mBounds);
        }
        if (mMinorTickMarks) {
            mMinorTickMarks->getBounds(r);
            zkRect::unionRect(mBounds, r, mBounds);
        }
    }
    mDoRecalcBounds = false;
}

// Ask for the bounds after the line, the tick marks and the title are set up. The axis line
// methods mark the stored rectangle as stale, but setUpCartesianTickMarks and
// setUpCartesianAxisLabel do not.
void zkAxisItem::getBounds(float* rect)
{
    if (mDoRecalcBounds)
        calculateBounds();
    std::copy(mBounds, mBounds + 4, rect);
}

void zkAxisItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long axisIndex: ", mAxisIndex);
    zkLogFile::write(L"short axisType: ", mAxisType);
    zkLogFile::write(L"bool doRelocateAxis: ", mDoRelocateAxis);
    zkLogFile::write(L"short axisLocation: ", mAxisLocation);
    zkLogFile::write(L"short mirrorConstant: ", mMirrorConstant);
    zkLogFile::write(L"float phi: ", mPhi);
    zkLogFile::write(L"bool doRecalcBounds: ", mDoRecalcBounds);
    zkLogFile::write(L"float bounds: ", mBounds[0], mBounds[1]);
    zkLogFile::write(L"float bounds: ", mBounds[2], mBounds[3]);
    // Parts are written one level deeper under this item's path, and absent ones are left out.
    const short sub = frame.getSubLevel();
    const std::wstring& path = frame.getPath();
    if (mAxisLine)
        mAxisLine->dump(sub, path);
    if (mAxisLabel)
        mAxisLabel->dump(sub, path);
    if (mMajorTickMarks)
        mMajorTickMarks->dump(sub, path);
    if (mMinorTickMarks)
        mMinorTickMarks->dump(sub, path);
    if (mScaling)
        mScaling->dump(sub, path);
    if (mHScaling)
        mHScaling->dump(sub, path);
    if (mVScaling)
        mVScaling->dump(sub, path);
    if (getError())
        getError()->dump(sub, path);
}

// An axis without a title is a normal state: the title methods return at once, and the next title
// statement creates a new one through passOn.
void zkAxisItem::deleteAxisLabel()
{
    mAxisLabel.reset();
}
