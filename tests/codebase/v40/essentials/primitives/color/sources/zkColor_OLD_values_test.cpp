/*
 * Pins down the values zkColor_OLD produces from numbers, factors, hex codes, palettes and assign
 * statements. Most cases reduce a colour to its four components and compare them in one step, so
 * an unexpected change of alpha fails as well. The direct tests build colours by hand, while the
 * fixture tests go through zkUserSettings: the palette held in its style settings decides what an
 * entry number in a zkAssign statement means. Bad input usually shows up here as opaque black or
 * as a clamped component, not as an exception.
 */
#include "zkColor_OLD.h"

#include "zkAssign.h"
#include "zkColorPalette_OLD.h"
#include "zkError.h"
#include "zkShortArray.h"
#include "zkStyleSettings.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using RGBA = std::array<short, 4>;

// The order is red, green, blue, alpha, and the expected RGBA values below rely on it.
RGBA rgba(const zkColor_OLD& c) { return {c.getRed(), c.getGreen(), c.getBlue(), c.getAlpha()}; }

TEST(zkColor_OLD, ConstructionClampsComponents)
{
    EXPECT_EQ(rgba(zkColor_OLD()), (RGBA{0, 0, 0, 255}));
    EXPECT_EQ(rgba(zkColor_OLD(300, -5, 128)), (RGBA{255, 0, 128, 255}));
    EXPECT_EQ(rgba(zkColor_OLD(1, 2, 3, 999)), (RGBA{1, 2, 3, 255}));
    zkColor_OLD c;
    c.setAlphaFactor(0.5f);
    // 0.5 * 255 is 127.5, which has to round up to 128; truncation would give 127.
    EXPECT_EQ(c.getAlpha(), 128);
    c.setRedFactor(2.0f);
    c.setGreenFactor(-1.0f);
    EXPECT_EQ(c.getRed(), 255);
    EXPECT_EQ(c.getGreen(), 0);
    // Clamping is silent: factors of 2.0 and -1.0 end at 255 and 0 without recording an error.
    EXPECT_FALSE(c.isError());
}

TEST(zkColor_OLD, HexCodesDoubleSingleDigits)
{
    struct Case {
        std::wstring code;
        RGBA rgba;
    };
    Case const cases[] = {
        {L"#1A2b3C", {26, 43, 60, 255}}, {L"#1a2b3c", {26, 43, 60, 255}},
        {L"#f80", {255, 136, 0, 255}},   {L"#abc8", {170, 187, 204, 136}},
        {L"#11223344", {17, 34, 51, 68}}, {L"#12345", {0, 0, 0, 255}},
        {L"#", {0, 0, 0, 255}},          {L"#zz0", {0, 0, 0, 255}},
    };
    // A short code doubles each digit, so #f80 reads as ff 88 00, or 255, 136, 0, and the fourth
    // digit of #abc8 becomes alpha 0x88, or 136. Five digits, a lone # and digits outside the hex
    // range all give opaque black.
    for (Case const& c : cases)
        EXPECT_EQ(rgba(zkColor_OLD(c.code)), c.rgba) << std::string(c.code.begin(), c.code.end());
}

TEST(zkColor_OLD, HexCodeChecks)
{
    EXPECT_EQ(zkColor_OLD::verifyHexCode(L"#12g"), zkError::kValueError);
    // kNoError does not mean that the text is a hex code: x123 passes here, yet isHexCode returns
    // false for it below.
    EXPECT_EQ(zkColor_OLD::verifyHexCode(L"x123"), zkError::kNoError);
    EXPECT_EQ(zkColor_OLD::verifyHexCode(L"#123456"), zkError::kNoError);
    EXPECT_EQ(zkColor_OLD::verifyHexCode(L"#12345"), zkError::kValueError);
    EXPECT_FALSE(zkColor_OLD::isHexCode(L"x123"));
    EXPECT_FALSE(zkColor_OLD::isHexCode(L""));
    EXPECT_TRUE(zkColor_OLD::isHexCode(L"#1"));
    // The alpha of 128 does not appear, because this form carries red, green and blue only.
    EXPECT_EQ(zkColor_OLD(255, 136, 0, 128).getHexCode(), L"#ff8800");
}

