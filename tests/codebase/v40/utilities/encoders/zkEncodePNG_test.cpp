#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkEncodePNG.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkSerialize.h"
#include "zkString_v3.h"

using namespace zkGRAPH;

namespace {

// The pixel format stays at its default: the colour type id and the bit counts lay out the rows.
zkImageProperties propertiesOf(unsigned long width, unsigned long height,
                               long colorTypeID = zkImageProperties::kColorTypeRGB,
                               unsigned long bitsPerPixel = 24, unsigned long bitsPerComponent = 8)
{
    zkImageProperties properties;
    properties.setWidth(width);
    properties.setHeight(height);
    properties.setColorTypeID(colorTypeID);
    properties.setBitsPerPixel(bitsPerPixel);
    properties.setBitsPerComponent(bitsPerComponent);
    return properties;
}

struct LibpngHeader {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = -1;
};

// Reads the file with libpng itself, without transformations: the header and the raw row
// bytes. Kept free of C++ objects until libpng is done, because it leaves by a long jump.
bool readWithLibpng(std::vector<unsigned char> const* png, LibpngHeader* header,
                    std::vector<unsigned char>* rows)
{
    png_structp read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = read ? png_create_info_struct(read) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&read, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(read))) {
        png_destroy_read_struct(&read, &info, nullptr);
        return false;
    }
    struct Source {
        unsigned char const* data;
        size_t size;
        size_t at;
    } source{png->data(), png->size(), 0};
    png_set_read_fn(read, &source, [](png_structp p, png_bytep out, png_size_t length) {
        auto* s = static_cast<Source*>(png_get_io_ptr(p));
        if (length > s->size - s->at)
            png_error(p, "short");
        std::memcpy(out, s->data + s->at, length);
        s->at += length;
    });
    png_read_png(read, info, PNG_TRANSFORM_IDENTITY, nullptr);
    header->width = png_get_image_width(read, info);
    header->height = png_get_image_height(read, info);
    header->bitDepth = png_get_bit_depth(read, info);
    header->colorType = png_get_color_type(read, info);
    size_t const rowBytes = png_get_rowbytes(read, info);
    png_bytepp const rowPointers = png_get_rows(read, info);
    for (png_uint_32 y = 0; y < header->height; ++y)
        rows->insert(rows->end(), rowPointers[y], rowPointers[y] + rowBytes);
    png_destroy_read_struct(&read, &info, nullptr);
    return true;
}

std::vector<unsigned char> encoded(std::vector<unsigned char> const& pixels,
                                   zkImageProperties const& properties)
{
    std::vector<unsigned char> png;
    zkEncodePNG().encode(png, pixels, properties);
    return png;
}

// Chunk types in file order.
std::vector<std::string> chunksOf(std::vector<unsigned char> const& png)
{
    std::vector<std::string> chunks;
    for (size_t at = 8; at + 8 <= png.size();) {
        size_t const length = (size_t(png[at]) << 24) | (size_t(png[at + 1]) << 16) |
                              (size_t(png[at + 2]) << 8) | png[at + 3];
        chunks.emplace_back(png.begin() + at + 4, png.begin() + at + 8);
        at += 12 + length;
    }
    return chunks;
}

// A PNG written by libpng itself in the given format.
std::vector<unsigned char> libpngImage(unsigned width, unsigned height, png_uint_32 format,
                                       std::vector<unsigned char> const& pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<unsigned char> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        png.clear();
    png.resize(size);
    return png;
}

void appendToVector(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// Writes the rows as the header says, through libpng's own row interface (the simplified
// interface writes neither 16-bit samples nor interlaced files). Kept free of C++ objects
// because libpng leaves it by a long jump on error.
bool writeWithLibpng(std::vector<unsigned char>* out, png_uint_32 width, png_uint_32 height,
                     int bitDepth, int colorType, int interlace, png_bytepp rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendToVector, flushNothing);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

long errorOf(std::function<void()> const& action)
{
    try {
        action();
    } catch (zkException const& e) {
        return e.getErrorID();
    }
    return 0;
}

} // namespace

