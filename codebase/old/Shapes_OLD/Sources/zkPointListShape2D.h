#ifndef ZKPOINTLISTSHAPE2D_H
#define ZKPOINTLISTSHAPE2D_H

#include "zkGObject2D.h"

#include <vector>

// The shapes whose points are two parallel coordinate lists and whose bounds are those of
// all the points (line arrays, polygons): bounds, placement, containment and transforms
// said once for them. Bounds are left, top, right, bottom, recomputed when due.
class zkPointListShape2D : public zkGObject2D {
public:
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

    void calculateBounds();

protected:
    explicit zkPointListShape2D(const zkUserSettings* settings);
    ~zkPointListShape2D() override;

    void refreshBounds();

    std::vector<float> mX;
    std::vector<float> mY;
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
