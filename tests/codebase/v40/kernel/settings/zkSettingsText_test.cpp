/*
 * Checks the font settings, which keep a separate name, size and style for Windows, classic Mac OS
 * and Mac OS X beside a list of font families. The accessors without a platform in their name work
 * on the Mac OS X fields, so a change through them must leave the other two platforms alone. The
 * remaining cases cover copying and the debug text.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkSerialize.h"
#include "zkSettingsText.h"

using namespace zkGRAPH;

namespace {

TEST(zkSettingsText, Defaults)
{
    zkSettingsText const t;
    // Stops the test on a wrong count, because the next lines index both elements.
    ASSERT_EQ(2u, t.getFamilies().size());
    EXPECT_EQ("Arial", t.getFamilies()[0].getStringSTL());
    EXPECT_EQ("sans-serif", t.getFamilies()[1].getStringSTL());
    EXPECT_EQ(L"geneva", t.getName());
    EXPECT_EQ(9.0, t.getSize());
    EXPECT_EQ(0, t.getStyle());
    EXPECT_EQ(L"arial", t.getNameWinOS());
    EXPECT_EQ(10.0, t.getSizeWinOS());
    EXPECT_EQ(0, t.getStyleWinOS());
    EXPECT_EQ(L"geneva", t.getNameMacOSClassic());
    EXPECT_EQ(9.0, t.getSizeMacOSClassic());
    EXPECT_TRUE(t.getDoHyphenate());
    EXPECT_EQ(0, t.getMissingFontHandling());
    EXPECT_EQ(2, t.getEmbedPDFFontHandling());
}

TEST(zkSettingsText, NeutralAccessorsWorkOnTheMacOSXFields)
{
    zkSettingsText t;
    // Only the Mac OS X size becomes 12; Windows stays at 10 and classic Mac OS at 9.
    t.setSize(12);
    EXPECT_EQ(12.0, t.getSizeMacOSX());
    EXPECT_EQ(10.0, t.getSizeWinOS());
    EXPECT_EQ(9.0, t.getSizeMacOSClassic());
    // The reverse direction: a change to the classic field must not show through getSize, which
    // still gives 12.
    t.setSizeMacOSClassic(14);
    EXPECT_EQ(14.0, t.getSizeMacOSClassic());
    EXPECT_EQ(12.0, t.getSize());
    t.setStyle(3);
    EXPECT_EQ(3, t.getStyle());
    EXPECT_EQ(3, t.getStyleMacOSX());
    EXPECT_EQ(0, t.getStyleWinOS());
    t.setName(L"helvetica");
    EXPECT_EQ(L"helvetica", t.getNameMacOSX());
    EXPECT_EQ(L"arial", t.getNameWinOS());
    // The three styles now differ (4, 1 and 3), so an accessor that reads the wrong platform's
    // field is noticed.
    t.setStyleWinOS(4);
    t.setStyleMacOSClassic(1);
    EXPECT_EQ(4, t.getStyleWinOS());
    EXPECT_EQ(1, t.getStyleMacOSClassic());
    EXPECT_EQ(3, t.getStyle());
}

TEST(zkSettingsText, CopiesCarryEveryField)
{
    zkSettingsText t;
    t.setNameWinOS(L"courier");
    // 11.5 has an exact binary form, so comparing with EXPECT_EQ is sound, and its fraction would
    // expose a copy through an integer.
    t.setSizeWinOS(11.5);
    t.setNameMacOSClassic(L"monaco");
    t.setDoHyphenate(false);
    t.setMissingFontHandling(1);
    t.setEmbedPDFFontHandling(0);
    zkSettingsText const copy(t);
    EXPECT_EQ(L"courier", copy.getNameWinOS());
    EXPECT_EQ(11.5, copy.getSizeWinOS());
    EXPECT_EQ(L"monaco", copy.getNameMacOSClassic());
    EXPECT_FALSE(copy.getDoHyphenate());
    EXPECT_EQ(1, copy.getMissingFontHandling());
    EXPECT_EQ(0, copy.getEmbedPDFFontHandling());
    ASSERT_EQ(2u, copy.getFamilies().size());
    EXPECT_EQ("Arial", copy.getFamilies()[0].getStringSTL());
    zkSettingsText assigned;
    assigned = t;
    EXPECT_EQ(L"courier", assigned.getNameWinOS());
    // Changing the source after the assignment shows that the assigned object holds a name of its
    // own.
    t.setNameWinOS(L"times");
    EXPECT_EQ(L"courier", assigned.getNameWinOS());
}

TEST(zkSettingsText, DumpsGroupsWithoutTheFamilies)
{
    zkSettingsText t;
    // This name is not a default, so finding it below proves that the current field is written and
    // not just the constants.
    t.setName(L"optima");
    EXPECT_TRUE(t.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const text =
        t.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("zkSettingsText")) << text;
    // Ends in the first digit of the default size 10, which leaves the format of the remaining
    // digits open.
    EXPECT_NE(std::string::npos, text.find("kDefaultSizeWinOS:       1")) << text;
    EXPECT_NE(std::string::npos, text.find("kDefaultFontNameMacOSClassic[]")) << text;
    EXPECT_NE(std::string::npos, text.find("mDoHyphenate:          ")) << text;
    EXPECT_NE(std::string::npos, text.find("optima")) << text;
    // The second default family serves as the probe: it would appear if the dump wrote the list.
    EXPECT_EQ(std::string::npos, text.find("sans-serif")) << text;
}

} // namespace
