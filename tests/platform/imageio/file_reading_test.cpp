// Picture files are read no further than their pictures reach, and a file over the size limit
// is too large, whatever it holds.
#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "gif_fixture.h"
#include "imageio_test_images.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

using Bytes = std::vector<uint8_t>;

class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zkimageio_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    mFolder = std::string(pattern) + "/";
  }
  void TearDown() override { std::system(("rm -rf '" + mFolder + "'").c_str()); }

  // The bytes in a file of their own, followed by `padding` bytes of zeros that take no room
  // on the disk.
  std::string write(std::string const& name, Bytes const& bytes, off_t padding = 0) const {
    std::string const path = mFolder + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    if (padding > 0) { EXPECT_EQ(truncate(path.c_str(), static_cast<off_t>(bytes.size()) + padding), 0); }
    return path;
  }

  std::string mFolder;
};

Bytes pictureOf(ImageTypeCode type) {
  Bytes out;
  EXPECT_EQ(encodeImage(makeImage(9, 7), type, out), kImageOk);
  return out;
}

// A picture padded to 64 MB more is read as the picture alone, and decodes as it does alone.
TEST_F(PictureFiles, APaddedPictureIsReadToItsOwnEnd) {
  constexpr off_t kPadding = off_t{64} << 20;
  struct Padded {
    const char* name;
    Bytes bytes;
  } const cases[] = {
      {"p.png", pictureOf(kTypePNG)},
      {"p.jpg", pictureOf(kTypeJPEG)},
      {"p.bmp", pictureOf(kTypeBMP)},
      {"p.tif", pictureOf(kTypeTIFF)},
      {"p.gif", makeGif({6, 5, 0, 0, 6, 5, false, 1, Bytes(30, 1)})},
  };
  for (Padded const& c : cases) {
    SCOPED_TRACE(c.name);
    std::string const path = write(c.name, c.bytes, kPadding);
    Bytes read;
    ASSERT_EQ(readImageFileBytes(path, read), kImageOk);
    EXPECT_EQ(read, c.bytes);
    ImageSource const source = ImageSource::fromFile(path);
    EXPECT_EQ(source.status(), kImageOk);
    EXPECT_EQ(source.data().size(), c.bytes.size());
    RgbaImage alone, padded;
    ASSERT_EQ(decodeImage(c.bytes, alone), kImageOk);
    ASSERT_EQ(decodeImageFile(path, padded), kImageOk);
    EXPECT_EQ(padded.pixels, alone.pixels);
  }
}

// A picture cut short or damaged where its lengths lie is read whole (it is no longer than
// the file), so that its decoder can tell what is wrong.
TEST_F(PictureFiles, APictureWhoseLengthsDoNotWalkIsReadWhole) {
  Bytes png = pictureOf(kTypePNG);
  png.resize(png.size() - 5);
  Bytes jpeg = pictureOf(kTypeJPEG);
  jpeg.resize(jpeg.size() - 2);
  Bytes const words = {'j', 'u', 's', 't', ' ', 'w', 'o', 'r', 'd', 's'};
  struct Unwalked {
    const char* name;
    Bytes bytes;
    int status;
  } const cases[] = {
      {"cut.png", png, kImageUnexpectedEnd},
      {"cut.jpg", jpeg, kImageUnexpectedEnd},
      {"words.png", words, kImageUnknownType},
  };
  for (Unwalked const& c : cases) {
    SCOPED_TRACE(c.name);
    std::string const path = write(c.name, c.bytes);
    Bytes read;
    ASSERT_EQ(readImageFileBytes(path, read), kImageOk);
    EXPECT_EQ(read, c.bytes);
    RgbaImage image;
    EXPECT_EQ(decodeImageFile(path, image), c.status);
  }
}

// Over the size limit by a byte: too large for both readers, before anything is read.
TEST_F(PictureFiles, AFileOverTheSizeLimitIsTooLarge) {
  std::string const path = write("huge.png", pictureOf(kTypePNG), 0);
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kMaxImageFileSize) + 1), 0);
  Bytes bytes;
  EXPECT_EQ(readImageFileBytes(path, bytes), kImageFileTooLarge);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(readFileBytes(path, bytes), kImageFileTooLarge);
  EXPECT_EQ(ImageSource::fromFile(path).status(), kImageFileTooLarge);
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kMaxImageFileSize)), 0);
  EXPECT_EQ(readImageFileBytes(path, bytes), kImageOk);
  EXPECT_EQ(bytes.size(), pictureOf(kTypePNG).size());
}

}  // namespace
