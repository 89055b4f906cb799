// Texts and four-character codes.
#include <zkplatform/fmx.h>

#include <algorithm>

#include <zkplatform/utf.h>

namespace zkplatform {

namespace {

constexpr char16_t kReplacementChar = 0xFFFD;

bool isHighSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Pairs stay, lone surrogate halves become U+FFFD.
std::u16string repairSurrogates(std::u16string const& units) {
  std::u16string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char16_t u = units[i];
    if (isHighSurrogate(u) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
      out += u;
      out += units[++i];
    } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
      out += kReplacementChar;
    } else {
      out += u;
    }
  }
  return out;
}

}  // namespace

TypeCode TypeCode::fromText(std::string const& text) {
  if (text.size() != 4) return TypeCode();
  return TypeCode(text[0], text[1], text[2], text[3]);
}

bool TypeCode::operator==(TypeCode const& other) const { return std::equal(chars, chars + 4, other.chars); }

void HostText::getUnicode(uint16_t* buffer, uint32_t position, uint32_t count) const {
  if (!buffer || position >= mUnits.size()) return;
  uint32_t n = std::min<uint32_t>(count, uint32_t(mUnits.size()) - position);
  for (uint32_t i = 0; i < n; ++i) buffer[i] = mUnits[position + i];
}

void HostText::assignWide(wchar_t const* text) {
  std::u16string units;
  for (wchar_t const* p = text; p && *p; ++p) appendUtf16(char32_t(*p), units);
  mUnits = repairSurrogates(units);
}

void HostText::assignUnicode(uint16_t const* text) {
  mUnits.clear();
  for (uint16_t const* p = text; p && *p; ++p) mUnits += char16_t(*p);
}

void HostText::assign(char const* text, int /*encoding*/) {
  mUnits.clear();
  for (char const* p = text; p && *p; ++p) mUnits += char16_t(uint8_t(*p));
}

void HostText::setText(HostText const& source, uint32_t position, uint32_t size) {
  if (position >= source.mUnits.size()) {
    mUnits.clear();
    return;
  }
  mUnits = source.mUnits.substr(position, size);
}

uint32_t HostText::find(HostText const& search, uint32_t from) const {
  if (from > mUnits.size()) return kNotFound;
  size_t at = mUnits.find(search.mUnits, from);
  return at == std::u16string::npos ? kNotFound : uint32_t(at);
}

void HostText::deleteText(uint32_t position, uint32_t count) {
  if (position >= mUnits.size()) return;
  mUnits.erase(position, count);
}

std::string HostText::toUTF8() const {
  std::string out;
  for (std::size_t i = 0; i < mUnits.size();) appendUtf8(decodeUtf16At(mUnits.data(), mUnits.size(), i, i), out);
  return out;
}

// What arrives as UTF-8 was checked where it arrived; a byte that is no part of it here is one
// U+FFFD, never a character that a lenient reading would make of it (C0 A2 no quotation mark).
HostText HostText::fromUTF8(std::string const& text) {
  std::u16string units;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    int const length = decodeUtf8At(text, i, c);
    appendUtf16(length == 0 ? char32_t(kReplacementChar) : c, units);
    i += length == 0 ? 1 : std::size_t(length);
  }
  return HostText(units);
}

}  // namespace zkplatform
