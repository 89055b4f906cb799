#include "row_deflater.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <span>
#include <utility>

namespace zkplatform::detail {
namespace {

constexpr std::size_t kWindow = 32768;
// Rows wait in the buffer until this many bytes have gathered, so that the window moves
// (a copy of its 32 KB) rarely; a repeat never runs past what has gathered.
constexpr std::size_t kGathered = std::size_t{128} << 10;
constexpr std::size_t kMinMatch = 4;
constexpr std::size_t kMaxMatch = 258;
// Zero runs are coded in steps of at most this many bytes, so that a block never overruns
// its symbol limit by much.
constexpr std::size_t kMaxRunStep = kMaxMatch * 64;
constexpr unsigned kHashBits = 14;
constexpr std::size_t kBlockSymbols = std::size_t{1} << 15;
constexpr std::size_t kMaxStored = 65535;
constexpr unsigned kMaxCodeLength = 15;
constexpr unsigned kMaxLengthCodeLength = 7;
constexpr uint16_t kEndOfBlock = 256;

struct LengthTable {
  std::array<uint8_t, 256> code{};  // by length - 3: the length symbol less 257
  std::array<uint8_t, 29> extra{};
  std::array<uint16_t, 29> base{};
};
constexpr LengthTable kLengths = [] {
  LengthTable t;
  uint16_t base = 3;
  for (unsigned k = 0; k < 28; ++k) {
    t.extra[k] = static_cast<uint8_t>(k < 8 ? 0 : (k - 4) / 4);
    t.base[k] = base;
    for (unsigned n = 0; n < (1u << t.extra[k]) && base + n <= 257; ++n) t.code[base + n - 3] = static_cast<uint8_t>(k);
    base = static_cast<uint16_t>(base + (1u << t.extra[k]));
  }
  t.base[28] = 258;  // 258 has a symbol of its own, without extra bits
  t.code[255] = 28;
  return t;
}();

struct DistanceTable {
  std::array<uint8_t, 256> nearCode{};  // by distance - 1, up to 256
  std::array<uint8_t, 256> farCode{};   // by (distance - 1) / 128, beyond
  std::array<uint8_t, 30> extra{};
  std::array<uint16_t, 30> base{};
};
constexpr DistanceTable kDistances = [] {
  DistanceTable t;
  uint32_t base = 1;
  for (unsigned k = 0; k < 30; ++k) {
    t.extra[k] = static_cast<uint8_t>(k < 4 ? 0 : (k - 2) / 2);
    t.base[k] = static_cast<uint16_t>(base);
    for (uint32_t d = base; d < base + (1u << t.extra[k]); ++d) {
      if (d <= 256)
        t.nearCode[d - 1] = static_cast<uint8_t>(k);
      else
        t.farCode[(d - 1) >> 7] = static_cast<uint8_t>(k);
    }
    base += 1u << t.extra[k];
  }
  return t;
}();

unsigned distanceCode(std::size_t distance) {
  return distance <= 256 ? kDistances.nearCode[distance - 1] : kDistances.farCode[(distance - 1) >> 7];
}

// The order in which the code-length code's lengths are sent.
constexpr uint8_t kLengthCodeOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

uint32_t load32(uint8_t const* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

std::size_t hashOf(uint32_t string) { return (string * 0x9E3779B1u) >> (32 - kHashBits); }

std::size_t matchLength(uint8_t const* a, uint8_t const* b, std::size_t limit) {
  std::size_t n = 0;
  for (; n + 8 <= limit; n += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) {
      uint64_t const diff = x ^ y;
      // The first differing byte is the lowest one on a little-endian machine.
      if constexpr (std::endian::native == std::endian::little) return n + static_cast<std::size_t>(__builtin_ctzll(diff)) / 8;
      break;
    }
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

std::size_t zeroRun(uint8_t const* p, std::size_t limit) {
  std::size_t n = 0;
#if defined(__SSE2__)
  __m128i const zero = _mm_setzero_si128();
  auto at = [p](std::size_t k) { return _mm_loadu_si128(reinterpret_cast<__m128i const*>(p + k)); };
  // Whole cache lines first: drawings have long runs, often of many rows.
  for (; n + 64 <= limit; n += 64) {
    __m128i const any = _mm_or_si128(_mm_or_si128(at(n), at(n + 16)), _mm_or_si128(at(n + 32), at(n + 48)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) != 0xFFFF) break;
  }
  for (; n + 16 <= limit; n += 16) {
    unsigned const zeros =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(at(n), zero)));
    if (zeros != 0xFFFF) return n + static_cast<std::size_t>(__builtin_ctz(~zeros));
  }
#endif
  while (n < limit && p[n] == 0) ++n;
  return n;
}

constexpr std::array<uint8_t, 256> kReversedBytes = [] {
  std::array<uint8_t, 256> t{};
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned i = 0; i < 8; ++i)
      if (b & (1u << i)) t[b] |= static_cast<uint8_t>(0x80u >> i);
  return t;
}();

uint16_t reverseBits(unsigned code, unsigned length) {
  unsigned const reversed16 = unsigned{kReversedBytes[code & 0xFF]} << 8 | kReversedBytes[(code >> 8) & 0xFF];
  return static_cast<uint16_t>(reversed16 >> (16 - length));
}

// Huffman code lengths of at most maxLength bits for the symbols counted.
void buildLengths(uint32_t const* counts, std::size_t n, unsigned maxLength, uint8_t* lengths) {
  // Leaves as count << 16 | symbol: sorted by count, then symbol.
  std::array<uint64_t, 288> leaves;
  std::size_t m = 0;
  for (std::size_t s = 0; s < n; ++s) {
    lengths[s] = 0;
    if (counts[s] != 0) leaves[m++] = uint64_t{counts[s]} << 16 | s;
  }
  if (m == 0) return;
  if (m == 1) {
    lengths[leaves[0] & 0xFFFF] = 1;
    return;
  }
  std::sort(leaves.begin(), leaves.begin() + static_cast<std::ptrdiff_t>(m));
  // Leaves in rising order, then the joined nodes, which are made in rising order too: the
  // two lightest are always at the front of one of the two lists.
  std::array<uint64_t, 2 * 288> weight;
  std::array<uint16_t, 2 * 288> parent;
  for (std::size_t k = 0; k < m; ++k) weight[k] = leaves[k] >> 16;
  std::size_t nextLeaf = 0, nextJoined = m;
  auto lightest = [&](std::size_t made) {
    if (nextLeaf < m && (nextJoined >= made || weight[nextLeaf] <= weight[nextJoined])) return nextLeaf++;
    return nextJoined++;
  };
  for (std::size_t made = m; made < 2 * m - 1; ++made) {
    std::size_t const a = lightest(made);
    std::size_t const b = lightest(made);
    weight[made] = weight[a] + weight[b];
    parent[a] = parent[b] = static_cast<uint16_t>(made);
  }
  // Depths from the root down (a parent always comes after its children).
  std::array<uint16_t, 2 * 288> depth;
  depth[2 * m - 2] = 0;
  std::array<uint32_t, 17> perLength{};
  for (std::size_t k = 2 * m - 2; k-- > 0;) {
    depth[k] = static_cast<uint16_t>(depth[parent[k]] + 1);
    if (k < m) ++perLength[std::min<unsigned>(depth[k], maxLength)];
  }
  // Codes cut to maxLength overfill the code space; lengthen shorter codes until it fits.
  uint64_t total = 0;
  for (unsigned l = 1; l <= maxLength; ++l) total += uint64_t{perLength[l]} << (maxLength - l);
  while (total > (uint64_t{1} << maxLength)) {
    --perLength[maxLength];
    for (unsigned l = maxLength - 1; l > 0; --l) {
      if (perLength[l] != 0) {
        --perLength[l];
        perLength[l + 1] += 2;
        break;
      }
    }
    --total;
  }
  // The rarest symbols take the longest codes.
  std::size_t k = 0;
  for (unsigned l = maxLength; l > 0; --l)
    for (uint32_t c = 0; c < perLength[l]; ++c) lengths[leaves[k++] & 0xFFFF] = static_cast<uint8_t>(l);
}

template <typename CodeArray>
void assignCodes(uint8_t const* lengths, std::size_t n, CodeArray& codes) {
  std::array<unsigned, kMaxCodeLength + 1> perLength{};
  for (std::size_t s = 0; s < n; ++s) ++perLength[lengths[s]];
  perLength[0] = 0;
  std::array<unsigned, kMaxCodeLength + 1> next{};
  unsigned code = 0;
  for (unsigned l = 1; l <= kMaxCodeLength; ++l) {
    code = (code + perLength[l - 1]) << 1;
    next[l] = code;
  }
  for (std::size_t s = 0; s < n; ++s) {
    codes[s].length = lengths[s];
    codes[s].bits = lengths[s] != 0 ? reverseBits(next[lengths[s]]++, lengths[s]) : 0;
  }
}

}  // namespace

