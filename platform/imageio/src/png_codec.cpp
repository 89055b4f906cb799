// PNG through libpng. libpng reports errors by long jump, so every call into it happens in
// plain functions whose frames hold no C++ objects; the C++ side only prepares buffers.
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

struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  uint8_t* bytes = nullptr;  // malloc'd, grown by the write callback
  std::size_t size = 0;
  std::size_t capacity = 0;
};

void writeToMemory(png_structp png, png_bytep source, png_size_t length) {
  PngWriter* writer = static_cast<PngWriter*>(png_get_io_ptr(png));
  if (length > writer->capacity - writer->size) {
    std::size_t capacity = writer->capacity ? writer->capacity : 4096;
    while (capacity - writer->size < length) capacity *= 2;
    void* grown = std::realloc(writer->bytes, capacity);
    if (grown == nullptr) png_error(png, "out of memory");
    writer->bytes = static_cast<uint8_t*>(grown);
    writer->capacity = capacity;
  }
  std::memcpy(writer->bytes + writer->size, source, length);
  writer->size += length;
}

void flushNothing(png_structp) {}

// Premultiplied RGBA rows -> PNG colour type 6 (straight alpha), or 2 when every pixel is
// opaque, 8 bits, 72 dpi. Each row is converted on its own, so no second picture is made.
// Pictures are written for speed: the fastest deflate level and the Up filter alone, which
// suits drawings of flat colour; the files stay small because such rows repeat.
int pngWrite(PngWriter* writer, const uint8_t* pixels, uint32_t width, uint32_t height, bool withAlpha) {
  writer->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, quietWarning);
  if (writer->png == nullptr) return kImageMemoryFull;
  writer->info = png_create_info_struct(writer->png);
  if (writer->info == nullptr) return kImageMemoryFull;
  std::vector<uint8_t> row;
  try {
    row.resize(static_cast<std::size_t>(width) * 4);
  } catch (...) {
    return kImageMemoryFull;
  }
  if (setjmp(png_jmpbuf(writer->png))) return kImageEncodeError;
  png_set_write_fn(writer->png, writer, writeToMemory, flushNothing);
  png_set_IHDR(writer->png, writer->info, width, height, 8, withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(writer->png, 1);
  png_set_filter(writer->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_pHYs(writer->png, writer->info, 2835, 2835, PNG_RESOLUTION_METER);
  png_write_info(writer->png, writer->info);
  std::size_t const sourceRowBytes = static_cast<std::size_t>(width) * 4;
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* source = pixels + static_cast<std::size_t>(y) * sourceRowBytes;
    if (withAlpha)
      unpremultiply(source, row.data(), width);
    else
      dropAlpha(source, row.data(), width);
    png_write_row(writer->png, row.data());
  }
  png_write_end(writer->png, writer->info);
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

int encodePng(RgbaImage const& image, std::vector<uint8_t>& out) {
  std::size_t const pixelCount = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  bool const withAlpha = !isOpaque(image.pixels.data(), pixelCount);
  PngWriter writer;
  int status = pngWrite(&writer, image.pixels.data(), static_cast<uint32_t>(image.width),
                        static_cast<uint32_t>(image.height), withAlpha);
  png_destroy_write_struct(&writer.png, writer.info ? &writer.info : nullptr);
  if (status == kImageOk) {
    try {
      out.assign(writer.bytes, writer.bytes + writer.size);
    } catch (...) {
      status = kImageMemoryFull;
    }
  }
  std::free(writer.bytes);
  return status;
}

}  // namespace zkplatform::detail
