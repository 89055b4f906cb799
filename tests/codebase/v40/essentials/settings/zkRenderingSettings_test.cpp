/*
 * Checks eight rendering switches and a colour space type that follows different rules. The
 * switches are gathered into one array in a fixed order, so presets and copies are compared as a
 * whole. Presets fill all the switches, and single setters replace unknown values with a fallback.
 * The colour space stays put when presets, resets or another object are applied to an existing
 * object; only the constructor from a pointer takes it over.
 */
#include "zkRenderingSettings.h"

#include "../exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Switches = std::array<short, 8>;

// The order here gives the positions in the expected arrays their meaning: compositing, pixel and
// alpha interpolation, shape and text antialiasing, colour rendering, dithering, fractional
// metrics. Change both together.
Switches switchesOf(zkRenderingSettings const& s)
{
    return {s.getCompositingMode(),   s.getPixelInterpolation(), s.getAlphaInterpolation(),
            s.getShapeAntialiasing(), s.getTextAntialiasing(),   s.getColorRendering(),
            s.getDithering(),         s.getFractionalMetrics()};
}

Switches const kDefaultSwitches = {1, 1, 2, 1, 1, 1, 1, 1};
// Compositing stays at 1 as in the other presets, and alpha interpolation drops to 1, not 0,
// because its setter turns 0 into 2.
Switches const kSpeedSwitches = {1, 0, 1, 0, 0, 0, 0, 0};
// Differs from the defaults only in pixel interpolation, which is 2 instead of 1.
Switches const kQualitySwitches = {1, 2, 2, 1, 1, 1, 1, 1};

TEST(zkRenderingSettings, Defaults)
{
    zkRenderingSettings const settings;
    EXPECT_EQ(switchesOf(settings), kDefaultSwitches);
    EXPECT_EQ(settings.getColorSpaceType(), 2);
    zkRenderingSettings const fromNull(static_cast<zkRenderingSettings const*>(nullptr));
    EXPECT_EQ(switchesOf(fromNull), kDefaultSwitches);
    EXPECT_EQ(fromNull.getColorSpaceType(), 2);
}

// The presets 7 and -1 are unknown and must act like the default preset, not leave the object as
// it was.
TEST(zkRenderingSettings, PresetsFillEverySwitch)
{
    struct Case {
        short preset;
        Switches expected;
    };
    Case const cases[] = {
        {zkRenderingSettings::kSpeed, kSpeedSwitches},
        {zkRenderingSettings::kQuality, kQualitySwitches},
        {zkRenderingSettings::kDefault, kDefaultSwitches},
        {7, kDefaultSwitches},
        {-1, kDefaultSwitches},
    };
    for (Case const& c : cases) {
        zkRenderingSettings settings;
        // Starts from a preset other than the one under test, so a switch that the second call
        // failed to write would keep a wrong value. Speed starts from quality, all other cases
        // start from speed.
        settings.set(zkRenderingSettings::kSpeed == c.preset ? zkRenderingSettings::kQuality
                                                             : zkRenderingSettings::kSpeed);
        settings.set(c.preset);
        EXPECT_EQ(switchesOf(settings), c.expected) << c.preset;
        EXPECT_EQ(switchesOf(zkRenderingSettings(c.preset)), c.expected) << c.preset;
    }
}

