/*
 * Pairs an orientation type with an angle as a small copyable value, compares such pairs and
 * writes them as text. The type is narrowed to 32 bits, and neither value is adjusted to fit the
 * other.
 */
#include "zkOrientation2D_v3.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkOrientation2D_v3::zkOrientation2D_v3() : mType(kNone), mAngle(0.0)
{
}

zkOrientation2D_v3::zkOrientation2D_v3(long type, double angle)
    : mType(static_cast<int32_t>(type)), mAngle(angle)
{
}

zkOrientation2D_v3::zkOrientation2D_v3(zkOrientation2D_v3 const& other) = default;

zkOrientation2D_v3& zkOrientation2D_v3::operator=(zkOrientation2D_v3 const& other) = default;

zkOrientation2D_v3::~zkOrientation2D_v3() = default;

bool zkOrientation2D_v3::operator==(zkOrientation2D_v3 const& other) const
{
    // The angle counts for each type, kNone included, and is compared as stored, without being
    // brought into a common range.
    return mType == other.mType && zkMath::isEqual0001(mAngle, other.mAngle);
}

bool zkOrientation2D_v3::operator!=(zkOrientation2D_v3 const& other) const
{
    return !(*this == other);
}

zkString_v3 zkOrientation2D_v3::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // Constants and variables are separate choices of the writer, so the blank line belongs to the
    // constants and is absent when they are.
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kNone     ", static_cast<long>(kNone));
        writer.addConstant(out, "tSInt", "kAutomatic", static_cast<long>(kAutomatic));
        writer.addConstant(out, "tSInt", "kFixed    ", static_cast<long>(kFixed));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mType ", static_cast<long>(mType));
        writer.addVariable(out, "tReal", "mAngle", mAngle);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
