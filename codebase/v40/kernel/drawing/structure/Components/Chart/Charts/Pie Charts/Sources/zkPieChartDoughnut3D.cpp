/*
 * Turns one doughnut slice with depth into layer paths. The constructor classifies both rims by
 * arc type and stores their points at base level, and the drawing code reads nothing but those
 * stored values. The face pass looks up the outer arc type in a table, picks a list of steps by
 * part and opacity, and runs them in order, so later faces paint over earlier ones. For a slice in
 * two parts, the call for the back part must come before the one for the front part. The shadow is
 * a single flat path built from the same points.
 */
#include "zkPieChartDoughnut3D.h"

#include <cmath>

#include "zkBasicStroke.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkRadialGradient.h"
#include "zkSerialize.h"
#include "zkShadow_OLD.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

using Self = zkPieChartDoughnut3D;

// The face order of the face pass, one row per outer arc type drawn as an arc. A row has one
// call, or two for a slice drawn in a back and a front part; each call lists its faces for
// an opaque fill and for any other fill. An inner wall names the outer piece it lies over;
// the row's remaps say which inner piece that is for the inner arc types whose pieces shift
// (any other inner type has piece k under outer piece k).
enum class Face { Bottom, Outer, Inner, Front, Back, Top, TopIfSplit, TopUnlessSplit };

// The meaning of outer depends on the face: {Outer, 2} is the second outer piece, {Front, 1} the
// side at the start angle and {Front, 0} the side at the end. The two inner fields are read for
// tops alone, so walls and sides carry zeros there.
struct Step {
    Face face;
    long outer;  // the outer piece, the top's outer pieces, or whether a side is the start side
    long inner;  // the top's inner pieces
    long innerRemapped;  // the top's inner pieces when the inner type is the row's remapped one
};

// The array is indexed with the outer piece minus one. A row with fewer outer pieces gives fewer
// entries and leaves the rest zero, so a remap needs an entry for each inner wall its row names.
struct Remap {
    long innerType;
    long inner[3];  // the inner piece under outer piece 1, 2, 3
};

// The opaque list drops the bottom and the walls and sides that the nearer faces cover; the
// translucent list keeps them because they show through. A face added to one list usually needs a
// decision for the other.
struct Call {
    std::vector<Step> opaque;
    std::vector<Step> translucent;
};

// A row with two calls puts the back part first and the front part second. The arc types with two
// calls must be the ones for which doSplitArc() returns true, or a part would be left out or drawn
// twice.
struct Row {
    long arcType;
    std::vector<Remap> remaps;
    std::vector<Call> calls;
};

// In a remap this says that the outer piece has no inner wall beneath it; addInnerArc() then adds
// nothing.
constexpr long kNone = Self::kArcSegmentIgnore;
constexpr long kAll = Self::kArcSegmentAll;

// In the names below, B, O, I, F, K and T stand for the face, a digit for the outer piece, and s
// or e for the start or end side.
constexpr Step kB{Face::Bottom, kAll, kAll, kAll};
constexpr Step kO1{Face::Outer, 1, 0, 0};
constexpr Step kO2{Face::Outer, 2, 0, 0};
constexpr Step kO3{Face::Outer, 3, 0, 0};
constexpr Step kI1{Face::Inner, 1, 0, 0};
constexpr Step kI2{Face::Inner, 2, 0, 0};
constexpr Step kI3{Face::Inner, 3, 0, 0};
constexpr Step kFs{Face::Front, 1, 0, 0};
constexpr Step kFe{Face::Front, 0, 0, 0};
constexpr Step kKs{Face::Back, 1, 0, 0};
constexpr Step kKe{Face::Back, 0, 0, 0};
constexpr Step kT{Face::Top, kAll, kAll, kAll};
// The whole top, for a slice in two parts whose top stays in one piece. It stands last in the
// second call, so it is added once and lies over the walls of both parts.
constexpr Step kTN{Face::TopUnlessSplit, kAll, kAll, kAll};
// The third argument replaces the second when the inner type matches a remap. In row 112 the front
// call uses splitTop(12, 12, 1): with inner type 21 the inner rim has lost its first piece, so the
// inner piece under outer piece 2 is number 1.
constexpr Step splitTop(long outer, long inner, long remapped)
{
    return {Face::TopIfSplit, outer, inner, remapped};
}
// For tops whose inner pieces keep their numbers whether or not a remap applies, as piece 1 does
// in rows 222 and 442.
constexpr Step splitTop(long pieces) { return splitTop(pieces, pieces, pieces); }

