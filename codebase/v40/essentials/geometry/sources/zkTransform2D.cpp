/*
 * Keeps a 2 by 3 matrix for points in the plane, builds or extends it, and maps points forward or
 * back. Besides the coefficients it carries a type, whose value zero lets mapping skip the
 * arithmetic, and a cached inverse with a stale flag. Setters replace the matrix through
 * assignMatrix; the incremental operations multiply on the right, so the newest operation acts on
 * a point first. Whatever changes the coefficients has to mark the inverse stale, since it is
 * computed only when an inverse mapping or getInverseMatrix needs it.
 */
#include "zkTransform2D.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStringParameter.h"

namespace zkGRAPH {

namespace {

// The types are separate bits, so that one value can record several kinds of operation. Zero has a
// special role: the mapping methods take it as identity and return points unchanged without
// reading the matrix.
constexpr uint32_t kTypeNone = 0;
constexpr uint32_t kTypeTranslation = 1;
constexpr uint32_t kTypeUniformScale = 2;
constexpr uint32_t kTypeGeneralScale = 4;
constexpr uint32_t kTypeQuadrantRotation = 8;
constexpr uint32_t kTypeGeneralRotation = 16;
constexpr uint32_t kTypeGeneralTransform = 32;

// "Zero" here is zero up to the last bit of the value itself.
bool isZero(double v)
{
    return zkMath::relEpsilon(v) > zkMath::abs(v);
}

bool isOne(double v)
{
    // The tolerance follows from the difference v - 1, not from 1, so a factor slightly off 1
    // still counts as a scale.
    return isZero(v - 1.0);
}

// Exact multiples of a quarter turn only.
bool isQuadrantAngle(double angle)
{
    // The absolute value makes turns in both directions count alike. An angle just short of a
    // quarter turn leaves a remainder close to kPi050 and is therefore not accepted.
    return zkMath::mod(zkMath::abs(angle), zkMath::kPi050) < zkMath::relEpsilon(zkMath::kEpsilon);
}

zkString_v3 text(char const* s)
{
    return zkString_v3(s, zkString_v3::kEncodingUndefined);
}

} // namespace

// Starts as identity. The zero inverse coefficients are no valid inverse; the stale flag makes
// sure they are computed before inverse() hands them out.
zkTransform2D::zkTransform2D()
    : mType(kTypeNone), mT00(1.0), mT10(0.0), mT01(0.0), mT11(1.0), mT02(0.0), mT12(0.0),
      mA00(0.0), mA10(0.0), mA01(0.0), mA11(0.0), mA02(0.0), mA12(0.0),
      mDoRecalcInverseCoeffs(true)
{
}

// The text is not read: transforms are never restored from their text form.
zkTransform2D::zkTransform2D(zkString_v3 const& /*text*/) : zkTransform2D() {}

zkTransform2D::zkTransform2D(double t00, double t10, double t01, double t11)
    : zkTransform2D()
{
    // The type is set without looking at the values, so even the coefficients of an identity are
    // mapped by full arithmetic.
    assignMatrix(t00, t10, t01, t11, 0.0, 0.0, kTypeGeneralRotation);
}

zkTransform2D::zkTransform2D(double t00, double t10, double t01, double t11, double t02,
                             double t12)
    : zkTransform2D()
{
    assignMatrix(t00, t10, t01, t11, t02, t12, kTypeGeneralTransform);
}

// Fewer than four values let the standard out-of-range error pass.
zkTransform2D::zkTransform2D(std::vector<double> const& values) : zkTransform2D()
{
    // The order is column by column: the two coefficients applied to x, the two applied to y, then
    // the offsets. Missing offsets become 0 and values after the sixth are ignored.
    double const t00 = values.at(0);
    double const t10 = values.at(1);
    double const t01 = values.at(2);
    double const t11 = values.at(3);
    double const t02 = values.size() > 4 ? values[4] : 0.0;
    double const t12 = values.size() > 5 ? values[5] : 0.0;
    assignMatrix(t00, t10, t01, t11, t02, t12,
                 values.size() > 4 ? kTypeGeneralTransform : kTypeGeneralRotation);
}

// The inverse is copied together with its flag, so a copy of a transform with a current inverse
// need not compute it again.
zkTransform2D& zkTransform2D::operator=(zkTransform2D const& other)
{
    if (this != &other) {
        mType = other.mType;
        mT00 = other.mT00;
        mT10 = other.mT10;
        mT01 = other.mT01;
        mT11 = other.mT11;
        mT02 = other.mT02;
        mT12 = other.mT12;
        mA00 = other.mA00;
        mA10 = other.mA10;
        mA01 = other.mA01;
        mA11 = other.mA11;
        mA02 = other.mA02;
        mA12 = other.mA12;
        mDoRecalcInverseCoeffs = other.mDoRecalcInverseCoeffs;
    }
    return *this;
}

// The caller owns the returned object.
zkTransform2D* zkTransform2D::clone() const
{
    return new zkTransform2D(*this);
}

// Common end of the setters and matrix constructors. It stores the type as given, so the caller
// must pass kTypeNone only for a matrix that may be treated as identity.
void zkTransform2D::assignMatrix(double t00, double t10, double t01, double t11, double t02,
                                 double t12, uint32_t type)
{
    mT00 = t00;
    mT10 = t10;
    mT01 = t01;
    mT11 = t11;
    mT02 = t02;
    mT12 = t12;
    mType = type;
    mDoRecalcInverseCoeffs = true;
}

// ------------------------------------------------------------------ setters

void zkTransform2D::setToIdentity()
{
    assignMatrix(1.0, 0.0, 0.0, 1.0, 0.0, 0.0, kTypeNone);
}

void zkTransform2D::set(double t00, double t10, double t01, double t11, double t02, double t12)
{
    assignMatrix(t00, t10, t01, t11, t02, t12, kTypeGeneralTransform);
}

// The size is checked before anything is stored, so a short list leaves the transform
// as it was.
void zkTransform2D::set(std::vector<double> const& values)
{
    // Needed before the unchecked indexing below, which reads values[0] to values[3].
    if (values.size() < 4) {
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "set", __FILE__,
                          zkDictionary());
    }
    double const t02 = values.size() > 4 ? values[4] : 0.0;
    double const t12 = values.size() > 5 ? values[5] : 0.0;
    assignMatrix(values[0], values[1], values[2], values[3], t02, t12,
                 values.size() < 5 ? kTypeGeneralRotation : kTypeGeneralTransform);
}

