/*
 * Dispatches on getClassID() to copy, compare and name colour spaces held through a base pointer,
 * since copying and operator== are not virtual here. clone() and isEqual() cast to the concrete
 * class and use its own copy constructor or operator==; Indexed and Pattern call back into both
 * for their base, so a nested space is handled one level at a time. The device kinds share one
 * naming and one dump routine, picked by identifier.
 */
#include "zkPDFColorSpaceABC.h"

#include "zkPDFColorSpaceDeviceCMYK.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFColorSpaceIndexed.h"
#include "zkPDFColorSpacePattern.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFColorSpaceABCSourceName = "zkPDFColorSpaceABC";

// Compares as the concrete type, because the base operator== returns true for any two objects. The
// cast is unchecked, so both identifiers must already match Kind, as isEqual() ensures.
template <typename Kind>
bool sameKind(zkPDFColorSpaceABC const* a, zkPDFColorSpaceABC const* b)
{
    return *static_cast<Kind const*>(a) == *static_cast<Kind const*>(b);
}
} // namespace

zkPDFColorSpaceABC* zkPDFColorSpaceABC::clone(zkPDFColorSpaceABC const* kind, unsigned long wanted)
{
    // The range test must precede the shift, since shifting by a negative or too large count is
    // undefined. With kDeviceKinds (2 + 4 + 8 = 14), an Indexed kind tests bit 1024, finds 0 and
    // yields null.
    if (kind == nullptr || kind->getClassID() < kUndefined || kind->getClassID() > kPattern ||
        (wanted & (1UL << kind->getClassID())) == 0)
        return nullptr;
    switch (kind->getClassID()) {
    case kDeviceGray:
        return new zkPDFColorSpaceDeviceGray(*static_cast<zkPDFColorSpaceDeviceGray const*>(kind));
    case kDeviceRGB:
        return new zkPDFColorSpaceDeviceRGB(*static_cast<zkPDFColorSpaceDeviceRGB const*>(kind));
    case kDeviceCMYK:
        return new zkPDFColorSpaceDeviceCMYK(*static_cast<zkPDFColorSpaceDeviceCMYK const*>(kind));
    case kIndexed:
        return new zkPDFColorSpaceIndexed(*static_cast<zkPDFColorSpaceIndexed const*>(kind));
    case kPattern:
        return new zkPDFColorSpacePattern(*static_cast<zkPDFColorSpacePattern const*>(kind));
    // Identifiers in range but without a class here, such as kLab, end up null even when their bit
    // is wanted.
    default:
        return nullptr;
    }
}

bool zkPDFColorSpaceABC::isEqual(zkPDFColorSpaceABC const* a, zkPDFColorSpaceABC const* b)
{
    // Two null pointers are equal; one null and one object are not.
    if (a == nullptr || b == nullptr)
        return a == b;
    if (a->getClassID() != b->getClassID())
        return false;
    switch (a->getClassID()) {
    case kDeviceGray:
        return sameKind<zkPDFColorSpaceDeviceGray>(a, b);
    case kDeviceRGB:
        return sameKind<zkPDFColorSpaceDeviceRGB>(a, b);
    case kDeviceCMYK:
        return sameKind<zkPDFColorSpaceDeviceCMYK>(a, b);
    case kIndexed:
        return sameKind<zkPDFColorSpaceIndexed>(a, b);
    case kPattern:
        return sameKind<zkPDFColorSpacePattern>(a, b);
    // A new kind needs a case here and in clone(); until then its objects compare unequal, even to
    // themselves.
    default:
        return false;
    }
}

void zkPDFColorSpaceABC::writeDeviceName(zkStreamStringOut& out, long id)
{
    // Any identifier other than gray and CMYK is written as RGB, so callers pass device
    // identifiers only.
    out << (id == kDeviceGray ? "/DeviceGray" : id == kDeviceCMYK ? "/DeviceCMYK" : "/DeviceRGB");
}

zkString_v3 zkPDFColorSpaceABC::serializeDeviceKind(long id, bool hasAlpha, long target,
                                                    long what, long levels, long indent,
                                                    zkString_v3 const& path)
{
    if (levels == 0)
        return zkString_v3();
    char const* const source = id == kDeviceGray   ? "zkPDFColorSpaceDeviceGray"
                               : id == kDeviceCMYK ? "zkPDFColorSpaceDeviceCMYK"
                                                   : "zkPDFColorSpaceDeviceRGB";
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, source);
    if (writer.doAddVariables())
        writer.addVariable(out, "tBool", "mHasAlpha", hasAlpha);
    writer.addCloseClass(out);
    return out.getString();
}

zkString_v3 zkPDFColorSpaceABC::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFColorSpaceABCSourceName);
    if (writer.doAddConstants()) {
        static char const* const kNames[] = {"kUndefined", "kDeviceGray", "kDeviceRGB",
                                             "kDeviceCMYK", "kCalGray", "kCalRGB", "kLab",
                                             "kICCBased", "kSeparation", "kDeviceN",
                                             "kIndexed", "kPattern"};
        // The identifier is also the index into kNames, so the names must stay in the order of the
        // constants, from 0 to 11 without gaps.
        for (long id = kUndefined; id <= kPattern; ++id)
            writer.addConstant(out, "tSInt", kNames[id], id);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
