// One picture decoder on arbitrary bytes: decoding, the header-only size and the picture
// frame must answer a status and never crash, hang or allocate beyond the size caps.
#include <zkplatform/imageio.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace zkplatform;
  RgbaImage image;
  int status = decodeImageOfKind(ImageKind::ZK_FUZZ_KIND, data, size, image);
  if (status == kImageOk && (image.empty() || image.pixels.size() != image.rowBytes() * image.height))
    __builtin_trap();
  int width = 0, height = 0;
  readImageSize(data, size, width, height);
  PictFrame frame;
  readPictFrame(data, size, frame);
  return 0;
}
