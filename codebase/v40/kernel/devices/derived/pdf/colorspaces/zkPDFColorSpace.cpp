/*
 * Holds one PDF colour space of a concrete kind behind a single value type, together with its
 * object number. Constructors and setters copy the kind they are given, so the holder owns its own
 * instance and callers keep theirs. Questions about class, components, data and alpha are
 * forwarded to that instance, with a neutral answer when there is none. The object number is
 * handled apart from the kind: a new holder starts with an undefined number, and changing the kind
 * does not touch it.
 */
#include "zkPDFColorSpace.h"

#include "zkPDFColorSpaceDeviceCMYK.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFColorSpaceIndexed.h"
#include "zkPDFColorSpacePattern.h"
#include "zkPDFConstants.h"
#include "zkSerialize.h"
#include "zkSettingsGraphics.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFColorSpaceSourceName = "zkPDFColorSpace";

// The caller takes ownership of the new object; the constructor puts it straight into its unique
// pointer.
zkPDFColorSpaceABC* kindOfSettings(long type)
{
    if (type == zkSettingsGraphics::kColorSpaceGrayGeneric)
        return new zkPDFColorSpaceDeviceGray(false);
    if (type == zkSettingsGraphics::kColorSpaceCMYKGeneric)
        return new zkPDFColorSpaceDeviceCMYK(false);
    // Unknown types end here too, so a holder built from settings is never empty.
    return new zkPDFColorSpaceDeviceRGB(false);
}
} // namespace

// Delegates to the DeviceRGB constructor, which copies the temporary, so nothing refers to it
// afterwards.
zkPDFColorSpace::zkPDFColorSpace() : zkPDFColorSpace(zkPDFColorSpaceDeviceRGB(false)) {}

zkPDFColorSpace::zkPDFColorSpace(long settingsColorSpaceType)
    : mObjectID(zkPDFConstants::kUndefined), mColorSpace(kindOfSettings(settingsColorSpaceType))
{
}

zkPDFColorSpace::zkPDFColorSpace(zkPDFColorSpaceDeviceGray const& kind)
    : mObjectID(zkPDFConstants::kUndefined), mColorSpace(std::make_unique<zkPDFColorSpaceDeviceGray>(kind))
{
}

zkPDFColorSpace::zkPDFColorSpace(zkPDFColorSpaceDeviceRGB const& kind)
    : mObjectID(zkPDFConstants::kUndefined), mColorSpace(std::make_unique<zkPDFColorSpaceDeviceRGB>(kind))
{
}

zkPDFColorSpace::zkPDFColorSpace(zkPDFColorSpaceDeviceCMYK const& kind)
    : mObjectID(zkPDFConstants::kUndefined), mColorSpace(std::make_unique<zkPDFColorSpaceDeviceCMYK>(kind))
{
}

zkPDFColorSpace::zkPDFColorSpace(zkPDFColorSpaceIndexed const& kind)
    : mObjectID(zkPDFConstants::kUndefined), mColorSpace(std::make_unique<zkPDFColorSpaceIndexed>(kind))
{
}

zkPDFColorSpace::zkPDFColorSpace(zkPDFColorSpacePattern const& kind)
    : mObjectID(zkPDFConstants::kUndefined), mColorSpace(std::make_unique<zkPDFColorSpacePattern>(kind))
{
}

// The kind is cloned, so the two holders can change independently, but the copy starts with the
// same object number as the source.
zkPDFColorSpace::zkPDFColorSpace(zkPDFColorSpace const& other)
    : mObjectID(other.mObjectID),
      mColorSpace(zkPDFColorSpaceABC::clone(other.mColorSpace.get(), zkPDFColorSpaceABC::kAllKinds))
{
}

zkPDFColorSpace& zkPDFColorSpace::operator=(zkPDFColorSpace const& other)
{
    if (this != &other) {
        // The kind is replaced before the number, so if cloning throws, the holder keeps both its
        // old kind and its old number.
        copyColorSpace(other.mColorSpace.get());
        mObjectID = other.mObjectID;
    }
    return *this;
}

zkPDFColorSpace::~zkPDFColorSpace() = default;

long zkPDFColorSpace::getClassID() const
{
    return mColorSpace ? mColorSpace->getClassID() : zkPDFColorSpaceABC::kUndefined;
}

unsigned long zkPDFColorSpace::getNumOfComponents() const
{
    return mColorSpace ? mColorSpace->getNumOfComponents() : 0;
}

void zkPDFColorSpace::getData(zkStreamStringOut& out) const
{
    if (mColorSpace)
        mColorSpace->getData(out);
}

bool zkPDFColorSpace::getHasAlpha() const
{
    return mColorSpace ? mColorSpace->getHasAlpha() : false;
}

// These overloads replace the kind and leave mObjectID as it was; a caller that needs another
// number sets it separately.
void zkPDFColorSpace::setColorSpace(zkPDFColorSpaceDeviceGray const& kind) { copyColorSpace(&kind); }
void zkPDFColorSpace::setColorSpace(zkPDFColorSpaceDeviceRGB const& kind) { copyColorSpace(&kind); }
void zkPDFColorSpace::setColorSpace(zkPDFColorSpaceDeviceCMYK const& kind) { copyColorSpace(&kind); }
void zkPDFColorSpace::setColorSpace(zkPDFColorSpaceIndexed const& kind) { copyColorSpace(&kind); }
void zkPDFColorSpace::setColorSpace(zkPDFColorSpacePattern const& kind) { copyColorSpace(&kind); }

void zkPDFColorSpace::deleteColorSpace()
{
    // Only the kind goes. The object number remains, and the queries then give their answers for
    // an empty holder.
    mColorSpace.reset();
}

void zkPDFColorSpace::copyColorSpace(zkPDFColorSpaceABC const* kind)
{
    // The clone is made before reset deletes the old kind, so the argument may point to the kind
    // this holder already owns.
    mColorSpace.reset(zkPDFColorSpaceABC::clone(kind, zkPDFColorSpaceABC::kAllKinds));
}

bool zkPDFColorSpace::operator==(zkPDFColorSpace const& other) const
{
    // Either pointer is null when its holder is empty, so isEqual decides that case as well.
    // Holders numbered 5 and 9 with equal kinds compare equal.
    return zkPDFColorSpaceABC::isEqual(mColorSpace.get(), other.mColorSpace.get());
}

zkString_v3 zkPDFColorSpace::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFColorSpaceSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        // A held kind is dumped only as its class ID, without its own contents; an empty holder
        // shows the word "empty".
        if (mColorSpace)
            writer.addVariable(out, "tSInt", "mColorSpace", mColorSpace->getClassID());
        else
            writer.addVariable(out, "zkPDFColorSpaceABC", "mColorSpace", "empty");
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
