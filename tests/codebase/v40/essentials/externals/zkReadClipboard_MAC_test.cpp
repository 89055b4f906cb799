/*
 * Checks how pictures on the clipboard are recognised, measured and drawn. The helpers empty the
 * pasteboard and refill it with flavours under four-character codes; a newly built source is then
 * asked for its size or told to draw on an in-memory device whose pixels are probed. The size is
 * worked out on the first question and kept, so the clipboard has to be filled before a source is
 * asked. A broken picture answers -1 and records an error, while a clipboard without a picture
 * answers -1 and records none.
 */
#include "zkReadClipboard_MAC.h"

#include "zkExternalsTestSupport.h"
#include "zkImage_OLD.h"
#include "zkPictureFixtures.h"
#include "zkplatform/system.h"

namespace {

using zkExternalsTest::World;
using zkExternalsTest::errorCode;
using zkExternalsTest::hasLocation;
using zkplatform::fourCharCode;
namespace fixtures = zkPictureFixtures;

// Flavour names must be exactly four characters plus the terminator, hence the space in "PDF ".
// The vector holds plain pointers, so the cast restores the five-character array type that
// fourCharCode is given here.
void putPictures(std::vector<std::pair<char const*, fixtures::Bytes>> const& flavours)
{
    zkplatform::Pasteboard clipboard;
    clipboard.clear();
    for (auto const& flavour : flavours)
        clipboard.scrapPut(fourCharCode(*reinterpret_cast<char const(*)[5]>(flavour.first)),
                           flavour.second);
}

// The three bytes stored are no picture in any of these flavours, so tests using this helper
// depend on the flavour codes alone.
void putOnClipboard(std::vector<char const*> const& codes)
{
    zkplatform::Pasteboard clipboard;
    clipboard.clear();
    for (char const* code : codes)
        clipboard.scrapPut(fourCharCode(*reinterpret_cast<char const(*)[5]>(code)), {1, 2, 3});
}

TEST_F(World, VerifyTypeAcceptsOnlyReadablePictureFlavours)
{
    struct Case {
        std::vector<char const*> flavours;
        bool picture;
    };
    // One accepted flavour is enough, even beside text. PNG, TIFF and GIF data do not count,
    // although the file source reads those formats.
    Case const cases[] = {
        {{}, false},
        {{"TEXT"}, false},
        {{"PNGf"}, false},
        {{"TIFF", "GIFf"}, false},
        {{"PDF "}, true},
        {{"PICT"}, true},
        {{"TEXT", "JPEG"}, true},
    };
    for (Case const& c : cases) {
        putOnClipboard(c.flavours);
        EXPECT_EQ(zkReadClipboard_MAC::verifyType(), c.picture) << c.flavours.size();
    }
}

TEST_F(World, IsFormatIDKnowsOnlyPdfPictAndJpeg)
{
    // PNG and TIFF data are put there as well, so the two false answers below come from the format
    // and not from missing data.
    putOnClipboard({"PDF ", "PICT", "JPEG", "PNGf", "TIFF"});
    EXPECT_TRUE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kPDF));
    EXPECT_TRUE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kPCT));
    EXPECT_TRUE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kJPG));
    EXPECT_FALSE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kPNG));
    EXPECT_FALSE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kTIF));
}

TEST_F(World, AnUnusableClipboardHoldsNoPicture)
{
    // The variable points the pasteboard at a path that the next line makes a plain file.
    // verifyType has to answer false in that state.
    setenv("ZKGRAPH_PASTEBOARD", (mRoot + "/work/not-a-folder").c_str(), 1);
    writeFile(mRoot + "/work/not-a-folder", "x");
    EXPECT_FALSE(zkReadClipboard_MAC::verifyType());
}

TEST(zkReadClipboard_MAC, AnswersTheClipboardSourceID)
{
    zkReadClipboard_MAC source;
    EXPECT_EQ(source.getSourceID(), zkExternal::kClipboard);
    EXPECT_EQ(source.getFormatID(), zkImage_OLD::kUnknown);
    EXPECT_EQ(source.getInfo(), L"");
}

TEST_F(World, SizeComesFromTheFirstPreferredFlavour)
{
    struct Case {
        std::vector<std::pair<char const*, fixtures::Bytes>> flavours;
        long width;
        long height;
    };
    // JPEG is put first in the mixed cases and still loses, so preference decides and not the
    // order of arrival: PDF before PICT before JPEG. The page height 792.7 is cut to 792, not
    // rounded up to 793.
    Case const cases[] = {
        {{{"JPEG", fixtures::encoded(zkplatform::kTypeJPEG, 50, 40)}, {"PDF ", fixtures::pdf(612, 792.7)}},
         612, 792},
        {{{"JPEG", fixtures::encoded(zkplatform::kTypeJPEG, 50, 40)},
          {"PICT", fixtures::encoded(zkplatform::kTypePICT, 7, 9)}},
         7, 9},
        {{{"JPEG", fixtures::encoded(zkplatform::kTypeJPEG, 50, 40)}}, 50, 40},
        {{{"TEXT", {'h', 'i'}}}, -1, -1},
    };
    for (Case const& c : cases) {
        putPictures(c.flavours);
        zkReadClipboard_MAC source;
        long dimension[2] = {0, 0};
        source.getDimension(dimension);
        EXPECT_EQ(dimension[0], c.width);
        EXPECT_EQ(dimension[1], c.height);
        EXPECT_FALSE(source.isError());
    }
}