struct RowDeflater::BlockCodes {
  // Filled by choose (not cleared before: a block's codes are made often).
  bool fixed = false;
  std::array<Code, 288> literals;
  std::array<Code, 30> distances;
  // Dynamic blocks: how many of each table are sent, the code-length code, and the code
  // lengths as its symbols (symbol | extra bits << 8).
  unsigned literalCount = 257;
  unsigned distanceCount = 1;
  unsigned lengthCodeCount = 4;
  std::array<uint8_t, 19> lengthCodeLengths;
  std::array<Code, 19> lengthCodes;
  std::array<uint16_t, 286 + 30> lengthSymbols;
  std::size_t lengthSymbolCount = 0;
  uint64_t bits = 0;  // the block's size as coded, header included

  // The smaller of a dynamic and the fixed coding of the counted symbols.
  void choose(std::array<uint32_t, 286> const& literalCounts, std::array<uint32_t, 30> const& distanceCounts);

 private:
  static uint64_t symbolBits(std::array<uint32_t, 286> const& literalCounts,
                             std::array<uint32_t, 30> const& distanceCounts, uint8_t const* literalLengths,
                             uint8_t const* distanceLengths);
  uint64_t describeLengths(uint8_t const* literalLengths, uint8_t const* distanceLengths);
};

