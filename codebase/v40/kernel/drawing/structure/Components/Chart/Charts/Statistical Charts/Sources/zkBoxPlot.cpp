// The box plot: its statements and defaults, the positions of its boxes, set-up and the order
// of its layers.
#include "zkBoxPlot.h"

#include <algorithm>
#include <cmath>

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkMathUtils.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkString_v3.h"

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

zkBoxPlot::zkBoxPlot(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    // The qualified call above bypasses this class's override of setDefaults, so its own fields
    // are filled here. They have no initializers, and mBoxWidthDC or the option flags would
    // otherwise hold indeterminate values.
    setFieldDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    // Follows the appearance, so the id and layout are this chart's own whatever the statement
    // contained.
    setKindParameters();
    long const o = statement->getArgumentOffset();
    // The first four arguments are independent of each other. With 80 as the only one given, the
    // box runs from 25 to 80 and the whiskers still end at 10 and 90.
    mUpperBoxPercentile = statement->getFloat(o, kDefaultUpperBoxPercentile);
    mLowerBoxPercentile = statement->getFloat(o + 1, kDefaultLowerBoxPercentile);
    mUpperWhiskerPercentile = statement->getFloat(o + 2, kDefaultUpperWhiskerPercentile);
    mLowerWhiskerPercentile = statement->getFloat(o + 3, kDefaultLowerWhiskerPercentile);
    // An empty argument means the quantile method here and replaces the percentile method that
    // setFieldDefaults has just stored.
    mCalculationMethod = statement->getShort(o + 4, zkDataConstants::kQuantile);
}

zkBoxPlot::zkBoxPlot(const zkBoxPlot* other) : zkBaseChart()
{
    setClassName(kClassName);
    // The fields have no initializers, so they get defined values before the copy starts.
    setFieldDefaults();
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkBoxPlot::~zkBoxPlot() = default;

void zkBoxPlot::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkDataConstants::kCartesian);
    setGridShape(zkGrid::kRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    setDoShiftIntervalValues(true);
    setDoShowOneSeriesPerInterval(true);
}

void zkBoxPlot::setFieldDefaults()
{
    mUpperBoxPercentile = kDefaultUpperBoxPercentile;
    mLowerBoxPercentile = kDefaultLowerBoxPercentile;
    mUpperWhiskerPercentile = kDefaultUpperWhiskerPercentile;
    mLowerWhiskerPercentile = kDefaultLowerWhiskerPercentile;
    mCalculationMethod = zkDataConstants::kPercentile;
    mIsPercentileGraph = kDefaultIsPercentileGraph;
    mDoFillBox = kDefaultDoFillBox;
    mShowMean = kDefaultShowMean;
    mShowMedian = kDefaultShowMedian;
    mShowOutliersOnly = kDefaultShowOutliersOnly;
    mShowCapsOnly = kDefaultShowCapsOnly;
    mDoShowConfidenceInterval = false;
    mConfidenceIntervalPercent = kDefaultConfidenceIntervalPercent;
    mNotchIndentPercent = kDefaultNotchIndentPercent;
    mCapLengthPercent = kDefaultCapLengthPercent;
    // A placeholder until setUp derives the width from the interval; notch indents computed before
    // that would rest on a width of 0.
    mBoxWidthDC = 0.0f;
    mItemGapPercent = kDefaultItemGapPercent;
}

short zkBoxPlot::getID() const { return kChartID; }

bool zkBoxPlot::getSpecs(zkObjectSpecs*) { return false; }

void zkBoxPlot::setDefaults()
{
    zkBaseChart::setDefaults();
    setFieldDefaults();
}

void zkBoxPlot::set(const zkBoxPlot* other)
{
    // A failed base copy leaves all the fields below untouched.
    if (!copyBaseOf(other))
        return;
    mUpperBoxPercentile = other->mUpperBoxPercentile;
    mLowerBoxPercentile = other->mLowerBoxPercentile;
    mUpperWhiskerPercentile = other->mUpperWhiskerPercentile;
    mLowerWhiskerPercentile = other->mLowerWhiskerPercentile;
    mCalculationMethod = other->mCalculationMethod;
    mIsPercentileGraph = other->mIsPercentileGraph;
    mDoFillBox = other->mDoFillBox;
    mShowMean = other->mShowMean;
    mShowMedian = other->mShowMedian;
    mShowOutliersOnly = other->mShowOutliersOnly;
    mShowCapsOnly = other->mShowCapsOnly;
    mDoShowConfidenceInterval = other->mDoShowConfidenceInterval;
    mConfidenceIntervalPercent = other->mConfidenceIntervalPercent;
    mNotchIndentPercent = other->mNotchIndentPercent;
    mCapLengthPercent = other->mCapLengthPercent;
    // This is a derived value, copied so that the new chart matches at once; the next successful
    // setUp computes it again from the item gap.
    mBoxWidthDC = other->mBoxWidthDC;
    mItemGapPercent = other->mItemGapPercent;
}

