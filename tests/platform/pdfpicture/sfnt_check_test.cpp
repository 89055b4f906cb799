// The check of a TrueType program's table directory, on a whole face (DejaVu Sans) whose
// directory is rewritten: a tag named twice and tables of no bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zkplatform/sfnt_check.h>
#include "zkPdfPictureFixtures.h"

namespace {

using namespace zkPdfPictureFixtures;

std::string const& face()
{
    static std::string const bytes = [] {
        std::ifstream in(std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

bool sound(std::string const& program)
{
    return zkplatform::sfntTablesSound(reinterpret_cast<std::uint8_t const*>(program.data()), program.size());
}

// The face with the entry of `tag` made to hold no bytes.
std::string emptied(std::string const& tag)
{
    std::vector<TableEntry> entries = tableDirectory(face());
    for (TableEntry& entry : entries)
        if (entry.tag == tag)
            entry.length = 0;
    return withDirectory(face(), entries);
}

// The face with its `tag` table replaced by `table`, appended at the end.
std::string withTable(std::string const& tag, std::string const& table)
{
    std::string program = face() + std::string((4 - face().size() % 4) % 4, '\0');
    std::vector<TableEntry> entries = tableDirectory(program);
    for (TableEntry& entry : entries)
        if (entry.tag == tag) {
            entry.offset = std::uint32_t(program.size());
            entry.length = std::uint32_t(table.size());
        }
    return withDirectory(program + table, entries);
}

// A cmap table of one segment map (format 4) of `segments` segments, the last one 0xFFFF, and
// the length it gives (a map's length field holds 16 bits).
std::string segmentMap(std::uint32_t segments, std::uint32_t length, std::uint32_t firstRangeOffset = 0)
{
    std::string map(16 + 8 * std::size_t(segments), '\0');
    setBig(map, 0, 4, 2);
    setBig(map, 2, length, 2);
    setBig(map, 6, 2 * segments, 2);
    for (std::uint32_t i = 0; i < segments; ++i) {
        std::uint32_t const code = i + 1 == segments ? 0xffff : 0x20 + i;
        setBig(map, 14 + 2 * std::size_t(i), code, 2);                                // end
        setBig(map, 16 + 2 * std::size_t(segments + i), code, 2);                     // start
    }
    setBig(map, 16 + 6 * std::size_t(segments), firstRangeOffset, 2);
    if (firstRangeOffset != 0)  // its glyph numbers (one, for its one code) follow the arrays
        map += std::string(2, '\0');
    if (length == 0)
        setBig(map, 2, std::uint32_t(map.size()) & 0xffff, 2);
    std::string cmap(12, '\0');
    setBig(cmap, 2, 1, 2);
    setBig(cmap, 4, 3, 2);
    setBig(cmap, 6, 1, 2);
    setBig(cmap, 8, 12, 4);
    return cmap + map;
}

TEST(SfntCheck, TheWholeFaceIsSound)
{
    ASSERT_GT(face().size(), 100000u);
    EXPECT_TRUE(sound(face()));
}

// Whichever copy comes first, whatever the tag, and whether or not the copies agree.
TEST(SfntCheck, AFaceNamingATagTwiceIsNotSound)
{
    std::string const name = tableOf(face(), "name");
    EXPECT_FALSE(sound(withTableTwice(face(), "name", damagedNames(name))));
    for (char const* tag : {"name", "cmap", "head", "hhea", "maxp", "loca", "glyf", "OS/2", "post", "GSUB"}) {
        std::string const table = tableOf(face(), tag);
        ASSERT_FALSE(table.empty()) << tag;
        EXPECT_FALSE(sound(withTableTwice(face(), tag, table))) << tag << " twice, alike";
        EXPECT_FALSE(sound(withTableTwice(face(), tag, table.substr(0, table.size() / 2)))) << tag << ", half first";
    }
    // Two entries of one tag, one of them empty, are still two.
    EXPECT_FALSE(sound(withTableTwice(face(), "name", "")));
}

// A table of no bytes is a missing table, as FreeType reads it: missing where the face can do
// without it, missing where it cannot.
TEST(SfntCheck, AnEmptyTableIsAMissingOne)
{
    struct Case {
        char const* tag;
        bool sound;
    };
    Case const cases[] = {
        {"name", true}, {"cmap", true}, {"GSUB", true}, {"head", false},
        {"hhea", false}, {"maxp", false}, {"glyf", false}, {"loca", false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(sound(emptied(c.tag)), c.sound) << c.tag;
}

// A segment map's length covers its arrays, or the map is one of more than 65535 bytes, whose
// length is given modulo 65536.
TEST(SfntCheck, ASegmentMapHoldsItsArrays)
{
    struct Case {
        std::uint32_t segments;
        std::uint32_t length;  // 0: the map's own (modulo 65536)
        bool sound;
    };
    Case const cases[] = {
        {4, 0, true},                   // 48 bytes, as given
        {4, 40, false},                 // short of the glyph starts
        {4, 16, false},                 // the header alone
        {8192, 0xffff, false},          // 65,552 bytes of arrays past the length given
        {8193, 0, true},                // 65,560 bytes, given modulo 65536 (24)
        {8193, 8, false},               // shorter than the header, modulo 65536 or not
    };
    for (Case const& c : cases)
        EXPECT_EQ(sound(withTable("cmap", segmentMap(c.segments, c.length))), c.sound)
            << c.segments << " segments, length " << c.length;
}

// A segment's glyph numbers, found by its range offset, lie inside the map.
TEST(SfntCheck, ASegmentsGlyphNumbersLieInsideItsMap)
{
    // Four segments: the first one's range offset counts from its own entry, 8 bytes before the
    // end of the arrays.
    struct Case {
        std::uint32_t rangeOffset;
        bool sound;
    } const cases[] = {{0, true}, {8, true}, {10, false}, {0xfffe, false}};
    for (Case const& c : cases)
        EXPECT_EQ(sound(withTable("cmap", segmentMap(4, 0, c.rangeOffset))), c.sound) << c.rangeOffset;
}

}  // namespace
