/*
 * Checks the path from a family name to a measured line: a name gives a font id, the id with a
 * size, colour and style bits gives a text style, and the style measures UTF-16 text. Failures
 * come back as status codes, or as id 0 for a name that is not found. Expected widths and heights
 * are worked out from the font's own units, 2048 to the em, so the tests need the named fonts to
 * be installed.
 */
#include <zkplatform/classicfont.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zkplatform {
namespace {

TEST(ClassicFont, FontIdsNameFacesOfAvailableFamilies) {
  std::uint32_t arial = findFontId("Arial");
  // Stops here on 0, because the equalities below would also hold if none of the names were found.
  ASSERT_NE(arial, 0u);
  EXPECT_EQ(findFontId("Helvetica"), arial);  // one stand-in face, one id
  EXPECT_EQ(findFontId("Liberation Sans"), arial);
  EXPECT_EQ(fontIdFamily(arial), "Liberation Sans");
  std::uint32_t times = findFontId("Times");
  EXPECT_NE(times, 0u);
  EXPECT_NE(times, arial);
  EXPECT_EQ(findFontId("Applfont"), findFontId("Geneva"));
  EXPECT_EQ(findFontId("NoSuchFamilyAnywhere"), 0u);
  EXPECT_EQ(findFontId(""), 0u);
  EXPECT_EQ(fontIdFamily(0), "");
  EXPECT_EQ(fontIdFamily(0xFFFFFFu), "");
}

TEST(ClassicFont, StyleTakesTheFamilysFacesAndSynthesisesMissingOnes) {
  struct Case {
    const char* family;
    int bits;
    bool faceBold, faceItalic, synthBold, synthItalic;
  };
  // A style bit is met either by a real face or by synthesis, not by both. The math family has no
  // bold or italic face, so its face flags stay false and the synthetic ones are set instead.
  const Case cases[] = {
      {"Arial", 0, false, false, false, false},
      {"Arial", kStyleBold, true, false, false, false},
      {"Arial", kStyleItalic, false, true, false, false},
      {"Arial", kStyleBold | kStyleItalic, true, true, false, false},
      {"Geneva", kStyleBold | kStyleItalic, true, true, false, false},
      {"DejaVu Math TeX Gyre", kStyleBold, false, false, true, false},
      {"DejaVu Math TeX Gyre", kStyleItalic, false, false, false, true},
      {"DejaVu Math TeX Gyre", kStyleBold | kStyleItalic, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.bits));
    std::uint32_t id = findFontId(c.family);
    ASSERT_NE(id, 0u);
    TextStyle style;
    ASSERT_EQ(createTextStyle(id, 12, nullptr, c.bits, style), kTextOK);
    EXPECT_EQ(style.fontId, id);
    EXPECT_EQ(style.font.bold, c.faceBold);
    EXPECT_EQ(style.font.italic, c.faceItalic);
    EXPECT_EQ(style.font.syntheticBold, c.synthBold);
    EXPECT_EQ(style.font.syntheticItalic, c.synthItalic);
    EXPECT_EQ(style.font.size, 12);
  }
}

TEST(ClassicFont, StyleRefusesUnknownIdsAndBadSizes) {
  TextStyle style;
  EXPECT_EQ(createTextStyle(0, 12, nullptr, 0, style), kTextNoFont);
  EXPECT_EQ(createTextStyle(0x7FFFFFFFu, 12, nullptr, 0, style), kTextNoFont);
  // A known id with a bad size, after unknown ids with a good size, so that each status has one
  // possible cause.
  std::uint32_t id = findFontId("Arial");
  for (double size : {0.0, -3.0, double(NAN), double(INFINITY)})
    EXPECT_EQ(createTextStyle(id, size, nullptr, 0, style), kTextParameterError) << size;
}

TEST(ClassicFont, StyleKeepsColourAndUnderline) {
  std::uint32_t id = findFontId("Arial");
  TextStyle style;
  ASSERT_EQ(createTextStyle(id, 10, nullptr, kStyleUnderline, style), kTextOK);
  EXPECT_EQ(style.color.red, 0);
  EXPECT_EQ(style.color.alpha, 1);
  EXPECT_TRUE(style.underline);
  TextColor red{1, 0, 0, 0.5};
  // The same style object is filled again: the underline of the first call must not survive a call
  // without that bit.
  ASSERT_EQ(createTextStyle(id, 10, &red, 0, style), kTextOK);
  EXPECT_EQ(style.color.red, 1);
  EXPECT_EQ(style.color.alpha, 0.5);
  EXPECT_FALSE(style.underline);
}

class StyledLineTest : public ::testing::Test {
 protected:
  TextStyle style(int bits = 0, double size = 12) {
    TextStyle made;
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(createTextStyle(findFontId("Arial"), size, nullptr, bits, made), kTextOK);
    return made;
  }
  // Halves go up towards positive infinity: 2.5 gives 3 and -2.5 gives -2. The ascent is therefore
  // rounded as a positive number and negated afterwards.
  static int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }
};

