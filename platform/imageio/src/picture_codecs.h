// The boundary between the picture layer and its TIFF and GIF module. libtiff (with the six
// libraries it brings) and giflib serve only charts that write TIFF or read TIFF or GIF; they
// live in a module of their own (zkpicturecodecs.so) that the layer opens on first use. The
// module is built with this layer, by the same compiler and flags, so the table passes the
// layer's own types.
#pragma once

#include "codecs.h"

namespace zkplatform::detail {

// Raise when a member changes meaning or moves; the loader refuses a module of another.
constexpr int kPictureCodecsVersion = 1;

struct PictureCodecs {
  int version;
  // As decodeTiff, decodeGif and encodeTiff in codecs.h.
  int (*readTiff)(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
  int (*readGif)(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
  int (*writeTiff)(RgbaImage const& image, std::vector<uint8_t>& out);
};

// The module's one exported entry, answering its PictureCodecs table.
#define ZK_PICTURE_CODECS_ENTRY "zkPictureCodecsEntry"

// The module's own codecs.
int readTiff(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
int readGif(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height);
int writeTiff(RgbaImage const& image, std::vector<uint8_t>& out);

}  // namespace zkplatform::detail
