/*
 * Draws lines through items that carry their own x values. No table of positions is kept:
 * setUpSeriesPolygon refills mXDC and mYDC with the valid points of one series just before its
 * lines are added, while symbols ask getPointDC item by item. setUp prepares the base chart and
 * its components, after which zkLineChartLayers::setUp calls the add methods in drawing order.
 */
#include "zkLineChart2D.h"

#include <utility>

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGrid.h"
#include "zkLayer_OLD.h"
#include "zkLegend.h"
#include "zkLineChartLayers.h"
#include "zkLineShape_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkPoint.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkString_v3.h"

zkLineChart2D::zkLineChart2D(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    deleteSeriesPolygon();

    assignAppearance(statement);
    // The filter must precede getHasSymbol below, or the legend marker could show a symbol that
    // the chart does not draw.
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeLine + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
}

zkLineChart2D::zkLineChart2D(const zkLineChart2D* other) : zkBaseChart()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkLineChart2D::~zkLineChart2D() = default;

void zkLineChart2D::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    setGridShape(zkGrid::kRect);
    setNumOfDimensions(2);
    // Two data series, x and y, make up one chart series; doShowLabel reads the y value as value
    // 1.
    setMinNumOfDataSeries(2);
    setNumOfSubValues(1);
}

short zkLineChart2D::getID() const { return kChartID; }

bool zkLineChart2D::getSpecs(zkObjectSpecs*) { return false; }

void zkLineChart2D::setDefaults()
{
    zkBaseChart::setDefaults();
    deleteSeriesPolygon();
}

void zkLineChart2D::set(const zkLineChart2D* other)
{
    // On a refusal by copyBaseOf the polygon stays as it was.
    if (!copyBaseOf(other))
        return;
    mXDC = other->mXDC;
    mYDC = other->mYDC;
}

// "LineChartOptions" is accepted after this chart too; its reference value has no use here.
void zkLineChart2D::assignOptions(zkAssign*) {}

// Every layer step computes the polygon of its series itself.
void zkLineChart2D::setUp()
{
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
}

void zkLineChart2D::deleteSeriesPolygon()
{
    mXDC.clear();
    mYDC.clear();
}

void zkLineChart2D::setUpSeriesPolygon(long s)
{
    try {
        // Invalid items take no slot, so positions and items drift apart: if item 2 of five is
        // invalid, item 3 sits at position 2. A failure empties both vectors, which keeps their
        // lengths equal.
        zkSeriesLayers::setUpValidPoints(*this, s, mXDC, mYDC);
    } catch (...) {
        deleteSeriesPolygon();
        setError(zkError::kOutOfMemory, getClassName() + L"/setUpSeriesPolygon/1");
    }
}

bool zkLineChart2D::doShowItem(long s, long i) const
{
    return zkSeriesLayers::isInsideAxes(*this, s, i);
}

bool zkLineChart2D::doShowLabel(long s, long i) const
{
    // A label needs its item inside the axes and a y value that isValidLabel accepts; the x value
    // has no say in the second test.
    return doShowItem(s, i) && isValidLabel(s, getValue(s, 1, i));
}

// A straight line whose ends meet is closed without repeating its first point.
void zkLineChart2D::addSingleLine(zkPath2D_OLD& path, long s, long first, long count)
{
    const zkLineShape_OLD* shape = getLineShape(s);
    if (shape == nullptr || shape->getType() == zkLineShape_OLD::kNone)
        return;
    switch (shape->getType()) {
    case zkLineShape_OLD::kJump:
        // The direction is fixed at 1, since this chart has no horizontal form, and the outdent,
        // shift and length factors are left to the defaults of the path.
        path.addJumpPolygon(mXDC, mYDC, first, count, 1);
        break;
    case zkLineShape_OLD::kStep:
        path.addStepPolygon(mXDC, mYDC, first, count, 1);
        break;
    case zkLineShape_OLD::kPoly: {
        auto const a = static_cast<std::size_t>(first);
        auto const b = static_cast<std::size_t>(first + count - 1);
        // With first = 4 and count = 5, b is 8. If points 4 and 8 coincide, points 4 to 7 are
        // added as a closed polygon; otherwise all five stay open. A count of 1 is excluded
        // because a point always meets itself, and the test of b keeps the comparison inside the
        // polygon.
        if (count > 1 && b < mXDC.size() && zkPoint::isEqual(mXDC[a], mYDC[a], mXDC[b], mYDC[b]))
            path.addPolygon(mXDC, mYDC, first, count - 1, true);
        else
            path.addPolygon(mXDC, mYDC, first, count, false);
        break;
    }
    case zkLineShape_OLD::kSmooth:
        path.addSmoothPolygon(mXDC, mYDC, first, count, false, shape->getTensionFactor());
        break;
    default:
        return;
    }
    isError(path);
}

// The polygon holds the valid items only: a run starts at the position of its first item.
void zkLineChart2D::addLineLayer(zkLayerManager* layers, long s, bool shadow)
{
    // Here the run's item number is ignored and its position used, the reverse of a polygon that
    // keeps slots for invalid items.
    zkSeriesLayers::addLineRuns(
        *this, layers, s, shadow, mXDC, mYDC, [&] { setUpSeriesPolygon(s); },
        [&](zkPath2D_OLD& path, long, long position, long count) {
            addSingleLine(path, s, position, count);
        });
}

void zkLineChart2D::addLines(zkLayerManager* layers, long s) { addLineLayer(layers, s, false); }

void zkLineChart2D::addLineShadows(zkLayerManager* layers, long s)
{
    addLineLayer(layers, s, true);
}

void zkLineChart2D::addSymbolLayer(zkLayerManager* layers, long s, bool shadow)
{
    // An item outside the axes returns false before its point is computed. The polygon is not
    // read, so symbols can be added whatever series it holds.
    zkSeriesSymbolLayer::addLayer(*this, layers, s, shadow, [&](long i, float* point) {
        if (!doShowItem(s, i))
            return false;
        getPointDC(s, i, point);
        return true;
    });
}

void zkLineChart2D::addSymbols(zkLayerManager* layers, long s) { addSymbolLayer(layers, s, false); }

void zkLineChart2D::addSymbolShadows(zkLayerManager* layers, long s)
{
    addSymbolLayer(layers, s, true);
}

void zkLineChart2D::addLabels(zkLayerManager* layers)
{
    // The callback decides item by item whether a label appears, so the shared label code needs no
    // knowledge of this chart's rules.
    if (getHasLabel())
        zkSeriesLayers::addItemLabels(*this, layers,
                                      [this](long s, long i) { return doShowLabel(s, i); });
}

void zkLineChart2D::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings (no axes) no item has a place.
    if (getIntervalScaling() && getValueScaling())
        zkLineChartLayers::setUp(*this, layers);
}

void zkLineChart2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"vector<float> xDC,yDC: ", mXDC, mYDC);
    zkBaseChart::dump(level, frame.getPath());
}
