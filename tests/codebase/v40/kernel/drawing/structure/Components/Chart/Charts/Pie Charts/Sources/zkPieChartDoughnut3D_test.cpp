// The doughnut slice with depth: its rims, faces, shadow, and the face order of every arc
// case with the inner pieces mapped onto the outer ones (read back from the paths it adds).
#include "zkPieChartDoughnut3D.h"
#include "zkPieTestSupport.h"

#include "zkBasicStroke.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkShadow_OLD.h"

#include <gtest/gtest.h>

namespace {

using zkGRAPH::zkMath;
using zkGRAPH::zkPieChartDoughnut3D;
using zkGRAPH::zkRect2D;
using namespace zkPieTest;

using D = zkPieChartDoughnut3D;
// Angles are in radians, clockwise from the top: kHalf is the right turning point of a frame, kPi
// the bottom and k3Half the left one. Rims are cut into pieces at the right and left turning
// points, but not at the top or bottom.
constexpr double kPi = zkMath::kPi100;
constexpr double kHalf = zkMath::kPi050;
constexpr double k3Half = zkMath::kPi150;
constexpr double kDepth = 20;
// A piece of 0.001 counts on the outer frame (200 x 0.001 > 0.1) but not on the small hole
// (40 x 0.001 <= 0.1).
constexpr double kBit = 0.001;
// All three frames share the centre (100, 50). kHole is half as wide and high as the outer frame,
// which the colour checks further down rely on for "halfway".
const zkRect2D kOuterFrame(0, 0, 200, 100);
const zkRect2D kHole(50, 25, 100, 50);
const zkRect2D kSmallHole(80, 40, 40, 20);

// The depth goes in as the offset (0, 20), and the top lies that far above the stored rim points.
// The small hole is for rows in which the inner rim must lose a piece that the outer rim keeps.
D slice(double start, double arc, bool smallHole = false, const zkPoint2D& lift = zkPoint2D())
{
    return D(kOuterFrame, smallHole ? kSmallHole : kHole, start, arc, zkPoint2D(0, kDepth), lift);
}

// The pieces from `first` on that make up `cubics` cubic segments, as digits.
std::string piecesOf(const zkGRAPH::zkPieArcPoints& lists, std::size_t first, std::size_t cubics,
                     std::size_t* count)
{
    // A piece of n cubics stores 3n + 1 points. With pieces of 4 and 7 points, 3 cubics from the
    // first piece on give "12" and a count of 2. The min keeps the unsigned subtraction from
    // wrapping when fewer cubics are left than the piece holds.
    std::string digits;
    std::size_t g = first;
    for (; g < lists.size() && cubics > 0; ++g) {
        cubics -= std::min(cubics, (lists[g].size() - 1) / 3);
        digits += std::to_string(g + 1);
    }
    *count = g - first;
    return digits;
}

// The face a path of the face pass is, by where it lies: B bottom, Ok and Ik the outer and
// inner wall over the stored piece k, F and K front and back sides at the start (s) or end
// (e), T the whole top and T(outer pieces;inner pieces) a part of it. The sides tell front
// from back by the way their gradient runs.
std::string faceOf(const D& d, const zkPath2D_OLD& path)
{
    // The tests below depend on their order: first the flat sides by their verbs, then the bottom,
    // then the top by its raised points, and last the walls by the base points where they start.
    std::vector<zkPoint2D> const points = pointsOf(path);
    std::vector<short> const verbs = path.getVerbs();
    zkPoint2D const up(0, -kDepth);
    const auto& outer = d.getOuterArcPoints();
    const auto& inner = d.getInnerArcPoints();
    using V = zkPath2D_OLD;
    // Four corners joined by straight lines and closed can only be a radial side, since the other
    // faces are told apart by their curves or starting points.
    if (verbs == std::vector<short>{V::kVerbMoveTo, V::kVerbLineTo, V::kVerbLineTo, V::kVerbLineTo,
                                    V::kVerbClose}) {
        // The gradient runs from red to blue. A front side has its red end first; a back side
        // starts at the blue end, where red is 0.
        std::string const kind = firstColorOf(path.getFillPaint())[0] > 0 ? "F" : "K";
        // points[1] is the side's corner on the outer rim at the base. If it is where the outer
        // rim begins, the side belongs to the start of the slice, otherwise to its end.
        return kind + (near(points[1], outer.front().front()) ? "s" : "e");
    }
    // The wall over the first inner piece starts at this same point, so the verb has to decide:
    // the bottom goes straight across to the outer rim.
    if (near(points[0], inner.front().front()) && verbs[1] == V::kVerbLineTo)
        return "B";
    // A top starts at the raised beginning of an inner piece and then crosses to the raised
    // beginning of an outer one. The two searches give the first piece on each rim, is and os.
    for (std::size_t is = 0; is < inner.size(); ++is) {
        if (!near(points[0], inner[is].front() + up, 1.0))
            continue;
        std::size_t os = 0;
        while (os < outer.size() && !near(points[1], outer[os].front() + up, 1.0))
            ++os;
        // Verbs 0 and 1 are the move and the line across. The unbroken run of cubics after them is
        // the outer arc; the cubics after the next other verb are the way back along the hole.
        std::size_t k = 2;
        std::size_t outerCubics = 0;
        for (; k < verbs.size() && verbs[k] == V::kVerbCubicTo; ++k)
            ++outerCubics;
        std::size_t innerCubics = 0;
        for (; k < verbs.size(); ++k)
            innerCubics += verbs[k] == V::kVerbCubicTo ? 1 : 0;
        std::size_t on = 0;
        // An inner rim that has shrunk to a point adds no cubics. It still counts as one piece, so
        // such a top can be recognised as whole.
        std::size_t in = 1;
        std::string const o = piecesOf(outer, os, outerCubics, &on);
        std::string const i =
            innerCubics > 0 ? piecesOf(inner, is, innerCubics, &in) : std::to_string(is + 1);
        // Only a top that begins at the first piece of both rims and uses them all is "T". With
        // three pieces on each rim, the first two give "T(12;12)" and the last one "T(3;3)".
        if (os == 0 && on == outer.size() && is == 0 && in == inner.size())
            return "T";
        return "T(" + o + ";" + i + ")";
    }
    // Walls start at the base, so these points are compared without the lift by the depth.
    for (std::size_t g = 0; g < outer.size(); ++g)
        if (near(points[0], outer[g].front()))
            return "O" + std::to_string(g + 1);
    for (std::size_t g = 0; g < inner.size(); ++g)
        if (near(points[0], inner[g].front()))
            return "I" + std::to_string(g + 1);
    // An unknown path still leaves a mark in the string, so an extra or misplaced face fails the
    // comparison instead of going unnoticed.
    return "?";
}

std::string facesOf(const D& d, const zkPaint_OLD* fill, const std::vector<long>& flags)
{
    // The qualification is needed: this function hides the zkPieTest one of the same name from an
    // unqualified call.
    return zkPieTest::facesOf(d, fill, flags, faceOf);
}

// One row of the table: the slice, the arc types it must get on both rims, and its faces in the
// order they are added. A null opaqueFront marks a slice drawn in one pass. A row that sets it
// must give all six of the later lists, because each is then compared as a string.
struct FaceCase {
    long outerType, innerType;
    double start, arc;
    bool smallHole;
    const char* opaque;
    const char* translucent;
    // Slices drawn in two parts: the front part, then both parts with a split top.
    const char* opaqueFront = nullptr;
    const char* translucentFront = nullptr;
    const char* opaqueSplit = nullptr;
    const char* translucentSplit = nullptr;
    const char* opaqueFrontSplit = nullptr;
    const char* translucentFrontSplit = nullptr;
};

// The opaque lists hold no bottom and no back sides, which nearer faces cover; the translucent
// lists show them. In row 13/23 the slice starts 0.001 before the right turning point. The outer
// rim keeps that sliver as O1 (200 x 0.001 = 0.2), the small hole drops it (40 x 0.001 = 0.04).
// The hole's I1 is therefore the piece that row 13/13 calls I2, and it must be drawn in I2's
// place, after Ke and before O2.
const FaceCase kFaceCases[] = {
    // Drawn in one pass; first each type with a hole of the same type, then every inner type
    // that maps the inner pieces differently.
    {111, 111, 0.2, 1.0, false, "I1 Fe T", "B Ks O1 I1 Fe T"},
    {111, 110, 0.2, kBit, true, "Fe T", "B Ks O1 Fe T"},
    {12, 12, 1.0, 1.0, false, "I1 O2 Fe T", "B Ks O1 I1 I2 O2 Fe T"},
    {12, 111, 1.0, kHalf - 1.0 + kBit, true, "I1 O2 Fe T", "B Ks O1 I1 O2 Fe T"},
    {12, 221, kHalf - kBit, 1.0, true, "O2 Fe T", "B Ks O1 I1 O2 Fe T"},
    {12, 120, kHalf - kBit, 2 * kBit, true, "O2 Fe T", "B Ks O1 O2 Fe T"},
    {13, 13, 1.0, kPi, false, "I1 O2 T", "B Ks O1 I1 Ke I2 O2 T"},
    {13, 23, kHalf - kBit, kPi, true, "O2 T", "B Ks O1 Ke I1 O2 T"},
    {221, 221, 2.0, 0.5, false, "O1 Fe T", "B I1 Ks O1 Fe T"},
    {221, 220, 2.0, kBit, true, "O1 Fe T", "B Ks O1 Fe T"},
    {23, 23, 2.0, 2.0, false, "O1 T", "B I1 Ks Ke O1 T"},
    {23, 230, kPi - kBit / 2, kBit, true, "O1 T", "B Ks Ke O1 T"},
    {24, 24, 2.0, 3.0, false, "I2 O1 T", "B O2 Ke I2 I1 Ks O1 T"},
    {24, 23, 2.0, k3Half - 2.0 + kBit, true, "O1 T", "B O2 Ke I1 Ks O1 T"},
    {331, 331, 3.5, 1.0, false, "O1 Fs T", "B Ke I1 O1 Fs T"},
    {331, 330, 3.5, kBit, true, "O1 Fs T", "B Ke O1 Fs T"},
    {31, 31, 4.0, 3.0, false, "I2 Fe O1 Fs T", "B O2 I2 Fe I1 O1 Fs T"},
    {31, 41, k3Half - kBit, 2.0, true, "I1 Fe O1 Fs T", "B O2 I1 Fe O1 Fs T"},
    {32, 32, 4.0, 4.0, false, "I2 O1 O3 Fs Fe T", "B O2 I2 I1 O1 I3 O3 Fs Fe T"},
    {32, 31, 4.0, 2.5 * kPi - 4.0 + kBit, true, "I2 O1 O3 Fs Fe T", "B O2 I2 I1 O1 O3 Fs Fe T"},
    {32, 41, k3Half - kBit, kPi + 2 * kBit, true, "I1 O1 O3 Fs Fe T", "B O2 I1 O1 O3 Fs Fe T"},
    {32, 42, k3Half - kBit, 4.0, true, "I1 O1 O3 Fs Fe T", "B O2 I1 O1 I2 O3 Fs Fe T"},
    {34, 34, 4.0, 1.5, false, "I2 O1 Fs T", "B Ke O2 I2 I1 O1 Fs T"},
    {34, 331, 4.0, k3Half - 4.0 + kBit, true, "O1 Fs T", "B Ke O2 I1 O1 Fs T"},
    {34, 441, k3Half - kBit, 1.0, true, "I1 O1 Fs T", "B Ke O2 I1 O1 Fs T"},
    {34, 340, k3Half - kBit, 2 * kBit, true, "O1 Fs T", "B Ke O2 O1 Fs T"},
    {441, 441, 5.0, 1.0, false, "I1 Fs T", "B O1 Ke I1 Fs T"},
    {441, 440, 5.0, kBit, true, "Fs T", "B O1 Ke Fs T"},
    {41, 41, 5.0, 2.0, false, "I1 Fs Fe T", "B O1 I1 Fs Fe T"},
    {41, 410, 2 * kPi - kBit / 2, kBit, true, "Fs Fe T", "B O1 Fs Fe T"},
    {42, 42, 5.0, 3.0, false, "Fs I1 O2 Fe T", "B O1 I1 Fs I2 O2 Fe T"},
    {42, 41, 5.0, 2.5 * kPi - 5.0 + kBit, true, "Fs I1 O2 Fe T", "B O1 I1 Fs O2 Fe T"},
    // Drawn in two parts: back part, front part, each again with a split top.
    {112, 112, 0.5, 2 * kPi - 0.2, false, "Fe I3", "B O3 Fe I3", "I1 O2 T", "Ks O1 I1 I2 O2 T",
     "Fe I3 T(3;3)", "B O3 Fe I3 T(3;3)", "I1 O2 T(12;12)", "Ks O1 I1 I2 O2 T(12;12)"},
    {112, 21, kHalf - kBit, 2 * kPi - 0.01, true, "Fe I2", "B O3 Fe I2", "O2 T", "Ks O1 I1 O2 T",
     "Fe I2 T(3;2)", "B O3 Fe I2 T(3;2)", "O2 T(12;1)", "Ks O1 I1 O2 T(12;1)"},
    {14, 14, 1.0, 4.0, false, "I1 I3", "B Ks O1 I1 Ke O3 I3", "O2 T", "I2 O2 T", "I1 I3",
     "B Ks O1 I1 Ke O3 I3", "O2 T", "I2 O2 T"},
    {14, 13, 1.0, k3Half - 1.0 + kBit, true, "I1", "B Ks O1 I1 Ke O3", "O2 T", "I2 O2 T", "I1",
     "B Ks O1 I1 Ke O3", "O2 T", "I2 O2 T"},
    {14, 23, kHalf - kBit, kPi + 2 * kBit, true, "", "B Ks O1 Ke O3", "O2 T", "I1 O2 T", "",
     "B Ks O1 Ke O3", "O2 T", "I1 O2 T"},
    {14, 24, kHalf - kBit, 4.0, true, "I2", "B Ks O1 Ke O3 I2", "O2 T", "I1 O2 T", "I2",
     "B Ks O1 Ke O3 I2", "O2 T", "I1 O2 T"},
    {21, 21, 2.0, 5.0, false, "I2 Fe", "B O2 I2 Fe", "O1 T", "I1 Ks O1 T", "I2 Fe T(2;2)",
     "B O2 I2 Fe T(2;2)", "O1 T(1;1)", "I1 Ks O1 T(1;1)"},
    {222, 222, 2.0, 2 * kPi - 0.2, false, "I2 O3 Fe", "B O2 I2 I3 O3 Fe", "O1 T", "I1 Ks O1 T",
     "I2 O3 Fe T(23;23)", "B O2 I2 I3 O3 Fe T(23;23)", "O1 T(1;1)", "I1 Ks O1 T(1;1)"},
    {222, 21, 2.0, 2.5 * kPi - 2.0 + kBit, true, "I2 O3 Fe", "B O2 I2 O3 Fe", "O1 T",
     "I1 Ks O1 T", "I2 O3 Fe T(23;2)", "B O2 I2 O3 Fe T(23;2)", "O1 T(1;1)", "I1 Ks O1 T(1;1)"},
    {332, 332, 3.5, 2 * kPi - 0.2, false, "I2 O1 Fs", "B O2 I2 I1 O1 Fs", "O3 T", "I3 Ke O3 T",
     "I2 O1 Fs T(12;12)", "B O2 I2 I1 O1 Fs T(12;12)", "O3 T(3;3)", "I3 Ke O3 T(3;3)"},
    {332, 43, k3Half - kBit, 2 * kPi - 0.2, true, "I1 O1 Fs", "B O2 I1 O1 Fs", "O3 T",
     "I2 Ke O3 T", "I1 O1 Fs T(12;1)", "B O2 I1 O1 Fs T(12;1)", "O3 T(3;2)", "I2 Ke O3 T(3;2)"},
    {43, 43, 5.0, 5.0, false, "Fs I1", "B O1 Fs I1", "O2 T", "I2 Ke O2 T", "Fs I1 T(1;1)",
     "B O1 Fs I1 T(1;1)", "O2 T(2;2)", "I2 Ke O2 T(2;2)"},
    {442, 442, 5.0, 2 * kPi - 0.2, false, "I1 Fs", "B O1 I1 Fs", "I3 O2 T", "Ke O3 I3 I2 O2 T",
     "I1 Fs T(1;1)", "B O1 I1 Fs T(1;1)", "I3 O2 T(23;23)", "Ke O3 I3 I2 O2 T(23;23)"},
    {442, 43, 5.0, 3.5 * kPi - 5.0 + kBit, true, "I1 Fs", "B O1 I1 Fs", "O2 T", "Ke O3 I2 O2 T",
     "I1 Fs T(1;1)", "B O1 I1 Fs T(1;1)", "O2 T(23;2)", "Ke O3 I2 O2 T(23;2)"},
};

TEST(PieDoughnut3D, FacesAreAddedBackToFrontByArcCaseAndInnerPieces)
{
    // The argument is the alpha value. Anything showing through needs the faces behind it, so the
    // two paints lead to different lists for the same slice.
    auto const opaque = redToBlue(255);
    auto const translucent = redToBlue(128);
    for (const FaceCase& c : kFaceCases) {
        D const d = slice(c.start, c.arc, c.smallHole);
        // The face lists hold only for these arc types, so a wrong type ends the test here rather
        // than producing a string of misleading differences.
        ASSERT_EQ(d.getOuterArcType(), c.outerType) << c.outerType << "/" << c.innerType;
        ASSERT_EQ(d.getInnerArcType(), c.innerType) << c.outerType << "/" << c.innerType;
        std::string const name = std::to_string(c.outerType) + "/" + std::to_string(c.innerType);
        // The slice's own answer must agree with the table, since a caller learns from doSplitArc
        // whether a second, front pass is needed.
        EXPECT_EQ(d.doSplitArc(), c.opaqueFront != nullptr) << name;
        EXPECT_EQ(facesOf(d, opaque.get(), flags(1)), c.opaque) << name;
        EXPECT_EQ(facesOf(d, translucent.get(), flags(1)), c.translucent) << name;
        // With the first flag at 0 no face is added.
        EXPECT_EQ(facesOf(d, opaque.get(), flags(0)), "") << name;
        if (c.opaqueFront == nullptr) {
            // One-pass cases do not read the front-part and split-top flags.
            EXPECT_EQ(facesOf(d, translucent.get(), flags(1, 1, 1)), c.translucent) << name;
            continue;
        }
        // The second flag picks the front part. An unsplit top comes with this part alone, as the
        // last face, so that it covers the walls of both parts.
        EXPECT_EQ(facesOf(d, opaque.get(), flags(1, 1)), c.opaqueFront) << name;
        EXPECT_EQ(facesOf(d, translucent.get(), flags(1, 1)), c.translucentFront) << name;
        // The third flag splits the top, and each part then ends with its own piece: for type 21,
        // T(2;2) at the back and T(1;1) in front. Type 14 ignores the flag and keeps a whole top
        // in its front part.
        EXPECT_EQ(facesOf(d, opaque.get(), flags(1, 0, 1)), c.opaqueSplit) << name;
        EXPECT_EQ(facesOf(d, translucent.get(), flags(1, 0, 1)), c.translucentSplit) << name;
        EXPECT_EQ(facesOf(d, opaque.get(), flags(1, 1, 1)), c.opaqueFrontSplit) << name;
        EXPECT_EQ(facesOf(d, translucent.get(), flags(1, 1, 1)), c.translucentFrontSplit) << name;
    }
}

TEST(PieDoughnut3D, ASliceTooShortForAnArcIsOneRadialSide)
{
    Paints p;
    // The arc crosses the right turning point, but 200 x 0.0004 = 0.08 stays under the limit of
    // 0.1, so neither half counts as an arc.
    D const d = slice(kHalf - 0.0002, 0.0004);
    EXPECT_EQ(d.getOuterArcType(), 120);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    d.addToLayer(layer, &p.stroke, nullptr, &p.border, nullptr, &p.fill, flags(1));
    ASSERT_EQ(layer.getNumOfShapes(), 1);
    std::vector<zkPoint2D> const points = pointsOf(*pathAt(layer, 0));
    ASSERT_EQ(points.size(), 4u);
    // At the quadrant boundary it straddles: the right turning point of both frames.
    EXPECT_TRUE(near(points[0], zkPoint2D(150, 50)));
    // The corners run from the hole to the outer rim at the base, then back at the top, 20 higher:
    // 50 - 20 = 30.
    EXPECT_TRUE(near(points[1], zkPoint2D(200, 50)));
    EXPECT_TRUE(near(points[2], zkPoint2D(200, 30)));
    EXPECT_TRUE(near(points[3], zkPoint2D(150, 30)));
    // Painted as a front side: darkened.
    EXPECT_EQ(firstColorOf(pathAt(layer, 0)->getFillPaint()), (std::array<int, 4>{204, 0, 0, 255}));
}

TEST(PieDoughnut3D, RadialPaintsTakeTheColourEachFaceShows)
{
    Paints p;
    auto const radial = redToBlue();
    D const d = slice(2.0, 2.0);  // type 23: its inner wall faces away, so use a back slice too
    // From 5.0 to 7.0 the slice passes over the top, where the hole's wall faces the viewer. It
    // never meets the left or right turning point, so its rim is a single piece.
    D const back = slice(5.0, 2.0);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    // Each face is added by a direct call, so the layer's index follows the calls: 0 the top, 1
    // the outer wall, 2 the hole's wall, 3 the side.
    d.addTop(layer, &p.stroke, &p.border, radial.get(), flags(1), D::kArcSegmentAll,
             D::kArcSegmentAll);
    d.addOuterArc(layer, &p.stroke, &p.border, radial.get(), flags(1), D::kArcSegment1);
    back.addInnerArc(layer, &p.stroke, &p.border, radial.get(), flags(1), D::kArcSegment1);
    d.addFront(layer, &p.stroke, &p.border, radial.get(), flags(1), true);
    // kArcSegmentIgnore adds no path, which is why five calls leave four shapes.
    d.addInnerArc(layer, &p.stroke, &p.border, radial.get(), flags(1), D::kArcSegmentIgnore);
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    EXPECT_EQ(offsetsOf(pathAt(layer, 0)->getFillPaint()), (std::vector<float>{0, 0.7071f}));
    // The outer wall is shaded from the colour at the rim (blue).
    auto const* outer = dynamic_cast<const zkGradientPaint*>(pathAt(layer, 1)->getFillPaint());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->getNthColor(0)->getRed(), 0);
    // The hole's wall, at the back, is shaded from the colour halfway (the hole is half wide).
    auto const* inner = dynamic_cast<const zkGradientPaint*>(pathAt(layer, 2)->getFillPaint());
    ASSERT_NE(inner, nullptr);
    // The ratio is compared rather than the values, because shading scales red and blue alike.
    // Halfway between red and blue the two are equal, so it must be near 1.
    EXPECT_NEAR(inner->getNthColor(0)->getRed() * 1.0 / inner->getNthColor(0)->getBlue(), 1.0, 0.1);
    // The side shows the gradient from the hole's rim (halfway) to the outer rim.
    auto const* side = dynamic_cast<const zkLinearGradient*>(pathAt(layer, 3)->getFillPaint());
    ASSERT_NE(side, nullptr);
    // The side shows only the outer half of the radial gradient, but its own offsets must again
    // span 0 to 1: the mixed colour at the hole, pure blue at the rim.
    EXPECT_EQ(offsetsOf(side), (std::vector<float>{0, 1}));
    // The tolerance is a tenth of 204, which is full red after the darkening of a front side (255
    // x 0.8).
    EXPECT_NEAR(side->getNthColor(0)->getRed(), side->getNthColor(0)->getBlue(), 0.1 * 204);
    EXPECT_EQ(side->getNthColor(1)->getRed(), 0);
    EXPECT_EQ(offsetsOf(radial.get()), (std::vector<float>{0, 1}));
}

