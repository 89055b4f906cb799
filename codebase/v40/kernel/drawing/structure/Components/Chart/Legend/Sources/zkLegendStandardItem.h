#ifndef ZKLEGENDSTANDARDITEM_H
#define ZKLEGENDSTANDARDITEM_H

#include "zkLegendItem.h"

// The legend entry of a series: marker and text side by side, one above the other or one
// over the other, as the text location says, within the cell the legend gives it.
class zkLegendStandardItem : public zkLegendItem {
public:
    static constexpr wchar_t kClassName[] = L"zkLegendStandardItem";

    zkLegendStandardItem(const zkUserSettings* settings, short markerType, short markerShape,
                         float markerWidth, float markerHeight, float markerGap,
                         short textLocation);
    ~zkLegendStandardItem() override;

    void addToLayer(zkLayer_OLD& layer) override;
    float getWidth() override;
    float getHeight() override;
    void setLeft(float x) override;
    void setTop(float y) override;
    void setColumnWidth(float width) override;
    void setRowHeight(float height) override;
    void dump(short level, const std::wstring& parentPath) const override;

private:
    float mColumnWidth;
    float mRowHeight;
    float mMarkerGap;
    short mTextLocation;
};

#endif
