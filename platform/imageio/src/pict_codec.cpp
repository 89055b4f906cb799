// QuickDraw pictures by our own code. The writer makes a version 2 picture holding one
// 32-bit DirectBitsRect per band of columns (a pixel map row is limited to 0x3FFF bytes).
// The reader takes the frame and draws the bitmap opcodes; any drawing opcode it does not
// know ends the picture with kImageIncomplete, since the result would be wrong.
#include "codecs.h"

#include <algorithm>
#include <cstring>

namespace zkplatform::detail {
namespace {

constexpr uint16_t kOpNop = 0x0000;
constexpr uint16_t kOpClip = 0x0001;
constexpr uint16_t kOpVersion = 0x0011;
constexpr uint16_t kOpBitsRect = 0x0090;
constexpr uint16_t kOpBitsRgn = 0x0091;
constexpr uint16_t kOpPackBitsRect = 0x0098;
constexpr uint16_t kOpPackBitsRgn = 0x0099;
constexpr uint16_t kOpDirectBitsRect = 0x009A;
constexpr uint16_t kOpDirectBitsRgn = 0x009B;
constexpr uint16_t kOpShortComment = 0x00A0;
constexpr uint16_t kOpLongComment = 0x00A1;
constexpr uint16_t kOpEnd = 0x00FF;
constexpr uint16_t kOpHeader = 0x0C00;
constexpr int kMaxBandWidth = 4000;  // 4 * 4000 bytes stays below the 0x3FFF row limit
constexpr int kMaxCoordinate = 32767;

// ---- writing ---------------------------------------------------------------------------

struct Writer {
  std::vector<uint8_t>& out;
  void u8(unsigned v) { out.push_back(static_cast<uint8_t>(v)); }
  void u16(unsigned v) {
    u8(v >> 8);
    u8(v & 0xFF);
  }
  void u32(uint32_t v) {
    u16(v >> 16);
    u16(v & 0xFFFF);
  }
  void rect(int top, int left, int bottom, int right) {
    u16(static_cast<unsigned>(top));
    u16(static_cast<unsigned>(left));
    u16(static_cast<unsigned>(bottom));
    u16(static_cast<unsigned>(right));
  }
};

void packBits(const uint8_t* row, std::size_t length, std::vector<uint8_t>& out) {
  std::size_t i = 0;
  while (i < length) {
    std::size_t run = 1;
    while (i + run < length && run < 128 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      out.push_back(static_cast<uint8_t>(257 - run));
      out.push_back(row[i]);
      i += run;
      continue;
    }
    std::size_t start = i;
    while (i < length && i - start < 128 &&
           !(i + 2 < length && row[i] == row[i + 1] && row[i] == row[i + 2]))
      ++i;
    if (i == start) ++i;
    out.push_back(static_cast<uint8_t>(i - start - 1));
    out.insert(out.end(), row + start, row + i);
  }
}

void writeDirectBitsHeader(Writer& w, int left, int width, int height) {
  unsigned rowBytes = static_cast<unsigned>(width) * 4;
  w.u16(kOpDirectBitsRect);
  w.u32(0x000000FF);  // base address placeholder of direct pixel maps
  w.u16(0x8000 | rowBytes);
  w.rect(0, left, height, left + width);
  w.u16(0);           // version
  w.u16(4);           // packing: component planes, run-length encoded
  w.u32(0);           // packed size
  w.u32(0x00480000);  // 72 dpi
  w.u32(0x00480000);
  w.u16(16);  // direct colour
  w.u16(32);  // bits per pixel
  w.u16(3);   // components
  w.u16(8);   // bits per component
  w.u32(0);
  w.u32(0);
  w.u32(0);
  w.rect(0, left, height, left + width);  // source
  w.rect(0, left, height, left + width);  // destination
  w.u16(0);                               // copy mode
}

void writeBand(Writer& w, RgbaImage const& image, int left, int width) {
  writeDirectBitsHeader(w, left, width, image.height);
  unsigned rowBytes = static_cast<unsigned>(width) * 4;
  std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * 3);
  std::vector<uint8_t> planes(rgb.size());
  std::vector<uint8_t> packed;
  for (int y = 0; y < image.height; ++y) {
    compositeOverWhite(image.pixels.data() + y * image.rowBytes() + left * 4, rgb.data(), width);
    if (rowBytes < 8) {  // short rows are stored unpacked, one pad byte before each pixel
      for (int x = 0; x < width; ++x) {
        w.u8(0);
        w.out.insert(w.out.end(), rgb.begin() + x * 3, rgb.begin() + x * 3 + 3);
      }
      continue;
    }
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) planes[c * width + x] = rgb[x * 3 + c];
    packed.clear();
    packBits(planes.data(), planes.size(), packed);
    if (rowBytes > 250) w.u16(static_cast<unsigned>(packed.size()));
    else w.u8(static_cast<unsigned>(packed.size()));
    w.out.insert(w.out.end(), packed.begin(), packed.end());
  }
}