void zkTransform2D::setToTranslation(double tx, double ty)
{
    // Offsets that count as zero are still stored, but the type then makes mapping ignore them.
    bool const none = isZero(tx) && isZero(ty);
    assignMatrix(1.0, 0.0, 0.0, 1.0, tx, ty, none ? kTypeNone : kTypeTranslation);
}

void zkTransform2D::setToTranslation(zkPoint2D const& t)
{
    setToTranslation(t.x, t.y);
}

void zkTransform2D::setToScale(double sx, double sy)
{
    uint32_t type = kTypeNone;
    // 1 and 1 give no type, 2 and 2 a uniform scale, 2 and 3 a general one. The sign matters: -1
    // and 1 are a general scale.
    if (!(isOne(sx) && isOne(sy))) {
        type = isZero(sx - sy) ? kTypeUniformScale : kTypeGeneralScale;
    }
    assignMatrix(sx, 0.0, 0.0, sy, 0.0, 0.0, type);
}

void zkTransform2D::setToShear(double shx, double shy)
{
    bool const none = isZero(shx) && isZero(shy);
    // shx adds a share of y to x and shy a share of x to y: with shx 2 and shy 0, the point (1, 3)
    // goes to (7, 3).
    assignMatrix(1.0, shy, shx, 1.0, 0.0, 0.0,
                 none ? kTypeNone : (kTypeUniformScale | kTypeGeneralRotation));
}

void zkTransform2D::setToRotation(double angle)
{
    setToRotation(angle, 0.0, 0.0);
    // With the origin as pivot both offsets are zero, so the translation bit set by the general
    // form is taken out again. A quarter turn thus ends as 8 instead of 9.
    if (mType != kTypeNone) {
        mType &= ~kTypeTranslation;
    }
}