// The first eight arguments always take their value, an empty one its default. Notches come on
// with a confidence level or an indent; without either they keep what they had, but the indent
// returns to its default.
void zkBoxPlot::assignOptions(zkAssign* statement)
{
    if (statement->getFnIndex() != zkFunction::kBoxPlotOptions)
        return;
    long const o = statement->getArgumentOffset();
    mItemGapPercent = statement->getFloat(o, kDefaultItemGapPercent);
    mIsPercentileGraph = statement->getBoolean(o + 1, kDefaultIsPercentileGraph);
    mDoFillBox = statement->getBoolean(o + 2, kDefaultDoFillBox);
    mShowMean = statement->getBoolean(o + 3, kDefaultShowMean);
    mShowMedian = statement->getBoolean(o + 4, kDefaultShowMedian);
    mShowOutliersOnly = statement->getBoolean(o + 5, kDefaultShowOutliersOnly);
    mShowCapsOnly = statement->getBoolean(o + 6, kDefaultShowCapsOnly);
    mCapLengthPercent = statement->getFloat(o + 7, kDefaultCapLengthPercent);
    // Either argument alone is enough. With an indent of 40 and no level, the notch comes on at
    // the default level of 95, even if another level was set before.
    if (!statement->isEmpty(o + 8) || !statement->isEmpty(o + 9)) {
        mDoShowConfidenceInterval = true;
        mConfidenceIntervalPercent =
            static_cast<float>(statement->getDouble(o + 8, kDefaultConfidenceIntervalPercent));
    }
    mNotchIndentPercent = statement->getFloat(o + 9, kDefaultNotchIndentPercent);
}

double zkBoxPlot::getMinPercentile() const
{
    // The whiskers need not lie outside the box, so both limits are compared: with a box from 25,
    // a whisker at 10 gives 10, but a whisker at 30 gives 25.
    return std::min(mLowerBoxPercentile, mLowerWhiskerPercentile);
}

double zkBoxPlot::getMaxPercentile() const
{
    // The counterpart at the top: a box up to 75 with a whisker at 90 gives 90, with a whisker at
    // 60 it gives 75.
    return std::max(mUpperBoxPercentile, mUpperWhiskerPercentile);
}

long zkBoxPlot::getCalculationMethod() const { return mCalculationMethod; }

bool zkBoxPlot::isReversed() const
{
    // The value axis is x in a horizontal chart and y in an upright one, so the flag is taken from
    // the matching scaling.
    return getIsHorizontal() ? getDoReverseXScaling() : getDoReverseYScaling();
}

void zkBoxPlot::toDevice(float across, float value, float* point) const
{
    // Lets the geometry be written once for both orientations: across 40 and value 120 become the
    // point (40, 120) upright and (120, 40) horizontal.
    point[0] = getIsHorizontal() ? value : across;
    point[1] = getIsHorizontal() ? across : value;
}

bool zkBoxPlot::hasValidItem(long s) const
{
    for (long i = 0; i < getNumOfItems(s); ++i)
        if (isValidItem(s, i))
            return true;
    return false;
}

float zkBoxPlot::getCenterPositionDC(long s) const
{
    const zkAxisScaling* scaling = getIntervalScaling();
    // The first valid item stands for the whole series: its value in series 0, the interval value,
    // gives the centre. The scaling is tested in the loop condition, so a missing one falls
    // through to 0 just as a series without valid items does.
    for (long i = 0; scaling && i < getNumOfItems(s); ++i)
        if (isValidItem(s, i))
            return scaling->mapValue(getValue(s, 0, i));
    return 0.0f;
}

float zkBoxPlot::getPercentilePositionDC(long s, long v, double p) const
{
    const zkAxisScaling* scaling = getValueScaling();
    // The percentile is found among the data values and only then mapped, so a scaling that is not
    // linear moves its position but does not change which value it is. Without a scaling the
    // position is 0.
    return scaling ? scaling->mapValue(getPercentile(s, v, p, mCalculationMethod)) : 0.0f;
}

float zkBoxPlot::getMeanPositionDC(long s, long v) const
{
    const zkAxisScaling* scaling = getValueScaling();
    return scaling ? scaling->mapValue(getMean(s, v)) : 0.0f;
}

