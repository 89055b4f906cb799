/*
 * Checks how an export target settles the name it writes under and what it does when that name is
 * already occupied. The plain TEST cases look at values held in a zkWriteFile_MAC object, while
 * the TEST_F cases share the World fixture, where disk("Folder/x") is the system path of the
 * volume name "Disk:Folder:x". A disk case usually builds a target from name, flag and format,
 * calls prepareFileName, sometimes writes, and then examines the folder. The flag steers the
 * outcome: kAddCounter moves on to a numbered name, kThrowError records an error and kReplace
 * keeps the name. Failures stay recorded in the target and are read back as an error code plus a
 * location text.
 */
#include "zkWriteFile_MAC.h"

#include "zkExternalsTestSupport.h"
#include "zkImage_OLD.h"
#include "zkplatform/system.h"

#include <cerrno>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include "../../../../zkSpecialNodes.h"

namespace {

using zkExternalsTest::World;
using zkExternalsTest::errorCode;
using zkExternalsTest::hasLocation;
using zkplatform::fourCharCode;

TEST(zkWriteFile_MAC, FreshTargetHasTheExporterDefaults)
{
    zkWriteFile_MAC target;
    EXPECT_EQ(target.getTargetID(), zkExternal::kFile);
    EXPECT_EQ(target.getFormatID(), zkImage_OLD::kUnknown);
    // An unconfigured target counts up rather than replacing, so forgetting to pass a flag does
    // not overwrite an existing file.
    EXPECT_EQ(target.getFileFlag(), zkWriteFile::kAddCounter);
    EXPECT_EQ(target.getFileName(), L"");
    EXPECT_EQ(target.getResolution(), 72);
    EXPECT_EQ(target.getDepth(), 0);
    EXPECT_EQ(target.getCompressionMethod(), 1);
    EXPECT_EQ(target.getCompressionQuality(), 50);
    EXPECT_EQ(target.getInterlaceStyle(), 0);
    EXPECT_EQ(target.getFileType(), fourCharCode("????"));
    EXPECT_EQ(target.getFileCreator(), fourCharCode("????"));
    EXPECT_FALSE(target.getIsOpen());
    EXPECT_FALSE(target.isError());
}

TEST(zkWriteFile_MAC, SettersKeepValuesAsGiven)
{
    zkWriteFile_MAC target;
    // The setter does not clamp: -1 and 250 are stored as they come. Limiting them is left to
    // compressionQualityToCodecQ, which has its own answer for values outside 0 to 100.
    target.setCompressionQuality(-1);
    EXPECT_EQ(target.getCompressionQuality(), -1);
    target.setCompressionQuality(250);
    EXPECT_EQ(target.getCompressionQuality(), 250);
    target.setDefaults();
    EXPECT_EQ(target.getCompressionQuality(), 50);
}

TEST(zkWriteFile_MAC, FileTypeFollowsTheFormat)
{
    struct Case {
        short format;
        char const* type;
    };
    Case const cases[] = {
        {zkImage_OLD::kTXT, "TEXT"}, {zkImage_OLD::kGIF, "GIFf"}, {zkImage_OLD::kJPG, "JPEG"},
        {zkImage_OLD::kTIF, "TIFF"}, {zkImage_OLD::kPNG, "PNGf"}, {zkImage_OLD::kBMP, "BMPf"},
        {zkImage_OLD::kPCT, "PICT"}, {zkImage_OLD::kPDF, "PDF "}, {zkImage_OLD::kSVG, "SVG "},
        {zkImage_OLD::kUnknown, "????"}, {zkImage_OLD::kEMF, "????"}, {zkImage_OLD::kSWF, "????"},
        {zkImage_OLD::kXAML, "????"}, {zkImage_OLD::kHTML, "????"}, {zkImage_OLD::kRaw, "????"},
    };
    for (Case const& c : cases) {
        zkWriteFile_MAC constructed(L"Disk:chart", zkWriteFile::kReplace, c.format);
        // The cast presents the pointer as a five-byte array, the form a four-letter literal has
        // with its terminator, because fourCharCode is otherwise given literals. Each type text in
        // the table must therefore have exactly four characters, which is why "PDF " and "SVG "
        // carry a trailing space.
        EXPECT_EQ(constructed.getFileType(), uint32_t(fourCharCode(*reinterpret_cast<char const(*)[5]>(c.type))))
            << c.format;
    }
    zkWriteFile_MAC target;
    // setFileType takes a format, not a code, and changes the type alone. The format ID stays
    // kUnknown, so the two can differ after this call.
    target.setFileType(zkImage_OLD::kPNG);
    EXPECT_EQ(target.getFileType(), fourCharCode("PNGf"));
    EXPECT_EQ(target.getFormatID(), zkImage_OLD::kUnknown);
}

TEST(zkWriteFile_MAC, CreatorFromTheFirstFourCharacters)
{
    struct Case {
        wchar_t const* text;
        uint32_t code;
    };
    Case const cases[] = {
        {L"ABCD", fourCharCode("ABCD")},
        {L"ABC", fourCharCode("????")},
        {L"ABCDE", fourCharCode("ABCD")},
        {L"", fourCharCode("????")},
    };
    for (Case const& c : cases) {
        zkWriteFile_MAC target(L"Disk:chart.png", zkWriteFile::kReplace, zkImage_OLD::kPNG, c.text);
        EXPECT_EQ(target.getFileCreator(), c.code) << c.text;
        // The constructor and the direct conversion must agree, so a creator handed over at
        // construction means the same as one converted by hand.
        EXPECT_EQ(target.stringToOSType(c.text), c.code) << c.text;
    }
}

TEST(zkWriteFile_MAC, NamesAreUsedInTheVolumeForm)
{
    // A name with slashes but no leading slash is taken as a volume name and stored with colons,
    // so later comparisons with getFileName must expect the colon form.
    zkWriteFile_MAC target(L"Disk/Folder/chart.png", zkWriteFile::kReplace, zkImage_OLD::kPNG);
    EXPECT_EQ(target.getFileName(), L"Disk:Folder:chart.png");
    // A system path stays a system path.
    target.setFileName(L"/tmp/chart.png");
    EXPECT_EQ(target.getFileName(), L"/tmp/chart.png");
}

TEST_F(World, VerifyFileNameTellsExistingMissingAndInvalid)
{
    writeFile(disk("Folder/there.png"), "x");
    // The name is a std::wstring and not a pointer because one row holds an embedded NUL, at which
    // a plain wide literal would end.
    struct Case {
        std::wstring name;
        short status;
    };
    // A missing file and a missing folder get different results: "Disk:Folder:missing.png" is -43
    // since its folder exists, while "Disk:NoFolder:missing.png" reports the folder. A ".."
    // component is a bad name even where the path would lead back to an existing file.
    Case const cases[] = {
        {L"Disk:Folder:there.png", 0},
        {L"Disk/Folder/there.png", 0},
        {L"Disk:Folder:missing.png", -43},
        {L"missing.png", -43},  // the working directory
        {L"Disk:NoFolder:missing.png", zkplatform::kFileFolderNotFound},
        {L"Disk:..:Disk:Folder:there.png", zkplatform::kFileBadName},
        {L"", zkplatform::kFileBadName},
        {std::wstring(L"Disk:Folder:a") + L'\0' + L"b", zkplatform::kFileBadName},
        // U+0100 would become NUL and U+013A ':' if the name were cut to bytes.
        {L"Disk:Folder:\u0100.png", -43},
        {L"Disk:Folder:there\u013Apng", -43},
    };
    for (Case const& c : cases)
        EXPECT_EQ(zkWriteFile_MAC::verifyFileName(c.name), c.status) << c.name;
}

// The counter goes in front of the last dot of the file name, starts at 1 and rises until no entry
// has that name. A name that is free from the start is kept without a number.
TEST_F(World, AddCounterChoosesTheFirstFreeNumberedName)
{
    struct Case {
        std::vector<std::string> existing;
        std::wstring name;
        std::wstring chosen;
    };
    // With chart.png to chart-9.png present the result is chart-10.png, so the number may grow
    // beyond one digit. For ".png" the part before the dot is empty, which gives "-1.png", and
    // "archive.tar.gz" is split at its last dot only, giving "archive.tar-1.gz".
    Case const cases[] = {
        {{"chart.png"}, L"Disk:Folder:chart.png", L"Disk:Folder:chart-1.png"},
        {{"chart.png", "chart-1.png"}, L"Disk:Folder:chart.png", L"Disk:Folder:chart-2.png"},
        {{"chart.png", "chart-1.png", "chart-2.png", "chart-3.png", "chart-4.png", "chart-5.png",
          "chart-6.png", "chart-7.png", "chart-8.png", "chart-9.png"},
         L"Disk/Folder/chart.png", L"Disk:Folder:chart-10.png"},
        {{"data"}, L"Disk:Folder:data", L"Disk:Folder:data-1"},
        {{".png"}, L"Disk:Folder:.png", L"Disk:Folder:-1.png"},
        {{"archive.tar.gz"}, L"Disk:Folder:archive.tar.gz", L"Disk:Folder:archive.tar-1.gz"},
        {{}, L"Disk:Folder:new.png", L"Disk:Folder:new.png"},
    };
    for (Case const& c : cases) {
        for (std::string const& name : c.existing)
            writeFile(disk("Folder/" + name), "x");
        zkWriteFile_MAC target(c.name, zkWriteFile::kAddCounter, zkImage_OLD::kPNG);
        target.prepareFileName();
        EXPECT_FALSE(target.isError()) << c.name;
        EXPECT_EQ(target.getFileName(), c.chosen) << c.name;
        // All rows use the same folder, so each one clears away its files to let the next row see
        // just its own.
        for (std::string const& name : c.existing)
            zkExternalsTest::fs::remove(disk("Folder/" + name));
    }
}

TEST_F(World, ADotInAFolderNameIsNoExtension)
{
    zkExternalsTest::fs::create_directories(disk("my.folder"));
    writeFile(disk("my.folder/data"), "x");
    // The search for the extension has to stop at the last separator. Splitting the whole name at
    // its last dot would give "Disk:my-1.folder:data", a name in a folder that does not exist.
    zkWriteFile_MAC target(L"Disk:my.folder:data", zkWriteFile::kAddCounter, zkImage_OLD::kTXT);
    target.prepareFileName();
    EXPECT_EQ(target.getFileName(), L"Disk:my.folder:data-1");
}

TEST_F(World, ReplaceAndThrowErrorKeepTheName)
{
    writeFile(disk("Folder/chart.png"), "old");
    // Under kReplace an existing file is no error at preparation, and the name stays without a
    // number.
    zkWriteFile_MAC replacing(L"Disk:Folder:chart.png", zkWriteFile::kReplace, zkImage_OLD::kPNG);
    replacing.prepareFileName();
    EXPECT_FALSE(replacing.isError());
    EXPECT_EQ(replacing.getFileName(), L"Disk:Folder:chart.png");

    zkWriteFile_MAC refusing(L"Disk:Folder:chart.png", zkWriteFile::kThrowError, zkImage_OLD::kPNG);
    refusing.prepareFileName();
    EXPECT_EQ(errorCode(refusing), zkError::kFileExistError);
    EXPECT_TRUE(hasLocation(refusing, L"zkWriteFile_MAC/prepareFileName/3"));
    // Read after both targets have prepared the name, this shows that preparation leaves the
    // existing content alone under either flag.
    EXPECT_EQ(readFile(disk("Folder/chart.png")), "old");

    // kThrowError objects to an existing file only; a free name passes without an error.
    zkWriteFile_MAC fresh(L"Disk:Folder:other.png", zkWriteFile::kThrowError, zkImage_OLD::kPNG);
    fresh.prepareFileName();
    EXPECT_FALSE(fresh.isError());
}

// A folder, device, pipe or socket of the target's name, or a file this process may not
// write, is never replaced: writing under the name fails the target with the write error
// naming the file (its sub-code telling which) before anything is written, and even a writer
// called without the name's preparation leaves it as it was. A numbered name steps past it as
// past a file. Root may write any file: the hostile suite runs the host as an unprivileged
// user for that row.
TEST_F(World, WritingUnderTheNameRefusesWhatItMayNotWrite)
{
    // Kind selects both how the obstacle is made and how it is checked afterwards. The node field
    // counts for Kind::Node alone, and the other rows leave it at its default value.
    enum class Kind { Folder, Node, ReadOnlyFile };
    struct Case {
        char const* name;
        Kind kind;
        zkNodeKind node;
        wchar_t const* message;
    };
    // The folder, pipe, socket and device rows share sub-code -1302, while the file without write
    // permission has -54. A caller can thus tell a wrong kind of entry from a missing permission.
    Case const cases[] = {
        {"folder", Kind::Folder, {}, L"File write error. (-1302)"},
        {"named pipe", Kind::Node, zkNodeKind::Pipe, L"File write error. (-1302)"},
        {"socket", Kind::Node, zkNodeKind::Socket, L"File write error. (-1302)"},
        {"device node", Kind::Node, zkNodeKind::Device, L"File write error. (-1302)"},
        {"file this user may not write", Kind::ReadOnlyFile, {}, L"File write error. (-54)"},
    };
    std::wstring const name = L"Disk:Folder:chart.png";
    std::string const path = disk("Folder/chart.png");
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears whatever the previous row left under the name, be it a folder, a node or a
        // read-only file, before the next obstacle is made.
        zkExternalsTest::fs::remove_all(path);
        if (c.kind == Kind::Folder) {
            zkExternalsTest::fs::create_directories(path);
        } else if (c.kind == Kind::ReadOnlyFile) {
            if (::geteuid() == 0) {
                std::cout << "[  NOTE    ] " << c.name << ": not checked, root may write any file\n";
                continue;
            }
            writeFile(path, "kept");
            ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        } else if (!zkMakeNode(path, c.node)) {
            // Only a missing privilege excuses a node that could not be made. Any other errno ends
            // the test, so a broken setup is not passed over as a skipped row.
            ASSERT_EQ(errno, EPERM);
            std::cout << "[  NOTE    ] " << c.name << ": not checked, this user may not make device nodes\n";
            continue;
        }
        // The lambda looks at the disk when it is called, after the writers have run. A folder
        // must still be a folder, a node must still be the same kind of node, and the file must
        // still hold "kept".
        auto const intact = [&] {
            switch (c.kind) {
            case Kind::Folder: return zkExternalsTest::fs::is_directory(path);
            case Kind::Node: return zkNodeIsIntact(path, c.node);
            default: return readFile(path) == "kept";
            }
        };
        // Appending is refused just like replacing, since both would write into the entry under
        // this very name.
        for (short flag : {zkWriteFile::kReplace, zkWriteFile::kAppend}) {
            zkWriteFile_MAC target(name, flag, zkImage_OLD::kPNG);
            target.prepareFileName();
            EXPECT_EQ(errorCode(target), zkError::kFileWriteError) << flag;
            EXPECT_TRUE(hasLocation(target, L"zkWriteFile_MAC/prepareFileName/5"));
            std::wstring const message = target.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"05");
            EXPECT_NE(message.find(c.message), std::wstring::npos) << message.size();
            EXPECT_NE(message.find(name), std::wstring::npos);
        }
        // This target skips prepareFileName, so the refusal has to come from the writer itself.
        // The location writeString/2 instead of prepareFileName/5 shows which of the two checks
        // answered.
        zkWriteFile_MAC unprepared(name, zkWriteFile::kReplace, zkImage_OLD::kTXT);
        unprepared.writeString(std::string("data"));
        EXPECT_EQ(errorCode(unprepared), zkError::kFileWriteError);
        EXPECT_TRUE(hasLocation(unprepared, L"zkWriteFile_MAC/writeString/2"));
        // A kPCT target goes through open, write and close. The error is read after close, so the
        // test does not fix which of the three steps records it.
        zkWriteFile_MAC picture(name, zkWriteFile::kReplace, zkImage_OLD::kPCT);
        picture.open();
        picture.writeString(std::string("data"));
        picture.close();
        EXPECT_EQ(errorCode(picture), zkError::kFileWriteError);
        EXPECT_TRUE(intact());

