// JPEG through libjpeg-turbo. The library's error exit is replaced by a long jump back into
// the plain function that made the call, so a corrupt stream never ends the process.
#include "codecs.h"

#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>

namespace zkplatform::detail {
namespace {

struct JpegErrors {
  jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
  std::jmp_buf jump;
  bool endReached;
  bool corrupt;  // the entropy-coded data was damaged; libjpeg would paper over it
};

void jumpOnError(j_common_ptr info) {
  JpegErrors* errors = reinterpret_cast<JpegErrors*>(info->err);
  std::longjmp(errors->jump, 1);
}

// Warnings are not printed. The one that says the data ended early marks a truncated file;
// those that say the coded data is damaged mark it corrupt. Others (extra bytes between
// markers, unknown markers) are common in sound files and pass.
void noteMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  JpegErrors* errors = reinterpret_cast<JpegErrors*>(info->err);
  switch (errors->manager.msg_code) {
    case JWRN_JPEG_EOF: errors->endReached = true; break;
    case JWRN_HUFF_BAD_CODE: case JWRN_HIT_MARKER: case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION: case JWRN_NOT_SEQUENTIAL:
      errors->corrupt = true;
      break;
    default: break;
  }
}

// What libjpeg's error stands for: the data ended, memory ran out, or the data is damaged.
int failedStatus(JpegErrors const* errors) {
  if (errors->endReached) return kImageUnexpectedEnd;
  return errors->manager.msg_code == JERR_OUT_OF_MEMORY ? kImageMemoryFull : kImageInvalidData;
}

int readStatus(JpegErrors const* errors) {
  if (errors->endReached) return kImageUnexpectedEnd;
  return errors->corrupt ? kImageInvalidData : kImageOk;
}

void installErrors(JpegErrors* errors) {
  jpeg_std_error(&errors->manager);
  errors->manager.error_exit = jumpOnError;
  errors->manager.emit_message = noteMessage;
  errors->endReached = false;
  errors->corrupt = false;
}

struct JpegReader {
  jpeg_decompress_struct info;
  JpegErrors errors;
  bool created;
  bool cmyk;
  bool invertedCmyk;  // Adobe writes CMYK inverted
};

int jpegReadHeader(JpegReader* reader, const uint8_t* data, std::size_t size) {
  installErrors(&reader->errors);
  reader->info.err = &reader->errors.manager;
  reader->created = false;
  if (setjmp(reader->errors.jump)) return failedStatus(&reader->errors);
  jpeg_create_decompress(&reader->info);
  reader->created = true;
  // Progressive images keep every coefficient in memory; a forged header must not make
  // that unbounded.
  reader->info.mem->max_memory_to_use = 512L << 20;
  jpeg_mem_src(&reader->info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&reader->info, TRUE) != JPEG_HEADER_OK) return kImageUnexpectedEnd;
  // A header cut short is replaced by a fake end marker; there is then no image to read.
  if (reader->errors.endReached) return kImageUnexpectedEnd;
  J_COLOR_SPACE space = reader->info.jpeg_color_space;
  reader->cmyk = space == JCS_CMYK || space == JCS_YCCK;
  reader->invertedCmyk = reader->info.saw_Adobe_marker;
  reader->info.out_color_space = reader->cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  return kImageOk;
}

int jpegReadRows(JpegReader* reader, uint8_t* pixels, std::size_t rowBytes) {
  if (setjmp(reader->errors.jump)) return failedStatus(&reader->errors);
  jpeg_start_decompress(&reader->info);
  if (reader->info.output_components != 4) return kImageInvalidData;
  while (reader->info.output_scanline < reader->info.output_height) {
    JSAMPROW row = pixels + static_cast<std::size_t>(reader->info.output_scanline) * rowBytes;
    jpeg_read_scanlines(&reader->info, &row, 1);
  }
  jpeg_finish_decompress(&reader->info);
  return readStatus(&reader->errors);
}

void destroyReader(JpegReader* reader) {
  if (reader->created) jpeg_destroy_decompress(&reader->info);
}

