// The wedge with depth: its rim, each face builder, the shadow, and the face order of every
// arc type (read back from the paths it adds, by where they lie).
#include "zkPieChartWedge3D.h"
#include "zkPieTestSupport.h"

#include "zkBasicStroke.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkShadow_OLD.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using zkGRAPH::zkMath;
using zkGRAPH::zkPieChartWedge3D;
using zkGRAPH::zkRect2D;
using namespace zkPieTest;

// Angles are radians counted clockwise from the top: kPi050 is three o'clock, kPi100 six o'clock
// and kPi200 a full turn. With y growing downwards, the half of the rim from three to nine o'clock
// faces the viewer.
constexpr double kPi = zkMath::kPi100;
using W = zkPieChartWedge3D;

// Covers both sides of the rim. A front piece is closed into a band between the ellipse and its
// lifted copy and is shaded; a back piece keeps the plain fill and gets no border.
TEST(PieWedge3D, AFrontRimRunsAlongTheBottomAndBackAlongTheTop)
{
    Paints p;
    // The rectangle is x, y, width, height, so the ellipse spans (0, 100) to (200, 200) around
    // (100, 150). The first point is the depth (20), the second the lift of an exploded slice
    // (none here).
    W const wedge(zkRect2D(0, 100, 200, 100), zkMath::kPi050, kPi, zkPoint2D(0, 20),
                  zkPoint2D(0, 0));
    // The digits of a type are the quarters in which the arc starts and ends, counted clockwise
    // from the top. An arc that starts exactly at three o'clock belongs to quarter 2, and one that
    // ends exactly at nine o'clock to quarter 3.
    EXPECT_EQ(wedge.getArcType(), 23);
    ASSERT_EQ(wedge.getArcPoints().size(), 1u);
    const auto& rim = wedge.getArcPoints()[0];
    EXPECT_TRUE(near(rim.front(), zkPoint2D(200, 150)));
    EXPECT_TRUE(near(rim.back(), zkPoint2D(0, 150)));
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    wedge.addArc(layer, &p.stroke, &p.border, &p.fill, flags(1), W::kArcSegment1);
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    const zkPath2D_OLD* path = pathAt(layer, 0);
    std::vector<zkPoint2D> const points = pointsOf(*path);
    EXPECT_TRUE(near(points.front(), zkPoint2D(200, 150)));
    // Along the bottom through (100, 200), up at the left end, back along the top.
    bool bottom = false;
    bool top = false;
    // The two flags are gathered over all points, as the test fixes only that the band passes both
    // lowest points, 20 apart, and not at which index.
    for (const zkPoint2D& q : points) {
        bottom = bottom || near(q, zkPoint2D(100, 200), 0.5);
        top = top || near(q, zkPoint2D(100, 180), 0.5);
    }
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(top);
    // The band has n points below and the same n above in reverse, 2n in all. (2n - 1) / 2 rounds
    // down to n - 1, the last lower point, so the next one must be the lifted point over the same
    // end.
    std::size_t const half = (points.size() - 1) / 2;
    EXPECT_TRUE(near(points[half], zkPoint2D(0, 150)));
    EXPECT_TRUE(near(points[half + 1], zkPoint2D(0, 130)));
    EXPECT_TRUE(near(points.back(), zkPoint2D(200, 130)));
    EXPECT_EQ(path->getVerbs().back(), zkPath2D_OLD::kVerbClose);
    // A front rim is shaded: a gradient, not the plain fill.
    EXPECT_NE(dynamic_cast<const zkLinearGradient*>(path->getFillPaint()), nullptr);

    // From the top to three o'clock the rim lies wholly in the back half.
    W const back(zkRect2D(0, 100, 200, 100), 0, zkMath::kPi050, zkPoint2D(0, 20), zkPoint2D());
    EXPECT_EQ(back.getArcType(), 111);
    zkLayer_OLD hidden(zkLayer_OLD::kSeriesPies, kClip);
    // Drawing flag 3 asks for fill and border, so the missing border below comes from the rim
    // lying at the back and not from the flag.
    back.addArc(hidden, &p.stroke, &p.border, &p.fill, flags(3), W::kArcSegment1);
    ASSERT_EQ(hidden.getNumOfShapes(), 1);
    EXPECT_EQ(firstColorOf(pathAt(hidden, 0)->getFillPaint()), (std::array<int, 4>{204, 0, 0, 255}));
    EXPECT_EQ(pathAt(hidden, 0)->getBorderPaint(), nullptr);
}

