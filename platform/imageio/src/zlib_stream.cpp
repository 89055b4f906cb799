// zlib streams of general bytes, deflated by the layer's own encoder (row_deflater.h), and the
// streams' checksum, which the PNG writer shares.
#include "codecs.h"
#include "row_deflater.h"

#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace zkplatform {
namespace detail {

// The library's own checksum sums a byte at a time; sixteen at a time it takes a fraction of
// the time, which shows on every picture.
unsigned long adlerChecksum(unsigned long adler, const uint8_t* p, std::size_t n) {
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
  return static_cast<unsigned long>(((b % kBase) << 16) | (a % kBase));
#else
  return adler32_z(adler, p, n);
#endif
}

}  // namespace detail

namespace {

constexpr uint8_t kZlibHeader[2] = {0x78,   // deflate, 32 KB window
                                    0x01};  // fastest level, check bits

void putCheck(uint32_t check, std::vector<uint8_t>& out) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(check >> shift));
}

void putZlibStream(std::span<uint8_t const> deflated, uint32_t check, std::vector<uint8_t>& out) {
  out.reserve(2 + deflated.size() + 4);
  out.insert(out.end(), std::begin(kZlibHeader), std::end(kZlibHeader));
  out.insert(out.end(), deflated.begin(), deflated.end());
  putCheck(check, out);
}

}  // namespace

int deflateToZlib(const uint8_t* data, std::size_t size, std::vector<uint8_t>& out) {
  out.clear();
  if (data == nullptr && size != 0) return kImageParameterError;
  try {
    detail::RowDeflater deflater(data, size);
    deflater.finish(true);
    putZlibStream(deflater.output(),
                  static_cast<uint32_t>(detail::adlerChecksum(adler32(0, nullptr, 0), data, size)), out);
  } catch (...) {
    out.clear();
    return kImageMemoryFull;
  }
  return kImageOk;
}

struct ZlibPieces::State {
  detail::RowDeflater deflater{detail::RowDeflater::Pieces{}};
  unsigned long check = adler32(0, nullptr, 0);
};

ZlibPieces::ZlibPieces() = default;
ZlibPieces::~ZlibPieces() = default;

int ZlibPieces::add(const uint8_t* data, std::size_t size) {
  if (mFailed) return kImageMemoryFull;
  if (size == 0) return kImageOk;
  try {
    if (!mState) mState = std::make_unique<State>();
    mState->deflater.addBytes(data, size);
    mState->check = detail::adlerChecksum(mState->check, data, size);
  } catch (...) {
    mState.reset();
    mFailed = true;
    return kImageMemoryFull;
  }
  return kImageOk;
}

void ZlibPieces::reserve(std::size_t bytes) {
  if (mFailed) return;
  try {
    if (!mState) mState = std::make_unique<State>();
    mState->deflater.reserveOutputRoom(bytes);
  } catch (...) {
  }
}

int ZlibPieces::finish(std::vector<uint8_t>& out) {
  out.clear();
  if (mFailed) return kImageMemoryFull;
  try {
    if (!mState) mState = std::make_unique<State>();
    mState->deflater.finish(true);
    // The data stay where they were made, after room for the header: a page's content is
    // not copied.
    static_assert(detail::RowDeflater::kPiecesHeader == sizeof kZlibHeader);
    out = mState->deflater.takeOutput();
    std::copy(std::begin(kZlibHeader), std::end(kZlibHeader), out.begin());
    putCheck(static_cast<uint32_t>(mState->check), out);
  } catch (...) {
    out.clear();
    mState.reset();
    mFailed = true;
    return kImageMemoryFull;
  }
  mState.reset();
  return kImageOk;
}

}  // namespace zkplatform
