// TIFF through libtiff on memory streams. libtiff reports errors through handlers (no long
// jumps); ours stay silent and let the return values speak.
#include "picture_codecs.h"

#include <tiffio.h>

#include <cstring>
#include <new>

namespace zkplatform::detail {
namespace {

// Reads and writes TIFF images in memory by giving libtiff callbacks over a shared cursor, the
// struct below. readTiff sets the struct's data and size and writeTiff sets its out vector; the
// callbacks tell the direction from which pointer is set. Both go through openStream, which ties
// the callbacks, the silent handlers and an allocation cap to one handle. The struct lives on the
// caller's stack, so it must outlast the handle, and both functions close the handle before they
// return.
struct TiffStream {
  const uint8_t* data = nullptr;     // reading
  std::vector<uint8_t>* out = nullptr;  // writing
  std::size_t size = 0;
  uint64_t position = 0;
  bool shortRead = false;  // the file ended before what it promised
};

// Copies what is left, up to length, and records a shortfall. With size 100, position 90 and
// length 20 it copies 10 bytes, sets shortRead and ends at position 100.
tmsize_t readStream(thandle_t handle, void* target, tmsize_t length) {
  TiffStream* stream = static_cast<TiffStream*>(handle);
  if (stream->data == nullptr || length < 0) return -1;
  // A seek may have put the position beyond the end; without the comparison the unsigned
  // subtraction would wrap to a huge count.
  uint64_t available = stream->position < stream->size ? stream->size - stream->position : 0;
  uint64_t count = static_cast<uint64_t>(length) < available ? static_cast<uint64_t>(length) : available;
  if (count < static_cast<uint64_t>(length)) stream->shortRead = true;
  if (count > 0) std::memcpy(target, stream->data + stream->position, count);
  stream->position += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t writeStream(thandle_t handle, void* source, tmsize_t length) {
  TiffStream* stream = static_cast<TiffStream*>(handle);
  if (stream->out == nullptr || length < 0) return -1;
  try {
    uint64_t end = stream->position + static_cast<uint64_t>(length);
    // Grows only when the write passes the end, since libtiff also seeks back to patch offsets
    // already written. With 500 bytes held, 4 bytes written at position 4 end at 8 and leave the
    // size alone.
    if (end > stream->out->size()) stream->out->resize(end);
    std::memcpy(stream->out->data() + stream->position, source, static_cast<std::size_t>(length));
    stream->position = end;
  } catch (...) {
    return -1;  // nothing may unwind through libtiff's C frames
  }
  return length;
}

// When writing, the size field stays 0, so the end of the stream is the vector's current length.
uint64_t streamSize(TiffStream const* stream) {
  return stream->out != nullptr ? stream->out->size() : stream->size;
}

toff_t seekStream(thandle_t handle, toff_t offset, int whence) {
  TiffStream* stream = static_cast<TiffStream*>(handle);
  uint64_t base = whence == SEEK_CUR ? stream->position : whence == SEEK_END ? streamSize(stream) : 0;
  // toff_t is unsigned, so a backward offset arrives wrapped and the sum wraps back: position 100
  // with an offset of -20 gives 80. Positions past the end are accepted here; readStream then
  // finds nothing available and writeStream enlarges the vector.
  stream->position = base + offset;
  return stream->position;
}

int closeStream(thandle_t) { return 0; }
toff_t sizeOfStream(thandle_t handle) { return streamSize(static_cast<TiffStream*>(handle)); }
// Answering 0 tells libtiff that no mapping exists, so it fetches the data through readStream.
int mapNothing(thandle_t, void**, toff_t*) { return 0; }
void unmapNothing(thandle_t, void*, toff_t) {}
// A nonzero answer marks the message as handled, which keeps libtiff from passing it on to its
// global handlers.
int silentHandler(TIFF*, void*, const char*, const char*, va_list) { return 1; }

TIFF* openStream(TiffStream* stream, const char* mode) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (options == nullptr) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, silentHandler, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, silentHandler, nullptr);
  // Caps one libtiff allocation at 2^26 * 4 bytes, 256 MiB, so a forged tag count cannot ask for
  // more.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMaxImagePixels) * 4);
  TIFF* tiff = TIFFClientOpenExt("memory", mode, stream, readStream, writeStream, seekStream,
                                 closeStream, sizeOfStream, mapNothing, unmapNothing, options);
  // libtiff copies the options while opening, so they are freed whether or not the open succeeded.
  TIFFOpenOptionsFree(options);
  return tiff;
}

// shortRead is never reset, so one short read anywhere makes a later failure count as truncation,
// not corruption.
int failureStatus(TiffStream const& stream) {
  return stream.shortRead ? kImageUnexpectedEnd : kImageInvalidData;
}

// Needs out already allocated at the TIFF's full size, because libtiff writes its raster straight
// into those pixels.
int readPixels(TIFF* tiff, TiffStream const& stream, RgbaImage& out) {
  char message[1024];
  if (!TIFFRGBAImageOK(tiff, message)) return kImageInvalidData;
  uint32_t* raster = reinterpret_cast<uint32_t*>(out.pixels.data());
  // The last argument stops at the first error, so a damaged file fails here and does not pass as
  // a partly filled image.
  if (!TIFFReadRGBAImageOriented(tiff, static_cast<uint32_t>(out.width),
                                 static_cast<uint32_t>(out.height), raster, ORIENTATION_TOPLEFT, 1))
    return failureStatus(stream);
  // libtiff packs each pixel into one word with premultiplied alpha: take it apart.
  uint8_t* bytes = out.pixels.data();
  for (std::size_t i = 0; i < out.pixels.size() / 4; ++i) {
    uint32_t word;
    // The word is copied out first because the four bytes written next overlay it. The word
    // 0x80402010 becomes 10 20 40 80 in hex on either byte order.
    std::memcpy(&word, bytes + i * 4, 4);
    bytes[i * 4] = static_cast<uint8_t>(TIFFGetR(word));
    bytes[i * 4 + 1] = static_cast<uint8_t>(TIFFGetG(word));
    bytes[i * 4 + 2] = static_cast<uint8_t>(TIFFGetB(word));
    bytes[i * 4 + 3] = static_cast<uint8_t>(TIFFGetA(word));
  }
  return kImageOk;
}

}  // namespace

