// Image import and export for the engine's bitmap outputs, textures and pictures.
//
// Pixels cross this boundary as 8-bit RGBA, alpha last and premultiplied, rows top-down,
// 4 * width bytes per row. Every decoder hands that back; every encoder takes it and converts
// for its format (PNG un-premultiplies, TIFF keeps associated alpha, JPEG, BMP and PICT
// composite over white). Encoders also take the same pixels with red and blue swapped (see
// PixelOrder).
//
// Nothing here throws. Every call answers a status: 0 for success or one of the negative
// values below; on failure the output image is left empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zkplatform {

// The order of a pixel's four bytes. bgra is how a drawing library keeps its pixels on a
// little-endian processor (a word with alpha high, then red, green, blue): a page drawn so
// needs no reordered copy for the encoder that reads it as it is, the highest-quality JPEG;
// the other encoders reorder a copy first. Decoders give rgba.
enum class PixelOrder : uint8_t { rgba, bgra };

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // premultiplied RGBA, top-down, 4 * width bytes per row
  PixelOrder order = PixelOrder::rgba;

  std::size_t rowBytes() const { return static_cast<std::size_t>(width) * 4; }
  bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};

// Statuses. -1 to -7 are the image-source states that the engine maps to its own codes;
// -36 to -120 are the file system's; the last two are the exporters'.
enum ImageStatus : int {
  kImageOk = 0,
  kImageIncomplete = -1,        // recognised, but holds nothing this layer can render
                                // (e.g. a picture made of vector opcodes)
  kImageHeaderError = -2,       // could not read the header (empty input, unreadable file)
  kImageUnknownType = -3,       // no known signature
  kImageInvalidData = -4,       // signature found, content corrupt (or too little to fill
                                // the size it claims)
  kImageUnexpectedEnd = -5,     // content ends early
  kImageTooLarge = -6,          // a picture beyond kMaxImageDimension or kMaxImagePixels
  kImageFileTooLarge = -7,      // a file beyond kMaxImageFileSize
  kImageParameterError = -50,   // bad argument (empty image, null data with a size)
  kImageFileMissing = -43,      // the file to read does not exist
  kImageFolderMissing = -120,   // the folder of the file to write does not exist
  kImageIOError = -36,          // the file could not be written or read
  kImageMemoryFull = -108,      // allocation failed
  kImageNoExporter = -6001,     // no exporter for the requested type code (fails at "open")
  kImageEncodeError = -6010,    // the exporter opened but failed while encoding
};

// Decoders refuse images larger than this in either dimension or in total pixel count
// (64 Mi pixels, 256 MiB of RGBA) as kImageTooLarge, and a header whose data could not fill
// its size as kImageInvalidData, so a small forged header cannot claim gigabytes. Encoders take any image whose pixels are in memory and refuse only
// one beyond kMaxImageDimension either way (kImageParameterError): the largest drawing,
// 10,000 points square, has 100 million pixels.
constexpr int kMaxImageDimension = 32768;
constexpr std::size_t kMaxImagePixels = std::size_t{1} << 26;

// Four-character type codes ('JPEG', 'TIFF', 'PNGf', 'BMPf', 'PICT'), first character in
// the high byte.
using ImageTypeCode = uint32_t;
constexpr ImageTypeCode imageTypeCode(const char (&code)[5]) {
  return (static_cast<uint32_t>(static_cast<uint8_t>(code[0])) << 24) |
         (static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 8) |
         static_cast<uint32_t>(static_cast<uint8_t>(code[3]));
}
constexpr ImageTypeCode kTypeJPEG = imageTypeCode("JPEG");
constexpr ImageTypeCode kTypeTIFF = imageTypeCode("TIFF");
constexpr ImageTypeCode kTypePNG = imageTypeCode("PNGf");
constexpr ImageTypeCode kTypeBMP = imageTypeCode("BMPf");
constexpr ImageTypeCode kTypePICT = imageTypeCode("PICT");

// Codec quality of the exporters: 0 lowest, 256 low, 512 normal, 768 high, 1023 maximum,
// 1024 lossless. Only JPEG uses it.
constexpr int kCodecMinQuality = 0;
constexpr int kCodecLowQuality = 256;
constexpr int kCodecNormalQuality = 512;
constexpr int kCodecHighQuality = 768;
constexpr int kCodecMaxQuality = 1023;
constexpr int kCodecLosslessQuality = 1024;

// A picture file carries 512 bytes of application header before the picture itself.
constexpr std::size_t kPICTFileHeaderSize = 512;

enum class PictHeader {
  Automatic,  // memory: bare picture (streams, clipboard); file: header + picture
  With,
  Without,
};

struct ExportOptions {
  int codecQuality = kCodecNormalQuality;
  PictHeader pictHeader = PictHeader::Automatic;
};

