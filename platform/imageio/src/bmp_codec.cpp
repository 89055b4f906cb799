// BMP by our own code. Writer: 24-bit BI_RGB, bottom-up, composited over white. Reader:
// 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or with bit-field masks.
#include "codecs.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zkplatform::detail {
namespace {

// Reads BMP data into premultiplied RGBA and writes images out as BMP. decodeBmp has readLayout
// check the headers and fill a BmpLayout, confirms that the pixel data is complete, then has
// readRow turn each file row into an RGBA row. readRow relies on those checks and tests nothing
// but the palette index. encodeBmp sizes the whole file first, then puts header fields at fixed
// offsets and stores the rows from last to first. Nothing is kept between calls.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;
constexpr int32_t kPixelsPerMetre = 2835;  // 72 dpi

uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened to unsigned before its shift, since 0x80 or more shifted by 24 would
// reach an int's sign bit.
uint32_t le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// One colour's bits within a pixel. maximum is the mask moved down to bit 0, the largest value the
// channel can hold, so channels of different widths all scale to 0..255. A zero mask leaves every
// field 0 and stands for an absent channel.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t maximum = 0;

  explicit Channel(uint32_t m = 0) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    maximum = (m >> shift) == 0xFFFFFFFFu ? 0xFFFFFFFFu : (m >> shift);
  }
  uint8_t extract(uint32_t pixel) const {
    // An absent channel has maximum 0, so this return also prevents a division by zero below.
    if (mask == 0) return 0;
    // Adding half of maximum rounds to nearest: mask 0x7C00 gives shift 10 and maximum 31, so a
    // stored 16 becomes (4080 + 15) / 31 = 132. 64 bits leave room for a 32-bit channel times 255.
    uint64_t value = (pixel & mask) >> shift;
    return static_cast<uint8_t>((value * 255 + maximum / 2) / maximum);
  }
};

struct BmpLayout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = kBiRgb;
  std::size_t pixelOffset = 0;
  std::size_t paletteOffset = 0;
  std::size_t paletteEntrySize = 4;
  std::size_t paletteCount = 0;
  Channel red, green, blue, alpha;
};

int readMasks(const uint8_t* data, std::size_t size, std::size_t infoSize, BmpLayout& layout) {
  // Masks live inside larger headers, or right after a 40-byte header.
  std::size_t at = kFileHeaderSize + kInfoHeaderSize;
  // A header of 56 bytes ends at offset 70, just past a fourth mask at 66, so alpha is read from
  // it even under kBiBitfields.
  bool hasAlpha = layout.compression == kBiAlphaBitfields || infoSize >= 56;
  if (at + (hasAlpha ? 16 : 12) > size) return kImageUnexpectedEnd;
  layout.red = Channel(le32(data + at));
  layout.green = Channel(le32(data + at + 4));
  layout.blue = Channel(le32(data + at + 8));
  if (hasAlpha) layout.alpha = Channel(le32(data + at + 12));
  return kImageOk;
}