// ---- reading ---------------------------------------------------------------------------

struct Rect {
  int top = 0, left = 0, bottom = 0, right = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

struct Cursor {
  const uint8_t* data;
  std::size_t size;
  std::size_t position;
  bool shortRead = false;

  bool need(std::size_t count) {
    if (count > size - position) {
      shortRead = true;
      position = size;
      return false;
    }
    return true;
  }
  unsigned u8() { return need(1) ? data[position++] : 0; }
  unsigned u16() {
    if (!need(2)) return 0;
    unsigned v = (data[position] << 8) | data[position + 1];
    position += 2;
    return v;
  }
  uint32_t u32() {
    uint32_t high = u16();
    return (high << 16) | u16();
  }
  int s16() { return static_cast<int16_t>(u16()); }
  Rect rect() {
    Rect r;
    r.top = s16();
    r.left = s16();
    r.bottom = s16();
    r.right = s16();
    return r;
  }
  void skip(std::size_t count) {
    if (need(count)) position += count;
  }
  const uint8_t* take(std::size_t count) {
    if (!need(count)) return nullptr;
    const uint8_t* p = data + position;
    position += count;
    return p;
  }
};

struct PixelMap {
  bool isPixMap = false;  // false: a one-bit bit map
  unsigned rowBytes = 0;
  Rect bounds;
  unsigned packType = 0;
  unsigned pixelSize = 1;
  unsigned componentCount = 1;
  std::vector<uint8_t> palette;  // 256 * RGB
};

// What drawing one picture may cost. The canvas and the source maps are checked against the
// image size limits, but a file can draw many bitmaps: a small map stretched over the whole
// frame costs the full canvas for a few dozen bytes. A real picture covers its canvas a few
// times at most (bands side by side, a background under some pieces) and scales its sources
// down rather than up, so the canvas pixels all its bitmaps cover may not exceed
// kOverdrawLimit canvases plus the source pixels it holds. The source maps themselves (their
// pixels plus the bytes of their unpacked rows) may not exceed kSourceWorkLimit in total:
// eight times the largest picture accepted, twice what the largest 32-bit picture needs.
constexpr uint64_t kOverdrawLimit = 4;
constexpr uint64_t kSourceWorkLimit = 8 * static_cast<uint64_t>(kMaxImagePixels);

struct Picture {
  Rect frame;
  Rect space;  // the coordinates drawing opcodes use (the frame, or the header's rectangle)
  int width = 0, height = 0;    // the canvas in pixels
  RgbaImage* canvas = nullptr;  // null while the opcodes are only being checked
  uint64_t drawn = 0;           // canvas pixels the bitmaps so far cover
  uint64_t sourceWork = 0;      // pixels and unpacked row bytes of the source maps so far
  uint64_t sourcePixels = 0;
};

// Reads the colour table of an indexed pixel map into 256 RGB entries.
int readPalette(Cursor& in, PixelMap& map) {
  in.skip(4);
  unsigned flags = in.u16();
  unsigned count = in.u16() + 1;
  if (in.shortRead) return kImageUnexpectedEnd;
  if (count > 256) return kImageInvalidData;
  map.palette.assign(256 * 3, 0);
  for (unsigned i = 0; i < count; ++i) {
    unsigned value = in.u16();
    unsigned index = (flags & 0x8000) ? i : value & 0xFF;
    for (int c = 0; c < 3; ++c) map.palette[index * 3 + c] = static_cast<uint8_t>(in.u16() >> 8);
  }
  return in.shortRead ? kImageUnexpectedEnd : kImageOk;
}

int readPixelMapHeader(Cursor& in, uint16_t op, PixelMap& map) {
  bool direct = op == kOpDirectBitsRect || op == kOpDirectBitsRgn;
  if (direct) in.skip(4);
  unsigned rowBytes = in.u16();
  map.isPixMap = direct || (rowBytes & 0x8000);
  map.rowBytes = rowBytes & 0x3FFF;
  map.bounds = in.rect();
  if (map.isPixMap) {
    in.skip(2);
    map.packType = in.u16();
    in.skip(12);
    in.skip(2);  // pixel type
    map.pixelSize = in.u16();
    map.componentCount = in.u16();
    in.skip(14);
  }
  if (in.shortRead) return kImageUnexpectedEnd;
  if (checkImageSize(map.bounds.width(), map.bounds.height()) != kImageOk) return kImageInvalidData;
  unsigned size = map.pixelSize;
  bool sizeOk = direct ? (size == 16 || size == 32) : (size == 1 || size == 2 || size == 4 || size == 8);
  if (!sizeOk || map.componentCount == 0 || map.componentCount > 4) return kImageInvalidData;
  if (size == 32 && map.packType == 4 && map.componentCount < 3) return kImageInvalidData;
  if (map.isPixMap && !direct) return readPalette(in, map);
  return kImageOk;
}

// Run-length decoding with items of one or two bytes; more output than room is corrupt.
int unpackBits(const uint8_t* in, std::size_t length, std::size_t item, uint8_t* out, std::size_t room) {
  std::size_t i = 0, o = 0;
  while (i < length) {
    int flag = static_cast<int8_t>(in[i++]);
    if (flag == -128) continue;
    std::size_t count = flag >= 0 ? static_cast<std::size_t>(flag) + 1 : static_cast<std::size_t>(1 - flag);
    std::size_t bytes = count * item;
    if (o + bytes > room) return kImageInvalidData;
    if (flag >= 0) {
      if (i + bytes > length) return kImageInvalidData;
      std::memcpy(out + o, in + i, bytes);
      i += bytes;
    } else {
      if (i + item > length) return kImageInvalidData;
      for (std::size_t k = 0; k < count; ++k) std::memcpy(out + o + k * item, in + i, item);
      i += item;
    }
    o += bytes;
  }
  return kImageOk;
}

std::size_t unpackedRowLength(PixelMap const& map) {
  std::size_t width = static_cast<std::size_t>(map.bounds.width());
  if (map.pixelSize == 32 && map.packType == 2) return width * 3;
  if (map.pixelSize == 32 && map.packType == 4 && map.rowBytes >= 8) return width * map.componentCount;
  return map.rowBytes;
}

int readRowBytes(Cursor& in, PixelMap const& map, std::vector<uint8_t>& row) {
  std::size_t length = unpackedRowLength(map);
  row.assign(length, 0);
  bool packed = map.rowBytes >= 8 && map.packType != 1 && map.packType != 2;
  if (!packed) {
    const uint8_t* raw = in.take(length);
    if (raw == nullptr) return kImageUnexpectedEnd;
    std::memcpy(row.data(), raw, length);
    return kImageOk;
  }
  std::size_t count = map.rowBytes > 250 ? in.u16() : in.u8();
  const uint8_t* data = in.take(count);
  if (data == nullptr) return kImageUnexpectedEnd;
  std::size_t item = map.pixelSize == 16 && map.packType != 1 ? 2 : 1;
  return unpackBits(data, count, item, row.data(), row.size());
}

void convertRow(PixelMap const& map, std::vector<uint8_t> const& row, uint8_t* out) {
  int width = map.bounds.width();
  for (int x = 0; x < width; ++x, out += 4) {
    out[3] = 255;
    if (map.pixelSize == 32) {
      std::size_t n = static_cast<std::size_t>(width);
      if (map.packType == 2) {
        std::memcpy(out, row.data() + x * 3, 3);
      } else if (map.packType == 4 && map.rowBytes >= 8) {
        std::size_t first = map.componentCount >= 4 ? n : 0;  // an alpha plane comes first
        for (int c = 0; c < 3; ++c) out[c] = row[first + c * n + x];
      } else {
        std::memcpy(out, row.data() + x * 4 + 1, 3);
      }
    } else if (map.pixelSize == 16) {
      unsigned v = (row[x * 2] << 8) | row[x * 2 + 1];
      unsigned parts[3] = {(v >> 10) & 31, (v >> 5) & 31, v & 31};
      for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>((parts[c] << 3) | (parts[c] >> 2));
    } else {
      unsigned bits = map.pixelSize;
      std::size_t bitIndex = static_cast<std::size_t>(x) * bits;
      unsigned index = (row[bitIndex / 8] >> (8 - bits - bitIndex % 8)) & ((1u << bits) - 1);
      if (!map.isPixMap) {
        std::memset(out, index ? 0 : 255, 3);  // bit maps: set bits are black
      } else {
        std::memcpy(out, map.palette.data() + index * 3, 3);
      }
    }
  }
}

// The first of count canvas positions whose coordinate origin + c * extent / count reaches
// target; the coordinate grows with c, so the positions inside a range are one run.
int firstReaching(int64_t origin, int64_t extent, int count, int64_t target) {
  int64_t k = target - origin;
  if (k <= 0) return 0;
  return static_cast<int>(std::min<int64_t>(count, (k * count + extent - 1) / extent));
}

// The canvas rows and columns whose coordinates fall inside the destination rectangle (as
// canvas indices), empty when nothing would be drawn.
Rect coveredCanvas(Picture const& picture, Rect src, Rect dst) {
  Rect const& space = picture.space;
  Rect covered;
  if (src.width() <= 0 || src.height() <= 0 || dst.width() <= 0 || dst.height() <= 0) return covered;
  if (space.width() <= 0 || space.height() <= 0) return covered;
  covered.top = firstReaching(space.top, space.height(), picture.height, dst.top);
  covered.bottom = firstReaching(space.top, space.height(), picture.height, dst.bottom);
  covered.left = firstReaching(space.left, space.width(), picture.width, dst.left);
  covered.right = firstReaching(space.left, space.width(), picture.width, dst.right);
  if (covered.height() <= 0 || covered.width() <= 0) return Rect{};
  return covered;
}

// Copies the source rectangle of the pixel map into the destination rectangle of the
// canvas, nearest neighbour when the two differ in size, clipped to the canvas.
void drawPixels(Picture& picture, RgbaImage const& pixels, PixelMap const& map, Rect src, Rect dst,
                Rect covered) {
  RgbaImage& canvas = *picture.canvas;
  Rect const& space = picture.space;
  std::vector<int64_t> columns(static_cast<std::size_t>(covered.width()));
  for (int cx = covered.left; cx < covered.right; ++cx) {
    int64_t px = space.left + static_cast<int64_t>(cx) * space.width() / canvas.width;
    int64_t sx = src.left + (px - dst.left) * src.width() / dst.width() - map.bounds.left;
    columns[static_cast<std::size_t>(cx - covered.left)] = sx < 0 || sx >= pixels.width ? -1 : sx;
  }
  for (int cy = covered.top; cy < covered.bottom; ++cy) {
    int64_t py = space.top + static_cast<int64_t>(cy) * space.height() / canvas.height;
    int64_t sy = src.top + (py - dst.top) * src.height() / dst.height() - map.bounds.top;
    if (sy < 0 || sy >= pixels.height) continue;
    uint8_t* out = canvas.pixels.data() + (static_cast<std::size_t>(cy) * canvas.width + covered.left) * 4;
    const uint8_t* in = pixels.pixels.data() + static_cast<std::size_t>(sy) * pixels.width * 4;
    for (int64_t sx : columns) {
      if (sx >= 0) std::memcpy(out, in + sx * 4, 4);
      out += 4;
    }
  }
}

// Charges one bitmap to the picture's drawing budget; false when the picture would cost more
// than its data pays for.
bool chargeBitmap(Picture& picture, PixelMap const& map, Rect covered) {
  uint64_t width = static_cast<uint64_t>(map.bounds.width());
  uint64_t height = static_cast<uint64_t>(map.bounds.height());
  picture.sourcePixels += width * height;
  picture.sourceWork += height * (width + unpackedRowLength(map));
  picture.drawn += static_cast<uint64_t>(covered.width()) * static_cast<uint64_t>(covered.height());
  uint64_t canvasPixels = static_cast<uint64_t>(picture.width) * static_cast<uint64_t>(picture.height);
  return picture.sourceWork <= kSourceWorkLimit &&
         picture.drawn <= kOverdrawLimit * canvasPixels + picture.sourcePixels;
}

int skipRegion(Cursor& in) {
  unsigned size = in.u16();
  if (in.shortRead) return kImageUnexpectedEnd;
  if (size < 10) return kImageInvalidData;
  in.skip(size - 2);
  return in.shortRead ? kImageUnexpectedEnd : kImageOk;
}

// Reads the rows of a bitmap for their statuses only, without keeping its pixels.
int skipRows(Cursor& in, PixelMap const& map) {
  std::vector<uint8_t> row;
  int status = kImageOk;
  for (int y = 0; y < map.bounds.height() && status == kImageOk; ++y) status = readRowBytes(in, map, row);
  return status;
}

int readBitmapOp(Cursor& in, uint16_t op, Picture& picture) {
  PixelMap map;
  int status = readPixelMapHeader(in, op, map);
  if (status != kImageOk) return status;
  Rect src = in.rect();
  Rect dst = in.rect();
  in.skip(2);  // transfer mode: every mode is drawn as a copy
  if (in.shortRead) return kImageUnexpectedEnd;
  if (op == kOpBitsRgn || op == kOpPackBitsRgn || op == kOpDirectBitsRgn) {
    status = skipRegion(in);  // the mask region is not applied
    if (status != kImageOk) return status;
  }
  if (static_cast<std::size_t>(map.bounds.width()) * map.pixelSize > map.rowBytes * 8u)
    return kImageInvalidData;
  // Every row takes at least a byte: a map taller than the rest of the data is cut short,
  // and is refused before its pixels are allocated.
  if (in.size - in.position < static_cast<std::size_t>(map.bounds.height())) return kImageUnexpectedEnd;
  Rect covered = coveredCanvas(picture, src, dst);
  if (!chargeBitmap(picture, map, covered)) return kImageInvalidData;
  if (picture.canvas == nullptr) return skipRows(in, map);
  RgbaImage pixels;
  status = allocateImage(pixels, map.bounds.width(), map.bounds.height());
  std::vector<uint8_t> row;
  for (int y = 0; y < pixels.height && status == kImageOk; ++y) {
    status = readRowBytes(in, map, row);
    if (status == kImageOk) convertRow(map, row, pixels.pixels.data() + y * pixels.rowBytes());
  }
  if (status == kImageOk && covered.width() > 0) drawPixels(picture, pixels, map, src, dst, covered);
  return status;
}

// Data lengths of the state opcodes that change nothing in a bitmap picture.
long stateOpLength(uint16_t op, bool version2) {
  switch (op) {
    case 0x0000: case 0x0017: case 0x0018: case 0x0019: case 0x001C: case 0x001E: return 0;
    case 0x0004: return 1;
    case 0x0003: case 0x0005: case 0x0008: case 0x000D: case 0x0015: case 0x0016:
    case kOpShortComment: return 2;
    case 0x0006: case 0x0007: case 0x000B: case 0x000C: case 0x000E: case 0x000F: return 4;
    case 0x001A: case 0x001B: case 0x001D: case 0x001F: return 6;
    case 0x0002: case 0x0009: case 0x000A: case 0x0010: return 8;
    case kOpVersion: return version2 ? 2 : 1;
    case kOpHeader: return 24;
    default: return -1;
  }
}

int readHeaderOp(Cursor& in, Picture& picture) {
  const uint8_t* p = in.take(24);
  if (p == nullptr) return kImageUnexpectedEnd;
  // An extended header (version -2) gives the rectangle the opcodes draw in.
  if (p[0] == 0xFF && p[1] == 0xFE) {
    Cursor header{p, 24, 12};
    picture.space = header.rect();
  }
  return kImageOk;
}

// Version 2 opcodes start on even offsets from the picture's start; version 1 opcodes are
// single bytes with no alignment.
int readOpcodes(Cursor& in, std::size_t start, bool version2, Picture& picture) {
  for (;;) {
    if (version2 && (in.position - start) % 2) in.skip(1);
    uint16_t op = static_cast<uint16_t>(version2 ? in.u16() : in.u8());
    if (in.shortRead) return kImageUnexpectedEnd;
    int status = kImageOk;
    if (op == kOpEnd) return kImageOk;
    if (op == kOpHeader && version2) {
      status = readHeaderOp(in, picture);
    } else if (op == kOpClip) {
      status = skipRegion(in);
    } else if (op == kOpLongComment) {
      in.skip(2);
      in.skip(in.u16());
    } else if (op == kOpBitsRect || op == kOpBitsRgn || op == kOpPackBitsRect ||
               op == kOpPackBitsRgn || (version2 && (op == kOpDirectBitsRect || op == kOpDirectBitsRgn))) {
      status = readBitmapOp(in, op, picture);
    } else {
      long length = stateOpLength(op, version2);
      if (length < 0) return kImageIncomplete;  // a drawing opcode this reader cannot draw
      in.skip(static_cast<std::size_t>(length));
    }
    if (status != kImageOk) return status;
    if (in.shortRead) return kImageUnexpectedEnd;
  }
}

bool versionAt(const uint8_t* data, std::size_t size, std::size_t at) {
  if (data == nullptr || size < at + 2) return false;
  const uint8_t* p = data + at;
  if (p[0] == 0x11 && p[1] == 0x01) return true;
  return size >= at + 4 && p[0] == 0x00 && p[1] == 0x11 && p[2] == 0x02 && p[3] == 0xFF;
}

}  // namespace

