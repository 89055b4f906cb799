// The size of an image as its own data give it, where the renderer decodes them by a decoder that
// reads its size from them (a JPEG, a JPEG 2000 image) and not from the image's dictionary: the
// decoder takes the memory of that size, whatever the dictionary says.
#pragma once

#include <cstddef>
#include <cstdint>

#include <qpdf/QPDFObjectHandle.hh>

namespace zkplatform {

struct ImageDataSize {
  double width = 0;
  double height = 0;
  // The colour components the decoder holds for each pixel.
  int components = 0;
};

// The size in a JPEG's frame header, or none (zero) where the data hold no JPEG frame before
// their first scan.
ImageDataSize jpegDataSize(unsigned char const* data, std::size_t size);

// The size in a JPEG 2000 codestream's own header (a bare codestream or one in a JP2 file's
// boxes), or none.
ImageDataSize jpeg2000DataSize(unsigned char const* data, std::size_t size);

// The size the data of the image XObject `image` give where its last filter is one of those
// decoders, with the filters before it undone; none where they give no size. Data whose size
// lies further into them than is looked through give an unbounded size.
ImageDataSize imageDataSize(QPDFObjectHandle image);

}  // namespace zkplatform
