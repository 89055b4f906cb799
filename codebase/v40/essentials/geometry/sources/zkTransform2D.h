#ifndef ZK_TRANSFORM_2D_H
#define ZK_TRANSFORM_2D_H

#include <cstdint>
#include <vector>

#include "zkPoint2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A 2-D affine transform: a 2x3 matrix, a bit set telling what the matrix does and a
// lazily computed inverse. A point maps to (T00 x + T01 y + T02, T10 x + T11 y + T12).
// The type bits are kept by the operations themselves (never read back from the
// matrix); only "no bit" is relied upon, to let identity mappings skip the arithmetic.
// Incremental operations multiply on the right: the new step acts on a point first.
class zkTransform2D {
public:
    // Bit numbers within the type word.
    static constexpr unsigned long kTranslation = 0;
    static constexpr unsigned long kUniformScale = 1;
    static constexpr unsigned long kGeneralScale = 2;
    static constexpr unsigned long kQuadrantRotation = 3;
    static constexpr unsigned long kGeneralRotation = 4;
    static constexpr unsigned long kGeneralTransform = 5;

    zkTransform2D();
    explicit zkTransform2D(zkString_v3 const& text);
    zkTransform2D(double t00, double t10, double t01, double t11);
    zkTransform2D(double t00, double t10, double t01, double t11, double t02, double t12);
    explicit zkTransform2D(std::vector<double> const& values);
    zkTransform2D(zkTransform2D const& other) = default;
    zkTransform2D& operator=(zkTransform2D const& other);
    zkTransform2D* clone() const;

    // Setters: each replaces the whole matrix.
    void setToIdentity();
    void set(double t00, double t10, double t01, double t11, double t02, double t12);
    void set(std::vector<double> const& values);
    void setToTranslation(double tx, double ty);
    void setToTranslation(zkPoint2D const& t);
    void setToScale(double sx, double sy);
    void setToShear(double shx, double shy);
    void setToRotation(double angle);
    void setToRotation(double angle, double x, double y);
    void setToRotation(double angle, zkPoint2D const& pivot);

    // Incremental operations (right multiplication).
    void translate(double tx, double ty);
    void translate(zkPoint2D const& t);
    void translate(std::vector<double> const& values);
    void scale(double sx, double sy);
    void scale(std::vector<double> const& values);
    void rotate(double angle);
    void rotate(double angle, double x, double y);
    void rotate(double angle, zkPoint2D const& pivot);
    void rotate(std::vector<double> const& values);
    void shear(double shx, double shy);
    void shear(std::vector<double> const& values);
    void concatenate(zkTransform2D const& other);

    double getScaleX() const { return mT00; }
    double getShearY() const { return mT10; }
    double getShearX() const { return mT01; }
    double getScaleY() const { return mT11; }
    double getTranslateX() const { return mT02; }
    double getTranslateY() const { return mT12; }
    double getDeterminant() const;
    unsigned long getType() const { return mType; }
    bool isIdentity() const { return mType == 0; }
    bool doTranslate() const;
    bool doScale() const;
    bool doRotate() const;
    void getMatrix(std::vector<double>& values) const;
    void getInverseMatrix(std::vector<double>& values) const;

    zkPoint2D transform(zkPoint2D const& p) const;
    void transform(zkPoint2D const& p, zkPoint2D& result) const;
    void transform(std::vector<zkPoint2D>& points, unsigned long first,
                   unsigned long count) const;
    void transform(std::vector<zkPoint2D> const& src, std::vector<zkPoint2D>& dst,
                   unsigned long srcIndexOffset, unsigned long dstIndexOffset,
                   unsigned long numOfPoints) const;

    zkPoint2D transformInverse(zkPoint2D const& p) const;
    void transformInverse(zkPoint2D const& p, zkPoint2D& result) const;
    void transformInverse(std::vector<zkPoint2D>& points, unsigned long first,
                          unsigned long count) const;
    void transformInverse(std::vector<zkPoint2D> const& src, std::vector<zkPoint2D>& dst,
                          unsigned long srcIndexOffset, unsigned long dstIndexOffset,
                          unsigned long numOfPoints) const;

    zkString_v3 toString(zkString_v3 const& pattern) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    struct Matrix {
        double a00, a10, a01, a11, a02, a12;
    };

    void assignMatrix(double t00, double t10, double t01, double t11, double t02,
                      double t12, uint32_t type);
    void addType(unsigned long bit) { mType |= (uint32_t(1) << bit); }
    void calculateInverseCoeffs() const;
    void ensureInverse() const;
    Matrix forward() const;
    Matrix inverse() const;
    static zkPoint2D apply(Matrix const& m, zkPoint2D const& p);
    void mapInPlace(Matrix const& m, std::vector<zkPoint2D>& points, unsigned long first,
                    unsigned long count) const;
    void mapCopy(Matrix const& m, char const* function, std::vector<zkPoint2D> const& src,
                 std::vector<zkPoint2D>& dst, unsigned long srcIndexOffset,
                 unsigned long dstIndexOffset, unsigned long numOfPoints) const;

    uint32_t mType;
    double mT00;
    double mT10;
    double mT01;
    double mT11;
    double mT02;
    double mT12;
    // The inverse is a cache of a logically constant object.
    mutable double mA00;
    mutable double mA10;
    mutable double mA01;
    mutable double mA11;
    mutable double mA02;
    mutable double mA12;
    mutable bool mDoRecalcInverseCoeffs;
};

} // namespace zkGRAPH

#endif
