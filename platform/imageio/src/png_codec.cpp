// PNG reading through libpng (writing is png_writer.cpp's). libpng reports errors by long
// jump, so every call into it happens in plain functions whose frames hold no C++ objects;
// the C++ side only prepares buffers.
//
// The data is handed to libpng's progressive reader a piece at a time and no further than the
// rows reach: the image data behind the last row is not inflated (a picture of one pixel may
// carry data that inflates to gigabytes), and libpng's sequential reader would inflate all of
// it with the last row. The chunks behind are then walked by their lengths up to IEND.
#include "codecs.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace zkplatform::detail {
namespace {

struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  bool haveHeader = false;
  int headerStatus = kImageOk;  // of the size and the row layout the transformations give
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t* pixels = nullptr;  // where the rows go
  int lastPass = 0;
  bool done = false;          // the last row of the last pass has come
  bool memoryFull = false;    // an allocation within the limits failed: libpng's error is ours
};

void quietWarning(png_structp, png_const_charp) {}
void jumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The largest chunk a picture may carry. libpng only warns about a longer text chunk and then
// allocates (and clears) its whole declared length anyway, so its allocations are refused above
// this size too: a chunk header of a few bytes must not buy gigabytes.
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t{16} << 20;
constexpr png_alloc_size_t kMaxAllocationBytes = 2 * kMaxChunkBytes;

png_voidp boundedAllocation(png_structp png, png_alloc_size_t size) {
  if (size > kMaxAllocationBytes) return nullptr;
  png_voidp const memory = std::malloc(size);
  auto* reader = static_cast<PngReader*>(png_get_mem_ptr(png));
  if (memory == nullptr && reader != nullptr) reader->memoryFull = true;
  return memory;
}

// What libpng's error stands for.
int failedStatus(PngReader const* reader) { return reader->memoryFull ? kImageMemoryFull : kImageInvalidData; }
void freeAllocation(png_structp, png_voidp memory) { std::free(memory); }

// The last pass that has pixels (libpng leaves out the passes without columns or rows).
int lastPassOf(uint32_t width, uint32_t height, int passes) {
  int last = 0;
  for (int pass = 1; pass < passes; ++pass)
    if (PNG_PASS_COLS(width, pass) > 0 && PNG_PASS_ROWS(height, pass) > 0) last = pass;
  return last;
}

// The header is complete (libpng has met the first image data's chunk): the size is ours to
// judge, and the transformations give 8-bit straight RGBA.
void onHeader(png_structp png, png_infop info) {
  PngReader* reader = static_cast<PngReader*>(png_get_progressive_ptr(png));
  reader->haveHeader = true;
  reader->width = png_get_image_width(png, info);
  reader->height = png_get_image_height(png, info);
  reader->headerStatus = checkImageSize(reader->width, reader->height);
  if (reader->headerStatus != kImageOk) return;
  int colourType = png_get_color_type(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  int const passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(reader->width) * 4) reader->headerStatus = kImageInvalidData;
  reader->lastPass = lastPassOf(reader->width, reader->height, passes);
}

// Rows go straight into the caller's buffer; interlaced passes refine the same rows. Each pass
// that has pixels hands over every row of the picture (those it has none for without data),
// and the last row of the last such pass completes the picture.
void onRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
  PngReader* reader = static_cast<PngReader*>(png_get_progressive_ptr(png));
  if (reader->done || number >= reader->height) return;
  if (row != nullptr)
    png_progressive_combine_row(png, reader->pixels + static_cast<std::size_t>(number) * reader->width * 4, row);
  reader->done = pass == reader->lastPass && number + 1 == reader->height;
}

int pngStart(PngReader* reader) {
  reader->png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, quietWarning, reader,
                                         boundedAllocation, freeAllocation);
  if (reader->png == nullptr) return kImageMemoryFull;
  reader->info = png_create_info_struct(reader->png);
  if (reader->info == nullptr) return kImageMemoryFull;
  if (setjmp(png_jmpbuf(reader->png))) return failedStatus(reader);
  png_set_progressive_read_fn(reader->png, reader, onHeader, onRow, nullptr);
  // The format's own limit: the size is judged in onHeader, before anything is made for it.
  png_set_user_limits(reader->png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  png_set_chunk_malloc_max(reader->png, kMaxChunkBytes);
  return kImageOk;
}

