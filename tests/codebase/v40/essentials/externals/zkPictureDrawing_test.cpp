#include "zkPictureDrawing.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>

#include "zkPictureFixtures.h"
#include "zkplatform/quartz_recording.h"

namespace fixtures = zkPictureFixtures;

namespace {

// The same page as a drawing's recording, found through its PDF bytes as a device leaves it.
struct RecordedPage {
    fixtures::Bytes pdf = fixtures::halfRedPdf();
    RecordedPage()
    {
        auto canvas = zkplatform::RecordingCanvas::create(20, 10);
        canvas->setFillRGBA(1, 0, 0, 1);
        canvas->fillRect(zkplatform::DrawRect{0, 0, 10, 10});
        zkplatform::DrawRecording::remember(&pdf, canvas->finish());
    }
    ~RecordedPage() { zkplatform::DrawRecording::forget(&pdf); }
};

// Renders on a thread of its own, which has no pixels kept from earlier pages.
zkplatform::RgbaImage renderedOnFreshThread(fixtures::Bytes const* pdf, bool opaque)
{
    zkplatform::RgbaImage page;
    std::thread([&] { EXPECT_EQ(zkPictureDrawing::renderFirstPage(pdf, 20, 10, opaque, page), 0); }).join();
    return page;
}

// Leaves pixels of the given size, every byte 0x7F, kept for this thread's next page.
void keepDirtyPixels(std::size_t width, std::size_t height)
{
    zkplatform::RgbaImage dirty;
    dirty.width = int(width);
    dirty.height = int(height);
    dirty.pixels.assign(width * height * 4, 0x7F);
    zkPictureDrawing::keepPagePixels(dirty);
    EXPECT_TRUE(dirty.pixels.empty());
}

}  // namespace

// A page rendered into memory that an earlier page left behind comes out as on fresh memory,
// over white and over transparency, whichever ground the page before had, from a document
// and from a drawing's recording.
TEST(zkPictureDrawing, PagesRenderedIntoKeptPixelsAreTheSameAsOnFreshMemory)
{
    RecordedPage recorded;
    fixtures::Bytes const document = fixtures::halfRedPdf();
    struct Case {
        char const* name;
        fixtures::Bytes const* pdf;
        bool opaque;
    };
    Case const cases[] = {
        {"document over transparency", &document, false},
        {"document over white", &document, true},
        {"recording over transparency", &recorded.pdf, false},
        {"recording over white", &recorded.pdf, true},
    };
    for (Case const& c : cases) {
        zkplatform::RgbaImage const expected = renderedOnFreshThread(c.pdf, c.opaque);
        ASSERT_EQ(expected.pixels.size(), 20u * 10u * 4u) << c.name;
        for (std::size_t size : {std::size_t{20 * 10}, std::size_t{40 * 40}, std::size_t{5 * 5}}) {
            keepDirtyPixels(size, 1);
            zkplatform::RgbaImage page;
            ASSERT_EQ(zkPictureDrawing::renderFirstPage(c.pdf, 20, 10, c.opaque, page), 0) << c.name;
            EXPECT_EQ(page.width, 20) << c.name;
            EXPECT_EQ(page.height, 10) << c.name;
            EXPECT_EQ(page.pixels, expected.pixels) << c.name << ", kept " << size << " pixels";
            zkPictureDrawing::keepPagePixels(page);
        }
    }
}

