// PNG writing. A picture's rows are cut into bands that are filtered and deflated on threads
// of their own: each band is an independent piece of one zlib stream (ended byte-aligned,
// the last by the stream's end), so the pieces are simply laid end to end and their checksums
// combined. Pictures are written for speed: the Up filter alone, which suits drawings of flat
// colour, and a deflate made for such rows (row_deflater.h); the files stay small because
// such rows repeat.
#include "codecs.h"
#include "row_deflater.h"
#include "workers.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace zkplatform::detail {
namespace {

// A band for each this many bytes of rows, at most one a processor. The threads are kept and
// waiting when a drawing is saved, and its page's picture (640 x 480, 1.2 MB of rows) takes a
// thread 1.5-2 ms to deflate where its rows are of curves and slanted lines, about as long as
// the drawing itself: in two bands on two processors a polar chart's drawing call with its
// save took 3.1 ms against 3.9 ms in one, and no row of the host benchmark took longer. A
// process kept to one processor never starts a thread (see usableProcessors).
constexpr std::size_t kBytesPerBand = std::size_t{1} << 19;
constexpr unsigned kMaxBands = 4;
constexpr unsigned kMinRowsPerBand = 16;
// The compressed stream is cut into chunks of at most this many bytes.
constexpr std::size_t kIdatBytes = std::size_t{1} << 20;

struct Band {
  uint32_t first = 0;  // rows [first, last)
  uint32_t last = 0;
  bool endsStream = false;
  std::unique_ptr<RowDeflater> deflater;  // holds the band's raw deflate data
  uLong adler = 1;       // of the filtered rows
  std::size_t length = 0;  // of the filtered rows
  bool ok = false;
};

// The checksum of a filtered row that is all zeros after its filter byte, without reading it.
uLong checksumOfZeroRow(uLong adler, uint8_t filter, std::size_t zeros) {
  constexpr uint64_t kBase = 65521;
  uint64_t const a = ((adler & 0xFFFF) + filter) % kBase;
  uint64_t const b = (((adler >> 16) & 0xFFFF) + a + (zeros % kBase) * a) % kBase;
  return static_cast<uLong>((b << 16) | a);
}

void deflateBand(const uint8_t* pixels, uint32_t width, bool withAlpha, Band& band) {
  std::size_t const sourceRowBytes = static_cast<std::size_t>(width) * 4;
  std::size_t const rowBytes = static_cast<std::size_t>(width) * (withAlpha ? 4 : 3);
  try {
    band.deflater = std::make_unique<RowDeflater>(withAlpha ? 4 : 3, rowBytes + 1);
    RowDeflater& deflater = *band.deflater;
    std::vector<uint8_t> const clear(sourceRowBytes, 0);  // above the picture's first row
    uint8_t const* above = band.first > 0 ? pixels + (band.first - 1) * sourceRowBytes : clear.data();
    std::vector<uint8_t> straightAbove(withAlpha ? sourceRowBytes : 0, 0);
    if (withAlpha && band.first > 0) unpremultiply(above, straightAbove.data(), width);
    uLong adler = adler32(0, nullptr, 0);
    for (uint32_t y = band.first; y < band.last; ++y) {
      uint8_t const* const source = pixels + y * sourceRowBytes;
      uint8_t* const filtered = deflater.nextRow();
      filtered[0] = 2;  // Up
      // A drawing's rows often repeat the row above (its empty or flat parts): nothing to
      // convert, and nothing left after the filter.
      bool changed = false;
      if (std::memcmp(source, above, sourceRowBytes) == 0)
        std::memset(filtered + 1, 0, rowBytes);
      else if (withAlpha)
        changed = filterUpUnpremultiplied(source, above, straightAbove.data(), filtered + 1, width);
      else
        changed = filterUpWithoutAlpha(source, above, filtered + 1, width);
      adler = changed ? adlerChecksum(adler, filtered, rowBytes + 1) : checksumOfZeroRow(adler, 2, rowBytes);
      above = source;
      deflater.addRow();
    }
    deflater.finish(band.endsStream);
    band.adler = adler;
    band.length = (band.last - band.first) * (rowBytes + 1);
    band.ok = true;
  } catch (...) {
    band.ok = false;
  }
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t const b[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                        static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  out.insert(out.end(), b, b + 4);
}

// A chunk whose data the caller appends between begin and end.
std::size_t beginChunk(std::vector<uint8_t>& out, const char* type, uint32_t length) {
  putBigEndian(out, length);
  std::size_t const start = out.size();
  out.insert(out.end(), type, type + 4);
  return start;
}

void endChunk(std::vector<uint8_t>& out, std::size_t start) {
  uLong const crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  putBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

// Premultiplied RGBA -> PNG colour type 6 (straight alpha), or 2 when every pixel is opaque,
// 8 bits, 72 dpi.
int encodePng(RgbaImage const& image, std::vector<uint8_t>& out) {
  if (image.width <= 0 || image.height <= 0) return kImageParameterError;
  uint32_t const width = static_cast<uint32_t>(image.width);
  uint32_t const height = static_cast<uint32_t>(image.height);
  std::size_t const pixelCount = static_cast<std::size_t>(width) * height;
  if (image.pixels.size() < pixelCount * 4) return kImageParameterError;
  bool const withAlpha = !isOpaque(image.pixels.data(), pixelCount);
  std::size_t const rowBytes = static_cast<std::size_t>(width) * (withAlpha ? 4 : 3) + 1;

  unsigned count = static_cast<unsigned>(std::min<std::size_t>(rowBytes * height / kBytesPerBand + 1, kMaxBands));
  count = std::min({count, usableProcessors(), std::max(1u, height / kMinRowsPerBand)});
  std::vector<Band> bands;
  try {
    bands.resize(count);
  } catch (...) {
    return kImageMemoryFull;
  }
  for (unsigned i = 0; i < count; ++i) {
    bands[i].first = static_cast<uint32_t>(uint64_t{height} * i / count);
    bands[i].last = static_cast<uint32_t>(uint64_t{height} * (i + 1) / count);
  }
  bands.back().endsStream = true;

  runOnWorkers(count, count - 1,
               [&](std::size_t i) { deflateBand(image.pixels.data(), width, withAlpha, bands[i]); });

  std::size_t streamSize = 2 + 4;
  uLong adler = adler32(0, nullptr, 0);
  for (Band const& band : bands) {
    if (!band.ok) return kImageEncodeError;
    streamSize += band.deflater->output().size();
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
  }

  try {
    out.clear();
    out.reserve(8 + 25 + 21 + streamSize + (streamSize / kIdatBytes + 1) * 12 + 12);
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.insert(out.end(), kSignature, kSignature + 8);

    std::size_t chunk = beginChunk(out, "IHDR", 13);
    putBigEndian(out, width);
    putBigEndian(out, height);
    uint8_t const header[5] = {8, static_cast<uint8_t>(withAlpha ? 6 : 2), 0, 0, 0};  // depth, type, deflate,
    out.insert(out.end(), header, header + 5);                                          // adaptive filters, no interlace
    endChunk(out, chunk);

    chunk = beginChunk(out, "pHYs", 9);  // 72 dpi as 2835 pixels per metre
    putBigEndian(out, 2835);
    putBigEndian(out, 2835);
    out.push_back(1);
    endChunk(out, chunk);

    // The zlib stream, cut into chunks: its header, the bands' pieces laid end to end, the
    // checksum.
    uint32_t const streamChecksum = static_cast<uint32_t>(adler);
    uint8_t const head[2] = {0x78, 0x01};  // deflate, 32 KB window; fastest level, check bits
    uint8_t const tail[4] = {static_cast<uint8_t>(streamChecksum >> 24), static_cast<uint8_t>(streamChecksum >> 16),
                             static_cast<uint8_t>(streamChecksum >> 8), static_cast<uint8_t>(streamChecksum)};
    std::vector<std::pair<uint8_t const*, std::size_t>> pieces{{head, 2}};
    for (Band const& band : bands) pieces.emplace_back(band.deflater->output().data(), band.deflater->output().size());
    pieces.emplace_back(tail, 4);
    std::size_t piece = 0, used = 0;  // the next byte to write: pieces[piece].first[used]
    for (std::size_t left = streamSize; left > 0;) {
      std::size_t const n = std::min(kIdatBytes, left);
      chunk = beginChunk(out, "IDAT", static_cast<uint32_t>(n));
      for (std::size_t copied = 0; copied < n;) {
        std::size_t const take = std::min(n - copied, pieces[piece].second - used);
        out.insert(out.end(), pieces[piece].first + used, pieces[piece].first + used + take);
        copied += take;
        used += take;
        if (used == pieces[piece].second) ++piece, used = 0;
      }
      endChunk(out, chunk);
      left -= n;
    }

    chunk = beginChunk(out, "IEND", 0);
    endChunk(out, chunk);
  } catch (...) {
    out.clear();
    return kImageMemoryFull;
  }
  return kImageOk;
}

}  // namespace zkplatform::detail
