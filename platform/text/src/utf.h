#pragma once
#include <string>
#include <string_view>

namespace zkplatform::detail {

// Strict decoding: overlong forms, surrogates and values above U+10FFFF fail.
bool decodeUtf8(std::string_view bytes, std::u32string& out);
void appendUtf8(char32_t c, std::string& out);

}  // namespace zkplatform::detail
