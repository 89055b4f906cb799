/*
 * Splits a CMap's text into tokens and draws two results from them: a table from each code to its
 * CID, and a count of the work a ToUnicode map causes. Both readers scan for the words that begin
 * a section, then take that section's tokens in fixed groups until its end word, passing over what
 * lies between sections. Text that ends inside a section gives an End token where a code is due,
 * so the reader gives up instead of looping.
 */
#include "pdf_cmap.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <string>

#include "pdf_syntax.h"
#include <zkplatform/pdf_bounds.h>

namespace zkplatform {
namespace {

struct Token {
  enum Kind { End, Hex, Number, Word, Other } kind = End;
  std::string bytes;  // of a hexadecimal string, or the word
  long long number = 0;
};

// Keeps a reference, so the text must outlive it. Once the text is used up, each further call
// gives End again. A name comes out as two tokens, its slash and then its word.
class Tokens {
public:
  explicit Tokens(std::vector<std::uint8_t> const& text) : mText(text) {}

  Token next() {
    Token t;
    while (mAt < mText.size()) {
      unsigned char const c = mText[mAt];
      if (c == '%') {
        while (mAt < mText.size() && mText[mAt] != '\n' && mText[mAt] != '\r') ++mAt;
      } else if (pdfsyntax::isWhite(c)) {
        ++mAt;
      } else {
        break;
      }
    }
    if (mAt >= mText.size()) return t;
    unsigned char const c = mText[mAt];
    if (c == '<' && mAt + 1 < mText.size() && mText[mAt + 1] != '<') {
      t.kind = Token::Hex;
      int high = -1;
      for (++mAt; mAt < mText.size() && mText[mAt] != '>'; ++mAt) {
        int const v = pdfsyntax::hexValue(mText[mAt]);
        if (v < 0) continue;
        if (high < 0) {
          high = v;
        } else {
          t.bytes.push_back(char(high << 4 | v));
          high = -1;
        }
      }
      // An odd last digit is taken as if a 0 followed it: <414> gives the bytes 41 and 40.
      if (high >= 0) t.bytes.push_back(char(high << 4));
      // Steps over the closing bracket. Where the text ended without one, this goes one past its
      // size, which is why the end is tested with >= and not ==.
      ++mAt;
      return t;
    }
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
      std::string digits;
      while (mAt < mText.size() && ((mText[mAt] >= '0' && mText[mAt] <= '9') || mText[mAt] == '-' || mText[mAt] == '+'))
        digits.push_back(char(mText[mAt++]));
      t.kind = Token::Number;
      // Twelve characters always fit a long long. A longer run becomes -1, which readCMap refuses
      // as a CID.
      t.number = digits.size() > 12 ? -1 : std::strtoll(digits.c_str(), nullptr, 10);
      return t;
    }
    if (pdfsyntax::isRegular(c)) {
      t.kind = Token::Word;
      while (mAt < mText.size() && pdfsyntax::isRegular(mText[mAt])) t.bytes.push_back(char(mText[mAt++]));
      return t;
    }
    t.kind = Token::Other;  // a delimiter: a name's slash, a bracket, a string's parenthesis
    t.bytes.assign(1, char(c));
    ++mAt;
    return t;
  }

private:
  std::vector<std::uint8_t> const& mText;
  std::size_t mAt = 0;
};

// First byte highest: 12 34 gives 0x1234. The cast keeps a byte of 0x80 or more from being
// sign-extended over the bits above it. Callers pass two bytes at most.
unsigned codeOf(std::string const& bytes) {
  unsigned code = 0;
  for (char b : bytes) code = code << 8 | std::uint8_t(b);
  return code;
}

}  // namespace