TEST(zkPictureDrawing, KeptPixelsServeTheNextPageThatFits)
{
    // On a thread of its own: nothing is kept there yet.
    std::thread([] {
        zkplatform::RgbaImage first;
        zkPictureDrawing::takePagePixels(first, 64, 32);
        ASSERT_EQ(first.pixels.size(), 64u * 32u * 4u);
        EXPECT_EQ(first.width, 64);
        EXPECT_EQ(first.height, 32);
        uint8_t const* const memory = first.pixels.data();
        zkPictureDrawing::keepPagePixels(first);
        EXPECT_TRUE(first.pixels.empty());
        EXPECT_EQ(first.width, 0);

        // Same size, then smaller: the same memory.
        zkplatform::RgbaImage same;
        zkPictureDrawing::takePagePixels(same, 64, 32);
        EXPECT_EQ(same.pixels.data(), memory);
        zkPictureDrawing::keepPagePixels(same);
        zkplatform::RgbaImage smaller;
        zkPictureDrawing::takePagePixels(smaller, 10, 10);
        EXPECT_EQ(smaller.pixels.data(), memory);
        EXPECT_EQ(smaller.pixels.size(), 10u * 10u * 4u);
        zkPictureDrawing::keepPagePixels(smaller);

        // A larger page needs more; the kept memory waits for a page it fits.
        zkplatform::RgbaImage larger;
        zkPictureDrawing::takePagePixels(larger, 128, 64);
        EXPECT_EQ(larger.pixels.size(), 128u * 64u * 4u);
        EXPECT_NE(larger.pixels.data(), memory);
        zkplatform::RgbaImage fits;
        zkPictureDrawing::takePagePixels(fits, 64, 32);
        EXPECT_EQ(fits.pixels.data(), memory);
        zkPictureDrawing::keepPagePixels(fits);
        // Two are kept (a drawing on its page's pixels and its rendered page); each page takes
        // the smallest that fits.
        uint8_t const* const largerMemory = larger.pixels.data();
        zkPictureDrawing::keepPagePixels(larger);
        zkplatform::RgbaImage next;
        zkPictureDrawing::takePagePixels(next, 128, 64);
        EXPECT_EQ(next.pixels.data(), largerMemory);
        std::vector<uint8_t> storage = zkPictureDrawing::takePageStorage(64 * 32 * 4);
        EXPECT_EQ(storage.data(), memory);
        EXPECT_EQ(storage.size(), 64u * 32u * 4u);
        // A third given back replaces the smaller of the two.
        zkPictureDrawing::keepPagePixels(next);
        std::vector<uint8_t> third(200 * 100 * 4);
        uint8_t const* const thirdMemory = third.data();
        zkPictureDrawing::keepPageStorage(third);
        EXPECT_TRUE(third.empty());
        zkplatform::RgbaImage afterThird;
        zkPictureDrawing::takePagePixels(afterThird, 10, 10);
        EXPECT_EQ(afterThird.pixels.data(), largerMemory);
        EXPECT_EQ(zkPictureDrawing::takePageStorage(10 * 10 * 4).data(), thirdMemory);
    }).join();
}

// A page's storage begun when its size is known is what the page then takes, zeroed; where a
// kept buffer fits, the kept one is taken; storage begun too small for the page leaves the page
// and the pages after it their storage.
TEST(zkPictureDrawing, PageStorageBegunAsideIsTakenOrKept)
{
    std::thread([] {
        std::size_t const bytes = 96 * 48 * 4;
        zkPictureDrawing::preparePageStorage(bytes);
        std::vector<uint8_t> page = zkPictureDrawing::takePageStorage(bytes);
        ASSERT_EQ(page.size(), bytes);
        EXPECT_EQ(std::count(page.begin(), page.end(), uint8_t{0}), static_cast<std::ptrdiff_t>(bytes));
        uint8_t const* const memory = page.data();
        zkPictureDrawing::keepPageStorage(page);
        zkPictureDrawing::preparePageStorage(bytes / 2);  // the kept one fits
        EXPECT_EQ(zkPictureDrawing::takePageStorage(bytes / 2).data(), memory);

        // Begun for a page it is too small for, then for another.
        zkPictureDrawing::preparePageStorage(4 * bytes);
        std::vector<uint8_t> larger = zkPictureDrawing::takePageStorage(8 * bytes);
        EXPECT_EQ(larger.size(), 8 * bytes);
        zkPictureDrawing::preparePageStorage(16 * bytes);
        EXPECT_EQ(zkPictureDrawing::takePageStorage(4 * bytes).size(), 4 * bytes);
        EXPECT_EQ(zkPictureDrawing::takePageStorage(16 * bytes).size(), 16 * bytes);
    }).join();
}

