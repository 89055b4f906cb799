#ifndef ZKLEGENDBUBBLEITEM_H
#define ZKLEGENDBUBBLEITEM_H

#include "zkLegendItem.h"

// A second kind of legend entry that takes no room and adds nothing to a layer.
class zkLegendBubbleItem : public zkLegendItem {
public:
    static constexpr wchar_t kClassName[] = L"zkLegendBubbleItem";

    explicit zkLegendBubbleItem(const zkUserSettings* settings);
    ~zkLegendBubbleItem() override;

    void addToLayer(zkLayer_OLD& layer) override;
    float getWidth() override;
    float getHeight() override;
    void setLeft(float x) override;
    void setTop(float y) override;
    void setColumnWidth(float width) override;
    void setRowHeight(float height) override;
    void dump(short level, const std::wstring& parentPath) const override;
};

#endif
