// Baseline JPEG at the highest quality: every quantiser 1, full chroma, the standard Huffman
// tables, a 72 dpi JFIF header: the bytes libjpeg-turbo writes for the same picture and
// settings. The blocks are coded in bands of block rows (jpeg_blocks.cpp) that depend on
// nothing of each other but the DC values they start from and the bit position they are
// joined at, so a large picture's bands are coded on threads of their own.
#include "jpeg_blocks.h"
#include "workers.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cpuid.h>
#include <immintrin.h>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <new>
#include <span>

namespace zkplatform::detail {
namespace {

// The standard tables (luminance, then chrominance): code counts by length, then symbols.
constexpr uint8_t kDcLumaBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr uint8_t kDcChromaBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr uint8_t kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr uint8_t kAcLumaBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125};
constexpr uint8_t kAcLumaValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
constexpr uint8_t kAcChromaBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 119};
constexpr uint8_t kAcChromaValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
    0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
    0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
    0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
    0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
    0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
    0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

}  // namespace

JpegHuffmanTable jpegDcTable(int table) { return {table == 0 ? kDcLumaBits : kDcChromaBits, kDcValues}; }

JpegHuffmanTable jpegAcTable(int table) {
  return table == 0 ? JpegHuffmanTable{kAcLumaBits, kAcLumaValues} : JpegHuffmanTable{kAcChromaBits, kAcChromaValues};
}

namespace {

// Eight bytes laid with a zero after each 0xFF, by one shuffle: for each pattern of 0xFF
// bytes among them (bit k for byte k), where each output byte comes from (0x80: a zero), and
// how many bytes that makes.
struct StuffShuffles {
  alignas(16) uint8_t control[256][16];
  uint8_t length[256];
};

constexpr StuffShuffles makeStuffShuffles() {
  StuffShuffles shuffles{};
  for (int ff = 0; ff < 256; ++ff) {
    int at = 0;
    for (int k = 0; k < 8; ++k) {
      shuffles.control[ff][at++] = static_cast<uint8_t>(k);
      if (ff >> k & 1) shuffles.control[ff][at++] = 0x80;
    }
    for (int rest = at; rest < 16; ++rest) shuffles.control[ff][rest] = 0x80;
    shuffles.length[ff] = static_cast<uint8_t>(at);
  }
  return shuffles;
}

constexpr StuffShuffles kStuffShuffles = makeStuffShuffles();

// The eight bytes at p, most significant first, after the `held` bits (count of them, 1 to 7),
// whose own last `count` bits are held back in their place.
inline uint64_t shiftedWord(uint8_t const* p, uint64_t& held, int count) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  word = __builtin_bswap64(word);
  uint64_t const out = (held << (64 - count)) | (word >> count);
  held = word & ((uint64_t{1} << count) - 1);
  return out;
}

// The whole words of [p, end) shifted right by `count` bits (1 to 7) after the `held` bits,
// stuffed, into o (16 bytes of room a word); the last `count` bits are left in `held`.
// Almost half the words of a chart's picture hold a 0xFF, at no place a branch predictor
// could learn: each word is stored by one shuffle instead.
__attribute__((target("ssse3"))) uint8_t* stuffWordsByShuffle(uint8_t const*& p, uint8_t const* end,
                                                              uint64_t& held, int count, uint8_t* o) {
  __m128i const ones = _mm_set1_epi8(-1);
  for (; end - p >= 8; p += 8) {
    uint64_t const out = shiftedWord(p, held, count);
    __m128i const bytes = _mm_cvtsi64_si128(static_cast<long long>(__builtin_bswap64(out)));
    unsigned const ff = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, ones))) & 0xFF;
    __m128i const control = _mm_load_si128(reinterpret_cast<__m128i const*>(kStuffShuffles.control[ff]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_shuffle_epi8(bytes, control));
    o += kStuffShuffles.length[ff];
  }
  return o;
}

// The same, a byte at a time where a word holds a 0xFF.
uint8_t* stuffWords(uint8_t const*& p, uint8_t const* end, uint64_t& held, int count, uint8_t* o) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  for (; end - p >= 8; p += 8) {
    uint64_t const out = shiftedWord(p, held, count);
    uint64_t const inverted = ~out;
    if (((inverted - kOnes) & ~inverted & kHighs) == 0) {
      uint64_t const stored = __builtin_bswap64(out);
      std::memcpy(o, &stored, 8);
      o += 8;
    } else {
      for (int shift = 56; shift >= 0; shift -= 8) {
        uint8_t const byte = static_cast<uint8_t>(out >> shift);
        *o++ = byte;
        if (byte == 0xFF) *o++ = 0;
      }
    }
  }
  return o;
}