long pictStart(const uint8_t* data, std::size_t size) {
  if (versionAt(data, size, 10)) return 0;
  if (versionAt(data, size, kPICTFileHeaderSize + 10)) return static_cast<long>(kPICTFileHeaderSize);
  return -1;
}

int decodePict(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  long start = pictStart(data, size);
  if (start < 0) return kImageUnknownType;
  Cursor in{data, size, static_cast<std::size_t>(start) + 2};
  Picture picture;
  picture.frame = in.rect();
  picture.space = picture.frame;
  bool version2 = data[start + 10] == 0x00;
  in.position += version2 ? 4 : 2;
  if (int const frameSize = checkImageSize(picture.frame.width(), picture.frame.height()); frameSize != kImageOk)
    return frameSize;
  width = picture.frame.width();
  height = picture.frame.height();
  if (out == nullptr) return kImageOk;
  // The opcodes are walked once without a canvas, so a picture cut short, corrupt or too
  // costly is refused before its canvas is allocated; only one that reads through is drawn.
  picture.width = width;
  picture.height = height;
  Picture drawing = picture;
  Cursor opcodes = in;
  int status = readOpcodes(in, static_cast<std::size_t>(start), version2, picture);
  if (status != kImageOk) return status;
  status = allocateImage(*out, width, height);
  if (status != kImageOk) return status;
  drawing.canvas = out;
  return readOpcodes(opcodes, static_cast<std::size_t>(start), version2, drawing);
}

