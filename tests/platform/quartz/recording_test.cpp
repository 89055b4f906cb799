/*
 * Checks that a recorded drawing replays to the same pixels by different routes. A canvas collects
 * fills and is finished into a recording, which is then rendered straight to a bitmap or written
 * as PDF, parsed and drawn again for comparison. Other cases cover the ground colour, recordings
 * made from raw pixels, lookup through a pointer to the PDF bytes, and refused sizes. Buffers hold
 * four bytes a pixel in tightly packed rows, alpha last.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_pdfdoc.h>
#include <zkplatform/quartz_recording.h>
#include <zkplatform/quartz_status.h>

#include "quartz_test_support.h"

namespace {

using zkplatform::DrawRecording;
using zkplatform::RecordingCanvas;

std::shared_ptr<DrawRecording> twoBars() {
  auto canvas = RecordingCanvas::create(64, 48);
  EXPECT_NE(canvas, nullptr);
  canvas->setFillRGBA(1, 0, 0, 1);
  canvas->fillRect({8, 0, 16, 40});  // y up: a bar from the bottom
  canvas->setFillRGBA(0, 0, 1, 0.5f);
  canvas->beginPath();
  canvas->moveTo(32, 0);
  canvas->lineTo(56, 0);
  canvas->lineTo(44, 30.5);
  canvas->closePath();
  canvas->fillPath(zkplatform::FillRule::NonZero);
  return canvas->finish();
}

std::vector<std::uint8_t> render(DrawRecording const& r, std::size_t w, std::size_t h, bool white) {
  // The 7s stand out: a pixel that render left unwritten would fail the checks for 0 or 255.
  std::vector<std::uint8_t> pixels(w * h * 4, 7);
  EXPECT_EQ(r.render(pixels.data(), w, h, w * 4, white), zkplatform::kDrawOK);
  return pixels;
}

TEST(DrawRecording, ReplayMatchesThePdfDocumentRenderedBack) {
  auto recording = twoBars();
  ASSERT_NE(recording, nullptr);
  std::vector<std::uint8_t> pdf;
  ASSERT_EQ(recording->writePdf({}, pdf), zkplatform::kDrawOK);
  auto document = zkplatform::PdfDocument::createFromData(pdf.data(), pdf.size());
  ASSERT_NE(document, nullptr);
  // At scale 3 the 64 by 48 page fills 192 by 144 pixels, so replay must follow the size asked
  // for.
  for (int scale : {1, 3}) {
    std::size_t const w = 64 * scale, h = 48 * scale;
    std::vector<std::uint8_t> const replayed = render(*recording, w, h, false);
    // Zeroed to match the transparent ground that render gives when white is false.
    std::vector<std::uint8_t> parsed(w * h * 4, 0);
    auto const space = zkquartztest::rgbSpace();
    {
      auto canvas = zkplatform::BitmapCanvas::create(parsed.data(), w, h, w * 4, &space);
      canvas->drawPdfPageInRect(*document, 1, {0, 0, double(w), double(h)});
    }
    int worst = 0;
    for (std::size_t i = 0; i < parsed.size(); ++i) worst = std::max(worst, std::abs(parsed[i] - replayed[i]));
    EXPECT_LE(worst, 2) << "scale " << scale;
    // The red bar's inside, from the top left: x 12, y 30 (page units).
    std::uint8_t const* p = &replayed[((30 * scale) * w + 12 * scale) * 4];
    // At scale 3 this is row 90, column 36, so byte (90 * 192 + 36) * 4 = 69264.
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[3], 255);
  }
}

TEST(DrawRecording, GroundIsWhiteOrTransparent) {
  auto recording = twoBars();
  // Byte 3 is the alpha of the top left pixel, which neither shape reaches.
  EXPECT_EQ(render(*recording, 64, 48, false)[3], 0);
  std::vector<std::uint8_t> const white = render(*recording, 64, 48, true);
  EXPECT_EQ(white[0], 255);
  EXPECT_EQ(white[3], 255);
}

TEST(DrawRecording, PixelsComeBackUnchangedAtTheirSize) {
  std::vector<std::uint8_t> pixels(5 * 3 * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {  // premultiplied: colour never above alpha
    // Pixel 1 has i = 4, so alpha 68 and colours 68, 34, 22.
    std::uint8_t const a = static_cast<std::uint8_t>(i * 17 % 256);
    pixels[i] = a;
    pixels[i + 1] = a / 2;
    pixels[i + 2] = a / 3;
    pixels[i + 3] = a;
  }
  auto recording = DrawRecording::fromPixels(pixels.data(), 5, 3, 20);
  ASSERT_NE(recording, nullptr);
  EXPECT_EQ(render(*recording, 5, 3, false), pixels);
  // Six pixels need 24 bytes a row, but the stride is 20.
  EXPECT_EQ(DrawRecording::fromPixels(pixels.data(), 6, 3, 20), nullptr);  // rows too short
}

TEST(DrawRecording, FoundByItsPdfBytesUntilForgotten) {
  auto recording = twoBars();
  std::vector<std::uint8_t> pdf;
  ASSERT_EQ(recording->writePdf({}, pdf), zkplatform::kDrawOK);
  EXPECT_EQ(DrawRecording::find(&pdf), nullptr);
  DrawRecording::remember(&pdf, recording);
  EXPECT_EQ(DrawRecording::find(&pdf), recording);
  // The entry is kept outside the recording, so it is dropped before pdf leaves scope.
  DrawRecording::forget(&pdf);
  EXPECT_EQ(DrawRecording::find(&pdf), nullptr);
}

TEST(RecordingCanvas, SizesAndFinishingOnce) {
  EXPECT_EQ(RecordingCanvas::create(0, 10), nullptr);
  EXPECT_EQ(RecordingCanvas::create(10, -1), nullptr);
  auto canvas = RecordingCanvas::create(10, 10);
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(canvas->finish(), nullptr);
  EXPECT_EQ(canvas->finish(), nullptr);
  canvas->fillRect({0, 0, 5, 5});  // ignored after the end
}

}  // namespace
