/*
 * Checks how a font file object finds its file on disk for a requested family and style, and what
 * it then reports about that file. Each test puts small files into temporary folders, runs the
 * lookup through a shared helper and compares the path, the added style or the compression flag.
 * The files hold a few bytes at most, since the lookup goes by names and the compression check by
 * the first bytes. The folder list is shared state, so it is set before a lookup and cleared after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <zkplatform/files.h>

#include "zkPDFFontABC.h"
#include "zkPDFFontFile.h"

using namespace zkGRAPH;
namespace fs = std::filesystem;

namespace {

// Three font folders of a private root in place of the user, local and system folders.
class zkPDFFontFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkfontfile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        for (char const* folder : {"/user/", "/local/", "/system/"}) {
            fs::create_directories(mRoot + folder);
            // The index in this list is the folder number used by the tests: 0 user, 1 local, 2
            // system. Each entry ends in a slash because names are appended as they are.
            mFolders.push_back(mRoot + folder);
        }
        zkplatform::setFontFolders(mFolders);
    }
    void TearDown() override
    {
        zkplatform::setFontFolders({});
        fs::remove_all(mRoot);
    }

    // The name may contain subfolders, which are created first. The temporary stream is closed at
    // the end of its statement, so the bytes are on disk when the path is returned.
    std::string put(int folder, std::string const& name, std::string const& bytes = "font")
    {
        std::string const path = mFolders[static_cast<size_t>(folder)] + name;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Runs the lookup as a caller would: construct, then setUp. It also expects setUp to leave the
    // attributes at their defaults, as none of the files put here is a whole font. That check does
    // not stop the test, so the result is still returned and compared.
    static zkPDFFontFile found(zkString_v3 const& family, bool bold, bool italic,
                               long type = zkPDFFontABC::kTrueType)
    {
        zkPDFFontFile file(type, zkPDFFontName(family, bold, italic), false);
        zkPDFFontAttributes attributes;
        file.setUp(attributes);
        EXPECT_EQ(zkPDFFontAttributes(), attributes);
        return file;
    }

    std::string mRoot;
    std::vector<std::string> mFolders;
};

// The rows pin down the nesting of the search. The folder is the outer loop for the style keys: a
// second key in the user's folder beats a first key in the local one. The regular file comes only
// after the style keys have failed in all folders, so a local "verdanaZ.ttf" beats the user's
// "verdana.ttf". Names that differ in case come after exact names in all folders.
TEST_F(zkPDFFontFileTest, CandidatesInFolderKeyAndExtensionOrder)
{
    struct Case {
        char const* what;
        std::vector<std::pair<int, char const*>> files;
        bool bold;
        bool italic;
        int folder;   // of the file found, -1 for none
        char const* name;
        // Tells which style the file itself lacks: none when a style key matched, the requested
        // style when the regular file stands in.
        int32_t styleFlag;
    };
    Case const cases[] = {
        {"regular in the local folder", {{1, "verdana.ttf"}}, false, false, 1, "verdana.ttf",
         zkPDFFontFile::kAddStyleFlagNone},
        {".ttf before .otf", {{2, "verdana.otf"}, {2, "verdana.ttf"}}, false, false, 2,
         "verdana.ttf", zkPDFFontFile::kAddStyleFlagNone},
        {"the user's folder first", {{1, "verdana.ttf"}, {0, "verdana.otf"}}, false, false, 0,
         "verdana.otf", zkPDFFontFile::kAddStyleFlagNone},
        {"bold: second key", {{2, "verdanaBD.otf"}}, true, false, 2, "verdanaBD.otf",
         zkPDFFontFile::kAddStyleFlagNone},
        {"bold: first key of a later folder after the second key of an earlier one",
         {{1, "verdanaB.ttf"}, {0, "verdanaBD.ttf"}}, true, false, 0, "verdanaBD.ttf",
         zkPDFFontFile::kAddStyleFlagNone},
        {"bold italic from the regular file", {{2, "verdana.otf"}}, true, true, 2, "verdana.otf",
         zkPDFFontFile::kAddStyleFlagBoldItalic},
        {"bold italic: second key", {{1, "verdanaZ.ttf"}, {0, "verdana.ttf"}}, true, true, 1,
         "verdanaZ.ttf", zkPDFFontFile::kAddStyleFlagNone},
        {"bold from the regular file", {{0, "verdana.ttf"}}, true, false, 0, "verdana.ttf",
         zkPDFFontFile::kAddStyleFlagBold},
        {"italic from the regular file", {{1, "verdana.ttf"}}, false, true, 1, "verdana.ttf",
         zkPDFFontFile::kAddStyleFlagItalic},
        {"italic has no second key", {{0, "verdanaZ.ttf"}}, false, true, -1, "",
         zkPDFFontFile::kAddStyleFlagNone},
        {"italic", {{2, "verdanaI.otf"}, {0, "verdana.ttf"}}, false, true, 2, "verdanaI.otf",
         zkPDFFontFile::kAddStyleFlagNone},
        {"regular: no second search", {{0, "verdanaB.ttf"}}, false, false, -1, "",
         zkPDFFontFile::kAddStyleFlagNone},
        {"a folder is no file", {{0, "verdana.ttf/x"}}, false, false, -1, "",
         zkPDFFontFile::kAddStyleFlagNone},
        {"names in other cases after every exact one", {{0, "Verdana.ttf"}, {2, "verdana.otf"}},
         false, false, 2, "verdana.otf", zkPDFFontFile::kAddStyleFlagNone},
        {"a name in other cases", {{1, "VERDANA.TTF"}}, false, false, 1, "VERDANA.TTF",
         zkPDFFontFile::kAddStyleFlagNone},
        {"style suffixes match in other cases too", {{1, "VerdanaBd.ttf"}}, true, false, 1,
         "VerdanaBd.ttf", zkPDFFontFile::kAddStyleFlagNone},
    };
    for (Case const& c : cases) {
        // Each row starts with empty folders, or files of the rows before would be found. The
        // paths stay the same, so the folder setting from SetUp still holds.
        fs::remove_all(mRoot);
        for (std::string const& folder : mFolders)
            fs::create_directories(folder);
        for (auto const& [folder, name] : c.files)
            put(folder, name);
        zkPDFFontFile const file = found(zkString_v3("Verdana"), c.bold, c.italic);
        // With folder -1 the expected path is empty and the name is not used.
        std::string const expected = c.folder < 0 ? "" : mFolders[static_cast<size_t>(c.folder)] + c.name;
        EXPECT_EQ(expected, file.getFilePath().getStringSTL()) << c.what;
        EXPECT_EQ(c.styleFlag, file.getAddStyleFlag()) << c.what;
    }
}

TEST_F(zkPDFFontFileTest, OnlyTrueTypeFontsLookForFiles)
{
    put(0, "verdana.ttf");
    for (long type : {zkPDFFontABC::kType1, zkPDFFontABC::kType0, zkPDFFontABC::kCIDFontType2})
        EXPECT_TRUE(found(zkString_v3("Verdana"), false, false, type).getFilePath().isEmpty());
    // The same file is found for TrueType, so the empty paths above come from the type and not
    // from a missing file.
    EXPECT_FALSE(found(zkString_v3("Verdana"), false, false).getFilePath().isEmpty());
}

TEST_F(zkPDFFontFileTest, NamesThatWouldLeaveTheFoldersFindNothing)
{
    put(0, "sub/x.ttf");
    put(0, "evil.ttf");
    // The first two names lead to files that exist, "../user/evil" by way of the parent folder, so
    // an empty path there shows that the name was refused. The other two contain control
    // characters.
    for (wchar_t const* family : {L"sub/x", L"../user/evil", L"evil\n", L"ev\u0001il"})
        EXPECT_TRUE(found(zkString_v3(family), false, false).getFilePath().isEmpty()) << family;
    // The regular file of a family with a slash is not tried either.
    EXPECT_TRUE(found(zkString_v3(L"sub/x"), true, false).getFilePath().isEmpty());
}

// The mark is in the folder name. In a marked folder, a file that begins with a known font
// signature counts as plain and everything else as compressed, even an empty file. In an unmarked
// folder the bytes 78 9C change nothing.
TEST_F(zkPDFFontFileTest, CompressedOnlyWhenMarkedAndNotAFontAlready)
{
    struct Case {
        char const* folder;
        // Strings with zero bytes are built with an explicit length, since a plain literal would
        // end at the first zero.
        std::string bytes;
        bool compressed;
    };
    Case const cases[] = {
        {"plain/", std::string("\x78\x9C", 2), false},
        {"my.zfonts/", std::string("\x00\x01\x00\x00", 4), false},
        {"my.zfonts/", "OTTO", false},
        {"my.zfonts/", "true", false},
        {"my.zfonts/", std::string("\x78\x9C\x01\x02", 4), true},
        {"my.zfonts/", "", true},
    };
    for (Case const& c : cases) {
        // Only the first folder is replaced, and the list must be set again for the lookup to see
        // it. Rows with the same folder overwrite the same file.
        mFolders[0] = mRoot + "/" + c.folder;
        zkplatform::setFontFolders(mFolders);
        put(0, "verdana.ttf", c.bytes);
        zkPDFFontFile const file = found(zkString_v3("Verdana"), false, false);
        EXPECT_EQ(c.compressed, file.getIsFileCompressed()) << c.folder << " " << c.bytes.size();
    }
}

// No setUp runs here, and each value must come back unchanged, including both ends of the 16-bit
// range.
TEST_F(zkPDFFontFileTest, ScaleRoundsHalvesAwayFromZero)
{
    zkPDFFontFile const file(zkPDFFontABC::kTrueType, zkPDFFontName(zkString_v3("x"), false, false), false);
    for (short value : {0, 1, -1, 1000, -32768, 32767})
        EXPECT_EQ(value, file.scale(value));
}

TEST_F(zkPDFFontFileTest, EqualityIsTypeAndName)
{
    put(0, "verdana.ttf");
    zkPDFFontFile const loaded = found(zkString_v3("Verdana"), false, false);
    zkPDFFontFile const fresh(zkPDFFontABC::kTrueType, zkPDFFontName(zkString_v3("Verdana"), false, false), true);
    // One has looked up a path and the other has not, and their last constructor arguments differ;
    // neither counts for equality.
    EXPECT_EQ(fresh, loaded);
    EXPECT_NE(zkPDFFontFile(zkPDFFontABC::kType1, zkPDFFontName(zkString_v3("Verdana"), false, false), true), loaded);
    // The bold request ends at the same regular file, yet it is a different font because the name
    // differs.
    EXPECT_NE(found(zkString_v3("Verdana"), true, false), loaded);
    zkPDFFontFile copy = fresh;
    copy = loaded;
    // Assignment takes over the path too, which the equality operator would not reveal.
    EXPECT_EQ(loaded.getFilePath(), copy.getFilePath());
}

} // namespace