// A slice this narrow has no arc to draw. Its rim shrinks to one point, and the wedge adds a
// single upright wall through centre and rim, with no bottom, rim band or top.
TEST(PieWedge3D, ASliceTooShortForAnArcIsOneWallFromTheCentre)
{
    Paints p;
    // The arc straddles six o'clock by 0.0002 on either side, so it starts in quarter 2 and ends
    // in quarter 3. The 0 as third digit marks the collapsed arc and keeps the type apart from the
    // ordinary 23.
    W const wedge(zkRect2D(0, 0, 100, 100), kPi - 0.0002, 0.0004, zkPoint2D(0, 10), zkPoint2D());
    EXPECT_EQ(wedge.getArcType(), 230);
    ASSERT_EQ(wedge.getArcPoints().size(), 1u);
    EXPECT_TRUE(near(wedge.getArcPoints()[0][0], zkPoint2D(50, 100)));
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    wedge.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, flags(1));
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    std::vector<zkPoint2D> const points = pointsOf(*pathAt(layer, 0));
    ASSERT_EQ(points.size(), 4u);
    // The wall goes out along the bottom and returns along the top: centre, rim point, then both
    // again 10 higher in reverse order. faceOf relies on the second point being the unlifted rim
    // point.
    EXPECT_TRUE(near(points[0], zkPoint2D(50, 50)));
    EXPECT_TRUE(near(points[1], zkPoint2D(50, 100)));
    EXPECT_TRUE(near(points[2], zkPoint2D(50, 90)));
    EXPECT_TRUE(near(points[3], zkPoint2D(50, 40)));

    // The same across twelve o'clock, where the angle wraps from a full turn to 0: quarter 4 to
    // quarter 1 gives 410.
    W const top(zkRect2D(0, 0, 100, 100), zkMath::kPi200 - 0.0002, 0.0004, zkPoint2D(0, 10),
                zkPoint2D());
    EXPECT_EQ(top.getArcType(), 410);
    EXPECT_TRUE(near(top.getArcPoints()[0][0], zkPoint2D(50, 0)));
}

// A top can be drawn over some of the rim pieces, which is how a split slice spreads its top over
// two calls. Whatever the selection, the path starts at the lifted centre and follows the chosen
// pieces in order.
TEST(PieWedge3D, TheTopCoversTheSelectedPieces)
{
    Paints p;
    // The rim is cut at three and nine o'clock. This arc starts at 5.0 and ends 0.2 before its
    // start, at 4.8 (nine o'clock is 4.712), so it gives a back piece, the whole front half and a
    // short second back piece.
    W const wedge(zkRect2D(0, 0, 200, 100), 5.0, zkMath::kPi200 - 0.2, zkPoint2D(0, 20),
                  zkPoint2D());
    ASSERT_EQ(wedge.getArcType(), 442);
    const auto& groups = wedge.getArcPoints();
    ASSERT_EQ(groups.size(), 3u);
    // first and last are indices into the arc groups, counted from 0, while the segment names
    // count the pieces from 1: segment 23 covers groups 1 and 2.
    struct Case {
        long segment;
        std::size_t first, last;
    } const cases[] = {{W::kArcSegment23, 1, 2}, {W::kArcSegment1, 0, 0}, {W::kArcSegmentAll, 0, 2}};
    for (const Case& c : cases) {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
        wedge.addTop(layer, &p.stroke, &p.border, &p.fill, flags(1), c.segment);
        ASSERT_EQ(layer.getNumOfShapes(), 1);
        std::vector<zkPoint2D> const points = pointsOf(*pathAt(layer, 0));
        EXPECT_TRUE(near(points[0], wedge.getMidPoint() - zkPoint2D(0, 20)));
        EXPECT_TRUE(near(points[1], groups[c.first].front() - zkPoint2D(0, 20))) << c.segment;
        EXPECT_TRUE(near(points.back(), groups[c.last].back() - zkPoint2D(0, 20))) << c.segment;
        // The bounds stay those of the whole lifted ellipse, 0 to 200 across and 0 - 20 to 100 -
        // 20 down, even when the path covers one piece. The parts of a split top therefore report
        // the same bounds.
        EXPECT_EQ(boundsOf(*pathAt(layer, 0)), (std::array<float, 4>{0, -20, 200, 80}));
    }
}

