/*
 * Implements a texture made of a small tile, which is either one of the predefined tiles, kept as
 * Base64 text of a PNG, or PNG bytes given by the user. The texture index decides which source
 * applies, and methods that need size or pixels ask isPredefined() first. Predefined tiles have a
 * fixed size, while a user tile is measured from its bytes on request. Pixels of both kinds pass
 * through decodePixels(), which checks their number, and getAsImageStream() delivers the tile as
 * raw pixels or PNG, plain or in Base64.
 */
#include "zkTexturePattern_v3.h"

#include <cstring>

#include "zkAlignment2D.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkEncodePNG.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkExceptionRuntime_v3.h"
#include "zkImageProperties.h"
#include "zkMath.h"
#include "zkPaintConstants_v3.h"
#include "zkPaintIndexError_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// One byte each for red, green and blue. Row length and the size check in decodePixels() both rely
// on it.
constexpr uint32_t kBytesPerRGBPixel = 3;

// The line is a parameter because __LINE__ used in here would report this helper instead of the
// place that failed.
[[noreturn]] void throwRuntime(long errorID, unsigned long line, char const* function,
                               zkString_v3 const& info)
{
    throw zkExceptionRuntime_v3(errorID, line, function, __FILE__, info);
}

} // namespace

zkTexturePattern_v3::zkTexturePattern_v3(unsigned long index, double alpha, long alignment,
                                         zkFill_v3 const& background,
                                         zkTransform2D const& transform,
                                         zkMetadata_v3 const& metadata)
    : zkTextureABC_v3(alignment, background, transform, metadata),
      mTextureIndex(static_cast<int32_t>(index)),
      mTextureDataPNG(),
      mAlpha(alpha),
      mOwnMetadata()
{
    // The index has already been cast and stored, but a throw here means that no object comes into
    // being, so a stored predefined index always fits the table.
    if (index >= kNumOfPredefinedTextures)
        zkThrowPaintIndex_v3(__LINE__, "zkTexturePattern_v3", __FILE__, index,
                             kNumOfPredefinedTextures);
}

// Stores the bytes without looking at them; whether they form a readable PNG shows only when size
// or pixels are asked for.
zkTexturePattern_v3::zkTexturePattern_v3(std::vector<unsigned char> const& png, double alpha,
                                         long alignment, zkFill_v3 const& background,
                                         zkTransform2D const& transform,
                                         zkMetadata_v3 const& metadata)
    : zkTextureABC_v3(alignment, background, transform, metadata),
      mTextureIndex(kUserDefined),
      mTextureDataPNG(png),
      mAlpha(alpha),
      mOwnMetadata()
{
}

// A tile read from markup starts fully transparent; only "opacity" is read.
zkTexturePattern_v3::zkTexturePattern_v3(zkXMLNode const& node)
    : zkTextureABC_v3(zkAlignment2D::kCenterCenter, zkFill_v3(), zkTransform2D(),
                      zkMetadata_v3()),
      mTextureIndex(kUserDefined),
      mTextureDataPNG(),
      mAlpha(0.0),
      mOwnMetadata()
{
    setUp(node);
}

// Attributes other than the opacity are skipped, and if it occurs twice the later one wins. The
// value is stored without a range check; getAlpha255() does the clamping.
void zkTexturePattern_v3::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstOpacity)
            mAlpha = attributes.getRealValue(i);
}

zkTexturePattern_v3::zkTexturePattern_v3(zkTexturePattern_v3 const& other) = default;

zkTexturePattern_v3& zkTexturePattern_v3::operator=(zkTexturePattern_v3 const& other)
{
    if (this != &other) {
        zkTextureABC_v3::operator=(other);
        mTextureIndex = other.mTextureIndex;
        mTextureDataPNG = other.mTextureDataPNG;
        mAlpha = other.mAlpha;
        mOwnMetadata = other.mOwnMetadata;
    }
    return *this;
}

zkTexturePattern_v3::~zkTexturePattern_v3() = default;

zkTexturePattern_v3* zkTexturePattern_v3::clone() const
{
    return new zkTexturePattern_v3(*this);
}

long zkTexturePattern_v3::getClassID() const
{
    return zkPaintConstants_v3::kTexturePattern;
}

