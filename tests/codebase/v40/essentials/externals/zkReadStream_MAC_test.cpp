/*
 * Feeds picture files held in memory to a stream source and checks what reaches a small drawing
 * surface. A source is told its format, given its bytes and then drawn; the format decides which
 * decoder runs. Errors are not thrown but stay on the source, so the tests draw first and ask
 * afterwards.
 */
#include "zkReadStream_MAC.h"

#include "zkExternalsTestSupport.h"
#include "zkImage_OLD.h"
#include "zkPictureFixtures.h"

namespace {

using zkExternalsTest::errorCode;
using zkExternalsTest::hasLocation;
namespace fixtures = zkPictureFixtures;

TEST(zkReadStream_MAC, PicturesOfEveryKindAreDrawnFromMemory)
{
    struct Case {
        short format;
        fixtures::Bytes bytes;
    };
    Case const cases[] = {
        {zkImage_OLD::kPNG, fixtures::encoded(zkplatform::kTypePNG)},
        {zkImage_OLD::kJPG, fixtures::encoded(zkplatform::kTypeJPEG)},
        {zkImage_OLD::kTIF, fixtures::encoded(zkplatform::kTypeTIFF)},
        {zkImage_OLD::kBMP, fixtures::encoded(zkplatform::kTypeBMP)},
        {zkImage_OLD::kGIF, fixtures::gif()},
        {zkImage_OLD::kPCT, fixtures::encoded(zkplatform::kTypePICT)},
        {zkImage_OLD::kPDF, fixtures::pdf(10, 10)},
    };
    for (Case const& c : cases) {
        zkReadStream_MAC source;
        EXPECT_EQ(source.getSourceID(), zkExternal::kStream);
        source.setFormatID(c.format);
        source.storeData(c.bytes.data(), c.bytes.size());
        fixtures::Device device(20, 20);
        // Both rectangles are the same, so no scaling is involved. They start at (2, 2), which
        // puts the probe at (6, 6) inside the picture and the one at (15, 15) outside.
        source.draw(device.canvas(), zkGRAPH::zkRect2D(2, 2, 10, 10), zkGRAPH::zkRect2D(2, 2, 10, 10));
        EXPECT_FALSE(source.isError()) << c.format;
        EXPECT_EQ(device.alphaAt(6, 6), 255) << c.format;
        EXPECT_EQ(device.alphaAt(15, 15), 0) << c.format;
    }
}

// Tells apart bytes that do not decode, reported as kFileFormatError, and bytes that were never
// stored, reported as kFileNotFound. An unknown format is stopped in draw itself, before any of
// the decoder functions named in the other cases reports.
TEST(zkReadStream_MAC, BrokenOrMissingBytesAreReported)
{
    fixtures::Bytes const text{'h', 'i'};
    zkplatform::PdfDocumentInfo noPrinting;
    noPrinting.ownerPassword = "owner";
    noPrinting.allowsPrinting = false;
    zkplatform::PdfDocumentInfo locked;
    locked.userPassword = "secret";
    // One document opens but forbids printing, the other needs a password to open. Both count as
    // invalid and end at the same location.
    fixtures::Bytes const restrictedPdf = fixtures::pdf(10, 10, noPrinting);
    fixtures::Bytes const lockedPdf = fixtures::pdf(10, 10, locked);
    struct Case {
        short format;
        fixtures::Bytes const* bytes;  // null: none stored
        short code;
        std::wstring location;
    };
    // The table keeps pointers, so the byte vectors above must outlive the loop. For PDF,
    // unreadable and absent bytes share one location and differ only in the code.
    Case const cases[] = {
        {zkImage_OLD::kUnknown, &text, zkError::kFileFormatError, L"zkReadStream_MAC/draw/1"},
        {zkImage_OLD::kPNG, &text, zkError::kFileFormatError, L"zkReadStream_MAC/getCGImageRef/9"},
        {zkImage_OLD::kPNG, nullptr, zkError::kFileNotFound, L"zkReadStream_MAC/getCGImageRef/3"},
        {zkImage_OLD::kPCT, &text, zkError::kFileFormatError, L"zkReadStream_MAC/getQDPictRef/4"},
        {zkImage_OLD::kPDF, &text, zkError::kFileFormatError, L"zkReadStream_MAC/getCGPDFDocumentRef/3"},
        {zkImage_OLD::kPDF, nullptr, zkError::kFileNotFound, L"zkReadStream_MAC/getCGPDFDocumentRef/3"},
        {zkImage_OLD::kPDF, &restrictedPdf, zkError::kFileFormatError, L"zkReadStream_MAC/invalid PDF document/5"},
        {zkImage_OLD::kPDF, &lockedPdf, zkError::kFileFormatError, L"zkReadStream_MAC/invalid PDF document/5"},
    };
    for (Case const& c : cases) {
        zkReadStream_MAC source;
        source.setFormatID(c.format);
        if (c.bytes)
            source.storeData(c.bytes->data(), c.bytes->size());
        fixtures::Device device(20, 20);
        source.draw(device.canvas(), zkGRAPH::zkRect2D(0, 0, 10, 10), zkGRAPH::zkRect2D(0, 0, 10, 10));
        EXPECT_EQ(errorCode(source), c.code) << c.location;
        EXPECT_TRUE(hasLocation(source, c.location)) << c.location;
        // A failed draw must leave the surface blank: (5, 5) lies inside the target area and stays
        // transparent.
        EXPECT_EQ(device.alphaAt(5, 5), 0) << c.location;
    }
}

TEST(zkReadStream_MAC, StoringTwiceKeepsTheSecondBlock)
{
    zkReadStream_MAC source;
    unsigned char const first[] = {1, 2, 3};
    unsigned char const second[] = {4};
    source.storeData(first, 3);
    // storeData returns the block now held. Its size is 1, not 3 or 4, so the second call replaces
    // the first block and does not append to it.
    EXPECT_EQ(source.storeData(second, 1)->size(), 1u);
    source.deleteDataRef();
    EXPECT_EQ(source.getInfo(), L"");
}

}  // namespace