uint64_t RowDeflater::BlockCodes::symbolBits(std::array<uint32_t, 286> const& literalCounts,
                                             std::array<uint32_t, 30> const& distanceCounts,
                                             uint8_t const* literalLengths, uint8_t const* distanceLengths) {
  uint64_t bits = 0;
  for (std::size_t s = 0; s < 286; ++s)
    bits += uint64_t{literalCounts[s]} * (literalLengths[s] + (s > kEndOfBlock ? kLengths.extra[s - 257] : 0));
  for (std::size_t d = 0; d < 30; ++d) bits += uint64_t{distanceCounts[d]} * (distanceLengths[d] + kDistances.extra[d]);
  return bits;
}

// Run-length codes the two tables' lengths with the code-length code; answers the bits of
// the header that describes them.
uint64_t RowDeflater::BlockCodes::describeLengths(uint8_t const* literalLengths, uint8_t const* distanceLengths) {
  literalCount = 286;
  while (literalCount > 257 && literalLengths[literalCount - 1] == 0) --literalCount;
  distanceCount = 30;
  while (distanceCount > 1 && distanceLengths[distanceCount - 1] == 0) --distanceCount;
  std::array<uint8_t, 286 + 30> all;
  std::copy_n(literalLengths, literalCount, all.begin());
  std::copy_n(distanceLengths, distanceCount, all.begin() + literalCount);
  std::size_t const total = literalCount + distanceCount;

  std::array<uint32_t, 19> counts{};
  lengthSymbolCount = 0;
  auto put = [&](unsigned symbol, unsigned extra) {
    lengthSymbols[lengthSymbolCount++] = static_cast<uint16_t>(symbol | (extra << 8));
    ++counts[symbol];
  };
  for (std::size_t i = 0; i < total;) {
    uint8_t const value = all[i];
    std::size_t run = 1;
    while (i + run < total && all[i + run] == value) ++run;
    i += run;
    if (value == 0) {
      for (; run >= 11; run -= std::min<std::size_t>(run, 138)) put(18, static_cast<unsigned>(std::min<std::size_t>(run, 138) - 11));
      if (run >= 3) {
        put(17, static_cast<unsigned>(run - 3));
        run = 0;
      }
    } else {
      put(value, 0);
      --run;
      for (; run >= 3; run -= std::min<std::size_t>(run, 6)) put(16, static_cast<unsigned>(std::min<std::size_t>(run, 6) - 3));
    }
    for (; run > 0; --run) put(value, 0);
  }
  buildLengths(counts.data(), 19, kMaxLengthCodeLength, lengthCodeLengths.data());
  assignCodes(lengthCodeLengths.data(), 19, lengthCodes);
  lengthCodeCount = 19;
  while (lengthCodeCount > 4 && lengthCodeLengths[kLengthCodeOrder[lengthCodeCount - 1]] == 0) --lengthCodeCount;

  uint64_t bits = 5 + 5 + 4 + 3 * uint64_t{lengthCodeCount};
  for (unsigned s = 0; s < 19; ++s) bits += uint64_t{counts[s]} * lengthCodeLengths[s];
  bits += uint64_t{counts[16]} * 2 + uint64_t{counts[17]} * 3 + uint64_t{counts[18]} * 7;
  return bits;
}

