/*
 * Declares a texture paint whose tile source is told by one number, mTextureIndex. When it equals
 * kUserDefined the tile is the user's own, otherwise it is one of the built-in tiles, and
 * isPredefined is the test that separates the two. Alpha and the object's own metadata are kept
 * beside the tile, and the getters hand out stored members or fixed constants.
 */
#ifndef ZK_TEXTURE_PATTERN_V3_H
#define ZK_TEXTURE_PATTERN_V3_H

#include <cstdint>
#include <vector>

#include "zkSize2D.h"
#include "zkStreamBinary.h"
#include "zkTextureABC_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// A texture tile: one of the 64 predefined 64 x 64 RGB tiles carried as Base64 PNG texts,
// or a user tile given as the bytes of a PNG file.
class zkTexturePattern_v3 : public zkTextureABC_v3 {
public:
    static constexpr uint32_t kNumOfPredefinedTextures = 64;
    static constexpr int32_t kUserDefined = -1;
    static constexpr uint32_t kBitsPerByte = 8;
    static constexpr uint32_t kBitsPerComponent = 8;
    static constexpr uint32_t kBitsPerPixel = 32;
    static constexpr uint32_t kPredefinedTextureWidth = 64;
    static constexpr uint32_t kPredefinedTextureHeight = 64;
    static constexpr uint32_t kPredefinedTextureBitsPerComponent = 8;
    // Three components of 8 bits make 24, so an unpadded row of a built-in tile takes 64 * 24 / 8
    // = 192 bytes and the whole tile 192 * 64 = 12288.
    static constexpr uint32_t kPredefinedTextureBitsPerPixel = 24;

    // Valid subscripts run from 0 to 63. Test isPredefined before using mTextureIndex here,
    // because kUserDefined is -1 and would point before the table.
    static char const* const kPredefinedTextures[kNumOfPredefinedTextures];

    zkTexturePattern_v3(unsigned long index, double alpha, long alignment,
                        zkFill_v3 const& background, zkTransform2D const& transform,
                        zkMetadata_v3 const& metadata);
    zkTexturePattern_v3(std::vector<unsigned char> const& png, double alpha, long alignment,
                        zkFill_v3 const& background, zkTransform2D const& transform,
                        zkMetadata_v3 const& metadata);
    explicit zkTexturePattern_v3(zkXMLNode const& node);
    zkTexturePattern_v3(zkTexturePattern_v3 const& other);
    zkTexturePattern_v3& operator=(zkTexturePattern_v3 const& other);
    ~zkTexturePattern_v3() override;

    zkTexturePattern_v3* clone() const override;
    long getClassID() const override;
    bool hasPaint() const override { return true; }

    long getTextureIndex() const { return mTextureIndex; }
    // Compares with the -1 marker alone and does not check the range 0 to 63.
    bool isPredefined() const { return mTextureIndex != kUserDefined; }
    // The reference is to the member itself, so it must not outlive this object.
    std::vector<unsigned char> const& getTextureDataPNG() const { return mTextureDataPNG; }
    zkMetadata_v3 const& getOwnMetadata() const { return mOwnMetadata; }
    double getAlpha() const { return mAlpha; }
    uint32_t getAlpha255() const;
    uint32_t getBitsPerByte() const { return kBitsPerByte; }
    uint32_t getBitsPerComponent() const { return kBitsPerComponent; }
    uint32_t getBitsPerPixel() const;
    uint32_t getWidth() const;
    uint32_t getHeight() const;
    zkSize2D getSize() const;
    uint32_t getBytesPerRow() const;

    void setUp(zkXMLNode const& node);

    void getPredefinedTextureData(std::vector<unsigned char>& out) const;
    void getTextureData(std::vector<unsigned char>& out) const;
    void getAsImageStream(zkStreamBinary& target, long imageFormat, long encoding) const;

    // Equality never holds, not even between an object and itself, so a search by == finds
    // nothing. Compare the attributes instead.
    bool operator==(zkTexturePattern_v3 const&) const { return false; }
    bool operator!=(zkTexturePattern_v3 const&) const { return true; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void getUserTextureSize(unsigned long& width, unsigned long& height) const;
    std::vector<unsigned char> getPredefinedPNG() const;
    static void decodePixels(std::vector<unsigned char>& out, std::vector<unsigned char> const& png,
                             unsigned long width, unsigned long height);

    // Signed so that it can hold kUserDefined, although the index constructor takes an unsigned
    // number.
    int32_t mTextureIndex;
    std::vector<unsigned char> mTextureDataPNG;
    double mAlpha;
    zkMetadata_v3 mOwnMetadata;
};

} // namespace zkGRAPH

#endif
