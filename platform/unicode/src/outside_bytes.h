#pragma once
// Outside bytes that need not be UTF-8 (a file's name, a command-line argument), held as
// characters so that they are cut and escaped as text is: each byte that is no part of
// well-formed UTF-8 becomes the lone low surrogate U+DC80 to U+DCFF of its value. Well-formed
// UTF-8 never holds a surrogate, so the bytes come back exactly as they were.
#include <string>
#include <string_view>

namespace zkplatform::outside_bytes {

std::u32string decoded(std::string_view bytes);
std::string encoded(std::u32string_view text);

inline bool isStrayByte(char32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }
inline unsigned strayByte(char32_t c) { return unsigned(c - 0xDC00); }

}  // namespace zkplatform::outside_bytes
