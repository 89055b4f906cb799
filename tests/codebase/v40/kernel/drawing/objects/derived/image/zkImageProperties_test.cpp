/*
 * Checks the value class that describes a picture, and zkStreamBinary, which holds such properties
 * together with a run of bytes. The properties store ids and bit counts through setters, and row
 * and total sizes are worked out from them on request. The stream tests cover replacing, appending
 * and emptying the bytes, the pointer to them, and the text that serialize writes for both parts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "zkImageProperties.h"
#include "zkStreamBinary.h"
#include "zkException.h"
#include "zkSerialize.h"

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
    // PNG has the id 0, so an unset format needs a different value, or every new object would pass
    // for a PNG.
    EXPECT_FALSE(properties.isImageFormatPNG());
}

TEST(zkImageProperties, PNGAccessorIsAConstantExpression)
{
    // Both lines are settled at compile time: an accessor that weren't constexpr, or gave another
    // id, would stop the build.
    constexpr long kFormatDefault = zkImageProperties::cImageFormatPNG();
    static_assert(kFormatDefault == zkImageProperties::kImageFormatPNG);
    EXPECT_EQ(kFormatDefault, 0);
}

TEST(zkImageProperties, ByteCounts)
{
    // A row is width times bits per pixel over bits per byte, rounded down: 100 pixels of 1 bit
    // give 12.5 and so 12, and 50 such rows give 600. With 0 bits per byte the result is 0 instead
    // of a division by zero.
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
    // A length of 0 empties the stream even with a valid pointer, and the copy made before keeps
    // its three bytes.
    stream.setData(bytes, 0);
    EXPECT_TRUE(stream.isEmpty());
    EXPECT_EQ(copy.getData(), (std::vector<unsigned char>{1, 2, 3}));
    stream.addData({9});
    // One byte, not four: the earlier content is gone before 9 is appended.
    EXPECT_EQ(stream.getNumOfBytes(), 1u);
}

namespace {

TEST(zkImageProperties, EachFormatTestKnowsOnlyItsId)
{
    using Test = bool (zkImageProperties::*)() const;
    struct Case {
        long id;
        Test test;
    } const cases[] = {
        {zkImageProperties::kImageFormatRaw, &zkImageProperties::isImageFormatRaw},
        {zkImageProperties::kImageFormatPNG, &zkImageProperties::isImageFormatPNG},
        {zkImageProperties::kImageFormatJPG, &zkImageProperties::isImageFormatJPG},
        {zkImageProperties::kImageFormatTIF, &zkImageProperties::isImageFormatTIF},
        {zkImageProperties::kImageFormatGIF, &zkImageProperties::isImageFormatGIF},
        {zkImageProperties::kImageFormatBMP, &zkImageProperties::isImageFormatBMP},
        {zkImageProperties::kImageFormatEMF, &zkImageProperties::isImageFormatEMF},
        {zkImageProperties::kImageFormatPDF, &zkImageProperties::isImageFormatPDF},
        {zkImageProperties::kImageFormatSVG, &zkImageProperties::isImageFormatSVG},
        {zkImageProperties::kImageFormatSWF, &zkImageProperties::isImageFormatSWF},
    };
    // Each id is run against all ten tests, which catches two predicates that share an id as well
    // as one that misses its own.
    for (auto const& format : cases) {
        zkImageProperties properties;
        properties.setImageFormatID(format.id);
        for (auto const& test : cases)
            EXPECT_EQ((properties.*test.test)(), test.id == format.id) << format.id << " " << test.id;
    }
    zkImageProperties properties;
    EXPECT_FALSE(properties.isEncodeFormatBase64());
    properties.setEncodeFormatID(2);
    EXPECT_TRUE(properties.isEncodeFormatBase64());
    // The position in this table is pinned, so inserting a name before it would break the check.
    EXPECT_STREQ(zkImageProperties::kImageFormatNames[9], "xaml");
}

TEST(zkImageProperties, BoundsAndSize)
{
    zkImageProperties properties;
    properties.setWidth(30);
    properties.setHeight(20);
    EXPECT_DOUBLE_EQ(properties.getBounds().getLeft(), 0.0);
    EXPECT_DOUBLE_EQ(properties.getBounds().getRight(), 30.0);
    EXPECT_DOUBLE_EQ(properties.getSize().getHeight(), 20.0);
}

TEST(zkStreamBinary, BytePointerOfAnEmptyStreamThrows)
{
    zkStreamBinary stream;
    try {
        stream.getBytePointer();
        FAIL() << "no exception";
    } catch (zkException const& e) {
        EXPECT_EQ(e.getErrorID(), 5012);
    }
    stream.addData({7});
    EXPECT_EQ(*stream.getBytePointer(), 7);
    std::vector<unsigned char> const platformData{1, 2};
    stream.setData(&platformData);
    // Two, since setData replaces the byte added before instead of appending.
    EXPECT_EQ(stream.getNumOfBytes(), 2u);
    // A null vector pointer is accepted and empties the stream.
    stream.setData(static_cast<std::vector<unsigned char> const*>(nullptr));
    EXPECT_TRUE(stream.isEmpty());
}

TEST(zkStreamBinary, SerializeNamesTheFieldsAndTheByteCount)
{
    zkImageProperties properties;
    properties.setWidth(4);
    zkStreamBinary const stream(properties, {1, 2, 3});
    std::string const text = stream.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants, 2, 0, zkString_v3(L"")).getStringSTL();
    for (char const* name : {"mWidth", "mHeight", "mEncodeFormatID", "mImageFormatID", "mPixelFormatID",
                             "mColorTypeID", "mBitsPerPixel", "mBitsPerComponent", "mBitsPerByte",
                             "mData.size()"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    // With 0 levels serialize writes nothing at all; the 2 above is enough to reach the
    // properties' fields.
    EXPECT_TRUE(stream.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants, 0, 0, zkString_v3(L"")).isEmpty());
}

}  // namespace
