/*
 * Checks the zkplatform file functions against real files in a temporary folder: the mapping
 * between volume paths and POSIX paths, numbered names, type and creator codes, exchange and safe
 * replacement, the readers, and the lookup of resources and fonts. GoogleTest makes a fresh
 * fixture for each test, so a test starts with its own root holding Disk/Folder and loses it at
 * the end. Many tests walk a table of cases, and results are checked independently through
 * streams, stat and std::filesystem. The volume root, the font folder list and the environment
 * variables belong to the whole process, so a value one test sets stays visible to later ones
 * until it is set again.
 */
#include <zkplatform/files.h>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "../../zkSpecialNodes.h"

namespace {

using namespace zkplatform;
namespace fs = std::filesystem;

// Gives the bytes of the file unchanged. A file that can't be opened yields an empty string rather
// than an error, so a missing file shows up as a failed comparison with the expected content.
std::string readFile(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    // The empty braces build the end-of-stream iterator, so the string is filled until the stream
    // runs out.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the file or truncates an existing one. The parent folder must already exist, because a
// stream doesn't make folders and a failed open goes unreported here.
void writeFile(std::string const& path, std::string const& text)
{
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so
    // the next line of a test already finds the content on disk.
    std::ofstream(path, std::ios::binary) << text;
}

// Packs four characters into one number with the first in the highest byte: "PNGf" is 0x50, 0x4E,
// 0x47, 0x66 and becomes 0x504E4766. The reference to an array of five accepts just a literal of
// four characters and its terminator; another length doesn't compile.
constexpr uint32_t code(char const (&c)[5])
{
    // The step through uint8_t keeps a character above 0x7F from being sign-extended, which would
    // set the bits of the bytes before it.
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) | (uint32_t(uint8_t(c[2])) << 8) |
           uint32_t(uint8_t(c[3]));
}

// Volumes live below a temporary root: <root>/Disk is the volume "Disk".
class Volume : public ::testing::Test {
protected:
    // Builds the folder before the root is set, so the volume "Disk" exists as soon as names are
    // mapped. If an assertion here fails, GoogleTest skips the test body but still calls TearDown.
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place with a unique suffix, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/zkfiles-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        fs::create_directories(mRoot + "/Disk/Folder");
        setVolumeRoot(mRoot);
    }
    void TearDown() override
    {
        // Takes the root back before its folder goes, so the library isn't left pointing at a
        // deleted folder when the next test starts.
        setVolumeRoot("");
        fs::remove_all(mRoot);
    }
    // Gives the POSIX path of something in the volume without asking toPosixPath. Tests use it to
    // prepare and inspect files independently of the mapping they check.
    std::string disk(std::string const& rest) const { return mRoot + "/Disk/" + rest; }
    std::string mRoot;
};

TEST_F(Volume, VolumePathsMapBelowTheRoot)
{
    struct Case {
        std::string path;
        int status;
        std::string posix;  // relative to the root, or absolute when it starts with "!"
    };
    // One byte more than a file name may have; where NAME_MAX is 255 this makes a name of 256.
    std::string const longName(NAME_MAX + 1, 'x');
    // Colons and slashes both separate, but not mixed in one path: "Disk:a/b:c" is refused. A
    // trailing separator survives the mapping, while an empty, "." or ".." component is refused.
    // The name with a zero byte needs its length of 13, eight characters up to "bad", the zero and
    // four more, because a string built from the bare literal would end at the zero.
    Case const cases[] = {
        {"Disk:Folder:chart.png", kFileNoError, "/Disk/Folder/chart.png"},
        {"Disk/Folder/chart.png", kFileNoError, "/Disk/Folder/chart.png"},
        {"Disk:Folder:", kFileNoError, "/Disk/Folder/"},
        {"Disk:Füße:ümlaut €.png", kFileNoError, "/Disk/Füße/ümlaut €.png"},
        {"/tmp/plain.png", kFileNoError, "!/tmp/plain.png"},
        {"bare.png", kFileNoError, "!" + fs::current_path().string() + "/bare.png"},
        {"", kFileBadName, ""},
        {"Disk:..:etc:passwd", kFileBadName, ""},
        {"Disk/../../etc/passwd", kFileBadName, ""},
        {"/tmp/../etc/passwd", kFileBadName, ""},
        {"Disk::Folder", kFileBadName, ""},
        {":relative", kFileBadName, ""},
        {"Disk:.:x", kFileBadName, ""},
        {"Disk:a/b:c", kFileBadName, ""},
        {std::string("Disk:bad\0name", 13), kFileBadName, ""},
        {"Disk:" + longName, kFileBadName, ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.path);
        std::string posix;
        ASSERT_EQ(toPosixPath(c.path, posix), c.status);
        if (c.status == kFileNoError) {
            // The first character of the expectation chooses how it is read: "!/tmp/plain.png"
            // stands for itself without the mark, while "/Disk/Folder/" is put behind the
            // temporary root.
            std::string expected = c.posix[0] == '!' ? c.posix.substr(1) : mRoot + c.posix;
            EXPECT_EQ(posix, expected);
        }
    }
}

