/*
 * Checks the defaults of the error, front-end and number-format settings, that a copied error
 * object has a prefix of its own, and that a language id of 0 is stored as given.
 */
#include <gtest/gtest.h>

#include "zkSettingsError_OLD.h"
#include "zkSettingsFormatNumber_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"

using namespace zkGRAPH;

namespace {

TEST(zkSettingsOld, ErrorDefaultsShowEverythingWithoutPrefix)
{
    zkSettingsError_OLD const error;
    EXPECT_TRUE(error.getDoShowErrorCode());
    EXPECT_TRUE(error.getDoShowDescription());
    EXPECT_TRUE(error.getDoShowErrScriptPart());
    EXPECT_TRUE(error.getDoShowLocation());
    EXPECT_TRUE(error.getDoShowAddlInfo());
    EXPECT_TRUE(error.getMessagePrefix().isEmpty());
}

TEST(zkSettingsOld, ErrorCopiesKeepTheirOwnPrefix)
{
    zkSettingsError_OLD original;
    original.setMessagePrefix(zkString_v3("a"));
    // Changing the copy after it was made shows that the two do not share the prefix text.
    zkSettingsError_OLD copy(original);
    copy.setMessagePrefix(zkString_v3("b"));
    EXPECT_EQ("a", original.getMessagePrefix().getStringSTL());
    EXPECT_EQ("b", copy.getMessagePrefix().getStringSTL());
}

TEST(zkSettingsOld, FrontEndIsEnglishByDefaultAndKeepsAnyId)
{
    zkSettingsFrontEnd_OLD frontEnd;
    EXPECT_EQ(zkSettingsFrontEnd_OLD::kLanguageIDEnglish, frontEnd.getLanguageID());
    // 0 differs from the English default and is kept, not replaced.
    frontEnd.setLanguageID(0);
    EXPECT_EQ(0, frontEnd.getLanguageID());
}

TEST(zkSettingsOld, NumberFormatDefaults)
{
    zkSettingsFormatNumber_OLD const format;
    EXPECT_EQ("u", format.getDefaultNumberFormat().getStringSTL());
    EXPECT_EQ(" ", format.getFillCharacter().getStringSTL());
    EXPECT_EQ(".", format.getDecimalPointCharacter().getStringSTL());
    // The separator is empty by default although the grouping is already 3.
    EXPECT_EQ("", format.getThousandsSeparator().getStringSTL());
    EXPECT_EQ("3", format.getThousandsGrouping().getStringSTL());
}

}  // namespace
