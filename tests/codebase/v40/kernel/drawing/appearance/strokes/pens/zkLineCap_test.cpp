/*
 * Reads custom line caps from markup and checks their defaults, resolved lengths, limits and
 * copies. The helper cap wraps the attributes in the nesting that kPath names, and the test then
 * builds a zkLineCap from the element found there. Limits are applied while the tree is read,
 * whereas percentages stay open until a reference size is set on the finished cap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../zkMarkupTestSupport.h"
#include "zkErrorConstants.h"
#include "zkLineCap.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkSize2D.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

char const* const kPath = "drawing/circle/stroke/pen_basic/line_cap_start";

// With silent fallbacks a value beyond its limit is pulled back to the limit; without them reading
// the document fails.
zkXMLTree cap(std::string const& attributes, bool doAllowSilentFallbacks = false)
{
    return treeOf("<drawing><circle><stroke><pen_basic><line_cap_start" + attributes +
                      "/></pen_basic></stroke></circle></drawing>",
                  doAllowSilentFallbacks);
}

} // namespace

// A cap without data has an empty outline instead of a default shape, and its orientation is
// automatic, not a fixed angle of 0.
TEST(zkLineCap, WithoutAttributes)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = cap("");
    zkLineCap const lineCap(settings, counter, elementFrom(tree, kPath));
    EXPECT_TRUE(lineCap.getPath().isEmpty());
    EXPECT_EQ(lineCap.getPath().getFillRule(), zkPath2D::kFillRuleNonZero);
    EXPECT_EQ(lineCap.getRefX(), 0.0);
    EXPECT_EQ(lineCap.getRefY(), 0.0);
    EXPECT_EQ(lineCap.getIndent(), 0.0);
    EXPECT_TRUE(lineCap.getOrientation().getIsAutomatic());
    EXPECT_EQ(lineCap.getUnits(), zkLineCap::kUnitsStrokeThickness);
    EXPECT_EQ(lineCap.getID().getStringSTL(), "_line_cap_start-1");
}

TEST(zkLineCap, ReadsItsValues)
{
    struct Case {
        char const* attributes;
        double refX, refY, indent; // at a reference size of 300 by 400
        long units;
        bool isAutomatic;
        double angle;
    };
    // The reference length is the diagonal over the square root of 2: 300 by 400 has a diagonal of
    // 500, which gives about 353.55, and half of that is about 176.78.
    double const half = 500 / std::sqrt(2.0) / 2; // 50 % of the non-directional length
    Case const cases[] = {
        {" ref_x=\"50%\" ref_y=\"50%\"", half, half, 0, 1, true, 0},
        {" ref_x=\"2\" ref_y=\"-3\" indent=\"1pc\" units=\"userspace\"", 2, -3, 12, 0, true, 0},
        {" units=\"strokethickness\" orientation=\"90\"", 0, 0, 0, 1, false, M_PI / 2},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = cap(c.attributes);
        zkLineCap lineCap(settings, counter, elementFrom(tree, kPath));
        // Set before any length is read, as the percentages depend on it. Absolute values such as
        // -3 or 1pc, which is 12, come out the same at any size.
        lineCap.setRefSize(zkSize2D(300, 400));
        EXPECT_NEAR(lineCap.getRefX(), c.refX, 1e-9);
        EXPECT_NEAR(lineCap.getRefY(), c.refY, 1e-9);
        EXPECT_NEAR(lineCap.getIndent(), c.indent, 1e-9);
        EXPECT_EQ(lineCap.getUnits(), c.units);
        EXPECT_EQ(lineCap.getOrientation().getIsAutomatic(), c.isAutomatic);
        EXPECT_NEAR(lineCap.getOrientation().getAngle(), c.angle, 1e-9);
    }
}

// The reader holds the lengths to their limits before the cap is built.
TEST(zkLineCap, AnIndentBeyondItsLimit)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const silent = cap(" indent=\"150000\"", true);
    EXPECT_EQ(zkLineCap(settings, counter, elementFrom(silent, kPath)).getIndent(), 100000.0);
    // Only the document is read here and no cap is built, so the failure has to come from the
    // reader.
    auto const failure = failureOf([&] { cap(" indent=\"150000\""); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
}

TEST(zkLineCap, CopiesKeepTheOutline)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const tree = cap(" id=\"arrow\" data=\"M 0 0 L 2 1 L 0 2 Z\" ref_x=\"1\"");
    auto source = std::make_unique<zkLineCap>(settings, counter, elementFrom(tree, kPath));
    std::unique_ptr<zkLineCap> const cloned(source->clone());
    zkXMLTree const other = cap("");
    // Starts with a generated ID, an empty outline and a ref_x of 0, so each value found later
    // must have come through the assignment.
    zkLineCap assigned(settings, otherCounter, elementFrom(other, kPath));
    assigned = *source;
    // Noted while the source is alive, for comparison with the copies once it is gone.
    unsigned long const points = source->getPath().getNumOfPoints();
    // The data names three points; the bound leaves open whether closing the path adds another.
    EXPECT_GE(points, 3u);
    source.reset();
    for (zkLineCap const* lineCap : {cloned.get(), &assigned}) {
        EXPECT_EQ(lineCap->getPath().getNumOfPoints(), points);
        EXPECT_EQ(lineCap->getRefX(), 1.0);
        EXPECT_EQ(lineCap->getRefID(), 1);
        EXPECT_EQ(lineCap->getID().getStringSTL(), "arrow");
    }
    // The counter belongs to the target and is not replaced by the assignment.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    std::string const dump =
        assigned.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                           zkSerialize::kAddAllSubLevels, 0, "").getStringSTL();
    // The names stand for constants, a keyword and members, the outline among them; how the dump
    // is laid out is left open.
    for (char const* name : {"kIndentTypeDefault", "strokethickness", "mOrientation", "mPath"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