// Every colour type of the table that PNG can hold without a palette comes back from libpng
// with the header the properties asked for and the very bytes that went in.
TEST(zkEncodePNG, EveryColourTypeRoundTripsThroughLibpng)
{
    struct Case {
        char const* label;
        long colorTypeID;
        unsigned long bitsPerPixel;
        unsigned long bitsPerComponent;
        int pngColorType;
    } const cases[] = {
        {"grey", zkImageProperties::kColorTypeGray, 8, 8, PNG_COLOR_TYPE_GRAY},
        {"16-bit grey", zkImageProperties::kColorTypeGray, 16, 16, PNG_COLOR_TYPE_GRAY},
        {"RGB", zkImageProperties::kColorTypeRGB, 24, 8, PNG_COLOR_TYPE_RGB},
        {"16-bit RGB", zkImageProperties::kColorTypeRGB, 48, 16, PNG_COLOR_TYPE_RGB},
        {"grey with alpha", zkImageProperties::kColorTypeGrayWithAlpha, 16, 8,
         PNG_COLOR_TYPE_GRAY_ALPHA},
        {"RGBA", zkImageProperties::kColorTypeRGBWithAlpha, 32, 8, PNG_COLOR_TYPE_RGB_ALPHA},
        {"colour mask", zkImageProperties::kColorTypeMaskColor, 24, 8, PNG_COLOR_TYPE_RGB},
        {"alpha mask", zkImageProperties::kColorTypeMaskAlpha, 16, 8, PNG_COLOR_TYPE_GRAY_ALPHA},
    };
    unsigned long const width = 3;
    unsigned long const height = 2;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<unsigned char> pixels(width * height * c.bitsPerPixel / 8);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<unsigned char>(i * 37 + 11);
        std::vector<unsigned char> const png = encoded(
            pixels, propertiesOf(width, height, c.colorTypeID, c.bitsPerPixel, c.bitsPerComponent));
        EXPECT_EQ(chunksOf(png), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        LibpngHeader header;
        std::vector<unsigned char> rows;
        ASSERT_TRUE(readWithLibpng(&png, &header, &rows));
        EXPECT_EQ(header.width, width);
        EXPECT_EQ(header.height, height);
        EXPECT_EQ(header.bitDepth, static_cast<int>(c.bitsPerComponent));
        EXPECT_EQ(header.colorType, c.pngColorType);
        EXPECT_EQ(rows, pixels);
    }
}

