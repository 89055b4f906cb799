/*
 * Builds small PNG files byte by byte and checks what zkPDFXObjectImageFile makes of them. Grey,
 * RGB and palette pictures must hand on their compressed stream unchanged, pictures with alpha
 * must come out as plain samples, and broken files must end in a particular error code. A Png is
 * filled in, turned into bytes and saved to a scratch file, which is then parsed by constructing a
 * source from its path. Scratch paths are recorded as they are made, and the files are deleted
 * after the tests have run.
 */
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "zkEncodeFlate.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkPDFStream.h"
#include "zkPDFXObjectImage.h"
#include "zkPDFXObjectImageClipboard.h"
#include "zkPDFXObjectImageFile.h"

using namespace zkGRAPH;
using Bytes = std::vector<unsigned char>;

namespace {

// PNG stores numbers with the highest byte first, so 640 becomes 0, 0, 2, 128. The shift is signed
// because it has to drop below 0 to end the loop.
void put32(Bytes& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length is a parameter of its own, so a chunk can claim another size than it has. The
// checksum covers the type and the data but not the length, as PNG defines it. The type must have
// at least four characters, as four are read.
void chunk(Bytes& out, char const* type, Bytes const& data, uint32_t length)
{
    put32(out, length);
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}
void chunk(Bytes& out, char const* type, Bytes const& data)
{
    chunk(out, type, data, static_cast<uint32_t>(data.size()));
}

// The defaults describe a grey picture of one pixel with 8 bits; a test copies one and changes
// what it is about. Nothing checks that the fields fit together, which is what allows invalid
// pictures. Rows start with their filter byte, so {0, 9} is one unfiltered pixel of value 9.
struct Png {
    uint32_t width = 1, height = 1;
    unsigned depth = 8, colorType = 0, interlace = 0;
    Bytes rows;         // filtered scanlines; compressed into one IDAT unless idats is set
    // Pieces that are already compressed and are written as they are, one IDAT chunk for each.
    // With this set, rows is not used.
    std::vector<Bytes> idats;
    Bytes plte, trns;
    bool iend = true;
    std::vector<std::pair<char const*, Bytes>> extra; // before the data

    Bytes bytes() const
    {
        // Tests patch the result by offset, so the layout matters: the signature takes bytes 0 to
        // 7, the IHDR length 8 to 11 and its type 12 to 15. Then come the width at 16, height at
        // 20, depth at 24, colour type at 25, compression at 26, filter method at 27, interlacing
        // at 28 and the checksum at 29. The next chunk starts at 33.
        Bytes out = {137, 80, 78, 71, 13, 10, 26, 10};
        Bytes header;
        put32(header, width);
        put32(header, height);
        header.insert(header.end(), {static_cast<unsigned char>(depth),
                                     static_cast<unsigned char>(colorType), 0, 0,
                                     static_cast<unsigned char>(interlace)});
        chunk(out, "IHDR", header);
        for (auto const& e : extra)
            chunk(out, e.first, e.second);
        // PNG wants the palette before the transparency, and both before the image data. An empty
        // vector leaves its chunk out, which is how a palette picture without a palette is made.
        if (!plte.empty())
            chunk(out, "PLTE", plte);
        if (!trns.empty())
            chunk(out, "tRNS", trns);
        if (idats.empty()) {
            Bytes packed;
            zkEncodeFlate().encode(packed, rows);
            chunk(out, "IDAT", packed);
        }
        for (auto const& d : idats)
            chunk(out, "IDAT", d);
        if (iend)
            chunk(out, "IEND", {});
        return out;
    }
};

std::vector<std::string>& scratchFiles()
{
    // Created on first use, so it does not depend on the order in which globals are initialized.
    static std::vector<std::string> files;
    return files;
}

// The scratch files a process's tests wrote are removed when its tests end.
class ScratchFilesRemoved : public ::testing::Environment {
public:
    // GoogleTest owns the registered environment and calls this after the tests have run. A test
    // that saves several times under one name records the path repeatedly; the later removals fail
    // and their result is ignored.
    void TearDown() override
    {
        for (std::string const& path : scratchFiles())
            std::remove(path.c_str());
        scratchFiles().clear();
    }
};
::testing::Environment* const scratchFilesRemoved = ::testing::AddGlobalTestEnvironment(new ScratchFilesRemoved);

// A file of the running test's own: the cases may run side by side, each in a process of its own.
std::string scratchPath(char const* name)
{
    // Can be called from a running test only, because current_test_info is null otherwise. Two
    // calls with one name in the same test give the same path.
    std::string path = ::testing::TempDir() + "zkPDFXObjectImageFile_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
    scratchFiles().push_back(path);
    return path;
}

std::string save(Bytes const& bytes, char const* name = "source.png")
{
    std::string const path = scratchPath(name);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned. Saving again under the same name replaces the contents.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char const*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Gives 0 when the file is parsed without a zkException. Exceptions of other types are not caught
// and fail the test.
long errorOf(std::string const& path)
{
    try {
        // The braces matter: with parentheses this line would declare a function, and nothing
        // would be parsed.
        zkPDFXObjectImageFile const source{zkString_v3(path)};
    } catch (zkException const& e) {
        return e.getErrorID();
    }
    return 0;
}

} // namespace

// The format follows from the extension alone, without regard to case, and for the formats in the
// table no file has to exist. A PNG is opened at once, so a missing one is an error.
TEST(zkPDFXObjectImageFile, FormatsByExtension)
{
    struct {
        char const* path;
        long format;
    } const cases[] = {
        {"a.gif", zkImageProperties::kImageFormatGIF}, {"b.Tiff", zkImageProperties::kImageFormatTIF},
        {"c.TIF", zkImageProperties::kImageFormatTIF}, {"d.bmp", zkImageProperties::kImageFormatBMP},
        {"e.wmf", zkImageProperties::kImageFormatEMF}, {"f.EMF", zkImageProperties::kImageFormatEMF},
        {"g.pdf", zkImageProperties::kImageFormatPDF}, {"h.svg", zkImageProperties::kImageFormatSVG},
        {"i.swf", zkImageProperties::kImageFormatSWF},
    };
    for (auto const& c : cases) {
        zkPDFXObjectImageFile const source{zkString_v3(c.path)};
        EXPECT_EQ(source.getFormatID(), c.format) << c.path;
        EXPECT_TRUE(source.isEmpty());
        EXPECT_EQ(source.getFilterType(), zkPDFStream::kFilterFlate);
        // A bare name is its own path.
        EXPECT_EQ(source.getFilePath().getStringSTL(), c.path);
    }
    // The text after the last dot decides, so chart.png.bak is not a PNG, and the dot in a folder
    // name must not pass for the start of an extension.
    for (char const* path : {"chart", "chart.png.bak", "/Volumes/Data.1/chart"})
        EXPECT_EQ(errorOf(path), zkErrorConstants::kFileExtensionUnknown) << path;
    // Nothing reads JPEG samples: such a source would make an image without data.
    for (char const* path : {"x.jpg", "x.JPEG", "x.jpe"})
        EXPECT_EQ(errorOf(path), zkErrorConstants::kFileExtensionUnknown) << path;
    EXPECT_EQ(errorOf(::testing::TempDir() + "missing.PNG"), zkErrorConstants::kFileOpenError);
    EXPECT_EQ(zkPDFXObjectImageFile().getFilterType(), zkPDFStream::kFilterNone);
}

TEST(zkPDFXObjectImageFile, GreyRGBAndPaletteKeepTheirZlibStream)
{
    Png grey;
    grey.depth = 1;
    // The filter byte, then one byte whose top bit is the single pixel of depth 1; the other seven
    // bits are padding.
    grey.rows = {0, 0x80};
    Png const copy = grey;
    // The extra dot in the name shows that the extension is taken from the last one.
    std::string const path = save(grey.bytes(), "Data.1.png");
    zkPDFXObjectImageFile const source{zkString_v3(path)};
    EXPECT_EQ(source.getWidth(), 1UL);
    EXPECT_EQ(source.getNumOfComponents(), 1UL);
    EXPECT_EQ(source.getNumOfImageBytesPerPixel(), 1UL);
    EXPECT_TRUE(source.getIsImageDataCompressed());
    // Predictor 15 tells the PDF reader that rows begin with PNG filter bytes. That is why the
    // stream can be handed on without decoding it.
    EXPECT_EQ(source.getDecodeParmsData().getStringSTL(),
              "<< /Predictor 15 /Colors 1 /BitsPerComponent 1 /Columns 1 >>");
    EXPECT_EQ(source.getMaskType(), zkPDFXObjectImage::kPDFMaskNone);
    Bytes inflated;
    ASSERT_TRUE(zkEncodeFlate().decode(inflated, 16, source.getImageData()));
    // The filter byte is still in front, so the rows were not unfiltered on the way.
    EXPECT_EQ(inflated, copy.rows);

    // Three IDAT chunks are one stream, joined in file order.
    Png rgb;
    rgb.width = 640;
    rgb.colorType = 2;
    // One filter byte and 640 pixels of 3 bytes, 1921 in all. The first is then set to 0, since 7
    // is not a PNG row filter.
    rgb.rows.assign(1 + 640 * 3, 7);
    rgb.rows[0] = 0;
    Bytes packed;
    zkEncodeFlate().encode(packed, rgb.rows);
    // Cut so that no piece is a stream by itself: the last one holds just half of the four
    // checksum bytes that end a zlib stream.
    rgb.idats = {Bytes(packed.begin(), packed.begin() + 3), Bytes(packed.begin() + 3, packed.end() - 2),
                 Bytes(packed.end() - 2, packed.end())};
    // One transparent colour as three 16-bit values, 1, 2 and 3. A single colour can be expressed
    // as a colour key, so no soft mask is needed.
    rgb.trns = {0, 1, 0, 2, 0, 3};
    rgb.extra = {{"tEXt", Bytes{'a', 0, 'b'}}, {"pHYs", Bytes(9, 0)}, {"sRGB", Bytes{0}}};
    zkPDFXObjectImageFile const colour{zkString_v3(save(rgb.bytes()))};
    EXPECT_EQ(colour.getImageData(), packed);
    EXPECT_EQ(colour.getDecodeParmsData().getStringSTL(),
              "<< /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 640 >>");
    EXPECT_EQ(colour.getMaskType(), zkPDFXObjectImage::kPDFColorKeyMask);
    EXPECT_EQ(colour.getMaskData(), rgb.trns);

    Png palette;
    palette.colorType = 3;
    palette.rows = {0, 1};
    palette.plte = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    // One alpha value per palette entry: entry 1 is fully transparent and the others are opaque,
    // which a colour key can express.
    palette.trns = {255, 0, 255};
    zkPDFXObjectImageFile const keyed{zkString_v3(save(palette.bytes()))};
    EXPECT_EQ(keyed.getColorType(), zkImageProperties::kColorTypeIndexed);
    EXPECT_EQ(keyed.getPaletteData(), palette.plte);
    EXPECT_EQ(keyed.getMaskType(), zkPDFXObjectImage::kPDFColorKeyMask);
    // Half transparency cannot be expressed by a colour key, so this picture gets no mask at all.
    palette.trns = {255, 128};
    EXPECT_EQ(zkPDFXObjectImageFile{zkString_v3(save(palette.bytes()))}.getMaskType(),
              zkPDFXObjectImage::kPDFMaskNone);
    grey.trns = {0, 1};
    EXPECT_EQ(zkPDFXObjectImageFile{zkString_v3(save(grey.bytes()))}.getMaskType(),
              zkPDFXObjectImage::kPDFColorKeyMask);
}

// PDF keeps alpha in a separate soft mask, so the compressed stream cannot be passed on as it is.
// The rows have to be inflated and their filters undone, which must give back exactly the pixels
// written here, with no decode parameters left.
TEST(zkPDFXObjectImageFile, AlphaPicturesAreInflatedAndUnfiltered)
{
    // libpng writes the picture with whichever row filters it likes best.
    for (int colorType : {PNG_COLOR_TYPE_RGBA, PNG_COLOR_TYPE_GRAY_ALPHA}) {
        int const channels = colorType == PNG_COLOR_TYPE_RGBA ? 4 : 2;
        int const width = 10, height = 6;
        // Neighbouring bytes differ by 37 or 38 modulo 256, so a shifted sample or a filter left
        // in place shows. Byte 10 is 370 + 1 = 371, which is stored as 115.
        Bytes pixels(width * height * channels);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<unsigned char>((i * 37 + i / 7) & 0xFF);
        std::string const path = scratchPath("alpha.png");
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, 0, PNG_ALL_FILTERS);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, &pixels[y * width * channels]);
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        // Has to come before the parsing, because bytes may still sit in the buffer of the stream.
        std::fclose(file);

        zkPDFXObjectImageFile const source{zkString_v3(path)};
        EXPECT_FALSE(source.getIsImageDataCompressed());
        EXPECT_EQ(source.getImageData(), pixels);
        EXPECT_EQ(source.getDecodeParmsData().getStringSTL(), "");
        EXPECT_EQ(source.getMaskType(), zkPDFXObjectImage::kPDFSoftMaskImage);
        // Alpha is the last channel of a pixel, at offset 3 for RGBA and 1 for grey with alpha.
        EXPECT_EQ(source.getMaskByteOffsetPerPixel(), static_cast<unsigned long>(channels - 1));
        EXPECT_EQ(source.getNumOfInterleavedColorComponents(), channels == 4 ? 4UL : 1UL);
    }
}

