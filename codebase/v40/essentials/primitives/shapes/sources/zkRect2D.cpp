/*
 * Implements an axis-aligned rectangle kept as a top left corner plus width and height, from which
 * the other corners and midpoints are derived on request. Setters taking plain lengths, and the
 * indent and outdent methods, pass extents through clampLength, while scale and the text
 * constructor store them unclamped. Editing methods work in place, so those that need an old edge
 * or centre read it before they overwrite the fields. Equality and the empty test go through
 * zkMath::isEqual, whereas the point and overlap tests compare coordinates directly.
 */
#include "zkRect2D.h"

#include <cmath>
#include <locale>
#include <new>
#include <sstream>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMargin2D.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStringParameter.h"

namespace zkGRAPH {

zkRect2D::zkRect2D() : mLeft(0.0), mTop(0.0), mWidth(0.0), mHeight(0.0) {}

zkRect2D::zkRect2D(double left, double top, double width, double height) : zkRect2D()
{
    set(left, top, width, height);
}

zkRect2D::zkRect2D(zkPoint2D const& topLeft, zkSize2D const& size) : zkRect2D()
{
    set(topLeft, size);
}

zkRect2D::zkRect2D(zkPoint2D const& a, zkPoint2D const& b) : zkRect2D()
{
    set(a, b);
}

// Reads the "%1 %2 %3 %4" form back; what cannot be read stays 0 and nothing is clamped.
zkRect2D::zkRect2D(zkString_v3 const& text) : zkRect2D()
{
    std::istringstream in(text.getStringSTL());
    // The classic locale fixes the decimal point as '.', so the result does not depend on the
    // global locale of the process.
    in.imbue(std::locale::classic());
    double* const fields[] = {&mLeft, &mTop, &mWidth, &mHeight};
    for (double* field : fields) {
        // Reading into a local keeps a failed extraction away from the field. The first failure
        // ends the loop: "10 20 x 40" gives left 10 and top 20, while width and height both stay 0
        // because the 40 is never reached.
        double value = 0.0;
        if (!(in >> value)) {
            break;
        }
        *field = value;
    }
}

zkRect2D& zkRect2D::operator=(zkRect2D const& other)
{
    if (this != &other) {
        mLeft = other.mLeft;
        mTop = other.mTop;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
    }
    return *this;
}

zkRect2D& zkRect2D::set(double left, double top, double width, double height)
{
    mLeft = left;
    mTop = top;
    mWidth = clampLength(width);
    mHeight = clampLength(height);
    return *this;
}

// The extents are taken from the size object as they are, without a pass through clampLength.
zkRect2D& zkRect2D::set(zkPoint2D const& topLeft, zkSize2D const& size)
{
    mLeft = topLeft.x;
    mTop = topLeft.y;
    mWidth = size.getWidth();
    mHeight = size.getHeight();
    return *this;
}

// Accepts two opposite corners in any order. (8,1) and (2,5) give left 2, top 1, width 6 and
// height 4, so the extents need no clamping.
zkRect2D& zkRect2D::set(zkPoint2D const& a, zkPoint2D const& b)
{
    mLeft = std::fmin(a.x, b.x);
    mTop = std::fmin(a.y, b.y);
    mWidth = std::fabs(a.x - b.x);
    mHeight = std::fabs(a.y - b.y);
    return *this;
}

void zkRect2D::reset()
{
    mLeft = mTop = mWidth = mHeight = 0.0;
}

void zkRect2D::setWidth(double width) { mWidth = clampLength(width); }
void zkRect2D::setHeight(double height) { mHeight = clampLength(height); }

void zkRect2D::setTopLeft(zkPoint2D const& p) { setTopLeft(p.x, p.y); }

void zkRect2D::setTopLeft(double x, double y)
{
    mLeft = x;
    mTop = y;
}

void zkRect2D::setSize(zkSize2D const& size)
{
    mWidth = size.getWidth();
    mHeight = size.getHeight();
}

void zkRect2D::setSize(double width, double height)
{
    mWidth = clampLength(width);
    mHeight = clampLength(height);
}

zkPoint2D zkRect2D::getTopLeft() const { return zkPoint2D(mLeft, mTop); }
zkPoint2D zkRect2D::getTopMid() const { return zkPoint2D(getMidX(), mTop); }
zkPoint2D zkRect2D::getTopRight() const { return zkPoint2D(getRight(), mTop); }
zkPoint2D zkRect2D::getMidLeft() const { return zkPoint2D(mLeft, getMidY()); }
zkPoint2D zkRect2D::getMidPoint() const { return zkPoint2D(getMidX(), getMidY()); }
zkPoint2D zkRect2D::getMidRight() const { return zkPoint2D(getRight(), getMidY()); }
zkPoint2D zkRect2D::getBottomLeft() const { return zkPoint2D(mLeft, getBottom()); }
zkPoint2D zkRect2D::getBottomMid() const { return zkPoint2D(getMidX(), getBottom()); }
zkPoint2D zkRect2D::getBottomRight() const { return zkPoint2D(getRight(), getBottom()); }

// Returns the corners in order round the outline, starting at the top left and going by way of the
// top right, so consecutive entries share an edge. The closing edge from the last corner back to
// the first is left to the caller. A failed allocation surfaces as a zkException with
// kOutOfMemory.
std::vector<zkPoint2D> zkRect2D::getVertices() const
{
    try {
        return {getTopLeft(), getTopRight(), getBottomRight(), getBottomLeft()};
    } catch (std::bad_alloc const&) {
        zkDictionary details;
        details.addProperty(zkString_v3("kNumOfPoints", zkString_v3::kEncodingUndefined),
                            static_cast<unsigned long>(4));
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "getVertices", __FILE__,
                          details);
    }
}

