/*
 * Checks font names, sizes, styles, metrics and error reporting, first against a fake service with
 * exact numbers and then against the platform's own. The fixture zkFont_OLD_Fake installs the fake
 * for each of its tests, while the zkFont_OLD_Platform tests run on the platform service or on a
 * fresh one installed for a scope, and skip the measuring where needed families are missing. The
 * last groups compare answers from a service that has already resolved a font or family with those
 * from one that had resolved nothing.
 */
#include "zkFont_OLD.h"

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkError.h"
#include "zkFakeFontService.h"
#include "zkFontServiceText_OLD.h"
#include "zkFontSettings.h"
#include "zkPDFConstants.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>
#include <string>

namespace {

// Cuts each character down to a char, which is good enough for failure messages but not for
// comparing names beyond ASCII.
std::string narrow(const std::wstring& s) { return std::string(s.begin(), s.end()); }

class zkFont_OLD_Fake : public ::testing::Test {
protected:
    zkFakeFontService mFonts;
};

TEST_F(zkFont_OLD_Fake, NamesAreNormalisedAndMissingOnesTakeTheDefault)
{
    struct Case {
        std::wstring given;
        std::wstring stored;
    };
    Case const cases[] = {
        {L"New  York ", L"new york"},
        {L"HELVETICA", L"helvetica"},
        {L"geneva\t\t", L"geneva"},
        {L" times", L"times"},          // white space at both ends is dropped
        {L"", L"applfont"},
        {L"No Such Family", L"applfont"},
        {L"SystemFont", L"systemfont"},
        {L"Z\u00fcrich", L"z\u00fcrich"}, // looked up as UTF-8, not as low bytes
        {L"\u4e74imes", L"applfont"},     // its low bytes would spell "times"
    };
    for (Case const& c : cases) {
        // Starting from another valid name shows that applfont is really chosen for a missing
        // family, not left over from construction.
        zkFont_OLD font(L"times", 12.0f, 0);
        font.setName(c.given);
        EXPECT_EQ(font.getName(), c.stored) << narrow(c.given);
        EXPECT_FALSE(font.isError()) << narrow(c.given);
    }
}

TEST_F(zkFont_OLD_Fake, IdIsLookedUpCapitalised)
{
    // The runs of blanks collapse to "new york", which is then asked for as "New York" and has the
    // id 14.
    zkFont_OLD font(L"new   york", 12.0f, 0);
    EXPECT_EQ(font.getATSUFontID(), 14u);
    EXPECT_EQ(mFonts.mLastLookup, "New York");
    // applfont is not in the fake's table, so the lookup falls back to the application family
    // Helvetica, id 11.
    zkFont_OLD appl(L"applfont", 12.0f, 0);
    EXPECT_EQ(appl.getATSUFontID(), 11u);
}

TEST_F(zkFont_OLD_Fake, MissingFamilyWithThrowErrorRecords1020AndKeepsName)
{
    zkFont_OLD font(L"times", 12.0f, 0);
    // With this flag a missing family is an error; without it the font would quietly take its
    // default name.
    font.setMissingFontFlag(zkFont_OLD::kThrowError);
    font.setName(L"No Such Family");
    EXPECT_EQ(font.getError()->getErrorCode(), zkError::kInvalidFontName);
    EXPECT_EQ(font.getName(), L"times");
    // Cleared so that the next check sees the error of setDefaultName and not the one recorded by
    // setName.
    font.resetError();
    font.setDefaultName(L"Nope");
    EXPECT_EQ(font.getError()->getErrorCode(), zkError::kInvalidFontName);
    // A refused default name leaves the old one in place, just as a refused name does.
    EXPECT_EQ(font.getDefaultName(), L"applfont");
}

TEST_F(zkFont_OLD_Fake, ConstructorPassesMissingFamilyUp)
{
    zkFontSettings settings;
    // The settings accept the unknown family without complaint; it is the font built from them
    // that checks the name.
    settings.setMissingFontFlag(zkFont_OLD::kThrowError);
    settings.setName(L"No Such Family");
    zkError recorded;
    try {
        zkFont_OLD font(&settings);
        FAIL() << "a missing family must fail the constructor";
    } catch (const std::bad_alloc& failure) {
        zkConstructionFailure_OLD::record(failure, recorded, L"creator/createFont/2");
    }
    EXPECT_EQ(recorded.getErrorCode(), zkError::kInvalidFontName);
}

TEST_F(zkFont_OLD_Fake, SizesAndStyles)
{
    // Size 0 gives the default of 10. Style 3 is bold 1 plus italic 2.
    zkFont_OLD font(L"times", 0.0f, 3);
    EXPECT_FLOAT_EQ(font.getSize(), 10.0f);
    EXPECT_TRUE(font.isBold());
    EXPECT_TRUE(font.isItalic());
    EXPECT_FALSE(font.isUnderline());
    font.setSize(-4.0f);
    EXPECT_FLOAT_EQ(font.getSize(), 10.0f);
    // Treated as a value of its own, not as a bit pattern: with -1 read as bits, all styles would
    // be on. Here none is, not even plain.
    font.setStyle(-1);
    EXPECT_FALSE(font.isBold() || font.isItalic() || font.isUnderline() || font.isPlain());
    font.setStyle(4);
    EXPECT_TRUE(font.isUnderline());
}

TEST_F(zkFont_OLD_Fake, MetricsComeFromTheService)
{
    zkFont_OLD font(L"times", 10.0f, 0);
    EXPECT_FLOAT_EQ(font.getAscent(), 8.0f);
    EXPECT_FLOAT_EQ(font.getDescent(), 2.0f);
    EXPECT_FLOAT_EQ(font.getLeading(), 1.0f);
    // String height is ascent plus descent, 8 + 2; the line height adds the leading of 1.
    EXPECT_FLOAT_EQ(font.getStringHeight(), 10.0f);
    EXPECT_FLOAT_EQ(font.getLineHeight(), 11.0f);
}

TEST_F(zkFont_OLD_Fake, WidthsAreWholePointsAndDimensionsCountLines)
{
    zkFont_OLD font(L"times", 10.0f, 0);
    struct Case {
        std::wstring text;
        float width;
        long lines;
        float height;
    };
    // The width is that of the widest line, so "ab\rabc" gives 17 and not 11. Leading is counted
    // between lines, not after the last one, and an empty text has no lines at all.
    Case const cases[] = {
        {L"", 0.0f, 0, 0.0f},
        {L"a", 6.0f, 1, 10.0f},             // 5.5 rounds half up
        {L"ab", 11.0f, 1, 10.0f},
        {L"abc", 17.0f, 1, 10.0f},          // 16.5
        {L"ab\rabc", 17.0f, 2, 21.0f},      // 2 x 10 + 1 leading
        {L"a\r", 6.0f, 2, 21.0f},           // trailing break: empty last line
        {L"\U0001F600", 11.0f, 1, 10.0f},   // a surrogate pair is two units
    };
    for (Case const& c : cases) {
        // Values that no case expects, so a dimension left unwritten for the empty text would
        // show.
        float dimension[2] = {-9.0f, -9.0f};
        EXPECT_EQ(font.getDimension(c.text, dimension), c.lines) << c.lines;
        EXPECT_FLOAT_EQ(dimension[0], c.width) << c.lines;
        EXPECT_FLOAT_EQ(dimension[1], c.height) << c.lines;
        // getWidth is compared for single lines only, since the width of a case with breaks is
        // that of its widest line.
        if (c.lines <= 1) {
            EXPECT_FLOAT_EQ(font.getWidth(c.text), c.width);
        }
        EXPECT_FLOAT_EQ(font.getHeight(c.text), c.height);
    }
    EXPECT_FLOAT_EQ(font.getWidth(L'a'), 6.0f);
    EXPECT_FALSE(font.isError());
}

TEST_F(zkFont_OLD_Fake, NoFontIdGivesMinusOneAndATSUError)
{
    // With an empty application family the fallback finds no id, so the lookup gives 0 and no
    // style can be made.
    mFonts.setApplicationFamily("");
    zkFont_OLD font(L"applfont", 10.0f, 0);
    // -1 marks the failure in the result, since 0 is the proper width of an empty text; the reason
    // is in the font's error.
    EXPECT_FLOAT_EQ(font.getWidth(L"abc"), -1.0f);
    EXPECT_EQ(font.getError()->getErrorCode(), zkError::kATSUError);
}

TEST_F(zkFont_OLD_Fake, InstalledServiceIsUsedUntilItGoes)
{
    EXPECT_EQ(zkFontService_OLD::getService(), &mFonts);
    {
        // Its constructor takes over from mFonts, and leaving the block hands the service back.
        zkFakeFontService inner;
        EXPECT_EQ(zkFontService_OLD::getService(), &inner);
    }
    EXPECT_EQ(zkFontService_OLD::getService(), &mFonts);
}

TEST_F(zkFont_OLD_Fake, StyleBitsReachTheService)
{
    zkFont_OLD font(L"times", 10.0f, 1 | 2 | 32);
    std::unique_ptr<zkFontService_OLD::Style> style;
    EXPECT_EQ(font.setUpATSUStyle(nullptr, &style), 0);
    ASSERT_NE(style, nullptr);
    // Bold 1, italic 2 and the bit 32 arrive together as 35; none is dropped or translated on the
    // way.
    EXPECT_EQ(mFonts.mLastBits, 1 | 2 | 32);
    long bounds[4];
    // A null text is refused by the service, and its error code comes back unchanged.
    EXPECT_EQ(font.measureUnicodeString(nullptr, 0, 0, 0, style.get(), bounds, nullptr),
              zkFontService_OLD::kParamErr);
}

TEST_F(zkFont_OLD_Fake, CopiesDefaultsAndEmbedding)
{
    zkFont_OLD font(L"times", 14.0f, 1);
    // The embedding default depends on the way the font is made: this constructor gives
    // kFontEmbedAllButStandard, whereas set() with null below gives kFontEmbedNone.
    EXPECT_EQ(font.getEmbedPDFFontFlag(), zkGRAPH::zkPDFConstants::kFontEmbedAllButStandard);
    // Measured before copying, so the copy is taken from a font that has already been used.
    font.getAscent();
    zkFont_OLD const copy(&font);
    EXPECT_EQ(copy.getName(), L"times");
    EXPECT_FLOAT_EQ(copy.getSize(), 14.0f);
    EXPECT_EQ(copy.getStyle(), 1);
    font.set(static_cast<const zkFont_OLD*>(nullptr));
    EXPECT_EQ(font.getName(), L"applfont");
    EXPECT_FLOAT_EQ(font.getSize(), 10.0f);
    EXPECT_EQ(font.getEmbedPDFFontFlag(), zkGRAPH::zkPDFConstants::kFontEmbedNone);
    EXPECT_EQ(font.getMissingFontFlag(), zkFont_OLD::kUseDefaults);
}

TEST_F(zkFont_OLD_Fake, CopiesKeepTheirNamesWhenTheOriginalChangesOrGoes)
{
    auto original = std::make_unique<zkFont_OLD>(L"times", 12.0f, 0);
    original->setDefaultName(L"Geneva");
    zkFont_OLD copy(original.get());
    // Held across the changes below: neither renaming or destroying the original nor renaming the
    // copy may alter this text.
    const std::wstring& name = copy.getName();
    original->setName(L"Helvetica");
    original->setDefaultName(L"New York");
    EXPECT_EQ(original->getName(), L"helvetica");
    // From here on the copy has to stand on its own.
    original.reset();
    EXPECT_EQ(name, L"times");
    EXPECT_EQ(copy.getName(), L"times");
    EXPECT_EQ(copy.getDefaultName(), L"geneva");
    // A name handed out stays the text it was when its font takes another.
    copy.setName(L"No Such Family");
    EXPECT_EQ(name, L"times");
    // The fallback is the copy's own default, taken over as geneva before the original switched
    // its default to New York.
    EXPECT_EQ(copy.getName(), L"geneva");
}

TEST_F(zkFont_OLD_Fake, AssignReadsNameSizeStyleWithSettingDefaults)
{
    zkUserSettings settings;
    settings.getFontSettings()->setName(L"Geneva");
    settings.getFontSettings()->setSize(9.0f);
    zkAssign statement(&settings, 0);
    statement.addString(L"Times");
    // A void argument keeps its position but gives no value, so the size comes from the settings,
    // 9, while name and style come from the statement.
    statement.addVoid();
    statement.addShort(2);
    zkFont_OLD font(&statement);
    EXPECT_EQ(font.getName(), L"times");
    EXPECT_FLOAT_EQ(font.getSize(), 9.0f);
    EXPECT_EQ(font.getStyle(), 2);
    // Building the font leaves the statement's argument offset at 0.
    EXPECT_EQ(statement.getArgumentOffset(), 0);
}

TEST(zkFont_OLD, UTF16ConversionPairsAndReplacesSurrogates)
{
    EXPECT_EQ(zkFont_OLD::toUTF16(L"A\u00e9"), u"A\u00e9");
    // A code point above 0xFFFF becomes a surrogate pair. These literals need a wchar_t that can
    // hold 0x1F600 in one unit.
    EXPECT_EQ(zkFont_OLD::toUTF16(std::wstring(1, wchar_t(0x1F600))), u"\U0001F600");
    // A lone surrogate is no character and turns into the replacement character, as does 0x110000,
    // one past the last code point 0x10FFFF.
    EXPECT_EQ(zkFont_OLD::toUTF16(std::wstring(1, wchar_t(0xD800))), u"\uFFFD");
    EXPECT_EQ(zkFont_OLD::toUTF16(std::wstring(1, wchar_t(0x110000))), u"\uFFFD");
}

// The platform's service, for plausibility rather than exact numbers.
TEST(zkFont_OLD_Platform, MeasuresInstalledFamilies)
{
    // No fake may still be installed here; the exact type matters because getTextStyle below
    // belongs to the platform's service.
    ASSERT_EQ(dynamic_cast<const zkFontServiceText_OLD*>(zkFontService_OLD::getService()) !=
                  nullptr,
              true);
    EXPECT_FALSE(zkFont_OLD::isAvailable(L"No Such Family Anywhere"));
    if (!zkFont_OLD::isAvailable(L"Helvetica"))
        GTEST_SKIP() << "no stand-in for Helvetica installed";
    zkFont_OLD font(L"Helvetica", 12.0f, 0);
    EXPECT_EQ(font.getName(), L"helvetica");
    EXPECT_NE(font.getATSUFontID(), 0u);
    EXPECT_GT(font.getAscent(), 6.0f);
    EXPECT_LT(font.getAscent(), 16.0f);
    EXPECT_GT(font.getDescent(), 0.0f);
    float const hello = font.getWidth(L"Hello");
    // Widths are whole points on the platform too, as with the fake.
    EXPECT_EQ(hello, std::floor(hello));
    EXPECT_GT(hello, 15.0f);
    EXPECT_LT(hello, 45.0f);
    // Four letters each, so the difference comes from real glyph widths; a fixed advance per
    // character would make them equal.
    EXPECT_GT(font.getWidth(L"WWWW"), font.getWidth(L"iiii"));
    std::unique_ptr<zkFontService_OLD::Style> style;
    ASSERT_EQ(font.setUpATSUStyle(nullptr, &style), 0);
    EXPECT_NE(zkFontServiceText_OLD::getTextStyle(style.get()), nullptr);
    zkFont_OLD bold(L"Helvetica", 12.0f, zkFont_OLD::kBold);
    // Not strictly greater, since rounding to whole points may hide a small difference.
    EXPECT_GE(bold.getWidth(L"Hello"), hello);
    zkFont_OLD unknown(L"No Such Family Anywhere", 12.0f, 0);
    EXPECT_EQ(unknown.getName(), L"applfont");
    EXPECT_GT(unknown.getWidth(L"Hello"), 0.0f);
    EXPECT_FALSE(font.isError());
}

// An unknown family takes the application family's id, as the lookup by family number did;
// null texts and styles are parameter errors.
TEST(zkFont_OLD_Platform, UnknownFamiliesFallBackToTheApplicationFamily)
{
    // Asked directly and not installed, so this test leaves the current service alone.
    zkFontServiceText_OLD const service;
    std::string const application = service.applicationFamily();
    if (application.empty() || service.lookupFontId(application) == 0)
        GTEST_SKIP() << "no application family installed";
    EXPECT_EQ(service.lookupFontId("No Such Family Anywhere"), service.lookupFontId(application));
    EXPECT_TRUE(service.familyExists(service.systemFamily()));
    zkFontService_OLD::LineBounds bounds;
    char16_t const text[] = u"abc";
    EXPECT_EQ(service.measureLine(nullptr, text, 0, 3, 3, bounds), zkFontService_OLD::kParamErr);
    std::unique_ptr<zkFontService_OLD::Style> style;
    ASSERT_EQ(service.createStyle(service.lookupFontId(application), 12.0f, nullptr, 0, style),
              zkFontService_OLD::kNoErr);
    EXPECT_EQ(service.measureLine(style.get(), nullptr, 0, 3, 3, bounds),
              zkFontService_OLD::kParamErr);
    // The same call with both style and text succeeds, which shows that the refusals above came
    // from the null arguments.
    EXPECT_EQ(service.measureLine(style.get(), text, 0, 3, 3, bounds), zkFontService_OLD::kNoErr);
    EXPECT_GT(bounds.right, 0);
    // Vertical bounds are relative to the baseline and grow downwards, so the top of the letters
    // is negative.
    EXPECT_LT(bounds.top, 0);
}

} // namespace

