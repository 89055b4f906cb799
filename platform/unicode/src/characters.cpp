#include <zkplatform/characters.h>

#include <algorithm>
#include <iterator>

namespace zkplatform {

namespace grapheme {

// The classes of the extended grapheme cluster rules (Other is every character not listed).
enum Class : unsigned char {
  kOther,
  kCR,
  kLF,
  kControl,
  kExtend,
  kZWJ,
  kRegionalIndicator,
  kPrepend,
  kSpacingMark,
  kL,
  kV,
  kT,
  kLV,
  kLVT,
  kExtendedPictographic,
};

}  // namespace grapheme

}  // namespace zkplatform

#include "graphemeclasses.h"

namespace zkplatform {

namespace {

using namespace grapheme;

Class classOf(char32_t c) {
  constexpr char32_t kFirstSyllable = 0xAC00, kLastSyllable = 0xD7A3, kTrailingJamos = 28;
  if (c >= kFirstSyllable && c <= kLastSyllable) return (c - kFirstSyllable) % kTrailingJamos == 0 ? kLV : kLVT;
  auto const range = std::upper_bound(std::begin(kClassRanges), std::end(kClassRanges), c,
                                      [](char32_t value, ClassRange const& r) { return value < r.first; });
  if (range == std::begin(kClassRanges)) return kOther;
  ClassRange const& found = *std::prev(range);
  return c <= found.last ? found.kind : kOther;
}

bool isHigh(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Code points of a text, at the positions of its elements: a code point an element, or the
// units of UTF-16 with a pair read as its one character.
struct Points32 {
  std::u32string_view text;
  bool inside(std::size_t) const { return false; }
  char32_t at(std::size_t i) const { return text[i]; }
  std::size_t before(std::size_t i) const { return i - 1; }
};

struct Points16 {
  std::u16string_view text;
  bool inside(std::size_t at) const { return at > 0 && at < text.size() && isLow(text[at]) && isHigh(text[at - 1]); }
  char32_t at(std::size_t i) const {
    char32_t const u = text[i];
    if (isHigh(u) && i + 1 < text.size() && isLow(text[i + 1]))
      return 0x10000 + ((u - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
    return u;
  }
  std::size_t before(std::size_t i) const { return i >= 2 && isLow(text[i - 1]) && isHigh(text[i - 2]) ? i - 2 : i - 1; }
};

bool isBreakControl(Class k) { return k == kCR || k == kLF || k == kControl; }

// The rules GB3 to GB999 between the character that ends at `at` and the one that begins there.
template <class Points>
bool boundary(Points const& points, std::size_t size, std::size_t at) {
  if (at == 0 || at >= size) return true;
  if (points.inside(at)) return false;
  std::size_t const previous = points.before(at);
  Class const a = classOf(points.at(previous));
  Class const b = classOf(points.at(at));
  if (a == kCR && b == kLF) return false;
  if (isBreakControl(a) || isBreakControl(b)) return true;
  if (a == kL && (b == kL || b == kV || b == kLV || b == kLVT)) return false;
  if ((a == kLV || a == kV) && (b == kV || b == kT)) return false;
  if ((a == kLVT || a == kT) && b == kT) return false;
  if (b == kExtend || b == kZWJ || b == kSpacingMark || a == kPrepend) return false;
  if (a == kZWJ && b == kExtendedPictographic) {
    // A pictograph, its extending marks, the joiner: the next pictograph joins the sequence.
    std::size_t i = previous;
    while (i > 0) {
      i = points.before(i);
      Class const k = classOf(points.at(i));
      if (k == kExtendedPictographic) return false;
      if (k != kExtend) break;
    }
    return true;
  }
  if (a == kRegionalIndicator && b == kRegionalIndicator) {
    // Regional indicators pair from the first of their run: a boundary after every second.
    std::size_t run = 0;
    for (std::size_t i = at; i > 0;) {
      i = points.before(i);
      if (classOf(points.at(i)) != kRegionalIndicator) break;
      ++run;
    }
    return run % 2 == 0;
  }
  return true;
}

template <class Points>
std::size_t cutBefore(Points const& points, std::size_t size, std::size_t at) {
  at = std::min(at, size);
  while (!boundary(points, size, at)) --at;
  return at;
}

template <class Points>
std::size_t cutAfter(Points const& points, std::size_t size, std::size_t at) {
  while (at < size && !boundary(points, size, at)) ++at;
  return std::min(at, size);
}

}  // namespace

bool isCharacterBoundary(std::u32string_view text, std::size_t at) { return boundary(Points32{text}, text.size(), at); }
bool isCharacterBoundary(std::u16string_view text, std::size_t at) { return boundary(Points16{text}, text.size(), at); }

std::size_t characterCutBefore(std::u32string_view text, std::size_t at) { return cutBefore(Points32{text}, text.size(), at); }
std::size_t characterCutAfter(std::u32string_view text, std::size_t at) { return cutAfter(Points32{text}, text.size(), at); }
std::size_t characterCutBefore(std::u16string_view text, std::size_t at) { return cutBefore(Points16{text}, text.size(), at); }
std::size_t characterCutAfter(std::u16string_view text, std::size_t at) { return cutAfter(Points16{text}, text.size(), at); }

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

}  // namespace zkplatform