const std::vector<Row>& faceRows()
{
    // Built on the first call and never changed, so pointers to its rows stay valid. As an
    // example, outer type 12 with inner type 221 and a translucent fill gives bottom, start side,
    // outer piece 1, no wall for piece 1, inner piece 1 for outer piece 2, outer piece 2, end
    // side, top.
    static const std::vector<Row> rows = {
        {111, {{110, {kNone}}}, {{{kI1, kFe, kT}, {kB, kKs, kO1, kI1, kFe, kT}}}},
        {12,
         {{111, {1, kNone}}, {221, {kNone, 1}}, {120, {kNone, kNone}}},
         {{{kI1, kO2, kFe, kT}, {kB, kKs, kO1, kI1, kI2, kO2, kFe, kT}}}},
        {13, {{23, {kNone, 1}}}, {{{kI1, kO2, kT}, {kB, kKs, kO1, kI1, kKe, kI2, kO2, kT}}}},
        {221, {{220, {kNone}}}, {{{kO1, kFe, kT}, {kB, kI1, kKs, kO1, kFe, kT}}}},
        {23, {{230, {kNone}}}, {{{kO1, kT}, {kB, kI1, kKs, kKe, kO1, kT}}}},
        {24, {{23, {1, kNone}}}, {{{kI2, kO1, kT}, {kB, kO2, kKe, kI2, kI1, kKs, kO1, kT}}}},
        {331, {{330, {kNone}}}, {{{kO1, kFs, kT}, {kB, kKe, kI1, kO1, kFs, kT}}}},
        {31,
         {{41, {kNone, 1}}},
         {{{kI2, kFe, kO1, kFs, kT}, {kB, kO2, kI2, kFe, kI1, kO1, kFs, kT}}}},
        {32,
         {{31, {1, 2, kNone}}, {41, {kNone, 1, kNone}}, {42, {kNone, 1, 2}}},
         {{{kI2, kO1, kO3, kFs, kFe, kT}, {kB, kO2, kI2, kI1, kO1, kI3, kO3, kFs, kFe, kT}}}},
        {34,
         {{331, {1, kNone}}, {441, {kNone, 1}}, {340, {kNone, kNone}}},
         {{{kI2, kO1, kFs, kT}, {kB, kKe, kO2, kI2, kI1, kO1, kFs, kT}}}},
        {441, {{440, {kNone}}}, {{{kI1, kFs, kT}, {kB, kO1, kKe, kI1, kFs, kT}}}},
        {41, {{410, {kNone}}}, {{{kI1, kFs, kFe, kT}, {kB, kO1, kI1, kFs, kFe, kT}}}},
        {42,
         {{41, {1, kNone}}},
         {{{kFs, kI1, kO2, kFe, kT}, {kB, kO1, kI1, kFs, kI2, kO2, kFe, kT}}}},
        {112,
         {{21, {kNone, 1, 2}}},
         {{{kFe, kI3, splitTop(3, 3, 2)}, {kB, kO3, kFe, kI3, splitTop(3, 3, 2)}},
          {{kI1, kO2, splitTop(12, 12, 1), kTN},
           {kKs, kO1, kI1, kI2, kO2, splitTop(12, 12, 1), kTN}}}},
        {14,
         {{13, {1, 2, kNone}}, {23, {kNone, 1, kNone}}, {24, {kNone, 1, 2}}},
         {{{kI1, kI3}, {kB, kKs, kO1, kI1, kKe, kO3, kI3}}, {{kO2, kT}, {kI2, kO2, kT}}}},
        {21,
         {},
         {{{kI2, kFe, splitTop(2)}, {kB, kO2, kI2, kFe, splitTop(2)}},
          {{kO1, splitTop(1), kTN}, {kI1, kKs, kO1, splitTop(1), kTN}}}},
        {222,
         {{21, {1, 2, kNone}}},
         {{{kI2, kO3, kFe, splitTop(23, 23, 2)}, {kB, kO2, kI2, kI3, kO3, kFe, splitTop(23, 23, 2)}},
          {{kO1, splitTop(1), kTN}, {kI1, kKs, kO1, splitTop(1), kTN}}}},
        {332,
         {{43, {kNone, 1, 2}}},
         {{{kI2, kO1, kFs, splitTop(12, 12, 1)}, {kB, kO2, kI2, kI1, kO1, kFs, splitTop(12, 12, 1)}},
          {{kO3, splitTop(3, 3, 2), kTN}, {kI3, kKe, kO3, splitTop(3, 3, 2), kTN}}}},
        {43,
         {},
         {{{kFs, kI1, splitTop(1)}, {kB, kO1, kFs, kI1, splitTop(1)}},
          {{kO2, splitTop(2), kTN}, {kI2, kKe, kO2, splitTop(2), kTN}}}},
        {442,
         {{43, {1, 2, kNone}}},
         {{{kI1, kFs, splitTop(1)}, {kB, kO1, kI1, kFs, splitTop(1)}},
          {{kI3, kO2, splitTop(23, 23, 2), kTN}, {kKe, kO3, kI3, kI2, kO2, splitTop(23, 23, 2), kTN}}}},
    };
    return rows;
}