namespace {

// Installs a service of its own, which has resolved nothing yet, for the life of the object.
class FreshTextService {
public:
    // mService is declared before mPrevious, so it is complete when its address is installed. The
    // destructor body restores the former service before mService itself is destroyed.
    FreshTextService() : mPrevious(zkFontService_OLD::setService(&mService)) {}
    ~FreshTextService() { zkFontService_OLD::setService(mPrevious); }
    // A copy would restore the former service a second time, and while its original was still in
    // use.
    FreshTextService(const FreshTextService&) = delete;
    FreshTextService& operator=(const FreshTextService&) = delete;

private:
    zkFontServiceText_OLD mService;
    const zkFontService_OLD* mPrevious;
};

// The numbers a font answers with, gathered so that two fonts can be compared as a whole.
struct Measured {
    std::uint32_t id;
    float ascent, descent, leading, lineHeight;
    float widths[3];
    float dimension[2];
};

Measured measure(zkFont_OLD& font)
{
    Measured m{};
    m.ascent = font.getAscent();
    m.descent = font.getDescent();
    m.leading = font.getLeading();
    m.lineHeight = font.getLineHeight();
    m.id = font.getATSUFontID();
    m.widths[0] = font.getWidth(L"Hello");
    m.widths[1] = font.getWidth(L"AVA 12.5");
    m.widths[2] = font.getWidth(L"\u00e9t\u00e9");
    // The break gives two lines, so the height includes a leading as well.
    font.getDimension(L"Sales\r2026 total", m.dimension);
    return m;
}

// Compares floats with plain equality on purpose: a kept answer has to be the very number measured
// first, not one close to it.
void expectSame(const Measured& a, const Measured& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.ascent, b.ascent);
    EXPECT_EQ(a.descent, b.descent);
    EXPECT_EQ(a.leading, b.leading);
    EXPECT_EQ(a.lineHeight, b.lineHeight);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.widths[i], b.widths[i]) << i;
    EXPECT_EQ(a.dimension[0], b.dimension[0]);
    EXPECT_EQ(a.dimension[1], b.dimension[1]);
}

} // namespace

