/*
 * Draws a pie wedge with depth as a sequence of flat faces, each added to the layer as a path of
 * its own. The constructor classifies the arc, cuts it at the turning points and stores the rim
 * points of the bottom ellipse; the drawing methods derive the faces from those points and the
 * depth offset. addToLayer looks the arc type up in a table whose order decides which face covers
 * which. Some wide slices are spread over two calls, a back and a front part. An arc too short to
 * draw shrinks to a single wall.
 */
#include "zkPieChartWedge3D.h"

#include <cmath>

#include "zkBasicStroke.h"
#include "zkLayer_OLD.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkSerialize.h"
#include "zkShadow_OLD.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

using Self = zkPieChartWedge3D;

// The face order of the face pass, one row per arc type that is drawn as an arc. A row has
// one call, or two for a slice drawn in two parts (the second made after every other
// slice); each call lists its faces for an opaque fill and for any other fill.
enum class Face { Bottom, Rim, Front, Back, Top, TopIfSplit, TopUnlessSplit };

struct Step {
    Face face;
    long arg;  // the rim piece, the top's pieces, or whether a wall is the start wall
};

// The opaque list leaves out the faces that the others hide. The translucent list adds the bottom
// and the hidden walls and rims, since they show through.
struct Call {
    std::vector<Step> opaque;
    std::vector<Step> translucent;
};

struct Row {
    long arcType;
    std::vector<Call> calls;
};

constexpr Step kB{Face::Bottom, Self::kArcSegmentAll};
constexpr Step kR1{Face::Rim, Self::kArcSegment1};
constexpr Step kR2{Face::Rim, Self::kArcSegment2};
constexpr Step kR3{Face::Rim, Self::kArcSegment3};
// In the wall constants s is the wall at the slice's start and e the one at its end; 1 or 0
// arrives in addFront or addBack as atBeginningOfArc.
constexpr Step kFs{Face::Front, 1};
constexpr Step kFe{Face::Front, 0};
constexpr Step kKs{Face::Back, 1};
constexpr Step kKe{Face::Back, 0};
constexpr Step kT{Face::Top, Self::kArcSegmentAll};
constexpr Step kTN{Face::TopUnlessSplit, Self::kArcSegmentAll};
// Part of a top, drawn only when the split flag is set. The parts named in a row's two calls cover
// the top once: type 21 paints piece 2 with the back part and piece 1 with the front part. kTN is
// the counterpart, the whole top in the second call.
constexpr Step splitTop(long segment) { return {Face::TopIfSplit, segment}; }

const std::vector<Row>& faceRows()
{
    // Later faces cover earlier ones, so reordering a list changes what is seen. A slice from 45
    // degrees over 90 is type 12: an opaque fill paints the rim from 90 to 135, the end wall and
    // the top. A translucent one first gets the bottom, the start wall and the rim from 45 to 90.
    static const std::vector<Row> rows = {
        {12, {{{kR2, kFe, kT}, {kB, kKs, kR1, kR2, kFe, kT}}}},
        {13, {{{kR2, kT}, {kB, kKs, kR1, kKe, kR2, kT}}}},
        {14, {{{kR2, kT}, {kB, kKs, kKe, kR1, kR3, kR2, kT}}}},
        {23, {{{kR1, kT}, {kB, kKs, kKe, kR1, kT}}}},
        {24, {{{kR1, kT}, {kB, kR2, kKe, kKs, kR1, kT}}}},
        {31, {{{kFe, kR1, kFs, kT}, {kB, kR2, kFe, kR1, kFs, kT}}}},
        {32, {{{kR1, kR3, kFs, kFe, kT}, {kB, kR2, kR1, kR3, kFs, kFe, kT}}}},
        {34, {{{kR1, kFs, kT}, {kB, kKe, kR2, kR1, kFs, kT}}}},
        {41, {{{kFs, kFe, kT}, {kB, kR1, kFs, kFe, kT}}}},
        {42, {{{kFs, kR2, kFe, kT}, {kB, kR1, kFs, kR2, kFe, kT}}}},
        {111, {{{kFe, kT}, {kB, kR1, kKs, kFe, kT}}}},
        {221, {{{kR1, kFe, kT}, {kB, kKs, kR1, kFe, kT}}}},
        {331, {{{kR1, kFs, kT}, {kB, kKe, kFs, kR1, kT}}}},
        {441, {{{kFs, kT}, {kB, kR1, kKe, kFs, kT}}}},
        {21,
         {{{kFe, splitTop(2)}, {kB, kR2, kFe, splitTop(2)}},
          {{kR1, splitTop(1), kTN}, {kKs, kR1, splitTop(1), kTN}}}},
        {43,
         {{{kFs, splitTop(1)}, {kB, kR1, kFs, splitTop(1)}},
          {{kR2, splitTop(2), kTN}, {kKe, kR2, splitTop(2), kTN}}}},
        {112,
         {{{kFe, splitTop(3)}, {kB, kR3, kFe, splitTop(3)}},
          {{kR2, splitTop(12), kTN}, {kKs, kR1, kR2, splitTop(12), kTN}}}},
        {222,
         {{{kR3, kFe, splitTop(23)}, {kB, kR2, kR3, kFe, splitTop(23)}},
          {{kR1, splitTop(1), kTN}, {kKs, kR1, splitTop(1), kTN}}}},
        {332,
         {{{kR1, kFs, splitTop(12)}, {kB, kR2, kR1, kFs, splitTop(12)}},
          {{kR3, splitTop(3), kTN}, {kKe, kR3, splitTop(3), kTN}}}},
        {442,
         {{{kFs, splitTop(1)}, {kB, kR1, kFs, splitTop(1)}},
          {{kR2, splitTop(23), kTN}, {kKe, kR3, kR2, splitTop(23), kTN}}}},
    };
    return rows;
}

