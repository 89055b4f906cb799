/*
 * Covers the built-in Verdana metrics: the width tables, the way a font key selects one of four
 * styles to fill an attribute record, and when fonts actually use them. The metrics sit behind a
 * switch that is off, so a real font takes its data from a file or falls back to a standard font.
 * One test turns to the probe to fill a descriptor from the tables all the same. The tests on real
 * fonts run in a font folder fixture and depend on which files that folder holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "zkPDFConstants.h"
#include "zkPDFFont.h"
#include "zkPDFFontABC.h"
#include "zkPDFFontData.h"
#include "zkPDFFontDescriptor.h"
#include "zkPDFFontFileTestFonts.h"
#include "zkPDFFontTrueType.h"
#include "zkPDFFontTrueTypeData.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// Fills a descriptor from the built-in metrics, as it would with the switch on.
struct zkPDFFontDescriptorProbe {
    static void useBuiltInMetrics(zkPDFFontDescriptor& descriptor)
    {
        descriptor.setUpAttributes(true);
    }
};

} // namespace zkGRAPH

using namespace zkGRAPH;
using zkGRAPH::testfonts::zkFontFolderTest;

namespace {

zkPDFFontName verdana(bool bold, bool italic)
{
    return zkPDFFontName(zkString_v3("Verdana"), bold, italic);
}

// Starts from a fresh record, so a key without built-in metrics gives back a record equal to a
// default one.
zkPDFFontAttributes filled(zkPDFFontName const& name, long fontType = zkPDFFontABC::kTrueType)
{
    zkPDFFontAttributes attributes;
    zkPDFFontData(fontType, name).setUp(attributes);
    return attributes;
}

std::string descriptorText(zkPDFFontDescriptor const& descriptor)
{
    zkStreamStringOut out;
    descriptor.getData(out);
    return out.getString().getStringSTL();
}

// Ties a pair of style marks to its width table. The pointer refers to a static array of 256
// entries, one per byte code, and owns nothing.
struct Table {
    bool bold;
    bool italic;
    int32_t const* widths;
};

// The order is regular, bold, italic, bold italic. The width rows in the first test are indexed by
// the same position, so reordering one side means reordering the other.
Table const kTables[] = {
    {false, false, zkPDFFontTrueTypeData::kVerdanaCharWidths},
    {true, false, zkPDFFontTrueTypeData::kVerdanaBoldCharWidths},
    {false, true, zkPDFFontTrueTypeData::kVerdanaItalicCharWidths},
    {true, true, zkPDFFontTrueTypeData::kVerdanaBoldItalicCharWidths},
};

} // namespace

TEST(zkPDFFontData, WidthTablesKeepTheTellingRows)
{
    // These codes include places where the styles differ. Code 65 tells regular (684) from italic
    // (683), and code 137 has the widest entry in each style, up to 1777 in the bold ones.
    struct {
        int code;
        int32_t widths[4];   // regular, bold, italic, bold italic
    } const rows[] = {
        {32, {352, 342, 352, 342}},    {48, {636, 711, 636, 711}},
        {65, {684, 776, 683, 776}},    {97, {601, 668, 601, 668}},
        {128, {1000, 1000, 1000, 1000}}, {137, {1521, 1777, 1519, 1777}},
        {151, {1000, 1000, 1000, 1000}}, {160, {352, 342, 352, 342}},
        {188, {1000, 1182, 1000, 1182}},
    };
    for (size_t style = 0; style < 4; ++style) {
        int32_t const* widths = kTables[style].widths;
        for (auto const& row : rows)
            EXPECT_EQ(widths[row.code], row.widths[style]) << "style " << style << " code " << row.code;
        // All ten digits share one width, so it is enough to compare 1 to 9 with the 0 checked in
        // the rows above.
        for (int digit = 49; digit <= 57; ++digit)
            EXPECT_EQ(widths[digit], widths[48]) << "style " << style;
        // Control codes and the codes listed below hold 1000, the same number the attributes
        // report as missing width.
        for (int code = 0; code < 32; ++code)
            EXPECT_EQ(widths[code], 1000) << "style " << style << " code " << code;
        for (int code : {127, 128, 129, 141, 142, 143, 144, 157, 158})
            EXPECT_EQ(widths[code], 1000) << "style " << style << " code " << code;
    }
    // The smallest and largest of all 256 entries catch a stray value in a row that is not checked
    // one by one.
    auto range = [](int32_t const* widths) {
        auto const [low, high] = std::minmax_element(widths, widths + 256);
        return std::pair<int32_t, int32_t>(*low, *high);
    };
    EXPECT_EQ(range(zkPDFFontTrueTypeData::kVerdanaCharWidths), std::make_pair(269, 1521));
    EXPECT_EQ(range(zkPDFFontTrueTypeData::kVerdanaBoldCharWidths), std::make_pair(332, 1777));
    EXPECT_EQ(range(zkPDFFontTrueTypeData::kVerdanaBoldItalicCharWidths), std::make_pair(332, 1777));
}

TEST(zkPDFFontData, FillsTheAttributesOfTheStyleTheKeyNames)
{
    zkPDFFontAttributes const a = filled(verdana(true, true));
    EXPECT_EQ(a.getFontName().getStringSTL(), "Verdana-BoldItalic");
    EXPECT_EQ(a.getFontBBox().getStringSTL(), "[-137 -208 1705 1000]");
    EXPECT_DOUBLE_EQ(a.getItalicAngle(), -13.0);
    EXPECT_DOUBLE_EQ(a.getAscent(), 1005);
    EXPECT_DOUBLE_EQ(a.getDescent(), -210);
    EXPECT_DOUBLE_EQ(a.getCapHeight(), 727);
    EXPECT_DOUBLE_EQ(a.getXHeight(), 548);
    EXPECT_EQ(a.getMissingCharWidth(), 1000);
    EXPECT_EQ(a.getUnderlinePosition(), -68);
    EXPECT_EQ(a.getUnderlineThickness(), 103);
    ASSERT_EQ(a.getCharWidths().size(), 256u);
    // The same 342 that the bold italic table has at code 32, now read through the record.
    EXPECT_EQ(a.getCharWidth(32), 342);

    // Widths by byte code, unreordered, for each style; the flags come from the attributes'
    // own marks, not the stored 0.
    for (Table const& table : kTables) {
        zkPDFFontAttributes const style = filled(verdana(table.bold, table.italic));
        for (uint32_t code = 0; code < 256; ++code)
            ASSERT_EQ(style.getCharWidth(code), table.widths[code]) << code;
        // 96 is 32 for nonsymbolic plus 64 for italic. Bold adds no bit, so a bold upright font
        // stays at 32.
        EXPECT_EQ(style.getFontFlags(), table.italic ? 96u : 32u);
    }
    EXPECT_EQ(filled(verdana(false, false)).getFontName().getStringSTL(), "Verdana");
    EXPECT_EQ(filled(verdana(true, false)).getUnderlinePosition(), -68);
    EXPECT_DOUBLE_EQ(filled(verdana(false, true)).getItalicAngle(), -13.0);
}

TEST(zkPDFFontData, OtherKeysLeaveTheAttributesAsTheyAre)
{
    zkPDFFontAttributes const fresh;
    // A family has to match as a whole. "Verdana Pro" is a different family, and "verdana-bold"
    // puts the style into the family name instead of the bold mark, so neither selects a table.
    for (char const* family : {"Helvetica", "Verdana Pro", "verdana-bold", ""})
        EXPECT_TRUE(filled(zkPDFFontName(zkString_v3(family), false, false)) == fresh) << family;
    // The key alone chooses the style: the font type plays no part in filling.
    EXPECT_EQ(filled(verdana(false, true), zkPDFFontABC::kType1).getFontName().getStringSTL(),
              "Verdana-Italic");
}

TEST(zkPDFFontData, ReportsBuiltInFontsOnlyForTrueTypeVerdanaKeys)
{
    struct {
        long fontType;
        char const* family;
        bool italic;
        bool available;
    } const cases[] = {
        {zkPDFFontABC::kTrueType, "Verdana", true, true},
        {zkPDFFontABC::kTrueType, "verdana", false, true},
        {zkPDFFontABC::kType1, "Verdana", true, false},
        {zkPDFFontABC::kCIDFontType2, "Verdana", false, false},
        {zkPDFFontABC::kTrueType, "Helvetica", false, false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zkPDFFontData(c.fontType, zkPDFFontName(zkString_v3(c.family), false, c.italic))
                      .isFontAvailable(),
                  c.available)
            << c.family << " " << c.fontType;
    // Being available is not the same as being used: the metrics exist for this key, yet the
    // switch keeps them from being chosen.
    EXPECT_FALSE(zkPDFFontData(zkPDFFontABC::kTrueType, verdana(false, false)).doUseHardcodedFontData());
}

TEST(zkPDFFontData, EqualityIsFontTypeAndName)
{
    zkPDFFontData const data(zkPDFFontABC::kTrueType, verdana(true, false));
    EXPECT_TRUE(data == zkPDFFontData(zkPDFFontABC::kTrueType, verdana(true, false)));
    EXPECT_TRUE(data != zkPDFFontData(zkPDFFontABC::kType1, verdana(true, false)));
    EXPECT_TRUE(data != zkPDFFontData(zkPDFFontABC::kTrueType, verdana(false, false)));
    // The target starts with another type and another style, so equality afterwards shows that
    // both were assigned.
    zkPDFFontData copy(zkPDFFontABC::kType1, verdana(false, false));
    copy = data;
    EXPECT_TRUE(copy == data);
}

TEST(zkPDFFontData, DumpListsTheSwitchTheKeysAndTheName)
{
    std::string const dump =
        zkPDFFontData(zkPDFFontABC::kTrueType, verdana(false, true))
            .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                       zkSerialize::kAddAllSubLevels, 0, zkString_v3("data"))
            .getStringSTL();
    for (char const* item : {"kDoFavorHardcodedFontData", "kVerdanaBoldItalicFontKey",
                             "verdanaBI | verdanaBI", "verdanaI | verdanaI", "mFontKey"})
        EXPECT_NE(dump.find(item), std::string::npos) << item << "\n" << dump;
}

// The switch is off: a font's metrics always come from its file, the built-in set never.
class zkPDFFontDataChoiceTest : public zkFontFolderTest {
protected:
    // The weight is the caller's choice and italic stays off, so the keys in play are verdana and
    // verdanaB.
    static zkPDFFont makeFont(bool bold, long mode)
    {
        return zkPDFFont(verdana(bold, false), zkPDFFontEncoding(zkPDFFontEncoding::kEncoding_CP1252),
                         mode);
    }
};

TEST_F(zkPDFFontDataChoiceTest, WithoutAFileVerdanaFallsBackToHelvetica)
{
    // With no file to read and the switch off, the descriptor has no data and writes nothing at
    // all.
    zkPDFFontDescriptor const descriptor(zkPDFFontABC::kTrueType, verdana(true, false),
                                         zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding), true);
    EXPECT_FALSE(descriptor.hasData());
    EXPECT_EQ(descriptorText(descriptor), "");
    zkPDFFont const font = makeFont(true, zkPDFConstants::kFontEmbedAllButStandard);
    // The fallback keeps the weight: verdanaB turns into helveticaB, whose space is 278 wide
    // against 342 in bold Verdana.
    ASSERT_EQ(font.getFont()->getClassID(), zkPDFFontABC::kPDFFontStandard);
    EXPECT_EQ(font.getFontName().getFontKey().getStringSTL(), "helveticaB");
    EXPECT_DOUBLE_EQ(font.getCharacterWidth(L' '), 278);
}

TEST_F(zkPDFFontDataChoiceTest, AVerdanaRequestReadsTheFileOfItsKey)
{
    // The file is found by its name, which is the font key, and not by the font inside it. Storing
    // DejaVu Sans as verdanaB.ttf makes the source of each value visible: the word Verdana in the
    // output could not have come from the file.
    std::filesystem::copy_file(std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf",
                               mFolder + "verdanaB.ttf");
    zkPDFFont font = makeFont(true, zkPDFConstants::kFontEmbedAll);
    ASSERT_EQ(font.getFont()->getClassID(), zkPDFFontABC::kPDFFontTrueType);
    auto const& trueType = static_cast<zkPDFFontTrueType const&>(*font.getFont());
    zkPDFFontAttributes const& attributes = trueType.getFontDescriptor().getFontAttributes();
    EXPECT_EQ(attributes.getFontName().getStringSTL(), "DejaVuSans");
    EXPECT_NE(attributes.getUnderlinePosition(), zkPDFFontTrueTypeData::kVerdanaBoldUnderlinePosition);
    EXPECT_TRUE(font.doAttachFontFile());
    // The ID must be set before the descriptor is written, since it becomes the 4 in /FontFile2 4
    // 0 R.
    font.setFontFileObjectID(4);
    zkStreamStringOut out;
    font.getFontDescriptorData(out);
    std::string const dictionary = out.getString().getStringSTL();
    EXPECT_EQ(dictionary.find("Verdana"), std::string::npos) << dictionary;
    EXPECT_NE(dictionary.find(" /FontFile2 4 0 R"), std::string::npos) << dictionary;
}

TEST_F(zkPDFFontDataChoiceTest, BuiltInMetricsFillADescriptorWithoutAFontProgram)
{
    zkPDFFontDescriptor descriptor(zkPDFFontABC::kTrueType, verdana(true, true),
                                   zkPDFFontEncoding(zkPDFFontEncoding::kWinAnsiEncoding), true);
    ASSERT_FALSE(descriptor.hasData());
    zkPDFFontDescriptorProbe::useBuiltInMetrics(descriptor);
    EXPECT_TRUE(descriptor.hasData());
    // Built-in metrics come without a font program to embed. The ID set next must therefore leave
    // no /FontFile2 row in the text below.
    EXPECT_FALSE(descriptor.doAttachFontFile());
    descriptor.setFontFileObjectID(4);
    // The flags are 32 + 64 for an italic font. StemV is the default of 70 even though the style
    // is bold, because the tables do not raise it.
    EXPECT_EQ(descriptorText(descriptor),
              "<< /Type /FontDescriptor /FontName /Verdana-BoldItalic /Flags 96"
              " /FontBBox [-137 -208 1705 1000] /ItalicAngle -13 /Ascent 1005 /Descent -210"
              " /CapHeight 727 /StemV 70 /XHeight 548 /MissingWidth 1000 >>");
    EXPECT_EQ(descriptor.getFontAttributes().getCharWidth(137), 1777);
}
