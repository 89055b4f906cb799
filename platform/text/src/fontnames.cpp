/*
 * Reduces font family names to a comparison key and looks that key up in two fixed tables, one
 * giving a replacement family and the other a generic class. The lookups compare exactly, so
 * standInFamilies and isGenericFamilyName need a name that is already folded, while
 * genericFamilyOf folds its own argument. A new table row must likewise be written in folded form,
 * or nothing will match it.
 */
#include <zkplatform/fontnames.h>

#include <array>

#include <zkplatform/utf.h>

namespace zkplatform {

namespace {

bool isWhite(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\v' || c == U'\n' || c == U'\r' || c == U'\f';
}

// U+00D7 is left out because it is the multiplication sign, and adding 0x20 would turn it into the
// division sign U+00F7. Characters beyond Latin-1 keep their case.
char32_t lowerLatin1(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

// Base letters of the lower-case Latin-1 range U+00E0..U+00FF; 0 keeps the letter.
constexpr char kUnmarked[32] = {'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e',
                                'e', 'i', 'i', 'i', 'i', 0,   'n', 'o', 'o', 'o', 'o',
                                'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   'y'};

// Expects lower case, so fold calls lowerLatin1 first: U+00C9 becomes U+00E9, whose entry at index
// 9 is 'e'.
char32_t withoutMark(char32_t c) {
  if (c >= 0xE0 && c <= 0xFF && kUnmarked[c - 0xE0] != 0) return kUnmarked[c - 0xE0];
  return c;
}

std::string fold(std::string_view utf8, bool dropMarks) {
  std::u32string chars;
  // Text that fails to decode gives the same empty key as a name made only of blanks.
  if (!decodeUtf8(utf8, chars)) return {};
  std::string out;
  bool pendingBlank = false;
  for (char32_t c : chars) {
    if (isWhite(c)) {
      // A blank is only noted here and written before the next visible character, so runs collapse
      // and the ends are trimmed: "  Times \t New " gives "times new".
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out.push_back(' ');
    pendingBlank = false;
    c = lowerLatin1(c);
    appendUtf8(dropMarks ? withoutMark(c) : c, out);
  }
  return out;
}

struct StandIn {
  std::string_view name;
  std::array<std::string_view, 1> families;
};

// Metric-compatible fonts where they exist (Liberation for the core fonts), DejaVu for
// the Mac's own families.
constexpr StandIn kStandIns[] = {
    {kApplicationFontName, {"DejaVu Sans"}},
    {kSystemFontName, {"DejaVu Sans"}},
    {"geneva", {"DejaVu Sans"}},
    {"lucida grande", {"DejaVu Sans"}},
    {"verdana", {"DejaVu Sans"}},
    {"helvetica", {"Liberation Sans"}},
    {"arial", {"Liberation Sans"}},
    {"times", {"Liberation Serif"}},
    {"times new roman", {"Liberation Serif"}},
    {"courier", {"Liberation Mono"}},
    {"courier new", {"Liberation Mono"}},
    {"monaco", {"DejaVu Sans Mono"}},
    {"osaka", {"IPAGothic"}},
    {"symbol", {"Standard Symbols PS"}},
    {"zapf dingbats", {"D050000L"}},
    {"sans-serif", {"DejaVu Sans"}},
    {"serif", {"DejaVu Serif"}},
    {"monospace", {"DejaVu Sans Mono"}},
};

struct Kind {
  std::string_view family;  // folded
  std::string_view generic;
};

// The stand-ins above and the other families of the installed font packages. The symbol fonts'
// letters are Greek of a roman cut; the dingbats' shapes carry no serifs.
constexpr Kind kKinds[] = {
    {"dejavu sans", "sans-serif"},    {"dejavu serif", "serif"},       {"dejavu sans mono", "monospace"},
    {"dejavu math tex gyre", "serif"}, {"liberation sans", "sans-serif"}, {"liberation serif", "serif"},
    {"liberation mono", "monospace"}, {"nimbus sans", "sans-serif"},   {"nimbus sans narrow", "sans-serif"},
    {"urw gothic", "sans-serif"},     {"nimbus roman", "serif"},       {"urw bookman", "serif"},
    {"c059", "serif"},                {"p052", "serif"},               {"nimbus mono ps", "monospace"},
    {"inconsolata", "monospace"},     {"z003", "cursive"},             {"standard symbols ps", "serif"},
    {"d050000l", "sans-serif"},       {"ipagothic", "sans-serif"},
};

}  // namespace

std::string foldFamilyName(std::string_view utf8) { return fold(utf8, false); }

std::string foldFamilyNameIgnoringMarks(std::string_view utf8) { return fold(utf8, true); }

std::vector<std::string> standInFamilies(std::string_view foldedName) {
  for (const auto& entry : kStandIns) {
    if (entry.name == foldedName) return {entry.families.begin(), entry.families.end()};
  }
  // Empty means no replacement is known, not an error.
  return {};
}

// Narrower than what genericFamilyOf can return: "cursive" is not accepted here.
bool isGenericFamilyName(std::string_view foldedName) {
  return foldedName == "sans-serif" || foldedName == "serif" || foldedName == "monospace";
}

// The view points at a string literal, so it outlives the local key. Families not in the table
// count as "sans-serif".
std::string_view genericFamilyOf(std::string_view installedFamily) {
  std::string const folded = foldFamilyName(installedFamily);
  for (const auto& kind : kKinds) {
    if (kind.family == folded) return kind.generic;
  }
  return "sans-serif";
}

}  // namespace zkplatform