// Below a root that was set every folder in it is a volume; below "/" only the document's own
// first folder is, so that var, etc or tmp in a relative name never lead into the system's.
TEST_F(Volume, OnlyRealVolumesAreVolumes)
{
    fs::create_directories(mRoot + "/Other");
    writeFile(mRoot + "/plain.txt", "x");
    fs::create_symlink(mRoot + "/Other", mRoot + "/Linked");
    char const* const saved = std::getenv("ZKGRAPH_VOLUME_ROOT");
    // The value is copied because setenv and unsetenv in the loop may invalidate the pointer from
    // getenv. Afterwards the pointer serves merely as a sign of whether the variable was set.
    std::string const environment = saved ? saved : "";
    struct Case {
        char const* root;  // "set": the test's root; "environment": the same through the variable; "": none
        char const* volume;
        char const* documentVolume;
        bool isVolume;
    };
    // A link to a folder counts as a volume, a plain file doesn't, and neither do ".", ".." or an
    // empty name. With a root set, the document's volume doesn't make a missing folder real:
    // "Missing" stays false even when the document names it. Without a root, "home" passes when it
    // is the document's own volume, which relies on the machine having a /home folder.
    Case const cases[] = {
        {"set", "Disk", "Disk", true},
        {"set", "Other", "Disk", true},
        {"set", "Linked", "Disk", true},
        {"set", "Missing", "Disk", false},
        {"set", "Missing", "Missing", false},
        {"set", "plain.txt", "Disk", false},
        {"set", "..", "Disk", false},
        {"set", ".", "Disk", false},
        {"set", "", "", false},
        {"environment", "Other", "Disk", true},
        {"environment", "var", "Disk", false},
        {"", "home", "home", true},
        {"", "var", "home", false},
        {"", "etc", "home", false},
        {"", "tmp", "home", false},
        {"", "Disk", "", false},
        {"", "", "", false},
        {"", "..", "..", false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " " + c.volume + " " + c.documentVolume);
        std::string const root = c.root;
        // For "environment" the root set by call is cleared, so that the variable is what supplies
        // the root. For "set" the variable is removed below, so the two sources don't blur.
        setVolumeRoot(root == "set" ? mRoot : "");
        if (root == "environment")
            setenv("ZKGRAPH_VOLUME_ROOT", mRoot.c_str(), 1);
        else
            unsetenv("ZKGRAPH_VOLUME_ROOT");
        EXPECT_EQ(namesVolume(c.volume, c.documentVolume), c.isVolume);
    }
    // A variable that was unset before is removed again instead of being left behind with an empty
    // value.
    if (saved)
        setenv("ZKGRAPH_VOLUME_ROOT", environment.c_str(), 1);
    else
        unsetenv("ZKGRAPH_VOLUME_ROOT");
}

// A root that names nothing or a file holds no volumes; one reached through a link is the folder
// it leads to. A relative root lies in the working folder.
TEST_F(Volume, TheRootMustBeAFolder)
{
    writeFile(mRoot + "/plain.txt", "x");
    fs::create_directories(mRoot + "/Real");
    fs::create_symlink(mRoot + "/Real", mRoot + "/Linked");
    fs::create_symlink(mRoot + "/plain.txt", mRoot + "/LinkedFile");
    std::string const cwd = fs::current_path().string();
    char const* const saved = std::getenv("ZKGRAPH_VOLUME_ROOT");
    std::string const environment = saved ? saved : "";
    // Without this, the case with an empty root could pick up a root from the environment of
    // whoever runs the tests.
    unsetenv("ZKGRAPH_VOLUME_ROOT");
    struct Case {
        std::string root;  // "" for none
        bool isFolder;
        std::string absolute;
    };
    // An empty root and "/" both count as a folder and both give an empty absolute path. Otherwise
    // a trailing slash is dropped and a relative root is put behind the working folder. A link
    // keeps its own spelling: Linked comes back as Linked and not as Real, although it is followed
    // to decide whether it is a folder.
    Case const cases[] = {
        {"", true, ""},
        {"/", true, ""},
        {mRoot + "/Real/", true, mRoot + "/Real"},
        {mRoot + "/Linked", true, mRoot + "/Linked"},
        {mRoot + "/Missing", false, mRoot + "/Missing"},
        {mRoot + "/plain.txt", false, mRoot + "/plain.txt"},
        {mRoot + "/LinkedFile", false, mRoot + "/LinkedFile"},
        {"relative-missing", false, cwd + "/relative-missing"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.root);
        setVolumeRoot(c.root);
        EXPECT_EQ(volumeRootIsFolder(), c.isFolder);
        EXPECT_EQ(absoluteVolumeRoot(), c.absolute);
    }
    // No else branch is needed, because the variable was already removed above.
    if (saved)
        setenv("ZKGRAPH_VOLUME_ROOT", environment.c_str(), 1);
}

// A host names its document by the volume path below the root, the inverse of toPosixPath.
TEST_F(Volume, PosixPathsBelowTheRootHaveVolumePaths)
{
    fs::create_directories(mRoot + "/Real/Disk/doc");
    fs::create_symlink(mRoot + "/Real", mRoot + "/Linked");
    struct Case {
        std::string root;
        std::string posix;
        int status;
        std::string volumePath;
    };
    // The root has to match whole components: the path that continues the root's name with
    // "-other" shares its characters but lies outside. Links are seen through in both directions,
    // so a root given as Linked holds a document given below Real and the reverse, even when the
    // file itself, as with new.zkg, doesn't exist. The root alone names no volume, and a relative
    // path is refused as a bad name, not as a missing volume.
    Case const cases[] = {
        {mRoot, mRoot + "/Disk/doc/chart.zkg", kFileNoError, "Disk/doc/chart.zkg"},
        {mRoot + "/", mRoot + "/Disk/doc/", kFileNoError, "Disk/doc/"},
        {mRoot, mRoot + "/Disk", kFileNoError, "Disk"},
        {mRoot, mRoot, kFileNoSuchVolume, ""},
        {mRoot, mRoot + "-other/Disk/chart.zkg", kFileNoSuchVolume, ""},
        {mRoot, "/usr/share/chart.zkg", kFileNoSuchVolume, ""},
        {mRoot, mRoot + "/Disk/../../chart.zkg", kFileBadName, ""},
        {mRoot, mRoot + "/Disk/./chart.zkg", kFileBadName, ""},
        {mRoot, "Disk/chart.zkg", kFileBadName, ""},
        {mRoot, "", kFileBadName, ""},
        {mRoot + "/Linked", mRoot + "/Real/Disk/doc/chart.zkg", kFileNoError, "Disk/doc/chart.zkg"},
        {mRoot + "/Real", mRoot + "/Linked/Disk/doc/new.zkg", kFileNoError, "Disk/doc/new.zkg"},
        {mRoot + "/Linked", mRoot + "/Real2/Disk/chart.zkg", kFileNoSuchVolume, ""},
        {"/", "/home/me/charts/chart.zkg", kFileNoError, "home/me/charts/chart.zkg"},
        {"/", "/", kFileNoSuchVolume, ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.root + " " + c.posix);
        setVolumeRoot(c.root);
        // A starting value no case expects, so a successful call that leaves the string alone
        // fails the comparison below.
        std::string volumePath = "unchanged";
        ASSERT_EQ(volumePathOf(c.posix, volumePath), c.status);
        if (c.status != kFileNoError)
            continue;
        EXPECT_EQ(volumePath, c.volumePath);
        if (volumePath.find('/') == std::string::npos)
            continue;  // a single component reads as a bare name
        std::string posix;
        ASSERT_EQ(toPosixPath(volumePath, posix), kFileNoError);
        // The way back may spell the path through the link where the case spells it through the
        // real folder. weakly_canonical resolves the links and accepts a tail that doesn't exist,
        // so both spellings compare equal.
        EXPECT_EQ(fs::weakly_canonical(posix), fs::weakly_canonical(c.posix));
    }
}

