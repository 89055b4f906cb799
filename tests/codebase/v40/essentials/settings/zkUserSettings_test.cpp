/*
 * Checks the bundle of user settings: who owns its five parts, what the copying calls take over,
 * how the output format is read, and how errors are recorded. Parts are created one after another
 * in the constructor, and RefuseAllocation makes one of these steps fail so that the partly built
 * bundle can be looked at. Getters hand out pointers to the bundle's own parts, and the part
 * setters copy into them. changeParts and expectPartDefaults work as a pair: one moves parts off
 * their defaults, the other checks that they are back.
 */
#include "zkUserSettings.h"

#include "zkError.h"
#include "zkErrorSettings.h"
#include "zkFontSettings.h"
#include "zkFormatSettings.h"
#include "zkImage_OLD.h"
#include "zkRenderingSettings.h"
#include "zkStyleSettings.h"

#include "../exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using zkGRAPH::zkString_v3;

// Refuses the allocation of one creation operation while it lives.
class RefuseAllocation {
public:
    // The lambda holds its own copy of the name, because the callback stays installed after this
    // constructor has returned.
    explicit RefuseAllocation(std::wstring operation)
    {
        zkUserSettings::setAllocationRefusal(
            [operation](std::wstring const& asked) { return asked == operation; });
    }
    // The refusal is a static setting of zkUserSettings, so without this it would go on to hit
    // bundles in later tests.
    ~RefuseAllocation() { zkUserSettings::setAllocationRefusal(nullptr); }
    // A copy would clear the refusal when destroyed, while the first object still counts on it.
    RefuseAllocation(RefuseAllocation const&) = delete;
    RefuseAllocation& operator=(RefuseAllocation const&) = delete;
};

// The members follow the order in which the parts are created, so a failed step shows as true
// values followed by false ones.
struct PartPresence {
    bool rendering, format, font, style, error;
};

PartPresence presenceOf(zkUserSettings const& s)
{
    return {s.getRenderingSettings() != nullptr, s.getFormatSettings() != nullptr,
            s.getFontSettings() != nullptr, s.getStyleSettings() != nullptr,
            s.getErrorSettings() != nullptr};
}

void expectPresence(zkUserSettings const& s, PartPresence const& want)
{
    PartPresence const got = presenceOf(s);
    EXPECT_EQ(got.rendering, want.rendering);
    EXPECT_EQ(got.format, want.format);
    EXPECT_EQ(got.font, want.font);
    EXPECT_EQ(got.style, want.style);
    EXPECT_EQ(got.error, want.error);
}

// A spot check per part that it holds its class defaults.
void expectPartDefaults(zkUserSettings const& s)
{
    // Dereferences the parts without a check, so the bundle must be complete.
    EXPECT_EQ(s.getRenderingSettings()->getAlphaInterpolation(), 2);
    EXPECT_FALSE(s.getFormatSettings()->isDateOrderDefined());
    EXPECT_EQ(s.getFormatSettings()->getFieldWidth(), -1);
    EXPECT_EQ(s.getFontSettings()->getName(), L"geneva");
    EXPECT_EQ(s.getStyleSettings()->getColorPaletteID(), 1);
    EXPECT_FALSE(s.getErrorSettings()->getDoShowLocation());
}

// Changes every part away from its defaults.
void changeParts(zkUserSettings& s)
{
    // The colour space of 5 and the field width of 8 matter to the copy tests: the parts' own set
    // does not carry them over.
    s.getRenderingSettings()->set(zkRenderingSettings::kSpeed);
    s.getRenderingSettings()->setColorSpaceType(5);
    s.getFormatSettings()->setDateOrderID(3);
    s.getFormatSettings()->setFieldWidth(8);
    s.getFontSettings()->setName(L"Osaka");
    s.getErrorSettings()->setDoShowLocation(true);
}

