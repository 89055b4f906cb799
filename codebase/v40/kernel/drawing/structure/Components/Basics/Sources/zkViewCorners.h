#ifndef ZKVIEWCORNERS_H
#define ZKVIEWCORNERS_H

#include <vector>

class zkSelectionKnobs;

// The four corner points of a view-like component (bottom-left, bottom-right, top-right,
// top-left; y grows downwards) and the bounds derived from them. Views and placeholders share
// these rules; the bounds are recomputed lazily after every change of a corner.
class zkViewCorners {
public:
    zkViewCorners();

    void setRect(float left, float top, float width, float height);
    // Takes the first four values of each list; shorter lists leave the remaining corners.
    void setRect(const std::vector<float>& x, const std::vector<float>& y);
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    void setEmptyBounds();
    void invalidate() { mDoRecalcBounds = true; }

    // Recomputes the bounds and hands them to the knobs (when given).
    void calculateBounds(zkSelectionKnobs* knobs);
    const float* getBounds(zkSelectionKnobs* knobs);
    bool contains(zkSelectionKnobs* knobs, float x, float y);
    bool contains(zkSelectionKnobs* knobs, const float* rect);

    std::vector<float> getX() const { return std::vector<float>(mX, mX + 4); }
    std::vector<float> getY() const { return std::vector<float>(mY, mY + 4); }
    bool getDoRecalcBounds() const { return mDoRecalcBounds; }
    // The bounds as last computed, without recomputing them.
    const float* getLastBounds() const { return mBounds; }

private:
    static void moveTo(float* corners, float value);
    static void scaleTo(float* corners, float extent);

    float mX[4];
    float mY[4];
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