void zkTransform2D::setToRotation(double angle, double x, double y)
{
    double const c = zkMath::cos(angle);
    double const s = zkMath::sin(angle);
    uint32_t type = kTypeNone;
    if (!isZero(angle)) {
        type = kTypeTranslation |
               (isQuadrantAngle(angle) ? kTypeQuadrantRotation : kTypeGeneralRotation);
    }
    // The offsets keep the pivot in place. For a quarter turn about (1, 0), c is 0 and s is 1,
    // which gives the offsets 1 and -1; the point (1, 0) is first turned to (0, 1) and then moved
    // back to (1, 0).
    assignMatrix(c, s, -s, c, x - x * c + y * s, y - x * s - y * c, type);
}

void zkTransform2D::setToRotation(double angle, zkPoint2D const& pivot)
{
    setToRotation(angle, pivot.x, pivot.y);
}

// ------------------------------------------------------------------ incremental operations

void zkTransform2D::translate(double tx, double ty)
{
    // A step without effect returns early and so keeps both the type and a current inverse; scale,
    // rotate and shear do the same.
    if (isZero(tx) && isZero(ty)) {
        return;
    }
    // The step passes through the present matrix, because it acts on points before that matrix
    // does. After a scale by 2, translate(3, 0) adds 6 to mT02.
    mT02 += tx * mT00 + ty * mT01;
    mT12 += tx * mT10 + ty * mT11;
    addType(kTranslation);
    mDoRecalcInverseCoeffs = true;
}

void zkTransform2D::translate(zkPoint2D const& t)
{
    translate(t.x, t.y);
}

void zkTransform2D::scale(double sx, double sy)
{
    if (isOne(sx) && isOne(sy)) {
        return;
    }
    // Each factor multiplies a whole column, the one applied to x or the one applied to y. The
    // offsets stay, since the scale acts before them.
    mT00 *= sx;
    mT10 *= sx;
    mT01 *= sy;
    mT11 *= sy;
    addType(isZero(sx - sy) ? kUniformScale : kGeneralScale);
    mDoRecalcInverseCoeffs = true;
}

void zkTransform2D::rotate(double angle)
{
    if (isZero(angle)) {
        return;
    }
    double const c = zkMath::cos(angle);
    double const s = zkMath::sin(angle);
    // All four results are computed before any is stored, as each old coefficient is used twice.
    // On an identity a quarter turn gives 0, 1, -1, 0, which takes (1, 0) to (0, 1).
    double const t00 = mT00 * c + mT01 * s;
    double const t10 = mT10 * c + mT11 * s;
    double const t01 = mT01 * c - mT00 * s;
    double const t11 = mT11 * c - mT10 * s;
    mT00 = t00;
    mT10 = t10;
    mT01 = t01;
    mT11 = t11;
    addType(isQuadrantAngle(angle) ? kQuadrantRotation : kGeneralRotation);
    mDoRecalcInverseCoeffs = true;
}

void zkTransform2D::rotate(double angle, double x, double y)
{
    // Read from the last call to the first, this is the path of a point: the pivot is moved to the
    // origin, the turn is made, and the pivot is moved back. Swapping the two translations would
    // turn about (-x, -y).
    translate(x, y);
    rotate(angle);
    translate(-x, -y);
}

void zkTransform2D::rotate(double angle, zkPoint2D const& pivot)
{
    rotate(angle, pivot.x, pivot.y);
}

void zkTransform2D::shear(double shx, double shy)
{
    if (isZero(shx) && isZero(shy)) {
        return;
    }
    // As in rotate, the new values stay in locals until all are known, because both columns are
    // mixed from the old ones.
    double const t00 = mT00 + mT01 * shy;
    double const t10 = mT10 + mT11 * shy;
    double const t01 = mT01 + mT00 * shx;
    double const t11 = mT11 + mT10 * shx;
    mT00 = t00;
    mT10 = t10;
    mT01 = t01;
    mT11 = t11;
    addType(kUniformScale);
    addType(kGeneralRotation);
    mDoRecalcInverseCoeffs = true;
}

void zkTransform2D::concatenate(zkTransform2D const& other)
{
    // Computes this matrix times other, so points go through other first and then through the
    // former matrix. Nothing is stored until all six values are known, which also lets an object
    // be concatenated with itself.
    double const t00 = mT00 * other.mT00 + mT01 * other.mT10;
    double const t10 = mT10 * other.mT00 + mT11 * other.mT10;
    double const t01 = mT00 * other.mT01 + mT01 * other.mT11;
    double const t11 = mT10 * other.mT01 + mT11 * other.mT11;
    // The offset of other goes through this matrix before the own offset is added: with a scale by
    // 2 and offset 5 here, and an offset of 3 in other, the x offset becomes 11.
    double const t02 = mT00 * other.mT02 + mT01 * other.mT12 + mT02;
    double const t12 = mT10 * other.mT02 + mT11 * other.mT12 + mT12;
    mT00 = t00;
    mT10 = t10;
    mT01 = t01;
    mT11 = t11;
    mT02 = t02;
    mT12 = t12;
    addType(kGeneralRotation);
    mDoRecalcInverseCoeffs = true;
}

