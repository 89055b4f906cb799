/*
 * Reads pattern_hatching_line elements from small markup trees and checks the line geometry, the
 * resolved values, and what copies keep. The geometry tests ask for a hatching path over a
 * rectangle, which linesOf splits into point pairs for expectLines or direct measurement. Lines
 * are anchored in user space rather than at the rectangle, and percentages follow the last
 * reference size set. An object counter supplies reference IDs and default IDs, so the tests
 * create their own and the expected numbers start at 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../zkMarkupTestSupport.h"
#include "zkObjectCounter.h"
#include "zkPatternHatchingLine.h"
#include "zkPoint2D.h"
#include "zkSettings.h"
#include "zkSize2D.h"
#include "zkStroke.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;

namespace {

char const* const kPath = "drawing/ellipse/fill/pattern_hatching/pattern_hatching_line";

zkXMLTree hatching(std::string const& attributes)
{
    return treeOf("<drawing><ellipse><fill><pattern_hatching><pattern_hatching_line" +
                  attributes + "/></pattern_hatching></fill></ellipse></drawing>");
}

struct Line {
    double x1, y1, x2, y2;
};

// The lines of a path of move-line pairs.
std::vector<Line> linesOf(zkPath2D const& path)
{
    std::vector<Line> lines;
    std::vector<zkPoint2D> const& points = path.getPoints();
    // Two points make one line, hence the step of 2. Testing i + 1 rather than i keeps an empty
    // path from reading past the end.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        lines.push_back({points[i].getX(), points[i].getY(), points[i + 1].getX(),
                         points[i + 1].getY()});
    return lines;
}

// A size mismatch ends this helper before it indexes past the shorter list, but the calling test
// goes on. Order and direction count too: the same line with its ends swapped fails.
void expectLines(std::vector<Line> const& actual, std::vector<Line> const& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x1, expected[i].x1, 1e-9) << "line " << i;
        EXPECT_NEAR(actual[i].y1, expected[i].y1, 1e-9) << "line " << i;
        EXPECT_NEAR(actual[i].x2, expected[i].x2, 1e-9) << "line " << i;
        EXPECT_NEAR(actual[i].y2, expected[i].y2, 1e-9) << "line " << i;
    }
}

} // namespace

TEST(zkPatternHatchingLine, LinesAnchoredInUserSpace)
{
    struct Case {
        char const* attributes;
        double left, top, width, height;
        std::vector<Line> lines;
    };
    // With gap 3 and offset 1 the lines lie at 1, 4 and 7; the next, 1 + 3 * 3 = 10, falls on the
    // bottom edge and is not expected. A quarter turn makes the lines vertical and lists them from
    // x = 9 down to 3, without the one on the edge x = 0. An empty rectangle yields no lines.
    Case const cases[] = {
        {" gap=\"3\"", 0, 0, 10, 10, {{10, 0, 0, 0}, {10, 3, 0, 3}, {10, 6, 0, 6}, {10, 9, 0, 9}}},
        {" gap=\"3\" offset=\"1\"", 0, 0, 10, 10, {{10, 1, 0, 1}, {10, 4, 0, 4}, {10, 7, 0, 7}}},
        // A plain angle is in degrees: 90 is a quarter turn.
        {" gap=\"3\" angle=\"90\"", 0, 0, 10, 10, {{9, 10, 9, 0}, {6, 10, 6, 0}, {3, 10, 3, 0}}},
        // The rectangle to the right continues the same lines.
        {" gap=\"3\" offset=\"1\"",
         10,
         0,
         10,
         10,
         {{20, 1, 10, 1}, {20, 4, 10, 4}, {20, 7, 10, 7}}},
        {" gap=\"3\"", 5, 5, 0, 0, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + " at " + std::to_string(c.left));
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = hatching(c.attributes);
        zkPatternHatchingLine const line(settings, counter, elementFrom(tree, kPath));
        zkPath2D const path = line.getHatchingPath(zkRect2D(c.left, c.top, c.width, c.height));
        EXPECT_EQ(path.getFillRule(), zkPath2D::kFillRuleNonZero);
        expectLines(linesOf(path), c.lines);
    }
}

// Zero, negative and too small gaps all end up at 0.1. A rectangle 1 high then takes 1 / 0.1 = 10
// lines; counting both edges would give 11.
TEST(zkPatternHatchingLine, GapsBelowATenthDrawATenthApart)
{
    for (char const* gap : {"0", "-5", "0.05"}) {
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = hatching(std::string(" gap=\"") + gap + "\"");
        zkPatternHatchingLine const line(settings, counter, elementFrom(tree, kPath));
        std::vector<Line> const lines = linesOf(line.getHatchingPath(zkRect2D(0, 0, 1, 1)));
        ASSERT_EQ(lines.size(), 10u) << gap;
        EXPECT_NEAR(lines[1].y1 - lines[0].y1, 0.1, 1e-9) << gap;
    }
}

// A huge rectangle would need lines by the billion at the narrowest gap; the gap widens so
// that at most 100000 lines cover it, still evenly.
TEST(zkPatternHatchingLine, AHugeRectangleGetsAtMostAHundredThousandLines)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = hatching(" gap=\"0.1\" angle=\"30\"");
    zkPatternHatchingLine const line(settings, counter, elementFrom(tree, kPath));
    // Measured across lines at 30 degrees the square is 1e9 * (sin 30 + cos 30), about 1.37e9,
    // which at 0.1 would need some 1.37e10 lines. Capped at 100000, the gap becomes roughly 13660.
    std::vector<Line> const lines = linesOf(line.getHatchingPath(zkRect2D(0, 0, 1e9, 1e9)));
    EXPECT_LE(lines.size(), 100000u);
    // One line fewer is accepted, since rounding at the ends may drop one.
    EXPECT_GE(lines.size(), 99999u);
    double const step = std::hypot(lines[1].x1 - lines[0].x1, lines[1].y1 - lines[0].y1);
    double const lastStep = std::hypot(lines.back().x1 - lines[lines.size() - 2].x1,
                                       lines.back().y1 - lines[lines.size() - 2].y1);
    // The tolerance scales with the step: near 1e9 a double resolves only about 1e-7, so the fixed
    // 1e-9 used elsewhere would be too strict.
    EXPECT_NEAR(step, lastStep, step * 1e-6);
}

TEST(zkPatternHatchingLine, ValuesAndPercentages)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const defaults = hatching("");
    zkPatternHatchingLine const plain(settings, counter, elementFrom(defaults, kPath));
    EXPECT_EQ(plain.getAngle(), 0.0);
    // Without a gap attribute the family reports the same 0.1 that serves as the narrowest drawn
    // gap.
    EXPECT_NEAR(plain.getGap(), 0.1, 1e-12);
    EXPECT_EQ(plain.getOffset(), 0.0);
    EXPECT_EQ(plain.getID().getStringSTL(), "_pattern_hatching_line-1");

    zkXMLTree const tree = hatching(" id=\"h\" gap=\"50%\" offset=\"10%\" angle=\"45\"");
    zkPatternHatchingLine line(settings, counter, elementFrom(tree, kPath));
    EXPECT_NEAR(line.getGap(), 0.5, 1e-12); // of the reference length 1
    line.setRefSize(zkSize2D(3, 4));
    // The reference length is the diagonal divided by the square root of 2: for 3 by 4 that is 5 /
    // 1.414 = 3.536, or sqrt(12.5). Half of it is 1.768, a tenth 0.354. The angle does not depend
    // on it.
    EXPECT_NEAR(line.getGap(), std::sqrt(12.5) / 2, 1e-9);
    EXPECT_NEAR(line.getOffset(), std::sqrt(12.5) / 10, 1e-9);
    EXPECT_NEAR(line.getAngle(), M_PI / 4, 1e-9);
    EXPECT_EQ(line.getID().getStringSTL(), "h");
}

TEST(zkPatternHatchingLine, CopiesKeepTheirValues)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const tree = hatching(" id=\"h\" gap=\"50%\" angle=\"90\"");
    auto source =
        std::make_unique<zkPatternHatchingLine>(settings, counter, elementFrom(tree, kPath));
    // Set before copying, so that the copies have to carry the reference length along: 10 by 10
    // gives length 10, and 50% of it is 5. A copy that fell back to length 1 would show 0.5.
    source->setRefSize(zkSize2D(10, 10));
    std::unique_ptr<zkPatternHatchingLine> const cloned(source->clone());
    zkXMLTree const other = hatching("");
    zkPatternHatchingLine assigned(settings, otherCounter, elementFrom(other, kPath));
    assigned = *source;
    source.reset();
    for (zkPatternHatchingLine const* line : {cloned.get(), &assigned}) {
        EXPECT_NEAR(line->getGap(), 5, 1e-9);
        EXPECT_NEAR(line->getAngle(), M_PI / 2, 1e-9);
        EXPECT_EQ(line->getRefID(), 1);
    }
    // Assignment takes over values and reference ID but leaves the target bound to the counter it
    // was constructed with, which therefore must outlive it.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    std::string const dump =
        assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                           1, 0, "").getStringSTL();
    for (char const* name : {"kGapValueMax", "mOffset", "mRefLength"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}

// A family always has a stroke: its "stroke" child, or one read from its own element.
TEST(zkPatternHatchingLine, EveryFamilyHasAStroke)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const plain = hatching("");
    zkPatternHatchingLine const own(settings, counter, elementFrom(plain, kPath));
    ASSERT_TRUE(own.hasStroke());
    EXPECT_EQ(own.getStroke().getThickness(), 1.0);
    EXPECT_EQ(own.getStroke().getSolidColor(), zkColor(zkColor::kBlack, 1.0));

    zkXMLTree const withStroke =
        treeOf("<drawing><ellipse><fill><pattern_hatching><pattern_hatching_line>"
               "<stroke thickness=\"3\" color=\"#FF0000\"/></pattern_hatching_line>"
               "</pattern_hatching></fill></ellipse></drawing>");
    auto source = std::make_unique<zkPatternHatchingLine>(settings, counter,
                                                          elementFrom(withStroke, kPath));
    zkPatternHatchingLine copy = *source;
    // Destroying the source first means the stroke read below has to belong to the copy.
    source.reset();
    ASSERT_TRUE(copy.hasStroke());
    EXPECT_EQ(copy.getStroke().getThickness(), 3.0);
    EXPECT_EQ(copy.getStroke().getSolidColor().getRGBRed255(), 255ul);
    std::string const dump =
        copy.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                       zkSerialize::kAddAllSubLevels, 0, "")
            .getStringSTL();
    // The stroke's section shows up because the sublevel argument lets the dump descend into the
    // child object.
    EXPECT_NE(dump.find("zkStroke.cpp"), std::string::npos);
}