constexpr std::size_t kPieceBytes = 32768;

// Hands the data from `at` up to `end` on to libpng a piece at a time until the header is read
// (rows false) or the rows are complete; kImageUnexpectedEnd when the data ends first.
int pngFeed(PngReader* reader, const uint8_t* data, std::size_t end, std::size_t& at, bool rows) {
  if (setjmp(png_jmpbuf(reader->png))) return failedStatus(reader);
  while (at < end) {
    std::size_t const piece = end - at < kPieceBytes ? end - at : kPieceBytes;
    // libpng only reads the data.
    png_process_data(reader->png, reader->info, const_cast<png_bytep>(data + at), piece);
    at += piece;
    if (rows ? reader->done : reader->haveHeader) return kImageOk;
  }
  return kImageUnexpectedEnd;
}

uint32_t be32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The chunks walked by their lengths alone up to IEND, so that a file cut behind its pixels is
// still cut.
int pngWalkToEnd(const uint8_t* data, std::size_t size) {
  for (std::size_t at = 8;;) {
    if (at > size || size - at < 12) return kImageUnexpectedEnd;
    uint32_t const length = be32(data + at);
    if (length > PNG_UINT_31_MAX) return kImageInvalidData;
    if (size - at - 12 < length) return kImageUnexpectedEnd;
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) return kImageOk;
    at += 12 + static_cast<std::size_t>(length);
  }
}

// The size a sound header claims, judged before the chunks behind it are read: a picture
// beyond the limits is too large whatever follows. Anything else is for libpng to tell.
int pngClaimedSize(const uint8_t* data, std::size_t size) {
  if (size < 33 || be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return kImageOk;
  if (crc32(0, data + 12, 17) != be32(data + 29)) return kImageOk;
  int const status = checkImageSize(be32(data + 16), be32(data + 20));
  return status == kImageTooLarge ? status : kImageOk;
}

// Where the first image data begins: libpng has the whole header when it has met that chunk's
// length and type. The data's end when there is none.
std::size_t pngFirstImageData(const uint8_t* data, std::size_t size) {
  for (std::size_t at = 8; at <= size && size - at >= 8;) {
    if (std::memcmp(data + at + 4, "IDAT", 4) == 0) return at + 8;
    uint64_t const next = at + uint64_t{12} + be32(data + at);
    if (next > size) break;
    at = static_cast<std::size_t>(next);
  }
  return size;
}

// Deflate expands at most 1032 times, and a byte of filtered image data holds at most
// eight pixels (one bit each).
constexpr uint64_t kPngPixelsPerByte = 1032 * 8;

}  // namespace

int decodePng(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  PngReader reader;
  std::size_t at = 0;
  int status = pngClaimedSize(data, size);
  if (status == kImageOk) status = pngStart(&reader);
  if (status == kImageOk) status = pngFeed(&reader, data, pngFirstImageData(data, size), at, false);
  if (status == kImageOk) status = reader.headerStatus;
  if (status == kImageOk) {
    width = static_cast<int>(reader.width);
    height = static_cast<int>(reader.height);
    if (out != nullptr) status = checkDataCapacity(width, height, size, kPngPixelsPerByte);
    if (out != nullptr && status == kImageOk) status = allocateImage(*out, width, height);
    if (out != nullptr && status == kImageOk) {
      reader.pixels = out->pixels.data();
      status = pngFeed(&reader, data, size, at, true);
    }
    if (out != nullptr && status == kImageOk) status = pngWalkToEnd(data, size);
    if (out != nullptr && status == kImageOk) premultiply(out->pixels.data(), out->pixels.size() / 4);
  }
  png_destroy_read_struct(&reader.png, reader.info ? &reader.info : nullptr, nullptr);
  return status;
}

}  // namespace zkplatform::detail