void RowDeflater::BlockCodes::choose(std::array<uint32_t, 286> const& literalCounts,
                                     std::array<uint32_t, 30> const& distanceCounts) {
  struct Fixed {
    std::array<uint8_t, 288> literalLengths{};
    std::array<uint8_t, 30> distanceLengths{};
    std::array<Code, 288> literals{};
    std::array<Code, 30> distances{};
  };
  static Fixed const kFixed = [] {
    Fixed f;
    for (unsigned s = 0; s < 288; ++s) f.literalLengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    f.distanceLengths.fill(5);
    assignCodes(f.literalLengths.data(), 288, f.literals);
    assignCodes(f.distanceLengths.data(), 30, f.distances);
    return f;
  }();

  // Every table gets at least two codes, so that each is a complete code whatever reads it.
  auto withTwoCodes = [](auto counts) {
    std::size_t used = 0;
    for (uint32_t c : counts) used += c != 0;
    for (std::size_t s = 0; used < 2; ++s)
      if (counts[s] == 0) {
        counts[s] = 1;
        ++used;
      }
    return counts;
  };
  std::array<uint8_t, 286> literalLengths;
  std::array<uint8_t, 30> distanceLengths;
  auto const literalShape = withTwoCodes(literalCounts);
  auto const distanceShape = withTwoCodes(distanceCounts);
  buildLengths(literalShape.data(), 286, kMaxCodeLength, literalLengths.data());
  buildLengths(distanceShape.data(), 30, kMaxCodeLength, distanceLengths.data());
  uint64_t const dynamicBits = 3 + describeLengths(literalLengths.data(), distanceLengths.data()) +
                               symbolBits(literalCounts, distanceCounts, literalLengths.data(), distanceLengths.data());
  uint64_t const fixedBits =
      3 + symbolBits(literalCounts, distanceCounts, kFixed.literalLengths.data(), kFixed.distanceLengths.data());
  fixed = fixedBits <= dynamicBits;
  if (fixed) {
    bits = fixedBits;
    literals = kFixed.literals;
    distances = kFixed.distances;
  } else {
    bits = dynamicBits;
    assignCodes(literalLengths.data(), 286, literals);
    assignCodes(distanceLengths.data(), 30, distances);
  }
}

namespace {

// The buffers of the last deflater that ended on this thread. Fresh memory costs a page fault
// per 4 KB at its first use, and on this kind of machine the faults of a chart's buffers took
// longer than deflating its rows; pictures are written one after another.
struct Scratch {
  std::unique_ptr<uint8_t[]> bytes;
  std::size_t size = 0;
  std::vector<uint32_t> strings;
  // Not cleared: only symbols written are read, and a small document's deflate touches few of
  // its pages.
  std::unique_ptr<uint32_t[]> symbols;
  std::size_t symbolRoom = 0;
  std::vector<uint8_t> out;
  // The string table of general bytes is not cleared for each deflater (its 64 KB cost more
  // than deflating a page of text): its entries are positions counted on from the last
  // deflater's, so that every entry left by an earlier one lies before this one's data and is
  // never a candidate. The output depends on the bytes alone.
  std::vector<uint32_t> byteStrings;
  uint32_t byteBase = 0;  // beyond every entry of byteStrings
};
thread_local Scratch tScratch;

}  // namespace

void makeDeflaterScratch() { (void)tScratch.symbolRoom; }

RowDeflater::RowDeflater(std::size_t pixelBytes, std::size_t rowBytes)
    : mRows(true),
      mPixelBytes(pixelBytes),
      mRowBytes(rowBytes),
      mCapacity(kWindow + kGathered + rowBytes),
      mAllocated(0) {
  takeBytes();
  mStrings = std::move(tScratch.strings);
  mStrings.assign(std::size_t{1} << kHashBits, 0);
  takeScratch();
}

RowDeflater::RowDeflater(uint8_t const* data, std::size_t size)
    : mRows(false),
      mPixelBytes(0),
      mRowBytes(0),
      mCapacity(size),
      mAllocated(0),
      mData(data),
      mFilled(size) {
  takeByteStrings(size);
  takeScratch();
}

RowDeflater::RowDeflater(Pieces)
    : mRows(false), mPixelBytes(0), mRowBytes(0), mCapacity(kWindow + kGathered), mAllocated(0) {
  mPieces = true;
  mOutStart = mOutSize = kPiecesHeader;
  takeBytes();
  mCapacity = mAllocated;  // the data do not depend on the room
  // The whole size is not known yet: the table has room for the most.
  takeByteStrings(kMaxPiecesBytes);
  takeScratch();
}

void RowDeflater::takeBytes() {
  if (tScratch.bytes != nullptr && tScratch.size >= mCapacity) {
    mBytes = std::move(tScratch.bytes);
    mAllocated = tScratch.size;
  } else {
    mBytes.reset(new uint8_t[mCapacity]);
    mAllocated = mCapacity;
  }
  mData = mBytes.get();
}

void RowDeflater::takeByteStrings(std::size_t size) {
  mStrings = std::move(tScratch.byteStrings);
  uint64_t base = tScratch.byteBase;
  if (mStrings.size() != std::size_t{1} << kHashBits || base + size + 1 > UINT32_MAX) {
    mStrings.assign(std::size_t{1} << kHashBits, 0);
    base = 0;
  }
  mStringBase = static_cast<uint32_t>(base);
}

