/*
 * Checks the settings that govern how an error message is shown: their defaults, copying from
 * another object, resetting through a null pointer, and the trace dump. valuesOf reads all getters
 * into one plain struct and expectValues compares it field by field, so each test states a
 * complete expected state. Two such states, the defaults and the drawing call's set-up, serve as
 * references for the tests.
 */
#include "zkErrorSettings.h"

#include "../exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Filled by position in braces, so the order here must match valuesOf and every initialiser below.
// Eight neighbouring bools would accept swapped values without a compile error.
struct Values {
    bool alert, code, description, location, addlInfo, parsingLocation, scriptPart, systemCode;
    short maxChars;
    std::wstring prefix, partPrefix, partPostfix;
};

Values valuesOf(zkErrorSettings const& s)
{
    return {s.getDoPlayAlertSound(), s.getDoShowErrorCode(), s.getDoShowDescription(),
            s.getDoShowLocation(), s.getDoShowAddlInfo(), s.getDoShowParsingErrorLocation(),
            s.getDoShowErrScriptPart(), s.getDoShowSystemErrorCode(),
            s.getMaxCharsOfErrScriptPart(), s.getMessagePrefix(), s.getErrPartPrefix(),
            s.getErrPartPostfix()};
}

// Compares field by field instead of as a whole, so a failure names the setting that differs.
void expectValues(zkErrorSettings const& s, Values const& v)
{
    Values const got = valuesOf(s);
    EXPECT_EQ(got.alert, v.alert);
    EXPECT_EQ(got.code, v.code);
    EXPECT_EQ(got.description, v.description);
    EXPECT_EQ(got.location, v.location);
    EXPECT_EQ(got.addlInfo, v.addlInfo);
    EXPECT_EQ(got.parsingLocation, v.parsingLocation);
    EXPECT_EQ(got.scriptPart, v.scriptPart);
    EXPECT_EQ(got.systemCode, v.systemCode);
    EXPECT_EQ(got.maxChars, v.maxChars);
    EXPECT_EQ(got.prefix, v.prefix);
    EXPECT_EQ(got.partPrefix, v.partPrefix);
    EXPECT_EQ(got.partPostfix, v.partPostfix);
}

Values const kDefaults = {true, false, true, false, false, true, false, false,
                          zkErrorSettings::kOneLine, L"", L"--->", L"<---"};

// What the drawing call sets up: location, additional information, script part and system
// code switched on in addition to the defaults.
Values const kDrawingCall = {true, false, true, true, true, true, true, true,
                             zkErrorSettings::kOneLine, L"", L"--->", L"<---"};

// Writes every setting, including those equal to the defaults, so the result does not depend on
// the state the object was in before.
void applyDrawingCallSetUp(zkErrorSettings& s)
{
    s.setDoPlayAlertSound(true);
    s.setDoShowErrorCode(false);
    s.setDoShowDescription(true);
    s.setDoShowLocation(true);
    s.setDoShowAddlInfo(true);
    s.setDoShowParsingErrorLocation(true);
    s.setDoShowErrScriptPart(true);
    s.setDoShowSystemErrorCode(true);
    s.setMaxCharsOfErrScriptPart(zkErrorSettings::kOneLine);
    s.setMessagePrefix(L"");
    s.setErrPartPrefix(L"--->");
    s.setErrPartPostfix(L"<---");
}

TEST(zkErrorSettings, Defaults)
{
    zkErrorSettings settings;
    expectValues(settings, kDefaults);
    zkErrorSettings fromNull(static_cast<zkErrorSettings const*>(nullptr));
    expectValues(fromNull, kDefaults);
}

TEST(zkErrorSettings, SetNullRestoresTheDefaults)
{
    zkErrorSettings settings;
    // Moves the object away from the defaults first, also in prefix and length, so that the reset
    // has something to undo.
    applyDrawingCallSetUp(settings);
    settings.setMessagePrefix(L"Chart: ");
    settings.setMaxCharsOfErrScriptPart(40);
    settings.set(nullptr);
    expectValues(settings, kDefaults);
}

TEST(zkErrorSettings, CopiesCarryEveryValue)
{
    zkErrorSettings source;
    applyDrawingCallSetUp(source);
    zkErrorSettings fromPointer(&source);
    expectValues(fromPointer, kDrawingCall);

    // These values differ from both reference states, so a copy that missed one of them and kept
    // its default would be noticed.
    source.setMessagePrefix(L"Chart: ");
    source.setErrPartPrefix(L">>");
    source.setErrPartPostfix(L"<<");
    source.setMaxCharsOfErrScriptPart(12);
    source.setDoPlayAlertSound(false);
    zkErrorSettings target;
    target.set(&source);
    expectValues(target, {false, false, true, true, true, true, true, true, 12, L"Chart: ", L">>",
                          L"<<"});
    // Copying an object onto itself must not clear its strings before they are read.
    target.set(&target);
    EXPECT_EQ(target.getMessagePrefix(), L"Chart: ");
}

TEST(zkErrorSettings, DumpListsEveryMemberWithAlignedLabels)
{
    zkErrorSettings settings;
    std::wstring const trace = captureTrace([&] { settings.dump(1, L"zkUserSettings"); });
    EXPECT_NE(trace.find(L"   zkUserSettings/zkErrorSettings\n"), std::wstring::npos);
    // Padding follows the longest label, so values start in the same column whatever the length of
    // type and name. The three leading spaces are the indent for level 1.
    EXPECT_NE(trace.find(L"   bool  doShowParsingErrorLocation: true\n"
                         L"   bool  doShowErrScriptPart:        false\n"),
              std::wstring::npos)
        << std::string(trace.begin(), trace.end());
    // The -1 in the last line is kOneLine, the default length, written as a plain number.
    EXPECT_NE(trace.find(L"   wstring errPartPrefix:            \"--->\"\n"
                         L"   wstring errPartPostfix:           \"<---\"\n"
                         L"   short maxCharsOfErrScriptPart:    -1\n"),
              std::wstring::npos);
}

} // namespace
