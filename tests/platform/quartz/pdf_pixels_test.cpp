// A PDF picture's pixels in bitmaps are the worker's: the host asks for the page drawn into the
// pixels its placement takes, reads exactly them (anything else is refused), places them as they
// are, and keeps them by the picture, page and size, so that a picture placed many times is
// drawn once at each size. A document keeps the page's vectors.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_recording.h>
#include <zkplatform/quartz_status.h>

#include "../../host/hostile/zkPdfPictureFixtures.h"
#include "zkPdfAnswerFixtures.h"

using namespace zkplatform;

namespace zkPdfPixelsCases {

// What a drawer answers: a page of 200 x 100 points filled green as its PDF, and red as its
// pixels, so that a bitmap tells which of them it shows.
constexpr std::uint32_t kRed = 0xffff0000u;

std::vector<std::uint8_t> pixelAnswer(int width, int height, std::uint64_t bytes, std::uint32_t colour = kRed)
{
    PdfAnswerHeader h = zkPdfAnswerFixtures::drawnHeader(1, 200, 100, 5);
    h.pixelWidth = std::uint32_t(width);
    h.pixelHeight = std::uint32_t(height);
    std::string pixels(bytes, '\0');
    for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4)
        std::memcpy(pixels.data() + at, &colour, 4);
    return zkPdfAnswerFixtures::answerOf(h, pixels);
}

std::map<std::pair<int, int>, int> gAsked;  // the sizes asked for, and how often

std::vector<std::uint8_t> greenPageRedPixels(std::uint8_t const*, std::size_t, int, int width, int height)
{
    ++gAsked[{width, height}];
    if (width == 0)
        return zkPdfAnswerFixtures::answerOf(
            zkPdfAnswerFixtures::drawnHeader(1, 200, 100, 5),
            zkPdfPictureFixtures::pdfOf(zkPdfPictureFixtures::onePage(
                "<< >>", zkPdfPictureFixtures::streamObject("", "0 1 0 rg 0 0 200 100 re f"))));
    return pixelAnswer(width, height, std::uint64_t(width) * std::uint64_t(height) * 4);
}

class PdfPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        forgetPdfPictureAnswers();
        setPdfPictureDrawer(greenPageRedPixels);
        gAsked.clear();
        // Bytes of a picture of its own in each test: the kept answers are found by them.
        std::string const bytes = std::string("%PDF-1.7 picture of ") +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        document = PdfDocument::createFromData(reinterpret_cast<std::uint8_t const*>(bytes.data()), bytes.size());
        ASSERT_NE(document, nullptr) << pdfAccessError();
    }
    void TearDown() override { setPdfPictureDrawer(nullptr); }

    std::unique_ptr<PdfDocument> document;
};