const Row* findRow(long arcType)
{
    for (const Row& row : faceRows())
        if (row.arcType == arcType)
            return &row;
    // Each code that getArcType returns and isArc accepts has a row, so a new arc code needs one
    // too, or its slice is not drawn at all.
    return nullptr;
}

// A null paint counts as not opaque and so selects the longer face list.
bool isOpaque(const zkPaint_OLD* paint) { return paint != nullptr && paint->isOpaque(); }

// The rim lies wholly in the back half, where it is hidden.
bool isBackRim(long arcType) { return arcType == 111 || arcType == 441 || arcType == 41; }

} // namespace

zkPieChartWedge3D::zkPieChartWedge3D(const zkRect2D& bounds, double startAngle, double arcAngle,
                                     const zkPoint2D& depthOffset,
                                     const zkPoint2D& depthExplodeOffset)
    : zkPieChartSlice3D_ABC(startAngle, arcAngle, depthOffset, depthExplodeOffset),
      mBounds(bounds), mMidPoint(bounds.getMidPoint()),
      mArcType(getArcType(bounds)),
      mArcSegmentAngles(getArcSegmentAngles(mArcType))
{
    // The steps build on each other: the arc type gives the piece lengths, and setUp turns those
    // into rim points. mArcType has to be declared before mArcSegmentAngles, as members are
    // initialised in the order of their declaration.
    setUp();
}

zkPieChartWedge3D::zkPieChartWedge3D(const zkPieChartWedge3D& other) = default;

zkPieChartWedge3D& zkPieChartWedge3D::operator=(const zkPieChartWedge3D& other) = default;

zkPieChartWedge3D::~zkPieChartWedge3D() = default;

zkPieChartSlice_ABC* zkPieChartWedge3D::clone() const { return new zkPieChartWedge3D(*this); }

void zkPieChartWedge3D::setUp() { storeArcPoints(mBounds, mArcType, mArcSegmentAngles, mArcPoints); }

bool zkPieChartWedge3D::doSplitArc() const
{
    // These are the six types with two calls in faceRows, and the two places have to agree. If a
    // type were missing here, its slice would be drawn in one call and the faces of the other call
    // would be left out.
    switch (mArcType) {
    case 112:
    case 222:
    case 332:
    case 442:
    case 21:
    case 43:
        return true;
    default:
        return false;
    }
}

const zkPoint2D& zkPieChartWedge3D::getFirstRimPoint() const
{
    // Works for a short arc as well, since a rim too short to draw still stores one point.
    return mArcPoints.at(0).at(0);
}

const zkPoint2D& zkPieChartWedge3D::getLastRimPoint() const
{
    // For a rim of a single point this is the same point as the first. The last list must not be
    // empty.
    return mArcPoints.at(mArcPoints.size() - 1).back();
}