// Exporters by type code:
//   'PNGf'  RGBA, colour type 6, straight alpha, 8 bits, 72 dpi; RGB, colour type 2, when
//           every pixel is opaque; written for speed (deflate level 1, Up filter)
//   'TIFF'  RGBA, associated (premultiplied) alpha, LZW, 72 dpi
//   'JPEG'  over white; codec quality 0 -> libjpeg 25, 256 -> 50, 512 -> 75, 768 -> 90,
//           1023 and 1024 -> 100 without chroma subsampling (values between take the step
//           below; baseline JPEG has no lossless mode)
//   'BMPf'  over white; 24-bit BI_RGB, bottom-up, rows padded to 4 bytes, 72 dpi
//   'PICT'  over white; version 2 picture of 32-bit DirectBitsRect opcodes, 72 dpi; at most
//           32767 pixels each way (kImageEncodeError beyond)
// Every other code answers kImageNoExporter; an empty or short image, or one beyond
// kMaxImageDimension, kImageParameterError; memory that runs out kImageMemoryFull. On
// failure `out` is empty.
int encodeImage(RgbaImage const& image, ImageTypeCode type, std::vector<uint8_t>& out,
                ExportOptions const& options = {});
// Encodes to a file (created or replaced). Same statuses, plus kImageFolderMissing and
// kImageIOError. Type and creator codes are the file layer's business.
int encodeImageFile(RgbaImage const& image, ImageTypeCode type, std::string const& path,
                    ExportOptions const& options = {});

// An encoding begun on one of the layer's kept threads while the caller goes on, where the
// process may use more than one processor. The image must stay alive and unchanged until the
// handle has taken the result or is gone. take() answers what encodeImage would have (once),
// waiting for the thread, or encoding on the calling thread when no thread has begun; a
// handle dropped before that waits for a begun encoding and leaves one not begun undone.
class ImageEncoding {
 public:
  static std::unique_ptr<ImageEncoding> start(RgbaImage const& image, ImageTypeCode type,
                                              ExportOptions const& options = {});
  ~ImageEncoding();
  ImageEncoding(ImageEncoding const&) = delete;
  ImageEncoding& operator=(ImageEncoding const&) = delete;
  int take(std::vector<uint8_t>& out);
  // Lends the calling thread to the parts of a begun encoding that no thread has taken yet,
  // and returns once none is left (before the encoding ends): a caller with other work to do
  // before it takes the result codes the parts first and does its own while the last ones end.
  void help();

  struct Work;

 private:
  explicit ImageEncoding(std::shared_ptr<Work> work);
  std::shared_ptr<Work> mWork;
};

// Zeroed memory of `bytes` made on one of the layer's kept threads while the caller goes on, the
// system asked for all its pages at once: a page's pixels begun as soon as its size is known
// cost the drawing that takes them neither the request nor a page fault each. take() answers
// the memory (once), waiting for the thread, or making it on the calling thread when no thread
// has begun (a process of one processor starts none); empty when there was no memory. A handle
// dropped untaken waits for a begun making and leaves one not begun undone.
class FreshStorage {
 public:
  static std::unique_ptr<FreshStorage> start(std::size_t bytes);
  ~FreshStorage();
  FreshStorage(FreshStorage const&) = delete;
  FreshStorage& operator=(FreshStorage const&) = delete;
  std::size_t size() const { return mBytes; }
  std::vector<uint8_t> take();

  struct Work;

 private:
  FreshStorage(std::shared_ptr<Work> work, std::size_t bytes);
  std::shared_ptr<Work> mWork;
  std::size_t mBytes;
};

// Kinds found by content.
enum class ImageKind { Unknown, PDF, PNG, JPEG, GIF, TIFF, BMP, PICT };

// Sniffs the signature: "%PDF-", the PNG signature, FF D8 FF, "GIF8", "II*\0"/"MM\0*", "BM",
// and a picture by its version opcode at offset 10 (bare) or 522 (after the file header).
ImageKind identifyImage(const uint8_t* data, std::size_t size);
inline ImageKind identifyImage(std::vector<uint8_t> const& data) {
  return identifyImage(data.data(), data.size());
}
// Uniform type identifier for a kind ("public.png", "public.jpeg", "com.compuserve.gif",
// "public.tiff", "com.microsoft.bmp", "com.apple.pict", "com.adobe.pdf"); "" for Unknown.
const char* imageTypeIdentifier(ImageKind kind);

// Decodes the first image of PNG, JPEG, TIFF, GIF, BMP or PICT data. PDF is recognised but
// not decoded here (kImageIncomplete); drawing PDF pages belongs to the drawing layer.
// Empty input answers kImageHeaderError, no known signature kImageUnknownType.
int decodeImage(const uint8_t* data, std::size_t size, RgbaImage& out);
inline int decodeImage(std::vector<uint8_t> const& data, RgbaImage& out) {
  return decodeImage(data.data(), data.size(), out);
}
// Reads the file with readImageFileBytes.
int decodeImageFile(std::string const& path, RgbaImage& out);

