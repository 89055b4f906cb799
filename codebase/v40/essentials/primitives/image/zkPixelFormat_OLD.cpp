/*
 * Turns a numeric pixel format id into component, bit, colour type and byte counts by looking it
 * up in one switch. The object stores nothing but the id, so the answers are worked out anew on
 * each call and a new id takes effect at once. The text form lists the id and a hand-kept table of
 * constants.
 */
#include "zkPixelFormat_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

#include <iterator>

namespace zkGRAPH {

namespace {

struct Layout {
    long components;
    long bits;
    long colorType;
};

// Unknown ids give zeros, and because the byte count multiplies by these fields, it comes out as 0
// as well.
Layout layoutOf(int32_t id)
{
    switch (id) {
    case zkPixelFormat_OLD::kFormat1bppIndexed: return {1, 1, zkPixelFormat_OLD::kTypeIndexed};
    case zkPixelFormat_OLD::kFormat4bppIndexed: return {1, 4, zkPixelFormat_OLD::kTypeIndexed};
    case zkPixelFormat_OLD::kFormat8bppIndexed: return {1, 8, zkPixelFormat_OLD::kTypeIndexed};
    case zkPixelFormat_OLD::kFormat24bppRGB: return {3, 8, zkPixelFormat_OLD::kTypeRGB};
    case zkPixelFormat_OLD::kFormat32bppARGB:
    case zkPixelFormat_OLD::kFormat32bppRGBA: return {4, 8, zkPixelFormat_OLD::kTypeRGBWithAlpha};
    default: return {0, 0, zkPixelFormat_OLD::kTypeUndefined};
    }
}

// Paired by index with kConstantValues. The loop in serialize is bounded by this array alone, so
// both must keep the same length and order.
constexpr const char* kConstantNames[] = {
    "kFormat1bppIndexed", "kFormat4bppIndexed", "kFormat8bppIndexed", "kFormat24bppRGB   ",
    "kFormat32bppARGB  ", "kFormat32bppRGBA  ", "kTypeUndefined    ", "kTypeGray         ",
    "kTypeRGB          ", "kTypeIndexed      ", "kTypeGrayWithAlpha", "kTypeRGBWithAlpha ",
    "kTypeMaskIndexed  ", "kTypeMaskColor    ", "kTypeMaskAlpha    "};
constexpr long kConstantValues[] = {1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

zkPixelFormat_OLD& zkPixelFormat_OLD::setFormatID(long formatID)
{
    mFormatID = static_cast<int32_t>(formatID);
    return *this;
}

long zkPixelFormat_OLD::getNumOfComponents() const { return layoutOf(mFormatID).components; }
long zkPixelFormat_OLD::getNumOfBitsPerComponent() const { return layoutOf(mFormatID).bits; }
long zkPixelFormat_OLD::getColorType() const { return layoutOf(mFormatID).colorType; }

unsigned long zkPixelFormat_OLD::getNumOfBytes(unsigned long width, unsigned long height) const
{
    const Layout layout = layoutOf(mFormatID);
    // The first factor is widened to 64 bits so that the product is not cut to 32: 40000 by 40000
    // at 4 x 8 bits is 51,200,000,000 bits, or 6,400,000,000 bytes, which the check below turns
    // into 0.
    const uint64_t bits = static_cast<uint64_t>(static_cast<uint32_t>(width))
                          * static_cast<uint32_t>(height) * layout.components * layout.bits;
    // Rows are not padded: 10 by 3 pixels at 1 bit make 30 bits, and (30 + 7) / 8 gives 4 bytes.
    const uint64_t bytes = (bits + 7) / 8;
    return bytes > UINT32_MAX ? 0 : static_cast<unsigned long>(bytes);
}

zkString_v3 zkPixelFormat_OLD::serialize(long target, long what, long levels, long indent,
                                         const zkString_v3& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPixelFormat_OLD");
    if (writer.doAddConstants())
        for (size_t i = 0; i < std::size(kConstantNames); ++i)
            writer.addConstant(out, "tSInt", kConstantNames[i], kConstantValues[i]);
    if (writer.doAddVariables())
        writer.addVariable(out, "tSInt", "mFormatID", static_cast<long>(mFormatID));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