void zkPieChartWedge3D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                   const zkStroke_OLD*, const zkPaint_OLD* borderPaint,
                                   const zkPaint_OLD*, const zkPaint_OLD* fillPaint,
                                   const std::vector<long>& flags) const
{
    if (!hasFill(flags) && !hasBorder(flags))
        return;
    // Has to come before the lookup: the short codes have no row and would draw nothing.
    if (!isArc(mArcType)) {
        addSmallArc(layer, borderStroke, borderPaint, fillPaint, flags);
        return;
    }
    const Row* row = findRow(mArcType);
    if (row == nullptr)
        return;
    // The front part flag counts only for a row with two calls. A row with one call draws all its
    // faces whatever the flag says, and the size test keeps the index inside the row.
    std::size_t const part = row->calls.size() > 1 && isFrontPart(flags) ? 1 : 0;
    const Call& call = row->calls[part];
    bool const split = doSplitTop(flags);
    // For an opaque slice of type 21 the back call adds the end wall and, if the top is split,
    // piece 2 of it. The front call adds the front rim and then piece 1, or the whole top if it is
    // not split.
    for (const Step& step : isOpaque(fillPaint) ? call.opaque : call.translucent) {
        switch (step.face) {
        case Face::Bottom:
            addBottom(layer, borderStroke, borderPaint, fillPaint, flags, step.arg);
            break;
        case Face::Rim:
            addArc(layer, borderStroke, borderPaint, fillPaint, flags, step.arg);
            break;
        case Face::Front:
            addFront(layer, borderStroke, borderPaint, fillPaint, flags, step.arg != 0);
            break;
        case Face::Back:
            addBack(layer, borderStroke, borderPaint, fillPaint, flags, step.arg != 0);
            break;
        case Face::Top:
            addTop(layer, borderStroke, borderPaint, fillPaint, flags, step.arg);
            break;
        case Face::TopIfSplit:
            if (split)
                addTop(layer, borderStroke, borderPaint, fillPaint, flags, step.arg);
            break;
        case Face::TopUnlessSplit:
            if (!split)
                addTop(layer, borderStroke, borderPaint, fillPaint, flags, step.arg);
            break;
        }
    }
}

void zkPieChartWedge3D::addTop(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                               const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                               const std::vector<long>& flags, long segment) const
{
    auto const first = static_cast<std::size_t>(getArcStartIndex(segment));
    std::size_t const count = getNumOfArcSegments(segment, mArcPoints.size());
    // Since y grows downwards, a depth offset of (0, 20) puts the top 20 above the bottom.
    zkPoint2D const up = -getDepthOffset();
    zkRect2D topBounds(mBounds);
    topBounds.translate(up);
    const zkPoint2D& firstPoint = mArcPoints.at(first).at(0);
    bool const split = doSplitTop(flags);
    // The cut edge of a split top, where it runs level, is nudged so that the parts overlap.
    zkPoint2D edge = up;
    // The cut runs from the centre to a turning point, so the part that begins there has its first
    // rim point level with the centre; the 0.1 allows for rounding. Only the centre and that first
    // point are nudged, while the curves stay on the top's ellipse.
    if (split && std::fabs(firstPoint.getY() - mMidPoint.getY()) < 0.1)
        edge = up - getTopNudgeOffset(fillPaint);
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    outline.moveTo(mMidPoint + edge);
    outline.lineTo(firstPoint + edge);
    for (std::size_t g = first; g < first + count; ++g)
        addForwards(outline, mArcPoints.at(g), up);
    outline.close();
    // The border of a split top leaves out the edge along which the top was cut.
    zkPath2D border(zkPath2D::kFillRuleNonZero);
    if (split && hasBorder(flags)) {
        // These two parts run from the slice's start to the cut, so the open border goes centre,
        // start point, rim, and stops there. The other parts begin at the cut: their border
        // follows the rim first and then returns to the centre along the slice's end.
        bool const startsAtStart = segment == kArcSegment1 || segment == kArcSegment12;
        if (startsAtStart) {
            border.moveTo(mMidPoint + up);
            border.lineTo(firstPoint + up);
        } else {
            border.moveTo(firstPoint + up);
        }
        if (isArc(mArcType))
            for (std::size_t g = first; g < first + count; ++g)
                addForwards(border, mArcPoints.at(g), up);
        if (!startsAtStart)
            border.lineTo(mMidPoint + up);
    }
    addTopFace(layer, outline, border, topBounds, false, borderStroke, borderPaint, fillPaint,
               flags);
}