// The two parts of a split top meet along a line from the centre to the rim that is no edge of the
// slice. The border is therefore added as an open path of its own beside each filled part, leaving
// that line out.
TEST(PieWedge3D, TheBorderOfASplitTopLeavesOutTheCutEdge)
{
    Paints p;
    W const wedge(zkRect2D(0, 0, 200, 100), 0.5, zkMath::kPi200 - 0.2, zkPoint2D(0, 20),
                  zkPoint2D());
    ASSERT_EQ(wedge.getArcType(), 112);
    zkPoint2D const up(0, -20);
    const auto& groups = wedge.getArcPoints();
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    // The arguments of flags are the drawing flag, whether this is the second call for a split
    // slice, and whether its top is split. The second call takes pieces 1 and 2, the first call
    // piece 3.
    wedge.addTop(layer, &p.stroke, &p.border, &p.fill, flags(3, 1, 1), W::kArcSegment12);
    wedge.addTop(layer, &p.stroke, &p.border, &p.fill, flags(3, 0, 1), W::kArcSegment3);
    // Each part adds a fill and then its outline, so the fills are shapes 0 and 2 and the outlines
    // shapes 1 and 3.
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    // The filled piece has no border; the outline that follows has no fill and stays open.
    EXPECT_EQ(pathAt(layer, 0)->getBorderPaint(), nullptr);
    const zkPath2D_OLD* start = pathAt(layer, 1);
    EXPECT_EQ(start->getFillPaint(), nullptr);
    // This outline runs from the centre to the start of the arc and along pieces 1 and 2, then
    // stops at the cut. Closing it would draw the cut edge.
    std::vector<zkPoint2D> const s = pointsOf(*start);
    EXPECT_TRUE(near(s.front(), wedge.getMidPoint() + up));
    EXPECT_TRUE(near(s[1], groups[0].front() + up));
    EXPECT_TRUE(near(s.back(), groups[1].back() + up));
    EXPECT_NE(start->getVerbs().back(), zkPath2D_OLD::kVerbClose);
    // The other outline runs the opposite way round: it begins at the cut, follows piece 3 and
    // ends at the centre along the slice's real end edge.
    std::vector<zkPoint2D> const e = pointsOf(*pathAt(layer, 3));
    EXPECT_TRUE(near(e.front(), groups[2].front() + up));
    EXPECT_TRUE(near(e.back(), wedge.getMidPoint() + up));
    EXPECT_NE(pathAt(layer, 3)->getVerbs().back(), zkPath2D_OLD::kVerbClose);
}

