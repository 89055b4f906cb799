#ifndef ZKVIEW_H
#define ZKVIEW_H

#include <memory>
#include <string>
#include <vector>

#include "zkGObject_OLD.h"

class zkAssign;

// The container of the old scene. The interpreter hands it every statement but the output
// and format statements; the view answers the view that takes the next statement (a new
// sub-view after "OpenView", the parent after "CloseView").
//
// This build knows the drawing frame and nested views. Statements whose parts of the scene
// are not built yet (charts, tables, calendars, backgrounds and drawing primitives) are
// refused with an error naming the statement, so no script is silently drawn incomplete.
class zkView : public zkGObject_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkView";
    static constexpr short kMaxSubViewLevels = 100;

    explicit zkView(const zkUserSettings* settings);
    // A sub-view of "OpenView": position relative to the parent, size from the statement.
    zkView(zkView* parent, zkAssign* statement, short level);
    ~zkView() override;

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
    void setUp(const float* bounds) override;
    void setIndex(long index) override;

    virtual bool isMainView() const;
    virtual void setRect(float left, float top, float width, float height);
    virtual zkView* assign(zkAssign* statement);

    short getSubViewLevel() const { return mSubViewLevel; }
    long getNumOfObjects() const { return static_cast<long>(mObjects.size()); }

private:
    zkView* assignLayout(zkAssign* statement);
    void refuse(zkAssign* statement);
    void recalcBounds();

    long mObjectCounter;
    float mX[4];
    float mY[4];
    short mSubViewLevel;
    zkView* mParent;
    std::vector<std::unique_ptr<zkGObject_OLD>> mObjects;
    float mBounds[4];
};

#endif