TEST(zkPDFXObjectImageFile, ErrorsByCode)
{
    auto error = [](Png const& png) { return errorOf(save(png.bytes())); };
    auto bytesError = [](Bytes const& bytes) { return errorOf(save(bytes)); };
    Png base;
    base.rows = {0, 9};
    Bytes const good = base.bytes();
    EXPECT_EQ(bytesError(good), 0);

    Bytes signature = good;
    // Byte 1 is the P of the PNG signature.
    signature[1] = 'Q';
    EXPECT_EQ(bytesError(signature), zkErrorConstants::kPNGInvalidFile);
    Bytes header = good;
    // Byte 12 is the first letter of the IHDR type, after 8 signature bytes and 4 length bytes.
    header[12] = 'J';
    EXPECT_EQ(bytesError(header), zkErrorConstants::kPNGInvalidFileHeader);
    // 20 bytes end right after the width, so the height is missing and the size is reported as
    // invalid.
    EXPECT_EQ(bytesError(Bytes(good.begin(), good.begin() + 20)), zkErrorConstants::kPNGInvalidImageSize);

    // 230400 is the largest width accepted, and one more is refused. Depth 4 fails with RGB and 16
    // with a palette, so the depth is judged together with the colour type. In the last row both
    // sides are within the limit, but the samples would take 230400 * 230400 * 4 bytes, about 212
    // GB.
    struct {
        uint32_t width, height;
        unsigned depth, colorType, interlace;
        long error;
    } const cases[] = {
        {230400, 1, 8, 0, 0, 0},
        {230401, 1, 8, 0, 0, zkErrorConstants::kPNGInvalidImageSize},
        {1, 0, 8, 0, 0, zkErrorConstants::kPNGInvalidImageSize},
        {1, 1, 3, 0, 0, zkErrorConstants::kPNGInvalidBitDepth},
        {1, 1, 4, 2, 0, zkErrorConstants::kPNGInvalidBitDepth},
        {1, 1, 16, 3, 0, zkErrorConstants::kPNGInvalidBitDepth},
        {1, 1, 8, 5, 0, zkErrorConstants::kPNGInvalidColorSpace},
        // Interlaced samples would be handed on garbled.
        {1, 1, 8, 0, 1, zkErrorConstants::kPNGInvalidInterlaceMethod},
        {1, 1, 8, 0, 2, zkErrorConstants::kPNGInvalidInterlaceMethod},
        // The decoded samples of an alpha picture are capped.
        {230400, 230400, 8, 6, 0, zkErrorConstants::kPNGInvalidImageSize},
    };
    for (auto const& c : cases) {
        // The rows stay those of one pixel even when the size changes. The 230400 pixel row still
        // passes, because grey data are handed on without being inflated.
        Png png = base;
        png.width = c.width;
        png.height = c.height;
        png.depth = c.depth;
        png.colorType = c.colorType;
        png.interlace = c.interlace;
        EXPECT_EQ(error(png), c.error) << c.width << "x" << c.height << " " << c.depth << " "
                                       << c.colorType << " " << c.interlace;
    }
    try {
        Png png = base;
        png.depth = 4;
        png.colorType = 2;
        zkPDFXObjectImageFile const source{zkString_v3(save(png.bytes()))};
        // Without this the test would pass silently when nothing is thrown.
        ADD_FAILURE();
    } catch (zkException const& e) {
        EXPECT_EQ(e.getInfo().getProperty(zkString_v3("mBitsPerComponent")).getStringSTL(), "4");
    }
    Bytes methods = good;
    // Offset 26, the compression method: 8 signature bytes, 8 of length and type, then 10 into the
    // header. The checksum is not recomputed, and still the error of the method itself is
    // expected.
    methods[8 + 8 + 10] = 1;
    EXPECT_EQ(bytesError(methods), zkErrorConstants::kPNGInvalidCompressionMethod);
    // Put back first, so that the filter method in the next byte is the one thing wrong.
    methods[8 + 8 + 10] = 0;
    methods[8 + 8 + 11] = 1;
    EXPECT_EQ(bytesError(methods), zkErrorConstants::kPNGInvalidFilterMethod);

    Png palette = base;
    palette.colorType = 3;
    EXPECT_EQ(error(palette), zkErrorConstants::kPNGMissingColorPalette);
    // 768 bytes are 256 colours, the most an 8-bit index can reach. 771 would be 257 colours, and
    // 770 is not a multiple of 3.
    palette.plte.assign(768, 1);
    EXPECT_EQ(error(palette), 0);
    palette.plte.assign(771, 1);
    EXPECT_EQ(error(palette), zkErrorConstants::kPNGInvalidColorPalette);
    palette.plte.assign(770, 1);
    EXPECT_EQ(error(palette), zkErrorConstants::kPNGInvalidColorPalette);
}

