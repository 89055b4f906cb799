// GIF decoding through giflib: the first frame only, on a transparent canvas of the
// logical screen size; the frame's transparent index becomes alpha 0. No encoder: the
// platform this stands in for writes no GIF either.
#include "picture_codecs.h"

#include <gif_lib.h>

#include <cstring>

namespace zkplatform::detail {
namespace {

// LZW codes grow to 12 bits and stand for at most 4096 pixels each, so one byte of image
// data yields fewer than 2731 pixels; the screen a file declares must fit that.
constexpr uint64_t kGifPixelsPerByte = 2731;

struct GifInput {
  const uint8_t* data;
  std::size_t size;
  std::size_t position;
  bool shortRead;
};

int readInput(GifFileType* gif, GifByteType* target, int length) {
  GifInput* input = static_cast<GifInput*>(gif->UserData);
  if (length <= 0) return 0;
  std::size_t available = input->size - input->position;
  std::size_t count = static_cast<std::size_t>(length) < available ? static_cast<std::size_t>(length) : available;
  if (count < static_cast<std::size_t>(length)) input->shortRead = true;
  std::memcpy(target, input->data + input->position, count);
  input->position += count;
  return static_cast<int>(count);
}

int failureStatus(GifInput const& input) {
  return input.shortRead ? kImageUnexpectedEnd : kImageInvalidData;
}

// Skips or reads one extension block; remembers the transparent index of a control block.
int readExtension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return GIF_ERROR;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
    GraphicsControlBlock control;
    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
      transparent = control.TransparentColor;
  }
  while (block != nullptr)
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return GIF_ERROR;
  return GIF_OK;
}

// The rows of the frame in file order: interlaced frames come in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  static const int kStart[] = {0, 4, 2, 1};
  static const int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
  return rows;
}

int readFrame(GifFileType* gif, GifInput const& input, int transparent, RgbaImage& out) {
  GifImageDesc const& frame = gif->Image;
  ColorMapObject const* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (colours == nullptr || frame.Width <= 0 || frame.Height <= 0 ||
      frame.Width > kMaxImageDimension || frame.Height > kMaxImageDimension)
    return kImageInvalidData;
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  for (int y : rowOrder(frame.Height, frame.Interlace)) {
    if (DGifGetLine(gif, line.data(), frame.Width) != GIF_OK) return failureStatus(input);
    int canvasY = frame.Top + y;
    if (canvasY < 0 || canvasY >= out.height) continue;
    for (int x = 0; x < frame.Width; ++x) {
      int canvasX = frame.Left + x;
      int index = line[static_cast<std::size_t>(x)];
      if (canvasX < 0 || canvasX >= out.width || index == transparent || index >= colours->ColorCount)
        continue;
      uint8_t* pixel = out.pixels.data() + (static_cast<std::size_t>(canvasY) * out.width + canvasX) * 4;
      pixel[0] = colours->Colors[index].Red;
      pixel[1] = colours->Colors[index].Green;
      pixel[2] = colours->Colors[index].Blue;
      pixel[3] = 255;
    }
  }
  return kImageOk;
}

int readFirstFrame(GifFileType* gif, GifInput const& input, RgbaImage& out) {
  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record;
    if (DGifGetRecordType(gif, &record) != GIF_OK) return failureStatus(input);
    if (record == EXTENSION_RECORD_TYPE) {
      if (readExtension(gif, transparent) != GIF_OK) return failureStatus(input);
    } else if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) != GIF_OK) return failureStatus(input);
      return readFrame(gif, input, transparent, out);
    } else {
      return kImageInvalidData;  // trailer before any image
    }
  }
}

}  // namespace

int readGif(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  GifInput input{data, size, 0, false};
  int error = 0;
  GifFileType* gif = DGifOpen(&input, readInput, &error);
  if (gif == nullptr) return input.shortRead ? kImageUnexpectedEnd : kImageInvalidData;
  int status = checkImageSize(gif->SWidth, gif->SHeight);
  if (status == kImageOk) {
    width = gif->SWidth;
    height = gif->SHeight;
    if (out != nullptr) status = checkDataCapacity(width, height, size, kGifPixelsPerByte);
    if (out != nullptr && status == kImageOk) status = allocateImage(*out, width, height);
    if (out != nullptr && status == kImageOk) status = readFirstFrame(gif, input, *out);
  }
  DGifCloseFile(gif, &error);
  return status;
}

}  // namespace zkplatform::detail