int readLayout(const uint8_t* data, std::size_t size, BmpLayout& layout) {
  // Eighteen bytes cover the pixel offset at 10 and the info header's length at 14; the other
  // fields wait until that length is known to fit.
  if (size < kFileHeaderSize + 4) return kImageUnexpectedEnd;
  std::size_t infoSize = le32(data + kFileHeaderSize);
  layout.pixelOffset = le32(data + 10);
  if (infoSize != 12 && (infoSize < kInfoHeaderSize || infoSize > 4096)) return kImageInvalidData;
  if (size < kFileHeaderSize + infoSize) return kImageUnexpectedEnd;
  const uint8_t* info = data + kFileHeaderSize;
  int64_t height;
  // The 12-byte header has 16-bit dimensions and no compression or palette length, so those two
  // keep their defaults, kBiRgb and 0.
  if (infoSize == 12) {
    layout.width = static_cast<int>(le16(info + 4));
    height = static_cast<int16_t>(le16(info + 6));
    layout.bitCount = static_cast<int>(le16(info + 10));
    layout.paletteEntrySize = 3;
  } else {
    layout.width = static_cast<int32_t>(le32(info + 4));
    height = static_cast<int32_t>(le32(info + 8));
    layout.bitCount = static_cast<int>(le16(info + 14));
    layout.compression = le32(info + 16);
    layout.paletteCount = le32(info + 32);
  }
  layout.topDown = height < 0;
  // In 64 bits, negating -2147483648 cannot overflow, and checkImageSize sees the full value
  // before it is narrowed to int.
  if (height < 0) height = -height;
  if (int const sizeStatus = checkImageSize(layout.width, height); sizeStatus != kImageOk) return sizeStatus;
  layout.height = static_cast<int>(height);
  layout.paletteOffset = kFileHeaderSize + infoSize;
  int bits = layout.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return kImageInvalidData;
  if (layout.compression == kBiBitfields || layout.compression == kBiAlphaBitfields) {
    if (bits != 16 && bits != 32) return kImageInvalidData;
    int status = readMasks(data, size, infoSize, layout);
    if (status != kImageOk) return status;
    if (infoSize == kInfoHeaderSize) layout.paletteOffset += layout.compression == kBiBitfields ? 12 : 16;
  } else if (layout.compression != kBiRgb) {
    return kImageInvalidData;  // run-length compressed bitmaps are not read
  } else if (bits == 16) {
    layout.red = Channel(0x7C00);
    layout.green = Channel(0x03E0);
    layout.blue = Channel(0x001F);
  } else if (bits == 32) {
    // alpha stays absent here, so each pixel's fourth byte is ignored and readRow writes 255.
    layout.red = Channel(0x00FF0000);
    layout.green = Channel(0x0000FF00);
    layout.blue = Channel(0x000000FF);
  }
  if (bits <= 8) {
    std::size_t full = std::size_t{1} << bits;
    // Zero means a full palette; a count beyond what the index bits can address is cut to that, 16
    // entries at 4 bits.
    if (layout.paletteCount == 0 || layout.paletteCount > full) layout.paletteCount = full;
    // Old headers imply the palette's length by where the pixels start.
    if (layout.pixelOffset > layout.paletteOffset)
      layout.paletteCount = std::min(layout.paletteCount,
                                     (layout.pixelOffset - layout.paletteOffset) / layout.paletteEntrySize);
    if (layout.paletteOffset + layout.paletteCount * layout.paletteEntrySize > size)
      return kImageUnexpectedEnd;
  }
  return kImageOk;
}

void readRow(const uint8_t* row, BmpLayout const& layout, const uint8_t* data, uint8_t* out) {
  for (int x = 0; x < layout.width; ++x, out += 4) {
    int bits = layout.bitCount;
    if (bits <= 8) {
      // Indices are packed from the high bits down. At 4 bits, x = 3 gives bitIndex 12: byte 1,
      // shift 8 - 4 - 4 = 0, the low half.
      std::size_t bitIndex = static_cast<std::size_t>(x) * bits;
      unsigned index = (row[bitIndex / 8] >> (8 - bits - bitIndex % 8)) & ((1u << bits) - 1);
      // An index past the palette leaves the colour bytes at the zeros allocateImage put there, so
      // the pixel comes out opaque black.
      if (index < layout.paletteCount) {
        const uint8_t* entry = data + layout.paletteOffset + index * layout.paletteEntrySize;
        out[0] = entry[2];
        out[1] = entry[1];
        out[2] = entry[0];
      }
      out[3] = 255;
    } else if (bits == 24) {
      const uint8_t* p = row + x * 3;
      out[0] = p[2];
      out[1] = p[1];
      out[2] = p[0];
      out[3] = 255;
    } else {
      uint32_t pixel = bits == 16 ? le16(row + x * 2) : le32(row + x * 4);
      out[0] = layout.red.extract(pixel);
      out[1] = layout.green.extract(pixel);
      out[2] = layout.blue.extract(pixel);
      out[3] = layout.alpha.mask ? layout.alpha.extract(pixel) : 255;
    }
  }
}