// A null result is a normal answer: it marks an outer type that has no faces of its own to order,
// and the face pass then draws the slice as a small arc.
const Row* findRow(long arcType)
{
    for (const Row& row : faceRows())
        if (row.arcType == arcType)
            return &row;
    return nullptr;
}

// A missing paint counts as not opaque, so a slice drawn with just a border gets the full list of
// faces.
bool isOpaque(const zkPaint_OLD* paint) { return paint != nullptr && paint->isOpaque(); }

} // namespace

// Members are initialised in the order of their declaration, not of this list. The arc types must
// stay declared before the segment angles, which are computed from them.
zkPieChartDoughnut3D::zkPieChartDoughnut3D(const zkRect2D& outerBounds,
                                           const zkRect2D& innerBounds, double startAngle,
                                           double arcAngle, const zkPoint2D& depthOffset,
                                           const zkPoint2D& depthExplodeOffset)
    : zkPieChartSlice3D_ABC(startAngle, arcAngle, depthOffset, depthExplodeOffset),
      mOuterBounds(outerBounds), mInnerBounds(innerBounds),
      mOuterArcType(zkPieChartSlice_ABC::getArcType(outerBounds)),
      mInnerArcType(zkPieChartSlice_ABC::getArcType(innerBounds)),
      mOuterArcSegmentAngles(getArcSegmentAngles(mOuterArcType)),
      mInnerArcSegmentAngles(getArcSegmentAngles(mInnerArcType))
{
    setUp();
}

// The copy takes over the stored rim points as they are; setUp() does not run again.
zkPieChartDoughnut3D::zkPieChartDoughnut3D(const zkPieChartDoughnut3D& other) = default;

zkPieChartDoughnut3D& zkPieChartDoughnut3D::operator=(const zkPieChartDoughnut3D& other) = default;

zkPieChartDoughnut3D::~zkPieChartDoughnut3D() = default;

// The caller owns the returned object.
zkPieChartSlice_ABC* zkPieChartDoughnut3D::clone() const
{
    return new zkPieChartDoughnut3D(*this);
}

// Needs the bounds, arc types and segment angles in place. The face builders index the point lists
// with at() and rely on each rim having at least one piece with a point in it.
void zkPieChartDoughnut3D::setUp()
{
    storeArcPoints(mOuterBounds, mOuterArcType, mOuterArcSegmentAngles, mOuterArcPoints);
    storeArcPoints(mInnerBounds, mInnerArcType, mInnerArcSegmentAngles, mInnerArcPoints);
}

// Tells from the outer type alone whether the slice has to be drawn in a back and a front call.
// The inner type plays no part, as the inner pieces are mapped onto the outer ones.
bool zkPieChartDoughnut3D::doSplitArc() const
{
    switch (mOuterArcType) {
    case 112:
    case 222:
    case 332:
    case 442:
    case 14:
    case 21:
    case 43:
        return true;
    default:
        return false;
    }
}

