// PNG writing. A picture's rows are cut into bands that are filtered and deflated on threads
// of their own: each band is an independent piece of one zlib stream (ended by a sync flush,
// the last by the stream's end), so the pieces are simply laid end to end and their checksums
// combined. Pictures are written for speed: the fastest deflate level and the Up filter
// alone, which suits drawings of flat colour; the files stay small because such rows repeat.
#include "codecs.h"

#include <sched.h>
#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace zkplatform::detail {
namespace {

// Below this many bytes of rows a thread costs more than it saves: on a machine whose other
// processors are busy, a 640 x 480 chart (1.2 MB of rows) took longer in four bands than in
// one (best of 300: 4.5 ms against 3.2 ms), two bands gained nothing that showed (3.0 ms),
// the threads' starts, fresh memory and waits for a processor outweighing the deflate they
// share. A process kept to one processor never starts a thread (see usableProcessors).
constexpr std::size_t kBytesPerBand = std::size_t{2} << 20;
constexpr unsigned kMaxBands = 4;
constexpr unsigned kMinRowsPerBand = 16;
// A band's output starts this large and doubles: drawings compress well, and a buffer of
// the worst case would be fresh memory for every picture.
constexpr std::size_t kFirstOutputBytes = std::size_t{64} << 10;
// The compressed stream is cut into chunks of at most this many bytes.
constexpr std::size_t kIdatBytes = std::size_t{1} << 20;

unsigned usableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

struct FreeBytes {
  void operator()(uint8_t* p) const { std::free(p); }
};

struct Band {
  uint32_t first = 0;  // rows [first, last)
  uint32_t last = 0;
  bool endsStream = false;
  std::unique_ptr<uint8_t, FreeBytes> bytes;  // raw deflate data
  std::size_t size = 0;
  uLong adler = 1;       // of the filtered rows
  std::size_t length = 0;  // of the filtered rows
  bool ok = false;
};

// How hard deflate looks for repeats. Level 1 enters the places inside a repeat it has found
// in its table only for repeats of up to 4 bytes, so a chart's texts and edges, met again a
// few rows further down, are often missed (a 640 x 480 chart: 23 KB, against 16-17 KB at the
// library's default level). Entering them all (17 KB) doubles the deflate work: worth it when
// bands share that work among processors. One band alone searches a little longer instead
// (20 KB) for about a tenth more deflate work.
struct SearchTuning {
  int goodLength, maxInsert, niceLength, maxChain;
};
constexpr SearchTuning kSharedTuning{8, 258, 258, 8};
constexpr SearchTuning kAloneTuning{32, 32, 258, 64};

// Premultiplied RGBA -> straight RGBA, or RGB for an opaque picture.
void convertRow(const uint8_t* source, uint8_t* row, uint32_t width, bool withAlpha) {
  if (withAlpha)
    unpremultiply(source, row, width);
  else
    dropAlpha(source, row, width);
}

// The zlib stream's checksum of the filtered rows. The library's own sums a byte at a time;
// sixteen at a time it takes a fraction of the time, which shows on every picture.
uLong checksum(uLong adler, const uint8_t* p, std::size_t n) {
#if defined(__SSE2__)
  constexpr uint32_t kBase = 65521;
  constexpr std::size_t kMaxBlocks = 5552 / 16;  // sums stay within 32 bits per lane
  uint64_t a = adler & 0xFFFF, b = (adler >> 16) & 0xFFFF;
  __m128i const zero = _mm_setzero_si128();
  __m128i const firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  __m128i const lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  auto sumLanes = [](__m128i v) {
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
    return uint64_t{lanes[0]} + lanes[1] + lanes[2] + lanes[3];
  };
  while (n >= 16) {
    std::size_t const blocks = std::min(n / 16, kMaxBlocks);
    // Each block adds 16 x (a before it) + sum((16 - i) x byte i) to b, and its bytes to a.
    __m128i bytes = zero, earlier = zero, weighted = zero;
    for (std::size_t k = 0; k < blocks; ++k, p += 16) {
      __m128i const v = _mm_loadu_si128(reinterpret_cast<__m128i const*>(p));
      earlier = _mm_add_epi32(earlier, bytes);
      bytes = _mm_add_epi32(bytes, _mm_sad_epu8(v, zero));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstWeights));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), lastWeights));
    }
    b = (b + a * 16 * blocks + 16 * sumLanes(earlier) + sumLanes(weighted)) % kBase;
    a = (a + sumLanes(bytes)) % kBase;
    n -= blocks * 16;
  }
  for (; n > 0; --n, ++p) {
    a += *p;
    b += a;
  }
  return static_cast<uLong>(((b % kBase) << 16) | (a % kBase));
#else
  return adler32_z(adler, p, n);
#endif
}