double zkRect2D::getMinLength() const { return mWidth < mHeight ? mWidth : mHeight; }
double zkRect2D::getMaxLength() const { return mWidth > mHeight ? mWidth : mHeight; }
// Spares the square root where only comparisons are needed: a 3 by 4 rectangle gives 25 here and 5
// from getDiagonal.
double zkRect2D::getDiagonalSq() const { return mWidth * mWidth + mHeight * mHeight; }
double zkRect2D::getDiagonal() const { return std::sqrt(getDiagonalSq()); }
double zkRect2D::getArea() const { return mWidth * mHeight; }
double zkRect2D::getPerimeter() const { return 2.0 * (mWidth + mHeight); }

// Both extents have to be zero. The box of a horizontal line, say 5 wide and 0 high, is not empty
// and so still counts in merge and intersect.
bool zkRect2D::isEmpty() const
{
    return zkMath::isEqual(mWidth, 0.0) && zkMath::isEqual(mHeight, 0.0);
}

// The tolerance is relative to the longer side: 10000 by 10000.5 passes, since 0.5 is below about
// 1.0, but 100 by 100.02 fails, since 0.02 exceeds about 0.01. The comparison is strict, so a
// rectangle of zero size is not a square.
bool zkRect2D::isSquare() const
{
    return std::fabs(mWidth - mHeight) < 0.0001 * getMaxLength();
}

bool zkRect2D::operator==(zkRect2D const& other) const
{
    return zkMath::isEqual(mLeft, other.mLeft) && zkMath::isEqual(mTop, other.mTop) &&
           zkMath::isEqual(mWidth, other.mWidth) && zkMath::isEqual(mHeight, other.mHeight);
}

bool zkRect2D::operator!=(zkRect2D const& other) const
{
    return !(*this == other);
}

// All four borders belong to the rectangle, so a point lying on an edge or a corner is within.
bool zkRect2D::isWithin(zkPoint2D const& p) const
{
    return mLeft <= p.x && p.x <= getRight() && mTop <= p.y && p.y <= getBottom();
}

// Borders count: rectangles that only touch intersect.
bool zkRect2D::doesIntersect(zkRect2D const& other) const
{
    return !(mLeft > other.getRight() || mTop > other.getBottom() ||
             other.mLeft > getRight() || other.mTop > getBottom());
}

