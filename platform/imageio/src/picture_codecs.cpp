// TIFF and GIF through their module, opened on the first picture of either format. Without
// the module a TIFF or GIF picture is recognised but not read, and TIFF has no exporter.
#include "picture_codecs.h"

#include <zkplatform/platform_module.h>

namespace zkplatform {
namespace {

PlatformModule& module() {
  // Used until the process ends, never torn down.
  static PlatformModule* m = new PlatformModule("zkpicturecodecs.so", ZK_PICTURE_CODECS_ENTRY, detail::kPictureCodecsVersion,
                                                "TIFF and GIF pictures cannot be read or written");
  return *m;
}

detail::PictureCodecs const* codecs() { return static_cast<detail::PictureCodecs const*>(module().table()); }

}  // namespace

std::string pictureCodecsError() { return module().error(); }

bool setPictureCodecsModulePath(std::string const& path) { return module().choosePath(path); }

bool pictureCodecsLoaded() { return module().loaded(); }

namespace detail {

int decodeTiff(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  PictureCodecs const* c = codecs();
  return c != nullptr ? c->readTiff(data, size, out, width, height) : kImageIncomplete;
}

int decodeGif(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  PictureCodecs const* c = codecs();
  return c != nullptr ? c->readGif(data, size, out, width, height) : kImageIncomplete;
}

int encodeTiff(RgbaImage const& image, std::vector<uint8_t>& out) {
  PictureCodecs const* c = codecs();
  return c != nullptr ? c->writeTiff(image, out) : kImageNoExporter;
}

}  // namespace detail
}  // namespace zkplatform