// The Up filter: each byte less the one above it.
void filterUp(const uint8_t* current, const uint8_t* previous, uint8_t* filtered, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) filtered[i] = static_cast<uint8_t>(current[i] - previous[i]);
}

// More room for the band's output; false when there is none.
bool growOutput(Band& band, z_stream& z) {
  std::size_t const used = band.size;
  std::size_t const capacity = std::max(kFirstOutputBytes, used * 2);
  auto* grown = static_cast<uint8_t*>(std::realloc(band.bytes.get(), capacity));
  if (grown == nullptr) return false;
  band.bytes.release();
  band.bytes.reset(grown);
  z.next_out = grown + used;
  z.avail_out = static_cast<uInt>(std::min<std::size_t>(capacity - used, UINT32_MAX));
  return true;
}

// Deflates what z holds as input with flush, growing the output as needed.
bool deflateInput(Band& band, z_stream& z, int flush) {
  for (;;) {
    if (z.avail_out == 0 && !growOutput(band, z)) return false;
    uInt const before = z.avail_out;
    int const status = deflate(&z, flush);
    band.size += before - z.avail_out;
    if (status == Z_STREAM_END) return flush == Z_FINISH;
    if (status != Z_OK && status != Z_BUF_ERROR) return false;
    // Done once every byte is taken and, for a flush, the output did not fill up.
    if (z.avail_in == 0 && (flush == Z_NO_FLUSH || z.avail_out != 0) && flush != Z_FINISH) return true;
    if (status == Z_BUF_ERROR && z.avail_out != 0) return false;  // no progress possible
  }
}

void deflateBand(const uint8_t* pixels, uint32_t width, bool withAlpha, SearchTuning tuning, Band& band) {
  std::size_t const sourceRowBytes = static_cast<std::size_t>(width) * 4;
  std::size_t const rowBytes = static_cast<std::size_t>(width) * (withAlpha ? 4 : 3);
  std::size_t const rows = band.last - band.first;
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  deflateTune(&z, tuning.goodLength, tuning.maxInsert, tuning.niceLength, tuning.maxChain);
  try {
    std::vector<uint8_t> previous(rowBytes, 0), current(rowBytes), filtered(rowBytes + 1);
    if (band.first > 0) convertRow(pixels + (band.first - 1) * sourceRowBytes, previous.data(), width, withAlpha);
    band.adler = adler32(0, nullptr, 0);
    bool ok = true;
    for (uint32_t y = band.first; y < band.last && ok; ++y) {
      convertRow(pixels + y * sourceRowBytes, current.data(), width, withAlpha);
      filtered[0] = 2;  // Up
      filterUp(current.data(), previous.data(), filtered.data() + 1, rowBytes);
      band.adler = checksum(band.adler, filtered.data(), filtered.size());
      z.next_in = filtered.data();
      z.avail_in = static_cast<uInt>(filtered.size());
      bool const lastRow = y + 1 == band.last;
      ok = deflateInput(band, z, lastRow ? (band.endsStream ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH);
      current.swap(previous);
    }
    band.length = rows * (rowBytes + 1);
    band.ok = ok;
  } catch (...) {
    band.ok = false;
  }
  deflateEnd(&z);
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

  SearchTuning const tuning = count > 1 ? kSharedTuning : kAloneTuning;
  std::vector<std::thread> helpers;
  std::vector<bool> started(count, false);
  for (unsigned i = 1; i < count; ++i) {
    try {
      helpers.emplace_back(deflateBand, image.pixels.data(), width, withAlpha, tuning, std::ref(bands[i]));
      started[i] = true;
    } catch (...) {
      // No thread: the band is done below on this one.
    }
  }
  deflateBand(image.pixels.data(), width, withAlpha, tuning, bands[0]);
  for (std::thread& t : helpers) t.join();
  for (unsigned i = 1; i < count; ++i)
    if (!started[i]) deflateBand(image.pixels.data(), width, withAlpha, tuning, bands[i]);

  std::size_t streamSize = 2 + 4;
  uLong adler = adler32(0, nullptr, 0);
  for (Band const& band : bands) {
    if (!band.ok) return kImageEncodeError;
    streamSize += band.size;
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

    std::vector<uint8_t> stream;
    stream.reserve(streamSize);
    stream.push_back(0x78);  // deflate, 32 KB window
    stream.push_back(0x01);  // fastest level; header check bits
    for (Band const& band : bands) stream.insert(stream.end(), band.bytes.get(), band.bytes.get() + band.size);
    putBigEndian(stream, static_cast<uint32_t>(adler));
    for (std::size_t at = 0; at < stream.size(); at += kIdatBytes) {
      std::size_t const n = std::min(kIdatBytes, stream.size() - at);
      chunk = beginChunk(out, "IDAT", static_cast<uint32_t>(n));
      out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                 stream.begin() + static_cast<std::ptrdiff_t>(at + n));
      endChunk(out, chunk);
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