// A document directly in the root lies in no volume: its folder is the root, as a POSIX path;
// a document in a volume, another name or the root "/" leaves the folder to its volume path.
TEST_F(Volume, ADocumentDirectlyInTheRootHasTheRootForItsFolder)
{
    std::string const cwd = fs::current_path().string();
    struct Case {
        std::string root;
        std::string hostName;
        std::string folder;
    };
    // What decides is whether a single name follows the root: "file:/report.zkg" gives the root as
    // folder, while "file:/Disk/report.zkg" lies in a volume and gives an empty string. One slash
    // or three after "file:" make no difference. The relative root needs no folder on disk to be
    // made absolute.
    Case const cases[] = {
        {mRoot, "file:/report.zkg", mRoot},
        {mRoot + "/", "file:///report.zkg", mRoot},
        {"relative", "file:/report.zkg", cwd + "/relative"},
        {mRoot, "file:/Disk/report.zkg", ""},
        {mRoot, "file:/Disk/", ""},
        {mRoot, "file:/", ""},
        {mRoot, "file:", ""},
        {mRoot, "fmnet:/report.zkg", ""},
        {mRoot, "report.zkg", ""},
        {"/", "file:/report.zkg", ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.root + " " + c.hostName);
        setVolumeRoot(c.root);
        EXPECT_EQ(folderOfDocumentInRoot(c.hostName), c.folder);
    }
}

// The same characters mean different things by style, so path and style have to travel together:
// "a:b.png" is one file name in POSIX style, whereas a colon separates in HFS style.
TEST_F(Volume, StyledPathsMapLikeVolumePaths)
{
    struct Case {
        std::string path;
        int style;
        int status;
        std::string posix;  // relative to the root, or absolute when it starts with "!"
    };
    std::string const here = fs::current_path().string();
    // In Windows style the drive letter becomes the volume, so D:\Folder\chart.png maps to
    // /D/Folder/chart.png with either slash. A drive without a slash behind it and a server share
    // are refused. Relative names land in the working folder, not below the volume root. A style
    // number outside the known ones gives kFileParameter, distinct from the kFileBadName of a bad
    // path.
    Case const cases[] = {
        {"/tmp/plain.png", kPathStylePosix, kFileNoError, "!/tmp/plain.png"},
        {"charts/bar.png", kPathStylePosix, kFileNoError, "!" + here + "/charts/bar.png"},
        {"a:b.png", kPathStylePosix, kFileNoError, "!" + here + "/a:b.png"},
        {"/tmp/../etc/passwd", kPathStylePosix, kFileBadName, ""},
        {"../secret", kPathStylePosix, kFileBadName, ""},
        {"Disk:Folder:chart.png", kPathStyleHFS, kFileNoError, "/Disk/Folder/chart.png"},
        {"chart.png", kPathStyleHFS, kFileNoError, "!" + here + "/chart.png"},
        {"Disk:a/b.png", kPathStyleHFS, kFileBadName, ""},
        {"/etc/passwd", kPathStyleHFS, kFileBadName, ""},
        {"Disk:..:etc", kPathStyleHFS, kFileBadName, ""},
        {"D:\\Folder\\chart.png", kPathStyleWindows, kFileNoError, "/D/Folder/chart.png"},
        {"D:/Folder/chart.png", kPathStyleWindows, kFileNoError, "/D/Folder/chart.png"},
        {"Folder\\chart.png", kPathStyleWindows, kFileNoError, "!" + here + "/Folder/chart.png"},
        {"D:chart.png", kPathStyleWindows, kFileBadName, ""},
        {"\\\\server\\share\\x", kPathStyleWindows, kFileBadName, ""},
        {"D:\\..\\x", kPathStyleWindows, kFileBadName, ""},
        {"", kPathStylePosix, kFileBadName, ""},
        {std::string("a\0b", 3), kPathStylePosix, kFileBadName, ""},
        {"chart.png", 3, kFileParameter, ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.path + " style " + std::to_string(c.style));
        std::string posix;
        ASSERT_EQ(styledPathToPosix(c.path, c.style, posix), c.status);
        if (c.status == kFileNoError) {
            std::string expected = c.posix[0] == '!' ? c.posix.substr(1) : mRoot + c.posix;
            EXPECT_EQ(posix, expected);
        }
    }
}