// Rows may be longer than their pixels: each row starts where the row length says.
TEST(zkEncodePNG, RowsStartAtTheRowLengthOfTheProperties)
{
    // 2 x 2 RGB with 32 bits per pixel: 8 bytes per row, of which the first 6 are the pixels.
    std::vector<unsigned char> const pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    std::vector<unsigned char> const png =
        encoded(pixels, propertiesOf(2, 2, zkImageProperties::kColorTypeRGB, 32));
    LibpngHeader header;
    std::vector<unsigned char> rows;
    ASSERT_TRUE(readWithLibpng(&png, &header, &rows));
    EXPECT_EQ(rows, (std::vector<unsigned char>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(zkEncodePNG, RoundTripDropsAlpha)
{
    std::vector<unsigned char> const rgba = {255, 0, 0, 255, 0, 255, 0, 10,
                                             0, 0, 255, 128, 9, 8, 7, 0};
    std::vector<unsigned char> pixels;
    zkEncodePNG().decode(
        pixels, encoded(rgba, propertiesOf(2, 2, zkImageProperties::kColorTypeRGBWithAlpha, 32)));
    EXPECT_EQ(pixels, (std::vector<unsigned char>{255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 8, 7}));
}

TEST(zkEncodePNG, DecodesGreyAndPaletteAsRGB)
{
    std::vector<unsigned char> pixels;
    zkEncodePNG().decode(pixels, libpngImage(2, 1, PNG_FORMAT_GRAY, {0, 200}));
    EXPECT_EQ(pixels, (std::vector<unsigned char>{0, 0, 0, 200, 200, 200}));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 2;
    std::vector<unsigned char> const colormap = {10, 20, 30, 40, 50, 60};
    std::vector<unsigned char> const indices = {1, 0};
    png_alloc_size_t size = 1 << 16;
    std::vector<unsigned char> png(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, indices.data(), 0,
                                          colormap.data()));
    png.resize(size);
    zkEncodePNG().decode(pixels, png);
    EXPECT_EQ(pixels, (std::vector<unsigned char>{40, 50, 60, 10, 20, 30}));
}

// Whatever the file's sample depth, channels and interlacing, the pixels arrive as 8-bit RGB
// triples in plain row order: 16-bit samples keep their high byte, grey is spread to three
// channels, alpha is dropped and Adam7 passes are put back together.
TEST(zkEncodePNG, DecodesDeepGreyAlphaAndInterlacedFilesAsRGB)
{
    struct Case {
        char const* label;
        int bitDepth;
        int colorType;
        int interlace;
    } const cases[] = {
        {"16-bit RGB", 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE},
        {"interlaced RGB", 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7},
        {"interlaced 16-bit RGBA", 16, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7},
        {"interlaced 16-bit grey with alpha", 16, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_ADAM7},
        {"interlaced grey", 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_ADAM7},
    };
    png_uint_32 const width = 11;
    png_uint_32 const height = 9;
    // Every sample differs from its neighbours, so a pixel in the wrong place shows.
    auto sample = [](png_uint_32 x, png_uint_32 y, int channel) {
        return static_cast<unsigned char>((x * 23 + y * 41 + channel * 97 + 5) & 0xFF);
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.label);
        bool const isGrey = (c.colorType & PNG_COLOR_MASK_COLOR) == 0;
        bool const hasAlpha = (c.colorType & PNG_COLOR_MASK_ALPHA) != 0;
        int const colours = isGrey ? 1 : 3;
        int const bytesPerSample = c.bitDepth / 8;
        std::vector<std::vector<unsigned char>> rows(height);
        std::vector<unsigned char> expected;
        for (png_uint_32 y = 0; y < height; ++y) {
            for (png_uint_32 x = 0; x < width; ++x) {
                for (int channel = 0; channel < colours + (hasAlpha ? 1 : 0); ++channel) {
                    // The alpha channel is a constant the decoder must drop.
                    unsigned char const value = channel < colours ? sample(x, y, channel) : 0x40;
                    for (int b = 0; b < bytesPerSample; ++b)
                        rows[y].push_back(value);  // 16-bit: value * 257
                }
                for (int channel = 0; channel < 3; ++channel)
                    expected.push_back(sample(x, y, isGrey ? 0 : channel));
            }
        }
        std::vector<png_bytep> rowPointers;
        for (auto& row : rows)
            rowPointers.push_back(row.data());
        std::vector<unsigned char> png;
        ASSERT_TRUE(writeWithLibpng(&png, width, height, c.bitDepth, c.colorType, c.interlace,
                                    rowPointers.data()));
        ASSERT_EQ(png[24], c.bitDepth);
        ASSERT_EQ(png[28], c.interlace);

        std::vector<unsigned char> pixels;
        zkEncodePNG().decode(pixels, png);
        EXPECT_EQ(pixels, expected);
        unsigned long w = 0;
        unsigned long h = 0;
        zkEncodePNG().decodeSize(png, w, h);
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
    }
}

TEST(zkEncodePNG, DecodeSizeReadsTheHeader)
{
    unsigned long width = 0;
    unsigned long height = 0;
    zkEncodePNG().decodeSize(libpngImage(3, 5, PNG_FORMAT_RGB, std::vector<unsigned char>(45, 1)),
                             width, height);
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 5u);
}

TEST(zkEncodePNG, FailuresAreCleanExceptions)
{
    long const kRGBA = zkImageProperties::kColorTypeRGBWithAlpha;
    std::vector<unsigned char> out;
    EXPECT_EQ(errorOf([&] {
                  zkEncodePNG().encode(out, {}, propertiesOf(0, 0));
              }),
              zkErrorConstants::kPNGInvalidImageSize);
    EXPECT_EQ(errorOf([&] {
                  zkEncodePNG().encode(out, {}, propertiesOf(4, 0, kRGBA, 32));
              }),
              zkErrorConstants::kPNGInvalidImageSize);
    EXPECT_TRUE(out.empty());

    EXPECT_EQ(errorOf([&] { zkEncodePNG().decode(out, {1, 2, 3}); }),
              zkErrorConstants::kPNGReadError);
    std::vector<unsigned char> truncated =
        libpngImage(4, 4, PNG_FORMAT_RGB, std::vector<unsigned char>(48, 3));
    truncated.resize(truncated.size() / 2);
    EXPECT_EQ(errorOf([&] { zkEncodePNG().decode(out, truncated); }),
              zkErrorConstants::kPNGReadError);

    // A valid header claiming a wider image than the reader accepts is refused at once.
    std::vector<unsigned char> wide = libpngImage(1, 1, PNG_FORMAT_RGB, {1, 2, 3});
    png_save_uint_32(&wide[16], zkEncodePNG::kMaxImageSide + 1);
    png_save_uint_32(&wide[29], static_cast<png_uint_32>(crc32(0, &wide[12], 17)));
    unsigned long width = 0;
    unsigned long height = 0;
    EXPECT_EQ(errorOf([&] { zkEncodePNG().decodeSize(wide, width, height); }),
              zkErrorConstants::kPNGReadError);
    EXPECT_EQ(errorOf([&] { zkEncodePNG().decode(out, wide); }), zkErrorConstants::kPNGReadError);

    EXPECT_EQ(errorOf([] { zkEncodePNG().getPNGColorType(9); }),
              zkErrorConstants::kPNGInvalidColorType);
}