void zkPieChartWedge3D::addBottom(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                  const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                  const std::vector<long>& flags, long) const
{
    // Lies on the frame itself, without the depth offset, and takes in all the pieces; the segment
    // argument is ignored.
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    outline.moveTo(mMidPoint);
    outline.lineTo(getFirstRimPoint());
    for (const auto& list : mArcPoints)
        addForwards(outline, list, zkPoint2D());
    outline.close();
    auto path = makeLayerPath(outline);
    if (hasFill(flags)) {
        setFillPaint(kBottom, fillPaint, *path);
        scaleRadialFillStops(*path);
    }
    // The bounds are the frame of the whole ellipse, not the extent of this wedge, because the
    // factor that scales the radial stops holds for the whole frame.
    path->setBounds(mBounds);
    if (hasBorder(flags)) {
        setBorderStroke(kBottom, borderStroke, *path);
        setBorderPaint(kBottom, borderPaint, *path);
        scaleRadialBorderStops(*path);
    }
    layer.addPath(std::move(path));
}

void zkPieChartWedge3D::addFront(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                 const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                 const std::vector<long>& flags, bool atBeginningOfArc) const
{
    // Front and back walls share their geometry; they differ in the face rule and in the direction
    // in which a radial gradient runs.
    addSide(layer, borderStroke, borderPaint, fillPaint, flags,
            atBeginningOfArc ? getFirstRimPoint() : getLastRimPoint(), kFront, atBeginningOfArc);
}

void zkPieChartWedge3D::addBack(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                const std::vector<long>& flags, bool atBeginningOfArc) const
{
    addSide(layer, borderStroke, borderPaint, fillPaint, flags,
            atBeginningOfArc ? getFirstRimPoint() : getLastRimPoint(), kBack, atBeginningOfArc);
}

// A radial gradient runs along the wall from the centre to the rim; seen from the back the
// wall shows it the other way round.
void zkPieChartWedge3D::addSide(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                const std::vector<long>& flags, const zkPoint2D& rimPoint,
                                short face, bool atBeginningOfArc) const
{
    zkPoint2D const up = -getDepthOffset();
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    // With the centre at (100, 50), a rim point at (200, 50) and a depth offset of (0, 20), the
    // corners are (100, 50), (200, 50), (200, 30) and (100, 30).
    outline.moveTo(mMidPoint);
    outline.lineTo(rimPoint);
    outline.lineTo(rimPoint + up);
    outline.lineTo(mMidPoint + up);
    outline.close();
    auto path = makeLayerPath(outline);
    double const angle = atBeginningOfArc ? zkMath::kPi100 : 0.0;
    bool const reversed = face == kBack;
    if (hasFill(flags)) {
        // The wall reaches the centre, so the gradient is shown from its offset 0. The replacement
        // is owned by linear, which has to stay alive during setFillPaint, as that gets a bare
        // pointer.
        auto linear = linearOfRadial(fillPaint, angle, 0.0, reversed);
        setFillPaint(face, linear ? linear.get() : fillPaint, *path);
    }
    if (hasBorder(flags)) {
        auto linear = linearOfRadial(borderPaint, angle, 0.0, reversed);
        setBorderPaint(face, linear ? linear.get() : borderPaint, *path);
        setBorderStroke(face, borderStroke, *path);
    }
    layer.addPath(std::move(path));
}

void zkPieChartWedge3D::addArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                               const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                               const std::vector<long>& flags, long segment) const
{
    // Paints a single piece: a code for two pieces, such as 12, would give only the first of them.
    // The face table passes 1 to 3 here, and at() throws if the slice has no such piece.
    const auto& list = mArcPoints.at(static_cast<std::size_t>(getArcStartIndex(segment)));
    if (list.empty())
        return;
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    addWall(outline, list);
    auto path = makeLayerPath(outline);
    short const face = isBackRim(mArcType) ? kOuterArcBack : kOuterArcFront;
    if (hasFill(flags)) {
        // The rim lies where a scaled radial gradient ends, so its last colour is the one that
        // meets the edges of the top and the bottom.
        auto solid = solidOfLastColor(fillPaint);
        setFillPaint(face, solid ? solid.get() : fillPaint, *path);
    }
    if (hasBorder(flags)) {
        auto solid = solidOfLastColor(borderPaint);
        setBorderPaint(face, solid ? solid.get() : borderPaint, *path);
        setBorderStroke(face, borderStroke, *path);
    }
    layer.addPath(std::move(path));
}