TEST_F(Volume, FileSpecTellsMissingFilesFromMissingFolders)
{
    writeFile(disk("Folder/there.png"), "x");
    struct Case {
        char const* path;
        int status;
    };
    // A missing file in an existing folder can still be created, a missing folder can't hold one,
    // hence two different statuses. A ".." is rejected as a name and isn't resolved.
    Case const cases[] = {
        {"Disk:Folder:there.png", kFileNoError},
        {"Disk:Folder:missing.png", kFileNotFound},
        {"Disk:NoFolder:missing.png", kFileFolderNotFound},
        {"Disk:Folder:..:x", kFileBadName},
    };
    for (Case const& c : cases) {
        FileSpec spec;
        EXPECT_EQ(makeFileSpec(c.path, spec), c.status) << c.path;
    }
    EXPECT_TRUE(objectExists("Disk:Folder:there.png"));
    EXPECT_TRUE(objectExists("Disk/Folder/there.png"));
    EXPECT_TRUE(objectExists("Disk:Folder"));  // a folder counts
    EXPECT_FALSE(objectExists("Disk:Folder:"));  // a path ending in a separator does not
    EXPECT_FALSE(objectExists("Disk:Folder:missing.png"));
}

// The number goes in front of the last extension, and the search moves on until a name is free.
// The separator style of the given path is kept in the result.
TEST_F(Volume, NumberedNamesSkipTakenNumbers)
{
    for (char const* taken : {"chart.png", "chart-1.png", "chart-2.png", "data", "archive.tar.gz"}) {
        writeFile(disk(std::string("Folder/") + taken), "x");
    }
    struct Case {
        char const* path;
        char const* expected;
    };
    // For chart.png the numbers 1 and 2 are taken, which leaves 3. For archive.tar.gz just ".gz"
    // counts as the extension, and ".png" is an extension behind an empty stem, giving "-1.png". A
    // taken plain name isn't required: neither ".png" nor my.folder exists, yet both get number 1.
    Case const cases[] = {
        {"Disk:Folder:chart.png", "Disk:Folder:chart-3.png"},
        {"Disk/Folder/chart.png", "Disk/Folder/chart-3.png"},
        {"Disk:Folder:data", "Disk:Folder:data-1"},
        {"Disk:Folder:archive.tar.gz", "Disk:Folder:archive.tar-1.gz"},
        {"Disk:Folder:.png", "Disk:Folder:-1.png"},
        {"Disk:my.folder:data", "Disk:my.folder:data-1"},  // a dot in a folder is no extension
    };
    for (Case const& c : cases) {
        EXPECT_EQ(numberedName(c.path), c.expected) << c.path;
    }
    // The second argument replaces the look at the disk and answers true for a taken name. When it
    // says so for every name, the search must end with an empty string instead of running on.
    EXPECT_EQ(numberedName("a.png", [](std::string const&) { return true; }), "");
    // Everything but a-9.png counts as taken, so the numbers 1 to 8 are passed over and 9 is the
    // first free one.
    EXPECT_EQ(numberedName("a.png", [](std::string const& name) { return name != "a-9.png"; }),
              "a-9.png");
}

TEST_F(Volume, CreateKeepsTypeAndCreator)
{
    FileSpec spec;
    // kFileNotFound is the wanted answer here and still leaves a usable path in the spec, which
    // createFile needs for a file that doesn't exist yet.
    ASSERT_EQ(makeFileSpec("Disk:Folder:typed.png", spec), kFileNotFound);
    ASSERT_EQ(createFile(spec, FinderCodes{code("PNGf"), code("ABCD")}), kFileNoError);
    EXPECT_EQ(createFile(spec, FinderCodes{}), kFileExists);
    char probe[32];
    // createFile has already succeeded at this point, so a file system without these attributes
    // doesn't prevent creation; it just leaves no codes to read back, and the rest is skipped.
    if (getxattr(spec.path.c_str(), "user.com.apple.FinderInfo", probe, sizeof probe) < 0) {
        GTEST_SKIP() << "this file system keeps no user extended attributes";
    }
    FinderCodes codes;
    ASSERT_EQ(getFinderCodes(spec, codes), kFileNoError);
    EXPECT_EQ(codes.type, code("PNGf"));
    EXPECT_EQ(codes.creator, code("ABCD"));
    // Both codes are given anew, so a setter that stored just one of them would show in the
    // comparisons below.
    ASSERT_EQ(setFinderCodes(spec, FinderCodes{code("JPEG"), code("????")}), kFileNoError);
    getFinderCodes(spec, codes);
    EXPECT_EQ(codes.type, code("JPEG"));
    EXPECT_EQ(codes.creator, code("????"));
}

TEST_F(Volume, TemporaryFileExchangesWithItsTargetOnTheSameVolume)
{
    FileSpec target{disk("Folder/picture.pct")};
    writeFile(target.path, "old picture");
    FileSpec temporary;
    // The temporary file is made on disk in the target's own folder. That keeps both names on one
    // file system, which a rename or an exchange requires.
    ASSERT_EQ(createTemporaryFile(target, temporary), kFileNoError);
    FileSpec second;
    ASSERT_EQ(createTemporaryFile(target, second), kFileNoError);
    EXPECT_NE(temporary.path, second.path);  // unique even within one second
    EXPECT_EQ(fs::path(temporary.path).parent_path(), fs::path(target.path).parent_path());
    // Asking for a temporary name already creates the file, so the second one has to be removed as
    // well.
    deleteFile(second);

    writeFile(temporary.path, "new picture");
    // Names and contents trade places: the target now has the new picture and the temporary name
    // holds the old one, so deleting the temporary file is what finally discards the old content.
    ASSERT_EQ(exchangeFiles(temporary, target), kFileNoError);
    EXPECT_EQ(readFile(target.path), "new picture");
    EXPECT_EQ(readFile(temporary.path), "old picture");
    ASSERT_EQ(deleteFile(temporary), kFileNoError);
    EXPECT_EQ(deleteFile(temporary), kFileNotFound);

    // Only files are exchanged: a pipe in the target's place stays there.
    FileSpec pipe{disk("Folder/pipe.pct")};
    ASSERT_TRUE(zkMakeNode(pipe.path, zkNodeKind::Pipe));
    ASSERT_EQ(createTemporaryFile(pipe, temporary), kFileNoError);
    // The refusal has to come before anything moves; the checks below find the pipe at its name
    // and the temporary file still a regular file.
    EXPECT_EQ(exchangeFiles(temporary, pipe), kFileNotAFile);
    EXPECT_TRUE(zkNodeIsIntact(pipe.path, zkNodeKind::Pipe));
    EXPECT_TRUE(fs::is_regular_file(temporary.path));
}