TEST(zkUserSettings, DefaultBundleIsComplete)
{
    zkUserSettings const settings;
    EXPECT_EQ(settings.getSystemLanguage(), L"English");
    EXPECT_EQ(settings.getLanguageID(), 0);
    EXPECT_TRUE(settings.getFileName().empty());
    EXPECT_TRUE(settings.getFilePath().empty());
    EXPECT_TRUE(settings.getOutputStreamsInfo().empty());
    EXPECT_EQ(settings.getCGIOutputFormat(), zkImage_OLD::kSVG);
    expectPresence(settings, {true, true, true, true, true});
    expectPartDefaults(settings);
    EXPECT_EQ(settings.getRenderingSettings()->getColorSpaceType(), 2);
    ASSERT_NE(settings.getError(), nullptr);
    EXPECT_FALSE(settings.isError());
}

TEST(zkUserSettings, DrawingCallFillsAndOverridesOnlyItsOwnBundle)
{
    zkUserSettings call;
    call.setFilePath(L"/Users/a/chart.fp7");
    call.setSystemLanguage(L"Japanese");
    call.setLanguageID(2);
    call.setOutputStreamsInfo({{0, 1}, {6, 1}});
    call.setCGISettings({{1, zkString_v3(L"pdf")}});
    ASSERT_FALSE(call.isError());
    call.getRenderingSettings()->setShapeAntialiasing(zkRenderingSettings::kOn);
    call.getFontSettings()->setNameWinOS(L"Verdana");
    // Reads back the language set above, so Osaka is chosen; getName then returns this Mac OS X
    // name and not the Windows one.
    call.getFontSettings()->setNameMacOSX(call.getSystemLanguage() == L"Japanese" ? L"Osaka"
                                                                                  : L"Geneva");
    call.getFontSettings()->setEmbedPDFFontFlag(0);
    call.getErrorSettings()->setDoShowLocation(true);

    EXPECT_EQ(call.getFontSettings()->getName(), L"Osaka");
    EXPECT_EQ(call.getFontSettings()->getEmbedPDFFontFlag(), 0);
    EXPECT_EQ(call.getCGIOutputFormat(), zkImage_OLD::kPDF);
    EXPECT_EQ(call.getOutputStreamsInfo().size(), 2u);

    // A bundle built on the spot for auxiliary objects sees the class defaults.
    zkUserSettings const auxiliary;
    // Built after the changes to call, so parts shared between bundles would show here.
    expectPartDefaults(auxiliary);
    EXPECT_EQ(auxiliary.getFontSettings()->getEmbedPDFFontFlag(), 2);
}

TEST(zkUserSettings, PartsAreHandedOutThemselves)
{
    zkUserSettings settings;
    zkFormatSettings* format = settings.getFormatSettings();
    format->setDateOrderID(3);
    // The same pointer comes back, so a change made through it lasts and no setter call is needed.
    EXPECT_EQ(settings.getFormatSettings(), format);
    EXPECT_EQ(settings.getFormatSettings()->getDateOrderID(), 3);
}

TEST(zkUserSettings, PartSettersCopyIntoTheOwnPart)
{
    zkUserSettings settings;
    zkFontSettings* const ownFont = settings.getFontSettings();
    {
        // This font is gone after the block, so a stored pointer would dangle when the name is
        // read below.
        zkFontSettings font;
        font.setName(L"Times");
        settings.setFontSettings(&font);
    }
    EXPECT_EQ(settings.getFontSettings(), ownFont);
    EXPECT_EQ(settings.getFontSettings()->getName(), L"Times");
    // Null puts the part back to its defaults; it does not remove it.
    settings.setFontSettings(nullptr);
    EXPECT_EQ(settings.getFontSettings()->getName(), L"geneva");

    zkRenderingSettings rendering(zkRenderingSettings::kSpeed);
    settings.setRenderingSettings(&rendering);
    EXPECT_EQ(settings.getRenderingSettings()->getPixelInterpolation(), 0);
    zkErrorSettings errors;
    errors.setMessagePrefix(L"Chart: ");
    settings.setErrorSettings(&errors);
    EXPECT_EQ(settings.getErrorSettings()->getMessagePrefix(), L"Chart: ");
}

class zkUserSettingsCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Target and source differ in path, language, format and streams, so it is visible which
        // of them a copy takes over.
        mTarget.setFileName(L"chart.fp7");
        mTarget.setFilePath(L"/Users/a/chart.fp7");
        mTarget.setSystemLanguage(L"German");
        mTarget.setLanguageID(2);
        mTarget.setCGISettings({{1, zkString_v3(L"png")}});
        mTarget.setOutputStreamsInfo({{0, 1}});
        mTarget.setError(zkError::kSyntaxError);

        mOther.setFilePath(L"/other");
        mOther.setSystemLanguage(L"Japanese");
        mOther.setLanguageID(3);
        mOther.setCGISettings({{1, zkString_v3(L"pdf")}});
        mOther.setOutputStreamsInfo({{6, 1}, {7, 0}});
        changeParts(mOther);
    }

    void expectTargetKept()
    {
        EXPECT_EQ(mTarget.getFileName(), L"chart.fp7");
        EXPECT_EQ(mTarget.getFilePath(), L"/Users/a/chart.fp7");
        EXPECT_EQ(mTarget.getSystemLanguage(), L"German");
        EXPECT_EQ(mTarget.getLanguageID(), 2);
        EXPECT_EQ(mTarget.getCGIOutputFormat(), zkImage_OLD::kPNG);
        EXPECT_EQ(mTarget.getError()->getErrorCode(), zkError::kSyntaxError);
    }

    zkUserSettings mTarget;
    zkUserSettings mOther;
};

TEST_F(zkUserSettingsCopy, SetCopiesStreamsAndPartsOnly)
{
    // Names, language, CGI settings and the error record stay with the target; the streams and the
    // contents of the parts come over.
    mTarget.set(&mOther);
    expectTargetKept();
    EXPECT_EQ(mTarget.getOutputStreamsInfo(), mOther.getOutputStreamsInfo());
    // Each part copies what its own set copies: the colour space and the field width stay.
    EXPECT_EQ(mTarget.getRenderingSettings()->getPixelInterpolation(), 0);
    EXPECT_EQ(mTarget.getRenderingSettings()->getColorSpaceType(), 2);
    EXPECT_EQ(mTarget.getFormatSettings()->getDateOrderID(), 3);
    EXPECT_EQ(mTarget.getFormatSettings()->getFieldWidth(), -1);
    EXPECT_EQ(mTarget.getFontSettings()->getName(), L"Osaka");
    EXPECT_TRUE(mTarget.getErrorSettings()->getDoShowLocation());
}

TEST_F(zkUserSettingsCopy, SetNullAndSetDefaultsResetOnlyTheParts)
{
    changeParts(mTarget);
    mTarget.set(nullptr);
    expectTargetKept();
    EXPECT_EQ(mTarget.getOutputStreamsInfo(), (std::map<long, long>{{0, 1}}));
    expectPartDefaults(mTarget);
    // Resetting the rendering part never touches its colour space.
    EXPECT_EQ(mTarget.getRenderingSettings()->getColorSpaceType(), 5);

    changeParts(mTarget);
    mTarget.setDefaults();
    expectTargetKept();
    EXPECT_EQ(mTarget.getOutputStreamsInfo(), (std::map<long, long>{{0, 1}}));
    EXPECT_EQ(mTarget.getFormatSettings()->getDateOrderID(), 2);
    EXPECT_EQ(mTarget.getFontSettings()->getName(), L"geneva");
}

TEST_F(zkUserSettingsCopy, SetItselfAndOwnMapChangeNothing)
{
    changeParts(mTarget);
    // Source and target are one object, so clearing the target before reading the source would
    // lose the data.
    mTarget.set(&mTarget);
    mTarget.setOutputStreamsInfo(mTarget.getOutputStreamsInfo());
    expectTargetKept();
    EXPECT_EQ(mTarget.getOutputStreamsInfo(), (std::map<long, long>{{0, 1}}));
    EXPECT_EQ(mTarget.getFontSettings()->getName(), L"Osaka");
}

