// PNG reading through libpng (writing is png_writer.cpp's). libpng reports errors by long
// jump, so every call into it happens in plain functions whose frames hold no C++ objects;
// the C++ side only prepares buffers.
#include "codecs.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace zkplatform::detail {
namespace {

struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t position = 0;
  bool endReached = false;  // a read past the end: truncated rather than corrupt
  uint32_t width = 0;
  uint32_t height = 0;
  int passes = 1;
};

void quietWarning(png_structp, png_const_charp) {}
void jumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The largest chunk a picture may carry. libpng only warns about a longer text chunk and then
// allocates (and clears) its whole declared length anyway, so its allocations are refused above
// this size too: a chunk header of a few bytes must not buy gigabytes.
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t{16} << 20;
constexpr png_alloc_size_t kMaxAllocationBytes = 2 * kMaxChunkBytes;

png_voidp boundedAllocation(png_structp, png_alloc_size_t size) {
  return size <= kMaxAllocationBytes ? std::malloc(size) : nullptr;
}
void freeAllocation(png_structp, png_voidp memory) { std::free(memory); }

void readFromMemory(png_structp png, png_bytep target, png_size_t length) {
  PngReader* reader = static_cast<PngReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->position) {
    reader->endReached = true;
    png_error(png, "unexpected end of data");
  }
  std::memcpy(target, reader->data + reader->position, length);
  reader->position += length;
}

int failureStatus(PngReader const* reader) {
  return reader->endReached ? kImageUnexpectedEnd : kImageInvalidData;
}

// Reads the header and sets the transformations that give 8-bit straight RGBA.
int pngReadHeader(PngReader* reader) {
  reader->png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, quietWarning, nullptr,
                                         boundedAllocation, freeAllocation);
  if (reader->png == nullptr) return kImageMemoryFull;
  reader->info = png_create_info_struct(reader->png);
  if (reader->info == nullptr) return kImageMemoryFull;
  if (setjmp(png_jmpbuf(reader->png))) return failureStatus(reader);
  png_set_read_fn(reader->png, reader, readFromMemory);
  png_set_user_limits(reader->png, kMaxImageDimension, kMaxImageDimension);
  png_set_chunk_malloc_max(reader->png, kMaxChunkBytes);
  png_read_info(reader->png, reader->info);
  reader->width = png_get_image_width(reader->png, reader->info);
  reader->height = png_get_image_height(reader->png, reader->info);
  int colourType = png_get_color_type(reader->png, reader->info);
  png_set_expand(reader->png);
  png_set_strip_16(reader->png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(reader->png);
  png_set_add_alpha(reader->png, 0xFF, PNG_FILLER_AFTER);
  reader->passes = png_set_interlace_handling(reader->png);
  png_read_update_info(reader->png, reader->info);
  if (png_get_rowbytes(reader->png, reader->info) != static_cast<png_size_t>(reader->width) * 4)
    return kImageInvalidData;
  return kImageOk;
}

// Rows go straight into the caller's buffer; interlaced passes refine the same rows.
int pngReadRows(PngReader* reader, uint8_t* pixels) {
  if (setjmp(png_jmpbuf(reader->png))) return failureStatus(reader);
  for (int pass = 0; pass < reader->passes; ++pass)
    for (uint32_t y = 0; y < reader->height; ++y)
      png_read_row(reader->png, pixels + static_cast<std::size_t>(y) * reader->width * 4, nullptr);
  png_read_end(reader->png, nullptr);  // a file cut after its pixels is still cut
  return kImageOk;
}

// Deflate expands at most 1032 times, and a byte of filtered image data holds at most
// eight pixels (one bit each).
constexpr uint64_t kPngPixelsPerByte = 1032 * 8;

}  // namespace

int decodePng(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  PngReader reader;
  reader.data = data;
  reader.size = size;
  int status = pngReadHeader(&reader);
  if (status == kImageOk) status = checkImageSize(reader.width, reader.height);
  if (status == kImageOk) {
    width = static_cast<int>(reader.width);
    height = static_cast<int>(reader.height);
    if (out != nullptr) status = checkDataCapacity(width, height, size, kPngPixelsPerByte);
    if (out != nullptr && status == kImageOk) status = allocateImage(*out, width, height);
    if (out != nullptr && status == kImageOk) status = pngReadRows(&reader, out->pixels.data());
    if (out != nullptr && status == kImageOk) premultiply(out->pixels.data(), out->pixels.size() / 4);
  }
  png_destroy_read_struct(&reader.png, reader.info ? &reader.info : nullptr, nullptr);
  return status;
}

}  // namespace zkplatform::detail
