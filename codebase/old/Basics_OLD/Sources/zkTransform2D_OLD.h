#ifndef ZKTRANSFORM2D_OLD_H
#define ZKTRANSFORM2D_OLD_H

#include <string>
#include <vector>

// The old affine transform in single precision: x' = m00 x + m01 y + m02,
// y' = m10 x + m11 y + m12. The type code describes the last absolute operation
// (setTo..., set, concatenate); the relative operations leave it alone.
class zkTransform2D_OLD {
public:
    static inline const std::wstring kClassName = L"zkTransform2D_OLD";
    static constexpr short kIdentity = 0;
    static constexpr short kTranslation = 1;
    static constexpr short kUniformScale = 2;
    static constexpr short kGeneralScale = 4;
    static constexpr short kMaskScale = 6;
    static constexpr short kQuadrantRotation = 8;
    static constexpr short kGeneralRotation = 16;
    static constexpr short kMaskRotation = 24;
    static constexpr short kGeneralTransform = 32;
    static constexpr short kFlip = 64;
    static constexpr short kFlipHorizontal = 1;
    static constexpr short kFlipVertical = 2;
    static constexpr short kFlipBothAxes = 3;

    zkTransform2D_OLD();
    explicit zkTransform2D_OLD(const zkTransform2D_OLD* other);
    // Storage order: m00, m10, m01, m11, m02, m12.
    zkTransform2D_OLD(float m00, float m10, float m01, float m11, float m02, float m12);
    // Row order: m00, m01, m02, m10, m11, m12.
    explicit zkTransform2D_OLD(const float* rows);
    virtual ~zkTransform2D_OLD();

    // Storage order m00, m10, m01, m11, m02, m12.
    virtual void getMatrix(float* out) const;
    virtual float getScaleX() const;
    virtual float getScaleY() const;
    virtual float getShearX() const;
    virtual float getShearY() const;
    virtual float getTranslateX() const;
    virtual float getTranslateY() const;
    virtual float getDeterminant() const;
    virtual short getType() const;
    virtual bool isIdentity() const;

    // Each of these makes the elementary transform act on points before this one.
    virtual void translate(float tx, float ty);
    virtual void rotate(float angle);
    virtual void rotate(float angle, float x, float y);
    virtual void scale(float sx, float sy);
    virtual void shear(float shx, float shy);

    virtual void setToIdentity();
    virtual void setToTranslation(float tx, float ty);
    virtual void setToRotation(float angle);
    virtual void setToRotation(float angle, float x, float y);
    virtual void setToScale(float sx, float sy);
    virtual void setToShear(float shx, float shy);
    virtual void set(const zkTransform2D_OLD* other);
    virtual void set(const float* rows);
    virtual void set(float m00, float m10, float m01, float m11, float m02, float m12);
    // this = this * other: other acts first.
    virtual void concatenate(const zkTransform2D_OLD* other);
    // this = other * this: this acts first.
    virtual void preConcatenate(const zkTransform2D_OLD* other);

    virtual void transform(float* point) const;
    virtual void transform(std::vector<float>& xs, std::vector<float>& ys) const;
    virtual void transform(long count, float* xs, float* ys) const;
    virtual void transform(long count, const float* xs, const float* ys, float* outXs,
                           float* outYs) const;
    // False, leaving the points alone, when the transform cannot be inverted.
    virtual bool transformInverse(long count, float* xs, float* ys) const;
    virtual void transformDelta(long count, float* dxs, float* dys) const;
    // bounds: left, top, right, bottom, replaced by the bounds of the mapped corners.
    virtual void transformBounds(float* bounds) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

private:
    void setRotationPart(float angle, double& s, double& c);
    static short rotationType(float angle);

    std::wstring mClassName;
    float m00, m10, m01, m11, m02, m12;
    short mType;
};

#endif
