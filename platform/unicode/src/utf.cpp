/*
 * Converts between single code points and UTF-8 or UTF-16. On the reading side, decodeUtf8At
 * validates one sequence and returns its length, and the whole-text functions advance by that
 * length until it returns 0. utf8FaultAt can then look closer at a refused position. The UTF-8
 * readers refuse bad input, whereas the UTF-16 ones put a replacement character for an unpaired
 * surrogate and go on.
 */
#include <zkplatform/utf.h>

namespace zkplatform {

namespace {

// Leaves the lead byte's payload bits in value. C0 and C1 could only start overlong forms and F5
// upward would pass 0x10FFFF, so they get 0, as do stray continuation bytes.
int sequenceLength(unsigned char lead, char32_t& value) {
  if (lead < 0x80) { value = lead; return 1; }
  if (lead >= 0xC2 && lead <= 0xDF) { value = lead & 0x1F; return 2; }
  if (lead >= 0xE0 && lead <= 0xEF) { value = lead & 0x0F; return 3; }
  if (lead >= 0xF0 && lead <= 0xF4) { value = lead & 0x07; return 4; }
  return 0;
}

constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

int decodeUtf8At(std::string_view bytes, std::size_t at, char32_t& value) {
  value = 0;
  if (at >= bytes.size()) return 0;
  int const n = sequenceLength(static_cast<unsigned char>(bytes[at]), value);
  if (n == 0 || bytes.size() - at < static_cast<std::size_t>(n)) return 0;
  for (int k = 1; k < n; ++k) {
    auto b = static_cast<unsigned char>(bytes[at + k]);
    if ((b & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  // Good continuation bytes are not enough: E0 80 80 gives 0, below the 0x800 that three bytes
  // must reach, and ED A0 80 gives the surrogate 0xD800.
  if (value < kSmallest[n] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return n;
}

// On false, out keeps the characters decoded before the fault.
bool decodeUtf8(std::string_view bytes, std::u32string& out) {
  out.clear();
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t value = 0;
    int const n = decodeUtf8At(bytes, i, value);
    if (n == 0) return false;
    out.push_back(value);
    i += static_cast<std::size_t>(n);
  }
  return true;
}

std::size_t firstNonUtf8Byte(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t value = 0;
    int const n = decodeUtf8At(bytes, i, value);
    if (n == 0) return i;
    i += static_cast<std::size_t>(n);
  }
  return std::string_view::npos;
}

int encodeUtf8(char32_t c, char* bytes) {
  if (c < 0x80) {
    bytes[0] = static_cast<char>(c);
    return 1;
  }
  if (c > 0x10FFFF) return 0;
  static constexpr unsigned char kLeadMark[5] = {0, 0, 0xC0, 0xE0, 0xF0};
  int const n = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  // Fills from the last byte back, six bits at a time: 0x20AC leaves AC, then 82, and the
  // remaining 2 joins the mark E0 as E2.
  for (int k = n - 1; k > 0; --k, c >>= 6) bytes[k] = static_cast<char>(0x80 | (c & 0x3F));
  bytes[0] = static_cast<char>(kLeadMark[n] | c);
  return n;
}

void appendUtf8(char32_t c, std::string& out) {
  char bytes[4];
  out.append(bytes, static_cast<std::size_t>(encodeUtf8(wholeCharacter(c), bytes)));
}

// Needs at to lie inside bytes. A valid sequence also gives {false, at}, so the answer tells
// something only where decoding has failed.
Utf8Fault utf8FaultAt(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
  const unsigned char lead = byte(0);
  const std::size_t trailing = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : lead < 0xFC ? 4 : 5;
  // Comes before the trailing bytes are read, which keeps those reads inside the text.
  if (trailing >= bytes.size() - at) return {true, at};
  if (trailing + 1 > 4 || trailing == 0) return {false, at};
  for (std::size_t k = trailing; k >= 2; --k)
    if (byte(k) < 0x80 || byte(k) > 0xBF) return {false, at + k};
  const unsigned char second = byte(1);
  bool allowed = second <= 0xBF;
  switch (lead) {
    case 0xE0: allowed = allowed && second >= 0xA0; break;
    case 0xED: allowed = allowed && second <= 0x9F; break;
    case 0xF0: allowed = allowed && second >= 0x90; break;
    case 0xF4: allowed = allowed && second <= 0x8F; break;
    default: allowed = allowed && second >= 0x80; break;
  }
  return {false, allowed ? at : at + 1};
}

namespace {

template <typename Unit>
char32_t decodeUtf16Units(const Unit* units, std::size_t total, std::size_t at, std::size_t& next) {
  next = at + 1;
  char32_t const lead = units[at];
  if (!isSurrogate(lead)) return lead;
  // next passes the second unit only when the pair is complete; after a lone high surrogate the
  // following unit is decoded by itself.
  if (isHighSurrogate(lead) && next < total && isLowSurrogate(units[next])) return joinedSurrogates(lead, units[next++]);
  return kReplacementCharacter;
}

}  // namespace

char32_t decodeUtf16At(const char16_t* units, std::size_t total, std::size_t at, std::size_t& next) {
  return decodeUtf16Units(units, total, at, next);
}

char32_t decodeUtf16At(const char32_t* units, std::size_t total, std::size_t at, std::size_t& next) {
  return decodeUtf16Units(units, total, at, next);
}

void appendUtf16(char32_t c, std::u16string& out) {
  if (c > 0x10FFFF) {
    out.push_back(char16_t(kReplacementCharacter));
  } else if (c >= 0x10000) {
    // 0x1F600 becomes 0xF600, which splits into 0xD83D and 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(c));
  }
}

}  // namespace zkplatform
