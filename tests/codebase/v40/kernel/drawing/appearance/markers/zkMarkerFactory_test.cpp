/*
 * Checks the factory that turns a shape element into a marker object, and the behaviour that the
 * marker kinds share through their base class. A build helper parses one element and keeps the
 * shape together with its counter; documentOf and shapeNodeAt serve tests that need several shapes
 * in one tree. The tests cover the kind built for each element, ids, copying, assignment, how
 * lengths resolve, and the debug dump. A shape stays bound to the counter it was created with, and
 * an element that builds nothing takes no reference id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "zkMarkerArrow.h"
#include "zkMarkerCircle.h"
#include "zkMarkerCrosshair.h"
#include "zkMarkerImage.h"
#include "zkMarkerPath.h"
#include "zkMarkerSpokes.h"
#include "zkMarkerSquare.h"
#include "zkMarkerStar.h"
#include "zkMarkerSymbol.h"
#include "zkMarkerTestSupport.h"
#include "zkMarkerText.h"
#include "zkMarkerTriangle.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkMarkerTest::build;
using zkMarkerTest::documentOf;
using zkMarkerTest::num;
using zkMarkerTest::shapeNodeAt;

TEST(zkMarkerFactory, EachMarkerElementBuildsItsKind)
{
    // type_info cannot be copied, so the row holds a reference; the objects behind typeid live as
    // long as the program.
    struct Case {
        char const* element;
        std::type_info const& type;
        long kind;
        bool differ;
    };
    // The last column is true for circle and crosshair only: their fill can be a part of the area
    // while the stroke follows the whole outline.
    Case const cases[] = {
        {"marker_arrow", typeid(zkMarkerArrow), zkMarker_ABC::kArrow, false},
        {"marker_circle", typeid(zkMarkerCircle), zkMarker_ABC::kCircle, true},
        {"marker_crosshair", typeid(zkMarkerCrosshair), zkMarker_ABC::kCrosshair, true},
        {"marker_image", typeid(zkMarkerImage), zkMarker_ABC::kImage, false},
        {"marker_path", typeid(zkMarkerPath), zkMarker_ABC::kPath, false},
        {"marker_spokes", typeid(zkMarkerSpokes), zkMarker_ABC::kSpokes, false},
        {"marker_square", typeid(zkMarkerSquare), zkMarker_ABC::kSquare, false},
        {"marker_star", typeid(zkMarkerStar), zkMarker_ABC::kStar, false},
        {"marker_symbol", typeid(zkMarkerSymbol), zkMarker_ABC::kSymbol, false},
        {"marker_text", typeid(zkMarkerText), zkMarker_ABC::kText, false},
        {"marker_triangle", typeid(zkMarkerTriangle), zkMarker_ABC::kTriangle, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.element);
        auto const built = build(std::string("<") + c.element + "/>");
        ASSERT_NE(built->shape, nullptr);
        zkMarker_ABC const& shape = *built->shape;
        // Applied to a reference to a polymorphic type, typeid gives the type of the object and
        // not that of the base.
        EXPECT_EQ(typeid(shape), c.type);
        EXPECT_EQ(shape.getClassID(), c.kind);
        EXPECT_EQ(shape.doesFillAndStrokePathDiffer(), c.differ);
        EXPECT_EQ(shape.getRefID(), 1);
        EXPECT_EQ(shape.getID().getStringSTL(), std::string("_") + c.element + "-1");
        EXPECT_EQ(shape.getRefLength(), 1.0);
        EXPECT_EQ(&shape.getCounter(), &built->counter);
    }
}

TEST(zkMarkerFactory, AnotherElementBuildsNothingAndTakesNoId)
{
    zkObjectCounter counter;
    zkXMLTree const tree = documentOf({"<fill/>", "<marker_square/>"});
    // Each shape sits one level deeper, inside its own marker element: getChildNode(1) is the
    // wrapper around marker_square, not the shape.
    zkXMLNode const& drawing = tree.getRootNode().getChildNode(0);
    EXPECT_EQ(zkMarkerFactory::createMarker(zkMarkupValueTest::settings(false), counter,
                                            shapeNodeAt(tree, 0)),
              nullptr);
    // The marker element itself is not a shape either.
    EXPECT_EQ(zkMarkerFactory::createMarker(zkMarkupValueTest::settings(false), counter,
                                            drawing.getChildNode(1)),
              nullptr);
    // Creation must find out that the element is no marker shape before it asks for an id;
    // otherwise numbers would be lost and the next real marker would not get 1.
    EXPECT_EQ(counter.getRefID(), 0);
}

TEST(zkMarker_ABC, DefaultIdsCountPerElementAndRefIdsFollowTheCounter)
{
    zkObjectCounter counter;
    zkSettings const& settings = zkMarkupValueTest::settings(false);
    zkXMLTree const tree = documentOf(
        {"<marker_star/>", "<marker_square/>", "<marker_star/>", "<marker_star id='dot'/>"});
    std::string ids;
    std::string refIDs;
    for (unsigned long i = 0; i < 4; ++i) {
        // The shape is gone at the end of each pass but the counter stays, so numbers are not used
        // again. The last star has its own id and still takes reference id 4.
        auto const shape = zkMarkerFactory::createMarker(settings, counter, shapeNodeAt(tree, i));
        ids += shape->getID().getStringSTL() + " ";
        refIDs += std::to_string(shape->getRefID()) + " ";
    }
    EXPECT_EQ(ids, "_marker_star-1 _marker_square-1 _marker_star-2 dot ");
    EXPECT_EQ(refIDs, "1 2 3 4 ");
}

// Every kind copies through its base: the copy keeps the ids, the reference length and its
// own fields, and owns them (the source is gone before the copy is used).
TEST(zkMarker_ABC, ClonesAndCopiesKeepIdsAndOutliveTheirSource)
{
    char const* const elements[] = {
        "<marker_arrow variant='tip3' width='0.5'/>", "<marker_circle variant='half2'/>",
        "<marker_crosshair variant='square6'/>", "<marker_image source='dot.png'/>",
        "<marker_path data='M 0 0 L 4 0 L 4 2 Z'/>", "<marker_spokes count='3'/>",
        "<marker_square variant='diamond'/>", "<marker_star count='7' indent='0.2'/>",
        "<marker_symbol href='#s' ref_x='3'/>", "<marker_text text='A' font='Times'/>",
        "<marker_triangle variant='left'/>"};
    for (char const* element : elements) {
        SCOPED_TRACE(element);
        std::unique_ptr<zkMarker_ABC> copy;
        zkPath2D expectedFill;
        zkPath2D expectedStroke;
        std::string expectedDump;
        {
            auto built = build(element);
            // Not the default 1.0, so a copy that fell back to the default would show.
            built->shape->setRefLength(2.0);
            copy.reset(built->shape->clone());
            expectedFill = built->shape->getFillPath(num(1), num(2), num(10));
            expectedStroke = built->shape->getStrokePath(num(1), num(2), num(10));
            // With level -1 the text reaches down to the base block; level 0 would give an empty
            // text, as the last test shows, and the comparison would prove nothing.
            expectedDump = built->shape->serialize(zkSerialize::kTargetDebug,
                                                   zkSerialize::kAddVariablesOnly, -1, 0, "")
                               .getStringSTL();
        }
        EXPECT_EQ(copy->getRefID(), 1);
        EXPECT_EQ(copy->getRefLength(), 2.0);
        EXPECT_EQ(copy->getFillPath(num(1), num(2), num(10)), expectedFill);
        EXPECT_EQ(copy->getStrokePath(num(1), num(2), num(10)), expectedStroke);
        EXPECT_EQ(copy->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, -1,
                                  0, "")
                      .getStringSTL(),
                  expectedDump);
    }
}

TEST(zkMarker_ABC, AssignmentTakesIdsAndFieldsButKeepsItsCounter)
{
    auto const source = build("<marker_star id='big' count='3' angle='90' indent='0.25'/>");
    auto const target = build("<marker_star/>");
    // The helper gives a const reference, but the shape behind it was not created const, so
    // casting that away to assign is well defined.
    zkMarkerStar& star = const_cast<zkMarkerStar&>(zkMarkerTest::as<zkMarkerStar>(target));
    star = zkMarkerTest::as<zkMarkerStar>(source);
    EXPECT_EQ(star.getID().getStringSTL(), "big");
    EXPECT_EQ(star.getCount(), 3u);
    // Markup angles are in degrees, getAngle is in radians: 90 becomes pi / 2.
    EXPECT_NEAR(star.getAngle(), zkMath::kPi050, 1e-12);
    EXPECT_EQ(star.getIndentFactor(), 0.25);
    EXPECT_EQ(&star.getCounter(), &target->counter);
    star = star;
    EXPECT_EQ(star.getID().getStringSTL(), "big");
}

// A shape resolves against its reference length, 1.0 unless set: a percent centre is that
// fraction of it. An owner resolves its own percentages before it asks.
TEST(zkMarker_ABC, LengthsResolveAgainstTheReferenceLength)
{
    auto const built = build("<marker_triangle variant='right'/>");
    // The percent unit holds a fraction: 0.5 means 50%.
    zkLength const half(0.5, zkLength::kUnitPercent);
    // Diameter 0 collapses the triangle onto its centre, so the points show what the centre
    // resolved to: 0.5 * 1.0 = 0.5 here, 0.5 * 200 = 100 after setRefLength.
    zkPath2D const atUnit = built->shape->getFillPath(half, half, num(0));
    EXPECT_TRUE(zkMarkerTest::allPointsAt(atUnit, zkPoint2D(0.5, 0.5)));
    built->shape->setRefLength(200.0);
    zkPath2D const atRef = built->shape->getFillPath(half, half, num(0));
    EXPECT_TRUE(zkMarkerTest::allPointsAt(atRef, zkPoint2D(100.0, 100.0)));
    // An inch is 72 units whatever the reference length, which is still 200 here.
    zkPath2D const inches = built->shape->getFillPath(zkLength(1.0, zkLength::kUnitInch),
                                                      num(0), num(0));
    EXPECT_TRUE(zkMarkerTest::allPointsAt(inches, zkPoint2D(72.0, 0.0)));
}

TEST(zkMarker_ABC, DumpWritesTheBaseBlockBelowTheKind)
{
    auto const built = build("<marker_square id='s1' variant='roundsquare'/>");
    std::string const dump =
        zkMarkerTest::as<zkMarkerSquare>(built)
            .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants, -1, 0, "")
            .getStringSTL();
    for (char const* item : {"kVariantRoundDiamond", "roundsquare", "kRoundingFactorSquare",
                             "mVariant", "kTriangle", "kScalingFactorDiamond", "mRefID",
                             "mRefLength", "s1"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    // mVariant belongs to the square and kArrow to the base class, so the kind's own block has to
    // come first.
    EXPECT_LT(dump.find("mVariant"), dump.find("kArrow"));
    EXPECT_EQ(zkMarkerTest::as<zkMarkerSquare>(built)
                  .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, 0, 0, "")
                  .getStringSTL(),
              "");
}
