/*
 * Builds the high-low chart at x values, from a statement or from another chart;
 * zkHighLowChart_ABC draws it and zkXValueIntervals supplies the interval its tick marks are
 * measured in.
 */
#include "zkHighLowChart2D.h"

#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkGrid.h"
#include "zkLegend.h"
#include "zkSeriesLayers.h"
#include "zkXValueIntervals.h"

zkHighLowChart2D::zkHighLowChart2D(zkAssign* statement) : zkXValueIntervals()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    setQuantityDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    // No shift flag precedes the chart type here. With the 2 dimensions set just above, high and
    // low need 2 + 2 - 1 = 3 data series.
    assignQuantities(statement, statement->getArgumentOffset());
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeLine + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
}

zkHighLowChart2D::zkHighLowChart2D(const zkHighLowChart2D* other) : zkXValueIntervals()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkHighLowChart2D::~zkHighLowChart2D() = default;

void zkHighLowChart2D::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    setGridShape(zkGrid::kRect);
    setNumOfDimensions(2);
}

short zkHighLowChart2D::getID() const { return kChartID; }

// Goes through setIntervals so that the smallest x value and the x unit are copied along with the
// quantities.
void zkHighLowChart2D::set(const zkHighLowChart2D* other) { setIntervals(other); }
