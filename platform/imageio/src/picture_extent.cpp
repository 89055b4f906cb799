// The extent of a picture in its file, by the lengths of its format's parts.
#include "picture_extent.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace zkplatform::detail {
namespace {

uint32_t be16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }
uint32_t be32(const uint8_t* p) { return be16(p) << 16 | be16(p + 2); }
uint32_t le16(const uint8_t* p) { return static_cast<uint32_t>(p[1]) << 8 | p[0]; }
uint32_t le32(const uint8_t* p) { return le16(p + 2) << 16 | le16(p); }

// The file's bytes one at a time from a position on, read in blocks.
class Sequence {
 public:
  Sequence(ReadAt const& readAt, int64_t size, int64_t from) : mReadAt(readAt), mSize(size), mNext(from) {}
  // False at the end of the file.
  bool next(uint8_t& byte) {
    if (mAt == mBlock.size() && !fill()) return false;
    byte = mBlock[mAt++];
    ++mNext;
    return true;
  }
  void skip(int64_t count) {
    mNext += count;
    if (count <= static_cast<int64_t>(mBlock.size() - mAt)) {
      mAt += static_cast<std::size_t>(count);
      return;
    }
    mBlock.clear();
    mAt = 0;
  }
  int64_t position() const { return mNext; }

 private:
  bool fill() {
    mBlock.clear();
    mAt = 0;
    if (mNext >= mSize) return false;
    std::size_t const count = static_cast<std::size_t>(std::min<int64_t>(kBlock, mSize - mNext));
    mBlock.resize(count);
    if (mReadAt(mNext, count, mBlock.data())) return true;
    mBlock.clear();
    return false;
  }

  static constexpr int64_t kBlock = 65536;
  ReadAt const& mReadAt;
  int64_t mSize;
  int64_t mNext;  // the file position of the next byte
  std::vector<uint8_t> mBlock;
  std::size_t mAt = 0;
};

// Chunks of length, type, data and checksum from the signature to IEND.
int64_t pngExtent(int64_t size, ReadAt const& readAt) {
  for (int64_t at = 8;;) {
    uint8_t header[8];
    if (!readAt(at, sizeof header, header)) return size;
    uint32_t const length = be32(header);
    if (length > 0x7FFFFFFFu) return size;
    int64_t const end = at + 12 + length;
    if (end > size) return size;
    if (std::memcmp(header + 4, "IEND", 4) == 0) return end;
    at = end;
  }
}

