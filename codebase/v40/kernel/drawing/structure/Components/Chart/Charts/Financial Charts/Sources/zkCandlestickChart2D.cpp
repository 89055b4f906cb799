/*
 * Configures the candlestick chart whose candles stand at x values, either from a statement or as
 * a copy; zkXValueIntervals adds the interval handling to the shared candle drawing.
 */
#include "zkCandlestickChart2D.h"

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkGrid.h"
#include "zkSeriesLayers.h"
#include "zkXValueIntervals.h"

zkCandlestickChart2D::zkCandlestickChart2D(zkAssign* statement) : zkXValueIntervals()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    setBoxDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    // Runs after the appearance is assigned and filtered, so that these fixed parameters have the
    // last word.
    setKindParameters();
    assignBoxes(statement, statement->getArgumentOffset());
}

zkCandlestickChart2D::zkCandlestickChart2D(const zkCandlestickChart2D* other) : zkXValueIntervals()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkCandlestickChart2D::~zkCandlestickChart2D() = default;

void zkCandlestickChart2D::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    setGridShape(zkGrid::kRect);
    setNumOfDimensions(2);
    // One series more than over categories: value 0 is the x value, followed by high, low, close
    // and open.
    setMinNumOfDataSeries(5);
    setNumOfSubValues(1);
}

short zkCandlestickChart2D::getID() const { return kChartID; }

// Copies through setIntervals, where the category kind calls zkCandlestickChart_ABC::set directly.
void zkCandlestickChart2D::set(const zkCandlestickChart2D* other) { setIntervals(other); }