TEST(zkUserSettings, CGIOutputFormat)
{
    struct Case {
        std::map<long, zkString_v3> cgi;
        short format;
    };
    // Entry 1 alone decides. Outer white space and letter case are ignored, so a tab, PDF and a
    // line break still give PDF, but an inner blank or a trailing dot does not match, and what
    // does not match gives SVG.
    Case const cases[] = {
        {{}, zkImage_OLD::kSVG},
        {{{2, zkString_v3(L"pdf")}}, zkImage_OLD::kSVG},
        {{{1, zkString_v3(L" Pdf ")}}, zkImage_OLD::kPDF},
        {{{1, zkString_v3(L"\tPDF\n")}}, zkImage_OLD::kPDF},
        {{{1, zkString_v3(L"PNG")}}, zkImage_OLD::kPNG},
        {{{1, zkString_v3(L"jpg")}}, zkImage_OLD::kSVG},
        {{{1, zkString_v3(L"")}}, zkImage_OLD::kSVG},
        {{{1, zkString_v3(L"p df")}}, zkImage_OLD::kSVG},
        {{{1, zkString_v3(L"pdf.")}}, zkImage_OLD::kSVG},
    };
    for (Case const& c : cases) {
        zkUserSettings settings;
        settings.setCGISettings(c.cgi);
        // The at call throws for a missing key, so the count is checked first; the text is just
        // for the failure message.
        std::wstring const shown = c.cgi.count(1) ? c.cgi.at(1).getWStringSTL() : L"(none)";
        EXPECT_EQ(settings.getCGIOutputFormat(), c.format) << std::string(shown.begin(), shown.end());
    }
}

TEST(zkUserSettings, SetErrorOverloadsReachTheRecord)
{
    struct Case {
        std::function<void(zkUserSettings&)> set;
        short code;
    };
    // The rows take the overloads of setError in turn. A literal such as -108 is an int, so the
    // cast is what passes a short; getErrorCode still returns the first argument.
    Case const cases[] = {
        {[](zkUserSettings& s) { s.setError(zkError::kValueError); }, zkError::kValueError},
        {[](zkUserSettings& s) { s.setError(zkError::kOutOfRange, L"here"); }, zkError::kOutOfRange},
        {[](zkUserSettings& s) { s.setError(zkError::kOutOfRange, L"here", L"more"); },
         zkError::kOutOfRange},
        {[](zkUserSettings& s) { s.setError(zkError::kQuickDrawError, short(-108)); },
         zkError::kQuickDrawError},
        {[](zkUserSettings& s) { s.setError(zkError::kQuickDrawError, short(-108), L"x"); },
         zkError::kQuickDrawError},
        {[](zkUserSettings& s) { s.setError(zkError::kQuickDrawError, short(-1), L"x", L"y"); },
         zkError::kQuickDrawError},
        {[](zkUserSettings& s) {
             zkError other;
             other.set(zkError::kFileNotFound);
             // The local record ends with this lambda, before the code is read, so its contents
             // must have been copied.
             s.setError(&other);
         },
         zkError::kFileNotFound},
    };
    for (Case const& c : cases) {
        zkUserSettings settings;
        c.set(settings);
        EXPECT_TRUE(settings.isError());
        EXPECT_EQ(settings.getError()->getErrorCode(), c.code);
        settings.resetError();
        EXPECT_FALSE(settings.isError());
    }
    zkUserSettings settings;
    settings.setError(zkError::kOutOfRange, L"zkX/op/1");
    EXPECT_NE(settings.getError()->getErrorMessage(1, L"14").find(L"zkX/op/1"), std::wstring::npos);
}

