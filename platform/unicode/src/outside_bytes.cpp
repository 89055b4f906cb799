/*
 * Maps bytes to code points and back, one malformed byte at a time.
 */
#include "outside_bytes.h"

#include <zkplatform/utf.h>

namespace zkplatform::outside_bytes {

std::u32string decoded(std::string_view bytes) {
  std::u32string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t value = 0;
    int const length = decodeUtf8At(bytes, at, value);
    if (length == 0) {
      // ASCII always decodes, so a refused byte is 0x80 or more: 0x9B becomes U+DC9B.
      text += char32_t(0xDC00 + static_cast<unsigned char>(bytes[at]));
      ++at;
    } else {
      text += value;
      at += std::size_t(length);
    }
  }
  return text;
}

std::string encoded(std::u32string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char32_t c : text) {
    // Tested first because appendUtf8 would write U+FFFD for a surrogate.
    if (isStrayByte(c))
      bytes += char(strayByte(c));
    else
      appendUtf8(c, bytes);
  }
  return bytes;
}

}  // namespace zkplatform::outside_bytes
