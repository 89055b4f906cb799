/*
 * Builds image objects from small byte arrays and checks the PDF text they serialise to, byte for
 * byte where the stream is short. Two helpers turn an object's image output and its mask output
 * into strings, and a third compresses expected channels so that Flate streams can be compared
 * exactly. The cases go from interleaved alpha through filters, stencils and colour keys to
 * refused input and equality. Refusal shows up when the data are asked for, so an object with
 * unusable input can still be constructed.
 */
#include <gtest/gtest.h>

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
#include "zkStreamStringOut.h"

using namespace zkGRAPH;
using Bytes = std::vector<unsigned char>;

namespace {
// The string is built from the iterator range, so zero bytes inside a stream stay in it and count
// toward its length.
std::string body(zkPDFXObjectImage const& image)
{
    Bytes bytes;
    image.getData(bytes);
    return std::string(bytes.begin(), bytes.end());
}
// An empty result means that the image wrote no mask data at all, which differs from the two
// characters "[]" of an empty key array.
std::string mask(zkPDFXObjectImage const& image)
{
    Bytes bytes;
    image.getMaskData(bytes);
    return std::string(bytes.begin(), bytes.end());
}
// Expected streams come from the same encoder the image is compared against, so no compressed
// bytes are spelled out here.
std::string packed(Bytes const& bytes)
{
    Bytes out;
    zkEncodeFlate().encode(out, bytes);
    return std::string(out.begin(), out.end());
}
// Two RGBA pixels.
Bytes const kRGBA = {10, 20, 30, 40, 50, 60, 70, 80};
long const kRGB = zkImageProperties::kColorTypeRGB, kRGBA_ = zkImageProperties::kColorTypeRGBWithAlpha,
           kGray = zkImageProperties::kColorTypeGray, kIndexed = zkImageProperties::kColorTypeIndexed;
} // namespace

TEST(zkPDFXObjectImage, InterleavedColourAndAlphaUncompressed)
{
    // No mask type is requested and the mask data are empty, yet the four-byte pixels are split:
    // the colour type drops to RGB and the mask type becomes the alpha channel.
    zkPDFXObjectImage image(2, 1, 8, 3, 1, 0, 3, kRGBA_, zkPDFXObjectImage::kPDFMaskNone,
                            zkPDFStream::kFilterNone, kRGBA, {});
    EXPECT_EQ(image.getColorType(), kRGB);
    EXPECT_EQ(image.getMaskType(), zkPDFXObjectImage::kPDFSoftMaskAlphaChannel);
    // The number must be set before the image is written, because the dictionary prints it in its
    // /SMask reference.
    image.setMaskObjectID(7);
    // Two pixels of three colour bytes give length 6: 10 20 30 50 60 70, in hex 0a 14 1e 32 3c 46.
    // The alpha bytes 40 and 80 are left to the mask stream.
    EXPECT_EQ(body(image),
              "<< /Type /XObject /Subtype /Image /Width 2 /Height 1 /BitsPerComponent 8"
              " /ColorSpace /DeviceRGB /SMask 7 0 R /Interpolate true /Length 6 >>\r\nstream\r\n"
              "\x0a\x14\x1e\x32\x3c\x46\r\nendstream");
    EXPECT_EQ(mask(image),
              "<< /Type /XObject /Subtype /Image /Width 2 /Height 1 /BitsPerComponent 8"
              " /ColorSpace /DeviceGray /Interpolate true /Length 2 >>\r\nstream\r\n\x28\x50\r\nendstream");

    // With mask data the alpha type stays, and nothing is masked.
    zkPDFXObjectImage const kept(2, 1, 8, 3, 1, 0, 3, kRGBA_, zkPDFXObjectImage::kPDFMaskNone,
                                 zkPDFStream::kFilterNone, kRGBA, {1});
    EXPECT_EQ(kept.getColorType(), kRGBA_);
    EXPECT_FALSE(kept.hasMask());
    EXPECT_EQ(mask(kept), "");
    // /Interpolate follows the colour space directly, so no /SMask entry stands between them.
    EXPECT_NE(body(kept).find("/ColorSpace /DeviceRGB /Interpolate"), std::string::npos);
}

