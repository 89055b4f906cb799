/*
 * Builds the category kind of the high-low chart, from a chart statement or from another chart;
 * the ranges and tick marks themselves are drawn by zkHighLowChart_ABC.
 */
#include "zkHighLowChart1D.h"

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkGrid.h"
#include "zkLegend.h"
#include "zkSeriesLayers.h"

zkHighLowChart1D::zkHighLowChart1D(zkAssign* statement) : zkHighLowChart_ABC()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    setQuantityDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    long const o = statement->getArgumentOffset();
    // Has to precede assignQuantities, which reads the number of dimensions: with 1 here, a chart
    // of high and low needs 2 + 1 - 1 = 2 data series.
    setKindParameters();
    setDoShiftIntervalValues(statement->getBoolean(o, false));
    // The shift flag takes argument o, so the first length and alignment pair stands at o + 2 and
    // o + 3.
    assignQuantities(statement, o + 1);
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeLine + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
}

zkHighLowChart1D::zkHighLowChart1D(const zkHighLowChart1D* other) : zkHighLowChart_ABC()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkHighLowChart1D::~zkHighLowChart1D() = default;

void zkHighLowChart1D::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    setGridShape(zkGrid::kRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
}

short zkHighLowChart1D::getID() const { return kChartID; }

void zkHighLowChart1D::set(const zkHighLowChart1D* other) { zkHighLowChart_ABC::set(other); }
