/*
 * Writes streams, text and bitmaps to the clipboard and reads them back, either directly through
 * Pasteboard or through the clipboard picture source. The contents live outside the objects, so a
 * fresh Pasteboard sees what a target has put there. Depending on the system version the data goes
 * on as named flavours of one item or as four-character scrap types. A write that fails must leave
 * the earlier contents in place, which one test checks in child processes.
 */
#include "zkWriteClipboard_MAC.h"

#include "zkExternalsTestSupport.h"
#include "zkImage_OLD.h"
#include "zkPictureFixtures.h"
#include "zkReadClipboard_MAC.h"
#include "zkWriteStream_MAC.h"
#include "zkplatform/system.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using zkExternalsTest::World;
using zkExternalsTest::errorCode;
using zkExternalsTest::hasLocation;
using zkplatform::fourCharCode;
namespace fixtures = zkPictureFixtures;

class Clipboard : public World {
protected:
    void TearDown() override
    {
        // Removes the version set by runOn, which would otherwise stay in force for the tests that
        // follow.
        zkplatform::clearSystemFactOverrides();
        World::TearDown();
    }
    static void runOn(int32_t systemVersion)
    {
        zkplatform::overrideSystemFact(zkplatform::kFactSystemVersion,
                                       zkplatform::SystemFactAnswer{0, systemVersion});
    }
    static std::unique_ptr<zkWriteStream_MAC> stream(fixtures::Bytes const& bytes)
    {
        auto result = std::make_unique<zkWriteStream_MAC>();
        result->storeData(bytes);
        return result;
    }
    // Lists the flavours of the first item, which has index 1. An empty clipboard gives an empty
    // list, because the item is only queried when the count is above zero.
    static std::vector<std::string> flavours()
    {
        zkplatform::Pasteboard clipboard;
        std::vector<std::string> names;
        std::size_t count = 0;
        clipboard.itemCount(count);
        if (count > 0)
            clipboard.flavors(1, names);
        return names;
    }
};

// The names must come back in the order PDF, JPEG. The stream in the last position is given bytes
// too but adds no flavour and causes no error.
TEST_F(Clipboard, StreamsBecomeFlavoursOfOneItemInOrder)
{
    auto const pdf = stream(fixtures::pdf(10, 10));
    auto const jpeg = stream(fixtures::encoded(zkplatform::kTypeJPEG));
    auto const raw = stream({1, 2, 3});
    zkWriteClipboard_MAC target;
    target.open();
    target.writeStreams(pdf.get(), nullptr, nullptr, jpeg.get(), nullptr, nullptr, nullptr, raw.get());
    EXPECT_FALSE(target.isError());
    EXPECT_EQ(flavours(), (std::vector<std::string>{"com.adobe.pdf", "public.jpeg"}));
    std::vector<uint8_t> back;
    zkplatform::Pasteboard().flavorData(1, "public.jpeg", back);
    EXPECT_EQ(back, *jpeg->getDataRef());
    // The picture source reads what the target put.
    zkReadClipboard_MAC source;
    // The width of 10 is that of the PDF page made above.
    EXPECT_EQ(source.getWidth(), 10);
}

// Both versions lead to the same scrap types. TIFF must be missing because a null stream puts
// nothing on. No open call is made here, so writeStreams does not depend on one.
TEST_F(Clipboard, OldSystemsAndUnknownOnesUseTheScrap)
{
    auto const pdf = stream(fixtures::pdf(10, 10));
    auto const jpeg = stream(fixtures::encoded(zkplatform::kTypeJPEG));
    for (int32_t version : {0x1020, 0x0900}) {
        runOn(version);
        zkWriteClipboard_MAC target;
        target.writeStreams(pdf.get(), nullptr, nullptr, jpeg.get(), nullptr, nullptr, nullptr, nullptr);
        EXPECT_FALSE(target.isError());
        zkplatform::Pasteboard clipboard;
        EXPECT_TRUE(clipboard.scrapHas(fourCharCode("PDF ")));
        EXPECT_TRUE(clipboard.scrapHas(fourCharCode("JPEG")));
        EXPECT_FALSE(clipboard.scrapHas(fourCharCode("TIFF")));
    }
}

