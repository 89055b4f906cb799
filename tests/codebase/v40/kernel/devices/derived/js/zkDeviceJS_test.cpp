#include <gtest/gtest.h>

#include <string>

#include "zkDeviceJS.h"
#include "zkImageProperties.h"
#include "zkSettings.h"
#include "zkStreamBinary.h"

using namespace zkGRAPH;

namespace {

std::string scriptOf(zkDeviceJS& device)
{
    device.open();
    device.close();
    zkStreamBinary stream;
    device.getOutput(stream);
    EXPECT_EQ(stream.getImageProperties().getImageFormatID(), zkImageProperties::kImageFormatJS);
    return std::string(stream.getData().begin(), stream.getData().end());
}

TEST(zkDeviceJS, ChartScriptOutputIsTheClippedContext)
{
    zkSettings settings;
    zkDeviceJS device(settings, zkSize2D(300, 200), zkDictionary());
    EXPECT_EQ(scriptOf(device),
              "\n{\n"
              "var c = document.getElementById(\"bar_chart_1\").getContext(\"2d\");\n\n"
              "c.beginPath();\nc.moveTo(0,0);\nc.lineTo(0,200);\nc.lineTo(300,200);\n"
              "c.lineTo(300,0);\nc.closePath();\nc.clip();\n\n"
              "}\n");
}

TEST(zkDeviceJS, MinifiedOnlyForTheExactText)
{
    struct Case {
        char const* value;
        bool minified;
    } const cases[] = {{"true", true}, {"TRUE", false}, {"yes", false}};
    zkSettings settings;
    for (auto const& c : cases) {
        zkDictionary metadata;
        metadata.addProperty(zkString_v3("DO_MINIFY"), zkString_v3(c.value));
        metadata.addProperty(zkDictionary::kKeyCanvasComment, zkString_v3("note"));
        zkDeviceJS device(settings, zkSize2D(10, 10), metadata);
        std::string const script = scriptOf(device);
        EXPECT_EQ(device.getDoMinify(), c.minified) << c.value;
        EXPECT_EQ(script.find('\n') == std::string::npos, c.minified) << c.value;
        EXPECT_EQ(script.find("/* note */") == std::string::npos, c.minified) << c.value;
    }
    zkDictionary minify;
    minify.addProperty(zkString_v3("DO_MINIFY"), zkString_v3("true"));
    zkDeviceJS device(settings, zkSize2D(300, 200), minify);
    EXPECT_EQ(scriptOf(device),
              "{var c=document.getElementById(\"bar_chart_1\").getContext(\"2d\");"
              "c.beginPath();c.moveTo(0,0);c.lineTo(0,200);c.lineTo(300,200);c.lineTo(300,0);"
              "c.closePath();c.clip();}");
}

TEST(zkDeviceJS, ElementIdAndNumberTexts)
{
    zkSettings settings;
    zkDictionary metadata;
    metadata.addProperty(zkDictionary::kKeyCanvasElementID, zkString_v3(""));
    zkDeviceJS device(settings, zkSize2D(0.123456, 0), metadata);
    std::string const script = scriptOf(device);
    EXPECT_NE(script.find("\"bar_chart_1\""), std::string::npos);
    EXPECT_NE(script.find("c.lineTo(0.1235,0);"), std::string::npos);
    EXPECT_EQ(zkDeviceJS::toNumberText(1234.56789, 4), "1234.57");
    EXPECT_EQ(zkDeviceJS::toNumberText(0.00004, 4), "0");
    EXPECT_EQ(zkDeviceJS::toNumberText(1234567.0, 4), "1234567.000000");
}

} // namespace
