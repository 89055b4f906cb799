#include "pdf_oplog.h"

#include <zkplatform/imageio.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include "workers.h"

#include <sys/mman.h>
#include <unistd.h>

namespace zkplatform {

PdfOpLog::PdfOpLog() : mContent(static_cast<char*>(std::malloc(16 * 1024))), mCapacity(16 * 1024) {
  if (!mContent) throw std::bad_alloc();
}

void PdfOpLog::markIncomplete() {
  mComplete = false;
  // Nothing of it will be written: give the memory back now.
  mContent.reset();
  mSize = mCapacity = 0;
  mOpenText = kNoText;
  mLastPath = LastPath();
  mKeptTexts = {};
  mSaved.clear();
  mRuns.clear();
  mFaces.clear();
}

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The fixed-point text of value rounded to the given decimals, written without the library's
// general conversion where one multiplication decides the rounding beyond doubt: the scaled
// value is then exact to far less than the margin kept from a half. Returns the end of the
// text, or null when the caller must convert the long way.
char* quickFixed(char* buffer, double value, int decimals) {
  static constexpr double kScales[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  static constexpr long long kUnits[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  // Below 1e6 the scaled value stays under 2^40, where a double is exact to 2^-12.
  if (decimals < 0 || decimals > 6 || !(std::fabs(value) < 1e6)) return nullptr;
  double const magnitude = std::fabs(value) * kScales[decimals];
  long long units = static_cast<long long>(magnitude + 0.5);
  double const up = static_cast<double>(units) - magnitude;
  if (std::fabs(up - 0.5) < 1e-3) {
    // Close to a half only a product without rounding error is sure: it is an exact tie,
    // which goes to the even neighbour as in the library's conversion.
    if (std::fma(std::fabs(value), kScales[decimals], -magnitude) != 0.0) return nullptr;
    if (up == 0.5 && units % 2 != 0) --units;
  }
  long long const whole = units / kUnits[decimals];
  long long fraction = units % kUnits[decimals];
  char* at = buffer;
  if (units != 0 && value < 0.0) *at++ = '-';  // a value that rounds to zero is written "0"
  at = std::to_chars(at, buffer + 32, whole).ptr;
  if (fraction != 0) {
    *at++ = '.';
    char* const last = at + decimals;
    char* p = last;
    for (; p - at >= 2; fraction /= 100) {
      p -= 2;
      std::memcpy(p, kDigitPairs + 2 * (fraction % 100), 2);
    }
    if (p != at) *--p = static_cast<char>('0' + fraction % 10);
    at = last;
    while (at[-1] == '0') --at;  // trailing zeros are dropped; the fraction has a digit not 0
  }
  return at;
}

// The number's text in buffer (at least 64 bytes); returns its end, or null when it has none.
// Kept out of line: the device coordinates' short way then needs no registers saved.
[[gnu::noinline]] char* formatNumber(char* buffer, double value, int decimals) {
  // Beyond this a viewer has no use for a number, and fixed point would not fit the buffer.
  constexpr double kLargest = 1e12;
  if (!std::isfinite(value)) value = 0.0;
  value = std::clamp(value, -kLargest, kLargest);
  // The nearest whole number, or one of two equally near: either is far from value then.
  long long const whole = static_cast<long long>(value + (value < 0.0 ? -0.5 : 0.5));
  if (std::fabs(value - static_cast<double>(whole)) < 0.5e-6) return std::to_chars(buffer, buffer + 64, whole).ptr;
  if (char* quick = quickFixed(buffer, value, decimals)) return quick;
  std::to_chars_result const r = std::to_chars(buffer, buffer + 64, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return nullptr;
  char* end = r.ptr;
  while (decimals > 0 && end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {  // "-0.0000001"
    buffer[0] = '0';
    end = buffer + 1;
  }
  return end;
}

[[gnu::always_inline]] inline char* putPair(char* at, std::uint32_t pair) {
  std::memcpy(at, kDigitPairs + 2 * pair, 2);
  return at + 2;
}

// The digits of the values below 1000, most of a page's coordinates' whole parts, made at
// compile time.
struct WholeText {
  char text[3];
  std::uint8_t size;
};

constexpr std::array<WholeText, 1000> makeWholeTexts() {
  std::array<WholeText, 1000> table{};
  for (std::uint32_t v = 0; v < 1000; ++v) {
    WholeText& t = table[v];
    t.size = v < 10 ? 1 : v < 100 ? 2 : 3;
    for (std::uint32_t i = t.size, rest = v; i > 0; --i, rest /= 10) t.text[i - 1] = static_cast<char>('0' + rest % 10);
  }
  return table;
}

constexpr std::array<WholeText, 1000> kWholeTexts = makeWholeTexts();

// The digits of a value below 10^6. Below 1000 all three bytes of its text are copied: what
// lies past the digits, every caller writes over.
char* putWhole(char* at, std::uint32_t value) {
  if (value < 1000) {
    std::memcpy(at, kWholeTexts[value].text, sizeof kWholeTexts[value].text);
    return at + kWholeTexts[value].size;
  }
  std::uint32_t const low = value % 100;
  value /= 100;
  if (value < 100)
    at = putPair(at, value);
  else if (value < 1000)
    at = putPair(putWhole(at, value / 100), value % 100);
  else
    at = putPair(putPair(at, value / 100), value % 100);
  return putPair(at, low);
}

// Most of a page's numbers are the library's device coordinates: whole multiples of 1/256.
// Their six-decimal text follows from integers alone: the fraction in 1/256 is
// fraction * 15625 / 4 millionths, whose remainder in quarters decides the rounding (a half
// goes to the even neighbour, as in the general conversion). The 256 fractions' texts are
// made once, at compile time.
struct FractionText {
  char text[8];       // "." and up to six digits, trailing zeros dropped
  std::uint8_t size;  // 0 for the fraction 0: no text
};

constexpr std::array<FractionText, 256> makeFractionTexts() {
  std::array<FractionText, 256> table{};
  for (std::uint32_t f = 1; f < 256; ++f) {
    std::uint32_t const quarters = f * 15625u;
    std::uint32_t millionths = quarters >> 2;
    std::uint32_t const rest = quarters & 3u;
    if (rest == 3 || (rest == 2 && (millionths & 1u) != 0)) ++millionths;  // below 10^6: no carry
    FractionText& t = table[f];
    t.text[0] = '.';
    for (int i = 6; i >= 1; --i, millionths /= 10) t.text[i] = static_cast<char>('0' + millionths % 10);
    std::uint8_t size = 7;
    while (t.text[size - 1] == '0') --size;
    t.size = size;
  }
  return table;
}

constexpr std::array<FractionText, 256> kFractionTexts = makeFractionTexts();

// A device coordinate of whole steps of 1/256 below 10^6 in magnitude.
char* putDeviceSteps(char* at, std::int32_t steps) {
  std::uint32_t const magnitude = steps < 0 ? 0u - static_cast<std::uint32_t>(steps) : static_cast<std::uint32_t>(steps);
  if (steps < 0) *at++ = '-';
  at = putWhole(at, magnitude >> 8);
  // All eight bytes are copied: the caller's room holds them, and what lies past the
  // fraction's text is written over or left outside the content.
  FractionText const& fraction = kFractionTexts[magnitude & 255u];
  std::memcpy(at, fraction.text, sizeof fraction.text);
  return at + fraction.size;
}

// Returns null for values that are not device coordinates below 10^6.
char* deviceCoordinate(char* at, double value) {
  double const scaled = value * 256.0;  // exact: a power of two
  if (!(std::fabs(scaled) < 256e6)) return nullptr;
  auto const steps = static_cast<std::int32_t>(scaled);
  if (static_cast<double>(steps) != scaled) return nullptr;
  return putDeviceSteps(at, steps);
}

// The number's text and a space at `at`, which has room for kNumberRoom bytes; returns the end.
constexpr std::size_t kNumberRoom = 65;
char* putNumber(char* at, double value, int decimals) {
  char* end = decimals == 6 ? deviceCoordinate(at, value) : nullptr;
  if (end == nullptr) end = formatNumber(at, value, decimals);
  if (end == nullptr) end = at;
  *end++ = ' ';
  return end;
}

// The values, each followed by a space, then op, at `at` (room for kNumberRoom bytes a value
// and op); returns the end.
char* putNumbers(char* at, std::initializer_list<double> values, std::string_view op) {
  for (double v : values) at = putNumber(at, v, 6);
  std::memcpy(at, op.data(), op.size());
  return at + op.size();
}

// A point's coordinate as the records keep it, in steps of 1/256 (as every point's is that was
// a device coordinate): the text and space putNumber gives its value, without its value.
char* putPointNumber(char* at, std::int64_t steps) {
  constexpr std::int64_t kBeyond = 256000000;  // deviceCoordinate's range
  if (steps <= -kBeyond || steps >= kBeyond) return putNumber(at, static_cast<double>(steps) / 256.0, 6);
  at = putDeviceSteps(at, static_cast<std::int32_t>(steps));
  *at++ = ' ';
  return at;
}

}  // namespace

void PdfOpLog::appendNumber(std::string& out, double value, int decimals) {
  char buffer[65];
  char* const end = putNumber(buffer, value, decimals);
  out.append(buffer, static_cast<std::size_t>(end - 1 - buffer));
}

char* PdfOpLog::grow(std::size_t count) {
  std::size_t const capacity = std::max(2 * mCapacity, mSize + count + 4096);
  char* larger = static_cast<char*>(std::realloc(mContent.get(), capacity));
  if (larger == nullptr) throw std::bad_alloc();
  mContent.release();
  mContent.reset(larger);
  mCapacity = capacity;
  return mContent.get() + mSize;
}

std::vector<std::uint8_t> PdfOpLog::giveDeflated() {
  mContentGiven = true;
  return std::exchange(mDeflated, {});
}

namespace {

// Gives the whole pages inside [from, to) back to the system, which reads them as zeros
// afterwards; answers where the pages given back end (from when there were none).
char* givePagesBack(char* from, char* to) {
  static std::uintptr_t const page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (page == 0) return from;
  std::uintptr_t const first = (reinterpret_cast<std::uintptr_t>(from) + page - 1) & ~(page - 1);
  std::uintptr_t const last = reinterpret_cast<std::uintptr_t>(to) & ~(page - 1);
  if (last <= first) return from;
  madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
  return from + (last - reinterpret_cast<std::uintptr_t>(from));
}

}  // namespace

void PdfOpLog::noteReferenceInNewStretch(std::size_t stretch, std::size_t target) {
  mEarliestReferred.resize(stretch + 1, SIZE_MAX);
  mEarliestReferred[stretch] = target;
}

void PdfOpLog::keepDeflated(std::vector<std::uint8_t> deflated) {
  mDeflated = std::move(deflated);
  mKeptDeflated = true;
  mContent.reset();
  mSize = mCapacity = 0;
  mOpenText = kNoText;
  mLastPath = LastPath();
  mKeptTexts = {};
  mRuns.clear();
}

void PdfOpLog::putInRecords(std::string_view text) {
  while (!text.empty()) {
    std::size_t held = 0;
    if (mOpenText != kNoText) held = static_cast<std::uint8_t>(mContent.get()[mOpenText]) + std::size_t{1};
    if (mOpenText == kNoText || held == kMaxTextRecord) {
      std::size_t const n = std::min(text.size(), kMaxTextRecord);
      char* const at = room(1 + n);
      at[0] = static_cast<char>(n - 1);
      std::memcpy(at + 1, text.data(), n);
      mOpenText = mSize;
      mSize += 1 + n;
      text.remove_prefix(n);
      continue;
    }
    std::size_t const n = std::min(text.size(), kMaxTextRecord - held);
    std::memcpy(room(n), text.data(), n);
    mContent.get()[mOpenText] = static_cast<char>(held + n - 1);
    mSize += n;
    text.remove_prefix(n);
  }
}

void PdfOpLog::number(double v, int decimals) {
  char text[kNumberRoom];
  put({text, static_cast<std::size_t>(putNumber(text, v, decimals) - text)});
}

void PdfOpLog::numbers(std::initializer_list<double> values, std::string_view op) {
  char text[6 * kNumberRoom + 8];
  if (values.size() > 6 || op.size() > 8) {
    for (double v : values) number(v);
    put(op);
    return;
  }
  put({text, static_cast<std::size_t>(putNumbers(text, values, op) - text)});
}

namespace {

constexpr std::string_view kPointOperators[] = {"m ", "l ", "c "};

// The coordinate in 1/256 when it is a device coordinate that the text writes exactly so
// (deviceCoordinate), else false.
bool deviceSteps(double value, std::int32_t& steps) {
  double const scaled = value * 256.0;
  if (!(std::fabs(scaled) < 256e6)) return false;
  steps = static_cast<std::int32_t>(scaled);
  return static_cast<double>(steps) == scaled;
}

char* putVarint(char* at, std::int64_t change) {
  auto v = static_cast<std::uint64_t>((change << 1) ^ (change >> 63));
  while (v >= 0x80) {
    *at++ = static_cast<char>(v | 0x80);
    v >>= 7;
  }
  *at++ = static_cast<char>(v);
  return at;
}

inline std::int64_t readVarint(unsigned char const*& at) {
  std::uint64_t v = *at++;
  if (v >= 0x80) {
    v &= 0x7F;
    for (unsigned shift = 7;; shift += 7) {
      unsigned char const b = *at++;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (b < 0x80) break;
    }
  }
  return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

// The content's one deflate stream, fed in the order its pieces are handed over, by whichever
// thread is free: the reading's own between its stretches until a kept thread has begun, then
// the kept thread while the reading goes on (the reading deflates too when it has no room left
// for the next stretch). The same pieces in the same order make the same stream.
class ContentDeflate : public detail::AsideWork {
 public:
  // outputHint: about how large the stream will be, its room made here.
  ContentDeflate(std::size_t roomSize, std::size_t outputHint) : mRoomSize(roomSize) {
    makeRoom();
    mStream.reserve(outputHint);
  }
  // A stretch's room, none of whose bytes are still to be deflated. Rooms beyond the first are
  // made only while the kept thread deflates (else each stretch is deflated as it is handed).
  char* room() {
    std::unique_lock<std::mutex> lock(mMutex);
    while (mFreeCount == 0) {
      if (mHelped && mMade < kRooms) {
        try {
          makeRoom();
          break;
        } catch (std::bad_alloc const&) {
          mMade = kRooms;  // the rooms made will do
        }
      }
      if (!deflateNext(lock)) mChanged.wait(lock);
    }
    mCurrent = mFree[--mFreeCount];
    return mRooms[mCurrent].get();
  }
  // The stream's next bytes: the room last taken (given back once they are deflated) or bytes
  // that stay where they are until finish().
  void hand(char const* bytes, std::size_t size, bool inRoom) {
    std::unique_lock<std::mutex> lock(mMutex);
    while (mCount == kPieces)
      if (!deflateNext(lock)) mChanged.wait(lock);
    mPieces[(mFirst + mCount++) % kPieces] = {bytes, size, inRoom ? mCurrent : kNoRoom};
    if (!mHelped) {
      while (deflateNext(lock)) {
      }
    } else {
      mChanged.notify_all();
    }
  }
  // Every piece deflated, and the kept thread out of it: false where memory ran out.
  bool finish(std::vector<std::uint8_t>& out) {
    {
      std::unique_lock<std::mutex> lock(mMutex);
      mHanded = true;
      mChanged.notify_all();
      while (mCount > 0 || mBusy)
        if (!deflateNext(lock)) mChanged.wait(lock);
    }
    AsideWork::finish();
    return mOk && mStream.finish(out) == kImageOk;
  }

 protected:
  void run() override {
    std::unique_lock<std::mutex> lock(mMutex);
    mHelped = true;
    while (!mHanded || mCount > 0)
      if (!deflateNext(lock)) mChanged.wait(lock);
  }

 private:
  static constexpr std::size_t kRooms = 4, kPieces = 64, kNoRoom = kRooms;
  struct Piece {
    char const* bytes;
    std::size_t size;
    std::size_t room;
  };
  void makeRoom() {
    mRooms[mMade].reset(new char[mRoomSize]);
    mFree[mFreeCount++] = mMade++;
  }
  // Deflates the first piece unless another thread is deflating one or none is waiting.
  bool deflateNext(std::unique_lock<std::mutex>& lock) {
    if (mBusy || mCount == 0) return false;
    Piece const piece = mPieces[mFirst];
    mFirst = (mFirst + 1) % kPieces;
    --mCount;
    mBusy = true;
    lock.unlock();
    bool const ok = mStream.add(reinterpret_cast<std::uint8_t const*>(piece.bytes), piece.size) == kImageOk;
    lock.lock();
    mOk = mOk && ok;
    if (piece.room != kNoRoom) mFree[mFreeCount++] = piece.room;
    mBusy = false;
    mChanged.notify_all();
    return true;
  }

  ZlibPieces mStream;
  std::size_t const mRoomSize;
  std::array<std::unique_ptr<char[]>, kRooms> mRooms;
  std::size_t mMade = 0;
  std::mutex mMutex;
  std::condition_variable mChanged;
  std::array<Piece, kPieces> mPieces{};
  std::size_t mFirst = 0, mCount = 0;
  std::array<std::size_t, kRooms> mFree{};
  std::size_t mFreeCount = 0, mCurrent = kNoRoom;
  bool mBusy = false, mHelped = false, mHanded = false, mOk = true;
};

}  // namespace

void PdfOpLog::endText() {
  if (mOpenText == kNoText) return;
  std::size_t const open = std::exchange(mOpenText, kNoText);
  // A glyph run's text goes in after the record: its place must stay where it is.
  if (!mRuns.empty() && mRuns.back().offset > open) return;
  char const* const content = mContent.get();
  std::size_t const size = mSize - open;
  // Texts come round in the order they came before: the look begins after the last one found.
  for (std::size_t k = 0; k < kKeptTexts; ++k) {
    std::size_t const slot = (mNextKeptLook + k) % kKeptTexts;
    std::size_t const kept = mKeptTexts[slot];
    // A text ended far back is written anew (and kept in its place): the records behind the
    // reading are given back as they are read, all but what later records refer to.
    if (kept == 0 || open - (kept - 1) > kReadStretch || content[kept - 1] != content[open] ||
        std::memcmp(content + kept - 1, content + open, size) != 0)
      continue;
    mNextKeptLook = (slot + 1) % kKeptTexts;
    mSize = open;
    noteReference(kept - 1);
    char* const start = room(11);
    start[0] = static_cast<char>(0x80 | kTextAgain);
    mSize += static_cast<std::size_t>(putVarint(start + 1, static_cast<std::int64_t>(open - (kept - 1))) - start);
    return;
  }
  mKeptTexts[mNextKeptText] = open + 1;
  mNextKeptText = (mNextKeptText + 1) % kKeptTexts;
}

void PdfOpLog::point(PointKind kind, double x, double y) {
  std::int32_t sx, sy;
  if (!deviceSteps(x, sx) || !deviceSteps(y, sy)) {
    if (kind == kMoveTo) mOutlineKnown = false;
    return numbers({x, y}, kPointOperators[kind]);
  }
  endText();
  // A change takes at most 5 bytes: coordinates stay below 2^28 in 1/256.
  char* const start = room(11);
  start[0] = static_cast<char>(0x80 | kind);
  char* at = putVarint(putVarint(start + 1, sx - mLastX), sy - mLastY);
  mLastX = sx;
  mLastY = sy;
  if (kind == kMoveTo) {
    mOutlineX = sx;
    mOutlineY = sy;
    mOutlineKnown = true;
  }
  mSize += static_cast<std::size_t>(at - start);
}

bool PdfOpLog::closeBack(double x, double y) {
  std::int32_t sx, sy;
  if (!mOutlineKnown || !deviceSteps(x, sx) || !deviceSteps(y, sy) || sx != mOutlineX || sy != mOutlineY)
    return false;
  endText();
  *room(1) = static_cast<char>(0x80 | kCloseBack);
  ++mSize;
  ++mCloseBacks;
  mLastX = sx;
  mLastY = sy;
  return true;
}

void PdfOpLog::curve(double const (&xy)[6]) {
  std::int32_t steps[6];
  for (int i = 0; i < 6; ++i)
    if (!deviceSteps(xy[i], steps[i])) return numbers({xy[0], xy[1], xy[2], xy[3], xy[4], xy[5]}, "c ");
  endText();
  char* const start = room(31);
  start[0] = static_cast<char>(0x80 | kCurveTo);
  char* at = start + 1;
  for (int i = 0; i < 6; i += 2) {
    at = putVarint(putVarint(at, steps[i] - mLastX), steps[i + 1] - mLastY);
    mLastX = steps[i];
    mLastY = steps[i + 1];
  }
  mSize += static_cast<std::size_t>(at - start);
}

bool PdfOpLog::deflateContent(std::vector<std::string> const& texts, std::vector<std::uint8_t>& out) {
  out.clear();
  if (mContentRead || mKeptDeflated || mContentGiven || texts.size() != mRuns.size()) return false;
  mContentRead = true;
  // What no record from a stretch on refers back to, for each stretch; the pages below both
  // that and the reading's place are given back as the reading passes each stretch.
  std::vector<std::size_t> keptFrom(mEarliestReferred);
  for (std::size_t i = keptFrom.size(); i-- > 1;) keptFrom[i - 1] = std::min(keptFrom[i - 1], keptFrom[i]);
  // The text is read back a stretch at a time and deflated as it comes, on a kept thread once
  // one is free (nothing below throws: the kept thread is sure to be let go by finish).
  constexpr std::size_t kStretch = 64 * 1024;
  // A page's deflated content is about as large as its records, at most half as large again,
  // a close going back to its outline's start counted as the records it stands for (a page of
  // circles deflates to more than its records otherwise, and its room would be made again).
  std::size_t const records = mSize + kCloseBackStandsFor * mCloseBacks;
  auto const deflate =
      std::make_shared<ContentDeflate>(kStretch + 6 * kNumberRoom + kMaxTextRecord, records + records / 2 + 4096);
  detail::runAside(deflate, std::min(detail::usableProcessors() - 1, 1u));
  char* text = deflate->room();
  std::size_t held = 0;
  // A stretch handed over, and the next one begun in a room of its own.
  auto handStretch = [&] {
    if (held == 0) return;
    deflate->hand(text, held, true);
    text = deflate->room();
    held = 0;
  };
  auto const* const content = reinterpret_cast<unsigned char const*>(mContent.get());
  unsigned char const* at = content;
  unsigned char const* const end = content + mSize;
  std::size_t run = 0;
  auto offsetOf = [this](std::size_t i) { return i < mRuns.size() ? mRuns[i].offset : SIZE_MAX; };
  std::size_t nextRun = offsetOf(0);
  std::int64_t x = 0, y = 0;
  std::int64_t outlineX = 0, outlineY = 0;  // the last move read, which a close goes back to
  char* givenBack = mContent.get();
  std::size_t nextGiveBack = kReadStretch;
  auto giveBackRead = [&](std::size_t read) {
    std::size_t const stretch = read / kReadStretch;
    std::size_t const keep = stretch < keptFrom.size() ? std::min(read, keptFrom[stretch]) : read;
    if (mContent.get() + keep > givenBack) givenBack = givePagesBack(givenBack, mContent.get() + keep);
  };
  // One record of text or points at `at`, its text added to the stretch.
  auto readRecord = [&](unsigned char const*& from) {
    unsigned char const* const record = from;
    unsigned head = *from++;
    unsigned char const* textAt = from;
    if (head == (0x80 | kTextAgain)) {
      // The text record referred to, read in place; the reference's own bytes are passed.
      textAt = record - static_cast<std::size_t>(readVarint(from)) + 1;
      head = textAt[-1];
    }
    if (head < 0x80) {
      std::size_t const n = head + std::size_t{1};
      // In whole 16-byte pieces where the content holds them (records are short): fixed copies,
      // not a call.
      if (end - textAt >= static_cast<std::ptrdiff_t>(kMaxTextRecord))
        for (std::size_t k = 0; k < n; k += 16) std::memcpy(text + held + k, textAt + k, 16);
      else
        std::memcpy(text + held, textAt, n);
      held += n;
      if (textAt == from) from += n;
    } else if (head == (0x80 | kCloseBack)) {
      char* w = text + held;
      *w++ = 'h';
      *w++ = ' ';
      x = outlineX;
      y = outlineY;
      w = putPointNumber(putPointNumber(w, x), y);
      std::string_view const op = kPointOperators[kMoveTo];
      std::memcpy(w, op.data(), op.size());
      held = static_cast<std::size_t>(w + op.size() - text);
    } else {
      auto const kind = static_cast<PointKind>(head & 0x7F);
      char* w = text + held;
      for (int i = kind == kCurveTo ? 3 : 1; i > 0; --i) {
        x += readVarint(from);
        y += readVarint(from);
        w = putPointNumber(w, x);
        w = putPointNumber(w, y);
      }
      std::string_view const op = kPointOperators[kind];
      std::memcpy(w, op.data(), op.size());
      held = static_cast<std::size_t>(w + op.size() - text);
      if (kind == kMoveTo) {
        outlineX = x;
        outlineY = y;
      }
    }
    if (held >= kStretch) handStretch();
  };
  for (;;) {
    for (; nextRun == static_cast<std::size_t>(at - content); nextRun = offsetOf(++run)) {
      handStretch();
      deflate->hand(texts[run].data(), texts[run].size(), false);
    }
    if (at == end) break;
    if (static_cast<std::size_t>(at - content) >= nextGiveBack) {
      giveBackRead(static_cast<std::size_t>(at - content));
      nextGiveBack += kReadStretch;
    }
    if (*at != (0x80 | kPathAgain)) {
      readRecord(at);
      continue;
    }
    // The records of the path referred to, read again from the point they were written from.
    unsigned char const* const record = at++;
    auto const back = static_cast<std::size_t>(readVarint(at));
    auto const size = static_cast<std::size_t>(readVarint(at));
    x = readVarint(at);
    y = readVarint(at);
    unsigned char const* again = record - back;
    for (unsigned char const* const stop = again + size; again < stop;) readRecord(again);
  }
  deflate->hand(text, held, true);
  if (!deflate->finish(out)) {
    out.clear();
    return false;
  }
  return true;
}

void PdfOpLog::save() {
  if (!mComplete) return;
  mSaved.push_back(mState);
  put("q\n");
}

void PdfOpLog::restore() {
  if (!mComplete || mSaved.empty()) return;
  mState = std::move(mSaved.back());
  mSaved.pop_back();
  put("Q\n");
}

void PdfOpLog::concat(DrawTransform const& t) {
  if (!mComplete) return;
  numbers({t.a, t.b, t.c, t.d, t.tx, t.ty}, "cm\n");
}

void PdfOpLog::clipRect(DrawRect const& r) {
  if (!mComplete) return;
  numbers({r.x, r.y, r.width, r.height}, "re W n\n");
}

bool PdfOpLog::samePathAgain(cairo_path_t const* p) {
  std::vector<cairo_path_data_t> const& last = mLastPath.data;
  if (mLastPath.start == SIZE_MAX || last.size() != static_cast<std::size_t>(p->num_data) ||
      mSize - mLastPath.earliest > kReadStretch)
    return false;
  for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
    cairo_path_data_t const* d = &p->data[i];
    cairo_path_data_t const* e = &last[static_cast<std::size_t>(i)];
    if (d->header.type != e->header.type || d->header.length != e->header.length) return false;
    for (int k = 1; k < d->header.length; ++k)
      if (d[k].point.x != e[k].point.x || d[k].point.y != e[k].point.y) return false;
  }
  endText();
  noteReference(mLastPath.earliest);
  char* const start = room(1 + 4 * 10);
  start[0] = static_cast<char>(0x80 | kPathAgain);
  char* at = putVarint(start + 1, static_cast<std::int64_t>(mSize - mLastPath.start));
  at = putVarint(at, static_cast<std::int64_t>(mLastPath.end - mLastPath.start));
  at = putVarint(putVarint(at, mLastPath.fromX), mLastPath.fromY);
  mSize += static_cast<std::size_t>(at - start);
  mLastX = mLastPath.toX;
  mLastY = mLastPath.toY;
  return true;
}

void PdfOpLog::path(cairo_path_t const* p) {
  if (samePathAgain(p)) return;
  // The path's records begin and end records of their own, for a path the same to refer to.
  endText();
  std::int64_t const fromX = mLastX, fromY = mLastY;
  std::size_t const start = mSize;
  mPathEarliest = start;
  // A close goes back only to a move of this path: the path's records alone say where (a path
  // the same refers to them alone).
  mOutlineKnown = false;
  for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
    cairo_path_data_t const* d = &p->data[i];
    if (d->header.type == CAIRO_PATH_CLOSE_PATH && i + 2 < p->num_data &&
        p->data[i + 1].header.type == CAIRO_PATH_MOVE_TO &&
        closeBack(p->data[i + 2].point.x, p->data[i + 2].point.y)) {
      i += d->header.length;  // the move is the record's too
      continue;
    }
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO:
        point(kMoveTo, d[1].point.x, d[1].point.y);
        break;
      case CAIRO_PATH_LINE_TO:
        point(kLineTo, d[1].point.x, d[1].point.y);
        break;
      case CAIRO_PATH_CURVE_TO:
        curve({d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x, d[3].point.y});
        break;
      case CAIRO_PATH_CLOSE_PATH:
        put("h ");
        break;
    }
  }
  endText();
  if (p->num_data > kMaxPathAgain) {
    mLastPath.start = SIZE_MAX;
    return;
  }
  mLastPath.data.assign(p->data, p->data + p->num_data);
  mLastPath.start = start;
  mLastPath.end = mSize;
  mLastPath.earliest = std::min(start, mPathEarliest);
  mLastPath.fromX = fromX;
  mLastPath.fromY = fromY;
  mLastPath.toX = mLastX;
  mLastPath.toY = mLastY;
}

void PdfOpLog::clipPath(cairo_path_t const* p, bool evenOdd) {
  if (!mComplete) return;
  if (p == nullptr || p->status != CAIRO_STATUS_SUCCESS) return markIncomplete();
  if (p->num_data == 0)
    put("0 0 0 0 re ");  // an empty path leaves nothing inside the clip
  else
    path(p);
  put(evenOdd ? std::string_view("W* n\n") : std::string_view("W n\n"));
}

std::size_t PdfOpLog::alphaIndex(std::vector<float>& table, float alpha) {
  auto const found = std::find(table.begin(), table.end(), alpha);
  if (found != table.end()) return static_cast<std::size_t>(found - table.begin());
  table.push_back(alpha);
  return table.size() - 1;
}

void PdfOpLog::usePaint(Rgba const& c, std::array<float, 3>& rgbNow, float& alphaNow, std::vector<float>& alphas,
                        ColorText& last, std::string_view colorOperator, char const* statePrefix) {
  std::array<float, 3> const rgb{c[0], c[1], c[2]};
  if (rgb != rgbNow) {
    // A figure's colour is set again after every restore: its text is made once.
    if (last.size == 0 || last.rgb != rgb) {
      static_assert(sizeof last.text >= 3 * kNumberRoom + 3);
      last.size = static_cast<std::size_t>(putNumbers(last.text, {rgb[0], rgb[1], rgb[2]}, colorOperator) - last.text);
      last.rgb = rgb;
    }
    put({last.text, last.size});
    rgbNow = rgb;
  }
  if (c[3] != alphaNow) {
    put(statePrefix);
    number(static_cast<double>(alphaIndex(alphas, c[3])));
    put("gs\n");
    alphaNow = c[3];
  }
}

void PdfOpLog::useFill(Rgba const& c) { usePaint(c, mState.fill, mState.fillAlpha, mFillAlphas, mFillText, "rg\n", "/a"); }

void PdfOpLog::useStroke(Rgba const& c, LineStyle const& style) {
  usePaint(c, mState.stroke, mState.strokeAlpha, mStrokeAlphas, mStrokeText, "RG\n", "/s");
  LineStyle& now = mState.line;
  if (!mLineChange.made || mLineChange.from != now || mLineChange.to != style) {
    std::string text;
    auto const add = [&text](double v, std::string_view op) {
      appendNumber(text, v);
      text += ' ';
      text += op;
    };
    if (style.width != now.width) add(style.width, "w ");
    if (style.cap != now.cap) add(style.cap, "J ");
    if (style.join != now.join) add(style.join, "j ");
    if (style.miterLimit != now.miterLimit) add(style.miterLimit, "M ");
    if (style.dash != now.dash || style.dashPhase != now.dashPhase) {
      text += '[';
      for (double l : style.dash) add(l, "");
      text += "] ";
      add(style.dashPhase, "d ");
    }
    mLineChange = {now, style, std::move(text), true};
  }
  if (!mLineChange.text.empty()) put(mLineChange.text);
  now = style;
}

void PdfOpLog::fill(cairo_path_t const* p, bool evenOdd, Rgba const& color) {
  if (!mComplete) return;
  if (p == nullptr || p->status != CAIRO_STATUS_SUCCESS) return markIncomplete();
  if (p->num_data == 0) return;
  useFill(color);
  path(p);
  put(evenOdd ? std::string_view("f*\n") : std::string_view("f\n"));
}

void PdfOpLog::stroke(cairo_path_t const* p, Rgba const& color, LineStyle const& style) {
  if (!mComplete) return;
  if (p == nullptr || p->status != CAIRO_STATUS_SUCCESS) return markIncomplete();
  // A line of no width draws nothing, where a PDF viewer would draw its thinnest line.
  if (p->num_data == 0 || !(style.width > 0.0)) return;
  useStroke(color, style);
  path(p);
  put("S\n");
}

void PdfOpLog::showGlyphs(std::string const& file, int faceIndex, std::array<double, 4> const& tm, DrawPoint origin,
                          std::vector<Glyph> glyphs, bool fill, bool stroke, Rgba const& fillColor,
                          Rgba const& strokeColor, LineStyle const& style, JoinedTexts const& joined) {
  if (!mComplete) return;
  if (!(style.width > 0.0)) stroke = false;
  if (glyphs.empty() || (!fill && !stroke)) return;
  if (fill) useFill(fillColor);
  if (stroke) useStroke(strokeColor, style);
  int const mode = fill && stroke ? 2 : stroke ? 1 : 0;
  std::size_t face = 0;
  while (face < mFaces.size() && (mFaces[face].file != file || mFaces[face].faceIndex != faceIndex)) ++face;
  if (face == mFaces.size()) mFaces.push_back({file, faceIndex, {}, {}});
  for (Glyph const& g : glyphs) mFaces[face].glyphs.push_back(g.id);
  for (auto const& [glyph, characters] : joined) mFaces[face].joinedTexts.emplace(glyph, characters);
  put("BT\n/f");
  number(static_cast<double>(face));
  put("1 Tf ");
  if (mode != mState.textMode) {
    number(mode);
    put("Tr ");
    mState.textMode = mode;
  }
  numbers({tm[0], tm[1], tm[2], tm[3], origin.x, origin.y}, "Tm\n");
  endText();  // the run's text goes between records
  mRuns.push_back({face, mSize, std::move(glyphs)});
  put("\nET\n");
}

void PdfOpLog::finish() {
  if (mFinished || !mComplete) return;
  mFinished = true;
  for (std::size_t i = 0; i < mSaved.size(); ++i) put("Q\n");
  mSaved.clear();
}

PdfOpLog::LineStyle PdfOpLog::lineStyleOf(cairo_t* cr) {
  LineStyle s;
  s.width = cairo_get_line_width(cr);
  cairo_line_cap_t const cap = cairo_get_line_cap(cr);
  s.cap = cap == CAIRO_LINE_CAP_ROUND ? 1 : cap == CAIRO_LINE_CAP_SQUARE ? 2 : 0;
  cairo_line_join_t const join = cairo_get_line_join(cr);
  s.join = join == CAIRO_LINE_JOIN_ROUND ? 1 : join == CAIRO_LINE_JOIN_BEVEL ? 2 : 0;
  s.miterLimit = cairo_get_miter_limit(cr);
  int const count = cairo_get_dash_count(cr);
  if (count > 0) {
    s.dash.resize(static_cast<std::size_t>(count));
    cairo_get_dash(cr, s.dash.data(), &s.dashPhase);
  }
  return s;
}

}  // namespace zkplatform
