// What the host's kept answers of the picture worker weigh: a page's PDF and, once it is
// recorded, the images its recording holds decoded, within the bound the README gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../platform/quartz/src/pdf_answers.h"
#include "../../host/hostile/zkPdfPictureFixtures.h"
#include "zkPdfAnswerFixtures.h"

using namespace zkplatform;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

namespace {

// A page of side/4 points drawing a grey image of side x side pixels over all of it, as the
// worker answers it: a few kilobytes that the recording decodes to side x side x 4 bytes.
std::vector<std::uint8_t> answerWithImage(int side)
{
    std::string const points = std::to_string(side / 4);
    std::string const pdf = pdfOf({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + points + " " + points +
            "] /Resources << /XObject << /Im 5 0 R >> >> /Contents 4 0 R >>",
        streamObject("", "q " + points + " 0 0 " + points + " 0 0 cm /Im Do Q"),
        zkPdfPictureFixtures::flateStream(
            zkPdfPictureFixtures::deflated(std::string(std::size_t(side) * side, '\x80')),
            "/Type /XObject /Subtype /Image /Width " + std::to_string(side) + " /Height " + std::to_string(side) +
                " /ColorSpace /DeviceGray /BitsPerComponent 8"),
    });
    return zkPdfAnswerFixtures::answerOf(zkPdfAnswerFixtures::drawnHeader(1, side / 4, side / 4, 5), pdf);
}

int gAnswers = 0;

// Stands in for the worker: the picture's bytes are the side of its image.
std::vector<std::uint8_t> drawnImage(std::uint8_t const* data, std::size_t size, int)
{
    ++gAnswers;
    return answerWithImage(std::stoi(std::string(reinterpret_cast<char const*>(data), size)));
}

// The picture of an image of `side` pixels, told apart from the others by `tag`.
std::shared_ptr<PdfPageDrawing> recorded(int side, std::uint8_t tag, PdfPageOutcome* status)
{
    std::string const bytes = std::to_string(side);
    Sha256Digest digest{};
    digest[0] = 0xA5;
    digest[1] = tag;
    digest[2] = std::uint8_t(side);
    digest[3] = std::uint8_t(side >> 8);
    auto drawing = pdfPageDrawing(digest, reinterpret_cast<std::uint8_t const*>(bytes.data()), bytes.size(), 1);
    cairo_surface_t* recording = nullptr;
    double unitsPerPoint = 0;
    *status = drawing->recording(pdfAccess(), &recording, &unitsPerPoint);
    return drawing;
}

class PdfAnswersKept : public ::testing::Test {
 protected:
    void SetUp() override
    {
        ASSERT_NE(pdfAccess(), nullptr);
        setPdfPictureDrawer(drawnImage);
    }
    void TearDown() override { setPdfPictureDrawer(nullptr); }
};

}  // namespace

TEST_F(PdfAnswersKept, ARecordedPageWeighsTheImagesItDecodes)
{
    for (int side : {64, 1000, 4096}) {
        PdfPageOutcome status = kPdfPageDamaged;
        auto const drawing = recorded(side, 1, &status);
        EXPECT_EQ(status, kPdfPageDrawn) << side;
        std::size_t const decoded = std::size_t(side) * side * 4;
        EXPECT_GE(drawing->keptBytes(), decoded) << side;
        EXPECT_LT(drawing->keptBytes(), decoded + (std::size_t{1} << 20)) << side;
        EXPECT_LE(keptPdfAnswersBytes(), kPdfAnswersKeptBytes);
    }
}

// Pictures of 64 MiB of image each: the kept ones stay within the bound, the least recently
// used given up first; one whose image alone passes the bound is drawn and not kept.
TEST_F(PdfAnswersKept, TheKeptPagesStayWithinTheBound)
{
    PdfPageOutcome status = kPdfPageDamaged;
    int const pictures = int(kPdfAnswersKeptBytes / (std::size_t{64} << 20)) + 2;
    for (int i = 0; i < pictures; ++i) {
        recorded(4096, std::uint8_t(10 + i), &status);
        EXPECT_EQ(status, kPdfPageDrawn);
        EXPECT_LE(keptPdfAnswersBytes(), kPdfAnswersKeptBytes) << "after picture " << i;
    }
    int const before = gAnswers;
    recorded(4096, std::uint8_t(10 + pictures - 1), &status);
    EXPECT_EQ(gAnswers, before) << "the last is kept";
    recorded(4096, 10, &status);
    EXPECT_EQ(gAnswers, before + 1) << "the first was given up";

    int const large = 8448;  // 272 MiB decoded
    ASSERT_GT(std::size_t(large) * large * 4, kPdfAnswersKeptBytes);
    auto const drawing = recorded(large, 2, &status);
    EXPECT_EQ(status, kPdfPageDrawn) << "drawn all the same";
    EXPECT_LE(keptPdfAnswersBytes(), kPdfAnswersKeptBytes);
    recorded(large, 2, &status);
    EXPECT_EQ(gAnswers, before + 3) << "not kept";
}
