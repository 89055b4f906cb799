#ifndef ZKIMAGEPROPERTIES_OLD_H
#define ZKIMAGEPROPERTIES_OLD_H

#include <cstdint>

#include "zkSize2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Bits per byte, component and pixel of a picture with its size, and the byte counts
// that follow from them.
class zkImageProperties_OLD {
public:
    zkImageProperties_OLD() = default;
    zkImageProperties_OLD(uint32_t width, uint32_t height) : mWidth(width), mHeight(height) {}

    uint32_t getBitsPerByte() const { return mBitsPerByte; }
    uint32_t getBitsPerComponent() const { return mBitsPerComponent; }
    uint32_t getBitsPerPixel() const { return mBitsPerPixel; }
    uint32_t getWidth() const { return mWidth; }
    uint32_t getHeight() const { return mHeight; }
    uint32_t getBytesPerRow() const;
    uint32_t getNumOfBytes() const;
    zkSize2D getSize() const;

    bool operator==(const zkImageProperties_OLD& other) const;
    bool operator!=(const zkImageProperties_OLD& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    uint32_t mBitsPerByte = 8;
    uint32_t mBitsPerComponent = 8;
    uint32_t mBitsPerPixel = 32;
    uint32_t mWidth = 0;
    uint32_t mHeight = 0;
};

} // namespace zkGRAPH

#endif
