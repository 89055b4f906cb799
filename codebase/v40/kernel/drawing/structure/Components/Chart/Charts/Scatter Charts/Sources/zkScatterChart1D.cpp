/*
 * Draws data series over categories as symbols, optionally joined by lines. The chart itself holds
 * little more than the line option; mapping and drawing are delegated to mPoints, which receives
 * the chart on each call and reads data, scalings and styles from it. setUp fills the point
 * tables, and setUpLayers then lets zkLineChartLayers call back into the add methods here.
 * Changing data or scalings therefore calls for another setUp before the layers are built.
 */
#include "zkScatterChart1D.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkFunction.h"
#include "zkLegend.h"
#include "zkLineChartLayers.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

zkScatterChart1D::zkScatterChart1D(zkAssign* statement)
    : zkBaseChart(), mShowConnectingLines(kDefaultShowConnectingLines)
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    assignAppearance(statement);
    // The filter runs after the appearance is assigned, since it acts on the flags that the
    // statement has just set.
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    setDoShiftIntervalValues(statement->getBoolean(statement->getArgumentOffset(), false));
    // The legend marks a series by its symbol, also when connecting lines join the symbols.
    setDefaultLegendMarkerType(zkLegend::kMarkerTypeSymbol);
    // Set after the filter, so symbols are on whatever the appearance said.
    setHasSymbol(true);
}

zkScatterChart1D::zkScatterChart1D(const zkScatterChart1D* other)
    : zkBaseChart(), mShowConnectingLines(kDefaultShowConnectingLines)
{
    setClassName(kClassName);
    // The kind's own values go in first; what copyChart takes over from the other chart comes on
    // top of them.
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkScatterChart1D::~zkScatterChart1D() = default;

void zkScatterChart1D::setKindParameters()
{
    zkSeriesLayers::setCartesianKind(*this, kChartID, 1, 1, 1);
    setReferenceValue(kDefaultReferenceValue);
}

short zkScatterChart1D::getID() const { return kChartID; }

bool zkScatterChart1D::getSpecs(zkObjectSpecs*) { return false; }

void zkScatterChart1D::setDefaults()
{
    zkBaseChart::setDefaults();
    // A fresh object also drops the mapped tables, so setUp has to run again before drawing.
    mPoints = zkCategoryPoints();
    mShowConnectingLines = kDefaultShowConnectingLines;
}

void zkScatterChart1D::set(const zkScatterChart1D* other)
{
    // If the base part cannot be copied, the points and the line option keep their present values.
    if (!copyBaseOf(other))
        return;
    // The tables are copied by value, so the two charts share no storage.
    mPoints = other->mPoints;
    mShowConnectingLines = other->mShowConnectingLines;
}

bool zkScatterChart1D::getShowConnectingLines() const { return mShowConnectingLines; }

void zkScatterChart1D::setShowConnectingLines(bool flag) { mShowConnectingLines = flag; }

// Every statement sets both options anew: an empty second argument removes the reference
// value an earlier statement gave.
void zkScatterChart1D::assignOptions(zkAssign* statement)
{
    // Statements of other functions pass through without touching either option.
    if (statement->getFnIndex() != zkFunction::kScatterChartOptions)
        return;
    long const o = statement->getArgumentOffset();
    mShowConnectingLines = statement->getBoolean(o, kDefaultShowConnectingLines);
    // Presence and value are kept apart: with an empty argument the flag goes off and the value
    // returns to its default, while an explicit 0 leaves the flag on.
    setHasReferenceValue(!statement->isEmpty(o + 1));
    setReferenceValue(statement->getDouble(o + 1, kDefaultReferenceValue));
}

void zkScatterChart1D::setUp()
{
    // The tables need the scalings, so they are mapped only once the basics succeed; on failure
    // the earlier tables stay.
    if (!setUpBasicsAndComponents())
        return;
    mPoints.setUpPointVectors(*this);
}

void zkScatterChart1D::setUpSinglePoint(long s, long i, float* point) const
{
    // The row offset skips the reference row: with 5 items per row, series 0 starts at 5 and
    // series 1 at 10.
    mPoints.setUpSinglePoint(*this, i, (s + 1) * getMaxNumOfItems(), point);
}

bool zkScatterChart1D::doShowItem(long s, long i) const
{
    return zkCategoryPoints::doShowItem(*this, s, i);
}

void zkScatterChart1D::addSingleLine(zkPath2D_OLD& path, long s)
{
    mPoints.addSingleLine(*this, path, s);
}

void zkScatterChart1D::addLines(zkLayerManager* layers, long s)
{
    // The option gates the line layer here; with it off, a line shape set for the series has no
    // effect on this layer.
    if (mShowConnectingLines)
        mPoints.addLines(*this, layers, s, false);
}

void zkScatterChart1D::addLineShadows(zkLayerManager* layers, long s)
{
    if (mShowConnectingLines)
        mPoints.addLines(*this, layers, s, true);
}

void zkScatterChart1D::addSymbols(zkLayerManager* layers, long s)
{
    mPoints.addSymbols(*this, layers, s, false);
}

void zkScatterChart1D::addSymbolShadows(zkLayerManager* layers, long s)
{
    mPoints.addSymbols(*this, layers, s, true);
}

void zkScatterChart1D::addLabels(zkLayerManager* layers)
{
    // Labels show value 1, the same value that the label limits test.
    mPoints.addLabels(*this, layers, 1, true);
}

void zkScatterChart1D::addNonStackedLabels(zkLayerManager* layers, long s)
{
    mPoints.addNonStackedLabels(*this, layers, s, 1, true);
}

// The layer order of the line charts: shadows, then lines with their overlays and symbols,
// labels on top.
void zkScatterChart1D::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings there are no positions to draw at, so no layer is added.
    if (getIntervalScaling() && getValueScaling())
        zkLineChartLayers::setUp(*this, layers);
}

void zkScatterChart1D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool showConnectingLines:        ", mShowConnectingLines);
    mPoints.dump();
    // The base chart's dump gets the frame's path rather than parentPath, which places its entries
    // below this chart's.
    zkBaseChart::dump(level, frame.getPath());
}
