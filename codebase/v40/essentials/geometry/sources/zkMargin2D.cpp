/*
 * Holds four side values under one shared flag that says whether they are lengths or fractions,
 * and works out a margin when a getter is called. A getter with a reference goes through resolve,
 * which multiplies a fraction by the reference and then trims the product by that side's range.
 * The stored values themselves are left untrimmed, so widening a range later brings back the full
 * value. The shorter constructors all end in the one taking four sides, and the ranges start in
 * their default state until a setMargin call bounds them.
 */
#include "zkMargin2D.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkMargin2D::zkMargin2D() : zkMargin2D(0.0, 0.0, 0.0, 0.0, true) {}

zkMargin2D::zkMargin2D(double margin, bool isAbsolute)
    : zkMargin2D(margin, margin, margin, margin, isAbsolute)
{
}

zkMargin2D::zkMargin2D(double horizontal, double vertical, bool isAbsolute)
    : zkMargin2D(horizontal, vertical, horizontal, vertical, isAbsolute)
{
}

// The order is left, top, right, bottom; the two-value constructor therefore passes horizontal
// first and third, vertical second and fourth.
zkMargin2D::zkMargin2D(double left, double top, double right, double bottom, bool isAbsolute)
    : mIsAbsolute(isAbsolute), mLeft(left), mTop(top), mRight(right), mBottom(bottom)
{
}

zkMargin2D& zkMargin2D::operator=(zkMargin2D const& other)
{
    if (this != &other) {
        mIsAbsolute = other.mIsAbsolute;
        mLeft = other.mLeft;
        mTop = other.mTop;
        mRight = other.mRight;
        mBottom = other.mBottom;
        mLeftRange = other.mLeftRange;
        mTopRange = other.mTopRange;
        mRightRange = other.mRightRange;
        mBottomRange = other.mBottomRange;
    }
    return *this;
}

// Multiplies the stored numbers whether they are lengths or fractions. The ranges keep their
// bounds, so a side of 10 scaled by 3 is still cut to 20 if that was its maximum.
zkMargin2D& zkMargin2D::scale(double sx, double sy)
{
    mLeft *= sx;
    mRight *= sx;
    mTop *= sy;
    mBottom *= sy;
    return *this;
}

void zkMargin2D::setMarginMin(double minimum)
{
    // The list holds pointers because a braced list of the ranges themselves would copy them, and
    // the new bound would be lost with the copies.
    for (zkRange_OLD* range : {&mLeftRange, &mTopRange, &mRightRange, &mBottomRange}) {
        range->setMinValue(minimum);
    }
}

void zkMargin2D::setMarginMax(double maximum)
{
    for (zkRange_OLD* range : {&mLeftRange, &mTopRange, &mRightRange, &mBottomRange}) {
        range->setMaxValue(maximum);
    }
}

void zkMargin2D::setMarginRange(double minimum, double maximum)
{
    for (zkRange_OLD* range : {&mLeftRange, &mTopRange, &mRightRange, &mBottomRange}) {
        range->setRange(minimum, maximum);
    }
}

double zkMargin2D::resolve(double value, double ref, zkRange_OLD const& range) const
{
    // Trimming comes last, so the bounds are lengths even when the side is a fraction: 0.1 with a
    // reference of 200 is trimmed as 20. For an absolute margin the reference is ignored.
    return range.trim(mIsAbsolute ? value : ref * value);
}

double zkMargin2D::getLeftMargin(double ref) const { return resolve(mLeft, ref, mLeftRange); }
double zkMargin2D::getTopMargin(double ref) const { return resolve(mTop, ref, mTopRange); }
double zkMargin2D::getRightMargin(double ref) const { return resolve(mRight, ref, mRightRange); }
double zkMargin2D::getBottomMargin(double ref) const
{
    return resolve(mBottom, ref, mBottomRange);
}

// Without a reference the stored value is trimmed as it stands, fraction or not.
double zkMargin2D::getLeftMargin() const { return mLeftRange.trim(mLeft); }
double zkMargin2D::getTopMargin() const { return mTopRange.trim(mTop); }
double zkMargin2D::getRightMargin() const { return mRightRange.trim(mRight); }
double zkMargin2D::getBottomMargin() const { return mBottomRange.trim(mBottom); }

bool zkMargin2D::operator==(zkMargin2D const& other) const
{
    // The ranges take no part in the comparison, so two equal margins can still give different
    // trimmed results.
    return mIsAbsolute == other.mIsAbsolute && zkMath::isEqual0001(mLeft, other.mLeft) &&
           zkMath::isEqual0001(mTop, other.mTop) && zkMath::isEqual0001(mRight, other.mRight) &&
           zkMath::isEqual0001(mBottom, other.mBottom);
}

bool zkMargin2D::operator!=(zkMargin2D const& other) const
{
    return !(*this == other);
}

zkString_v3 zkMargin2D::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0) {
        return zkString_v3();
    }
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkMargin2D");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mIsAbsolute", mIsAbsolute);
        writer.addVariable(out, "tReal", "mLeft      ", mLeft);
        writer.addVariable(out, "tReal", "mTop       ", mTop);
        writer.addVariable(out, "tReal", "mRight     ", mRight);
        writer.addVariable(out, "tReal", "mBottom    ", mBottom);
        zkString_v3 const subPath = writer.getNewPath(path, "zkMargin2D");
        // The ranges get one level less and one indent more; with levels at 1 they are called with
        // 0, the value at which this method itself returns an empty string.
        for (zkRange_OLD const* range : {&mLeftRange, &mTopRange, &mRightRange, &mBottomRange}) {
            out << range->serialize(target, what, levels - 1, indent + 1, subPath);
        }
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
