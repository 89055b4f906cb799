// How much of a picture file its format takes, found by walking the format's own structure
// (chunk, marker, block and directory lengths) through reads at given offsets: what lies behind
// the picture is never read, and neither is the compressed data that a length can skip.
#pragma once

#include <zkplatform/imageio.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zkplatform::detail {

// Reads `count` bytes at `offset` into `to`; false when the file has fewer there.
using ReadAt = std::function<bool(int64_t offset, std::size_t count, uint8_t* to)>;

// The bytes from the file's start that the picture of this kind takes, at most fileSize. A
// structure that does not walk (cut short, corrupt, of a variant not walked) gives fileSize:
// the decoder then reads it all and says what is wrong. PDF and PICT give fileSize; a file of
// no known kind gives what its signature would take.
int64_t pictureExtent(ImageKind kind, int64_t fileSize, ReadAt const& readAt);

// The bytes a signature needs to be known (a PICT's version opcode after its file header).
constexpr std::size_t kSignatureBytes = 1024;

}  // namespace zkplatform::detail
