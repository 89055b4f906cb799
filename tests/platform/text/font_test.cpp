/*
 * Checks how fonts are looked up by family name and size, how bold and italic faces are chosen
 * from a family, and how metrics follow the size. A lookup that finds no face gives an empty
 * optional, while the system font comes back as a plain handle.
 */
#include <zkplatform/font.h>

#include <gtest/gtest.h>

#include <string>

namespace zkplatform {
namespace {

TEST(Font, FindFamilyGivesThePlainFaceOrNothing) {
  auto font = findFamily("Times New Roman", 14);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ((*font)->family, "Liberation Serif");
  EXPECT_EQ((*font)->size, 14);
  EXPECT_FALSE((*font)->bold);
  EXPECT_FALSE((*font)->italic);
  EXPECT_FALSE((*font)->syntheticBold);
  EXPECT_FALSE(findFamily("NoSuchFamilyAnywhere", 14).has_value());
  EXPECT_FALSE(findFamily("", 14).has_value());
}

TEST(Font, SizedFontsAreShared) {
  auto a = findFamily("Arial", 12), b = findFamily("Helvetica", 12), c = findFamily("Arial", 13);
  ASSERT_TRUE(a && b && c);
  // The pointers themselves are compared: two names for one face at one size share a single
  // object, and another size has its own.
  EXPECT_EQ(a->get(), b->get());
  EXPECT_NE(a->get(), c->get());
}

TEST(Font, SystemFontIsTheSansSerifStandIn) {
  FontHandle font = systemFont(11);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->family, "DejaVu Sans");
  EXPECT_EQ(font->size, 11);
  EXPECT_TRUE(fontMetrics(*font).has_value());
  EXPECT_EQ(systemFont(0)->size, 12);  // no usable size: the platform default
}

TEST(Font, TraitsTakeExistingFacesOnly) {
  struct Case {
    const char* family;
    bool bold, italic, found;
  };
  const Case cases[] = {
      {"Arial", true, false, true},  {"Arial", false, true, true},
      {"Arial", true, true, true},   {"Arial", false, false, true},
      {"Monaco", true, true, true},  {"DejaVu Math TeX Gyre", true, false, false},
      {"DejaVu Math TeX Gyre", false, true, false},
  };
  // No synthesis takes place here: a missing face gives an empty result, where createTextStyle
  // would set a synthetic flag. Asking for neither trait succeeds with the plain face.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
    auto base = findFamily(c.family, 10);
    ASSERT_TRUE(base.has_value());
    auto styled = withTraits(**base, c.bold, c.italic);
    ASSERT_EQ(styled.has_value(), c.found);
    if (!styled) continue;
    EXPECT_EQ((*styled)->family, (*base)->family);
    EXPECT_EQ((*styled)->size, 10);
    EXPECT_EQ((*styled)->bold, c.bold);
    EXPECT_EQ((*styled)->italic, c.italic);
    EXPECT_FALSE((*styled)->syntheticBold || (*styled)->syntheticItalic);
  }
}

TEST(Font, MetricsScaleLinearlyWithSize) {
  auto small = findFamily("Geneva", 9), large = findFamily("Geneva", 27);
  ASSERT_TRUE(small && large);
  auto a = fontMetrics(**small), b = fontMetrics(**large);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(b->ascent, 3 * a->ascent, 1e-9);
  EXPECT_NEAR(b->descent, 3 * a->descent, 1e-9);
  EXPECT_NEAR(b->leading, 3 * a->leading, 1e-9);
  // The ratios above would also hold for metrics of zero, or for ones on a wrong scale. This pins
  // the height at size 9 between 8.1 and 12.6 points.
  EXPECT_GT(a->ascent + a->descent, 9 * 0.9);
  EXPECT_LT(a->ascent + a->descent, 9 * 1.4);
}

}  // namespace
}  // namespace zkplatform
