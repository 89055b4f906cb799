/*
 * Owns a single bitmap, hatching or symbol pattern and answers for it. Construction and copying
 * clone the pattern, which keeps the paint independent of its source. Class id and hasPaint come
 * from the pattern itself, and the typed getters compare that id before casting. Equality and
 * serialize use the getters to reach the concrete class.
 */
#include "zkPaintPattern_v3.h"

#include "zkPaintPart_v3.h"

#include "zkPaintConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPaintPattern_v3::zkPaintPattern_v3(zkPatternBitmap_v3 const& pattern)
    : mPattern(pattern.clone())
{
}

zkPaintPattern_v3::zkPaintPattern_v3(zkPatternHatching_v3 const& pattern)
    : mPattern(pattern.clone())
{
}

zkPaintPattern_v3::zkPaintPattern_v3(zkPatternSymbol_v3 const& pattern)
    : mPattern(pattern.clone())
{
}

// unique_ptr cannot be copied, so the pattern is duplicated through its own clone; a null pattern
// stays null.
zkPaintPattern_v3::zkPaintPattern_v3(zkPaintPattern_v3 const& other)
    : zkPaintABC_v3(other), mPattern(zkClonePart_v3(other.mPattern))
{
}

zkPaintPattern_v3& zkPaintPattern_v3::operator=(zkPaintPattern_v3 const& other)
{
    mPattern = zkClonePart_v3(other.mPattern); // cloned before the old part goes: self-safe
    return *this;
}

zkPaintPattern_v3::~zkPaintPattern_v3() = default;

zkPaintPattern_v3* zkPaintPattern_v3::clone() const
{
    return new zkPaintPattern_v3(*this);
}

long zkPaintPattern_v3::getClassID() const
{
    // The id is the pattern's own, for example 5 for hatching; a null pattern gives kUndefined
    // (0).
    return zkPartClassID_v3(mPattern);
}

bool zkPaintPattern_v3::hasPaint() const
{
    return zkPartHasPaint_v3(mPattern);
}

zkPatternBitmap_v3 const* zkPaintPattern_v3::getPatternBitmap() const
{
    return zkPartAs_v3<zkPatternBitmap_v3>(mPattern, zkPaintConstants_v3::kPatternBitmap);
}

zkPatternHatching_v3 const* zkPaintPattern_v3::getPatternHatching() const
{
    // An id of 4 or 6 makes this null, so callers can probe the getters in turn.
    return zkPartAs_v3<zkPatternHatching_v3>(mPattern, zkPaintConstants_v3::kPatternHatching);
}

zkPatternSymbol_v3 const* zkPaintPattern_v3::getPatternSymbol() const
{
    return zkPartAs_v3<zkPatternSymbol_v3>(mPattern, zkPaintConstants_v3::kPatternSymbol);
}

bool zkPaintPattern_v3::operator==(zkPaintPattern_v3 const& other) const
{
    // Covers self-comparison and two null patterns.
    if (mPattern.get() == other.mPattern.get())
        return true;
    if (!mPattern || !other.mPattern || getClassID() != other.getClassID())
        return false;
    // The ids are equal and both patterns present here, so both sides resolve to the same class.
    // An id outside the three cases compares unequal even though both sides report it.
    switch (getClassID()) {
    case zkPaintConstants_v3::kPatternBitmap:
        return *getPatternBitmap() == *other.getPatternBitmap();
    case zkPaintConstants_v3::kPatternHatching:
        return *getPatternHatching() == *other.getPatternHatching();
    case zkPaintConstants_v3::kPatternSymbol:
        return *getPatternSymbol() == *other.getPatternSymbol();
    default:
        return false;
    }
}

zkString_v3 zkPaintPattern_v3::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Ends the nesting before a frame is written. A negative levels moves away from 0 as it is
    // counted down, so it sets no limit.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        if (getPatternBitmap())
            out << getPatternBitmap()->serialize(target, what, levels - 1, indent + 1, subPath);
        else if (getPatternHatching())
            out << getPatternHatching()->serialize(target, what, levels - 1, indent + 1,
                                                   subPath);
        else if (getPatternSymbol())
            out << getPatternSymbol()->serialize(target, what, levels - 1, indent + 1, subPath);
        else
            writer.addVariable(out, "zkPatternABC_v3*", "mPattern", "ZK_NULL_PTR");
        out << zkPaintABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
