/*
 * Checks that a symbol definition holds drawing objects in the order of their elements, lends them
 * its fill and stroke, and keeps both true through copies. The tests parse a markup snippet into a
 * Drawing, build a definition from the element at an index and read its objects, bounds and dump.
 * Output is observed through outputOf, which yields the recorded device calls as text such as
 * "shape a", so order and omission show in one comparison. Parents and fills are compared by
 * address, because a copy's objects must point into that copy and not into its source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkFill.h"
#include "zkObjGroup.h"
#include "zkObjLineMarkers.h"
#include "zkObjShape_ABC.h"
#include "zkObjSymbolDef.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkStroke.h"

#include "../objects/zkRecordingDeviceSupport.h"

using namespace zkGRAPH;
using zkObjectTest::Calls;
using zkObjectTest::Drawing;
using zkObjectTest::outputOf;

// The part elements belong to the definition's base, and its objects take its fill.
TEST(zkObjSymbolDef, ObjectsInDocumentOrderUnderTheDefinition)
{
    // The fill element stands after the rectangle, yet both objects must report it, so the lookup
    // can't depend on element order. It adds no object of its own: three children give two
    // objects.
    Drawing drawing("<symbol_def id='s'><rect id='a' width='10' height='10'/>"
                    "<fill color='red'/><circle id='b' cx='20' cy='20' r='5'/></symbol_def>");
    auto const definition = drawing.build<zkObjSymbolDef>(0);
    EXPECT_EQ(definition->getClassID(), 1200);
    EXPECT_EQ(definition->getID().getStringSTL(), "s");
    ASSERT_EQ(definition->getObjects2().size(), 2u);
    EXPECT_EQ(definition->getObjects2()[0]->getClassID(), zkObj_ABC::kRect2D);
    EXPECT_EQ(definition->getObjects2()[1]->getClassID(), zkObj_ABC::kCircle2D);
    ASSERT_TRUE(definition->hasFill());
    for (auto const& object : definition->getObjects2()) {
        EXPECT_EQ(object->getParent(), definition.get());
        EXPECT_EQ(&object->getFill(), &definition->getFill());
    }
    // The rectangle covers 0 to 10 and the circle 20 - 5 = 15 to 20 + 5 = 25 on both axes, so the
    // union runs from 0 to 25.
    EXPECT_EQ(definition->getBounds(), zkRect2D(0, 0, 25, 25));
    EXPECT_EQ(outputOf(*definition), (Calls{"shape a", "shape b"}));
}

// Every kind the factory knows, handed elements of the drawing one by one; other elements
// (containers, parts, uses) make nothing.
TEST(zkObjSymbolDef, TheFactoryMakesEachKindItKnows)
{
    struct Case {
        char const* element;
        long classID;
    };
    std::vector<Case> const cases{
        {"<arc/>", zkObj_ABC::kArc2D},
        {"<circle/>", zkObj_ABC::kCircle2D},
        {"<ellipse/>", zkObj_ABC::kEllipse2D},
        {"<line/>", zkObj_ABC::kLine2D},
        {"<path/>", zkObj_ABC::kPath2D},
        {"<polygon/>", zkObj_ABC::kPolygon2D},
        {"<polyline/>", zkObj_ABC::kPolyline2D},
        {"<rect/>", zkObj_ABC::kRect2D},
        {"<wedge/>", zkObj_ABC::kWedge2D},
        {"<marker/>", zkObj_ABC::kMarker2D},
        {"<image/>", zkObj_ABC::kImage},
        {"<chart/>", zkObj_ABC::kChart},
        {"<text>a</text>", zkObj_ABC::kText},
        {"<text_flow/>", zkObj_ABC::kTextFlow},
        {"<text_shape/>", zkObj_ABC::kTextShape},
        {"<text_path/>", zkObj_ABC::kTextPath},
    };
    // These five elements fix the indexes used below: 0 is the definition, 1 to 4 are the kinds
    // that yield no object, and the element of cases[i] is at 5 + i.
    std::string content = "<symbol_def/><group/><view/><symbol/><layer/>";
    for (Case const& c : cases)
        content += c.element;
    Drawing drawing(content);
    auto definition = drawing.build<zkObjSymbolDef>(0);
    for (unsigned long i = 1; i <= 4; ++i)
        definition->addObject(drawing.element(i));
    EXPECT_FALSE(definition->hasObjects());
    for (unsigned long i = 0; i < cases.size(); ++i) {
        definition->addObject(drawing.element(5 + i));
        // Growth by exactly one per call ties back() to the element just added. The check is fatal
        // because back() on an empty list is undefined.
        ASSERT_EQ(definition->getObjects2().size(), i + 1) << cases[i].element;
        zkObjGeo_ABC const& made = *definition->getObjects2().back();
        EXPECT_EQ(made.getClassID(), cases[i].classID) << cases[i].element;
        EXPECT_EQ(made.getParent(), definition.get()) << cases[i].element;
    }
}

// Texts reach the device through drawText, each of its own layout, in document order.
TEST(zkObjSymbolDef, TextsInADefinitionAreDrawnInTheirPlace)
{
    Drawing drawing("<symbol_def><text>one</text><rect id='r' width='2' height='2'/>"
                    "<text_flow/><text_path/><text_shape/></symbol_def>");
    auto const definition = drawing.build<zkObjSymbolDef>(0);
    ASSERT_EQ(definition->getObjects2().size(), 5u);
    for (auto const& object : definition->getObjects2())
        EXPECT_EQ(object->getParent(), definition.get());
    // Texts are logged without an id, so the place of "shape r" is what shows the order: one text
    // before the rectangle, three after it.
    EXPECT_EQ(outputOf(*definition), (Calls{"text", "shape r", "text", "text", "text"}));
}

TEST(zkObjSymbolDef, AnEmptyDefinitionHasNoBoundsAndDrawsNothing)
{
    Drawing drawing("<symbol_def/>");
    auto const definition = drawing.build<zkObjSymbolDef>(0);
    EXPECT_FALSE(definition->hasObjects());
    EXPECT_TRUE(definition->getBounds().isEmpty());
    EXPECT_TRUE(outputOf(*definition).empty());
}

// The definition tests only itself; each object then applies its own status and rectangle.
TEST(zkObjSymbolDef, OutputTestsTheDefinitionThenEachObject)
{
    Drawing drawing("<symbol_def><rect id='a' width='10' height='10'/>"
                    "<rect id='b' status='hidden' width='10' height='10'/>"
                    "<rect id='c' x='50' y='50' width='10' height='10'/></symbol_def>");
    auto const definition = drawing.build<zkObjSymbolDef>(0);
    // b covers the same area as a, so only its status can keep it out.
    EXPECT_EQ(outputOf(*definition), (Calls{"shape a", "shape c"}));
    zkRect2D const corner(0, 0, 20, 20);
    // The corner ends at 20 on both axes. It meets a, at 0 to 10, but not c, at 50 to 60; c is
    // dropped by its own test even though the definition, reaching from 0 to 60, passes.
    EXPECT_EQ(outputOf(*definition, &corner), (Calls{"shape a"}));
    zkRect2D const outside(100, 100, 20, 20);
    EXPECT_TRUE(outputOf(*definition, &outside).empty());
    definition->setStatus(zkStates::kHidden);
    EXPECT_TRUE(outputOf(*definition).empty());
}

// Whatever the rectangle held before, the bounds are the objects' union alone.
TEST(zkObjSymbolDef, BoundsAreTheUnionOfTheObjectsAlone)
{
    Drawing drawing("<symbol_def><rect x='10' y='10' width='10' height='10'/>"
                    "<line x1='40' y1='15' x2='50' y2='30'/></symbol_def>");
    auto const definition = drawing.build<zkObjSymbolDef>(0);
    // If the old content were united in, the left and top edges would come out as -100 instead of
    // 10.
    zkRect2D bounds(-100, -100, 1, 1);
    definition->calculateBounds(bounds);
    EXPECT_EQ(bounds, zkRect2D(10, 10, 40, 20));
    EXPECT_EQ(definition->getBounds(), bounds);
}

// The drawing keeps its definitions by copying the one it made and destroying that; the
// kept copies' objects must not look up anything in the destroyed one. A list that grows
// copies them again.
TEST(zkObjSymbolDef, KeptCopiesOutliveTheDefinitionTheyCameFrom)
{
    Drawing drawing("<symbol_def><fill color='red'/><stroke thickness='3'/>"
                    "<polyline id='p' points='0 0 10 10 20 0'><line_markers>"
                    "<line_marker_vertex/></line_markers></polyline></symbol_def>"
                    "<symbol_def><rect/></symbol_def>");
    std::vector<zkObjSymbolDef> kept;
    for (unsigned long i = 0; i < 2; ++i) {
        auto const made = drawing.build<zkObjSymbolDef>(i);
        // The push copies the definition into the vector, and made is destroyed at the end of the
        // pass. If the second push makes the vector grow, the first copy changes its address too,
        // and its objects' parent pointers must follow.
        kept.push_back(*made);
    }
    // Nothing is pushed after this point, so first and the references taken from it stay valid.
    kept.front().setRefSize(zkSize2D(300, 200));
    zkObjSymbolDef const& first = kept.front();
    EXPECT_EQ(first.getRefLengthX(), 300.0);
    ASSERT_EQ(first.getObjects2().size(), 1u);
    // The cast is unchecked; it holds because the only object in this definition is the polyline.
    auto const& polyline = static_cast<zkObjShape_ABC const&>(*first.getObjects2()[0]);
    EXPECT_EQ(polyline.getParent(), &first);
    EXPECT_EQ(&polyline.getFill(), &first.getFill());
    EXPECT_EQ(polyline.getStroke().getThickness(), 3.0);
    // Neither the polyline nor its marker has a stroke element. Both must find the thickness 3 in
    // the kept definition, the marker from one level further down.
    auto const& marker = *polyline.getLineMarkers()->getMarkers()[0];
    EXPECT_EQ(marker.getStroke().getThickness(), 3.0);
    EXPECT_EQ(outputOf(first), (Calls{"shape p"}));
}

TEST(zkObjSymbolDef, CopiesAndAssignmentsHoldReparentedClones)
{
    Drawing drawing("<symbol_def><fill color='red'/><rect id='a' width='4' height='4'/>"
                    "<circle id='b' r='2'/></symbol_def><symbol_def><wedge/></symbol_def>");
    auto source = drawing.build<zkObjSymbolDef>(0);
    std::unique_ptr<zkObjSymbolDef> const cloned(source->clone());
    // The target starts out with a wedge, so a count of two afterwards shows that its old list was
    // replaced and not extended.
    auto const assigned = drawing.build<zkObjSymbolDef>(1);
    *assigned = *source;
    // With the source gone, a parent or fill pointer still aimed at it would dangle and fail the
    // address checks below.
    source.reset();
    for (zkObjSymbolDef const* copy : {cloned.get(), assigned.get()}) {
        ASSERT_EQ(copy->getObjects2().size(), 2u);
        for (auto const& object : copy->getObjects2()) {
            EXPECT_EQ(object->getParent(), copy);
            EXPECT_EQ(&object->getFill(), &copy->getFill());
        }
        EXPECT_EQ(outputOf(*copy), (Calls{"shape a", "shape b"}));
    }
    // Self-assignment must keep both objects; an operator that emptied its list before cloning
    // would have nothing left to copy.
    zkObjSymbolDef& self = *assigned;
    self = *assigned;
    EXPECT_EQ(self.getObjects2().size(), 2u);
    EXPECT_EQ(self.getObjects2()[0]->getParent(), &self);
}

TEST(zkObjSymbolDef, TheDumpNestsTheObjects)
{
    Drawing drawing("<symbol_def><rect/></symbol_def>");
    auto const definition = drawing.build<zkObjSymbolDef>(0);
    // With 0 as the third argument the dump is empty; with -1, as below, it takes in the nested
    // objects.
    EXPECT_TRUE(definition->serialize(zkSerialize::kTargetDebug,
                                      zkSerialize::kAddVariablesAndConstants, 0, 0, "")
                    .isEmpty());
    std::string const dump = definition
                                 ->serialize(zkSerialize::kTargetDebug,
                                             zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    EXPECT_NE(dump.find("zkObjSymbolDef.cpp"), std::string::npos);
    // The rectangle's geometric part and the definition's own.
    size_t const first = dump.find("zkObjGeo_ABC.cpp");
    ASSERT_NE(first, std::string::npos);
    // The search resumes one character past the first hit, since a single hit would not show that
    // both parts were dumped.
    EXPECT_NE(dump.find("zkObjGeo_ABC.cpp", first + 1), std::string::npos);
}
