/*
 * Checks the file source in its two roles, reading text line by line and measuring and drawing
 * pictures. The text tests write one file, open it and follow the mark that readLine, count and
 * setFilePointer share. The picture tests write files into a folder of the test disk, name them
 * with setInfo and ask for a size, a decoded picture or a drawing, without calling open first. The
 * extension, not the content, selects the decoder. Failures are recorded in the source as a code
 * and a location, and the number ending the location tells apart failures that share a code.
 */
#include "zkReadFile_MAC.h"

#include "zkExternalsTestSupport.h"
#include "zkImage_OLD.h"
#include "zkPictureFixtures.h"
#include "zkplatform/system.h"

#include <unistd.h>
#include <zlib.h>

namespace {

using zkExternalsTest::World;
using zkExternalsTest::errorCode;
using zkExternalsTest::hasLocation;
namespace fixtures = zkPictureFixtures;

TEST(zkReadFile, FormatFollowsTheLowerCasedExtension)
{
    struct Case {
        wchar_t const* path;
        short format;
    };
    Case const cases[] = {
        {L"a.txt", zkImage_OLD::kTXT},  {L"Disk/Data/SALES.TXT", zkImage_OLD::kTXT},
        {L"a.gif", zkImage_OLD::kGIF},  {L"a.jpg", zkImage_OLD::kJPG},
        {L"a.jpeg", zkImage_OLD::kJPG}, {L"a.JPE", zkImage_OLD::kJPG},
        {L"a.tif", zkImage_OLD::kTIF},  {L"a.tiff", zkImage_OLD::kTIF},
        {L"a.png", zkImage_OLD::kPNG},  {L"a.bmp", zkImage_OLD::kBMP},
        {L"a.pct", zkImage_OLD::kPCT},  {L"a.pict", zkImage_OLD::kPCT},
        {L"a.wmf", zkImage_OLD::kEMF},  {L"a.emf", zkImage_OLD::kEMF},
        {L"a.pdf", zkImage_OLD::kPDF},  {L"a.svg", zkImage_OLD::kSVG},
        {L"a.swf", zkImage_OLD::kSWF},  {L"a.xyz", zkImage_OLD::kUnknown},
        {L"noextension", zkImage_OLD::kUnknown},
        // The last dot may lie in a folder name.
        {L"Disk/v1.png/chart", zkImage_OLD::kUnknown},
    };
    for (Case const& c : cases) {
        zkReadFile_MAC source;
        source.setInfo(c.path);
        EXPECT_EQ(source.getFormatID(), c.format) << c.path;
    }
    // Everything after the last dot is taken, even across a folder separator. The result
    // "png/chart" matches no known extension, which is why the path above has an unknown format.
    EXPECT_EQ(zkReadFile::extractExtension(L"Disk/v1.png/chart"), L"png/chart");
}

TEST(zkReadFile, ConstructorFormatReplacesTheExtensionsOne)
{
    // By its extension csv this file would not be taken for text; the format argument decides. The
    // path is also stored with colons in place of slashes.
    zkReadFile_MAC source(L"Disk/Data/sales.csv", zkImage_OLD::kTXT);
    EXPECT_EQ(source.getFormatID(), zkImage_OLD::kTXT);
    EXPECT_EQ(source.getInfo(), L"Disk:Data:sales.csv");
    EXPECT_EQ(source.getSourceID(), zkExternal::kFile);
}

class TextFile : public World {
protected:
    // Writes the content to one fixed path and opens it as text. The returned reference is valid
    // only until the next call, which replaces the source behind it.
    zkReadFile_MAC& openWith(std::string const& content)
    {
        writeFile(disk("Folder/data.txt"), content);
        mSource = std::make_unique<zkReadFile_MAC>(L"Disk/Folder/data.txt", zkImage_OLD::kTXT);
        mSource->open();
        EXPECT_FALSE(mSource->isError());
        return *mSource;
    }
    // Owns the source under test, so that the reference from openWith outlives the call.
    std::unique_ptr<zkReadFile_MAC> mSource;
};

TEST_F(TextFile, LinesEndAtTheSeparatorWithoutTrailingWhiteSpace)
{
    // With a line feed as separator, the carriage return before it is left at the end of the line
    // and goes as trailing white space. The last line needs no separator, and reading past the end
    // gives an empty line without an error.
    zkReadFile_MAC& source = openWith("1 2\r\n3 4");
    EXPECT_EQ(source.readLine(L'\n'), L"1 2");
    EXPECT_EQ(source.readLine(L'\n'), L"3 4");
    EXPECT_EQ(source.readLine(L'\n'), L"");
    EXPECT_FALSE(source.isError());
}

TEST_F(TextFile, ALineFeedAfterACarriageReturnSeparatorStartsTheNextLine)
{
    // Only trailing white space is removed; the two leading spaces stay. The line feed lies behind
    // the separator, so it becomes the first character of the next line.
    zkReadFile_MAC& source = openWith("  a b  \r\nc\r");
    EXPECT_EQ(source.readLine(L'\r'), L"  a b");
    EXPECT_EQ(source.readLine(L'\r'), L"\nc");
}

TEST_F(TextFile, LinesLongerThanAChunkComeOutWhole)
{
    // Longer than three chunks, so the line has to be pieced together from several reads. The
    // shorter lines behind it show that the mark ends up right after the separator.
    std::string const longLine(3 * zkReadFile_MAC::kChunkSize + 17, 'x');
    zkReadFile_MAC& source = openWith(longLine + "\n" + "next\n" + std::string(8191, 'y') + "\nlast");
    EXPECT_EQ(source.readLine(L'\n'), std::wstring(longLine.size(), L'x'));
    EXPECT_EQ(source.readLine(L'\n'), L"next");
    EXPECT_EQ(source.readLine(L'\n'), std::wstring(8191, L'y'));
    EXPECT_EQ(source.readLine(L'\n'), L"last");
}

TEST_F(TextFile, ShortLinesComeOutInOrderAcrossChunksAndWhereverTheMarkIsMoved)
{
    // Lines are served from the chunk read for an earlier line; the mark still decides.
    std::string content;
    // Numbers not divisible by 7 get a trailing space, so the mark has to move by the bytes in the
    // file and not by the length of the trimmed line. The content comes to 16461 bytes.
    for (int i = 0; i < 3000; ++i)
        content += std::to_string(i) + (i % 7 ? " \n" : "\n");
    zkReadFile_MAC& source = openWith(content);
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(source.readLine(L'\n'), std::to_wstring(i)) << "line " << i;
    EXPECT_EQ(source.readLine(L'\n'), L"");
    // False counts from the start of the file, true from the mark. Reading "0\n" leaves the mark
    // at 2, and moving it by 3 gives 5, where "2 \n" begins.
    source.setFilePointer(0, false);
    EXPECT_EQ(source.readLine(L'\n'), L"0");
    source.setFilePointer(3, true);  // "1 \n" skipped
    EXPECT_EQ(source.readLine(L'\n'), L"2");
    // The digits are ASCII, so the index in the string is also the byte offset in the file.
    source.setFilePointer(long(content.find("2999")), false);
    EXPECT_EQ(source.readLine(L'\n'), L"2999");
    source.setFilePointer(0, false);
    EXPECT_EQ(source.count(L'\n'), 3000);  // from the mark to the end, which it leaves there
    EXPECT_EQ(source.readLine(L'\n'), L"");
    EXPECT_FALSE(source.isError());
}

TEST_F(TextFile, ALineReadIntoATextReplacesWhatItHeld)
{
    zkReadFile_MAC& source = openWith(std::string(9000, 'x') + " \nab\t\n\nc");
    std::wstring line = L"earlier";
    source.readLine(L'\n', line);
    EXPECT_EQ(line, std::wstring(9000, L'x'));
    // These are a line with a trailing tab, a blank line, a last line without separator, and the
    // end of the file. A blank line and the end both come out empty, so the text alone does not
    // tell them apart.
    for (wchar_t const* expected : {L"ab", L"", L"c", L""}) {
        source.readLine(L'\n', line);
        EXPECT_EQ(line, expected);
    }
    EXPECT_FALSE(source.isError());
}

TEST_F(TextFile, BytesAboveAsciiBecomeOneCharacterEach)
{
    // The bytes are not read as UTF-8: 0xE9 becomes U+00E9 and 0xFF becomes U+00FF. Widening a
    // signed char directly would turn 0xFF into a negative value instead.
    zkReadFile_MAC& source = openWith("\xE9\xFF;");
    EXPECT_EQ(source.readLine(L';'), L"\u00E9\u00FF");
}

TEST_F(TextFile, CountsSeparatorsAndTheWidestLine)
{
    struct Case {
        std::string content;
        long lineFeeds;
        long widest;
    };
    // The widest value is the largest number of tabs in one line, so it is one less than the
    // number of columns. In the third case the last line counts with its 2 tabs although no line
    // feed ends it.
    Case const cases[] = {
        {"1\t2\n3\t4\n", 2, 1},
        {"1\t2\n3\t4", 1, 1},
        {"1\n2\t3\t4", 1, 2},
        {"", 0, 0},
        {std::string(9000, '\t') + "\n\n", 2, 9000},
    };
    for (Case const& c : cases) {
        zkReadFile_MAC& source = openWith(c.content);
        source.setFilePointer(0, false);
        EXPECT_EQ(source.count(L'\n'), c.lineFeeds);
        EXPECT_EQ(source.readLine(L'\n'), L"") << "count leaves the position at the end";
        // The first count left the mark at the end, so without going back the second one would
        // find nothing.
        source.setFilePointer(0, false);
        EXPECT_EQ(source.count(L'\n', L'\t'), c.widest);
        EXPECT_FALSE(source.isError());
        // The next round writes to the same path, so the file is closed first.
        source.close();
    }
}

TEST_F(World, OpeningFailuresAreRecorded)
{
    zkExternalsTest::fs::create_directories(disk("Folder/dir.txt"));
    struct Case {
        std::wstring path;
        short code;
        std::wstring location;
    };
    // A missing file and a path with ".." share a code but differ in location, 3 against 2. The
    // folder named like a text file does exist, so it fails at the opening step with another code.
    Case const cases[] = {
        {L"Disk:Folder:missing.txt", zkError::kFileNotFound, L"zkReadFile_MAC/open/3"},
        {L"Disk:..:etc:passwd", zkError::kFileNotFound, L"zkReadFile_MAC/open/2"},
        {L"Disk:Folder:dir.txt", zkError::kFileOpenError, L"zkReadFile_MAC/open/4"},
    };
    for (Case const& c : cases) {
        zkReadFile_MAC source(c.path, zkImage_OLD::kTXT);
        source.open();
        EXPECT_FALSE(source.getIsOpen()) << c.path;
        EXPECT_EQ(errorCode(source), c.code) << c.path;
        EXPECT_TRUE(hasLocation(source, c.location)) << c.path;
    }
}

TEST_F(World, ReadingAClosedSourceIsAReadError)
{
    // The source is never opened. The error therefore has to come from readLine itself, and its
    // text is empty.
    zkReadFile_MAC source(L"Disk:Folder:data.txt", zkImage_OLD::kTXT);
    EXPECT_EQ(source.readLine(L'\n'), L"");
    EXPECT_EQ(errorCode(source), zkError::kFileReadError);
    EXPECT_TRUE(hasLocation(source, L"zkReadFile_MAC/readLine/2"));
}

TEST_F(World, PicturesOfEveryKindAreMeasured)
{
    struct Case {
        std::string name;
        fixtures::Bytes bytes;
        long width;
        long height;
    };
    // The last case holds a valid GIF under an unknown extension. Measuring answers -1 for it
    // without an error, whereas drawing such a file records one. As on the clipboard, the PDF
    // height 792.7 is cut to 792.
    Case const cases[] = {
        {"p.png", fixtures::encoded(zkplatform::kTypePNG, 3, 2), 3, 2},
        {"p.jpg", fixtures::encoded(zkplatform::kTypeJPEG, 5, 4), 5, 4},
        {"p.tif", fixtures::encoded(zkplatform::kTypeTIFF, 6, 1), 6, 1},
        {"p.bmp", fixtures::encoded(zkplatform::kTypeBMP, 2, 7), 2, 7},
        {"p.pct", fixtures::encoded(zkplatform::kTypePICT, 9, 3), 9, 3},
        {"p.gif", fixtures::gif(), 1, 1},
        {"p.pdf", fixtures::pdf(612, 792.7), 612, 792},
        {"p.xyz", fixtures::gif(), -1, -1},
    };
    for (Case const& c : cases) {
        // Building the string from two iterators keeps zero bytes, at which a C string would end.
        writeFile(disk("Folder/" + c.name), std::string(c.bytes.begin(), c.bytes.end()));
        zkReadFile_MAC source;
        source.setInfo(L"Disk/Folder/" + std::wstring(c.name.begin(), c.name.end()));
        long dimension[2] = {0, 0};
        source.getDimension(dimension);
        EXPECT_EQ(dimension[0], c.width) << c.name;
        EXPECT_EQ(dimension[1], c.height) << c.name;
        EXPECT_EQ(source.getWidth(), c.width) << c.name;
        EXPECT_FALSE(source.isError()) << c.name;
    }
}

TEST_F(World, BrokenPicturesAreReportedAndNotMeasured)
{
    fixtures::Bytes png = fixtures::encoded(zkplatform::kTypePNG);
    png.resize(png.size() / 2);
    fixtures::Bytes pict = fixtures::encoded(zkplatform::kTypePICT);
    pict.resize(pict.size() / 2);
    // Held in a variable because the cut case below takes both iterators from it. Two calls of
    // gif() would give iterators into different vectors.
    fixtures::Bytes const gif = fixtures::gif();
    zkplatform::PdfDocumentInfo locked;
    // A user password is needed even to open the document, so not even its size is known. That
    // differs from a PDF that merely forbids copying, which can still be measured.
    locked.userPassword = "secret";
    struct Case {
        std::string name;
        fixtures::Bytes bytes;
        short code;
        std::wstring location;
    };
    // Both GIF cases give the same code, but plain text fails at location 7 and a GIF short of its
    // last 6 bytes only at 8.
    Case const cases[] = {
        {"half.png", png, zkError::kFileFormatError, L"zkReadFile_MAC/getCGImageRef/9"},
        {"text.jpg", {'h', 'i'}, zkError::kFileFormatError, L"zkReadFile_MAC/getCGImageRef/9"},
        {"text.gif", {'h', 'i'}, zkError::kQuickTimeError, L"zkReadFile_MAC/getCGImageRef/7"},
        {"cut.gif", {gif.begin(), gif.end() - 6}, zkError::kQuickTimeError,
         L"zkReadFile_MAC/getCGImageRef/8"},
        {"cut.pct", pict, zkError::kFileFormatError, L"zkReadFile_MAC/getQDPictRef/4"},
        {"text.pdf", {'%', 'P', 'D', 'F'}, zkError::kFileFormatError,
         L"zkReadFile_MAC/getCGPDFDocumentRef/3"},
        {"locked.pdf", fixtures::pdf(100, 100, locked), zkError::kFileFormatError,
         L"zkReadFile_MAC/invalid PDF document/5"},
    };
    for (Case const& c : cases) {
        writeFile(disk("Folder/" + c.name), std::string(c.bytes.begin(), c.bytes.end()));
        zkReadFile_MAC source;
        source.setInfo(L"Disk:Folder:" + std::wstring(c.name.begin(), c.name.end()));
        EXPECT_EQ(source.getWidth(), -1) << c.name;
        EXPECT_EQ(errorCode(source), c.code) << c.name;
        EXPECT_TRUE(hasLocation(source, c.location)) << c.name;
    }
}

// A picture source that cannot measure its picture, and the error it records.
struct Refusal {
    wchar_t const* name;
    short code;
    std::wstring location;
};

// Asks each source twice, height and then width. The second question must neither find a size nor
// replace the error recorded by the first. Files the cases rely on have to be written beforehand.
void expectRefused(std::vector<Refusal> const& cases)
{
    for (Refusal const& c : cases) {
        zkReadFile_MAC source;
        source.setInfo(c.name);
        EXPECT_EQ(source.getHeight(), -1) << c.name;
        EXPECT_EQ(source.getWidth(), -1) << c.name;
        EXPECT_EQ(errorCode(source), c.code) << c.name;
        EXPECT_TRUE(hasLocation(source, c.location)) << c.name;
    }
}

TEST_F(World, MissingPicturesAreReported)
{
    // The same absence is reported differently by format: a missing TIFF gives the QuickTime
    // error, the others say that the file was not found.
    expectRefused({
        {L"Disk:Folder:none.png", zkError::kFileNotFound, L"zkReadFile_MAC/getCGImageRef/3"},
        {L"Disk:Folder:none.jpg", zkError::kFileNotFound, L"zkReadFile_MAC/getCGImageRef/4"},
        {L"Disk:Folder:none.tif", zkError::kQuickTimeError, L"zkReadFile_MAC/getCGImageRef/6"},
        {L"Disk:Folder:none.pct", zkError::kFileNotFound, L"zkReadFile_MAC/getQDPictRef/3"},
        {L"Disk:Folder:none.pdf", zkError::kFileNotFound, L"zkReadFile_MAC/getCGPDFDocumentRef/3"},
        {L"Disk:..:none.pdf", zkError::kFileNotFound, L"zkReadFile_MAC/getCGPDFDocumentRef/2"},
    });
}

// A file over the size limit is too large, not missing, and so is a picture over the pixel
// limit: not an unknown format. Neither is read or decoded further.
TEST_F(World, PicturesBeyondTheLimitsAreTooLarge)
{
    // Starts as a valid picture of 3 x 2 pixels. Only the width is changed below, so the height
    // stays 2 and the width alone takes the picture over the limit.
    fixtures::Bytes wide = fixtures::encoded(zkplatform::kTypePNG);
    // Signature, IHDR length and type, then the width: 100,000 pixels, and the checksum of
    // type and fields after them.
    wide[16] = 0x00, wide[17] = 0x01, wide[18] = 0x86, wide[19] = 0xA0;
    // The checksum covers 17 bytes from offset 12: 4 of type and 13 of fields. It is computed
    // after the width is patched, since a stale one could get the file refused as damaged instead
    // of too large.
    uLong const crc = crc32(0, wide.data() + 12, 17);
    // PNG stores numbers with the high byte first: k = 0 shifts by 24 and fills byte 29, k = 3
    // shifts by 0 and fills byte 32.
    for (int k = 0; k < 4; ++k)
        wide[29 + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    writeFile(disk("Folder/wide.png"), std::string(wide.begin(), wide.end()));
    fixtures::Bytes const png = fixtures::encoded(zkplatform::kTypePNG);
    // The files all hold PNG data whatever their extension. The size has to be checked before the
    // content, or the GIF, PICT and PDF names would give a format error.
    for (char const* name : {"huge.png", "huge.gif", "huge.pct", "huge.pdf"}) {
        writeFile(disk(std::string("Folder/") + name), std::string(png.begin(), png.end()));
        // Lengthens the file to one byte over the limit. The assertion stops the test if that
        // fails, because a short file would prove nothing below.
        ASSERT_EQ(::truncate(disk(std::string("Folder/") + name).c_str(),
                             static_cast<off_t>(zkplatform::kMaxImageFileSize) + 1),
                  0);  // sparse
    }
    expectRefused({
        {L"Disk:Folder:huge.png", zkError::kFileSizeError, L"zkReadFile_MAC/getCGImageRef/3"},
        {L"Disk:Folder:huge.gif", zkError::kFileSizeError, L"zkReadFile_MAC/getCGImageRef/6"},
        {L"Disk:Folder:huge.pct", zkError::kFileSizeError, L"zkReadFile_MAC/getQDPictRef/3"},
        {L"Disk:Folder:huge.pdf", zkError::kFileSizeError, L"zkReadFile_MAC/getCGPDFDocumentRef/3"},
        {L"Disk:Folder:wide.png", zkError::kInvalidImageDimension, L"zkReadFile_MAC/getCGImageRef/9"},
    });
}

// The measuring and every drawing of a source, and every source of the same file, take one
// decoding of it while one of them holds it; a file changed since is decoded again.
TEST_F(World, APictureFileIsDecodedOnceWhileItIsHeld)
{
    fixtures::Bytes const png = fixtures::encoded(zkplatform::kTypePNG, 4, 3);
    fixtures::Bytes const pict = fixtures::encoded(zkplatform::kTypePICT, 4, 3);
    writeFile(disk("Folder/p.png"), std::string(png.begin(), png.end()));
    writeFile(disk("Folder/p.pct"), std::string(pict.begin(), pict.end()));
    // Serves only to compare addresses and does not keep the image alive.
    zkplatform::DrawImage const* first = nullptr;
    {
        zkReadFile_MAC measured;
        measured.setInfo(L"Disk:Folder:p.png");
        ASSERT_EQ(measured.getWidth(), 4);
        // Holding the pointer to the end of the block keeps the decoding alive. Its address can't
        // be reused for another image meanwhile, so equal addresses do mean the same decoding.
        std::shared_ptr<zkplatform::DrawImage const> const drawn = measured.getCGImageRef();
        ASSERT_NE(drawn, nullptr);
        first = drawn.get();
        EXPECT_EQ(measured.getCGImageRef().get(), first);
        zkReadFile_MAC other;
        // Written with slashes, the path still names the same file and has to find the same
        // decoding.
        other.setInfo(L"Disk/Folder/p.png");
        EXPECT_EQ(other.getCGImageRef().get(), first);

        zkReadFile_MAC picture, again;
        picture.setInfo(L"Disk:Folder:p.pct");
        again.setInfo(L"Disk:Folder:p.pct");
        // Checked first because two null pointers would also compare equal in the next line.
        ASSERT_NE(picture.getQDPictRef(), nullptr);
        EXPECT_EQ(picture.getQDPictRef().get(), again.getQDPictRef().get());

        // The new picture has other dimensions, so a width of 7 proves a fresh decoding and 4
        // would betray the old one.
        fixtures::Bytes const larger = fixtures::encoded(zkplatform::kTypePNG, 7, 5);
        writeFile(disk("Folder/p.png"), std::string(larger.begin(), larger.end()));
        zkReadFile_MAC changed;
        changed.setInfo(L"Disk:Folder:p.png");
        EXPECT_EQ(changed.getWidth(), 7);
        EXPECT_EQ(measured.getCGImageRef().get(), first);  // a source keeps what it measured
    }
}

TEST_F(World, AnOldMediaToolkitCannotImportGifTiffOrBmp)
{
    // Replaces the reported media version for this test. It has to be set before the sources are
    // asked for their size.
    zkplatform::overrideSystemFact(zkplatform::kFactMediaVersion, zkplatform::SystemFactAnswer{0, 0x06300000});
    fixtures::Bytes const tiff = fixtures::encoded(zkplatform::kTypeTIFF);
    fixtures::Bytes const png = fixtures::encoded(zkplatform::kTypePNG);
    writeFile(disk("Folder/p.tif"), std::string(tiff.begin(), tiff.end()));
    writeFile(disk("Folder/p.png"), std::string(png.begin(), png.end()));
    zkReadFile_MAC tiffSource;
    tiffSource.setInfo(L"Disk:Folder:p.tif");
    EXPECT_EQ(tiffSource.getWidth(), -1);
    EXPECT_EQ(errorCode(tiffSource), zkError::kQuickTimeNotAvailable);
    EXPECT_TRUE(hasLocation(tiffSource, L"zkReadFile_MAC/getCGImageRef/5"));
    // PNG is read without the media toolkit, so the old version does not affect it.
    zkReadFile_MAC pngSource;
    pngSource.setInfo(L"Disk:Folder:p.png");
    EXPECT_EQ(pngSource.getWidth(), 3);
    // The checks above are expectations, not assertions, so this line is still reached when one of
    // them fails.
    zkplatform::clearSystemFactOverrides();
}

class Drawing : public World {
protected:
    void put(std::string const& name, fixtures::Bytes const& bytes)
    {
        writeFile(disk("Folder/" + name), std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(Drawing, ImagesTiledInAGridAreOnePointSmallerPicturesAreNot)
{
    put("p.png", fixtures::encoded(zkplatform::kTypePNG, 4, 4));
    put("p.pct", fixtures::encoded(zkplatform::kTypePICT, 4, 4));
    put("p.pdf", fixtures::pdf(4, 4));
    // The destination holds three copies in one row. Shrunk from 10 to 9 points, the image copies
    // run from 0 to 9, 9 to 18 and 18 to 27.
    float const destination[4] = {0, 0, 30, 10};
    float const anchor[4] = {0, 0, 10, 10};
    struct Case {
        wchar_t const* name;
        int alphaAt28;  // the third copy ends at 27 when shrunk, at 30 otherwise
    };
    Case const cases[] = {{L"Disk:Folder:p.png", 0}, {L"Disk:Folder:p.pct", 255}, {L"Disk:Folder:p.pdf", 255}};
    for (Case const& c : cases) {
        fixtures::Device device(40, 20);
        zkReadFile_MAC source;
        source.setInfo(c.name);
        source.draw(device.canvas(), destination, anchor);
        EXPECT_FALSE(source.isError()) << c.name;
        EXPECT_EQ(device.alphaAt(1, 1), 255) << c.name;
        EXPECT_EQ(device.redAt(1, 1), 255) << c.name;
        // Column 25 and row 8 lie in the third copy at either size, so this shows that it was
        // drawn at all. Column 28 below then tells the two sizes apart.
        EXPECT_EQ(device.alphaAt(25, 8), 255) << c.name;
        EXPECT_EQ(device.alphaAt(28, 5), c.alphaAt28) << c.name;
        EXPECT_EQ(device.alphaAt(35, 5), 0) << c.name;
        EXPECT_EQ(device.alphaAt(5, 15), 0) << c.name;
    }
}

TEST_F(Drawing, OneCopyFillsTheDestination)
{
    put("p.jpg", fixtures::encoded(zkplatform::kTypeJPEG, 8, 8));
    fixtures::Device device(40, 40);
    zkReadFile_MAC source;
    source.setInfo(L"Disk/Folder/p.jpg");
    // The area is 20 wide and 10 high, so the square picture is stretched.
    float const destination[4] = {10, 20, 30, 30};
    source.draw(device.canvas(), destination);
    EXPECT_EQ(device.alphaAt(11, 21), 255);
    // The last pixel inside the right and bottom edges is covered, so a single copy is not made
    // one point smaller as image tiles are.
    EXPECT_EQ(device.alphaAt(29, 29), 255);
    EXPECT_EQ(device.alphaAt(9, 25), 0);
    EXPECT_EQ(device.alphaAt(20, 31), 0);
    EXPECT_EQ(device.alphaAt(20, 19), 0);
}

TEST_F(Drawing, UnknownFormatsAndTinyPagesAreRefused)
{
    put("p.xyz", fixtures::gif());
    // The page width 0.5 is cut to 0 when measured in whole points. Drawing would have to divide
    // by it, so the source records an error instead.
    put("tiny.pdf", fixtures::pdf(0.5, 10));
    fixtures::Device device(10, 10);
    float const destination[4] = {0, 0, 10, 10};

    zkReadFile_MAC unknown;
    unknown.setInfo(L"Disk:Folder:p.xyz");
    unknown.draw(device.canvas(), destination);
    EXPECT_EQ(errorCode(unknown), zkError::kFileFormatError);
    EXPECT_TRUE(hasLocation(unknown, L"zkReadFile_MAC/draw/1"));

    zkReadFile_MAC tiny;
    tiny.setInfo(L"Disk:Folder:tiny.pdf");
    tiny.draw(device.canvas(), destination);
    EXPECT_EQ(errorCode(tiny), zkError::kDivisionByZero);
    EXPECT_TRUE(hasLocation(tiny, L"zkReadFile_MAC/drawCGPDFDocumentRef/1"));
    // Both refused drawings went to this one device, so a transparent centre shows that neither of
    // them painted there.
    EXPECT_EQ(device.alphaAt(5, 5), 0);
}

}  // namespace
