/*
 * Checks lines and rectangles built from markup: the exact points of a segment, and the plain,
 * evenly rounded and corner-by-corner outlines of a rectangle. Expected rectangle paths are put
 * together with the path's own methods and compared whole; for uneven corners selected points are
 * looked up instead. Another test reads a width above the limit, once with fallback allowed and
 * once without. The last one copies both shapes and destroys the sources before reading the
 * targets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "zkObjCircle2D.h"
#include "zkObjLine2D.h"
#include "zkObjRect2D.h"
#include "zkSerialize.h"

#include "../../zkObjectTestSupport.h"

using namespace zkGRAPH;
using zkObjectTest::Drawing;

TEST(zkObjLine2D, ASegmentBetweenTwoPoints)
{
    Drawing drawing("<line x1='1' y1='2' x2='30' y2='40'/><line/><circle/>"
                    "<line x1='50%' y1='25%'/>");
    auto const line = drawing.build<zkObjLine2D>(0);
    EXPECT_EQ(line->getClassID(), zkObj_ABC::kLine2D);
    // A line is one move and one line, without a closing verb.
    EXPECT_EQ(line->getPath().getVerbs(),
              (std::vector<long>{zkPath2D::kVerbMoveTo, zkPath2D::kVerbLineTo}));
    EXPECT_EQ(line->getPath().getPoints(), (std::vector<zkPoint2D>{{1, 2}, {30, 40}}));
    // The size is the difference of the end points: 30 - 1 = 29 and 40 - 2 = 38.
    EXPECT_EQ(line->getBounds(), zkRect2D(1, 2, 29, 38));

    // Without attributes: from the origin to the origin.
    EXPECT_EQ(drawing.build<zkObjLine2D>(1)->getPath().getPoints(),
              (std::vector<zkPoint2D>{{0, 0}, {0, 0}}));

    auto const parent = drawing.build<zkObjCircle2D>(2);
    parent->setRefSize(zkSize2D(200, 80));
    auto const relative = drawing.build<zkObjLine2D>(3, parent.get());
    // 50% of the width 200 is 100, and 25% of the height 80 is 20.
    EXPECT_EQ(relative->getX1(), 100.0);
    EXPECT_EQ(relative->getY1(), 20.0);
}

TEST(zkObjRect2D, PlainRoundedAndCornerByCorner)
{
    // The first four differ only in their rounding: none, one value, a value at the threshold, and
    // two values. The fifth has no width.
    Drawing drawing("<rect x='10' y='20' width='100' height='50'/>"
                    "<rect x='10' y='20' width='100' height='50' rounding='5'/>"
                    "<rect x='10' y='20' width='100' height='50' rounding='0.1'/>"
                    "<rect x='10' y='20' width='100' height='50' rounding='5 10'/>"
                    "<rect x='10' y='20' width='0' height='50'/>");
    auto const plain = drawing.build<zkObjRect2D>(0);
    EXPECT_EQ(plain->getClassID(), zkObj_ABC::kRect2D);
    EXPECT_FALSE(plain->hasRoundings());
    zkPath2D expected(zkPath2D::kFillRuleNonZero);
    expected.addRect(10, 20, 100, 50);
    EXPECT_EQ(plain->getPath(), expected);
    EXPECT_EQ(plain->getBounds(), zkRect2D(10, 20, 100, 50));

    auto const rounded = drawing.build<zkObjRect2D>(1);
    EXPECT_TRUE(rounded->hasRoundings());
    zkPath2D roundRect(zkPath2D::kFillRuleNonZero);
    // A single rounding value serves as both the horizontal and the vertical radius of the
    // corners.
    roundRect.addRoundRect(10, 20, 100, 50, 5, 5);
    EXPECT_EQ(rounded->getPath(), roundRect);
    // A radius of 0.1 or less leaves the corners square.
    EXPECT_EQ(drawing.build<zkObjRect2D>(2)->getPath(), expected);

    auto const byCorner = drawing.build<zkObjRect2D>(3);
    zkPath2D const& corners = byCorner->getPath();
    EXPECT_EQ(corners.getVerbs().front(), zkPath2D::kVerbMoveTo);
    EXPECT_EQ(corners.getVerbs().back(), zkPath2D::kVerbClose);
    // The first corner is cut by 5, the second by 10.
    std::vector<zkPoint2D> const& points = corners.getPoints();
    // The outline starts on the left edge, 5 below the top left corner at (10, 20). The top right
    // corner lies at (110, 20), so a cut of 10 leaves the points (100, 20) and (110, 30).
    EXPECT_EQ(points.front(), zkPoint2D(10, 25));
    EXPECT_NE(std::find(points.begin(), points.end(), zkPoint2D(100, 20)), points.end());
    EXPECT_NE(std::find(points.begin(), points.end(), zkPoint2D(110, 30)), points.end());

    // A height of 50 does not help when the width is 0: there is neither an outline nor bounds.
    auto const flat = drawing.build<zkObjRect2D>(4);
    EXPECT_TRUE(flat->getPath().isEmpty());
    EXPECT_TRUE(flat->getBounds().isEmpty());
}

TEST(zkObjRect2D, AWidthBeyondTheLimitIsHeldThereWhenTheReaderMayFallBack)
{
    // One above the limit of 10000. With the fallback flag set the reader goes on, and the
    // rectangle gets the limit itself.
    zkXMLTree const tree =
        zkMarkupTest::treeOf("<drawing><rect width='10001' height='1'/></drawing>", true);
    zkObjectCounter counter;
    zkObjRect2D const rect(nullptr, zkObjectTest::settings(), counter,
                           zkMarkupTest::elementFrom(tree, "drawing/rect"));
    EXPECT_EQ(rect.getWidth(), 10000.0);
    // Without the flag the same width makes the read fail. The check asks only for some error, not
    // for a particular one.
    EXPECT_NE(zkMarkupValueTest::failureOf([] {
                  zkMarkupTest::treeOf("<drawing><rect width='10001'/></drawing>");
              }).errorID,
              0);
}

TEST(zkObjLineRect, CopiesKeepTheirMembers)
{
    Drawing drawing("<rect x='1' y='2' width='3' height='4' rounding='1 2'/><rect/>"
                    "<line x1='1' y1='2' x2='3' y2='4'/><line/>");
    auto rect = drawing.build<zkObjRect2D>(0);
    auto line = drawing.build<zkObjLine2D>(2);
    zkPath2D const rectPath = rect->getPath();
    // The clone is made while the source is alive and owned here, so it has to hold everything its
    // path needs once the source is reset.
    std::unique_ptr<zkObjShape_ABC> const rectClone(rect->clone());
    auto const rectTarget = drawing.build<zkObjRect2D>(1);
    *rectTarget = *rect;
    auto const lineTarget = drawing.build<zkObjLine2D>(3);
    *lineTarget = *line;
    rect.reset();
    line.reset();
    EXPECT_EQ(rectClone->getPath(), rectPath);
    // The target began without roundings; both values, 1 and 2, must arrive with the assignment.
    EXPECT_EQ(rectTarget->getRoundings().getNumOfRoundings(), 2u);
    EXPECT_EQ(rectTarget->getHeight(), 4.0);
    EXPECT_EQ(lineTarget->getY2(), 4.0);
    std::string const dump = rectTarget
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    // The zkRoundings entry shows that the dump goes down into the member object and does not stop
    // at the rectangle's own values.
    for (char const* item : {"kHeightLengthMax", "mWidth", "zkRoundings", "kStatusDefault"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    EXPECT_NE(lineTarget
                  ->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                              -1, 0, "")
                  .getStringSTL()
                  .find("kY2TypeDefault"),
              std::string::npos);
}
