// The histogram: its statements and counting options, set-up and the order of its layers.
#include "zkHistogram.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkBarChart1D.h"
#include "zkBarChartItem.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLegend.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

// Builds the histogram's state from a statement or from another chart, takes in its counting
// options, and then runs the passes that lay it out and draw it. The options have to be in place
// before the data is counted, since the data set-up reads the range, the number of classes and the
// sort order from this object. setUp() then works out the bar dimensions and fills the bar
// vectors, and setUpLayers() adds bars, frequency lines and labels, with shadows where the chart
// has them. Errors are kept as a state of the chart, so both methods ask isError() between steps
// and stop at the first failure.
zkHistogram::zkHistogram(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    setDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    long const o = statement->getArgumentOffset();
    mCategoryGapPercent = statement->getFloat(o, kDefaultCategoryGapPercent);
    // The fallback depends on getIsStacked(), so the gap can be read only after the appearance has
    // been assigned and filtered: -100 for a stacked chart, 0 otherwise.
    mSeriesGapPercent = statement->getFloat(o + 1, getDefaultSeriesGapPercent());
    // The statement defines no depth: these two positions always give their defaults, and
    // the bars stay flat.
    mUseRelativeDepth = statement->getBoolean(o + 3, kDefaultUseRelativeDepth);
    if (mUseRelativeDepth)
        mDepthPercent = statement->getFloat(o + 2, kDefaultDepthPercent);
    if (getHasSymbol())
        setDefaultLegendMarkerType(zkLegend::kMarkerTypeArea + zkLegend::kMarkerTypeSymbol);
    setDefaultLabelLocation(getIsStacked() ? zkAlignment::kBarCenter : zkAlignment::kBarSmartOut);
}

