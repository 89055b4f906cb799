/*
 * Maps category data to device coordinates in setUp and later adds lines, symbols and labels from
 * them. setUpPolygonVectors fills the category positions and a table of value rows;
 * zkLineChartLayers::setUp then calls the add methods in drawing order. Lines go through mXDC and
 * mYDC, a scratch polygon refilled for each series, while symbols and labels read the table
 * through setUpSinglePoint. So setUp has to come before setUpLayers, and the scratch polygon must
 * not be taken as belonging to a given series.
 */
#include "zkLineChart1D.h"

#include <utility>

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkBaseChartParameters.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayer_OLD.h"
#include "zkLegend.h"
#include "zkLineChartLayers.h"
#include "zkLineShape_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkString_v3.h"

zkLineChart1D::zkLineChart1D(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    deletePolygonVectors();
    deleteSinglePolygonVectors();

    assignAppearance(statement);
    // Filtering comes after the statement's flags are read and before getHasSymbol is asked below,
    // so that the legend marker follows the filtered flags.
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    // This flag later makes addSingleLine extend steps and jumps by half an interval; without the
    // argument it is false.
    setDoShiftIntervalValues(statement->getBoolean(statement->getArgumentOffset(), false));
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeLine + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
}

zkLineChart1D::zkLineChart1D(const zkLineChart1D* other) : zkBaseChart()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkLineChart1D::~zkLineChart1D() = default;

// No reference value; the one kept is kDefaultReferenceValue, 0.
void zkLineChart1D::setKindParameters()
{
    zkSeriesLayers::setCartesianKind(*this, kChartID, 1, 1, 1);
}

short zkLineChart1D::getID() const { return kChartID; }

bool zkLineChart1D::getSpecs(zkObjectSpecs*) { return false; }

void zkLineChart1D::setDefaults()
{
    zkBaseChart::setDefaults();
    deleteSinglePolygonVectors();
    deletePolygonVectors();
}

void zkLineChart1D::set(const zkLineChart1D* other)
{
    // When copyBaseOf refuses, the four vectors keep what they held before.
    if (!copyBaseOf(other))
        return;
    mXDC = other->mXDC;
    mYDC = other->mYDC;
    mIntervalValuesDC = other->mIntervalValuesDC;
    mPositiveValuesDC = other->mPositiveValuesDC;
}

// An empty argument leaves the chart without a reference value.
void zkLineChart1D::assignOptions(zkAssign* statement)
{
    if (statement->getFnIndex() != zkFunction::kLineChartOptions)
        return;
    long const o = statement->getArgumentOffset();
    // The flag and the value are set separately: an empty argument clears the flag, yet the value
    // still becomes 0, so row 0 of the value table can be mapped either way.
    setHasReferenceValue(!statement->isEmpty(o));
    setReferenceValue(statement->getDouble(o, kDefaultReferenceValue));
}

void zkLineChart1D::setUp()
{
    if (!setUpBasicsAndComponents())
        return;
    setUpPolygonVectors();
}

float zkLineChart1D::at(const std::vector<float>& values, long k)
{
    // The sign is tested before the cast, as a negative k would turn into a huge index. Vectors
    // left empty by a failed set-up read as 0.
    return k >= 0 && k < static_cast<long>(values.size()) ? values[static_cast<std::size_t>(k)]
                                                          : 0.0f;
}

void zkLineChart1D::createPolygonVectors()
{
    long const n = getMaxNumOfItems();
    try {
        mIntervalValuesDC.assign(static_cast<std::size_t>(n), 0.0f);
        // One row more than there are series: 3 series over 5 categories take (3 + 1) * 5 = 20
        // entries. If either allocation fails, both vectors are emptied together.
        mPositiveValuesDC.assign(static_cast<std::size_t>((getNumOfChartSeries() + 1) * n), 0.0f);
    } catch (...) {
        deletePolygonVectors();
        setError(zkError::kOutOfMemory, getClassName() + L"/createPolygonVectors/1");
    }
}

void zkLineChart1D::deletePolygonVectors()
{
    mIntervalValuesDC.clear();
    mPositiveValuesDC.clear();
}

void zkLineChart1D::createSinglePolygonVectors(long n)
{
    try {
        mXDC.assign(static_cast<std::size_t>(n), 0.0f);
        mYDC.assign(static_cast<std::size_t>(n), 0.0f);
    } catch (...) {
        deleteSinglePolygonVectors();
        setError(zkError::kOutOfMemory, getClassName() + L"/createSinglePolygonVectors/1");
    }
}

