// Internal interface between the dispatcher and the format codecs.
#pragma once

#include <zkplatform/imageio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zkplatform::detail {

// Each decoder fills width and height as soon as its header is read. With a null image it
// stops there (header-only size reading); otherwise it decodes the first image into it.
int decodePng(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
int decodeJpeg(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
int decodeTiff(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
int decodeGif(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
int decodeBmp(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
int decodePict(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);

// Encoders take a non-empty image whose pixel vector holds height rows of 4 * width bytes, in
// RGBA order but for the highest-quality JPEG, which reads either order.
int encodePng(RgbaImage const& image, std::vector<uint8_t>& out);
int encodeJpeg(RgbaImage const& image, int codecQuality, std::vector<uint8_t>& out);
// The highest quality (every quantiser 1, full chroma) by our own writer, bytes as the
// library writes them; `opaque` when every alpha is 255.
int encodeJpegFullQuality(RgbaImage const& image, bool opaque, std::vector<uint8_t>& out);
int encodeTiff(RgbaImage const& image, std::vector<uint8_t>& out);
int encodeBmp(RgbaImage const& image, std::vector<uint8_t>& out);
int encodePict(RgbaImage const& image, bool withFileHeader, std::vector<uint8_t>& out);

// kImageOk when width x height is a size the decoders accept; kImageInvalidData for an empty
// size, kImageTooLarge beyond the limits.
int checkImageSize(int64_t width, int64_t height);
// kImageInvalidData when `dataBytes` of compressed data could not fill width x height
// pixels even at the format's best compression (`pixelsPerByte`): a small forged file must
// not make the decoder allocate and clear a picture of the size it claims.
int checkDataCapacity(int64_t width, int64_t height, std::size_t dataBytes, uint64_t pixelsPerByte);
// Sizes the image's pixel vector (zeroed) after checkImageSize; kImageMemoryFull on failure.
int allocateImage(RgbaImage& image, int width, int height);

// Premultiplied RGBA -> straight RGBA (for PNG) and back (for decoders).
void unpremultiply(uint8_t const* src, uint8_t* dst, std::size_t pixelCount);
// Premultiplied RGBA rows -> the Up filter of their straight RGBA (or RGB, alpha left out),
// in one pass: filtered = straight(row) - straight(above), byte by byte. `above` is the row
// above in the same picture, or zeros above the first; `straightAbove` holds straight(above)
// and is left holding straight(row). True when any filtered byte is not zero.
bool filterUpUnpremultiplied(uint8_t const* row, uint8_t const* above, uint8_t* straightAbove, uint8_t* filtered,
                             std::size_t pixelCount);
bool filterUpWithoutAlpha(uint8_t const* row, uint8_t const* above, uint8_t* filtered, std::size_t pixelCount);
// True when every pixel's alpha is 255.
bool isOpaque(uint8_t const* pixels, std::size_t pixelCount);
// RGBA -> RGB, alpha left out (for opaque pixels).
void dropAlpha(uint8_t const* src, uint8_t* rgb, std::size_t pixelCount);
void premultiply(uint8_t* pixels, std::size_t pixelCount);
// Premultiplied RGBA composited over opaque white -> packed RGB, 3 bytes per pixel.
void compositeOverWhite(uint8_t const* src, uint8_t* rgb, std::size_t pixelCount);
// The same, 4 bytes per pixel: RGB and an opaque alpha.
void compositeOverWhiteRGBX(uint8_t const* src, uint8_t* rgbx, std::size_t pixelCount);

// RGBA <-> BGRA, in place.
void swapRedAndBlue(uint8_t* pixels, std::size_t pixelCount);

// Adler-32 (the zlib stream's checksum) of n more bytes, as zlib's adler32 computes it.
unsigned long adlerChecksum(unsigned long adler, const uint8_t* p, std::size_t n);

// Where the picture opcodes start in PICT data: 0 (bare) or 512 (file header); -1 if none.
long pictStart(const uint8_t* data, std::size_t size);

}  // namespace zkplatform::detail
