/*
 * Holds the value semantics and the text dump of a bar end: a type number and a percent, set once
 * by the constructors and afterwards changed only by assignment. The type is stored as given,
 * without a check against the constants.
 */
#include "zkBarCap.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkBarCap::zkBarCap(long type) : mType(static_cast<int32_t>(type)), mPercent(0.0) {}

zkBarCap::zkBarCap(long type, double percent)
    : mType(static_cast<int32_t>(type)), mPercent(percent)
{
}

// The types must match exactly, while the percents go through zkMath::isEqual; operator!= is the
// negation of this, so both follow the same rule.
bool zkBarCap::operator==(const zkBarCap& other) const
{
    return mType == other.mType && zkMath::isEqual(mPercent, other.mPercent);
}

zkString_v3 zkBarCap::serialize(long target, long what, long levels, long indent,
                                const zkString_v3& path) const
{
    // Only a level count of exactly 0 yields the empty string; the object holds no nested objects,
    // so the count is not passed on.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // Names padded to the longest one so the values line up.
        writer.addConstant(out, "tSInt", "kStraight  ", static_cast<long>(kStraight));
        writer.addConstant(out, "tSInt", "kPike      ", static_cast<long>(kPike));
        writer.addConstant(out, "tSInt", "kSkewUp    ", static_cast<long>(kSkewUp));
        writer.addConstant(out, "tSInt", "kSkewDown  ", static_cast<long>(kSkewDown));
        writer.addConstant(out, "tSInt", "kNotch     ", static_cast<long>(kNotch));
        writer.addConstant(out, "tSInt", "kRound     ", static_cast<long>(kRound));
        writer.addConstant(out, "tSInt", "kRoundUp   ", static_cast<long>(kRoundUp));
        writer.addConstant(out, "tSInt", "kRoundDown ", static_cast<long>(kRoundDown));
        writer.addConstant(out, "tSInt", "kBeakUp    ", static_cast<long>(kBeakUp));
        writer.addConstant(out, "tSInt", "kBeakDown  ", static_cast<long>(kBeakDown));
        writer.addConstant(out, "tSInt", "kRoundNotch", static_cast<long>(kRoundNotch));
    }
    // As with the constants, the shorter name is padded, here to the eight characters of mPercent.
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mType   ", static_cast<long>(mType));
        writer.addVariable(out, "tReal", "mPercent", mPercent);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
