// The bytes of PDF syntax as the renderer reads them, for the readers of content and of CMaps:
// which bytes are white space and which delimit tokens, hexadecimal digits, and names with their
// #xx escapes. Each byte's class is looked up in a table: the content scanner reads every byte
// of up to a page's content bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zkplatform {
namespace pdfsyntax {

enum : std::uint8_t { kRegular = 0, kWhite = 1, kDelimiter = 2 };

struct ByteClasses {
  std::uint8_t of[256] = {};
  constexpr ByteClasses() {
    for (unsigned char c : {' ', '\n', '\r', '\t', '\f', '\0'}) of[c] = kWhite;
    for (unsigned char c : {'(', ')', '<', '>', '[', ']', '{', '}', '/', '%'}) of[c] = kDelimiter;
  }
};
inline constexpr ByteClasses kClasses;

inline bool isWhite(unsigned char c) { return kClasses.of[c] == kWhite; }
inline bool isDelimiter(unsigned char c) { return kClasses.of[c] == kDelimiter; }
// Neither white space nor a delimiter: a byte of a name, a number or an operator.
inline bool isRegular(unsigned char c) { return kClasses.of[c] == kRegular; }

// The value of a hexadecimal digit, or -1 for another byte.
inline int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name as written (its slash first) as the renderer reads it: each #xx escape one byte, a #
// not followed by two digits itself.
inline std::string decodedName(std::string_view written) {
  std::string name;
  name.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    int const high = i > 0 && i + 2 < written.size() && written[i] == '#' ? hexValue(std::uint8_t(written[i + 1])) : -1;
    int const low = high >= 0 ? hexValue(std::uint8_t(written[i + 2])) : -1;
    if (low >= 0) {
      name.push_back(char(high << 4 | low));
      i += 2;
    } else {
      name.push_back(written[i]);
    }
  }
  return name;
}

}  // namespace pdfsyntax
}  // namespace zkplatform
