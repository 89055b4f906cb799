// Dispatch by type code and by content, file writing, and the image source.
#include "codecs.h"
#include "workers.h"

#include <zkplatform/system.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace zkplatform {
namespace {

// Recognises a picture by its leading bytes and passes it to the matching codec, or picks an
// encoder by type code. The decoding calls end in decodeKind, which resets the outputs, runs the
// codec and turns exceptions into status codes; the encoding calls end in encodeImage. ImageSource
// decodes once when it is made and hands out copies. ImageEncoding and FreshStorage run their work
// aside: start queues it, take waits and moves the result out, and a destructor cancels work that
// has not begun or waits for it.
bool startsWith(const uint8_t* data, std::size_t size, const char* prefix, std::size_t length) {
  return size >= length && std::memcmp(data, prefix, length) == 0;
}

using Decoder = int (*)(const uint8_t*, std::size_t, RgbaImage*, int&, int&);

// Null for PDF and for Unknown; decodeKind answers PDF before it asks here, so that null can be
// reported as an unknown type.
Decoder decoderFor(ImageKind kind) {
  switch (kind) {
    case ImageKind::PNG: return detail::decodePng;
    case ImageKind::JPEG: return detail::decodeJpeg;
    case ImageKind::TIFF: return detail::decodeTiff;
    case ImageKind::GIF: return detail::decodeGif;
    case ImageKind::BMP: return detail::decodeBmp;
    case ImageKind::PICT: return detail::decodePict;
    default: return nullptr;
  }
}

// Common front of every reader: empty input cannot even show a header; PDF is known but
// is the drawing layer's business; anything without a signature is an unknown type.
int decodeKind(ImageKind kind, const uint8_t* data, std::size_t size, RgbaImage* out,
               int& width, int& height) {
  width = height = 0;
  if (out != nullptr) *out = {};
  if (data == nullptr || size == 0) return kImageHeaderError;
  if (kind == ImageKind::PDF) return kImageIncomplete;
  Decoder decoder = decoderFor(kind);
  if (decoder == nullptr) return kImageUnknownType;
  int status;
  // A codec may throw while it builds its buffers; nothing it throws passes this point, so callers
  // need to look only at the status.
  try {
    status = decoder(data, size, out, width, height);
  } catch (std::bad_alloc const&) {
    status = kImageMemoryFull;
  } catch (...) {
    status = kImageInvalidData;
  }
  if (status != kImageOk) {
    // A codec can fail after filling part of the image, so the partial picture is dropped. A
    // size-only call gets 0 x 0 instead of a size read before the failure.
    if (out != nullptr) *out = {};
    if (out == nullptr) width = height = 0;
  }
  return status;
}

int writeFileBytes(std::string const& path, std::vector<uint8_t> const& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // Mode "wb" creates a file that does not exist, so ENOENT here points to the folder rather than
  // the file.
  if (file == nullptr) return errno == ENOENT ? kImageFolderMissing : kImageIOError;
  std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Buffered bytes may reach the disk only on closing, so a full disk can show up here after
  // fwrite has reported success.
  bool closed = std::fclose(file) == 0;
  return written == bytes.size() && closed ? kImageOk : kImageIOError;
}

}  // namespace

// The fixed signatures are tried first and pictStart last, since bare PICT data has no signature
// at its start to compare. Lengths are passed explicitly because the TIFF signatures contain zero
// bytes, which would end a C string early.
ImageKind identifyImage(const uint8_t* data, std::size_t size) {
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  if (data == nullptr) return ImageKind::Unknown;
  if (startsWith(data, size, "%PDF-", 5)) return ImageKind::PDF;
  if (startsWith(data, size, kPng, 8)) return ImageKind::PNG;
  if (startsWith(data, size, "\xFF\xD8\xFF", 3)) return ImageKind::JPEG;
  if (startsWith(data, size, "GIF8", 4)) return ImageKind::GIF;
  if (startsWith(data, size, "II*\0", 4) || startsWith(data, size, "MM\0*", 4))
    return ImageKind::TIFF;
  if (startsWith(data, size, "BM", 2)) return ImageKind::BMP;
  if (detail::pictStart(data, size) >= 0) return ImageKind::PICT;
  return ImageKind::Unknown;
}

// Returns static text the caller must not free; an unknown kind gives an empty string, never null.
const char* imageTypeIdentifier(ImageKind kind) {
  switch (kind) {
    case ImageKind::PDF: return "com.adobe.pdf";
    case ImageKind::PNG: return "public.png";
    case ImageKind::JPEG: return "public.jpeg";
    case ImageKind::GIF: return "com.compuserve.gif";
    case ImageKind::TIFF: return "public.tiff";
    case ImageKind::BMP: return "com.microsoft.bmp";
    case ImageKind::PICT: return "com.apple.pict";
    default: return "";
  }
}

