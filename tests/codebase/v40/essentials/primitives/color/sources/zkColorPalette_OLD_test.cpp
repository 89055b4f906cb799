/*
 * Checks a colour table that holds either one of two built-in palettes or a list supplied by the
 * caller as red, green, blue triples. Reading an index outside the table gives black instead of an
 * error, while the static verifyRange reports such an index by an error code. The tests also cover
 * the limits on caller lists, copying and the text listing.
 */
#include "zkColorPalette_OLD.h"

#include "zkError.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

std::array<short, 3> entry(const zkColorPalette_OLD& palette, long index)
{
    // The -1 values are no valid colour parts, so a component that getColor leaves unwritten shows
    // up in the comparison.
    std::array<short, 3> rgb{-1, -1, -1};
    palette.getColor(index, rgb.data());
    return rgb;
}

using RGB = std::array<short, 3>;

TEST(zkColorPalette_OLD, PredefinedEntries)
{
    struct Case {
        short palette;
        long index;
        RGB rgb;
    };
    // The classic table ends at index 87 and the web table at 215; indices just outside read as
    // black. Blue in the web table runs back and forth: it rises from 0 to 255 over entries 0 to
    // 5, starts entry 6 at 255 and is back at 0 in entry 11.
    Case const cases[] = {
        {zkColorPalette_OLD::kClassic, 0, {255, 255, 255}},
        {zkColorPalette_OLD::kClassic, 1, {0, 0, 0}},
        {zkColorPalette_OLD::kClassic, 11, {136, 136, 136}},
        {zkColorPalette_OLD::kClassic, 37, {255, 255, 0}},
        {zkColorPalette_OLD::kClassic, 87, {255, 204, 255}},
        {zkColorPalette_OLD::kClassic, 88, {0, 0, 0}},
        {zkColorPalette_OLD::kClassic, -1, {0, 0, 0}},
        {zkColorPalette_OLD::kWeb, 0, {0, 0, 0}},
        {zkColorPalette_OLD::kWeb, 5, {0, 0, 255}},
        {zkColorPalette_OLD::kWeb, 6, {51, 0, 255}},
        {zkColorPalette_OLD::kWeb, 11, {51, 0, 0}},
        {zkColorPalette_OLD::kWeb, 12, {102, 0, 0}},
        {zkColorPalette_OLD::kWeb, 18, {0, 51, 0}},
        {zkColorPalette_OLD::kWeb, 107, {102, 255, 255}},
        {zkColorPalette_OLD::kWeb, 108, {153, 255, 0}},
        {zkColorPalette_OLD::kWeb, 215, {255, 0, 255}},
        {zkColorPalette_OLD::kWeb, 216, {0, 0, 0}},
    };
    for (Case const& c : cases) {
        zkColorPalette_OLD const palette(c.palette);
        EXPECT_EQ(entry(palette, c.index), c.rgb) << c.palette << " entry " << c.index;
    }
}

TEST(zkColorPalette_OLD, WebTableHoldsEveryMultipleOf51Once)
{
    std::vector<bool> seen(216, false);
    zkColorPalette_OLD const web(zkColorPalette_OLD::kWeb);
    for (long i = 0; i < zkColorPalette_OLD::kNumOfWebColors; ++i) {
        RGB const rgb = entry(web, i);
        for (short c : rgb)
            ASSERT_EQ(c % 51, 0) << i;
        // Reads the three steps as base 6 digits, giving a number from 0 to 215: (255,0,255)
        // becomes 5 * 36 + 0 * 6 + 5 = 185. With 216 entries and no repeated key, each combination
        // occurs exactly once. The check for multiples of 51 above keeps the division exact.
        long const key = (rgb[0] / 51) * 36 + (rgb[1] / 51) * 6 + rgb[2] / 51;
        EXPECT_FALSE(seen[key]) << "entry " << i << " repeats a colour";
        seen[key] = true;
    }
}

