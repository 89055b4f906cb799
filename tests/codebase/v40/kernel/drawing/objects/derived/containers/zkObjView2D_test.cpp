/*
 * Checks the view, a container that builds its children from markup, draws them between openView
 * and closeView, and takes tasks that add, remove or search objects. Objects are kept in a map
 * under their reference ids, with a separate list for the drawing order and a map from id to key.
 * Building, adding and removing treat these three differently, so the tests compare them after
 * such changes. Drawing is checked through the calls that outputOf records, and copies are
 * examined after their source is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkFill.h"
#include "zkObjBackground.h"
#include "zkObjRect2D.h"
#include "zkObjView2D.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkTaskObjAdd.h"
#include "zkTaskObjOutput.h"
#include "zkTaskObjRemove.h"
#include "zkTaskObjSearch.h"

#include "../../zkRecordingDeviceSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;
using zkObjectTest::Drawing;
using zkObjectTest::RecordingDevice;
using zkObjectTest::Calls;
using zkObjectTest::outputOf;

namespace {

// Follows the drawing order rather than the map. A key without an object is skipped, because
// removing an object for good leaves its key in the order.
std::vector<std::string> idsOf(zkObjView2D const& view)
{
    std::vector<std::string> ids;
    for (int32_t const key : view.getObjectOrder())
        if (view.getObjects().count(key))
            ids.push_back(view.getObjects().at(key)->getID().getStringSTL());
    return ids;
}

} // namespace

TEST(zkObjView2D, ChildrenUnderTheirReferenceIdsInDocumentOrder)
{
    // The view reads its size but neither id nor status. The image and the markup comment yield no
    // object, which leaves four of the children.
    Drawing drawing("<view width='40' height='30' id='ignored' status='hidden'>"
                    "<rect id='r'/><image/><!-- note --><circle id='c'/>"
                    "<rect id='r' x='9'/><marker><marker_square/></marker></view>");
    auto const view = drawing.build<zkObjView2D>(0);
    EXPECT_EQ(view->getClassID(), 1000);
    EXPECT_EQ(view->getSize(), zkSize2D(40, 30));
    EXPECT_TRUE(view->getID().isEmpty());
    EXPECT_EQ(view->getStatus(), zkStates::kNormal);
    ASSERT_EQ(view->getObjects().size(), 4u);
    // Keys are the objects' reference ids, taken in creation order after the view's own.
    std::vector<int32_t> keys;
    for (auto const& [key, object] : view->getObjects()) {
        EXPECT_EQ(key, object->getRefID());
        EXPECT_EQ(object->getParent(), view.get());
        keys.push_back(key);
    }
    EXPECT_EQ(view->getObjectOrder(), keys);
    // The view takes its reference id before it builds its children, so even the first child's key
    // is larger.
    EXPECT_GT(keys.front(), view->getRefID());
    EXPECT_EQ(idsOf(*view), (std::vector<std::string>{"r", "c", "r", "_marker-1"}));
    // A repeated id keeps its first key, and both objects are drawn.
    EXPECT_EQ(view->getObjectIDs().at(zkString_v3("r")), keys[0]);
    EXPECT_EQ(outputOf(*view),
              (Calls{"openView", "shape r", "shape c", "shape r", "marker", "closeView"}));

    // Reading accepted the second r without complaint; it is verifyID that refuses an id already
    // held, and it passes one the view doesn't know.
    auto const thrown = failureOf([&] { view->verifyID(zkString_v3("c")); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kObjectNameAmbiguous);
    EXPECT_EQ(thrown.function, "verifyID");
    EXPECT_NO_THROW(view->verifyID(zkString_v3("other")));
}

// Each creating operation makes its own kind and keeps it as addObject keeps an element's
// object; the four kinds a view holds none of make nothing. (The markup admits a group in a
// drawing or a layer only: its element comes from the drawing.)
TEST(zkObjView2D, EveryCreatingOperationKeepsItsKind)
{
    Drawing drawing("<view><arc/><circle/><ellipse/><line/><path/><polygon/><polyline/><rect/>"
                    "<wedge/><marker><marker_square/></marker><text><text_block/></text><view/>"
                    "</view><view/><group/>");
    zkXMLNode const& children = drawing.element(0);
    using Add = void (zkObjView2D::*)(zkXMLNode const&);
    struct Case {
        Add add;
        zkXMLNode const& node;
        long classID;
    } const cases[] = {
        {&zkObjView2D::addArc2D, children.getChildNode(0), zkObj_ABC::kArc2D},
        {&zkObjView2D::addCircle2D, children.getChildNode(1), zkObj_ABC::kCircle2D},
        {&zkObjView2D::addEllipse2D, children.getChildNode(2), zkObj_ABC::kEllipse2D},
        {&zkObjView2D::addLine2D, children.getChildNode(3), zkObj_ABC::kLine2D},
        {&zkObjView2D::addPath2D, children.getChildNode(4), zkObj_ABC::kPath2D},
        {&zkObjView2D::addPolygon2D, children.getChildNode(5), zkObj_ABC::kPolygon2D},
        {&zkObjView2D::addPolyline2D, children.getChildNode(6), zkObj_ABC::kPolyline2D},
        {&zkObjView2D::addRect2D, children.getChildNode(7), zkObj_ABC::kRect2D},
        {&zkObjView2D::addWedge2D, children.getChildNode(8), zkObj_ABC::kWedge2D},
        {&zkObjView2D::addMarker2D, children.getChildNode(9), zkObj_ABC::kMarker2D},
        {&zkObjView2D::addText, children.getChildNode(10), zkObj_ABC::kText},
        {&zkObjView2D::addView2D, children.getChildNode(11), zkObj_ABC::kView2D},
        {&zkObjView2D::addGroup2D, drawing.element(2), zkObj_ABC::kGroup},
        // A kind is made from the node whatever element it holds.
        {&zkObjView2D::addRect2D, children.getChildNode(1), zkObj_ABC::kRect2D},
    };
    auto const view = drawing.build<zkObjView2D>(1);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        (view.get()->*cases[k].add)(cases[k].node);
        ASSERT_EQ(view->getObjectOrder().size(), k + 1) << k;
        auto const& object = *view->getObjects().at(view->getObjectOrder().back());
        EXPECT_EQ(object.getClassID(), cases[k].classID) << k;
        EXPECT_EQ(object.getParent(), view.get()) << k;
        EXPECT_EQ(view->getObjectOrder().back(), object.getRefID()) << k;
    }
    // These four get a proper rect node and still leave the count at the 14 objects made by the
    // table.
    for (Add none : {&zkObjView2D::addLabel, &zkObjView2D::addChart, &zkObjView2D::addCalendar,
                     &zkObjView2D::addTable})
        (view.get()->*none)(children.getChildNode(7));
    EXPECT_EQ(view->getObjects().size(), std::size(cases));
}

TEST(zkObjView2D, NestedViewsAndTheBackground)
{
    Drawing drawing("<view width='200' height='100'><rect id='a' width='10' height='10'/>"
                    "<view/><view width='50%' height='50%'><rect id='b' x='5' width='10' "
                    "height='10'/></view><background rounding='2'/></view><view/>");
    auto const outer = drawing.build<zkObjView2D>(0);
    outer->setRefSize(zkSize2D(200, 100));
    ASSERT_TRUE(outer->hasBackground());
    EXPECT_EQ(outer->getBackground().getParent(), outer.get());
    // The rect and the two views; the background is held apart and isn't counted.
    EXPECT_EQ(outer->getObjects().size(), 3u);
    // The view was built at the default reference size of 1 by 1, its nested views with it.
    auto const& nested = static_cast<zkObjView2D const&>(
        *outer->getObjects().at(outer->getObjectOrder()[2]));
    // Percentages are resolved while building: 50% of 1 is 0.5, and the later setRefSize on the
    // outer view doesn't change it.
    EXPECT_EQ(nested.getWidth(), 0.5);
    // The rect a covers x 0 to 10 and b covers 5 to 15. The nested view's width of 0.5 doesn't cut
    // b off, and the empty view adds nothing.
    EXPECT_EQ(outer->getBounds(), zkRect2D(0, 0, 15, 10));
    EXPECT_EQ(outputOf(*outer), (Calls{"openView", "shape a", "openView", "closeView",
                                       "openView", "shape b", "closeView", "closeView"}));

    auto const plain = drawing.build<zkObjView2D>(1);
    EXPECT_FALSE(plain->hasObjects());
    EXPECT_TRUE(plain->getBounds().isEmpty());
    // Without a background the getter throws instead of returning, so callers ask hasBackground
    // first.
    auto const thrown = failureOf([&] { plain->getBackground(); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(thrown.function, "getBackground");
}

TEST(zkObjView2D, PercentagesOfANestedViewResolveAgainstItsEnclosingView)
{
    Drawing drawing("<view><view width='50%' height='25%'/></view>");
    zkObjectCounter counter;
    zkObjView2D parent(nullptr, zkObjectTest::settings(), counter);
    // Has to come before outer is built, as the percentages are worked out in the constructor.
    parent.setRefSize(zkSize2D(300, 80));
    zkObjView2D const outer(&parent, zkObjectTest::settings(), drawing.counter, drawing.element(0));
    auto const& inner = *outer.getObjects().begin()->second;
    // The outer view names no size and spans the parent's 300 by 80, so 50% gives 150 and 25%
    // gives 20.
    EXPECT_EQ(static_cast<zkObjView2D const&>(inner).getSize(), zkSize2D(150, 20));
}

// Added objects belong to the view alone: the task may go, the view draws them, parented to
// it, and its bounds grow with them. A view nested in it receives what is meant for it.
TEST(zkObjView2D, AddingByTask)
{
    Drawing drawing("<view><rect id='a' width='10' height='10'/><view/></view>"
                    "<rect id='n' x='50' y='50' width='10' height='10'/>"
                    "<rect id='m' x='-5' width='1' height='1'/>");
    auto const view = drawing.build<zkObjView2D>(0);
    // Asked for once before anything is added, so a result kept from here would show up in the
    // last check.
    EXPECT_EQ(view->getBounds(), zkRect2D(0, 0, 10, 10));
    long const nestedRefID = view->getObjects().at(view->getObjectOrder()[1])->getRefID();
    {
        // release() gives up the rect's ownership here; after the block the task is gone and the
        // view has to hold the object itself.
        zkTaskObjAdd task(0, view->getRefID(), {drawing.build<zkObjRect2D>(1).release()});
        view->addObjects(task);
        // Passed to the outer view but addressed to the nested one, which receives m.
        zkTaskObjAdd nested(0, nestedRefID, {drawing.build<zkObjRect2D>(2).release()});
        view->addObjects(nested);
        // No view has the id 9999, so this object is added nowhere and the outer count stays at
        // three.
        zkTaskObjAdd nowhere(0, 9999, {drawing.build<zkObjRect2D>(2).release()});
        view->addObjects(nowhere);
    }
    EXPECT_EQ(view->getObjects().size(), 3u);
    int32_t const added = view->getObjectOrder()[2];
    EXPECT_EQ(view->getObjects().at(added)->getParent(), view.get());
    // Under the empty default id of an object that no element named, which the nested view
    // holds first.
    EXPECT_TRUE(view->getObjects().at(added)->getID() == zkString_v3("n"));
    EXPECT_EQ(view->getObjectIDs().at(zkString_v3()), view->getObjectOrder()[1]);
    EXPECT_EQ(view->getObjectIDs().count(zkString_v3("n")), 0u);
    EXPECT_EQ(outputOf(*view), (Calls{"openView", "shape a", "openView", "shape m", "closeView",
                                      "shape n", "closeView"}));
    // From m's left edge at -5 to n's right edge at 60 is 65 wide; n reaches down to y 60, which
    // gives the height.
    EXPECT_EQ(view->getBounds(), zkRect2D(-5, 0, 65, 60));
}

TEST(zkObjView2D, RemovingByTaskForGoodOrFlaggedAsDeleted)
{
    Drawing drawing("<view><rect id='a' width='10' height='10'/>"
                    "<rect id='b' x='20' width='10' height='10'/>"
                    "<rect id='c' x='40' width='10' height='10'/></view>");
    auto const view = drawing.build<zkObjView2D>(0);
    std::vector<int32_t> const keys = view->getObjectOrder();
    EXPECT_EQ(view->getBounds(), zkRect2D(0, 0, 50, 10));

    // With false the object stays in the view and has its status set to deleted. The key 12345
    // belongs to no object and is passed over.
    zkTaskObjRemove flagged(0, {keys[2], 12345}, false);
    view->removeObjects(flagged);
    EXPECT_EQ(view->getObjects().at(keys[2])->getStatus(), zkStates::kDeleted);
    EXPECT_EQ(outputOf(*view), (Calls{"openView", "shape a", "shape b", "closeView"}));
    // An object marked deleted no longer counts: a and b span x 0 to 30.
    EXPECT_EQ(view->getBounds(), zkRect2D(0, 0, 30, 10));

    // With true the object leaves the map and gives up its id.
    zkTaskObjRemove permanent(0, {keys[0]}, true);
    view->removeObjects(permanent);
    EXPECT_EQ(view->getObjects().count(keys[0]), 0u);
    EXPECT_EQ(view->getObjectIDs().count(zkString_v3("a")), 0u);
    // The order still lists the removed key, so whoever walks it has to check that the object
    // exists.
    EXPECT_EQ(view->getObjectOrder(), keys);
    EXPECT_EQ(outputOf(*view), (Calls{"openView", "shape b", "closeView"}));
    EXPECT_EQ(view->getBounds(), zkRect2D(20, 0, 10, 10));
    EXPECT_NO_THROW(view->verifyID(zkString_v3("a")));
}

TEST(zkObjView2D, SearchRecordsNothingAndNeedsASelection)
{
    Drawing drawing("<view><rect width='10' height='10'/></view>");
    auto const view = drawing.build<zkObjView2D>(0);
    // The rectangle encloses the whole rect, and the search still returns no reference ids.
    zkTaskObjSearch search(0, zkRect2D(0, 0, 100, 100), true, false);
    view->search(search);
    EXPECT_TRUE(search.getRefIDs().empty());
}

// The copies look up fill and transform in themselves, never in the view they came from.
TEST(zkObjView2D, CopiesOwnReparentedClones)
{
    Drawing drawing("<view><background/><rect id='a' width='10' height='10'/>"
                    "<view><rect id='b' width='5' height='5'/></view></view><view/>");
    auto source = drawing.build<zkObjView2D>(0);
    std::unique_ptr<zkObjView2D> const copy(source->clone());
    auto const assigned = drawing.build<zkObjView2D>(1);
    *assigned = *source;
    // The source is destroyed first, so parents and objects must be the copies' own.
    source.reset();
    for (zkObjView2D const* view : {copy.get(), assigned.get()}) {
        // getBackground throws when there is none, so this also shows that the background was
        // copied.
        EXPECT_EQ(view->getBackground().getParent(), view);
        for (auto const& [key, object] : view->getObjects())
            EXPECT_EQ(object->getParent(), view);
        EXPECT_EQ(outputOf(*view), (Calls{"openView", "shape a", "openView", "shape b",
                                          "closeView", "closeView"}));
        // The nested view has no id of its own, hence the empty second entry.
        EXPECT_EQ(idsOf(*view), (std::vector<std::string>{"a", ""}));
        auto const& nested =
            static_cast<zkObjView2D const&>(*view->getObjects().at(view->getObjectOrder()[1]));
        // Cloning reaches a level further down: the grandchild belongs to the cloned nested view.
        EXPECT_EQ(nested.getObjects().begin()->second->getParent(), &nested);
    }
    std::string const dump = copy->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    for (char const* item : {"kWidthLengthMax", "kHeightTypeDefault", "zkObjGeo_ABC.cpp"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