// A drawn page's pixels are cleared aside for the next page of their size, which takes them;
// a page of another size does not, and storage asked for meanwhile takes them instead. A
// drawing that gave nothing back leaves them waiting.
TEST(zkPictureDrawing, ADrawnPagesPixelsServeTheNextPageOfItsSize)
{
    std::thread([] {
        std::vector<uint8_t> drawn(64 * 32 * 4, 0x5a);
        uint8_t const* const memory = drawn.data();
        zkPictureDrawing::keepDrawnPage(drawn, 64, 32);
        EXPECT_TRUE(drawn.empty());
        std::vector<uint8_t> nothing;
        zkPictureDrawing::keepDrawnPage(nothing, 0, 0);
        EXPECT_EQ(zkPictureDrawing::takeClearedPage(32, 64), nullptr);
        auto page = zkPictureDrawing::takeClearedPage(64, 32);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(zkPictureDrawing::takeClearedPage(64, 32), nullptr);  // taken once
        auto canvas = zkplatform::RecordingCanvas::createOnPixels(64, 32, std::move(page));
        ASSERT_NE(canvas, nullptr);
        std::vector<uint8_t> pixels = zkplatform::DrawRecording::releasePixels(canvas->finish());
        EXPECT_EQ(pixels.data(), memory);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), uint8_t{0}), static_cast<std::ptrdiff_t>(pixels.size()));

        zkPictureDrawing::keepDrawnPage(pixels, 64, 32);
        EXPECT_EQ(zkPictureDrawing::takePageStorage(16 * 16 * 4).data(), memory);
        EXPECT_EQ(zkPictureDrawing::takeClearedPage(64, 32), nullptr);
    }).join();
}

// A large page's pixels are cleared while the next page of its size is drawn on storage
// prepared for it, and serve the page after it; from then on the two take turns, each cleared
// while the other is drawn on. Storage asked for takes the older first.
TEST(zkPictureDrawing, LargePagesOfOneSizeTakeTurnsOnTwoStorages)
{
    std::thread([] {
        std::size_t const w = 1024, h = 1024, bytes = w * h * 4;
        std::vector<uint8_t> first(bytes, 0x5a);
        uint8_t const* const firstMemory = first.data();
        zkPictureDrawing::keepDrawnPage(first, w, h);
        zkPictureDrawing::preparePageStorage(bytes);
        EXPECT_EQ(zkPictureDrawing::takeClearedPage(w, h), nullptr);
        std::vector<uint8_t> second = zkPictureDrawing::takePageStorage(bytes);
        ASSERT_EQ(second.size(), bytes);
        uint8_t const* const secondMemory = second.data();
        EXPECT_NE(secondMemory, firstMemory);
        std::fill(second.begin(), second.end(), uint8_t{0x5a});
        zkPictureDrawing::keepDrawnPage(second, w, h);
        for (uint8_t const* expected : {firstMemory, secondMemory, firstMemory}) {
            zkPictureDrawing::preparePageStorage(bytes);  // a cleared page waits: nothing is begun
            auto page = zkPictureDrawing::takeClearedPage(w, h);
            ASSERT_NE(page, nullptr);
            auto canvas = zkplatform::RecordingCanvas::createOnPixels(w, h, std::move(page));
            ASSERT_NE(canvas, nullptr);
            std::vector<uint8_t> pixels = zkplatform::DrawRecording::releasePixels(canvas->finish());
            EXPECT_EQ(pixels.data(), expected);
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), uint8_t{0}), static_cast<std::ptrdiff_t>(bytes));
            std::fill(pixels.begin(), pixels.end(), uint8_t{0x5a});
            zkPictureDrawing::keepDrawnPage(pixels, w, h);
        }
        EXPECT_EQ(zkPictureDrawing::takePageStorage(bytes).data(), secondMemory);
        EXPECT_EQ(zkPictureDrawing::takePageStorage(bytes).data(), firstMemory);
        EXPECT_EQ(zkPictureDrawing::takeClearedPage(w, h), nullptr);
    }).join();
}

TEST(zkPictureDrawing, HugePicturesAreNotKept)
{
    zkplatform::RgbaImage small;
    zkPictureDrawing::takePagePixels(small, 16, 16);
    zkPictureDrawing::keepPagePixels(small);

    // Reserved only: the memory is never touched.
    zkplatform::RgbaImage huge;
    huge.pixels.reserve((std::size_t{64} << 20) + 1);
    uint8_t const* const hugeMemory = huge.pixels.data();
    zkPictureDrawing::keepPagePixels(huge);
    EXPECT_EQ(huge.pixels.capacity(), 0u);

    zkplatform::RgbaImage next;
    zkPictureDrawing::takePagePixels(next, 16, 16);
    EXPECT_NE(next.pixels.data(), hugeMemory);
}