// Bits joined at any bit position, with a zero byte after every 0xFF.
class StuffedWriter {
 public:
  explicit StuffedWriter(std::vector<uint8_t>& out) : mOut(out) {}
  void put(uint32_t bits, int count) {
    mAcc = (mAcc << count) | bits;
    mCount += count;
    while (mCount >= 8) {
      mCount -= 8;
      putByte(static_cast<uint8_t>(mAcc >> mCount));
    }
  }
  void append(JpegBand const& band) {
    uint8_t const* p = band.data.get();
    uint8_t const* const end = p + band.size;
    if (mCount == 0) {
      appendAligned(p, end);
    } else {
      // Eight bytes at a time, straight into room made for a chunk's worst case (every byte
      // stuffed) and given back after it. The bits not yet stored (fewer than eight) go
      // before each word, its last ones stay back.
      static_assert(std::endian::native == std::endian::little, "words are stored byte-swapped");
      constexpr std::size_t kWordsPerChunk = 512;
      static bool const byShuffle = __builtin_cpu_supports("ssse3");
      std::size_t at = mOut.size();
      uint64_t held = mAcc & ((uint64_t{1} << mCount) - 1);
      while (end - p >= 8) {
        std::size_t const words = std::min(static_cast<std::size_t>(end - p) / 8, kWordsPerChunk);
        mOut.resize(at + words * 16);
        uint8_t const* const chunkEnd = p + words * 8;
        uint8_t* const o = byShuffle ? stuffWordsByShuffle(p, chunkEnd, held, mCount, mOut.data() + at)
                                     : stuffWords(p, chunkEnd, held, mCount, mOut.data() + at);
        at = static_cast<std::size_t>(o - mOut.data());
      }
      mAcc = held;
      mOut.resize(at);
      for (; p < end; ++p) put(*p, 8);
    }
    if (band.tailBits) put(static_cast<uint32_t>(band.tail), band.tailBits);
  }
  // The last byte filled up with one bits.
  void finish() {
    if (mCount) put((1u << (8 - mCount)) - 1, 8 - mCount);
  }

 private:
  void putByte(uint8_t byte) {
    mOut.push_back(byte);
    if (byte == 0xFF) mOut.push_back(0);
  }
  void appendAligned(uint8_t const* p, uint8_t const* const end) {
    while (p < end) {
      uint8_t const* ff = static_cast<uint8_t const*>(std::memchr(p, 0xFF, static_cast<std::size_t>(end - p)));
      uint8_t const* stop = ff ? ff + 1 : end;
      mOut.insert(mOut.end(), p, stop);
      if (ff) mOut.push_back(0);
      p = stop;
    }
  }
  std::vector<uint8_t>& mOut;
  uint64_t mAcc = 0;
  int mCount = 0;
};

// Joins the bands in their order as soon as each is coded: the thread that has just coded a
// band joins it and the coded ones after it, so the joining runs beside the coding of the
// later bands instead of after all of them. One thread joins at a time; a band marked coded
// while another joins is seen by that thread's look after it lets go (every operation on the
// flags is sequentially consistent), so no coded band waits for the end.
class BandJoin {
 public:
  BandJoin(std::span<JpegBand const> bands, std::vector<uint8_t>& out)
      : mBands(bands), mCoded(new std::atomic<bool>[bands.size()]), mOut(out), mWriter(out) {
    for (std::size_t b = 0; b < bands.size(); ++b) mCoded[b].store(false, std::memory_order_relaxed);
  }

  void coded(std::size_t band) {
    mCoded[band].store(true);
    while (!mFailed.load() && !mJoining.exchange(true)) {
      std::size_t next;
      try {
        next = joinCoded();
      } catch (...) {
        mFailed.store(true);
        mJoining.store(false);
        throw;
      }
      mJoining.store(false);
      if (next == mBands.size() || !mCoded[next].load()) return;
    }
  }

  // Once every band has been coded.
  void finish() {
    joinCoded();
    mWriter.finish();
  }

 private:
  // With the joining flag held (or alone): the index of the first band not joined.
  std::size_t joinCoded() {
    for (; mNext < mBands.size() && mCoded[mNext].load(); ++mNext) {
      JpegBand const& band = mBands[mNext];
      // Room for this band's worst case (every byte stuffed), and for the bands left as
      // large as this one, so that the output is rarely moved.
      std::size_t const worst = mOut.size() + 2 * band.size + 16;
      if (worst > mOut.capacity())
        mOut.reserve(std::max(worst, mOut.size() + (band.size + band.size / 64 + 16) * (mBands.size() - mNext)));
      mWriter.append(band);
    }
    return mNext;
  }

  std::span<JpegBand const> mBands;
  std::unique_ptr<std::atomic<bool>[]> mCoded;
  std::vector<uint8_t>& mOut;
  StuffedWriter mWriter;
  std::size_t mNext = 0;  // changed only with mJoining held
  std::atomic<bool> mJoining{false}, mFailed{false};
};

void putMarker(std::vector<uint8_t>& out, uint8_t marker, std::initializer_list<uint8_t> body) {
  std::size_t const length = body.size() + 2;
  uint8_t const head[4] = {0xFF, marker, uint8_t(length >> 8), uint8_t(length)};
  out.insert(out.end(), head, head + 4);
  out.insert(out.end(), body.begin(), body.end());
}