std::vector<uint8_t> RowDeflater::takeOutput() {
  mOut.resize(mOutSize);
  std::vector<uint8_t> out = std::move(mOut);
  mOut = {};
  mOutStart = mOutSize = 0;
  return out;
}

void RowDeflater::addBytes(uint8_t const* data, std::size_t size) {
  if (size > kMaxPiecesBytes - (mBase + mFilled)) throw std::bad_alloc();
  while (size > 0) {
    if (mFilled == mCapacity) makeRoomForPieces();
    std::size_t const n = std::min(size, mCapacity - mFilled);
    std::memcpy(mBytes.get() + mFilled, data, n);
    mFilled += n;
    data += n;
    size -= n;
    deflateBytes();
  }
}

// Keeps the window behind the next byte to deflate and the open block's bytes (a block may
// still be stored), moving them to the front, or grows the buffer when they fill it.
void RowDeflater::makeRoomForPieces() {
  std::size_t const behind = mDeflated > kWindow ? mDeflated - kWindow : 0;
  std::size_t const keep = std::min(behind, static_cast<std::size_t>(mBlockStart - mBase));
  if (keep > 0) {
    std::memmove(mBytes.get(), mBytes.get() + keep, mFilled - keep);
    mBase += keep;
    mFilled -= keep;
    mDeflated -= keep;
  }
  if (mFilled > mCapacity / 2) {
    std::size_t const capacity = 2 * mCapacity;
    std::unique_ptr<uint8_t[]> larger(new uint8_t[capacity]);
    std::memcpy(larger.get(), mBytes.get(), mFilled);
    mBytes = std::move(larger);
    mCapacity = mAllocated = capacity;
  }
  mData = mBytes.get();
}

void RowDeflater::takeScratch() {
  // The thread's room is this deflater's now: another one made while it lives makes its own.
  mSymbols = std::move(tScratch.symbols);
  mSymbolRoom = std::exchange(tScratch.symbolRoom, 0);
  // A block ends once it holds kBlockSymbols; a step adds at most a zero run's repeats.
  std::size_t const room = kBlockSymbols + kMaxRunStep / kMaxMatch + 2;
  if (mSymbolRoom < room) {
    mSymbols.reset(new uint32_t[room]);
    mSymbolRoom = room;
  }
  mOut = std::move(tScratch.out);  // not cleared: only bytes written are read
}

RowDeflater::~RowDeflater() {
  if (mBytes != nullptr && mAllocated >= tScratch.size) {
    tScratch.bytes = std::move(mBytes);
    tScratch.size = mAllocated;
  }
  if (!mRows) {
    // A table whose positions would pass 32 bits is cleared by the next deflater.
    uint64_t const next = uint64_t{mStringBase} + mBase + mFilled + 1;
    tScratch.byteBase = next > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(next);
    tScratch.byteStrings = std::move(mStrings);
  } else if (mStrings.capacity() >= tScratch.strings.capacity()) {
    tScratch.strings = std::move(mStrings);
  }
  if (mSymbolRoom >= tScratch.symbolRoom) {
    tScratch.symbols = std::move(mSymbols);
    tScratch.symbolRoom = mSymbolRoom;
  }
  if (mOut.capacity() >= tScratch.out.capacity()) tScratch.out = std::move(mOut);
}

uint8_t* RowDeflater::nextRow() {
  if (mFilled + mRowBytes > mCapacity) slideWindow();
  return mBytes.get() + mFilled;
}

void RowDeflater::addRow() { mFilled += mRowBytes; }

void RowDeflater::finish(bool last) {
  mEnded = true;
  deflatePending();
  endBlock(last);
  if (!last) {
    putBits(0, 3);  // an empty stored block: not the last, then byte-aligned lengths 0 / 0xFFFF
    flushBits();
    putBits(0xFFFF0000u, 32);
  }
  flushBits();
}

inline void RowDeflater::putLiteral(uint8_t byte) {
  mSymbols[mSymbolCount++] = byte;
  ++mLiteralCounts[byte];
}

inline void RowDeflater::putMatch(std::size_t length, std::size_t distance) {
  mSymbols[mSymbolCount++] = static_cast<uint32_t>(distance << 8 | (length - 3));
  ++mLiteralCounts[257 + kLengths.code[length - 3]];
  ++mDistanceCounts[distanceCode(distance)];
}

