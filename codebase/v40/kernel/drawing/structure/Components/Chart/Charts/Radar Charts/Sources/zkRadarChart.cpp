/*
 * Holds the options and cached layout values of a radar chart and sets the order in which its
 * parts are drawn. The constructor and assignOptions fill the options from statements, with
 * defaults for whatever is left out. setUp turns them, together with the axes, into the flags,
 * scaling minimum and centre kept for drawing, so it has to come before setUpLayers. setUpLayers
 * then runs the add methods group by group and stops at the first error.
 */
#include "zkRadarChart.h"

#include "zkAssign.h"
#include "zkAxisManager.h"
#include "zkAxisScaling.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGrid.h"
#include "zkLegend.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkSeriesLayers.h"

const short zkRadarChart::kDefaultGridShape = zkGrid::kOval;

// The header gives the plain fields no initial values, so both constructors must list them all.
// Besides the two angles, the statement's third argument says whether values are shifted between
// the spokes; left out, they are not.
zkRadarChart::zkRadarChart(zkAssign* statement)
    : zkBaseChart(), mDoAddArrows(kDefaultDoAddArrows), mDoClose(kDefaultDoClose),
      mDoFillDoughnut(kDefaultDoFillDoughnut), mDoShiftIntervalValues(false), mIsWedge(false),
      mIsDonut(false), mHasOvalGrid(false), mDoSweep(true), mMinScalingValue(0.0)
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    setDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    // Comes after the appearance and also sets the grid shape, so a different shape can only come
    // from a later options statement.
    setKindParameters();
    long const o = statement->getArgumentOffset();
    setStartAngle(statement->getFloat(o, kDefaultStartAngle));
    setArcAngle(statement->getFloat(o + 1, kDefaultArcAngle));
    setDoShiftIntervalValues(statement->getBoolean(o + 2, false));
    if (getHasSymbol())
        setDefaultLegendMarkerType(zkLegend::kMarkerTypeArea + zkLegend::kMarkerTypeSymbol);
    mIsDonut = false;
    mDoFillDoughnut = kDefaultDoFillDoughnut;
}

// As setKindParameters resets the grid shape, it runs before the copy and not after it.
zkRadarChart::zkRadarChart(const zkRadarChart* other)
    : zkBaseChart(), mDoAddArrows(kDefaultDoAddArrows), mDoClose(kDefaultDoClose),
      mDoFillDoughnut(kDefaultDoFillDoughnut), mDoShiftIntervalValues(false), mIsWedge(false),
      mIsDonut(false), mHasOvalGrid(false), mDoSweep(true), mMinScalingValue(0.0)
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkRadarChart::~zkRadarChart() = default;

// Unlike a chart of x and y pairs, one dimension is enough here: a single data series already
// forms a polygon.
void zkRadarChart::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kPolar);
    setGridShape(kDefaultGridShape);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(0);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
}

short zkRadarChart::getID() const { return kChartID; }

bool zkRadarChart::getSpecs(zkObjectSpecs*) { return false; }

// Puts the list back to its single default entry. The location is appended to the class name in an
// error, giving for example "zkRadarChart/setDefaults/1".
void zkRadarChart::resetIndices(const wchar_t* location)
{
    try {
        mScalingAxisIndices.assign(1, kDefaultScalingAxisIndex);
    } catch (...) {
        setError(zkError::kOutOfMemory, kClassName + location);
    }
}

void zkRadarChart::setDefaults()
{
    zkBaseChart::setDefaults();
    mDoAddArrows = kDefaultDoAddArrows;
    mDoClose = kDefaultDoClose;
    mDoFillDoughnut = kDefaultDoFillDoughnut;
    resetIndices(L"/setDefaults/1");
}

// Copies nothing below if the base part fails. The wedge, grid and sweep flags, the scaling
// minimum and the centre are not copied, since setUp derives them.
void zkRadarChart::set(const zkRadarChart* other)
{
    if (!copyBaseOf(other))
        return;
    mDoAddArrows = other->mDoAddArrows;
    mDoClose = other->mDoClose;
    mDoFillDoughnut = other->mDoFillDoughnut;
    mScalingAxisIndices = other->mScalingAxisIndices;
    // Derived from this chart's own radius rather than copied, and so placed after copyBaseOf.
    mIsDonut = getInnerRadiusPercent() > zkGRAPH::zkMath::kEpsilon;
}

bool zkRadarChart::getDoAddArrows() const { return mDoAddArrows; }
bool zkRadarChart::getDoClose() const { return mDoClose; }
bool zkRadarChart::getDoFillDoughnut() const { return mDoFillDoughnut; }
void zkRadarChart::setDoAddArrows(bool flag) { mDoAddArrows = flag; }
void zkRadarChart::setDoClose(bool flag) { mDoClose = flag; }

// Returns a reference to the member itself, so a later options statement changes what the caller
// sees. Copy the list to keep it.
const std::vector<long>& zkRadarChart::getScalingAxisIndices() const
{
    return mScalingAxisIndices;
}

// Replaces the whole list by this one index; it does not append.
void zkRadarChart::setScalingAxisIndex(long index) { mScalingAxisIndices.assign(1, index); }