TEST(PieDoughnut3D, TheBorderOfASplitTopLeavesOutTheCutEdge)
{
    Paints p;
    // The slice runs from 0.5 round to 0.3 past the top, so each rim has three pieces. The cut
    // between the front part (1 and 2) and the back part (3) lies at the left turning point.
    D const d = slice(0.5, 2 * kPi - 0.2);
    ASSERT_EQ(d.getOuterArcType(), 112);
    zkPoint2D const up(0, -kDepth);
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPies, kClip);
    d.addTop(layer, &p.stroke, &p.border, &p.fill, flags(3, 1, 1), D::kArcSegment12,
             D::kArcSegment12);
    d.addTop(layer, &p.stroke, &p.border, &p.fill, flags(3, 0, 1), D::kArcSegment3,
             D::kArcSegment3);
    // Each call adds two paths, the filled top piece and then its border, so 0 and 2 are fills and
    // 1 and 3 borders.
    ASSERT_EQ(layer.getNumOfShapes(), 4);
    const auto& outer = d.getOuterArcPoints();
    const auto& inner = d.getInnerArcPoints();
    EXPECT_EQ(pathAt(layer, 0)->getBorderPaint(), nullptr);
    std::vector<zkPoint2D> const start = pointsOf(*pathAt(layer, 1));
    // The border goes from the hole's end of the cut, round the start of the slice, to the outer
    // end of the cut. What it misses is the line between those two points.
    EXPECT_TRUE(near(start.front(), inner[1].back() + up));
    EXPECT_TRUE(near(start.back(), outer[1].back() + up));
    // A close verb would draw that missing line and leave a seam across the finished top.
    EXPECT_NE(pathAt(layer, 1)->getVerbs().back(), zkPath2D_OLD::kVerbClose);
    std::vector<zkPoint2D> const end = pointsOf(*pathAt(layer, 3));
    // The back piece is the mirror case: its border begins at the cut on the outer rim and comes
    // back to the cut on the hole.
    EXPECT_TRUE(near(end.front(), outer[2].front() + up));
    EXPECT_TRUE(near(end.back(), inner[2].front() + up));
    EXPECT_NE(pathAt(layer, 3)->getVerbs().back(), zkPath2D_OLD::kVerbClose);
}

