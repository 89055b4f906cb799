// What the host's kept answers of the picture worker weigh: a page's PDF and, once it is
// recorded, the images its recording holds decoded, within the bound the README gives.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../../platform/quartz/src/pdf_answers.h"
#include "zkplatform/pdf_picture_limits.h"
#include "zkplatform/quartz_pdfdoc.h"
#include "../../host/hostile/zkPdfPictureFixtures.h"
#include "zkPdfAnswerFixtures.h"

using namespace zkplatform;
using zkPdfPictureFixtures::pdfOf;
using zkPdfPictureFixtures::streamObject;

namespace {

// A page of side/4 points drawing `images` grey images of side x side pixels over all of it, as
// the worker answers it: a few kilobytes that the recording decodes to side x side x 4 bytes an
// image.
std::vector<std::uint8_t> answerWithImage(int side, int images)
{
    std::string const points = std::to_string(side / 4);
    std::string names, content;
    for (int i = 0; i < images; ++i) {
        names += " /Im" + std::to_string(i) + " " + std::to_string(5 + i) + " 0 R";
        content += "q " + points + " 0 0 " + points + " 0 0 cm /Im" + std::to_string(i) + " Do Q ";
    }
    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + points + " " + points + "] /Resources << /XObject <<" + names +
            " >> >> /Contents 4 0 R >>",
        streamObject("", content),
    };
    std::string const image = zkPdfPictureFixtures::flateStream(
        zkPdfPictureFixtures::deflated(std::string(std::size_t(side) * side, '\x80')),
        "/Type /XObject /Subtype /Image /Width " + std::to_string(side) + " /Height " + std::to_string(side) +
            " /ColorSpace /DeviceGray /BitsPerComponent 8");
    objects.insert(objects.end(), std::size_t(images), image);
    return zkPdfAnswerFixtures::answerOf(zkPdfAnswerFixtures::drawnHeader(1, side / 4, side / 4, 5), pdfOf(objects));
}

int gAnswers = 0;

// Stands in for the worker: the picture's bytes are the side of its images and their number
// ("side*images", one where it is not given).
std::vector<std::uint8_t> drawnImage(std::uint8_t const* data, std::size_t size, int, int, int)
{
    ++gAnswers;
    std::string const picture(reinterpret_cast<char const*>(data), size);
    std::size_t const times = picture.find('*');
    return answerWithImage(std::stoi(picture), times == std::string::npos ? 1 : std::stoi(picture.substr(times + 1)));
}