// The map is reset first and filled along the way, so after false it may hold part of a CMap and
// must not be used.
bool readCMap(std::vector<std::uint8_t> const& text, CodeMap& map) {
  Tokens tokens(text);
  map = CodeMap{};
  std::uint64_t mapped = 0;
  bool anyCodespace = false;
  std::bitset<256> leading;  // the first bytes of two-byte codes
  for (Token t = tokens.next(); t.kind != Token::End; t = tokens.next()) {
    if (t.kind != Token::Word) continue;
    if (t.bytes == "usecmap") return false;
    if (t.bytes == "begincodespacerange") {
      for (Token low = tokens.next(); !(low.kind == Token::Word && low.bytes == "endcodespacerange"); low = tokens.next()) {
        Token const high = tokens.next();
        if (low.kind != Token::Hex || high.kind != Token::Hex || low.bytes.size() != high.bytes.size()) return false;
        int const bytes = int(low.bytes.size());
        if ((bytes != 1 && bytes != 2) || (map.bytes != 0 && map.bytes != bytes)) return false;
        map.bytes = bytes;
        anyCodespace = true;
        // The range <0000> <7FFF> sets 00 to 7F only, so on its own it fails the leading.all()
        // test at the end; <0000> <FFFF> passes.
        for (unsigned b = std::uint8_t(low.bytes[0]); b <= std::uint8_t(high.bytes[0]); ++b) leading.set(b);
      }
      continue;
    }
    bool const range = t.bytes == "begincidrange" || t.bytes == "beginnotdefrange";
    bool const single = t.bytes == "begincidchar" || t.bytes == "beginnotdefchar";
    if (!range && !single) continue;
    std::string const end = "end" + t.bytes.substr(5);
    // The table's size, 256 or 65536 entries, comes from the code length, so a codespace range has
    // to come before the first mapping.
    if (!anyCodespace) return false;
    if (map.cid.empty()) map.cid.assign(std::size_t(1) << (8 * map.bytes), -1);
    for (Token low = tokens.next(); !(low.kind == Token::Word && low.bytes == end); low = tokens.next()) {
      Token const high = range ? tokens.next() : low;
      Token const cid = tokens.next();
      if (low.kind != Token::Hex || high.kind != Token::Hex || cid.kind != Token::Number || cid.number < 0 ||
          cid.number > 0xffff || int(low.bytes.size()) != map.bytes || int(high.bytes.size()) != map.bytes)
        return false;
      unsigned const first = codeOf(low.bytes), last = codeOf(high.bytes);
      // Skipping a reversed range also keeps the unsigned subtraction below from wrapping.
      if (last < first) continue;
      // Counted before the table is written, and again for codes mapped twice, so the bound limits
      // the work and not just the distinct codes.
      mapped += last - first + 1;
      if (mapped > kMostMappedCodes) return false;
      for (unsigned code = first; code <= last; ++code)
        map.cid[code] = std::int32_t(std::min<long long>(cid.number + (code - first), 0xffff));
    }
  }
  // A byte that begins no code of two bytes is read as a code of one, and the codes after it
  // begin at odd places in the string, which are not followed.
  return anyCodespace && !map.cid.empty() && (map.bytes == 1 || leading.all());
}

std::uint64_t toUnicodeCost(std::vector<std::uint8_t> const& text) {
  constexpr std::uint64_t kNotFollowed = UINT64_MAX;
  Tokens tokens(text);
  std::uint64_t mapped = 0, highest = 0;
  bool any = false;
  // A code of one or two bytes, the map's highest kept.
  auto const code = [&](Token const& t, std::uint64_t& value) {
    if (t.kind != Token::Hex || t.bytes.empty() || t.bytes.size() > 2) return false;
    value = codeOf(t.bytes);
    highest = std::max(highest, value);
    any = true;
    return true;
  };
  for (Token t = tokens.next(); t.kind != Token::End; t = tokens.next()) {
    if (t.kind != Token::Word) continue;
    if (t.bytes == "usecmap") return kNotFollowed;
    bool const range = t.bytes == "beginbfrange";
    if (!range && t.bytes != "beginbfchar") continue;
    std::string const end = range ? "endbfrange" : "endbfchar";
    for (Token low = tokens.next(); !(low.kind == Token::Word && low.bytes == end); low = tokens.next()) {
      std::uint64_t first = 0, last = 0;
      if (!code(low, first)) return kNotFollowed;
      // For bfchar the test stops at range, so no second code is taken from the tokens.
      if (range && !code(tokens.next(), last)) return kNotFollowed;
      Token const text = tokens.next();
      if (range && text.kind == Token::Other && text.bytes == "[") {
        for (Token item = tokens.next(); !(item.kind == Token::Other && item.bytes == "]"); item = tokens.next())
          if (item.kind != Token::Hex) return kNotFollowed;
      } else if (text.kind != Token::Hex) {
        return kNotFollowed;
      }
      // A reversed range adds nothing here, though its codes have already raised the highest.
      mapped += range ? (last >= first ? last - first + 1 : 0) : 1;
    }
  }
  // A single range <0010> <0012> costs 3 codes plus a table of 19 entries, 22 in all. The flag
  // tells a map of code 0 alone, with a table of one, from a map without codes, which costs 0.
  return mapped + (any ? highest + 1 : 0);
}

}  // namespace zkplatform
