/*
 * Holds a location in one of two forms, a constant or a pair of lengths, with mUseConstant telling
 * which was set last. Switching form leaves the other form's data in place. The reference lengths
 * are kept beside the coordinates and are used only when getX or getY resolves them, so a size may
 * be given before or after the coordinates.
 */
#include "zkLocation2D.h"

#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// The constant is kept in 32 bits, so a value beyond that range does not come back unchanged from
// getConstant. The coordinates start at zero, so getX and getY give 0 until setCoordinate is
// called.
zkLocation2D::zkLocation2D(long constant)
    : mUseConstant(true), mConstant(static_cast<int32_t>(constant)),
      mX(0.0, zkLength::kUnitNumber), mY(0.0, zkLength::kUnitNumber), mRefLengthX(1.0),
      mRefLengthY(1.0)
{
}

zkLocation2D::zkLocation2D(zkLength const& x, zkLength const& y)
    : mUseConstant(false), mConstant(0), mX(x), mY(y), mRefLengthX(1.0), mRefLengthY(1.0)
{
}

// Memberwise copying is enough, since zkLength's own copy constructor clones its range and the two
// locations share nothing.
zkLocation2D::zkLocation2D(zkLocation2D const& other) = default;

zkLocation2D& zkLocation2D::operator=(zkLocation2D const& other)
{
    if (this != &other) {
        mUseConstant = other.mUseConstant;
        mConstant = other.mConstant;
        mX = other.mX;
        mY = other.mY;
        mRefLengthX = other.mRefLengthX;
        mRefLengthY = other.mRefLengthY;
    }
    return *this;
}

zkLocation2D::~zkLocation2D() = default;

zkLocation2D* zkLocation2D::clone() const
{
    return new zkLocation2D(*this);
}

void zkLocation2D::setConstant(long constant)
{
    mUseConstant = true;
    mConstant = static_cast<int32_t>(constant);
}

void zkLocation2D::setCoordinate(zkLength const& x, zkLength const& y)
{
    mUseConstant = false;
    mX = x;
    mY = y;
}

// Only the two numbers are taken, so a later change to the size has no effect until this is called
// again.
void zkLocation2D::setRefLength(zkSize2D const& size)
{
    mRefLengthX = size.getWidth();
    mRefLengthY = size.getHeight();
}

double zkLocation2D::getX() const
{
    return mX.getLength(mRefLengthX);
}

double zkLocation2D::getY() const
{
    return mY.getLength(mRefLengthY);
}

zkString_v3 zkLocation2D::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkLocation2D");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool   ", "mUseConstant", mUseConstant);
        writer.addVariable(out, "tSInt   ", "mConstant   ", static_cast<long>(mConstant));
        // The lengths go out as short text through toString, so their ranges are not written and a
        // fraction of 0.5 appears as "0.5%".
        writer.addVariable(out, "zkLength", "mX          ", mX.toString());
        writer.addVariable(out, "zkLength", "mY          ", mY.toString());
        writer.addVariable(out, "tReal   ", "mRefLengthX ", mRefLengthX);
        writer.addVariable(out, "tReal   ", "mRefLengthY ", mRefLengthY);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