// The shadow's bounds move with it (bounds at the offsets themselves would lay a patterned
// shadow out near the page's corner).
TEST(PieDoughnut3D, TheShadowLiesAtTheBaseMovedByItsOffsetAndTheLift)
{
    Paints p;
    zkShadow_OLD shadow;
    shadow.setXOffset(3);
    shadow.setYOffset(3);
    D const d = slice(1.0, 2.0, false, zkPoint2D(0, 10));
    zkLayer_OLD layer(zkLayer_OLD::kSeriesPieShadows, kClip);
    d.addToLayer(layer, &p.stroke, nullptr, &shadow, flags(1));
    d.addToLayer(layer, &p.stroke, nullptr, &shadow, flags(3));
    // Neither a missing shadow nor a first flag of 0 adds a path, so only the first two calls
    // count.
    d.addToLayer(layer, &p.stroke, nullptr, nullptr, flags(3));
    d.addToLayer(layer, &p.stroke, nullptr, &shadow, flags(0));
    ASSERT_EQ(layer.getNumOfShapes(), 2);
    // The shadow's offset (3, 3) plus the lift (0, 10). The depth plays no part, as the shadow is
    // cast by the base and not by the raised top.
    zkPoint2D const o(3, 13);
    for (long k : {0L, 1L}) {
        const zkPath2D_OLD& path = *pathAt(layer, k);
        std::vector<zkPoint2D> const points = pointsOf(path);
        EXPECT_TRUE(near(points[0], d.getInnerArcPoints()[0][0] + o)) << k;
        EXPECT_TRUE(near(points[1], d.getOuterArcPoints()[0][0] + o)) << k;
        // The outer frame 0, 0, 200, 100 moved by (3, 13), as left, top, right and bottom.
        EXPECT_EQ(boundsOf(path), (std::array<float, 4>{3, 13, 203, 113})) << k;
        EXPECT_EQ(path.getBorderStroke()->getLineJoin(), zkStroke_OLD::kJoinRound) << k;
    }
    // Without a border the start edge is stroked once more, thinly: after the closed
    // outline a line from its start (inner) to the outer start.
    std::vector<short> const verbs = pathAt(layer, 0)->getVerbs();
    EXPECT_EQ(verbs.back(), zkPath2D_OLD::kVerbLineTo);
    EXPECT_TRUE(near(pointsOf(*pathAt(layer, 0)).back(), d.getOuterArcPoints()[0][0] + o));
    EXPECT_EQ(pathAt(layer, 1)->getVerbs().back(), zkPath2D_OLD::kVerbClose);
    EXPECT_FLOAT_EQ(pathAt(layer, 0)->getBorderStroke()->getLineWidth(), 1.0f);
    EXPECT_FLOAT_EQ(pathAt(layer, 1)->getBorderStroke()->getLineWidth(), 2.0f);
}