TEST_F(Volume, WritersTruncateAndSafeReplaceKeepsTheOldFileOnFailure)
{
    FileSpec spec{disk("Folder/out.txt")};
    writeFile(spec.path, "a much longer old content");
    // The three bytes are far fewer than what was there, so a writer that overwrote without
    // truncating would leave the tail of the old text behind.
    ASSERT_EQ(writeWholeFile(spec, "new", 3), kFileNoError);
    EXPECT_EQ(readFile(spec.path), "new");

    ASSERT_EQ(replaceFileSafely(spec, "replaced", 8), kFileNoError);
    EXPECT_EQ(readFile(spec.path), "replaced");
    // A null pointer with a length above zero is refused as a parameter, and the former content is
    // still there afterwards.
    EXPECT_EQ(replaceFileSafely(spec, nullptr, 4), kFileParameter);
    EXPECT_EQ(readFile(spec.path), "replaced");

    FileSpec nowhere{disk("NoFolder/out.txt")};
    EXPECT_NE(replaceFileSafely(nowhere, "x", 1), kFileNoError);
    EXPECT_NE(writeWholeFile(nowhere, "x", 1), kFileNoError);
    // no temporary file is left behind
    for (auto const& entry : fs::directory_iterator(disk("Folder"))) {
        // rfind with position 0 can match just at the start of the name, so this is a prefix test:
        // npos means that the name doesn't begin with ".zkgraph".
        EXPECT_EQ(entry.path().filename().string().rfind(".zkgraph", 0), std::string::npos) << entry.path();
    }
}

// A replacement written in pieces: the target keeps its former content until the commit,
// which puts the pieces in its place with its permissions; one that is abandoned, or whose
// owner goes first, or whose folder is missing, leaves the target as it was. No temporary
// file stays behind in any case.
TEST_F(Volume, AReplacementInPiecesTakesThePlaceOnlyWhenCommitted)
{
    // How a replacement ends. OwnerGone calls neither commit nor abandon and leaves the work to
    // the destructor.
    enum class End { Commit, Abandon, OwnerGone };
    struct Case {
        char const* name;
        char const* target;
        End end;
        int beginStatus;
        char const* after;  // the target's content afterwards; null: no file
    };
    Case const cases[] = {
        {"committed over a file", "Folder/out.svg", End::Commit, kFileNoError, "first second"},
        {"committed where nothing was", "Folder/new.svg", End::Commit, kFileNoError, "first second"},
        {"abandoned", "Folder/out.svg", End::Abandon, kFileNoError, "old content"},
        {"its owner gone first", "Folder/out.svg", End::OwnerGone, kFileNoError, "old content"},
        {"abandoned where nothing was", "Folder/new.svg", End::OwnerGone, kFileNoError, nullptr},
        {"no folder", "NoFolder/out.svg", End::Commit, kFileNotFound, nullptr},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the folder, so a file a former case created or replaced can't influence this
        // one.
        fs::remove_all(disk("Folder"));
        fs::create_directories(disk("Folder"));
        writeFile(disk("Folder/out.svg"), "old content");
        // 0640 differs from the 0644 a new file gets under the usual umask, so permissions lost in
        // the replacement would be noticed.
        ASSERT_EQ(chmod(disk("Folder/out.svg").c_str(), 0640), 0);
        std::string const target = disk(c.target);
        {
            // The inner block ends the replacement's life before the folder is examined; in the
            // OwnerGone cases its destructor is what has to remove the temporary file.
            FileReplacement replacement;
            ASSERT_EQ(replacement.begin(FileSpec{target}), c.beginStatus);
            EXPECT_EQ(replacement.isOpen(), c.beginStatus == kFileNoError);
            if (c.beginStatus == kFileNoError) {
                EXPECT_EQ(replacement.write("first ", 6), kFileNoError);
                EXPECT_EQ(replacement.write("second", 6), kFileNoError);
                // Both pieces are written by now and the old file must still read as before, since
                // they are held elsewhere until the commit.
                EXPECT_EQ(readFile(disk("Folder/out.svg")), "old content");
            }
            if (c.end == End::Commit) {
                // A commit after a failed begin reports the status begin gave: kFileNotFound in
                // the case without a folder, kFileNoError in the others.
                EXPECT_EQ(replacement.commit(), c.beginStatus);
            } else if (c.end == End::Abandon) {
                replacement.abandon();
            }
            // For OwnerGone the condition is false whatever isOpen says, because that replacement
            // is still open until the block ends.
            EXPECT_FALSE(c.end != End::OwnerGone && replacement.isOpen());
            // Nothing more goes anywhere once the replacement is over.
            if (c.end != End::OwnerGone) {
                EXPECT_NE(replacement.write("x", 1), kFileNoError);
            }
        }
        if (c.after) {
            EXPECT_EQ(readFile(target), c.after);
        } else {
            EXPECT_FALSE(fs::exists(target));
        }
        struct stat info {};
        ASSERT_EQ(stat(disk("Folder/out.svg").c_str(), &info), 0);
        // This looks at out.svg even when the target is another name: it has to keep 0640 both
        // when it was replaced and when it was left alone.
        EXPECT_EQ(info.st_mode & 0777, 0640u);
        for (auto const& entry : fs::directory_iterator(disk("Folder"))) {
            EXPECT_EQ(entry.path().filename().string().rfind(".zkgraph", 0), std::string::npos) << entry.path();
        }
    }
}

