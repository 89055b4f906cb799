/*
 * Implements a 2 by 3 affine matrix with a type code stored beside it. Relative operations such as
 * translate() and rotate() multiply the matrix in place and leave the code alone, while the
 * absolute ones replace the matrix and set the code. Most of the absolute ones go through the
 * six-value set(), which writes kGeneralTransform, so a more exact code has to be stored after
 * that call. Points are then mapped by the transform methods, which do not look at the code.
 */
#include "zkTransform2D_OLD.h"

#include <algorithm>
#include <cmath>

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

namespace {

using zkGRAPH::zkMath;

// Tolerance test, so that values left slightly off zero by float rounding still count as zero.
bool isZero(double value) { return std::fabs(value) < zkMath::kEpsilon; }

} // namespace

zkTransform2D_OLD::zkTransform2D_OLD()
    : mClassName(kClassName), m00(1), m10(0), m01(0), m11(1), m02(0), m12(0), mType(kIdentity)
{
}

zkTransform2D_OLD::zkTransform2D_OLD(const zkTransform2D_OLD* other)
    : mClassName(kClassName), m00(other->m00), m10(other->m10), m01(other->m01),
      m11(other->m11), m02(other->m02), m12(other->m12), mType(other->mType)
{
}

// The values are not examined: even 1, 0, 0, 1, 0, 0 gets kGeneralTransform, and isIdentity()
// answers false.
zkTransform2D_OLD::zkTransform2D_OLD(float a, float b, float c, float d, float e, float f)
    : mClassName(kClassName), m00(a), m10(b), m01(c), m11(d), m02(e), m12(f),
      mType(kGeneralTransform)
{
}

// The array runs row by row while the fields are stored by column, hence the crossed indices: {2,
// 0, 5, 0, 3, 7} scales by 2 and 3 and moves by 5 and 7.
zkTransform2D_OLD::zkTransform2D_OLD(const float* rows)
    : mClassName(kClassName), m00(rows[0]), m10(rows[3]), m01(rows[1]), m11(rows[4]),
      m02(rows[2]), m12(rows[5]), mType(kGeneralTransform)
{
}

zkTransform2D_OLD::~zkTransform2D_OLD() = default;

void zkTransform2D_OLD::getMatrix(float* out) const
{
    // This column order differs from the row order that set(const float*) reads, so the output
    // cannot be passed back to it unchanged.
    out[0] = m00;
    out[1] = m10;
    out[2] = m01;
    out[3] = m11;
    out[4] = m02;
    out[5] = m12;
}

float zkTransform2D_OLD::getScaleX() const { return m00; }
float zkTransform2D_OLD::getScaleY() const { return m11; }
float zkTransform2D_OLD::getShearX() const { return m01; }
float zkTransform2D_OLD::getShearY() const { return m10; }
float zkTransform2D_OLD::getTranslateX() const { return m02; }
float zkTransform2D_OLD::getTranslateY() const { return m12; }
float zkTransform2D_OLD::getDeterminant() const { return m00 * m11 - m01 * m10; }
short zkTransform2D_OLD::getType() const { return mType; }
// Answers from the type code, not the matrix: an identity followed by translate(5, 0) still counts
// as one.
bool zkTransform2D_OLD::isIdentity() const { return mType == kIdentity; }

void zkTransform2D_OLD::translate(float tx, float ty)
{
    // The shift passes through the present matrix first: with a scale of 2, translate(5, 0) adds
    // 10 to m02.
    m02 += tx * m00 + ty * m01;
    m12 += tx * m10 + ty * m11;
}

void zkTransform2D_OLD::rotate(float angle)
{
    float const s = float(std::sin(double(angle)));
    float const c = float(std::cos(double(angle)));
    // All four products use the old entries, so they are collected before any is stored. The angle
    // is in radians; a quarter turn of the identity sends (1, 0) to (0, 1).
    float const a = c * m00 + s * m01;
    float const b = c * m01 - s * m00;
    float const d = c * m10 + s * m11;
    float const e = c * m11 - s * m10;
    m00 = a;
    m01 = b;
    m10 = d;
    m11 = e;
}

void zkTransform2D_OLD::rotate(float angle, float x, float y)
{
    // The last call acts on points first: they move so that (x, y) is at the origin, turn there,
    // and move back.
    translate(x, y);
    rotate(angle);
    translate(-x, -y);
}