void zkLineChart1D::deleteSinglePolygonVectors()
{
    mXDC.clear();
    mYDC.clear();
}

// Items whose value is not valid keep 0: they are never drawn.
void zkLineChart1D::setUpPolygonVectors()
{
    // Creating the vectors first replaces old positions by zeros, so a return for a missing
    // scaling leaves nothing from an earlier set-up.
    createPolygonVectors();
    const zkAxisScaling* interval = getIntervalScaling();
    const zkAxisScaling* value = getValueScaling();
    if (isError() || !interval || !value)
        return;
    long const numOfSeries = getNumOfChartSeries();
    long const n = getMaxNumOfItems();
    // Categories lie one unit apart, counted from the first interval value of series 0, and every
    // series shares them. With x0 = 1 the third category (i = 2) is mapped at 3.
    double const x0 = getValue(0, 0, 0);
    float const reference = value->mapValue(getReferenceValue());
    for (long i = 0; i < n; ++i) {
        mIntervalValuesDC[static_cast<std::size_t>(i)] = interval->mapValue(double(i) + x0);
        mPositiveValuesDC[static_cast<std::size_t>(i)] = reference;
    }
    for (long s = 0; s < numOfSeries; ++s) {
        long const items = getNumOfItems(s);
        for (long i = 0; i < n; ++i) {
            if (!isValidItem(s, i))
                continue;
            // With n = 5, item 2 of series 1 goes to (1 + 1) * 5 + 2 = 12.
            auto const k = static_cast<std::size_t>((s + 1) * n + i);
            mPositiveValuesDC[k] = i < items ? value->mapValue(getValue(s, 1, i)) : reference;
        }
    }
}

// rowStart must be (s + 1) * getMaxNumOfItems(), which callers work out once before their loop.
// point needs room for two floats, x first; a horizontal chart swaps category and value here.
void zkLineChart1D::setUpSinglePoint(long, long i, long rowStart, float* point) const
{
    float const category = at(mIntervalValuesDC, i);
    float const value = at(mPositiveValuesDC, rowStart + i);
    point[0] = getIsHorizontal() ? value : category;
    point[1] = getIsHorizontal() ? category : value;
}

void zkLineChart1D::setUpSeriesPolygon(long s)
{
    long const n = getNumOfItems(s);
    // Invalid items keep their slot at (0, 0), so that a polygon index is also an item index. A
    // run handed to addSingleLine must therefore leave them out.
    createSinglePolygonVectors(n);
    if (isError() || n == 0)
        return;
    // Rows are as long as the longest series, not as this one: with 4 items here and a maximum of
    // 5, series 1 starts at 10, not at 8.
    long const rowStart = (s + 1) * getMaxNumOfItems();
    for (long i = 0; i < n; ++i) {
        if (!isValidItem(s, i))
            continue;
        float point[2];
        setUpSinglePoint(s, i, rowStart, point);
        mXDC[static_cast<std::size_t>(i)] = point[0];
        mYDC[static_cast<std::size_t>(i)] = point[1];
    }
}

// Symbols and labels show only for items inside the axis ranges; lines are clipped instead.
bool zkLineChart1D::doShowItem(long s, long i) const
{
    if (!isValidItem(s, i))
        return false;
    double values[2] = {0.0, 0.0};
    // getItem gives the category value first and the data value second. Axis 0 is x, so a
    // horizontal chart has to test them crosswise.
    getItem(s, i, values);
    if (getIsHorizontal())
        return isVisibleValue(0, values[1]) && isVisibleValue(1, values[0]);
    return isVisibleValue(0, values[0]) && isVisibleValue(1, values[1]);
}

