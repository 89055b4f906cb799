#include <zkplatform/macroman.h>

// Bytes 0x80..0xFF (the lower half is ASCII) are the table the PDF reader finds glyph names by:
// one table of the character set for the layers.
#include <zkplatform/latin_encodings.h>

namespace zkplatform {

namespace {

bool byteOf(char16_t c, unsigned char& byte) {
  if (c < 0x80) {
    byte = static_cast<unsigned char>(c);
    return true;
  }
  for (int i = 0; i < 128; ++i) {
    if (latin::kMacRoman[i] == c) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

}  // namespace

char32_t macRomanToUnicode(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{latin::kMacRoman[byte - 0x80]};
}

std::u16string decodeMacRoman(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (char b : bytes) text.push_back(static_cast<char16_t>(macRomanToUnicode(static_cast<unsigned char>(b))));
  return text;
}

std::string encodeMacRoman(std::u16string_view text, char replacement, bool* complete) {
  std::string bytes;
  bytes.reserve(text.size());
  bool all = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF;
    if (pair) ++i;  // one character, one replacement
    unsigned char byte = 0;
    if (!pair && byteOf(c, byte)) {
      bytes.push_back(static_cast<char>(byte));
    } else {
      bytes.push_back(replacement);
      all = false;
    }
  }
  if (complete) *complete = all;
  return bytes;
}

}  // namespace zkplatform
