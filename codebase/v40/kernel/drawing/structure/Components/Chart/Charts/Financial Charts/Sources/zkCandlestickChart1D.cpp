/*
 * Configures the candlestick chart over categories, either from a statement or as a copy of
 * another chart; the drawing is inherited from zkCandlestickChart_ABC.
 */
#include "zkCandlestickChart1D.h"

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkGrid.h"
#include "zkSeriesLayers.h"

zkCandlestickChart1D::zkCandlestickChart1D(zkAssign* statement) : zkCandlestickChart_ABC()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    // Defaults come first, so that the values read from the statement replace them.
    zkBaseChart::setDefaults();
    setBoxDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    // Follows the appearance, so that the fixed parameters of the kind stand whatever was assigned
    // before.
    setKindParameters();
    assignBoxes(statement, statement->getArgumentOffset());
}

zkCandlestickChart1D::zkCandlestickChart1D(const zkCandlestickChart1D* other)
    : zkCandlestickChart_ABC()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkCandlestickChart1D::~zkCandlestickChart1D() = default;

// Candles always stand in the middle of their categories.
void zkCandlestickChart1D::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    setGridShape(zkGrid::kRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    // The four series are high, low, close and open, read as values 1 to 4 of an item.
    setMinNumOfDataSeries(4);
    setNumOfSubValues(1);
    setDoShiftIntervalValues(true);
}

short zkCandlestickChart1D::getID() const { return kChartID; }

void zkCandlestickChart1D::set(const zkCandlestickChart1D* other)
{
    zkCandlestickChart_ABC::set(other);
}
