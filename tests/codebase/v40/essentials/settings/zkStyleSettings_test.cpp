/*
 * Checks how a flat list of shorts is turned into a colour palette choice. A list holds either the
 * id of a fixed palette alone, or -1 followed by the numbers of the user's colours, three to a
 * colour. A refused list must return its error code and leave both id and colours as they were,
 * which the fixture makes visible by starting from a user-defined palette.
 */
#include "zkStyleSettings.h"

#include "zkColorPalette_OLD.h"
#include "zkError.h"

#include "../exceptions/zkTraceCapture.h"

#include "zkShortArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Colors = std::vector<short>;

TEST(zkStyleSettings, DefaultsAreTheClassicPaletteWithoutColors)
{
    zkStyleSettings const settings;
    EXPECT_EQ(settings.getColorPaletteID(), zkColorPalette_OLD::kClassic);
    EXPECT_FALSE(settings.hasUserDefinedColors());
    EXPECT_TRUE(settings.getUserDefinedColors().empty());
    // The cast tells the compiler that the pointer constructor is meant; a null source gives the
    // defaults.
    zkStyleSettings const fromNull(static_cast<zkStyleSettings const*>(nullptr));
    EXPECT_EQ(fromNull.getColorPaletteID(), zkColorPalette_OLD::kClassic);
}

TEST(zkStyleSettings, NullListCountsAsEmpty)
{
    zkStyleSettings settings;
    EXPECT_EQ(settings.assignColorPalette(nullptr), zkError::kTooFewElements);
    EXPECT_EQ(settings.getColorPaletteID(), zkColorPalette_OLD::kClassic);
}

// Every case starts from a user-defined palette of two colours, so that "nothing changes"
// can be seen in both the id and the colours.
class zkStyleSettingsAssign : public ::testing::Test {
protected:
    // Also called by hand between the rows of a loop; the assertion then ends this method alone,
    // not the loop.
    void SetUp() override
    {
        zkShortArray const initial(std::vector<short>{-1, 1, 2, 3, 4, 5, 6});
        ASSERT_EQ(mSettings.assignColorPalette(&initial), zkError::kNoError);
    }

    // The array is gone when this returns, so the settings must hold their own copy of the colours
    // by then.
    short assign(std::vector<short> const& items)
    {
        zkShortArray const array(items);
        return mSettings.assignColorPalette(&array);
    }

    zkStyleSettings mSettings;
};

Colors const kInitialColors = {1, 2, 3, 4, 5, 6};

TEST_F(zkStyleSettingsAssign, ResultsAndStateForEachList)
{
    struct Case {
        std::vector<short> list;
        short code;
        short paletteID;
        Colors colors;
    };
    // A user-defined palette needs at least two whole colours: three or five numbers are too few,
    // while eight give two colours and the last two numbers are dropped. Components run from 0 to
    // 255. An id of 5 followed by colours is a value error, while an unknown id alone is out of
    // range.
    Case const cases[] = {
        {{2}, zkError::kNoError, zkColorPalette_OLD::kWeb, {}},
        {{1}, zkError::kNoError, zkColorPalette_OLD::kClassic, {}},
        {{}, zkError::kTooFewElements, -1, kInitialColors},
        {{0}, zkError::kOutOfRange, -1, kInitialColors},
        {{3}, zkError::kOutOfRange, -1, kInitialColors},
        {{-1}, zkError::kOutOfRange, -1, kInitialColors},
        {{-1, 255, 0, 0, 0, 0, 255}, zkError::kNoError, -1, {255, 0, 0, 0, 0, 255}},
        {{-1, 255, 0, 0, 0, 0, 255, 7, 8}, zkError::kNoError, -1, {255, 0, 0, 0, 0, 255}},
        {{-1, 255, 0, 0}, zkError::kInvalidNumOfElements, -1, kInitialColors},
        {{-1, 255, 0, 0, 1, 2}, zkError::kInvalidNumOfElements, -1, kInitialColors},
        {{5, 1, 2, 3, 4, 5, 6}, zkError::kValueError, -1, kInitialColors},
        {{-1, 255, 0, 0, 300, 0, 0}, zkError::kOutOfRange, -1, kInitialColors},
        {{-1, 0, 0, 0, 0, -1, 0}, zkError::kOutOfRange, -1, kInitialColors},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.list));
        // Resets the palette so that an accepted list, which does change the state, cannot affect
        // the next row.
        SetUp();
        EXPECT_EQ(assign(c.list), c.code);
        EXPECT_EQ(mSettings.getColorPaletteID(), c.paletteID);
        EXPECT_EQ(mSettings.getUserDefinedColors(), c.colors);
        EXPECT_EQ(mSettings.hasUserDefinedColors(), !c.colors.empty());
    }
}

TEST_F(zkStyleSettingsAssign, ABadColorLeavesTheClassicPaletteWhole)
{
    ASSERT_EQ(assign({1}), zkError::kNoError);
    // Good numbers come before the 300, so storing while checking would leave traces of them.
    EXPECT_EQ(assign({-1, 255, 0, 0, 300, 0, 0}), zkError::kOutOfRange);
    EXPECT_EQ(mSettings.getColorPaletteID(), zkColorPalette_OLD::kClassic);
    EXPECT_FALSE(mSettings.hasUserDefinedColors());
}

TEST_F(zkStyleSettingsAssign, ColorCountLimits)
{
    // One id and 1024 colours is the largest list accepted; three more numbers make 1025 colours
    // and are refused, with the earlier 1024 kept.
    std::vector<short> most(1 + 3 * 1024, 10);
    most[0] = -1;
    EXPECT_EQ(assign(most), zkError::kNoError);
    EXPECT_EQ(mSettings.getUserDefinedColors().size(), 3u * 1024u);
    most.insert(most.end(), {1, 2, 3});
    EXPECT_EQ(assign(most), zkError::kTooManyElements);
    EXPECT_EQ(mSettings.getUserDefinedColors().size(), 3u * 1024u);
}

TEST_F(zkStyleSettingsAssign, SetAndPointerConstructorCopyIdAndColors)
{
    zkStyleSettings target;
    target.set(&mSettings);
    EXPECT_EQ(target.getColorPaletteID(), zkColorPalette_OLD::kUserDefined);
    EXPECT_EQ(target.getUserDefinedColors(), kInitialColors);
    zkStyleSettings const copy(&mSettings);
    EXPECT_EQ(copy.getUserDefinedColors(), kInitialColors);
    target.set(nullptr);
    EXPECT_EQ(target.getColorPaletteID(), zkColorPalette_OLD::kClassic);
    EXPECT_FALSE(target.hasUserDefinedColors());
}

TEST_F(zkStyleSettingsAssign, DumpWritesIdAndComponents)
{
    std::wstring const trace = captureTrace([&] { mSettings.dump(1, L"zkUserSettings"); });
    EXPECT_NE(trace.find(L"zkUserSettings/zkStyleSettings"), std::wstring::npos);
    EXPECT_NE(trace.find(L"short colorPaletteID: -1\n"), std::wstring::npos)
        << std::string(trace.begin(), trace.end());
    EXPECT_NE(trace.find(L"vector<short> userDefinedColors: "), std::wstring::npos);
}

} // namespace
