/*
 * Covers zkFileUtils in two ways. The plain tests work on path text alone: splitting, replacing
 * extensions, comparing volumes and verifying a single name. The fixture tests build a small tree
 * in a temporary folder, make it the volume root and ask doesFileExist about paths below it,
 * including paths that must be refused although a file could be reached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "zkFileUtils.h"
#include "zkplatform/files.h"

using namespace zkGRAPH;

namespace {

namespace fs = std::filesystem;

TEST(zkFileUtils, SeparatorsOfThePathStyles)
{
    EXPECT_EQ(L".", zkFileUtils::getExtensionSeparator());
    EXPECT_EQ(L"/", zkFileUtils::getPathSeparator());
    EXPECT_EQ(L":", zkFileUtils::getPathSeparatorMacOS());
    EXPECT_EQ(L"\\", zkFileUtils::getPathSeparatorWindowsOS());
}

TEST(zkFileUtils, SplitsAPathIntoItsParts)
{
    struct {
        std::wstring path;
        // The volume is what precedes the first separator and the folder what precedes the last,
        // so a leading slash gives an empty volume. A file name needs a separator before it, which
        // is why a bare "f.png" has none. The extension search ignores separators: "Disk/A.old/f"
        // gives "old/f".
        std::wstring volume, folder, file, extension;
    } const cases[] = {
        {L"Disk/A/B/f.png", L"Disk", L"Disk/A/B", L"f.png", L"png"},
        {L"f.png", L"", L"", L"", L"png"},
        {L"/Disk/f", L"", L"/Disk", L"f", L""},
        {L"Disk/A.old/f", L"Disk", L"Disk/A.old", L"f", L"old/f"},
        {L"Disk/", L"Disk", L"Disk", L"", L""},
        {L"", L"", L"", L"", L""},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.volume, zkFileUtils::getVolumeName(c.path));
        EXPECT_EQ(c.folder, zkFileUtils::getPath(c.path));
        EXPECT_EQ(c.file, zkFileUtils::getFileName(c.path));
        EXPECT_EQ(c.extension, zkFileUtils::getExtension(c.path));
    }
}

TEST(zkFileUtils, ReplacesOnlyTheLastExtension)
{
    std::wstring path = L"Disk/A/chart.2024.jpeg";
    zkFileUtils::replaceExtension(path, L"png");
    EXPECT_EQ(L"Disk/A/chart.2024.png", path);
    std::wstring bare = L"Disk/A/chart";
    zkFileUtils::replaceExtension(bare, L"png");
    // Without a dot there is nothing to replace, and no extension is appended.
    EXPECT_EQ(L"Disk/A/chart", bare);
}

TEST(zkFileUtils, ComparesVolumes)
{
    EXPECT_EQ(zkFileUtils::kVolumeIdentical, zkFileUtils::getVolumeFlag(L"Disk/a.png", L"Disk/B/c.png"));
    EXPECT_EQ(zkFileUtils::kVolumeDifferent, zkFileUtils::getVolumeFlag(L"Disk/a.png", L"Other/c.png"));
    // Volume names are compared whole, so a shared beginning such as Disk in Disk2 does not count.
    EXPECT_EQ(zkFileUtils::kVolumeDifferent, zkFileUtils::getVolumeFlag(L"Disk2/a.png", L"Disk/c.png"));
    EXPECT_EQ(zkFileUtils::kVolumeUndefined, zkFileUtils::getVolumeFlag(L"Disk/a.png", L"c.png"));
    EXPECT_EQ(zkFileUtils::kVolumeUndefined, zkFileUtils::getVolumeFlag(L"a.png", L"Disk/c.png"));
    // A leading slash means an empty volume name, and the result is undefined as soon as either
    // path has none.
    EXPECT_EQ(zkFileUtils::kVolumeUndefined, zkFileUtils::getVolumeFlag(L"Disk/a.png", L"/c.png"));
}

class zkFileUtilsOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkfileutils-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        fs::create_directories(mRoot + "/Disk/Folder");
        std::ofstream(mRoot + "/Disk/Folder/f.png") << "x";
        std::ofstream(mRoot + "/outside.png") << "x";
        // The root is set through a free function and outlives this fixture object, so TearDown
        // has to set it again before the folder it names is removed.
        zkplatform::setVolumeRoot(mRoot + "/");
    }
    void TearDown() override
    {
        zkplatform::setVolumeRoot("");
        fs::remove_all(mRoot);
    }
    std::string mRoot;
};

TEST_F(zkFileUtilsOnDisk, FindsFilesAndFoldersBelowTheVolumeRoot)
{
    EXPECT_TRUE(zkFileUtils::doesFileExist(L"Disk/Folder/f.png"));
    EXPECT_TRUE(zkFileUtils::doesFileExist(L"Disk/Folder"));
    EXPECT_FALSE(zkFileUtils::doesFileExist(L"Disk/Folder/g.png"));
    EXPECT_FALSE(zkFileUtils::doesFileExist(L"Missing/f.png"));
}

TEST_F(zkFileUtilsOnDisk, RefusesPathsThatWouldLeaveTheVolumeRoot)
{
    // outside.png really exists beside Disk, so following the dots would find it, and false can
    // come only from refusing the path. The explicit length 19 keeps the null character and the x
    // after it; cut at the null, the path would name the existing f.png.
    std::wstring const refused[] = {
        L"Disk/../outside.png",
        L"Disk/Folder/../../outside.png",
        L"Disk/./Folder/f.png",
        L"/outside.png",
        std::wstring(L"Disk/Folder/f.png\0x", 19),
        L"Disk/Folder/",
        L"",
    };
    for (std::wstring const& path : refused)
        EXPECT_FALSE(zkFileUtils::doesFileExist(path)) << std::string(path.begin(), path.end());
}

TEST_F(zkFileUtilsOnDisk, AColonInANameAddsAFolderLevel)
{
    // "Disk/Folder:f.png" names the same object as "Disk/Folder/f.png": the file system
    // only ever sees volume separators.
    EXPECT_TRUE(zkFileUtils::doesFileExist(L"Disk/Folder:f.png"));
}

TEST_F(zkFileUtilsOnDisk, SurrogatesAreConvertedLeniently)
{
    // A high surrogate as the last character has no partner to combine with; the lookup must cope
    // with that and simply find no file.
    std::wstring const loneHighAtEnd = L"Disk/Folder/f" + std::wstring(1, static_cast<wchar_t>(0xD800));
    EXPECT_FALSE(zkFileUtils::doesFileExist(loneHighAtEnd));
    std::wstring const loneHighInside =
        L"Disk/Folder/a" + std::wstring(1, static_cast<wchar_t>(0xDBFF)) + L"b";
    // The lone surrogate 0xDBFF is expected as the three bytes ED AF BF. The literal is split
    // before b because b is a hex digit and would otherwise be read as part of the escape.
    std::ofstream(mRoot + "/Disk/Folder/a\xED\xAF\xBF" "b") << "x";
    EXPECT_TRUE(zkFileUtils::doesFileExist(loneHighInside));
}

TEST(zkFileUtils, VerifiesOneLevelOfAPath)
{
    // The limit of 255 counts UTF-8 bytes, not characters: 127 times U+00E9 makes 254 bytes and
    // passes, 128 times makes 256 and fails. Just "." and ".." are special among the dot names, so
    // "..." is accepted.
    struct {
        std::wstring name;
        bool accepted;
    } const cases[] = {
        {L"chart.png", true},
        {std::wstring(255, L'a'), true},
        {std::wstring(127, L'\x00E9'), true},
        {L"", false},
        {std::wstring(256, L'a'), false},
        {std::wstring(128, L'\x00E9'), false},
        {L"a/b", false},
        {L"a:b", false},
        {std::wstring(L"a\0b", 3), false},
        {L".", false},
        {L"..", false},
        {L"...", true},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.accepted, zkFileUtils::verifyFileName(c.name)) << c.name.size();
}

} // namespace
