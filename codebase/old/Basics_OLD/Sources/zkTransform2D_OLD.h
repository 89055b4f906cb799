#ifndef ZKTRANSFORM2D_OLD_H
#define ZKTRANSFORM2D_OLD_H

#include <vector>

// The old affine transform in single precision: x' = a x + c y + tx, y' = b x + d y + ty.
class zkTransform2D_OLD {
public:
    static constexpr short kFlipHorizontal = 1;
    static constexpr short kFlipVertical = 2;
    static constexpr short kFlipBothAxes = 3;

    zkTransform2D_OLD();
    virtual ~zkTransform2D_OLD();

    // A rotation by angle radians about (cx, cy).
    virtual void setToRotation(float angle, float cx, float cy);
    // Appends that rotation to the transform.
    virtual void rotate(float angle, float cx, float cy);
    virtual void transform(long count, float* xs, float* ys) const;
    virtual void transform(std::vector<float>& xs, std::vector<float>& ys) const;
    // The bounds (left, top, right, bottom) of the rectangle's transformed corners.
    virtual void transformBounds(float* bounds) const;

private:
    void map(float& x, float& y) const;

    float mA, mB, mC, mD, mTx, mTy;
};

#endif