int readPictFrameAt(const uint8_t* data, std::size_t size, PictFrame& frame) {
  long start = pictStart(data, size);
  if (start < 0) return data == nullptr || size == 0 ? kImageHeaderError : kImageUnknownType;
  Cursor in{data, size, static_cast<std::size_t>(start) + 2};
  Rect r = in.rect();
  frame = {r.top, r.left, r.bottom, r.right};
  return kImageOk;
}

int encodePict(RgbaImage const& image, bool withFileHeader, std::vector<uint8_t>& out) {
  if (image.width > kMaxCoordinate || image.height > kMaxCoordinate) return kImageEncodeError;
  out.assign(withFileHeader ? kPICTFileHeaderSize : 0, 0);
  std::size_t start = out.size();
  Writer w{out};
  w.u16(0);  // size, filled in below
  w.rect(0, 0, image.height, image.width);
  w.u16(kOpVersion);
  w.u16(0x02FF);
  w.u16(kOpHeader);
  w.u16(0xFFFE);  // extended version 2 header
  w.u16(0);
  w.u32(0x00480000);
  w.u32(0x00480000);
  w.rect(0, 0, image.height, image.width);
  w.u32(0);
  w.u16(kOpClip);
  w.u16(10);
  w.rect(0, 0, image.height, image.width);
  for (int left = 0; left < image.width; left += kMaxBandWidth) {
    writeBand(w, image, left, std::min(kMaxBandWidth, image.width - left));
    if ((out.size() - start) % 2) w.u8(0);
  }
  w.u16(kOpEnd);
  // Only the low 16 bits of the size fit; readers of version 2 pictures ignore it.
  std::size_t size = out.size() - start;
  out[start] = static_cast<uint8_t>(size >> 8);
  out[start + 1] = static_cast<uint8_t>(size);
  return kImageOk;
}

}  // namespace zkplatform::detail

namespace zkplatform {

int readPictFrame(const uint8_t* data, std::size_t size, PictFrame& frame) {
  frame = {};
  return detail::readPictFrameAt(data, size, frame);
}

}  // namespace zkplatform