// Naive ink-to-light conversion: each of C, M, Y leaves 255 - ink of its light, and black
// scales all three. Inverted files already store 255 - ink.
void cmykToRgba(uint8_t* pixels, std::size_t count, bool inverted) {
  for (std::size_t i = 0; i < count; ++i, pixels += 4) {
    unsigned black = inverted ? pixels[3] : 255u - pixels[3];
    for (int c = 0; c < 3; ++c) {
      unsigned light = inverted ? pixels[c] : 255u - pixels[c];
      pixels[c] = static_cast<uint8_t>((light * black + 127) / 255);
    }
    pixels[3] = 255;
  }
}

// Output grows in a malloc'd block that we own throughout, so it is freed exactly once
// whether compression finishes or jumps out.
struct MemoryDestination {
  jpeg_destination_mgr manager;  // first member: libjpeg hands back a pointer to it
  uint8_t* bytes;
  std::size_t capacity;
  std::size_t size;
};

void startDestination(j_compress_ptr info) {
  MemoryDestination* destination = reinterpret_cast<MemoryDestination*>(info->dest);
  destination->capacity = 65536;
  destination->bytes = static_cast<uint8_t*>(std::malloc(destination->capacity));
  if (destination->bytes == nullptr) {
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
  }
  destination->manager.next_output_byte = destination->bytes;
  destination->manager.free_in_buffer = destination->capacity;
}

boolean growDestination(j_compress_ptr info) {
  MemoryDestination* destination = reinterpret_cast<MemoryDestination*>(info->dest);
  std::size_t used = destination->capacity;
  void* grown = std::realloc(destination->bytes, used * 2);
  if (grown == nullptr) {
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
  }
  destination->bytes = static_cast<uint8_t*>(grown);
  destination->capacity = used * 2;
  destination->manager.next_output_byte = destination->bytes + used;
  destination->manager.free_in_buffer = destination->capacity - used;
  return TRUE;
}

void finishDestination(j_compress_ptr info) {
  MemoryDestination* destination = reinterpret_cast<MemoryDestination*>(info->dest);
  destination->size = destination->capacity - destination->manager.free_in_buffer;
}

struct JpegWriter {
  jpeg_compress_struct info;
  JpegErrors errors;
  MemoryDestination destination;
  bool created;
};

// Premultiplied RGBA rows, each laid over white into the row buffer as it is written, so no
// second picture is made. Rows of opaque pixels are what they would be over white: they go
// to the library as they are. Where the library reads four-byte pixels itself the row buffer
// holds 4 x width bytes, else 3 x width.
int jpegWrite(JpegWriter* writer, const uint8_t* rgba, uint8_t* row, int width, int height, int quality,
              bool opaque) {
  installErrors(&writer->errors);
  writer->info.err = &writer->errors.manager;
  writer->created = false;
  if (setjmp(writer->errors.jump)) return kImageEncodeError;
  jpeg_create_compress(&writer->info);
  writer->created = true;
  writer->destination.manager.init_destination = startDestination;
  writer->destination.manager.empty_output_buffer = growDestination;
  writer->destination.manager.term_destination = finishDestination;
  writer->info.dest = &writer->destination.manager;
  writer->info.image_width = static_cast<JDIMENSION>(width);
  writer->info.image_height = static_cast<JDIMENSION>(height);
#if defined(JCS_EXTENSIONS)
  bool const direct = opaque;
  writer->info.input_components = 4;
  writer->info.in_color_space = JCS_EXT_RGBX;
#else
  bool const direct = false;
  (void)opaque;
  writer->info.input_components = 3;
  writer->info.in_color_space = JCS_RGB;
#endif
  jpeg_set_defaults(&writer->info);
  jpeg_set_quality(&writer->info, quality, TRUE);
  writer->info.density_unit = 1;  // dots per inch
  writer->info.X_density = 72;
  writer->info.Y_density = 72;
  jpeg_start_compress(&writer->info, TRUE);
  std::size_t const rowBytes = static_cast<std::size_t>(width) * 4;
  while (direct && writer->info.next_scanline < writer->info.image_height) {
    // The library only reads the rows it is given.
    JSAMPROW rows[16];
    JDIMENSION const first = writer->info.next_scanline;
    JDIMENSION const count = std::min<JDIMENSION>(16, writer->info.image_height - first);
    for (JDIMENSION i = 0; i < count; ++i) rows[i] = const_cast<uint8_t*>(rgba + (first + i) * rowBytes);
    jpeg_write_scanlines(&writer->info, rows, count);
  }
  while (writer->info.next_scanline < writer->info.image_height) {
    uint8_t const* source = rgba + static_cast<std::size_t>(writer->info.next_scanline) * rowBytes;
#if defined(JCS_EXTENSIONS)
    compositeOverWhiteRGBX(source, row, static_cast<std::size_t>(width));
#else
    compositeOverWhite(source, row, static_cast<std::size_t>(width));
#endif
    JSAMPROW scanline = row;
    jpeg_write_scanlines(&writer->info, &scanline, 1);
  }
  jpeg_finish_compress(&writer->info);
  return kImageOk;
}