void zkPieChartWedge3D::addSmallArc(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                    const zkPaint_OLD* borderPaint, const zkPaint_OLD* fillPaint,
                                    const std::vector<long>& flags) const
{
    // Start and end wall practically coincide here, so one wall from the centre to the first rim
    // point stands for the whole slice, and no top, bottom or rim is added.
    addSide(layer, borderStroke, borderPaint, fillPaint, flags, getFirstRimPoint(), kFront,
            kAtBeginningOfArc);
}

// The shadow lies where the slice would stand without a depth explode's lift.
void zkPieChartWedge3D::addToLayer(zkLayer_OLD& layer, const zkStroke_OLD* borderStroke,
                                   const zkStroke_OLD*, const zkShadow_OLD* shadow,
                                   const std::vector<long>& flags) const
{
    if (shadow == nullptr)
        return;
    bool const fill = hasFill(flags);
    bool const border = hasBorder(flags);
    if (!fill && !border)
        return;
    // Both offsets add up: a shadow offset of (3, 3) and a depth explode offset of (0, 10) move
    // the shadow by (3, 13).
    zkPoint2D const o =
        zkPoint2D(shadow->getXOffset(), shadow->getYOffset()) + getDepthExplodeOffset();
    zkRect2D bounds(mBounds);
    // The frame moves with the outline, so that a gradient keeps its place on the shape.
    bounds.translate(o);
    const zkPaint_OLD* paint = shadow->getPaint();
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    // The shadow is flat: the wedge of the bottom ellipse, without walls or a raised top.
    outline.moveTo(mMidPoint + o);
    outline.lineTo(getFirstRimPoint() + o);
    if (!isArc(mArcType)) {
        auto path = makeLayerPath(outline);
        if (border) {
            path->setBorderStroke(borderStroke);
            path->setBorderPaint(paint);
            path->setBounds(bounds);
        } else {
            // With a fill but no border, the spoke still needs a stroke to show, as a line has no
            // area to fill. It takes the stroke that the call without an argument sets, in the
            // shadow's paint.
            path->setBorderStroke();
            path->setBorderPaint(paint);
            if (paint && paint->getID() == zkPaint_OLD::kRadialGradient) {
                scaleRadialBorderStops(*path);
                path->setBounds(bounds);
            }
        }
        layer.addPath(std::move(path));
        return;
    }
    for (const auto& list : mArcPoints)
        addForwards(outline, list, o);
    // Closing adds the edge back to the centre; the spoke above returns before this and stays
    // open.
    outline.close();
    auto path = makeLayerPath(outline);
    if (fill)
        path->setFillPaint(paint);
    path->setBounds(bounds);
    if (border) {
        path->setBorderStroke(borderStroke);
        path->setBorderPaint(paint);
    }
    // Both calls leave a paint that is not a radial gradient as it is, so neither needs a test for
    // fill or border.
    scaleRadialFillStops(*path);
    scaleRadialBorderStops(*path);
    layer.addPath(std::move(path));
}

zkString_v3 zkPieChartWedge3D::serialize(long target, long what, long levels, long indent,
                                         const zkString_v3& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPieChartWedge3D");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkRect2D", "mBounds  ", mBounds);
        writer.addVariable(out, "zkPoint2D", "mMidPoint", mMidPoint);
        writer.addVariable(out, "tSInt", "mArcType ", mArcType);
        writer.addVariable(out, "std::vector<tReal>", "mArcSegmentAngles", mArcSegmentAngles);
        serializePoints(writer, out, "ArcPoint", mArcPoints);
    }
    // The base's text is nested one step deeper and uses up one level: with levels at 1 only this
    // class's own part is written.
    out << zkPieChartSlice3D_ABC::serialize(target, what, levels - 1, indent + 1,
                                            writer.getNewPath(path, "zkPieChartWedge3D"));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