float zkBoxPlot::getMedianPositionDC(long s, long v) const
{
    const zkAxisScaling* scaling = getValueScaling();
    return scaling ? scaling->mapValue(getMedian(s, v)) : 0.0f;
}

// The interval rests on the values that are there: a series with fewer than two of them has no
// spread to speak of, and its notch closes.
float zkBoxPlot::getUpperConfidenceIntervalDC(long s, long v) const
{
    const zkAxisScaling* scaling = getValueScaling();
    // Counts only the valid values; the number of items would make the interval too narrow where
    // values are missing.
    unsigned long n = 0;
    for (long i = 0; i < getNumOfItems(s); ++i)
        n += isValidValue(s, v, i) ? 1 : 0;
    if (!scaling || n < 2)
        return 0.0f;
    double const mean = getMean(s, v);
    double const h = zkGRAPH::zkMathUtils::confidenceIntervalAroundMean(
        mConfidenceIntervalPercent, getStandardDeviation(s, v), n);
    // The half height is measured from the mean downwards in data units and then as a distance on
    // the device. If a mean of 50 maps to 200 and 45, with h = 5, maps to 220, the result is 20;
    // the absolute value makes it independent of the direction of the scaling.
    return std::fabs(scaling->mapValue(mean) - scaling->mapValue(mean - h));
}

float zkBoxPlot::getLowerConfidenceIntervalDC(long s, long v) const
{
    return getUpperConfidenceIntervalDC(s, v);
}

float zkBoxPlot::getNotchIndentDC() const
{
    if (!mDoShowConfidenceInterval)
        return 0.0f;
    // Proportional to the box, but at least 1 so that a narrow box still shows its notch: a width
    // of 40 with an indent of 25 percent gives 10, a width of 2 would give 0.5 and is raised to 1.
    return std::max(1.0f, mNotchIndentPercent / 100.0f * mBoxWidthDC);
}

// An item gap of 100 makes the box half an interval wide, 0 the whole interval; below 0 the
// boxes overlap, and at -100 they would have no width to divide by.
void zkBoxPlot::setUpBoxWidthDC()
{
    // For an interval 60 wide, a gap of 100 gives the divisor 2 and a box of 30, a gap of 50 gives
    // 1.5 and 40, and a gap of -50 gives 0.5 and 120, twice the interval.
    float const divisor = 1.0f + mItemGapPercent / 100.0f;
    // Compared with a small tolerance because the divisor is a rounded float. On this error
    // mBoxWidthDC keeps its earlier value.
    if (std::fabs(divisor) < zkMath::kEpsilon) {
        setError(zkError::kDivisionByZero, getClassName() + L"/setUpBoxWidthDC/1");
        return;
    }
    mBoxWidthDC = zkMath::roundToEvenShort(getIntervalWidthDC() / divisor);
}

void zkBoxPlot::setUp()
{
    setUpBasics();
    if (isError())
        return;
    // Skipped after an error in the basic set-up. Layers must be built after this step, since the
    // notch indent is a share of the width stored here.
    setUpBoxWidthDC();
}

zkBoxPlot::Box zkBoxPlot::getBox(long s, float shift) const
{
    // Starts with every position at 0, so hU and hL stay 0 when no confidence interval is shown.
    Box b{};
    // The same shift goes onto the centre and onto every value position, which moves the whole box
    // by that amount both across and along the value axis, in either orientation.
    b.c = getCenterPositionDC(s) + shift;
    b.uB = getPercentilePositionDC(s, 1, mUpperBoxPercentile) + shift;
    b.lB = getPercentilePositionDC(s, 1, mLowerBoxPercentile) + shift;
    b.uW = getPercentilePositionDC(s, 1, mUpperWhiskerPercentile) + shift;
    b.lW = getPercentilePositionDC(s, 1, mLowerWhiskerPercentile) + shift;
    b.m = getMeanPositionDC(s, 1) + shift;
    b.d = getMedianPositionDC(s, 1) + shift;
    // The indent and the two notch heights are lengths, not positions, so they take no shift.
    b.indent = getNotchIndentDC();
    if (mDoShowConfidenceInterval) {
        b.hU = getUpperConfidenceIntervalDC(s, 1);
        b.hL = getLowerConfidenceIntervalDC(s, 1);
    }
    return b;
}

