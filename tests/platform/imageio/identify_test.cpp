/*
 * Checks how image bytes are recognised and which status each kind of bad input yields, from raw
 * bytes up to files on disk. The first tests feed short signatures to identifyImage and unusable
 * data to the decoding calls. The ImageSourceTest fixture then writes files to a temporary folder
 * and opens them through ImageSource, readFileBytes and decodeImageFile. Several cases use the
 * same file or folder through different calls, because the status depends on the entry point.
 */
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "imageio_test_images.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

// Copies by iterator, so zero bytes inside the text are kept.
std::vector<uint8_t> bytesOf(std::string const& text) { return {text.begin(), text.end()}; }

// A picture opening: size, frame, version opcode at offset 10.
std::string pictOpening(bool version2) {
  // Bytes 0 to 1 are the size and 2 to 9 the frame as four big-endian 16-bit values: top, left,
  // bottom, right. Setting the low bytes at 7 and 9 gives a frame of 0, 0, 4, 4.
  std::string s(10, '\0');
  s[7] = 4;
  s[9] = 4;
  // The explicit lengths are needed: built from a plain literal, a string starting with \x00 would
  // be empty.
  return s + (version2 ? std::string("\x00\x11\x02\xFF", 4) : std::string("\x11\x01", 2)) +
         std::string("\x00\xFF", 2);
}

// One row of the table; identifier is the text expected from imageTypeIdentifier, empty for an
// unknown kind.
struct SniffCase {
  const char* name;
  std::string bytes;
  ImageKind kind;
  const char* identifier;
};

TEST(IdentifyImage, SignaturesTable) {
  // Literals holding a zero byte carry their length for the same reason as above. The lower rows
  // are near misses, such as a PNG signature cut to 6 of its 8 bytes, and must stay Unknown.
  const SniffCase cases[] = {
      {"pdf", "%PDF-1.4\n", ImageKind::PDF, "com.adobe.pdf"},
      {"png", std::string("\x89PNG\r\n\x1a\n\0\0", 10), ImageKind::PNG, "public.png"},
      {"jpeg", "\xFF\xD8\xFF\xE0", ImageKind::JPEG, "public.jpeg"},
      {"gif89", "GIF89a", ImageKind::GIF, "com.compuserve.gif"},
      {"gif87", "GIF87a", ImageKind::GIF, "com.compuserve.gif"},
      {"tiff little-endian", std::string("II*\0", 4), ImageKind::TIFF, "public.tiff"},
      {"tiff big-endian", std::string("MM\0*", 4), ImageKind::TIFF, "public.tiff"},
      {"bmp", "BM", ImageKind::BMP, "com.microsoft.bmp"},
      {"pict v2", pictOpening(true), ImageKind::PICT, "com.apple.pict"},
      {"pict v1", pictOpening(false), ImageKind::PICT, "com.apple.pict"},
      {"pict after file header", std::string(512, '\0') + pictOpening(true), ImageKind::PICT,
       "com.apple.pict"},
      {"empty", "", ImageKind::Unknown, ""},
      {"text", "hello, world", ImageKind::Unknown, ""},
      {"png signature cut", "\x89PNG\r\n", ImageKind::Unknown, ""},
      {"jpeg without third byte", "\xFF\xD8", ImageKind::Unknown, ""},
      {"big tiff", std::string("II+\0", 4), ImageKind::Unknown, ""},
      {"pdf lower case", "%pdf-1.4", ImageKind::Unknown, ""},
      {"version op at offset 11", std::string(11, '\0') + "\x00\x11\x02\xFF", ImageKind::Unknown, ""},
  };
  for (SniffCase const& c : cases) {
    std::vector<uint8_t> bytes = bytesOf(c.bytes);
    EXPECT_EQ(identifyImage(bytes), c.kind) << c.name;
    EXPECT_STREQ(imageTypeIdentifier(identifyImage(bytes)), c.identifier) << c.name;
  }
  // A null pointer must be turned down even when the length claims there are bytes to read.
  EXPECT_EQ(identifyImage(nullptr, 10), ImageKind::Unknown);
}

TEST(DecodeImage, StatusesBeforeAnyDecoder) {
  // Starts out filled, so the empty check after the first failure shows that decodeImage clears
  // its output.
  RgbaImage image = makeImage(2, 2);
  EXPECT_EQ(decodeImage(nullptr, 0, image), kImageHeaderError);
  EXPECT_TRUE(image.empty());
  std::vector<uint8_t> none;
  EXPECT_EQ(decodeImage(none, image), kImageHeaderError);
  EXPECT_EQ(decodeImage(bytesOf("not an image at all"), image), kImageUnknownType);
  // A PDF is recognised but has no pixels to decode here, hence a status other than the one for
  // unknown content.
  EXPECT_EQ(decodeImage(bytesOf("%PDF-1.7\n%%EOF\n"), image), kImageIncomplete);
  // Nonzero on purpose: reading 0 afterwards shows that the failed call reset the width.
  int width = 7, height = 7;
  EXPECT_EQ(readImageSize(nullptr, 0, width, height), kImageHeaderError);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(readImageFileSize("/nonexistent/zk/image.png", width, height), kImageFileMissing);
  EXPECT_EQ(decodeImageFile("/nonexistent/zk/image.png", image), kImageFileMissing);
}