TEST(zkColorPalette_OLD, VerifyRange)
{
    // A palette number without a built-in table yields kInvalidNumOfElements even for index 0, so
    // that code is distinct from a bad index.
    struct Case {
        long index;
        short palette;
        short code;
    };
    Case const cases[] = {
        {0, 1, zkError::kNoError},         {87, 1, zkError::kNoError},
        {88, 1, zkError::kOutOfRange},     {215, 2, zkError::kNoError},
        {216, 2, zkError::kOutOfRange},    {-1, 2, zkError::kOutOfRange},
        {0, -1, zkError::kInvalidNumOfElements}, {0, 0, zkError::kInvalidNumOfElements},
    };
    for (Case const& c : cases)
        EXPECT_EQ(zkColorPalette_OLD::verifyRange(c.index, c.palette), c.code)
            << c.index << " in " << c.palette;

    // Seven values make two whole colours, 7 / 3 = 2, so index 1 is the last valid one.
    std::vector<short> const two = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(zkColorPalette_OLD::verifyRange(1, two), zkError::kNoError);
    EXPECT_EQ(zkColorPalette_OLD::verifyRange(2, two), zkError::kOutOfRange);
    EXPECT_EQ(zkColorPalette_OLD::verifyRange(-1, two), zkError::kOutOfRange);
}

TEST(zkColorPalette_OLD, UserListKeepsWholeTriplesBetween2And1024Colours)
{
    // The seventh value does not complete a triple and is dropped.
    zkColorPalette_OLD palette(std::vector<short>{10, 20, 30, 40, 50, 60, 70});
    EXPECT_EQ(palette.getPaletteID(), zkColorPalette_OLD::kUserDefined);
    EXPECT_EQ(entry(palette, 0), (RGB{10, 20, 30}));
    EXPECT_EQ(entry(palette, 1), (RGB{40, 50, 60}));
    EXPECT_EQ(entry(palette, 2), (RGB{0, 0, 0}));

    short const one[3] = {9, 9, 9};
    // A single colour is too few for a palette; the given one is discarded and the table becomes
    // black and white.
    palette.set(1, one);
    EXPECT_EQ(entry(palette, 0), (RGB{0, 0, 0}));
    EXPECT_EQ(entry(palette, 1), (RGB{255, 255, 255}));
    EXPECT_EQ(entry(palette, 2), (RGB{0, 0, 0}));

    std::vector<short> many(2000 * 3);
    for (std::size_t i = 0; i < many.size(); ++i)
        many[i] = short(i / 3 % 256);
    // An oversized list is not refused: entry 1023 still holds its own value, 1023 % 256 = 255.
    palette.set(2000, many.data());
    EXPECT_EQ(entry(palette, 1023), (RGB{255, 255, 255}));
    EXPECT_EQ(entry(palette, 1024), (RGB{0, 0, 0}));
    EXPECT_EQ(entry(palette, 1022), (RGB{254, 254, 254}));
}

TEST(zkColorPalette_OLD, SetByIdentityFallsBackToClassic)
{
    // The numbers 0 and 7 name no palette and end up as the classic one, the same result as for 1.
    for (short id : {short(0), short(7), short(1)}) {
        zkColorPalette_OLD const palette(id);
        EXPECT_EQ(palette.getPaletteID(), zkColorPalette_OLD::kClassic) << id;
    }
    // The user-defined identity is accepted without any colours, and reading entry 0 then gives
    // black.
    zkColorPalette_OLD const user(zkColorPalette_OLD::kUserDefined);
    EXPECT_EQ(user.getPaletteID(), zkColorPalette_OLD::kUserDefined);
    EXPECT_EQ(entry(user, 0), (RGB{0, 0, 0}));
}

TEST(zkColorPalette_OLD, CopyOfUserPaletteKeepsIdentityAndColours)
{
    zkColorPalette_OLD const source(std::vector<short>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    zkColorPalette_OLD const copy(&source);
    EXPECT_EQ(copy.getPaletteID(), zkColorPalette_OLD::kUserDefined);
    // The source has three colours; index 3 is included so that both palettes must also agree past
    // their end.
    for (long i = 0; i < 4; ++i)
        EXPECT_EQ(entry(copy, i), entry(source, i)) << i;
    zkColorPalette_OLD reset(&source);
    // A null source resets the palette to classic and discards the copied colours.
    reset.set(static_cast<const zkColorPalette_OLD*>(nullptr));
    EXPECT_EQ(reset.getPaletteID(), zkColorPalette_OLD::kClassic);
}

TEST(zkColorPalette_OLD, ToStringWritesOneLabelledLinePerEntry)
{
    zkColorPalette_OLD const palette(std::vector<short>{255, 0, 7, 1, 22, 133});
    // Each component is right-aligned to three characters after a space, and the last line also
    // ends with a line break.
    EXPECT_EQ(palette.toString(2), L"  [0] 255   0   7\n  [1]   1  22 133\n");
}

} // namespace