// A segment, given as its two end points, is tested by its bounding box.
bool zkRect2D::doesIntersect(std::vector<zkPoint2D> const& points) const
{
    // Any other number of points yields false, so a longer polyline has to be passed segment by
    // segment. The box test can accept a segment that misses the rectangle: (0,0) to (10,10) has a
    // box that covers a unit square at (8,1), though the line itself passes it by.
    if (points.size() != 2) {
        return false;
    }
    return doesIntersect(zkRect2D(points[0], points[1]));
}

bool zkRect2D::doesEnclose(zkRect2D const& other) const
{
    return other.isWithin(getTopLeft()) && other.isWithin(getBottomRight());
}

bool zkRect2D::doesEnclose(std::vector<zkPoint2D> const& /*points*/) const
{
    return false;
}

void zkRect2D::translate(zkPoint2D const& d) { translate(d.x, d.y); }

void zkRect2D::translate(double dx, double dy)
{
    mLeft += dx;
    mTop += dy;
}

// Moves the left edge by d and takes 2d off the width, which keeps the centre in place as long as
// the clamp does not step in. Left 0 and width 10 with d = 2 become 2 and 6; d = -2 widens them to
// -2 and 14.
void zkRect2D::indentWidth(double d)
{
    mLeft += d;
    mWidth = clampLength(mWidth - 2.0 * d);
}

void zkRect2D::indentHeight(double d)
{
    mTop += d;
    mHeight = clampLength(mHeight - 2.0 * d);
}

void zkRect2D::indent(double d)
{
    indent(d, d);
}

void zkRect2D::indent(double dx, double dy)
{
    indentWidth(dx);
    indentHeight(dy);
}

void zkRect2D::indent(zkMargin2D const& margin)
{
    // All four margins are taken from the old extents before a field changes. Shrinking mWidth
    // between the two horizontal calls would hand the right margin a different reference width
    // from the left one.
    double const l = margin.getLeftMargin(mWidth);
    double const r = margin.getRightMargin(mWidth);
    double const t = margin.getTopMargin(mHeight);
    double const b = margin.getBottomMargin(mHeight);
    mLeft += l;
    mTop += t;
    mWidth = clampLength(mWidth - (l + r));
    mHeight = clampLength(mHeight - (t + b));
}

// Margins are worked out from the current, smaller extents, so this need not undo an indent by the
// same margin. If each side took a tenth, a width of 100 would be indented to 80 and then
// outdented to only 96.
void zkRect2D::outdent(zkMargin2D const& margin)
{
    double const l = margin.getLeftMargin(mWidth);
    double const r = margin.getRightMargin(mWidth);
    double const t = margin.getTopMargin(mHeight);
    double const b = margin.getBottomMargin(mHeight);
    mLeft -= l;
    mTop -= t;
    mWidth = clampLength(mWidth + (l + r));
    mHeight = clampLength(mHeight + (t + b));
}

// About the centre; a negative factor is kept as a negative extent.
void zkRect2D::scale(double sx, double sy)
{
    // The centre must be read before the extents change, since it is derived from them. Left 0 and
    // width 10 scaled by 2 keep the centre 5 and become left -5 and width 20.
    double const cx = getMidX();
    double const cy = getMidY();
    mWidth *= sx;
    mHeight *= sy;
    mLeft = cx - mWidth / 2.0;
    mTop = cy - mHeight / 2.0;
}

void zkRect2D::intersect(zkRect2D const& other)
{
    // Without a common area the result is the zero rectangle at the origin, so the former position
    // is lost. Rectangles that merely touch do get past this test and leave a strip or point of
    // zero extent at the place of contact.
    if (other.isEmpty() || isEmpty() || !doesIntersect(other)) {
        reset();
        return;
    }
    // The far edges are fixed before mLeft and mTop move, because getRight and getBottom depend on
    // them. Spans 0 to 10 and 5 to 20 give right 10, then left 5, then width 5.
    double const right = std::fmin(getRight(), other.getRight());
    double const bottom = std::fmin(getBottom(), other.getBottom());
    mLeft = std::fmax(mLeft, other.mLeft);
    mTop = std::fmax(mTop, other.mTop);
    mWidth = clampLength(right - mLeft);
    mHeight = clampLength(bottom - mTop);
}

