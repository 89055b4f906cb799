#ifndef ZKBARCHARTITEM3D_H
#define ZKBARCHARTITEM3D_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkBarChartItem.h"
#include "zkPoint2D.h"

class zkBaseChartDepthInfo;
class zkLinearGradient;
class zkPaint_OLD;
class zkPath2D_OLD;
namespace zkGRAPH {
class zkPath2D;
}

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
    // A cylinder lying along the bar inside its box: the hidden half of the curved side, the
    // two end ovals, the visible half, then one object without segments.
    void addOvalBar(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addOvalTop(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addOvalBottom(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                       const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addOvalLeft(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addOvalRight(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                      const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint, short flags);
    void addOvalHorizontalBack(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                               const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                               short flags);
    void addOvalHorizontalFront(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                short flags);
    void addOvalVerticalBack(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                             const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                             short flags);
    void addOvalVerticalFront(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                              const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                              short flags);
    // Outlines of the cylinder: an end oval runs through the middles of the edges of one end
    // face of the box, starting on its front edge; a side half runs over the hidden (back) or
    // visible (front) halves of both end ovals and along their silhouette lines.
    void setUpOvalTopPath(zkGRAPH::zkPath2D& path) const;
    void setUpOvalBottomPath(zkGRAPH::zkPath2D& path) const;
    void setUpOvalLeftPath(zkGRAPH::zkPath2D& path) const;
    void setUpOvalRightPath(zkGRAPH::zkPath2D& path) const;
    void setUpOvalHorizontalBackPath(zkGRAPH::zkPath2D& path) const;
    void setUpOvalHorizontalFrontPath(zkGRAPH::zkPath2D& path) const;
    void setUpOvalVerticalBackPath(zkGRAPH::zkPath2D& path) const;
    void setUpOvalVerticalFrontPath(zkGRAPH::zkPath2D& path) const;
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

protected:
    const std::wstring& getClassName() const override { return kClassName; }

private:
    enum class PaintRule { Unchanged, Back, Left, Bottom, Right, Top };
    // The face's own version of a lent paint, or null when the face shows the paint itself.
    std::unique_ptr<zkPaint_OLD> makeFacePaint(const zkPaint_OLD* paint, PaintRule rule) const;
    std::unique_ptr<zkPaint_OLD> cutLinearGradient(const zkLinearGradient& gradient,
                                                   PaintRule rule) const;
    // A face's own paint for a lent one (null: the lent paint itself) and the shade to lay on
    // the face's copy; the flag tells a border paint from a fill paint.
    using FacePaints = std::function<std::unique_ptr<zkPaint_OLD>(const zkPaint_OLD*, bool,
                                                                  float&)>;
    // Gives a face its paints and its round-jointed border by the fill/border flags.
    void dressFace(zkPath2D_OLD& path, short flags, const zkStroke_OLD* borderStroke,
                   const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                   const FacePaints& paints) const;
    enum class OvalPaint { Back, Front, TopEnd, BottomEnd };
    using OvalOutline = void (zkBarChartItem3D::*)(zkGRAPH::zkPath2D&) const;
    void addOvalFace(zkLayer_OLD& layer, OvalOutline outline, OvalPaint rule,
                     const zkStroke_OLD* borderStroke, const zkPaint_OLD* borderPaint,
                     const zkPaint_OLD* fillPaint, short flags, const wchar_t* operation);
    std::unique_ptr<zkPaint_OLD> makeOvalPaint(const zkPaint_OLD* paint, OvalPaint rule,
                                               bool border, float& darkening) const;
    std::vector<zkGRAPH::zkPoint2D> ovalRim(const int (&corners)[4][2]) const;
    void setUpOvalEndPath(zkGRAPH::zkPath2D& path, const int (&corners)[4][2]) const;
    void setUpOvalSidePath(zkGRAPH::zkPath2D& path, const int (&firstEnd)[4][2],
                           const int (&secondEnd)[4][2], bool byX, unsigned long segment,
                           bool startAtLargest) const;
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
