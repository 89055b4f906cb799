/*
 * Holds a width and a height and compares, merges and prints them. Constructors and setters pass
 * raw numbers through clampLength, while copying and merging take sides from another zkSize2D,
 * where that has already happened. The setters for one side and merge return the object, so calls
 * can be chained.
 */
#include "zkSize2D.h"

#include <cmath>

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStringParameter.h"

namespace zkGRAPH {

zkSize2D::zkSize2D() : mWidth(0.0), mHeight(0.0) {}

zkSize2D::zkSize2D(double width, double height)
    : mWidth(clampLength(width)), mHeight(clampLength(height))
{
}

zkSize2D::zkSize2D(zkPoint2D const& p) : mWidth(clampLength(p.x)), mHeight(clampLength(p.y)) {}

zkSize2D& zkSize2D::operator=(zkSize2D const& other)
{
    if (this != &other) {
        mWidth = other.mWidth;
        mHeight = other.mHeight;
    }
    return *this;
}

void zkSize2D::set(double width, double height)
{
    mWidth = clampLength(width);
    mHeight = clampLength(height);
}

zkSize2D& zkSize2D::setWidth(double width)
{
    mWidth = clampLength(width);
    return *this;
}

zkSize2D& zkSize2D::setHeight(double height)
{
    mHeight = clampLength(height);
    return *this;
}

// Takes the larger value of each side on its own: 3 by 5 merged with 4 by 2 becomes 4 by 5, a size
// neither had.
zkSize2D& zkSize2D::merge(zkSize2D const& other)
{
    if (other.mWidth > mWidth) {
        mWidth = other.mWidth;
    }
    if (other.mHeight > mHeight) {
        mHeight = other.mHeight;
    }
    return *this;
}

bool zkSize2D::isEmpty() const
{
    // Both sides have to be zero; 0 by 5 is not empty.
    return zkMath::isEqual(mWidth, 0.0) && zkMath::isEqual(mHeight, 0.0);
}

bool zkSize2D::isSquare() const
{
    // The tolerance is a ten-thousandth of the longer side. 1000 by 1000.05 is square (0.05
    // against about 0.1), 1000 by 1001 is not. The comparison below is strict, so 0 by 0 is not
    // square either.
    double const t = 0.0001 * (mWidth > mHeight ? mWidth : mHeight);
    return t > std::fabs(mWidth - mHeight);
}

double zkSize2D::getDiagonal() const
{
    return std::sqrt(mWidth * mWidth + mHeight * mHeight);
}

bool zkSize2D::operator==(zkSize2D const& other) const
{
    // Equal within the tolerance of zkMath::isEqual; operator!= negates this, so the two cannot
    // disagree.
    return zkMath::isEqual(mWidth, other.mWidth) && zkMath::isEqual(mHeight, other.mHeight);
}

bool zkSize2D::operator!=(zkSize2D const& other) const
{
    return !(*this == other);
}

zkString_v3 zkSize2D::toString(zkString_v3 const& pattern) const
{
    // In the pattern, %1 stands for the width and %2 for the height.
    zkString_v3 const format("|u|", zkString_v3::kEncodingUndefined);
    zkStringParameter parameters;
    parameters.add(zkString_v3("%1", zkString_v3::kEncodingUndefined), mWidth, format);
    parameters.add(zkString_v3("%2", zkString_v3::kEncodingUndefined), mHeight, format);
    return parameters.evaluate(pattern, 0);
}

zkString_v3 zkSize2D::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    if (levels == 0) {
        return zkString_v3();
    }
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkSize2D");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mWidth ", mWidth);
        writer.addVariable(out, "tReal", "mHeight", mHeight);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