TEST(PieWedge3D, TheShadowLiesWhereTheSliceStandsWithoutItsLift)
{
    Paints p;
    zkShadow_OLD shadow;
    shadow.setXOffset(3);
    shadow.setYOffset(3);
    // The slice's rectangle is already lifted by 10. The shadow adds that lift to its own offset
    // of 3, so it lies 3 to the right and 3 + 10 = 13 down.
    W const wedge(zkRect2D(0, 0, 100, 100), 1.0, 2.0, zkPoint2D(0, 20), zkPoint2D(0, 10));
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPieShadows, kClip);
    // Of these three calls the first alone adds a shape: a null shadow adds nothing, and neither
    // does drawing flag 0 with a shadow at hand.
    wedge.addToLayer(layer, &p.stroke, nullptr, &shadow, flags(1));
    wedge.addToLayer(layer, &p.stroke, nullptr, nullptr, flags(3));
    wedge.addToLayer(layer, &p.stroke, nullptr, &shadow, flags(0));
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    std::vector<zkPoint2D> const points = pointsOf(*pathAt(layer, 0));
    EXPECT_TRUE(near(points[0], wedge.getMidPoint() + zkPoint2D(3, 13)));
    EXPECT_TRUE(near(points[1], wedge.getArcPoints()[0].front() + zkPoint2D(3, 13)));
    EXPECT_EQ(boundsOf(*pathAt(layer, 0)), (std::array<float, 4>{3, 13, 103, 113}));
}

// A radial paint fits the flat faces, but rim and walls need paints derived from it. The colour
// order checked here is also what faceOf uses to tell a front wall from a back one.
TEST(PieWedge3D, RadialPaintsBecomeSolidOnTheRimAndLinearOnTheWalls)
{
    Paints p;
    auto const radial = redToBlue();
    W const wedge(zkRect2D(0, 0, 100, 100), 2.0, 2.0, zkPoint2D(0, 10), zkPoint2D());
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    wedge.addArc(layer, &p.stroke, &p.border, radial.get(), flags(1), W::kArcSegment1);
    wedge.addFront(layer, &p.stroke, &p.border, radial.get(), flags(1), true);
    wedge.addBack(layer, &p.stroke, &p.border, radial.get(), flags(1), false);
    wedge.addBottom(layer, &p.stroke, &p.border, radial.get(), flags(1), W::kArcSegmentAll);
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    // The rim is shaded from the gradient's last colour (blue).
    auto const* rim = dynamic_cast<const zkGradientPaint*>(pathAt(layer, 0)->getFillPaint());
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->getNthColor(0)->getRed(), 0);
    EXPECT_GT(rim->getNthColor(0)->getBlue(), 0);
    // The walls run from the centre (red) to the rim (blue), the back wall the other way, with
    // their stops in ascending order either way.
    for (long k : {1L, 2L}) {
        auto const* wall = dynamic_cast<const zkLinearGradient*>(pathAt(layer, k)->getFillPaint());
        ASSERT_NE(wall, nullptr) << k;
        EXPECT_EQ(offsetsOf(wall), (std::vector<float>{0, 1})) << k;
        bool const reversed = k == 2;
        EXPECT_EQ(wall->getNthColor(0)->getRed() > 0, !reversed) << k;
    }
    // The bottom stays radial in its stops but has the last one moved inwards to 0.7071. The next
    // check holds the caller's paint to its own stops, so the builders must work on a copy.
    EXPECT_EQ(offsetsOf(pathAt(layer, 3)->getFillPaint()), (std::vector<float>{0, 0.7071f}));
    EXPECT_EQ(offsetsOf(radial.get()), (std::vector<float>{0, 1}));
}