// A null out asks for the size only. Width and height are set once the size is accepted, even if
// decoding the pixels then fails.
int readTiff(const uint8_t* data, std::size_t size, RgbaImage* out, int& width, int& height) {
  TiffStream stream;
  stream.data = data;
  stream.size = size;
  TIFF* tiff = openStream(&stream, "rm");  // "m": no mapping, so reads past the end show
  if (tiff == nullptr) return stream.shortRead ? kImageUnexpectedEnd : kImageInvalidData;
  uint32_t w = 0, h = 0;
  int status = TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w) && TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h)
                   ? checkImageSize(w, h)
                   : kImageInvalidData;
  if (status == kImageOk) {
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    if (out != nullptr) status = allocateImage(*out, width, height);
    if (out != nullptr && status == kImageOk) status = readPixels(tiff, stream, *out);
  }
  TIFFClose(tiff);
  return status;
}

// Expects RGBA byte order, as rows go out unconverted, and an empty out: writing starts at
// position 0 and never shortens the vector.
int writeTiff(RgbaImage const& image, std::vector<uint8_t>& out) {
  TiffStream stream;
  stream.out = &out;
  TIFF* tiff = openStream(&stream, "w");
  if (tiff == nullptr) return kImageEncodeError;
  uint16_t extra[] = {EXTRASAMPLE_ASSOCALPHA};  // our pixels are premultiplied already
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(image.width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(image.height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  // Comes after the size, sample and compression fields because libtiff works out the strip height
  // from them; 0 lets it choose.
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
  TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 72.0);
  TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 72.0);
  TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  std::vector<uint8_t> row(image.rowBytes());  // libtiff may scribble on the row it is given
  int status = kImageOk;
  for (int y = 0; y < image.height && status == kImageOk; ++y) {
    std::memcpy(row.data(), image.pixels.data() + y * image.rowBytes(), row.size());
    if (TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) < 0) status = kImageEncodeError;
  }
  // TIFFClose returns nothing, so flushing first is what lets a failure in writing the last strip
  // or the directory reach the status.
  if (status == kImageOk && !TIFFFlush(tiff)) status = kImageEncodeError;
  TIFFClose(tiff);
  return status;
}

}  // namespace zkplatform::detail