void zkTransform2D::translate(std::vector<double> const& values)
{
    // A single value moves along x only. Lists of other lengths, including empty ones, change
    // nothing and raise no error.
    if (values.size() == 1) {
        translate(values[0], 0.0);
    } else if (values.size() == 2) {
        translate(values[0], values[1]);
    }
}

void zkTransform2D::scale(std::vector<double> const& values)
{
    // Unlike translate and shear, a single value applies to both axes.
    if (values.size() == 1) {
        scale(values[0], values[0]);
    } else if (values.size() == 2) {
        scale(values[0], values[1]);
    }
}

void zkTransform2D::rotate(std::vector<double> const& values)
{
    // Either an angle alone or an angle with the pivot's x and y; two values are ignored.
    if (values.size() == 1) {
        rotate(values[0]);
    } else if (values.size() == 3) {
        rotate(values[0], values[1], values[2]);
    }
}

void zkTransform2D::shear(std::vector<double> const& values)
{
    // A single value is taken as shx, with shy as 0.
    if (values.size() == 1) {
        shear(values[0], 0.0);
    } else if (values.size() == 2) {
        shear(values[0], values[1]);
    }
}

// ------------------------------------------------------------------ queries

double zkTransform2D::getDeterminant() const
{
    // The factor by which areas grow, negative for a mirrored result; the offsets play no part. A
    // scale by 2 and 3 gives 6.
    return mT00 * mT11 - mT01 * mT10;
}

bool zkTransform2D::doTranslate() const
{
    // This query and the two below judge the coefficients, not the type, so operations that cancel
    // out are reported as absent.
    return !zkMath::isEqual(mT02, 0.0) || !zkMath::isEqual(mT12, 0.0);
}

bool zkTransform2D::doScale() const
{
    return !zkMath::isEqual(mT00, 1.0) || !zkMath::isEqual(mT11, 1.0);
}

bool zkTransform2D::doRotate() const
{
    return !zkMath::isEqual(mT01, 0.0) || !zkMath::isEqual(mT10, 0.0);
}

void zkTransform2D::getMatrix(std::vector<double>& values) const
{
    // Replaces the contents of values, in the order that set and the list constructor read.
    values.assign({mT00, mT10, mT01, mT11, mT02, mT12});
}

void zkTransform2D::getInverseMatrix(std::vector<double>& values) const
{
    // Throws for a singular matrix, in which case values is left as it was.
    if (mDoRecalcInverseCoeffs) {
        calculateInverseCoeffs();
    }
    values.assign({mA00, mA10, mA01, mA11, mA02, mA12});
}

// ------------------------------------------------------------------ inverse

// A singular matrix throws and leaves the cache marked stale.
void zkTransform2D::calculateInverseCoeffs() const
{
    double const det = getDeterminant();
    // Written as a negated >= so that a NaN determinant, for which comparisons are false, is
    // refused too.
    if (!(zkMath::abs(det) >= zkMath::kEpsilon)) {
        throw zkException(zkErrorConstants::kDivisionByZero, __LINE__, "calculateInverseCoeffs",
                          __FILE__, zkDictionary());
    }
    double const r = 1.0 / det;
    mA00 = mT11 * r;
    mA10 = -mT10 * r;
    mA01 = -mT01 * r;
    mA11 = mT00 * r;
    // The inverse offset undoes the forward one after the inverse matrix has been applied. For
    // scales 2 and 4 with offsets 6 and 8, the determinant is 8, the scales become 0.5 and 0.25
    // and the offsets -3 and -2, so (8, 12) returns to (1, 1).
    mA02 = (mT01 * mT12 - mT11 * mT02) * r;
    mA12 = (mT10 * mT02 - mT00 * mT12) * r;
    // Cleared last, after all six values are in place.
    mDoRecalcInverseCoeffs = false;
}

