#include "zkOrientation.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkOrientation::zkOrientation(long value) : mIsAutomatic(true), mAngle(0.0)
{
    set(value);
}

zkOrientation::zkOrientation(double angle) : mIsAutomatic(false), mAngle(angle) {}

zkOrientation* zkOrientation::clone() const
{
    return new zkOrientation(*this);
}

zkOrientation zkOrientation::deg(double degrees)
{
    return zkOrientation(zkMath::degToRad(degrees));
}

zkOrientation zkOrientation::rad(double radians)
{
    return zkOrientation(radians);
}

zkOrientation zkOrientation::automatic()
{
    return zkOrientation(static_cast<long>(kAutomatic));
}

void zkOrientation::set(long value)
{
    mIsAutomatic = value == kAutomatic;
    mAngle = 0.0;
}

void zkOrientation::set(double angle)
{
    mIsAutomatic = false;
    mAngle = angle;
}

zkString_v3 zkOrientation::toString() const
{
    if (mIsAutomatic)
        return zkString_v3("auto");
    zkStreamStringOut out;
    out << mAngle;
    return out.getString();
}

zkString_v3 zkOrientation::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkOrientation");
    if (writer.doAddConstants())
        writer.addConstant(out, "tSInt", "kAutomatic", static_cast<long>(kAutomatic));
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mIsAutomatic", mIsAutomatic);
        writer.addVariable(out, "tReal", "mAngle      ", mAngle);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
