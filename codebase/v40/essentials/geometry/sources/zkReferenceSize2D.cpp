/*
 * Resolves a size once into the lengths that percentages refer to, so the getters only read stored
 * values. The constructor derives them all from one zkSize2D and no setter changes them one by
 * one; a new size means a new object or an assignment, which keeps the four values in step.
 */
#include "zkReferenceSize2D.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkReferenceSize2D::zkReferenceSize2D() : zkReferenceSize2D(zkSize2D(1.0, 1.0))
{
}

// For 30 by 40 the lengths are 30, 40 and 50 / sqrt(2), about 35.36.
zkReferenceSize2D::zkReferenceSize2D(zkSize2D const& size)
    : mSize(size), mLengthX(size.getWidth()), mLengthY(size.getHeight()),
      mLength(zkMath::hypoNorm(size.getWidth(), size.getHeight()))
{
}

zkReferenceSize2D::zkReferenceSize2D(zkReferenceSize2D const& other) = default;

zkReferenceSize2D& zkReferenceSize2D::operator=(zkReferenceSize2D const& other) = default;

zkReferenceSize2D::~zkReferenceSize2D() = default;

zkString_v3 zkReferenceSize2D::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        // Written as a point: width as x, height as y.
        zkPoint2D const size(mSize.getWidth(), mSize.getHeight());
        writer.addVariable(out, "zkSize2D", "mSize   ", size);
        writer.addVariable(out, "tReal", "mLengthX", mLengthX);
        writer.addVariable(out, "tReal", "mLengthY", mLengthY);
        writer.addVariable(out, "tReal", "mLength ", mLength);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
