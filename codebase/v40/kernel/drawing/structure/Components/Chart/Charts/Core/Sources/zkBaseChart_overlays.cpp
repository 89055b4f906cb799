// The series overlays of the base chart: drop lines, error bars, curve fittings and moving
// averages. Their managers compute and draw them, and a chart that was handed no manager
// leaves its overlay out. No overlay manager exists in this build, so every overlay is
// absent and these operations leave the chart and the layer manager as they are.
#include "zkBaseChart.h"

#include "zkRect.h"

void zkBaseChart::setUpDropLines() {}

void zkBaseChart::addDropLines(zkLayerManager*) {}

void zkBaseChart::addDropLineShadows(zkLayerManager*) {}

void zkBaseChart::setUpErrorBars() {}

void zkBaseChart::addErrorBars(zkLayerManager* layerManager, long s)
{
    addErrorBars(layerManager, s, std::vector<float>(), std::vector<float>());
}

void zkBaseChart::addErrorBars(zkLayerManager*, long, const std::vector<float>&,
                               const std::vector<float>&)
{
}

void zkBaseChart::addErrorBarShadows(zkLayerManager* layerManager, long s)
{
    addErrorBarShadows(layerManager, s, std::vector<float>(), std::vector<float>());
}

void zkBaseChart::addErrorBarShadows(zkLayerManager*, long, const std::vector<float>&,
                                     const std::vector<float>&)
{
}

void zkBaseChart::setUpCurveFittings() {}

void zkBaseChart::addCurveFittings(zkLayerManager*, long) {}

void zkBaseChart::addCurveFittingShadows(zkLayerManager*, long) {}

void zkBaseChart::setUpMovingAverages() {}

void zkBaseChart::addMovingAverages(zkLayerManager*, long) {}

void zkBaseChart::addMovingAverageShadows(zkLayerManager*, long) {}

void zkBaseChart::getOverlayClipRect(float* out) const
{
    const float* plot = getPlotBounds();
    const float widened[4] = {plot[0], plot[1], float(double(plot[2]) + 1.01),
                              float(double(plot[3]) + 1.01)};
    zkRect::intersectRect(widened, getViewClipRect(), out);
}

bool zkBaseChart::isDropLinesError() { return false; }

bool zkBaseChart::isErrorBarsError() { return false; }

bool zkBaseChart::isCurveFittingsError() { return false; }

bool zkBaseChart::isMovingAveragesError() { return false; }