// The platform's service keeps what a name, size and style resolved to: a second font of
// the same kind, a copy, and a font changed into that kind measure exactly as the first font
// measured under a service that had resolved nothing before.
TEST(zkFont_OLD_Platform, FontsOfTheSameKindMeasureAsTheFirstOneDid)
{
    if (!zkFont_OLD::isAvailable(L"Helvetica") || !zkFont_OLD::isAvailable(L"Times"))
        GTEST_SKIP() << "no stand-ins for Helvetica and Times installed";
    struct Kind {
        const wchar_t* name;
        float size;
        short style;
    };
    // The position matters: first[i] belongs to kinds[i], and the last check of the test picks the
    // condensed font as first[3].
    Kind const kinds[] = {
        {L"Helvetica", 12.0f, 0},
        {L"Helvetica", 12.0f, zkFont_OLD::kBold},
        {L"Helvetica", 9.5f, 0},
        {L"Helvetica", 12.0f, 32},  // condensed: one point less per glyph
        {L"Times", 12.0f, zkFont_OLD::kItalic},
        {L"applfont", 10.0f, 0},
        {L"No Such Family Anywhere", 10.0f, 0},
    };
    std::vector<Measured> first;
    {
        // Lives in a block of its own, so its service and all it resolved are gone before the
        // second one is installed.
        FreshTextService fresh;
        for (Kind const& k : kinds) {
            zkFont_OLD font(k.name, k.size, k.style);
            first.push_back(measure(font));
            EXPECT_FALSE(font.isError());
        }
    }
    FreshTextService fresh;
    // In the second round each kind has already been resolved in the first, so even the first font
    // built there meets a service that knows it.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            Kind const& k = kinds[i];
            SCOPED_TRACE(narrow(k.name) + " " + std::to_string(k.size) + " " +
                         std::to_string(k.style) + " round " + std::to_string(round));
            zkFont_OLD font(k.name, k.size, k.style);
            expectSame(measure(font), first[i]);
            zkFont_OLD copy(&font);
            expectSame(measure(copy), first[i]);
            // The kept metrics taken before copying (as a chart's reference labels do):
            // the copy and the font itself measure the same.
            zkFont_OLD taking(k.name, k.size, k.style);
            taking.takeKeptMetrics();
            zkFont_OLD taken(&taking);
            expectSame(measure(taken), first[i]);
            expectSame(measure(taking), first[i]);
            // Measured in another kind first, then changed into this one.
            zkFont_OLD changed(L"Times", 20.0f, zkFont_OLD::kBold);
            measure(changed);
            changed.set(k.name, k.size, k.style);
            expectSame(measure(changed), first[i]);
        }
    }
    // Kinds never share: a size or style changed after measuring measures anew.
    zkFont_OLD font(L"Helvetica", 12.0f, 0);
    float const plain = font.getWidth(L"Hello");
    // A new size must drop the widths measured at 12 points; keeping them would leave "Hello" as
    // wide as before.
    font.setSize(24.0f);
    EXPECT_GT(font.getWidth(L"Hello"), plain);
    font.setSize(12.0f);
    font.setStyle(32);
    // Back at 12 points with style 32, the font equals the fourth kind and must give that kind's
    // width, neither the plain one nor that of 24 points.
    EXPECT_EQ(font.getWidth(L"Hello"), first[3].widths[0]);
    EXPECT_LT(font.getWidth(L"Hello"), plain);
}

