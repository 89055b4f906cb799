/*
 * Checks a font settings object that holds a name, size and style for each of three platforms plus
 * two flags. The object is read through its getters into a plain struct, which is compared field
 * by field with an expected struct, so one call covers the whole state. That comparison also ties
 * the platform-neutral getters to the Mac OS X values, so every test that uses it checks them too.
 * The remaining tests cover single setters, copying, the reset by a null pointer, and the text
 * written by the dump.
 */
#include "zkFontSettings.h"

#include "zkFont_OLD.h"
#include "zkPDFConstants.h"

#include "../exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Filled by position in braces throughout these tests, so the field order name, size, style must
// stay in step with each initializer.
struct Platform {
    std::wstring name;
    float size;
    short style;
};

struct FontValues {
    Platform winOS, macOSX, macOSClassic;
    short missingFont, embedPDFFont;
};

// Reads only through the per-platform getters; the neutral ones are left for expectValues to
// compare against this result.
FontValues valuesOf(zkFontSettings const& s)
{
    return {{s.getNameWinOS(), s.getSizeWinOS(), s.getStyleWinOS()},
            {s.getNameMacOSX(), s.getSizeMacOSX(), s.getStyleMacOSX()},
            {s.getNameMacOSClassic(), s.getSizeMacOSClassic(), s.getStyleMacOSClassic()},
            s.getMissingFontFlag(),
            s.getEmbedPDFFontFlag()};
}

// The checks do not stop the test, so one run reports all wrong fields, and the label tells which
// platform they belong to.
void expectPlatform(Platform const& got, Platform const& want, char const* which)
{
    EXPECT_EQ(got.name, want.name) << which;
    EXPECT_FLOAT_EQ(got.size, want.size) << which;
    EXPECT_EQ(got.style, want.style) << which;
}

void expectValues(zkFontSettings const& s, FontValues const& want)
{
    FontValues const got = valuesOf(s);
    expectPlatform(got.winOS, want.winOS, "Windows");
    expectPlatform(got.macOSX, want.macOSX, "Mac OS X");
    expectPlatform(got.macOSClassic, want.macOSClassic, "Mac OS classic");
    EXPECT_EQ(got.missingFont, want.missingFont);
    EXPECT_EQ(got.embedPDFFont, want.embedPDFFont);
    // The platform-neutral getters answer Mac OS X.
    EXPECT_EQ(s.getName(), got.macOSX.name);
    EXPECT_FLOAT_EQ(s.getSize(), got.macOSX.size);
    EXPECT_EQ(s.getStyle(), got.macOSX.style);
}

FontValues const kFontDefaults = {{L"arial", 10.0f, zkFont_OLD::kPlain},
                                  {L"geneva", 9.0f, zkFont_OLD::kPlain},
                                  {L"geneva", 9.0f, zkFont_OLD::kPlain},
                                  zkFont_OLD::kUseDefaults,
                                  short(zkGRAPH::zkPDFConstants::kFontEmbedAllButStandard)};

// What the drawing call sets up after creating the bundle.
void applyDrawingCallSetUp(zkFontSettings& s, std::wstring const& systemLanguage)
{
    s.setNameWinOS(L"Verdana");
    s.setSizeWinOS(10);
    s.setStyleWinOS(zkFont_OLD::kPlain);
    s.setNameMacOSX(L"Geneva");
    s.setSizeMacOSX(9);
    s.setStyleMacOSX(zkFont_OLD::kPlain);
    // Has to come after the Geneva call above, because the later setter wins. Only the Mac OS X
    // name changes; the classic name is set to Geneva in either case.
    if (systemLanguage == L"Japanese")
        s.setNameMacOSX(L"Osaka");
    s.setNameMacOSClassic(L"Geneva");
    s.setSizeMacOSClassic(9);
    s.setStyleMacOSClassic(zkFont_OLD::kPlain);
    s.setMissingFontFlag(zkFont_OLD::kUseDefaults);
    s.setEmbedPDFFontFlag(short(zkGRAPH::zkPDFConstants::kFontEmbedNone));
}

TEST(zkFontSettings, Defaults)
{
    expectValues(zkFontSettings(), kFontDefaults);
    // The cast selects the constructor that takes a pointer; a null pointer must give the same
    // state as the default constructor.
    expectValues(zkFontSettings(static_cast<zkFontSettings const*>(nullptr)), kFontDefaults);
}