// A replacement begun from a look made earlier ends as one begun from a fresh look: what
// took the name since is found at the commit. A folder or a pipe that took a file's place is
// refused and stays; a file gone or come is replaced by the new one; a look that found a
// non-file refuses before anything is written; the permissions are the ones the look saw.
TEST_F(Volume, AReplacementBegunFromAnEarlierLookEndsAsAFreshOneWould)
{
    // What happens to the target's name between the look and begin.
    enum class Since { Nothing, FileRemoved, FileMade, FolderMade, PipeMade };
    struct Case {
        char const* name;
        bool fileThen;
        Since since;
        int status;  // of the commit; of begin for a look that found no file to replace
    };
    Case const cases[] = {
        {"a file, unchanged", true, Since::Nothing, kFileNoError},
        {"nothing, unchanged", false, Since::Nothing, kFileNoError},
        {"a file, removed since", true, Since::FileRemoved, kFileNoError},
        {"nothing, a file made since", false, Since::FileMade, kFileNoError},
        {"a file, a folder in its place since", true, Since::FolderMade, kFileNotAFile},
        {"a file, a pipe in its place since", true, Since::PipeMade, kFileNotAFile},
        {"nothing, a folder made since", false, Since::FolderMade, kFileNotAFile},
    };
    std::string const target = disk("Folder/out.svg");
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(disk("Folder"));
        fs::create_directories(disk("Folder"));
        if (c.fileThen) {
            writeFile(target, "old content");
            ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        }
        // The look is taken before the change below, so what it remembers can differ from what the
        // commit meets.
        ReplaceableTarget const seen = lookAtReplaceable(target);
        EXPECT_EQ(seen.status, kFileNoError);
        EXPECT_EQ(seen.found, c.fileThen);
        switch (c.since) {
        case Since::Nothing:
            break;
        case Since::FileRemoved:
            fs::remove(target);
            break;
        case Since::FileMade:
            writeFile(target, "other content");
            break;
        case Since::FolderMade:
            fs::remove_all(target);
            // The inner folder makes the target a folder with content, and its survival shows
            // later that the folder wasn't emptied or replaced.
            fs::create_directories(target + "/inside");
            break;
        case Since::PipeMade:
            fs::remove_all(target);
            ASSERT_TRUE(zkMakeNode(target, zkNodeKind::Pipe));
            break;
        }
        FileReplacement replacement;
        // begin goes by the earlier look and succeeds even when a folder or pipe stands there now.
        // The changed target is noticed at the commit, which is where the case's status is
        // expected.
        ASSERT_EQ(replacement.begin(FileSpec{target}, seen), kFileNoError);
        EXPECT_EQ(replacement.write("new", 3), kFileNoError);
        EXPECT_EQ(replacement.commit(), c.status);
        if (c.status == kFileNoError) {
            EXPECT_EQ(readFile(target), "new");
            struct stat info {};
            ASSERT_EQ(stat(target.c_str(), &info), 0);
            // The mode follows the look and not the present file: a file seen with 0640 passes
            // that on even if it was removed since, while a look that found nothing leads to 0644
            // even if a file appeared later.
            EXPECT_EQ(info.st_mode & 0777, c.fileThen ? 0640u : 0644u);
        } else if (c.since == Since::FolderMade) {
            EXPECT_TRUE(fs::is_directory(target + "/inside"));
        } else {
            EXPECT_TRUE(zkNodeIsIntact(target, zkNodeKind::Pipe));
        }
        for (auto const& entry : fs::directory_iterator(disk("Folder"))) {
            EXPECT_EQ(entry.path().filename().string().rfind(".zkgraph", 0), std::string::npos) << entry.path();
        }
    }
    // A look that found something other than a file refuses at once, whatever is there now.
    fs::remove_all(disk("Folder"));
    fs::create_directories(target + "/inside");
    ReplaceableTarget const folder = lookAtReplaceable(target);
    EXPECT_EQ(folder.status, kFileNotAFile);
    // With the folder gone the name is free, so the refusal below can come just from the
    // remembered look. The commit then repeats that status and creates nothing.
    fs::remove_all(target);
    FileReplacement refused;
    EXPECT_EQ(refused.begin(FileSpec{target}, folder), kFileNotAFile);
    EXPECT_FALSE(refused.isOpen());
    EXPECT_EQ(refused.commit(), kFileNotAFile);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_empty(disk("Folder")));
}

