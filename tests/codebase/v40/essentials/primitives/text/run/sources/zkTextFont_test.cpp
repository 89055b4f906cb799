/*
 * Checks zkTextFont, which joins family, size and style with the metrics measured from them. Most
 * expectations compare the font's bounds and widths with its own metrics, so they hold whichever
 * face is installed; the ascent of the default font is also checked against font units. The
 * remaining tests cover the bounds of single glyphs, assignment, copying and the dump.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkFontMetrics.h"
#include "zkLength.h"
#include "zkSerialize.h"
#include "zkTextFont.h"

using namespace zkGRAPH;

namespace {

constexpr double kTolerance = 0.01;

// The family text is taken as one whole name, not as a list of words.
zkTextFont fontOf(char const* family, double points, char const* style = "")
{
    return zkTextFont(zkFontFamily(zkString_v3(family)),
                      zkFontSize(zkLength(points, zkLength::kUnitNumber)),
                      zkFontStyle(zkString_v3(style)));
}

} // namespace

TEST(zkTextFont, TheDefaultIsArialOfTenPointsPlain)
{
    zkTextFont const font;
    ASSERT_EQ(font.getFontFamily().getFamilies().size(), 1u);
    EXPECT_EQ(font.getFontFamily().getFamilies()[0].getStringSTL(), "Arial");
    EXPECT_DOUBLE_EQ(font.getFontSize().getSize(), 10.0);
    EXPECT_TRUE(font.getFontStyle().isPlain());
    zkTextFont const arial = fontOf("Arial", 10.0);
    EXPECT_DOUBLE_EQ(font.getFontMetrics().getAscent(), arial.getFontMetrics().getAscent());
    // This ties the default to real font data, about 9.05 points, where the comparison above would
    // also pass if both fonts were wrong alike.
    EXPECT_NEAR(font.getFontMetrics().getAscent(), 18540.0 / 2048, kTolerance);
}

TEST(zkTextFont, BoundsSpanFromTheAscentDownThroughTheDescent)
{
    zkTextFont const font = fontOf("Arial", 10.0);
    zkFontMetrics const& metrics = font.getFontMetrics();
    zkRect2D const bounds = font.getBounds("Hello");
    EXPECT_DOUBLE_EQ(bounds.getLeft(), 0.0);
    // The origin lies on the baseline and y grows downward, so the top is the negative ascent.
    // Adding the string height leads to the descent, without any leading.
    EXPECT_DOUBLE_EQ(bounds.getTop(), -metrics.getAscent());
    EXPECT_DOUBLE_EQ(bounds.getHeight(), metrics.getStringHeight());
    EXPECT_DOUBLE_EQ(bounds.getWidth(), font.getStringWidth("Hello"));
    EXPECT_NEAR(font.getStringWidth("Hello"), metrics.getStringWidth("Hello"), 1e-9);

    EXPECT_DOUBLE_EQ(font.getStringWidth(""), 0.0);
    // Empty text gives an empty rectangle, not one of zero width and full height as an empty glyph
    // does in getGlyphBounds.
    EXPECT_TRUE(font.getBounds("") == zkRect2D());
}

TEST(zkTextFont, GlyphBoundsShareTheOriginAndTakeEachGlyphsWidth)
{
    zkTextFont const font = fontOf("Arial", 10.0);
    // Five filled rectangles go in and three must come out, so entries left over from an earlier
    // call would show.
    std::vector<zkRect2D> bounds(5, zkRect2D(9, 9, 9, 9));
    font.getGlyphBounds({"W", "", "i"}, bounds);
    ASSERT_EQ(bounds.size(), 3u);
    EXPECT_DOUBLE_EQ(bounds[0].getWidth(), font.getStringWidth("W"));
    EXPECT_DOUBLE_EQ(bounds[1].getWidth(), 0.0);
    EXPECT_DOUBLE_EQ(bounds[2].getWidth(), font.getStringWidth("i"));
    for (zkRect2D const& r : bounds) {
        EXPECT_DOUBLE_EQ(r.getLeft(), 0.0);
        EXPECT_DOUBLE_EQ(r.getTop(), -font.getFontMetrics().getAscent());
        EXPECT_DOUBLE_EQ(r.getHeight(), font.getFontMetrics().getStringHeight());
    }
    // Without glyphs the output list is emptied rather than left as it was.
    font.getGlyphBounds({}, bounds);
    EXPECT_TRUE(bounds.empty());
}

TEST(zkTextFont, AssignmentTakesTheOtherFontsMetrics)
{
    zkTextFont font = fontOf("Arial", 10.0);
    auto twenty = std::make_unique<zkTextFont>(fontOf("Arial", 20.0, "bold"));
    double const ascent = twenty->getFontMetrics().getAscent();
    font = *twenty;
    zkTextFont const copy(*twenty);
    // Both copies are measured after their source is gone, so neither may refer back to it.
    twenty.reset();
    EXPECT_DOUBLE_EQ(font.getBounds("x").getTop(), -ascent);
    // The left side is bold at 20 points and the right side plain at 10, so this also needs both
    // faces to have the same height per point.
    EXPECT_NEAR(font.getBounds("x").getHeight(), 2 * fontOf("Arial", 10.0).getBounds("x").getHeight(),
                kTolerance);
    EXPECT_TRUE(font.getFontStyle().isBold());
    EXPECT_DOUBLE_EQ(copy.getFontMetrics().getStringWidth("Bold"),
                     font.getFontMetrics().getStringWidth("Bold"));
    std::string const text = font.serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants,
                                            zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    for (char const* label : {"kDefaultFontFamily[]: \"Arial\"", "kDefaultFontSize:     10",
                              "mStyleFlags: \"00001\"", "mRefSize"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
}