// Rounds to the nearest step: 0.25 gives 63.75 + 0.5 = 64.25 and thus 64. Values outside 0 to 1
// end at 0 or 255.
uint32_t zkTexturePattern_v3::getAlpha255() const
{
    return static_cast<uint32_t>(zkMath::clamp(255.0 * mAlpha + 0.5, 0.0, 255.0));
}

// Decoded tiles are RGB triples for user tiles too, so both count 24 bits a pixel.
uint32_t zkTexturePattern_v3::getBitsPerPixel() const
{
    return kPredefinedTextureBitsPerPixel;
}

// A user tile's size is read from its PNG header; unreadable bytes have no size.
void zkTexturePattern_v3::getUserTextureSize(unsigned long& width, unsigned long& height) const
{
    width = 0;
    height = 0;
    try {
        zkEncodePNG().decodeSize(mTextureDataPNG, width, height);
    } catch (zkException const&) {
        // Set again because the decoder may have written one of the two before it threw; callers
        // must get either a full size or 0 by 0.
        width = 0;
        height = 0;
    }
}

// The size of a user tile is not cached, so each call reads the PNG header again. Keep the result
// in a variable when it is needed in a loop.
uint32_t zkTexturePattern_v3::getWidth() const
{
    if (isPredefined())
        return kPredefinedTextureWidth;
    unsigned long width = 0;
    unsigned long height = 0;
    getUserTextureSize(width, height);
    return static_cast<uint32_t>(width);
}

uint32_t zkTexturePattern_v3::getHeight() const
{
    if (isPredefined())
        return kPredefinedTextureHeight;
    unsigned long width = 0;
    unsigned long height = 0;
    getUserTextureSize(width, height);
    return static_cast<uint32_t>(height);
}

zkSize2D zkTexturePattern_v3::getSize() const
{
    return zkSize2D(static_cast<double>(getWidth()), static_cast<double>(getHeight()));
}

// Rows have no padding: a tile 5 pixels wide has 15 bytes per row. This matches the pixel count
// that decodePixels() insists on.
uint32_t zkTexturePattern_v3::getBytesPerRow() const
{
    return kBytesPerRGBPixel * getWidth();
}

// Only for predefined tiles, since mTextureIndex is used as a table position without a check; the
// callers test isPredefined() beforehand.
std::vector<unsigned char> zkTexturePattern_v3::getPredefinedPNG() const
{
    char const* text = kPredefinedTextures[mTextureIndex];
    std::vector<unsigned char> png;
    zkEncodeBase64().decode(png, text, std::strlen(text), 0);
    return png;
}

// Readers index the pixels by the tile's size; a PNG of another size must not reach them.
void zkTexturePattern_v3::decodePixels(std::vector<unsigned char>& out,
                                       std::vector<unsigned char> const& png,
                                       unsigned long width, unsigned long height)
{
    // Decodes into a local vector and swaps at the end, so out keeps its old content if decoding
    // or the size check throws.
    std::vector<unsigned char> pixels;
    zkEncodePNG().decode(pixels, png);
    // A tile of 4 by 2 pixels must give 4 * 2 * 3 = 24 bytes. For a user tile with an unreadable
    // header the expected number is 0.
    if (pixels.size() != width * height * kBytesPerRGBPixel)
        throw zkException(zkErrorConstants::kPNGInvalidImageSize, __LINE__, "decodePixels",
                          __FILE__, zkDictionary());
    out.swap(pixels);
}

void zkTexturePattern_v3::getPredefinedTextureData(std::vector<unsigned char>& out) const
{
    // For a user tile out is left as it was, not cleared, so a caller cannot take a filled vector
    // as proof of success.
    if (!isPredefined())
        return;
    decodePixels(out, getPredefinedPNG(), kPredefinedTextureWidth, kPredefinedTextureHeight);
}

// Delivers RGB pixels for both kinds of tile. For a user tile the header is read first, because
// the decoded pixels are checked against that size.
void zkTexturePattern_v3::getTextureData(std::vector<unsigned char>& out) const
{
    if (isPredefined()) {
        getPredefinedTextureData(out);
        return;
    }
    unsigned long width = 0;
    unsigned long height = 0;
    getUserTextureSize(width, height);
    decodePixels(out, mTextureDataPNG, width, height);
}

