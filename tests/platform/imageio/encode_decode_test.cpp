#include <gtest/gtest.h>

#include <zkplatform/imageio.h>

#include <sched.h>
#include <tiffio.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "imageio_test_images.h"

using namespace zkplatform;
using namespace zkimageio_test;

namespace {

uint32_t le32(std::vector<uint8_t> const& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint32_t le16(std::vector<uint8_t> const& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

struct RoundTrip {
  const char* name;
  ImageTypeCode type;
  ImageKind kind;
  bool keepsAlpha;  // false: stored over white
  int tolerance;    // largest per-channel difference accepted
};

class EncodeDecode : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(EncodeDecode, RoundTripKeepsSizeAndPixels) {
  RoundTrip const& c = GetParam();
  RgbaImage source = makeImage(33, 17);
  std::vector<uint8_t> bytes;
  ExportOptions options;
  options.codecQuality = kCodecMaxQuality;
  ASSERT_EQ(encodeImage(source, c.type, bytes, options), kImageOk);
  EXPECT_EQ(identifyImage(bytes), c.kind);
  RgbaImage decoded;
  ASSERT_EQ(decodeImage(bytes, decoded), kImageOk);
  ASSERT_EQ(decoded.width, 33);
  ASSERT_EQ(decoded.height, 17);
  ASSERT_EQ(decoded.pixels.size(), 33u * 17 * 4);
  RgbaImage expected = c.keepsAlpha ? source : overWhite(source);
  EXPECT_LE(maxDifference(decoded, expected), c.tolerance);
  int width = 0, height = 0;
  EXPECT_EQ(readImageSize(bytes.data(), bytes.size(), width, height), kImageOk);
  EXPECT_EQ(width, 33);
  EXPECT_EQ(height, 17);
}

INSTANTIATE_TEST_SUITE_P(Formats, EncodeDecode,
                         ::testing::Values(RoundTrip{"PNG", kTypePNG, ImageKind::PNG, true, 0},
                                           RoundTrip{"TIFF", kTypeTIFF, ImageKind::TIFF, true, 0},
                                           RoundTrip{"BMP", kTypeBMP, ImageKind::BMP, false, 0},
                                           RoundTrip{"PICT", kTypePICT, ImageKind::PICT, false, 0},
                                           RoundTrip{"JPEG", kTypeJPEG, ImageKind::JPEG, false, 24}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(EncodeImage, PngIsEightBitRgbaWithStraightAlpha) {
  RgbaImage source = makeImage(4, 2);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(encodeImage(source, kTypePNG, bytes), kImageOk);
  EXPECT_EQ(bytes[24], 8);  // bit depth
  EXPECT_EQ(bytes[25], 6);  // colour type: RGB + alpha
  // A half-transparent pure red stays red in the file, not dark red.
  RgbaImage red{1, 1, {128, 0, 0, 128}};
  ASSERT_EQ(encodeImage(red, kTypePNG, bytes), kImageOk);
  RgbaImage back;
  ASSERT_EQ(decodeImage(bytes, back), kImageOk);
  EXPECT_EQ(back.pixels, red.pixels);
}

TEST(EncodeImage, OpaquePngIsEightBitRgbAndRoundTrips) {
  RgbaImage const source = makeImage(40, 30, true);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(encodeImage(source, kTypePNG, bytes), kImageOk);
  EXPECT_EQ(bytes[24], 8);  // bit depth
  EXPECT_EQ(bytes[25], 2);  // colour type: RGB, no alpha channel
  RgbaImage back;
  ASSERT_EQ(decodeImage(bytes, back), kImageOk);
  EXPECT_EQ(back.pixels, source.pixels);
  // One transparent pixel keeps the alpha channel.
  RgbaImage holed = source;
  holed.pixels[3] = 0;
  holed.pixels[0] = holed.pixels[1] = holed.pixels[2] = 0;
  ASSERT_EQ(encodeImage(holed, kTypePNG, bytes), kImageOk);
  EXPECT_EQ(bytes[25], 6);
  ASSERT_EQ(decodeImage(bytes, back), kImageOk);
  EXPECT_EQ(back.pixels, holed.pixels);
}

TEST(EncodeImage, JpegQualityChangesSizeAndPrecision) {
  RgbaImage source = makeImage(64, 48, true);
  const int qualities[] = {kCodecMinQuality, kCodecLowQuality, kCodecNormalQuality,
                           kCodecHighQuality, kCodecMaxQuality};
  std::size_t previousSize = 0;
  double previousError = 1e9;
  for (int quality : qualities) {
    std::vector<uint8_t> bytes;
    ExportOptions options;
    options.codecQuality = quality;
    ASSERT_EQ(encodeImage(source, kTypeJPEG, bytes, options), kImageOk) << quality;
    RgbaImage back;
    ASSERT_EQ(decodeImage(bytes, back), kImageOk);
    double error = meanDifference(back, source);
    EXPECT_GT(bytes.size(), previousSize) << "codec quality " << quality;
    EXPECT_LT(error, previousError) << "codec quality " << quality;
    previousSize = bytes.size();
    previousError = error;
  }
  EXPECT_LT(previousError, 2.0);
  std::vector<uint8_t> lossless, maximum;
  ExportOptions options;
  options.codecQuality = kCodecLosslessQuality;
  ASSERT_EQ(encodeImage(source, kTypeJPEG, lossless, options), kImageOk);
  options.codecQuality = kCodecMaxQuality;
  ASSERT_EQ(encodeImage(source, kTypeJPEG, maximum, options), kImageOk);
  EXPECT_EQ(lossless, maximum);  // baseline JPEG has no lossless mode: 1024 is the maximum
}

TEST(EncodeImage, OpaqueFormatsShowWhiteWhereTransparent) {
  RgbaImage clear{2, 1, {0, 0, 0, 0, 0, 0, 0, 0}};
  for (ImageTypeCode type : {kTypeJPEG, kTypeBMP, kTypePICT}) {
    std::vector<uint8_t> bytes;
    ASSERT_EQ(encodeImage(clear, type, bytes), kImageOk);
    RgbaImage back;
    ASSERT_EQ(decodeImage(bytes, back), kImageOk);
    for (uint8_t v : back.pixels) EXPECT_GE(v, 250) << type;
  }
}

TEST(EncodeImage, BmpIs24BitBottomUpAt72Dpi) {
  RgbaImage image{3, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,  // red row on top
                         0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
  std::vector<uint8_t> bytes;
  ASSERT_EQ(encodeImage(image, kTypeBMP, bytes), kImageOk);
  ASSERT_EQ(bytes.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(le32(bytes, 2), bytes.size());
  EXPECT_EQ(le32(bytes, 10), 54u);
  EXPECT_EQ(le32(bytes, 14), 40u);
  EXPECT_EQ(le32(bytes, 22), 2u);  // positive height: bottom-up
  EXPECT_EQ(le16(bytes, 28), 24u);
  EXPECT_EQ(le32(bytes, 30), 0u);  // BI_RGB
  EXPECT_EQ(le32(bytes, 38), 2835u);
  // First stored row is the bottom (blue) row, in BGR order.
  EXPECT_EQ(bytes[54], 255);
  EXPECT_EQ(bytes[56], 0);
  EXPECT_EQ(bytes[66 + 2], 255);  // second stored row: red
}

TEST(EncodeImage, TiffFileCarriesAssociatedAlpha) {
  std::string folder = makeTempFolder();
  ASSERT_FALSE(folder.empty());
  std::string path = folder + "chart.tif";
  RgbaImage source = makeImage(9, 5);
  ASSERT_EQ(encodeImageFile(source, kTypeTIFF, path), kImageOk);
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  ASSERT_NE(tiff, nullptr);
  uint16_t count = 0, samples = 0;
  uint16_t* extra = nullptr;
  EXPECT_TRUE(TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples));
  EXPECT_EQ(samples, 4);
  ASSERT_TRUE(TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &extra));
  ASSERT_EQ(count, 1);
  EXPECT_EQ(extra[0], EXTRASAMPLE_ASSOCALPHA);
  TIFFClose(tiff);
  RgbaImage back;
  ASSERT_EQ(decodeImageFile(path, back), kImageOk);
  EXPECT_EQ(back.pixels, source.pixels);
}

TEST(EncodeImage, FilesOfEveryExporterReadBack) {
  std::string folder = makeTempFolder();
  RgbaImage source = makeImage(12, 7, true);
  const ImageTypeCode types[] = {kTypePNG, kTypeTIFF, kTypeBMP, kTypePICT, kTypeJPEG};
  for (ImageTypeCode type : types) {
    std::string path = folder + "out" + std::to_string(type);
    ExportOptions options;
    options.codecQuality = kCodecMaxQuality;
    ASSERT_EQ(encodeImageFile(source, type, path, options), kImageOk) << type;
    int width = 0, height = 0;
    EXPECT_EQ(readImageFileSize(path, width, height), kImageOk) << type;
    EXPECT_EQ(width, 12);
    EXPECT_EQ(height, 7);
    RgbaImage back;
    ASSERT_EQ(decodeImageFile(path, back), kImageOk) << type;
    if (type == kTypeJPEG) EXPECT_LT(meanDifference(back, source), 4.0);
    else EXPECT_EQ(back.pixels, source.pixels) << type;
  }
}

TEST(EncodeImage, UnknownTypeCodesHaveNoExporter) {
  RgbaImage source = makeImage(2, 2);
  const char* codes[] = {"????", "GIFf", "PDF ", "jpeg", "PNG "};
  for (const char* code : codes) {
    char text[5];
    std::memcpy(text, code, 5);
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_EQ(encodeImage(source, imageTypeCode(text), bytes), kImageNoExporter) << code;
    EXPECT_TRUE(bytes.empty());
  }
  std::string folder = makeTempFolder();
  EXPECT_EQ(encodeImageFile(source, imageTypeCode("GIFf"), folder + "x.gif"), kImageNoExporter);
}

TEST(EncodeImage, BadImagesAndPlacesAreRefused) {
  std::vector<uint8_t> bytes;
  RgbaImage empty;
  EXPECT_EQ(encodeImage(empty, kTypePNG, bytes), kImageParameterError);
  RgbaImage short_{4, 4, std::vector<uint8_t>(10)};  // fewer bytes than 4 x 4 pixels
  EXPECT_EQ(encodeImage(short_, kTypeBMP, bytes), kImageParameterError);
  RgbaImage ok = makeImage(2, 2);
  EXPECT_EQ(encodeImageFile(ok, kTypePNG, makeTempFolder() + "no/such/folder/x.png"),
            kImageFolderMissing);
  EXPECT_EQ(encodeImageFile(ok, kTypePNG, makeTempFolder()), kImageIOError);  // a folder
}

TEST(EncodeImage, PngRoundTripOfLargerImage) {
  // Several rows of deflate output and more than one write callback.
  RgbaImage source = makeImage(700, 300);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(encodeImage(source, kTypePNG, bytes), kImageOk);
  RgbaImage back;
  ASSERT_EQ(decodeImageOfKind(ImageKind::PNG, bytes.data(), bytes.size(), back), kImageOk);
  EXPECT_EQ(back.pixels, source.pixels);
  EXPECT_EQ(decodeImageOfKind(ImageKind::JPEG, bytes.data(), bytes.size(), back), kImageUnknownType);
  EXPECT_TRUE(back.empty());
}

// A picture is deflated in a band for each processor the process may use: bands of a picture
// laid end to end are one valid stream of the same pixels as the picture deflated whole.
TEST(EncodeImage, PngInBandsForEveryProcessorHasThePixelsOfOneBand) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  struct Case {
    int width, height;
    bool opaque;
  } const cases[] = {{640, 480, false}, {640, 480, true}, {1001, 97, false}, {333, 64, true}};
  for (Case const& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.opaque ? " opaque" : ""));
    RgbaImage source = makeImage(c.width, c.height, c.opaque);
    // Rows repeated, as a drawing's flat parts are, across the bands' edges.
    std::size_t const row = std::size_t(c.width) * 4;
    for (int y = c.height / 3; y < c.height * 2 / 3; ++y)
      std::memcpy(source.pixels.data() + std::size_t(y) * row, source.pixels.data() + std::size_t(c.height / 3) * row,
                  row);
    std::vector<uint8_t> whole, banded;
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    int const wholeStatus = encodeImage(source, kTypePNG, whole);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    ASSERT_EQ(wholeStatus, kImageOk);
    ASSERT_EQ(encodeImage(source, kTypePNG, banded), kImageOk);
    if (CPU_COUNT(&all) > 1 && c.width * c.height >= 640 * 480) {
      EXPECT_NE(banded, whole);  // it was cut
    }
    for (auto const* bytes : {&whole, &banded}) {
      RgbaImage back;
      ASSERT_EQ(decodeImageOfKind(ImageKind::PNG, bytes->data(), bytes->size(), back), kImageOk);
      EXPECT_EQ(back.pixels, source.pixels);
    }
  }
}

TEST(EncodeImage, PngKeepsRunsOfClearOpaqueAndPartlyCoveredPixels) {
  // Drawings are runs of empty and solid pixels with covered edges between them; runs of
  // every length from 1 to 9 fall at every position, so groups of neighbours mix all three.
  RgbaImage source;
  source.width = 97;
  source.height = 9;
  source.pixels.resize(97u * 9 * 4);
  int kind = 0, left = 0, run = 1;
  for (std::size_t i = 0; i < source.pixels.size(); i += 4) {
    if (left == 0) {
      kind = (kind + 1) % 3;
      run = run % 9 + 1;
      left = run;
    }
    --left;
    unsigned const a = kind == 0 ? 0 : kind == 1 ? 255 : 40 + (i / 4) % 200;
    unsigned const r = (i * 7) & 0xFF, g = (i * 13) & 0xFF, b = (i * 3) & 0xFF;
    uint8_t const pixel[4] = {static_cast<uint8_t>(r * a / 255), static_cast<uint8_t>(g * a / 255),
                              static_cast<uint8_t>(b * a / 255), static_cast<uint8_t>(a)};
    std::memcpy(&source.pixels[i], pixel, 4);
  }
  std::vector<uint8_t> bytes;
  ASSERT_EQ(encodeImage(source, kTypePNG, bytes), kImageOk);
  EXPECT_EQ(bytes[25], 6);  // colour type: RGB + alpha
  RgbaImage back;
  ASSERT_EQ(decodeImage(bytes, back), kImageOk);
  EXPECT_EQ(back.pixels, source.pixels);
}

// A picture that is not opaque is laid over white as it is encoded; it must give the bytes of
// its opaque twin, made by the same rule: colour + 255 - alpha.
TEST(EncodeImage, JpegOfAPictureWithAlphaIsItsTwinOverWhite) {
  // An opaque picture goes to the compressor as it is; one clear pixel is laid over white.
  RgbaImage oneClear = makeImage(40, 24, true);
  std::memset(oneClear.pixels.data(), 0, 4);
  // Every alpha with colours up to it, 67 pixels a row (the last ones outside a group of four).
  RgbaImage covered{67, 12, {}};
  covered.pixels.resize(std::size_t(covered.width) * covered.height * 4);
  for (std::size_t i = 0; i < covered.pixels.size() / 4; ++i) {
    unsigned const a = (i * 7) % 256;
    uint8_t const pixel[4] = {uint8_t(a), uint8_t(a / 2), uint8_t((a * i) % (a + 1)), uint8_t(a)};
    std::memcpy(&covered.pixels[i * 4], pixel, 4);
  }
  struct Case {
    char const* name;
    RgbaImage const& picture;
  } const cases[] = {{"one clear pixel", oneClear}, {"every alpha", covered}};
  for (Case const& c : cases) {
    for (int quality : {kCodecNormalQuality, kCodecMaxQuality}) {
      std::vector<uint8_t> fromPicture, fromTwin;
      ExportOptions options;
      options.codecQuality = quality;
      ASSERT_EQ(encodeImage(c.picture, kTypeJPEG, fromPicture, options), kImageOk);
      ASSERT_EQ(encodeImage(overWhite(c.picture), kTypeJPEG, fromTwin, options), kImageOk);
      EXPECT_EQ(fromPicture, fromTwin) << c.name << ", codec quality " << quality;
    }
  }
}

// The chunks of a PNG, each checked against its CRC, and the IDAT data joined.
struct PngChunks {
  std::vector<std::string> types;
  std::vector<uint8_t> idat;
  bool crcsMatch = true;
};

PngChunks readChunks(std::vector<uint8_t> const& png) {
  PngChunks chunks;
  auto be32 = [&](std::size_t at) {
    return (uint32_t(png[at]) << 24) | (uint32_t(png[at + 1]) << 16) | (uint32_t(png[at + 2]) << 8) | png[at + 3];
  };
  for (std::size_t at = 8; at + 12 <= png.size();) {
    uint32_t const length = be32(at);
    if (at + 12 + length > png.size()) break;
    std::string const type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    chunks.types.push_back(type);
    if (crc32(0, png.data() + at + 4, length + 4) != be32(at + 8 + length)) chunks.crcsMatch = false;
    if (type == "IDAT") chunks.idat.insert(chunks.idat.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                                           png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    at += 12 + length;
  }
  return chunks;
}

TEST(EncodeImage, LargePngIsOneCheckedZlibStreamOfUpFilteredRows) {
  // Large enough to be deflated in several pieces at once; zlib checks the joined stream's
  // checksum, which libpng may never read once it has every row.
  struct Case {
    const char* name;
    bool opaque;
    int channels;
  };
  Case const cases[] = {{"with alpha", false, 4}, {"opaque", true, 3}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    RgbaImage const source = makeImage(3000, 2000, c.opaque);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(encodeImage(source, kTypePNG, bytes), kImageOk);
    PngChunks const chunks = readChunks(bytes);
    EXPECT_TRUE(chunks.crcsMatch);
    ASSERT_GE(chunks.types.size(), 4u);
    EXPECT_EQ(chunks.types.front(), "IHDR");
    EXPECT_EQ(chunks.types.back(), "IEND");
    std::size_t const rowBytes = 3000u * c.channels + 1;
    std::vector<uint8_t> rows(rowBytes * 2000 + 1);
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &size, chunks.idat.data(), chunks.idat.size()), Z_OK);
    EXPECT_EQ(size, rowBytes * 2000);
    for (std::size_t y = 0; y < 2000; ++y) ASSERT_EQ(rows[y * rowBytes], 2) << "row " << y;
    RgbaImage back;
    ASSERT_EQ(decodeImageOfKind(ImageKind::PNG, bytes.data(), bytes.size(), back), kImageOk);
    EXPECT_EQ(back.pixels, source.pixels);
  }
}

}  // namespace