// A colour type the table does not know is refused before anything is written; a layout that
// PNG cannot hold is libpng's write error.
TEST(zkEncodePNG, ColourTypesOutsideWhatPNGHoldsAreRefused)
{
    struct Case {
        long colorTypeID;
        unsigned long bitsPerPixel;
        unsigned long bitsPerComponent;
        long errorID;
    } const cases[] = {
        {9, 24, 8, zkErrorConstants::kPNGInvalidColorType},
        {-1, 24, 8, zkErrorConstants::kPNGInvalidColorType},
        {zkImageProperties::kColorTypeUndefined, 24, 8, zkErrorConstants::kPNGInvalidColorType},
        // A palette image needs a palette, which these properties cannot carry.
        {zkImageProperties::kColorTypeIndexed, 8, 8, zkErrorConstants::kPNGWriteError},
        // The palette mask alone is no PNG colour type.
        {zkImageProperties::kColorTypeMaskIndexed, 8, 8, zkErrorConstants::kPNGWriteError},
        // RGB holds 8 or 16 bits per sample only.
        {zkImageProperties::kColorTypeRGB, 12, 4, zkErrorConstants::kPNGWriteError},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.colorTypeID);
        std::vector<unsigned char> out;
        zkImageProperties const properties =
            propertiesOf(2, 2, c.colorTypeID, c.bitsPerPixel, c.bitsPerComponent);
        EXPECT_EQ(errorOf([&] {
                      zkEncodePNG().encode(out, std::vector<unsigned char>(64, 1), properties);
                  }),
                  c.errorID);
        EXPECT_TRUE(out.empty());
    }
    try {
        std::vector<unsigned char> out;
        zkEncodePNG().encode(out, std::vector<unsigned char>(64, 1), propertiesOf(2, 2, 9));
        FAIL() << "no exception";
    } catch (zkException const& e) {
        std::string const detail =
            e.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 3, 0,
                        zkString_v3())
                .getStringSTL();
        EXPECT_NE(detail.find("id: 9"), std::string::npos) << detail;
    }
}

// libpng reads every row at the length its header implies: pixels that end inside the last
// row are refused before anything is read past them.
TEST(zkEncodePNG, TooFewPixelsIsAnOutOfRangeError)
{
    struct Case {
        char const* label;
        size_t numOfBytes;
        zkImageProperties properties;
    } const cases[] = {
        {"one RGB row", 5, propertiesOf(2, 1)},
        {"RGBA rows given the length of RGB rows", 2 * 2 * 3,
         propertiesOf(2, 2, zkImageProperties::kColorTypeRGBWithAlpha, 24)},
        {"16-bit grey given as 8-bit rows", 4,
         propertiesOf(2, 2, zkImageProperties::kColorTypeGray, 8, 16)},
        {"no row length", 64, propertiesOf(2, 2, zkImageProperties::kColorTypeRGB, 0)},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<unsigned char> out;
        EXPECT_THROW(zkEncodePNG().encode(out, std::vector<unsigned char>(c.numOfBytes, 0),
                                          c.properties),
                     std::out_of_range);
        EXPECT_TRUE(out.empty());
    }
}

TEST(zkEncodePNG, OneEncoderServesCallAfterCallAndFailure)
{
    // Each call releases its handles, so one encoder keeps working after a failed read,
    // and releasing handles that do not exist is harmless.
    zkEncodePNG encoder;
    encoder.deleteRead();
    encoder.deleteWrite();
    std::vector<unsigned char> const rgb = {1, 2, 3, 4, 5, 6};
    std::vector<unsigned char> png;
    encoder.encode(png, rgb, propertiesOf(2, 1));
    std::vector<unsigned char> out;
    EXPECT_EQ(errorOf([&] { encoder.decode(out, {1, 2, 3}); }), zkErrorConstants::kPNGReadError);
    encoder.deleteRead();
    encoder.decode(out, png);
    EXPECT_EQ(out, rgb);
    zkEncodePNG copy(encoder);
    std::vector<unsigned char> again;
    copy.encode(again, rgb, propertiesOf(2, 1));
    EXPECT_EQ(again, png);
    encoder.deleteWrite();
    encoder.deleteWrite();
}