TEST(zkPDFXObjectImageFile, UntrustedChunksAreBounded)
{
    Png base;
    base.rows = {0, 9};
    // A chunk of length 0 is skipped like any other, not taken for the end.
    Png empty = base;
    empty.extra = {{"zERO", Bytes{}}};
    zkPDFXObjectImageFile const skipped{zkString_v3(save(empty.bytes()))};
    EXPECT_FALSE(skipped.getImageData().empty());
    // A longer sRGB chunk is skipped by its length.
    Png srgb = base;
    srgb.extra = {{"sRGB", Bytes{0, 1, 2, 3}}};
    EXPECT_EQ(errorOf(save(srgb.bytes())), 0);

    Png cut = base;
    // The image data are complete, but a file that stops before IEND is still refused.
    cut.iend = false;
    EXPECT_EQ(errorOf(save(cut.bytes())), zkErrorConstants::kPNGInvalidFile);
    // A length beyond the bytes left, as a small file asking for 4 GB.
    Bytes lying = base.bytes();
    // Byte 33 is the highest byte of the IDAT length, so the chunk claims at least 0xFF000000
    // bytes.
    lying[33] = 0xFF;
    EXPECT_EQ(errorOf(save(lying)), zkErrorConstants::kPNGInvalidFile);
    Bytes const whole = base.bytes();
    // The signature and the whole header chunk, with no data after them.
    Bytes const header(whole.begin(), whole.begin() + 33);
    EXPECT_EQ(errorOf(save(header)), zkErrorConstants::kPNGInvalidFile);

    // Alpha data that do not inflate, or to the wrong length, or with an unknown row filter.
    Png rgba = base;
    rgba.colorType = 6;
    rgba.idats = {Bytes{1, 2, 3, 4}};
    EXPECT_EQ(errorOf(save(rgba.bytes())), zkErrorConstants::kPNGInvalidFile);
    rgba.idats.clear();
    // One RGBA pixel needs 5 bytes, a filter byte and 4 samples; this is one short. The pieces
    // were cleared above so that the rows are compressed again.
    rgba.rows = {0, 1, 2, 3};
    EXPECT_EQ(errorOf(save(rgba.bytes())), zkErrorConstants::kPNGInvalidFile);
    // PNG defines the row filters 0 to 4, so 5 is the first unknown one.
    rgba.rows = {5, 1, 2, 3, 4};
    EXPECT_EQ(errorOf(save(rgba.bytes())), zkErrorConstants::kPNGInvalidFile);
    // The same picture with filter 0 parses, which shows that the failures above came from the
    // data. The filter byte is gone from the result.
    rgba.rows = {0, 1, 2, 3, 4};
    zkPDFXObjectImageFile const one{zkString_v3(save(rgba.bytes()))};
    EXPECT_EQ(one.getImageData(), (Bytes{1, 2, 3, 4}));
}