        // With kAddCounter the obstacle is no error, because the chosen name chart-1.png is free.
        zkWriteFile_MAC numbered(name, zkWriteFile::kAddCounter, zkImage_OLD::kPNG);
        numbered.prepareFileName();
        EXPECT_FALSE(numbered.isError());
        EXPECT_EQ(numbered.getFileName(), L"Disk:Folder:chart-1.png");
        // The single entry is the obstacle. The refused writers left no temporary file behind, and
        // preparing chart-1.png created no placeholder.
        EXPECT_EQ(entries(disk("Folder")).size(), 1u) << "nothing written beside it";
    }
}

// The write that follows the name's preparation takes the look the preparation made at the
// target instead of looking again, as a whole text and in pieces alike: whatever took the
// name in between still ends as a fresh look would have it. A folder put in a file's place
// is refused with the write error naming the file and stays; a file gone or come is
// written as the only file; the former file's permissions stay with the new one.
TEST_F(World, AWriteAfterTheNamesPreparationEndsAsAFreshLookWould)
{
    // Then is the state of the name when prepareFileName looks at it; Between is what happens to
    // it before the write. Each row pairs the two so that the remembered look is either still
    // right or out of date.
    enum class Then { Nothing, File };
    enum class Between { Nothing, FileRemoved, FileMade, FolderMade };
    struct Case {
        char const* name;
        Then then;
        Between between;
        short error;  // 0: written
    };
    Case const cases[] = {
        {"over a file", Then::File, Between::Nothing, 0},
        {"where nothing was", Then::Nothing, Between::Nothing, 0},
        {"the file removed in between", Then::File, Between::FileRemoved, 0},
        {"a file made in between", Then::Nothing, Between::FileMade, 0},
        {"a folder in the file's place in between", Then::File, Between::FolderMade, zkError::kFileWriteError},
        {"a folder where nothing was in between", Then::Nothing, Between::FolderMade, zkError::kFileWriteError},
    };
    std::wstring const name = L"Disk:Folder:chart.svg";
    std::string const path = disk("Folder/chart.svg");
    for (Case const& c : cases) {
        for (bool pieces : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (pieces ? ", in pieces" : ", whole"));
            // The folder is rebuilt for each run because the rows with FolderMade leave a
            // non-empty folder under the target's name.
            zkExternalsTest::fs::remove_all(disk("Folder"));
            zkExternalsTest::fs::create_directories(disk("Folder"));
            if (c.then == Then::File) {
                writeFile(path, "old");
                // Mode 0640 is chosen to be recognisable: with the common umask 022 a newly
                // created file would have 0644, so finding 0640 later shows that the permissions
                // were carried over.
                ASSERT_EQ(chmod(path.c_str(), 0640), 0);
            }
            zkWriteFile_MAC target(name, zkWriteFile::kReplace, zkImage_OLD::kSVG);
            target.prepareFileName();
            ASSERT_FALSE(target.isError());
            switch (c.between) {
            case Between::Nothing:
                break;
            case Between::FileRemoved:
                zkExternalsTest::fs::remove(path);
                break;
            case Between::FileMade:
                writeFile(path, "other");
                break;
            case Between::FolderMade:
                zkExternalsTest::fs::remove_all(path);
                // The inner folder serves as a marker. If the folder were removed and made again
                // during the write, "inside" would be missing afterwards.
                zkExternalsTest::fs::create_directories(path + "/inside");
                break;
            }
            if (pieces) {
                // beginPieces must return true even in the rows where a folder has taken the name.
                // Its result therefore does not announce that refusal, and a caller has to check
                // the target's error after endPieces.
                ASSERT_TRUE(target.beginPieces());
                target.writePiece("<svg>", 5);
                target.writePiece("</svg>", 6);
                target.endPieces();
            } else {
                target.writeString(std::string("<svg></svg>"));
            }
            if (c.error == 0) {
                EXPECT_FALSE(target.isError());
                EXPECT_EQ(readFile(path), "<svg></svg>");
            } else {
                EXPECT_EQ(errorCode(target), c.error);
                // Text in pieces reports the same location as a whole text, so both ways of
                // writing share this expectation.
                EXPECT_TRUE(hasLocation(target, L"zkWriteFile_MAC/writeString/2"));
                std::wstring const message =
                    target.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"05");
                EXPECT_NE(message.find(L"File write error. (-1302)"), std::wstring::npos);
                EXPECT_NE(message.find(name), std::wstring::npos);
                EXPECT_TRUE(zkExternalsTest::fs::is_directory(path + "/inside"));
            }
            // Permissions are compared only where the file with mode 0640 was still there at the
            // time of the write. In the other rows it had been removed or had never existed.
            if (c.then == Then::File && c.between == Between::Nothing) {
                struct stat info {};
                ASSERT_EQ(stat(path.c_str(), &info), 0);
                EXPECT_EQ(info.st_mode & 0777, 0640u);
            }
            // The one entry is either the written file or the folder that took its place, so a
            // leftover temporary file would raise the count.
            EXPECT_EQ(entries(disk("Folder")).size(), 1u) << "nothing left beside the target";
        }
    }
}