// Leaves the list empty instead of restoring the default entry.
void zkRadarChart::deleteScalingAxisIndices() { mScalingAxisIndices.clear(); }

// Every statement sets all six options anew, so a later statement resets what it leaves out.
// A radar chart has no rectangular grid: "rect" draws none.
void zkRadarChart::assignOptions(zkAssign* statement)
{
    if (statement->getFnIndex() != zkFunction::kRadarChartOptions)
        return;
    long const o = statement->getArgumentOffset();
    try {
        mScalingAxisIndices.clear();
        // An omitted argument counts as zero items, and its length is not asked for.
        long const n = statement->isEmpty(o) ? 0 : statement->getNumOfItems(o);
        for (long k = 0; k < n; ++k)
            mScalingAxisIndices.push_back(statement->getNthLong(o, k));
        // Covers both an omitted and an empty list, so after a successful statement there is at
        // least one index.
        if (mScalingAxisIndices.empty())
            mScalingAxisIndices.push_back(kDefaultScalingAxisIndex);
    } catch (...) {
        setError(zkError::kOutOfMemory, kClassName + L"/setOptions/1");
        // The options below keep their former values when the index list could not be stored.
        return;
    }
    short const shape = statement->getShort(o + 1, kDefaultGridShape);
    setGridShape(shape == zkGrid::kRect ? zkGrid::kNone : shape);
    mDoAddArrows = statement->getBoolean(o + 2, kDefaultDoAddArrows);
    // The argument means "open", the field "closed". Left out, the argument reads as !true =
    // false, and negating that gives true, the default.
    mDoClose = !statement->getBoolean(o + 3, !kDefaultDoClose);
    setInnerRadiusPercent(statement->getFloat(o + 4, kDefaultInnerRadiusPercent));
    // Must follow the setter above, because it reads the new radius. The default radius of 0 gives
    // no doughnut.
    mIsDonut = getInnerRadiusPercent() > zkGRAPH::zkMath::kEpsilon;
    mDoFillDoughnut = statement->getBoolean(o + 5, kDefaultDoFillDoughnut);
}

// Has to be repeated after any change to options, angles or axes, as the cached copies do not
// follow by themselves. If setUpBasics fails, they keep their former contents.
void zkRadarChart::setUp()
{
    setUpBasics();
    if (isError())
        return;
    mDoShiftIntervalValues = getDoShiftIntervalValues();
    mIsWedge = getIsWedge();
    mHasOvalGrid = getGridShape() == zkGrid::kOval;
    // True for a positive arc such as the default 360, false for 0 or a negative arc such as -90.
    mDoSweep = getArcAngle() > 0.0f;
    const zkAxisScaling* scaling = getScaling(0);
    // Without a scaling for axis 0 the minimum is taken as 0.
    mMinScalingValue = scaling ? scaling->getMinUC() : 0.0;
    float centre[2];
    getCenterPointDC(centre);
    mCenterDC = zkGRAPH::zkPoint2D(centre[0], centre[1]);
}

// Asks the axis manager on each call instead of caching the value; without axes the centre counts
// as 0.
double zkRadarChart::getCenterUC() const
{
    const zkAxisManager* axes = getAxisMngRef();
    return axes ? axes->getCenterValue() : 0.0;
}

// Shadows under everything, then fills, then per series its border, symbols and arrows;
// labels on top. Within each group the last series comes first, so series 0 lies on top.
void zkRadarChart::setUpLayers(zkLayerManager* layers)
{
    setUpPlotClipRect();
    if (getHasShadow()) {
        // Needed before the first shadow is added, and skipped altogether for a chart without
        // shadows.
        setUpShadowClipRect();
        addFillShadows(layers);
        // The fill step returns nothing, so its failure shows only in the error state. Testing
        // that first keeps the per-series steps from running after it.
        if (isError() ||
            zkSeriesLayers::forEachSeries(
                *this, [&](long s) { addBorderShadows(layers, s); },
                [&](long s) { addSymbolShadows(layers, s); },
                [&](long s) { addArrowShadows(layers, s); }))
            return;
    }
    addFills(layers);
    if (isError() || zkSeriesLayers::forEachSeries(
                         *this, [&](long s) { addBorders(layers, s); },
                         [&](long s) { addSymbols(layers, s); },
                         [&](long s) { addArrows(layers, s); }))
        return;
    addLabels(layers);
}

// Does nothing unless the dump frame is active. The base part is written last, under the path the
// frame provides.
void zkRadarChart::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool mDoAddArrows:               ", mDoAddArrows);
    zkLogFile::write(L"bool mDoClose:                   ", mDoClose);
    zkLogFile::write(L"bool mDoShiftIntervalValues:     ", mDoShiftIntervalValues);
    zkLogFile::write(L"bool mIsWedge:                   ", mIsWedge);
    zkLogFile::write(L"bool mIsDonut:                   ", mIsDonut);
    zkLogFile::write(L"bool mHasOvalGrid:               ", mHasOvalGrid);
    zkLogFile::write(L"bool mDoSweep:                   ", mDoSweep);
    zkLogFile::write(L"double mMinScalingValue:         ", mMinScalingValue);
    zkLogFile::write(L"long scalingAxisIndices:         ", mScalingAxisIndices);
    zkBaseChart::dump(level, frame.getPath());
}