namespace {

// A drawing as charts are: a clear (or white) ground, bars of flat colour with covered edges,
// a rule, small blocks repeated along a line like the glyphs of labels, rows that repeat the
// row above and rows that differ from it in one pixel. Colours are valid premultiplied values
// that un-premultiply and premultiply back to themselves.
RgbaImage makeDrawing(int width, int height, bool opaque) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height * 4, opaque ? 255 : 0);
  auto put = [&](int x, int y, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    if (opaque) {  // over white
      r = r * a / 255 + 255 - a, g = g * a / 255 + 255 - a, b = b * a / 255 + 255 - a, a = 255;
    } else {
      r = r * a / 255, g = g * a / 255, b = b * a / 255;
    }
    uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = static_cast<uint8_t>(r), p[1] = static_cast<uint8_t>(g), p[2] = static_cast<uint8_t>(b),
    p[3] = static_cast<uint8_t>(a);
  };
  for (int bar = 0; bar * 7 < width; ++bar)
    for (int y = height / 3 + (bar * 5) % (height / 2 + 1); y < height; ++y) {
      put(bar * 7, y, 200, 40, 90, 128);  // covered edge
      for (int x = bar * 7 + 1; x < bar * 7 + 5; ++x) put(x, y, 51 * (bar % 5), 102, 204, 255);
    }
  for (int x = 0; x < width; ++x) put(x, height / 2, 0, 0, 0, 255);
  for (int label = 0; label * 9 < width; ++label)
    for (int y = 0; y < 5 && y < height; ++y)
      for (int x = 0; x < 6; ++x) put(label * 9 + x, y, 10 * x, 20 * y, 30, (x * 41 + y * 17) % 256);
  put(width / 2, height - 1, 255, 0, 0, 255);
  return image;
}

