/*
 * Draws shaped text on bitmap and PDF canvases and checks the pixels, the statuses, and the fonts
 * and text of the files written. The fixture shapes a string into a GlyphRun and draws it on a
 * fresh canvas; a Pixels copy then lets a test count the pixels that meet a condition. A copy
 * shows the canvas as it was when taken, so it has to be made after the drawing it judges. The PDF
 * tests close their canvas before reading the file back with pdffonts, pdftotext or the library's
 * own page drawing. They need those tools, Liberation Sans and DejaVu Sans installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <zkplatform/font.h>
#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_status.h>
#include <zkplatform/textline.h>
#include <zkplatform/utf.h>

#include "../../zkCharactersNoFaceHas.h"
#include "../../zkPdfDocumentOfFile.h"
#include "quartz_test_support.h"

using namespace zkplatform;
using namespace zkquartztest;

namespace {

// Baseline points, row limits and pixel counts in the tests are chosen for this size, so changing
// it means going through them again.
constexpr int kWidth = 240, kHeight = 120;

// A copy of a canvas's pixels, by base-space position (y up).
class Pixels {
 public:
  // Takes the bytes from flush() and copies whole rows, including any padding at their ends, so
  // that at() can step by the canvas's own row length. Later drawing doesn't alter the copy.
  explicit Pixels(BitmapCanvas& canvas)
      : mWidth(static_cast<int>(canvas.width())), mHeight(static_cast<int>(canvas.height())),
        mRowBytes(canvas.bytesPerRow()) {
    std::uint8_t const* bytes = canvas.flush();
    mBytes.assign(bytes, bytes + canvas.height() * mRowBytes);
  }
  // The top row comes first in memory while y counts from the bottom: at a height of 120, y = 0 is
  // row 119. The caller keeps x and y inside the canvas. Colours are premultiplied by alpha.
  Rgba at(int x, int y) const {
    std::size_t const row = static_cast<std::size_t>(mHeight - 1 - y);
    std::uint8_t const* p = &mBytes[row * mRowBytes + static_cast<std::size_t>(x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  int alpha(int x, int y) const { return at(x, y)[3]; }
  // The faintest antialiased edge counts as ink; tests that want full cover compare alpha with 255
  // instead.
  bool inked(int x, int y) const { return alpha(x, y) > 0; }
  int width() const { return mWidth; }
  int height() const { return mHeight; }
  // Calls the test once for each pixel, with the same y-up positions that at() takes.
  int count(std::function<bool(int, int)> const& test) const {
    int n = 0;
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x)
        if (test(x, y)) ++n;
    return n;
  }
  int inkCount() const {
    return count([&](int x, int y) { return inked(x, y); });
  }
  // Rows with ink, from the bottom, and the ink of each row.
  std::vector<int> inkPerRow() const {
    // Index 0 is the bottom row, and rows without ink stay 0.
    std::vector<int> rows(static_cast<std::size_t>(height()));
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x) rows[static_cast<std::size_t>(y)] += inked(x, y) ? 1 : 0;
    return rows;
  }

 private:
  int mWidth, mHeight;
  std::size_t mRowBytes;
  std::vector<std::uint8_t> mBytes;
};

class QuartzText : public ::testing::Test {
 protected:
  // A missing family fails the test but still answers the system font, so callers can dereference
  // the handle. ASSERT_TRUE can't be used here, since it returns without a value.
  FontHandle font(double size, std::string_view family = "Liberation Sans") {
    auto found = findFamily(family, size);
    EXPECT_TRUE(found.has_value()) << family;
    return found ? *found : systemFont(size);
  }
  // Shaping answers 0 on success. A failure is recorded and the run is still returned, so the test
  // carries on to its own checks.
  GlyphRun shaped(Font const& f, std::string_view text) {
    GlyphRun run;
    EXPECT_EQ(shapeLine(f, text, run), 0) << text;
    return run;
  }
  GlyphRun shaped(std::string_view text, double size = 60) { return shaped(*font(size), text); }
  std::unique_ptr<BitmapCanvas> canvas() {
    auto made = makeCanvas(kWidth, kHeight);
    EXPECT_TRUE(made);
    return made;
  }
  // The canvas with the run drawn in black at the baseline point, in the given mode.
  std::unique_ptr<BitmapCanvas> drawn(GlyphRun const& run, DrawPoint at,
                                      TextDrawingMode mode = TextDrawingMode::Fill) {
    // Only the fill paint is set here. A run drawn in a stroking mode takes the stroke paint that
    // a new canvas starts with.
    auto c = canvas();
    c->setFillRGBA(0, 0, 0, 1);
    c->setTextDrawingMode(mode);
    EXPECT_EQ(c->showGlyphRun(run, at), kDrawOK);
    return c;
  }
};

TEST_F(QuartzText, GlyphsInkTheirBoxAndNothingElse) {
  GlyphRun const run = shaped("Hg");
  DrawPoint const at{30, 40};
  auto c = drawn(run, at);
  InkBox const box = inkBox(run);
  ASSERT_FALSE(box.empty);
  Pixels const px(*c);
  // The box is relative to the baseline point. Rounding outwards plus one pixel leaves room for
  // antialiasing: a left edge at 34.3 gives 33. The right and top limits are exclusive, so a right
  // edge at 100.2 gives 102 and pixel 101 is the last one allowed.
  int const left = static_cast<int>(std::floor(at.x + box.left)) - 1;
  int const right = static_cast<int>(std::ceil(at.x + box.right)) + 1;
  int const bottom = static_cast<int>(std::floor(at.y + box.bottom)) - 1;
  int const top = static_cast<int>(std::ceil(at.y + box.top)) + 1;
  int const outside =
      px.count([&](int x, int y) { return px.inked(x, y) && (x < left || x >= right || y < bottom || y >= top); });
  EXPECT_EQ(outside, 0);
  // Solid ink inside, and the descender of g below the baseline.
  EXPECT_GT(px.count([&](int x, int y) { return px.at(x, y) == kBlack; }), 300);
  EXPECT_GT(px.count([&](int x, int y) { return y < at.y - 3 && px.inked(x, y); }), 20);
  // Black stays 0 in its colour channels at any alpha because they are premultiplied, so a value
  // above 0 would mean coloured fringes on the edges.
  EXPECT_EQ(px.count([&](int x, int y) {
    Rgba const p = px.at(x, y);
    return p[0] != 0 || p[1] != 0 || p[2] != 0;
  }), 0);
}

TEST_F(QuartzText, FillPaintColourAndAlphaReachTheGlyphs) {
  GlyphRun const run = shaped("H");
  auto c = canvas();
  c->setFillRGBA(0, 0, 1, 0.5f);
  ASSERT_EQ(c->showGlyphRun(run, {30, 40}), kDrawOK);
  Pixels const px(*c);
  // Half of 255 is 127.5, and premultiplied blue has the same value as alpha, hence 128 in both
  // with a little room for rounding.
  int const halfBlue = px.count([&](int x, int y) { return near(px.at(x, y), {0, 0, 128, 128}, 2); });
  EXPECT_GT(halfBlue, 200);
  // Painting a glyph twice at half alpha would bring it to about 191, so this limit also shows
  // that each pixel was painted once.
  EXPECT_EQ(px.count([&](int x, int y) { return px.alpha(x, y) > 130; }), 0);
}

TEST_F(QuartzText, InvisibleModeDrawsNothingAndLeavesTheClipAlone) {
  auto c = drawn(shaped("Hg"), {30, 40}, TextDrawingMode::Invisible);
  // The black set by drawn() is still the fill paint. The rectangle can reach the whole canvas
  // only if the text left no clip behind.
  c->fillRect({0, 0, kWidth, kHeight});
  Pixels const px(*c);
  EXPECT_EQ(px.count([&](int x, int y) { return px.at(x, y) != kBlack; }), 0);
}

TEST_F(QuartzText, PaintingModesUseFillAndStrokePaints) {
  struct Case {
    TextDrawingMode mode;
    bool fillInk, strokeInk;
  } const cases[] = {
      {TextDrawingMode::Fill, true, false},           {TextDrawingMode::Stroke, false, true},
      {TextDrawingMode::FillStroke, true, true},      {TextDrawingMode::Invisible, false, false},
      {TextDrawingMode::FillClip, true, false},       {TextDrawingMode::StrokeClip, false, true},
      {TextDrawingMode::FillStrokeClip, true, true},  {TextDrawingMode::Clip, false, false},
  };
  GlyphRun const run = shaped("HI", 80);
  for (Case const& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto cv = canvas();
    cv->setFillRGBA(0, 0, 1, 1);
    cv->setStrokeRGBA(1, 0, 0, 1);
    // A line of width 3 reaches 1.5 pixels into the glyph from each edge, which leaves blue in the
    // middle of the stems when a mode both fills and strokes.
    cv->setLineWidth(3);
    cv->setTextDrawingMode(c.mode);
    ASSERT_EQ(cv->showGlyphRun(run, {20, 30}), kDrawOK);
    Pixels const px(*cv);
    // Fill is pure blue and stroke pure red, so each channel answers for one paint. The threshold
    // of 100 turns the count into a yes or no to compare with the row's flag.
    EXPECT_EQ(px.count([&](int x, int y) { return px.at(x, y)[2] > 0; }) > 100, c.fillInk);
    EXPECT_EQ(px.count([&](int x, int y) { return px.at(x, y)[0] > 0; }) > 100, c.strokeInk);
  }
}

TEST_F(QuartzText, StrokeModeInksTheOutlinesOnly) {
  GlyphRun const run = shaped("HI", 80);
  DrawPoint const at{20, 30};
  auto filled = drawn(run, at);
  auto stroked = canvas();
  stroked->setStrokeRGBA(0, 0, 0, 1);
  stroked->setLineWidth(1);
  stroked->setTextDrawingMode(TextDrawingMode::Stroke);
  ASSERT_EQ(stroked->showGlyphRun(run, at), kDrawOK);
  Pixels const fill(*filled), stroke(*stroked);
  // True when the square reaching r pixels each way from the point is fully covered by the filled
  // glyphs: r = 2 looks at 5 x 5 pixels. A square that runs off the canvas doesn't count as solid.
  auto solid = [&](int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        int const nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight || fill.alpha(nx, ny) != 255) return false;
      }
    return true;
  };
  // Deep inside the stems nothing is painted; every stroked pixel lies near an edge of the fill.
  int const interior = fill.count([&](int x, int y) { return solid(x, y, 2); });
  // Without enough interior pixels the next check would hold for want of anything to look at.
  EXPECT_GT(interior, 50);
  EXPECT_EQ(stroke.count([&](int x, int y) { return solid(x, y, 2) && stroke.inked(x, y); }), 0);
  // A line of width 1 reaches half a pixel to each side of the outline, so an inked pixel must
  // have a pixel that isn't fully covered among its eight neighbours.
  EXPECT_EQ(stroke.count([&](int x, int y) {
    return stroke.inked(x, y) && fill.alpha(x, y) == 255 && solid(x, y, 1);
  }), 0);
  EXPECT_GT(stroke.inkCount(), 200);
}

TEST_F(QuartzText, ClipModeLimitsLaterFillsToTheGlyphsUntilRestore) {
  GlyphRun const run = shaped("H H", 80);
  DrawPoint const at{20, 30};
  auto reference = drawn(run, at);
  auto c = canvas();
  // The clip can only be dropped by restoring a state saved before the text was shown, so the save
  // has to come first.
  c->saveState();
  c->setTextDrawingMode(TextDrawingMode::Clip);
  ASSERT_EQ(c->showGlyphRun(run, at), kDrawOK);
  Pixels const ref(*reference);
  EXPECT_EQ(Pixels(*c).inkCount(), 0);  // clipping paints nothing
  c->setFillRGBA(1, 0, 0, 1);
  c->fillRect({0, 0, kWidth, kHeight});
  Pixels const px(*c);
  // Only pixels fully inside or fully outside the reference glyphs are judged. Those on the edges
  // are partly covered and may hold a blend.
  EXPECT_EQ(px.count([&](int x, int y) { return ref.alpha(x, y) == 255 && px.at(x, y) != kRed; }), 0);
  EXPECT_EQ(px.count([&](int x, int y) { return ref.alpha(x, y) == 0 && px.inked(x, y); }), 0);
  EXPECT_GT(px.count([&](int x, int y) { return px.at(x, y) == kRed; }), 500);
  c->restoreState();
  // The drawing mode belongs to the saved state, so it goes back to Fill together with the clip.
  EXPECT_EQ(c->textDrawingMode(), TextDrawingMode::Fill);
  c->setFillRGBA(0, 1, 0, 1);
  c->fillRect({0, 0, kWidth, kHeight});
  // The glyphs start near x = 20 and y = 30, so pixel (2, 2) lies outside them and turns green
  // only once the clip is gone.
  EXPECT_EQ(Pixels(*c).at(2, 2), kGreen);
}

TEST_F(QuartzText, TextMatrixKeepsGlyphsUprightInAFlippedSpace) {
  struct Case {
    char const* name;
    bool flipUserSpace, flipTextMatrix;
    bool barAtTop;
  } const cases[] = {
      {"y up, identity", false, false, true},
      {"flipped space, flipped text matrix", true, true, true},
      {"flipped space, identity text matrix", true, false, false},
  };
  GlyphRun const run = shaped("T", 60);
  for (Case const& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = canvas();
    c->setFillRGBA(0, 0, 0, 1);
    DrawPoint at{40, 40};
    // These two calls map y to 120 - y. The baseline moves from 40 to 80 in user space, and 120 -
    // 80 = 40 puts it on the same pixel row as in the unflipped case.
    if (k.flipUserSpace) {
      c->translate(0, kHeight);
      c->scale(1, -1);
      at.y = kHeight - at.y;
    }
    // The second flip cancels the first for the glyph shapes, which therefore stand upright.
    // Without it the T hangs upside down from its baseline.
    if (k.flipTextMatrix) c->setTextMatrix(DrawTransform::scaling(1, -1));
    ASSERT_EQ(c->showGlyphRun(run, at), kDrawOK);
    std::vector<int> const rows = Pixels(*c).inkPerRow();
    // The bar of the T is its widest part, so the row with most ink tells which way up the letter
    // is. Among equal rows the lowest wins, which is why the check below allows for the bar's
    // thickness.
    auto const widest = std::max_element(rows.begin(), rows.end());
    int const widestRow = static_cast<int>(widest - rows.begin());
    int lowest = -1, highest = -1;
    for (int y = 0; y < kHeight; ++y)
      if (rows[static_cast<std::size_t>(y)] > 0) {
        if (lowest < 0) lowest = y;
        highest = y;
      }
    ASSERT_GE(lowest, 0);
    int const barEnd = k.barAtTop ? highest : lowest;
    EXPECT_LE(std::abs(widestRow - barEnd), 6) << widestRow << " in " << lowest << ".." << highest;
    // The baseline stays where it was asked for: the stem stands on it or hangs from it.
    EXPECT_LE(std::abs((k.barAtTop ? lowest : highest) - 40), 1);
  }
}

TEST_F(QuartzText, TextMatrixIsNotPartOfTheSavedState) {
  auto c = canvas();
  c->saveState();
  c->setTextMatrix(DrawTransform::scaling(1, -1));
  c->setTextDrawingMode(TextDrawingMode::Stroke);
  // Restoring brings back the drawing mode but not the text matrix, so code that flips the matrix
  // between a save and a restore has to set it back itself.
  c->restoreState();
  EXPECT_EQ(c->textMatrix().d, -1.0);
  EXPECT_EQ(c->textDrawingMode(), TextDrawingMode::Fill);
}

TEST_F(QuartzText, AntialiasOffGivesOnlyOpaqueOrEmptyPixels) {
  GlyphRun const run = shaped("Hg", 40);
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    auto c = canvas();
    c->setShouldAntialias(on);
    c->setFillRGBA(0, 0, 0, 1);
    // The last argument asks for an underline, so its edges are held to the same rule as those of
    // the glyphs.
    ASSERT_EQ(c->showGlyphRun(run, {30, 40}, true), kDrawOK);
    Pixels const px(*c);
    int const partial = px.count([&](int x, int y) { return px.alpha(x, y) > 0 && px.alpha(x, y) < 255; });
    // The pass with antialiasing on shows that these glyphs do have partly covered pixels at this
    // place. Otherwise finding none in the other pass would prove little.
    if (on)
      EXPECT_GT(partial, 10);
    else
      EXPECT_EQ(partial, 0);
    EXPECT_GT(px.inkCount(), 200);
  }
}

TEST_F(QuartzText, UnderlineSpansTheRunAtItsPosition) {
  GlyphRun const run = shaped("xx", 60);
  DrawPoint const at{30, 50};
  // The position is measured upwards from the baseline, so below it means negative.
  ASSERT_LT(run.underlinePosition, 0);
  // The pixel row that holds the position: 50 - 6.5 = 43.5 falls in row 43. The letters have no
  // descenders, so the row is empty unless an underline is drawn, as the first pass checks.
  int const row = static_cast<int>(std::floor(at.y + run.underlinePosition));
  for (bool underline : {false, true}) {
    SCOPED_TRACE(underline);
    auto c = canvas();
    c->setFillRGBA(0, 0, 0, 1);
    ASSERT_EQ(c->showGlyphRun(run, at, underline), kDrawOK);
    Pixels const px(*c);
    int const inkedInRow = px.count([&](int x, int y) { return y == row && px.inked(x, y); });
    if (underline) {
      // The line may begin or end inside a pixel and the cast drops the advance's fraction, so an
      // advance of 60.4 allows from 59 to 62 inked pixels.
      EXPECT_GE(inkedInRow, static_cast<int>(run.advance) - 1);
      EXPECT_LE(inkedInRow, static_cast<int>(run.advance) + 2);
    } else {
      EXPECT_EQ(inkedInRow, 0);
    }
  }
}

TEST_F(QuartzText, SyntheticBoldWidensAndSyntheticItalicSlantsTheGlyphs) {
  Font plain = *font(60);
  GlyphRun const run = shaped(plain, "l");
  // Only the font flags differ between the three runs. The glyphs and positions are those shaped
  // for the plain face, so a difference in the picture comes from the drawing.
  Font bold = plain, slanted = plain;
  bold.syntheticBold = true;
  slanted.syntheticItalic = true;
  GlyphRun boldRun = run, slantedRun = run;
  boldRun.font = bold;
  slantedRun.font = slanted;
  DrawPoint const at{60, 30};
  auto plainCanvas = drawn(run, at), boldCanvas = drawn(boldRun, at), slantedCanvas = drawn(slantedRun, at);
  Pixels const p(*plainCanvas), b(*boldCanvas), s(*slantedCanvas);
  // Bold has to ink over a quarter more pixels: 400 plain ones ask for more than 500.
  EXPECT_GT(b.inkCount(), p.inkCount() * 5 / 4);
  // The middle of the stem in one row, taken from fully covered pixels so that soft edges don't
  // pull it aside. A row without such pixels answers -1.
  auto meanX = [](Pixels const& px, int y) {
    double sum = 0;
    int n = 0;
    for (int x = 0; x < kWidth; ++x)
      if (px.alpha(x, y) == 255) sum += x, ++n;
    return n > 0 ? sum / n : -1.0;
  };
  int const low = 33, high = 65;  // inside the stem of l, above the baseline
  // The plain stem has to be upright within half a pixel, so that the lean measured next is due to
  // the slant: 0.2 * 32 = 6.4, give or take 1.5.
  EXPECT_NEAR(meanX(p, high) - meanX(p, low), 0.0, 0.5);
  // A slope of a fifth: about 6 pixels over 32 rows.
  EXPECT_NEAR(meanX(s, high) - meanX(s, low), 0.2 * (high - low), 1.5);
}

TEST_F(QuartzText, PatternFillPaintsTheGlyphs) {
  GlyphRun const run = shaped("H", 80);
  DrawPoint const at{20, 30};
  auto reference = drawn(run, at);
  // The cell is filled to its edges and repeats every 4 units both ways, so the tiles meet without
  // gaps and a glyph filled with them has to come out evenly green.
  auto pattern = DrawPattern::createColored({0, 0, 4, 4}, DrawTransform{}, 4, 4, [](DrawCanvas& cell) {
    cell.setFillRGBA(0, 1, 0, 1);
    cell.fillRect({0, 0, 4, 4});
  });
  ASSERT_TRUE(pattern);
  auto c = canvas();
  // A coloured pattern brings its own colours, so the only component to pass is its alpha.
  float const alpha[] = {1.0f};
  ASSERT_EQ(c->setFillPattern(*pattern, alpha), kDrawOK);
  ASSERT_EQ(c->showGlyphRun(run, at), kDrawOK);
  Pixels const px(*c), ref(*reference);
  EXPECT_EQ(px.count([&](int x, int y) { return ref.alpha(x, y) == 255 && px.at(x, y) != kGreen; }), 0);
  EXPECT_EQ(px.count([&](int x, int y) { return ref.alpha(x, y) == 0 && px.inked(x, y); }), 0);
}

TEST_F(QuartzText, ShowTextAtPointReadsMacRomanAndUtf8) {
  auto expected = drawn(shaped(*font(30), "caf\xC3\xA9 \xE2\x82\xAC"), {20, 40});  // "café €"
  struct Case {
    TextEncoding encoding;
    // The same text in two encodings: é is the single byte 8E in MacRoman but C3 A9 in UTF-8, and
    // € is DB against E2 82 AC.
    std::string bytes;
  } const cases[] = {
      {TextEncoding::MacRoman, "caf\x8E \xDB"},
      {TextEncoding::UTF8, "caf\xC3\xA9 \xE2\x82\xAC"},
  };
  Pixels const want(*expected);
  for (Case const& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.encoding));
    auto c = canvas();
    // The encoding is given with the font and decides how the bytes of later showTextAtPoint calls
    // are read, so this call has to come first.
    ASSERT_EQ(c->selectFont("Liberation Sans", 30, k.encoding), kDrawOK);
    c->setFillRGBA(0, 0, 0, 1);
    ASSERT_EQ(c->showTextAtPoint(20, 40, k.bytes), kDrawOK);
    Pixels const px(*c);
    EXPECT_GT(px.inkCount(), 100);
    // Both encodings must give the very pixels of the run shaped by hand. The ink count before it
    // rules out two empty pictures that agree.
    EXPECT_EQ(px.count([&](int x, int y) { return px.at(x, y) != want.at(x, y); }), 0);
  }
}

TEST_F(QuartzText, FailuresAnswerAStatusAndDrawNothing) {
  GlyphRun good = shaped("H", 40);
  GlyphRun noFile = good, noSize = good;
  // Each copy keeps the well-shaped glyphs and spoils one field of the font, so the status can
  // only come from that field.
  noFile.font.file = "/nonexistent/face.ttf";
  noSize.font.size = 0;
  struct Case {
    char const* name;
    std::function<int(DrawCanvas&)> call;
    int status;
  } const cases[] = {
      {"unreadable face", [&](DrawCanvas& c) { return c.showGlyphRun(noFile, {10, 40}); }, kDrawNoFont},
      {"size 0", [&](DrawCanvas& c) { return c.showGlyphRun(noSize, {10, 40}); }, kDrawParamError},
      {"point not finite", [&](DrawCanvas& c) { return c.showGlyphRun(good, {NAN, 40}); }, kDrawParamError},
      {"no font selected", [&](DrawCanvas& c) { return c.showTextAtPoint(10, 40, "H"); }, kDrawNoFont},
      {"family not installed",
       [&](DrawCanvas& c) {
         // A failed selection leaves no font chosen, so the call that follows reports kDrawNoFont
         // as well.
         EXPECT_EQ(c.selectFont("No Such Family Anywhere", 12, TextEncoding::MacRoman), kDrawNoFont);
         return c.showTextAtPoint(10, 40, "H");
       },
       kDrawNoFont},
      {"selecting size 0",
       [&](DrawCanvas& c) { return c.selectFont("Liberation Sans", 0, TextEncoding::MacRoman); }, kDrawParamError},
      {"malformed UTF-8",
       [&](DrawCanvas& c) {
         EXPECT_EQ(c.selectFont("Liberation Sans", 12, TextEncoding::UTF8), kDrawOK);
         // C3 opens a two-byte character and nothing follows it. The valid H before it isn't drawn
         // either, as the ink check below shows.
         return c.showTextAtPoint(10, 40, "H\xC3");
       },
       kDrawParamError},
      {"singular text matrix",
       [&](DrawCanvas& c) {
         // A vertical scale of 0 flattens the glyphs to nothing. That is a valid request with no
         // ink, not an error, so the status is kDrawOK.
         c.setTextMatrix(DrawTransform::scaling(1, 0));
         return c.showGlyphRun(good, {10, 40});
       },
       kDrawOK},
  };
  for (Case const& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = canvas();
    c->setFillRGBA(0, 0, 0, 1);
    EXPECT_EQ(k.call(*c), k.status);
    // Counted before the recovery drawing below, which puts ink on the same canvas.
    EXPECT_EQ(Pixels(*c).inkCount(), 0);
    // The canvas still draws afterwards.
    c->setTextMatrix({});
    // The identity matrix set just before matters to the singular row, whose glyphs would
    // otherwise be flat again. The black fill set before the call is still in force.
    EXPECT_EQ(c->showGlyphRun(good, {10, 40}), kDrawOK);
    EXPECT_GT(Pixels(*c).inkCount(), 50);
  }
}

TEST_F(QuartzText, PdfCanvasEmbedsTheFaceAndRendersBackWithInk) {
  std::string const path = tempPath("text.pdf");
  {
    auto pdf = PdfCanvas::createForFile(path, {0, 0, kWidth, kHeight}, {});
    ASSERT_TRUE(pdf);
    // Glyphs need a page to go on, so before beginPage() the canvas answers a state error. It can
    // still be used normally afterwards.
    EXPECT_EQ(pdf->showGlyphRun(shaped("H", 40), {10, 40}), kDrawStateError);  // no page yet
    pdf->beginPage();
    pdf->setFillRGBA(0, 0, 0, 1);
    EXPECT_EQ(pdf->showGlyphRun(shaped("Hg", 60), {30, 40}, true), kDrawOK);
    ASSERT_EQ(pdf->selectFont("Liberation Sans", 20, TextEncoding::MacRoman), kDrawOK);
    EXPECT_EQ(pdf->showTextAtPoint(30, 90, "caf\x8E"), kDrawOK);
    pdf->endPage();
    // The file is read only after close() has succeeded and the block's end has destroyed the
    // canvas.
    ASSERT_EQ(pdf->close(), kDrawOK);
  }
  // pdffonts prints a line for each font with its name and yes or no columns, embedding among
  // them.
  std::string const fonts = runCommand("pdffonts '" + path + "'");
  EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find(" yes "), std::string::npos) << fonts;
  auto doc = zkPdfDocumentOfFile(path);
  ASSERT_TRUE(doc);
  auto c = canvas();
  c->drawPdfPage(*doc, 1);
  Pixels const px(*c);
  // Row 90 parts the two texts: "Hg" stands on 40 and, at size 60, its capital ends below 90,
  // while the smaller text stands on 90 itself.
  EXPECT_GT(px.count([&](int x, int y) { return y > 20 && y < 90 && px.alpha(x, y) == 255; }), 300);
  EXPECT_GT(px.count([&](int x, int y) { return y >= 90 && px.inked(x, y); }), 50);
  std::remove(path.c_str());
}

// A run whose characters come from two faces: each glyph is drawn, filled or stroked, in its own
// face, as runs of one face each draw them (a stroked run is one path, where antialiased edges
// that touch are covered once).
TEST_F(QuartzText, GlyphsFromFallbackFacesDrawInTheirOwnFaces) {
  // The literal is split before the b because a hex escape takes in all the hex digits that
  // follow, and b is one.
  GlyphRun const run = shaped("a\xE2\x98\x83" "b");  // the snowman is not in Liberation Sans
  ASSERT_EQ(run.glyphs.size(), 3u);
  ASSERT_EQ(run.fallbackFonts.size(), 1u);
  GlyphRun own = run, fallback = run;
  // The run is taken apart into one run for each face. The glyphs keep their x positions, so both
  // parts can be drawn from the same baseline point and still fall into place.
  own.fallbackFonts.clear();
  own.glyphs = {run.glyphs[0], run.glyphs[2]};
  fallback.font = run.fallbackFonts[0];
  fallback.fallbackFonts.clear();
  fallback.glyphs = {run.glyphs[1]};
  // Font index 0 means the run's own font, which for this part is now the fallback face. The old
  // index would point into the list that was just emptied.
  fallback.glyphs[0].font = 0;
  for (TextDrawingMode mode : {TextDrawingMode::Fill, TextDrawingMode::Stroke}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Pixels const drawnRun(*drawn(run, {10, 40}, mode));
    auto c = drawn(own, {10, 40}, mode);
    // The canvas still has the paint and mode that drawn() gave it, so the second part is drawn
    // the same way as the first.
    EXPECT_EQ(c->showGlyphRun(fallback, {10, 40}), kDrawOK);
    Pixels const apart(*c);
    EXPECT_LE(drawnRun.count([&](int x, int y) { return drawnRun.at(x, y) != apart.at(x, y); }),
              mode == TextDrawingMode::Fill ? 0 : 10);
    // The glyph's x is relative to the start of the run, so 10 is added for the baseline point.
    // The window from 5 to 40 pixels further on looks for the snowman's ink.
    int const snowman = static_cast<int>(10 + run.glyphs[1].x);
    EXPECT_GT(drawnRun.count([&](int x, int y) { return x > snowman + 5 && x < snowman + 40 && drawnRun.inked(x, y); }),
              200);
  }
}

TEST_F(QuartzText, APdfCanvasEmbedsEveryFaceOfARunAndItsTextExtracts) {
  std::string const path = tempPath("fallback.pdf");
  {
    auto pdf = PdfCanvas::createForFile(path, {0, 0, kWidth, kHeight}, {});
    ASSERT_TRUE(pdf);
    pdf->beginPage();
    pdf->setFillRGBA(0, 0, 0, 1);
    EXPECT_EQ(pdf->showGlyphRun(shaped("a\xE2\x98\x83" "b", 30), {10, 40}), kDrawOK);
    pdf->endPage();
    ASSERT_EQ(pdf->close(), kDrawOK);
  }
  std::string const fonts = runCommand("pdffonts '" + path + "'");
  EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
  // This is the face expected to supply the snowman, so the check depends on the fallback order of
  // the fonts installed.
  EXPECT_NE(fonts.find("DejaVuSans"), std::string::npos) << fonts;
  // Five bytes are the whole text: one for a, three for the snowman and one for b. The line break
  // that pdftotext adds is cut off.
  EXPECT_EQ(runCommand("pdftotext '" + path + "' -").substr(0, 5), "a\xE2\x98\x83" "b");
  std::remove(path.c_str());
}

// A glyph that inks nothing (the blank braille pattern, a face's empty letter) beside the boxes of
// characters no face has is in the document's text as the character it draws, between the boxes,
// before one or after one, alone or with others: each line reads as it was written.
TEST_F(QuartzText, AGlyphThatInksNothingBesideABoxIsInThePdfsText) {
  // Two different characters are needed so that the extracted text shows which box stood where.
  std::u32string const none = privateUseCharactersNoFaceHas(2);
  ASSERT_EQ(none.size(), 2u);
  std::string const box = utf8Of(none[0]), other = utf8Of(none[1]), blank = "\u2800";
  FontHandle const dejaVu = font(20, "DejaVu Sans");
  GlyphRun const blankRun = shaped(*dejaVu, blank);
  // These checks make sure the premise holds: the blank is one real glyph of this face, not the
  // missing glyph 0, not borrowed from a fallback face, and without ink. If one failed, the lines
  // below would test something else.
  ASSERT_EQ(blankRun.glyphs.size(), 1u);
  ASSERT_NE(blankRun.glyphs[0].glyph, 0u);
  ASSERT_TRUE(blankRun.fallbackFonts.empty());
  ASSERT_TRUE(inkBox(blankRun).empty);
  std::string const lines[] = {"a" + box + blank + other + "b", blank + box + "b", "a" + box + blank,
                               "a" + box + blank + blank + "b", blank + box + blank + other + blank};
  std::string const path = tempPath("blank.pdf");
  {
    // Gives each line a strip 40 units high, so five lines make a page of 200.
    auto pdf = PdfCanvas::createForFile(path, {0, 0, kWidth, 40.0 * std::size(lines)}, {});
    ASSERT_TRUE(pdf);
    pdf->beginPage();
    pdf->setFillRGBA(0, 0, 0, 1);
    // The baselines run down the page, 40 apart: 40 * 5 - 25 = 175 for the first line and 15 for
    // the last. The distance lets the reader see separate lines in the order written.
    for (std::size_t i = 0; i < std::size(lines); ++i)
      EXPECT_EQ(pdf->showGlyphRun(shaped(*dejaVu, lines[i]), {10, 40.0 * double(std::size(lines) - i) - 25}), kDrawOK);
    pdf->endPage();
    ASSERT_EQ(pdf->close(), kDrawOK);
  }
  // The reader may take a glyph's gap for a blank of its own.
  std::string text = runCommand("pdftotext -raw -enc UTF-8 '" + path + "' -");
  // The lines hold no spaces of their own, so removing them loses nothing that was drawn.
  std::erase(text, ' ');
  // The line break is part of what is sought. Without it the third line would also be found at the
  // start of the fourth, even if its own last blank were lost.
  for (std::string const& line : lines) EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text;
  std::remove(path.c_str());
}

// A line of both directions is shown a stretch at a time, in the order of its text: each stretch
// keeps the characters of its own joined forms and boxes, wherever it stands in the line's glyphs
// (a stretch typed later drawn left of one typed before it), and a long line of many stretches
// keeps them all (each stretch looks only at its own). The document's text holds every character
// typed, in the order the reader gives its words.
TEST_F(QuartzText, EachStretchOfALineOfBothDirectionsKeepsTheTextsOfItsJoinedFormsAndBoxes) {
  std::u32string const none = privateUseCharactersNoFaceHas(1);
  ASSERT_EQ(none.size(), 1u);
  std::string const box = utf8Of(none[0]);
  std::string const arabic = "\u0628\u062a\u062b", hebrew = "\u05d0\u05d1";
  std::string many;
  // Even turns add three Arabic letters and a box, odd ones an x and a box: 1000 * 4 + 1000 * 2 =
  // 6000 characters, with the direction changing at each turn.
  for (int i = 0; i < 2000; ++i) many += (i % 2 != 0 ? "x" : arabic) + box;
  struct Case {
    char const* what;
    std::string line;
  } const cases[] = {
      {"a right-to-left line with stretches of the other way", arabic + " a" + box + " " + arabic + " b " + hebrew},
      {"a left-to-right line with joined letters and a box between", "x " + arabic + box + arabic + " y"},
      {"a box first, then joined letters, then figures", box + arabic + " 12 " + hebrew + box},
      {"thousands of stretches", many},
  };
  // The tiny size lets the longest line fit the page: 14000 units for 6000 characters leave about
  // 2.3 for each.
  FontHandle const dejaVu = font(3, "DejaVu Sans");
  std::string const path = tempPath("bothways.pdf");
  {
    auto pdf = PdfCanvas::createForFile(path, {0, 0, 14000, 20}, {});
    ASSERT_TRUE(pdf);
    // Each case gets a page of its own, in order, so cases[i] can be read back as page i + 1.
    for (Case const& c : cases) {
      pdf->beginPage();
      pdf->setFillRGBA(0, 0, 0, 1);
      EXPECT_EQ(pdf->showGlyphRun(shaped(*dejaVu, c.line), {10, 10}), kDrawOK) << c.what;
      pdf->endPage();
    }
    ASSERT_EQ(pdf->close(), kDrawOK);
  }
  // The reader parts the line where it likes and marks each stretch's embedding.
  auto const characters = [](std::string const& utf8) {
    // Spaces, line and page breaks and the direction marks U+202A to U+202E are dropped from both
    // sides. Sorting then makes the comparison one of which characters there are and how often, so
    // a lost or doubled one shows while the reader's order doesn't matter.
    std::u32string all, kept;
    EXPECT_TRUE(decodeUtf8(utf8, all));
    for (char32_t c : all)
      if (c != U' ' && c != U'\n' && c != U'\f' && !(c >= 0x202A && c <= 0x202E)) kept += c;
    std::sort(kept.begin(), kept.end());
    return kept;
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    std::string const page = std::to_string(i + 1);
    std::u32string const read =
        characters(runCommand("pdftotext -f " + page + " -l " + page + " -enc UTF-8 '" + path + "' -"));
    std::u32string const typed = characters(cases[i].line);
    // Comparing inside EXPECT_TRUE keeps a failure short: it reports two lengths instead of
    // printing thousands of characters.
    EXPECT_TRUE(read == typed) << "read " << read.size() << " characters of " << typed.size();
  }
  std::remove(path.c_str());
}

}  // namespace