// Accepts raw or PNG as format, and no encoding or Base64 as encoding. Other values throw before
// the target is written to, so the stream then keeps its former content. Data and properties are
// set together at the end, and the properties name the format and encoding actually used.
void zkTexturePattern_v3::getAsImageStream(zkStreamBinary& target, long imageFormat,
                                           long encoding) const
{
    bool const isRaw = imageFormat == zkImageProperties::kImageFormatRaw;
    if (!isRaw && imageFormat != zkImageProperties::kImageFormatPNG) {
        zkStreamStringOut info;
        info << imageFormat;
        throwRuntime(zkErrorConstants::kInvalidImageFormat, __LINE__, "getAsImageStream",
                     info.getString());
    }
    zkImageProperties properties;
    properties.setWidth(getWidth());
    properties.setHeight(getHeight());
    properties.setImageFormatID(imageFormat);
    // Shortcut: the table already holds this tile as Base64 text of a PNG, so decoding and
    // encoding it again would be wasted work. User tiles and raw output take the longer way below.
    if (isPredefined() && !isRaw && encoding == zkEncodeConstants::kBase64) {
        char const* text = kPredefinedTextures[mTextureIndex];
        properties.setEncodeFormatID(zkEncodeConstants::kBase64);
        target.setData(text, std::strlen(text));
        target.setImageProperties(properties);
        return;
    }
    std::vector<unsigned char> data;
    // Only raw output needs decoded pixels. A PNG request passes the stored bytes on, so a user
    // tile with an unreadable header is delivered unchanged with a size of 0 by 0.
    if (isRaw)
        getTextureData(data);
    else
        data = isPredefined() ? getPredefinedPNG() : mTextureDataPNG;

    std::vector<unsigned char> output;
    if (encoding == zkEncodeConstants::kNone) {
        // Swapping avoids a copy of the pixels; data is not used after this.
        output.swap(data);
    } else if (encoding == zkEncodeConstants::kBase64) {
        zkEncodeBase64().encode(output, data, 0, zkEncodeConstants::kInsertNoLineBreaks);
    } else {
        zkStreamStringOut info;
        info << encoding;
        throwRuntime(zkErrorConstants::kInvalidEncodeFormat, __LINE__, "getAsImageStream",
                     info.getString());
    }
    properties.setEncodeFormatID(encoding);
    target.setData(output);
    target.setImageProperties(properties);
}

zkString_v3 zkTexturePattern_v3::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPredefinedTextures",
                           static_cast<unsigned long>(kNumOfPredefinedTextures));
        writer.addConstant(out, "tSInt", "kUserDefined", static_cast<long>(kUserDefined));
        struct Named {
            char const* name;
            uint32_t value;
        } const constants[] = {
            {"kBitsPerByte", kBitsPerByte},
            {"kBitsPerComponent", kBitsPerComponent},
            {"kBitsPerPixel", kBitsPerPixel},
            {"kPredefinedTextureWidth", kPredefinedTextureWidth},
            {"kPredefinedTextureHeight", kPredefinedTextureHeight},
            {"kPredefinedTextureBitsPerComponent", kPredefinedTextureBitsPerComponent},
            {"kPredefinedTextureBitsPerPixel", kPredefinedTextureBitsPerPixel},
        };
        for (Named const& c : constants) {
            std::string name(c.name);
            // Pads the names to equal width so that the values line up. The longest,
            // kPredefinedTextureBitsPerComponent, has exactly 34 characters; a longer name would
            // be cut off here and needs a larger number.
            name.resize(34, ' ');
            writer.addConstant(out, "tUInt", name, static_cast<unsigned long>(c.value));
        }
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mTextureIndex", static_cast<long>(mTextureIndex));
        // Only the number of bytes is written, not the PNG itself. It is 0 for a predefined tile,
        // whose data stays in the table.
        writer.addVariable(out, "std::vector<tByte>", "mTextureDataPNG.size()",
                           static_cast<unsigned long>(mTextureDataPNG.size()));
        writer.addVariable(out, "tReal", "mAlpha", mAlpha);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mOwnMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
        // Called by its qualified name, because serialize() alone would call this method again.
        out << zkTextureABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
