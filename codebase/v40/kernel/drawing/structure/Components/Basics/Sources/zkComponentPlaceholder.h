#ifndef ZKCOMPONENTPLACEHOLDER_H
#define ZKCOMPONENTPLACEHOLDER_H

#include <string>
#include <vector>

#include "zkGObject_OLD.h"
#include "zkViewCorners.h"

class zkAssign;
class zkLayerManager;

// A view component that reserves a rectangle and an object index but draws nothing: it takes
// part in the view's object list and layering, answers the geometric queries of every graphic
// object, and ignores its statements and every transform. Calendars and tables are such
// placeholders; each adds its id, its copy and its dump.
class zkComponentPlaceholder : public zkGObject_OLD {
public:
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void transform(const zkTransform2D_OLD* transform) override;
    void translate(float dx, float dy) override;
    void translate(float distance, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(short kind, float cx, float cy) override;
    void flip(short kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void setUp(const float* rect) override;
    void setDefaults() override;

    virtual void setUpLayers(zkLayerManager* layerManager);
    virtual void drawSelectionKnobs(zkDevice_OLD* device);

    virtual void setRect(const std::vector<float>& x, const std::vector<float>& y);
    virtual void setRect(float left, float top, float width, float height);
    virtual void assign(zkAssign* statement);

    void setViewBounds(const float* bounds);
    void calculateBounds();

protected:
    explicit zkComponentPlaceholder(const zkUserSettings* settings);
    const zkViewCorners& getCorners() const { return mCorners; }
    // Bounds that hold no point until the corners are first measured.
    void setEmptyBounds() { mCorners.setEmptyBounds(); }

private:
    zkViewCorners mCorners;
};

#endif
