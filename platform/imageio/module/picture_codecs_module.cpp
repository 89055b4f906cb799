// The TIFF and GIF module's entry: the layer opens the module and reads this table.
#include "picture_codecs.h"

namespace zkplatform::detail {
namespace {

PictureCodecs const kCodecs = {kPictureCodecsVersion, readTiff, readGif, writeTiff};

}  // namespace
}  // namespace zkplatform::detail

extern "C" __attribute__((visibility("default"))) void const* zkPictureCodecsEntry() {
  return &zkplatform::detail::kCodecs;
}
