// The host's side of the PDF picture worker: what it accepts of an answer (anything else is a
// damaged picture), the digest its kept answers go by, and the limits the README gives.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zkplatform/pdf_picture_answer.h>
#include "../../../platform/quartz/src/sha256.h"
#include "zkPdfAnswerFixtures.h"

using namespace zkplatform;

namespace {

using Bytes = std::vector<std::uint8_t>;

using zkPdfAnswerFixtures::answerOf;

// The first argument comes back as pageCount, so pages 1 and 2 lie within the count and page 3 is
// the first past it. The tests below pick the page they ask for by that.
PdfAnswerHeader drawnHeader() { return zkPdfAnswerFixtures::drawnHeader(2, 200, 100, 7); }

// Writes the high half of a byte before the low half and keeps leading zeros, so 0x0a becomes "0a"
// and the string is twice as long as the digest, ready to compare with published digests.
std::string hex(Sha256Digest const& d)
{
    static char const digits[] = "0123456789abcdef";
    std::string s;
    for (std::uint8_t b : d)
        s += std::string{digits[b >> 4], digits[b & 15]};
    return s;
}

}  // namespace

TEST(PdfWorkerAnswer, ASoundAnswerIsReadWithItsPage)
{
    PdfAnswer answer;
    ASSERT_TRUE(readPdfAnswer(answerOf(drawnHeader(), "%PDF-1.5 page"), 1, answer));
    EXPECT_EQ(answer.header.pageCount, 2u);
    EXPECT_EQ(std::string(answer.drawn.begin(), answer.drawn.end()), "%PDF-1.5 page");
    // A document that stays locked has no page to show, so the page status is none and no drawn
    // bytes follow the header, though page 1 was asked for.
    PdfAnswerHeader locked = emptyPdfAnswer();
    locked.document = kPdfDocumentLocked;
    locked.page = kPdfPageAnswerNone;
    locked.unlocked = 0;
    EXPECT_TRUE(readPdfAnswer(answerOf(locked, ""), 1, answer));
    PdfAnswerHeader past = drawnHeader();
    past.page = kPdfPageAnswerNone;
    // The first and third numbers of the box are its sides and the second and fourth its bottom
    // and top. A drawn page needs some width and height, but an answer without a page may leave
    // them out.
    past.cropBox[2] = past.cropBox[3] = 0;
    EXPECT_TRUE(readPdfAnswer(answerOf(past, ""), 3, answer)) << "no page past the count";
}

