// The series overlays of the base chart: drop lines, error bars, curve fittings and moving
// averages. Their managers compute and draw them, and a chart that was handed no manager
// leaves its overlay out.
#include "zkBaseChart.h"

#include "zkCurveFittingManager.h"
#include "zkDropLineManager.h"
#include "zkErrorBarManager.h"
#include "zkLayerManager.h"
#include "zkMovingAverageManager.h"
#include "zkRect.h"

void zkBaseChart::setUpDropLines()
{
    if (mDropLineManager == nullptr)
        return;
    mDropLineManager->setUp(mDataManager, mAxisManager);
    isDropLinesError();
}

// From the last series to the first; the layers of the series before an error stay.
void zkBaseChart::addDropLines(zkLayerManager* layerManager)
{
    if (mDropLineManager == nullptr)
        return;
    for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
        mDropLineManager->setUpLayer(layerManager, s, getIsHorizontal());
        if (isDropLinesError())
            return;
    }
}

// Drop lines cast no shadows here; a kind that draws them overrides this.
void zkBaseChart::addDropLineShadows(zkLayerManager*)
{
    if (mDropLineManager == nullptr)
        return;
    for (long s = getNumOfChartSeries() - 1; s >= 0; --s)
        if (hasShadows(s) && isDropLinesError())
            return;
}

void zkBaseChart::setUpErrorBars()
{
    if (mErrorBarManager == nullptr)
        return;
    mErrorBarManager->setUp(mDataManager, mAxisManager);
    isErrorBarsError();
}

void zkBaseChart::addErrorBars(zkLayerManager* layerManager, long s)
{
    addErrorBars(layerManager, s, std::vector<float>(), std::vector<float>());
}

// A vertical chart shifts its bars along x, a horizontal one along y.
void zkBaseChart::addErrorBars(zkLayerManager* layerManager, long s, const std::vector<float>& xs,
                               const std::vector<float>& ys)
{
    if (mErrorBarManager == nullptr)
        return;
    mErrorBarManager->setUpLayer(layerManager, s, getIsHorizontal(), getIsHorizontal() ? ys : xs);
    isErrorBarsError();
}

void zkBaseChart::addErrorBarShadows(zkLayerManager* layerManager, long s)
{
    addErrorBarShadows(layerManager, s, std::vector<float>(), std::vector<float>());
}

// Error bars cast no shadows here; a kind that draws them overrides this.
void zkBaseChart::addErrorBarShadows(zkLayerManager*, long s, const std::vector<float>&,
                                     const std::vector<float>&)
{
    if (mErrorBarManager != nullptr)
        hasShadows(s);
}

namespace {

// Curves may leave the plot area: they are cut at the overlay clip, and the layer manager's
// clip is the same afterwards.
template <class Draw>
void drawClipped(zkLayerManager* layerManager, const float* clip, Draw draw)
{
    float saved[4];
    layerManager->getCurrentClipRect(saved);
    layerManager->setCurrentClipRect(clip);
    draw();
    layerManager->setCurrentClipRect(saved);
}

} // namespace

void zkBaseChart::setUpCurveFittings()
{
    if (mCurveFittingManager == nullptr)
        return;
    mCurveFittingManager->setUp(mDataManager, mAxisManager);
    isCurveFittingsError();
}

void zkBaseChart::addCurveFittings(zkLayerManager* layerManager, long s)
{
    if (mCurveFittingManager == nullptr || layerManager == nullptr)
        return;
    float clip[4];
    getOverlayClipRect(clip);
    drawClipped(layerManager, clip, [&] {
        mCurveFittingManager->setUpLayer(layerManager, s, getIsHorizontal());
    });
    isCurveFittingsError();
}

void zkBaseChart::addCurveFittingShadows(zkLayerManager*, long s)
{
    if (mCurveFittingManager != nullptr)
        hasShadows(s);
}

void zkBaseChart::setUpMovingAverages()
{
    if (mMovingAverageManager == nullptr)
        return;
    mMovingAverageManager->setUp(mDataManager, mAxisManager);
    isMovingAveragesError();
}

void zkBaseChart::addMovingAverages(zkLayerManager* layerManager, long s)
{
    if (mMovingAverageManager == nullptr || layerManager == nullptr)
        return;
    float clip[4];
    getOverlayClipRect(clip);
    drawClipped(layerManager, clip, [&] {
        mMovingAverageManager->setUpLayer(layerManager, s, getIsHorizontal());
    });
    isMovingAveragesError();
}

void zkBaseChart::addMovingAverageShadows(zkLayerManager*, long s)
{
    if (mMovingAverageManager != nullptr)
        hasShadows(s);
}

void zkBaseChart::getOverlayClipRect(float* out) const
{
    const float* plot = getPlotBounds();
    const float widened[4] = {plot[0], plot[1], float(double(plot[2]) + 1.01),
                              float(double(plot[3]) + 1.01)};
    zkRect::intersectRect(widened, getViewClipRect(), out);
}

bool zkBaseChart::isDropLinesError() { return takeError(mDropLineManager); }

bool zkBaseChart::isErrorBarsError() { return takeError(mErrorBarManager); }

bool zkBaseChart::isCurveFittingsError() { return takeError(mCurveFittingManager); }

bool zkBaseChart::isMovingAveragesError() { return takeError(mMovingAverageManager); }
