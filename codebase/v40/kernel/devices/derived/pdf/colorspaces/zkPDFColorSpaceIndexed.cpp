/*
 * Holds a byte palette together with an owned device space that says how many bytes make one
 * entry. The component count of that base drives everything else: the number of entries is derived
 * from it, and getData() checks that number before writing the base, the highest index and the
 * palette in hex. Bases enter through the constructors or through clone() limited to the device
 * kinds, so an Indexed space never sits on another Indexed or a Pattern. The base may be absent
 * after deleteColorSpace() or a rejected copyColorSpace().
 */
#include "zkPDFColorSpaceIndexed.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkPDFColorSpaceDeviceCMYK.h"
#include "zkPDFColorSpaceDeviceGray.h"
#include "zkPDFColorSpaceDeviceRGB.h"
#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFColorSpaceIndexedSourceName = "zkPDFColorSpaceIndexed";
}

zkPDFColorSpaceIndexed::zkPDFColorSpaceIndexed()
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceDeviceRGB>(false))
{
}

zkPDFColorSpaceIndexed::zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceGray const& base,
                                               std::vector<unsigned char> const& palette)
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceDeviceGray>(base)), mColorTableData(palette)
{
}

zkPDFColorSpaceIndexed::zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceRGB const& base,
                                               std::vector<unsigned char> const& palette)
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceDeviceRGB>(base)), mColorTableData(palette)
{
}

zkPDFColorSpaceIndexed::zkPDFColorSpaceIndexed(zkPDFColorSpaceDeviceCMYK const& base,
                                               std::vector<unsigned char> const& palette)
    : mBaseColorSpace(std::make_unique<zkPDFColorSpaceDeviceCMYK>(base)), mColorTableData(palette)
{
}

// Clones the base so that the two objects never share a pointer; a missing base stays missing.
zkPDFColorSpaceIndexed::zkPDFColorSpaceIndexed(zkPDFColorSpaceIndexed const& other)
    : zkPDFColorSpaceABC(),
      mBaseColorSpace(clone(other.mBaseColorSpace.get(), kDeviceKinds)),
      mColorTableData(other.mColorTableData)
{
}

zkPDFColorSpaceIndexed& zkPDFColorSpaceIndexed::operator=(zkPDFColorSpaceIndexed const& other)
{
    if (this != &other) {
        // The local pointer owns the clone while the palette is copied, so an exception in either
        // step leaks nothing and leaves the old base in place.
        std::unique_ptr<zkPDFColorSpaceABC> base(clone(other.mBaseColorSpace.get(), kDeviceKinds));
        mColorTableData = other.mColorTableData;
        mBaseColorSpace = std::move(base);
    }
    return *this;
}

zkPDFColorSpaceIndexed::~zkPDFColorSpaceIndexed() = default;

unsigned long zkPDFColorSpaceIndexed::getNumOfComponents() const
{
    return mBaseColorSpace ? mBaseColorSpace->getNumOfComponents() : 0;
}

unsigned long zkPDFColorSpaceIndexed::getNumOfPaletteEntries() const
{
    unsigned long const components = getNumOfComponents();
    // Division rounds down: 7 bytes over RGB give 2 entries and 1 byte left over. The zero test
    // avoids dividing by zero when there is no base.
    return components == 0 ? 0 : mColorTableData.size() / components;
}

void zkPDFColorSpaceIndexed::getData(zkStreamStringOut& out) const
{
    unsigned long const entries = getNumOfPaletteEntries();
    // Without a base the count is 0, so this test also guarantees the pointer used below. It comes
    // before the first output, so a refused palette leaves the stream untouched.
    if (entries < 1 || entries > kMaxNumOfPaletteEntries) {
        zkDictionary info;
        info.addProperty(zkString_v3("numOfPaletteEntries"), entries);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getData", __FILE__, info);
    }
    out << "[/Indexed ";
    mBaseColorSpace->getData(out);
    // Only whole entries: a trailing part of one would be read as the next index's.
    std::vector<unsigned char> const palette(
        mColorTableData.begin(),
        mColorTableData.begin() + static_cast<long>(entries * getNumOfComponents()));
    // PDF wants the highest index, not the count: 256 entries write 255, a single entry writes 0.
    out << " " << (entries - 1) << " " << zkPDFFormat::toHexCode(palette) << "]";
}

void zkPDFColorSpaceIndexed::deleteColorSpace()
{
    // The palette bytes stay, but count as 0 entries until a base is set again.
    mBaseColorSpace.reset();
}

void zkPDFColorSpaceIndexed::copyColorSpace(zkPDFColorSpaceABC const* kind)
{
    // The clone is made before reset() frees the old base, so passing this object's own base
    // works.
    mBaseColorSpace.reset(clone(kind, kDeviceKinds));
}

bool zkPDFColorSpaceIndexed::operator==(zkPDFColorSpaceIndexed const& other) const
{
    // All palette bytes count, including a trailing part that getData() drops, so spaces with the
    // same text can still differ.
    return mColorTableData == other.mColorTableData &&
           isEqual(mBaseColorSpace.get(), other.mBaseColorSpace.get());
}

zkString_v3 zkPDFColorSpaceIndexed::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFColorSpaceIndexedSourceName);
    if (writer.doAddVariables()) {
        // Dumps the size in bytes, not in entries, and the base as its identifier, with 0 for
        // none.
        writer.addVariable(out, "tUInt", "mColorTableData", static_cast<unsigned long>(mColorTableData.size()));
        writer.addVariable(out, "tSInt", "mBaseColorSpace",
                           mBaseColorSpace ? mBaseColorSpace->getClassID() : kUndefined);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