TEST(PieDoughnut3D, SerializingListsBothRims)
{
    D const d = slice(0.2, 1.0);
    std::string const text = d.serialize(zkGRAPH::zkSerialize::kTargetDebug,
                                         zkGRAPH::zkSerialize::kAddVariablesOnly,
                                         zkGRAPH::zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    for (const char* needle : {"OuterArcPoint(0,0)", "InnerArcPoint(0,0)", "mInnerArcType",
                               "mOuterArcSegmentAngles", "mDepthOffset"})
        EXPECT_NE(text.find(needle), std::string::npos) << needle << "\n" << text;
}

TEST(PieDoughnut3D, ACopyAddsTheSamePaths)
{
    Paints p;
    // This slice is one that is drawn in two parts, and the flags ask for the front part with a
    // split top and borders, so the copy needs its rim pieces and arc types as well as its frames.
    D const d = slice(5.0, 5.0);
    std::unique_ptr<zkGRAPH::zkPieChartSlice_ABC> const clone(d.clone());
    zkLayer_OLD mine(zkLayer_OLD::kSeriesPies, kClip);
    zkLayer_OLD theirs(zkLayer_OLD::kSeriesPies, kClip);
    d.addToLayer(mine, &p.stroke, nullptr, &p.border, nullptr, &p.fill, flags(3, 1, 1));
    clone->addToLayer(theirs, &p.stroke, nullptr, &p.border, nullptr, &p.fill, flags(3, 1, 1));
    // The counts must match before the loop, which uses the same index in both layers.
    ASSERT_EQ(theirs.getNumOfShapes(), mine.getNumOfShapes());
    for (long k = 0; k < mine.getNumOfShapes(); ++k)
        EXPECT_EQ(pathAt(theirs, k)->getX(), pathAt(mine, k)->getX());
}

} // namespace