// Whatever stands at the target's name, the safe replace ends like a rename of the new file
// over it where that is safe: a plain file (also one with a second name) or a link to one,
// or a link leading nowhere, is replaced by the new file. A folder, a named pipe, a socket or
// a device node, or a link to one of them, refuses before anything is written and stays as
// it was. No temporary file is left beside it.
TEST_F(Volume, SafeReplaceTakesThePlaceOfFilesOnly)
{
    // What stands at the target's name before the replacement. The variants with a link or a
    // second name also use other.svg, to show what happens to the file behind it.
    enum class Before { Nothing, PlainFile, SecondName, LinkToFile, LinkToNothing, Folder, Node, LinkToNode };
    struct Case {
        char const* name;
        Before before;
        zkNodeKind node;  // for Node and LinkToNode
        int status;
    };
    Case const cases[] = {
        {"nothing", Before::Nothing, {}, kFileNoError},
        {"plain file", Before::PlainFile, {}, kFileNoError},
        {"file with a second name", Before::SecondName, {}, kFileNoError},
        {"link to a file", Before::LinkToFile, {}, kFileNoError},
        {"link leading nowhere", Before::LinkToNothing, {}, kFileNoError},
        {"folder", Before::Folder, {}, kFileNotAFile},
        {"named pipe", Before::Node, zkNodeKind::Pipe, kFileNotAFile},
        {"socket", Before::Node, zkNodeKind::Socket, kFileNotAFile},
        {"device node", Before::Node, zkNodeKind::Device, kFileNotAFile},
        {"link to a named pipe", Before::LinkToNode, zkNodeKind::Pipe, kFileNotAFile},
        {"link to a device node", Before::LinkToNode, zkNodeKind::Device, kFileNotAFile},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(disk("Folder"));
        fs::create_directories(disk("Folder"));
        std::string const target = disk("Folder/out.svg");
        std::string const other = disk("Folder/other.svg");
        // The place where the node itself is made: at the target for Node, at other.svg for
        // LinkToNode, where the target is then a link to it. The later check for an intact node
        // uses the same path.
        std::string const node = c.before == Before::Node ? target : other;
        switch (c.before) {
        case Before::Nothing:
            break;
        case Before::PlainFile:
            writeFile(target, "old content");
            ASSERT_EQ(chmod(target.c_str(), 0640), 0);
            break;
        case Before::SecondName:
            writeFile(target, "old content");
            fs::create_hard_link(target, other);
            break;
        case Before::LinkToFile:
            writeFile(other, "old content");
            fs::create_symlink(other, target);
            break;
        case Before::LinkToNothing:
            fs::create_symlink(other, target);
            break;
        case Before::Folder:
            fs::create_directories(target + "/inside");
            break;
        case Before::Node:
        case Before::LinkToNode:
            // Making a device node usually needs privileges. EPERM is therefore noted and the case
            // passed over, while a different error ends the test as a failure.
            if (!zkMakeNode(node, c.node)) {
                ASSERT_EQ(errno, EPERM) << std::strerror(errno);
                std::cout << "[  NOTE    ] " << c.name << ": not checked, this user may not make device nodes\n";
                continue;
            }
            if (c.before == Before::LinkToNode)
                fs::create_symlink(other, target);
            break;
        }
        EXPECT_EQ(replaceFileSafely(FileSpec{target}, "new", 3), c.status);
        if (c.status == kFileNoError) {
            // symlink_status doesn't follow links. A regular file here proves that the link itself
            // was replaced and that the new content wasn't written through it.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_EQ(readFile(target), "new");
        } else if (c.before == Before::Folder) {
            EXPECT_TRUE(fs::is_directory(target + "/inside"));
        } else {
            EXPECT_TRUE(zkNodeIsIntact(node, c.node));
            // Compares two truths: a target that was a link must still be one, and a target that
            // was the node itself must not have become one.
            EXPECT_EQ(c.before == Before::LinkToNode, fs::is_symlink(fs::symlink_status(target)));
        }
        if (c.before == Before::PlainFile) {
            struct stat info {};
            ASSERT_EQ(stat(target.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0640u);
        }
        if (c.before == Before::SecondName || c.before == Before::LinkToFile) {
            EXPECT_EQ(readFile(other), "old content");  // the other name keeps the old file
        }
        for (auto const& entry : fs::directory_iterator(disk("Folder"))) {
            EXPECT_EQ(entry.path().filename().string().rfind(".zkgraph", 0), std::string::npos) << entry.path();
        }
    }
}

TEST_F(Volume, ForkReaderReadsAtTheMarkAndReportsTheEnd)
{
    FileSpec spec{disk("Folder/data.txt")};
    // The file is one full block of 8192 bytes and a rest of 1808. The single 'b' is the first
    // byte behind the block, so it reveals a mark that is off by one.
    std::string content(10000, 'a');
    content[8192] = 'b';
    writeFile(spec.path, content);

    ForkReader reader;
    ASSERT_EQ(reader.open(spec), kFileNoError);
    std::vector<uint8_t> bytes;
    // A request beyond the limit isn't an error: 20000 bytes are asked for, one block is
    // delivered, and the mark moves on by what was read.
    EXPECT_EQ(reader.read(20000, bytes), kFileNoError);  // capped at one block
    EXPECT_EQ(bytes.size(), ForkReader::kMaxRead);
    // Reaching the end is reported together with data: the 1808 remaining bytes arrive along with
    // kFileEndOfFile, so a caller has to use the bytes before it stops on the status.
    EXPECT_EQ(reader.read(8192, bytes), kFileEndOfFile);
    ASSERT_EQ(bytes.size(), 10000u - 8192u);
    EXPECT_EQ(bytes[0], 'b');
    // Counted from the mark, which stands at 10000 after the last read, so ten back gives 9990. A
    // position before the start of the file is refused in the next step.
    EXPECT_EQ(reader.setPosition(ForkReader::From::mark, -10), kFileNoError);
    EXPECT_EQ(reader.position(), 9990);
    EXPECT_EQ(reader.setPosition(ForkReader::From::start, -1), kFileParameter);
    EXPECT_EQ(reader.setPosition(ForkReader::From::start, 8192), kFileNoError);
    reader.read(1, bytes);
    EXPECT_EQ(bytes, std::vector<uint8_t>{'b'});
    EXPECT_EQ(reader.close(), kFileNoError);
    // A closed reader answers with kFileParameter, the same status a reader gives whose open
    // failed.
    EXPECT_EQ(reader.read(1, bytes), kFileParameter);

    ForkReader missing;
    EXPECT_EQ(missing.open(FileSpec{disk("Folder/none")}), kFileNotFound);
}

TEST_F(Volume, TemporaryFileIsHeldOpenUntilClosed)
{
    FileSpec target{disk("Folder/picture.pct")};
    FileSpec temporary;
    ASSERT_EQ(createTemporaryFile(target, temporary), kFileNoError);
    // One object goes through its whole life here: close without an open file is an error, both
    // before the first open and after a close, and the object can be asked to open again.
    ReadWriteFile held;
    EXPECT_EQ(held.close(), kFileParameter);  // nothing open yet
    ASSERT_EQ(held.open(temporary), kFileNoError);
    EXPECT_TRUE(held.isOpen());
    EXPECT_EQ(held.close(), kFileNoError);
    EXPECT_FALSE(held.isOpen());
    EXPECT_EQ(held.close(), kFileParameter);
    deleteFile(temporary);
    EXPECT_EQ(held.open(temporary), kFileNotFound);  // deleted: nothing to open
}

// A script may name a folder, a pipe or a device where a file is expected: opening fails at
// once instead of blocking or reading without end.
TEST_F(Volume, FileOpenersAcceptRegularFilesOnly)
{
    std::string const pipe = disk("Folder/pipe");
    // Opening a pipe for reading normally waits for a writer. None exists here, so an opener that
    // didn't guard against this would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string path;
        int status;
    };
    // A read of /dev/zero finds no end, so the opener has to refuse by the kind of file and not by
    // trying to read. A missing file keeps its own status, apart from the one for a wrong kind.
    Case const cases[] = {
        {disk("Folder"), kFileNotAFile},
        {pipe, kFileNotAFile},
        {"/dev/zero", kFileNotAFile},
        {disk("Folder/none"), kFileNotFound},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.path);
        ForkReader reader;
        EXPECT_EQ(reader.open(FileSpec{c.path}), c.status);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(reader.read(1, bytes), kFileParameter);  // the failed open left nothing open
        if (c.path != "/dev/zero") {  // read-write on a device needs rights a test may lack
            ReadWriteFile held;
            EXPECT_EQ(held.open(FileSpec{c.path}), c.status);
            EXPECT_FALSE(held.isOpen());
        }
    }
}

