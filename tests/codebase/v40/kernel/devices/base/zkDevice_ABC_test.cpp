/*
 * Checks what drawing devices have in common, using zkDeviceXAML and zkDeviceJS as concrete
 * examples. A device is built from settings, a size and metadata, may be opened and drawn on, and
 * then writes its result to a binary stream through getOutput. The tests cover the initial state,
 * the rounding of output sizes, null arguments and the debug dump.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkDeviceJS.h"
#include "zkDeviceXAML.h"
#include "zkImageProperties.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"

using namespace zkGRAPH;

namespace {

TEST(zkDevice_ABC, ANewDeviceHasTheDrawingRectangleAndNoBitmap)
{
    // Declared before the device and so destroyed after it, which matters because the device
    // refers to this object.
    zkSettings settings;
    zkDeviceXAML device(settings, zkSize2D(300, 200), zkDictionary());
    zkRect2D const rect = device.getDrawingRect();
    EXPECT_EQ(rect.getLeft(), 0.0);
    EXPECT_EQ(rect.getTop(), 0.0);
    EXPECT_EQ(rect.getWidth(), 300.0);
    EXPECT_EQ(rect.getHeight(), 200.0);
    EXPECT_FALSE(device.getIsBitmap());
    EXPECT_EQ(device.getHorizontalBitmapResolution(), 72.0);
    EXPECT_EQ(device.getVerticalBitmapResolution(), 72.0);
    EXPECT_EQ(device.getReferenceSize().getWidth(), 300.0);
    EXPECT_EQ(device.getReferenceSize().getHeight(), 200.0);
    // The settings are the caller's, not a copy.
    EXPECT_EQ(&device.getTextSettings(), &settings.getTextSettings());
    EXPECT_EQ(&device.getGraphicsSettings(), &settings.getGraphicsSettings());
}

TEST(zkDevice_ABC, OutputSizesAreWholeUnitsWithinTheUnsignedRange)
{
    // Sizes round to the nearest whole unit and are then held within 0 and 4294967295. So 299.5
    // becomes 300, -7 becomes 0, 5e9 is cut to the limit, and 4294967294.6 reaches the limit by
    // rounding alone.
    struct Case {
        double width, height;
        unsigned long outWidth, outHeight;
    } const cases[] = {
        {299.5, 200.4, 300, 200},
        {0.4, -7.0, 0, 0},
        {5e9, 4294967294.6, 4294967295UL, 4294967295UL},
    };
    zkSettings settings;
    for (auto const& c : cases) {
        zkDeviceJS device(settings, zkSize2D(c.width, c.height), zkDictionary());
        zkStreamBinary stream;
        // The image properties are filled in even though the device was never opened.
        device.getOutput(stream);
        EXPECT_EQ(stream.getImageProperties().getWidth(), c.outWidth) << c.width;
        EXPECT_EQ(stream.getImageProperties().getHeight(), c.outHeight) << c.height;
        EXPECT_EQ(stream.getImageProperties().getImageFormatID(), zkImageProperties::kImageFormatJS);
    }
}

TEST(zkDevice_ABC, NullObjectsAndViewsLeaveTheOutputUnchanged)
{
    zkSettings settings;
    zkDeviceXAML xaml(settings, zkSize2D(30, 20), zkDictionary());
    zkDeviceJS js(settings, zkSize2D(30, 20), zkDictionary());
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (zkDevice_ABC* device : {static_cast<zkDevice_ABC*>(&xaml), static_cast<zkDevice_ABC*>(&js)}) {
        device->open();
        zkStreamBinary before, after;
        // Taken after open, so whatever opening writes is in both streams and only the null calls
        // could make them differ.
        device->getOutput(before);
        device->openView(nullptr);
        device->drawShape(nullptr);
        device->drawMarker(nullptr);
        // The cast selects the overload; a bare nullptr would fit several of them.
        device->drawText(static_cast<zkObjText const*>(nullptr));
        device->drawText(static_cast<zkObjTextFlow const*>(nullptr));
        device->drawText(static_cast<zkObjTextPath const*>(nullptr));
        device->drawText(static_cast<zkObjTextShape const*>(nullptr));
        device->closeView();
        device->getOutput(after);
        EXPECT_EQ(after.getData(), before.getData()) << device->getClassID();
        // Keeps the comparison above from passing merely because both streams are empty.
        EXPECT_FALSE(before.getData().empty());
    }
}

TEST(zkDevice_ABC, DumpNamesTheIdsTheSizesAndTheSettings)
{
    zkSettings settings;
    zkDictionary metadata;
    metadata.addProperty(zkDictionary::kKeyProductName, zkString_v3("Charts"));
    zkDeviceJS device(settings, zkSize2D(300, 200), metadata);
    std::string const dump = device.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                                         zkSerialize::kAddAllSubLevels, 0, zkString_v3()).getStringSTL();
    // The parts come from several levels: the concrete device, its base, the metadata value added
    // above and the nested settings.
    for (char const* part : {"zkDeviceJS", "kDefaultCanvasName[]", "bar_chart_1", "mDoMinify",
                             "zkDevice_ABC", "kDeviceJS", "mDrawingSize",
                             "mBitmapResolution", "mMetadata", "Charts", "zkSettings"})
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    // With a depth of 0 sublevels nothing is written, not even the device's own variables.
    EXPECT_TRUE(device.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants, 0, 0,
                                  zkString_v3()).isEmpty());
}

} // namespace
