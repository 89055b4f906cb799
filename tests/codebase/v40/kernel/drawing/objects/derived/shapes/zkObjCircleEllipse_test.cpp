/*
 * Checks that circles and ellipses draw the oval their centre and radii describe, and nothing when
 * a radius is missing or held at zero. Expected outlines come from the oval helper, which works
 * from a bounding box, while the markup gives a centre and radii. Percentages are tried with a
 * parent whose reference size is set first, and without a parent. Copies are compared after their
 * sources have been destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkObjCircle2D.h"
#include "zkObjEllipse2D.h"
#include "zkSerialize.h"

#include "../../zkObjectTestSupport.h"

using namespace zkGRAPH;
using zkObjectTest::Drawing;

namespace {

// Gives the path to compare with, from the left, top, width and height of the box around the oval.
// The fill rule is part of the setup, as the shapes are expected to use non-zero.
zkPath2D oval(double left, double top, double width, double height)
{
    zkPath2D path(zkPath2D::kFillRuleNonZero);
    path.addOval(left, top, width, height);
    return path;
}

} // namespace

TEST(zkObjCircle2D, AnOvalAboutTheCentre)
{
    Drawing drawing("<circle cx='10' cy='20' r='5'/><circle cx='10' cy='20'/>"
                    "<circle r='50%'/>");
    auto const circle = drawing.build<zkObjCircle2D>(0);
    EXPECT_EQ(circle->getClassID(), zkObj_ABC::kCircle2D);
    // Centre (10, 20) with radius 5 gives a box from 10 - 5 = 5 and 20 - 5 = 15, twice the radius
    // on each side.
    EXPECT_EQ(circle->getPath(), oval(5, 15, 10, 10));
    EXPECT_EQ(circle->getBounds(), zkRect2D(5, 15, 10, 10));
    // It starts at its rightmost point.
    EXPECT_EQ(circle->getPath().getPoint(0), zkPoint2D(15, 20));

    auto const noRadius = drawing.build<zkObjCircle2D>(1);
    EXPECT_TRUE(noRadius->getPath().isEmpty());
    EXPECT_TRUE(noRadius->getBounds().isEmpty());

    // Without a parent the reference size is 1 by 1.
    EXPECT_EQ(drawing.build<zkObjCircle2D>(2)->getR(), 0.5);
}

TEST(zkObjCircle2D, PercentagesResolveAgainstTheirReferenceLengths)
{
    Drawing drawing("<circle/><circle cx='50%' cy='50%' r='10%'/>"
                    "<ellipse cx='50%' cy='50%' rx='50%' ry='50%'/>");
    auto const parent = drawing.build<zkObjCircle2D>(0);
    parent->setRefSize(zkSize2D(300, 400));
    auto const circle = drawing.build<zkObjCircle2D>(1, parent.get());
    // Horizontal lengths take their share of the width 300, vertical ones of the height 400.
    EXPECT_EQ(circle->getCx(), 150.0);
    EXPECT_EQ(circle->getCy(), 200.0);
    // A circle's radius belongs to neither axis, so it refers to sqrt((300² + 400²) / 2), about
    // 353.55, of which 10% is 35.355. With the 1 by 1 size the same formula gives 1, which is why
    // 50% is 0.5 there.
    EXPECT_NEAR(circle->getR(), 35.35533905932737, 1e-9);
    // Inscribed in the reference rectangle.
    auto const ellipse = drawing.build<zkObjEllipse2D>(2, parent.get());
    EXPECT_EQ(ellipse->getRx(), 150.0);
    EXPECT_EQ(ellipse->getRy(), 200.0);
    EXPECT_EQ(ellipse->getPath(), oval(0, 0, 300, 400));
}

TEST(zkObjEllipse2D, RadiiAlongTheAxes)
{
    Drawing drawing("<ellipse cx='10' cy='20' rx='8' ry='3'/><ellipse rx='8'/>");
    auto const ellipse = drawing.build<zkObjEllipse2D>(0);
    EXPECT_EQ(ellipse->getClassID(), zkObj_ABC::kEllipse2D);
    EXPECT_EQ(ellipse->getPath(), oval(2, 17, 16, 6));
    // One radius is not enough: without ry the ellipse has no outline.
    EXPECT_TRUE(drawing.build<zkObjEllipse2D>(1)->getPath().isEmpty());
}

// A negative radius is held at the limit when the reader may fall back silently.
TEST(zkObjCircle2D, ANegativeRadiusDrawsNothing)
{
    // The second argument lets the reader fall back, so -4 is raised to 0 instead of stopping the
    // read. The tree stays in a variable because the circle is built from an element inside it.
    zkXMLTree const tree = zkMarkupTest::treeOf("<drawing><circle cx='3' r='-4'/></drawing>", true);
    zkObjectCounter counter;
    zkObjCircle2D const circle(nullptr, zkObjectTest::settings(), counter,
                               zkMarkupTest::elementFrom(tree, "drawing/circle"));
    EXPECT_EQ(circle.getR(), 0.0);
    EXPECT_TRUE(circle.getPath().isEmpty());
}

TEST(zkObjCircleEllipse, CopiesKeepTheirLengths)
{
    Drawing drawing("<circle cx='1' cy='2' r='3' id='c'/><circle/>"
                    "<ellipse cx='1' cy='2' rx='3' ry='4'/><ellipse/>");
    auto circle = drawing.build<zkObjCircle2D>(0);
    auto ellipse = drawing.build<zkObjEllipse2D>(2);
    // Both outlines are copied out now, since the objects they belong to are destroyed before the
    // comparison.
    zkPath2D const circlePath = circle->getPath();
    zkPath2D const ellipsePath = ellipse->getPath();
    std::unique_ptr<zkObjShape_ABC> const circleClone(circle->clone());
    std::unique_ptr<zkObjShape_ABC> const ellipseClone(ellipse->clone());
    // The targets start without attributes, so a radius of 3 and the id c can only have come with
    // the assignment.
    auto const circleTarget = drawing.build<zkObjCircle2D>(1);
    *circleTarget = *circle;
    auto const ellipseTarget = drawing.build<zkObjEllipse2D>(3);
    *ellipseTarget = *ellipse;
    circle.reset();
    ellipse.reset();
    EXPECT_EQ(circleClone->getPath(), circlePath);
    EXPECT_EQ(circleTarget->getR(), 3.0);
    EXPECT_EQ(circleTarget->getID().getStringSTL(), "c");
    EXPECT_EQ(ellipseClone->getPath(), ellipsePath);
    EXPECT_EQ(ellipseTarget->getRy(), 4.0);

    // The clone is held through its base class; the cast names the ellipse's own serialize for the
    // dump.
    std::string const dump = static_cast<zkObjEllipse2D const&>(*ellipseClone)
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kRyLengthMax", "mRx", "mCy", "kStatusDefault", "mPath"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    // The type default of the radius is a constant, so it shows up only because constants are
    // asked for as well as variables.
    EXPECT_NE(static_cast<zkObjCircle2D const&>(*circleClone)
                  .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                             -1, 0, "")
                  .getStringSTL()
                  .find("kRTypeDefault"),
              std::string::npos);
}
