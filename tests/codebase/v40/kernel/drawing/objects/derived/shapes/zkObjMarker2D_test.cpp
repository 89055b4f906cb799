/*
 * Checks marker objects, which place a shape such as a square or star at a position and keep
 * separate outlines for fill and stroke. Some tests read the serialized object to see which
 * outline is still due for calculation, so the order of getter calls and dumps matters there.
 * Others check percentages, the transform, and what reaches a recording device when shapes and
 * markers are output together. The last test checks that a copy keeps its shape after the source
 * is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkMarker_ABC.h"
#include "zkObjCircle2D.h"
#include "zkObjMarker2D.h"
#include "zkObjRect2D.h"
#include "zkSerialize.h"
#include "zkTaskObjOutput.h"

#include "zkShapeTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Drawing;
using zkShapeTest::zkRecordingDevice;

namespace {

// Lists the variables without the constants, which is enough to read the mDoRecalc flags that tell
// whether an outline is still to be built.
std::string dumpOf(zkObjMarker2D const& marker)
{
    return marker.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, -1, 0, "")
        .getStringSTL();
}

} // namespace

TEST(zkObjMarker2D, WithoutAShapeNothingToDraw)
{
    Drawing drawing("<marker x='5' y='5' size='4'/>");
    auto const marker = drawing.build<zkObjMarker2D>(0);
    EXPECT_EQ(marker->getClassID(), zkObj_ABC::kMarker2D);
    EXPECT_FALSE(marker->hasMarker());
    // Asking for the missing shape is an error, whereas the outlines and bounds below simply come
    // back empty. Callers can test hasMarker() first.
    auto const thrown = failureOf([&] { marker->getMarker(); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(thrown.function, "getMarker");
    EXPECT_TRUE(marker->getFillPath().isEmpty());
    EXPECT_TRUE(marker->getStrokePath().isEmpty());
    EXPECT_TRUE(marker->getBounds().isEmpty());
}

TEST(zkObjMarker2D, TheLastShapeStaysAndOutlinesSitAtThePosition)
{
    Drawing drawing("<marker x='20' y='30' size='10'><marker_square/><marker_star/></marker>"
                    "<marker x='20' y='30' size='10'><marker_square/></marker>");
    // Two shapes stand inside this marker, a square and then a star; the later one replaces the
    // earlier.
    EXPECT_EQ(drawing.build<zkObjMarker2D>(0)->getMarker().getClassID(), zkMarker_ABC::kStar);
    auto const square = drawing.build<zkObjMarker2D>(1);
    // The square of side 0.9 d about the position.
    EXPECT_EQ(square->getFillPath().getBounds(), zkRect2D(15.5, 25.5, 9, 9));
    // Building the fill outline of a square builds its stroke outline with it.
    EXPECT_NE(dumpOf(*square).find("mDoRecalcStrokePath: false"), std::string::npos);
    EXPECT_EQ(square->getStrokePath(), square->getFillPath());
    EXPECT_EQ(square->getBounds(), zkRect2D(15.5, 25.5, 9, 9));
}

TEST(zkObjMarker2D, ACircleOrCrosshairHasTwoOutlinesAndBoundsOverBoth)
{
    Drawing drawing("<marker x='0' y='0' size='20'><marker_crosshair variant='round5'/></marker>");
    auto const crosshair = drawing.build<zkObjMarker2D>(0);
    zkPath2D const& stroke = crosshair->getStrokePath();
    // Taken between the two getters: the stroke outline exists by now, but the fill outline is
    // still marked as due. Unlike the square, one call does not build both.
    EXPECT_NE(dumpOf(*crosshair).find("mDoRecalcFillPath: true"), std::string::npos);
    zkPath2D const& fill = crosshair->getFillPath();
    EXPECT_NE(fill, stroke);
    // The extended lines reach 15 from the centre: beyond the outline both paths share.
    EXPECT_NEAR(crosshair->getBounds().getWidth(), 30.0, 1e-9);
}

// Position and diameter are resolved against the object's reference size before the shape
// sees them; the shape's path is its fill outline, moved once by the transform.
TEST(zkObjMarker2D, PercentagesAreTheObjectsAndTheTransformIsAppliedOnce)
{
    // The second marker has a transform of its own; the first depends on the reference size of the
    // circle, which serves only as its parent.
    Drawing drawing("<circle/><marker x='50%' y='50%' size='10%'><marker_triangle/></marker>"
                    "<marker x='1' y='2' size='4' transform='translate(10 0)'>"
                    "<marker_square/></marker>");
    auto const parent = drawing.build<zkObjCircle2D>(0);
    parent->setRefSize(zkSize2D(200, 100));
    auto const relative = drawing.build<zkObjMarker2D>(1, parent.get());
    EXPECT_EQ(relative->getX(), 100.0);
    EXPECT_EQ(relative->getY(), 50.0);
    // 10% gives 10, so the size refers to the shorter side, 100, and not to the mean diagonal that
    // a circle's radius uses, which would give about 15.8.
    EXPECT_EQ(relative->getDiameter(), 10.0);
    zkRect2D const bounds = relative->getFillPath().getBounds();
    EXPECT_NEAR(bounds.getMidPoint().x, 100.0, 1e-9);
    EXPECT_NEAR(bounds.getWidth(), 10.0, 1e-9);

    auto const moved = drawing.build<zkObjMarker2D>(2);
    zkRect2D const square = moved->getFillPath().getBounds();
    // The side is 0.9 * 4 = 3.6, so the left edge is 1 - 1.8 + 10 = 9.2. A transform applied twice
    // would put it at 19.2.
    EXPECT_NEAR(square.getLeft(), 9.2, 1e-12);
    EXPECT_NEAR(square.getTop(), 0.2, 1e-12);
    EXPECT_NEAR(square.getWidth(), 3.6, 1e-12);
    EXPECT_EQ(moved->getPath(), moved->getFillPath());
}

// Shapes and markers of one drawing reach the device in document order, each by its own call.
TEST(zkObjMarker2D, ShapesAndMarkersReachTheDeviceInOrder)
{
    Drawing drawing("<rect id='r1' width='5' height='5'/>"
                    "<marker id='m1' x='3' y='3' size='2'><marker_circle/></marker>"
                    "<marker id='m2' x='3' y='3' size='2' status='hidden'><marker_circle/></marker>"
                    "<rect id='r2' x='60' y='60' width='5' height='5'/>"
                    "<marker id='m3' x='70' y='70' size='2'><marker_star/></marker>");
    // Held through the base class, so that one loop can output rectangles and markers alike.
    std::vector<std::unique_ptr<zkObjShape_ABC>> shapes;
    shapes.push_back(drawing.build<zkObjRect2D>(0));
    shapes.push_back(drawing.build<zkObjMarker2D>(1));
    shapes.push_back(drawing.build<zkObjMarker2D>(2));
    shapes.push_back(drawing.build<zkObjRect2D>(3));
    shapes.push_back(drawing.build<zkObjMarker2D>(4));

    zkRecordingDevice device;
    zkTaskObjOutput all(device, zkDictionary());
    for (auto const& shape : shapes)
        shape->output(all);
    // The hidden marker m2 is left out, and the others keep their places.
    EXPECT_EQ(device.names(), (std::vector<std::string>{"r1", "m1", "r2", "m3"}));

    zkRecordingDevice corner;
    zkTaskObjOutput part(corner, zkDictionary());
    // Limits the second pass to the top left corner. r1 and m1 lie within it, while r2 at 60 and
    // m3 at 70 are far outside.
    part.addUpdateRect(zkRect2D(0, 0, 10, 10));
    for (auto const& shape : shapes)
        shape->output(part);
    EXPECT_EQ(corner.names(), (std::vector<std::string>{"r1", "m1"}));
}

TEST(zkObjMarker2D, CopiesHoldTheirOwnShape)
{
    Drawing drawing("<marker x='1' y='2' size='6'><marker_spokes/></marker><marker/>");
    auto source = drawing.build<zkObjMarker2D>(0);
    zkPath2D const fill = source->getFillPath();
    std::unique_ptr<zkObjShape_ABC> const cloned(source->clone());
    auto const target = drawing.build<zkObjMarker2D>(1);
    *target = *source;
    // From here on the copies must manage with their own marker shape; one shared with the source
    // would be gone.
    source.reset();
    // The clone comes back as a base pointer, so it is cast to reach the fill outline.
    auto const& clone = static_cast<zkObjMarker2D const&>(*cloned);
    EXPECT_EQ(clone.getFillPath(), fill);
    EXPECT_EQ(target->getMarker().getClassID(), zkMarker_ABC::kSpokes);
    EXPECT_EQ(target->getFillPath(), fill);
    std::string const dump = target
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kDiameterLengthMax", "mStrokePath", "mFillPath", "kTriangle",
                             "kStatusDefault"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