TEST_F(Volume, ResourcesAndFontFilesStayInsideTheirFolders)
{
    std::string resources = mRoot + "/Resources";
    fs::create_directories(resources);
    writeFile(resources + "/BGRD001.png", "png");
    setenv("ZKGRAPH_RESOURCES", resources.c_str(), 1);
    // The name is given without its extension, which is joined with a dot: "BGRD001" and "png"
    // find BGRD001.png. A resource that doesn't exist gives an empty string, not a path to a
    // missing file.
    EXPECT_EQ(resourcePath("BGRD001", "png"), resources + "/BGRD001.png");
    EXPECT_EQ(resourcePath("BGRD002", "png"), "");
    EXPECT_EQ(resourcePath("../Disk/Folder/x", "png"), "");
    unsetenv("ZKGRAPH_RESOURCES");

    char const* savedHome = std::getenv("HOME");
    // Copied because changing HOME may invalidate the pointer getenv returned.
    std::string const home = savedHome ? savedHome : "";
    fs::create_directories(mRoot + "/home/.local/share/fonts");
    writeFile(mRoot + "/home/.local/share/fonts/verdana.ttf", "font");
    setenv("HOME", (mRoot + "/home").c_str(), 1);
    // The user's own folder comes first in the list, so its fonts are found ahead of those in the
    // system's folders. Entries end in a slash, ready for a file name to be appended.
    EXPECT_EQ(fontFolders().front(), mRoot + "/home/.local/share/fonts/");
    EXPECT_EQ(findFontFile("verdana"), mRoot + "/home/.local/share/fonts/verdana.ttf");
    EXPECT_EQ(findFontFile("no-such-font-here"), "");
    // Seen from the fonts folder this path leads back to the existing verdana.ttf, so the empty
    // answer shows that the name is refused for its form and not because no file is there.
    EXPECT_EQ(findFontFile("../fonts/verdana"), "");
    setenv("HOME", home.c_str(), 1);
}

TEST_F(Volume, FontFoldersFallBackToThePasswordEntryAndCanBeReplaced)
{
    char const* savedHome = std::getenv("HOME");
    std::string const home = savedHome ? savedHome : "";
    passwd const* entry = getpwuid(getuid());
    unsetenv("HOME");
    std::vector<std::string> folders = fontFolders();
    // The comparison is made just where the user has a password entry with a home folder; some
    // environments run under a user number without one.
    if (entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir) {
        ASSERT_EQ(folders.size(), 3U);
        EXPECT_EQ(folders.front(), std::string(entry->pw_dir) + "/.local/share/fonts/");
    }
    setenv("HOME", "", 1);
    // An empty HOME has to behave like a missing one. Taken literally, it would turn the user's
    // folder into "/.local/share/fonts/" at the top of the file system.
    EXPECT_EQ(fontFolders(), folders);
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(fontFolders().back(), "/usr/share/fonts/");

    setFontFolders({mRoot + "/a/", mRoot + "/b/"});
    // A list that is set replaces the standard folders completely and keeps its order; nothing is
    // appended to it.
    EXPECT_EQ(fontFolders(), (std::vector<std::string>{mRoot + "/a/", mRoot + "/b/"}));
    // An empty list means the standard folders again, not a search in no folders. It also clears
    // the setting for the tests that follow.
    setFontFolders({});
    EXPECT_EQ(fontFolders().back(), "/usr/share/fonts/");
}

TEST_F(Volume, FileNamesMatchIgnoringAsciiCase)
{
    // The slash at the end belongs to the value, as results are the folder followed directly by
    // the name found on disk.
    std::string const folder = mRoot + "/fonts/";
    fs::create_directories(folder + "Sub.TTF");
    // These two names differ just in case, so the test needs a file system that tells them apart.
    // Both lookups below must give the same one of them, the one that is first in byte order,
    // since 'T' is 0x54 and 't' is 0x74.
    writeFile(folder + "Times New Roman.ttf", "font");
    writeFile(folder + "times new roman.TTF", "font");
    // The literal is split because 'c' is a hexadecimal digit and would otherwise be read as part
    // of the escape before it. The bytes C3 89 are a capital E with an acute accent in UTF-8; the
    // lookup below uses C3 A9, the small one, and must not match.
    writeFile(folder + "\xC3\x89" "cole.ttf", "font");
    EXPECT_EQ(findFileIgnoringCase(folder, "times new roman.ttf"), folder + "Times New Roman.ttf");
    EXPECT_EQ(findFileIgnoringCase(folder, "TIMES NEW ROMAN.TTF"), folder + "Times New Roman.ttf");
    EXPECT_EQ(findFileIgnoringCase(folder, "sub.ttf"), "");              // a folder
    EXPECT_EQ(findFileIgnoringCase(folder, "\xC3\xA9" "cole.ttf"), "");     // ASCII letters only
    // The path would lead back into the same folder and to an existing file, so the empty result
    // shows that a name with a slash isn't accepted.
    EXPECT_EQ(findFileIgnoringCase(folder, "../fonts/times new roman.ttf"), "");
    EXPECT_EQ(findFileIgnoringCase(mRoot + "/none/", "x.ttf"), "");
}

}  // namespace
