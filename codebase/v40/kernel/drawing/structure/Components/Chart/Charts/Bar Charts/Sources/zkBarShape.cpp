/*
 * Builds, compares and writes out the value made of two bar caps and a profile. The written text
 * is one class frame with the end cap, the start cap and the profile nested inside it, in that
 * order.
 */
#include "zkBarShape.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkBarShape::zkBarShape()
    : mEndCap(zkBarCap::kStraight), mStartCap(zkBarCap::kStraight), mProfile(zkBarProfile::kRect)
{
}

zkBarShape::zkBarShape(const zkBarCap& first, const zkBarCap& second,
                       const zkBarProfile& profile)
    : mEndCap(first), mStartCap(second), mProfile(profile)
{
}

bool zkBarShape::operator==(const zkBarShape& other) const
{
    return mEndCap == other.mEndCap && mStartCap == other.mStartCap &&
           mProfile == other.mProfile;
}

zkString_v3 zkBarShape::serialize(long target, long what, long levels, long indent,
                                  const zkString_v3& path) const
{
    // Each nested part is given levels - 1, so the count falls by one per nesting and 0 ends the
    // descent with an empty text.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mEndCap.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mStartCap.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mProfile.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