// googletest builds a new fixture object for each test, so makeTempFolder runs once per test.
class ImageSourceTest : public ::testing::Test {
 protected:
  std::string folder = makeTempFolder();
  std::string write(std::string const& name, std::vector<uint8_t> const& bytes) {
    // No separator is added, so folder has to end with one.
    std::string path = folder + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
      // Empty input skips the write but still leaves a file of zero length, which the empty file
      // case relies on.
      if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
    return path;
  }
};

TEST_F(ImageSourceTest, PngFileIsCompleteWithOneImage) {
  RgbaImage source = makeImage(8, 6);
  std::vector<uint8_t> png;
  ASSERT_EQ(encodeImage(source, kTypePNG, png), kImageOk);
  ImageSource image = ImageSource::fromFile(write("a.png", png));
  EXPECT_EQ(image.status(), kImageOk);
  EXPECT_EQ(image.kind(), ImageKind::PNG);
  EXPECT_STREQ(image.typeIdentifier(), "public.png");
  EXPECT_EQ(image.count(), 1u);
  RgbaImage first;
  ASSERT_EQ(image.imageAtIndex(0, first), kImageOk);
  // PNG is lossless, so the pixels must match exactly and not just closely.
  EXPECT_EQ(first.pixels, source.pixels);
  // With a count of 1, index 0 is the only valid one.
  EXPECT_EQ(image.imageAtIndex(1, first), kImageParameterError);
}

TEST_F(ImageSourceTest, PdfIsCompleteButRasterisedElsewhere) {
  ImageSource pdf = ImageSource::fromData(bytesOf("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n"));
  // The source itself is complete; only asking it for pixels fails.
  EXPECT_EQ(pdf.status(), kImageOk);
  EXPECT_STREQ(pdf.typeIdentifier(), "com.adobe.pdf");
  RgbaImage image;
  EXPECT_EQ(pdf.imageAtIndex(0, image), kImageIncomplete);
}

TEST_F(ImageSourceTest, StatusTable) {
  std::vector<uint8_t> png;
  ASSERT_EQ(encodeImage(makeImage(8, 6), kTypePNG, png), kImageOk);
  // Half the file keeps a whole header but loses image data, so the failure is an early end and
  // not a bad header.
  std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
  std::vector<uint8_t> badHeader = png;
  // Byte 16 is the top byte of the big-endian width, after the signature (8), chunk length (4) and
  // chunk name (4). A width of 8 becomes 0xFF000008.
  badHeader[16] = 0xFF;  // width beyond every limit; the checksum no longer matches either
  struct {
    const char* name;
    std::string path;
    int status;
  } const cases[] = {
      {"missing file", folder + "missing.png", kImageFileMissing},
      {"folder", folder, kImageHeaderError},
      {"empty file", write("empty.png", {}), kImageHeaderError},
      {"unknown content", write("note.png", bytesOf("just some words")), kImageUnknownType},
      {"bad header", write("bad.png", badHeader), kImageInvalidData},
      {"truncated", write("cut.png", truncated), kImageUnexpectedEnd},
  };
  for (auto const& c : cases) {
    ImageSource source = ImageSource::fromFile(c.path);
    EXPECT_EQ(source.status(), c.status) << c.name;
    EXPECT_EQ(source.count(), 0u) << c.name;
    RgbaImage image;
    // A source that failed to open reports its own status again for index 0, not a parameter
    // error, and leaves the picture empty.
    EXPECT_EQ(source.imageAtIndex(0, image), c.status) << c.name;
    EXPECT_TRUE(image.empty()) << c.name;
  }
}

// A script names the picture file: a pipe, a device or a huge file must neither block nor
// be loaded without bound.
TEST_F(ImageSourceTest, FileReadingTakesBoundedRegularFilesOnly) {
  std::vector<uint8_t> png;
  ASSERT_EQ(encodeImage(makeImage(4, 4), kTypePNG, png), kImageOk);
  std::string const pipe = folder + "pipe.png";
  // Nothing here opens the writing end, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::string const huge = write("huge.png", png);
  // The file grows to one byte past the bound yet still begins with a valid PNG, so its size is
  // the only reason to refuse it.
  ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMaxImageFileSize) + 1), 0);  // sparse
  struct {
    const char* name;
    std::string path;
    int status;
  } const cases[] = {
      {"regular file", write("small.png", png), kImageOk},
      {"folder", folder, kImageIOError},
      {"named pipe", pipe, kImageIOError},
      {"endless device", "/dev/zero", kImageIOError},
      {"larger than the bound", huge, kImageFileTooLarge},
  };
  for (auto const& c : cases) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(readFileBytes(c.path, bytes), c.status) << c.name;
    // Bytes come back exactly when the read succeeds; a refusal leaves nothing partial behind.
    EXPECT_EQ(bytes.empty(), c.status != kImageOk) << c.name;
    RgbaImage image;
    // Compares success or failure only, so decodeImageFile may report a different error status
    // from readFileBytes.
    EXPECT_EQ(decodeImageFile(c.path, image) == kImageOk, c.status == kImageOk) << c.name;
  }
}

}  // namespace
