#ifndef ZKPIXELFORMAT_OLD_H
#define ZKPIXELFORMAT_OLD_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// Names a bitmap pixel layout by id and answers component counts, bits, byte counts and
// the colour type; an unknown id answers 0 to every question.
class zkPixelFormat_OLD {
public:
    static constexpr int32_t kFormat1bppIndexed = 1;
    static constexpr int32_t kFormat4bppIndexed = 2;
    static constexpr int32_t kFormat8bppIndexed = 3;
    static constexpr int32_t kFormat24bppRGB = 4;
    static constexpr int32_t kFormat32bppARGB = 5;
    static constexpr int32_t kFormat32bppRGBA = 6;

    static constexpr int32_t kTypeUndefined = 0;
    static constexpr int32_t kTypeGray = 1;
    static constexpr int32_t kTypeRGB = 2;
    static constexpr int32_t kTypeIndexed = 3;
    static constexpr int32_t kTypeGrayWithAlpha = 4;
    static constexpr int32_t kTypeRGBWithAlpha = 5;
    static constexpr int32_t kTypeMaskIndexed = 6;
    static constexpr int32_t kTypeMaskColor = 7;
    static constexpr int32_t kTypeMaskAlpha = 8;

    explicit zkPixelFormat_OLD(long formatID) : mFormatID(static_cast<int32_t>(formatID)) {}
    zkPixelFormat_OLD(const zkPixelFormat_OLD& other) = default;
    zkPixelFormat_OLD& operator=(const zkPixelFormat_OLD& other) = default;
    ~zkPixelFormat_OLD() = default;

    zkPixelFormat_OLD& setFormatID(long formatID);
    long getFormatID() const { return mFormatID; }
    long getNumOfComponents() const;
    long getNumOfBitsPerComponent() const;
    // Pixels as one continuous run; a last partial byte counts as a whole one. A count
    // that does not fit 32 bits answers 0.
    unsigned long getNumOfBytes(unsigned long width, unsigned long height) const;
    long getColorType() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    int32_t mFormatID;
};

} // namespace zkGRAPH

#endif