// The same, accepting only data of the given kind (a PNG reader must not take a JPEG):
// data of another kind answers kImageUnknownType.
int decodeImageOfKind(ImageKind kind, const uint8_t* data, std::size_t size, RgbaImage& out);

// The pixel size from the header alone (for a picture: its frame size); statuses as for
// decoding, with width and height 0 on failure.
int readImageSize(const uint8_t* data, std::size_t size, int& width, int& height);
int readImageFileSize(std::string const& path, int& width, int& height);

// A picture's frame in its own coordinates (top, left, bottom, right, as stored).
struct PictFrame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};
// Reads the frame of PICT data with or without the file header.
int readPictFrame(const uint8_t* data, std::size_t size, PictFrame& frame);

// TIFF (both ways) and GIF (reading) need a module of their own (zkpicturecodecs.so), opened
// on the first such picture from beside the program or plug-in, else from where the build put
// it. When it cannot be loaded, TIFF and GIF data answer kImageIncomplete, a TIFF export
// kImageNoExporter, and this tells why (empty while nothing failed).
std::string pictureCodecsError();
// Loads the module from path instead; only before its first use (false after).
bool setPictureCodecsModulePath(std::string const& path);
// Whether the module is loaded (no TIFF or GIF picture yet: not).
bool pictureCodecsLoaded();

// A zlib stream of `size` bytes: header, deflate data, Adler-32 checksum (what a PDF's
// FlateDecode streams hold), made by the deflate of the PNG exporter for speed: at about
// the size of zlib's fastest level, in a fraction of its time. kImageOk,
// kImageParameterError (null data with a size) or kImageMemoryFull; on failure `out` is empty.
int deflateToZlib(const uint8_t* data, std::size_t size, std::vector<uint8_t>& out);

// The same zlib stream made of bytes given in pieces, which need not be held together: a page
// content made as it is deflated. At most 2 GB in all. add and finish answer kImageOk or
// kImageMemoryFull, after which the stream is ended and `out` empty.
class ZlibPieces {
 public:
  ZlibPieces();
  ~ZlibPieces();
  ZlibPieces(ZlibPieces const&) = delete;
  ZlibPieces& operator=(ZlibPieces const&) = delete;
  int add(const uint8_t* data, std::size_t size);
  int finish(std::vector<uint8_t>& out);
  // Room made now, on the calling thread, for about this many bytes of the stream, and taken
  // by the system only as it is written: a stream fed from another thread then grows no room
  // there (its allocator's). A hint, answering nothing.
  void reserve(std::size_t bytes);

 private:
  struct State;
  std::unique_ptr<State> mState;
  bool mFailed = false;
};

// Files read are at most this large; a larger one is kImageFileTooLarge.
constexpr std::size_t kMaxImageFileSize = std::size_t{1} << 30;

// Reads a whole regular file into memory: kImageOk, kImageFileMissing, kImageIOError (also
// for a folder, pipe or device, which could block or never end), kImageFileTooLarge (larger
// than kMaxImageFileSize) or kImageMemoryFull.
int readFileBytes(std::string const& path, std::vector<uint8_t>& out);

// The same for a picture file, of which only what its format takes is read: a PNG up to its
// IEND chunk, a JPEG up to its end marker, a GIF up to its trailer, a BMP's headers and rows,
// a TIFF's first directory and what it points at; a PDF or PICT file whole (their ends are
// known only from the whole), a file of no known kind only as far as its signature would be.
// Bytes behind the picture (a file padded to a gigabyte) are never read.
int readImageFileBytes(std::string const& path, std::vector<uint8_t>& out);

// An opened image file, as the engine's image source expects it: a status, the type found
// by content, and the first image, the file read with readImageFileBytes. A missing file
// gives kImageFileMissing (no source); otherwise the status is kImageOk or one of the first
// seven statuses above.
class ImageSource {
 public:
  static ImageSource fromFile(std::string const& path);
  static ImageSource fromData(std::vector<uint8_t> data);

  int status() const { return mStatus; }  // kImageOk or a negative status
  ImageKind kind() const { return mKind; }
  const char* typeIdentifier() const { return imageTypeIdentifier(mKind); }
  std::size_t count() const { return mStatus == kImageOk ? 1 : 0; }
  // A copy of the image at index 0 (the only index). A PDF source answers
  // kImageIncomplete: its page is rasterised by the drawing layer.
  int imageAtIndex(std::size_t index, RgbaImage& out) const;
  std::vector<uint8_t> const& data() const { return mData; }

 private:
  std::vector<uint8_t> mData;
  RgbaImage mImage;  // decoded once when the source is made, so status() is final
  ImageKind mKind = ImageKind::Unknown;
  int mStatus = kImageHeaderError;
};

}  // namespace zkplatform