// An empty rectangle never widens a union, wherever it lies.
void zkRect2D::merge(zkRect2D const& other)
{
    if (other.isEmpty()) {
        return;
    }
    // Takes over the other rectangle whole. Without this step an empty starting value at the
    // origin would pull each union towards (0,0), so accumulation can begin with a default
    // rectangle.
    if (isEmpty()) {
        *this = other;
        return;
    }
    // As in intersect, the old far edges are needed before the corner moves. Spans 0 to 10 and 15
    // to 20 merge to 0 to 20, gap included.
    double const right = std::fmax(getRight(), other.getRight());
    double const bottom = std::fmax(getBottom(), other.getBottom());
    mLeft = std::fmin(mLeft, other.mLeft);
    mTop = std::fmin(mTop, other.mTop);
    mWidth = right - mLeft;
    mHeight = bottom - mTop;
}

// The rounding methods for the corner leave the size alone, so the right and bottom edges shift
// along with it. Those for the size keep the corner fixed instead.
void zkRect2D::roundDownTopLeft()
{
    mLeft = std::floor(mLeft);
    mTop = std::floor(mTop);
}

void zkRect2D::roundTopLeft()
{
    // Halves go up towards positive infinity, for negative values too: 2.5 becomes 3 and -2.5
    // becomes -2, where std::round would give -3.
    mLeft = std::floor(mLeft + 0.5);
    mTop = std::floor(mTop + 0.5);
}

void zkRect2D::roundUpTopLeft()
{
    mLeft = std::ceil(mLeft);
    mTop = std::ceil(mTop);
}

void zkRect2D::roundDownSize()
{
    mWidth = std::floor(mWidth);
    mHeight = std::floor(mHeight);
}

void zkRect2D::roundSize()
{
    mWidth = std::floor(mWidth + 0.5);
    mHeight = std::floor(mHeight + 0.5);
}

void zkRect2D::roundUpSize()
{
    mWidth = std::ceil(mWidth);
    mHeight = std::ceil(mHeight);
}

// The placeholders %1 to %4 stand for left, top, width and height, the same order in which the
// text constructor reads them.
zkString_v3 zkRect2D::toString(zkString_v3 const& pattern) const
{
    zkString_v3 const format("|u|", zkString_v3::kEncodingUndefined);
    zkStringParameter parameters;
    parameters.add(zkString_v3("%1", zkString_v3::kEncodingUndefined), mLeft, format);
    parameters.add(zkString_v3("%2", zkString_v3::kEncodingUndefined), mTop, format);
    parameters.add(zkString_v3("%3", zkString_v3::kEncodingUndefined), mWidth, format);
    parameters.add(zkString_v3("%4", zkString_v3::kEncodingUndefined), mHeight, format);
    return parameters.evaluate(pattern, 0);
}

// This form is for output only: the text constructor expects bare numbers separated by white space
// and would stop at the leading "rect(".
zkString_v3 zkRect2D::toXMLString() const
{
    zkStreamStringOut out;
    out << "rect(" << mLeft << "," << mTop << "," << mWidth << "," << mHeight << ")";
    return out.getString();
}

zkString_v3 zkRect2D::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    // Only zero suppresses the output; a negative count passes. The value is not handed on, since
    // the four fields are plain numbers without nested objects to descend into.
    if (levels == 0) {
        return zkString_v3();
    }
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkRect2D");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mLeft", mLeft);
        writer.addVariable(out, "tReal", "mTop", mTop);
        writer.addVariable(out, "tReal", "mWidth", mWidth);
        writer.addVariable(out, "tReal", "mHeight", mHeight);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
