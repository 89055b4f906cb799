/*
 * Checks a set of seven graphics options that can be filled from a preset, given one by one or
 * changed through setters. A small function reads the options into an array, so whole objects can
 * be compared at once. Presets and setters replace unknown numbers with defaults, whereas the
 * constructor with seven values keeps what it gets. The last test looks at the layout of the debug
 * text.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "zkSerialize.h"
#include "zkSettingsGraphics.h"

using namespace zkGRAPH;

namespace {

using Fields = std::array<long, 7>;

// The order here is that of the seven constructor arguments, so an array can be compared directly
// with the values passed in.
Fields fieldsOf(zkSettingsGraphics const& g)
{
    return {g.getCompositingMode(), g.getPixelInterpolation(), g.getAlphaInterpolation(),
            g.getAntialiasing(),    g.getColorSpaceType(),     g.getDithering(),
            g.getFractionalMetrics()};
}

TEST(zkSettingsGraphics, PresetsFillEveryOption)
{
    // The default and quality presets differ only in the second value, pixel interpolation, which
    // is 2 or 3. Speed changes five of the seven and shares only compositing mode and colour
    // space.
    Fields const standard = {1, 2, 2, -1, 2, 1, 1};
    Fields const speed = {1, 1, 1, 2, 2, 0, 0};
    Fields const quality = {1, 3, 2, -1, 2, 1, 1};
    EXPECT_EQ(standard, fieldsOf(zkSettingsGraphics(zkSettingsGraphics::kPrioritizeDefault)));
    // A number that names no preset, such as 7 or -1, gives the default preset and no error.
    EXPECT_EQ(standard, fieldsOf(zkSettingsGraphics(7)));
    EXPECT_EQ(standard, fieldsOf(zkSettingsGraphics(-1)));
    EXPECT_EQ(speed, fieldsOf(zkSettingsGraphics(zkSettingsGraphics::kPrioritizeSpeed)));
    EXPECT_EQ(quality, fieldsOf(zkSettingsGraphics(zkSettingsGraphics::kPrioritizeQuality)));

    zkSettingsGraphics g(zkSettingsGraphics::kPrioritizeQuality);
    // Puts one option off its preset, so the next call must write it back to 1; a preset
    // overwrites options set by hand.
    g.setCompositingMode(2);
    g.set(zkSettingsGraphics::kPrioritizeSpeed);
    EXPECT_EQ(speed, fieldsOf(g));
    g.set(zkSettingsGraphics::kPrioritizeQuality);
    EXPECT_EQ(quality, fieldsOf(g));
}

TEST(zkSettingsGraphics, SevenValuesAreKeptAsGiven)
{
    // Nines pass through untouched, although a setter would change such a value: setColorSpaceType
    // turns 6 into 2. Code that reads an object built this way can meet numbers outside the known
    // range.
    Fields const given = {9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(given, fieldsOf(zkSettingsGraphics(9, 9, 9, 9, 9, 9, 9)));
    Fields const mixed = {2, 3, 1, 0, 5, 0, 1};
    zkSettingsGraphics const g(2, 3, 1, 0, 5, 0, 1);
    EXPECT_EQ(mixed, fieldsOf(g));
    zkSettingsGraphics copy(g);
    EXPECT_EQ(mixed, fieldsOf(copy));
    zkSettingsGraphics assigned(zkSettingsGraphics::kPrioritizeSpeed);
    assigned = g;
    EXPECT_EQ(mixed, fieldsOf(assigned));
    zkSettingsGraphics const& alias = assigned;
    // Assigning an object to itself must leave the seven values as they were.
    assigned = alias;
    EXPECT_EQ(mixed, fieldsOf(assigned));
}

// One setter call and its outcome: set and get are pointers to the member functions of the same
// option, given is what goes in and stored what must come out.
struct SetterCase {
    void (zkSettingsGraphics::*set)(long);
    long (zkSettingsGraphics::*get)() const;
    long given;
    long stored;
};

TEST(zkSettingsGraphics, SettersMapUnknownValuesToTheDefault)
{
    using G = zkSettingsGraphics;
    // The ranges are checked at their edges. Antialiasing takes -1 to 3, so -2 and 7 fall back to
    // -1; colour space takes 1 to 5, so 0 and 6 both become 2. Dithering and fractional metrics
    // treat 0 as off and turn other numbers, even -3, into 1.
    SetterCase const cases[] = {
        {&G::setCompositingMode, &G::getCompositingMode, 2, 2},
        {&G::setCompositingMode, &G::getCompositingMode, 0, 1},
        {&G::setCompositingMode, &G::getCompositingMode, 1, 1},
        {&G::setPixelInterpolation, &G::getPixelInterpolation, 1, 1},
        {&G::setPixelInterpolation, &G::getPixelInterpolation, 3, 3},
        {&G::setPixelInterpolation, &G::getPixelInterpolation, 4, 2},
        {&G::setAlphaInterpolation, &G::getAlphaInterpolation, 1, 1},
        {&G::setAlphaInterpolation, &G::getAlphaInterpolation, 0, 2},
        {&G::setAntialiasing, &G::getAntialiasing, 7, -1},
        {&G::setAntialiasing, &G::getAntialiasing, -1, -1},
        {&G::setAntialiasing, &G::getAntialiasing, 0, 0},
        {&G::setAntialiasing, &G::getAntialiasing, 3, 3},
        {&G::setAntialiasing, &G::getAntialiasing, -2, -1},
        {&G::setColorSpaceType, &G::getColorSpaceType, 0, 2},
        {&G::setColorSpaceType, &G::getColorSpaceType, 2, 2},
        {&G::setColorSpaceType, &G::getColorSpaceType, 5, 5},
        {&G::setColorSpaceType, &G::getColorSpaceType, 1, 1},
        {&G::setColorSpaceType, &G::getColorSpaceType, 6, 2},
        {&G::setDithering, &G::getDithering, -3, 1},
        {&G::setDithering, &G::getDithering, 0, 0},
        {&G::setFractionalMetrics, &G::getFractionalMetrics, 0, 0},
        {&G::setFractionalMetrics, &G::getFractionalMetrics, 5, 1},
    };
    for (auto const& c : cases) {
        // Starting from the speed preset tells a fallback from a refusal: pixel interpolation
        // begins at 1, so when 4 gives 2 the default was written and the old value was not simply
        // kept.
        zkSettingsGraphics g(zkSettingsGraphics::kPrioritizeSpeed);
        (g.*c.set)(c.given);
        EXPECT_EQ(c.stored, (g.*c.get)()) << "given " << c.given;
    }
}

TEST(zkSettingsGraphics, DumpsPaddedConstantsAndFields)
{
    zkSettingsGraphics const g(zkSettingsGraphics::kPrioritizeSpeed);
    // A third argument of 0 gives no text at all, while 1 gives the full dump.
    EXPECT_TRUE(g.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const text =
        g.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("zkSettingsGraphics")) << text;
    // The spaces belong to the match, so these checks also hold the column widths fixed: a longer
    // constant name in the same group could shift the padding and fail them.
    EXPECT_NE(std::string::npos, text.find("kDitheringOn:  1")) << text;
    EXPECT_NE(std::string::npos, text.find("kAntialiasingAll:        3")) << text;
    EXPECT_NE(std::string::npos, text.find("mDithering:          0")) << text;
    EXPECT_NE(std::string::npos, text.find("kPixelInterpolationNearestNeighbor")) << text;
    // Passing 1 in place of 3 leaves the constants out and keeps the fields.
    std::string const variablesOnly =
        g.serialize(zkSerialize::kTargetDebug, 1, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_EQ(std::string::npos, variablesOnly.find("kDitheringOn")) << variablesOnly;
    EXPECT_NE(std::string::npos, variablesOnly.find("mFractionalMetrics")) << variablesOnly;
}

} // namespace