// With only the whisker values as values: the symbols of outliers lie beyond them.
bool zkBoxPlot::isShown(long s, long i, double low, double high) const
{
    if (!isValidItem(s, i))
        return false;
    if (!mShowOutliersOnly)
        return true;
    double const v = getValue(s, 1, i);
    // Both comparisons are strict: a value exactly on a whisker's end gets no symbol. With limits
    // 10 and 90, the value 90 is left out and 90.5 is shown.
    return v < low || v > high;
}

void zkBoxPlot::addSymbolLayer(zkLayerManager* layers, long s, bool shadow)
{
    // The limits are worked out once per layer rather than per item. They use the same percentiles
    // and method as the whisker positions in getBox, so the symbols agree with the whiskers drawn;
    // they stay in data units because isShown compares data values.
    double const high = getPercentile(s, 1, mUpperWhiskerPercentile, mCalculationMethod);
    double const low = getPercentile(s, 1, mLowerWhiskerPercentile, mCalculationMethod);
    // The symbol shadows of a series lie under the sub id of the next one.
    zkSeriesSymbolLayer::addLayer(*this, layers, s, shadow, shadow ? s + 1 : s,
                                  [&](long i, float* point) {
                                      if (!isShown(s, i, low, high))
                                          return false;
                                      // Value series 1 holds the plotted values, the same series
                                      // the percentiles are taken from.
                                      getPointDC(s, 1, i, point);
                                      return true;
                                  });
}

void zkBoxPlot::addSymbols(zkLayerManager* layers, long s) { addSymbolLayer(layers, s, false); }

void zkBoxPlot::addSymbolShadows(zkLayerManager* layers, long s)
{
    addSymbolLayer(layers, s, true);
}

void zkBoxPlot::addLabels(zkLayerManager*) {}

void zkBoxPlot::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings (no axes) no box has a place.
    if (!getIntervalScaling() || !getValueScaling())
        return;
    setUpPlotClipRect();
    bool const notched = mDoShowConfidenceInterval;
    // The shadows of all series get a loop of their own ahead of the boxes, so that the shadow of
    // one series does not fall on the box of another.
    if (getHasShadow()) {
        setUpShadowClipRect();
        if (zkSeriesLayers::forEachSeries(
                *this,
                [&](long s) {
                    // The choice between notched and plain is the same here and in the loop for
                    // the boxes, so a shadow has the outline of the box it belongs to.
                    notched ? addNotchedBoxAndWhiskerShadows(layers, s)
                            : addBoxAndWhiskerShadows(layers, s);
                },
                [&](long s) { addSymbolShadows(layers, s); }))
            return;
    }
    // A true result means that the loop stopped on an error, and the set-up ends there.
    if (zkSeriesLayers::forEachSeries(
            *this,
            [&](long s) {
                notched ? addNotchedBoxAndWhiskers(layers, s) : addBoxAndWhiskers(layers, s);
            },
            [&](long s) { addSymbols(layers, s); }))
        return;
    addLabels(layers);
}

void zkBoxPlot::dump(short level, const std::wstring& parentPath) const
{
    // The frame decides whether this object is written at all; when it is not active, the base
    // chart's part is left out as well.
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float upperBoxPercentile:         ", mUpperBoxPercentile);
    zkLogFile::write(L"float lowerBoxPercentile:         ", mLowerBoxPercentile);
    zkLogFile::write(L"float upperWhiskerPercentile:     ", mUpperWhiskerPercentile);
    zkLogFile::write(L"float lowerWhiskerPercentile:     ", mLowerWhiskerPercentile);
    zkLogFile::write(L"bool isPercentileGraph:           ", mIsPercentileGraph);
    zkLogFile::write(L"bool doFillBox:                   ", mDoFillBox);
    zkLogFile::write(L"bool showMean:                    ", mShowMean);
    zkLogFile::write(L"bool showMedian:                  ", mShowMedian);
    zkLogFile::write(L"bool showOutliersOnly:            ", mShowOutliersOnly);
    zkLogFile::write(L"bool showCapsOnly:                ", mShowCapsOnly);
    zkLogFile::write(L"bool doShowConfidenceInterval:    ", mDoShowConfidenceInterval);
    zkLogFile::write(L"float confidenceIntervalPercent:  ", mConfidenceIntervalPercent);
    zkLogFile::write(L"float notchIndentPercent:         ", mNotchIndentPercent);
    zkLogFile::write(L"float capLengthPercent:           ", mCapLengthPercent);
    zkLogFile::write(L"float boxWidthDC:                 ", mBoxWidthDC);
    zkLogFile::write(L"float itemGapPercent:             ", mItemGapPercent);
    // The base part gets the frame's path instead of parentPath, so its output is placed under
    // this object.
    zkBaseChart::dump(level, frame.getPath());
}