TEST(zkPDFXObjectImageFile, EqualityAndClipboardSources)
{
    zkPDFXObjectImageFile const a{zkString_v3("x.gif")}, b{zkString_v3("x.gif")};
    EXPECT_EQ(a, b);
    // Neither picture has any data, so it is the path that tells them apart.
    EXPECT_NE(a, zkPDFXObjectImageFile{zkString_v3("y.gif")});
    zkPDFXObjectImageClipboard clipboard;
    // Parsing a clipboard source leaves it as it was built: empty, without mask or filter, and
    // equal to a new one.
    clipboard.parseFile();
    EXPECT_TRUE(clipboard.isEmpty());
    EXPECT_EQ(clipboard, zkPDFXObjectImageClipboard());
    EXPECT_EQ(clipboard.getMaskType(), zkPDFXObjectImage::kPDFMaskNone);
    EXPECT_EQ(clipboard.getFilterType(), zkPDFStream::kFilterNone);
    EXPECT_EQ(clipboard.getFormatID(), zkImageProperties::kImageFormatUnknown);
}

// A seed may either parse or fail with an error code. When it parses to plain samples, their
// number has to match the stated size, so a forged header cannot promise more bytes than there
// are.
TEST(zkPDFXObjectImageFile, SeedPicturesParseOrFail)
{
    // The fuzz harness's seeds: forged sizes, starved data, huge chunks, interlacing.
    std::string const folder = std::string(ZK_SOURCE_DIR) + "/tests/fuzz/corpus/pdf_image_source/";
    for (char const* name : {"alpha.png", "forged-size.png", "gray_interlaced.png",
                             "huge-text-chunk.png", "palette.png", "rgb.png",
                             "signature-only.png", "starved-data.png"}) {
        try {
            zkPDFXObjectImageFile const source{zkString_v3(folder + name)};
            uint64_t const pixel = source.getNumOfImageBytesPerPixel() + source.getNumOfMaskBytesPerPixel();
            if (!source.getIsImageDataCompressed()) {
                // The product is formed in 64 bits, so a large width and height cannot wrap around
                // to a small number.
                EXPECT_EQ(source.getImageData().size(),
                          uint64_t(source.getWidth()) * source.getHeight() * pixel) << name;
            }
        } catch (zkException const& e) {
            // An open error would mean that the seed is not in the folder, and the test would then
            // have checked nothing.
            EXPECT_NE(e.getErrorID(), zkErrorConstants::kFileOpenError) << name;
        }
    }
}