// The rows' symbols: zero runs after a zero as repeats of the byte before, else the longest
// repeat at the pixel's, the last repeat's, the row's and the string table's distance, or a
// literal. The open block's symbol count, the last distance and the tables are kept in locals
// here (every position of a drawing comes through this loop) and handed back where a zero run
// or the block's end needs them.
void RowDeflater::deflatePending() {
  if (!mRows) {
    deflateBytes();
    return;
  }
  uint8_t const* const bytes = mData;
  uint32_t* const strings = mStrings.data();
  uint32_t* const symbols = mSymbols.get();
  uint32_t* const literalCounts = mLiteralCounts.data();
  uint32_t* const distanceCounts = mDistanceCounts.data();
  std::size_t const pixelBytes = mPixelBytes, rowBytes = mRowBytes;
  std::size_t lastDistance = mLastDistance;
  std::size_t count = mSymbolCount;
  uint64_t const base = mBase;
  std::size_t at = mDeflated;
  std::size_t const end = mFilled;
  while (at < end) {
    if (count >= kBlockSymbols) {
      mSymbolCount = count;
      mDeflated = at;
      endBlock(false);
      count = 0;
    }
    uint8_t const* const p = bytes + at;
    if (at > 0 && p[0] == 0 && p[-1] == 0) {
      std::size_t const run = zeroRun(p, std::min(end - at, kMaxRunStep));
      if (run >= kMinMatch) {
        mSymbolCount = count;
        putZeroRun(run);
        count = mSymbolCount;
        at += run;
        continue;
      }
    }
    std::size_t const available = end - at;
    if (available < kMinMatch) {
      symbols[count++] = *p;
      ++literalCounts[*p];
      ++at;
      continue;
    }
    uint64_t const position = base + at;
    std::size_t const limit = std::min(available, kMaxMatch);
    std::size_t best = kMinMatch - 1, bestDistance = 0;
    uint64_t const reach = std::min<uint64_t>(position, kWindow);
    uint32_t const first = load32(p);
    auto const consider = [&](uint64_t distance) {
      if (distance - 1 >= reach) return;  // none, before the data or out of the window
      uint8_t const* const q = p - distance;
      // Most candidates fail at once: test their first bytes, and the byte that would have
      // to match for a longer repeat than the best so far, before measuring.
      if (load32(q) != first || (best >= kMinMatch && (best >= limit || q[best] != p[best]))) return;
      // The first four bytes are known to match.
      std::size_t const length = kMinMatch + matchLength(p + kMinMatch, q + kMinMatch, limit - kMinMatch);
      if (length > best) {
        best = length;
        bestDistance = static_cast<std::size_t>(distance);
      }
    };
    consider(pixelBytes);
    if (lastDistance != pixelBytes) consider(lastDistance);
    if (rowBytes != pixelBytes && rowBytes != lastDistance) consider(rowBytes);
    uint32_t* const slot = strings + hashOf(first);
    uint32_t const entered = *slot;
    *slot = static_cast<uint32_t>(position + 1);
    if (entered != 0) {
      uint64_t const distance = position + 1 - entered;
      if (distance != pixelBytes && distance != lastDistance && distance != rowBytes) consider(distance);
    }
    if (bestDistance == 0) {
      symbols[count++] = *p;
      ++literalCounts[*p];
      ++at;
      continue;
    }
    symbols[count++] = static_cast<uint32_t>(bestDistance << 8 | (best - 3));
    ++literalCounts[257 + kLengths.code[best - 3]];
    ++distanceCounts[distanceCode(bestDistance)];
    lastDistance = bestDistance;
    // The strings inside a repeat are not entered: on a chart's rows the file was no smaller
    // with them, and the search did more work.
    at += best;
  }
  mSymbolCount = count;
  mLastDistance = lastDistance;
  mDeflated = at;
}

