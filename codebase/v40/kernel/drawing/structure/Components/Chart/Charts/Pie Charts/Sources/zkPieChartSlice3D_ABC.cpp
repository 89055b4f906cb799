/*
 * Works out the geometry and shading of a pie slice with depth; angles are in radians, 0 at the
 * top and growing clockwise. Rims are kept as lists of Bezier points, which storeArcPoints fills
 * and addWall turns into closed walls by joining a list to its copy moved by minus the depth
 * offset. setFillPaint leaves the top and bottom paint as given, darkens flat sides by one factor
 * and sends the two curved visible rims to setArcPaint. There the darkening profile, filled at
 * construction and read through getDarkenFactor, gives the colours of a gradient. addTopFace puts
 * the top and its border on a layer.
 */
#include "zkPieChartSlice3D_ABC.h"

#include <cmath>

#include "zkBasicPaint.h"
#include "zkBezierCubic2D.h"
#include "zkColor_OLD.h"
#include "zkGradientPaint.h"
#include "zkLayer_OLD.h"
#include "zkLinearGradient.h"
#include "zkMath.h"
#include "zkPath2D.h"
#include "zkPath2D_OLD.h"
#include "zkRadialGradient.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStroke_OLD.h"

namespace zkGRAPH {

namespace {

// Sixteen steps of pi/8 make a full turn; the extra entry stands for the angle 0 again, so
// interpolation can read i + 1 from i = 15 without wrapping.
constexpr std::size_t kProfileSize = 17;
constexpr float kTopNudge = 0.75f;
constexpr float kTranslucentNudgeFactor = 0.6f;
// A middle stop too close to an end would only repeat that end's colour.
constexpr double kMinMiddleOffset = 0.01;
constexpr double kMaxMiddleOffset = 0.99;

// The colour a rim is shaded from: a gradient's last colour, a solid paint's colour, or a
// middle grey for any other paint.
zkColor_OLD baseColorOf(const zkPaint_OLD* paint)
{
    // A null paint fails both casts and ends at the grey, as does a gradient without a last colour
    // or a solid paint without a colour.
    if (auto const* gradient = dynamic_cast<const zkGradientPaint*>(paint))
        if (gradient->getLastColor())
            return zkColor_OLD(gradient->getLastColor());
    if (auto const* solid = dynamic_cast<const zkBasicPaint*>(paint))
        if (solid->getColor())
            return zkColor_OLD(solid->getColor());
    return zkColor_OLD(180, 180, 180);
}

// The colour is copied before it is darkened, so one base colour can give several stops without
// the factors adding up.
zkColor_OLD darkened(const zkColor_OLD& color, double factor)
{
    zkColor_OLD result(&color);
    result.darken(static_cast<float>(factor));
    return result;
}

} // namespace

// The profile starts with the same factor in every entry, and setUp then overwrites those around
// the bottom, so the vector must have its full size before the body runs.
zkPieChartSlice3D_ABC::zkPieChartSlice3D_ABC(double startAngle, double arcAngle,
                                             const zkPoint2D& depthOffset,
                                             const zkPoint2D& depthExplodeOffset)
    : zkPieChartSlice_ABC(startAngle, arcAngle), mDepthOffset(depthOffset),
      mDepthExplodeOffset(depthExplodeOffset), mDarkenProfile(kProfileSize, kDefaultDarkenFactors[4])
{
    setUp();
}

zkPieChartSlice3D_ABC::zkPieChartSlice3D_ABC(const zkPieChartSlice3D_ABC& other) = default;

zkPieChartSlice3D_ABC& zkPieChartSlice3D_ABC::operator=(const zkPieChartSlice3D_ABC& other) =
    default;

zkPieChartSlice3D_ABC::~zkPieChartSlice3D_ABC() = default;

// Entry i belongs to the angle i pi/8: lightest at the bottom of the pie (entry 8), darkest
// from the turning points backwards.
void zkPieChartSlice3D_ABC::setUp()
{
    double const* f = kDefaultDarkenFactors;
    double const middle[] = {f[3], f[2], f[1], f[0], f[1], f[2], f[3]};
    // Seven values go into entries 5 to 11, with f[0] in entry 8, the angle pi; entries 0 to 4 and
    // 12 to 16 keep f[4]. The profile is thus symmetric about pi, and entries 0 and 16 agree, as
    // they must for the same angle.
    for (std::size_t k = 0; k < std::size(middle); ++k)
        mDarkenProfile.at(5 + k) = middle[k];
}

// Gives the index of the first stored list that a segment choice covers, and goes together with
// getNumOfArcSegments: with three lists stored, kArcSegment23 starts at 1 and counts 2, which is
// lists 1 and 2.
long zkPieChartSlice3D_ABC::getArcStartIndex(long segment)
{
    switch (segment) {
    case kArcSegment2:
    case kArcSegment23:
        return 1;
    case kArcSegment3:
        return 2;
    default:
        return 0;
    }
}

// The count is cut down to what is stored: an empty store gives 0 for every choice, and
// kArcSegment12 with one stored list gives 1.
unsigned long zkPieChartSlice3D_ABC::getNumOfArcSegments(long segment, unsigned long numOfStored)
{
    switch (segment) {
    case kArcSegment1:
    case kArcSegment2:
    case kArcSegment3:
        return numOfStored != 0 ? 1 : 0;
    case kArcSegment12:
    case kArcSegment23:
        return numOfStored < 2 ? numOfStored : 2;
    default:
        return numOfStored;
    }
}

// Interpolates linearly between the two profile entries around the angle. For 9 pi/16, x is 4.5,
// so the outer factor lies halfway between entries 4 and 5. The inner rim reads entries 12 and 13
// instead, half a turn on, because it is lightest at the top.
double zkPieChartSlice3D_ABC::getDarkenFactor(double angle, bool isOuterFront) const
{
    double const x = angle * 8.0 / zkMath::kPi100;
    double const whole = zkMath::floor(x);
    double const fraction = x - whole;
    // Angles outside one turn are wrapped: for -pi/16, whole is -1 and the index 15. The last % 16
    // is needed for whole = -16, where 16 is added to a remainder of 0; an index of 16 would make
    // i + 1 run off the profile.
    auto i = static_cast<std::size_t>(zkMath::mod(whole, 16.0) + (whole < 0 ? 16.0 : 0.0)) % 16;
    if (!isOuterFront)
        i = (i + 8) % 16;
    double const p = mDarkenProfile.at(i);
    return p + (mDarkenProfile.at(i + 1) - p) * fraction;
}

// Shades a curved rim with a linear gradient of two or three stops. The first and last colours
// come from the slice's own end angles, even when these lie out of sight past a turning point; the
// profile is flat there, so the colour equals that at the turning point.
void zkPieChartSlice3D_ABC::setArcPaint(long face, const zkPaint_OLD* paint,
                                        zkPath2D_OLD& path) const
{
    zkColor_OLD const base = baseColorOf(paint);
    bool const outer = face == kOuterArcFront;
    double const s = getStartAngle();
    double const e = getEndAngle();
    zkColor_OLD const first = darkened(base, getDarkenFactor(s, outer));
    zkColor_OLD const last = darkened(base, getDarkenFactor(e, outer));
    // As the angle grows, the outer front runs from right to left and the inner back from left to
    // right, so the two gradients point in opposite directions.
    zkLinearGradient gradient(outer ? zkMath::kPi100 : 0.0, false);
    gradient.addColor(&first, 0.0f);
    double t = -1.0;
    double middleAngle = 0.0;
    if (outer) {
        // The visible front from the start (or the right turning point) to the end (or the
        // left one); the bottom point lies between them when the front passes it.
        double const p = (s > zkMath::kPi150 || s < zkMath::kPi050) ? zkMath::kPi050 : s;
        double const q = (e >= zkMath::kPi050 && e <= zkMath::kPi150) ? e : zkMath::kPi150;
        // A point's horizontal position follows sin(angle), which is 0 at the bottom, so t is the
        // share of the width covered before the bottom. From p = pi/2 to q = 7 pi/6 the sines are
        // 1 and -0.5, which gives t = 1 / 1.5, about 0.67.
        if (p < zkMath::kPi100 && zkMath::kPi100 < q)
            t = zkMath::sin(p) / (zkMath::sin(p) - zkMath::sin(q));
        middleAngle = zkMath::kPi100;
    } else {
        double const p = (s <= zkMath::kPi050 || s >= zkMath::kPi150) ? s : zkMath::kPi150;
        double const q = (e <= zkMath::kPi050 || e >= zkMath::kPi150) ? e : zkMath::kPi050;
        // The inner back passes the top when p is on the left, at 3 pi/2 or more, and q on the
        // right, at pi/2 or less. middleAngle stays 0 for that point; p = 3 pi/2 and q = pi/2 give
        // t = 1 / 2.
        if (p > zkMath::kPi050 && q < zkMath::kPi100)
            t = -zkMath::sin(p) / (zkMath::sin(q) - zkMath::sin(p));
    }
    // t is still -1 when the arc does not pass the middle point, so this test leaves the stop out
    // in that case too.
    if (t > kMinMiddleOffset && t < kMaxMiddleOffset) {
        zkColor_OLD const middle = darkened(base, getDarkenFactor(middleAngle, outer));
        gradient.addColor(&middle, static_cast<float>(t));
    }
    gradient.addColor(&last, 1.0f);
    path.setFillPaint(&gradient);
}

// Each piece starts where the one before ends: the first at the start angle, the others at
// the turning point the arc passes. A rim too short to draw is one point where it is drawn:
// at its start, or at the quadrant boundary it straddles.
void zkPieChartSlice3D_ABC::storeArcPoints(const zkRect2D& frame, long arcType,
                                           const std::vector<double>& pieces,
                                           zkPieArcPoints& lists) const
{
    // Sine drives x and cosine is subtracted from the middle y, so angle 0 is the top of the
    // ellipse and pi/2 its right end.
    auto const pointAt = [&frame](double angle) {
        return zkPoint2D(frame.getMidX() + frame.getWidth() / 2.0 * zkMath::sin(angle),
                         frame.getMidY() - frame.getHeight() / 2.0 * zkMath::cos(angle));
    };
    if (!isArc(arcType)) {
        double angle = getStartAngle();
        switch (arcType) {
        case 120:
            angle = zkMath::kPi050;
            break;
        case 230:
            angle = zkMath::kPi100;
            break;
        case 340:
            angle = zkMath::kPi150;
            break;
        case 410:
            angle = 0.0;
            break;
        default:
            break;
        }
        // With one point stored, addWall still finds a front and a back, which are the same, and
        // draws a line along the depth offset.
        lists.push_back({pointAt(angle)});
        return;
    }
    double start = getStartAngle();
    for (double length : pieces) {
        zkBezierCubic2D bezier;
        bezier.convertArc(frame, start, length, 0.0);
        lists.push_back(bezier.getPoints());
        // The sum is brought back into one turn before it is compared. Going on from the exact
        // turning point, not from end, keeps rounding errors out of the next piece: an end at
        // 1.5707 is followed by a start at pi/2.
        double const end = zkMath::mod(start + length, zkMath::kPi200);
        start = zkMath::abs(end - zkMath::kPi050) < zkMath::abs(end - zkMath::kPi150)
                    ? zkMath::kPi050
                    : zkMath::kPi150;
    }
}

// Expects the path to stand at the shifted first point, which is skipped. Points come as 3n + 1,
// so seven give two curves, from k = 1 and k = 4, and a single point gives none.
void zkPieChartSlice3D_ABC::addForwards(zkPath2D& path, const std::vector<zkPoint2D>& list,
                                        const zkPoint2D& shift)
{
    for (std::size_t k = 1; k + 2 < list.size(); k += 3)
        path.cubicTo(list[k] + shift, list[k + 1] + shift, list[k + 2] + shift);
}

// Walks the same curves from the end with their control points swapped, so the path must stand at
// the shifted last point. Of seven points the first curve uses 5, 4 and 3, the second 2, 1 and 0.
// Testing k >= 4 before each step keeps the unsigned index from wrapping.
void zkPieChartSlice3D_ABC::addBackwards(zkPath2D& path, const std::vector<zkPoint2D>& list,
                                         const zkPoint2D& shift)
{
    for (std::size_t k = list.size(); k >= 4; k -= 3)
        path.cubicTo(list[k - 2] + shift, list[k - 3] + shift, list[k - 4] + shift);
}

// The list must hold at least one point, since front and back are read unchecked. The line to the
// moved last point takes the path to where addBackwards expects it, and close draws the remaining
// side.
void zkPieChartSlice3D_ABC::addWall(zkPath2D& path, const std::vector<zkPoint2D>& list) const
{
    zkPoint2D const up = -mDepthOffset;
    path.moveTo(list.front());
    addForwards(path, list, zkPoint2D());
    path.lineTo(list.back() + up);
    addBackwards(path, list, up);
    path.close();
}

// Adds the outline with its fill, and the border on the same path unless doSplitTop asks for a
// separate one. A separate border goes in as a second path, after the fill, so it comes later in
// the layer.
void zkPieChartSlice3D_ABC::addTopFace(zkLayer_OLD& layer, const zkPath2D& outline,
                                       const zkPath2D& border, const zkRect2D& bounds,
                                       bool boundBorder, const zkStroke_OLD* borderStroke,
                                       const zkPaint_OLD* borderPaint,
                                       const zkPaint_OLD* fillPaint,
                                       const std::vector<long>& flags) const
{
    auto path = makeLayerPath(outline);
    if (hasFill(flags)) {
        setFillPaint(kTop, fillPaint, *path);
        scaleRadialFillStops(*path);
    }
    path->setBounds(bounds);
    bool const split = doSplitTop(flags);
    if (hasBorder(flags) && !split) {
        setBorderStroke(kTop, borderStroke, *path);
        setBorderPaint(kTop, borderPaint, *path);
        scaleRadialBorderStops(*path);
    }
    layer.addPath(std::move(path));
    if (!hasBorder(flags) || !split)
        return;
    auto edges = makeLayerPath(border);
    setBorderStroke(kTop, borderStroke, *edges);
    setBorderPaint(kTop, borderPaint, *edges);
    zkPaint_OLD* paint = edges->getBorderPaint();
    // A radial border paint gets the full bounds whatever boundBorder says, since the edges alone
    // may span a smaller box than the whole face, and the paint is laid out on the bounds.
    bool const radial = paint && paint->getID() == zkPaint_OLD::kRadialGradient;
    scaleRadialStops(paint);
    if (boundBorder || radial)
        edges->setBounds(bounds);
    layer.addPath(std::move(edges));
}

// Returns a new solid paint owned by the caller. Null means that there was nothing to convert: no
// paint, one that is not radial, or a gradient without a last colour.
std::unique_ptr<zkPaint_OLD> zkPieChartSlice3D_ABC::solidOfLastColor(const zkPaint_OLD* paint)
{
    if (paint == nullptr || paint->getID() != zkPaint_OLD::kRadialGradient)
        return nullptr;
    auto const* gradient = dynamic_cast<const zkGradientPaint*>(paint);
    if (gradient == nullptr || gradient->getLastColor() == nullptr)
        return nullptr;
    return std::make_unique<zkBasicPaint>(gradient->getLastColor());
}

// Works like solidOfLastColor but takes the colour at the given offset; the count is tested first,
// because a gradient without stops has no colour to read.
std::unique_ptr<zkPaint_OLD> zkPieChartSlice3D_ABC::solidAt(const zkPaint_OLD* paint,
                                                            float offset)
{
    if (paint == nullptr || paint->getID() != zkPaint_OLD::kRadialGradient)
        return nullptr;
    auto const* gradient = dynamic_cast<const zkGradientPaint*>(paint);
    if (gradient == nullptr || gradient->getNumOfColors() == 0)
        return nullptr;
    zkColor_OLD const color = gradient->getColor(offset);
    return std::make_unique<zkBasicPaint>(&color);
}

// The stops are added at their new offsets one by one, so they stay in ascending order when
// the gradient runs the other way.
std::unique_ptr<zkPaint_OLD> zkPieChartSlice3D_ABC::linearOfRadial(const zkPaint_OLD* paint,
                                                                   double angle, double from,
                                                                   bool reversed)
{
    if (paint == nullptr || paint->getID() != zkPaint_OLD::kRadialGradient)
        return nullptr;
    auto const* radial = dynamic_cast<const zkGradientPaint*>(paint);
    if (radial == nullptr)
        return nullptr;
    // The stops go into a working copy first, because clipping changes the gradient and the source
    // is const.
    zkLinearGradient stops(angle, false);
    for (long i = 0; i < radial->getNumOfColors(); ++i)
        stops.addColor(radial->getNthColor(i), radial->getNthOffset(i));
    if (from > 0.0)
        stops.clipColorStops(from, 1.0);
    // What remains after clipping is stretched over 0 to 1: with from = 0.4, a stop at 0.55 moves
    // to 0.15 / 0.6 = 0.25, or to 0.75 when reversed. from must stay below 1, because span is the
    // divisor.
    double const span = 1.0 - from;
    auto result = std::make_unique<zkLinearGradient>(angle, false);
    for (long i = 0; i < stops.getNumOfColors(); ++i) {
        double t = (stops.getNthOffset(i) - from) / span;
        if (reversed)
            t = 1.0 - t;
        // Rounding may take an end stop slightly past 0 or 1, and this pulls it back.
        t = zkMath::clamp(t, 0.0, 1.0);
        result->addColor(stops.getNthColor(i), static_cast<float>(t));
    }
    return result;
}

void zkPieChartSlice3D_ABC::serializePoints(const zkSerialize& writer, zkStreamStringOut& out,
                                            const char* name, const zkPieArcPoints& lists)
{
    for (std::size_t g = 0; g < lists.size(); ++g) {
        for (std::size_t k = 0; k < lists[g].size(); ++k) {
            // The label carries the list and point index, both from 0, so the fourth point of the
            // second list is written as name(1,3).
            std::string const label =
                std::string(name) + "(" + std::to_string(g) + "," + std::to_string(k) + ")";
            writer.addVariable(out, "zkPoint2D", zkString_v3(label.c_str()),
                               lists[g][k].toString("%1 %2", "|f3|", 0));
        }
    }
}

// Moves in y alone: by -0.75 for a slice that starts before pi, by 0.75 otherwise. A translucent
// solid or gradient moves less, for instance 0.75 * 0.6 * 0.5 = 0.225 at an alpha factor of 0.5; a
// null paint keeps the full distance.
zkPoint2D zkPieChartSlice3D_ABC::getTopNudgeOffset(const zkPaint_OLD* fillPaint) const
{
    float d = getStartAngle() < zkMath::kPi100 ? -kTopNudge : kTopNudge;
    if (fillPaint && !fillPaint->isOpaque()) {
        if (auto const* solid = dynamic_cast<const zkBasicPaint*>(fillPaint))
            d *= kTranslucentNudgeFactor * solid->getAlphaFactor();
        else if (auto const* gradient = dynamic_cast<const zkGradientPaint*>(fillPaint))
            d *= kTranslucentNudgeFactor * gradient->getAlphaFactor();
    }
    return zkPoint2D(0.0, d);
}

void zkPieChartSlice3D_ABC::setBorderStroke(short face, const zkStroke_OLD* stroke,
                                            zkPath2D_OLD& path) const
{
    path.setBorderStroke(stroke);
    // Join and cap are set on the stroke read back from the path, as the one passed in is const.
    // The path may hold none, and then there is nothing to adjust.
    zkStroke_OLD* own = path.getBorderStroke();
    if (own == nullptr)
        return;
    switch (face) {
    case kTop:
    case kBottom:
        own->setLineJoin(zkStroke_OLD::kJoinRound);
        own->setLineCap(zkStroke_OLD::kCapRound);
        break;
    case kFront:
    case kBack:
    case kOuterArcFront:
    case kInnerArcBack:
        own->setLineJoin(zkStroke_OLD::kJoinRound);
        // Flat caps stop at the end points of a side's border, while the round caps of the top and
        // bottom reach half a line width beyond them.
        own->setLineCap(zkStroke_OLD::kCapFlat);
        break;
    default:
        break;
    }
}

// The hidden rims get no border paint, so they draw no border.
void zkPieChartSlice3D_ABC::setBorderPaint(short face, const zkPaint_OLD* paint,
                                           zkPath2D_OLD& path) const
{
    switch (face) {
    case kTop:
    case kBottom:
    case kFront:
    case kBack:
    case kOuterArcFront:
    case kInnerArcBack:
        path.setBorderPaint(paint);
        break;
    default:
        break;
    }
}

void zkPieChartSlice3D_ABC::setFillPaint(short face, const zkPaint_OLD* paint,
                                         zkPath2D_OLD& path) const
{
    switch (face) {
    case kTop:
    case kBottom:
        path.setFillPaint(paint);
        break;
    case kFront:
    case kBack:
    case kOuterArcBack:
    case kInnerArcFront:
        path.setFillPaint(paint);
        // The path's paint is darkened after it has been set, because the one passed in is const;
        // a path without a fill paint is left alone.
        if (zkPaint_OLD* own = path.getFillPaint())
            own->darken(kSideDarkenFactor);
        break;
    case kOuterArcFront:
    case kInnerArcBack:
        setArcPaint(face, paint, path);
        break;
    default:
        break;
    }
}

zkString_v3 zkPieChartSlice3D_ABC::serialize(long target, long what, long levels, long indent,
                                             const zkString_v3& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkPieChartSlice3D_ABC");
    if (writer.doAddConstants()) {
        // The names are padded with blanks to one width so that the values line up in the output.
        struct Constant {
            char const* name;
            long value;
        } const constants[] = {
            {"kTop             ", kTop},           {"kBottom          ", kBottom},
            {"kFront           ", kFront},         {"kBack            ", kBack},
            {"kOuterArcFront   ", kOuterArcFront}, {"kOuterArcBack    ", kOuterArcBack},
            {"kInnerArcFront   ", kInnerArcFront}, {"kInnerArcBack    ", kInnerArcBack},
            {"kArcSegmentAll   ", kArcSegmentAll}, {"kArcSegment1     ", kArcSegment1},
            {"kArcSegment2     ", kArcSegment2},   {"kArcSegment3     ", kArcSegment3},
            {"kArcSegment12    ", kArcSegment12},  {"kArcSegment23    ", kArcSegment23},
        };
        for (Constant const& c : constants)
            writer.addConstant(out, "tSInt", c.name, c.value);
        writer.addConstant(out, "tBool", "kAtBeginningOfArc", kAtBeginningOfArc);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkPoint2D", "mDepthOffset       ", mDepthOffset);
        writer.addVariable(out, "zkPoint2D", "mDepthExplodeOffset", mDepthExplodeOffset);
        writer.addVariable(out, "std::vector<tReal>", "mDarkenProfile", mDarkenProfile);
    }
    // The base class part is nested one step deeper and gets one level less, so the level count
    // limits how far up the class chain the output goes.
    out << zkPieChartSlice_ABC::serialize(target, what, levels - 1, indent + 1,
                                          writer.getNewPath(path, "zkPieChartSlice3D_ABC"));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