TEST(zkFontSettings, NeutralSettersWriteAllThreePlatforms)
{
    zkFontSettings settings;
    settings.setName(L"Times");
    settings.setSize(12);
    settings.setStyle(zkFont_OLD::kBold | zkFont_OLD::kItalic);
    // Bold combined with italic must read back as 3 on each platform, while the two flags keep
    // their defaults.
    Platform const all = {L"Times", 12.0f, 3};
    expectValues(settings, {all, all, all, kFontDefaults.missingFont, kFontDefaults.embedPDFFont});
}

TEST(zkFontSettings, PlatformSettersTouchOnlyTheirPlatform)
{
    zkFontSettings settings;
    settings.setNameMacOSClassic(L"Chicago");
    settings.setSizeWinOS(-4.5f); // stored unchecked
    settings.setStyleMacOSX(zkFont_OLD::kUnderline);
    EXPECT_EQ(settings.getNameMacOSClassic(), L"Chicago");
    // The neutral getter reads Mac OS X, so the classic name Chicago must not show here.
    EXPECT_EQ(settings.getName(), L"geneva");
    EXPECT_FLOAT_EQ(settings.getSizeWinOS(), -4.5f);
    EXPECT_FLOAT_EQ(settings.getSize(), 9.0f);
    EXPECT_EQ(settings.getStyle(), zkFont_OLD::kUnderline);
    EXPECT_EQ(settings.getStyleWinOS(), zkFont_OLD::kPlain);
}

TEST(zkFontSettings, DrawingCallSetUpChoosesOsakaOnlyForJapaneseExactly)
{
    struct Case {
        wchar_t const* language;
        wchar_t const* macOSXName;
    };
    // The lower-case spelling must fall through to Geneva, which pins the comparison as
    // case-sensitive.
    Case const cases[] = {{L"Japanese", L"Osaka"}, {L"japanese", L"Geneva"}, {L"English", L"Geneva"}};
    for (Case const& c : cases) {
        zkFontSettings settings;
        applyDrawingCallSetUp(settings, c.language);
        EXPECT_EQ(settings.getName(), c.macOSXName);
        EXPECT_EQ(settings.getNameWinOS(), L"Verdana");
        EXPECT_EQ(settings.getEmbedPDFFontFlag(), zkGRAPH::zkPDFConstants::kFontEmbedNone);
    }
}

TEST(zkFontSettings, CopiesCarryEveryValueAndNullRestoresDefaults)
{
    zkFontSettings source;
    applyDrawingCallSetUp(source, L"Japanese");
    // The set-up leaves this flag at its default, so a copy that dropped it would go unnoticed
    // without a different value here.
    source.setMissingFontFlag(zkFont_OLD::kThrowError);
    FontValues const set = {{L"Verdana", 10.0f, 0}, {L"Osaka", 9.0f, 0}, {L"Geneva", 9.0f, 0},
                            zkFont_OLD::kThrowError, 0};
    expectValues(zkFontSettings(&source), set);
    zkFontSettings target;
    target.set(&source);
    expectValues(target, set);
    // Every value differs from a fresh object in at least one place by now, so the reset is a real
    // change: Osaka, for example, must turn back into geneva.
    target.set(nullptr);
    expectValues(target, kFontDefaults);
}

TEST(zkFontSettings, DumpListsEveryMember)
{
    zkFontSettings settings;
    std::wstring const trace = captureTrace([&] { settings.dump(2, L"zkUserSettings"); });
    EXPECT_NE(trace.find(L"zkUserSettings/zkFontSettings"), std::wstring::npos);
    EXPECT_NE(trace.find(L"wstring nameWinOS:         \"arial\"\n"), std::wstring::npos)
        << std::string(trace.begin(), trace.end());
    EXPECT_NE(trace.find(L"short   styleMacOSClassic: 0\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"short mMissingFontFlag:  0\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"short mEmbedPDFFontFlag: 2\n"), std::wstring::npos);
    // Without a closing newline the pattern accepts further digits after the 9, so the exact float
    // format stays open.
    EXPECT_NE(trace.find(L"float   sizeMacOSX:        9"), std::wstring::npos);
}

} // namespace
