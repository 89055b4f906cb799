// SHA-256 of a run of bytes: the key under which the layer keeps what a picture's bytes gave,
// which bytes made to collide with another picture's must not be able to share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zkplatform {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::uint8_t const* data, std::size_t size);

}  // namespace zkplatform