// Codec quality (below the highest, which jpeg_writer.cpp writes) -> libjpeg quality. Between
// the steps the lower one holds.
int jpegQuality(int codecQuality) {
  if (codecQuality >= kCodecHighQuality) return 90;
  if (codecQuality >= kCodecNormalQuality) return 75;
  if (codecQuality >= kCodecLowQuality) return 50;
  return 25;
}

}  // namespace

// With Huffman coding every block of a scan costs at least one bit, and one block covers at
// most 32 x 32 pixels (a component sampled at a quarter of the largest factor). Arithmetic
// coding has no such floor and is not bounded this way.
constexpr uint64_t kHuffmanJpegPixelsPerByte = 1024 * 8;

int decodeJpeg(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  JpegReader* reader = static_cast<JpegReader*>(std::calloc(1, sizeof(JpegReader)));
  if (reader == nullptr) return kImageMemoryFull;
  int status = jpegReadHeader(reader, data, size);
  if (status == kImageOk)
    status = checkImageSize(reader->info.image_width, reader->info.image_height);
  if (status == kImageOk) {
    width = static_cast<int>(reader->info.image_width);
    height = static_cast<int>(reader->info.image_height);
    if (out != nullptr && !reader->info.arith_code)
      status = checkDataCapacity(width, height, size, kHuffmanJpegPixelsPerByte);
    if (out != nullptr && status == kImageOk) status = allocateImage(*out, width, height);
    if (out != nullptr && status == kImageOk)
      status = jpegReadRows(reader, out->pixels.data(), out->rowBytes());
    if (out != nullptr && status == kImageOk && reader->cmyk)
      cmykToRgba(out->pixels.data(), out->pixels.size() / 4, reader->invertedCmyk);
  }
  destroyReader(reader);
  std::free(reader);
  return status;
}

int encodeJpeg(RgbaImage const& image, int codecQuality, std::vector<uint8_t>& out) {
  bool const opaque = isOpaque(image.pixels.data(), static_cast<std::size_t>(image.width) * image.height);
  if (codecQuality >= kCodecMaxQuality) return encodeJpegFullQuality(image, opaque, out);
  std::vector<uint8_t> row(static_cast<std::size_t>(image.width) * 4);
  JpegWriter* writer = static_cast<JpegWriter*>(std::calloc(1, sizeof(JpegWriter)));
  if (writer == nullptr) return kImageMemoryFull;
  int status = jpegWrite(writer, image.pixels.data(), row.data(), image.width, image.height,
                         jpegQuality(codecQuality), opaque);
  if (writer->created) jpeg_destroy_compress(&writer->info);
  if (status == kImageOk) {
    try {
      out.assign(writer->destination.bytes, writer->destination.bytes + writer->destination.size);
    } catch (...) {
      status = kImageMemoryFull;
    }
  }
  std::free(writer->destination.bytes);
  std::free(writer);
  return status;
}

}  // namespace zkplatform::detail