TEST_F(World, TheSizeIsKeptUntilCalculatedAgain)
{
    putPictures({{"JPEG", fixtures::encoded(zkplatform::kTypeJPEG, 5, 4)}});
    zkReadClipboard_MAC source;
    EXPECT_EQ(source.getWidth(), 5);
    putPictures({{"JPEG", fixtures::encoded(zkplatform::kTypeJPEG, 8, 4)}});
    // The clipboard now holds a picture 8 wide, but the source still answers the 5 it measured
    // first. Only calculateDimension makes it look again.
    EXPECT_EQ(source.getWidth(), 5);
    source.calculateDimension();
    EXPECT_EQ(source.getWidth(), 8);
}

TEST_F(World, BrokenClipboardPicturesAreReported)
{
    fixtures::Bytes jpeg = fixtures::encoded(zkplatform::kTypeJPEG, 5, 4);
    // Keeps the start of the JPEG and drops the rest. This fails at another place than the empty
    // flavour below: location 8 against 3.
    jpeg.resize(20);
    struct Case {
        char const* flavour;
        fixtures::Bytes bytes;
        std::wstring location;
    };
    Case const cases[] = {
        {"JPEG", jpeg, L"zkReadClipboard_MAC/calculateDimensionImage/8"},
        {"JPEG", {}, L"zkReadClipboard_MAC/calculateDimensionImage/3"},
        {"PDF ", {'%', 'P', 'D', 'F'}, L"zkReadClipboard_MAC/calculateDimensionPDF/8"},
        {"PICT", {1, 2, 3}, L"zkReadClipboard_MAC/calculateDimensionPict/8"},
    };
    for (Case const& c : cases) {
        putPictures({{c.flavour, c.bytes}});
        zkReadClipboard_MAC source;
        // Asking for the width triggers the measuring, so it has to come before the error is
        // looked at.
        EXPECT_EQ(source.getWidth(), -1) << c.flavour;
        EXPECT_EQ(errorCode(source), zkError::kClipboardError) << c.flavour;
        EXPECT_TRUE(hasLocation(source, c.location)) << c.flavour;
    }
}

TEST_F(World, ACopyProtectedPdfHasASizeButIsNotDrawn)
{
    zkplatform::PdfDocumentInfo locked;
    // With an owner password but no user password the document still opens, so it can be measured.
    // The denied copying matters only to draw.
    locked.ownerPassword = "owner";
    locked.allowsCopying = false;
    putPictures({{"PDF ", fixtures::pdf(100, 50, locked)}});
    zkReadClipboard_MAC source;
    EXPECT_EQ(source.getWidth(), 100);
    EXPECT_FALSE(source.isError());
    fixtures::Device device(20, 20);
    float const destination[4] = {0, 0, 20, 20};
    source.draw(device.canvas(), destination);
    EXPECT_EQ(errorCode(source), zkError::kClipboardError);
    EXPECT_TRUE(hasLocation(source, L"zkReadClipboard_MAC/invalid PDF document/9"));
    EXPECT_EQ(device.alphaAt(10, 10), 0);
}

TEST_F(World, OneCopyIsStretchedOverTheDestination)
{
    putPictures({{"JPEG", fixtures::encoded(zkplatform::kTypeJPEG, 50, 50)}});
    fixtures::Device device(220, 120);
    zkReadClipboard_MAC source;
    // The order is left, top, right, bottom. The square picture becomes 200 wide and 100 high, so
    // its proportions are not kept.
    float const destination[4] = {10, 10, 210, 110};
    source.draw(device.canvas(), destination);
    EXPECT_FALSE(source.isError());
    EXPECT_EQ(device.alphaAt(11, 11), 255);
    EXPECT_EQ(device.alphaAt(208, 108), 255);
    EXPECT_EQ(device.alphaAt(5, 50), 0);
    EXPECT_EQ(device.alphaAt(214, 50), 0);
    EXPECT_EQ(device.alphaAt(100, 114), 0);
}

TEST_F(World, TilesKeepTheAnchorSizeAndAreNotClippedHere)
{
    putPictures({{"PDF ", fixtures::pdf(30, 30)}});
    fixtures::Device device(130, 130);
    device.canvas()->translate(25, 25);  // room for the copies that start at -20
    zkReadClipboard_MAC source;
    float const destination[4] = {0, 0, 100, 100};
    // The anchor is 30 wide and steps back from 10 to -20. Four copies per direction then run from
    // -20 to 100, and the first one reaches beyond the destination's edge at 0 without being cut.
    float const anchor[4] = {10, 10, 40, 40};
    source.draw(device.canvas(), destination, anchor);
    EXPECT_FALSE(source.isError());
    EXPECT_EQ(device.alphaAt(25 - 19, 25 - 19), 255);    // first copy from -20
    EXPECT_EQ(device.alphaAt(25 + 99, 25 + 99), 255);    // last copy ends at 100
    EXPECT_EQ(device.alphaAt(25 - 22, 25 - 22), 0);
    EXPECT_EQ(device.alphaAt(25 + 102, 25 + 102), 0);
}

TEST_F(World, NothingIsDrawnWithoutAPictureOrRoom)
{
    fixtures::Device device(20, 20);
    // A width of 0.4 leaves no room: prepareMapping answers zero rows and columns for it, and that
    // is not an error.
    float const narrow[4] = {0, 0, 0.4f, 20};
    putPictures({{"JPEG", fixtures::encoded(zkplatform::kTypeJPEG, 5, 5)}});
    zkReadClipboard_MAC narrowSource;
    narrowSource.draw(device.canvas(), narrow);
    EXPECT_FALSE(narrowSource.isError());

    putPictures({{"TEXT", {'h', 'i'}}});
    zkReadClipboard_MAC textSource;
    float const destination[4] = {0, 0, 20, 20};
    textSource.draw(device.canvas(), destination);
    EXPECT_FALSE(textSource.isError());
    EXPECT_EQ(device.alphaAt(10, 10), 0);
}

}  // namespace
