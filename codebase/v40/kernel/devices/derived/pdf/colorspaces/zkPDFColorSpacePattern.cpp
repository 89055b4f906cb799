/*
 * Wraps an optional underlying colour space, which is owned, and an alpha flag of its own.
 * Constructors copy a typed base, while copies and copyColorSpace() go through clone() with the
 * mask kBaseKinds, which decides what may be nested. Text and component count are delegated to the
 * base, so an Indexed base in turn delegates to its device space.
 */
#include "zkPDFColorSpacePattern.h"

#include "zkPDFColorSpaceDeviceCMYK.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFColorSpaceIndexed.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFColorSpacePatternSourceName = "zkPDFColorSpacePattern";
// 14 for the device kinds plus 1024 for Indexed gives 1038. The Pattern bit is left out, which
// keeps a Pattern from becoming the base of another.
constexpr unsigned long kBaseKinds =
    zkPDFColorSpaceABC::kDeviceKinds | (1UL << zkPDFColorSpaceABC::kIndexed);
}

zkPDFColorSpacePattern::zkPDFColorSpacePattern()
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceDeviceRGB>(false)), mHasAlpha(false)
{
}

zkPDFColorSpacePattern::zkPDFColorSpacePattern(zkPDFColorSpaceDeviceGray const& base, bool hasAlpha)
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceDeviceGray>(base)), mHasAlpha(hasAlpha)
{
}

zkPDFColorSpacePattern::zkPDFColorSpacePattern(zkPDFColorSpaceDeviceRGB const& base, bool hasAlpha)
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceDeviceRGB>(base)), mHasAlpha(hasAlpha)
{
}

zkPDFColorSpacePattern::zkPDFColorSpacePattern(zkPDFColorSpaceDeviceCMYK const& base, bool hasAlpha)
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceDeviceCMYK>(base)), mHasAlpha(hasAlpha)
{
}

// Copies the Indexed space with its palette and its own base, so later changes to the argument
// have no effect here.
zkPDFColorSpacePattern::zkPDFColorSpacePattern(zkPDFColorSpaceIndexed const& base, bool hasAlpha)
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceIndexed>(base)), mHasAlpha(hasAlpha)
{
}

zkPDFColorSpacePattern::zkPDFColorSpacePattern(zkPDFColorSpacePattern const& other)
    : zkPDFColorSpaceABC(), mBaseColorSpace(clone(other.mBaseColorSpace.get(), kBaseKinds)),
      mHasAlpha(other.mHasAlpha)
{
}

zkPDFColorSpacePattern& zkPDFColorSpacePattern::operator=(zkPDFColorSpacePattern const& other)
{
    if (this != &other) {
        // clone() finishes before the old base is released, so if it throws this object is
        // unchanged.
        mBaseColorSpace.reset(clone(other.mBaseColorSpace.get(), kBaseKinds));
        mHasAlpha = other.mHasAlpha;
    }
    return *this;
}

zkPDFColorSpacePattern::~zkPDFColorSpacePattern() = default;

unsigned long zkPDFColorSpacePattern::getNumOfComponents() const
{
    // Over an Indexed space this is the count of that space's device base: 4 for Indexed over
    // CMYK, not 1.
    return mBaseColorSpace ? mBaseColorSpace->getNumOfComponents() : 0;
}

void zkPDFColorSpacePattern::getData(zkStreamStringOut& out) const
{
    // Over DeviceRGB the result is "[/Pattern/DeviceRGB]"; without a base it is "[/Pattern]".
    out << "[/Pattern";
    // Every base begins with a delimiter ("/" or "["), which ends the family name.
    if (mBaseColorSpace)
        mBaseColorSpace->getData(out);
    out << "]";
}

void zkPDFColorSpacePattern::deleteColorSpace()
{
    mBaseColorSpace.reset();
}

void zkPDFColorSpacePattern::copyColorSpace(zkPDFColorSpaceABC const* kind)
{
    // A null or a Pattern argument clears the base. The alpha flag is kept either way.
    mBaseColorSpace.reset(clone(kind, kBaseKinds));
}

bool zkPDFColorSpacePattern::operator==(zkPDFColorSpacePattern const& other) const
{
    // This flag is separate from the alpha flag of a device base, which isEqual() compares too; a
    // difference in either makes the patterns unequal.
    return mHasAlpha == other.mHasAlpha &&
           isEqual(mBaseColorSpace.get(), other.mBaseColorSpace.get());
}

zkString_v3 zkPDFColorSpacePattern::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFColorSpacePatternSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mHasAlpha", mHasAlpha);
        writer.addVariable(out, "tSInt", "mBaseColorSpace",
                           mBaseColorSpace ? mBaseColorSpace->getClassID() : kUndefined);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
