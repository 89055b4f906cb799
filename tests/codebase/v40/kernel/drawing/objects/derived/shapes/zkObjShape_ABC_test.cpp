/*
 * Checks what shapes share through their base class, with a small test shape that counts how often
 * its outline is computed. Covered are the cached outline, the transform, output to a device, and
 * the line markers a shape owns. Line markers sit in a container whose parent is the shape, and
 * look up missing values along that chain. Several tests therefore compare parent pointers after a
 * clone or an assignment, once the source has been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkDevice_ABC.h"
#include "zkErrorConstants.h"
#include "zkFill.h"
#include "zkObjLineMarkerItem.h"
#include "zkObjLineMarkerSeries.h"
#include "zkObjLineMarkerVertex.h"
#include "zkObjLineMarkers.h"
#include "zkObjShape_ABC.h"
#include "zkSerialize.h"
#include "zkStreamBinary.h"
#include "zkStroke.h"
#include "zkTaskObjOutput.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"

#include "zkShapeTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkShapeTest::zkRecordingDevice;

namespace {

// A shape whose outline is the rectangle of its "x", "y", "width" and "height", counting how
// often it is computed.
class zkTestShape : public zkObjShape_ABC {
public:
    // The base class reads the node first; the loop then takes the four numbers of the rectangle.
    // An attribute that is absent leaves its part of mRect as constructed.
    zkTestShape(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                zkXMLNode const& node)
        : zkObjShape_ABC(parent, settings, counter, node)
    {
        zkXMLAttributes const& attributes = node.getAttributes();
        for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
            long const id = attributes.getID(i);
            // The id, transform and status attributes hold no length, so they are kept away from
            // getLength(). Any further attribute used in test markup that is not a length needs to
            // be added here.
            double const value = id == zkXMLConstants::kAttrConstID ||
                                         id == zkXMLConstants::kAttrConstTransform ||
                                         id == zkXMLConstants::kAttrConstStatus
                                     ? 0.0
                                     : attributes.getLength(i).getLength();
            if (id == zkXMLConstants::kAttrConstX)
                mRect.setLeft(value);
            else if (id == zkXMLConstants::kAttrConstY)
                mRect.setTop(value);
            else if (id == zkXMLConstants::kAttrConstWidth)
                mRect.setWidth(value);
            else if (id == zkXMLConstants::kAttrConstHeight)
                mRect.setHeight(value);
        }
    }
    // Returns a new object that the caller owns; the tests put it into a unique_ptr at once.
    zkTestShape* clone() const override { return new zkTestShape(*this); }
    // Borrows the ID of the rectangle, whatever element the shape was built from; some tests build
    // it from a polyline.
    long getClassID() const override { return kRect2D; }
    // Gives the outline before any transform: the offset that a test sees in getPath() is not
    // added here.
    void calculatePath(zkPath2D& path) const override
    {
        // Counts calls that really compute, so a test can tell a stored outline from one built
        // again.
        ++mNumOfCalculations;
        // Replaces whatever the caller's path held, so that repeated calculations cannot pile up
        // rectangles.
        path = zkPath2D(zkPath2D::kFillRuleNonZero);
        path.addRect(mRect);
    }

    zkRect2D mRect;
    // Mutable because calculatePath() is const and still has to count.
    mutable int mNumOfCalculations = 0;
};


// Takes over the constructors of Drawing and adds a short way to build the test shape.
struct ShapeDrawing : zkObjectTest::Drawing {
    using zkObjectTest::Drawing::Drawing;

    // Makes a new shape on each call, with its counter at 0. The parent is passed as a plain
    // pointer, so the caller has to keep it alive as long as the shape uses it.
    std::unique_ptr<zkTestShape> shape(unsigned long index, zkObj_ABC const* parent = nullptr)
    {
        return build<zkTestShape>(index, parent);
    }
};

} // namespace

TEST(zkObjShape_ABC, TheOutlineIsComputedOnceAndMovedByTheTransform)
{
    ShapeDrawing drawing("<rect x='1' y='2' width='10' height='5'/>"
                         "<rect transform='translate(100 0)'/>"
                         "<rect x='1' y='2' width='10' height='5'/>");
    auto const plain = drawing.shape(0);
    EXPECT_EQ(plain->getBounds(), zkRect2D(1, 2, 10, 5));
    EXPECT_EQ(plain->getPath().getBounds(), zkRect2D(1, 2, 10, 5));
    // Bounds and path have both been asked for by now, yet the outline was computed a single time.
    EXPECT_EQ(plain->mNumOfCalculations, 1);
    EXPECT_EQ(plain->getPath().getFillRule(), zkPath2D::kFillRuleNonZero);

    // The translation belongs to the parent alone. The child's left edge still moves from 1 to
    // 101, so transforms are inherited.
    auto const group = drawing.shape(1);
    auto const moved = drawing.shape(2, group.get());
    EXPECT_EQ(moved->getPath().getBounds(), zkRect2D(101, 2, 10, 5));
    EXPECT_EQ(moved->getBounds(), zkRect2D(101, 2, 10, 5));

    EXPECT_FALSE(plain->hasLineMarkers());
    auto const thrown = failureOf([&] { plain->getLineMarkers(); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(thrown.function, "getLineMarkers");
}

TEST(zkObjShape_ABC, ShapesReachTheDeviceInOrderUnlessHiddenOrOutside)
{
    // Here b is hidden, c lies away from the corner at (50, 50), and d spans 5 to 15.
    ShapeDrawing drawing("<rect id='a' width='10' height='10'/><rect id='b' status='hidden' "
                         "width='10' height='10'/>"
                         "<rect id='c' x='50' y='50' width='10' height='10'/>"
                         "<rect id='d' x='5' y='5' width='10' height='10'/>");
    std::vector<std::unique_ptr<zkTestShape>> shapes;
    for (unsigned long i = 0; i < 4; ++i)
        shapes.push_back(drawing.shape(i));

    // Each pass gets a device of its own, so the names recorded by one do not mix with those of
    // the other.
    zkRecordingDevice everything;
    zkTaskObjOutput all(everything, zkDictionary());
    for (auto const& shape : shapes)
        shape->output(all);
    EXPECT_EQ(everything.names(), (std::vector<std::string>{"a", "c", "d"}));

    zkRecordingDevice part;
    zkTaskObjOutput corner(part, zkDictionary());
    // Only c falls outside this rectangle; b is missing again because of its status.
    corner.addUpdateRect(zkRect2D(0, 0, 20, 20));
    for (auto const& shape : shapes)
        shape->output(corner);
    EXPECT_EQ(part.names(), (std::vector<std::string>{"a", "d"}));
}

TEST(zkObjLineMarkers, MarkersInDocumentOrderUnderTheContainer)
{
    // An XML comment stands between the first two markers. It must not count as a marker, so four
    // are expected and not five.
    ShapeDrawing drawing("<polyline><stroke thickness='3'/><line_markers size='4'>"
                         "<line_marker_item/><!-- none --><line_marker_vertex/>"
                         "<line_marker_series/><line_marker_item><fill/></line_marker_item>"
                         "</line_markers></polyline>");
    auto const shape = drawing.shape(0);
    // Stops the test here on failure, since the next line dereferences the container.
    ASSERT_TRUE(shape->hasLineMarkers());
    zkObjLineMarkers const& container = *shape->getLineMarkers();
    EXPECT_EQ(container.getClassID(), zkObj_ABC::kLineMarkers);
    EXPECT_EQ(container.getParent(), shape.get());
    EXPECT_TRUE(container.getBounds().isEmpty());
    std::vector<long> kinds;
    for (auto const& marker : container.getMarkers()) {
        kinds.push_back(marker->getClassID());
        EXPECT_EQ(marker->getParent(), &container);
        // The markers state no size, so 4 comes from the container.
        EXPECT_EQ(marker->getDiameter(1.0), 4.0);
        // What a marker lacks comes from the container, then the shape.
        EXPECT_EQ(marker->getStroke().getThickness(), 3.0);
    }
    EXPECT_EQ(kinds, (std::vector<long>{zkObjLineMarker_ABC::kLineMarkerItem,
                                        zkObjLineMarker_ABC::kLineMarkerVertex,
                                        zkObjLineMarker_ABC::kLineMarkerSeries,
                                        zkObjLineMarker_ABC::kLineMarkerItem}));
    // The first item has no fill element and the last one has, which also shows that their order
    // was kept.
    EXPECT_FALSE(container.getMarkers()[0]->hasFill());
    EXPECT_TRUE(container.getMarkers()[3]->hasFill());

    // An element without children still gives the shape a container; it is merely empty. Callers
    // need hasMarkers() besides hasLineMarkers().
    ShapeDrawing empty("<polyline><line_markers/></polyline>");
    EXPECT_FALSE(empty.shape(0)->getLineMarkers()->hasMarkers());
}

// A copy's markers look up fill and stroke in the copy, never in the shape it came from.
TEST(zkObjShape_ABC, CopiesOwnTheirLineMarkersAndAreTheirParents)
{
    ShapeDrawing drawing("<polyline><stroke thickness='2'/><line_markers><line_marker_item/>"
                         "<line_marker_vertex/></line_markers></polyline><polyline/>");
    auto source = drawing.shape(0);
    std::unique_ptr<zkObjShape_ABC> const cloned(source->clone());
    // This shape comes from a polyline without stroke or markers, so both must arrive with the
    // assignment.
    auto const target = drawing.shape(1);
    *target = *source;
    // Destroys the original before the lookups below. A marker whose parent chain still led to it
    // would read freed memory.
    source.reset();
    // Runs the same checks on the copy made by clone() and on the one made by assignment.
    for (zkObjShape_ABC const* copy :
         std::vector<zkObjShape_ABC const*>{cloned.get(), target.get()}) {
        zkObjLineMarkers const& container = *copy->getLineMarkers();
        EXPECT_EQ(container.getParent(), copy);
        // Checked before the loop, which would pass without testing anything if the copy had no
        // markers.
        ASSERT_EQ(container.getMarkers().size(), 2u);
        for (auto const& marker : container.getMarkers()) {
            EXPECT_EQ(marker->getParent(), &container);
            // The markers have no stroke of their own; 2 is found by going up through the
            // container to the copy.
            EXPECT_EQ(marker->getStroke().getThickness(), 2.0);
        }
    }
    std::string const dump = cloned
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kStatusDefault", "mDoRecalcPath", "mPath", "zkLineMarkerData",
                             "kLineMarkerVertex", "mStatus"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}

TEST(zkObjLineMarkers, CopiedMarkersAreClonesAndEmptyEntriesAreSkipped)
{
    ShapeDrawing drawing("<polyline><line_markers><line_marker_series/></line_markers></polyline>"
                         "<polyline><line_markers><line_marker_item/><line_marker_item/>"
                         "</line_markers></polyline>");
    auto const first = drawing.shape(0);
    auto const second = drawing.shape(1);
    // A copy of the first shape's container, which starts with one series marker.
    zkObjLineMarkers container(*first->getLineMarkers());
    // These are borrowed pointers: the second shape goes on owning its marker.
    std::vector<zkObjLineMarker_ABC*> given{second->getLineMarkers()->getMarkers()[0].get(),
                                            nullptr};
    container.copyMarkers(given);
    // One marker was there and one is added; the null entry adds nothing. A failure stops the test
    // before index 1 is used.
    ASSERT_EQ(container.getMarkers().size(), 2u);
    // A different address shows that the container holds a clone. Keeping the given pointer would
    // leave two owners for one marker.
    EXPECT_NE(container.getMarkers()[1].get(), given[0]);
    EXPECT_EQ(container.getMarkers()[1]->getParent(), &container);

    // Starts with two item markers, the same number that the container holds, so the size alone
    // cannot show that the assignment worked.
    zkObjLineMarkers assigned(*second->getLineMarkers());
    assigned = container;
    EXPECT_EQ(assigned.getMarkers().size(), 2u);
    // The first entry was an item before, so finding a series here proves that the old markers
    // were replaced and not added to.
    EXPECT_EQ(assigned.getMarkers()[0]->getClassID(), zkObjLineMarker_ABC::kLineMarkerSeries);
    assigned.deleteMarkers();
    EXPECT_FALSE(assigned.hasMarkers());
}
