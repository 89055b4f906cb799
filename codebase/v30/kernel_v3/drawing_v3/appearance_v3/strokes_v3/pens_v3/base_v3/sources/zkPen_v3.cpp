/*
 * Holds a pen of some kind by owning a clone of it, and gives access to the shared data or to the
 * concrete kind. An empty holder answers getClassID and hasPen normally, while the getters that
 * return references throw instead. The typed getters go through one template that checks the kind
 * before handing it out. Returned references point into the owned pen, so assigning another holder
 * to this one, or destroying it, ends their use.
 */
#include "zkPen_v3.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkPenBasic_v3.h"
#include "zkPenConstants_v3.h"
#include "zkPenMarker_v3.h"
#include "zkPenText_v3.h"
#include "zkPenWave_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// The line and function come from the caller, so the error names the getter that was called. Being
// noreturn, it lets callers use the pen right after the check.
[[noreturn]] void throwNoPen(unsigned long line, char const* function)
{
    throw zkException(zkErrorConstants::kNullPointer, line, function, __FILE__, zkDictionary());
}

} // namespace

zkPen_v3::zkPen_v3() = default;

zkPen_v3::zkPen_v3(zkPenABC_v3 const& pen) : mPen(pen.clone())
{
}

// clone is virtual, so the copy keeps the concrete kind without this class knowing it; an empty
// holder copies to an empty one.
zkPen_v3::zkPen_v3(zkPen_v3 const& other)
    : mPen(other.mPen ? other.mPen->clone() : nullptr)
{
}

zkPen_v3& zkPen_v3::operator=(zkPen_v3 const& other)
{
    if (this != &other) {
        // Clone first: a failed copy leaves this holder as it was.
        std::unique_ptr<zkPenABC_v3> copy(other.mPen ? other.mPen->clone() : nullptr);
        mPen = std::move(copy);
    }
    return *this;
}

zkPen_v3::~zkPen_v3() = default;

long zkPen_v3::getClassID() const
{
    return mPen ? mPen->getClassID() : zkPenConstants_v3::kUndefined;
}

bool zkPen_v3::hasPen() const
{
    return mPen && mPen->hasPen();
}

zkPenEssentials_v3 const& zkPen_v3::getEssentials() const
{
    if (!mPen)
        throwNoPen(__LINE__, "getEssentials");
    return mPen->getEssentials();
}

zkMetadata_v3 const& zkPen_v3::getMetadata() const
{
    if (!mPen)
        throwNoPen(__LINE__, "getMetadata");
    return mPen->getMetadata();
}

template <typename Kind>
Kind const& zkPen_v3::getPenOfKind(long classID, unsigned long line, char const* function) const
{
    // Two checks must pass: the class id and the dynamic cast. A pen with id 2 asked for through
    // getPenBasic, which wants 1, gives null here and then throws.
    Kind const* pen = mPen && mPen->getClassID() == classID
                          ? dynamic_cast<Kind const*>(mPen.get())
                          : nullptr;
    if (!pen)
        throwNoPen(line, function);
    return *pen;
}

zkPenBasic_v3 const& zkPen_v3::getPenBasic() const
{
    return getPenOfKind<zkPenBasic_v3>(zkPenConstants_v3::kBasic, __LINE__, "getPenBasic");
}

zkPenWave_v3 const& zkPen_v3::getPenWave() const
{
    return getPenOfKind<zkPenWave_v3>(zkPenConstants_v3::kWave, __LINE__, "getPenWave");
}

zkPenMarker_v3 const& zkPen_v3::getPenMarker() const
{
    return getPenOfKind<zkPenMarker_v3>(zkPenConstants_v3::kMarker, __LINE__, "getPenMarker");
}

zkPenText_v3 const& zkPen_v3::getPenText() const
{
    return getPenOfKind<zkPenText_v3>(zkPenConstants_v3::kText, __LINE__, "getPenText");
}

zkString_v3 zkPen_v3::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        // An empty holder is written as a null mPen variable instead of being left out.
        if (mPen)
            out << mPen->serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
        else
            writer.addVariable(out, "zkPenABC_v3*", "mPen", static_cast<char const*>(nullptr));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
