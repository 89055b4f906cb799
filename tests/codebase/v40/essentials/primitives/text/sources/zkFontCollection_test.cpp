/*
 * Checks a font collection's look-ups from font key to file name and path, and its separate set of
 * family names. A new collection is empty and stays so after its set-up calls, so a small subclass
 * writes entries straight into the inherited containers. Unknown names give empty strings instead
 * of errors. Serialising lists the files first and the families after them, each in sorted order.
 */
#include "zkFontCollection.h"

#include <gtest/gtest.h>

#include <string>

using zkGRAPH::zkFontCollection;
using zkGRAPH::zkString_v3;

namespace {

// Nothing in the system fills a collection; the test fills one to see its look-ups.
class FilledCollection : public zkFontCollection {
public:
    void addFile(char const* key, char const* file) { mFontFileNames[zkString_v3(key)] = zkString_v3(file); }
    void addFamily(char const* family) { mFontFamilyNames.insert(zkString_v3(family)); }
};

// Compares by UTF-8 bytes as an ordinary string, which also lets failed expectations print
// readable text.
std::string text(zkString_v3 const& s)
{
    std::vector<unsigned char> const& bytes = s.getUTF8();
    return std::string(bytes.begin(), bytes.end());
}

TEST(zkFontCollection, ANewCollectionKnowsNoFont)
{
    zkFontCollection const fonts;
    // Both calls work on a const object, and the look-ups below still find nothing afterwards.
    fonts.setUpFontFamilyNames();
    fonts.setUpFontFileNameMap();
    for (char const* name : {"Geneva", "Helvetica", "", "geneva.dfont"}) {
        EXPECT_FALSE(fonts.isFontFamilyAvailable(zkString_v3(name))) << name;
        EXPECT_FALSE(fonts.isFontKeyAvailable(zkString_v3(name))) << name;
        EXPECT_EQ(text(fonts.getFontFileName(zkString_v3(name))), "") << name;
        EXPECT_EQ(text(fonts.getFontFilePath(zkString_v3(name))), "") << name;
        EXPECT_EQ(text(fonts.getFontFileNameWithPath(zkString_v3(name))), "") << name;
    }
    // Without a key the folder is returned even for an empty collection; with an unknown key the
    // answer is an empty string.
    EXPECT_EQ(text(fonts.getFontFilePath()), "/Users/.../Library/Fonts/");
    EXPECT_EQ(zkFontCollection::kNumOfFontDirectoryPaths, 3);
    EXPECT_STREQ(zkFontCollection::kFontDirectoryPaths[1], "/Library/Fonts/");
    EXPECT_STREQ(zkFontCollection::kFontDirectoryPaths[2], "/System/Library/Fonts/");
}

TEST(zkFontCollection, AKeyInTheTableLiesInTheUsersFontFolder)
{
    FilledCollection fonts;
    fonts.addFile("geneva", "Geneva.dfont");
    fonts.addFamily("Geneva");
    EXPECT_TRUE(fonts.isFontKeyAvailable(zkString_v3("geneva")));
    EXPECT_FALSE(fonts.isFontKeyAvailable(zkString_v3("Geneva"))) << "keys are compared exactly";
    EXPECT_TRUE(fonts.isFontFamilyAvailable(zkString_v3("Geneva")));
    EXPECT_EQ(text(fonts.getFontFileName(zkString_v3("geneva"))), "Geneva.dfont");
    EXPECT_EQ(text(fonts.getFontFilePath(zkString_v3("geneva"))), "/Users/.../Library/Fonts/");
    // The folder already ends in a slash, so the full path is folder and file name joined
    // directly.
    EXPECT_EQ(text(fonts.getFontFileNameWithPath(zkString_v3("geneva"))), "/Users/.../Library/Fonts/Geneva.dfont");
}

TEST(zkFontCollection, SerializedInKeyOrderThenFamilies)
{
    FilledCollection fonts;
    // The first call sees an empty collection, the later one a filled one with zero levels; both
    // must write nothing.
    EXPECT_EQ(text(fonts.serialize(0, 0, 0, 0, zkString_v3("fonts"))), "");
    fonts.addFile("times", "Times.dfont");
    fonts.addFile("geneva", "Geneva.dfont");
    fonts.addFamily("Times");
    fonts.addFamily("Geneva");
    EXPECT_EQ(text(fonts.serialize(0, 0, 0, 0, zkString_v3("fonts"))), "") << "no levels, nothing";
    std::string const all = text(fonts.serialize(0, 0, 1, 0, zkString_v3("fonts")));
    // Entries go in as times, then geneva, so finding geneva first shows that the output follows
    // key order, not insertion order.
    std::size_t const geneva = all.find("Installed font file: geneva -> Geneva.dfont\n");
    std::size_t const times = all.find("Installed font file: times -> Times.dfont\n");
    std::size_t const gap = all.find("\n\nInstalled font family: Geneva\nInstalled font family: Times\n");
    ASSERT_NE(geneva, std::string::npos) << all;
    ASSERT_NE(times, std::string::npos) << all;
    ASSERT_NE(gap, std::string::npos) << all;
    EXPECT_LT(geneva, times);
    EXPECT_LT(times, gap);
}

} // namespace