// A service that does not say its answers stay the same is asked every time.
TEST_F(zkFont_OLD_Fake, AServiceThatKeepsNothingIsAskedEveryTime)
{
    EXPECT_FALSE(mFonts.keepsResolvedFonts());
    zkFont_OLD font(L"times", 10.0f, 0);
    EXPECT_FLOAT_EQ(font.getWidth(L"ab"), 11.0f);
    zkFont_OLD same(L"times", 10.0f, 0);
    EXPECT_FLOAT_EQ(same.getWidth(L"ab"), 11.0f);
    // Two fonts of this kind have been measured by now, and still nothing is kept.
    EXPECT_EQ(mFonts.findResolvedFont(L"times", 10.0f, 0), nullptr);
    zkFont_OLD taking(L"times", 10.0f, 0);
    // With nothing to take this is no error, and the font goes on to measure for itself.
    taking.takeKeptMetrics();
    EXPECT_FALSE(taking.isError());
    EXPECT_FLOAT_EQ(taking.getWidth(L"ab"), 11.0f);
    long const calls = mFonts.mMeasureCalls;
    EXPECT_FLOAT_EQ(same.getWidth(L"ab"), 11.0f);
    // Even the same font asked for the same text reaches the service again: exactly one more call.
    EXPECT_EQ(mFonts.mMeasureCalls, calls + 1);
}