TEST(zkPDFXObjectImage, FlateStreamsAreTheChannelsCompressed)
{
    zkPDFXObjectImage const image(2, 1, 8, 3, 1, 0, 3, kRGBA_, 0, zkPDFStream::kFilterFlate, kRGBA, {});
    // Each channel is gathered first and compressed afterwards, so colour and alpha are two
    // independent streams.
    std::string const colour = packed({10, 20, 30, 50, 60, 70});
    std::string const alpha = packed({40, 80});
    // /Length counts the compressed bytes, not the six samples that went in.
    EXPECT_NE(body(image).find(" /Filter /FlateDecode /Length " + std::to_string(colour.size()) +
                               " >>\r\nstream\r\n" + colour + "\r\nendstream"),
              std::string::npos);
    EXPECT_NE(mask(image).find(" /Filter /FlateDecode /Length " + std::to_string(alpha.size()) +
                               " >>\r\nstream\r\n" + alpha + "\r\nendstream"),
              std::string::npos);
}

TEST(zkPDFXObjectImage, HexStreamsStencilsAndDCT)
{
    zkPDFXObjectImage const gray(2, 2, 8, 1, 0, 0, 0, kGray, 0, zkPDFStream::kFilterASCIIHex,
                                 {0, 0x7F, 0x80, 0xFF}, {});
    // Four samples become eight lower-case hex digits, and /Length counts the digits.
    EXPECT_NE(body(gray).find("/ColorSpace /DeviceGray /Interpolate true /Filter /ASCIIHexDecode"
                              " /Length 8 >>\r\nstream\r\n007f80ff\r\nendstream"),
              std::string::npos) << body(gray);
    // One bit per pixel, one byte per row: 0xFF is a full edge and 0x81 only the two outer pixels,
    // which makes a hollow square.
    Bytes const rows = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF};
    for (long filter : {zkPDFStream::kFilterASCIIHex, zkPDFStream::kFilterNone}) {
        // One-bit data with an undefined colour type is written as an /ImageMask, which carries no
        // colour space.
        zkPDFXObjectImage const stencil(8, 8, 1, 1, 0, 0, 0, zkImageProperties::kColorTypeUndefined,
                                        0, filter, rows, {});
        std::string const text = body(stencil);
        EXPECT_NE(text.find("/BitsPerComponent 1 /ImageMask true /Interpolate true"), std::string::npos);
        EXPECT_EQ(text.find("/ColorSpace"), std::string::npos);
        // An 8 by 8 stencil is its eight row bytes.
        EXPECT_NE(text.find(filter == zkPDFStream::kFilterNone ? "/Length 8 >>" : "/Length 16 >>"),
                  std::string::npos) << text;
    }
    zkPDFXObjectImage const masked(8, 8, 1, 1, 0, 0, 0, kGray, zkPDFXObjectImage::kPDFMaskImage,
                                   zkPDFStream::kFilterNone, rows, {1});
    // No mask object number was set on this image, so the reference is printed with -1.
    EXPECT_NE(body(masked).find("/ColorSpace /DeviceGray /Mask -1 0 R"), std::string::npos);
    // DCT data are carried as they are.
    zkPDFXObjectImage const jpeg(1, 1, 8, 3, 0, 0, 0, kRGB, 0, zkPDFStream::kFilterDCT,
                                 {0xFF, 0xD8, 0xFF, 0xD9}, {});
    EXPECT_NE(body(jpeg).find(" /Filter /DCTDecode /Length 4 >>\r\nstream\r\n\xFF\xD8\xFF\xD9\r\nendstream"),
              std::string::npos);
}