void zkPieChartDoughnut3D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                      const zkStroke_OLD*, const zkPaint_OLD* borderPaint,
                                      const zkPaint_OLD*, const zkPaint_OLD* fillPaint,
                                      const std::vector<long>& flags) const
{
    if (!hasFill(flags) && !hasBorder(flags))
        return;
    // Differing types are drawn all the same; the remaps below deal with the pieces that the inner
    // rim lacks.
    if (mOuterArcType != mInnerArcType)
        zkLogFile::write(L"mOuterArcType,mInnerArcType2: ", mOuterArcType, mInnerArcType);
    const Row* row = findRow(mOuterArcType);
    if (row == nullptr) {
        addSmallArc(layer, borderStroke, borderPaint, fillPaint, flags);
        return;
    }
    const Remap* remap = nullptr;
    for (const Remap& r : row->remaps)
        if (r.innerType == mInnerArcType)
            remap = &r;
    bool const remapped = remap != nullptr;
    // Outer pieces count from 1. For outer type 24 with inner type 23 the remap is {1, kNone}:
    // piece 1 gives 1, and piece 2 gives kNone, so its wall is skipped.
    auto const innerOf = [remap](long outerPiece) {
        return remap ? remap->inner[outerPiece - 1] : outerPiece;
    };
    // A row with a single call ignores the front flag, which keeps the index within the row's
    // calls.
    std::size_t const part = row->calls.size() > 1 && isFrontPart(flags) ? 1 : 0;
    const Call& call = row->calls[part];
    bool const split = doSplitTop(flags);
    for (const Step& step : isOpaque(fillPaint) ? call.opaque : call.translucent) {
        // A step holds one alternative for the inner pieces, whichever remap matched. A row that
        // uses split tops can therefore have no more than one remap; row 14 has three and uses the
        // whole top instead.
        long const innerTop = remapped ? step.innerRemapped : step.inner;
        switch (step.face) {
        case Face::Bottom:
            addBottom(layer, borderStroke, borderPaint, fillPaint, flags);
            break;
        case Face::Outer:
            addOuterArc(layer, borderStroke, borderPaint, fillPaint, flags, step.outer);
            break;
        case Face::Inner:
            addInnerArc(layer, borderStroke, borderPaint, fillPaint, flags, innerOf(step.outer));
            break;
        case Face::Front:
            addFront(layer, borderStroke, borderPaint, fillPaint, flags, step.outer != 0);
            break;
        case Face::Back:
            addBack(layer, borderStroke, borderPaint, fillPaint, flags, step.outer != 0);
            break;
        case Face::Top:
            addTop(layer, borderStroke, borderPaint, fillPaint, flags, step.outer, innerTop);
            break;
        // With a split top each part brings its own piece. For type 21 the back call adds top
        // piece 2 and the front call top piece 1; without a split the front call adds the whole
        // top after its walls.
        case Face::TopIfSplit:
            if (split)
                addTop(layer, borderStroke, borderPaint, fillPaint, flags, step.outer, innerTop);
            break;
        case Face::TopUnlessSplit:
            if (!split)
                addTop(layer, borderStroke, borderPaint, fillPaint, flags, step.outer, innerTop);
            break;
        }
    }
}