TEST_F(StyledLineTest, BoundsAreWholePointsOfTheTypographicLine) {
  for (double size : {9.0, 12.0, 13.5, 48.0}) {
    SCOPED_TRACE(size);
    TextStyle s = style(0, size);
    LineBounds b;
    ASSERT_EQ(measureStyledLine(&s, u"Hello", 0, 5, 5, b), kTextOK);
    // At size 12 this is 4667 * 12 / 2048 = 27.35, so the right bound is 27. The ascent of 10.86
    // gives a top of -11 and the descent of 2.54 a bottom of 3.
    double after = 4667 * size / 2048;  // Arial's advances of H, e, l, l, o
    EXPECT_NEAR(b.after, after, 1e-9);
    EXPECT_EQ(b.before, 0);
    EXPECT_EQ(b.bounds.left, 0);
    EXPECT_EQ(b.bounds.right, roundHalfUp(after));
    EXPECT_EQ(b.bounds.top, -roundHalfUp(1854 * size / 2048));
    EXPECT_EQ(b.bounds.bottom, roundHalfUp(434 * size / 2048));
    // ink lies inside the line: no descender in "Hello", caps below the ascent
    EXPECT_GE(b.image.top, b.bounds.top);
    // Coordinates grow downwards from the baseline at 0; the one point allowed below it leaves
    // room for round letters that dip slightly under.
    EXPECT_LE(b.image.bottom, 1);
    EXPECT_LT(b.image.left, b.image.right);
  }
}

TEST_F(StyledLineTest, EmptyAndBlankLines) {
  TextStyle s = style();
  LineBounds b;
  ASSERT_EQ(measureStyledLine(&s, u"", 0, 0, 0, b), kTextOK);
  // An empty line has no width but keeps the height of its font.
  EXPECT_EQ(b.bounds.right - b.bounds.left, 0);
  EXPECT_EQ(b.bounds.top, -11);
  ASSERT_EQ(measureStyledLine(&s, u"   ", 0, 3, 3, b), kTextOK);
  EXPECT_EQ(b.bounds.right, roundHalfUp(3 * 569 * 12.0 / 2048));
  EXPECT_EQ(b.image.right - b.image.left, 0);  // blanks leave no ink
}

TEST_F(StyledLineTest, NullTextOrStyleIsAParameterError) {
  TextStyle s = style();
  LineBounds b;
  EXPECT_EQ(measureStyledLine(nullptr, u"A", 0, 1, 1, b), kTextParameterError);
  EXPECT_EQ(measureStyledLine(&s, nullptr, 0, 1, 1, b), kTextParameterError);
  // Measuring from 1 in a text of one character is refused, although an empty text measured from 0
  // is accepted.
  EXPECT_EQ(measureStyledLine(&s, u"A", 1, 1, 1, b), kTextParameterError);
}

TEST_F(StyledLineTest, CondensedAndExtendedMoveEveryGlyphByOnePoint) {
  LineBounds plain, condensed, extended, both;
  TextStyle s0 = style(0, 24), s1 = style(kStyleCondensed, 24), s2 = style(kStyleExtended, 24),
            s3 = style(kStyleCondensed | kStyleExtended, 24);
  ASSERT_EQ(measureStyledLine(&s0, u"Hello", 0, 5, 5, plain), kTextOK);
  ASSERT_EQ(measureStyledLine(&s1, u"Hello", 0, 5, 5, condensed), kTextOK);
  ASSERT_EQ(measureStyledLine(&s2, u"Hello", 0, 5, 5, extended), kTextOK);
  ASSERT_EQ(measureStyledLine(&s3, u"Hello", 0, 5, 5, both), kTextOK);
  // Five glyphs at one point each: the plain 54.69 becomes 49.69 or 59.69, and with both bits set
  // the changes cancel.
  EXPECT_NEAR(condensed.after, plain.after - 5, 1e-9);
  EXPECT_NEAR(extended.after, plain.after + 5, 1e-9);
  EXPECT_NEAR(both.after, plain.after, 1e-9);
}

TEST_F(StyledLineTest, StyleMetricsAreTheFaces) {
  FontMetrics m;
  ASSERT_EQ(styleMetrics(style(kStyleBold, 20), m), kTextOK);
  // Unlike a line's bounds, these are not rounded: the ascent is 18.105 at size 20, not 18.
  EXPECT_NEAR(m.ascent, 1854 * 20.0 / 2048, 1e-9);
  EXPECT_NEAR(m.descent, 434 * 20.0 / 2048, 1e-9);
  EXPECT_NEAR(m.leading, 67 * 20.0 / 2048, 1e-9);
  // A style that createTextStyle has not filled has no font to measure.
  TextStyle broken;
  EXPECT_EQ(styleMetrics(broken, m), kTextNoFont);
}

}  // namespace
}  // namespace zkplatform
