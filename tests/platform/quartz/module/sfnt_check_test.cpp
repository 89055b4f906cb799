// The check of a TrueType program's table directory, on a whole face (DejaVu Sans) whose
// directory is rewritten: a tag named twice and tables of no bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sfnt_check.h"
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

}  // namespace