// Steps and jumps reach half an interval beyond the end items when these sit in the middle
// of their categories, unless the line shape says how far.
void zkLineChart1D::addSingleLine(zkPath2D_OLD& path, long s, long first, long count)
{
    const zkLineShape_OLD* shape = getLineShape(s);
    if (shape == nullptr || shape->getType() == zkLineShape_OLD::kNone)
        return;
    // Direction 1 stands for categories along x, 2 for categories along y.
    short const direction = getIsHorizontal() ? 2 : 1;
    float const outdent = getDoShiftIntervalValues() ? 0.5f : 0.0f;
    // Each end is decided by itself: a user-defined factor of 0 at the start still holds while the
    // end takes the default of 0.5.
    float const start =
        shape->getHasUserDefinedStartOutdent() ? shape->getStartOutdentFactor() : outdent;
    float const end = shape->getHasUserDefinedEndOutdent() ? shape->getEndOutdentFactor() : outdent;
    switch (shape->getType()) {
    case zkLineShape_OLD::kJump:
        path.addJumpPolygon(mXDC, mYDC, first, count, direction, start, end,
                            shape->getShiftFactor(), shape->getLengthFactor());
        break;
    case zkLineShape_OLD::kStep:
        path.addStepPolygon(mXDC, mYDC, first, count, direction, start, end,
                            shape->getShiftFactor());
        break;
    case zkLineShape_OLD::kPoly:
        path.addPolygon(mXDC, mYDC, first, count, false);
        break;
    case zkLineShape_OLD::kSmooth:
        path.addSmoothPolygon(mXDC, mYDC, first, count, false, shape->getTensionFactor());
        break;
    default:
        return;
    }
    isError(path);
}

// The polygon holds every item: a run starts at its first item.
void zkLineChart1D::addLineLayer(zkLayerManager* layers, long s, bool shadow)
{
    // The first callback refills the polygon for this series, the second adds one run of it to the
    // path. Runs are reported by item and by position among the valid items; the position is
    // ignored because this polygon is indexed by item.
    zkSeriesLayers::addLineRuns(
        *this, layers, s, shadow, mXDC, mYDC, [&] { setUpSeriesPolygon(s); },
        [&](zkPath2D_OLD& path, long item, long, long count) {
            addSingleLine(path, s, item, count);
        });
}

void zkLineChart1D::addLines(zkLayerManager* layers, long s) { addLineLayer(layers, s, false); }

void zkLineChart1D::addLineShadows(zkLayerManager* layers, long s)
{
    addLineLayer(layers, s, true);
}

void zkLineChart1D::addSymbolLayer(zkLayerManager* layers, long s, bool shadow)
{
    long const rowStart = (s + 1) * getMaxNumOfItems();
    // Returning false skips the item and leaves point unwritten. Points come from the value table,
    // so symbols do not depend on which series the scratch polygon holds.
    zkSeriesSymbolLayer::addLayer(*this, layers, s, shadow, [&](long i, float* point) {
        if (!doShowItem(s, i))
            return false;
        setUpSinglePoint(s, i, rowStart, point);
        return true;
    });
}

void zkLineChart1D::addSymbols(zkLayerManager* layers, long s) { addSymbolLayer(layers, s, false); }

void zkLineChart1D::addSymbolShadows(zkLayerManager* layers, long s)
{
    addSymbolLayer(layers, s, true);
}

void zkLineChart1D::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    // The clip rectangle has to exist before the loop, since each label layer is built with it.
    setUpLabelClipRect();
    for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
        addNonStackedLabels(layers, s);
        if (isError())
            return;
    }
}

void zkLineChart1D::addNonStackedLabels(zkLayerManager* layers, long s)
{
    try {
        // The layer stays local until handOver at the end, so a return on an error drops the
        // labels gathered for this series.
        zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, s, getLabelClipRect());
        long const rowStart = (s + 1) * getMaxNumOfItems();
        for (long i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            if (!doShowItem(s, i) || !isValidLabel(s, getValue(s, 1, i)))
                continue;
            float point[2];
            setUpSinglePoint(s, i, rowStart, point);
            std::wstring const text = evaluateLabelString(s, i, {1});
            if (isError())
                return;
            if (text.empty())
                continue;
            // A true result ends the series at once, without handing the layer over.
            if (zkSeriesLayers::addLabel(*this, layer, getLabel(s, i), s, i, text,
                                         getLabelLocation(s, i), point))
                return;
        }
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addNonStackedLabels/1");
    }
}

void zkLineChart1D::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings (no axes) no item has a place.
    if (getIntervalScaling() && getValueScaling())
        zkLineChartLayers::setUp(*this, layers);
}

void zkLineChart1D::dump(short level, const std::wstring& parentPath) const
{
    // An inactive frame ends the dump before anything is written, the base part included.
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"vector<float> xDC:              ", mXDC);
    zkLogFile::write(L"vector<float> yDC:              ", mYDC);
    zkLogFile::write(L"vector<float> intervalValuesDC: ", mIntervalValuesDC);
    zkLogFile::write(L"vector<float> positiveValuesDC: ", mPositiveValuesDC);
    zkBaseChart::dump(level, frame.getPath());
}
