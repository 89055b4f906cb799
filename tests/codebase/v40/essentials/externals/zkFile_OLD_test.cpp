/*
 * Checks how zkFile_OLD splits paths and finds files. The separator, volume name and volume flag
 * tests work on text alone, while the existence tests use the World fixture, which gives each test
 * a temporary root holding the volume Disk. The name functions split at "/" alone, whereas
 * doesFileExist accepts ":" as well.
 */
#include "zkFile_OLD.h"

#include "zkExternalsTestSupport.h"

namespace {

using zkExternalsTest::World;

TEST(zkFile_OLD, SeparatorsOfTheThreeSystems)
{
    EXPECT_EQ(zkFile_OLD::getPathSeparatorMacOS(), L":");
    EXPECT_EQ(zkFile_OLD::getPathSeparatorWindowsOS(), L"\\");
    EXPECT_EQ(zkFile_OLD::getPathSeparator(), L"/");
}

TEST(zkFile_OLD, VolumeNameIsTheTextBeforeTheFirstSlash)
{
    struct Case {
        wchar_t const* path;
        wchar_t const* volume;
    };
    // A leading slash leaves nothing before it, so the volume is empty, and colons do not separate
    // here.
    Case const cases[] = {
        {L"Disk/Users/chart.png", L"Disk"},
        {L"chart.png", L""},
        {L"/Volumes/Data/chart.png", L""},
        {L"Disk:Users:chart.png", L""},
    };
    for (Case const& c : cases)
        EXPECT_EQ(zkFile_OLD::getVolumeName(c.path), c.volume) << c.path;
}

TEST(zkFile_OLD, VolumeFlagIsIdenticalOnlyForTheSameNamedVolume)
{
    struct Case {
        wchar_t const* path;
        wchar_t const* other;
        short flag;
    };
    // Two empty volume names do not count as the same volume: "/a.png" and "/c.png" give
    // kVolumeUndefined.
    Case const cases[] = {
        {L"Disk/a/b.png", L"Disk/c", zkFile_OLD::kVolumeIdentical},
        {L"Disk/a/b.png", L"Other/c", zkFile_OLD::kVolumeUndefined},
        {L"b.png", L"Disk/c", zkFile_OLD::kVolumeUndefined},
        {L"Disk/a.png", L"c.png", zkFile_OLD::kVolumeUndefined},
        {L"/a.png", L"/c.png", zkFile_OLD::kVolumeUndefined},
    };
    for (Case const& c : cases)
        EXPECT_EQ(zkFile_OLD::getVolumeFlag(c.path, c.other), c.flag) << c.path << L" " << c.other;
}

TEST_F(World, FileExistsUnderBothPathForms)
{
    writeFile(disk("Folder/chart.png"), "x");
    // SetUp makes work the current directory, which is why the bare name is found there, while
    // "chart.png", stored in Folder, is not.
    writeFile(mRoot + "/work/bare.txt", "x");
    struct Case {
        std::wstring path;
        bool exists;
    };
    std::wstring const root(mRoot.begin(), mRoot.end());
    Case const cases[] = {
        {L"Disk/Folder/chart.png", true},
        {L"Disk:Folder:chart.png", true},
        {L"Disk:Folder:other.png", false},
        {L"Disk:Folder", true},      // a folder named without its trailing separator
        {L"Disk:Folder:", false},    // addressed as a folder
        {L"bare.txt", true},         // a bare name lies in the working directory
        {L"chart.png", false},
        // Every "/" counts as ":": a system path names no volume and cannot leave the root.
        {root + L"/Disk/Folder/chart.png", false},
        {L"/Disk/Folder/chart.png", false},
        {L"Disk:..:Disk:Folder:chart.png", false},
        {L"", false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(zkFile_OLD::doesFileExist(c.path), c.exists) << c.path;
}

TEST_F(World, FileNamesKeepTheirFullCharacters)
{
    // U+013A would become ':' if reduced to its low byte, naming another file.
    writeFile(disk("Folder/a:b"), "x");
    // The literal is split because "b" is a hex digit and would otherwise extend the \xBA escape.
    // The two bytes are U+013A in UTF-8.
    writeFile(disk("Folder/\xC4\xBA" "b.png"), "x");
    EXPECT_TRUE(zkFile_OLD::doesFileExist(L"Disk:Folder:\u013Ab.png"));
    EXPECT_FALSE(zkFile_OLD::doesFileExist(L"Disk:Folder:a\u013Ab"));
}

}  // namespace