void zkTransform2D_OLD::scale(float sx, float sy)
{
    // m02 and m12 stay, because the scaling acts on points before the translation.
    m00 *= sx;
    m10 *= sx;
    m01 *= sy;
    m11 *= sy;
}

void zkTransform2D_OLD::shear(float shx, float shy)
{
    // As in rotate(), the new entries are computed from the old ones before storing.
    float const a = m00 + shy * m01;
    float const b = m01 + shx * m00;
    float const c = m10 + shy * m11;
    float const d = m11 + shx * m10;
    m00 = a;
    m01 = b;
    m10 = c;
    m11 = d;
}

void zkTransform2D_OLD::setToIdentity()
{
    set(1, 0, 0, 1, 0, 0);
    // Must follow set(), which has just written kGeneralTransform.
    mType = kIdentity;
}

void zkTransform2D_OLD::setToTranslation(float tx, float ty)
{
    set(1, 0, 0, 1, tx, ty);
    mType = isZero(tx) && isZero(ty) ? kIdentity : kTranslation;
}

void zkTransform2D_OLD::setRotationPart(float angle, double& s, double& c)
{
    // Rounded to float before being handed back, so callers derive the translation from the same
    // sine and cosine that the matrix holds. m02 and m12 are left for the caller to set.
    s = float(std::sin(double(angle)));
    c = float(std::cos(double(angle)));
    m00 = float(c);
    m01 = float(-s);
    m10 = float(s);
    m11 = float(c);
}

// A remainder just below a whole number of quarter turns is a general rotation, as the
// float remainder finds it.
short zkTransform2D_OLD::rotationType(float angle)
{
    // Only an angle near zero is an identity; a full turn is not reduced to zero first and gets a
    // rotation code.
    if (isZero(angle))
        return kIdentity;
    float const quarter = float(zkMath::kPi100) * 0.5f;
    // The sign is dropped, so a turn of minus 90 degrees is classified like one of plus 90.
    return isZero(zkMath::mod(std::fabs(angle), quarter)) ? kQuadrantRotation : kGeneralRotation;
}

void zkTransform2D_OLD::setToRotation(float angle)
{
    double s, c;
    setRotationPart(angle, s, c);
    m02 = 0;
    m12 = 0;
    mType = rotationType(angle);
}

void zkTransform2D_OLD::setToRotation(float angle, float x, float y)
{
    double s, c;
    setRotationPart(angle, s, c);
    float const fs = float(s), fc = float(c);
    // Chosen so that (x, y) maps to itself. A quarter turn about (10, 0) has sine 1 and cosine 0,
    // giving m02 = 10 and m12 = -10, and (10, 0) lands on (10, 0) again.
    m02 = x - fc * x + fs * y;
    m12 = y - fs * x - fc * y;
    short const type = rotationType(angle);
    // Adds the translation code to the rotation code: 8 becomes 9 and 16 becomes 17.
    mType = type == kIdentity ? kIdentity : short(type + kTranslation);
}

void zkTransform2D_OLD::setToScale(float sx, float sy)
{
    set(sx, 0, 0, sy, 0, 0);
    // Factors 1, 1 give kIdentity, 2, 2 kUniformScale and 2, 3 kGeneralScale.
    if (isZero(double(sx) - 1) && isZero(double(sy) - 1))
        mType = kIdentity;
    else
        mType = isZero(double(sx) - double(sy)) ? kUniformScale : kGeneralScale;
}

void zkTransform2D_OLD::setToShear(float shx, float shy)
{
    set(1, shy, shx, 1, 0, 0);
    // Shears carry no constant of their own; 18 is what they have always reported.
    mType = isZero(shx) && isZero(shy) ? kIdentity : short(18);
}

void zkTransform2D_OLD::set(const zkTransform2D_OLD* other)
{
    m00 = other->m00;
    m10 = other->m10;
    m01 = other->m01;
    m11 = other->m11;
    m02 = other->m02;
    m12 = other->m12;
    // Unlike the overloads taking numbers, this one keeps the type of the source.
    mType = other->mType;
}

void zkTransform2D_OLD::set(const float* rows)
{
    set(rows[0], rows[3], rows[1], rows[4], rows[2], rows[5]);
}

void zkTransform2D_OLD::set(float a, float b, float c, float d, float e, float f)
{
    m00 = a;
    m10 = b;
    m01 = c;
    m11 = d;
    m02 = e;
    m12 = f;
    mType = kGeneralTransform;
}

