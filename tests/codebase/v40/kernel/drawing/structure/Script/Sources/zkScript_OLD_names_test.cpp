/*
 * Runs save, data and picture statements and checks which file name they pass on, or which error
 * stops them. A name is completed against the document folder set with setFilePath, or against the
 * working folder when that is empty, so folders, files and clipboard have to be prepared before
 * the run. Names of save statements are read back from h.output.received, those of the other
 * statements from h.view.last(). The tests share one fixture, which supplies the harness and a
 * directory tree below mRoot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../../../../essentials/externals/zkExternalsTestSupport.h"
#include "zkFile_OLD.h"
#include "zkFunction.h"
#include "zkScriptHarness.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/system.h"

namespace {

namespace fs = std::filesystem;

// The private volume root of the source and target tests, with the document folder
// Disk/Users/a/Documents.
class Names : public zkExternalsTest::World {
protected:
    // The base class is set up before mRoot is used here. The folders out and Desktop must exist
    // because the tests save into them, and a target in a missing folder such as Nowhere is
    // refused with 4014.
    void SetUp() override
    {
        World::SetUp();
        fs::create_directories(mRoot + "/Disk/Users/a/Documents/out");
        fs::create_directories(mRoot + "/Disk/Users/a/Desktop");
        // The path is in platform form: the volume comes first and there is no leading slash.
        h.settings.setFilePath(L"Disk/Users/a/Documents");
    }

    // Replaces whatever the clipboard held; a null code leaves it empty. Otherwise code must point
    // to exactly four characters and their terminator, because it is handed on as an array of
    // five. A shorter type is padded with blanks, as in "PDF ".
    void putOnClipboard(const char* code)
    {
        zkplatform::Pasteboard clipboard;
        clipboard.clear();
        if (code != nullptr)
            clipboard.scrapPut(zkplatform::fourCharCode(*reinterpret_cast<char const(*)[5]>(code)),
                               {1, 2, 3});
    }

    zkScriptHarness h;
};

// The file system's own root as the volume root, as without ZKGRAPH_VOLUME_ROOT, while it lives.
struct WithoutVolumeRoot {
    // The value is copied into a string before the variable is removed, since the pointer from
    // getenv need not survive unsetenv. A missing variable becomes an empty string, because a
    // std::string cannot be built from null.
    WithoutVolumeRoot() : mSaved(std::getenv("ZKGRAPH_VOLUME_ROOT") ? std::getenv("ZKGRAPH_VOLUME_ROOT") : "")
    {
        zkplatform::setVolumeRoot("");
        unsetenv("ZKGRAPH_VOLUME_ROOT");
    }
    // An empty copy means there was no value to keep, so the variable then stays unset.
    ~WithoutVolumeRoot()
    {
        if (!mSaved.empty())
            setenv("ZKGRAPH_VOLUME_ROOT", mSaved.c_str(), 1);
    }
    std::string mSaved;
};

TEST_F(Names, TargetsAreCompletedAgainstTheDocumentFolder)
{
    struct Case {
        const wchar_t* name;
        short code;
        const wchar_t* path;
    };
    const Case cases[] = {
        {L"chart.png", 0, L"Disk/Users/a/Documents/chart.png"},
        {L":out:chart.png", 0, L"Disk/Users/a/Documents/out/chart.png"},
        {L"Disk:Users:a:Desktop:chart.png", 0, L"Disk/Users/a/Desktop/chart.png"},
        {L"\"out/chart.png\"", 0, L"Disk/Users/a/Documents/out/chart.png"},
        {L"\"/Users/a/chart.png\"", 0, L"Disk/Users/a/Documents/Users/a/chart.png"},
        {L"\"  spaced.png \"", 0, L"Disk/Users/a/Documents/spaced.png"},
        {L"Disk:Users:a:Nowhere:chart.png", 4014, L""},
        {L"\"nowhere/chart.png\"", 4014, L""},
        {L"a::b.png", 4011, L""},
        {L"\"a//b.png\"", 4011, L""},
        {L"::b.png", 4011, L""},
        {L"\"a\\u0000b.png\"", 4011, L""},
        {L"\"a\\u001Fb.png\"", 4011, L""},
        {L"\"\"", 1131, L""},
        {L"\"   \"", 1131, L""},
    };
    for (const Case& c : cases) {
        std::wstring const script = std::wstring(L"SaveAsPNGFile(") + c.name + L")";
        ASSERT_EQ(h.run(script), c.code) << script << L" " << h.message();
        if (c.code == 0) {
            EXPECT_EQ(h.output.received.back().arguments.at(0).text, c.path) << script;
        }
    }
    // An omitted name gets the same code as an empty quoted one. The excerpt has no text to mark,
    // so its two arrows meet.
    EXPECT_EQ(h.run(L"SaveAsPNGFile(;2)"), zkError::kStringTooShort);
    EXPECT_EQ(h.message(),
              L"1131: Line 1: Function \"SaveAsPNGFile\": Argument #0: String too short.\n"
              L"SaveAsPNGFile(---><---;2)\n");
}

// Without a volume root of its own the system's folders are no volumes: only the document's
// own first folder is, and every other name with a "/" lies in the document folder, also where
// a folder of that name sits directly under "/".
TEST_F(Names, BelowTheFileSystemsRootOnlyTheDocumentsVolumeIsOne)
{
    WithoutVolumeRoot const defaultRoot;
    std::wstring const documents = L"Disk/Users/a/Documents";
    // With "/" as the volume root, the platform form of a path is the absolute path without its
    // first slash; begin() + 1 drops it. The first folder of mRoot thereby becomes the document's
    // volume.
    std::wstring const folder = std::wstring(mRoot.begin() + 1, mRoot.end()) + L"/" + documents;
    h.settings.setFilePath(folder);
    std::string const posixFolder = mRoot + "/Disk/Users/a/Documents";
    // Only var and etc are created in the document folder. The cases for srv, usr, etc/group and
    // etc/hosts must therefore fail even on a system that has these names directly under "/",
    // which shows that the lookup does not fall back to the root.
    fs::create_directories(posixFolder + "/var");
    fs::create_directories(posixFolder + "/etc");
    std::ofstream(posixFolder + "/etc/passwd") << "1\t2";
    struct Case {
        std::wstring statement;
        short code;
        std::wstring stored;  // after the document folder, or a full path when it starts with "/"
    };
    std::wstring const full = L"/" + folder;
    Case const cases[] = {
        {L"SaveAsPNGFile(\"var/chart.png\")", 0, L"var/chart.png"},
        {L"SaveAsPNGFile(var:chart.png)", 0, L"var/chart.png"},
        {L"SaveAsPNGFile(\"etc/x.png\")", 0, L"etc/x.png"},
        {L"SaveAsPNGFile(\"srv/x.png\")", 4014, L""},
        {L"SaveAsPNGFile(\"usr/x.png\")", 4014, L""},
        {L"SaveAsPNGFile(\"" + folder + L"/var/full.png\")", 0, L"var/full.png"},
        {L"ChartDataWrite(\"var/data.txt\")", 0, L"var/data.txt"},
        {L"ChartDataRead(\"etc/passwd\")", 0, L"etc/passwd"},
        {L"ChartDataRead(\"etc/group\")", 4000, L""},
        {L"BackgroundPict(3;\"etc/passwd\")", 0, L"etc/passwd"},
        {L"BackgroundPict(3;\"etc/hosts\")", 4000, L""},
    };
    for (Case const& c : cases) {
        std::wstring const script = L"OpenDrawing(300;200)\n" + c.statement;
        ASSERT_EQ(h.run(script), c.code) << script << L" " << h.message();
        if (c.code != 0)
            continue;
        // Finding the text at position 0 is a prefix test. Save statements go to the output and
        // the others to the view, so the wrong list would yield an earlier statement or none.
        bool const save = c.statement.rfind(L"SaveAs", 0) == 0;
        zkReceivedStatement const& s = save ? h.output.received.back() : h.view.last();
        // BackgroundPict takes its source type first, so its name is argument 1.
        std::size_t const argument = c.statement.rfind(L"BackgroundPict", 0) == 0 ? 1 : 0;
        EXPECT_EQ(s.arguments.at(argument).text, folder + L"/" + c.stored) << script;
    }
}

TEST_F(Names, WithoutADocumentNamesLandInTheWorkingFolder)
{
    h.settings.setFilePath(L"");
    ASSERT_EQ(h.run(L"OpenDrawing(300;200)\nChartDataWrite(\"data.txt\")"), 0) << h.message();
    // The working folder lies below the volume root, as the volume "work".
    EXPECT_EQ(h.view.last().arguments.at(0).text, L"work/data.txt");
    // Unlike the write above, a read needs the file to be present, so it is created in the working
    // folder first.
    fs::create_directories(mRoot + "/work/in");
    std::ofstream(mRoot + "/work/in/data.txt") << "1\t2";
    ASSERT_EQ(h.run(L"OpenDrawing(300;200)\nChartDataRead(\"in/data.txt\")"), 0) << h.message();
    EXPECT_EQ(h.view.last().arguments.at(0).text, L"work/in/data.txt");
}

// A working folder that was removed has no name: no name then reads from the file system's
// root, neither one that begins with "/" nor one whose first folder lies there.
TEST_F(Names, AWorkingFolderThatIsGoneLeadsNowhere)
{
    WithoutVolumeRoot const defaultRoot;
    h.settings.setFilePath(L"");
    fs::create_directories(mRoot + "/gone");
    // The order matters: the process enters the folder and only then removes it, which leaves it
    // with a working folder that no longer has a path.
    fs::current_path(mRoot + "/gone");
    fs::remove(mRoot + "/gone");
    struct Case {
        wchar_t const* statement;
        std::size_t argument;
    };
    Case const cases[] = {
        {L"ChartDataRead(\"etc/passwd\")", 0},
        {L"ChartDataRead(\"/etc/passwd\")", 0},
        {L"BackgroundPict(3;\"etc/passwd\")", 1},
        {L"BackgroundPict(3;\"/etc/passwd\")", 1},
        {L"SaveAsPNGFile(\"/tmp/x.png\")", 0},
        {L"SaveAsPNGFile(\"tmp/x.png\")", 0},
        {L"SaveAsPNGFile(\"x.png\")", 0},
    };
    for (Case const& c : cases) {
        // Refused at once, or stored as a name that no reader or writer can open.
        if (h.run(std::wstring(L"OpenDrawing(300;200)\n") + c.statement) != 0)
            continue;
        bool const save = std::wstring(c.statement).rfind(L"SaveAs", 0) == 0;
        std::wstring const stored = (save ? h.output.received.back() : h.view.last()).arguments.at(c.argument).text;
        std::string posix;
        // A stored name passes only if its conversion to a POSIX path fails. If the conversion
        // succeeds, posix holds the path that could be reached, and the failure text prints it.
        EXPECT_NE(zkplatform::toPosixPath(zkFile_OLD::toPlatformPath(stored), posix), zkplatform::kFileNoError)
            << c.statement << " " << posix;
    }
    // The loop uses EXPECT and not ASSERT, so this line is reached even after a failed case and
    // the process again has a working folder that exists.
    fs::current_path(mRoot);
}

TEST_F(Names, PictureSourcesByType)
{
    std::ofstream(mRoot + "/Disk/Users/a/Documents/out/logo.png") << "x";
    putOnClipboard("PDF ");
    struct Case {
        const wchar_t* arguments;
        short code;
        const wchar_t* stored;
    };
    // The source type may be a number or a word. For the clipboard the name is ignored and stored
    // empty. Resource numbers are tried on both sides of their limits: 1 and 42 pass, 0 and 43
    // give 1180, and 4a is a syntax error. An empty name has its own code by type: 1131 for a
    // resource or a file, 1170 for type 4.
    const Case cases[] = {
        {L"1;whatever", 0, L""},
        {L"clipboard;\"\"", 0, L""},
        {L"2;\"42\"", 0, L"42"},
        {L"resource;1", 0, L"1"},
        {L"2;43", 1180, L""},
        {L"2;0", 1180, L""},
        {L"2;4a", 1000, L""},
        {L"2;\"\"", 1131, L""},
        {L"3;logo.png", 0, L"Disk/Users/a/Documents/logo.png"},
        {L"3;\"out/logo.png\"", 0, L"Disk/Users/a/Documents/out/logo.png"},
        {L"3;Disk:Users:a:Documents:out:logo.png", 0, L"Disk/Users/a/Documents/out/logo.png"},
        {L"3;\"pictures/logo.png\"", 4000, L""},
        {L"file;", 1131, L""},
        {L";logo.png", 1130, L""},
        {L"4;", 1170, L""},
    };
    for (const Case& c : cases) {
        std::wstring const script = std::wstring(L"OpenDrawing(300;200)\nBackgroundPict(") +
                                    c.arguments + L")";
        ASSERT_EQ(h.run(script), c.code) << script << L" " << h.message();
        if (c.code == 0) {
            EXPECT_EQ(h.view.last().arguments.at(1).text, c.stored) << script;
        }
    }
}

TEST_F(Names, AnEmptyClipboardStopsTheScriptWithoutArgumentIndex)
{
    putOnClipboard(nullptr);
    EXPECT_EQ(h.run(L"OpenDrawing(300;200)\nBackgroundPict(1;x)"), zkError::kClipboardError);
    EXPECT_EQ(h.message().rfind(L"1150: Line 2: Function \"BackgroundPict\": ", 0), 0u)
        << h.message();
    // The fault lies with the clipboard and not with an argument, so the message must not point to
    // one.
    EXPECT_EQ(h.message().find(L"Argument"), std::wstring::npos);
}

// A statement that ends on the clipboard as its source type draws from the clipboard too: it
// needs a picture there, as a statement with a source name does. Without a source type the
// interpreter has nothing to check.
TEST_F(Names, TheClipboardWithoutASourceNameNeedsAPicture)
{
    struct Case {
        const wchar_t* statement;
        short withoutPicture;
    };
    const Case cases[] = {
        {L"AddPicture(100;150;;;clipboard)", zkError::kClipboardError},
        {L"AddPicture(100;150;;;1)", zkError::kClipboardError},
        {L"BackgroundPict(clipboard)", zkError::kClipboardError},
        {L"PictureStyle(1;clipboard)", zkError::kClipboardError},
        {L"AddPicture(100;100)", 0},
        {L"AddPicture(100;150;;;)", 0},
        {L"AddPicture(100;150;;;resource)", 0},
    };
    for (const Case& c : cases) {
        std::wstring const script = std::wstring(L"OpenDrawing(300;200)\n") + c.statement;
        // The clipboard is emptied in every round because the previous one left a picture on it.
        // The same script then runs again with a JPEG entry and must pass, so the clipboard alone
        // decides the result.
        putOnClipboard(nullptr);
        EXPECT_EQ(h.run(script), c.withoutPicture) << script << L" " << h.message();
        if (c.withoutPicture != 0) {
            EXPECT_EQ(h.message().rfind(L"1150: Line 2: ", 0), 0u) << h.message();
            EXPECT_EQ(h.message().find(L"Argument"), std::wstring::npos) << h.message();
        }
        putOnClipboard("JPEG");
        EXPECT_EQ(h.run(script), 0) << script << L" " << h.message();
    }
}

TEST_F(Names, AStreamSourceKeepsTheArgumentsBehindItInPlace)
{
    ASSERT_EQ(h.run(L"OpenDrawing(300;200)\nBackgroundPict(4;\"stream\";centercenter;tile;on)"), 0)
        << h.message();
    const zkReceivedStatement& s = h.view.last();
    // The count is asserted first because the indexing below is unchecked. The keywords arrive as
    // numbers: centercenter and tile are both 5, each in its own argument, and on is 1.
    ASSERT_EQ(s.arguments.size(), 5u);
    EXPECT_EQ(s.arguments[1].text, L"stream");
    EXPECT_EQ(s.arguments[2].number, 5.0);
    EXPECT_EQ(s.arguments[3].number, 5.0);
    EXPECT_EQ(s.arguments[4].number, 1.0);
}

TEST_F(Names, DataFilesAreAlwaysFiles)
{
    std::ofstream(mRoot + "/Disk/Users/a/Documents/out/data.txt") << "1\t2";
    // The statement has no source type, so the file name is argument 0. The separators are written
    // as escapes that the script itself decodes: the two characters \n arrive as one line feed.
    ASSERT_EQ(h.run(L"OpenDrawing(300;200)\nChartDataRead(out:data.txt;on;\"\\n\";\"\\t\")"), 0)
        << h.message();
    const zkReceivedStatement& s = h.view.last();
    EXPECT_EQ(s.arguments.at(0).text, L"Disk/Users/a/Documents/out/data.txt");
    EXPECT_EQ(s.arguments.at(2).text, L"\n");
    EXPECT_EQ(h.run(L"OpenDrawing(300;200)\nChartDataRead(out:none.txt)"), zkError::kFileNotFound);
}

} // namespace
