#ifndef ZKBACKGROUND_H
#define ZKBACKGROUND_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <string>

class zkAssign;
class zkBaseChart;
class zkLayerManager;
class zkLayer_OLD;
class zkPath2D_OLD;
class zkTexturePaint_OLD;
class zkUserSettings;

namespace zkGRAPH {
class zkBezierCubic2D;
}

// The background of one plane of a chart's plot area: the plot rectangle itself, the floor
// or the side wall that a 3-D chart opens up. A statement gives it a filled and bordered
// outline or a picture; at set-up it becomes one path in a chart-background layer whose sub
// id is the plane index.
class zkBackground : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkBackground";
    static constexpr short kDefaultBorderColor[4] = {0, 0, 0, 255};
    static constexpr short kDefaultFillColor[4] = {255, 255, 255, 255};
    static constexpr float kDefaultBorderWidth = 1.0f;
    static constexpr float kDefaultThickness = 0.0f;
    static constexpr float kDefaultXDepth = 0.0f;
    static constexpr float kDefaultYDepth = 0.0f;
    static constexpr short kDefaultBorderPattern = 0;
    static constexpr short kDefaultFillPattern = 0;

    zkBackground(const zkUserSettings* settings, short planeIndex);
    explicit zkBackground(const zkBackground* other);
    ~zkBackground() override;

    virtual void setUp2DBackground(const zkBaseChart* chart);
    virtual void setUp3DBackground(const zkBaseChart* chart);
    virtual void setUpLayer(zkLayerManager* layerManager);
    virtual void setDefaults();
    virtual void set(const zkBackground* other);
    virtual void assign(zkAssign* statement);
    virtual void assignPicture(zkAssign* statement);
    virtual void assignOptions(zkAssign* statement);
    virtual bool isActive() const;
    virtual bool hasBackground() const;
    virtual bool hasPicture() const;
    virtual bool hasThickness() const;
    virtual short getPlaneIndex() const;
    virtual float getThickness() const;
    virtual float getXDepth() const;
    virtual float getYDepth() const;
    virtual void setPlaneIndex(short planeIndex);
    virtual void setThickness(float thickness);
    virtual void setDepth(float xDepth, float yDepth);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createBackground();
    void createPicture();
    void createPictureBackground();
    void deleteBackground();
    void deletePicture();
    bool isLayerError(const zkLayer_OLD& layer);
    bool isBackgroundError();
    bool isPictureError();

    // The look a new outline starts with: a border of the default width and colour, filled
    // with the default colour. Views give their backgrounds the same.
    static void setDefaultAppearance(zkPath2D_OLD* path);
    // The 100 by 100 rectangle at the origin with that look, as the boxes of titles and
    // legends start; an allocation failure throws std::bad_alloc.
    static std::unique_ptr<zkPath2D_OLD> makeDefaultBox(const zkUserSettings* settings);
    // Fill, border stroke, border paint and, with more than five arguments, the shadow of a
    // background statement, read from the argument offset on; stops at the path's first error.
    static void assignAppearance(zkPath2D_OLD* path, zkAssign* statement);

    // The outline to draw; null without a statement for this plane.
    const zkPath2D_OLD* getBackground() const { return mBackground.get(); }

private:
    // Allocates a part; a failure records 5000 at the location and leaves the part absent.
    template <class Part, class... Args>
    bool make(std::unique_ptr<Part>& part, const wchar_t* location, Args&&... args);
    // Half the border width as whole points, for the inset that keeps the border inside.
    float borderInset(float offset) const;
    void addFigure(const float* xs, const float* ys, int n);
    void addCartesianOutline(const float* plot, float h);
    void addPieOutline(const zkBaseChart* chart, float h);
    void addCircularOutline(const zkBaseChart* chart, const float* plot, float h);
    // A closed figure of cubic segments, opened from the centre when one is given; a chain
    // too short for one segment adds nothing.
    void addCurveFigure(const zkGRAPH::zkBezierCubic2D& chain, const float* centre);

    std::wstring mClassName;
    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkPath2D_OLD> mBackground;
    std::unique_ptr<zkTexturePaint_OLD> mPicture;
    short mPlaneIndex;
    float mThickness;
    float mXDepth;
    float mYDepth;
    float mXs[8];
    float mYs[8];
};

#endif