// General bytes (held whole, from position 0, or in pieces from position mBase): greedy
// repeats at the string table's candidate. (On page texts, also trying the last distance or
// entering the strings inside repeats made the data no smaller, for more work.) Until the
// last piece has come, a position is only deflated once a longest repeat from it has come
// too, so that each finds the repeat it would find in the whole data.
void RowDeflater::deflateBytes() {
  uint8_t const* const bytes = mData;
  uint32_t* const strings = mStrings.data();
  // The open block's symbols and counts are kept in locals here and handed back before the
  // block ends.
  uint32_t* const symbols = mSymbols.get();
  uint32_t* const literalCounts = mLiteralCounts.data();
  uint32_t* const distanceCounts = mDistanceCounts.data();
  std::size_t count = mSymbolCount;
  std::size_t at = mDeflated;
  std::size_t const end = mFilled;
  bool const more = mPieces && !mEnded;
  std::size_t const ahead = more ? kMaxMatch : kMinMatch;
  // Where the last four-byte string starts (none when fewer bytes than that), or the last
  // longest repeat while more bytes are to come.
  std::size_t const lastStart = end >= ahead ? end - ahead : 0;
  uint32_t const position = mStringBase + static_cast<uint32_t>(mBase) + 1;  // of bytes[0], plus 1
  while (end >= ahead && at <= lastStart) {
    if (count >= kBlockSymbols) {
      mSymbolCount = count;
      mDeflated = at;
      endBlock(false);
      count = 0;
    }
    uint8_t const* const p = bytes + at;
    uint32_t const first = load32(p);
    uint32_t* const slot = strings + hashOf(first);
    uint32_t const here = static_cast<uint32_t>(position + at);
    std::size_t const distance = static_cast<uint32_t>(here - *slot);  // beyond the reach when none
    *slot = here;
    if (distance - 1 >= std::min(static_cast<std::size_t>(mBase) + at, kWindow) || load32(p - distance) != first) {
      symbols[count++] = *p;
      ++literalCounts[*p];
      ++at;
      continue;
    }
    std::size_t const length = kMinMatch + matchLength(p + kMinMatch, p + kMinMatch - distance,
                                                      std::min(end - at, kMaxMatch) - kMinMatch);
    symbols[count++] = static_cast<uint32_t>(distance << 8 | (length - 3));
    ++literalCounts[257 + kLengths.code[length - 3]];
    ++distanceCounts[distanceCode(distance)];
    at += length;
  }
  for (; !more && at < end; ++at) {
    symbols[count++] = bytes[at];
    ++literalCounts[bytes[at]];
  }
  mSymbolCount = count;
  mDeflated = at;
}

// A run of zeros after a zero: repeats of the byte before.
void RowDeflater::putZeroRun(std::size_t length) {
  while (length >= 3) {
    std::size_t step = std::min(length, kMaxMatch);
    if (length - step > 0 && length - step < 3) step -= 3;  // leave a repeat, not a stray byte or two
    putMatch(step, 1);
    length -= step;
  }
  for (; length > 0; --length) putLiteral(0);
}

void RowDeflater::slideWindow() {
  deflatePending();
  uint64_t const newBase = mBase + mFilled - kWindow;
  uint64_t const size = mBase + mDeflated - mBlockStart;
  // Where repeats cover more than two bytes per symbol, the block is clearly no candidate.
  if (mBlockStart < newBase && mSymbolCount != 0 && mSymbolCount * 2 >= size) {
    // The block's bytes are about to leave: if they compress no better than they are,
    // store them now, as they could not be stored later.
    BlockCodes codes;
    mLiteralCounts[kEndOfBlock] = 1;
    codes.choose(mLiteralCounts, mDistanceCounts);
    if ((size + 5 * (size / kMaxStored + 1)) * 8 <= codes.bits) endBlock(false);
  }
  std::memmove(mBytes.get(), mBytes.get() + mFilled - kWindow, kWindow);
  mBase = newBase;
  mFilled = mDeflated = kWindow;
}

void RowDeflater::endBlock(bool last) {
  if (mSymbolCount == 0 && !last) return;
  mLiteralCounts[kEndOfBlock] = 1;
  BlockCodes codes;
  codes.choose(mLiteralCounts, mDistanceCounts);
  uint64_t const end = mBase + mDeflated;
  uint64_t const size = end - mBlockStart;
  bool const bytesHeld = mBlockStart >= mBase;
  if (bytesHeld && (size + 5 * (size / kMaxStored + 1)) * 8 + 7 < codes.bits)
    writeStored(last);
  else
    writeCoded(codes, last);
  mSymbolCount = 0;
  mLiteralCounts.fill(0);
  mDistanceCounts.fill(0);
  mBlockStart = end;
}

void RowDeflater::writeStored(bool last) {
  uint8_t const* data = mData + (mBlockStart - mBase);
  std::size_t size = static_cast<std::size_t>(mBase + mDeflated - mBlockStart);
  do {
    std::size_t const n = std::min(size, kMaxStored);
    size -= n;
    putBits(last && size == 0 ? 1 : 0, 3);
    flushBits();
    reserveOutput(n + 4);
    uint8_t* const at = mOut.data() + mOutSize;
    at[0] = static_cast<uint8_t>(n);
    at[1] = static_cast<uint8_t>(n >> 8);
    at[2] = static_cast<uint8_t>(~n);
    at[3] = static_cast<uint8_t>(~n >> 8);
    std::memcpy(at + 4, data, n);
    mOutSize += n + 4;
    data += n;
  } while (size > 0);
}

namespace {

// Bits go out first bit first, four bytes at a time; the writer holds fewer than 32, so a
// put takes up to 32.
struct BitSink {
  uint8_t* at;
  uint64_t buffer;
  unsigned count;

