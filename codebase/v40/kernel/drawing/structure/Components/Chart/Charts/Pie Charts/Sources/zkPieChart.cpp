/*
 * Turns one series of values into pie slices with angles, depths, explode offsets and labels.
 * setUp is a chain in which each step reads what earlier ones left: values too small are dropped
 * first, and mIndices then leads from a slice number back to its data item. Explodes, labels and
 * the add-on chart are optional parts, made when a statement or a label first needs them, and
 * their errors are passed on to the chart so that the chain stops. The getters for angles, depths
 * and styles take slice numbers, not item numbers.
 */
#include "zkPieChart.h"

#include <algorithm>
#include <limits>
#include <new>
#include <numeric>
#include <stdexcept>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkPieChartAddOnChart.h"
#include "zkPieChartExplodeManager.h"
#include "zkPieChartLabels.h"
#include "zkPieChartSlice_ABC.h"
#include "zkStroke_OLD.h"

using zkGRAPH::zkMath;

const short zkPieChart::kDefaultPieShape = zkGrid::kOval;

zkPieChart::zkPieChart(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    // Field defaults come before the arguments, so an empty depth argument leaves the single
    // default depth in place.
    setFieldDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    long const off = statement->getArgumentOffset();
    if (!statement->isEmpty(off)) {
        long const n = statement->getNumOfItems(off);
        // A failed reservation leaves the chart in error and the remaining arguments unread.
        reservePieDepthPercents(n);
        if (isError())
            return;
        for (long i = 0; i < n; ++i)
            mPieDepthPercents.push_back(statement->getNthFloat(off, i));
    }
    // Arguments are found by position: depths at off, then inner radius, start angle, arc angle
    // and shape. Each has its own default, so one can be left out without moving the others.
    setInnerRadiusPercent(statement->getFloat(off + 1, kDefaultInnerRadiusPercent));
    setStartAngle(statement->getFloat(off + 2, kDefaultStartAngle));
    setArcAngle(statement->getFloat(off + 3, kDefaultArcAngle));
    mPieShape = statement->getShort(off + 4, kDefaultPieShape);
}

// The base part copies no parameters, so the copy starts as a pie of its own and then takes
// the other chart's appearance and angles.
zkPieChart::zkPieChart(const zkPieChart* other) : zkBaseChart()
{
    setClassName(kClassName);
    setFieldDefaults();
    setKindParameters();
    if (other != nullptr) {
        setUserSettings(other->getUserSettings());
        copyAppearance(other);
    }
    set(other);
    // A constructor has no result to report a failure with, so the error becomes an exception and
    // no half-copied pie is handed out.
    if (isError())
        throw std::runtime_error("zkPieChart: the copy failed");
}

zkPieChart::~zkPieChart() { deleteSlices(); }

void zkPieChart::setKindParameters()
{
    setChartID(kChartID);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
}

void zkPieChart::copyAppearance(const zkPieChart* other)
{
    setHasShadow(other->getHasShadow());
    setHasLabel(other->getHasLabel());
    setIsOval(other->getIsOval());
    setInnerRadiusPercent(other->getInnerRadiusPercent());
    setStartAngle(other->getStartAngle());
    setArcAngle(other->getArcAngle());
}

short zkPieChart::getID() const { return kChartID; }

bool zkPieChart::getSpecs(zkObjectSpecs*) { return false; }

// Serves both constructors and setDefaults. It also drops the optional parts, so statements
// assigned to them earlier are lost.
void zkPieChart::setFieldDefaults()
{
    deleteSlices();
    mExplodes.reset();
    mLabels.reset();
    mAddOnChart.reset();
    mIndices.clear();
    mDrawingIndices.clear();
    mValues.clear();
    mAngles.clear();
    mStartAngles.clear();
    mMidAngles.clear();
    mPieDepthsDC.clear();
    // One entry is enough for every slice, since getNthPieDepthPercent cycles through the list.
    mPieDepthPercents.assign(1, kDefaultPieDepthPercent);
    mOutlineFlag = kDefaultOutlineFlag;
    mPieShape = kDefaultPieShape;
    mMaxPieDepthPercent = 0.0;
    mMaxPieDepthDC = 0.0;
    mTotal = 0.0;
    // An absolute limit until setUpSliceArrays replaces it by one relative to the total;
    // isValidValue compares with it in both states.
    mValueEpsilon = zkMath::kEpsilon;
    std::fill(mPieFrame, mPieFrame + 4, 0.0f);
    std::fill(mPieCenter, mPieCenter + 2, 0.0f);
    mPieWidth = 0.0;
    mPieHeight = 0.0;
    std::fill(mPieInnerFrame, mPieInnerFrame + 4, 0.0);
    std::fill(mPieLimits, mPieLimits + 4, 0.0f);
}

