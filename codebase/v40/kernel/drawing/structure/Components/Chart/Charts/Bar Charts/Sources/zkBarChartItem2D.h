#ifndef ZKBARCHARTITEM2D_H
#define ZKBARCHARTITEM2D_H

#include <string>

#include "zkBarChartItem.h"

class zkPath2D_OLD;

// A bar without depth: one closed outline along its rectangle, shaped at the base (start
// edge) and at the value end (end edge) by the style's caps and collapse rules.
class zkBarChartItem2D : public zkBarChartItem {
public:
    static inline const std::wstring kClassName = L"zkBarChartItem2D";

    // rect: left, top, right, bottom in device units, ordered.
    zkBarChartItem2D(const zkUserSettings* settings, const float* rect, short direction,
                     const zkBarStyle* style);
    ~zkBarChartItem2D() override;

    void setUp(const float* rect);

    void addBarTop(zkPath2D_OLD& path) const;
    void addBarBottom(zkPath2D_OLD& path) const;
    void addBarRight(zkPath2D_OLD& path) const;
    void addBarLeft(zkPath2D_OLD& path) const;

    // A bar of straight caps at both edges, neither collapsed, along one of the four
    // directions: the outline is its four corners from the start edge's first.
    bool getBox(zkBarBox& box) const override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                    short fillBorderFlags) override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkShadow_OLD* shadow, short fillBorderFlags) override;
    void dump(short level, const std::wstring& parentPath) const override;

protected:
    const std::wstring& getClassName() const override { return kClassName; }

private:
    // The corners in path order of the start edge (0, 1) and the end edge (2, 3), the
    // unit vectors along and into each edge; see the source.
    void addOutline(zkPath2D_OLD& path, short direction) const;
    void addDirectionOutline(zkPath2D_OLD& path) const;
    void anchorTexture(zkPaint_OLD* paint) const;

    float mXDC[4];
    float mYDC[4];
};

#endif
