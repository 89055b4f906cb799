/*
 * Checks glyph outlines, glyph boxes and font metrics against one another, on fonts looked up by
 * family name. The tests that need a real glyph shape one character with shapeLine to learn its
 * id, then pass that id to glyphOutline and glyphBox. Results come back as optionals, so each is
 * asserted before it is dereferenced. A blank glyph succeeds with nothing in it, while an
 * impossible glyph or font gives no value.
 */
#include <zkplatform/font.h>
#include <zkplatform/glyphoutline.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <gtest/gtest.h>

#include <string>

namespace zkplatform {
namespace {

// Absolute slack for rounding in double arithmetic, used for both the box and the scaling
// comparisons.
constexpr double kTolerance = 1e-9;

class GlyphOutlineTest : public ::testing::Test {
 protected:
  // The glyph of one character, with its advance.
  PlacedGlyph glyphOf(const Font& font, const char* character) {
    // The expectations do not stop the test, so an empty run yields a default glyph instead of an
    // index past the end.
    GlyphRun run;
    EXPECT_EQ(shapeLine(font, std::string_view(character), run), kTextOK);
    EXPECT_EQ(run.glyphs.size(), 1u);
    return run.glyphs.empty() ? PlacedGlyph{} : run.glyphs[0];
  }
  // How many entries of an element's p the verb uses. Loops stop at this count, so unused points
  // are never compared.
  static int pointsOf(OutlineVerb verb) {
    switch (verb) {
      case OutlineVerb::Move:
      case OutlineVerb::Line: return 1;
      case OutlineVerb::Quad: return 2;
      case OutlineVerb::Cubic: return 3;
      case OutlineVerb::Close: return 0;
    }
    return 0;
  }
};

TEST_F(GlyphOutlineTest, OutlinesLieInsideTheGlyphBox) {
  struct Case {
    const char* family;
    const char* character;
    // Number of Move elements expected; 0 leaves the count unchecked for that case.
    int contours;
  };
  const Case cases[] = {{"Arial", "A", 2}, {"Arial", "O", 2}, {"Times", "g", 0},
                        {"Geneva", "\xC3\xA9", 0}, {"Courier", "8", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + c.character);
    auto font = findFamily(c.family, 20);
    ASSERT_TRUE(font.has_value());
    PlacedGlyph glyph = glyphOf(**font, c.character);
    auto outline = glyphOutline(**font, glyph.glyph);
    auto box = glyphBox(**font, glyph.glyph);
    auto metrics = fontMetrics(**font);
    ASSERT_TRUE(outline && box && metrics);
    ASSERT_FALSE(outline->empty());
    ASSERT_FALSE(box->empty);
    EXPECT_EQ(outline->front().verb, OutlineVerb::Move);
    EXPECT_EQ(outline->back().verb, OutlineVerb::Close);
    int moves = 0;
    for (const auto& element : *outline) {
      moves += element.verb == OutlineVerb::Move;
      for (int i = 0; i < pointsOf(element.verb); ++i) {
        // Control points of curves are held to the box as well as end points, so the box must
        // enclose more than the drawn curve strictly needs.
        EXPECT_GE(element.p[i].x, box->left - kTolerance);
        EXPECT_LE(element.p[i].x, box->right + kTolerance);
        EXPECT_GE(element.p[i].y, box->bottom - kTolerance);
        EXPECT_LE(element.p[i].y, box->top + kTolerance);
      }
    }
    if (c.contours > 0) {
      EXPECT_EQ(moves, c.contours);
    }
    // the box itself sits in the glyph's cell
    EXPECT_GE(box->left, -1.0);
    EXPECT_LE(box->right, glyph.advance + 1.0);
    EXPECT_LE(box->top, metrics->ascent);
    // Descent is a positive distance below the baseline and y grows upwards, hence the minus sign.
    EXPECT_GE(box->bottom, -metrics->descent);
  }
}

TEST_F(GlyphOutlineTest, OutlineScalesWithTheSize) {
  auto small = findFamily("Arial", 10), large = findFamily("Arial", 25);
  ASSERT_TRUE(small && large);
  // Both fonts come from the same family, so one glyph id serves for both sizes.
  std::uint32_t glyph = glyphOf(**small, "R").glyph;
  auto a = glyphOutline(**small, glyph), b = glyphOutline(**large, glyph);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->size(), b->size());
  for (std::size_t i = 0; i < a->size(); ++i) {
    ASSERT_EQ((*a)[i].verb, (*b)[i].verb);
    for (int k = 0; k < pointsOf((*a)[i].verb); ++k) {
      // 25 / 10 = 2.5, so a point at x = 4 in the small outline must lie at x = 10 in the large
      // one.
      EXPECT_NEAR((*b)[i].p[k].x, 2.5 * (*a)[i].p[k].x, kTolerance);
      EXPECT_NEAR((*b)[i].p[k].y, 2.5 * (*a)[i].p[k].y, kTolerance);
    }
  }
}

TEST_F(GlyphOutlineTest, BlankHasAnEmptyOutlineAndNoBox) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font.has_value());
  std::uint32_t blank = glyphOf(**font, " ").glyph;
  auto outline = glyphOutline(**font, blank);
  ASSERT_TRUE(outline.has_value());
  EXPECT_TRUE(outline->empty());
  auto box = glyphBox(**font, blank);
  ASSERT_TRUE(box.has_value());
  EXPECT_TRUE(box->empty);
}

TEST_F(GlyphOutlineTest, GlyphOutsideTheFaceOrNoFaceGivesNothing) {
  auto font = findFamily("Arial", 12);
  ASSERT_TRUE(font.has_value());
  // 0xFFFFFF is far above 65535, the most glyphs a TrueType face can count.
  EXPECT_FALSE(glyphOutline(**font, 0xFFFFFFu).has_value());
  EXPECT_FALSE(glyphBox(**font, 0xFFFFFFu).has_value());
  Font nothing;
  nothing.file = "/nonexistent/font.ttf";
  nothing.size = 12;
  EXPECT_FALSE(glyphOutline(nothing, 1).has_value());
}

}  // namespace
}  // namespace zkplatform