void zkPieChartDoughnut3D::addTop(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                  const std::vector<long>& flags, long outerSegment,
                                  long innerSegment) const
{
    // A segment code is turned into a first index and a count, so that one loop serves a single
    // piece, two neighbouring pieces or the whole rim.
    auto const oS = static_cast<std::size_t>(getArcStartIndex(outerSegment));
    std::size_t const oN = getNumOfArcSegments(outerSegment, mOuterArcPoints.size());
    auto const iS = static_cast<std::size_t>(getArcStartIndex(innerSegment));
    std::size_t const iN = getNumOfArcSegments(innerSegment, mInnerArcPoints.size());
    // The rim points are stored at base level; going back by the depth offset lifts them to the
    // top face.
    zkPoint2D const up = -getDepthOffset();
    // The bounds are lifted with the outline but keep the size of the full outer frame, so that a
    // paint laid out on them does not depend on which pieces this top covers.
    zkRect2D topBounds(mOuterBounds);
    topBounds.translate(up);
    const zkPoint2D& innerStart = mInnerArcPoints.at(iS).at(0);
    const zkPoint2D& outerStart = mOuterArcPoints.at(oS).at(0);
    // The chosen range must hold at least one piece, since the last one is found at iS + iN - 1.
    const zkPoint2D& innerEnd = mInnerArcPoints.at(iS + iN - 1).back();
    bool const split = doSplitTop(flags);
    // The cut edge of a split top, where it runs level, is nudged so that the parts overlap.
    zkPoint2D edge = up;
    // Level means that the ends of the edge differ by less than 0.1 in height: 100.00 and 100.05
    // are nudged, 100.0 and 100.3 are not. Just the two points of the start edge move; the arcs
    // stay in place.
    if (split && std::fabs(innerStart.getY() - outerStart.getY()) < 0.1)
        edge = up - getTopNudgeOffset(fillPaint);
    bool const innerIsArc = isArc(mInnerArcType);
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    outline.moveTo(innerStart + edge);
    outline.lineTo(outerStart + edge);
    for (std::size_t g = oS; g < oS + oN; ++g)
        addForwards(outline, mOuterArcPoints.at(g), up);
    // When the hole's rim is too short for an arc there is no way back along it, and close() draws
    // a straight line from the outer end to the inner start.
    if (innerIsArc) {
        outline.lineTo(innerEnd + up);
        // The test comes before the decrement, so the unsigned index stops correctly even at iS =
        // 0. With iS = 1 and iN = 2 it visits 2, then 1.
        for (std::size_t g = iS + iN; g-- > iS;)
            addBackwards(outline, mInnerArcPoints.at(g), up);
    }
    outline.close();
    // The border of a split top leaves out the edge along which the top was cut.
    zkPath2D border(zkPath2D::kFillRuleNonZero);
    // Without a split the border path stays empty, as no edge has to be left out and the outline
    // can serve for both.
    if (split && hasBorder(flags)) {
        auto const addInner = [&] {
            for (std::size_t g = iS + iN; g-- > iS;)
                addBackwards(border, mInnerArcPoints.at(g), up);
        };
        auto const addOuter = [&] {
            for (std::size_t g = oS; g < oS + oN; ++g)
                addForwards(border, mOuterArcPoints.at(g), up);
        };
        // Pieces 1 and 12 lie at the start of the slice, so their cut is at the end: the path runs
        // from the inner end back to the start, across the start edge and out along the outer rim,
        // and stays open at the cut.
        if (innerSegment == kArcSegment1 || innerSegment == kArcSegment12) {
            border.moveTo(innerEnd + up);
            addInner();
            border.lineTo(outerStart + up);
            addOuter();
        } else {
            // Later pieces are cut at their start. The path begins at the outer start, crosses the
            // slice's end edge and returns along the inner rim, leaving the start edge open.
            border.moveTo(outerStart + up);
            addOuter();
            border.lineTo(innerEnd + up);
            addInner();
        }
    }
    addTopFace(layer, outline, border, topBounds, true, borderStroke, borderPaint, fillPaint,
               flags);
}

// Takes the whole ring at base level even for a slice in two parts, which is why the table lists
// it in the first call alone.
void zkPieChartDoughnut3D::addBottom(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                     const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                     const std::vector<long>& flags) const
{
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    outline.moveTo(mInnerArcPoints.at(0).at(0));
    outline.lineTo(mOuterArcPoints.at(0).at(0));
    for (const auto& list : mOuterArcPoints)
        addForwards(outline, list, zkPoint2D());
    if (isArc(mInnerArcType)) {
        outline.lineTo(mInnerArcPoints.back().back());
        for (std::size_t g = mInnerArcPoints.size(); g-- > 0;)
            addBackwards(outline, mInnerArcPoints[g], zkPoint2D());
    }
    outline.close();
    auto path = makeLayerPath(outline);
    if (hasFill(flags)) {
        // The paint has to be on the path before its radial stops are scaled, because the scaling
        // works on the path. The border below keeps the same order.
        setFillPaint(kBottom, fillPaint, *path);
        scaleRadialFillStops(*path);
    }
    if (hasBorder(flags)) {
        setBorderStroke(kBottom, borderStroke, *path);
        setBorderPaint(kBottom, borderPaint, *path);
        scaleRadialBorderStops(*path);
    }
    // The full outer frame, not the extent of this segment, is what a gradient is laid out on.
    path->setBounds(mOuterBounds);
    layer.addPath(std::move(path));
}

