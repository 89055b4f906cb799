/*
 * Turns one series of x/y data into device points and draws its connecting line and symbols for
 * the chart passed in. addLines supplies two callbacks: one fills xDC and yDC, the other has
 * addSingleLine shape a path from them, so the vectors hold just the series set up last. Symbols
 * bypass the vectors and ask the chart for each point.
 */
#include "zkXYPoints.h"

#include "zkBaseChart.h"
#include "zkError.h"
#include "zkLineShape_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkString_v3.h"

void zkXYPoints::deleteSeriesPoints()
{
    xDC.clear();
    yDC.clear();
}

// A missing x or y leaves the item out: the line joins its neighbours.
void zkXYPoints::setUpSeriesPoints(zkBaseChart& chart, long s)
{
    try {
        zkSeriesLayers::setUpValidPoints(chart, s, xDC, yDC);
    } catch (...) {
        // An exception may leave the two vectors with different lengths, so both are emptied
        // before the error is set. Every exception is reported as out of memory.
        deleteSeriesPoints();
        chart.setError(zkError::kOutOfMemory, chart.getClassName() + L"/setUpSeriesPoints/1");
    }
}

bool zkXYPoints::doShowItem(const zkBaseChart& chart, long s, long i)
{
    return zkSeriesLayers::isInsideAxes(chart, s, i);
}

bool zkXYPoints::addSingleLine(zkBaseChart& chart, zkPath2D_OLD& path, long s) const
{
    const zkLineShape_OLD* shape = chart.getLineShape(s);
    if (shape == nullptr)
        return false;
    // Steps and jumps need to know which way the chart runs: 2 for horizontal, 1 for upright.
    short const direction = chart.getIsHorizontal() ? 2 : 1;
    switch (shape->getType()) {
    case zkLineShape_OLD::kJump:
        path.addJumpPolygon(xDC, yDC, direction);
        break;
    case zkLineShape_OLD::kStep:
        path.addStepPolygon(xDC, yDC, direction);
        break;
    case zkLineShape_OLD::kPoly:
        path.addPolygon(xDC, yDC);
        break;
    case zkLineShape_OLD::kSmooth:
        path.addSmoothPolygon(xDC, yDC, shape->getTensionFactor());
        break;
    default:
        // An unknown line shape adds nothing to the path and does not count as an error.
        return false;
    }
    return chart.isError(path);
}

void zkXYPoints::addLines(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow)
{
    zkSeriesLayers::addLinePath(
        chart, layers, s, shadow, xDC, yDC, [&] { setUpSeriesPoints(chart, s); },
        [&](zkPath2D_OLD& path) { addSingleLine(chart, path, s); });
}

void zkXYPoints::addSymbols(zkBaseChart& chart, zkLayerManager* layers, long s, bool shadow)
{
    zkSeriesSymbolLayer::addLayer(chart, layers, s, shadow, [&](long i, float* point) {
        // Returning false leaves the item without a symbol; point is filled only when true is
        // returned.
        if (!doShowItem(chart, s, i))
            return false;
        chart.getPointDC(s, i, point);
        return true;
    });
}

void zkXYPoints::dump() const { zkLogFile::write(L"vector<float> xDC,yDC: ", xDC, yDC); }
