#ifndef ZKCALENDAR_H
#define ZKCALENDAR_H

#include <string>
#include <vector>

#include "zkGObject_OLD.h"
#include "zkViewCorners.h"

class zkAssign;
class zkLayerManager;

// The calendar component of a view: a rectangle with an index that takes part in the view's
// object list and layering but draws nothing and ignores every calendar statement.
class zkCalendar : public zkGObject_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkCalendar";

    explicit zkCalendar(const zkUserSettings* settings);
    explicit zkCalendar(zkAssign* statement);
    explicit zkCalendar(const zkCalendar* other);
    ~zkCalendar() override;

    short getID() const override;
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
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void setUpLayers(zkLayerManager* layerManager);
    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual void set(const zkCalendar* other);
    virtual void setRect(const std::vector<float>& x, const std::vector<float>& y);
    virtual void setRect(float left, float top, float width, float height);
    virtual void assign(zkAssign* statement);

    void setViewBounds(const float* bounds);
    void calculateBounds();

private:
    zkViewCorners mCorners;
};

#endif