TEST(EncodeImage, DrawingsRoundTripThroughPng) {
  struct Case {
    int width, height;
  };
  Case const sizes[] = {{1, 1}, {3, 9}, {5, 40}, {640, 480}, {1001, 300}, {3000, 2000}};
  for (bool opaque : {false, true}) {
    for (Case const& c : sizes) {
      SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (opaque ? ", opaque" : ""));
      RgbaImage const source = makeDrawing(c.width, c.height, opaque);
      std::vector<uint8_t> bytes;
      ASSERT_EQ(encodeImage(source, kTypePNG, bytes), kImageOk);
      bool everyPixelOpaque = true;
      for (std::size_t i = 3; i < source.pixels.size(); i += 4) everyPixelOpaque &= source.pixels[i] == 255;
      EXPECT_EQ(bytes[25], everyPixelOpaque ? 2 : 6);
      EXPECT_TRUE(everyPixelOpaque || !opaque);
      RgbaImage back;
      ASSERT_EQ(decodeImageOfKind(ImageKind::PNG, bytes.data(), bytes.size(), back), kImageOk);
      EXPECT_TRUE(back.pixels == source.pixels);
      EXPECT_LT(bytes.size(), source.pixels.size() / 10 + 200);  // flat drawings compress well
    }
  }
}

}  // namespace

namespace {

TEST(EncodeImage, IncompressiblePngSpansSeveralDataChunks) {
  // Noise stays about its own size: more than one data chunk, cut inside the deflate data.
  RgbaImage source;
  source.width = 800;
  source.height = 600;
  source.pixels.resize(800u * 600 * 4);
  uint32_t state = 12345;
  for (std::size_t i = 0; i < source.pixels.size(); ++i) {
    state = state * 1103515245u + 12345u;
    source.pixels[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(state >> 24);
  }
  std::vector<uint8_t> bytes;
  ASSERT_EQ(encodeImage(source, kTypePNG, bytes), kImageOk);
  PngChunks const chunks = readChunks(bytes);
  EXPECT_TRUE(chunks.crcsMatch);
  EXPECT_GE(std::count(chunks.types.begin(), chunks.types.end(), "IDAT"), 2);
  EXPECT_LT(bytes.size(), 800u * 600 * 3 + 800 * 600 / 1000 + 1000);
  RgbaImage back;
  ASSERT_EQ(decodeImageOfKind(ImageKind::PNG, bytes.data(), bytes.size(), back), kImageOk);
  EXPECT_TRUE(back.pixels == source.pixels);
}

}  // namespace
