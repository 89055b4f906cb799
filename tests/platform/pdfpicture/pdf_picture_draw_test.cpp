// The worker's drawing of a picture, in the suite's own process: a page that passed the checks of
// the picture but drew more than the host takes of a drawn page (cairo writes each drawing of an
// image as an image of its own) is refused by the worker itself, before anything is handed over;
// the pages the host takes are answered drawn, and the host's test of a drawn page passes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <zkplatform/pdf_picture_answer.h>

#include "pdf_drawn_page.h"
#include "pdf_picture_draw.h"
#include "zkPdfPictureFixtures.h"

namespace {

using zkPdfPictureFixtures::blackImage;

TEST(PdfPictureDraw, APageDrawnPastWhatTheHostTakesIsRefusedByTheWorker)
{
    struct Case {
        char const* what;
        std::string pdf;
        bool drawn;
    };
    Case const cases[] = {
        {"a 2,048 x 2,048 image drawn 100 times over the whole page",
         zkPdfPictureFixtures::imageDrawnTimes(blackImage(2048, 2048, 4), 100), false},
        {"a 512 x 512 image drawn as 100 thumbnails", zkPdfPictureFixtures::imageAsThumbnails(blackImage(512, 512, 1), 100),
         true},
        {"a 16 x 16 image tiled over the page", zkPdfPictureFixtures::imageTiledOverThePage(blackImage(16, 16, 1)), true},
    };
    for (Case const& c : cases) {
        std::vector<std::uint8_t> answer =
            zkplatform::drawPdfPicture(reinterpret_cast<std::uint8_t const*>(c.pdf.data()), c.pdf.size(), 1);
        std::size_t const answered = answer.size();
        zkplatform::PdfAnswer read;
        ASSERT_TRUE(zkplatform::readPdfAnswer(std::move(answer), 1, read)) << c.what;
        // The document is read as it was: only the page is refused.
        EXPECT_EQ(read.header.document, zkplatform::kPdfDocumentOpened) << c.what;
        EXPECT_EQ(read.header.pageCount, 1u) << c.what;
        if (c.drawn) {
            EXPECT_EQ(read.header.page, zkplatform::kPdfPageDrawn) << c.what;
            EXPECT_TRUE(zkplatform::drawnPageSound(read.drawn.data(), read.drawn.size())) << c.what;
        } else {
            EXPECT_EQ(read.header.page, zkplatform::kPdfPageDamaged) << c.what;
            EXPECT_EQ(read.header.drawnBytes, 0u) << c.what;
            EXPECT_EQ(answered, sizeof(zkplatform::PdfAnswerHeader)) << c.what;
        }
    }
}

}  // namespace
