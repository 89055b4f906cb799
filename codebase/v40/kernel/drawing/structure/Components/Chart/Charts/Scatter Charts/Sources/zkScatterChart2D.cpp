/*
 * Draws x/y data as symbols with an optional connecting line, using mPoints as the working store
 * for the device points of one series at a time. setUp does only the base chart's work;
 * setUpLayers then hands the add methods to the series loop. A line step refills mPoints through a
 * callback before its path is built, while symbols are mapped item by item and leave mPoints
 * alone. Both line steps depend on mShowConnectingLines, which assignOptions, the setter or a copy
 * can change.
 */
#include "zkScatterChart2D.h"

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkFunction.h"
#include "zkLegend.h"
#include "zkLineChartLayers.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

zkScatterChart2D::zkScatterChart2D(zkAssign* statement)
    : zkBaseChart(), mShowConnectingLines(kDefaultShowConnectingLines)
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    assignAppearance(statement);
    // The filter has to follow assignAppearance: it holds back the flags this chart has no use for
    // (horizontal, stacked, proportional, oval), whatever the statement asked for.
    filterAppearance(kAppearanceFlagFilter);
    zkSeriesLayers::setCartesianKind(*this, kChartID, 2, 0, 2);
    setDefaultLegendMarkerType(zkLegend::kMarkerTypeSymbol);
    // Set after the statement's appearance has been read, so a symbol flag given there cannot
    // leave the chart without symbols.
    setHasSymbol(true);
}

zkScatterChart2D::zkScatterChart2D(const zkScatterChart2D* other)
    : zkBaseChart(), mShowConnectingLines(kDefaultShowConnectingLines)
{
    setClassName(kClassName);
    zkSeriesLayers::setCartesianKind(*this, kChartID, 2, 0, 2);
    zkSeriesLayers::copyChart(*this, other);
}

zkScatterChart2D::~zkScatterChart2D() = default;

short zkScatterChart2D::getID() const { return kChartID; }

bool zkScatterChart2D::getSpecs(zkObjectSpecs*) { return false; }

void zkScatterChart2D::setDefaults()
{
    zkBaseChart::setDefaults();
    mPoints.deleteSeriesPoints();
    mShowConnectingLines = kDefaultShowConnectingLines;
}

void zkScatterChart2D::set(const zkScatterChart2D* other)
{
    // If the base part cannot be copied, the chart keeps its own points and line flag as they
    // were.
    if (!copyBaseOf(other))
        return;
    mPoints = other->mPoints;
    mShowConnectingLines = other->mShowConnectingLines;
}

bool zkScatterChart2D::getShowConnectingLines() const { return mShowConnectingLines; }

void zkScatterChart2D::setShowConnectingLines(bool flag) { mShowConnectingLines = flag; }

// The options' reference value has no use for x/y data.
void zkScatterChart2D::assignOptions(zkAssign* statement)
{
    // Other statements leave the flag alone. An options statement with an empty argument sets it
    // back to the default, so lines switched on earlier go off again.
    if (statement->getFnIndex() == zkFunction::kScatterChartOptions)
        mShowConnectingLines =
            statement->getBoolean(statement->getArgumentOffset(), kDefaultShowConnectingLines);
}

// Every layer step maps the points of its series itself.
void zkScatterChart2D::setUp()
{
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
}

bool zkScatterChart2D::doShowItem(long s, long i) const { return zkXYPoints::doShowItem(*this, s, i); }

bool zkScatterChart2D::doShowLabel(long s, long i) const
{
    // Value series 1 of the pair holds y, series 0 holds x. The range test comes first, so the
    // label style is asked only about items that are drawn.
    return doShowItem(s, i) && isValidLabel(s, getValue(s, 1, i));
}

void zkScatterChart2D::addLines(zkLayerManager* layers, long s)
{
    if (mShowConnectingLines)
        mPoints.addLines(*this, layers, s, false);
}

void zkScatterChart2D::addLineShadows(zkLayerManager* layers, long s)
{
    if (mShowConnectingLines)
        mPoints.addLines(*this, layers, s, true);
}

void zkScatterChart2D::addSymbols(zkLayerManager* layers, long s)
{
    zkXYPoints::addSymbols(*this, layers, s, false);
}

void zkScatterChart2D::addSymbolShadows(zkLayerManager* layers, long s)
{
    zkXYPoints::addSymbols(*this, layers, s, true);
}

void zkScatterChart2D::addLabels(zkLayerManager* layers)
{
    if (getHasLabel())
        zkSeriesLayers::addItemLabels(*this, layers,
                                      [this](long s, long i) { return doShowLabel(s, i); });
}

// The line charts' shadows first, every series from the last to the first; then lines, error bars and symbols
// with the fitted curves and moving averages over them; labels over all.
void zkScatterChart2D::setUpLayers(zkLayerManager* layers)
{
    // Points cannot be mapped to the device without both axis scalings, so the chart then adds no
    // layers at all.
    if (!getIntervalScaling() || !getValueScaling())
        return;
    setUpPlotClipRect();
    if (zkLineChartLayers::addShadows(*this, layers))
        return;
    // Added ahead of the series steps so that the drop lines lie beneath lines and symbols.
    addDropLines(layers);
    // addDropLines has no result to test, so its failure is read from the chart; the series loop
    // reports through its return value. Either one ends the set-up before the labels.
    if (isError() ||
        zkSeriesLayers::forEachSeries(
            *this, [&](long s) { addLines(layers, s); }, [&](long s) { addErrorBars(layers, s); },
            [&](long s) { addSymbols(layers, s); }, [&](long s) { addCurveFittings(layers, s); },
            [&](long s) { addMovingAverages(layers, s); }))
        return;
    addLabels(layers);
}

void zkScatterChart2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool showConnectingLines: ", mShowConnectingLines);
    mPoints.dump();
    zkBaseChart::dump(level, frame.getPath());
}
