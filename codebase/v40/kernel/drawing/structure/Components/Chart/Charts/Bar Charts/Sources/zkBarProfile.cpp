#include "zkBarProfile.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkBarProfile::zkBarProfile(long type) : mType(static_cast<int32_t>(type)), mAngle(0.0), mFlag(0)
{
}

zkBarProfile::zkBarProfile(long type, double angle, long flag)
    : mType(static_cast<int32_t>(type)), mAngle(angle), mFlag(static_cast<int32_t>(flag))
{
}

bool zkBarProfile::operator==(const zkBarProfile& other) const
{
    return mType == other.mType && mFlag == other.mFlag && zkMath::isEqual(mAngle, other.mAngle);
}

zkString_v3 zkBarProfile::serialize(long target, long what, long levels, long indent,
                                    const zkString_v3& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kRect    ", static_cast<long>(kRect));
        writer.addConstant(out, "tSInt", "kOval    ", static_cast<long>(kOval));
        writer.addConstant(out, "tSInt", "kPlate   ", static_cast<long>(kPlate));
        writer.addConstant(out, "tSInt", "kTriangle", static_cast<long>(kTriangle));
        writer.addConstant(out, "tSInt", "kDiamond ", static_cast<long>(kDiamond));
        writer.addConstant(out, "tSInt", "kPentagon", static_cast<long>(kPentagon));
        writer.addConstant(out, "tSInt", "kHexagon ", static_cast<long>(kHexagon));
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mType ", static_cast<long>(mType));
        writer.addVariable(out, "tReal", "mAngle", mAngle);
        writer.addVariable(out, "tSInt", "mFlag ", static_cast<long>(mFlag));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