TEST(zkPDFXObjectImage, ShortSamplesAndUnwritableFiltersAreRefused)
{
    struct {
        unsigned long width, height, bits;
        long filter;
        Bytes data;
    } const cases[] = {
        {8, 8, 8, 0, Bytes(8)},      // 64 pixels asked, 8 held
        {3, 1, 1, 0, Bytes{}},       // a packed row of one byte, none held
        {1, 1, 8, zkPDFStream::kFilterLZW, Bytes{1}},
        {1, 1, 8, zkPDFStream::kFilterRunLength, Bytes{1}},
    };
    // The last two cases hold the single byte that a 1 by 1 image of 8 bits needs, so it is the
    // filter alone that gets them refused.
    for (auto const& c : cases) {
        // Construction stays outside the try block: an exception thrown here would fail the test
        // instead of passing as a refusal.
        zkPDFXObjectImage const image(c.width, c.height, c.bits, 1, 0, 0, 0, kGray, 0, c.filter, c.data, {});
        try {
            body(image);
            // Reached only if the data were written after all; the loop then goes on with the
            // other cases.
            ADD_FAILURE() << c.width << "x" << c.height << " filter " << c.filter;
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
        }
    }
    // The alpha channel of pixels inside a zlib stream cannot be cut out.
    zkPDFXObjectImageClipboard const clipboard;
    zkPDFXObjectImage const fromClipboard(clipboard);
    EXPECT_FALSE(fromClipboard.hasMask());
}

TEST(zkPDFXObjectImage, ColourKeysAndIndexedSpaces)
{
    // Gray takes the second byte of its pair and prints it as both ends of a range; RGB does so
    // for three pairs, and too few bytes give an empty array. For an indexed image {255, 0, 0}
    // gives 1, the position of its first zero, and a table without a zero gives an empty array.
    struct {
        long colorType;
        Bytes keys;
        char const* text;
    } const cases[] = {
        {kGray, {0, 128}, "[128 128]"},
        {kGray, {0}, "[]"},
        {kRGB, {0, 255, 0, 255, 0, 255}, "[255 255 255 255 255 255]"},
        {kRGB, {0, 1, 0, 2, 0}, "[]"},
        {kIndexed, {255, 0, 0}, "[1 1]"},
        {kIndexed, {255, 128}, "[]"},
    };
    for (auto const& c : cases) {
        zkPDFXObjectImage const image(1, 1, 8, 1, 0, 0, 0, c.colorType,
                                      zkPDFXObjectImage::kPDFColorKeyMask, 0, {0}, c.keys);
        EXPECT_EQ(mask(image), c.text);
    }
    zkPDFXObjectImage const none(1, 1, 8, 1, 0, 0, 0, kGray, 0, 0, {0}, {});
    // Without the colour key mask type the output is empty, not "[]".
    EXPECT_EQ(mask(none), "");
    EXPECT_EQ(none.getMatteColor().getStringSTL(), "[]");
    EXPECT_FALSE(none.hasMatteColor());
}

TEST(zkPDFXObjectImage, EqualityIgnoresObjectNumbers)
{
    zkPDFXObjectImage a(2, 1, 8, 3, 1, 0, 3, kRGBA_, 0, zkPDFStream::kFilterFlate, kRGBA, {});
    zkPDFXObjectImage b(a);
    // The numbers are set on the copy only, so the two objects differ in nothing else.
    b.setObjectID(12);
    b.setMaskObjectID(11);
    EXPECT_EQ(a, b);
    Bytes other = kRGBA;
    // Changes only the alpha of the second pixel, from 80 to 81, so equality has to take the mask
    // channel into account.
    other[7] = 81;
    EXPECT_NE(a, zkPDFXObjectImage(2, 1, 8, 3, 1, 0, 3, kRGBA_, 0, zkPDFStream::kFilterFlate, other, {}));
    // The same pixels under another filter also count as a different image.
    EXPECT_NE(a, zkPDFXObjectImage(2, 1, 8, 3, 1, 0, 3, kRGBA_, 0, zkPDFStream::kFilterNone, kRGBA, {}));
    EXPECT_EQ(zkPDFXObjectImage(), zkPDFXObjectImage());
}
