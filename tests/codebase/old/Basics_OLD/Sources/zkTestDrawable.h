/*
 * Gives tests an axis-aligned rectangle whose state is just four bounds and a rotation counter.
 * draw() runs the shadow pass and then the plain pass, and both send the corners from xs() and
 * ys() to the device. Paints, stroke and visibility come from the base class. Tests can read or
 * set mBounds directly, and the getters, setters and hit tests all work on that same array.
 */
#ifndef ZKTESTDRAWABLE_H
#define ZKTESTDRAWABLE_H

// The smallest concrete drawable: a rectangle that follows the draw protocol of every
// old shape (shadow pass, then plain pass; fill before border).

#include <algorithm>
#include <vector>

#include "zkGObject_OLD.h"
#include "zkShadow_OLD.h"
#include "../../../../codebase/v40/kernel/devices/base/zkRecordingDevice_OLD.h"

class zkTestDrawable : public zkGObject_OLD {
public:
    static constexpr short kWinding = 1;

    explicit zkTestDrawable(const zkUserSettings* settings) : zkGObject_OLD(settings) {}

    short getID() const override { return short(kQuad2D); }
    bool getSpecs(zkObjectSpecs*) override { return false; }
    void draw(zkDevice_OLD* device) override
    {
        drawShadowOnly(device);
        drawWithoutShadow(device);
    }
    void drawShadowOnly(zkDevice_OLD* device) override
    {
        if (!getIsVisible() || !hasShadow())
            return;
        // The offset goes into a local copy, so mBounds is unchanged for the plain pass. With the
        // initial bounds and offsets of 3, b becomes 13, 23, 113, 73, while xs() and ys() still
        // give the unshifted corners.
        float b[4];
        getBounds(b);
        zkShadow_OLD* shadow = getShadow();
        b[0] += shadow->getXOffset(), b[2] += shadow->getXOffset();
        b[1] += shadow->getYOffset(), b[3] += shadow->getYOffset();
        if (hasFill())
            device->fillPolygon2D(shadow, xs(), ys(), b, kWinding);
        // A border is drawn only if a stroke exists as well, since the stroke pointer is handed to
        // the device.
        if (hasBorder() && getBorderStroke())
            device->drawPolygon2D(getBorderStroke(), shadow, xs(), ys(), b, true);
    }
    void drawWithoutShadow(zkDevice_OLD* device) override
    {
        if (!getIsVisible())
            return;
        if (hasFill())
            device->fillPolygon2D(getFillPaint(), xs(), ys(), mBounds, kWinding);
        if (hasBorder() && getBorderStroke())
            device->drawPolygon2D(getBorderStroke(), getBorderPaint(), xs(), ys(), mBounds, true);
    }
    void transform(const zkTransform2D_OLD*) override {}
    void translate(float dx, float dy) override
    {
        mBounds[0] += dx, mBounds[2] += dx, mBounds[1] += dy, mBounds[3] += dy;
    }
    void translate(float d, bool horizontal) override
    {
        // Both calls pass two floats, which selects the two-axis overload and not this one again.
        horizontal ? translate(d, 0.0f) : translate(0.0f, d);
    }
    // Rotation is only counted; the bounds stay as they are.
    void rotate(float, float, float) override { ++mRotations; }
    void rotate(float angle) override
    {
        // doRotate() decides whether the angle is worth applying, so mRotations counts just the
        // turns it lets through.
        if (doRotate(angle))
            rotate(angle, 0.0f, 0.0f);
    }
    void flip(short, float, float) override {}
    void flip(short) override {}
    float getLeft() override { return mBounds[0]; }
    float getTop() override { return mBounds[1]; }
    float getWidth() override { return mBounds[2] - mBounds[0]; }
    float getHeight() override { return mBounds[3] - mBounds[1]; }
    const float* getBounds() override { return mBounds; }
    void getBounds(float* out) override { std::copy(mBounds, mBounds + 4, out); }
    void getBoundsCenter(float* out) override
    {
        out[0] = (mBounds[0] + mBounds[2]) / 2, out[1] = (mBounds[1] + mBounds[3]) / 2;
    }
    // Moves the left edge alone, so the width changes too: from 10..110, setLeft(30) leaves a
    // width of 80. setWidth() measures from the current left edge, so set the left first.
    void setLeft(float v) override { mBounds[0] = v; }
    void setTop(float v) override { mBounds[1] = v; }
    void setWidth(float v) override { mBounds[2] = mBounds[0] + v; }
    void setHeight(float v) override { mBounds[3] = mBounds[1] + v; }
    bool contains(float x, float y) override
    {
        // Edges count as inside, so (110, 70) lies within the initial bounds.
        return x >= mBounds[0] && x <= mBounds[2] && y >= mBounds[1] && y <= mBounds[3];
    }
    // Two opposite corners are enough, because both rectangles are parallel to the axes.
    bool contains(const float* r) override { return contains(r[0], r[1]) && contains(r[2], r[3]); }
    bool contains(float x, float y, float w, float h) override
    {
        return contains(x, y) && contains(x + w, y + h);
    }

    int mRotations = 0;
    // Left, top, right, bottom; width and height are derived from these.
    float mBounds[4] = {10, 20, 110, 70};

private:
    // Pairs with ys() by index, giving (left, top), (right, top), (right, bottom), (left, bottom).
    std::vector<float> xs() const { return {mBounds[0], mBounds[2], mBounds[2], mBounds[0]}; }
    std::vector<float> ys() const { return {mBounds[1], mBounds[1], mBounds[3], mBounds[3]}; }
};

#endif
