/*
 * Runs the SWF device from open to close and compares its output with complete files, byte by
 * byte. Drawing calls leave no trace, so a file consists of a header holding the frame size, a
 * fixed set of tags and nothing else. The order matters: close fills in the file length and adds
 * the closing tags, and getOutput appends whatever the device holds at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkDeviceSWF.h"
#include "zkImageProperties.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"

using namespace zkGRAPH;

namespace {

using Bytes = std::vector<unsigned char>;

// Null stands in for every drawn object, as the output does not depend on them. The result is a
// copy, so it outlives the local stream and device.
Bytes fileOf(zkSize2D const& size, zkImageProperties* properties = nullptr)
{
    zkSettings settings;
    zkDeviceSWF device(settings, size, zkDictionary());
    device.open();
    device.openView(nullptr);
    device.drawShape(nullptr);
    device.drawMarker(nullptr);
    device.drawText(static_cast<zkObjText const*>(nullptr));
    device.closeView();
    device.close();
    zkStreamBinary stream;
    device.getOutput(stream);
    if (properties)
        *properties = stream.getImageProperties();
    return stream.getData();
}

TEST(zkDeviceSWF, AnEmptyFrameOfTheDrawingSize)
{
    zkImageProperties properties;
    // The length at offset 4 is 0x1E, 30 bytes. The frame rectangle starts at offset 8: 300 units
    // are 6000 twips, which take 14 bits with the sign, so 5 + 4 * 14 = 61 bits fill 8 bytes.
    EXPECT_EQ(fileOf(zkSize2D(300, 200), &properties),
              (Bytes{0x46, 0x57, 0x53, 0x08, 0x1E, 0x00, 0x00, 0x00, 0x70, 0x00, 0x0B, 0xB8, 0x00,
                     0x00, 0x7D, 0x00, 0x00, 0x0C, 0x01, 0x00, 0x44, 0x11, 0x00, 0x00, 0x00, 0x00,
                     0x40, 0x00, 0x00, 0x00}));
    EXPECT_EQ(properties.getImageFormatID(), zkImageProperties::kImageFormatSWF);
    EXPECT_EQ(properties.getWidth(), 300u);
    EXPECT_EQ(properties.getHeight(), 200u);
    // An empty rectangle takes 5 + 4 * 2 = 13 bits, so 2 bytes in place of 8, and the length drops
    // from 30 to 24, or 0x18.
    EXPECT_EQ(fileOf(zkSize2D(0, 0)),
              (Bytes{0x46, 0x57, 0x53, 0x08, 0x18, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x0C, 0x01,
                     0x00, 0x44, 0x11, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00}));
}

TEST(zkDeviceSWF, TwipsRoundHalfAwayAndSizesRoundToWholeUnits)
{
    zkImageProperties properties;
    Bytes const file = fileOf(zkSize2D(100.03, 50.4), &properties);
    // Xmax 2001 and Ymax 1008 twips in 12-bit fields.
    ASSERT_GE(file.size(), 15u);
    // 100.03 * 20 is 2000.6 and rounds to 2001, which needs 11 bits and a sign. The record is 5 +
    // 4 * 12 = 53 bits long, hence the 7 bytes from offset 8.
    EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 15),
              (Bytes{0x60, 0x00, 0x3E, 0x88, 0x00, 0x1F, 0x80}));
    EXPECT_EQ(properties.getWidth(), 100u);
    EXPECT_EQ(properties.getHeight(), 50u);
}

TEST(zkDeviceSWF, OutputAppendsAWholeFileEachTime)
{
    zkSettings settings;
    zkDeviceSWF device(settings, zkSize2D(300, 200), zkDictionary());
    EXPECT_EQ(device.getClassID(), zkDevice_ABC::kDeviceSWF);
    device.open();
    zkStreamBinary early;
    device.getOutput(early);
    // Before close: no length yet and no closing tags.
    ASSERT_EQ(early.getNumOfBytes(), 26u);
    EXPECT_EQ(Bytes(early.getData().begin() + 4, early.getData().begin() + 8), (Bytes{0, 0, 0, 0}));
    device.close();
    zkStreamBinary stream;
    // The byte already in the stream shows that getOutput appends and does not replace: 1 + 30 +
    // 30 = 61.
    stream.setData(Bytes{0xAB});
    device.getOutput(stream);
    device.getOutput(stream);
    Bytes const& bytes = stream.getData();
    ASSERT_EQ(bytes.size(), 61u);
    EXPECT_EQ(bytes[0], 0xAB);
    // The two copies are identical, so producing output does not change the device.
    EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 31), Bytes(bytes.begin() + 31, bytes.end()));
    std::string const dump = device.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                                              zkSerialize::kAddAllSubLevels, 0, zkString_v3()).getStringSTL();
    for (char const* part : {"zkDeviceSWF", "kSWFFileVersion", "fileLength", "30", "isCompressed",
                             "zkSWFDefinitionTags", "zkDevice_ABC"})
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
}

} // namespace
