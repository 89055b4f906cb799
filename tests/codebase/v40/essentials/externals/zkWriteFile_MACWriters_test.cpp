/*
 * Checks what reaches the disk when an export target writes texts, raw bytes, bitmaps, PDFs and
 * pictures, and which error it records when it cannot. A case typically builds a zkWriteFile_MAC
 * for a name on the World disk, calls one writer, and then reads the file back, decodes it or
 * counts the folder's entries. The counts matter as much as the content, because a temporary file
 * left behind would show there. Some cases change state of the whole process, such as a system
 * fact or the size from which allocations are refused, and have to put it back for later tests.
 */
#include "zkWriteFile_MAC.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../../../zkPdfDocumentOfFile.h"
#include "../../../zkRefusedAllocation.h"
#include "zkExternalsTestSupport.h"
#include "zkImage_OLD.h"
#include "zkPictureFixtures.h"
#include "zkStreamStringOut.h"
#include "zkplatform/quartz_pdfdoc.h"
#include "zkplatform/system.h"

namespace {

using zkExternalsTest::World;
using zkExternalsTest::errorCode;
using zkExternalsTest::hasLocation;
using zkplatform::fourCharCode;
namespace fixtures = zkPictureFixtures;

TEST(zkWriteFile_MAC, CodecQualityByCompressionQuality)
{
    struct Case {
        short quality;
        short codec;
    };
    // The steps change just above each multiple of 20: quality 20 still gives 0 and 21 gives 256.
    // Everything above 80 gives 1023, even 250. The value -1 has a result of its own, 1024,
    // whereas another negative such as -5 is treated like 0.
    Case const cases[] = {{-1, 1024}, {-5, 0},   {0, 0},     {20, 0},    {21, 256},  {40, 256},
                          {41, 512},  {60, 512}, {61, 768},  {80, 768},  {81, 1023}, {100, 1023},
                          {250, 1023}};
    zkWriteFile_MAC target;
    for (Case const& c : cases)
        EXPECT_EQ(target.compressionQualityToCodecQ(c.quality), c.codec) << c.quality;
}

TEST_F(World, TextsAndBytesAreWrittenAsTheyAre)
{
    // Each row holds a call instead of plain data, because the rows use different overloads of
    // writeString, writeStream and writePDF.
    struct Case {
        std::function<void(zkWriteFile_MAC&)> write;
        std::string content;
    };
    // Both streams are declared ahead of the table since its lambdas capture them by reference and
    // run later in the loop.
    zkGRAPH::zkStreamStringOut abc;
    abc << "abc";
    zkGRAPH::zkStreamStringOut empty;
    // Wide text keeps the low byte of each character: U+00E9 becomes E9 and U+20AC becomes AC.
    // Narrow text passes unchanged, including its UTF-8 bytes and CR LF. The expected bytes 0, 1,
    // 2 need an explicit length, because a literal alone would end at the first NUL.
    Case const cases[] = {
        {[](zkWriteFile_MAC& t) { t.writeString(std::wstring(L"A\u00E9\u20AC")); }, "A\xE9\xAC"},
        {[](zkWriteFile_MAC& t) { t.writeString(std::string("r\xC3\xA9\r\n")); }, "r\xC3\xA9\r\n"},
        {[](zkWriteFile_MAC& t) { t.writeString(L'x'); }, "x"},
        {[](zkWriteFile_MAC& t) { t.writeString(L"wide"); }, "wide"},
        {[&](zkWriteFile_MAC& t) { t.writeStream(abc); }, "abc"},
        {[&](zkWriteFile_MAC& t) { t.writeStream(empty); }, ""},
        {[](zkWriteFile_MAC& t) { t.writeStream(std::vector<unsigned char>{0, 1, 2}); }, std::string("\0\1\2", 3)},
        {[](zkWriteFile_MAC& t) {
             std::vector<unsigned char> const pdf{'%', 'P', 'D', 'F'};
             t.writePDF(&pdf);
         },
         "%PDF"},
    };
    for (Case const& c : cases) {
        // The former content is longer than any new one, so a write over the old file that did not
        // shorten it would leave a visible tail.
        writeFile(disk("Folder/out.txt"), "a longer former content");
        zkWriteFile_MAC target(L"Disk:Folder:out.txt", zkWriteFile::kReplace, zkImage_OLD::kTXT);
        target.prepareFileName();
        c.write(target);
        EXPECT_FALSE(target.isError()) << c.content;
        EXPECT_EQ(readFile(disk("Folder/out.txt")), c.content);
        EXPECT_EQ(entries(disk("Folder")).size(), 1u) << "no temporary file is left";
    }
}

TEST_F(World, AnEmptyByteVectorWritesNothing)
{
    writeFile(disk("Folder/out.bin"), "old");
    zkWriteFile_MAC target(L"Disk:Folder:out.bin", zkWriteFile::kReplace, zkImage_OLD::kPDF);
    // An empty vector is an error here, reported as kOutOfMemory, while an empty zkStreamStringOut
    // in the test above produces an empty file without one.
    target.writeStream(std::vector<unsigned char>());
    EXPECT_EQ(errorCode(target), zkError::kOutOfMemory);
    EXPECT_TRUE(hasLocation(target, L"zkWriteFile_MAC/writeStream/6"));
    EXPECT_EQ(readFile(disk("Folder/out.bin")), "old");
}

TEST_F(World, AFailedWriteKeepsTheOldFile)
{
    std::string const old = "the former content";
    writeFile(disk("Folder/out.txt"), old);
    // The limit is set in a child process because it lowers the hard limit too, which an
    // unprivileged process cannot raise again. The parent and the tests after it keep their normal
    // limits.
    pid_t const child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The file system refuses files above 8 bytes: the write fails halfway.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond 8 bytes returns an error instead of killing the
        // process, so the 100-byte text fails after its start and the target can report it.
        rlimit const limit{8, 8};
        setrlimit(RLIMIT_FSIZE, &limit);
        zkWriteFile_MAC target(L"Disk:Folder:out.txt", zkWriteFile::kReplace, zkImage_OLD::kTXT);
        target.writeString(std::string(100, 'n'));
        bool const reported = errorCode(target) == zkError::kFileWriteError &&
                              hasLocation(target, L"zkWriteFile_MAC/writeString/1");
        // _exit ends the child without running the exit handlers it inherited from the test
        // program. The verdict travels to the parent as the exit status.
        _exit(reported ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure is reported";
    EXPECT_EQ(readFile(disk("Folder/out.txt")), old);
    EXPECT_EQ(entries(disk("Folder")).size(), 1u);
}

TEST_F(World, AMissingFolderIsAWriteError)
{
    zkWriteFile_MAC target(L"Disk:NoFolder:out.txt", zkWriteFile::kReplace, zkImage_OLD::kTXT);
    target.writeString(std::string("x"));
    // The location ends in 2 here but in 1 for the write that failed halfway, so the two causes
    // can be told apart although the error code is the same.
    EXPECT_EQ(errorCode(target), zkError::kFileWriteError);
    EXPECT_TRUE(hasLocation(target, L"zkWriteFile_MAC/writeString/2"));
}

TEST_F(World, BitmapsFromPdfGetWhiteOrTransparentGroundAndTheirCodes)
{
    fixtures::Bytes const pdf = fixtures::halfRedPdf();
    struct Case {
        short format;
        char const* name;
        char const* type;
        bool opaque;
    };
    Case const cases[] = {
        {zkImage_OLD::kPNG, "c.png", "PNGf", false}, {zkImage_OLD::kTIF, "c.tif", "TIFF", false},
        {zkImage_OLD::kJPG, "c.jpg", "JPEG", true},  {zkImage_OLD::kBMP, "c.bmp", "BMPf", true},
        {zkImage_OLD::kPCT, "c.pct", "PICT", true},
    };
    for (Case const& c : cases) {
        // The pointer range takes exactly five characters, so every name in the table must be of
        // the form "c." plus three letters.
        std::wstring const name = L"Disk:Folder:" + std::wstring(c.name, c.name + 5);
        zkWriteFile_MAC target(name, zkWriteFile::kAddCounter, c.format, L"ZKGR");
        // Each row has a name of its own, so kAddCounter finds it free and the file can be looked
        // up below without a number.
        target.prepareFileName();
        target.writeBitmap(&pdf, zkplatform::DrawRect{0, 0, 20, 10});
        EXPECT_FALSE(target.isError()) << c.name;
        zkplatform::RgbaImage image;
        ASSERT_EQ(zkplatform::decodeImageFile(disk(std::string("Folder/") + c.name), image), 0) << c.name;
        EXPECT_EQ(image.width, 20);
        EXPECT_EQ(image.height, 10);
        // Four bytes per pixel in rows of 20: pixel (17, 5) starts at (5 * 20 + 17) * 4 = 468, and
        // index 3 after that is its alpha.
        auto pixel = [&](int x, int y) { return &image.pixels[(std::size_t(y) * 20 + std::size_t(x)) * 4]; };
        // The colour limits are loose because JPEG does not reproduce values exactly. The left
        // sample must be clearly red; the right one lies outside the red half and shows the
        // ground, transparent or white depending on the format.
        EXPECT_GT(pixel(2, 5)[0], 200) << c.name;
        EXPECT_LT(pixel(2, 5)[1], 60) << c.name;
        EXPECT_EQ(pixel(17, 5)[3], c.opaque ? 255 : 0) << c.name;
        if (c.opaque) {
            EXPECT_GT(pixel(17, 5)[1], 240) << c.name;
        }
        zkplatform::FinderCodes codes;
        zkplatform::getFinderCodes(zkplatform::FileSpec{disk(std::string("Folder/") + c.name)}, codes);
        if (codes.type != 0) {  // where the file system keeps extended attributes
            EXPECT_EQ(codes.type, fourCharCode(*reinterpret_cast<char const(*)[5]>(c.type))) << c.name;
            EXPECT_EQ(codes.creator, fourCharCode("ZKGR")) << c.name;
        }
    }
}

TEST_F(World, NumberedBitmapFilesLeaveTheFirstAlone)
{
    fixtures::Bytes const png = fixtures::encoded(zkplatform::kTypePNG, 3, 3);
    writeFile(disk("Folder/c.png"), "keep");
    fixtures::Bytes const pdf = fixtures::halfRedPdf();
    zkWriteFile_MAC target(L"Disk/Folder/c.png", zkWriteFile::kAddCounter, zkImage_OLD::kPNG);
    target.prepareFileName();
    // c.png is occupied, so preparation has moved the target to c-1.png and the bitmap goes there.
    target.writeBitmap(&pdf, zkplatform::DrawRect{0, 0, 20, 10});
    EXPECT_FALSE(target.isError());
    EXPECT_EQ(readFile(disk("Folder/c.png")), "keep");
    int width = 0;
    int height = 0;
    EXPECT_EQ(zkplatform::readImageFileSize(disk("Folder/c-1.png"), width, height), 0);
    EXPECT_EQ(width, 20);
}

TEST_F(World, GifWritesNothingAndReportsSuccess)
{
    fixtures::Bytes const pdf = fixtures::halfRedPdf();
    zkWriteFile_MAC target(L"Disk:Folder:c.gif", zkWriteFile::kReplace, zkImage_OLD::kGIF);
    // A GIF target ends without an error and without a file, so isError being false does not prove
    // that something was written.
    target.writeBitmap(&pdf, zkplatform::DrawRect{0, 0, 20, 10});
    EXPECT_FALSE(target.isError());
    EXPECT_TRUE(entries(disk("Folder")).empty());
}

TEST_F(World, ExporterFailuresAreMediaToolkitErrors)
{
    fixtures::Bytes const pdf = fixtures::halfRedPdf();
    zkWriteFile_MAC unknown(L"Disk:Folder:c.xyz", zkWriteFile::kReplace, zkImage_OLD::kEMF);
    unknown.writeBitmap(&pdf, zkplatform::DrawRect{0, 0, 20, 10});
    EXPECT_EQ(errorCode(unknown), zkError::kQuickTimeError);
    EXPECT_TRUE(hasLocation(unknown, L"zkWriteFile_MAC/writeCGImage/4"));

    // The override holds for both targets below. The PNG is refused at writeCGImage/1, while the
    // GIF still reports success, so this version check does not reach it.
    zkplatform::overrideSystemFact(zkplatform::kFactMediaVersion, zkplatform::SystemFactAnswer{0, 0x06400000});
    zkWriteFile_MAC old(L"Disk:Folder:c.png", zkWriteFile::kReplace, zkImage_OLD::kPNG);
    old.writeBitmap(&pdf, zkplatform::DrawRect{0, 0, 20, 10});
    EXPECT_EQ(errorCode(old), zkError::kQuickTimeNotAvailable);
    EXPECT_TRUE(hasLocation(old, L"zkWriteFile_MAC/writeCGImage/1"));
    zkWriteFile_MAC gif(L"Disk:Folder:c.gif", zkWriteFile::kReplace, zkImage_OLD::kGIF);
    gif.writeBitmap(&pdf, zkplatform::DrawRect{0, 0, 20, 10});
    EXPECT_FALSE(gif.isError());
    // The expectations above do not stop the test when they fail, so this line is still reached
    // and the override does not leak into later tests.
    zkplatform::clearSystemFactOverrides();
    EXPECT_TRUE(entries(disk("Folder")).empty());
}

// An exporter whose memory runs out makes the drawing too large for the machine: out of
// memory, not an exporter's fault, and the file is not written.
TEST_F(World, AnExporterOutOfMemoryIsOutOfMemory)
{
    zkplatform::RgbaImage page;
    page.width = 200;
    page.height = 100;
    page.pixels.assign(std::size_t(200) * 100 * 4, 0x80);
    zkWriteFile_MAC target(L"Disk:Folder:c.bmp", zkWriteFile::kReplace, zkImage_OLD::kBMP);
    // The threshold is 60,000 bytes, three per pixel. The page's own 80,000 bytes were allocated
    // before it was set, so only allocations made during the export can be refused.
    gRefusedFrom = 200 * 100 * 3;  // the picture's own bytes, not the page's pixels
    target.writeRenderedPage(page, nullptr);
    // Refusal is switched off before the checks, which need memory themselves.
    gRefusedFrom = 0;
    EXPECT_EQ(errorCode(target), zkError::kOutOfMemory);
    EXPECT_TRUE(hasLocation(target, L"zkWriteFile_MAC/writeCGImage/9"));
    EXPECT_TRUE(entries(disk("Folder")).empty());
}

TEST_F(World, PixelBuffersAreCheckedAgainstTheirRectangle)
{
    // One byte short of the 64 that a 4 by 4 rectangle needs at four bytes per pixel.
    std::vector<unsigned char> const pixels(4 * 4 * 4 - 1, 255);
    struct Case {
        std::function<void(zkWriteFile_MAC&)> write;
        short format;
        std::wstring location;
    };
    // The location tells which route a format takes: PNG goes through writeTransparentBitmap and
    // JPG through writeOpaqueBitmap. The last row has a negative width and must be refused as
    // well, although the buffer is larger than the product of its sides.
    Case const cases[] = {
        {[&](zkWriteFile_MAC& t) { t.writeBitmap(pixels.data(), pixels.size(), {0, 0, 4, 4}); },
         zkImage_OLD::kPNG, L"zkWriteFile_MAC/writeTransparentBitmap/1"},
        {[&](zkWriteFile_MAC& t) { t.writeBitmap(pixels.data(), pixels.size(), {0, 0, 4, 4}); },
         zkImage_OLD::kJPG, L"zkWriteFile_MAC/writeOpaqueBitmap/1"},
        {[&](zkWriteFile_MAC& t) { t.writePDF(pixels.data(), pixels.size(), {0, 0, 4, 4}); },
         zkImage_OLD::kPDF, L"zkWriteFile_MAC/writePDF/21"},
        {[&](zkWriteFile_MAC& t) { t.writePDF(pixels.data(), pixels.size(), {0, 0, -4, 4}); },
         zkImage_OLD::kPDF, L"zkWriteFile_MAC/writePDF/21"},
    };
    for (Case const& c : cases) {
        zkWriteFile_MAC target(L"Disk:Folder:out", zkWriteFile::kReplace, c.format);
        c.write(target);
        EXPECT_EQ(errorCode(target), zkError::kOutOfMemory);
        EXPECT_TRUE(hasLocation(target, c.location));
        // The size is checked before any file is made, so a refused buffer leaves the folder
        // empty.
        EXPECT_TRUE(entries(disk("Folder")).empty());
    }
}

TEST_F(World, PixelsBecomeImagesAndOnePagePdfs)
{
    fixtures::Bytes const pixels = fixtures::solid(4, 2, 0, 0, 255).pixels;
    zkWriteFile_MAC png(L"Disk:Folder:p.png", zkWriteFile::kReplace, zkImage_OLD::kPNG);
    png.writeBitmap(pixels.data(), pixels.size(), {0, 0, 4, 2});
    EXPECT_FALSE(png.isError());
    zkplatform::RgbaImage image;
    ASSERT_EQ(zkplatform::decodeImageFile(disk("Folder/p.png"), image), 0);
    // Index 2 is the blue byte of the first pixel, which shows that the channel order survives
    // writing and decoding.
    EXPECT_EQ(image.pixels[2], 255);

    zkWriteFile_MAC pdf(L"Disk:Folder:p.pdf", zkWriteFile::kReplace, zkImage_OLD::kPDF);
    pdf.writePDF(pixels.data(), pixels.size(), {0, 0, 4, 2});
    EXPECT_FALSE(pdf.isError());
    auto document = zkPdfDocumentOfFile(disk("Folder/p.pdf"));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->pageCount(), 1);
    // Pages are counted from 1, and the page is 4 units wide for 4 pixels, so one pixel becomes
    // one PDF unit.
    EXPECT_DOUBLE_EQ(document->mediaBox(1).width, 4);
}

TEST_F(World, PictTargetsAreExchangedOnlyAfterAWrite)
{
    fixtures::Bytes const pdf = fixtures::halfRedPdf();
    writeFile(disk("Folder/c.pct"), "old");
    zkWriteFile_MAC untouched(L"Disk:Folder:c.pct", zkWriteFile::kReplace, zkImage_OLD::kPCT);
    // Opening a kPCT target and closing it without a write must not replace the old file with an
    // empty one.
    untouched.open();
    EXPECT_TRUE(untouched.getIsOpen());
    untouched.close();
    EXPECT_FALSE(untouched.isError());
    EXPECT_EQ(readFile(disk("Folder/c.pct")), "old");
    EXPECT_EQ(entries(disk("Folder")).size(), 1u);

    zkWriteFile_MAC written(L"Disk:Folder:c.pct", zkWriteFile::kReplace, zkImage_OLD::kPCT);
    written.open();
    written.writeBitmap(&pdf, zkplatform::DrawRect{0, 0, 20, 10});
    EXPECT_EQ(readFile(disk("Folder/c.pct")), "old") << "nothing changes before the exchange";
    // The new picture takes the name only at close. A caller that writes but does not close would
    // still find the old content under the name.
    written.close();
    EXPECT_FALSE(written.isError());
    int width = 0;
    int height = 0;
    EXPECT_EQ(zkplatform::readImageFileSize(disk("Folder/c.pct"), width, height), 0);
    EXPECT_EQ(width, 20);
    EXPECT_EQ(entries(disk("Folder")).size(), 1u);
}

TEST_F(World, OpeningUnderThrowErrorRefusesAnExistingFile)
{
    writeFile(disk("Folder/c.png"), "old");
    zkWriteFile_MAC target(L"Disk:Folder:c.png", zkWriteFile::kThrowError, zkImage_OLD::kPNG);
    // open is called without prepareFileName, so it has to apply the flag itself. When it refuses,
    // the target stays closed, which getIsOpen shows.
    target.open();
    EXPECT_FALSE(target.getIsOpen());
    EXPECT_EQ(errorCode(target), zkError::kFileExistError);
    EXPECT_TRUE(hasLocation(target, L"zkWriteFile_MAC/createNewFile/2"));

    zkWriteFile_MAC counted(L"Disk:Folder:c.png", zkWriteFile::kAddCounter, zkImage_OLD::kPNG);
    // Here open chooses the number and creates c-1.png at once, before anything is written, and
    // the existing c.png keeps its content.
    counted.open();
    EXPECT_TRUE(counted.getIsOpen());
    EXPECT_TRUE(zkExternalsTest::fs::exists(disk("Folder/c-1.png")));
    EXPECT_EQ(readFile(disk("Folder/c.png")), "old");
}

}  // namespace
