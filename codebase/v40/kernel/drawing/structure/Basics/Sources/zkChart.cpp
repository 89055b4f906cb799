#include "zkChart.h"

#include <algorithm>

#include "zkAssign.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkSelectionKnobs.h"
#include "zkView.h"

zkChart::zkChart(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mHasFixedPlotArea(kDefaultHasFixedPlotArea),
      mDoRecalcBounds(true), mViewBounds{0, 0, 0, 0}, mChartBounds{0, 0, 0, 0},
      mGraphBounds{0, 0, 0, 0}, mPlotBounds{0, 0, 0, 0}, mInnerBounds{0, 0, 0, 0}
{
    mClassName = kClassName;
    zkChart::setDefaults();
}

zkChart::~zkChart() = default;

short zkChart::getID() const { return static_cast<short>(kChart); }
bool zkChart::getSpecs(zkObjectSpecs*) { return false; }

// A chart reaches the picture only through its layers.
void zkChart::draw(zkDevice_OLD*) {}
void zkChart::drawShadowOnly(zkDevice_OLD*) {}
void zkChart::drawWithoutShadow(zkDevice_OLD*) {}
void zkChart::transform(const zkTransform2D_OLD*) {}
void zkChart::translate(float, float) {}
void zkChart::translate(float, bool) {}
void zkChart::rotate(float, float, float) {}
void zkChart::rotate(float) {}
void zkChart::flip(short, float, float) {}
void zkChart::flip(short) {}

void zkChart::setDefaults()
{
    zkGObject_OLD::setDefaults();
    if (isError())
        return;
    mHasFixedPlotArea = kDefaultHasFixedPlotArea;
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setDoShowMidKnobs(true);
    mDoRecalcBounds = true;
}

// Without a chart type there is nothing to lay out: the rectangles stay as the script gave
// them, and asking for them never starts a calculation on a missing chart type.
void zkChart::calculateBounds()
{
    if (!hasChart())
        mDoRecalcBounds = false;
}

const float* zkChart::getBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mChartBounds;
}

float zkChart::getLeft() { return getBounds()[0]; }
float zkChart::getTop() { return getBounds()[1]; }
float zkChart::getWidth() { return getBounds()[2] - getBounds()[0]; }
float zkChart::getHeight() { return getBounds()[3] - getBounds()[1]; }

void zkChart::getBounds(float* out)
{
    if (out != nullptr)
        std::copy_n(getBounds(), 4, out);
}

void zkChart::getBoundsCenter(float* out)
{
    if (out == nullptr)
        return;
    const float* b = getBounds();
    out[0] = (b[0] + b[2]) / 2.0f;
    out[1] = (b[1] + b[3]) / 2.0f;
}

void zkChart::moveHorizontally(float* rect, float left)
{
    float const width = rect[2] - rect[0];
    rect[0] = left;
    rect[2] = left + width;
}

void zkChart::moveVertically(float* rect, float top)
{
    float const height = rect[3] - rect[1];
    rect[1] = top;
    rect[3] = top + height;
}

void zkChart::setLeft(float left)
{
    for (float* rect : {mChartBounds, mGraphBounds, mPlotBounds, mInnerBounds})
        moveHorizontally(rect, left);
}

void zkChart::setTop(float top)
{
    for (float* rect : {mChartBounds, mGraphBounds, mPlotBounds, mInnerBounds})
        moveVertically(rect, top);
}

void zkChart::setWidth(float width)
{
    mChartBounds[2] = mChartBounds[0] + width;
    mDoRecalcBounds = true;
}

void zkChart::setHeight(float height)
{
    mChartBounds[3] = mChartBounds[1] + height;
    mDoRecalcBounds = true;
}

// The point test reads the chart rectangle as it stands.
bool zkChart::contains(float x, float y)
{
    return mChartBounds[0] <= x && x <= mChartBounds[2] && mChartBounds[1] <= y &&
           y <= mChartBounds[3];
}

bool zkChart::contains(const float* rect)
{
    if (rect == nullptr)
        return false;
    const float* b = getBounds();
    return b[0] <= rect[0] && rect[2] <= b[2] && b[1] <= rect[1] && rect[3] <= b[3];
}

bool zkChart::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkChart::setBounds(float x, float y, float width, float height)
{
    float* target = mHasFixedPlotArea ? mPlotBounds : mChartBounds;
    target[0] = x;
    target[1] = y;
    target[2] = x + width;
    target[3] = y + height;
    mDoRecalcBounds = true;
}

void zkChart::setHasFixedPlotArea(bool fixed)
{
    mHasFixedPlotArea = fixed;
    mDoRecalcBounds = true;
}

bool zkChart::getHasFixedPlotArea() const { return mHasFixedPlotArea; }

void zkChart::setViewBounds(const float* bounds)
{
    if (bounds != nullptr)
        std::copy_n(bounds, 4, mViewBounds);
}

void zkChart::setUp(const float* viewBounds)
{
    setViewBounds(viewBounds);
    calculateBounds();
}

void zkChart::setUpLayers(zkLayerManager* layerManager)
{
    if (layerManager != nullptr)
        layerManager->setCurrentObjectIndex(getIndex());
}

void zkChart::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (device == nullptr || !getIsVisible())
        return;
    getBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

void zkChart::collectCurveFittingData(zkCurveFittingData*) {}

void zkChart::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    switch (statement->getGroupIndex()) {
    case zkFunction::kGroupChartOptions:
        assignChartOptions(statement);
        return;
    case zkFunction::kGroupCharts:
    case zkFunction::kGroupStyles:
    case zkFunction::kGroupData:
    case zkFunction::kGroupAxes:
    case zkFunction::kGroupGrids:
    case zkFunction::kGroupDropLines:
    case zkFunction::kGroupErrorBars:
    case zkFunction::kGroupCurveFittings:
    case zkFunction::kGroupMovingAverages:
    case zkFunction::kGroupLegend:
    case zkFunction::kGroupTitle:
    case zkFunction::kGroupChartBackground:
        refuse(statement);
        return;
    default:
        return;
    }
}

// Options belong to the chart type, so they must follow the chart command.
void zkChart::assignChartOptions(zkAssign* statement)
{
    if (!hasChart()) {
        setError(zkError::kNoChartDefined, std::wstring(kClassName) + L"/assignChartOptions/1");
        return;
    }
    refuse(statement);
}

void zkChart::refuse(zkAssign* statement)
{
    if (zkError* error = getError())
        error->set(zkView::getNotAvailableText(statement));
}

void zkChart::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
}