int encodeImage(RgbaImage const& image, ImageTypeCode type, std::vector<uint8_t>& out,
                ExportOptions const& options) {
  out.clear();
  bool known = type == kTypeJPEG || type == kTypeTIFF || type == kTypePNG ||
               type == kTypeBMP || type == kTypePICT;
  if (!known) return kImageNoExporter;
  // A pixel vector longer than needed is accepted; a shorter one is refused, because the encoders
  // read height full rows without checking.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < image.rowBytes() * static_cast<std::size_t>(image.height))
    return kImageParameterError;
  // The pixel-count cap guards decoders against forged headers; an image in memory has its
  // pixels already, so only the formats' own dimension limit applies.
  if (image.width > kMaxImageDimension || image.height > kMaxImageDimension) return kImageParameterError;
  int status;
  try {
    // Only the highest-quality JPEG writer reads both byte orders. Other encoders get a swapped
    // copy, which leaves the caller's image untouched but needs a second pixel buffer for the
    // duration of the call.
    if (image.order != PixelOrder::rgba && !(type == kTypeJPEG && options.codecQuality >= kCodecMaxQuality)) {
      RgbaImage rgba{image.width, image.height, image.pixels};
      detail::swapRedAndBlue(rgba.pixels.data(), rgba.pixels.size() / 4);
      return encodeImage(rgba, type, out, options);
    }
    if (type == kTypeJPEG) status = detail::encodeJpeg(image, options.codecQuality, out);
    else if (type == kTypeTIFF) status = detail::encodeTiff(image, out);
    else if (type == kTypePNG) status = detail::encodePng(image, out);
    else if (type == kTypeBMP) status = detail::encodeBmp(image, out);
    else status = detail::encodePict(image, options.pictHeader == PictHeader::With, out);
  } catch (std::bad_alloc const&) {
    status = kImageMemoryFull;
  } catch (...) {
    status = kImageEncodeError;
  }
  // A failed encoder may have left part of a file in out; callers get either a whole file or
  // nothing.
  if (status != kImageOk) out.clear();
  return status;
}

int encodeImageFile(RgbaImage const& image, ImageTypeCode type, std::string const& path,
                    ExportOptions const& options) {
  // A picture file carries its header unless the caller says otherwise.
  ExportOptions fileOptions = options;
  // encodeImage adds the header only for With, so Automatic means a bare picture in memory but one
  // with a header on disk.
  if (fileOptions.pictHeader == PictHeader::Automatic) fileOptions.pictHeader = PictHeader::With;
  std::vector<uint8_t> bytes;
  int status = encodeImage(image, type, bytes, fileOptions);
  if (status != kImageOk) return status;
  // The file is opened only after encoding has succeeded, so a failed encoding leaves an existing
  // file at path as it was.
  return writeFileBytes(path, bytes);
}

int decodeImage(const uint8_t* data, std::size_t size, RgbaImage& out) {
  int width, height;
  return decodeKind(identifyImage(data, size), data, size, &out, width, height);
}

int decodeImageOfKind(ImageKind kind, const uint8_t* data, std::size_t size, RgbaImage& out) {
  int width, height;
  ImageKind found = identifyImage(data, size);
  // Content must match the kind asked for: PNG bytes requested as JPEG are refused even though
  // they could be decoded. Null or empty data skips this test so that decodeKind reports a header
  // error instead.
  if (data != nullptr && size > 0 && found != kind) {
    out = {};
    return kImageUnknownType;
  }
  return decodeKind(found, data, size, &out, width, height);
}

int decodeImageFile(std::string const& path, RgbaImage& out) {
  std::vector<uint8_t> bytes;
  int status = readImageFileBytes(path, bytes);
  if (status != kImageOk) {
    // decodeImage, which would otherwise reset out, is not reached on this path.
    out = {};
    return status;
  }
  return decodeImage(bytes.data(), bytes.size(), out);
}

int readImageSize(const uint8_t* data, std::size_t size, int& width, int& height) {
  // The null image asks the codec for the size alone, so no pixel buffer is allocated for the
  // result.
  return decodeKind(identifyImage(data, size), data, size, nullptr, width, height);
}

int readImageFileSize(std::string const& path, int& width, int& height) {
  width = height = 0;
  std::vector<uint8_t> bytes;
  int status = readImageFileBytes(path, bytes);
  if (status != kImageOk) return status;
  return readImageSize(bytes.data(), bytes.size(), width, height);
}

ImageSource ImageSource::fromFile(std::string const& path) {
  std::vector<uint8_t> bytes;
  int status = readImageFileBytes(path, bytes);
  if (status != kImageOk) {
    ImageSource source;
    // A folder or an unreadable file is a source that cannot show its header.
    source.mStatus = status == kImageFileMissing || status == kImageFileTooLarge ? status : kImageHeaderError;
    return source;
  }
  return fromData(std::move(bytes));
}

