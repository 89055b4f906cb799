// What the deflate tests share: seeded random bytes, and zlib's inflate as the reader that
// judges the encoder's output.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

namespace zkimageio_test {

using Bytes = std::vector<uint8_t>;

inline Bytes randomBytes(std::size_t n, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(n);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

// The inflated bytes, or what zlib said when it failed.
struct Inflated {
  int status = Z_OK;
  Bytes bytes;
};

// windowBits as zlib's inflateInit2 takes them: -15 for raw deflate data, 15 for a zlib
// stream (header and checksum checked).
inline Inflated inflateBytes(Bytes const& deflated, std::size_t expectedSize, int windowBits) {
  Inflated result;
  result.bytes.resize(expectedSize + 64);
  z_stream z{};
  inflateInit2(&z, windowBits);
  z.next_in = const_cast<Bytef*>(deflated.data());
  z.avail_in = static_cast<uInt>(deflated.size());
  z.next_out = result.bytes.data();
  z.avail_out = static_cast<uInt>(result.bytes.size());
  result.status = inflate(&z, Z_FINISH);
  result.bytes.resize(result.bytes.size() - z.avail_out);
  if (result.status == Z_STREAM_END && z.avail_in != 0) result.status = Z_DATA_ERROR;  // bytes after the end
  inflateEnd(&z);
  return result;
}

}  // namespace zkimageio_test
