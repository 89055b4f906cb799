#include "zkImageProperties_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

uint32_t zkImageProperties_OLD::getBytesPerRow() const
{
    return mWidth * mBitsPerPixel / mBitsPerByte;
}

uint32_t zkImageProperties_OLD::getNumOfBytes() const { return getBytesPerRow() * mHeight; }

zkSize2D zkImageProperties_OLD::getSize() const { return zkSize2D(double(mWidth), double(mHeight)); }

bool zkImageProperties_OLD::operator==(const zkImageProperties_OLD& other) const
{
    return mBitsPerByte == other.mBitsPerByte && mBitsPerComponent == other.mBitsPerComponent &&
           mBitsPerPixel == other.mBitsPerPixel && mWidth == other.mWidth &&
           mHeight == other.mHeight;
}

zkString_v3 zkImageProperties_OLD::serialize(long target, long what, long levels, long indent,
                                             const zkString_v3& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mBitsPerByte", static_cast<unsigned long>(mBitsPerByte));
        writer.addVariable(out, "tUInt", "mBitsPerComponent",
                           static_cast<unsigned long>(mBitsPerComponent));
        writer.addVariable(out, "tUInt", "mBitsPerPixel", static_cast<unsigned long>(mBitsPerPixel));
        writer.addVariable(out, "tUInt", "mWidth", static_cast<unsigned long>(mWidth));
        writer.addVariable(out, "tUInt", "mHeight", static_cast<unsigned long>(mHeight));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
