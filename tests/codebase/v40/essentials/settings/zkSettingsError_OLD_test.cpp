/*
 * Checks three older settings classes, for error display, number formats and the front end, which
 * share a serialize method. Each test changes values through setters, copies the object and reads
 * the values back, then searches the serialized text for expected labels. The second argument of
 * serialize selects constants, members or both, and the third limits how deep the output goes.
 * Setters are expected to store unusual values as given.
 */
#include <gtest/gtest.h>

#include <string>

#include "zkSerialize.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFormatNumber_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"

using namespace zkGRAPH;

namespace {

// Gives the tests a std::string, which they can search with find and stream into a failure
// message.
std::string dumpOf(zkString_v3 const& text)
{
    return text.getStringSTL();
}

TEST(zkSettingsError_OLD, DefaultsAndSetters)
{
    zkSettingsError_OLD error;
    EXPECT_TRUE(error.getDoPlayAlertSound());
    EXPECT_TRUE(error.getDoShowInputErrorLocation());
    EXPECT_EQ(-1, error.getMaxCharsOfErrScriptPart());
    EXPECT_EQ("--->", error.getErrPartPrefix().getStringSTL());
    EXPECT_EQ("<---", error.getErrPartPostfix().getStringSTL());

    // Neither 0 nor -20 is turned back into the default of -1; the number is stored as it comes.
    error.setMaxCharsOfErrScriptPart(0);
    EXPECT_EQ(0, error.getMaxCharsOfErrScriptPart());
    error.setMaxCharsOfErrScriptPart(-20);
    EXPECT_EQ(-20, error.getMaxCharsOfErrScriptPart());
    error.setDoPlayAlertSound(false);
    error.setDoShowInputErrorLocation(false);
    error.setErrPartPrefix(zkString_v3(">>"));
    error.setErrPartPostfix(zkString_v3("<<"));
    zkSettingsError_OLD copy;
    copy = error;
    EXPECT_FALSE(copy.getDoPlayAlertSound());
    EXPECT_FALSE(copy.getDoShowInputErrorLocation());
    EXPECT_EQ(">>", copy.getErrPartPrefix().getStringSTL());
    EXPECT_EQ("<<", copy.getErrPartPostfix().getStringSTL());
    // The reference makes this an assignment of the object to itself, after which the stored -20
    // must still be there.
    zkSettingsError_OLD const& alias = copy;
    copy = alias;
    EXPECT_EQ(-20, copy.getMaxCharsOfErrScriptPart());
}

TEST(zkSettingsError_OLD, DumpSelectsConstantsOrMembers)
{
    zkSettingsError_OLD const error;
    // With a depth of 0 the result is empty, even though 3 asks for both constants and members.
    EXPECT_TRUE(error.serialize(zkSerialize::kTargetDebug, 3, 0, 4, zkString_v3("p")).isEmpty());
    // The value 2 selects the constants alone and 1, used further down, the members alone; each
    // search for an absent label proves that the other half was left out.
    std::string const constants = dumpOf(error.serialize(zkSerialize::kTargetDebug, 2, 1, 0, zkString_v3()));
    EXPECT_NE(std::string::npos, constants.find("kDefaultDoShowInputErrorLocation")) << constants;
    EXPECT_NE(std::string::npos, constants.find("--->")) << constants;
    EXPECT_EQ(std::string::npos, constants.find("mDoShowLocation")) << constants;
    std::string const members = dumpOf(error.serialize(zkSerialize::kTargetDebug, 1, 1, 0, zkString_v3()));
    EXPECT_NE(std::string::npos, members.find("mMaxCharsOfErrScriptPart: -1")) << members;
    EXPECT_NE(std::string::npos, members.find("mDoShowAddlInfo")) << members;
    EXPECT_EQ(std::string::npos, members.find("kOneLine")) << members;
}

TEST(zkSettingsFormatNumber_OLD, SettersKeepAnyValue)
{
    zkSettingsFormatNumber_OLD format;
    EXPECT_EQ(-1, format.getFieldWidth());
    format.setFieldWidth(-5);
    EXPECT_EQ(-5, format.getFieldWidth());
    // An empty decimal point is kept as an empty string; the setter does not fall back to the
    // default.
    format.setDecimalPointCharacter(zkString_v3(""));
    EXPECT_TRUE(format.getDecimalPointCharacter().isEmpty());
    format.setDefaultNumberFormat(zkString_v3("#,##0.00"));
    format.setFillCharacter(zkString_v3("0"));
    format.setThousandsSeparator(zkString_v3("'"));
    format.setThousandsGrouping(zkString_v3("4"));
    // Built after all setters have run, so the checks on it cover the setters and the copy
    // constructor at once.
    zkSettingsFormatNumber_OLD const copy(format);
    EXPECT_EQ(-5, copy.getFieldWidth());
    EXPECT_EQ("#,##0.00", copy.getDefaultNumberFormat().getStringSTL());
    EXPECT_EQ("0", copy.getFillCharacter().getStringSTL());
    EXPECT_EQ("'", copy.getThousandsSeparator().getStringSTL());
    EXPECT_EQ("4", copy.getThousandsGrouping().getStringSTL());

    std::string const text = dumpOf(copy.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()));
    EXPECT_NE(std::string::npos, text.find("kDefaultDecimalPointCharacter[]")) << text;
    EXPECT_NE(std::string::npos, text.find("mFieldWidth:            -5")) << text;
    EXPECT_NE(std::string::npos, text.find("#,##0.00")) << text;
}

TEST(zkSettingsFrontEnd_OLD, KeepsADirectoryAndWritesItBelowItself)
{
    zkSettingsFrontEnd_OLD frontEnd;
    EXPECT_FALSE(frontEnd.getParentDirectory().hasPath());
    frontEnd.setParentDirectory(zkFilePath(zkString_v3("Disk:Charts")));
    frontEnd.setLanguageID(zkSettingsFrontEnd_OLD::kLanguageIDGerman);
    zkSettingsFrontEnd_OLD const copy(frontEnd);
    EXPECT_EQ("Disk:Charts", copy.getParentDirectory().getPath().getStringSTL());
    // The German language id is expected to have the value 3, which is also the number the dump
    // prints for mLanguageID.
    EXPECT_EQ(3, copy.getLanguageID());

    EXPECT_TRUE(copy.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
    // A depth of 1 covers the object's own fields but not the directory nested in it, so the path
    // must be missing.
    std::string const top = dumpOf(copy.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()));
    EXPECT_NE(std::string::npos, top.find("mLanguageID: 3")) << top;
    EXPECT_NE(std::string::npos, top.find("kLanguageIDJapanese")) << top;
    EXPECT_EQ(std::string::npos, top.find("Disk:Charts")) << top;
    // A depth of -1 sets no such limit, and the path of the nested directory now appears in the
    // text.
    std::string const all = dumpOf(copy.serialize(zkSerialize::kTargetDebug, 3, -1, 0, zkString_v3()));
    EXPECT_NE(std::string::npos, all.find("Disk:Charts")) << all;
}

} // namespace