void putHuffmanTable(std::vector<uint8_t>& out, uint8_t classAndId, uint8_t const* bits, uint8_t const* values) {
  std::size_t count = 0;
  for (int i = 0; i < 16; ++i) count += bits[i];
  std::size_t const length = 2 + 1 + 16 + count;
  uint8_t const head[5] = {0xFF, 0xC4, uint8_t(length >> 8), uint8_t(length), classAndId};
  out.insert(out.end(), head, head + 5);
  out.insert(out.end(), bits, bits + 16);
  out.insert(out.end(), values, values + count);
}

void putHeaders(std::vector<uint8_t>& out, int width, int height) {
  out.push_back(0xFF);
  out.push_back(0xD8);
  // JFIF 1.01, 72 x 72 dots per inch, no thumbnail.
  putMarker(out, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 1, 0, 72, 0, 72, 0, 0});
  for (uint8_t table = 0; table < 2; ++table) {
    std::size_t const at = out.size();
    putMarker(out, 0xDB, {table});
    out.insert(out.end(), 64, 1);
    out[at + 3] = 67;  // the length with the 64 quantisers
  }
  uint8_t const w1 = uint8_t(width >> 8), w0 = uint8_t(width), h1 = uint8_t(height >> 8), h0 = uint8_t(height);
  putMarker(out, 0xC0, {8, h1, h0, w1, w0, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1});
  putHuffmanTable(out, 0x00, kDcLumaBits, kDcValues);
  putHuffmanTable(out, 0x10, kAcLumaBits, kAcLumaValues);
  putHuffmanTable(out, 0x01, kDcChromaBits, kDcValues);
  putHuffmanTable(out, 0x11, kAcChromaBits, kAcChromaValues);
  putMarker(out, 0xDA, {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0});
}

// Pictures of fewer bands (about a megapixel) are coded on the calling thread alone: on a
// machine whose processors are busy, waiting for one costs more than a small picture's bands.
constexpr std::size_t kBandsForHelpers = 8;
constexpr unsigned kMaxHelpers = 7;

JpegBandCoder bandCoder() {
  static JpegBandCoder const coder = jpegAvx2Usable() ? avx2::codeJpegBand : portable::codeJpegBand;
  return coder;
}

// The bands' buffers stay with the calling thread for its next picture.
// (A thread_local named in the work would be the helper's own.)
std::vector<JpegBand>& keptBands() {
  thread_local std::vector<JpegBand> bands;
  return bands;
}

}  // namespace

// LZCNT is asked of the processor itself: not every compiler's feature test knows its name.
bool jpegAvx2Usable() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  bool const lzcnt = __get_cpuid(0x80000001u, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_LZCNT) != 0;
  return lzcnt && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
}

int encodeJpegFullQuality(RgbaImage const& image, bool opaque, std::vector<uint8_t>& out) {
  return encodeJpegFullQuality(image, opaque, out, bandCoder(), kJpegBlocksPerBand);
}

int encodeJpegFullQuality(RgbaImage const& image, bool opaque, std::vector<uint8_t>& out, JpegBandCoder code,
                          std::size_t blocksPerBand) {
  if (image.width <= 0 || image.height <= 0 || image.width > 65535 || image.height > 65535) return kImageEncodeError;
  try {
    std::size_t const across = (static_cast<std::size_t>(image.width) + 7) / 8;
    std::size_t const down = (static_cast<std::size_t>(image.height) + 7) / 8;
    std::size_t const rowsPerBand = std::max<std::size_t>(1, blocksPerBand / across);
    std::size_t const bandCount = (down + rowsPerBand - 1) / rowsPerBand;
    std::vector<JpegBand>& own = keptBands();
    if (own.size() < bandCount) own.resize(bandCount);
    std::span<JpegBand> const bands(own.data(), bandCount);
    for (JpegBand& band : bands) band.size = 0;
    unsigned const helpers = bandCount >= kBandsForHelpers ? std::min(usableProcessors() - 1, kMaxHelpers) : 0;
    out.clear();
    // Half a byte a pixel, more than a chart's pictures take (a fifth or less), so that the
    // output is joined in place; pages not touched cost nothing. Larger pictures grow it.
    constexpr std::size_t kMostReservedAtFirst = std::size_t{32} << 20;
    std::size_t const pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    out.reserve(1024 + std::min(pixels / 2, kMostReservedAtFirst));
    putHeaders(out, image.width, image.height);
    BandJoin join(bands, out);
    runOnWorkers(bandCount, helpers, [&](std::size_t b) {
      code(image, opaque, b * rowsPerBand, std::min(down, (b + 1) * rowsPerBand), bands[b]);
      join.coded(b);
    });
    join.finish();
    out.push_back(0xFF);
    out.push_back(0xD9);
    return kImageOk;
  } catch (std::bad_alloc const&) {
    out.clear();
    return kImageMemoryFull;
  } catch (std::exception const&) {
    out.clear();
    return kImageEncodeError;
  }
}

void makeJpegScratch() {
  keptBands();
  if (jpegAvx2Usable())
    avx2::makeBandScratch();
  else
    portable::makeBandScratch();
}

}  // namespace zkplatform::detail
