/*
 * Checks marker pens from two sides: the static table lookup that turns a number into a path, and
 * the pen built from such a number, from caller shapes or from a markup node. Table cases run the
 * same number through both routes, so the pen's first shape must match the looked-up path corner
 * for corner. Failures are caught by thrownBy and failureOf, which turn an exception into plain
 * values to compare. The orientation type that a marker pen carries has its equality tested here
 * as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "zkOrientation2D_v3.h"
#include "zkPenConstants_v3.h"
#include "zkPenMarker_v3.h"
#include "zkPen_v3.h"
#include "zkSerialize.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

#include "../../../../../../../zkMarkupTestNodes.h"
#include "../../../../zkAppearanceTestSupport.h"

using namespace zkGRAPH;
using zkAppearanceTest::failureOf;
using zkAppearanceTest::thrownBy;
using zkMarkupTest::element;

namespace {

// Starts from the library defaults and changes the thickness alone, so a test that varies it
// leaves caps, joins and alignment untouched.
zkPenEssentials_v3 essentialsOfThickness(double thickness)
{
    zkPenEssentials_v3 essentials = zkPenABC_v3::getDefaultEssentials();
    essentials.setThickness(thickness);
    return essentials;
}

std::vector<zkPoint2D> pointsOf(zkPath2D const& path)
{
    return path.getPoints();
}

} // namespace

TEST(zkPenMarker_v3, PredefinedPolygonsFollowTheTable)
{
    using P = std::vector<zkPoint2D>;
    struct Case {
        unsigned long number;
        P corners;
    };
    // Corners are listed in drawing order, because the comparison is element by element: the same
    // polygon started at another corner would fail. The coordinates run from 1 to 7 on both axes.
    Case const cases[] = {
        {2, P{{1, 1}, {7, 1}, {7, 7}, {1, 7}}},
        {3, P{{4, 1}, {7, 4}, {4, 7}, {1, 4}}},
        {4, P{{1, 1}, {7, 1}, {4, 7}}},
        {5, P{{1, 7}, {7, 7}, {4, 1}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.number);
        zkPath2D const shape = zkPenMarker_v3::getPredefinedMarkerShape(c.number);
        EXPECT_EQ(shape.getFillRule(), zkPath2D::kFillRuleNonZero);
        EXPECT_EQ(pointsOf(shape), c.corners);
        // A polygon of n corners takes one move, n - 1 lines and a close. The square with 4
        // corners gives move, three lines, close, which is 5 verbs; a triangle gives 4.
        std::vector<long> verbs(1, zkPath2D::kVerbMoveTo);
        verbs.insert(verbs.end(), c.corners.size() - 1, zkPath2D::kVerbLineTo);
        verbs.push_back(zkPath2D::kVerbClose);
        EXPECT_EQ(shape.getVerbs(), verbs);

        zkPenMarker_v3 const pen(c.number, zkMetadata_v3());
        EXPECT_EQ(pen.getPenIndex(), static_cast<long>(c.number));
        EXPECT_DOUBLE_EQ(pen.getEssentials().getThickness(), 1.0);
        // This has to stop the test on failure, since getShape(0) throws when the pen holds no
        // shape.
        ASSERT_EQ(pen.getNumOfShapes(), 1u);
        EXPECT_EQ(pointsOf(pen.getShape(0)), c.corners);
        EXPECT_TRUE(pen.hasPen());
    }
}

TEST(zkPenMarker_v3, TheBulletIsAPointedLensOfArcsWithTheDistanceAsRadius)
{
    zkPath2D const bullet = zkPenMarker_v3::getPredefinedMarkerShape(zkPenMarker_v3::kBullet);
    // An empty path must end the test here: the index getNumOfVerbs() - 1 below needs at least one
    // verb.
    ASSERT_FALSE(bullet.isEmpty());
    EXPECT_EQ(bullet.getVerb(0), zkPath2D::kVerbMoveTo);
    EXPECT_EQ(bullet.getVerb(bullet.getNumOfVerbs() - 1), zkPath2D::kVerbClose);
    zkRect2D const bounds = bullet.getBounds();
    // Two arcs of radius 6 over a chord of 6 bulge by 6 - sqrt(27) on each side; the
    // bounds of the control points are a little wider than the curve itself.
    EXPECT_NEAR(bounds.getTop(), 1.0, 1e-9);
    EXPECT_NEAR(bounds.getBottom(), 7.0, 1e-9);
    // The curve itself is 2 * (6 - 5.196) = 1.608 wide, which is the least the bounds may report.
    // The limit of 2.5 leaves room for control points outside the curve.
    EXPECT_GE(bounds.getWidth(), 2 * (6.0 - std::sqrt(27.0)) - 1e-9);
    EXPECT_LT(bounds.getWidth(), 2.5);
    EXPECT_NEAR(bounds.getMidX(), 4.0, 1e-9);
}

TEST(zkPenMarker_v3, NumbersPastTheTableThrowWithTheCount)
{
    struct Case {
        unsigned long number;
        char const* info;
    };
    // The detail text is the rejected number followed by the table size. 6 is the first number
    // past the end, and -1 converts to the largest unsigned long, expected in the text as
    // 4294967295.
    for (Case const c : {Case{6, "6 6"}, Case{static_cast<unsigned long>(-1), "4294967295 6"}}) {
        SCOPED_TRACE(c.info);
        auto const shape = thrownBy([&] { zkPenMarker_v3::getPredefinedMarkerShape(c.number); });
        EXPECT_EQ(shape.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(shape.info, c.info);
        auto const pen = thrownBy([&] { zkPenMarker_v3(c.number, zkMetadata_v3()); });
        EXPECT_EQ(pen.info, c.info);
    }
    // The function name shows that the constructor leaves the range check to the lookup instead of
    // making its own.
    EXPECT_EQ(failureOf([] { zkPenMarker_v3(9, zkMetadata_v3()); }).function,
              "getPredefinedMarkerShape");
    // Zero is below the count of 6 but has no shape to return, so the lookup rejects it too.
    EXPECT_EQ(thrownBy([] { zkPenMarker_v3::getPredefinedMarkerShape(0); }).info, "0 6");
}

TEST(zkPenMarker_v3, TheEmptyMarkerPenHasNoShapeAndNoThickness)
{
    // kNone is accepted by the constructor and yields thickness 0, where the numbered polygons get
    // 1.
    zkPenMarker_v3 const none(zkPenMarker_v3::kNone, zkMetadata_v3());
    EXPECT_EQ(none.getPenIndex(), zkPenMarker_v3::kNone);
    EXPECT_EQ(none.getNumOfShapes(), 0u);
    EXPECT_DOUBLE_EQ(none.getEssentials().getThickness(), 0.0);
    EXPECT_FALSE(none.hasPen());
}

TEST(zkPenMarker_v3, HasPenNeedsAThicknessAndOneShapeThatIsNotEmpty)
{
    zkPath2D const empty;
    zkPath2D const square = zkPenMarker_v3::getPredefinedMarkerShape(zkPenMarker_v3::kSquare);
    struct Case {
        char const* name;
        double thickness;
        std::vector<zkPath2D> shapes;
        bool hasPen;
    };
    // Both conditions are needed, and each failing row breaks just one of them. The first row
    // makes sure that the search goes on past an empty leading shape instead of judging by shape
    // 0.
    Case const cases[] = {
        {"an empty shape before a real one", 1.0, {empty, square}, true},
        {"only empty shapes", 1.0, {empty, empty}, false},
        {"no shapes", 1.0, {}, false},
        {"no thickness", 0.0, {square}, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        zkPenMarker_v3 const pen(essentialsOfThickness(c.thickness), c.shapes, 2.0,
                                 zkOrientation2D_v3(), zkMetadata_v3());
        EXPECT_EQ(pen.hasPen(), c.hasPen);
        // A pen built from caller shapes reports kUserDefined even when the shape came from the
        // table, as the square does here.
        EXPECT_EQ(pen.getPenIndex(), zkPenMarker_v3::kUserDefined);
    }
}

TEST(zkPenMarker_v3, MarkupReadsTheGapButNoShape)
{
    zkXMLNodeCounter n;
    long const gap = zkXMLConstants::kAttrConstPenMarkerGap;
    // The gap is given twice to pin down that the later attribute wins, so 4 is expected and not
    // 2. The cap child has no attributes, yet the start cap must read kCapCustom.
    zkPenMarker_v3 const pen(element(n, zkXMLElement::kPenMarker, {{gap, "2", true}, {gap, "4", true}},
                                     {element(n, zkXMLElement::kLineCapStart, {})}));
    EXPECT_DOUBLE_EQ(pen.getGap(), 4.0);
    EXPECT_EQ(pen.getNumOfShapes(), 0u);
    EXPECT_FALSE(pen.hasPen());
    EXPECT_EQ(pen.getEssentials().getLineCapStart(), zkPenConstants_v3::kCapCustom);
    EXPECT_EQ(pen.getOrientation().getType(), zkOrientation2D_v3::kNone);
    // With no shapes even index 0 is out of range; the detail "0 0" is the index followed by the
    // count.
    auto const failure = thrownBy([&] { pen.getShape(0); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(failure.info, "0 0");
}

TEST(zkPenMarker_v3, CopiesKeepEverySetting)
{
    zkPenMarker_v3 const triangle(zkPenMarker_v3::kTriangleUp, zkMetadata_v3());
    // The target starts with its own gap, a fixed orientation and an empty shape, so anything the
    // assignment failed to overwrite would show up in the checks below.
    zkPenMarker_v3 copy(essentialsOfThickness(2.0), zkPath2D(), 1.0,
                        zkOrientation2D_v3(zkOrientation2D_v3::kFixed, 0.3), zkMetadata_v3());
    copy = triangle;
    EXPECT_EQ(copy.getPenIndex(), zkPenMarker_v3::kTriangleUp);
    EXPECT_DOUBLE_EQ(copy.getGap(), 0.0);
    EXPECT_EQ(copy.getOrientation(), zkOrientation2D_v3());
    EXPECT_EQ(pointsOf(copy.getShape(0)), pointsOf(triangle.getShape(0)));

    zkPen_v3 const holder(triangle);
    EXPECT_EQ(holder.getClassID(), zkPenConstants_v3::kMarker);
    EXPECT_EQ(holder.getPenMarker().getPenIndex(), zkPenMarker_v3::kTriangleUp);
    // The holder carries one kind of pen, and asking it for another kind throws instead of
    // converting.
    EXPECT_EQ(failureOf([&] { holder.getPenBasic(); }).errorID, zkErrorConstants::kNullPointer);
}

TEST(zkOrientation2D_v3, EqualityComparesTheTypeAndTheAngleWithinATenThousandth)
{
    using O = zkOrientation2D_v3;
    struct Case {
        O a;
        O b;
        bool equal;
    };
    // The first pair differs by 0.00005 and counts as equal, the second by 0.0002 and does not.
    // Equal angles do not help when the types differ, and a default orientation equals kNone with
    // angle 0.
    Case const cases[] = {
        {O(O::kFixed, 0.5), O(O::kFixed, 0.50005), true},
        {O(O::kFixed, 0.5), O(O::kFixed, 0.5002), false},
        {O(O::kFixed, 0.5), O(O::kAutomatic, 0.5), false},
        {O(), O(O::kNone, 0.0), true},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(zkPenMarker_v3, DumpWritesConstantsSettingsShapesOrientationAndBase)
{
    zkPenMarker_v3 const pen(zkPenMarker_v3::kDiamond, zkMetadata_v3());
    std::string const text = pen.serialize(zkSerialize::kTargetDebug,
                                           zkSerialize::kAddVariablesAndConstants,
                                           zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    // The labels include the padding between name and value, so a change to the column layout of
    // the dump fails here. They come from the pen, its shape, its orientation and the base class
    // in turn.
    for (char const* label : {"kNumOfPredefinedPens: 6", "kTriangleDown: 4", "mPenIndex: 3",
                              "mGap:      0", "zkPath2D", "kAutomatic: 1", "mType:  0",
                              "mThickness:    1"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
}
