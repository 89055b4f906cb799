/*
 * Checks how a group hands its transform and fill down to the objects inside it, what it draws
 * when hidden or given an update rectangle, and what its copies own. Each test writes markup into
 * a Drawing, builds the element at a given index and compares the device calls that outputOf
 * records. Children find the group's fill through their parent, so the copy test destroys the
 * source before it looks at the clones. The last test builds a chart that draws nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkFill.h"
#include "zkObjChart.h"
#include "zkObjGroup.h"
#include "zkObjView2D.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkTaskObjOutput.h"

#include "../../zkRecordingDeviceSupport.h"

using namespace zkGRAPH;
using zkObjectTest::Drawing;
using zkObjectTest::RecordingDevice;
using zkObjectTest::Calls;
using zkObjectTest::outputOf;

// The group's transform applies after each child's own; its fill is theirs when they lack one.
TEST(zkObjGroup, ChildrenTakeTheGroupsTransformAndFill)
{
    Drawing drawing("<group transform='translate(100 0)'><fill color='red'/>"
                    "<rect id='a' width='10' height='10' transform='translate(0 5)'/>"
                    "<image/><circle id='b' cx='5' cy='5' r='5'><fill color='blue'/></circle>"
                    "</group>");
    auto const group = drawing.build<zkObjGroup>(0);
    EXPECT_EQ(group->getClassID(), 1100);
    ASSERT_EQ(group->getObjects().size(), 2u);
    zkObjGeo_ABC const& rect = *group->getObjects()[0];
    zkObjGeo_ABC const& circle = *group->getObjects()[1];
    EXPECT_EQ(rect.getParent(), group.get());
    // The rect lies at (0, 0) by default; its own translate moves it to (0, 5) and the group's to
    // (100, 5).
    EXPECT_EQ(rect.getBounds(), zkRect2D(100, 5, 10, 10));
    // Addresses are compared: a child without a fill returns the group's object itself, not an
    // equal copy.
    EXPECT_EQ(&rect.getFill(), &group->getFill());
    EXPECT_NE(&circle.getFill(), &group->getFill());
    // The circle covers x 100 to 110 and y 0 to 10, the rect y 5 to 15, so the union is 10 wide
    // and 15 high.
    EXPECT_EQ(group->getBounds(), zkRect2D(100, 0, 10, 15));
    EXPECT_EQ(outputOf(*group), (Calls{"shape a", "shape b"}));
}

TEST(zkObjGroup, HiddenOrOutsideTheUpdateRectangleNothingIsDrawn)
{
    Drawing drawing("<group><rect id='a' width='10' height='10'/></group>"
                    "<group><rect id='b' x='50' width='10' height='10'/>"
                    "<rect id='c' x='50' y='50' width='10' height='10'/></group><group/>");
    // The reader gives a group no status; whoever hides it hides its children.
    auto const hidden = drawing.build<zkObjGroup>(0);
    hidden->setStatus(zkStates::kHidden);
    EXPECT_TRUE(outputOf(*hidden).empty());
    auto const group = drawing.build<zkObjGroup>(1);
    zkRect2D const outside(0, 0, 20, 20);
    // Spans x 40 to 70 and y 0 to 20: b at (50, 0) lies in it, while c starts at y 50 and is left
    // out.
    zkRect2D const top(40, 0, 30, 20);
    EXPECT_TRUE(outputOf(*group, &outside).empty());
    EXPECT_EQ(outputOf(*group, &top), (Calls{"shape b"}));
    auto const empty = drawing.build<zkObjGroup>(2);
    EXPECT_FALSE(empty->hasObjects());
    EXPECT_TRUE(empty->getBounds().isEmpty());
    EXPECT_TRUE(outputOf(*empty).empty());
}

// The reader admits a view in a group: it is built and drawn, not lost.
TEST(zkObjGroup, ANestedViewIsBuilt)
{
    Drawing drawing("<group><view><rect id='a' width='4' height='4'/></view></group>");
    auto const group = drawing.build<zkObjGroup>(0);
    ASSERT_EQ(group->getObjects().size(), 1u);
    EXPECT_EQ(group->getObjects()[0]->getClassID(), zkObj_ABC::kView2D);
    EXPECT_EQ(group->getObjects()[0]->getParent(), group.get());
    EXPECT_EQ(outputOf(*group), (Calls{"openView", "shape a", "closeView"}));
}

TEST(zkObjGroup, CopiesOwnReparentedClones)
{
    Drawing drawing("<group><fill color='red'/><rect id='a' width='10' height='10'/></group>"
                    "<group/>");
    auto source = drawing.build<zkObjGroup>(0);
    std::unique_ptr<zkObjGroup> const copy(source->clone());
    auto const assigned = drawing.build<zkObjGroup>(1);
    *assigned = *source;
    // Destroyed before the checks, so the copies have to stand on objects and a fill of their own.
    source.reset();
    for (zkObjGroup const* group : {copy.get(), assigned.get()}) {
        ASSERT_EQ(group->getObjects().size(), 1u);
        EXPECT_EQ(group->getObjects()[0]->getParent(), group);
        EXPECT_EQ(&group->getObjects()[0]->getFill(), &group->getFill());
        EXPECT_EQ(outputOf(*group), (Calls{"shape a"}));
    }
    std::string const dump = copy->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    EXPECT_NE(dump.find("zkObjGeo_ABC.cpp"), std::string::npos);
}

TEST(zkObjChart, EmptyTablesDrawNothing)
{
    Drawing drawing("<group id='g'/>");
    // The chart is built from a group element and still takes over its id, which the copy below
    // has to carry on.
    zkObjChart const chart(nullptr, zkObjectTest::settings(), drawing.counter,
                           drawing.element(0));
    zkObjChart const copy(chart);
    EXPECT_EQ(chart.getClassID(), 2000);
    EXPECT_TRUE(copy.getBounds().isEmpty());
    EXPECT_TRUE(outputOf(copy).empty());
    EXPECT_EQ(copy.getID().getStringSTL(), "g");
}