TEST(zkUserSettings, OutOfMemoryWhileCreatingAPartIsRecordedWithItsLocation)
{
    struct Case {
        wchar_t const* operation;
        PartPresence presence;
    };
    // Creation stops at the first refusal: when the font step fails, rendering and format exist,
    // while style and error are missing along with it.
    Case const cases[] = {
        {L"createRenderingSettings", {false, false, false, false, false}},
        {L"createFormatSettings", {true, false, false, false, false}},
        {L"createFontSettings", {true, true, false, false, false}},
        {L"createStyleSettings", {true, true, true, false, false}},
        {L"createErrorSettings", {true, true, true, true, false}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.operation, c.operation + std::wcslen(c.operation)));
        RefuseAllocation const refuse(c.operation);
        zkUserSettings settings;
        expectPresence(settings, c.presence);
        EXPECT_TRUE(settings.isError());
        ASSERT_NE(settings.getError(), nullptr);
        EXPECT_EQ(settings.getError()->getErrorCode(), zkError::kOutOfMemory);
        // For the font step this is zkUserSettings/createFontSettings/1, expected on a line of its
        // own in the message.
        std::wstring const location = std::wstring(L"zkUserSettings/") + c.operation + L"/1";
        EXPECT_NE(settings.getError()->getErrorMessage(1, L"14").find(L"\n" + location + L"\n"),
                  std::wstring::npos)
            << std::string(location.begin(), location.end());
        // The bundle stays usable with parts missing.
        settings.setDefaults();
        settings.set(nullptr);
        // The refusal is still in force, so this bundle lacks the same parts. Its error part is
        // null in all five rows, which makes the setter call below a test with null on both sides.
        zkUserSettings const complete;
        settings.set(&complete);
        settings.setErrorSettings(complete.getErrorSettings());
        EXPECT_TRUE(captureTrace([&] { settings.dump(-1, L""); }).find(L"zkUserSettings") !=
                    std::wstring::npos);
    }
}

TEST(zkUserSettings, OutOfMemoryForTheErrorRecordLeavesNoParts)
{
    // The record comes before the parts, because a failed part needs a place to be recorded;
    // without the record none of the parts exists.
    RefuseAllocation const refuse(L"createError");
    zkUserSettings settings;
    EXPECT_EQ(settings.getError(), nullptr);
    // A missing record itself counts as an error, and resetError cannot clear it.
    EXPECT_TRUE(settings.isError());
    expectPresence(settings, {false, false, false, false, false});
    settings.setError(zkError::kValueError); // nowhere to record: no effect, no crash
    settings.resetError();
    EXPECT_TRUE(settings.isError());
}

TEST(zkUserSettings, DumpWritesLanguageAndPassesTheLevelDown)
{
    zkUserSettings settings;
    settings.setLanguageID(2);
    EXPECT_TRUE(captureTrace([&] { settings.dump(0, L"root"); }).empty());

    std::wstring const one = captureTrace([&] { settings.dump(1, L"root"); });
    EXPECT_NE(one.find(L"root/zkUserSettings\n"), std::wstring::npos);
    EXPECT_NE(one.find(L"short languageID: 2\n"), std::wstring::npos);
    // A nested path such as zkUserSettings/zkFontSettings would mean that level 1 already reached
    // the parts.
    EXPECT_EQ(one.find(L"zkUserSettings/zk"), std::wstring::npos);

    std::wstring const two = captureTrace([&] { settings.dump(2, L"root"); });
    std::size_t previous = 0;
    for (wchar_t const* part : {L"root/zkUserSettings/zkRenderingSettings",
                                L"root/zkUserSettings/zkFormatSettings",
                                L"root/zkUserSettings/zkFontSettings",
                                L"root/zkUserSettings/zkStyleSettings",
                                L"root/zkUserSettings/zkErrorSettings"}) {
        // Starts at the previous hit, so a part written out of order is not found.
        std::size_t const at = two.find(part, previous);
        EXPECT_NE(at, std::wstring::npos) << std::string(part, part + std::wcslen(part));
        // After a miss the old position stays, as starting from npos would make the later searches
        // fail too.
        previous = at == std::wstring::npos ? previous : at;
    }
}

} // namespace