// A rim in the back half is hidden; one in the front half shaded.
void zkPieChartDoughnut3D::addOuterArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                       const zkPaint_OLD* borderPaint,
                                       const zkPaint_OLD* fillPaint,
                                       const std::vector<long>& flags, long segment) const
{
    const auto& list = mOuterArcPoints.at(static_cast<std::size_t>(getArcStartIndex(segment)));
    // The face is chosen by the type of the slice, not by the piece: both outer pieces of type 12
    // are treated as front, including the one at the back.
    bool const back = mOuterArcType == 111 || mOuterArcType == 441 || mOuterArcType == 41;
    // Either solid may be null, in which case addBand() uses the paint it was given.
    auto const fill = solidOfLastColor(fillPaint);
    auto const border = solidOfLastColor(borderPaint);
    addBand(layer, borderStroke, borderPaint, fillPaint, flags, list,
            back ? kOuterArcBack : kOuterArcFront, fill.get(), border.get());
}

// The wall of the hole shows where the slice lies at the back; at the front it faces away.
void zkPieChartDoughnut3D::addInnerArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                       const zkPaint_OLD* borderPaint,
                                       const zkPaint_OLD* fillPaint,
                                       const std::vector<long>& flags, long segment) const
{
    // Must come before the lookup, since this code does not name a piece of the rim.
    if (segment == kArcSegmentIgnore)
        return;
    const auto& list = mInnerArcPoints.at(static_cast<std::size_t>(getArcStartIndex(segment)));
    bool const front = mOuterArcType == 221 || mOuterArcType == 331 || mOuterArcType == 23;
    // A radial gradient shows the colour it has at the rim of the hole.
    auto const at = static_cast<float>(mOuterBounds.getWidth() > 0
                                           ? mInnerBounds.getWidth() / mOuterBounds.getWidth()
                                           : 0.0);
    // With a hole 60 wide in an outer frame 120 wide the colour is taken at 0.5 of the gradient.
    // An outer frame without width gives 0 instead of a division by zero.
    auto const fill = solidAt(fillPaint, at);
    auto const border = solidAt(borderPaint, at);
    addBand(layer, borderStroke, borderPaint, fillPaint, flags, list,
            front ? kInnerArcFront : kInnerArcBack, fill.get(), border.get());
}

// Shared by the outer and inner walls, which differ in the points, the face and the solids passed
// in. A solid takes precedence over its paint, so a wall shows one colour where the top shows a
// gradient.
void zkPieChartDoughnut3D::addBand(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                   const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                   const std::vector<long>& flags,
                                   const std::vector<zkPoint2D>& list, short face,
                                   const zkPaint_OLD* solidFill,
                                   const zkPaint_OLD* solidBorder) const
{
    if (list.empty())
        return;
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    addWall(outline, list);
    auto path = makeLayerPath(outline);
    if (hasFill(flags))
        setFillPaint(face, solidFill ? solidFill : fillPaint, *path);
    if (hasBorder(flags)) {
        setBorderPaint(face, solidBorder ? solidBorder : borderPaint, *path);
        setBorderStroke(face, borderStroke, *path);
    }
    layer.addPath(std::move(path));
}

// Differs from addBack() in the face passed on, which selects the paint treatment and whether a
// gradient is reversed; the geometry is the same.
void zkPieChartDoughnut3D::addFront(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                    const std::vector<long>& flags, bool atBeginningOfArc) const
{
    addSide(layer, borderStroke, borderPaint, fillPaint, flags, kFront, atBeginningOfArc);
}