// Families the platform's service answered for are kept: asked again, by whatever spelling
// normalises to the same name, the answer is the first one, and a font takes the name or
// falls back to the default as it did.
TEST(zkFont_OLD_Platform, FamilyAnswersAreTheFirstOnesWhateverTheSpelling)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* sameName;
        const wchar_t* normalized;
    };
    Case const cases[] = {
        {L"Helvetica", L"  HELVETICA ", L"helvetica"},
        {L"Times New Roman", L"times  new roman", L"times new roman"},
        {L"No Such Family Anywhere", L" no such family anywhere", L"no such family anywhere"},
        {L"applfont", L"ApplFont", L"applfont"},
        {L"Geneva", L"geneva", L"geneva"},
    };
    // Filled in the order of cases. The checks on first[2] and first[3] rely on the unknown family
    // and applfont being third and fourth.
    std::vector<bool> first;
    {
        FreshTextService fresh;
        for (Case const& c : cases)
            first.push_back(zkFont_OLD::isAvailable(c.name));
    }
    EXPECT_FALSE(first[2]);
    EXPECT_TRUE(first[3]);
    FreshTextService fresh;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(narrow(cases[i].name) + " round " + std::to_string(round));
            // The other spelling is asked first, so in round 0 the answer is found under it and
            // the usual spelling has to agree afterwards.
            EXPECT_EQ(zkFont_OLD::isAvailable(cases[i].sameName), first[i]);
            EXPECT_EQ(zkFont_OLD::isAvailable(cases[i].name), first[i]);
            zkFont_OLD font(cases[i].sameName, 12.0f, 0);
            // An available family gives its normalised name, for instance "times new roman" from
            // two blanks between the first words; otherwise the font takes the default.
            EXPECT_EQ(font.getName(), first[i] ? cases[i].normalized : L"applfont");
        }
    }
    // A name made of blanks alone counts as available, although no family is called that.
    EXPECT_TRUE(zkFont_OLD::isAvailable(L"   "));
}
