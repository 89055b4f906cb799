/*
 * Checks the geometry a frame derives from its border type and from the bars on its sides: the
 * widened rectangle, the outline and the shape of each bar. The Frame fixture builds the frame and
 * its bars from plain rect elements and sets all values by code. Expected describes the outline to
 * compare with, point by point. Two rules run through the numbers: corners are rounded by 12 by
 * default, and a thinner bar lowers that radius.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkObjBorderBar.h"
#include "zkObjFrame2D.h"
#include "zkSerialize.h"
#include "zkTaskObjOutput.h"

#include "../../objects/zkRecordingDeviceSupport.h"

using namespace zkGRAPH;
using F = zkObjFrame2D;

namespace {

// A frame and the bars it refers to, none of them read from markup, which gives them nothing.
struct Frame {
    // Five elements: the first is for the frame, the other four for one bar per side.
    Frame() : drawing("<rect/><rect/><rect/><rect/><rect/>")
    {
        frame = drawing.build<zkObjFrame2D>(0);
    }

    // The first bar takes element 1, the next element 2, so a frame has room for four bars. The
    // frame gets a plain pointer; the bars vector owns the objects, which stay in place when it
    // grows.
    void bar(long side, double height)
    {
        bars.push_back(drawing.build<zkObjBorderBar>(bars.size() + 1));
        bars.back()->setHeight(height);
        frame->setBorderBar(side, bars.back().get());
    }

    // Although const, this changes the border type of the frame, and the type stays set after the
    // call.
    zkPath2D outline(long type, zkRect2D const& rect) const
    {
        frame->setBorderType(type);
        zkPath2D path(zkPath2D::kFillRuleNonZero);
        frame->setUpFrameShape(path, rect, zkTransform2D());
        return path;
    }

    zkObjectTest::Drawing drawing;
    std::unique_ptr<zkObjFrame2D> frame;
    std::vector<std::unique_ptr<zkObjBorderBar>> bars;
};

// A closed path from moves, lines and arcs, as the frame describes its outlines.
struct Expected {
    zkPath2D path{zkPath2D::kFillRuleNonZero};
    // The comma operator draws first and then returns this object, so that calls can be chained.
    Expected& move(double x, double y) { return path.moveTo(zkPoint2D(x, y)), *this; }
    Expected& line(double x, double y) { return path.lineTo(zkPoint2D(x, y)), *this; }
    Expected& arc(double x, double y, double r)
    {
        return path.arcTo(zkPoint2D(x, y), r, true), *this;
    }
    // Returns the path by value, so it outlives the temporary Expected it was built on.
    zkPath2D closed()
    {
        path.close();
        return path;
    }
};

} // namespace

TEST(zkObjFrame2D, DefaultsAndTheMissingBar)
{
    Frame f;
    EXPECT_EQ(f.frame->getClassID(), 1501);
    EXPECT_EQ(f.frame->getBorderType(), F::kBorderTypeNone);
    EXPECT_EQ(f.frame->getCornerRounding(), 12.0);
    // The thickness is 1 even though no bar is set on that side.
    EXPECT_EQ(f.frame->getBorderThickness(F::kBorderBarTop), 1.0);
    EXPECT_TRUE(f.frame->getBounds().isEmpty());
    EXPECT_FALSE(f.frame->hasBorderBar(F::kBorderBarRight));
    // Asking for a bar that was not set throws; the error's info names the parameter and the value
    // passed.
    auto const thrown = zkMarkupValueTest::failureOf([&] { f.frame->getBorderBar(3); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(thrown.function, "getBorderBar");
    EXPECT_NE(thrown.info.find("borderBarLocation"), std::string::npos);
    EXPECT_NE(thrown.info.find('3'), std::string::npos);
}

TEST(zkObjFrame2D, BorderLinesAndBarsWidenTheRectangle)
{
    struct Case {
        long type;
        zkRect2D widened;
    } const cases[] = {
        {F::kBorderTypeNone, zkRect2D(0, 0, 10, 10)},
        {F::kBorderTypeLeft, zkRect2D(-0.5, 0, 10.5, 10)},
        {F::kBorderTypeTop, zkRect2D(0, -0.5, 10, 10.5)},
        {F::kBorderTypeRight, zkRect2D(0, 0, 10.5, 10)},
        {F::kBorderTypeBottom, zkRect2D(0, 0, 10, 10.5)},
        {F::kBorderTypeLeftRight, zkRect2D(-0.5, 0, 11, 10)},
        {F::kBorderTypeTopBottom, zkRect2D(0, -0.5, 10, 11)},
        {F::kBorderTypeRect, zkRect2D(-0.5, -0.5, 11, 11)},
        {F::kBorderTypeRoundRect, zkRect2D(-0.5, -0.5, 11, 11)},
    };
    Frame f;
    for (Case const& c : cases) {
        f.frame->setBorderType(c.type);
        // Each bordered side grows by 0.5, half the thickness of 1, and not by half of the 3
        // passed here. A left border moves x to -0.5 and makes the width 10.5; left and right
        // together make it 11.
        EXPECT_EQ(f.frame->addBorderLines(zkRect2D(0, 0, 10, 10), 3), c.widened) << c.type;
    }
    f.bar(F::kBorderBarTop, 10);
    f.bar(F::kBorderBarBottom, 5);
    // Bars add their full height outwards: the top moves up by 10, and the height becomes 50 + 10
    // + 5 = 65.
    EXPECT_EQ(f.frame->addBorderBars(zkRect2D(0, 0, 100, 50)), zkRect2D(0, -10, 100, 65));
    f.bar(F::kBorderBarLeft, 2);
    f.bar(F::kBorderBarRight, 3);
    // For the side bars the height counts sideways: x is -2 and the width 100 + 2 + 3 = 105.
    EXPECT_EQ(f.frame->addBorderBars(zkRect2D(0, 0, 100, 50)), zkRect2D(-2, -10, 105, 65));
}

TEST(zkObjFrame2D, Outlines)
{
    zkRect2D const rect(10, 20, 100, 50);
    Frame plain;
    zkPath2D box(zkPath2D::kFillRuleNonZero);
    box.addRect(rect);
    // The loop relies on the border types from none to rect being consecutive numbers; all of them
    // give the plain box.
    for (long type = F::kBorderTypeNone; type <= F::kBorderTypeRect; ++type)
        EXPECT_EQ(plain.outline(type, rect), box) << type;
    // The rectangle spans 10 to 110 and 20 to 70. With radius 12 the outline starts at 20 + 12 =
    // 32 on the left side and reaches the top at 10 + 12 = 22.
    EXPECT_EQ(plain.outline(F::kBorderTypeRoundRect, rect),
              Expected()
                  .move(10, 32).arc(22, 20, 12).line(98, 20).arc(110, 32, 12)
                  .line(110, 58).arc(98, 70, 12).line(22, 70).arc(10, 58, 12)
                  .closed());

    Frame top;
    top.bar(F::kBorderBarTop, 5);
    // The top bar of 5 is thinner than 12, so both top corners take radius 5, while the bottom
    // ones keep 12.
    EXPECT_EQ(top.outline(F::kBorderTypeRoundRect, rect),
              Expected()
                  .move(10, 25).arc(15, 20, 5).line(105, 20).arc(110, 25, 5)
                  .line(110, 58).arc(98, 70, 12).line(22, 70).arc(10, 58, 12)
                  .closed());
    EXPECT_EQ(top.outline(F::kBorderTypeRectRoundTop, rect),
              Expected()
                  .move(10, 25).arc(15, 20, 5).line(105, 20).arc(110, 25, 5)
                  .line(110, 70).line(10, 70)
                  .closed());

    Frame thick;
    thick.bar(F::kBorderBarLeft, 20);
    // A bar of 20 is thicker than the rounding, so the radius stays at 12.
    EXPECT_EQ(thick.outline(F::kBorderTypeRectRoundLeft, rect),
              Expected()
                  .move(10, 32).arc(22, 20, 12).line(110, 20).line(110, 70).line(22, 70)
                  .arc(10, 58, 12)
                  .closed());
    Frame flat;
    flat.bar(F::kBorderBarBottom, 0);
    // A bar of height 0 brings the radius down to 0. The arcs are still part of the path, each
    // ending where it starts, and the comparison needs them.
    EXPECT_EQ(flat.outline(F::kBorderTypeRectRoundBottom, rect),
              Expected()
                  .move(10, 20).line(110, 20).line(110, 70).arc(110, 70, 0).line(10, 70)
                  .arc(10, 70, 0)
                  .closed());
}

TEST(zkObjFrame2D, BorderBarShapes)
{
    zkRect2D const rect(0, 0, 100, 50);
    Frame right;
    right.bar(F::kBorderBarRight, 20);
    right.frame->setBorderType(F::kBorderTypeRectRoundRight);
    F::zkBorderBarShapes shapes;
    right.frame->setUpBorderBarShapes(shapes, rect, zkTransform2D());
    ASSERT_EQ(shapes.size(), 1u);
    // The bar covers the last 20 of the width, from x = 80. Its two outer corners are rounded by
    // 12, so the arcs meet the edges at 88, 12 and 38.
    EXPECT_EQ(shapes.at(F::kBorderBarRight),
              Expected()
                  .move(80, 0).line(88, 0).arc(100, 12, 12).line(100, 38).arc(88, 50, 12)
                  .line(80, 50)
                  .closed());
    EXPECT_EQ(right.outline(F::kBorderTypeRectRoundRight, rect),
              Expected()
                  .move(0, 0).line(88, 0).arc(100, 12, 12).line(100, 38).arc(88, 50, 12)
                  .line(0, 50)
                  .closed());

    // The radius shrinks from side to side: the left bar's 6 holds for the top bar too.
    Frame both;
    both.bar(F::kBorderBarLeft, 6);
    both.bar(F::kBorderBarTop, 10);
    both.frame->setBorderType(F::kBorderTypeRoundRect);
    // The same map is passed again. It must come back with the left and top bars alone, without
    // the right one of the first call.
    both.frame->setUpBorderBarShapes(shapes, rect, zkTransform2D());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes.at(F::kBorderBarLeft),
              Expected().move(6, 50).arc(0, 44, 6).line(0, 6).arc(6, 0, 6).closed());
    // The bar is 10 high, yet its corners use 6, the smaller radius left over from the left bar.
    EXPECT_EQ(shapes.at(F::kBorderBarTop),
              Expected()
                  .move(0, 10).line(0, 6).arc(6, 0, 6).line(94, 0).arc(100, 6, 6).line(100, 10)
                  .closed());

    // The two heights lie on either side of the point where a bar counts as thicker than the
    // corner radius of 12: an excess of 0.005 is still ignored, one of 0.02 is not.
    struct Case {
        double height;
        bool longForm;
    } const cases[] = {{12.005, false}, {12.02, true}};
    for (Case const& c : cases) {
        Frame left;
        left.bar(F::kBorderBarLeft, c.height);
        left.frame->setBorderType(F::kBorderTypeRectRoundLeft);
        left.frame->setUpBorderBarShapes(shapes, rect, zkTransform2D());
        // The long form starts on the bar's inner edge, the short one on the corner arc.
        EXPECT_EQ(shapes.at(F::kBorderBarLeft).getPoint(0).getX() == c.height, c.longForm)
            << c.height;
    }

    Frame plain;
    plain.bar(F::kBorderBarBottom, 4);
    plain.frame->setBorderType(F::kBorderTypeRect);
    zkTransform2D moved;
    moved.translate(1, 2);
    plain.frame->setUpBorderBarShapes(shapes, rect, moved);
    // Before the move the bar of 4 lies between y = 46 and 50. The transformation adds 1 to x and
    // 2 to y, giving 48 to 52.
    EXPECT_EQ(shapes.at(F::kBorderBarBottom),
              Expected().move(1, 48).line(101, 48).line(101, 52).line(1, 52).closed());
    EXPECT_NO_THROW(plain.frame->setGeometry(rect, moved));
}

TEST(zkObjFrame2D, CopiesReferToTheSameBarsAndNothingIsDrawn)
{
    Frame f;
    f.bar(F::kBorderBarTop, 7);
    zkObjFrame2D const copy(*f.frame);
    // The frame refers to its bars without owning them, so a copy points to the same object and
    // the bar must outlive both.
    EXPECT_EQ(&copy.getBorderBar(F::kBorderBarTop), f.bars[0].get());
    EXPECT_EQ(f.bars[0]->getClassID(), 1500);
    // The fixture sets nothing but the height, so both alignments are the values a bar starts
    // with.
    EXPECT_EQ(f.bars[0]->getTitleAlignment(), 2);
    EXPECT_EQ(f.bars[0]->getIconAlignment(), 1);
    EXPECT_TRUE(zkObjectTest::outputOf(copy).empty());
    EXPECT_TRUE(zkObjectTest::outputOf(*f.bars[0]).empty());
    std::string const dump = copy.serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"mBorderType", "zkMargin2D", "mMinimumHeight", "zkObjGeo_ABC.cpp"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