void zkTransform2D::ensureInverse() const
{
    if (mDoRecalcInverseCoeffs) {
        calculateInverseCoeffs();
    }
}

zkTransform2D::Matrix zkTransform2D::forward() const
{
    return Matrix{mT00, mT10, mT01, mT11, mT02, mT12};
}

zkTransform2D::Matrix zkTransform2D::inverse() const
{
    // Has to run before the coefficients are read; it can throw for a singular matrix.
    ensureInverse();
    return Matrix{mA00, mA10, mA01, mA11, mA02, mA12};
}

// ------------------------------------------------------------------ mapping

zkPoint2D zkTransform2D::apply(Matrix const& m, zkPoint2D const& p)
{
    return zkPoint2D(m.a00 * p.x + m.a01 * p.y + m.a02, m.a10 * p.x + m.a11 * p.y + m.a12);
}

void zkTransform2D::mapInPlace(Matrix const& m, std::vector<zkPoint2D>& points,
                               unsigned long first, unsigned long count) const
{
    // Also keeps the subtraction below from wrapping around, as the sizes are unsigned.
    if (first >= points.size()) {
        return;
    }
    // A count beyond the end is cut: with 10 points, first 7 and count 5, three points are mapped.
    unsigned long const n = std::min<unsigned long>(count, points.size() - first);
    for (unsigned long i = first; i < first + n; ++i) {
        points[i] = apply(m, points[i]);
    }
}

void zkTransform2D::mapCopy(Matrix const& m, char const* function,
                            std::vector<zkPoint2D> const& src, std::vector<zkPoint2D>& dst,
                            unsigned long srcIndexOffset, unsigned long dstIndexOffset,
                            unsigned long numOfPoints) const
{
    // With nothing to read, dst is not even resized.
    if (srcIndexOffset >= src.size()) {
        return;
    }
    unsigned long const n = std::min<unsigned long>(numOfPoints, src.size() - srcIndexOffset);
    auto outOfMemory = [&](unsigned long line) {
        zkDictionary details;
        details.addProperty(text("dstIndexOffset"), dstIndexOffset);
        details.addProperty(text("numOfPoints"), n);
        return zkException(zkErrorConstants::kOutOfMemory, line, function, __FILE__, details);
    };
    try {
        // Sets the exact length: dst keeps what lies before dstIndexOffset and loses what lies
        // beyond the copied range. With 5 source points, source offset 3, destination offset 2 and
        // 10 points asked for, n is 2 and dst ends with 4 points.
        dst.resize(dstIndexOffset + n);
    } catch (std::bad_alloc const&) {
        // Both failures of resize, no memory and a length above the vector's maximum, reach the
        // caller as the same zkException, with the requested offset and count attached.
        throw outOfMemory(__LINE__);
    } catch (std::length_error const&) {
        throw outOfMemory(__LINE__);
    }
    // An identity still has to copy the points, so only the arithmetic is skipped here.
    bool const identity = mType == kTypeNone;
    for (unsigned long i = 0; i < n; ++i) {
        zkPoint2D const& p = src[srcIndexOffset + i];
        dst[dstIndexOffset + i] = identity ? p : apply(m, p);
    }
}

zkPoint2D zkTransform2D::transform(zkPoint2D const& p) const
{
    return mType == kTypeNone ? p : apply(forward(), p);
}

void zkTransform2D::transform(zkPoint2D const& p, zkPoint2D& result) const
{
    // The mapped point is complete before it is assigned, so p and result may be the same object.
    result = transform(p);
}

void zkTransform2D::transform(std::vector<zkPoint2D>& points, unsigned long first,
                              unsigned long count) const
{
    if (mType != kTypeNone) {
        mapInPlace(forward(), points, first, count);
    }
}

void zkTransform2D::transform(std::vector<zkPoint2D> const& src, std::vector<zkPoint2D>& dst,
                              unsigned long srcIndexOffset, unsigned long dstIndexOffset,
                              unsigned long numOfPoints) const
{
    mapCopy(forward(), "transform", src, dst, srcIndexOffset, dstIndexOffset, numOfPoints);
}

zkPoint2D zkTransform2D::transformInverse(zkPoint2D const& p) const
{
    // The type is tested first, so an identity never causes the inverse to be computed.
    return mType == kTypeNone ? p : apply(inverse(), p);
}

