#ifndef ZKBARCHARTITEM_H
#define ZKBARCHARTITEM_H

#include <memory>
#include <string>

#include "zkErrorHolder_OLD.h"

class zkBarStyle;
struct zkBarBox;
class zkGObject_OLD;
class zkLayer_OLD;
class zkPaint_OLD;
class zkPath2D_OLD;
class zkShadow_OLD;
class zkStroke_OLD;
class zkUserSettings;

// One bar of a bar or Gantt chart: its direction, the borrowed bar style that shapes its caps
// and profile, and the error record. The derived items build the outline or faces; errors are
// recorded, never thrown.
class zkBarChartItem : public zkErrorHolder_OLD {
public:
    static inline const std::wstring kClassName = L"zkBarChartItem";

    zkBarChartItem();
    zkBarChartItem(const zkBarChartItem&) = delete;
    zkBarChartItem& operator=(const zkBarChartItem&) = delete;
    ~zkBarChartItem() override;

    // fillBorderFlags: 1 draws the fill, 2 the border, 3 both, 0 nothing.
    virtual void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                            const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                            short fillBorderFlags) = 0;
    // A null shadow adds nothing.
    virtual void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                            const zkShadow_OLD* shadow, short fillBorderFlags) = 0;

    // The bar as a plain box (zkBarBoxes), its outline's corners in box; false for a bar that
    // is more than its four corners.
    virtual bool getBox(zkBarBox& box) const;

    virtual void setUserSettings(const zkUserSettings* settings);
    virtual const zkUserSettings* getUserSettings() const;
    virtual void setBarStyle(const zkBarStyle* style);
    virtual const zkBarStyle* getBarStyle() const;
    virtual void setDefaults();
    virtual void setBarDirection(short direction);
    virtual void setBarProfile(short profile);
    virtual short getBarProfile() const;
    virtual short getBarDirection() const;
    virtual short getBarProfileType() const;
    virtual float getBarProfileAngle() const;
    virtual short getBarProfileFlag() const;
    virtual bool doCollapseStart() const;
    virtual bool doCollapseEnd() const;
    virtual short getBarStartCapType() const;
    virtual short getBarEndCapType() const;
    virtual float getBarStartCapSizePercent() const;
    virtual float getBarEndCapSizePercent() const;
    // Start and end cap heights into heights[0] and heights[1]; caps that together exceed the
    // bar length share it in the ratio of their own heights.
    virtual void calculateCapHeights(float barLength, float startWidth, float endWidth,
                                     float* heights) const;
    virtual bool hasFill(short fillBorderFlags) const;
    virtual bool hasBorder(short fillBorderFlags) const;

    // Take over the error of a layer or object the item worked with; true when there was one.
    virtual bool isError(const zkLayer_OLD& layer);
    virtual bool isError(const zkGObject_OLD& object);
    using zkErrorHolder_OLD::isError;

    virtual void dump(short level, const std::wstring& parentPath) const;

protected:
    // The kind's constant name, for error locations: a chart makes an item per bar.
    virtual const std::wstring& getClassName() const { return kClassName; }
    // Hands a path made for the layer over to it when the path holds no error; a path or
    // layer error goes into the item.
    void addPathToLayer(zkLayer_OLD& layer, std::unique_ptr<zkPath2D_OLD> path);

private:
    // First, where they fit in the room the error record's flag leaves before the pointers.
    short mBarProfile;
    short mBarDirection;
    const zkUserSettings* mUserSettings;
    const zkBarStyle* mBarStyle;
};

#endif
