#ifndef ZKBARCHARTITEM3D_H
#define ZKBARCHARTITEM3D_H

#include <memory>
#include <string>
#include <vector>

#include "zkBarChartItem.h"
#include "zkPoint2D.h"

class zkBaseChartDepthInfo;
class zkLinearGradient;
class zkPaint_OLD;
class zkPath2D_OLD;

// A bar of a chart with depth: a box of eight corners (0 to 3 the back face, 4 to 7 the front
// face, each in the order left-bottom, right-bottom, right-top, left-top of the rectangle),
// drawn as shaded faces from back to front.
class zkBarChartItem3D : public zkBarChartItem {
public:
    static inline const std::wstring kClassName = L"zkBarChartItem3D";

    // rect: left, top, right, bottom in device units, ordered. The depth information, the
    // settings and the style are borrowed.
    zkBarChartItem3D(const zkUserSettings* userSettings, const float* rect, short barDirection,
                     const zkBarStyle* barStyle, const zkBaseChartDepthInfo* depthInfo,
                     float xShift, float yShift, short barProfile);
    ~zkBarChartItem3D() override;

    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                    short fillBorderFlags) override;
    void addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkShadow_OLD* shadow, short fillBorderFlags) override;
    void dump(short level, const std::wstring& parentPath) const override;

    void addRectBar(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addRectBack(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addRectLeft(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addRectBottom(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                       const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addRectRight(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                      const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addRectTop(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addRectFront(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                      const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addPlateBar(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addMultigonBar(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                        const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    // The shadow of a box is its back face moved by the shadow's offsets; the other kinds add
    // one object that draws nothing.
    void addRectBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                          const zkShadow_OLD* shadow, short flags);
    void addOvalBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                          const zkShadow_OLD* shadow, short flags);
    void addPlateBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                           const zkShadow_OLD* shadow, short flags);
    void addMultigonBarShadow(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                              const zkShadow_OLD* shadow, short flags);

    const float* getXDC() const { return mXDC; }
    const float* getYDC() const { return mYDC; }
    const std::vector<zkGRAPH::zkPoint2D>& getCornerPoints() const { return mCornerPoints; }

private:
    enum class PaintRule { Unchanged, Back, Left, Bottom, Right, Top };
    // The face's own version of a lent paint, or null when the face shows the paint itself.
    std::unique_ptr<zkPaint_OLD> makeFacePaint(const zkPaint_OLD* paint, PaintRule rule) const;
    std::unique_ptr<zkPaint_OLD> cutLinearGradient(const zkLinearGradient& gradient,
                                                   PaintRule rule) const;
    void addFace(zkLayer_OLD& layer, const int* corners, PaintRule rule, float darkening,
                 const zkStroke_OLD* borderStroke, const zkPaint_OLD* borderPaint,
                 const zkPaint_OLD* fillPaint, short flags, const wchar_t* operation);
    void addEmptyPath(zkLayer_OLD& layer, const wchar_t* operation);
    void addShadowPath(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                       const zkShadow_OLD* shadow, short flags, bool backFace,
                       const wchar_t* operation);

    const zkBaseChartDepthInfo* mDepthInfo;
    std::vector<zkGRAPH::zkPoint2D> mCornerPoints;
    float mXDC[8];
    float mYDC[8];
};

#endif
