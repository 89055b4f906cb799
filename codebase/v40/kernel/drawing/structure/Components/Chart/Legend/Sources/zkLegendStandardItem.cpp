/*
 * Arranges a marker and a text in a cell according to the text location. The location is split
 * into a horizontal and a vertical question, answered by four small tests, and width and left use
 * the first while height and top use the second. setLeft and setTop read the stored cell size, so
 * setColumnWidth and setRowHeight must come before them.
 */
#include "zkLegendStandardItem.h"

#include "zkAlignment.h"
#include "zkDumpFrame.h"

#include <algorithm>

namespace {

// The range test relies on the codes from kTopLeft to kTopRight being consecutive.
bool textAbove(short t) { return t >= zkAlignment::kTopLeft && t <= zkAlignment::kTopRight; }
bool textBelow(short t)
{
    return t >= zkAlignment::kBottomLeft && t <= zkAlignment::kBottomRight;
}
bool textLeft(short t)
{
    // A corner location answers yes here and also in textAbove or textBelow, so such a text stands
    // diagonally to the marker.
    return t == zkAlignment::kTopLeft || t == zkAlignment::kCenterLeft ||
           t == zkAlignment::kBottomLeft;
}
bool textRight(short t)
{
    return t == zkAlignment::kTopRight || t == zkAlignment::kCenterRight ||
           t == zkAlignment::kBottomRight;
}

} // namespace

zkLegendStandardItem::zkLegendStandardItem(const zkUserSettings* settings, short markerType,
                                           short markerShape, float markerWidth,
                                           float markerHeight, float markerGap,
                                           short textLocation)
    : zkLegendItem(settings), mColumnWidth(0), mRowHeight(0), mMarkerGap(markerGap),
      mTextLocation(textLocation)
{
    // The name must be set before setMarker, whose error locations use it. A part that cannot be
    // built is recorded as an error and does not throw, so the creator has to check the entry.
    mClassName = kClassName;
    setMarker(markerType, markerShape, markerWidth, markerHeight);
}

zkLegendStandardItem::~zkLegendStandardItem() = default;

// The marker is drawn first, the text over it.
void zkLegendStandardItem::addToLayer(zkLayer_OLD& layer)
{
    addMarkerToLayer(layer);
    if (isError())
        return;
    addTextToLayer(layer);
}

float zkLegendStandardItem::getWidth()
{
    // Side by side, a text of 50, a marker of 20 and a gap of 5 need 75; otherwise they share the
    // width and need 50.
    if (!textLeft(mTextLocation) && !textRight(mTextLocation))
        return std::max(getMarkerWidth(), getTextWidth());
    return getTextWidth() + getMarkerWidth() + mMarkerGap;
}

float zkLegendStandardItem::getHeight()
{
    if (!textAbove(mTextLocation) && !textBelow(mTextLocation))
        return std::max(getMarkerHeight(), getTextHeight());
    return getTextHeight() + getMarkerHeight() + mMarkerGap;
}

// Text on the left pushes both to the right edge of the column; text on the right keeps
// them at the left edge; otherwise both are centred.
void zkLegendStandardItem::setLeft(float x)
{
    // With x = 100, a column of 90, text 50, marker 20 and gap 5, text on the left starts at 115
    // and its marker at 170. Text on the right starts at 125 with the marker at 100. Centred, they
    // start at 120 and 135.
    const float tw = getTextWidth(), mw = getMarkerWidth(), w = mColumnWidth;
    if (textLeft(mTextLocation)) {
        setTextLeft(x + w - mw - mMarkerGap - tw);
        setMarkerLeft(x + w - mw);
    } else if (textRight(mTextLocation)) {
        setTextLeft(x + mw + mMarkerGap);
        setMarkerLeft(x);
    } else {
        setTextLeft(x + (w - tw) * 0.5f);
        setMarkerLeft(x + (w - mw) * 0.5f);
    }
}

void zkLegendStandardItem::setTop(float y)
{
    const float th = getTextHeight(), mh = getMarkerHeight(), h = mRowHeight;
    // Text above rests on the bottom of the row: with a row of 30, text 10, marker 8 and gap 2,
    // the text starts at y + 10 and the marker at y + 22.
    if (textAbove(mTextLocation)) {
        setTextTop(y + h - mh - mMarkerGap - th);
        setMarkerTop(y + h - mh);
    } else if (textBelow(mTextLocation)) {
        setTextTop(y + mh + mMarkerGap);
        setMarkerTop(y);
    } else {
        setTextTop(y + (h - th) * 0.5f);
        setMarkerTop(y + (h - mh) * 0.5f);
    }
}

void zkLegendStandardItem::setColumnWidth(float width) { mColumnWidth = width; }
void zkLegendStandardItem::setRowHeight(float height) { mRowHeight = height; }

void zkLegendStandardItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLegendItem::dump(frame.getSubLevel(), frame.getPath());
}
