#include "pdf_oplog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace zkplatform {

PdfOpLog::PdfOpLog() : mContent(static_cast<char*>(std::malloc(16 * 1024))), mCapacity(16 * 1024) {
  if (!mContent) throw std::bad_alloc();
}

void PdfOpLog::markIncomplete() {
  mComplete = false;
  // Nothing of it will be written: give the memory back now.
  mContent.reset();
  mSize = mCapacity = 0;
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

// The digits of a value below 10^6.
char* putWhole(char* at, std::uint32_t value) {
  if (value < 10) {
    *at = static_cast<char>('0' + value);
    return at + 1;
  }
  if (value < 100) return putPair(at, value);
  std::uint32_t const low = value % 100;
  value /= 100;
  if (value < 10)
    *at++ = static_cast<char>('0' + value);
  else if (value < 100)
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

// Returns null for values that are not device coordinates below 10^6.
char* deviceCoordinate(char* at, double value) {
  double const scaled = value * 256.0;  // exact: a power of two
  if (!(std::fabs(scaled) < 256e6)) return nullptr;
  auto const steps = static_cast<std::int32_t>(scaled);
  if (static_cast<double>(steps) != scaled) return nullptr;
  std::uint32_t const magnitude = steps < 0 ? 0u - static_cast<std::uint32_t>(steps) : static_cast<std::uint32_t>(steps);
  if (steps < 0) *at++ = '-';
  at = putWhole(at, magnitude >> 8);
  // All eight bytes are copied: the caller's room holds them, and what lies past the
  // fraction's text is written over or left outside the content.
  FractionText const& fraction = kFractionTexts[magnitude & 255u];
  std::memcpy(at, fraction.text, sizeof fraction.text);
  return at + fraction.size;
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

bool PdfOpLog::placeRuns(std::vector<std::string> const& texts) {
  if (texts.size() != mRuns.size()) return false;
  std::size_t added = 0;
  for (std::string const& t : texts) added += t.size();
  if (mCapacity - mSize < added) {
    try {
      grow(added);
    } catch (std::bad_alloc const&) {
      return false;
    }
  }
  // From the last run to the first, each stretch of content after a run moves up by the
  // texts before it, and the run's text goes in front of it.
  char* const base = mContent.get();
  std::size_t end = mSize;
  for (std::size_t i = mRuns.size(); i-- > 0;) {
    std::size_t const at = mRuns[i].offset;
    std::memmove(base + at + added, base + at, end - at);
    added -= texts[i].size();
    std::memcpy(base + at + added, texts[i].data(), texts[i].size());
    end = at;
  }
  for (std::string const& t : texts) mSize += t.size();
  mRuns.clear();
  return true;
}

void PdfOpLog::keepDeflated(std::vector<std::uint8_t> deflated) {
  mDeflated = std::move(deflated);
  mKeptDeflated = true;
  mContent.reset();
  mSize = mCapacity = 0;
  mRuns.clear();
}

void PdfOpLog::number(double v, int decimals) {
  mSize = static_cast<std::size_t>(putNumber(room(kNumberRoom), v, decimals) - mContent.get());
}

void PdfOpLog::numbers(std::initializer_list<double> values, std::string_view op) {
  mSize = static_cast<std::size_t>(putNumbers(room(values.size() * kNumberRoom + op.size()), values, op) -
                                   mContent.get());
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

void PdfOpLog::path(cairo_path_t const* p) {
  for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
    cairo_path_data_t const* d = &p->data[i];
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO:
        numbers({d[1].point.x, d[1].point.y}, "m ");
        break;
      case CAIRO_PATH_LINE_TO:
        numbers({d[1].point.x, d[1].point.y}, "l ");
        break;
      case CAIRO_PATH_CURVE_TO:
        numbers({d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x, d[3].point.y}, "c ");
        break;
      case CAIRO_PATH_CLOSE_PATH:
        put("h ");
        break;
    }
  }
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
  if (style.width != now.width) {
    number(style.width);
    put("w ");
  }
  if (style.cap != now.cap) {
    number(style.cap);
    put("J ");
  }
  if (style.join != now.join) {
    number(style.join);
    put("j ");
  }
  if (style.miterLimit != now.miterLimit) {
    number(style.miterLimit);
    put("M ");
  }
  if (style.dash != now.dash || style.dashPhase != now.dashPhase) {
    put("[");
    for (double l : style.dash) number(l);
    put("] ");
    number(style.dashPhase);
    put("d ");
  }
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
                          Rgba const& strokeColor, LineStyle const& style) {
  if (!mComplete) return;
  if (!(style.width > 0.0)) stroke = false;
  if (glyphs.empty() || (!fill && !stroke)) return;
  if (fill) useFill(fillColor);
  if (stroke) useStroke(strokeColor, style);
  int const mode = fill && stroke ? 2 : stroke ? 1 : 0;
  std::size_t face = 0;
  while (face < mFaces.size() && (mFaces[face].file != file || mFaces[face].faceIndex != faceIndex)) ++face;
  if (face == mFaces.size()) mFaces.push_back({file, faceIndex, {}});
  for (Glyph const& g : glyphs) mFaces[face].glyphs.push_back(g.id);
  put("BT\n/f");
  number(static_cast<double>(face));
  put("1 Tf ");
  if (mode != mState.textMode) {
    number(mode);
    put("Tr ");
    mState.textMode = mode;
  }
  numbers({tm[0], tm[1], tm[2], tm[3], origin.x, origin.y}, "Tm\n");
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