// The base part stays as it is.
void zkPieChart::setDefaults() { setFieldDefaults(); }

// Everything a set-up pie shows, the middle angles and depth maxima included, so that a copy
// draws the same pie; never the slice items or the sub-objects.
void zkPieChart::set(const zkPieChart* other)
{
    if (!copyBaseOf(other))
        return;
    // Slice items go first, because they were made from the arrays replaced below.
    deleteSlices();
    mDrawingIndices = other->mDrawingIndices;
    mIndices = other->mIndices;
    mValues = other->mValues;
    mAngles = other->mAngles;
    mStartAngles = other->mStartAngles;
    mMidAngles = other->mMidAngles;
    mPieDepthsDC = other->mPieDepthsDC;
    mPieDepthPercents = other->mPieDepthPercents;
    mMaxPieDepthPercent = other->mMaxPieDepthPercent;
    mMaxPieDepthDC = other->mMaxPieDepthDC;
    mOutlineFlag = other->mOutlineFlag;
    mPieShape = other->mPieShape;
    std::copy(other->mPieFrame, other->mPieFrame + 4, mPieFrame);
    std::copy(other->mPieInnerFrame, other->mPieInnerFrame + 4, mPieInnerFrame);
    std::copy(other->mPieLimits, other->mPieLimits + 4, mPieLimits);
    std::copy(other->mPieCenter, other->mPieCenter + 2, mPieCenter);
    mPieWidth = other->mPieWidth;
    mPieHeight = other->mPieHeight;
    mTotal = other->mTotal;
    // With the same limit, isValidValue judges values in the copy as it does in the source.
    mValueEpsilon = other->mValueEpsilon;
}

// ---- sub-objects ----