namespace {

// A red page encrypted with the given passwords and permissions.
fixtures::Bytes protectedPdf(std::string owner, std::string user, bool copying, bool printing)
{
    zkplatform::PdfDocumentInfo info;
    info.ownerPassword = std::move(owner);
    info.userPassword = std::move(user);
    info.allowsCopying = copying;
    info.allowsPrinting = printing;
    return fixtures::pdf(30, 20, info);
}

}  // namespace

// The door opens a picture or names one reason: a picture that needs a password is refused
// whether or not its permissions are asked, one that forbids copying or printing, or is only
// encrypted, when they are asked.
TEST(zkPictureDrawing, APdfPictureIsOpenedOrRefusedForOneReason)
{
    using zkPictureDrawing::PdfRefusal;
    struct Case {
        char const* what;
        fixtures::Bytes bytes;
        PdfRefusal asked;
        PdfRefusal notAsked;
    };
    Case const cases[] = {
        {"a plain page", fixtures::pdf(30, 20), PdfRefusal::Opened, PdfRefusal::Opened},
        {"no bytes", {}, PdfRefusal::Damaged, PdfRefusal::Damaged},
        {"no document", {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', 'x'}, PdfRefusal::Damaged, PdfRefusal::Damaged},
        {"copying forbidden", protectedPdf("owner", "", false, true), PdfRefusal::Restricted, PdfRefusal::Opened},
        {"printing forbidden", protectedPdf("owner", "", true, false), PdfRefusal::Restricted, PdfRefusal::Opened},
        {"only encrypted", protectedPdf("owner", "", true, true), PdfRefusal::Restricted, PdfRefusal::Opened},
        {"a user password", protectedPdf("owner", "secret", true, true), PdfRefusal::Locked, PdfRefusal::Locked},
    };
    for (Case const& c : cases) {
        for (auto [permissions, refusal] : {std::pair{zkPictureDrawing::PdfPermissions::Asked, c.asked},
                                            std::pair{zkPictureDrawing::PdfPermissions::NotAsked, c.notAsked}}) {
            zkPictureDrawing::PdfPicture const picture =
                zkPictureDrawing::openPdfPicture(c.bytes.data(), c.bytes.size(), permissions);
            bool const asked = permissions == zkPictureDrawing::PdfPermissions::Asked;
            EXPECT_EQ(int(picture.refusal), int(refusal)) << c.what << (asked ? ", asked" : ", not asked");
            EXPECT_EQ(picture.document != nullptr, refusal == PdfRefusal::Opened) << c.what;
            if (picture.document) {
                EXPECT_EQ(picture.document->pageCount(), 1) << c.what;
            }
        }
    }
}

// The restriction rule, a bit for each: copying, printing, encryption and a missing password.
TEST(zkPictureDrawing, EachRestrictionIsABitOfItsOwn)
{
    struct Case {
        char const* what;
        fixtures::Bytes bytes;
        long restrictions;
    };
    Case const cases[] = {
        {"a plain page", fixtures::pdf(30, 20), 0},
        {"only encrypted", protectedPdf("owner", "", true, true), zkPictureDrawing::kPdfEncrypted},
        {"copying forbidden", protectedPdf("owner", "", false, true),
         zkPictureDrawing::kPdfCopyingNotAllowed | zkPictureDrawing::kPdfEncrypted},
        {"printing forbidden", protectedPdf("owner", "", true, false),
         zkPictureDrawing::kPdfPrintingNotAllowed | zkPictureDrawing::kPdfEncrypted},
        {"a user password", protectedPdf("owner", "secret", true, true), 15},
    };
    for (Case const& c : cases) {
        auto const document = zkplatform::PdfDocument::createFromData(c.bytes.data(), c.bytes.size());
        ASSERT_NE(document, nullptr) << c.what;
        EXPECT_EQ(zkPictureDrawing::pdfRestrictions(*document), c.restrictions) << c.what;
    }
}
