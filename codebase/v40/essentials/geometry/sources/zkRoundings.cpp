/*
 * Keeps a list of corner lengths with one reference length and turns an entry into points only
 * when getRounding asks for it. Because nothing resolved is stored, a new reference length takes
 * effect at the next call.
 */
#include "zkRoundings.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkRoundings::zkRoundings() : mRefLength(1.0) {}

zkRoundings::zkRoundings(zkLength const& rounding, double refLength)
    : mRoundings(1, rounding), mRefLength(refLength)
{
}

zkRoundings::zkRoundings(std::vector<zkLength> const& roundings, double refLength)
    : mRoundings(roundings), mRefLength(refLength)
{
}

// The caller owns the copy and has to delete it.
zkRoundings* zkRoundings::clone() const { return new zkRoundings(*this); }

void zkRoundings::setRefLenth(double refLength) { mRefLength = refLength; }

unsigned long zkRoundings::getNumOfRoundings() const { return mRoundings.size(); }

double zkRoundings::getRounding(unsigned long index) const
{
    // Must come before the modulo below, which would otherwise divide by zero.
    if (mRoundings.empty())
        return 0.0;
    // With two entries, index 5 reads entry 1.
    zkLength const& entry = mRoundings[index % mRoundings.size()];
    // Automatic entries are settled before the unit is looked at: a reference length of 200 gives
    // 5.
    if (entry.isAutomatic())
        return kAutoRoundingFactor * mRefLength;
    if (entry.isUnitPercent())
        return entry.getLength(mRefLength);
    return entry.getLength();
}

zkString_v3 zkRoundings::toString() const { return zkString_v3(); }

zkString_v3 zkRoundings::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkRoundings");
    if (writer.doAddConstants())
        writer.addConstant(out, "tReal", "kAutoRoundingFactor", kAutoRoundingFactor);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mRefLength", mRefLength);
        zkString_v3 const subPath = writer.getNewPath(path, "zkRoundings");
        // Each entry gets one level less, so levels of 1 yields empty entries only if zkLength
        // also stops at 0.
        for (zkLength const& rounding : mRoundings)
            out << rounding.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
