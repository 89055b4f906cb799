/*
 * Checks when the module that reads and protects PDF files is mapped into the process, and what
 * callers learn when it cannot be loaded. The fixture's cases run their bodies in child processes,
 * because mapped libraries and the chosen module path belong to the whole process. The last case
 * runs in the test process itself. Each case starts from a page written by smallPdf.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_pdfdoc.h>
#include <zkplatform/quartz_status.h>
#include "../../zkProcessNames.h"

using namespace zkplatform;
using zkProcessNames::libraryMapped;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A one-page document; status receives what closing it answered.
Bytes smallPdf(PdfDocumentInfo const& info, int& status) {
  Bytes bytes;
  auto canvas = PdfCanvas::createForSink([&bytes](std::uint8_t const* p, std::size_t n) { bytes.assign(p, p + n); },
                                         {0, 0, 50, 40}, info);
  if (!canvas) {
    status = -1;
    return bytes;
  }
  canvas->beginPage();
  canvas->setFillColor(DrawColor::rgba(0.2f, 0.4f, 0.6f, 1.0f));
  canvas->fillRect({5, 5, 20, 20});
  status = canvas->close();
  return bytes;
}

// Each case runs in a fresh process of its own, where the module has not been loaded yet.
class QuartzPdfAccess : public ::testing::Test {
 protected:
  // With "threadsafe" the child executes the test binary anew instead of going on from a fork, so
  // libraries that an earlier test mapped into the parent are not there.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}  // namespace

TEST_F(QuartzPdfAccess, WritingAPdfLeavesTheReadingLibrariesUnmappedUntilOneIsRead) {
  // A failed expectation inside the child would not reach the parent, so the checks are folded
  // into the exit code. The mapping has to be sampled between writing and reading.
  EXPECT_EXIT(
      {
        int status = 0;
        Bytes const bytes = smallPdf({}, status);
        bool const beforeReading = libraryMapped("libpoppler") || libraryMapped("libqpdf") || libraryMapped("zkpdfaccess");
        auto document = PdfDocument::createFromData(bytes.data(), bytes.size());
        bool const read = document && document->pageCount() == 1 && libraryMapped("libpoppler") && libraryMapped("zkpdfaccess");
        std::exit(status == kDrawOK && !beforeReading && read ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(QuartzPdfAccess, WithoutItsModuleNothingIsReadOrEncryptedAndTheReasonIsGiven) {
  // The path must be set before the first use: the protected page tries the module, and the later
  // call with another path is then refused. The last argument is matched against the child's
  // stderr, so the reason must be printed as well as returned.
  EXPECT_EXIT(
      {
        bool const chosen = setPdfAccessModulePath("/nonexistent/zkpdfaccess.so");
        int plainStatus = 0;
        Bytes const plain = smallPdf({}, plainStatus);
        PdfDocumentInfo locked;
        locked.ownerPassword = "owner";
        int lockedStatus = 0;
        smallPdf(locked, lockedStatus);
        bool const ok = chosen && plainStatus == kDrawOK && !plain.empty() && lockedStatus == kDrawEncryptError &&
                        !PdfDocument::createFromData(plain.data(), plain.size()) &&
                        pdfAccessError().find("/nonexistent/zkpdfaccess.so") != std::string::npos &&
                        !setPdfAccessModulePath("/elsewhere/zkpdfaccess.so");
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "zkGRAPH: PDF files cannot be read or protected: /nonexistent/zkpdfaccess.so");
}

TEST(QuartzPdfAccessLoaded, NoErrorIsReportedOnceTheModuleServes) {
  int status = 0;
  Bytes const bytes = smallPdf({}, status);
  ASSERT_EQ(status, kDrawOK);
  // Reading comes first, so that the empty error below speaks of a module that was used and not of
  // one never asked for.
  EXPECT_TRUE(PdfDocument::createFromData(bytes.data(), bytes.size()));
  EXPECT_EQ(pdfAccessError(), "");
}