ImageSource ImageSource::fromData(std::vector<uint8_t> data) {
  ImageSource source;
  source.mData = std::move(data);
  // Looks at source.mData, since data was moved from on the line above.
  source.mKind = identifyImage(source.mData);
  if (source.mKind == ImageKind::PDF) {
    // A PDF counts as a good source though nothing is decoded: its bytes and kind are kept, and
    // imageAtIndex answers kImageIncomplete.
    source.mStatus = kImageOk;
  } else {
    source.mStatus = decodeImage(source.mData, source.mImage);
  }
  return source;
}

int ImageSource::imageAtIndex(std::size_t index, RgbaImage& out) const {
  out = {};
  // The order of checks decides the answer: a failed source reports its own status for every
  // index, and index 1 of a PDF is a parameter error, not kImageIncomplete.
  if (mStatus != kImageOk) return mStatus;
  if (index != 0) return kImageParameterError;
  if (mKind == ImageKind::PDF) return kImageIncomplete;
  try {
    out = mImage;
  } catch (std::bad_alloc const&) {
    out = {};
    return kImageMemoryFull;
  }
  return kImageOk;
}

// One encoding to be run aside. It copies the options but only refers to the image, so the caller
// must keep the image alive and unchanged until take or the destructor has returned.
struct ImageEncoding::Work : detail::AsideWork {
  Work(RgbaImage const& picture, ImageTypeCode code, ExportOptions const& exportOptions)
      : image(picture), type(code), options(exportOptions) {}
  void run() override { status = encodeImage(image, type, bytes, options); }
  // True when it had not begun: it never will.
  bool cancel() {
    // Claiming first settles the race with a helper about to start; the work is then marked done
    // although run was never called.
    if (!claim()) return false;
    markDone();
    return true;
  }

  RgbaImage const& image;
  ImageTypeCode type;
  ExportOptions options;
  std::vector<uint8_t> bytes;
  int status = kImageParameterError;
};

ImageEncoding::ImageEncoding(std::shared_ptr<Work> work) : mWork(std::move(work)) {}

std::unique_ptr<ImageEncoding> ImageEncoding::start(RgbaImage const& image, ImageTypeCode type,
                                                    ExportOptions const& options) {
  constexpr unsigned kMaxHelpers = 7;
  auto work = std::make_shared<Work>(image, type, options);
  // Leaves one processor to the caller and caps the rest: 4 processors give 3 helpers, 16 give 7.
  detail::runAside(work, std::min(detail::usableProcessors() - 1, kMaxHelpers));
  return std::unique_ptr<ImageEncoding>(new ImageEncoding(std::move(work)));
}

ImageEncoding::~ImageEncoding() {
  // Work that has begun still reads the caller's image, so the destructor must wait for it before
  // the caller may release that image.
  if (mWork && !mWork->cancel()) mWork->finish();
}

void ImageEncoding::help() {
  // Does nothing before the encoding has begun or after take.
  if (mWork && mWork->begun()) detail::helpOpenWork();
}

int ImageEncoding::take(std::vector<uint8_t>& out) {
  out.clear();
  if (!mWork) return kImageParameterError;
  mWork->finish();
  // Read before the reset below, which may free the Work. A second take finds no work and returns
  // kImageParameterError with out empty.
  int const status = mWork->status;
  out.swap(mWork->bytes);
  mWork.reset();
  return status;
}

struct FreshStorage::Work : detail::AsideWork {
  explicit Work(std::size_t size) : bytes(size) {}
  void run() override {
    try {
      // Reserving first gives the memory an address without writing to it, so populatePages can
      // work on it before resize fills it with zeros. The capacity is already there, so resize
      // does not move the storage to other pages.
      storage.reserve(bytes);
      populatePages(storage.data(), bytes);
      storage.resize(bytes);
    } catch (std::bad_alloc const&) {
      // Swapping with an empty vector also releases the capacity, which clear would keep.
      std::vector<uint8_t>().swap(storage);
    }
  }
  bool cancel() {
    if (!claim()) return false;
    markDone();
    return true;
  }

  std::size_t bytes;
  std::vector<uint8_t> storage;
};

FreshStorage::FreshStorage(std::shared_ptr<Work> work, std::size_t bytes) : mWork(std::move(work)), mBytes(bytes) {}

std::unique_ptr<FreshStorage> FreshStorage::start(std::size_t bytes) {
  auto work = std::make_shared<Work>(bytes);
  // At most one helper, as run is a single sequence of steps; with one processor the count is 0.
  detail::runAside(work, std::min(detail::usableProcessors() - 1, 1u));
  return std::unique_ptr<FreshStorage>(new FreshStorage(std::move(work), bytes));
}

FreshStorage::~FreshStorage() {
  if (mWork && !mWork->cancel()) mWork->finish();
}

// Gives a zeroed vector of the size asked for, or an empty one if memory ran out or it was already
// taken, so callers must check the size before writing.
std::vector<uint8_t> FreshStorage::take() {
  std::vector<uint8_t> storage;
  if (!mWork) return storage;
  mWork->finish();
  storage.swap(mWork->storage);
  mWork.reset();
  return storage;
}

}  // namespace zkplatform
