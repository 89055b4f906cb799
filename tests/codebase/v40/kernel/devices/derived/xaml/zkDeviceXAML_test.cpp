#include <gtest/gtest.h>

#include <string>

#include "zkDeviceXAML.h"
#include "zkImageProperties.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"

using namespace zkGRAPH;

namespace {

std::string documentOf(zkDeviceXAML& device, zkImageProperties* properties = nullptr)
{
    device.open();
    device.close();
    zkStreamBinary stream;
    device.getOutput(stream);
    if (properties)
        *properties = stream.getImageProperties();
    return std::string(stream.getData().begin(), stream.getData().end());
}

TEST(zkDeviceXAML, ChartScriptDocumentIsTheFrameOfSevenLines)
{
    zkSettings settings;
    zkDeviceXAML device(settings, zkSize2D(300, 200), zkDictionary());
    zkImageProperties properties;
    EXPECT_EQ(documentOf(device, &properties),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Page\n"
              " xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"\n"
              " xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\">\n"
              "<Canvas Width=\"300\" Height=\"200\">\n"
              "</Canvas>\n"
              "</Page>\n");
    EXPECT_EQ(properties.getImageFormatID(), zkImageProperties::kImageFormatXAML);
    EXPECT_EQ(device.getClassID(), zkDevice_ABC::kDeviceXAML);
}

TEST(zkDeviceXAML, GeneratorCommentFromTheMetadata)
{
    struct Case {
        long keys[2];
        char const* values[2];
        char const* comment;
    } const cases[] = {
        {{zkDictionary::kKeyProductName, zkDictionary::kKeyProductVersion},
         {"Charts", "2.0"},
         "<!-- Generator: Charts 2.0 -->\n"},
        {{zkDictionary::kKeyCompanyURL, 0}, {"example.org", nullptr}, "<!-- Generator: - example.org -->\n"},
        {{zkDictionary::kKeyProductVersion, 0}, {"2.0", nullptr}, ""},
    };
    zkSettings settings;
    for (auto const& c : cases) {
        zkDictionary metadata;
        for (int i = 0; i < 2; ++i)
            if (c.values[i])
                metadata.addProperty(c.keys[i], zkString_v3(c.values[i]));
        zkDeviceXAML device(settings, zkSize2D(10, 10), metadata);
        EXPECT_EQ(device.getGeneratorComment().getStringSTL(), c.comment);
    }
}

TEST(zkDeviceXAML, NumbersAndRoundedSizes)
{
    EXPECT_EQ(zkDeviceXAML::toNumberText(300.0), "300");
    EXPECT_EQ(zkDeviceXAML::toNumberText(12.3456789), "12.3457");
    EXPECT_EQ(zkDeviceXAML::toNumberText(0.0000001), "0");
    EXPECT_EQ(zkDeviceXAML::toNumberText(1234567.0), "1234567.000000");
    EXPECT_EQ(zkDeviceXAML::toNumberText(0.00002), "0.000020");

    zkSettings settings;
    zkDeviceXAML device(settings, zkSize2D(299.5, 200.4), zkDictionary());
    zkImageProperties properties;
    std::string const document = documentOf(device, &properties);
    EXPECT_NE(document.find("Width=\"299.5\""), std::string::npos);
    EXPECT_EQ(properties.getWidth(), 300u);
    EXPECT_EQ(properties.getHeight(), 200u);
}

} // namespace
