/*
 * Draws pages on a PdfCanvas that writes to a byte vector or a file, then judges the result from
 * outside with pdfinfo and qpdf, or by opening it as a PdfDocument and probing pixels of its pages
 * on a bitmap. The bytes are read after the canvas has been closed or destroyed, since that is
 * when the document is finished. PDFs put together by hand, or kept as test data, supply the
 * damaged pages. Coordinates have their origin at the bottom left with y going up, so a probe at a
 * large y looks near the top of the page.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_recording.h>
#include <zkplatform/quartz_status.h>

#include "../../host/hostile/zkPdfPictureFixtures.h"
#include "../../zkPdfDocumentOfFile.h"
#include "quartz_test_support.h"

using namespace zkplatform;
using namespace zkquartztest;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A canvas whose finished document lands in bytes.
std::unique_ptr<PdfCanvas> sinkCanvas(Bytes& bytes, DrawRect const& box, PdfDocumentInfo const& info = {}) {
  // The sink keeps a reference to bytes, so the vector must outlive the canvas. It replaces the
  // contents instead of appending, so a vector used again holds one document.
  return PdfCanvas::createForSink([&bytes](std::uint8_t const* p, std::size_t n) { bytes.assign(p, p + n); }, box,
                                  info);
}

// One 200 x 100 page: left half red, right half blue, a transparent strip at the top.
Bytes twoColourPdf(PdfDocumentInfo const& info = {}) {
  Bytes bytes;
  auto canvas = sinkCanvas(bytes, {0, 0, 200, 100}, info);
  canvas->beginPage();
  canvas->setFillRGBA(1, 0, 0, 1);
  // Both fills end at y = 80 and leave 80 to 100 unpainted. Probes in that strip tell an upright
  // page from one turned upside down, where the gap would be at the bottom.
  canvas->fillRect({0, 0, 100, 80});
  canvas->setFillRGBA(0, 0, 1, 1);
  canvas->fillRect({100, 0, 100, 80});
  EXPECT_EQ(canvas->close(), kDrawOK);
  return bytes;
}

TEST(QuartzPdf, CreationRefusesBadArguments) {
  // The four refusals are, in order, a missing sink, a box of no width, a file in a folder that is
  // not there, and an empty path. Each gives a null canvas, so callers must test the pointer
  // before drawing.
  Bytes bytes;
  EXPECT_FALSE(PdfCanvas::createForSink(nullptr, {0, 0, 10, 10}, {}));
  EXPECT_FALSE(sinkCanvas(bytes, {0, 0, 0, 10}));
  EXPECT_FALSE(PdfCanvas::createForFile(tempPath("missing-folder") + "/x.pdf", {0, 0, 10, 10}, {}));
  EXPECT_FALSE(PdfCanvas::createForFile("", {0, 0, 10, 10}, {}));
}

TEST(QuartzPdf, DocumentInformationReadsBackWithPdfinfo) {
  PdfDocumentInfo info;
  info.title = "Quarterly sales \xE2\x80\xA6";  // ends in an ellipsis
  info.author = "Anna M\xC3\xBCller";
  info.creator = "zkGRAPH";
  info.subject = "Bars";
  info.keywords = "sales, 2026";
  std::string const path = writeTemp(twoColourPdf(info), "info.pdf");
  std::string const out = runCommand("pdfinfo -enc UTF-8 '" + path + "'");
  // The padding and the closing newline pin the whole value, so text added to a field would fail
  // too. The page size is left open at its end because pdfinfo can put a paper name after it.
  struct Field {
    char const* line;
  } const fields[] = {{"Title:           Quarterly sales \xE2\x80\xA6\n"}, {"Author:          Anna M\xC3\xBCller\n"},
                      {"Creator:         zkGRAPH\n"},                      {"Subject:         Bars\n"},
                      {"Keywords:        sales, 2026\n"},                  {"Pages:           1\n"},
                      {"Encrypted:       no\n"},                           {"Page size:       200 x 100 pts"}};
  for (Field const& f : fields) EXPECT_NE(out.find(f.line), std::string::npos) << f.line << "in\n" << out;
  std::remove(path.c_str());
}

// Malformed sequences become U+FFFD. So do noncharacters, for which the library refuses the
// whole document; their neighbours that are characters are written as they are.
TEST(QuartzPdf, MalformedTextAndNoncharactersInTheInformationAreReplacedNotFatal) {
  PdfDocumentInfo info;
  // FF can start no sequence, and C3 announces a second byte but is followed by a space. Each
  // becomes one U+FFFD of its own and the space survives, which gives two replacements before "
  // text".
  info.title = "Bad \xFF\xC3 text";
  info.author = "Fine";
  // The subject holds both ends of the range FDD0 to FDEF and the last code points of planes 0, 1
  // and 16. The keywords hold the characters just outside those, so a range check that is off by
  // one fails on one side or the other.
  info.subject = "a\uFDD0b\uFDEFc\uFFFEd\uFFFFe\U0001FFFEf\U0010FFFFg";
  info.keywords = "\uFDCF\uFDF0\uFFFD\uFFFC\U0001FFFD";
  std::string const path = writeTemp(twoColourPdf(info), "badinfo.pdf");
  std::string const out = runCommand("pdfinfo -enc UTF-8 '" + path + "'");
  for (char const* line : {"Title:           Bad \xEF\xBF\xBD\xEF\xBF\xBD text\n", "Author:          Fine\n",
                           "Subject:         a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFDg\n",
                           "Keywords:        \uFDCF\uFDF0\uFFFD\uFFFC\U0001FFFD\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "in\n" << out;
  std::remove(path.c_str());
}

TEST(QuartzPdf, EmptyInformationIsLeftOut) {
  std::string const path = writeTemp(twoColourPdf(), "noinfo.pdf");
  std::string const out = runCommand("pdfinfo '" + path + "'");
  // The labels themselves must be missing: an entry written with an empty value could still make
  // pdfinfo print its label.
  EXPECT_EQ(out.find("Title:"), std::string::npos);
  EXPECT_EQ(out.find("Author:"), std::string::npos);
  std::remove(path.c_str());
}

// One row of settings together with what they should give. An empty owner or user means that no
// such password is set, and print and copy serve both as the permissions asked for and as the
// answers expected.
struct EncryptionCase {
  char const* name;
  std::string owner, user;
  int keyLength;
  bool print, copy;
  char const* revision;  // as qpdf --show-encryption reports it
};

TEST(QuartzPdf, PasswordsAndPermissionsEncryptTheDocument) {
  // The revision follows the key length: 40 bits give 2, 128 give 3 and 256 give 6. The fourth row
  // sets no password at all, so the withheld printing permission by itself has to bring about
  // encryption.
  std::vector<EncryptionCase> const cases = {
      {"40-bit, no printing", "owner", "", 40, false, true, "R = 2"},
      {"128-bit, no copying", "owner", "", 128, true, false, "R = 3"},
      {"256-bit, nothing allowed", "owner", "", 256, false, false, "R = 6"},
      {"permission alone encrypts", "", "", 40, false, true, "R = 2"},
      {"user password", "owner", "secret", 128, true, true, "R = 3"},
  };
  for (EncryptionCase const& c : cases) {
    SCOPED_TRACE(c.name);
    PdfDocumentInfo info;
    info.title = "Locked";
    info.ownerPassword = c.owner;
    info.userPassword = c.user;
    info.encryptionKeyLength = c.keyLength;
    info.allowsPrinting = c.print;
    info.allowsCopying = c.copy;
    Bytes const bytes = twoColourPdf(info);
    std::string const path = writeTemp(bytes, "enc.pdf");
    // A document with a user password cannot be opened by qpdf without it. Where there is none,
    // the empty password opens the file and the option is left out.
    std::string const password = c.user.empty() ? "" : " --password='" + c.user + "'";
    int status = -1;
    std::string const shown = runCommand("qpdf --show-encryption" + password + " '" + path + "'", &status);
    EXPECT_NE(shown.find(c.revision), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::string("print low resolution: ") + (c.print ? "allowed" : "not allowed")),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find(std::string("extract for any purpose: ") + (c.copy ? "allowed" : "not allowed")),
              std::string::npos)
        << shown;
    // Showing the encryption reads little of the file, so a separate check goes through its
    // structure. Its output is thrown away and the exit status decides.
    runCommand("qpdf --check" + password + " '" + path + "' >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);

    auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->isEncrypted());
    // The document is opened here without a password, so one with a user password stays locked. It
    // then reports no pages and no permissions, whatever was granted: the last row allows printing
    // and copying, yet both answers must be false.
    bool const locked = !c.user.empty();
    EXPECT_EQ(document->isUnlocked(), !locked);
    EXPECT_EQ(document->allowsPrinting(), c.print && !locked);
    EXPECT_EQ(document->allowsCopying(), c.copy && !locked);
    EXPECT_EQ(document->pageCount(), locked ? 0 : 1);
    std::remove(path.c_str());
  }
}

TEST(QuartzPdf, OwnerPasswordIsNotNeededToReadButIsNeededToLiftRestrictions) {
  PdfDocumentInfo info;
  info.allowsPrinting = false;  // no owner password given: the empty one must not unlock
  std::string const path = writeTemp(twoColourPdf(info), "owner.pdf");
  int status = -1;
  std::string const shown = runCommand("qpdf --show-encryption '" + path + "'", &status);
  // qpdf is given no password and so tries the empty one. Had the owner password been left empty
  // as well, the empty one would count as the owner's and the ban on printing would bind nobody.
  EXPECT_NE(shown.find("Supplied password is user password"), std::string::npos) << shown;
  std::remove(path.c_str());
}

TEST(QuartzPdf, PlainDocumentReadsBack) {
  Bytes const bytes = twoColourPdf();
  auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
  ASSERT_TRUE(document);
  EXPECT_EQ(document->pageCount(), 1);
  EXPECT_FALSE(document->isEncrypted());
  EXPECT_TRUE(document->isUnlocked());
  EXPECT_TRUE(document->allowsCopying());
  EXPECT_TRUE(document->allowsPrinting());
  EXPECT_EQ(document->majorVersion(), 1);
  // The major version is exact but the minor one is a lower bound, so a writer that moves on to a
  // later 1.x does not break the test.
  EXPECT_GE(document->minorVersion(), 4);
  DrawRect const box = document->mediaBox(1);
  EXPECT_DOUBLE_EQ(box.width, 200);
  EXPECT_DOUBLE_EQ(box.height, 100);
  // Pages are numbered from 1, so 0 and 2 lie on either side of the single page. Both give an
  // empty box, not an error or the nearest page's box.
  EXPECT_TRUE(document->mediaBox(2).isEmpty());
  EXPECT_TRUE(document->mediaBox(0).isEmpty());
}

TEST(QuartzPdf, BadPdfDataGivesNoDocument) {
  // The last row cuts a good document after 60 bytes, which keeps the header but loses the
  // cross-reference table and the trailer at the end.
  Bytes const good = twoColourPdf();
  std::string const text = "this is not a PDF at all";
  struct Case {
    char const* name;
    Bytes data;
  } const cases[] = {
      {"empty", {}},
      {"text", Bytes(text.begin(), text.end())},
      {"header only", Bytes({'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n'})},
      {"first 60 bytes", Bytes(good.begin(), good.begin() + 60)},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(PdfDocument::createFromData(c.data.data(), c.data.size()));
  }
  // The empty row above passes a size of zero. This call passes a null pointer with a size that is
  // not zero, which must be refused before anything is read through it.
  EXPECT_FALSE(PdfDocument::createFromData(nullptr, 10));
}

TEST(QuartzPdf, PageRendersBackIntoABitmap) {
  Bytes const bytes = twoColourPdf();
  auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
  ASSERT_TRUE(document);
  struct Case {
    char const* name;
    bool scaled;  // into a half-size rect, or in the page's own coordinates
    int w, h;
    // Each probe is a pixel's x and y with the colour expected there.
    std::vector<std::pair<std::pair<int, int>, Rgba>> probes;
  };
  // The second row halves the page, and its probes are those of the first halved: (50, 40) becomes
  // (25, 20), and (50, 90) in the unpainted strip becomes (25, 45).
  std::vector<Case> const cases = {
      {"own coordinates", false, 200, 100, {{{50, 40}, kRed}, {{150, 40}, kBlue}, {{50, 90}, kClear}}},
      {"scaled into a rect", true, 100, 50, {{{25, 20}, kRed}, {{75, 20}, kBlue}, {{25, 45}, kClear}}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = makeCanvas(c.w, c.h);
    if (c.scaled)
      canvas->drawPdfPageInRect(*document, 1, {0, 0, static_cast<double>(c.w), static_cast<double>(c.h)});
    else
      canvas->drawPdfPage(*document, 1);
    for (auto const& [at, colour] : c.probes)
      EXPECT_TRUE(near(pixelAt(*canvas, at.first, at.second), colour, 2)) << at.first << ", " << at.second;
  }
  auto canvas = makeCanvas(10, 10);
  canvas->drawPdfPage(*document, 2);  // no such page: nothing drawn
  EXPECT_TRUE(near(pixelAt(*canvas, 5, 5), kClear, 0));
}

TEST(QuartzPdf, VectorContentSurvivesTheRoundTrip) {
  // Gradient, pattern and image drawn into a PDF come back at the right places.
  Bytes bytes;
  {
    // The canvas lives in this block, so it is closed and gone before bytes is read below.
    auto canvas = sinkCanvas(bytes, {0, 0, 100, 100}, {});
    canvas->beginPage();
    DrawColorSpace const rgb = rgbSpace();
    float const components[] = {1, 0, 0, 1, 0, 0, 1, 1};
    float const locations[] = {0, 1};
    auto gradient = DrawGradient::create(&rgb, components, locations, 2);
    canvas->saveState();
    // The gradient runs along x and has no bounds in y, and it extends beyond both ends. The clip
    // alone keeps it to the lowest 20 points, and the clear probe at (50, 30) would catch it
    // spilling over. Restoring the state afterwards lifts the clip for the pattern and the image.
    canvas->clipToRect({0, 0, 100, 20});
    canvas->drawLinearGradient(*gradient, {0, 0}, {100, 0}, {true, true});
    canvas->restoreState();
    // The cell is 10 wide and painted on its left half, so inside the strip x = 2 and x = 12 are
    // green while x = 7 stays clear. A wrong step or a solid fill fails one of the three.
    auto pattern = DrawPattern::createColored({0, 0, 10, 10}, {}, 10, 10, [](DrawCanvas& cell) {
      cell.setFillRGBA(0, 1, 0, 1);
      cell.fillRect({0, 0, 5, 10});
    });
    float const alpha[] = {1};
    canvas->setFillPattern(*pattern, alpha);
    canvas->fillRect({0, 40, 100, 20});
    std::vector<std::uint8_t> const px = {255, 0, 0, 255, 0, 0, 255, 255};  // red above blue
    // The image is one pixel wide and two high, with rows of 4 bytes given from the top. Placed at
    // y 70 to 90, its red row covers 80 to 90 and its blue row 70 to 80, and the probes at y = 85
    // and y = 75 sit in the middle of each.
    auto image = DrawImage::createFromRGBA(px.data(), 1, 2, 4, &rgb, false);
    canvas->drawImage(*image, {80, 70, 20, 20});
    EXPECT_EQ(canvas->close(), kDrawOK);
  }
  auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
  ASSERT_TRUE(document);
  auto bitmap = makeCanvas(100, 100);
  bitmap->drawPdfPage(*document, 1);
  struct Probe {
    int x, y;
    Rgba expected;
    // The gradient's probes need more room than the flat colours: at x = 2 the colour has already
    // gone about 2.5 percent of the way to blue, some 6 steps of 255, hence 12.
    int tolerance;
  } const probes[] = {{2, 10, kRed, 12},  {97, 10, kBlue, 12}, {2, 50, kGreen, 2}, {7, 50, kClear, 2},
                      {12, 50, kGreen, 2}, {85, 85, kRed, 2},   {85, 75, kBlue, 2}, {50, 30, kClear, 0}};
  for (Probe const& p : probes)
    EXPECT_TRUE(near(pixelAt(*bitmap, p.x, p.y), p.expected, p.tolerance)) << p.x << ", " << p.y;
}

TEST(QuartzPdf, PdfPageDrawnIntoAnotherPdf) {
  Bytes const inner = twoColourPdf();
  auto innerDocument = PdfDocument::createFromData(inner.data(), inner.size());
  ASSERT_TRUE(innerDocument);
  Bytes outer;
  {
    auto canvas = sinkCanvas(outer, {0, 0, 100, 100}, {});
    canvas->beginPage();
    // The 200 x 100 page shrinks to half, so its point (50, 40) lands at (25, 20 + 50) = (25, 70),
    // and its unpainted strip lands at y 90 to 100. The probe at (25, 25) checks that nothing
    // falls below the rectangle.
    canvas->drawPdfPageInRect(*innerDocument, 1, {0, 50, 100, 50});  // the upper half
    EXPECT_EQ(canvas->close(), kDrawOK);
  }
  auto document = PdfDocument::createFromData(outer.data(), outer.size());
  ASSERT_TRUE(document);
  auto bitmap = makeCanvas(100, 100);
  bitmap->drawPdfPage(*document, 1);
  struct Probe {
    int x, y;
    Rgba expected;
  } const probes[] = {{25, 70, kRed}, {75, 70, kBlue}, {25, 95, kClear}, {25, 25, kClear}};
  for (Probe const& p : probes)
    EXPECT_TRUE(near(pixelAt(*bitmap, p.x, p.y), p.expected, 2)) << p.x << ", " << p.y;
}

TEST(QuartzPdf, AnImageDrawnManyTimesIsEmbeddedOnce) {
  // Noise does not compress, so every embedded copy would show in the size.
  std::vector<std::uint8_t> noise(64 * 64 * 4);
  std::uint32_t seed = 12345;
  // The top byte of the generator's state is used because the low bits of such a generator repeat
  // after short periods and would compress. Each fourth byte is alpha and stays 255, so the image
  // is opaque.
  for (std::size_t i = 0; i < noise.size(); ++i) {
    seed = seed * 1103515245u + 12345u;
    noise[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(seed >> 24);
  }
  DrawColorSpace const rgb = rgbSpace();
  auto image = DrawImage::createFromRGBA(noise.data(), 64, 64, 256, &rgb, false);
  ASSERT_TRUE(image);
  auto pdfSize = [&image](int draws) {
    Bytes bytes;
    auto canvas = sinkCanvas(bytes, {0, 0, 400, 400}, {});
    canvas->beginPage();
    // Six columns 64 apart and rows 40 apart keep 40 draws on the page: the last column ends at
    // 384 and the last row at 240 + 64 = 304, both below 400. The rows overlap, which does not
    // matter because only the size is measured.
    for (int i = 0; i < draws; ++i) canvas->drawImage(*image, {static_cast<double>(i % 6) * 64, (i / 6) * 40.0, 64, 64});
    canvas->close();
    return bytes.size();
  };
  std::size_t const once = pdfSize(1);
  // The raw colours take 64 x 64 x 3 = 12288 bytes, and the bound is half of that. Without it, a
  // document that dropped the image would pass the comparison below.
  EXPECT_GT(once, 64u * 64u * 3u / 2u);  // the pixels really are in there
  // Forty embedded copies would come to nearly forty times the size. The extra half leaves room
  // for the drawing commands of the other 39 uses.
  EXPECT_LT(pdfSize(40), once + once / 2);
}

TEST(QuartzPdf, PagesHaveTheirOwnMediaBoxesAndStartFresh) {
  Bytes bytes;
  auto canvas = sinkCanvas(bytes, {0, 0, 100, 100}, {});
  canvas->fillRect({0, 0, 10, 10});  // before any page: ignored
  canvas->beginPage();
  canvas->setFillRGBA(1, 0, 0, 1);
  // Carried over to the next page, this shift would put the later fill at x = 50, just outside a
  // page 50 wide, and the colour above would turn it red. The black pixel at (5, 5) rules out
  // both.
  canvas->translate(50, 0);
  canvas->endPage();
  DrawRect const second{0, 0, 50, 80};
  canvas->beginPage(&second);
  canvas->fillRect({0, 0, 10, 10});  // default black, untranslated
  EXPECT_EQ(canvas->close(), kDrawOK);
  // Closing twice is an error that is reported, so the answer of the first call is the one that
  // tells whether the document was written.
  EXPECT_EQ(canvas->close(), kDrawStateError);
  auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
  ASSERT_TRUE(document);
  EXPECT_EQ(document->pageCount(), 2);
  EXPECT_DOUBLE_EQ(document->mediaBox(2).width, 50);
  EXPECT_DOUBLE_EQ(document->mediaBox(2).height, 80);
  auto bitmap = makeCanvas(50, 80);
  bitmap->drawPdfPage(*document, 2);
  EXPECT_TRUE(near(pixelAt(*bitmap, 5, 5), kBlack, 2));
  // The fill made before any page would show at (5, 5) if it had been held back and put on the
  // first page.
  auto first = makeCanvas(100, 100);
  first->drawPdfPage(*document, 1);
  EXPECT_TRUE(near(pixelAt(*first, 5, 5), kClear, 0));
}

// Two 20 x 20 pages, each filled black; the second also shows text in a Type 3 font whose glyph
// shows that font again, which no page may draw.
Bytes pagesWithARecursiveGlyphOnTheSecond() {
  // The references count the objects by their place in this list, starting at 1. The font is the
  // seventh and its glyph the eighth, and the font's own resources name object 7 again, which
  // closes the loop. Inserting an object means renumbering the references after it.
  std::string const pdf = zkPdfPictureFixtures::pdfOf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 20 20] /Contents 4 0 R >>",
      zkPdfPictureFixtures::streamObject("", "0 0 20 20 re f"),
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 20 20] /Resources << /Font << /F 7 0 R >> >> /Contents 6 0 R >>",
      zkPdfPictureFixtures::streamObject("", "0 0 20 20 re f BT /F 10 Tf 2 2 Td (A) Tj ET"),
      zkPdfPictureFixtures::type3Font("8 0 R", "<< /Font << /F 7 0 R >> >>"),
      zkPdfPictureFixtures::streamObject("", "1000 0 0 0 1000 1000 d1 BT /F 1000 Tf 0 0 Td (A) Tj ET"),
  });
  return Bytes(pdf.begin(), pdf.end());
}

// Only the first page is read when a document is opened; another is read when it is first
// drawn, and one that may not be drawn is left out, while the first is still drawn.
TEST(QuartzPdf, APageOtherThanTheFirstIsReadWhenItIsFirstDrawn) {
  Bytes const bytes = pagesWithARecursiveGlyphOnTheSecond();
  auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
  ASSERT_TRUE(document);
  EXPECT_EQ(document->pageCount(), 2);
  for (int round = 0; round < 2; ++round) {  // the second page's verdict is kept
    auto second = makeCanvas(20, 20);
    EXPECT_EQ(second->drawPdfPage(*document, 2), kDrawPageDamaged) << round;
    // The black fill comes before the text in the page's content, yet the pixel is clear: a
    // refused page leaves nothing behind, not even the part ahead of its fault.
    EXPECT_TRUE(near(pixelAt(*second, 10, 10), kClear, 0)) << round;
  }
  auto first = makeCanvas(20, 20);
  EXPECT_EQ(first->drawPdfPage(*document, 1), kDrawOK);
  EXPECT_TRUE(near(pixelAt(*first, 10, 10), kBlack, 2));
}

// A 200 x 100 page filled black, then the content given.
Bytes blackPageThen(std::string const& content) {
  // The fill comes before the content under test, so each page has something drawable ahead of a
  // possible fault.
  std::string const pdf = zkPdfPictureFixtures::pdfOf(
      zkPdfPictureFixtures::onePage("<< >>", zkPdfPictureFixtures::streamObject("", "0 0 200 100 re f " + content)));
  return Bytes(pdf.begin(), pdf.end());
}

// A page that the library refuses partway (a dash of a negative length, or of lengths all zero,
// ends its drawing) is damaged on every canvas and either way of placing it: the canvas says so
// instead of answering as if the page had been drawn. Pages that draw, and calls with nothing
// to draw, answer kDrawOK.
TEST(QuartzPdf, APageThatCannotBeDrawnWholeIsReportedAsDamaged) {
  struct Case {
    char const* what;
    std::string content;
    int status;
  };
  // The rows differ mainly in the dash array, so a changed status can be put down to it. The
  // stroke is needed as well, since a dash takes effect when a line is drawn with it.
  std::vector<Case> const cases = {
      {"sound", "[2 1] 0 d 0 0 m 200 100 l S", kDrawOK},
      {"negative dash", "[-1 2] 0 d 10 w 0 0 m 200 100 l S", kDrawPageDamaged},
      {"dash of zeros", "[0 0] 0 d 10 w 0 0 m 200 100 l S", kDrawPageDamaged},
  };
  for (Case const& c : cases) {
    Bytes const bytes = blackPageThen(c.content);
    auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
    ASSERT_TRUE(document) << c.what;
    // Each way of drawing gets a canvas of its own, so a surface left in an error state by one
    // damaged page cannot colour the next answer.
    auto bitmap = makeCanvas(200, 100);
    EXPECT_EQ(bitmap->drawPdfPage(*document, 1), c.status) << c.what;
    auto inRect = makeCanvas(200, 100);
    EXPECT_EQ(inRect->drawPdfPageInRect(*document, 1, {0, 0, 100, 50}), c.status) << c.what;
    auto recording = RecordingCanvas::create(200, 100);
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->drawPdfPageInRect(*document, 1, {0, 0, 200, 100}), c.status) << c.what;
    Bytes written;
    auto pdf = sinkCanvas(written, {0, 0, 200, 100});
    ASSERT_TRUE(pdf);
    pdf->beginPage();
    EXPECT_EQ(pdf->drawPdfPage(*document, 1), c.status) << c.what;
    // Pixels and the answer of close are checked for the sound page alone. For a damaged one this
    // test fixes the status and leaves open what has reached the canvas by then.
    if (c.status == kDrawOK) {
      EXPECT_TRUE(near(pixelAt(*bitmap, 150, 20), kBlack, 2)) << c.what;
      EXPECT_EQ(pdf->close(), kDrawOK) << c.what;
    }
    EXPECT_EQ(bitmap->drawPdfPage(*document, 2), kDrawOK) << c.what;  // no such page: nothing to draw
  }
}

TEST(QuartzPdf, FileCanvasWritesWhenClosedOrDestroyed) {
  std::string const path = tempPath("file.pdf");
  {
    PdfDocumentInfo info;
    info.title = "On disk";
    // Nothing closes this canvas: leaving the block destroys it, and that has to write the file.
    // Without the block the file would be read below while the canvas was still open.
    auto canvas = PdfCanvas::createForFile(path, {0, 0, 30, 30}, info);
    ASSERT_TRUE(canvas);
    canvas->beginPage();
    canvas->fillRect({0, 0, 30, 30});
  }
  auto document = zkPdfDocumentOfFile(path);
  ASSERT_TRUE(document);
  EXPECT_EQ(document->pageCount(), 1);
  EXPECT_NE(runCommand("pdfinfo '" + path + "'").find("On disk"), std::string::npos);
  std::remove(path.c_str());
}

// A Type 3 glyph of a damaged content stream, drawn into a page's PDF and then into a bitmap:
// the glyph's failure leaves the bitmap's surface in an error state, without pixels to hand
// back. The canvas hands back its buffer as it was instead of reading the missing pixels.
TEST(QuartzPdf, ABitmapLeftInAnErrorStateByAPictureHandsBackItsBuffer) {
  std::ifstream in(std::string(ZK_TEST_DATA) + "/type3-damaged-glyph.pdf", std::ios::binary);
  Bytes const picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A missing or unreadable file would give an empty vector, so this stops the test with a plain
  // cause before the document is opened.
  ASSERT_FALSE(picture.empty());
  auto document = PdfDocument::createFromData(picture.data(), picture.size());
  ASSERT_TRUE(document);
  Bytes page;
  {
    // The picture goes through a PDF canvas first and the bitmap follows with the same document,
    // so the order of the two drawings is part of the case. What the PDF canvas answers is not
    // checked here.
    auto canvas = sinkCanvas(page, {0, 0, 300, 200});
    ASSERT_TRUE(canvas);
    canvas->beginPage();
    canvas->drawPdfPageInRect(*document, 1, {10, 10, 100, 80});
    canvas->close();
  }
  std::vector<std::uint8_t> pixels(48 * 48 * 4, 0x5a);
  auto space = DrawColorSpace::named(ColorSpaceName::GenericRGB);
  // The canvas draws into memory the test owns, 48 rows of 48 x 4 bytes, so pixels must stay alive
  // and must not be resized while bitmap is in use.
  auto bitmap = BitmapCanvas::create(pixels.data(), 48, 48, 48 * 4, &*space);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->drawPdfPageInRect(*document, 1, {0, 0, 48, 48}), kDrawPageDamaged);
  // The pointer is compared and not the contents: flush must return the caller's own buffer even
  // though the drawing before it failed.
  EXPECT_EQ(bitmap->flush(), pixels.data());
}

}  // namespace