  void put(uint64_t bits, unsigned n) {
    buffer |= bits << count;
    count += n;
    if (count >= 32) {
      uint32_t little = static_cast<uint32_t>(buffer);
      if constexpr (std::endian::native == std::endian::big) little = __builtin_bswap32(little);
      std::memcpy(at, &little, 4);
      at += 4;
      buffer >>= 32;
      count -= 32;
    }
  }
};

}  // namespace

void RowDeflater::writeCoded(BlockCodes const& codes, bool last) {
  reserveOutput(static_cast<std::size_t>(codes.bits / 8) + 16);
  // Kept in locals: the bytes written could otherwise alias the writer's own state.
  BitSink sink{mOut.data() + mOutSize, mBitBuffer, mBitCount};
  sink.put(last ? 1 : 0, 1);
  sink.put(codes.fixed ? 1 : 2, 2);
  if (!codes.fixed) {
    sink.put(codes.literalCount - 257, 5);
    sink.put(codes.distanceCount - 1, 5);
    sink.put(codes.lengthCodeCount - 4, 4);
    for (unsigned i = 0; i < codes.lengthCodeCount; ++i) sink.put(codes.lengthCodeLengths[kLengthCodeOrder[i]], 3);
    for (std::size_t i = 0; i < codes.lengthSymbolCount; ++i) {
      unsigned const symbol = codes.lengthSymbols[i] & 0xFF;
      unsigned const extra = codes.lengthSymbols[i] >> 8;
      Code const code = codes.lengthCodes[symbol];
      unsigned const extraBits = symbol == 16 ? 2 : symbol == 17 ? 3 : symbol == 18 ? 7 : 0;
      sink.put(code.bits | (uint64_t{extra} << code.length), code.length + extraBits);
    }
  }
  // Each length as its code followed by its extra bits, the count of bits in the top byte.
  std::array<uint32_t, 256> lengthBits;
  for (std::size_t n = 0; n < 256; ++n) {
    unsigned const k = kLengths.code[n];
    Code const code = codes.literals[257 + k];
    lengthBits[n] = (code.bits | (static_cast<uint32_t>(n + 3 - kLengths.base[k]) << code.length)) |
                    static_cast<uint32_t>(code.length + kLengths.extra[k]) << 24;
  }
  for (uint32_t const symbol : std::span(mSymbols.get(), mSymbolCount)) {
    if (symbol < 256) {
      Code const code = codes.literals[symbol];
      sink.put(code.bits, code.length);
      continue;
    }
    uint32_t const length = lengthBits[symbol & 0xFF];
    sink.put(length & 0xFFFFFF, length >> 24);
    std::size_t const distance = symbol >> 8;
    unsigned const k = distanceCode(distance);
    Code const code = codes.distances[k];
    sink.put(code.bits | (uint64_t{distance - kDistances.base[k]} << code.length), code.length + kDistances.extra[k]);
  }
  Code const end = codes.literals[kEndOfBlock];
  sink.put(end.bits, end.length);
  mOutSize = static_cast<std::size_t>(sink.at - mOut.data());
  mBitBuffer = sink.buffer;
  mBitCount = sink.count;
}

// The room grows by doubling, but only a step beyond the bytes to come is cleared: the rest of
// the room is left untouched, so a large page's content takes memory as its data come, not
// twice that, and a growth copies only the data.
void RowDeflater::reserveOutput(std::size_t bytes) {
  std::size_t const needed = mOutSize + bytes;
  if (mOut.size() >= needed) return;
  if (mOut.capacity() < needed) mOut.reserve(std::max(mOut.capacity() * 2, needed));
  mOut.resize(std::min(mOut.capacity(), needed + kOutputStep));
}

void RowDeflater::reserveOutputRoom(std::size_t bytes) {
  try {
    if (mOut.capacity() < mOutSize + bytes) mOut.reserve(mOutSize + bytes);
  } catch (std::bad_alloc const&) {
  }
}

void RowDeflater::putBits(uint64_t bits, unsigned count) {
  reserveOutput(8);
  BitSink sink{mOut.data() + mOutSize, mBitBuffer, mBitCount};
  sink.put(bits, count);
  mOutSize = static_cast<std::size_t>(sink.at - mOut.data());
  mBitBuffer = sink.buffer;
  mBitCount = sink.count;
}

// Writes out the bits held, the last byte padded with zeros.
void RowDeflater::flushBits() {
  reserveOutput(8);
  for (; mBitCount > 0; mBitCount = mBitCount > 8 ? mBitCount - 8 : 0) {
    mOut[mOutSize++] = static_cast<uint8_t>(mBitBuffer);
    mBitBuffer >>= 8;
  }
  mBitBuffer = 0;
}


}  // namespace zkplatform::detail