void putLe16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void putLe32(uint8_t* p, uint32_t v) {
  putLe16(p, v & 0xFFFF);
  putLe16(p + 2, v >> 16);
}

}  // namespace

int decodeBmp(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  BmpLayout layout;
  int status = readLayout(data, size, layout);
  if (status != kImageOk) return status;
  width = layout.width;
  height = layout.height;
  // File rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
  // 3 words, 12 bytes.
  std::size_t stride = (static_cast<std::size_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
  // Dividing the remaining bytes avoids a product that could overflow; stride is at least 4
  // because readLayout refuses an empty width. Header-only calls pass through here too, so a
  // truncated bitmap fails for them as well.
  if (layout.pixelOffset > size || (size - layout.pixelOffset) / stride < static_cast<std::size_t>(layout.height))
    return kImageUnexpectedEnd;
  if (out == nullptr) return kImageOk;
  status = allocateImage(*out, width, height);
  if (status != kImageOk) return status;
  for (int y = 0; y < layout.height; ++y) {
    int fileRow = layout.topDown ? y : layout.height - 1 - y;
    readRow(data + layout.pixelOffset + fileRow * stride, layout, data,
            out->pixels.data() + static_cast<std::size_t>(y) * out->rowBytes());
  }
  if (layout.alpha.mask) {
    // Many writers declare an alpha mask and leave it zero: such a bitmap is opaque.
    bool anyAlpha = false;
    for (std::size_t i = 3; i < out->pixels.size() && !anyAlpha; i += 4) anyAlpha = out->pixels[i] != 0;
    if (!anyAlpha)
      for (std::size_t i = 3; i < out->pixels.size(); i += 4) out->pixels[i] = 255;
    // Must follow the opaque fix-up: premultiplying while alpha is still 0 would wipe the colours.
    premultiply(out->pixels.data(), out->pixels.size() / 4);
  }
  return kImageOk;
}

int encodeBmp(RgbaImage const& image, std::vector<uint8_t>& out) {
  std::size_t stride = (static_cast<std::size_t>(image.width) * 3 + 3) / 4 * 4;
  std::size_t pixelBytes = stride * static_cast<std::size_t>(image.height);
  std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
  // The file size goes into a 32-bit field, so a larger file cannot be described.
  if (offset + pixelBytes > 0xFFFFFFFFu) return kImageEncodeError;
  // The zero fill supplies the row padding and the header fields not set below.
  out.assign(offset + pixelBytes, 0);
  uint8_t* p = out.data();
  p[0] = 'B';
  p[1] = 'M';
  putLe32(p + 2, static_cast<uint32_t>(out.size()));
  putLe32(p + 10, static_cast<uint32_t>(offset));
  putLe32(p + 14, kInfoHeaderSize);
  putLe32(p + 18, static_cast<uint32_t>(image.width));
  putLe32(p + 22, static_cast<uint32_t>(image.height));  // positive: bottom-up
  putLe16(p + 26, 1);
  putLe16(p + 28, 24);
  putLe32(p + 30, kBiRgb);
  putLe32(p + 34, static_cast<uint32_t>(pixelBytes));
  putLe32(p + 38, kPixelsPerMetre);
  putLe32(p + 42, kPixelsPerMetre);
  std::vector<uint8_t> rgb(static_cast<std::size_t>(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    compositeOverWhite(image.pixels.data() + y * image.rowBytes(), rgb.data(), image.width);
    uint8_t* row = p + offset + static_cast<std::size_t>(image.height - 1 - y) * stride;
    for (int x = 0; x < image.width; ++x) {
      // compositeOverWhite gives red first, while the file stores blue first.
      row[x * 3] = rgb[x * 3 + 2];
      row[x * 3 + 1] = rgb[x * 3 + 1];
      row[x * 3 + 2] = rgb[x * 3];
    }
  }
  return kImageOk;
}

}  // namespace zkplatform::detail