namespace {

template <class Part, class... Args>
bool makePart(zkPieChart& chart, std::unique_ptr<Part>& part, const wchar_t* location,
              Args&&... args)
{
    // The old part is gone even if making the new one fails. True means that the part exists, not
    // that it is free of errors: callers must ask for its own error afterwards. Exceptions other
    // than bad_alloc pass through.
    part.reset();
    try {
        part = std::make_unique<Part>(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        part.reset();
        chart.setError(zkError::kOutOfMemory, std::wstring(zkPieChart::kClassName) + location);
        return false;
    }
    return true;
}

} // namespace

void zkPieChart::createExplodes()
{
    // The call is made for its effect: an error raised while the part was being built moves to the
    // chart.
    if (makePart(*this, mExplodes, L"/createExplodes/1"))
        isExplodesError();
}

void zkPieChart::createLabels()
{
    if (makePart(*this, mLabels, L"/createLabels/1", getUserSettings()))
        isLabelsError();
}

void zkPieChart::createAddOnChart()
{
    if (makePart(*this, mAddOnChart, L"/createAddOnChart/1"))
        isAddOnChartError();
}

void zkPieChart::deleteExplodes() { mExplodes.reset(); }
void zkPieChart::deleteLabels() { mLabels.reset(); }
void zkPieChart::deleteAddOnChart() { mAddOnChart.reset(); }

void zkPieChart::deleteSlices()
{
    releaseSlices();
    mHasSlices = false;
}

template <class Part>
bool zkPieChart::takePartError(const std::unique_ptr<Part>& part)
{
    // A part that was never made counts as free of errors. One that reports an error without an
    // error object is taken to have run out of memory, so the chart still ends up in error.
    if (!part || !part->isError())
        return false;
    if (part->getError())
        setError(part->getError());
    else
        setError(zkError::kOutOfMemory, std::wstring(kClassName));
    return true;
}

bool zkPieChart::isExplodesError() { return takePartError(mExplodes); }
bool zkPieChart::isLabelsError() { return takePartError(mLabels); }
bool zkPieChart::isAddOnChartError() { return takePartError(mAddOnChart); }

bool zkPieChart::ensureLabels()
{
    if (!mLabels)
        createLabels();
    // False for any error of the chart, even one that did not come from the labels, so callers can
    // simply return.
    return mLabels && !isError();
}

// ---- statements ----

template <class Part>
void zkPieChart::assignToPart(std::unique_ptr<Part>& part, void (zkPieChart::*create)(),
                              void (Part::*operation)(zkAssign*), zkAssign* statement)
{
    // The part is made by the first statement that needs it, and later statements reach the same
    // part, so their settings add to what it already holds. If creation leaves the chart in error,
    // the statement is not applied.
    if (!part) {
        (this->*create)();
        if (isError() || !part)
            return;
    }
    ((*part).*operation)(statement);
    takePartError(part);
}

// Statements of other chart kinds are ignored. The background options of the centre and
// inner labels reach the labels as their other statements do.
void zkPieChart::assignOptions(zkAssign* statement)
{
    using L = zkPieChartLabels;
    auto const labels = [this, statement](void (L::*operation)(zkAssign*)) {
        assignToPart(mLabels, &zkPieChart::createLabels, operation, statement);
    };
    switch (statement->getFnIndex()) {
    // Radial and depth explodes share one part and one method; the statement itself carries the
    // function index that tells them apart.
    case zkFunction::kPieChartExplodeRadials:
    case zkFunction::kPieChartExplodeDepths:
        assignToPart(mExplodes, &zkPieChart::createExplodes, &zkPieChartExplodeManager::assign,
                     statement);
        return;
    case zkFunction::kPieChartAddOn:
        assignToPart(mAddOnChart, &zkPieChart::createAddOnChart, &zkPieChartAddOnChart::assign,
                     statement);
        return;
    case zkFunction::kPieChartCenterLabelText:
        return labels(&L::assignCenterLabelText);
    case zkFunction::kPieChartCenterLabelStyle:
        return labels(&L::assignCenterLabelStyle);
    case zkFunction::kPieChartCenterLabelBackground:
        return labels(&L::assignCenterLabelBackground);
    case zkFunction::kPieChartCenterLabelBackgroundOptions:
        return labels(&L::assignCenterLabelBackgroundOptions);
    case zkFunction::kPieChartCenterLabelOptions:
        return labels(&L::assignCenterLabelOptions);
    case zkFunction::kPieChartInnerLabelTexts:
        return labels(&L::assignInnerLabelTexts);
    case zkFunction::kPieChartInnerLabelStyle:
        return labels(&L::assignInnerLabelStyle);
    case zkFunction::kPieChartInnerLabelBackground:
        return labels(&L::assignInnerLabelBackground);
    case zkFunction::kPieChartInnerLabelBackgroundOptions:
        return labels(&L::assignInnerLabelBackgroundOptions);
    case zkFunction::kPieChartInnerLabelOptions:
        return labels(&L::assignInnerLabelOptions);
    case zkFunction::kPieChartLabelOptions:
        return labels(&L::assignLabelOptions);
    case zkFunction::kPieChartAuxLines:
        return labels(&L::assignAuxLines);
    case zkFunction::kPieChartOptions:
        mOutlineFlag = statement->getShort(statement->getArgumentOffset(), kDefaultOutlineFlag);
        return;
    default:
        return;
    }
}

// ---- set-up ----

void zkPieChart::setUp()
{
    setUpBasics();
    if (isError())
        return;
    // Slice arrays come before the angles, which divide by mTotal, and before the depth maximum,
    // which runs over mIndices.
    setUpSliceArrays();
    if (isError())
        return;
    setUpAngles();
    if (isError())
        return;
    setUpMaxPieDepthPercent();
    // An add-on chart in error stops the drawing like any other step: what the steps after
    // it would compute is never drawn.
    for (void (zkPieChart::*step)() :
         {&zkPieChart::setUpExplodes, &zkPieChart::setUpLabelFlags, &zkPieChart::setUpCenterLabel,
          &zkPieChart::setUpInnerLabels, &zkPieChart::setUpOuterLabels,
          &zkPieChart::setUpAddOnChart, &zkPieChart::setUpPieGeometry}) {
        (this->*step)();
        if (isError())
            return;
    }
    // Label positions are computed from the pie's frame, centre and limits, so the geometry and
    // the limits must be finished before them.
    setUpPieLimits();
    setUpDrawingIndices();
    setUpLabelPositions();
    if (isError())
        return;
    setUpBounds();
}

// Two passes: the positive total first, so that a value too small to tell from rounding
// within it makes no slice. Each item's value is read from the data once (NaN for an item
// the data holds no valid value for), as the chart is set up more than once a drawing.
void zkPieChart::setUpSliceArrays()
{
    long const n = getNumOfItems(0);
    std::vector<double> read;
    try {
        read.reserve(static_cast<std::size_t>(std::max(n, 0L)));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpSliceArrays/2");
        return;
    }
    mTotal = 0.0;
    for (long i = 0; i < n; ++i) {
        // The base test is named on purpose: this class's own isValidValue compares with
        // mValueEpsilon, which at this point still belongs to the previous set-up.
        double const v = zkBaseChart::isValidValue(0, 0, i)
                             ? getValue(0, 0, i)
                             : std::numeric_limits<double>::quiet_NaN();
        read.push_back(v);
        // NaN fails this comparison too, so invalid items need no test of their own.
        if (v > 0.0)
            mTotal += v;
    }
    mValueEpsilon = zkMath::relEpsilon(n <= 0 ? 0.0 : mTotal);
    // What isValidItem tells of an item, from the value read.
    auto const makesSlice = [this](double v) { return v > mValueEpsilon; };
    // Counting first lets the vectors below reserve their exact size. Values 30, -5, NaN and 70
    // give a count of 2.
    auto const count = static_cast<long>(std::count_if(read.begin(), read.end(), makesSlice));
    if (n <= 0 || count <= 0) {
        setError(zkError::kNotEnoughData, std::wstring(kClassName) + L"/setUpSliceArrays/1",
                 L"All values in ChartData() are less or equal zero.");
        return;
    }
    try {
        mValues.clear();
        mIndices.clear();
        mValues.reserve(static_cast<std::size_t>(count));
        mIndices.reserve(static_cast<std::size_t>(count));
        // Sized here with zeros, one per slice; setUpDrawingIndices comes later in the chain.
        mDrawingIndices.assign(static_cast<std::size_t>(count), 0);
        // The total is summed again over the kept values alone, so that the slice angles add up to
        // the whole arc. Values 30, -5, NaN and 70 end as mValues {30, 70}, mIndices {0, 3} and a
        // total of 100.
        mTotal = 0.0;
        for (long i = 0; i < n; ++i) {
            double const v = read[static_cast<std::size_t>(i)];
            if (!makesSlice(v))
                continue;
            mValues.push_back(v);
            mIndices.push_back(i);
            mTotal += v;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpSliceArrays/2");
    }
}

void zkPieChart::setUpAngles()
{
    std::size_t const n = mValues.size();
    try {
        mAngles.assign(n, 0.0);
        mStartAngles.assign(n, 0.0);
        mMidAngles.assign(n, 0.0f);
        // The sign of the arc angle is dropped, so the direction depends on getGoClockwise alone.
        double const arc = zkMath::abs(static_cast<double>(getArcAngle()));
        double const sign = getGoClockwise() ? 1.0 : -1.0;
        for (std::size_t i = 0; i < n; ++i) {
            // Values 30 and 70 with an arc of 360 and a start of 90 give angles 108 and 252,
            // starts 90 and 198, and middles 144 and 324. Counter-clockwise the angles are
            // negative, the starts 90 and 342, and the middles 36 and 216. mTotal is above zero
            // here, as setUpSliceArrays reports an error when no slice is left.
            mAngles[i] = sign * (mValues[i] * arc / mTotal);
            // Adding 360 before the remainder lifts a negative sum: 90 - 108 = -18 becomes 342.
            mStartAngles[i] = i == 0 ? zkMath::mod(getStartAngle() + 360.0, 360.0)
                                     : zkMath::mod(mAngles[i - 1] + mStartAngles[i - 1] + 360.0,
                                                   360.0);
            mMidAngles[i] =
                static_cast<float>(zkMath::mod(mAngles[i] / 2 + mStartAngles[i] + 360.0, 360.0));
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpAngles/1");
    }
}

void zkPieChart::setUpMaxPieDepthPercent()
{
    mMaxPieDepthPercent = 0.0;
    if (mPieDepthPercents.empty())
        return;
    // The maximum runs over the slices, not over the list: with depths {10, 50} and slices for
    // items 0 and 2, both take 10 and the 50 does not count.
    for (long i = 0; i < static_cast<long>(mIndices.size()); ++i)
        mMaxPieDepthPercent = std::max(mMaxPieDepthPercent, getNthPieDepthPercent(i));
}

void zkPieChart::setUpExplodes()
{
    if (!mExplodes)
        return;
    // The part gets the number of all items as well as the kept slices, so it can relate item
    // numbers to slice numbers through mIndices.
    mExplodes->setUp(getNumOfItems(0), mIndices, mValues);
    isExplodesError();
}

void zkPieChart::setUpLabelFlags()
{
    // Two tests are needed: a chart with labels makes the part if no statement did, while a chart
    // without them may still own one for its centre or inner labels.
    if (getHasLabel() && !ensureLabels())
        return;
    if (!mLabels)
        return;
    mLabels->setUpLabelFlags(mValues, getLabelStyle(0, 0), mTotal);
    isLabelsError();
}

void zkPieChart::setUpCenterLabel()
{
    if (!mLabels)
        return;
    mLabels->setUpCenterLabel(mTotal);
    isLabelsError();
}

void zkPieChart::setUpInnerLabels()
{
    if (!mLabels)
        return;
    mLabels->setUpInnerLabels(mValues, mIndices, mTotal);
    isLabelsError();
}

void zkPieChart::setUpOuterLabels()
{
    // Outer labels depend on the chart's label flag, unlike the centre and inner labels, for which
    // the existence of the part is enough.
    if (!getHasLabel() || !ensureLabels())
        return;
    mLabels->setUpOuterLabels(mValues, mIndices, getLabelStyle(0, 0), mTotal);
    isLabelsError();
}

void zkPieChart::setUpAddOnChart()
{
    if (!mAddOnChart)
        return;
    mAddOnChart->setUp(mIndices, mValues);
    isAddOnChartError();
}

std::vector<float> zkPieChart::getSliceDepthsDC() const
{
    std::vector<float> depths;
    // An empty result means that no device depths exist; otherwise there is one entry per slice,
    // already cycled by item, so its index can be used directly as a slice number.
    if (mPieDepthsDC.empty())
        return depths;
    for (long i = 0; i < static_cast<long>(mIndices.size()); ++i)
        depths.push_back(static_cast<float>(getNthPieDepthDC(i)));
    return depths;
}

// The labels look a slice's depth up by the slice, as the slices themselves do.
void zkPieChart::setUpLabelPositions()
{
    if (getHasLabel() && !ensureLabels())
        return;
    if (!mLabels)
        return;
    const zkStroke_OLD* stroke = getBorderStroke(0, 0);
    float const width = stroke ? stroke->getLineWidth() : 0.0f;
    try {
        // The depths are collected inside the try block because building that vector can run out
        // of memory too. Without explodes a null pointer is passed, and without a border stroke
        // the width is 0.
        mLabels->setUpLabelPositions(mPieFrame, mPieCenter, mPieLimits, mMidAngles,
                                     getSliceDepthsDC(), mExplodes.get(), width, getGoClockwise());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpLabelPositions/1");
        return;
    }
    isLabelsError();
}

// ---- answers ----

bool zkPieChart::hasDepth() const { return mMaxPieDepthPercent > zkMath::kEpsilon; }

bool zkPieChart::hasShadow() const { return hasShadows(0); }

bool zkPieChart::isValidItem(long s, long i) const { return isValidValue(s, 0, i); }

bool zkPieChart::isValidValue(long s, long v, long i) const
{
    // Stricter than the base test: a value must also exceed the limit of the last set-up, so an
    // item too small for a slice is not valid either.
    return zkBaseChart::isValidValue(s, v, i) && getValue(s, v, i) > mValueEpsilon;
}

float zkPieChart::getPieCenterX() const { return mPieCenter[0]; }
float zkPieChart::getPieCenterY() const { return mPieCenter[1]; }
float zkPieChart::getPieWidth() const { return static_cast<float>(mPieWidth); }
float zkPieChart::getPieHeight() const { return static_cast<float>(mPieHeight); }
double zkPieChart::getMaxPieDepthPercent() const { return mMaxPieDepthPercent; }
short zkPieChart::getPieShape() const { return mPieShape; }

// Depths are cycled by the item a slice shows: a dropped value still uses up its entry.
double zkPieChart::getNthPieDepthPercent(long i) const
{
    // The test for an empty list also guards the remainder below against a division by zero. A
    // slice number out of range gives 0.
    if (mPieDepthPercents.empty() || i < 0 || static_cast<std::size_t>(i) >= mIndices.size())
        return 0.0;
    auto const item = static_cast<std::size_t>(mIndices[static_cast<std::size_t>(i)]);
    // With depths {10, 20} and mIndices {0, 2, 3}, slice 1 shows item 2 and takes 10, slice 2
    // shows item 3 and takes 20.
    return mPieDepthPercents[item % mPieDepthPercents.size()];
}

double zkPieChart::getNthPieDepthDC(long i) const
{
    if (mPieDepthsDC.empty() || i < 0 || static_cast<std::size_t>(i) >= mIndices.size())
        return 0.0;
    auto const item = static_cast<std::size_t>(mIndices[static_cast<std::size_t>(i)]);
    return mPieDepthsDC[item % mPieDepthsDC.size()];
}

double zkPieChart::getNthArcAngleDeg(long i) const
{
    // Unlike the depth getters, at() throws for a slice number out of range, so angles may be
    // asked for existing slices alone.
    return zkMath::abs(mAngles.at(static_cast<std::size_t>(i)));
}

double zkPieChart::getNthArcAngleRad(long i) const
{
    return zkMath::degToRad(getNthArcAngleDeg(i));
}

// A slice of a pie running counter-clockwise is described from its other end.
double zkPieChart::getNthStartAngleDeg(long i) const
{
    auto const at = static_cast<std::size_t>(i);
    double const angle = mAngles.at(at);
    if (angle >= 0.0)
        return mStartAngles.at(at);
    // A start of 90 with an angle of -108 gives 342: the slice then runs forward from 342 through
    // 0 to 90.
    return zkMath::mod(mStartAngles.at(at) + angle + 360.0, 360.0);
}

double zkPieChart::getNthStartAngleRad(long i) const
{
    return zkMath::degToRad(getNthStartAngleDeg(i));
}

double zkPieChart::getNthEndAngleRad(long i) const
{
    // The wrap can make the end smaller than the start, as for a slice from 342 to 90 degrees. The
    // size of a slice must therefore be taken from its arc angle, not from the difference of its
    // ends.
    return zkMath::mod(getNthStartAngleRad(i) + getNthArcAngleRad(i), zkMath::kPi200);
}

double zkPieChart::getNthMidAngleRad(long i) const
{
    // Counted forward from the start that getNthStartAngleRad returns, this meets the same
    // direction as mMidAngles: 342 + 54 wraps to 36 degrees.
    return zkMath::mod(getNthStartAngleRad(i) + getNthArcAngleRad(i) / 2, zkMath::kPi200);
}

// Without an explode part these questions answer false and the offsets below are 0, so callers
// need not know whether one exists.
bool zkPieChart::hasExplodes() const { return mExplodes && mExplodes->hasExplodes(); }
bool zkPieChart::hasRadialExplodes() const { return mExplodes && mExplodes->hasRadialExplodes(); }
bool zkPieChart::hasDepthExplodes() const { return mExplodes && mExplodes->hasDepthExplodes(); }
bool zkPieChart::doRadialExplode(long i) const { return mExplodes && mExplodes->doRadialExplode(i); }
bool zkPieChart::doDepthExplode(long i) const { return mExplodes && mExplodes->doDepthExplode(i); }
bool zkPieChart::doExplode(long i) const { return doRadialExplode(i) || doDepthExplode(i); }

double zkPieChart::getNthRadialExplodeRelativeOffset(long i) const
{
    return mExplodes ? mExplodes->getNthRadialRelativeOffset(i) : 0.0;
}

double zkPieChart::getNthDepthExplodeRelativeOffset(long i) const
{
    return mExplodes ? mExplodes->getNthDepthRelativeOffset(i) : 0.0;
}

double zkPieChart::getMaxRadialExplodeRelativeOffset() const
{
    return mExplodes ? mExplodes->getMaxRadialRelativeOffset() : 0.0;
}

double zkPieChart::getMaxDepthExplodeRelativeOffset() const
{
    // A flat pie has no depth to move slices in. hasDepth reads the maximum from
    // setUpMaxPieDepthPercent, so that step must have run before.
    return mExplodes && hasDepth() ? mExplodes->getMaxDepthRelativeOffset() : 0.0;
}

void zkPieChart::sortErrors(long count, const std::vector<double>& keys, std::vector<long>& order)
{
    // Fills order with the positions 0 to count - 1, sorted by ascending key; a negative count
    // gives an empty order. keys needs at least count entries.
    order.resize(static_cast<std::size_t>(std::max(count, 0L)));
    std::iota(order.begin(), order.end(), 0L);
    // The stable sort keeps equal keys in their first order: keys {3, 1, 3, 2} give {1, 3, 0, 2}.
    std::stable_sort(order.begin(), order.end(), [&keys](long a, long b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
}

// ---- styles ----

// Before the slices exist (or when a drawing has none) an item is its own series: there is
// no slice to cycle over.
long zkPieChart::getStyleSeries(long item) const
{
    auto const n = static_cast<long>(mIndices.size());
    if (n == 0)
        return item;
    // The argument is wrapped as a slice number, negative ones included: with 3 slices, 4 becomes
    // 1 and -1 becomes 2. Going on to the data item keeps a slice's style the same when other
    // values are dropped.
    return mIndices[static_cast<std::size_t>(((item % n) + n) % n)];
}

zkStroke_OLD* zkPieChart::getBorderStroke(long, long i) const
{
    // The series argument is ignored in this and the following style getters: each slice takes the
    // style that the base chart holds for a series with the number of its item.
    return zkBaseChart::getBorderStroke(getStyleSeries(i));
}

zkPaint_OLD* zkPieChart::getBorderPaint(long, long i) const
{
    return zkBaseChart::getBorderPaint(getStyleSeries(i));
}

zkPaint_OLD* zkPieChart::getFillPaint(long, long i) const
{
    return zkBaseChart::getFillPaint(getStyleSeries(i));
}

zkShadow_OLD* zkPieChart::getShadow(long, long i) const
{
    return zkBaseChart::getShadow(getStyleSeries(i));
}

zkPaint_OLD* zkPieChart::getOutlinePaint(long, long i) const
{
    // Outlines borrow the line styles of the base chart, which is why hasOutline asks hasLines.
    return getLinePaint(getStyleSeries(i));
}

zkStroke_OLD* zkPieChart::getOutlineStroke(long, long i) const
{
    return getLineStroke(getStyleSeries(i));
}

bool zkPieChart::hasFill(long i) const { return hasFills(getStyleSeries(i)); }
bool zkPieChart::hasBorder(long i) const { return hasBorders(getStyleSeries(i)); }
bool zkPieChart::hasOutline(long i) const { return hasLines(getStyleSeries(i)); }

void zkPieChart::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"std::vector<long> indices: ", mIndices);
    zkLogFile::write(L"std::vector<long> drawingIndices: ", mDrawingIndices);
    zkLogFile::write(L"std::vector<double> values: ", mValues);
    zkLogFile::write(L"std::vector<double> angles: ", mAngles);
    zkLogFile::write(L"std::vector<double> startAngles: ", mStartAngles);
    zkLogFile::write(L"std::vector<float> midAngles: ", mMidAngles);
    zkLogFile::write(L"std::vector<double> pieDepthPercents: ", mPieDepthPercents);
    zkLogFile::write(L"std::vector<float> pieDepthsDC: ", mPieDepthsDC);
    zkLogFile::write(L"short outlineFlag: ", mOutlineFlag);
    zkLogFile::write(L"short pieShape: ", mPieShape);
    zkLogFile::write(L"float pieFrame: ", mPieFrame[0], mPieFrame[1], mPieFrame[2], mPieFrame[3]);
    zkLogFile::write(L"double pieInnerFrame: ", mPieInnerFrame[0], mPieInnerFrame[1],
                     mPieInnerFrame[2], mPieInnerFrame[3]);
    zkLogFile::write(L"float pieLimits: ", mPieLimits[0], mPieLimits[1], mPieLimits[2],
                     mPieLimits[3]);
    zkLogFile::write(L"float pieCenter: ", mPieCenter[0], mPieCenter[1]);
    zkLogFile::write(L"double pieWidth, pieHeight: ", mPieWidth, mPieHeight);
    zkLogFile::write(L"double total: ", mTotal);
    // Parts are written one level below the chart, whereas the base part keeps the chart's own
    // level.
    if (mExplodes)
        mExplodes->dump(frame.getSubLevel(), frame.getPath());
    if (mLabels)
        mLabels->dump(frame.getSubLevel(), frame.getPath());
    if (mAddOnChart)
        mAddOnChart->dump(frame.getSubLevel(), frame.getPath());
    zkBaseChart::dump(level, frame.getPath());
}
