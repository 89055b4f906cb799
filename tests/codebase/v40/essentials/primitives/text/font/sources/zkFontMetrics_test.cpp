/*
 * Measures real fonts through zkFontMetrics and compares the results with font units scaled to
 * points, or with a second measurement. The helper measure builds the metrics from a name list, a
 * size and a style text, so a test varies one of them at a time. The expected numbers hold only
 * where Arial resolves to Liberation Sans and Courier to a fixed-width face. The last tests cover
 * the default object without a font, and copies that outlive their source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkFontFamily.h"
#include "zkFontMetrics.h"
#include "zkFontSize.h"
#include "zkFontStyle.h"
#include "zkLength.h"
#include "zkSerialize.h"
#include "zkTextLine.h"

using namespace zkGRAPH;

namespace {

// The measured values come from 32-bit floats on the original platform.
constexpr double kTolerance = 0.01;

// The order of the names matters, because the first installed one is used. Leaving the style out
// gives a plain font.
zkFontMetrics measure(std::vector<zkString_v3> const& names, double points,
                      char const* style = "")
{
    return zkFontMetrics(zkFontFamily(names), zkFontSize(zkLength(points, zkLength::kUnitNumber)),
                         zkFontStyle(zkString_v3(style)));
}

} // namespace

TEST(zkFontMetrics, ALineOfOneBlankGivesTheFontsVerticalMetrics)
{
    // Liberation Sans (Arial's stand-in): ascender 1854, descender 434, line gap 67 units
    // of 2048.
    zkFontMetrics const metrics = measure({"Arial"}, 10.0);
    // A font unit is the size divided by 2048, so at 10 points the ascent is 1854 * 10 / 2048,
    // about 9.05, the descent about 2.12 and the leading about 0.33.
    EXPECT_NEAR(metrics.getAscent(), 18540.0 / 2048, kTolerance);
    EXPECT_NEAR(metrics.getDescent(), 4340.0 / 2048, kTolerance);
    EXPECT_NEAR(metrics.getLeading(), 670.0 / 2048, kTolerance);
    // The string height leaves the leading out and the line height includes it, so the two must
    // not be swapped when lines are stacked.
    EXPECT_DOUBLE_EQ(metrics.getStringHeight(), metrics.getAscent() + metrics.getDescent());
    EXPECT_DOUBLE_EQ(metrics.getLineHeight(),
                     metrics.getAscent() + metrics.getDescent() + metrics.getLeading());

    zkFontMetrics const twice = measure({"Arial"}, 20.0);
    EXPECT_NEAR(twice.getAscent(), 2 * metrics.getAscent(), kTolerance);
}

TEST(zkFontMetrics, StringWidthsAreTheShapedAdvances)
{
    zkFontMetrics const metrics = measure({"Liberation Sans"}, 10.0);
    // "H" advances 1479 units of 2048; trailing blanks (569 units) count.
    EXPECT_NEAR(metrics.getStringWidth("H"), 14790.0 / 2048, kTolerance);
    // The sum is 20480 / 2048, exactly 10 points. Trimming the blank would give about 7.22.
    EXPECT_NEAR(metrics.getStringWidth("H "), (14790.0 + 5690.0) / 2048, kTolerance);
    EXPECT_DOUBLE_EQ(metrics.getStringWidth(""), 0.0);
    // Kerning is on: "AV" is narrower than "A" and "V" measured apart.
    EXPECT_LT(metrics.getStringWidth("AV"),
              metrics.getStringWidth("A") + metrics.getStringWidth("V") - 0.1);
    EXPECT_GT(metrics.getStringWidth(zkString_v3(std::wstring(L"\u00e9t\u00e9"))), 0.0);
}

TEST(zkFontMetrics, UnknownFamiliesFallBackToTheSystemFontWithoutStyle)
{
    zkFontMetrics const missing = measure({"No Such Family", "Nor This"}, 12.0, "bold italic");
    zkFontMetrics const system = measure({"sans-serif"}, 12.0);
    // The request was bold italic but the comparison is with plain sans-serif, so this also shows
    // that the style is dropped on fallback. Both sides use the same font, which allows the tight
    // tolerance.
    EXPECT_NEAR(missing.getAscent(), system.getAscent(), 1e-9);
    EXPECT_NEAR(missing.getStringWidth("Wide text"), system.getStringWidth("Wide text"), 1e-9);
    zkFontMetrics const empty = zkFontMetrics(zkFontFamily(std::vector<zkString_v3>()),
                                              zkFontSize(zkLength(12.0, zkLength::kUnitNumber)),
                                              zkFontStyle());
    EXPECT_NEAR(empty.getStringWidth("Wide text"), system.getStringWidth("Wide text"), 1e-9);
}

TEST(zkFontMetrics, BoldAndItalicChooseTheirFacesButUnderlineChangesNothing)
{
    zkFontMetrics const plain = measure({"Arial"}, 12.0);
    zkFontMetrics const underlined = measure({"Arial"}, 12.0, "underline superscript");
    EXPECT_DOUBLE_EQ(underlined.getStringWidth("Sample"), plain.getStringWidth("Sample"));
    EXPECT_DOUBLE_EQ(underlined.getAscent(), plain.getAscent());
    zkFontMetrics const bold = measure({"Arial"}, 12.0, "bold");
    // The margin of 0.1 keeps a mere rounding difference from passing as a bold face.
    EXPECT_GT(bold.getStringWidth("Sample"), plain.getStringWidth("Sample") + 0.1);
    // The first installed name of the list is the one measured.
    zkFontMetrics const mono = measure({"missing", "Courier", "Arial"}, 12.0);
    // Equal widths for i and M occur in a fixed-width face but not in Arial, so this proves that
    // "missing" was skipped and Courier chosen before Arial.
    EXPECT_NEAR(mono.getStringWidth("iiii"), mono.getStringWidth("MMMM"), 1e-9);
}

TEST(zkFontMetrics, ThePlaceholderHasNoFontAndMeasuresNothing)
{
    zkFontMetrics const placeholder;
    EXPECT_DOUBLE_EQ(placeholder.getLineHeight(), 0.0);
    EXPECT_DOUBLE_EQ(placeholder.getStringWidth("text"), 0.0);
}

TEST(zkFontMetrics, CopiesShareTheFontAndOutliveTheSource)
{
    auto source = std::make_unique<zkFontMetrics>(measure({"Arial"}, 10.0));
    double const width = source->getStringWidth("Copy");
    zkFontMetrics copy(*source);
    zkFontMetrics assigned;
    assigned = *source;
    // The source goes before the copies measure again, so they must keep the font alive
    // themselves.
    source.reset();
    EXPECT_DOUBLE_EQ(copy.getStringWidth("Copy"), width);
    EXPECT_DOUBLE_EQ(assigned.getStringWidth("Copy"), width);
    // Self-assignment must not release the font that the object is about to take over.
    assigned = assigned;
    EXPECT_DOUBLE_EQ(assigned.getStringWidth("Copy"), width);
    std::string const text = copy.serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesOnly,
                                            zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    EXPECT_NE(text.find("mLineHeight"), std::string::npos) << text;
}