zkHistogram::zkHistogram(const zkHistogram* other) : zkBaseChart()
{
    setClassName(kClassName);
    // The numbers and flags of this class have no initializers, so they must get values here
    // before copyChart() works on the object.
    setFieldDefaults();
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

// mItems holds plain pointers, which the vector's own destructor would not free.
zkHistogram::~zkHistogram() { deleteItems(); }

// Both constructors call this. setDefaults() does not, so the statement constructor runs it after
// the defaults and the appearance are in place.
void zkHistogram::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    setGridShape(zkGrid::kRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    setDoShiftIntervalValues(true);
}

// Also drops the items and the bar rectangles, so nothing laid out with earlier settings outlives
// a reset.
void zkHistogram::setFieldDefaults()
{
    deleteItems();
    deleteBarVectors();
    // The widest range a double can hold stands for no limit. The two flags below, not these
    // numbers, tell whether a user has set an end.
    mRangeMinValue = -zkLimits::kMaxDoubleValue;
    mRangeMaxValue = zkLimits::kMaxDoubleValue;
    mHasUserDefinedMinValue = false;
    mHasUserDefinedMaxValue = false;
    mNumOfSteps = kDefaultNumOfSteps;
    mDoCountData = kDefaultDoCountData;
    mDoMoveHigher = kDefaultDoMoveHigher;
    mDoIncludeEnds = kDefaultDoIncludeEnds;
    mSortFlag = kNoSort;
    mSortSeriesIndex = kDefaultSortIndex;
    mFrequencyLineType = kDefaultFrequencyLineType;
    mCategoryGapPercent = kDefaultCategoryGapPercent;
    mSeriesGapPercent = getDefaultSeriesGapPercent();
    mDepthPercent = kDefaultDepthPercent;
    mBarWidthDC = 0.0f;
    mCategoryGapDC = 0.0f;
    mSeriesGapDC = 0.0f;
    mUseRelativeDepth = kDefaultUseRelativeDepth;
    mShowConnectingLines = kDefaultShowConnectingLines;
}

short zkHistogram::getID() const { return kChartID; }

bool zkHistogram::getSpecs(zkObjectSpecs*) { return false; }

void zkHistogram::setDefaults()
{
    // The base goes first because setFieldDefaults() takes the series gap from getIsStacked(),
    // which belongs to the base's state.
    zkBaseChart::setDefaults();
    setFieldDefaults();
}

void zkHistogram::set(const zkHistogram* other)
{
    // If the base part can't be copied, none of this class's fields are touched.
    if (!copyBaseOf(other))
        return;
    // The bar rectangles are copied along with the settings, but mItems is not: both charts would
    // otherwise hold the same pointers and delete them twice.
    mCategoryGapPercent = other->mCategoryGapPercent;
    mSeriesGapPercent = other->mSeriesGapPercent;
    mDepthPercent = other->mDepthPercent;
    mBarWidthDC = other->mBarWidthDC;
    mCategoryGapDC = other->mCategoryGapDC;
    mSeriesGapDC = other->mSeriesGapDC;
    mBarLeftDC = other->mBarLeftDC;
    mBarTopDC = other->mBarTopDC;
    mBarRightDC = other->mBarRightDC;
    mBarBottomDC = other->mBarBottomDC;
    mUseRelativeDepth = other->mUseRelativeDepth;
    mShowConnectingLines = other->mShowConnectingLines;
    mRangeMinValue = other->mRangeMinValue;
    mRangeMaxValue = other->mRangeMaxValue;
    mHasUserDefinedMinValue = other->mHasUserDefinedMinValue;
    mHasUserDefinedMaxValue = other->mHasUserDefinedMaxValue;
    mNumOfSteps = other->mNumOfSteps;
    mDoCountData = other->mDoCountData;
    mDoMoveHigher = other->mDoMoveHigher;
    mDoIncludeEnds = other->mDoIncludeEnds;
    mFrequencyLineType = other->mFrequencyLineType;
    mSortSeriesIndex = other->mSortSeriesIndex;
    mSortFlag = other->mSortFlag;
}

float zkHistogram::getDefaultSeriesGapPercent() const
{
    // Answers for the stacked state at the time of the call. A gap already stored in
    // mSeriesGapPercent does not follow a later change of that state.
    return getIsStacked() ? kDefaultStackedSeriesGapPercent : kDefaultSeriesGapPercent;
}

bool zkHistogram::doDrawOgives() const
{
    return mFrequencyLineType == kOgive || mFrequencyLineType == kReverseOgive;
}

// Value and flag change together, so an end counts as user-defined even when it equals the
// default.
void zkHistogram::setRangeMinValue(double v)
{
    mRangeMinValue = v;
    mHasUserDefinedMinValue = true;
}

void zkHistogram::setRangeMaxValue(double v)
{
    mRangeMaxValue = v;
    mHasUserDefinedMaxValue = true;
}

void zkHistogram::setNumOfSteps(long n) { mNumOfSteps = n < 1 ? 1 : n; }

// Every argument is written: an empty one gives its default, not the earlier value. An empty
// range end takes the end from the data again and keeps the value it had.
void zkHistogram::assignOptions(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    if (statement->getFnIndex() == zkFunction::kHistogramOptions) {
        mDoCountData = statement->getBoolean(o, kDefaultDoCountData);
        mDoMoveHigher = statement->getBoolean(o + 1, kDefaultDoMoveHigher);
        mDoIncludeEnds = statement->getBoolean(o + 2, kDefaultDoIncludeEnds);
        mFrequencyLineType = statement->getShort(o + 3, kDefaultFrequencyLineType);
        long const sortIndex = statement->getLong(o + 4, 0);
        // The sign gives the direction and the size gives the series, counted from 1 in the
        // statement and from 0 here. So 3 sorts ascending by series index 2, -2 sorts descending
        // by index 1, and 0 means no sorting, with index -1.
        mSortFlag = sortIndex > 0 ? kSortAscending : sortIndex < 0 ? kSortDescending : kNoSort;
        mSortSeriesIndex = sortIndex > 0 ? sortIndex - 1 : sortIndex < 0 ? -sortIndex - 1 : -1;
    } else if (statement->getFnIndex() == zkFunction::kHistogramRange) {
        if (statement->isEmpty(o))
            mHasUserDefinedMinValue = false;
        else
            setRangeMinValue(statement->getDouble(o, mRangeMinValue));
        if (statement->isEmpty(o + 1))
            mHasUserDefinedMaxValue = false;
        else
            setRangeMaxValue(statement->getDouble(o + 1, mRangeMaxValue));
        // Going through the setter keeps the lower bound: a statement that asks for 0 or -5
        // classes gets 1.
        setNumOfSteps(statement->getLong(o + 2, kDefaultNumOfSteps));
    }
}

void zkHistogram::createItems() { zkBarChart1D::createItems(*this, mItems); }

void zkHistogram::deleteItems() { zkBarChart1D::deleteItems(mItems); }

bool zkHistogram::getUseRelativeDepth() const { return mUseRelativeDepth; }

// Runs the set-up only as far as the bar dimensions, for the plot bounds passed in. No bar
// rectangles are filled, so setUp() is still needed before drawing. Without relative depth the
// plot bounds stay as they were.
void zkHistogram::setUpRelativeDepth(const float* bounds)
{
    if (!mUseRelativeDepth)
        return;
    setPlotBounds(bounds);
    setUpBasics();
    if (!isError())
        setUpBarDimensions();
}

void zkHistogram::setUp()
{
    if (!setUpBasicsAndComponents())
        return;
    // Widths and gaps come before the rectangles. Only one of the two vector methods runs, so the
    // vectors hold either stacked or side-by-side bars.
    setUpBarDimensions();
    if (isError())
        return;
    if (getIsStacked())
        setUpStackedBarVectors();
    else
        setUpBarVectors();
}

void zkHistogram::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings (no axes) no bar has a place.
    if (!getIntervalScaling() || !getValueScaling())
        return;
    // The clip rectangles are set before any layer is added, the one for shadows only if the chart
    // has them.
    setUpPlotClipRect();
    if (getHasShadow()) {
        setUpShadowClipRect();
        addBarShadows(layers);
        if (isError())
            return;
    }
    addBars(layers);
    if (isError())
        return;
    // Line shadows wait until the bars are added instead of joining the bar shadows above, so they
    // follow the bars and still precede their own lines.
    if (getHasShadow()) {
        addFrequencyLineShadows(layers);
        if (isError())
            return;
    }
    addFrequencyLines(layers);
    if (isError())
        return;
    addLabels(layers);
}