// Under the add-counter and throw-error flags a name prepared as free can be taken by another
// program before the file is complete: that program's file stays, and this one takes the next
// free number (counted on from the name as the script gave it) or records that the file
// exists; under the replace flag the file takes the name's place as ever. Whole texts, texts
// in pieces and pictures alike.
TEST_F(World, ANameTakenBeforeTheFileIsCompleteIsNeverReplaced)
{
    enum class Writer { Whole, Pieces, Picture };
    struct Case {
        char const* name;
        short flag;
        std::vector<std::string> before;  // files there when the name is prepared
        std::vector<std::string> meanwhile;  // taken by another writer before the file is complete
        std::wstring written;  // the name the file is written under; empty: none
        short error;
    };
    // In the second row chart.png exists, so preparation picks chart-1.png. When chart-1.png and
    // chart-2.png are then taken, counting goes on from the given "chart.png" and ends at
    // chart-3.png, not at a doubled form such as chart-1-1.png.
    Case const cases[] = {
        {"a free name, taken", zkWriteFile::kAddCounter, {}, {"chart.png"}, L"Disk:Folder:chart-1.png", 0},
        {"a numbered name, taken", zkWriteFile::kAddCounter, {"chart.png"}, {"chart-1.png", "chart-2.png"},
         L"Disk:Folder:chart-3.png", 0},
        {"a free name, taken under throw error", zkWriteFile::kThrowError, {}, {"chart.png"}, L"",
         zkError::kFileExistError},
        {"a free name, taken under replace", zkWriteFile::kReplace, {}, {"chart.png"}, L"Disk:Folder:chart.png", 0},
    };
    // Four bytes for each pixel of the 4 by 4 rectangle passed to writeBitmap, 64 in all, so the
    // size check lets the buffer through.
    std::vector<uint8_t> const pixels(4 * 4 * 4, 0x80);
    for (Case const& c : cases) {
        for (Writer writer : {Writer::Whole, Writer::Pieces, Writer::Picture}) {
            SCOPED_TRACE(std::string(c.name) + (writer == Writer::Whole    ? ", a whole text"
                                                : writer == Writer::Pieces ? ", in pieces"
                                                                           : ", a picture"));
            zkExternalsTest::fs::remove_all(disk("Folder"));
            zkExternalsTest::fs::create_directories(disk("Folder"));
            for (std::string const& name : c.before)
                writeFile(disk("Folder/" + name), "before");
            zkWriteFile_MAC target(L"Disk:Folder:chart.png", c.flag,
                                   writer == Writer::Picture ? zkImage_OLD::kPNG : zkImage_OLD::kSVG);
            target.prepareFileName();
            ASSERT_FALSE(target.isError());
            // Kept as a lambda because the writers need it at different moments: before the call
            // for whole texts and pictures, but between the pieces and the end for text in pieces.
            auto const takeNames = [&] {
                for (std::string const& name : c.meanwhile)
                    writeFile(disk("Folder/" + name), "another writer's");
            };
            if (writer == Writer::Pieces) {
                ASSERT_TRUE(target.beginPieces());
                target.writePiece("<svg/>", 6);
                // The name is taken after a piece has already been written. An occupied name must
                // therefore still be noticed in endPieces; looking when the pieces begin would not
                // be enough.
                takeNames();
                target.endPieces();
            } else {
                takeNames();
                if (writer == Writer::Whole)
                    target.writeString(std::string("<svg/>"));
                else
                    target.writeBitmap(pixels.data(), pixels.size(), zkplatform::DrawRect{0, 0, 4, 4});
            }
            EXPECT_EQ(errorCode(target), c.error);
            if (c.error == zkError::kFileExistError) {
                EXPECT_TRUE(hasLocation(target, L"zkWriteFile_MAC/createNewFile/2"));
            }
            for (std::string const& name : c.before)
                EXPECT_EQ(readFile(disk("Folder/" + name)), "before") << name;
            for (std::string const& name : c.meanwhile) {
                // The file at the written name is left out since under kReplace it is meant to be
                // overwritten. The names are widened character by character, which works because
                // they are plain ASCII.
                if (L"Disk:Folder:" + std::wstring(name.begin(), name.end()) != c.written) {
                    EXPECT_EQ(readFile(disk("Folder/" + name)), "another writer's") << name;
                }
            }
            // The target adds an entry unless it replaced one or wrote nothing. The second row
            // expects 1 + 2 + 1 = 4 files, and the throw-error and replace rows expect 0 + 1 + 0 =
            // 1.
            bool const aFileOfItsOwn = c.flag != zkWriteFile::kReplace && !c.written.empty();
            std::size_t const files = c.before.size() + c.meanwhile.size() + (aFileOfItsOwn ? 1 : 0);
            EXPECT_EQ(entries(disk("Folder")).size(), files) << "nothing else beside them";
            if (c.written.empty())
                continue;
            // After the write the target reports the name really used, which may differ from the
            // one prepareFileName chose.
            EXPECT_EQ(target.getFileName(), c.written);
            // Skips the 12 characters of "Disk:Folder:" to get the bare file name for disk().
            std::string const written = readFile(disk("Folder/" + std::string(c.written.begin() + 12, c.written.end())));
            // A picture is recognised by the first four bytes of the PNG signature, as its
            // compressed content is not fixed here.
            std::string const start = writer == Writer::Picture ? "\x89PNG" : "<svg/>";
            EXPECT_EQ(written.substr(0, start.size()), start);
        }
    }
}

