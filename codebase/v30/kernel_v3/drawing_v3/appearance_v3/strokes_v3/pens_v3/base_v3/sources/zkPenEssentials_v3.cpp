/*
 * Keeps the thickness, alignment, caps, join and miter limit of a pen, and answers whether it is
 * visible and whether it has a custom cap. Each end has two parts, a cap code and a cap object,
 * and hasCustomCap looks at the code alone. The constructors that take cap objects set the code by
 * delegating to the numeric constructor and then store the object. The setters that take a cap
 * object keep the same pairing.
 */
#include "zkPenEssentials_v3.h"

#include "zkMath.h"
#include "zkPenConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// Both cap objects start as default caps here, even if a code passed in is kCapCustom. Codes are
// narrowed to 32 bits, so a value outside that range would not come back unchanged from the
// getters.
zkPenEssentials_v3::zkPenEssentials_v3(double thickness, long alignment, long lineCapStart,
                                       long lineCapEnd, long lineJoin, double miterLimit)
    : mThickness(thickness), mAlignment(static_cast<int32_t>(alignment)),
      mLineCapStart(static_cast<int32_t>(lineCapStart)),
      mLineCapEnd(static_cast<int32_t>(lineCapEnd)), mLineJoin(static_cast<int32_t>(lineJoin)),
      mMiterLimit(miterLimit)
{
}

zkPenEssentials_v3::zkPenEssentials_v3(double thickness, long alignment, long lineCapStart,
                                       zkPenCustomCap_v3 const& customCapEnd, long lineJoin,
                                       double miterLimit)
    : zkPenEssentials_v3(thickness, alignment, lineCapStart, zkPenConstants_v3::kCapCustom,
                         lineJoin, miterLimit)
{
    // Stored in the body because a delegating constructor cannot also initialise members; until
    // then the end holds a default cap under the custom code.
    mCustomCapEnd = customCapEnd;
}

zkPenEssentials_v3::zkPenEssentials_v3(double thickness, long alignment,
                                       zkPenCustomCap_v3 const& customCapStart, long lineCapEnd,
                                       long lineJoin, double miterLimit)
    : zkPenEssentials_v3(thickness, alignment, zkPenConstants_v3::kCapCustom, lineCapEnd,
                         lineJoin, miterLimit)
{
    mCustomCapStart = customCapStart;
}

zkPenEssentials_v3::zkPenEssentials_v3(double thickness, long alignment,
                                       zkPenCustomCap_v3 const& customCapStart,
                                       zkPenCustomCap_v3 const& customCapEnd, long lineJoin,
                                       double miterLimit)
    : zkPenEssentials_v3(thickness, alignment, zkPenConstants_v3::kCapCustom,
                         zkPenConstants_v3::kCapCustom, lineJoin, miterLimit)
{
    mCustomCapStart = customCapStart;
    mCustomCapEnd = customCapEnd;
}

zkPenEssentials_v3::zkPenEssentials_v3(zkPenEssentials_v3 const& other) = default;

zkPenEssentials_v3& zkPenEssentials_v3::operator=(zkPenEssentials_v3 const& other)
{
    if (this != &other) {
        mThickness = other.mThickness;
        mAlignment = other.mAlignment;
        mLineCapStart = other.mLineCapStart;
        mLineCapEnd = other.mLineCapEnd;
        mLineJoin = other.mLineJoin;
        mMiterLimit = other.mMiterLimit;
        mCustomCapStart = other.mCustomCapStart;
        mCustomCapEnd = other.mCustomCapEnd;
    }
    return *this;
}

zkPenEssentials_v3::~zkPenEssentials_v3() = default;

// Code and object change together, so a predefined code such as kCapSquare (2) becomes kCapCustom
// (0) and hasCustomCap turns true.
void zkPenEssentials_v3::setLineCapStart(zkPenCustomCap_v3 const& cap)
{
    // Copied before the code changes: if the copy throws, the end keeps its earlier code.
    mCustomCapStart = cap;
    mLineCapStart = zkPenConstants_v3::kCapCustom;
}

void zkPenEssentials_v3::setLineCapEnd(zkPenCustomCap_v3 const& cap)
{
    mCustomCapEnd = cap;
    mLineCapEnd = zkPenConstants_v3::kCapCustom;
}

bool zkPenEssentials_v3::hasCustomCap() const
{
    return mLineCapStart == zkPenConstants_v3::kCapCustom ||
           mLineCapEnd == zkPenConstants_v3::kCapCustom;
}

bool zkPenEssentials_v3::hasPen() const
{
    // Strictly greater: 0.0001 gives false and 0.0002 true, while zero, negative and NaN
    // thicknesses give false.
    return mThickness > kMinVisibleThickness;
}

bool zkPenEssentials_v3::operator==(zkPenEssentials_v3 const& other) const
{
    // The plain code comparisons come first. The cap comparisons return false, so two essentials
    // differ even when their numbers match, and an object differs from itself.
    return mLineCapStart == other.mLineCapStart && mAlignment == other.mAlignment &&
           mLineCapEnd == other.mLineCapEnd && mLineJoin == other.mLineJoin &&
           mCustomCapStart == other.mCustomCapStart && mCustomCapEnd == other.mCustomCapEnd &&
           zkMath::isEqual0001(mThickness, other.mThickness) &&
           zkMath::isEqual0001(mMiterLimit, other.mMiterLimit);
}

bool zkPenEssentials_v3::operator!=(zkPenEssentials_v3 const& other) const
{
    return !(*this == other);
}

zkString_v3 zkPenEssentials_v3::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        // Names are padded to 13 characters, the length of mLineCapStart.
        writer.addVariable(out, "tReal", "mThickness   ", mThickness);
        writer.addVariable(out, "tSInt", "mAlignment   ", static_cast<long>(mAlignment));
        writer.addVariable(out, "tSInt", "mLineCapStart", static_cast<long>(mLineCapStart));
        writer.addVariable(out, "tSInt", "mLineCapEnd  ", static_cast<long>(mLineCapEnd));
        writer.addVariable(out, "tSInt", "mLineJoin    ", static_cast<long>(mLineJoin));
        writer.addVariable(out, "tReal", "mMiterLimit  ", mMiterLimit);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        // Both cap objects are passed on whatever the codes say, so an end with a predefined cap
        // still has its stored object written.
        out << mCustomCapStart.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mCustomCapEnd.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