void zkHistogram::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"double rangeMinValue: ", mRangeMinValue);
    zkLogFile::write(L"double rangeMaxValue: ", mRangeMaxValue);
    zkLogFile::write(L"bool hasUserDefinedMinValue: ", mHasUserDefinedMinValue);
    zkLogFile::write(L"bool hasUserDefinedMaxValue: ", mHasUserDefinedMaxValue);
    zkLogFile::write(L"long numOfSteps: ", mNumOfSteps);
    zkLogFile::write(L"bool doCountData: ", mDoCountData);
    zkLogFile::write(L"bool doMoveHigher: ", mDoMoveHigher);
    zkLogFile::write(L"bool doIncludeEnds: ", mDoIncludeEnds);
    zkLogFile::write(L"short frequencyLineType: ", mFrequencyLineType);
    zkLogFile::write(L"float categoryGapPercent: ", mCategoryGapPercent);
    zkLogFile::write(L"float seriesGapPercent: ", mSeriesGapPercent);
    zkLogFile::write(L"float depthPercent: ", mDepthPercent);
    zkLogFile::write(L"float barWidthDC: ", mBarWidthDC);
    zkLogFile::write(L"float categoryGapDC: ", mCategoryGapDC);
    zkLogFile::write(L"float seriesGapDC: ", mSeriesGapDC);
    zkLogFile::write(L"std::vector<float> barLeftDC: ", mBarLeftDC);
    zkLogFile::write(L"std::vector<float> barTopDC: ", mBarTopDC);
    zkLogFile::write(L"std::vector<float> barRightDC: ", mBarRightDC);
    zkLogFile::write(L"std::vector<float> barBottomDC: ", mBarBottomDC);
    zkLogFile::write(L"bool useRelativeDepth: ", mUseRelativeDepth);
    zkLogFile::write(L"bool showConnectingLines: ", mShowConnectingLines);
    // Items are written one level below the chart, and null entries are skipped. The base part
    // keeps the chart's own level, as it is the same object.
    for (const zkBarChartItem* item : mItems)
        if (item)
            item->dump(frame.getSubLevel(), frame.getPath());
    zkBaseChart::dump(level, frame.getPath());
}