void zkTransform2D::transformInverse(zkPoint2D const& p, zkPoint2D& result) const
{
    result = transformInverse(p);
}

void zkTransform2D::transformInverse(std::vector<zkPoint2D>& points, unsigned long first,
                                     unsigned long count) const
{
    // The range is tested here as well as in mapInPlace, because inverse() runs before that call
    // and would throw for a singular matrix even with no point to map.
    if (mType != kTypeNone && first < points.size()) {
        mapInPlace(inverse(), points, first, count);
    }
}

void zkTransform2D::transformInverse(std::vector<zkPoint2D> const& src,
                                     std::vector<zkPoint2D>& dst, unsigned long srcIndexOffset,
                                     unsigned long dstIndexOffset,
                                     unsigned long numOfPoints) const
{
    // Checked ahead of inverse() so that an empty range does not throw for a singular matrix.
    if (srcIndexOffset >= src.size()) {
        return;
    }
    // For an identity the matrix passed on is not used, as mapCopy copies the points directly;
    // forward() avoids computing an inverse.
    Matrix const m = mType == kTypeNone ? forward() : inverse();
    mapCopy(m, "transformInverse", src, dst, srcIndexOffset, dstIndexOffset, numOfPoints);
}

// ------------------------------------------------------------------ text

zkString_v3 zkTransform2D::toString(zkString_v3 const& pattern) const
{
    static char const* const kNames[] = {"%1", "%2", "%3", "%4", "%5", "%6"};
    // Same order as in getMatrix, so %5 and %6 are the offsets.
    double const values[] = {mT00, mT10, mT01, mT11, mT02, mT12};
    zkString_v3 const format = text("|u|");
    zkStringParameter parameters;
    for (int i = 0; i < 6; ++i) {
        parameters.add(text(kNames[i]), values[i], format);
    }
    return parameters.evaluate(pattern, 0);
}

zkString_v3 zkTransform2D::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0) {
        return zkString_v3();
    }
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkTransform2D");
    if (writer.doAddConstants()) {
        writer.addConstant(out, text("tUInt"), text("kTranslation"), kTranslation);
        writer.addConstant(out, text("tUInt"), text("kUniformScale"), kUniformScale);
        writer.addConstant(out, text("tUInt"), text("kGeneralScale"), kGeneralScale);
        writer.addConstant(out, text("tUInt"), text("kQuadrantRotation"), kQuadrantRotation);
        writer.addConstant(out, text("tUInt"), text("kGeneralRotation"), kGeneralRotation);
        writer.addConstant(out, text("tUInt"), text("kGeneralTransform"), kGeneralTransform);
    }
    if (writer.doAddVariables()) {
        char bits[7];
        for (int i = 0; i < 6; ++i) {
            // Writes the highest bit first: a type of 9, a quarter turn about a pivot, reads
            // 001001.
            bits[i] = (mType & (uint32_t(1) << (5 - i))) != 0 ? '1' : '0';
        }
        bits[6] = '\0';
        writer.addVariable(out, text("tChar"), text("mType"), static_cast<char const*>(bits));
        writer.addVariable(out, text("tReal"), text("mT00"), mT00);
        writer.addVariable(out, text("tReal"), text("mT10"), mT10);
        writer.addVariable(out, text("tReal"), text("mT01"), mT01);
        writer.addVariable(out, text("tReal"), text("mT11"), mT11);
        writer.addVariable(out, text("tReal"), text("mT02"), mT02);
        writer.addVariable(out, text("tReal"), text("mT12"), mT12);
        // The inverse is written as it stands and is not computed for the output; when this flag
        // is true, the six values after it do not belong to the current matrix.
        writer.addVariable(out, text("tBool"), text("mDoRecalcInverseCoeffs"),
                           mDoRecalcInverseCoeffs);
        writer.addVariable(out, text("tReal"), text("mA00"), mA00);
        writer.addVariable(out, text("tReal"), text("mA10"), mA10);
        writer.addVariable(out, text("tReal"), text("mA01"), mA01);
        writer.addVariable(out, text("tReal"), text("mA11"), mA11);
        writer.addVariable(out, text("tReal"), text("mA02"), mA02);
        writer.addVariable(out, text("tReal"), text("mA12"), mA12);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
