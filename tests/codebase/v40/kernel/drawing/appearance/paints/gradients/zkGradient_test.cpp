/*
 * Checks how linear and radial gradients turn their attributes into geometry, and how they read,
 * copy and dump their stops. Built parses one gradient element in a document of its own and keeps
 * settings, counter and tree alive beside the paint. The map tests then pass a box and compare the
 * points written back; for radial gradients the radius that map returns goes on into
 * calculateScalingFactors. In user space, lengths resolve against the size given to setRefSize, so
 * that call has to come before map.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../../zkMarkupTestSupport.h"
#include "zkGradientLinear.h"
#include "zkGradientRadial.h"
#include "zkGradientStop.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkSize2D.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;

namespace {

// The element name serves both the opening and the closing tag. The attributes follow it directly
// and need a leading space.
zkXMLTree gradient(std::string const& element, std::string const& attributes,
                   std::string const& children = "")
{
    return treeOf("<drawing><circle><fill><" + element + attributes + ">" + children + "</" +
                  element + "></fill></circle></drawing>");
}

// A paint built from its element in a document of its own, with the counter it was built by.
template <typename T>
struct Built {
    // The path repeats the element name, so the template argument and the name passed must belong
    // to the same kind of gradient.
    explicit Built(std::string const& element, std::string const& attributes,
                   std::string const& children = "")
        : tree(gradient(element, attributes, children)),
          value(settings, counter, elementFrom(tree, "drawing/circle/fill/" + element))
    {
    }
    // The order of these members matters: they are initialised from top to bottom, and value is
    // built from the other three. Destruction runs the other way, so value goes first.
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    T value;
};

using Linear = Built<zkGradientLinear>;
using Radial = Built<zkGradientRadial>;

void expectPoint(zkPoint2D const& p, double x, double y, double tolerance = 1e-6)
{
    EXPECT_NEAR(p.getX(), x, tolerance);
    EXPECT_NEAR(p.getY(), y, tolerance);
}

} // namespace

TEST(zkGradientStop, ColourOpacityAndOffset)
{
    struct Case {
        char const* attributes;
        double offset;
        double red, alpha;
    };
    // The first row shows the defaults: a stop in the middle at 0.5, with no red and fully opaque.
    Case const cases[] = {
        {"", 0.5, 0, 1.0},
        {" opacity=\"0.25\"", 0.5, 0, 0.25},
        {" color=\"#FF000080\"", 0.5, 1, 128 / 255.0},
        // The opacity replaces the colour's alpha, never multiplies it.
        {" color=\"#FF000080\" opacity=\"0.8\" offset=\"30%\"", 0.3, 1, 0.8},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        Linear const g("gradient_linear", "",
                       std::string("<gradient_stop") + c.attributes + "/>");
        ASSERT_EQ(g.value.getColorStops().size(), 1u);
        // Refers into the gradient's own list, so it is valid only while g lives.
        zkGradientStop const& stop = g.value.getColorStops()[0];
        EXPECT_NEAR(stop.getOffset(), c.offset, 1e-9);
        EXPECT_NEAR(stop.getColor().getRGBRed(), c.red, 1e-9);
        EXPECT_NEAR(stop.getColor().getAlpha(), c.alpha, 1e-9);
        // The gradient came first on this counter, yet the stop's id ends in 1, as ids are not
        // numbered by creation order across kinds.
        EXPECT_EQ(stop.getID().getStringSTL(), "_gradient_stop-1");
    }
}

TEST(zkGradientStop, StopsKeepDocumentOrderAndDecideOpacity)
{
    // The offsets are unsorted and one occurs twice, so sorting or merging the stops would show.
    // The markup comment between them must not become a stop.
    Radial const g("gradient_radial", "",
                   "<gradient_stop offset=\"0.7\"/><!-- a note --><gradient_stop offset=\"0.3\"/>"
                   "<gradient_stop offset=\"0.7\" opacity=\"0.99\"/>");
    ASSERT_EQ(g.value.getColorStops().size(), 3u);
    double const offsets[] = {0.7, 0.3, 0.7};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(g.value.getColorStops()[i].getOffset(), offsets[i], 1e-9);
    // One stop at 0.99 makes the gradient transparent, while 0.998 still passes as opaque, so the
    // limit lies between the two. A gradient without stops counts as opaque.
    EXPECT_FALSE(g.value.isOpaque());
    EXPECT_TRUE(Radial("gradient_radial", "").value.isOpaque());
    EXPECT_TRUE(Linear("gradient_linear", "", "<gradient_stop opacity=\"0.998\"/>")
                    .value.isOpaque());
}

TEST(zkGradientLinear, MapInBoxUnits)
{
    // The box comes first, then the expected start and end of the axis in the box's own
    // coordinates.
    struct Case {
        char const* attributes;
        double left, top, width, height;
        double sx, sy, ex, ey;
    };
    // The axis starts at a corner and ends where the line of equal colour through the far corner
    // meets it. For x2 = y2 = 1 in a 200 by 100 box that line runs parallel to the other diagonal,
    // (200, -100), so the axis points along (1, 2). Projecting (200, 100) on it gives (200 + 200)
    // / 5 = 80 steps, hence the end (80, 160).
    Case const cases[] = {
        {"", 10, 20, 200, 100, 10, 20, 210, 20},
        {" x2=\"0\" y2=\"1\"", 10, 20, 200, 100, 10, 20, 10, 120},
        {" x1=\"1\" x2=\"0\"", 10, 20, 200, 100, 210, 20, 10, 20},
        {" x2=\"0\" y1=\"1\" y2=\"0\"", 10, 20, 200, 100, 10, 120, 10, 20},
        // Equal points run from bottom to top; a tiny dx counts as vertical.
        {" x2=\"0\"", 10, 20, 200, 100, 10, 120, 10, 20},
        {" x2=\"0.00001\" y2=\"1\"", 10, 20, 200, 100, 10, 20, 10, 120},
        // Only the direction counts.
        {" x1=\"0.2\" y1=\"0.5\" x2=\"0.4\" y2=\"0.5\"", 10, 20, 200, 100, 10, 20, 210, 20},
        {" x2=\"1\" y2=\"1\"", 0, 0, 200, 100, 0, 0, 80, 160},
        {" x2=\"1\" y2=\"1\"", 0, 0, 50, 50, 0, 0, 50, 50},
        // Up and to the left: from the bottom right corner.
        {" x1=\"1\" y1=\"1\" x2=\"0\" y2=\"0\"", 0, 0, 50, 50, 50, 50, 0, 0},
        // An empty box keeps the axis at its corner.
        {" x2=\"1\" y2=\"1\"", 5, 6, 0, 0, 5, 6, 5, 6},
        {"", 5, 6, 0, 0, 5, 6, 5, 6},
    };
    for (Case const& c : cases) {
        // The width is part of the trace because the same attributes occur with several boxes.
        SCOPED_TRACE(std::string(c.attributes) + " " + std::to_string(c.width));
        Linear const g("gradient_linear", c.attributes);
        zkPoint2D start, end;
        g.value.map(zkRect2D(c.left, c.top, c.width, c.height), start, end);
        expectPoint(start, c.sx, c.sy);
        expectPoint(end, c.ex, c.ey);
    }
    // The far corner lies on the line of equal colour through the end point.
    Linear const g("gradient_linear", " x2=\"1\" y2=\"1\"");
    zkPoint2D start, end;
    g.value.map(zkRect2D(0, 0, 200, 100), start, end);
    zkPoint2D const axis = end - start;
    // By hand: (200, 100) - (80, 160) is (120, -60), and its product with (80, 160) is 9600 - 9600
    // = 0.
    EXPECT_NEAR((zkPoint2D(200, 100) - end).scalarProd(axis), 0.0, 1e-6);
}

TEST(zkGradientLinear, UserSpaceIgnoresTheBox)
{
    Linear g("gradient_linear", " gradient_units=\"userspace\" x1=\"10\" x2=\"50%\" y2=\"25%\"");
    // Percentages take their own side of this size: 50% of 300 is 150 and 25% of 400 is 100. The
    // plain 10 stays as it is.
    g.value.setRefSize(zkSize2D(300, 400));
    EXPECT_EQ(g.value.getGradientUnits(), zkPaint_ABC::kUnitsUserSpace);
    zkPoint2D start, end;
    // The box is small and far from the expected points, so any influence it had would be plain to
    // see.
    g.value.map(zkRect2D(1000, 1000, 5, 5), start, end);
    expectPoint(start, 10, 0);
    expectPoint(end, 150, 100);
}

TEST(zkGradientRadial, MapAndScalingInBoxUnits)
{
    struct Case {
        char const* attributes;
        double width, height;
        double cx, cy, fx, fy, radius;
        double scaleX, scaleY, translateX, translateY;
    };
    // A focus at distance d is moved to radius * d / (d + 0.01) from the centre. Here fx is 200,
    // so d is 100, and with radius 50 the distance becomes about 49.995.
    double const pulled = 100 + 50 * 100 / 100.01;
    // The focus moves when d + 0.01 exceeds the radius: 74.9975% of 200 is 149.995, so d is 49.995
    // and 50.005 is over 50, while 74.99% gives 49.98 and stays. Each translation is centre * (1 -
    // scale), which keeps the centre in place: 50 * (1 - 0.5) = 25, and 50 * (1 - 5000) = -249950.
    Case const cases[] = {
        {"", 200, 100, 100, 50, 100, 50, 50, 1, 1, 0, 0},
        {" r=\"100%\"", 200, 100, 100, 50, 100, 50, 100, 1, 0.5, 0, 25},
        {"", 100, 100, 50, 50, 50, 50, 25, 2, 1, -50, 0},
        // A focus far outside the circle is pulled just inside it.
        {" fx=\"100%\"", 200, 100, 100, 50, pulled, 50, 50, 1, 1, 0, 0},
        // Within the last hundredth of the radius it is pulled too; further inside it stays.
        {" fx=\"74.9975%\"", 200, 100, 100, 50, 100 + 50 * 49.995 / 50.005, 50, 50, 1, 1, 0, 0},
        {" fx=\"74.99%\"", 200, 100, 100, 50, 149.98, 50, 50, 1, 1, 0, 0},
        // No radius to speak of: a hundredth, and the focus pulled to within it.
        {" r=\"0\" fx=\"60%\"", 200, 100, 100, 50, 100 + 0.01 * 20 / 20.01, 50, 0.01, 1, 5000, 0,
         -249950},
        {" r=\"-10%\"", 200, 100, 100, 50, 100, 50, 0.01, 1, 5000, 0, -249950},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + " " + std::to_string(c.width));
        Radial const g("gradient_radial", c.attributes);
        zkRect2D const rect(0, 0, c.width, c.height);
        zkPoint2D centre, focus;
        // Returns the radius and writes the other two results through its reference arguments.
        double const radius = g.value.map(rect, centre, focus);
        EXPECT_NEAR(radius, c.radius, 1e-9);
        expectPoint(centre, c.cx, c.cy);
        expectPoint(focus, c.fx, c.fy);
        double sx, sy, tx, ty;
        // Takes the radius as map returned it, already raised to 0.01 where r was zero or
        // negative. That is why those rows have a finite scale, 50 / 0.01 = 5000.
        g.value.calculateScalingFactors(rect, radius, sx, sy, tx, ty);
        EXPECT_NEAR(sx, c.scaleX, 1e-6);
        EXPECT_NEAR(sy, c.scaleY, 1e-6);
        EXPECT_NEAR(tx, c.translateX, 1e-6);
        EXPECT_NEAR(ty, c.translateY, 1e-6);
    }
}

TEST(zkGradientRadial, TheFocusFollowsTheCentreAsWritten)
{
    // Each coordinate of the focus falls back on its own: fx takes the given cx, while fy takes
    // the default cy of 0.5.
    Radial const a("gradient_radial", " cx=\"30%\"");
    EXPECT_NEAR(a.value.getFx(), 0.3, 1e-12);
    EXPECT_NEAR(a.value.getFy(), 0.5, 1e-12);
    Radial const b("gradient_radial", " fx=\"10%\" cy=\"20%\"");
    EXPECT_NEAR(b.value.getFx(), 0.1, 1e-12);
    EXPECT_NEAR(b.value.getFy(), 0.2, 1e-12);
}

TEST(zkGradientRadial, UserSpaceResolvesAgainstTheReferenceSize)
{
    Radial g("gradient_radial", " gradient_units=\"userspace\" fx=\"0\"");
    g.value.setRefSize(zkSize2D(300, 400));
    EXPECT_NEAR(g.value.getCx(), 150, 1e-9);
    EXPECT_NEAR(g.value.getCy(), 200, 1e-9);
    // The default radius is half the reference diagonal, 0.5 * 353.55, or about 176.78.
    double const r = 0.5 * std::sqrt((300.0 * 300.0 + 400.0 * 400.0) / 2.0);
    EXPECT_NEAR(g.value.getR(), r, 1e-9);
    zkPoint2D centre, focus;
    EXPECT_NEAR(g.value.map(zkRect2D(0, 0, 10, 10), centre, focus), r, 1e-9);
    expectPoint(centre, 150, 200);
    expectPoint(focus, 0, 200); // outside the circle, and left there
    double sx, sy, tx, ty;
    // The box is not square, so factors that followed its shape would differ from 1.
    g.value.calculateScalingFactors(zkRect2D(0, 0, 10, 20), r, sx, sy, tx, ty);
    EXPECT_EQ(sx, 1.0);
    EXPECT_EQ(sy, 1.0);
    EXPECT_EQ(tx, 0.0);
    EXPECT_EQ(ty, 0.0);
}

TEST(zkGradient, CopiesKeepIdsAndOwnTheirStops)
{
    auto source = std::make_unique<Linear>("gradient_linear", " id=\"g\" spread=\"reflect\"",
                                           "<gradient_stop offset=\"0.8\"/>"
                                           "<gradient_stop offset=\"0.2\"/>");
    std::unique_ptr<zkPaint_ABC> const cloned(source->value.clone());
    Radial target("gradient_radial", "");
    Radial other("gradient_radial", " spread=\"repeat\"", "<gradient_stop/>");
    // The target had no stops and another spread. Both are replaced, while the counter remains its
    // own.
    target.value = other.value;
    EXPECT_EQ(target.value.getSpread(), zkPaint_ABC::kSpreadRepeat);
    EXPECT_EQ(target.value.getColorStops().size(), 1u);
    EXPECT_EQ(&target.value.getCounter(), &target.counter);
    // From here on the clone has to live on its own stops; those of the source are gone.
    source.reset();
    // The cast is unchecked and relies on clone returning the source's own class.
    auto const& copy = static_cast<zkGradientLinear const&>(*cloned);
    EXPECT_EQ(copy.getClassID(), zkPaint_ABC::kGradientLinear);
    EXPECT_EQ(copy.getID().getStringSTL(), "g");
    EXPECT_EQ(copy.getRefID(), 1);
    EXPECT_EQ(copy.getSpread(), zkPaint_ABC::kSpreadReflect);
    ASSERT_EQ(copy.getColorStops().size(), 2u);
    EXPECT_NEAR(copy.getColorStops()[0].getOffset(), 0.8, 1e-12);
    // The gradient drew 1 and its stops 2 and 3 in document order. Cloning keeps these numbers and
    // draws no new ones.
    EXPECT_EQ(copy.getColorStops()[1].getRefID(), 3);
    std::string const dump =
        copy.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                       zkSerialize::kAddAllSubLevels, 0, "")
            .getStringSTL();
    for (char const* name : {"kX2ValueDefault", "mGradientUnits", "mSpread", "kOffsetDefault",
                             "mOpacity", "kSpreadNames"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