void zkPieChartDoughnut3D::addBack(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                   const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                   const std::vector<long>& flags, bool atBeginningOfArc) const
{
    addSide(layer, borderStroke, borderPaint, fillPaint, flags, kBack, atBeginningOfArc);
}

double zkPieChartDoughnut3D::getInnerOffset(const zkPaint_OLD* paint, const zkPoint2D& inner,
                                            const zkPoint2D& outer) const
{
    // A null paint also fails the cast and gives 0, so callers need not check for it.
    auto const* radial = dynamic_cast<const zkRadialGradient*>(paint);
    if (radial == nullptr)
        return 0.0;
    zkPoint2D centre;
    zkPoint2D focus;
    radial->map(mOuterBounds, centre, focus);
    // Both distances are measured from the gradient's own centre, along this side. An inner end 30
    // away and an outer end 60 away give 0.5; a rim that falls on the centre gives 0.
    double const rim = outer.distance(centre);
    double const r = rim > zkMath::kEpsilon ? inner.distance(centre) / rim : 0.0;
    // The side must keep some length of the gradient to show.
    return zkMath::clamp(r, 0.0, 0.99);
}

// A radial gradient is shown along the side from the hole's rim to the outer rim; seen from
// the back the side shows it the other way round.
void zkPieChartDoughnut3D::addSide(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                   const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                   const std::vector<long>& flags, short face,
                                   bool atBeginningOfArc) const
{
    // The start side uses the first point of the first piece, the end side the last point of the
    // last piece, so it does not matter into how many pieces each rim was cut.
    const zkPoint2D& pi =
        atBeginningOfArc ? mInnerArcPoints.at(0).at(0) : mInnerArcPoints.back().back();
    const zkPoint2D& po =
        atBeginningOfArc ? mOuterArcPoints.at(0).at(0) : mOuterArcPoints.back().back();
    zkPoint2D const up = -getDepthOffset();
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    // The base edge from the hole to the outer rim, then the same edge lifted by the depth, drawn
    // in the opposite direction so that the four points form a parallelogram.
    outline.moveTo(pi);
    outline.lineTo(po);
    outline.lineTo(po + up);
    outline.lineTo(pi + up);
    outline.close();
    auto path = makeLayerPath(outline);
    double const angle = atBeginningOfArc ? zkMath::kPi100 : 0.0;
    bool const reversed = face == kBack;
    if (hasFill(flags)) {
        // The result is null when there is no radial gradient to convert, and the paint is then
        // used as given.
        auto const linear =
            linearOfRadial(fillPaint, angle, getInnerOffset(fillPaint, pi, po), reversed);
        setFillPaint(face, linear ? linear.get() : fillPaint, *path);
    }
    if (hasBorder(flags)) {
        // The offset is worked out again for the border, because its gradient may have a different
        // centre from that of the fill.
        auto const linear =
            linearOfRadial(borderPaint, angle, getInnerOffset(borderPaint, pi, po), reversed);
        setBorderPaint(face, linear ? linear.get() : borderPaint, *path);
        setBorderStroke(face, borderStroke, *path);
    }
    layer.addPath(std::move(path));
}

// A slice this thin has no visible top or walls, so its start side stands for the whole of it.
void zkPieChartDoughnut3D::addSmallArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                       const zkPaint_OLD* borderPaint,
                                       const zkPaint_OLD* fillPaint,
                                       const std::vector<long>& flags) const
{
    addSide(layer, borderStroke, borderPaint, fillPaint, flags, kFront, kAtBeginningOfArc);
}

