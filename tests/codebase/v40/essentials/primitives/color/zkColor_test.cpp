/*
 * Checks zkColor, which stores RGB components, CMYK components and an alpha side by side, with a
 * flag for each model saying whether it is defined. Most cases build a colour, read it through the
 * getters, then compare both the numbers and the flags. Getters convert lazily even on a const
 * colour: reading a model that is undefined fills it in from the other and sets its flag. A flag
 * that is expected to be off therefore has to be checked before the components of that model are
 * read. Setters for a single component follow their own rule: they store the value, drop the other
 * model's flag and never set their own.
 */
#include "zkColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using zkGRAPH::zkColor;

namespace {

// Fed in as a hue and as a byte value; the tables expect it to act as hue 0 and as byte 0, not to
// spread into the result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Absorbs the rounding of divisions such as 2/3 and 128/255 while still catching any real change
// in a formula.
constexpr double kComponentTolerance = 1e-12;

// Reads through the converting getters, so calling it on a colour that has only CMYK also defines
// its RGB. Check flags first where that matters.
void expectRGB(const zkColor& c, double r, double g, double b, const char* what)
{
    EXPECT_NEAR(c.getRGBRed(), r, kComponentTolerance) << what;
    EXPECT_NEAR(c.getRGBGreen(), g, kComponentTolerance) << what;
    EXPECT_NEAR(c.getRGBBlue(), b, kComponentTolerance) << what;
}

// The mirror of expectRGB: on a colour with only RGB it runs the conversion and sets the CMYK
// flag, while on a colour with no definition it just returns the stored inks.
void expectCMYK(const zkColor& c, double cy, double m, double y, double k, const char* what)
{
    EXPECT_NEAR(c.getCMYKCyan(), cy, kComponentTolerance) << what;
    EXPECT_NEAR(c.getCMYKMagenta(), m, kComponentTolerance) << what;
    EXPECT_NEAR(c.getCMYKYellow(), y, kComponentTolerance) << what;
    EXPECT_NEAR(c.getCMYKBlack(), k, kComponentTolerance) << what;
}

// ---------------------------------------------------------------- Construction

TEST(zkColorConstruction, DefaultHasNoColour)
{
    const zkColor c;
    EXPECT_FALSE(c.hasColor());
    EXPECT_FALSE(c.hasRGBDefinition());
    EXPECT_FALSE(c.hasCMYKDefinition());
    expectRGB(c, 0, 0, 0, "default");
    // Four inks of 1 are also what black converts to, so these numbers alone cannot show whether a
    // conversion ran; the flag check at the end of the test does.
    expectCMYK(c, 1, 1, 1, 1, "default");
    EXPECT_EQ(c.getAlpha(), 1.0);
    EXPECT_FALSE(c.isBlack()); // no definition
    EXPECT_FALSE(c.hasCMYKDefinition()); // the CMYK getters did not convert
}

TEST(zkColorConstruction, ComponentsAreClamped)
{
    // The UL suffixes select the 0-255 constructor: 300 is limited to 255 and gives 1.0, and 128
    // gives 128/255, about 0.502. The double form would limit 128 to 1.
    const zkColor bytes(300UL, 128UL, 0UL, 2.0);
    expectRGB(bytes, 1.0, 128.0 / 255.0, 0.0, "0-255 form");
    EXPECT_EQ(bytes.getAlpha(), 1.0);
    EXPECT_TRUE(bytes.hasRGBDefinition());
    EXPECT_FALSE(bytes.hasCMYKDefinition());

    // Each component is limited by itself, so -0.5 becomes 0 and 7.0 becomes 1 while 0.25 passes
    // unchanged. Alpha -1.0 ends at 0.
    const zkColor reals(-0.5, 0.25, 7.0, -1.0);
    expectRGB(reals, 0.0, 0.25, 1.0, "double form");
    EXPECT_EQ(reals.getAlpha(), 0.0);
    EXPECT_EQ(reals.getRGBRed255(), 0u);
}

TEST(zkColorConstruction, CopyAndCloneAreIndependent)
{
    zkColor original(0.2, 0.4, 0.6, 0.5);
    const std::unique_ptr<zkColor> copy(original.clone());
    zkColor assigned;
    assigned = original;
    // Changes values, alpha and flags of the source after both copies were taken, so anything
    // shared with them would show up below.
    original.setWhite();
    expectRGB(*copy, 0.2, 0.4, 0.6, "clone");
    expectRGB(assigned, 0.2, 0.4, 0.6, "assigned");
    EXPECT_EQ(copy->getAlpha(), 0.5);
    // setWhite defines both models on the original. The clone still has only RGB, which shows that
    // the flags were copied by value too.
    EXPECT_FALSE(copy->hasCMYKDefinition());
}

// ---------------------------------------------------------------- Conversions

struct ConversionCase
{
    // Printed when a row fails, to tell which colour it was.
    const char* name;
    // Input components of the row; the line below holds the inks expected for them.
    double r, g, b;
    double c, m, y, k;
};

TEST(zkColorConversion, RGBToCMYKTable)
{
    // Black is 1 minus the largest component, and each ink is the distance to that largest
    // component divided by it. For "mix" the largest is 0.6, so black is 0.4, cyan (0.6-0.2)/0.6 =
    // 2/3, magenta 1/3 and yellow 0. Black has a largest component of 0, which cannot be divided
    // by, and gives four inks of 1. "almost black" with 0.00005 falls under the same case instead
    // of giving a black of 0.99995.
    const ConversionCase cases[] = {
        {"black", 0, 0, 0, 1, 1, 1, 1},
        {"almost black", 0.00005, 0, 0.00002, 1, 1, 1, 1},
        {"white", 1, 1, 1, 0, 0, 0, 0},
        {"red", 1, 0, 0, 0, 1, 1, 0},
        {"teal", 0, 0.5, 0.5, 1, 0, 0, 0.5},
        {"mix", 0.2, 0.4, 0.6, 2.0 / 3.0, 1.0 / 3.0, 0, 0.4},
    };
    for (const auto& t : cases) {
        const zkColor color(t.r, t.g, t.b, 1.0);
        expectCMYK(color, t.c, t.m, t.y, t.k, t.name);
        // Reading the inks of a const colour has stored them and set the flag; RGB stays defined
        // beside them.
        EXPECT_TRUE(color.hasCMYKDefinition()) << t.name;
        EXPECT_TRUE(color.hasRGBDefinition()) << t.name;
    }
}

TEST(zkColorConversion, RGBRoundTripThroughCMYK)
{
    const double colours[][3] = {{0.2, 0.4, 0.6}, {1, 0, 0}, {0.9, 0.9, 0.1}, {1, 1, 1},
                                 {0.5, 0.5, 0.5}, {0.01, 0.3, 0.99}};
    for (const auto& rgb : colours) {
        // The alpha of 0.4 takes no part in the conversion and must arrive exactly, hence the
        // EXPECT_EQ on it below.
        const zkColor source(rgb[0], rgb[1], rgb[2], 0.4);
        zkColor target;
        // Leaves the target with CMYK only, so the RGB reads that follow have to compute the way
        // back. For red 0.2: cyan 2/3 and black 0.4 give (1-2/3)*(1-0.4) = 0.2.
        target.setCMYKColor(source.getCMYKCyan(), source.getCMYKMagenta(),
                            source.getCMYKYellow(), source.getCMYKBlack(), source.getAlpha());
        expectRGB(target, rgb[0], rgb[1], rgb[2], "round trip");
        EXPECT_EQ(target.getAlpha(), 0.4);
    }
}

TEST(zkColorConversion, CMYKRoundTripThroughRGB)
{
    // Inks with at least one component at 0 are the canonical form of the conversion.
    const double inks[][4] = {{0, 0.5, 0.8, 0.2}, {0.3, 0, 1, 0}, {1, 0.25, 0, 0.75}};
    // Inks 0, 0.5, 0.8, 0.2 give RGB 0.8, 0.4, 0.16 and come back unchanged. Inks that are all
    // above 0 would not: 0.5, 0.5, 0.5, 0 gives gray 0.5, which returns as 0, 0, 0, 0.5.
    for (const auto& cmyk : inks) {
        zkColor source;
        source.setCMYKColor(cmyk[0], cmyk[1], cmyk[2], cmyk[3], 1.0);
        // A new colour built from RGB alone, so its inks are recomputed; reading them from the
        // source would only return what was set.
        const zkColor target(source.getRGBRed(), source.getRGBGreen(), source.getRGBBlue(), 1.0);
        expectCMYK(target, cmyk[0], cmyk[1], cmyk[2], cmyk[3], "round trip");
    }
}

TEST(zkColorConversion, EveryRGBReaderRunsTheLazyStep)
{
    using Reader = std::function<void(const zkColor&)>;
    // The comparisons with white, black and gray, the byte forms and the operand of blend need RGB
    // as much as the plain getters do. In the last row the colour under test is the argument, not
    // the object that is blended.
    const std::pair<const char*, Reader> readers[] = {
        {"getRGBRed", [](const zkColor& c) { c.getRGBRed(); }},
        {"getRGBGreen", [](const zkColor& c) { c.getRGBGreen(); }},
        {"getRGBBlue", [](const zkColor& c) { c.getRGBBlue(); }},
        {"getRGBRed255", [](const zkColor& c) { c.getRGBRed255(); }},
        {"getRGBGreen255", [](const zkColor& c) { c.getRGBGreen255(); }},
        {"getRGBBlue255", [](const zkColor& c) { c.getRGBBlue255(); }},
        {"getGrayValue", [](const zkColor& c) { c.getGrayValue(); }},
        {"isGray", [](const zkColor& c) { c.isGray(); }},
        {"isWhite", [](const zkColor& c) { c.isWhite(); }},
        {"isBlack", [](const zkColor& c) { c.isBlack(); }},
        {"blend operand", [](const zkColor& c) { zkColor().rgb(0, 0, 0, 1).blend(c, 0.5); }},
    };
    for (const auto& [name, read] : readers) {
        // A new colour for each reader, because the first read defines RGB for good and would hide
        // a later reader that does not convert.
        zkColor color;
        // Inks of pure red, which convert to exactly 1, 0, 0 and so allow comparison without a
        // tolerance.
        color.setCMYKColor(0, 1, 1, 0, 1.0);
        ASSERT_FALSE(color.hasRGBDefinition());
        read(color);
        // Checked before the component reads below, since those convert too and would set the flag
        // themselves.
        EXPECT_TRUE(color.hasRGBDefinition()) << name;
        EXPECT_TRUE(color.hasCMYKDefinition()) << name;
        EXPECT_EQ(color.getRGBRed(), 1.0) << name;
        EXPECT_EQ(color.getRGBGreen(), 0.0) << name;
    }
}

TEST(zkColorConversion, ExplicitConversionsNeedTheirSourceModel)
{
    // With neither model defined there is no source to convert from, so both calls leave the flags
    // off.
    zkColor none;
    none.convertToCMYK();
    none.convertToRGB();
    EXPECT_FALSE(none.hasRGBDefinition());
    EXPECT_FALSE(none.hasCMYKDefinition());

    // A colour left without definitions by single-component setters keeps its stored
    // components through both conversions.
    zkColor stored;
    stored.setCMYKColor(0, 0, 0, 0.5, 1.0);
    stored.setRGBRed(0.9);    // clears the CMYK flag, RGB was never defined
    stored.convertToRGB();
    stored.convertToCMYK();
    EXPECT_FALSE(stored.hasRGBDefinition() || stored.hasCMYKDefinition());
    // Had convertToRGB ignored the flags, the inks 0, 0, 0, 0.5 would have overwritten red with
    // 0.5.
    EXPECT_EQ(stored.getRGBRed(), 0.9);
    EXPECT_EQ(stored.getCMYKBlack(), 0.5);
}

// ---------------------------------------------------------------- HSB

TEST(zkColorHSB, HueTable)
{
    const struct
    {
        // Hue is in degrees and wraps both ways: 480 is 120 (green) and -120 is 240 (blue). The
        // tiny negative hue is the hard one, because -1e-20 + 360 rounds to exactly 360 in a
        // double and still has to count as hue 0.
        double hue, saturation, brightness;
        // For hue 200 with saturation 0.5 and brightness limited to 1: 200/60 is sector 3 with a
        // fraction of 1/3, so red is 1-0.5 = 0.5, green 1-0.5/3 = 0.8333 and blue 1.
        double r, g, b;
    } cases[] = {
        {0, 1, 1, 1, 0, 0},       {120, 1, 1, 0, 1, 0},    {240, 1, 1, 0, 0, 1},
        {480, 1, 1, 0, 1, 0},     {60, 1, 1, 1, 1, 0},     {300, 1, 1, 1, 0, 1},
        {30, 1, 1, 1, 0.5, 0},    {-120, 1, 1, 0, 0, 1},   {359.99999999, 1, 1, 1, 0, 0},
        // a negative whole number of turns is hue 0, i.e. red, not magenta
        {-360, 1, 1, 1, 0, 0},    {-720, 1, 1, 1, 0, 0},   {-1e-20, 1, 1, 1, 0, 0},
        {kNaN, 1, 1, 1, 0, 0},
        {77, 0, 0.25, 0.25, 0.25, 0.25},                   // no saturation: gray
        {200, 0.5, 2.0, 0.5, 0.833333333333, 1},           // brightness clamped
        {0, 3.0, 0.5, 0.5, 0, 0},                          // saturation limited to 1
    };
    for (const auto& t : cases) {
        zkColor color;
        color.setHSBColor(t.hue, t.saturation, t.brightness, 1.0);
        // Looser than kComponentTolerance because hue 359.99999999 leaves a blue of about 1.7e-10
        // where the table says 0.
        EXPECT_NEAR(color.getRGBRed(), t.r, 1e-9) << "hue " << t.hue;
        EXPECT_NEAR(color.getRGBGreen(), t.g, 1e-9) << "hue " << t.hue;
        EXPECT_NEAR(color.getRGBBlue(), t.b, 1e-9) << "hue " << t.hue;
    }
}

TEST(zkColorHSB, SetsRGBOnlyAndClampsAlpha)
{
    zkColor color;
    // Starts from a colour with only CMYK, so the hsb call has to define RGB and also drop the
    // existing CMYK flag.
    color.setCMYKColor(0.5, 0.5, 0.5, 0.5, 1.0);
    color.hsb(120, 1, 1, 1.5);
    EXPECT_TRUE(color.hasRGBDefinition());
    EXPECT_FALSE(color.hasCMYKDefinition());
    EXPECT_EQ(color.getAlpha(), 1.0);
    EXPECT_TRUE(color == zkColor().rgb(0.0, 1.0, 0.0, 1.0));
}

// ---------------------------------------------------------------- 0-255, alpha, gray

TEST(zkColorBytes, ByteFormsTable)
{
    const struct
    {
        // Values are limited to 0..1, multiplied by 255 and rounded to the nearest integer: 0.5
        // gives 127.5 and so 128, 0.002 gives 0.51 and so 1, 0.001 gives 0.255 and so 0.
        double value;
        unsigned long expected;
    } cases[] = {{0.5, 128}, {0.001, 0}, {0.002, 1}, {1.0, 255}, {0.0, 0}, {2.0, 255}, {-1.0, 0},
                 {kNaN, 0}};
    for (const auto& t : cases)
        EXPECT_EQ(zkColor::toAlpha255(t.value), t.expected) << t.value;

    // The component getters and the alpha getter round in the same way as the static function
    // above.
    zkColor color(0.5, 0.002, 0.001, 0.5);
    EXPECT_EQ(color.getRGBRed255(), 128u);
    EXPECT_EQ(color.getRGBGreen255(), 1u);
    EXPECT_EQ(color.getRGBBlue255(), 0u);
    EXPECT_EQ(color.getAlpha255(), 128u);

    // Byte input is limited at 255 before the division, so 300 gives exactly 1.0.
    color.setAlpha255(300);
    EXPECT_EQ(color.getAlpha(), 1.0);
    color.setAlpha255(51);
    EXPECT_EQ(color.getAlpha(), 51.0 / 255.0);
    color.setRGBGreen255(255);
    EXPECT_EQ(color.getRGBGreen(), 1.0);
}

TEST(zkColorAlpha, ThresholdTable)
{
    const struct
    {
        // The bounds are exclusive: 0.0029 is transparent and 0.998 opaque, but 0.003 and 0.997
        // themselves belong to none of the three classes. Code that handles the three cases must
        // not assume that one of them holds.
        double alpha;
        bool transparent, translucent, opaque;
    } cases[] = {
        {0.0, true, false, false},    {0.0029, true, false, false},
        {0.003, false, false, false}, {0.5, false, true, false},
        {0.997, false, false, false}, {0.998, false, false, true},
        {1.0, false, false, true},
    };
    for (const auto& t : cases) {
        // The static forms take a bare alpha, the members further down use the colour's own; both
        // have to agree on each row.
        EXPECT_EQ(zkColor::isTransparent(t.alpha), t.transparent) << t.alpha;
        EXPECT_EQ(zkColor::isTranslucent(t.alpha), t.translucent) << t.alpha;
        EXPECT_EQ(zkColor::isOpaque(t.alpha), t.opaque) << t.alpha;
        const zkColor color(0.1, 0.2, 0.3, t.alpha);
        EXPECT_EQ(color.isTransparent(), t.transparent) << t.alpha;
        EXPECT_EQ(color.isTranslucent(), t.translucent) << t.alpha;
        EXPECT_EQ(color.isOpaque(), t.opaque) << t.alpha;
        // For a colour with a definition, hasColor depends on transparency alone, so it is true at
        // 0.003 although that alpha is neither translucent nor opaque.
        EXPECT_EQ(color.hasColor(), !t.transparent) << t.alpha;
    }
    EXPECT_EQ(zkColor::cOpaque(), 1.0);
}

TEST(zkColorTests, GrayWhiteBlackNeedADefinitionAndOpacity)
{
    const zkColor white(1.0, 1.0, 1.0, 1.0);
    const zkColor black(0.0, 0.0, 0.0, 1.0);
    // Components 0.00005 apart still count as equal, while the 0.0002 of the colour tested further
    // down is too much for gray.
    const zkColor gray(0.4, 0.40005, 0.4, 1.0);
    // An alpha of 0.001 is in the transparent range, where a colour is neither black nor gray
    // whatever its components are.
    const zkColor hiddenBlack(0.0, 0.0, 0.0, 0.001);
    zkColor undefined;
    // Stores a red of 0 without defining RGB. The components are those of opaque black, yet
    // isBlack and isGray answer false for want of a definition.
    undefined.setRGBRed(0.0);
    EXPECT_TRUE(white.isWhite() && white.isGray() && !white.isBlack());
    EXPECT_TRUE(black.isBlack() && black.isGray() && !black.isWhite());
    EXPECT_TRUE(gray.isGray());
    EXPECT_FALSE(zkColor(0.4, 0.4002, 0.4, 1.0).isGray());
    EXPECT_FALSE(hiddenBlack.isBlack());
    EXPECT_FALSE(hiddenBlack.isGray());
    EXPECT_FALSE(undefined.isBlack());
    EXPECT_FALSE(undefined.isGray());
}

TEST(zkColorTests, GrayValue)
{
    EXPECT_EQ(zkColor(1.0, 1.0, 1.0, 1.0).getGrayValue(), 1.0);
    EXPECT_EQ(zkColor(1.0, 1.0, 1.0, 0.0).getGrayValue(), 0.0);
    // Red weighs 0.3 and the result is scaled by alpha: 0.3 * 0.5 = 0.15. The same scaling gives 0
    // for the fully transparent white above.
    EXPECT_NEAR(zkColor(1.0, 0.0, 0.0, 0.5).getGrayValue(), 0.15, kComponentTolerance);

    const struct
    {
        // The argument counts darkness, not brightness: 0.25 gives components of 1-0.25 = 0.75 and
        // 1.0 gives black. It is limited to 0..1 first, so -1.0 yields white.
        double gray;
        double level;
    } cases[] = {{0.25, 0.75}, {0.0, 1.0}, {1.0, 0.0}, {-1.0, 1.0}, {2.0, 0.0}};
    for (const auto& t : cases) {
        zkColor color;
        color.setGrayValue(t.gray, 1.0);
        expectRGB(color, t.level, t.level, t.level, "setGrayValue");
        // With equal components and alpha 1 the gray value is the level itself, so it returns 1
        // minus the argument, not the argument.
        EXPECT_NEAR(color.getGrayValue(), t.level, kComponentTolerance) << t.gray;
        EXPECT_TRUE(color.hasRGBDefinition());
    }
}

// ---------------------------------------------------------------- Setters and flags

TEST(zkColorSetters, SingleComponentsNeverSetTheirOwnFlag)
{
    zkColor undefined;
    // The value is stored and can be read back, but the colour still counts as having none.
    undefined.setRGBRed(0.5);
    EXPECT_EQ(undefined.getRGBRed(), 0.5);
    EXPECT_FALSE(undefined.hasColor());

    zkColor cmykOnly;
    cmykOnly.setCMYKColor(0, 1, 1, 0, 1.0);
    // Drops the CMYK flag without converting first, which leaves no model defined. The blue read
    // below returns the stored 0.7 because no conversion can overwrite it.
    cmykOnly.setRGBBlue(0.7);
    EXPECT_FALSE(cmykOnly.hasRGBDefinition());
    EXPECT_FALSE(cmykOnly.hasCMYKDefinition());
    EXPECT_EQ(cmykOnly.getRGBBlue(), 0.7);

    zkColor rgbOnly(0.1, 0.2, 0.3, 1.0);
    // The same rule from the other side: RGB loses its flag, CMYK gains none, and the value is
    // limited to 1.
    rgbOnly.setCMYKCyan(1.5);
    EXPECT_FALSE(rgbOnly.hasRGBDefinition());
    EXPECT_FALSE(rgbOnly.hasCMYKDefinition());
    EXPECT_EQ(rgbOnly.getCMYKCyan(), 1.0);
}

TEST(zkColorSetters, BlackAndWhiteDefineBothModels)
{
    zkColor color(0.3, 0.3, 0.3, 0.2);
    // Both sets of components are written at once, so neither needs a conversion, and the alpha of
    // 0.2 is reset to 1.
    color.setBlack();
    EXPECT_TRUE(color.hasRGBDefinition() && color.hasCMYKDefinition());
    expectRGB(color, 0, 0, 0, "black");
    expectCMYK(color, 1, 1, 1, 1, "black");
    EXPECT_EQ(color.getAlpha(), 1.0);
    color.setWhite();
    expectRGB(color, 1, 1, 1, "white");
    expectCMYK(color, 0, 0, 0, 0, "white");
}

TEST(zkColorSetters, ChainingFormsReturnTheColour)
{
    zkColor color;
    // Compares addresses, because a returned copy would pass a comparison by value and yet break a
    // chain of calls.
    EXPECT_EQ(&color.rgb255(255UL, 0UL, 0UL, 1.0), &color);
    EXPECT_EQ(color.getRGBRed(), 1.0);
    EXPECT_EQ(color.cmyk(0, 0, 0, 1, 0.5).getCMYKBlack(), 1.0);
    // cmyk drops the RGB that rgb255 had defined.
    EXPECT_FALSE(color.hasRGBDefinition());
    EXPECT_EQ(color.gray(1.0, 1.0).getRGBGreen(), 0.0);
}

// ---------------------------------------------------------------- Lighten, darken, blend

TEST(zkColorMixing, LightenDarkenBlend)
{
    zkColor color(0.2, 0.4, 0.6, 0.7);
    // Each component moves towards 1 by the given share of the remaining distance. The share is
    // limited to 1, so 2.0 gives white and goes no further; alpha is left alone.
    color.lighten(2.0);
    expectRGB(color, 1, 1, 1, "lighten 2");
    EXPECT_EQ(color.getAlpha(), 0.7);

    zkColor kept(0.2, 0.4, 0.6, 0.7);
    // A negative share is limited to 0 and changes nothing.
    kept.darken(-1.0);
    expectRGB(kept, 0.2, 0.4, 0.6, "darken -1");
    kept.darken(0.5);
    expectRGB(kept, 0.1, 0.2, 0.3, "darken 0.5");
    // Works on the darkened values: 0.1 + (1-0.1)*0.5 = 0.55, and likewise 0.6 and 0.65.
    kept.lighten(0.5);
    expectRGB(kept, 0.55, 0.6, 0.65, "lighten 0.5");

    zkColor black(0.0, 0.0, 0.0, 0.3);
    // Moves halfway to the operand, 0 + (1-0)*0.5, and keeps the alpha of 0.3 although the operand
    // is opaque.
    black.blend(zkColor(1.0, 1.0, 1.0, 1.0), 0.5);
    expectRGB(black, 0.5, 0.5, 0.5, "blend");
    EXPECT_EQ(black.getAlpha(), 0.3);
    zkColor full(0.1, 0.2, 0.3, 1.0);
    // A weight of 5.0 is limited to 1, which makes the components those of the operand.
    full.blend(zkColor(0.9, 0.8, 0.7, 1.0), 5.0);
    expectRGB(full, 0.9, 0.8, 0.7, "blend clamped weight");
}

TEST(zkColorMixing, CMYKOnlyColourKeepsBothModelsWhenLightened)
{
    zkColor color;
    color.setCMYKColor(0, 1, 1, 0, 1.0);
    // The mixing is done in RGB: the inks become 1, 0, 0, then 1, 0.5, 0.5, and new inks are
    // computed from that because CMYK was defined before. Keeping the old ones would leave the two
    // models describing different colours.
    color.lighten(0.5);
    // The flags are read before expectRGB and expectCMYK, whose getters could set them.
    EXPECT_TRUE(color.hasRGBDefinition());
    EXPECT_TRUE(color.hasCMYKDefinition());
    expectRGB(color, 1, 0.5, 0.5, "lightened red");
    expectCMYK(color, 0, 0.5, 0.5, 0, "recomputed inks");

    zkColor rgbOnly(0.2, 0.4, 0.6, 1.0);
    // Without a CMYK definition beforehand none is added.
    rgbOnly.darken(0.5);
    EXPECT_FALSE(rgbOnly.hasCMYKDefinition());
}

// ---------------------------------------------------------------- Equality

TEST(zkColorEquality, OnlyTheLeftOperandsFlagsChooseTheComparison)
{
    const zkColor rgbOnly(1.0, 0.0, 0.0, 1.0);
    zkColor cmykOnly(1.0, 0.0, 0.0, 1.0);
    // Stores the inks of red, 0, 1, 1, 0, so that the next line only has to replace the cyan.
    cmykOnly.convertToCMYK();
    cmykOnly.setCMYKCyan(0.3); // RGB components stay stored, only CMYK is defined
    ASSERT_FALSE(cmykOnly.hasRGBDefinition());

    // The left side has RGB defined, so the stored RGB components are compared, 1, 0, 0 on both
    // sides, although the right side's RGB flag is off.
    EXPECT_TRUE(rgbOnly == cmykOnly);
    EXPECT_FALSE(cmykOnly == rgbOnly); // its inks 0.3,1,1,0 against the stored default 1,1,1,1
    EXPECT_TRUE(cmykOnly != rgbOnly);
    EXPECT_FALSE(cmykOnly.hasRGBDefinition()); // nothing was converted
}

TEST(zkColorEquality, TolerancesAndAlpha)
{
    EXPECT_TRUE(zkColor() == zkColor());
    zkColor transparentNone;
    // Alpha counts even when neither colour has a definition.
    transparentNone.setAlpha(0.0);
    EXPECT_FALSE(zkColor() == transparentNone);

    const zkColor a(0.5, 0.25, 0.125, 1.0);
    EXPECT_TRUE(a == zkColor(0.5 + 1e-17, 0.25, 0.125, 1.0));
    // A difference of 0.0001 in one component is already enough to make two colours unequal.
    EXPECT_FALSE(a == zkColor(0.5001, 0.25, 0.125, 1.0));
    EXPECT_FALSE(a == zkColor(0.5, 0.25, 0.125, 0.9));

    zkColor both(0.5, 0.25, 0.125, 1.0);
    // The left side now has both models defined, so both must match. RGB does, but the inks 0,
    // 0.5, 0.75, 0.5 differ from the four zeros set below.
    both.convertToCMYK();
    zkColor otherInks(0.5, 0.25, 0.125, 1.0);
    otherInks.setCMYKColor(0, 0, 0, 0, 1.0); // RGB stays stored, inks differ
    EXPECT_FALSE(both == otherInks);
}

} // namespace
