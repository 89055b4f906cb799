/*
 * Gives an entry kind whose overrides draw nothing, report zero size and ignore placement; only
 * the inherited text, marker and dump code does real work.
 */
#include "zkLegendBubbleItem.h"

#include "zkDumpFrame.h"

zkLegendBubbleItem::zkLegendBubbleItem(const zkUserSettings* settings) : zkLegendItem(settings)
{
    // The inherited make() puts this name in front of its error locations.
    mClassName = kClassName;
}

zkLegendBubbleItem::~zkLegendBubbleItem() = default;

void zkLegendBubbleItem::addToLayer(zkLayer_OLD&) {}
float zkLegendBubbleItem::getWidth() { return 0.0f; }
float zkLegendBubbleItem::getHeight() { return 0.0f; }
void zkLegendBubbleItem::setLeft(float) {}
void zkLegendBubbleItem::setTop(float) {}
void zkLegendBubbleItem::setColumnWidth(float) {}
void zkLegendBubbleItem::setRowHeight(float) {}

void zkLegendBubbleItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLegendItem::dump(frame.getSubLevel(), frame.getPath());
}