// The shadow lies at the base level, where the slice would stand without a depth explode's
// lift; its bounds move with it, so that a paint laid out on them lies under the shadow.
void zkPieChartDoughnut3D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                      const zkStroke_OLD*, const zkShadow_OLD* shadow,
                                      const std::vector<long>& flags) const
{
    if (shadow == nullptr)
        return;
    bool const fill = hasFill(flags);
    bool const border = hasBorder(flags);
    if (!fill && !border)
        return;
    // A shadow offset of (4, 4) and a depth explode offset of (0, 10) move the shadow by (4, 14).
    zkPoint2D const o =
        zkPoint2D(shadow->getXOffset(), shadow->getYOffset()) + getDepthExplodeOffset();
    zkRect2D bounds(mOuterBounds);
    bounds.translate(o);
    const zkPaint_OLD* paint = shadow->getPaint();
    const zkPoint2D& innerStart = mInnerArcPoints.at(0).at(0);
    const zkPoint2D& outerStart = mOuterArcPoints.at(0).at(0);
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    outline.moveTo(innerStart + o);
    outline.lineTo(outerStart + o);
    bool const arc = isArc(mOuterArcType);
    // If the outer rim is no arc, the outline stays an open line from the hole to the outer rim.
    // It has no area, so the code below strokes it and never fills it.
    if (arc) {
        for (const auto& list : mOuterArcPoints)
            addForwards(outline, list, o);
        if (isArc(mInnerArcType)) {
            outline.lineTo(mInnerArcPoints.back().back() + o);
            for (std::size_t g = mInnerArcPoints.size(); g-- > 0;)
                addBackwards(outline, mInnerArcPoints[g], o);
        }
        outline.close();
    }
    auto path = makeLayerPath(outline);
    if (arc && fill) {
        path->setFillPaint(paint);
        scaleRadialFillStops(*path);
    }
    if (border) {
        path->setBorderStroke(borderStroke);
        // Changes the stroke held by the path, so it has to follow setBorderStroke(). Round joins
        // and caps keep corners from sticking out of the shadow.
        if (zkStroke_OLD* own = path->getBorderStroke()) {
            own->setLineJoin(zkStroke_OLD::kJoinRound);
            own->setLineCap(zkStroke_OLD::kCapRound);
        }
        path->setBorderPaint(paint);
        scaleRadialBorderStops(*path);
        path->setBounds(bounds);
    } else if (!arc) {
        // Reached when a fill but no border is wanted: the line still needs a stroke, or the
        // shadow of a thin slice would vanish.
        path->setBorderStroke();
        path->setBorderPaint(paint);
        if (paint && paint->getID() == zkPaint_OLD::kRadialGradient) {
            scaleRadialBorderStops(*path);
            path->setBounds(bounds);
        }
    } else {
        // Without a border the start edge is stroked once more, thinly, in the shadow's
        // paint, so that no seam shows between neighbouring shadows.
        zkBasicStroke const thin(1.0f, zkStroke_OLD::kCapRound, zkStroke_OLD::kJoinRound);
        path->setBorderStroke(&thin);
        path->setBorderPaint(paint);
        // Starts a second subpath after the closed ring, so the extra edge adds nothing to the
        // filled area.
        path->moveTo(static_cast<float>(innerStart.getX() + o.getX()),
                     static_cast<float>(innerStart.getY() + o.getY()));
        path->lineTo(static_cast<float>(outerStart.getX() + o.getX()),
                     static_cast<float>(outerStart.getY() + o.getY()));
        path->setBounds(bounds);
    }
    layer.addPath(std::move(path));
}

zkString_v3 zkPieChartDoughnut3D::serialize(long target, long what, long levels, long indent,
                                            const zkString_v3& path) const
{
    // The depth left to write: each step down to the base class passes one level less, and zero
    // yields an empty string.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPieChartDoughnut3D");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkRect2D", "mOuterBounds ", mOuterBounds);
        writer.addVariable(out, "zkRect2D", "mInnerBounds ", mInnerBounds);
        writer.addVariable(out, "tSInt", "mOuterArcType", mOuterArcType);
        writer.addVariable(out, "tSInt", "mInnerArcType", mInnerArcType);
        writer.addVariable(out, "std::vector<tReal>", "mOuterArcSegmentAngles",
                           mOuterArcSegmentAngles);
        writer.addVariable(out, "std::vector<tReal>", "mInnerArcSegmentAngles",
                           mInnerArcSegmentAngles);
        serializePoints(writer, out, "OuterArcPoint", mOuterArcPoints);
        serializePoints(writer, out, "InnerArcPoint", mInnerArcPoints);
    }
    // The base part is written even when the variables are left out, and has to come before the
    // class is closed so that it nests inside it.
    out << zkPieChartSlice3D_ABC::serialize(target, what, levels - 1, indent + 1,
                                            writer.getNewPath(path, "zkPieChartDoughnut3D"));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
