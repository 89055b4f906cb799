// Small GIFs made with giflib's encoder, so the decoder meets files another writer made.
#pragma once

#include <gif_lib.h>

#include <cstring>
#include <vector>

namespace zkimageio_test {

struct GifSpec {
  int screenWidth, screenHeight;
  int left, top, width, height;
  bool interlaced;
  int transparentIndex;          // -1: none
  std::vector<uint8_t> indices;  // width * height, top-down
};

// Write callback handed to EGifOpen; UserData is the vector passed there. Returning the full
// length tells giflib that every byte was taken.
inline int appendOutput(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + length);
  return length;
}

// Palette: 0 red, 1 green, 2 blue, 3 white.
inline std::vector<uint8_t> makeGif(GifSpec const& spec) {
  std::vector<uint8_t> out;
  int error = 0;
  // giflib keeps the address of out until the file is closed, so out must outlive gif.
  GifFileType* gif = EGifOpen(&out, appendOutput, &error);
  if (gif == nullptr) return {};
  GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  // Set before the screen descriptor, because that call writes the signature.
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, spec.screenWidth, spec.screenHeight, 8, 3, map);
  if (spec.transparentIndex >= 0) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.DelayTime = 0;
    control.TransparentColor = spec.transparentIndex;
    GifByteType extension[4];
    std::size_t length = EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
  }
  // The null colour map makes the frame use the screen's palette. A graphics control block applies
  // to the image after it, so it has to be written before this.
  EGifPutImageDesc(gif, spec.left, spec.top, spec.width, spec.height, spec.interlaced, nullptr);
  // giflib writes lines in the order given: interlaced frames are given in pass order.
  std::vector<int> rows;
  if (spec.interlaced) {
    // With 11 rows the passes give 0 8, then 4, then 2 6 10, then 1 3 5 7 9.
    const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = start[pass]; y < spec.height; y += step[pass]) rows.push_back(y);
  } else {
    for (int y = 0; y < spec.height; ++y) rows.push_back(y);
  }
  std::vector<GifPixelType> line(spec.width);
  for (int y : rows) {
    // EGifPutLine wants a mutable line, so each row is copied out of the const spec.
    std::memcpy(line.data(), spec.indices.data() + y * spec.width, spec.width);
    EGifPutLine(gif, line.data(), spec.width);
  }
  // Closing writes the trailer, so out is complete only now. giflib made its own copy of the map,
  // which leaves this one to free.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

}  // namespace zkimageio_test
