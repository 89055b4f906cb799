// JPEG compressed by libjpeg itself, for the suites that read files other writers make and
// for those that hold our own writer to the library's bytes.
#pragma once

#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace zkimageio_test {

struct LibraryJpeg {
  int components = 3;  // 3: RGB, 1: grey, 4: CMYK
  int quality = 95;
  bool progressive = false;
  bool fullChroma = false;  // no chroma subsampling
  bool dpi72 = false;       // 72 dots per inch in the JFIF header, as our writer has it
};

// `fillRow(y, row)` fills row y (width x components bytes).
inline std::vector<uint8_t> libraryJpeg(int width, int height, LibraryJpeg const& settings,
                                        std::function<void(int, uint8_t*)> const& fillRow) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = settings.components;
  info.in_color_space = settings.components == 1 ? JCS_GRAYSCALE : settings.components == 4 ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, settings.quality, TRUE);
  if (settings.progressive) jpeg_simple_progression(&info);
  if (settings.fullChroma)
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  if (settings.dpi72) {
    info.density_unit = 1;
    info.X_density = 72;
    info.Y_density = 72;
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<std::size_t>(width) * settings.components);
  while (info.next_scanline < info.image_height) {
    fillRow(static_cast<int>(info.next_scanline), row.data());
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace zkimageio_test