// The face a path of the face pass is, by where it lies: B bottom, Rk rim piece k, F and K
// front and back walls at the start (s) or end (e), T the whole top, Tk... the top over the
// pieces k.... The walls tell front from back by the way their gradient runs.
std::string faceOf(const W& wedge, const zkPath2D_OLD& path, double depth)
{
    std::vector<zkPoint2D> const points = pointsOf(path);
    std::vector<short> const verbs = path.getVerbs();
    zkPoint2D const up(0, -depth);
    const auto& groups = wedge.getArcPoints();
    using V = zkPath2D_OLD;
    if (verbs == std::vector<short>{V::kVerbMoveTo, V::kVerbLineTo, V::kVerbLineTo, V::kVerbLineTo,
                                    V::kVerbClose}) {
        // A front wall starts with red and a back wall with blue, as the gradient is reversed on
        // back walls. A fill without that colour order would give wrong letters.
        std::string const kind = firstColorOf(path.getFillPaint())[0] > 0 ? "F" : "K";
        // The second point of a wall is its unlifted rim point: the start of the first piece for
        // the start wall, otherwise the end of the last.
        return kind + (near(points[1], groups.front().front()) ? "s" : "e");
    }
    if (near(points[0], wedge.getMidPoint()))
        return "B";
    // Bottom and top both begin at the centre and differ by the depth alone. At a depth of 20 the
    // tolerance of 1 cannot mix them up.
    if (near(points[0], wedge.getMidPoint() + up, 1.0)) {
        std::size_t first = 0;
        // The second point of a top is the lifted start of the piece it begins with, which tells
        // where the covered pieces start.
        while (first < groups.size() && !near(points[1], groups[first].front() + up, 1.0))
            ++first;
        std::size_t cubics = 0;
        for (short v : verbs)
            cubics += v == V::kVerbCubicTo ? 1 : 0;
        std::string pieces;
        std::size_t g = first;
        for (; g < groups.size() && cubics > 0; ++g) {
            // A piece of n points is one start and three points per curve, so 7 points hold 2
            // curves. Taking each piece's curves off the path's total until none are left tells
            // where the top ends: 3 curves over pieces of 7 and 4 points give "12".
            cubics -= (groups[g].size() - 1) / 3;
            pieces += std::to_string(g + 1);
        }
        // The plain name is kept for a top that begins at the first piece and uses up the last.
        // Any other gets its piece numbers, as T23.
        return first == 0 && g == groups.size() ? "T" : "T" + pieces;
    }
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (near(points[0], groups[g].front()))
            return "R" + std::to_string(g + 1);
    // An unknown path gets a name that no expected list contains, so a stray face fails the
    // comparison.
    return "?";
}

// The depth of 20 is fixed here, so the wedges passed in must be made with zkPoint2D(0, 20).
std::string facesOf(const W& wedge, const zkPaint_OLD* fill, const std::vector<long>& flags)
{
    return zkPieTest::facesOf(wedge, fill, flags, [](const W& w, const zkPath2D_OLD& path) {
        return faceOf(w, path, 20);
    });
}

// One arc type with the faces expected for it, in the order they are added. A null opaqueSecond
// marks a type that is drawn in a single call; the remaining fields are then unused.
struct FaceCase {
    long type;
    double start, arc;
    const char* opaque;
    const char* translucent;
    // Slices drawn in two calls: the second call's faces, and both calls with a split top.
    const char* opaqueSecond = nullptr;
    const char* translucentSecond = nullptr;
    const char* opaqueSplit = nullptr;
    const char* translucentSplit = nullptr;
    const char* opaqueSecondSplit = nullptr;
    const char* translucentSecondSplit = nullptr;
};

