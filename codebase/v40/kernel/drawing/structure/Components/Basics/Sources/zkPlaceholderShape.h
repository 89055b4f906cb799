#ifndef ZKPLACEHOLDERSHAPE_H
#define ZKPLACEHOLDERSHAPE_H

#include "zkGObject2D.h"
#include "zkRect2D.h"

class zkAssign;

namespace zkGRAPH {

// A shape that keeps a rectangle but draws nothing: the barcodes and the tree map. It is
// never hit, ignores every transform and has no stored float box; the layers do not copy it.
class zkPlaceholderShape : public zkGObject2D {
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

    zkRect2D const& getRect() const { return mBounds; }

protected:
    explicit zkPlaceholderShape(const zkUserSettings* settings) : zkGObject2D(settings) {}
    // Reads left, top, width and height from the statement's arguments first to first + 3,
    // with the defaults 0, 0, 100 and 100 for empty ones.
    void assignRect(const zkAssign* statement, long first);
    void setRect(zkRect2D const& bounds) { mBounds = bounds; }

private:
    zkRect2D mBounds;
};

} // namespace zkGRAPH

#endif