// The text is put on first so that there is something to clear. Eight null streams are a valid
// call that empties the clipboard without an error.
TEST_F(Clipboard, NoStreamsOnlyClears)
{
    zkplatform::Pasteboard().scrapPut(fourCharCode("TEXT"), {'h'});
    zkWriteClipboard_MAC target;
    target.writeStreams(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(target.isError());
    EXPECT_TRUE(flavours().empty());
}

// A call whose put fails leaves the clipboard as it was, whether the pasteboard refuses a
// flavour (it takes one per identifier: the GIF stream's second "public.image" after PDF and
// PNG went on) or the disk has no room for one (a file-size limit stops the JPEG after the
// PDF fit, or the text).
TEST_F(Clipboard, AFailedPutLeavesTheClipboardAsItWas)
{
    auto const pdf = stream(fixtures::pdf(10, 10));
    auto const png = stream(fixtures::encoded(zkplatform::kTypePNG));
    auto const gif = stream(fixtures::gif());
    auto const bmp = stream(fixtures::encoded(zkplatform::kTypeBMP));
    // Filler bytes are enough here, because only the sizes matter: under a limit of 50000 the 100
    // bytes fit and the 100000 do not.
    auto const smallPdf = stream(fixtures::Bytes(100, 'p'));
    auto const largeJpeg = stream(fixtures::Bytes(100000, 'j'));
    struct Case {
        char const* name;
        rlim_t fileSizeLimit;
        std::function<void(zkWriteClipboard_MAC&)> write;
        short code;
        wchar_t const* location;
    };
    // The lambdas capture the streams by reference. That holds in the child as well, since fork
    // copies the parent's memory. A failed stream gives kClipboardError and failed text
    // kPutScrapError, each with its own location.
    Case const cases[] = {
        {"a refused flavour", RLIM_INFINITY,
         [&](zkWriteClipboard_MAC& target) {
             target.writeStreams(pdf.get(), nullptr, nullptr, nullptr, png.get(), gif.get(), bmp.get(), nullptr);
         },
         zkError::kClipboardError, L"zkWriteClipboard_MAC/writeStreams/19"},
        {"no room for the JPEG", 50000,
         [&](zkWriteClipboard_MAC& target) {
             target.writeStreams(smallPdf.get(), nullptr, nullptr, largeJpeg.get(), nullptr, nullptr, nullptr,
                                 nullptr);
         },
         zkError::kClipboardError, L"zkWriteClipboard_MAC/writeStreams/17"},
        {"no room for the text", 0, [](zkWriteClipboard_MAC& target) { target.writeString(std::string("text")); },
         zkError::kPutScrapError, L"zkWriteClipboard_MAC/write/9"},
    };
    // The old contents are put on once, before the loop. Each case therefore also relies on the
    // one before it having left them intact.
    ASSERT_EQ(zkplatform::Pasteboard().putFlavor(1, "com.adobe.pdf", {'o', 'l', 'd'}), zkplatform::kPasteboardNoError);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The write runs in a child because a lowered file-size limit applies to the whole
        // process, and an ordinary process cannot raise its hard limit again. In the parent it
        // would hit all later tests.
        pid_t const child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // By default SIGXFSZ ends a process that writes past the limit. When it is ignored the
            // write fails with an error instead, and that is the path under test.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit const limit{c.fileSizeLimit, c.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            zkWriteClipboard_MAC target;
            c.write(target);
            // The child reports through its exit status, since a failed expectation there would
            // not reach the parent's results. _exit skips the exit handlers and the fixture's
            // TearDown, which belong to the parent.
            _exit(errorCode(target) == c.code && hasLocation(target, c.location) ? 0 : 1);
        }
        int status = 0;
        // Waiting for the child ensures that its write is over before the clipboard is read below.
        // The exit status is only meaningful if WIFEXITED holds, so a child killed by a signal
        // counts as a failure.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure is reported where it happened";
        EXPECT_EQ(flavours(), std::vector<std::string>{"com.adobe.pdf"});
        std::vector<uint8_t> back;
        zkplatform::Pasteboard().flavorData(1, "com.adobe.pdf", back);
        EXPECT_EQ(back, (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
}

// Wide characters are cut to their low byte, so U+0141 becomes 0x41. Narrow strings go on
// unchanged, and 0xE9 stays one byte. The second write replaces the first text.
TEST_F(Clipboard, TextGoesOnAsOneBytePerCharacter)
{
    zkWriteClipboard_MAC target;
    target.writeString(std::wstring(L"ab\u0141cd"));
    EXPECT_FALSE(target.isError());
    // No open call was made, so writeString opens the target itself and leaves it open. Closing it
    // twice is allowed.
    EXPECT_TRUE(target.getIsOpen());
    std::vector<uint8_t> text;
    zkplatform::Pasteboard().scrapData(fourCharCode("TEXT"), text);
    EXPECT_EQ(text, (std::vector<uint8_t>{'a', 'b', 0x41, 'c', 'd'}));
    target.writeString(std::string("x\xE9"));
    zkplatform::Pasteboard().scrapData(fourCharCode("TEXT"), text);
    EXPECT_EQ(text, (std::vector<uint8_t>{'x', 0xE9}));
    target.close();
    target.close();
    EXPECT_FALSE(target.getIsOpen());
}

// GIF, PNG and BMP differ in their four-character code but share one type identifier. SVG has no
// entry of its own and gets the same fallback as an unknown format.
TEST_F(Clipboard, FlavourTableAndCodecQualities)
{
    struct Case {
        short format;
        char const* code;
        char const* typeId;
    } const cases[] = {
        {zkImage_OLD::kTXT, "TEXT", "public.utf16-plain-text"}, {zkImage_OLD::kGIF, "GIFf", "public.image"},
        {zkImage_OLD::kJPG, "JPEG", "public.jpeg"},             {zkImage_OLD::kTIF, "TIFF", "public.tiff"},
        {zkImage_OLD::kPNG, "PNGf", "public.image"},            {zkImage_OLD::kBMP, "BMPf", "public.image"},
        {zkImage_OLD::kPCT, "PICT", "com.apple.pict"},          {zkImage_OLD::kPDF, "PDF ", "com.adobe.pdf"},
        {zkImage_OLD::kUnknown, "????", "public.data"},         {zkImage_OLD::kSVG, "????", "public.data"},
    };
    for (auto const& c : cases) {
        zkWriteClipboard_MAC target;
        target.setFormatID(c.format);
        // fourCharCode is given an array of five chars, four plus the terminator, so the pointer
        // is cast back to that shape. Each code in the table must be exactly four characters long,
        // which is why "PDF " ends in a space.
        EXPECT_EQ(target.getExportFormatType(), fourCharCode(*reinterpret_cast<char const(*)[5]>(c.code)));
        EXPECT_STREQ(target.getExportFormatUTI(), c.typeId);
    }
    zkWriteClipboard_MAC target;
    EXPECT_EQ(target.getTargetID(), zkExternal::kClipboard);
    EXPECT_EQ(target.getCompressionQuality(), 50);
    // Quality maps to codec values in steps: 20 still gives 0 while 21 gives 256, and 81 and 250
    // both give 1023. Only -1 has a special value, 1024; another negative number such as -5 gives
    // 0.
    for (auto [quality, codec] : {std::pair{-1, 1024}, {-5, 0}, {20, 0}, {21, 256}, {60, 512}, {81, 1023}, {250, 1023}})
        EXPECT_EQ(target.compressionQualityToCodecQ(short(quality)), codec) << quality;
}

TEST_F(Clipboard, BitmapsAreExportedInTheTargetsFormat)
{
    zkplatform::RgbaImage const image = fixtures::solid(6, 4, 0, 0, 255);
    // This target has no format set, so the conversion fails. It has to fail before the clipboard
    // is cleared, and the text put on next serves as the proof.
    zkWriteClipboard_MAC unknown;
    zkplatform::Pasteboard().scrapPut(fourCharCode("TEXT"), {'k'});
    unknown.writeBitmap(image.pixels.data(), image.pixels.size(), zkplatform::DrawRect{0, 0, 6, 4});
    EXPECT_EQ(errorCode(unknown), zkError::kQuickTimeError);
    EXPECT_TRUE(hasLocation(unknown, L"zkWriteClipboard_MAC/convertCGImage/3"));
    EXPECT_TRUE(zkplatform::Pasteboard().scrapHas(fourCharCode("TEXT"))) << "the clipboard is untouched";

    // Our PICT export reads back through the clipboard picture source.
    zkWriteClipboard_MAC pict;
    pict.setFormatID(zkImage_OLD::kPCT);
    pict.writeBitmap(image.pixels.data(), image.pixels.size(), zkplatform::DrawRect{0, 0, 6, 4});
    EXPECT_FALSE(pict.isError());
    zkReadClipboard_MAC source;
    EXPECT_EQ(source.getWidth(), 6);
    EXPECT_EQ(source.getHeight(), 4);

    // JPEG goes on at the best quality, whatever the target's own.
    zkWriteClipboard_MAC jpeg;
    jpeg.setFormatID(zkImage_OLD::kJPG);
    // The low quality is set so that using it would show. The bytes on the clipboard must equal a
    // direct encoding at codec quality 1023.
    jpeg.setCompressionQuality(10);
    jpeg.writeBitmap(image.pixels.data(), image.pixels.size(), zkplatform::DrawRect{0, 0, 6, 4});
    std::vector<uint8_t> best;
    zkplatform::ExportOptions options;
    options.codecQuality = 1023;
    zkplatform::encodeImage(image, zkplatform::kTypeJPEG, best, options);
    std::vector<uint8_t> put;
    zkplatform::Pasteboard().scrapData(fourCharCode("JPEG"), put);
    EXPECT_EQ(put, best);
}

TEST_F(Clipboard, PixelsAndPdfDataBecomeAPdfFlavour)
{
    zkplatform::RgbaImage const image = fixtures::solid(6, 4, 0, 0, 255);
    zkWriteClipboard_MAC target;
    target.writePDF(image.pixels.data(), image.pixels.size(), zkplatform::DrawRect{0, 0, 6, 4});
    EXPECT_FALSE(target.isError());
    zkReadClipboard_MAC source;
    EXPECT_EQ(source.getWidth(), 6);

    fixtures::Bytes const pdf = fixtures::pdf(30, 20);
    zkWriteClipboard_MAC png;
    png.setFormatID(zkImage_OLD::kPNG);
    // This overload takes PDF data and converts it to the target's format, so the clipboard ends
    // up with one PNG flavour and no PDF. It also replaces the PDF flavour written before.
    png.writeBitmap(&pdf, zkplatform::DrawRect{0, 0, 30, 20});
    EXPECT_FALSE(png.isError());
    EXPECT_EQ(flavours(), (std::vector<std::string>{"public.image"}));

    zkWriteClipboard_MAC tooShort;
    // A 6 by 4 picture at four bytes per pixel needs 96 bytes. With a length of 10 the call must
    // report kOutOfMemory.
    tooShort.writePDF(image.pixels.data(), 10, zkplatform::DrawRect{0, 0, 6, 4});
    EXPECT_EQ(errorCode(tooShort), zkError::kOutOfMemory);
}

}  // namespace
