// The PDF library's part of encryption, behind plain types: its headers only compile as
// C++17 with clang 14, so this unit must not see the C++20 canvas headers.
#pragma once

#include <cstdint>
#include <vector>

namespace zkplatform {

// True when bytes now hold the encrypted document; false leaves them as they were.
bool qpdfEncrypt(std::vector<std::uint8_t>& bytes, char const* userPassword, char const* ownerPassword,
                 int keyLength, bool allowsPrinting, bool allowsCopying);

}  // namespace zkplatform
