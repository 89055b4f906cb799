// The connecting lines of a Gantt chart's tasks.
#include "zkGanttChart.h"

void zkGanttChart::addConnectingLines(zkLayerManager* layers) { addConnectingLineLayer(layers, false); }

void zkGanttChart::addConnectingLineShadows(zkLayerManager* layers)
{
    addConnectingLineLayer(layers, true);
}

// Not drawn yet: the layer order already calls them in their places.
void zkGanttChart::addConnectingLineLayer(zkLayerManager*, bool) {}
