/*
 * Pins the numeric values of the font style and missing-font constants, the special font names and
 * the default font. Text settings created without arguments must start from those same defaults,
 * so a change to either side alone makes a test fail.
 */
#include "zkFontConstants.h"

#include "zkSettingsText.h"

#include <gtest/gtest.h>

using zkGRAPH::zkFontConstants;

namespace {

// Scripts and stored settings carry these numbers, so they may never move.
TEST(zkFontConstants, StyleBitsCombineWithoutOverlap)
{
    EXPECT_EQ(0, zkFontConstants::kPlain);
    EXPECT_EQ(1, zkFontConstants::kBold);
    EXPECT_EQ(2, zkFontConstants::kItalic);
    EXPECT_EQ(4, zkFontConstants::kUnderline);
    // Each style owns one bit, so 1 | 2 | 4 gives 7. Two styles sharing a bit would give a smaller
    // result and could not be told apart once combined.
    short const all = zkFontConstants::kBold | zkFontConstants::kItalic | zkFontConstants::kUnderline;
    EXPECT_EQ(7, all);
    EXPECT_EQ(0, zkFontConstants::kUseDefaults);
    EXPECT_EQ(1, zkFontConstants::kThrowError);
    EXPECT_EQ(L"systemfont", zkFontConstants::kSystemFontName);
    EXPECT_EQ(L"applfont", zkFontConstants::kApplicationFontName);
}

TEST(zkFontConstants, DefaultFontIsPlainGenevaAtNinePoints)
{
    EXPECT_EQ(9.0f, zkFontConstants::getDefaultSize());
    EXPECT_EQ(zkFontConstants::kPlain, zkFontConstants::getDefaultStyle());
    EXPECT_EQ(L"geneva", zkFontConstants::getDefaultName());
}

TEST(zkFontConstants, TextSettingsStartFromTheDefaults)
{
    zkGRAPH::zkSettingsText const text;
    EXPECT_EQ(zkFontConstants::kUseDefaults, text.getMissingFontHandling());
    EXPECT_EQ(zkFontConstants::kPlain, text.getStyle());
    EXPECT_EQ(zkFontConstants::getDefaultName(), text.getNameMacOSX());
    EXPECT_EQ(zkFontConstants::getDefaultSize(), text.getSizeMacOSX());
}

} // namespace