TEST_F(World, SystemPathTargetsAreNumberedAndRefusedLikeVolumePaths)
{
    // A target named by its system path writes there, so the existence test asks there too.
    writeFile(disk("Folder/chart.png"), "old");
    // Names the same folder as disk("Folder"), but as an absolute system path with slashes.
    std::wstring const folder = std::wstring(mRoot.begin(), mRoot.end()) + L"/Disk/Folder/";
    zkWriteFile_MAC numbered(folder + L"chart.png", zkWriteFile::kAddCounter, zkImage_OLD::kPNG);
    numbered.prepareFileName();
    EXPECT_FALSE(numbered.isError());
    // The numbered name keeps the system form in which it was given and is not turned into colons.
    EXPECT_EQ(numbered.getFileName(), folder + L"chart-1.png");

    zkWriteFile_MAC refusing(folder + L"chart.png", zkWriteFile::kThrowError, zkImage_OLD::kPNG);
    refusing.prepareFileName();
    EXPECT_EQ(errorCode(refusing), zkError::kFileExistError);
    EXPECT_EQ(readFile(disk("Folder/chart.png")), "old");
}

TEST_F(World, OverlongNamesAreRefused)
{
    std::wstring const folder = L"Disk:Folder:";
    // The folder part has 12 characters and 1013 more are added, which makes 1025, one above the
    // limit.
    zkWriteFile_MAC tooLong(folder + std::wstring(1025 - folder.size(), L'a'), zkWriteFile::kAddCounter,
                            zkImage_OLD::kPNG);
    tooLong.prepareFileName();
    EXPECT_EQ(errorCode(tooLong), zkError::kFileNameError);
    EXPECT_TRUE(hasLocation(tooLong, L"zkWriteFile_MAC/prepareFileName/2"));

    // 1024 characters are allowed, but the numbered name would be longer; the stored name
    // stays as it was.
    std::wstring const atLimit = folder + std::wstring(1024 - folder.size() - 4, L'b') + L".png";
    // 12 + 1008 + 4 characters make exactly 1024. Putting in "-1" would make 1026, which the
    // numbering has to refuse.
    ASSERT_EQ(atLimit.size(), 1024u);
    zkWriteFile_MAC numbered(atLimit, zkWriteFile::kAddCounter, zkImage_OLD::kPNG);
    std::wstring name = atLimit;
    // Numbering is called directly because no file of this name exists on the disk that would make
    // preparation look for a number.
    numbered.findUniqueFileName(name);
    EXPECT_EQ(errorCode(numbered), zkError::kFileNameError);
    EXPECT_TRUE(hasLocation(numbered, L"zkWriteFile_MAC/findUniqueFileName/1"));
    EXPECT_EQ(numbered.getFileName(), atLimit);
}

}  // namespace
