/*
 * Drives zkPDFFont, which picks a standard or a TrueType implementation for a requested name and
 * answers widths, underline values and dictionary text from it. The fixture points the font
 * folders at an empty temporary directory, so results do not depend on the fonts of the machine. A
 * test that wants a TrueType font calls addDejaVuSans first and then makeFont, since the file is
 * needed when the font is chosen. Numbers of the descriptor and font file objects have to be set
 * before the text that cites them is written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>
#include <string>
#include <unistd.h>
#include <zkplatform/files.h>

#include "zkPDFConstants.h"
#include "zkPDFFont.h"
#include "zkPDFFontStandard.h"
#include "zkPDFFontTrueType.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;
namespace fs = std::filesystem;

namespace {

// Empty font folders: no family but the standard ones has a file.
class zkPDFFontTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps GoogleTest from running the test body, so no test goes on with
    // the font folders of the machine.
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/zkpdffont-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        zkplatform::setFontFolders({mRoot + "/", mRoot + "/", mRoot + "/"});
    }
    // The DejaVu Sans fixture as the family's file.
    void addDejaVuSans()
    {
        // The file name is the family in lower case with its space kept, which is how a request
        // for "DejaVu Sans" finds it. Under another name the request would end up as Helvetica.
        fs::copy_file(std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf",
                      mRoot + "/dejavu sans.ttf");
    }
    void TearDown() override
    {
        // The folder setting outlives the fixture object, so it is cleared before the directory it
        // names is deleted.
        zkplatform::setFontFolders({});
        fs::remove_all(mRoot);
    }

    // Goes through the choosing class and not a particular implementation, so the font that comes
    // back may be of another family than the one requested.
    static zkPDFFont makeFont(char const* family, bool bold = false, bool italic = false,
                              long mode = zkPDFConstants::kFontEmbedNone)
    {
        return zkPDFFont(zkPDFFontName(zkString_v3(family), bold, italic),
                         zkPDFFontEncoding(zkPDFFontEncoding::kEncoding_CP1252), mode);
    }

    // Gives an empty string for a font without an implementation, as getData then writes nothing.
    static std::string dictionary(zkPDFFont const& font)
    {
        zkStreamStringOut out;
        font.getData(out);
        return out.getString().getStringSTL();
    }

    std::string mRoot;
};

} // namespace

// A standard name wins in every embedding mode tried, so Arial with kFontEmbedAll is still the
// standard Helvetica. Arial keeps its requested family name, but a family without a file is
// renamed to Helvetica. The style survives that fallback: "No Such Family" in bold italic becomes
// Helvetica-BoldOblique.
TEST_F(zkPDFFontTest, ChoosesStandardThenTrueTypeThenHelvetica)
{
    struct {
        char const* family;
        bool bold;
        bool italic;
        long mode;
        char const* familyAfter;
        char const* baseFont;
    } const cases[] = {
        {"Arial", false, false, zkPDFConstants::kFontEmbedAll, "Arial", "Helvetica"},
        {"Times", true, true, zkPDFConstants::kFontEmbedNone, "Times", "Times-BoldItalic"},
        {"Courier", false, true, zkPDFConstants::kFontEmbedAllButStandard, "Courier",
         "Courier-Oblique"},
        {"Symbol", false, false, 7, "Symbol", "Symbol"},
        {"No Such Family", true, true, zkPDFConstants::kFontEmbedAllButStandard, "Helvetica",
         "Helvetica-BoldOblique"},
        {"No Such Family", false, false, zkPDFConstants::kFontEmbedAll, "Helvetica",
         "Helvetica"},
    };
    for (auto const& c : cases) {
        zkPDFFont const font = makeFont(c.family, c.bold, c.italic, c.mode);
        // Stops here when no implementation was chosen, because the next lines call through the
        // pointer from getFont.
        ASSERT_TRUE(font.hasCharacterWidths());
        EXPECT_EQ(font.getFont()->getClassID(), zkPDFFontABC::kPDFFontStandard) << c.family;
        EXPECT_EQ(font.getFontName().getFontFamily().getStringSTL(), c.familyAfter);
        EXPECT_EQ(static_cast<zkPDFFontStandard const*>(font.getFont())->getBaseFontName()
                      .getStringSTL(),
                  c.baseFont);
        EXPECT_FALSE(font.doAttachFontDescriptor());
        // The expected text is put together from the row. Symbol is the one base font in this
        // table without an encoding entry, because it keeps its built-in encoding.
        EXPECT_EQ(dictionary(font), "<< /Type /Font /Subtype /Type1 /BaseFont /" +
                                        std::string(c.baseFont) +
                                        (std::string(c.baseFont) == "Symbol"
                                             ? ""
                                             : " /Encoding /WinAnsiEncoding") +
                                        " >>");
    }
}

// Characters that Windows-1252 places between 128 and 159 move to those codes, as the Euro sign
// U+20AC does to 128. The others keep their code point: U+00E9 is 233, and the unassigned U+0081
// stays 129. A character outside the set also keeps its value, such as 256 for U+0100, which lies
// beyond the 256 codes of a font and so measures 0.
TEST_F(zkPDFFontTest, MapsWindows1252CharactersToTheirCodes)
{
    struct {
        wchar_t c;
        unsigned long code;
    } const cases[] = {
        {L'\u20AC', 128}, {L'\u201A', 130}, {L'\u0192', 131}, {L'\u017E', 158},
        {L'\u0178', 159}, {L'\u00E9', 233}, {L'A', 65},       {L'\u0100', 256},
        {L'\u0081', 129}, {L'\u2603', 0x2603},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkPDFFont::charToIndex(c.c), c.code) << static_cast<unsigned long>(c.c);
}

TEST_F(zkPDFFontTest, MeasuresCharactersAndStrings)
{
    zkPDFFont const helvetica = makeFont("Helvetica");
    EXPECT_DOUBLE_EQ(helvetica.getCharacterWidth(L'\u20AC'), 558);
    EXPECT_DOUBLE_EQ(helvetica.getCharacterWidth(L'\u0100'), 0);
    EXPECT_DOUBLE_EQ(helvetica.getCharacterWidth(L'\u00E9'), 556);
    // A string's width is the size times 0.001 times the sum of its character widths. Here a is
    // 556 and J is 500, together 1056, which makes 12.672 at size 12.
    EXPECT_DOUBLE_EQ(helvetica.getStringWidth(zkString_v3("aJ"), 12), 12 * 0.001 * 1056);
    // Both characters have to pass through the Windows-1252 mapping: the Euro sign becomes code
    // 128 with 558, the degree sign is code 176 with 400, and 958 at size 10 makes 9.58.
    EXPECT_DOUBLE_EQ(helvetica.getStringWidth(zkString_v3(L"\u20AC\u00B0"), 10),
                     10 * 0.001 * (558 + 400));
    EXPECT_DOUBLE_EQ(helvetica.getStringWidth(zkString_v3(), 12), 0);

    // A default-constructed font has no implementation, yet each question below must be answered
    // without one: widths are 0, the underline is -100 and 50, nothing is written, and the object
    // number is -1.
    zkPDFFont const none;
    EXPECT_FALSE(none.hasCharacterWidths());
    EXPECT_DOUBLE_EQ(none.getCharacterWidth(L'a'), 0);
    EXPECT_DOUBLE_EQ(none.getStringWidth(zkString_v3("abc"), 12), 0);
    EXPECT_DOUBLE_EQ(none.getStringWidth(zkString_v3(), 12), 0);
    EXPECT_DOUBLE_EQ(none.getUnderlinePosition(), -100);
    EXPECT_DOUBLE_EQ(none.getUnderlineThickness(), 50);
    EXPECT_FALSE(none.doAttachFontDescriptor());
    EXPECT_EQ(dictionary(none), "");
    EXPECT_EQ(none.getObjectID(), -1);
}

// ZapfDingbats is the telling case, because -205 and 123 differ from the -100 and 50 that a font
// without an implementation reports. Times happens to share those two values.
TEST_F(zkPDFFontTest, UnderlinesWithTheFontsOwnValues)
{
    zkPDFFont const zapf = makeFont("ZapfDingbats");
    EXPECT_DOUBLE_EQ(zapf.getUnderlinePosition(), -205);
    EXPECT_DOUBLE_EQ(zapf.getUnderlineThickness(), 123);
    zkPDFFont const times = makeFont("Times");
    EXPECT_DOUBLE_EQ(times.getUnderlinePosition(), -100);
    EXPECT_DOUBLE_EQ(times.getUnderlineThickness(), 50);
}

TEST_F(zkPDFFontTest, EqualityIgnoresTheObjectNumber)
{
    zkPDFFont a = makeFont("Helvetica", true, false);
    zkPDFFont const b = makeFont("Helvetica", true, false);
    // Just one of the two gets a number, so the comparison below would fail if object numbers
    // counted.
    a.setObjectID(11);
    EXPECT_TRUE(a == b);
    // Both are written with the base font Helvetica, but the requested family is part of the
    // comparison.
    EXPECT_TRUE(makeFont("Arial") != makeFont("Helvetica"));
    EXPECT_TRUE(makeFont("Helvetica") != makeFont("Helvetica", false, true));
    // Two fonts without an implementation are equal, and one without differs from one with. The
    // comparison therefore has to deal with a null implementation on either side.
    EXPECT_TRUE(zkPDFFont() == zkPDFFont());
    EXPECT_TRUE(zkPDFFont() != makeFont("Helvetica"));
    // A family without a file becomes Helvetica: two such requests are one font.
    EXPECT_TRUE(makeFont("No Such Family") == makeFont("No Such Family"));
}

// Every zkPDFFont holds an implementation of its own, and copying clones it. The inner block
// destroys the original before the copy is used, so a shared pointer would dangle from there on.
TEST_F(zkPDFFontTest, CopiesOwnTheirImplementation)
{
    zkPDFFont copy;
    {
        zkPDFFont const original = makeFont("Times", false, true);
        copy = original;
        ASSERT_NE(copy.getFont(), original.getFont());
    }
    // 611 is the width of A in Times-Italic, read after the original is gone.
    EXPECT_DOUBLE_EQ(copy.getCharacterWidth(L'A'), 611);
    zkPDFFont const second(copy);
    EXPECT_TRUE(second == copy);
    // Assigns the object to itself; the reference avoids the warning a compiler may give for a
    // plain copy = copy. An assignment that released its implementation before cloning the other
    // one would lose the font here.
    zkPDFFont const& same = copy;
    copy = same;
    EXPECT_TRUE(second == copy);
    // Assigning an empty font must drop the implementation. The serialized text then shows a null
    // pointer, while second, copied earlier, still prints its members.
    copy = zkPDFFont();
    EXPECT_FALSE(copy.hasCharacterWidths());
    EXPECT_NE(copy.serialize(2, 3, 3, 0, zkString_v3("f")).getStringSTL().find("ZK_NULL_PTR"),
              std::string::npos);
    EXPECT_NE(second.serialize(2, 3, 3, 0, zkString_v3("f")).getStringSTL().find("mSubtype"),
              std::string::npos);
}

TEST_F(zkPDFFontTest, TrueTypeFontWithoutAFileHasNoData)
{
    // Even a standard key and the empty key are accepted, so this question cannot tell the kinds
    // apart and the check for standard fonts has to come first.
    for (char const* key : {"helvetica", "dejavusans", ""})
        EXPECT_TRUE(zkPDFFontTrueType::isTrueTypeFont(zkString_v3(key)));
    // Built directly, because zkPDFFont would have replaced a family without a file by Helvetica.
    zkPDFFontTrueType font(zkPDFFontName(zkString_v3("No Such Family"), false, false),
                           zkPDFFontEncoding(zkPDFFontEncoding::kMacRomanEncoding), true);
    EXPECT_EQ(font.getClassID(), zkPDFFontABC::kPDFFontTrueType);
    EXPECT_EQ(font.getSubtype(), zkPDFFontABC::kTrueType);
    EXPECT_FALSE(font.hasFontDescriptorData());
    EXPECT_TRUE(font.doAttachFontDescriptor());
    EXPECT_EQ(font.getCharacterWidth(256), 0);
    zkStreamStringOut out;
    font.getFontDescriptorData(out);
    EXPECT_TRUE(out.getString().isEmpty());
    zkStreamStringOut before;
    font.getData(before);
    // Until a number is set, -1 is written as the reference. The dictionary is written regardless,
    // so the caller has to number the descriptor first.
    EXPECT_NE(before.getString().getStringSTL().find(" /FontDescriptor -1 0 R"),
              std::string::npos);
    font.setFontDescriptorObjectID(7);
    zkStreamStringOut after;
    font.getData(after);
    std::string const text = after.getString().getStringSTL();
    // MacRoman was requested, but the dictionary names WinAnsi, just as for the standard fonts.
    EXPECT_NE(text.find(" /FontDescriptor 7 0 R /Encoding /WinAnsiEncoding >>"),
              std::string::npos)
        << text;
    std::unique_ptr<zkPDFFontABC> const copy(font.clone());
    EXPECT_TRUE(font == static_cast<zkPDFFontTrueType const&>(*copy));
}

TEST_F(zkPDFFontTest, TrueTypeFontWritesWidthsInCodeOrder)
{
    addDejaVuSans();
    zkPDFFont font = makeFont("DejaVu Sans");
    // Needed before the cast below. If the fixture file were not found, the font would be a
    // standard one.
    ASSERT_EQ(font.getFont()->getClassID(), zkPDFFontABC::kPDFFontTrueType);
    auto const& trueType = static_cast<zkPDFFontTrueType const&>(*font.getFont());
    zkPDFFontAttributes const& attributes = trueType.getFontDescriptor().getFontAttributes();
    EXPECT_EQ(font.getFontName().getFontFamily().getStringSTL(), "DejaVu Sans");
    EXPECT_TRUE(font.doAttachFontDescriptor());
    font.setFontDescriptorObjectID(7);
    std::string const text = dictionary(font);
    // BaseFont is written without the space of the family name, since a space would end a name in
    // PDF. The head stops right after the bracket, so what follows it is the list of widths.
    std::string const head = "<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSans"
                             " /FirstChar 0 /LastChar 255 /Widths [";
    ASSERT_EQ(text.substr(0, head.size()), head) << text;
    std::istringstream numbers(text.substr(head.size()));
    std::vector<long> widths;
    // Reading a number fails at the closing bracket and ends the loop, so widths holds exactly the
    // array: codes 0 to 255, 256 numbers.
    for (long width; numbers >> width;)
        widths.push_back(width);
    ASSERT_EQ(widths.size(), 256u);
    EXPECT_NE(text.find("] /FontDescriptor 7 0 R /Encoding /WinAnsiEncoding >>"), std::string::npos);
    // Measuring reads the same list: code 65 is the 66th number, the Euro sign code 128's.
    EXPECT_EQ(trueType.getCharacterWidth(65), widths[65]);
    EXPECT_DOUBLE_EQ(font.getCharacterWidth(L'\u20AC'), static_cast<double>(widths[128]));
    EXPECT_EQ(trueType.getCharacterWidth(256), 0);
    // Keeps a list of zeros from passing, as the comparisons above would also hold for it.
    EXPECT_GT(widths[65], 0);
    // Underlined with the file's values.
    EXPECT_DOUBLE_EQ(font.getUnderlinePosition(), attributes.getUnderlinePosition());
    EXPECT_DOUBLE_EQ(font.getUnderlineThickness(), attributes.getUnderlineThickness());
    // -100 is what a font without an implementation reports, so another value shows that the
    // file's own was read.
    EXPECT_NE(attributes.getUnderlinePosition(), -100);
}

// DejaVu Sans is not a standard font, so kFontEmbedAllButStandard embeds it as kFontEmbedAll does.
// The mode 9 behaves like kFontEmbedNone.
TEST_F(zkPDFFontTest, TrueTypeFontsEmbedByMode)
{
    addDejaVuSans();
    struct {
        long mode;
        bool embedded;
    } const cases[] = {
        {zkPDFConstants::kFontEmbedNone, false},
        {zkPDFConstants::kFontEmbedAll, true},
        {zkPDFConstants::kFontEmbedAllButStandard, true},
        {9, false},
    };
    for (auto const& c : cases) {
        zkPDFFont font = makeFont("DejaVu Sans", false, false, c.mode);
        ASSERT_EQ(font.getFont()->getClassID(), zkPDFFontABC::kPDFFontTrueType);
        EXPECT_EQ(font.doAttachFontFile(), c.embedded) << c.mode;
        // Set in every mode, so a missing FontFile2 entry comes from the mode and not from a
        // missing number.
        font.setFontFileObjectID(5);
        zkStreamStringOut descriptor;
        font.getFontDescriptorData(descriptor);
        std::string const text = descriptor.getString().getStringSTL();
        EXPECT_EQ(text.find(" /FontFile2 5 0 R") != std::string::npos, c.embedded) << text;
        zkStreamStringOut program;
        font.getFontFileData(program);
        // The font program is empty exactly when the descriptor does not refer to one; otherwise
        // the document would hold a reference without data, or data nobody cites.
        EXPECT_EQ(program.getString().isEmpty(), !c.embedded) << c.mode;
    }
    // Standard fonts have no program to embed in any mode.
    zkPDFFont const helvetica = makeFont("Helvetica", false, false, zkPDFConstants::kFontEmbedAll);
    EXPECT_FALSE(helvetica.doAttachFontFile());
}

TEST_F(zkPDFFontTest, AMeasuredTrueTypeFontEqualsANewOne)
{
    addDejaVuSans();
    zkPDFFont const measured = makeFont("DejaVu Sans", true, false);
    // Measuring comes before the comparison on purpose: whatever a const font may keep from it
    // must not count in equality.
    EXPECT_GT(measured.getStringWidth(zkString_v3("Chart"), 12), 0);
    EXPECT_TRUE(measured == makeFont("DejaVu Sans", true, false));
    EXPECT_TRUE(measured != makeFont("DejaVu Sans"));
}