bool isStandaloneJpegMarker(uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// From a scan's entropy-coded data to the marker after it: 0xFF 0x00 is a data byte, and
// restart markers belong to the scan. Leaves the marker's code in `marker`.
bool skipScanData(Sequence& in, uint8_t& marker) {
  uint8_t byte = 0;
  while (in.next(byte)) {
    if (byte != 0xFF) continue;
    do {
      if (!in.next(byte)) return false;
    } while (byte == 0xFF);
    if (byte != 0x00 && !(byte >= 0xD0 && byte <= 0xD7)) {
      marker = byte;
      return true;
    }
  }
  return false;
}

// Segments of marker and length from the start marker to the end marker, the scans' data
// between them read to find the next marker.
int64_t jpegExtent(int64_t size, ReadAt const& readAt) {
  Sequence in(readAt, size, 2);
  uint8_t byte = 0;
  bool pending = false;
  uint8_t marker = 0;
  for (;;) {
    if (!pending) {
      if (!in.next(byte) || byte != 0xFF) return size;
      do {
        if (!in.next(marker)) return size;
      } while (marker == 0xFF);
    }
    pending = false;
    if (marker == 0xD9) return in.position();
    if (isStandaloneJpegMarker(marker)) continue;
    uint8_t length[2];
    if (!in.next(length[0]) || !in.next(length[1]) || be16(length) < 2) return size;
    in.skip(be16(length) - 2);
    if (marker == 0xDA) {
      if (!skipScanData(in, marker)) return size;
      pending = true;
    }
  }
}

// Data sub-blocks, each a length byte and that many bytes, up to an empty one.
bool skipSubBlocks(Sequence& in) {
  uint8_t length = 0;
  while (in.next(length)) {
    if (length == 0) return true;
    in.skip(length);
  }
  return false;
}

int64_t colourTableBytes(uint8_t packed) { return (packed & 0x80) ? 3 * (int64_t{1} << ((packed & 7) + 1)) : 0; }

// The screen, its colour table and the blocks of extensions and images up to the trailer.
int64_t gifExtent(int64_t size, ReadAt const& readAt) {
  uint8_t screen[13];
  if (!readAt(0, sizeof screen, screen)) return size;
  Sequence in(readAt, size, 13 + colourTableBytes(screen[10]));
  uint8_t kind = 0;
  while (in.next(kind)) {
    if (kind == 0x3B) return in.position();
    uint8_t head[9];
    if (kind == 0x21) {
      if (!in.next(head[0]) || !skipSubBlocks(in)) return size;  // the label, then the data
    } else if (kind == 0x2C) {
      for (uint8_t& b : head)
        if (!in.next(b)) return size;  // place, size and flags
      in.skip(colourTableBytes(head[8]) + 1);  // and the code size
      if (!skipSubBlocks(in)) return size;
    } else {
      return size;
    }
  }
  return size;
}

// The headers, then the rows: as many as the height of as wide as the pixels make them
// (uncompressed), or the image size the header gives (run-length compressed).
int64_t bmpExtent(int64_t size, ReadAt const& readAt) {
  uint8_t h[54];
  if (!readAt(0, 18, h)) return size;
  uint32_t const offset = le32(h + 10);
  uint32_t const infoSize = le32(h + 14);
  int64_t width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
  if (infoSize == 12) {
    if (!readAt(0, 26, h)) return size;
    width = le16(h + 18);
    height = le16(h + 20);
    bits = le16(h + 24);
  } else if (infoSize >= 40) {
    if (!readAt(0, sizeof h, h)) return size;
    width = static_cast<int32_t>(le32(h + 18));
    height = static_cast<int32_t>(le32(h + 22));
    bits = le16(h + 28);
    compression = le32(h + 30);
    imageSize = le32(h + 34);
  } else {
    return size;
  }
  if (width <= 0 || width > kMaxImageDimension || bits <= 0 || bits > 32) return size;
  height = std::min<int64_t>(height < 0 ? -height : height, kMaxImageDimension);
  bool const packed = compression == 1 || compression == 2;
  int64_t const rows = packed ? imageSize : (width * bits + 31) / 32 * 4 * height;
  if (packed && imageSize == 0) return size;
  return std::min(size, std::max<int64_t>(14 + infoSize, int64_t{offset} + rows));
}

// The first directory of a classic TIFF, its values and the strips or tiles it points at
// (libtiff opens that directory alone). A directory entry's value lies in the entry itself
// when it fits in four bytes, else at the offset the entry gives.
class TiffWalk {
 public:
  TiffWalk(int64_t size, ReadAt const& readAt, bool little) : mSize(size), mReadAt(readAt), mLittle(little) {}
  int64_t extent();

 private:
  uint32_t u16(const uint8_t* p) const { return mLittle ? le16(p) : be16(p); }
  uint32_t u32(const uint8_t* p) const { return mLittle ? le32(p) : be32(p); }
  static int64_t typeBytes(uint32_t type);
  // The entry's values as numbers (offsets or byte counts); false for too many or unread.
  bool values(const uint8_t* entry, std::vector<int64_t>& out) const;
  void take(int64_t end) { mEnd = std::max(mEnd, end); }
  bool takePairs(const uint8_t* offsets, const uint8_t* counts);

  int64_t mSize;
  ReadAt const& mReadAt;
  bool mLittle;
  int64_t mEnd = 8;
};

int64_t TiffWalk::typeBytes(uint32_t type) {
  static constexpr int64_t kBytes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
  return type < std::size(kBytes) ? kBytes[type] : 0;
}

bool TiffWalk::values(const uint8_t* entry, std::vector<int64_t>& out) const {
  constexpr uint32_t kMostValues = 1 << 20;
  uint32_t const type = u16(entry + 2);
  uint32_t const count = u32(entry + 4);
  int64_t const bytes = typeBytes(type);
  if ((type != 3 && type != 4) || count == 0 || count > kMostValues) return false;
  std::vector<uint8_t> raw(static_cast<std::size_t>(bytes * count));
  if (bytes * count <= 4)
    std::memcpy(raw.data(), entry + 8, raw.size());
  else if (!mReadAt(u32(entry + 8), raw.size(), raw.data()))
    return false;
  out.clear();
  for (uint32_t i = 0; i < count; ++i)
    out.push_back(type == 3 ? u16(raw.data() + 2 * i) : u32(raw.data() + 4 * i));
  return true;
}

bool TiffWalk::takePairs(const uint8_t* offsets, const uint8_t* counts) {
  std::vector<int64_t> starts, lengths;
  if (!values(offsets, starts) || !values(counts, lengths) || starts.size() != lengths.size()) return false;
  for (std::size_t i = 0; i < starts.size(); ++i) take(starts[i] + lengths[i]);
  return true;
}

int64_t TiffWalk::extent() {
  uint8_t head[8];
  if (!mReadAt(0, sizeof head, head)) return mSize;
  int64_t const directory = u32(head + 4);
  uint8_t countBytes[2];
  if (!mReadAt(directory, 2, countBytes)) return mSize;
  uint32_t const count = u16(countBytes);
  std::vector<uint8_t> entries(12 * std::size_t{count});
  if (!mReadAt(directory + 2, entries.size(), entries.data())) return mSize;
  take(directory + 2 + 12 * int64_t{count} + 4);
  const uint8_t* pair[2][2] = {};  // strips, tiles: offsets, byte counts; JPEG interchange
  const uint8_t* interchange[2] = {};
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* entry = entries.data() + 12 * std::size_t{i};
    uint32_t const tag = u16(entry);
    int64_t const bytes = typeBytes(u16(entry + 2)) * u32(entry + 4);
    if (bytes > 4) take(int64_t{u32(entry + 8)} + bytes);
    if (tag == 273 || tag == 279) pair[0][tag == 279] = entry;
    if (tag == 324 || tag == 325) pair[1][tag == 325] = entry;
    if (tag == 513 || tag == 514) interchange[tag == 514] = entry;
  }
  bool const strips = pair[0][0] && pair[0][1];
  bool const tiles = pair[1][0] && pair[1][1];
  if ((!strips && !tiles) || (strips && !takePairs(pair[0][0], pair[0][1])) ||
      (tiles && !takePairs(pair[1][0], pair[1][1])))
    return mSize;
  if ((interchange[0] || interchange[1]) && !(interchange[0] && interchange[1] && takePairs(interchange[0], interchange[1])))
    return mSize;
  return std::min(mSize, mEnd);
}

int64_t tiffExtent(int64_t size, ReadAt const& readAt) {
  uint8_t head[4];
  if (!readAt(0, sizeof head, head)) return size;
  bool const little = head[0] == 'I';
  // BigTIFF (version 43) is not walked.
  if ((little ? le16(head + 2) : be16(head + 2)) != 42) return size;
  return TiffWalk(size, readAt, little).extent();
}

}  // namespace

int64_t pictureExtent(ImageKind kind, int64_t fileSize, ReadAt const& readAt) {
  switch (kind) {
    case ImageKind::PNG: return pngExtent(fileSize, readAt);
    case ImageKind::JPEG: return jpegExtent(fileSize, readAt);
    case ImageKind::GIF: return gifExtent(fileSize, readAt);
    case ImageKind::BMP: return bmpExtent(fileSize, readAt);
    case ImageKind::TIFF: return tiffExtent(fileSize, readAt);
    case ImageKind::Unknown: return std::min<int64_t>(fileSize, kSignatureBytes);
    default: return fileSize;
  }
}

}  // namespace zkplatform::detail