// The pixel of an RGBA buffer.
std::vector<int> at(std::vector<std::uint8_t> const& rgba, std::size_t width, std::size_t x, std::size_t y)
{
    std::uint8_t const* p = rgba.data() + (y * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::vector<int> const kRedRgba{255, 0, 0, 255};


// Only the pixels asked for, to their last byte, are an answer of pixels; a PDF answer carries no
// pixel size; a size past the bounds is never asked for.
TEST(PdfPixelAnswers, OnlyThePixelsAskedForAreRead)
{
    PdfPictureAsked asked;
    asked.pixelWidth = 10;
    asked.pixelHeight = 5;
    struct Case {
        char const* what;
        std::vector<std::uint8_t> answer;
        bool read;
    } const cases[] = {
        {"the pixels asked for", pixelAnswer(10, 5, 200), true},
        {"a byte short", pixelAnswer(10, 5, 199), false},
        {"a byte long", pixelAnswer(10, 5, 201), false},
        {"a column more", pixelAnswer(11, 5, 220), false},
        {"a row fewer, its bytes the size asked", pixelAnswer(10, 4, 200), false},
        {"no pixel size", pixelAnswer(0, 0, 200), false},
    };
    for (Case const& c : cases) {
        PdfAnswer answer;
        EXPECT_EQ(readPdfAnswer(std::vector<std::uint8_t>(c.answer), asked, answer), c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(answer.drawn.size(), 200u) << c.what;
        }
    }
    PdfAnswer answer;
    EXPECT_FALSE(readPdfAnswer(pixelAnswer(10, 5, 200), 1, answer)) << "pixels answering a PDF page";
    for (auto const& [width, height] : {std::pair{kPdfWorkerMostSide + 1, 1}, std::pair{9000, 9000}, std::pair{-1, 5},
                                       std::pair{0, 5}}) {
        PdfPictureAsked past;
        past.pixelWidth = width;
        past.pixelHeight = height;
        EXPECT_FALSE(past.sound()) << width << " x " << height;
        std::uint64_t const bytes = width > 0 && height > 0 ? std::uint64_t(width) * std::uint64_t(height) * 4 : 0;
        EXPECT_FALSE(readPdfAnswer(pixelAnswer(width, height, std::min<std::uint64_t>(bytes, 1 << 20)), past, answer))
            << width << " x " << height;
    }
    PdfPictureAsked most;
    most.pixelWidth = 8192;
    most.pixelHeight = 8192;
    EXPECT_TRUE(most.sound()) << "the most pixels a page is drawn into";
}

// On a bitmap the page is the worker's pixels of the placement's size (red), none of its vectors
// (green) drawn by the host; placed again at that size it is not asked for again, at another it
// is.
TEST_F(PdfPixels, ABitmapPlacesTheWorkersPixelsOfItsPlacement)
{
    std::vector<std::uint8_t> rgba(120 * 80 * 4, 0);
    auto const space = DrawColorSpace::named(ColorSpaceName::GenericRGB);
    auto canvas = BitmapCanvas::create(rgba.data(), 120, 80, 120 * 4, &*space);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->drawPdfPageInRect(*document, 1, {10, 10, 100, 50}), kDrawOK);
    EXPECT_EQ(canvas->drawPdfPageInRect(*document, 1, {10, 10, 100, 50}), kDrawOK);
    EXPECT_EQ(canvas->drawPdfPageInRect(*document, 1, {0, 0, 40, 20}), kDrawOK);
    canvas->flush();
    EXPECT_EQ((gAsked[{100, 50}]), 1);
    EXPECT_EQ((gAsked[{40, 20}]), 1);
    EXPECT_EQ(at(rgba, 120, 60, 45), kRedRgba);
    EXPECT_EQ(at(rgba, 120, 10, 69), kRedRgba) << "the placement's first pixel";
    EXPECT_EQ(at(rgba, 120, 109, 20), kRedRgba) << "its last";
    EXPECT_EQ(at(rgba, 120, 110, 20)[3], 0) << "past it";
}

// A recording for bitmaps at two pixels a point, with a document: the bitmaps show the pixels of
// the placement at that scale, the document the page's vectors (no image of it).
TEST_F(PdfPixels, ARecordingKeepsThePagesVectorsForItsDocumentAndPixelsForItsBitmaps)
{
    auto canvas = RecordingCanvas::create(150, 100, true, 2.0);
    ASSERT_NE(canvas, nullptr);
    canvas->setFillRGBA(0, 0, 1, 1);
    canvas->fillRect({0, 0, 150, 10});  // before the page: in both
    EXPECT_EQ(canvas->drawPdfPageInRect(*document, 1, {20, 20, 100, 50}), kDrawOK);
    canvas->fillRect({0, 90, 150, 10});  // after it: in both
    std::shared_ptr<DrawRecording> const recording = canvas->finish();
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ((gAsked[{200, 100}]), 1) << "the placement at two pixels a point";
    std::vector<std::uint8_t> rgba(300 * 200 * 4);
    ASSERT_EQ(recording->render(rgba.data(), 300, 200, 300 * 4, false), kDrawOK);
    EXPECT_EQ(at(rgba, 300, 140, 100), kRedRgba);
    EXPECT_EQ(at(rgba, 300, 10, 195), (std::vector<int>{0, 0, 255, 255})) << "drawn before the page";
    EXPECT_EQ(at(rgba, 300, 10, 5), (std::vector<int>{0, 0, 255, 255})) << "drawn after it";
    std::vector<std::uint8_t> pdf;
    ASSERT_EQ(recording->writePdf(PdfDocumentInfo{}, pdf), kDrawOK);
    std::string const text(pdf.begin(), pdf.end());
    EXPECT_EQ(text.find("/Image"), std::string::npos) << "the document holds no pixels of the page";
    EXPECT_EQ((gAsked[{0, 0}]), 1) << "the page's PDF, asked once";
}

// A recording no document is read of keeps the pixels alone; one without a bitmap scale keeps
// the vectors alone and asks for no pixels.
TEST_F(PdfPixels, ARecordingForBitmapsAloneAsksForPixelsAndOneWithoutAScaleForNone)
{
    auto bitmaps = RecordingCanvas::create(150, 100, false, 1.0);
    ASSERT_NE(bitmaps, nullptr);
    EXPECT_EQ(bitmaps->drawPdfPageInRect(*document, 1, {0, 0, 150, 100}), kDrawOK);
    std::shared_ptr<DrawRecording> const recording = bitmaps->finish();
    ASSERT_NE(recording, nullptr);
    std::vector<std::uint8_t> rgba(150 * 100 * 4);
    ASSERT_EQ(recording->render(rgba.data(), 150, 100, 150 * 4, false), kDrawOK);
    EXPECT_EQ(at(rgba, 150, 75, 50), kRedRgba);
    EXPECT_EQ((gAsked[{150, 100}]), 1);

    gAsked.clear();
    auto vectors = RecordingCanvas::create(150, 100, true, 0.0);
    ASSERT_NE(vectors, nullptr);
    EXPECT_EQ(vectors->drawPdfPageInRect(*document, 1, {0, 0, 150, 100}), kDrawOK);
    ASSERT_NE(vectors->finish(), nullptr);
    for (auto const& [size, count] : gAsked)
        EXPECT_EQ(size.first, 0) << "pixels asked for: " << size.first << " x " << size.second;
}

// Pixels refused (here: a byte short) leave the page undrawn, as a page the worker gave up on.
TEST_F(PdfPixels, PixelsRefusedAreADamagedPage)
{
    setPdfPictureDrawer([](std::uint8_t const* data, std::size_t size, int page, int width, int height) {
        if (width == 0)
            return greenPageRedPixels(data, size, page, width, height);
        return pixelAnswer(width, height, std::uint64_t(width) * std::uint64_t(height) * 4 - 1);
    });
    std::vector<std::uint8_t> rgba(60 * 40 * 4, 0);
    auto const space = DrawColorSpace::named(ColorSpaceName::GenericRGB);
    auto canvas = BitmapCanvas::create(rgba.data(), 60, 40, 60 * 4, &*space);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->drawPdfPageInRect(*document, 1, {0, 0, 60, 40}), kDrawPageDamaged);
    canvas->flush();
    EXPECT_EQ(at(rgba, 60, 30, 20)[3], 0);
}

}  // namespace zkPdfPixelsCases