TEST(zkColor_OLD, ComponentListsAndPalettes)
{
    short const red[3] = {255, 0, 0};
    short const two[2] = {10, 20};
    EXPECT_EQ(rgba(zkColor_OLD(short(3), red)), (RGBA{255, 0, 0, 255}));
    // Two components make no colour, so the result is opaque black and 10 and 20 are dropped.
    EXPECT_EQ(rgba(zkColor_OLD(short(2), two)), (RGBA{0, 0, 0, 255}));
    // With two shorts the first is a zero-based entry and the second a palette ID. Entry 87 is the
    // last one in palette 1, and 88 falls back to opaque black.
    EXPECT_EQ(rgba(zkColor_OLD(short(87), short(1))), (RGBA{255, 204, 255, 255}));
    EXPECT_EQ(rgba(zkColor_OLD(short(88), short(1))), (RGBA{0, 0, 0, 255}));
    EXPECT_EQ(rgba(zkColor_OLD(short(215), short(2))), (RGBA{255, 0, 255, 255}));
    // A user palette is a flat list of red, green, blue triples, so entry 1 starts at element 3
    // and reads 4, 5, 6.
    std::vector<short> const user = {1, 2, 3, 4, 5, 6};
    zkColor_OLD const fromUser(short(1), user);
    EXPECT_EQ(rgba(fromUser), (RGBA{4, 5, 6, 255}));
    ASSERT_NE(fromUser.getColorPalette(), nullptr);
    EXPECT_EQ(fromUser.getColorPalette()->getPaletteID(), zkColorPalette_OLD::kUserDefined);
}

TEST(zkColor_OLD, CopyCarriesPaletteAndDropsItWhenSourceHasNone)
{
    zkColor_OLD const web(short(5), short(2));
    zkColor_OLD copy(&web);
    ASSERT_NE(copy.getColorPalette(), nullptr);
    EXPECT_EQ(copy.getColorPalette()->getPaletteID(), zkColorPalette_OLD::kWeb);
    EXPECT_TRUE(copy.isEqual(&web));
    zkColor_OLD const plain(1, 2, 3);
    // The copy still holds the web palette at this point. Setting it from a colour without one
    // must clear the pointer, or the copy would report a palette its new components never came
    // from.
    copy.set(&plain);
    EXPECT_EQ(copy.getColorPalette(), nullptr);
    EXPECT_EQ(rgba(copy), (RGBA{1, 2, 3, 255}));
}

TEST(zkColor_OLD, InterpolateAndEquality)
{
    zkColor_OLD const black(0, 0, 0, 0);
    zkColor_OLD const white(255, 255, 255, 255);
    EXPECT_TRUE(black.interpolate(white, 0).isEqual(&black));
    // Alpha is interpolated along with the colour, and each 127.5 rounds to 128.
    EXPECT_EQ(rgba(black.interpolate(white, 0.5)), (RGBA{128, 128, 128, 128}));
    // The form with three components ignores alpha, while the one with four compares it, so alpha
    // 4 against 5 makes the colours differ.
    EXPECT_TRUE(zkColor_OLD(1, 2, 3, 4).isEqual(1, 2, 3));
    EXPECT_FALSE(zkColor_OLD(1, 2, 3, 4).isEqual(1, 2, 3, 5));
}

TEST(zkColor_OLD, LightenAndDarkenStayInRange)
{
    struct Case {
        short start;
        int op; // 0 lighten, 1 darken, 2 lighten(f), 3 darken(f)
        float factor;
        short result;
    };
    Case const cases[] = {
        {0, 0, 0, 127},     {255, 0, 0, 255},   {255, 1, 0, 127},   {255, 3, 0.25f, 191},
        {100, 2, 0.5f, 177}, {100, 2, 0.0f, 100}, {0, 3, 1.0f, 0},
        // Factors outside 0..1 are clamped into the component range.
        {100, 2, 3.0f, 255}, {100, 2, -3.0f, 0}, {100, 3, -3.0f, 255}, {100, 3, 3.0f, 0},
    };
    // Lightening moves a component towards 255 and darkening towards 0, by half when no factor is
    // given. Fractions are cut off, unlike in interpolate: 100 lightened by 0.5 is 100 + 77.5,
    // giving 177, and 255 darkened by 0.25 is 191.25, giving 191.
    for (Case const& c : cases) {
        // Alpha starts at 77 and is expected back unchanged, since neither operation may touch it.
        zkColor_OLD color(c.start, c.start, c.start, 77);
        switch (c.op) {
        case 0: color.lighten(); break;
        case 1: color.darken(); break;
        case 2: color.lighten(c.factor); break;
        default: color.darken(c.factor); break;
        }
        EXPECT_EQ(rgba(color), (RGBA{c.result, c.result, c.result, 77}))
            << c.start << " op " << c.op << " f " << c.factor;
    }
}

