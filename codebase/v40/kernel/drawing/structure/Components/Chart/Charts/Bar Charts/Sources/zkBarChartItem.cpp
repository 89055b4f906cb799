#include "zkBarChartItem.h"

#include "zkBarStyle.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkGObject_OLD.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkString_v3.h"

zkBarChartItem::zkBarChartItem()
    : mBarProfile(1), mBarDirection(0), mUserSettings(nullptr), mBarStyle(nullptr)
{
    if (!isError())
        setDefaults();
}

zkBarChartItem::~zkBarChartItem() = default;

void zkBarChartItem::setUserSettings(const zkUserSettings* settings) { mUserSettings = settings; }

const zkUserSettings* zkBarChartItem::getUserSettings() const { return mUserSettings; }

void zkBarChartItem::setBarStyle(const zkBarStyle* style) { mBarStyle = style; }

const zkBarStyle* zkBarChartItem::getBarStyle() const { return mBarStyle; }

void zkBarChartItem::setDefaults()
{
    mBarDirection = 0;
    mBarProfile = zkBarStyle::kProfileRect;
}

void zkBarChartItem::setBarDirection(short direction) { mBarDirection = direction; }

void zkBarChartItem::setBarProfile(short profile) { mBarProfile = profile; }

short zkBarChartItem::getBarProfile() const { return mBarProfile; }

short zkBarChartItem::getBarDirection() const { return mBarDirection; }

short zkBarChartItem::getBarProfileType() const { return mBarProfile; }

// Without a style the item answers with the style's defaults, so a bar still draws plainly.
float zkBarChartItem::getBarProfileAngle() const
{
    return mBarStyle ? mBarStyle->getProfileAngle() : zkBarStyle::kDefaultProfileAngle;
}

short zkBarChartItem::getBarProfileFlag() const
{
    return mBarStyle ? mBarStyle->getProfileFlag() : zkBarStyle::kDefaultProfileFlag;
}

bool zkBarChartItem::doCollapseStart() const { return getBarProfileFlag() % 2 == 1; }

bool zkBarChartItem::doCollapseEnd() const { return getBarProfileFlag() > 1; }

short zkBarChartItem::getBarStartCapType() const
{
    return mBarStyle ? mBarStyle->getStartCapType() : zkBarStyle::kDefaultStartCapType;
}

short zkBarChartItem::getBarEndCapType() const
{
    return mBarStyle ? mBarStyle->getEndCapType() : zkBarStyle::kDefaultEndCapType;
}

float zkBarChartItem::getBarStartCapSizePercent() const
{
    return mBarStyle ? mBarStyle->getStartCapSizePercent()
                     : zkBarStyle::kDefaultStartCapSizePercent;
}

float zkBarChartItem::getBarEndCapSizePercent() const
{
    return mBarStyle ? mBarStyle->getEndCapSizePercent() : zkBarStyle::kDefaultEndCapSizePercent;
}

void zkBarChartItem::calculateCapHeights(float barLength, float startWidth, float endWidth,
                                         float* heights) const
{
    float start = static_cast<float>(double(getBarStartCapSizePercent()) * 0.01 * startWidth);
    float end = static_cast<float>(double(getBarEndCapSizePercent()) * 0.01 * endWidth);
    float const sum = start + end;
    if (sum > barLength) {
        float const factor = barLength / sum;
        start *= factor;
        end *= factor;
    }
    heights[0] = start;
    heights[1] = end;
}

bool zkBarChartItem::hasFill(short fillBorderFlags) const { return fillBorderFlags % 2 == 1; }

bool zkBarChartItem::hasBorder(short fillBorderFlags) const { return fillBorderFlags > 1; }

bool zkBarChartItem::isError(const zkLayer_OLD& layer) { return takeError(&layer); }

bool zkBarChartItem::isError(const zkGObject_OLD& object) { return takeErrorOf(object); }

bool zkBarChartItem::getBox(zkBarBox&) const { return false; }

void zkBarChartItem::addPathToLayer(zkLayer_OLD& layer, std::unique_ptr<zkPath2D_OLD> path)
{
    if (!path || isError(*path))
        return;
    layer.addPath(std::move(path));
    isError(layer);
}

void zkBarChartItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short barDirection: ", mBarDirection);
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