// Opaque lists name the visible faces; translucent ones add the bottom, back rim pieces and back
// walls ahead of them. Type 14 runs from 1.0 to 5.0 and is cut at 1.571 and 4.712 into back, front
// and back pieces: opaque it shows R2 and the top, translucent also B, both walls, R1 and R3.
const FaceCase kFaceCases[] = {
    {12, 1.0, 1.0, "R2 Fe T", "B Ks R1 R2 Fe T"},
    {13, 1.0, kPi, "R2 T", "B Ks R1 Ke R2 T"},
    {14, 1.0, 4.0, "R2 T", "B Ks Ke R1 R3 R2 T"},
    {23, 2.0, 2.0, "R1 T", "B Ks Ke R1 T"},
    {24, 2.0, 3.0, "R1 T", "B R2 Ke Ks R1 T"},
    {31, 4.0, 3.0, "Fe R1 Fs T", "B R2 Fe R1 Fs T"},
    {32, 4.0, 4.0, "R1 R3 Fs Fe T", "B R2 R1 R3 Fs Fe T"},
    {34, 4.0, 1.5, "R1 Fs T", "B Ke R2 R1 Fs T"},
    {41, 5.0, 2.0, "Fs Fe T", "B R1 Fs Fe T"},
    {42, 5.0, 3.0, "Fs R2 Fe T", "B R1 Fs R2 Fe T"},
    {111, 0.2, 1.0, "Fe T", "B R1 Ks Fe T"},
    {221, 2.0, 0.5, "R1 Fe T", "B Ks R1 Fe T"},
    {331, 3.5, 1.0, "R1 Fs T", "B Ke Fs R1 T"},
    {441, 5.0, 1.0, "Fs T", "B R1 Ke Fs T"},
    {21, 2.0, 5.0, "Fe", "B R2 Fe", "R1 T", "Ks R1 T", "Fe T2", "B R2 Fe T2", "R1 T1",
     "Ks R1 T1"},
    {43, 5.0, 5.0, "Fs", "B R1 Fs", "R2 T", "Ke R2 T", "Fs T1", "B R1 Fs T1", "R2 T2",
     "Ke R2 T2"},
    {112, 0.5, 2 * kPi - 0.2, "Fe", "B R3 Fe", "R2 T", "Ks R1 R2 T", "Fe T3", "B R3 Fe T3",
     "R2 T12", "Ks R1 R2 T12"},
    {222, 2.0, 2 * kPi - 0.2, "R3 Fe", "B R2 R3 Fe", "R1 T", "Ks R1 T", "R3 Fe T23",
     "B R2 R3 Fe T23", "R1 T1", "Ks R1 T1"},
    {332, 3.5, 2 * kPi - 0.2, "R1 Fs", "B R2 R1 Fs", "R3 T", "Ke R3 T", "R1 Fs T12",
     "B R2 R1 Fs T12", "R3 T3", "Ke R3 T3"},
    {442, 5.0, 2 * kPi - 0.2, "Fs", "B R1 Fs", "R2 T", "Ke R3 R2 T", "Fs T1", "B R1 Fs T1",
     "R2 T23", "Ke R3 R2 T23"},
};

TEST(PieWedge3D, FacesAreAddedBackToFrontByArcType)
{
    auto const opaque = redToBlue(255);
    auto const translucent = redToBlue(128);
    for (const FaceCase& c : kFaceCases) {
        W const wedge(zkRect2D(0, 0, 200, 100), c.start, c.arc, zkPoint2D(0, 20), zkPoint2D());
        ASSERT_EQ(wedge.getArcType(), c.type);
        // Split are the arcs that pass both the topmost and the bottommost point. 2.0 over 5.0
        // ends at 7.0 and passes pi and 2 pi; 4.0 over 4.0 ends at 8.0 and passes 2 pi alone, so
        // it is drawn in one call.
        EXPECT_EQ(wedge.doSplitArc(), c.opaqueSecond != nullptr) << c.type;
        EXPECT_EQ(facesOf(wedge, opaque.get(), flags(1)), c.opaque) << c.type;
        EXPECT_EQ(facesOf(wedge, translucent.get(), flags(1)), c.translucent) << c.type;
        if (c.opaqueSecond == nullptr)
            continue;
        EXPECT_EQ(facesOf(wedge, opaque.get(), flags(1, 1)), c.opaqueSecond) << c.type;
        EXPECT_EQ(facesOf(wedge, translucent.get(), flags(1, 1)), c.translucentSecond) << c.type;
        // With a split top each call brings the top over its own pieces, so the first call now
        // adds a part of the top that it left to the second call before.
        EXPECT_EQ(facesOf(wedge, opaque.get(), flags(1, 0, 1)), c.opaqueSplit) << c.type;
        EXPECT_EQ(facesOf(wedge, translucent.get(), flags(1, 0, 1)), c.translucentSplit) << c.type;
        EXPECT_EQ(facesOf(wedge, opaque.get(), flags(1, 1, 1)), c.opaqueSecondSplit) << c.type;
        EXPECT_EQ(facesOf(wedge, translucent.get(), flags(1, 1, 1)), c.translucentSecondSplit)
            << c.type;
    }
}