TEST(zkColor_OLD, VerifyRangeReportsIndexOfFirstBadComponent)
{
    short const bad[4] = {0, 0, 256, 0};
    // The first slot receives the error code and the second the zero-based index of the offending
    // component, or -1 when no single component is to blame.
    long result[2];
    EXPECT_FALSE(zkColor_OLD::verifyRange(4, bad, result));
    EXPECT_EQ(result[0], zkError::kOutOfRange);
    EXPECT_EQ(result[1], 2);
    // The same array with a count of 2 fails for its length, so the index is -1 and the 256 at
    // index 2 plays no part.
    EXPECT_FALSE(zkColor_OLD::verifyRange(2, bad, result));
    EXPECT_EQ(result[0], zkError::kInvalidNumOfElements);
    EXPECT_EQ(result[1], -1);
    short const good[3] = {0, 255, 128};
    EXPECT_TRUE(zkColor_OLD::verifyRange(3, good, result));
    EXPECT_EQ(result[1], -1);
    EXPECT_EQ(zkColor_OLD::verifyRange(short(-1)), zkError::kOutOfRange);
}

TEST(zkColor_OLD, TextForms)
{
    // Components are padded on the left to three characters, which keeps the columns of toString
    // aligned.
    EXPECT_EQ(zkColor_OLD::componentToString(7), L"  7");
    EXPECT_EQ(zkColor_OLD::componentToString(42), L" 42");
    EXPECT_EQ(zkColor_OLD(255, 0, 7, 99).toString(), L"255   0   7  99");
    short out[4] = {};
    // Reading stops at four components, so the fifth number is ignored and cannot run past the end
    // of out.
    EXPECT_EQ(zkColor_OLD::toComponents(L"10 20 30 40 50", out), 4);
    EXPECT_EQ(out[3], 40);
    EXPECT_EQ(zkColor_OLD::toComponents(L"", out), 0);
}

// Holds the settings whose address each zkAssign receives. GoogleTest builds a new fixture for
// each test, so a palette assigned in one test does not reach another.
class zkColor_OLD_Assign : public ::testing::Test {
protected:
    zkUserSettings mSettings;
};

TEST_F(zkColor_OLD_Assign, ReadsEntryNumberOrComponents)
{
    struct Case {
        std::vector<short> items;
        RGBA rgba;
    };
    Case const cases[] = {
        {{1}, {255, 255, 255, 255}},       // entry numbers count from 1
        {{2}, {0, 0, 0, 255}},
        {{10, 20, 30}, {10, 20, 30, 255}},
        {{10, 20, 30, 40}, {10, 20, 30, 40}},
        {{10, 20}, {9, 9, 9, 9}},          // other counts leave the colour
    };
    for (Case const& c : cases) {
        zkAssign statement(&mSettings, 0);
        statement.addShortArray(long(c.items.size()), c.items.data());
        // No list in the table produces 9, 9, 9, 9 by itself, so finding it afterwards proves that
        // assign left the colour alone.
        zkColor_OLD color(9, 9, 9, 9);
        color.assign(&statement);
        EXPECT_EQ(rgba(color), c.rgba) << c.items.size() << " items";
        EXPECT_EQ(statement.getArgumentOffset(), 0);
    }
}

} // namespace

namespace {

TEST_F(zkColor_OLD_Assign, EntryNumberFollowsThePaletteInForce)
{
    struct Case {
        std::vector<short> palette;
        short entry;
        RGBA rgba;
        short paletteID;
    };
    // A single number selects a built-in palette, while a leading -1 announces a user palette
    // given as triples. Entry numbers count from 1, so entry 2 is the second triple, 40, 50, 60.
    // Entry 3 lies past the two colours and gives opaque black, but the colour still records the
    // user palette.
    Case const cases[] = {
        {{2}, 6, {0, 0, 255, 255}, zkColorPalette_OLD::kWeb},
        {{-1, 10, 20, 30, 40, 50, 60}, 2, {40, 50, 60, 255}, zkColorPalette_OLD::kUserDefined},
        {{-1, 10, 20, 30, 40, 50, 60}, 3, {0, 0, 0, 255}, zkColorPalette_OLD::kUserDefined},
    };
    for (Case const& c : cases) {
        zkShortArray const list(c.palette);
        // The palette must be in the settings before color.assign runs, and each pass replaces the
        // one from the pass before.
        ASSERT_EQ(mSettings.getStyleSettings()->assignColorPalette(&list), zkError::kNoError);
        zkAssign statement(&mSettings, 0);
        statement.addShortArray(1, &c.entry);
        zkColor_OLD color;
        color.assign(&statement);
        EXPECT_EQ(rgba(color), c.rgba) << c.entry;
        ASSERT_NE(color.getColorPalette(), nullptr);
        EXPECT_EQ(color.getColorPalette()->getPaletteID(), c.paletteID);
    }
}

} // namespace