// The arguments are all computed before set() stores any, so s may be this transform itself. A
// scale of 2 concatenated with a translation by 5 moves by 10; preConcatenate() with the same pair
// moves by 5.
void zkTransform2D_OLD::concatenate(const zkTransform2D_OLD* s)
{
    set(m00 * s->m00 + m01 * s->m10, m10 * s->m00 + m11 * s->m10,
        m00 * s->m01 + m01 * s->m11, m10 * s->m01 + m11 * s->m11,
        m00 * s->m02 + m01 * s->m12 + m02, m10 * s->m02 + m11 * s->m12 + m12);
}

void zkTransform2D_OLD::preConcatenate(const zkTransform2D_OLD* s)
{
    set(s->m00 * m00 + s->m01 * m10, s->m10 * m00 + s->m11 * m10,
        s->m00 * m01 + s->m01 * m11, s->m10 * m01 + s->m11 * m11,
        s->m00 * m02 + s->m01 * m12 + s->m02, s->m10 * m02 + s->m11 * m12 + s->m12);
}

void zkTransform2D_OLD::transform(float* point) const { transform(1, point, point + 1); }

void zkTransform2D_OLD::transform(std::vector<float>& xs, std::vector<float>& ys) const
{
    // Only as many points as both lists hold: a short y list is never read past its end.
    transform(long(std::min(xs.size(), ys.size())), xs.data(), ys.data());
}

void zkTransform2D_OLD::transform(long count, float* xs, float* ys) const
{
    for (long i = 0; i < count; ++i) {
        // Both coordinates are saved first, because the new y still needs the old x.
        float const x = xs[i], y = ys[i];
        xs[i] = m00 * x + m01 * y + m02;
        ys[i] = m10 * x + m11 * y + m12;
    }
}

void zkTransform2D_OLD::transform(long count, const float* xs, const float* ys, float* outXs,
                                  float* outYs) const
{
    for (long i = 0; i < count; ++i) {
        // outXs[i] is written before outYs[i] is computed, so outXs must not overlap xs or ys; the
        // overload above works in place.
        outXs[i] = m00 * xs[i] + m01 * ys[i] + m02;
        outYs[i] = m10 * xs[i] + m11 * ys[i] + m12;
    }
}

bool zkTransform2D_OLD::transformInverse(long count, float* xs, float* ys) const
{
    float const det = getDeterminant();
    // Compared with a tolerance, so a determinant that is merely tiny is refused as well.
    if (isZero(det))
        return false;
    float const inv = float(1.0 / double(det));
    for (long i = 0; i < count; ++i) {
        float const X = xs[i], Y = ys[i];
        // Undoes the translation along with the linear part. With a scale of 2 and a shift of 10,
        // the determinant is 4 and x = 14 gives 0.25 * (28 - 20) = 2.
        xs[i] = inv * (m11 * X - m01 * Y + m01 * m12 - m11 * m02);
        ys[i] = inv * (-m10 * X + m00 * Y + m10 * m02 - m00 * m12);
    }
    return true;
}

void zkTransform2D_OLD::transformDelta(long count, float* dxs, float* dys) const
{
    for (long i = 0; i < count; ++i) {
        float const x = dxs[i], y = dys[i];
        // Leaves out m02 and m12, since a distance between points does not change when both are
        // shifted.
        dxs[i] = m00 * x + m01 * y;
        dys[i] = m10 * x + m11 * y;
    }
}

void zkTransform2D_OLD::transformBounds(float* b) const
{
    // All four corners are mapped, as a rotation can make any of them the extreme one. A quarter
    // turn takes the bounds 0, 0, 4, 2 to -2, 0, 0, 4.
    float xs[4] = {b[0], b[2], b[2], b[0]};
    float ys[4] = {b[3], b[3], b[1], b[1]};
    transform(4, xs, ys);
    b[0] = *std::min_element(xs, xs + 4);
    b[1] = *std::min_element(ys, ys + 4);
    b[2] = *std::max_element(xs, xs + 4);
    b[3] = *std::max_element(ys, ys + 4);
}

void zkTransform2D_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkTransform2D_OLD");
    if (!frame.isActive())
        return;
    // Written row by row, unlike the order of getMatrix().
    zkLogFile::write(zkGRAPH::zkString_v3(L"float m00,m01,m02: "), m00, m01, m02);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float m10,m11,m12: "), m10, m11, m12);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short type:        "), mType);
}