// Drawing flag 0 must leave the layer empty for every arc type, since each type goes through its
// own order of faces.
TEST(PieWedge3D, NothingIsAddedWithoutFillOrBorder)
{
    auto const opaque = redToBlue(255);
    for (const FaceCase& c : kFaceCases) {
        W const wedge(zkRect2D(0, 0, 200, 100), c.start, c.arc, zkPoint2D(0, 20), zkPoint2D());
        EXPECT_EQ(facesOf(wedge, opaque.get(), flags(0)), "") << c.type;
    }
}

TEST(PieWedge3D, SerializingListsEveryRimPoint)
{
    W const wedge(zkRect2D(0, 0, 100, 100), 0.2, 1.0, zkPoint2D(0, 10), zkPoint2D());
    ASSERT_EQ(wedge.getArcPoints().size(), 1u);
    std::size_t const n = wedge.getArcPoints()[0].size();
    // One curve needs four points, the least a rim with a real arc can have.
    ASSERT_GE(n, 4u);
    std::string const text = wedge.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                                             zkGRAPH::zkSerialize::kAddVariablesOnly,
                                             zkGRAPH::zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    const zkPoint2D& last = wedge.getArcPoints()[0][n - 1];
    // The text holds coordinates with three fixed decimals, so the expected pair is formatted the
    // same way before it is searched for.
    std::ostringstream coordinates;
    coordinates.setf(std::ios::fixed);
    coordinates.precision(3);
    coordinates << last.getX() << " " << last.getY();
    for (const std::string& needle :
         {std::string("ArcPoint(0,0)"), "ArcPoint(0," + std::to_string(n - 1) + ")", coordinates.str(),
          std::string("mArcType"), std::string("zkPieChartSlice3D_ABC")})
        EXPECT_NE(text.find(needle), std::string::npos) << needle << "\n" << text;
    // Index n is one past the last point, so the list must end at n - 1.
    EXPECT_EQ(text.find("ArcPoint(0," + std::to_string(n) + ")"), std::string::npos);
}

// A wedge from 5.0 to 10.0 passes both the top and the bottom and is split, so the copy must carry
// the arc type and rim pieces to give the same paths in the second call.
TEST(PieWedge3D, ACopyAddsTheSamePaths)
{
    Paints p;
    W const wedge(zkRect2D(0, 0, 100, 100), 5.0, 5.0, zkPoint2D(0, 10), zkPoint2D(0, 3));
    // clone hands over a new object that the caller owns.
    std::unique_ptr<zkGRAPH::zkPieChartSlice_ABC> const clone(wedge.clone());
    zkLayer_OLD mine(zkLayer_OLD::kSeriesPies, kClip);
    zkLayer_OLD theirs(zkLayer_OLD::kSeriesPies, kClip);
    wedge.addToLayer(mine, &p.stroke, nullptr, &p.border, nullptr, &p.fill, flags(3, 1, 1));
    clone->addToLayer(theirs, &p.stroke, nullptr, &p.border, nullptr, &p.fill, flags(3, 1, 1));
    ASSERT_EQ(theirs.getNumOfShapes(), mine.getNumOfShapes());
    for (long k = 0; k < mine.getNumOfShapes(); ++k)
        EXPECT_EQ(pathAt(theirs, k)->getX(), pathAt(mine, k)->getX());
    EXPECT_TRUE(clone->doSplitArc());
}

} // namespace
