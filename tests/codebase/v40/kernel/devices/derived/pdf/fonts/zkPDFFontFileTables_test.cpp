/*
 * Checks what zkPDFFontFile reads from a TrueType file's tables, mostly with small fonts assembled
 * in memory so that single tables can be changed, dropped or damaged. A test starts from
 * minimalTables or from a file of the fuzz corpus, stores the bytes as sample.ttf and runs setUp,
 * which fills the caller's zkPDFFontAttributes. Errors are looked for in the object's debug text,
 * which dump fetches. An absent optional table or a cut one does not make the font invalid,
 * whereas an invalid font leaves the attributes as they began.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>
#include <zkplatform/files.h>

#include "zkPDFFontABC.h"
#include "zkPDFFontFile.h"
#include "zkSerialize.h"
#include "zkPDFFontFileTestFonts.h"

using namespace zkGRAPH;
using namespace zkGRAPH::testfonts;
namespace fs = std::filesystem;

namespace {

// load leaves the font folder list as it stands. A test that needs another folder, such as the one
// for compressed files, sets the list and writes its file itself.
class zkPDFFontFileTablesTest : public zkFontFolderTest {
protected:
    // Loads the file as the font "Sample" of the given style.
    zkPDFFontFile load(Bytes const& file, zkPDFFontAttributes& attributes, bool bold = false,
                       bool italic = false)
    {
        // The stream is a temporary that closes with this statement, so setUp finds the complete
        // file.
        std::ofstream(mFolder + "sample.ttf", std::ios::binary)
            .write(reinterpret_cast<char const*>(file.data()), static_cast<std::streamsize>(file.size()));
        zkPDFFontFile fontFile(zkPDFFontABC::kTrueType, zkPDFFontName(zkString_v3("Sample"), bold, italic), false);
        fontFile.setUp(attributes);
        return fontFile;
    }

};

std::wstring dump(zkPDFFontFile const& file)
{
    // The tests search this text for the error messages, so a change to their wording or to the
    // serialised form shows up as failures here.
    return file.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 1, 0, zkString_v3())
        .getWStringSTL();
}

// The glyph-name entries of the attributes' dump, "name | index" each.
std::vector<std::wstring> glyphNames(zkPDFFontAttributes const& attributes)
{
    std::wstring const text =
        attributes.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 1, 0, zkString_v3())
            .getWStringSTL();
    std::vector<std::wstring> entries;
    size_t at = 0;
    // Takes one entry from each line that mentions mGlyphNames. If the last line has no line
    // break, end is npos: substr then runs to the end of the text and the next search ends the
    // loop.
    while ((at = text.find(L"mGlyphNames", at)) != std::wstring::npos) {
        size_t const end = text.find(L'\n', at);
        std::wstring const line = text.substr(at, end - at);
        size_t const bar = line.find(L" | ");
        // The name starts after the last blank before the bar. A line that ends in "space | 1",
        // quotes included, first yields that quoted text and then loses its quotes to give space |
        // 1, the form the tests compare.
        size_t start = line.rfind(L' ', bar - 1);
        std::wstring entry = line.substr(start + 1);
        while (!entry.empty() && (entry.back() == L'"' || entry.back() == L' '))
            entry.pop_back();
        if (!entry.empty() && entry.front() == L'"')
            entry.erase(0, 1);
        entries.push_back(entry);
        at = end;
    }
    return entries;
}

TEST_F(zkPDFFontFileTablesTest, MetricsFromEveryTable)
{
    auto tables = minimalTables();
    // At 2048 units per em the values must be both scaled and rounded: -1241 * 1000 / 2048 is
    // -605.96 and gives -606, and 4138 is 2020.51 and gives 2021.
    tables["head"] = head(2048, {-1241, -431, 4138, 2059});
    tables["OS/2"] = os2(2, 0);
    // Each glyph has an index. Below 258 it picks a standard Macintosh name, 3 being space and 36
    // being A; from 258 on it picks a string from the list, so 258 is uni20AC. The angle
    // 0xFFF48000 is 16.16 fixed point: -12 + 0.5 = -11.5.
    tables["post"] = post(0x00020000, 0xFFF48000, {0, 3, 36, 258}, {"uni20AC"});
    zkPDFFontAttributes attributes;
    zkPDFFontFile const file = load(sfnt(tables), attributes);
    EXPECT_EQ(std::wstring(L"[-606 -210 2021 1005]"), attributes.getFontBBox().getWStringSTL());
    EXPECT_EQ(std::wstring(L"Sample-Regular"), attributes.getFontName().getWStringSTL());
    EXPECT_EQ(439.0, attributes.getAscent());          // 900 * 1000 / 2048 = 439.45
    EXPECT_EQ(-98.0, attributes.getDescent());         // -97.66
    EXPECT_EQ(-11.5, attributes.getItalicAngle());
    EXPECT_EQ(-73, attributes.getUnderlinePosition()); // -150 -> -73.24
    EXPECT_EQ(44, attributes.getUnderlineThickness()); // 90 -> 43.95
    EXPECT_TRUE(attributes.getIsFixedPitch());
    EXPECT_EQ(488.0, attributes.getAvgCharWidth());
    EXPECT_EQ(700U, attributes.getWeightClass());
    EXPECT_EQ(5U, attributes.getWidthClass());
    EXPECT_EQ(537.0, attributes.getXHeight());
    EXPECT_EQ(684.0, attributes.getCapHeight());
    EXPECT_EQ(1U, attributes.getDefaultChar());
    EXPECT_EQ(32U, attributes.getBreakChar());
    EXPECT_EQ(244.0, attributes.getMissingCharWidth());   // glyph 0: 500
    // space (glyph 1) 600, A (glyph 2) 700, Euro (glyph 3, uni20AC) 800.
    EXPECT_EQ(293, attributes.getCharWidth(32));
    EXPECT_EQ(342, attributes.getCharWidth(65));
    EXPECT_EQ(391, attributes.getCharWidth(0x80));
    // No glyph in this font is named B, so code 66 takes the missing width.
    EXPECT_EQ(244, attributes.getCharWidth(66));
    EXPECT_TRUE(file.getIsEmbeddingAllowed());
    EXPECT_EQ(std::wstring::npos, dump(file).find(L"Invalid"));
}

TEST_F(zkPDFFontFileTablesTest, ScaleRoundsHalvesAwayFromZero)
{
    zkPDFFontAttributes attributes;
    auto tables = minimalTables();
    tables["head"] = head(2048);
    zkPDFFontFile const file = load(sfnt(tables), attributes);
    // scale works with the units per em that setUp read from head. At 2048, 1 is 0.49 and gives 0,
    // 2 is 0.98 and gives 1, and 3 is 1.46 and gives 1; the negative values mirror these.
    short const values[] = {1, 2, -2, 3, -3, 1024, -1024};
    int32_t const scaled[] = {0, 1, -1, 1, -1, 500, -500};
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(scaled[i], file.scale(values[i])) << values[i];
}

TEST_F(zkPDFFontFileTablesTest, OptionalTablesLeaveTheirFieldsAlone)
{
    auto tables = minimalTables();
    // Without head there are no units per em to divide by and no bounding box, yet the font is
    // still accepted.
    tables.erase("head");
    zkPDFFontAttributes attributes;
    zkPDFFontFile const file = load(sfnt(tables), attributes);
    EXPECT_EQ(900.0, attributes.getAscent());   // unscaled without head
    EXPECT_EQ(0U, attributes.getWeightClass());
    // The weight of 0 shows that no OS/2 table was read; without its licensing bits embedding
    // counts as allowed.
    EXPECT_TRUE(file.getIsEmbeddingAllowed());
    EXPECT_TRUE(attributes.getFontBBox().isEmpty());

    // OS/2 version 1: the range, no heights, no default or break character.
    tables = minimalTables();
    // Version 1 ends before the heights and the default and break characters, so those keep their
    // zeros while the weight is read.
    tables["OS/2"] = os2(1, 0);
    zkPDFFontAttributes v1;
    load(sfnt(tables), v1);
    EXPECT_EQ(700U, v1.getWeightClass());
    EXPECT_EQ(0.0, v1.getXHeight());
    EXPECT_EQ(0U, v1.getBreakChar());
}

TEST_F(zkPDFFontFileTablesTest, EmbeddingPermissions)
{
    struct Case {
        uint32_t fsType;
        bool allowed;
    };
    // The value 2 restricts embedding unless 4 or 8 is set with it, so 6 and 10 are allowed.
    // 0x0102 is 2 plus a higher bit that does not lift the restriction, and 0x0200 does not
    // contain the 2 at all.
    Case const cases[] = {{0, true}, {2, false}, {6, true}, {10, true}, {0x0200, true}, {0x0102, false}};
    for (Case const& c : cases) {
        auto tables = minimalTables();
        tables["OS/2"] = os2(3, c.fsType);
        zkPDFFontAttributes attributes;
        EXPECT_EQ(c.allowed, load(sfnt(tables), attributes).getIsEmbeddingAllowed()) << c.fsType;
    }
}

TEST_F(zkPDFFontFileTablesTest, PostScriptNames)
{
    struct Case {
        std::vector<NameRecord> records;
        bool italic;
        wchar_t const* name;
    };
    // Name ID 6 is the PostScript name. The first record in table order that holds it for Windows
    // US English or for Macintosh Roman English wins, so the first two cases differ just in order.
    // The full name (ID 4) and the German record (0x407) are passed over, and if nothing is left
    // the name is empty. A requested italic style is appended to a name that was found, but not to
    // an empty one.
    Case const cases[] = {
        {{{3, 1, 0x409, 6, "Win-Name"}, {1, 0, 0, 6, "Mac-Name"}}, false, L"Win-Name"},
        {{{1, 0, 0, 6, "Mac-Name"}, {3, 1, 0x409, 6, "Win-Name"}}, false, L"Mac-Name"},
        {{{1, 0, 0, 4, "Full Name"}, {3, 1, 0x407, 6, "German"}, {1, 0, 0, 6, "Arial-BoldMT"}}, true,
         L"Arial-BoldMT,Italic"},
        {{{1, 0, 0, 4, "Full Name"}, {3, 1, 0x407, 6, "German"}}, false, L""},
        {{{1, 0, 0, 6, ""}}, true, L""},
    };
    for (Case const& c : cases) {
        auto tables = minimalTables();
        tables["name"] = name(c.records);
        zkPDFFontAttributes attributes;
        load(sfnt(tables), attributes, false, c.italic);
        EXPECT_EQ(std::wstring(c.name), attributes.getFontName().getWStringSTL());
    }
}

TEST_F(zkPDFFontFileTablesTest, GlyphNamesByPostFormat)
{
    auto tables = minimalTables();
    tables["post"] = post(0x00010000);
    zkPDFFontAttributes mac;
    load(sfnt(tables), mac);
    std::vector<std::wstring> const macNames = glyphNames(mac);
    // Format 1 stores no names of its own: glyphs 0 to 257 take the standard Macintosh names in
    // order.
    ASSERT_EQ(258U, macNames.size());
    EXPECT_NE(macNames.end(), std::find(macNames.begin(), macNames.end(), L".notdef | 0"));
    EXPECT_NE(macNames.end(), std::find(macNames.begin(), macNames.end(), L"dcroat | 257"));

    // Glyphs 2 and 3 take strings 258 - 258 = 0 and 259 - 258 = 1. Glyph 4 asks for 40000, far
    // beyond the two strings, and gets no entry. The expected list is in order of name, capitals
    // before small letters.
    tables["post"] = post(0x00020000, 0, {0, 3, 258, 259, 40000}, {"uni20AC", "Euro"});
    zkPDFFontAttributes two;
    load(sfnt(tables), two);
    EXPECT_EQ((std::vector<std::wstring>{L".notdef | 0", L"Euro | 3", L"space | 1", L"uni20AC | 2"}),
              glyphNames(two));

    // Format 3 keeps the header and drops the names, so the angle (0xFFF40000 is -12) and the
    // underline position are still read.
    tables["post"] = post(0x00030000, 0xFFF40000);
    zkPDFFontAttributes three;
    load(sfnt(tables), three);
    EXPECT_TRUE(glyphNames(three).empty());
    EXPECT_EQ(-12.0, three.getItalicAngle());
    EXPECT_EQ(-150, three.getUnderlinePosition());
}

TEST_F(zkPDFFontFileTablesTest, ForgedFilesAreReadWithinTheirBounds)
{
    // invalid separates two outcomes: an error that leaves the attributes equal to newly built
    // ones, or a font that loads with whatever lies inside its tables.
    struct Case {
        char const* what;
        std::function<void(std::map<std::string, Bytes>&)> forge;
        bool invalid;
    };
    // A font without head is accepted, but a head that gives 0 units per em is an error, as
    // nothing can be scaled by it.
    Case const cases[] = {
        {"units per em 0", [](auto& t) { t["head"] = head(0); }, true},
        {"a required table missing", [](auto& t) { t.erase("cmap"); }, true},
        {"more widths than the table holds", [](auto& t) { t["hhea"] = hhea(900, -200, 60000); }, false},
        {"a cut name table", [](auto& t) { t["name"].resize(10); }, false},
        {"post names beyond the table", [](auto& t) {
             t["post"] = post(0x00020000, 0, {0, 300, 32767}, {"one"});
         }, false},
        {"a cut post table", [](auto& t) { t["post"].resize(9); }, false},
        {"no post indices", [](auto& t) { t["post"] = post(0x00020000); t["post"].resize(33); }, false},
    };
    for (Case const& c : cases) {
        auto tables = minimalTables();
        // forge works on the table map, before sfnt lays out the file; damage to the directory
        // itself is done on the finished bytes further down.
        c.forge(tables);
        zkPDFFontAttributes attributes;
        zkPDFFontFile const file = load(sfnt(tables), attributes);
        EXPECT_EQ(c.invalid, dump(file).find(L"Invalid font file: ") != std::wstring::npos) << c.what;
        if (c.invalid) {
            EXPECT_EQ(zkPDFFontAttributes(), attributes) << c.what;
        }
    }

    // The widths read are those inside the table.
    auto tables = minimalTables();
    // hmtx holds far fewer than 60000 widths, but that of glyph 3, the euro sign, is among them,
    // so its 800 must still arrive.
    tables["hhea"] = hhea(900, -200, 60000);
    zkPDFFontAttributes attributes;
    load(sfnt(tables), attributes);
    EXPECT_EQ(800, attributes.getCharWidth(0x80));

    // A table whose extent lies outside the file is left out; a required one makes it invalid.
    Bytes file = sfnt(minimalTables());
    // The directory starts at 12 with 16-byte records, so the third record is at 44 and its length
    // field at 56.
    set32(file, 12 + 16 * 2 + 12, 0x7FFFFFFF);   // length of the third table (hhea)
    zkPDFFontAttributes cut;
    EXPECT_NE(std::wstring::npos, dump(load(file, cut)).find(L"Invalid font file: "));
    // A directory that claims more records than the file holds.
    Bytes directory = sfnt(minimalTables());
    // Offset 4 holds the table count. 65535 records would take 12 + 16 * 65535 = 1048572 bytes;
    // the real ones come first and must still be used.
    set16(directory, 4, 0xFFFF);
    zkPDFFontAttributes many;
    load(directory, many);
    EXPECT_EQ(std::wstring(L"Sample-Regular"), many.getFontName().getWStringSTL());
}

TEST_F(zkPDFFontFileTablesTest, AdvancesBeyondTheSignedRangeStayPositive)
{
    auto tables = minimalTables();
    // Advances are unsigned 16-bit numbers: read as signed, 40000 would turn into -25536 and 65535
    // into -1.
    tables["hmtx"] = hmtx({40000, 600, 700, 65535});
    zkPDFFontAttributes attributes;
    load(sfnt(tables), attributes);
    EXPECT_EQ(40000.0, attributes.getMissingCharWidth());
    EXPECT_EQ(65535, attributes.getCharWidth(0x80));
}

TEST_F(zkPDFFontFileTablesTest, ASecondRunStartsWithoutTheFirstRunsError)
{
    auto tables = minimalTables();
    tables.erase("cmap");
    zkPDFFontAttributes attributes;
    zkPDFFontFile file = load(sfnt(tables), attributes);
    EXPECT_NE(std::wstring::npos, dump(file).find(L"Invalid font file: "));
    Bytes const good = sfnt(minimalTables());
    // Replaces the file under the same name, so the same object can run setUp on it again.
    // attributes can be passed a second time because the invalid font left it at its defaults.
    std::ofstream(mFolder + "sample.ttf", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<char const*>(good.data()), static_cast<std::streamsize>(good.size()));
    file.setUp(attributes);
    EXPECT_EQ(std::wstring::npos, dump(file).find(L"Invalid font file: "));
    EXPECT_EQ(std::wstring(L"Sample-Regular"), attributes.getFontName().getWStringSTL());
}

} // namespace

namespace {

// A corpus file that cannot be opened gives no bytes rather than an error, so a wrong name shows
// up as failed expectations in the test.
Bytes seed(char const* name)
{
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/tests/fuzz/corpus/font_file/" + name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(zkPDFFontFileTablesTest, CharacterMapServesAFontWithoutGlyphNames)
{
    // Space, A and the euro sign in the character map; post format 3 names nothing.
    zkPDFFontAttributes attributes;
    // With no names to go by, the widths depend on the character map: 651 * 1000 / 2048 is 317.87
    // and gives 318. B is not in the map and falls back to glyph 0.
    load(seed("post3-cmap.ttf"), attributes);
    EXPECT_EQ(318, attributes.getCharWidth(32));    // 651 / 2048
    EXPECT_EQ(684, attributes.getCharWidth(65));    // 1401
    EXPECT_EQ(636, attributes.getCharWidth(0x80));  // 1303
    EXPECT_EQ(600, attributes.getCharWidth(66));    // the missing width of glyph 0
}

TEST_F(zkPDFFontFileTablesTest, CompressedFilesAreParsedInflated)
{
    fs::create_directories(mFolder + "my.zfonts/");
    // Narrows the search to the .zfonts folder, so the compressed file is the one found for
    // Sample.
    zkplatform::setFontFolders({mFolder + "my.zfonts/"});
    Bytes const compressed = seed("compressed.ttf.z");
    std::ofstream(mFolder + "my.zfonts/sample.ttf", std::ios::binary)
        .write(reinterpret_cast<char const*>(compressed.data()), static_cast<std::streamsize>(compressed.size()));
    zkPDFFontFile file(zkPDFFontABC::kTrueType, zkPDFFontName(zkString_v3("Sample"), false, false), false);
    zkPDFFontAttributes attributes;
    file.setUp(attributes);
    EXPECT_TRUE(file.getIsFileCompressed());
    EXPECT_EQ(std::wstring(L"Sample-Bold"), attributes.getFontName().getWStringSTL());
    EXPECT_EQ(684, attributes.getCharWidth(65));

    // Bytes that do not inflate.
    std::ofstream(mFolder + "my.zfonts/sample.ttf", std::ios::binary | std::ios::trunc) << "xx garbage";
    zkPDFFontAttributes none;
    // The same object runs again on bytes that are not a zlib stream. This failure has a message
    // of its own, and nothing of the Sample-Bold font loaded before may reach the new attributes.
    file.setUp(none);
    EXPECT_NE(std::wstring::npos, dump(file).find(L"Unable to decode font file: "));
    EXPECT_EQ(zkPDFFontAttributes(), none);
}

} // namespace
