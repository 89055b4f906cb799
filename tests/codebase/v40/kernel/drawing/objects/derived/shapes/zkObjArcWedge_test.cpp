/*
 * Checks the outlines that arcs and wedges make from markup. Each test writes a few elements into
 * a Drawing, builds objects from them by their position in that markup, and compares points,
 * verbs, bounds or angles. Angles run clockwise from the top of the ellipse, so a start of 90 lies
 * at its rightmost point. The last test sizes a wedge against a parent, then copies an arc and a
 * wedge and destroys the sources before looking at the copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkMath.h"
#include "zkObjArc2D.h"
#include "zkObjCircle2D.h"
#include "zkObjWedge2D.h"
#include "zkSerialize.h"

#include "../../zkObjectTestSupport.h"

using namespace zkGRAPH;
using zkObjectTest::Drawing;

namespace {

// Allows 1e-9 per coordinate, since points on a curve come from floating-point arithmetic and need
// not match to the last bit.
void expectAt(zkPoint2D const& actual, zkPoint2D const& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

} // namespace

TEST(zkObjArc2D, AnOpenCurveFromTheStartAngle)
{
    // An ellipse about (50, 40) with radii 20 and 10.
    std::string const ellipse = " cx='50' cy='40' rx='20' ry='10'";
    // The first three elements give the same start in different units: 90, 90deg and 100grad are
    // each a quarter turn. The fourth starts at nearly half a turn. The last two have nothing to
    // draw, one for want of an arc angle and one because rx is 0.
    Drawing drawing("<arc" + ellipse + " start_angle='90' arc_angle='90'/>"
                    "<arc" + ellipse + " start_angle='90deg' arc_angle='90'/>"
                    "<arc" + ellipse + " start_angle='100grad' arc_angle='90'/>"
                    "<arc" + ellipse + " start_angle='3.14159rad' arc_angle='90'/>"
                    "<arc" + ellipse + "/><arc cx='50' rx='0' ry='10' arc_angle='90'/>");
    auto const degrees = drawing.build<zkObjArc2D>(0);
    EXPECT_EQ(degrees->getClassID(), zkObj_ABC::kArc2D);
    EXPECT_NEAR(degrees->getStartAngle(), zkMath::kPi050, 1e-12);
    zkPath2D const& path = degrees->getPath();
    // From the rightmost point a quarter turn clockwise to the bottom, left open.
    expectAt(path.getPoint(0), zkPoint2D(70, 40));
    expectAt(path.getPoints().back(), zkPoint2D(50, 50));
    EXPECT_EQ(path.getVerbs().front(), zkPath2D::kVerbMoveTo);
    EXPECT_NE(path.getVerbs().back(), zkPath2D::kVerbClose);
    EXPECT_EQ(drawing.build<zkObjArc2D>(1)->getPath(), path);
    EXPECT_EQ(drawing.build<zkObjArc2D>(2)->getPath(), path);
    // 3.14159 falls short of pi by about 2.7e-6, which with rx 20 shifts the start by about 5e-5
    // along x, hence the wider tolerance.
    zkPoint2D const nearBottom = drawing.build<zkObjArc2D>(3)->getPath().getPoint(0);
    EXPECT_NEAR(nearBottom.x, 50.0, 1e-3);
    EXPECT_NEAR(nearBottom.y, 50.0, 1e-3);

    for (unsigned long index : {4ul, 5ul}) {
        auto const undrawn = drawing.build<zkObjArc2D>(index);
        EXPECT_TRUE(undrawn->getPath().isEmpty()) << index;
        EXPECT_TRUE(undrawn->getBounds().isEmpty()) << index;
    }
}

TEST(zkObjArc2D, AnglesAreStoredAsTheReaderMadeThem)
{
    Drawing drawing("<arc start_angle='-90' arc_angle='-90'/><arc arc_angle='720'/>");
    auto const negative = drawing.build<zkObjArc2D>(0);
    // A start of -90 comes back as 270 degrees, three quarter turns, while the arc angle keeps its
    // minus sign.
    EXPECT_NEAR(negative->getStartAngle(), 3.0 * zkMath::kPi050, 1e-12);
    EXPECT_NEAR(negative->getArcAngle(), -zkMath::kPi050, 1e-12);
    // Two turns come back as one: 720 degrees are stored as 2 pi.
    EXPECT_NEAR(drawing.build<zkObjArc2D>(1)->getArcAngle(), zkMath::kPi200, 1e-12);
    // The unknown unit already fails while the tree is read, before an object is built from it.
    auto const thrown = zkMarkupValueTest::failureOf(
        [] { zkMarkupTest::treeOf("<drawing><arc start_angle='90turns'/></drawing>"); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kInvalidAngleUnit);
}

TEST(zkObjWedge2D, PieSlicesAndRingSegments)
{
    std::string const ellipse = " cx='50' cy='40' rx='20' ry='10'";
    // 50% and 0.5 state the same inner radius, a share of the outer one. At 100% the ring has no
    // width left, so its path is empty.
    Drawing drawing("<wedge" + ellipse + " arc_angle='360'/>"
                    "<wedge" + ellipse + " arc_angle='90' inner_radius='50%'/>"
                    "<wedge" + ellipse + " arc_angle='90' inner_radius='0.5'/>"
                    "<wedge" + ellipse + " arc_angle='90' inner_radius='100%'/>");
    auto const pie = drawing.build<zkObjWedge2D>(0);
    EXPECT_EQ(pie->getClassID(), zkObj_ABC::kWedge2D);
    zkPath2D const& whole = pie->getPath();
    // The whole ellipse from its top point, joined to its centre and closed.
    expectAt(whole.getPoint(0), zkPoint2D(50, 30));
    expectAt(whole.getPoints().back(), zkPoint2D(50, 40));
    EXPECT_EQ(whole.getVerbs().back(), zkPath2D::kVerbClose);

    auto const ring = drawing.build<zkObjWedge2D>(1);
    EXPECT_EQ(ring->getInnerRadius(), 0.5);
    EXPECT_EQ(ring->getPath(), drawing.build<zkObjWedge2D>(2)->getPath());
    EXPECT_EQ(ring->getPath().getVerbs().back(), zkPath2D::kVerbClose);
    EXPECT_TRUE(drawing.build<zkObjWedge2D>(3)->getPath().isEmpty());
}

// An arc too small to draw gives no outline, instead of a line from the origin or a failure.
TEST(zkObjWedge2D, AnUndrawnArcGivesNoOutline)
{
    Drawing drawing("<wedge cx='50' cy='40' rx='20' ry='10'/>"
                    "<wedge cx='50' cy='40' rx='20' ry='10' inner_radius='0.5'/>"
                    "<wedge cx='50' cy='40' ry='10' arc_angle='90'/>");
    // The first two wedges lack an arc angle, without and with an inner radius; the third has an
    // angle but no rx.
    for (unsigned long index = 0; index < 3; ++index) {
        auto const wedge = drawing.build<zkObjWedge2D>(index);
        EXPECT_TRUE(wedge->getPath().isEmpty()) << index;
        EXPECT_TRUE(wedge->getBounds().isEmpty()) << index;
    }
}

TEST(zkObjArcWedge, PercentRadiiAndCopies)
{
    Drawing drawing("<circle/><wedge cx='50%' cy='50%' rx='50%' ry='50%' arc_angle='360'/>"
                    "<arc cx='1' rx='2' ry='3' arc_angle='45' start_angle='10'/><arc/>"
                    "<wedge/>");
    auto const parent = drawing.build<zkObjCircle2D>(0);
    // Set before the wedge is built, whose percentages refer to this size: 50% of 300 is 150 and
    // 50% of 400 is 200.
    parent->setRefSize(zkSize2D(300, 400));
    auto const inside = drawing.build<zkObjWedge2D>(1, parent.get());
    EXPECT_EQ(inside->getRx(), 150.0);
    EXPECT_EQ(inside->getRy(), 200.0);
    // The centre (150, 200) less the radii puts the corner at the origin, and twice the radii give
    // 300 by 400.
    zkRect2D const bounds = inside->getBounds();
    EXPECT_NEAR(bounds.getLeft(), 0.0, 1e-9);
    EXPECT_NEAR(bounds.getTop(), 0.0, 1e-9);
    EXPECT_NEAR(bounds.getWidth(), 300.0, 1e-9);
    EXPECT_NEAR(bounds.getHeight(), 400.0, 1e-9);

    auto source = drawing.build<zkObjArc2D>(2);
    // Held by value, because it is compared after the source is gone.
    zkPath2D const path = source->getPath();
    std::unique_ptr<zkObjShape_ABC> const cloned(source->clone());
    // Built from an arc without attributes, so the outline found later has to come from the
    // assignment.
    auto const target = drawing.build<zkObjArc2D>(3);
    *target = *source;
    auto wedgeSource = drawing.build<zkObjWedge2D>(1, parent.get());
    auto const wedgeTarget = drawing.build<zkObjWedge2D>(4);
    *wedgeTarget = *wedgeSource;
    source.reset();
    wedgeSource.reset();
    EXPECT_EQ(cloned->getPath(), path);
    EXPECT_EQ(target->getPath(), path);
    EXPECT_NEAR(target->getArcAngle(), zkMath::kPi025, 1e-12);
    // The target was built without a parent, yet it reports the length resolved for its source.
    EXPECT_EQ(wedgeTarget->getRx(), 150.0);

    std::string const dump = wedgeTarget
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kRyLengthMax", "kInnerRadiusDefault", "mStartAngle",
                             "mInnerRadius", "mRx", "kStatusDefault"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
