#include "zkReadClipboard_MAC.h"

#include "zkExternalsTestSupport.h"
#include "zkImage_OLD.h"
#include "zkplatform/system.h"

namespace {

using zkExternalsTest::World;
using zkplatform::fourCharCode;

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
    putOnClipboard({"PDF ", "PICT", "JPEG", "PNGf", "TIFF"});
    EXPECT_TRUE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kPDF));
    EXPECT_TRUE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kPCT));
    EXPECT_TRUE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kJPG));
    EXPECT_FALSE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kPNG));
    EXPECT_FALSE(zkReadClipboard_MAC::isFormatID(zkImage_OLD::kTIF));
}

TEST_F(World, AnUnusableClipboardHoldsNoPicture)
{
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

}  // namespace