// Each way an answer can be nonsense, from a sound one changed in one place.
TEST(PdfWorkerAnswer, NonsenseIsRefused)
{
    // A row gives asked only when the page number matters to it; the others ask for page 1. The
    // changes capture nothing, which lets them be plain function pointers.
    struct Case {
        char const* what;
        void (*change)(PdfAnswerHeader&);
        std::string drawn;
        int asked = 1;
    } const cases[] = {
        {"another magic", [](PdfAnswerHeader& h) { h.magic[0] = 'Z'; }, "%PDF-1.5"},
        {"an unknown document status", [](PdfAnswerHeader& h) { h.document = 9; }, "%PDF-1.5"},
        {"an unknown page status", [](PdfAnswerHeader& h) { h.page = 4; }, "%PDF-1.5"},
        {"a fact of 2", [](PdfAnswerHeader& h) { h.copying = 2; }, "%PDF-1.5"},
        {"a version of 10", [](PdfAnswerHeader& h) { h.minor = 10; }, "%PDF-1.5"},
        {"a box that is not finite", [](PdfAnswerHeader& h) { h.cropBox[1] = 1.0 / 0.0; }, "%PDF-1.5"},
        {"a box past any page", [](PdfAnswerHeader& h) { h.cropBox[2] = 1e9; }, "%PDF-1.5"},
        {"a drawn page of no width", [](PdfAnswerHeader& h) { h.cropBox[2] = h.cropBox[0]; }, "%PDF-1.5"},
        {"a drawn page of no height", [](PdfAnswerHeader& h) { h.cropBox[1] = h.cropBox[3]; }, "%PDF-1.5"},
        {"pages past counting", [](PdfAnswerHeader& h) { h.pageCount = 1u << 30; }, "%PDF-1.5"},
        {"a drawn page without its PDF", [](PdfAnswerHeader&) {}, ""},
        {"a drawn page that is no PDF", [](PdfAnswerHeader&) {}, "<html>"},
        {"a damaged page with a PDF", [](PdfAnswerHeader& h) { h.page = kPdfPageDamaged; }, "%PDF-1.5"},
        {"a damaged document with pages", [](PdfAnswerHeader& h) { h.document = kPdfDocumentDamaged; }, ""},
        {"no page for one within the count", [](PdfAnswerHeader& h) { h.page = kPdfPageAnswerNone; }, ""},
        {"no page for the last one counted", [](PdfAnswerHeader& h) { h.page = kPdfPageAnswerNone; }, "", 2},
        {"a drawn page past the count", [](PdfAnswerHeader&) {}, "%PDF-1.5", 3},
        {"a damaged page past the count", [](PdfAnswerHeader& h) { h.page = kPdfPageDamaged; }, "", 3},
        {"a drawn page of an empty document", [](PdfAnswerHeader& h) { h.pageCount = 0; }, "%PDF-1.5"},
        {"a drawn page 0", [](PdfAnswerHeader&) {}, "%PDF-1.5", 0},
    };
    // Each row starts from a fresh sound header, so changes don't pile up and a refusal comes from
    // that row alone.
    for (Case const& c : cases) {
        PdfAnswerHeader h = drawnHeader();
        c.change(h);
        PdfAnswer answer;
        EXPECT_FALSE(readPdfAnswer(answerOf(h, c.drawn), c.asked, answer)) << c.what;
    }
    // The length has to match exactly: one byte too few and one too many are both refused, and so
    // are ten bytes that can't hold a header.
    PdfAnswer answer;
    Bytes sound = answerOf(drawnHeader(), "%PDF-1.5");
    EXPECT_FALSE(readPdfAnswer(Bytes(sound.begin(), sound.end() - 1), 1, answer)) << "cut short";
    sound.push_back('x');
    EXPECT_FALSE(readPdfAnswer(std::move(sound), 1, answer)) << "longer than it says";
    EXPECT_FALSE(readPdfAnswer(Bytes(10, 0), 1, answer)) << "shorter than a header";
}

TEST(PdfWorkerAnswer, KeptAnswersGoByTheBytesSha256)
{
    // Null with length 0 is the empty message, whose digest comes from the padding alone.
    EXPECT_EQ(hex(sha256(nullptr, 0)), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    std::string const abc = "abc";
    EXPECT_EQ(hex(sha256(reinterpret_cast<std::uint8_t const*>(abc.data()), abc.size())),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The padding adds one marker byte and an eight-byte length: 56 + 1 + 8 = 65, one more than a
    // block of 64 holds, so a second block is needed.
    std::string const two = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";  // 56 bytes: two blocks of padding
    EXPECT_EQ(hex(sha256(reinterpret_cast<std::uint8_t const*>(two.data()), two.size())),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes are exactly 15625 blocks of 64, so the padding falls in a block of its own
    // after a long run of full ones.
    std::string const million(1000000, 'a');
    EXPECT_EQ(hex(sha256(reinterpret_cast<std::uint8_t const*>(million.data()), million.size())),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// The README names each of the worker's limits as the code sets it.
TEST(PdfWorkerAnswer, TheReadmeGivesTheWorkersLimits)
{
    // If the README can't be opened the string stays empty, and the searches below fail rather
    // than pass unnoticed.
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/README.md");
    std::string const readme(std::istreambuf_iterator<char>(in), {});
    // The phrases are built from the constants, so changing a limit in the code fails here until
    // the README says the same. Shifting by 30 or 20 turns bytes into whole GiB or MiB.
    for (std::string const& said :
         {std::to_string(kPdfWorkerAddressSpace >> 30) + " GiB of address space",
          std::to_string(kPdfWorkerCpuSeconds) + " s of processor time",
          "stood still for " + std::to_string(kPdfWorkerStallSeconds) + " s",
          std::to_string(kPdfWorkerWallSeconds) + " s after it started",
          std::to_string(kPdfWorkerAnswerBytes >> 20) + " MiB", std::to_string(kPdfAnswersKeptBytes >> 20) + " MiB"})
        EXPECT_NE(readme.find(said), std::string::npos) << said;
}