// The picture of an image of `side` pixels, told apart from the others by `tag`.
std::shared_ptr<PdfPageDrawing> recorded(int side, std::uint8_t tag, PdfPageOutcome* status, int images = 1)
{
    std::string const bytes = std::to_string(side) + "*" + std::to_string(images);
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

int gAsks = 0;

// Stands in for a worker that draws the page, or gives up on it as the picture's first word
// says: "nonsense" (as a worker ended at a limit: no answer), "damaged" (answers that it could
// not draw the page), "pixels" (draws the page's PDF, and gives up on its pixels).
std::vector<std::uint8_t> givingUp(std::uint8_t const* data, std::size_t size, int, int pixelWidth, int pixelHeight)
{
    ++gAsks;
    std::string const picture(reinterpret_cast<char const*>(data), size);
    bool const inPixels = pixelWidth > 0;
    if (picture.rfind("nonsense", 0) == 0 || (inPixels && picture.rfind("pixels", 0) == 0))
        return std::vector<std::uint8_t>(200, 'x');
    PdfAnswerHeader h = zkPdfAnswerFixtures::drawnHeader(1, 200, 100, 5);
    if (picture.rfind("damaged", 0) == 0) {
        h.page = kPdfPageDamaged;
        return zkPdfAnswerFixtures::answerOf(h, "");
    }
    if (!inPixels)
        return zkPdfAnswerFixtures::answerOf(
            h, pdfOf(zkPdfPictureFixtures::onePage("<< >>", streamObject("", "0 1 0 rg 0 0 200 100 re f"))));
    h.pixelWidth = std::uint32_t(pixelWidth);
    h.pixelHeight = std::uint32_t(pixelHeight);
    return zkPdfAnswerFixtures::answerOf(h, std::string(std::size_t(pixelWidth) * std::size_t(pixelHeight) * 4, '\xff'));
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

    // Two images of 34 Mi pixels each, 275 MiB decoded: each within the bound of one image of a
    // page, and together within that of all of a page's.
    int const large = 6000;
    ASSERT_GT(std::size_t(large) * large * 4 * 2, kPdfAnswersKeptBytes);
    auto const drawing = recorded(large, 2, &status, 2);
    EXPECT_EQ(status, kPdfPageDrawn) << "drawn all the same";
    EXPECT_LE(keptPdfAnswersBytes(), kPdfAnswersKeptBytes);
    recorded(large, 2, &status, 2);
    EXPECT_EQ(gAnswers, before + 3) << "not kept";
}

// The pages given up (as the fuzz harness gives them up after each picture) are drawn anew when
// asked for again, and one that a drawing still holds still draws.
TEST_F(PdfAnswersKept, ForgottenPagesAreDrawnAnew)
{
    PdfPageOutcome status = kPdfPageDamaged;
    auto const held = recorded(1000, 200, &status);
    ASSERT_EQ(status, kPdfPageDrawn);
    ASSERT_GT(keptPdfAnswersBytes(), 0u);
    forgetPdfPictureAnswers();
    EXPECT_EQ(keptPdfAnswersBytes(), 0u);
    int const before = gAnswers;
    recorded(1000, 200, &status);
    EXPECT_EQ(status, kPdfPageDrawn);
    EXPECT_EQ(gAnswers, before + 1) << "drawn anew";
    cairo_surface_t* recording = nullptr;
    double unitsPerPoint = 0;
    EXPECT_EQ(held->recording(pdfAccess(), &recording, &unitsPerPoint), kPdfPageDrawn);
    EXPECT_NE(recording, nullptr);
}

// A page the worker gave up on, at whatever it was asked first, is refused at once at every size
// and as its PDF, without the worker being asked again; a page refused for the size asked (past
// the pixels' bound) is still drawn at other sizes, and a sound one once at each.
TEST_F(PdfAnswersKept, APageTheWorkerGaveUpOnIsNotAskedAgain)
{
    setPdfPictureDrawer(givingUp);
    struct Case {
        char const* picture;
        bool givenUp;
        int asks;  // of the worker, for the page's PDF and its pixels at two sizes, twice each
    } const cases[] = {
        {"nonsense", true, 1}, {"damaged", true, 1}, {"pixels", true, 2}, {"sound", false, 3},
    };
    std::uint8_t tag = 0;
    for (Case const& c : cases) {
        auto const* data = reinterpret_cast<std::uint8_t const*>(c.picture);
        std::size_t const size = std::string(c.picture).size();
        Sha256Digest digest{};
        digest[0] = 0x5A;
        digest[1] = ++tag;
        gAsks = 0;
        for (int round = 0; round < 2; ++round) {
            auto const page = pdfPageDrawing(digest, data, size, 1);
            EXPECT_EQ(page->outcome() == PdfWorkerOutcome::Answered && page->header().page == kPdfPageDrawn,
                      !c.givenUp || (std::string(c.picture) == "pixels" && round == 0))
                << c.picture;
            for (auto [width, height] : {std::pair{200, 100}, std::pair{50, 25}}) {
                auto const pixels = pdfPagePixels(digest, data, size, 1, width, height);
                EXPECT_EQ(pixels->pixels() != nullptr, !c.givenUp) << c.picture << " at " << width;
            }
        }
        EXPECT_EQ(pdfPageGivenUp(digest, 1), c.givenUp) << c.picture;
        EXPECT_EQ(gAsks, c.asks) << c.picture;
    }

    // Pixels past the bound are refused for their size alone.
    Sha256Digest digest{};
    digest[0] = 0x5A;
    digest[1] = 0xFF;
    auto const* data = reinterpret_cast<std::uint8_t const*>("sound");
    EXPECT_EQ(pdfPagePixels(digest, data, 5, 1, kPdfWorkerMostSide + 1, 10)->pixels(), nullptr);
    EXPECT_FALSE(pdfPageGivenUp(digest, 1));
    EXPECT_NE(pdfPagePixels(digest, data, 5, 1, 100, 50)->pixels(), nullptr);
    EXPECT_EQ(pdfPageDrawing(digest, data, 5, 1)->outcome(), PdfWorkerOutcome::Answered);
}

// The worker's time for a page is its drawing's: a drawing opened within another on its thread
// is part of it, one on another thread open at the same time has its own, and each drawing after
// one ended (however it ended) has the whole time again. Drawings that overlap on two threads,
// one of them always open, never add up to refuse a page the host redraws in each.
TEST(PdfPictureBudgets, EachDrawingHasThePagesWholeTime)
{
    std::int32_t const whole = std::int32_t(kPdfWorkerCpuSeconds) * 1000;
    Sha256Digest digest{};
    digest[0] = 0xB7;
    Sha256Digest another = digest;
    another[31] = 1;
    std::mutex lock;
    std::condition_variable moved;
    int stage = 0;
    std::int32_t otherLeft = -1;
    std::thread other([&] {
        PdfPicturesDrawing const drawing;
        chargePdfPageProcessor(digest, 1, 1000);
        std::unique_lock<std::mutex> held(lock);
        stage = 1;
        moved.notify_all();
        moved.wait(held, [&] { return stage == 2; });
        otherLeft = pdfPageProcessorLeft(digest, 1);
    });
    {
        std::unique_lock<std::mutex> held(lock);
        moved.wait(held, [&] { return stage == 1; });
    }
    for (int i = 0; i < 5; ++i) {
        PdfPicturesDrawing const drawing;
        EXPECT_EQ(pdfPageProcessorLeft(digest, 1), whole) << i;
        chargePdfPageProcessor(digest, 1, 3000);
        {
            PdfPicturesDrawing const within;
            EXPECT_EQ(pdfPageProcessorLeft(digest, 1), whole - 3000) << i;
            chargePdfPageProcessor(digest, 1, 3000);
        }
        EXPECT_EQ(pdfPageProcessorLeft(digest, 1), whole - 6000) << i;
        // Another page, or the same page of another picture, has its own.
        EXPECT_EQ(pdfPageProcessorLeft(digest, 2), whole) << i;
        EXPECT_EQ(pdfPageProcessorLeft(another, 1), whole) << i;
    }
    try {
        PdfPicturesDrawing const drawing;
        chargePdfPageProcessor(digest, 1, whole + 5);
        EXPECT_EQ(pdfPageProcessorLeft(digest, 1), 0);
        chargePdfPageProcessor(digest, 1, -whole);  // nothing is given back
        EXPECT_EQ(pdfPageProcessorLeft(digest, 1), 0);
        throw std::runtime_error("the drawing failed");
    } catch (std::runtime_error const&) {
    }
    {
        PdfPicturesDrawing const drawing;
        EXPECT_EQ(pdfPageProcessorLeft(digest, 1), whole);
    }
    {
        std::lock_guard<std::mutex> const held(lock);
        stage = 2;
    }
    moved.notify_all();
    other.join();
    EXPECT_EQ(otherLeft, whole - 1000);
}