TEST(zkRenderingSettings, SettersNormaliseUnknownValues)
{
    using Setter = void (zkRenderingSettings::*)(short);
    using Getter = short (zkRenderingSettings::*)() const;
    struct Case {
        Setter set;
        Getter get;
        short given, stored;
    };
    // Fallbacks differ by switch: an unknown alpha interpolation becomes 2, while the others
    // become 1. For the on/off switches 0 is kept, and values such as 9, 2 or -3 become 1.
    Case const cases[] = {
        {&zkRenderingSettings::setCompositingMode, &zkRenderingSettings::getCompositingMode, 2, 2},
        {&zkRenderingSettings::setCompositingMode, &zkRenderingSettings::getCompositingMode, 0, 1},
        {&zkRenderingSettings::setCompositingMode, &zkRenderingSettings::getCompositingMode, 3, 1},
        {&zkRenderingSettings::setPixelInterpolation, &zkRenderingSettings::getPixelInterpolation, 0, 0},
        {&zkRenderingSettings::setPixelInterpolation, &zkRenderingSettings::getPixelInterpolation, 2, 2},
        {&zkRenderingSettings::setPixelInterpolation, &zkRenderingSettings::getPixelInterpolation, 5, 1},
        {&zkRenderingSettings::setPixelInterpolation, &zkRenderingSettings::getPixelInterpolation, -1, 1},
        {&zkRenderingSettings::setAlphaInterpolation, &zkRenderingSettings::getAlphaInterpolation, 1, 1},
        {&zkRenderingSettings::setAlphaInterpolation, &zkRenderingSettings::getAlphaInterpolation, 0, 2},
        {&zkRenderingSettings::setShapeAntialiasing, &zkRenderingSettings::getShapeAntialiasing, 0, 0},
        {&zkRenderingSettings::setShapeAntialiasing, &zkRenderingSettings::getShapeAntialiasing, 9, 1},
        {&zkRenderingSettings::setTextAntialiasing, &zkRenderingSettings::getTextAntialiasing, 0, 0},
        {&zkRenderingSettings::setColorRendering, &zkRenderingSettings::getColorRendering, 0, 0},
        {&zkRenderingSettings::setDithering, &zkRenderingSettings::getDithering, -3, 1},
        {&zkRenderingSettings::setDithering, &zkRenderingSettings::getDithering, 0, 0},
        {&zkRenderingSettings::setFractionalMetrics, &zkRenderingSettings::getFractionalMetrics, 2, 1},
    };
    for (Case const& c : cases) {
        // The speed preset holds 0 in most switches, which tells a fallback from an ignored call:
        // shape antialiasing given 9 must move from 0 to 1.
        zkRenderingSettings settings(zkRenderingSettings::kSpeed);
        (settings.*c.set)(c.given);
        EXPECT_EQ((settings.*c.get)(), c.stored) << "given " << c.given;
    }
}

TEST(zkRenderingSettings, ColorSpaceSurvivesPresetsAndSetButNotThePointerConstructor)
{
    zkRenderingSettings settings;
    // Differs from the default of 2, so any reset of the colour space would show.
    settings.setColorSpaceType(5);
    settings.setDefaults();
    EXPECT_EQ(settings.getColorSpaceType(), 5);
    for (short preset : {short(0), short(1), short(2)}) {
        settings.set(preset);
        EXPECT_EQ(settings.getColorSpaceType(), 5);
    }
    zkRenderingSettings other(zkRenderingSettings::kSpeed);
    other.setColorSpaceType(1);
    // The other object has colour space 1, yet only its switches are taken over and the 5 remains.
    settings.set(&other);
    EXPECT_EQ(settings.getColorSpaceType(), 5);
    EXPECT_EQ(switchesOf(settings), kSpeedSwitches);
    // Null returns the switches from speed to the defaults but is no reset for the colour space.
    settings.set(nullptr);
    EXPECT_EQ(settings.getColorSpaceType(), 5);
    EXPECT_EQ(switchesOf(settings), kDefaultSwitches);

    // A newly built object has no earlier colour space to keep, so it takes the 1 from the source.
    zkRenderingSettings const copy(&other);
    EXPECT_EQ(copy.getColorSpaceType(), 1);
    EXPECT_EQ(switchesOf(copy), kSpeedSwitches);
}

TEST(zkRenderingSettings, DumpWritesTheSwitchesButNotTheColorSpace)
{
    zkRenderingSettings settings(zkRenderingSettings::kSpeed);
    // No switch of the speed preset has the value 5, so the digit could reach the trace only
    // through the colour space; the last check relies on this.
    settings.setColorSpaceType(5);
    std::wstring const trace = captureTrace([&] { settings.dump(1, L"zkUserSettings"); });
    EXPECT_NE(trace.find(L"zkUserSettings/zkRenderingSettings"), std::wstring::npos);
    // Matching all eight lines as one string fixes their order and padding, and that nothing
    // stands between them.
    EXPECT_NE(trace.find(L"   short compositingMode:    1\n"
                         L"   short pixelInterpolation: 0\n"
                         L"   short alphaInterpolation: 1\n"
                         L"   short shapeAntialiasing:  0\n"
                         L"   short textAntialiasing:   0\n"
                         L"   short colorRendering:     0\n"
                         L"   short dithering:          0\n"
                         L"   short fractionalMetrics:  0\n"),
              std::wstring::npos)
        << std::string(trace.begin(), trace.end());
    EXPECT_EQ(trace.find(L"5"), std::wstring::npos);
}

} // namespace
