#include <gtest/gtest.h>

#include <vector>

#include "zkImageProperties.h"
#include "zkStreamBinary.h"

using namespace zkGRAPH;

TEST(zkImageProperties, Defaults)
{
    zkImageProperties const properties;
    EXPECT_EQ(properties.getImageFormatID(), zkImageProperties::kImageFormatUnknown);
    EXPECT_EQ(properties.getEncodeFormatID(), 0);
    EXPECT_EQ(properties.getPixelFormatID(), zkImageProperties::kPixelFormat24bppRGB);
    EXPECT_EQ(properties.getColorTypeID(), zkImageProperties::kColorTypeRGB);
    EXPECT_EQ(properties.getNumOfBitsPerPixel(), 24u);
    EXPECT_EQ(properties.getNumOfBitsPerComponent(), 8u);
    EXPECT_EQ(properties.getNumOfBitsPerByte(), 8u);
    EXPECT_EQ(properties.getNumOfBytesPerRow(), 0u);
    EXPECT_FALSE(properties.isImageFormatRaw());
    EXPECT_FALSE(properties.isImageFormatPNG());
}

TEST(zkImageProperties, PNGAccessorIsAConstantExpression)
{
    constexpr long kFormatDefault = zkImageProperties::cImageFormatPNG();
    static_assert(kFormatDefault == zkImageProperties::kImageFormatPNG);
    EXPECT_EQ(kFormatDefault, 0);
}

TEST(zkImageProperties, ByteCounts)
{
    struct Case {
        unsigned long bitsPerPixel;
        unsigned long bitsPerByte;
        unsigned long bytesPerRow;
        unsigned long bytes;
    } const cases[] = {{24, 8, 300, 15000}, {32, 8, 400, 20000}, {1, 8, 12, 600}, {24, 0, 0, 0}};
    for (auto const& c : cases) {
        zkImageProperties properties;
        properties.setWidth(100);
        properties.setHeight(50);
        properties.setBitsPerPixel(c.bitsPerPixel);
        properties.setBitsPerByte(c.bitsPerByte);
        EXPECT_EQ(properties.getNumOfBytesPerRow(), c.bytesPerRow) << c.bitsPerPixel;
        EXPECT_EQ(properties.getNumOfBytes(), c.bytes) << c.bitsPerPixel;
    }
}

TEST(zkStreamBinary, SetDataCopiesAndEmpties)
{
    char const bytes[] = {1, 2, 3};
    zkStreamBinary stream;
    stream.setData(bytes, 3);
    zkStreamBinary const copy(stream);
    stream.setData(bytes, 0);
    EXPECT_TRUE(stream.isEmpty());
    EXPECT_EQ(copy.getData(), (std::vector<unsigned char>{1, 2, 3}));
    stream.addData({9});
    EXPECT_EQ(stream.getNumOfBytes(), 1u);
}
