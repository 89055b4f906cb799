/*
 * Turns a path and a stroke into filled outlines that cover the stroked area. Nothing is computed
 * until outlines or bounds are asked for; calculateOutlinePaths then walks the path's verbs and
 * collects two offset lines, one on each side at half the thickness. outlineCornerPoint reworks
 * the last points of both sides where the direction turns. An open sub-path becomes one contour in
 * completeOutline, with caps; a closed one becomes a ring of two contours in walkClose. Both end
 * in addToOutlinePaths, which empties the side lists for the next sub-path.
 */
#include "zkStrokeOutline.h"

#include <cmath>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"
#include "zkPenLine_ABC.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStroke.h"

namespace zkGRAPH {

namespace {

// Directions this close to opposite ones turn back on themselves.
constexpr double kReversalTolerance = 0.0001;

zkPoint2D directionOf(zkPoint2D const& from, zkPoint2D const& to)
{
    zkPoint2D d = to - from;
    d.normalize();
    return d;
}

bool isZero(zkPoint2D const& d)
{
    return d.getX() == 0.0 && d.getY() == 0.0;
}

} // namespace

// Where the walk over the path's verbs stands: the sub-path's start S, its first point F
// after S and the direction DF there, the last three points with the directions between
// them, and what the sub-path has seen so far.
struct zkStrokeOutline::Walk {
    zkPoint2D s, f, df;
    zkPoint2D p0, p1, p2;
    zkPoint2D d0, d1;
    bool hasSegment = false;
    // False after a first line, when just p0, p1 and d0 are set; true once p2 and d1 are set too.
    // Shifting before that would overwrite the first leg.
    bool hasTwoLegs = false;
    bool isClosed = false;

    void shift()
    {
        p0 = p1;
        p1 = p2;
        d0 = d1;
    }
};

// Without a pen, or with a marker or text pen, the caps stay square and the joins mitred.
// Thickness is read once, here, so a stroke with a percentage needs its reference size beforehand.
zkStrokeOutline::zkStrokeOutline(zkPath2D const& path, zkStroke const* stroke)
    : mPath(path), mOutdent(0.0), mLineCapStart(zkStroke::kLineCapSquare),
      mLineCapEnd(zkStroke::kLineCapSquare), mLineJoin(zkStroke::kLineJoinMiter),
      mMiterLimit(zkStroke::kMiterLimit), mDoRecalcOutlines(true), mDoRecalcBounds(true)
{
    if (!stroke)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "zkStrokeOutline", __FILE__,
                          zkDictionary());
    mOutdent = stroke->getThickness() * 0.5;
    if (stroke->hasPen() && (stroke->getPen().getClassID() == zkPen_ABC::kBasic ||
                             stroke->getPen().getClassID() == zkPen_ABC::kWave)) {
        auto const& pen = static_cast<zkPenLine_ABC const&>(stroke->getPen());
        mLineCapStart = mLineCapEnd = static_cast<int32_t>(pen.getLineCaps());
        mLineJoin = static_cast<int32_t>(pen.getLineJoins());
        mMiterLimit = pen.getMiterLimit();
    }
}

zkStrokeOutline::~zkStrokeOutline() = default;

unsigned long zkStrokeOutline::getNumOfOutlines() const
{
    if (mDoRecalcOutlines)
        calculateOutlinePaths();
    return mOutlinePaths.size();
}

zkPath2D const& zkStrokeOutline::getOutlinePath(unsigned long index) const
{
    // getNumOfOutlines does the pending calculation, so the check and the access below see the
    // finished list.
    if (index >= getNumOfOutlines()) {
        zkDictionary info;
        info.addProperty(zkString_v3("mOutlinePaths.size()"),
                         static_cast<unsigned long>(mOutlinePaths.size()));
        info.addProperty(zkString_v3("index"), index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getOutlinePath",
                          __FILE__, info);
    }
    return mOutlinePaths[index];
}

zkRect2D const& zkStrokeOutline::getOutlineBounds() const
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

void zkStrokeOutline::calculateBounds() const
{
    if (mDoRecalcOutlines)
        calculateOutlinePaths();
    mBounds.reset();
    for (zkPath2D const& outline : mOutlinePaths)
        mBounds.merge(outline.getBounds());
    mDoRecalcBounds = false;
}

// d has to be a unit vector, as its length scales the offset. For d = (1, 0) and an outdent of 2
// the normal is (0, 2), so side 1 lies at y + 2 and side 2 at y - 2. A zero direction puts both on
// p.
void zkStrokeOutline::outlineRegularPoint(zkPoint2D const& p, zkPoint2D const& d,
                                          zkPoint2D& out1, zkPoint2D& out2) const
{
    zkPoint2D const normal(-d.getY() * mOutdent, d.getX() * mOutdent);
    out1 = p + normal;
    out2 = p - normal;
}

// Finds t in p1 + t * d1 by cross products: t = (w x d2) / (d1 x d2). For (0, 0) along (1, 0) and
// (5, -3) along (0, 1), t is 5 and the result (5, 0). The lines have no ends, so t may be
// negative. For parallel lines it returns false and leaves out untouched.
bool zkStrokeOutline::intersectLines(zkPoint2D const& p1, zkPoint2D const& d1,
                                     zkPoint2D const& p2, zkPoint2D const& d2, zkPoint2D& out)
{
    zkPoint2D const w = p2 - p1;
    double const den = d1.getX() * d2.getY() - d1.getY() * d2.getX();
    if (std::fabs(den) <= zkMath::getRealEpsilon())
        return false;
    out = p1 + d1 * ((w.getX() * d2.getY() - w.getY() * d2.getX()) / den);
    return true;
}

// The offset curve keeps the end directions of the original, so its control point is where the two
// offset tangents meet. When they are parallel, the shared control is offset along da instead, or
// along db if da is zero.
zkPoint2D zkStrokeOutline::controlPoint(zkPoint2D const& a, zkPoint2D const& da,
                                        zkPoint2D const& b, zkPoint2D const& db,
                                        zkPoint2D const& shared, bool isSide1) const
{
    zkPoint2D out;
    if (intersectLines(a, da, b, db, out))
        return out;
    zkPoint2D out1, out2;
    outlineRegularPoint(shared, isZero(da) ? db : da, out1, out2);
    return isSide1 ? out1 : out2;
}

// Adds a point along with its verb. Curves put their control points straight into the point lists
// before this call, so a verb stands for one, two or three points, the end point last.
void zkStrokeOutline::push(bool isSide1, zkPoint2D const& p, long verb) const
{
    (isSide1 ? mOutlinePoints1 : mOutlinePoints2).push_back(p);
    (isSide1 ? mOutlineVerbs1 : mOutlineVerbs2).push_back(verb);
}

void zkStrokeOutline::pushOffsets(zkPoint2D const& p, zkPoint2D const& d, long verb) const
{
    zkPoint2D out1, out2;
    outlineRegularPoint(p, d, out1, out2);
    push(true, out1, verb);
    push(false, out2, verb);
}

void zkStrokeOutline::calculateOutlinePaths() const
{
    mOutlinePaths.clear();
    mOutlinePoints1.clear();
    mOutlinePoints2.clear();
    mOutlineVerbs1.clear();
    mOutlineVerbs2.clear();
    if (mPath.getNumOfPoints() < 2)
        return;
    Walk walk;
    unsigned long k = 0;
    for (long const verb : mPath.getVerbs()) {
        switch (verb) {
        case zkPath2D::kVerbMoveTo:
            // The open sub-path is finished before s moves, as its start cap still needs the old
            // start. After a close both segment flags are down and this does nothing.
            finishOpen(walk);
            walk.p0 = walk.s = mPath.getPoint(k);
            k += 1;
            walk.hasSegment = walk.hasTwoLegs = walk.isClosed = false;
            break;
        case zkPath2D::kVerbLineTo:
            walkLine(walk, mPath.getPoint(k));
            k += 1;
            break;
        case zkPath2D::kVerbQuadraticTo:
            walkQuadratic(walk, mPath.getPoint(k), mPath.getPoint(k + 1));
            k += 2;
            break;
        case zkPath2D::kVerbCubicTo:
            walkCubic(walk, mPath.getPoint(k), mPath.getPoint(k + 1), mPath.getPoint(k + 2));
            k += 3;
            break;
        case zkPath2D::kVerbClose:
            walkClose(walk);
            break;
        default:
            break;
        }
    }
    if (!walk.isClosed)
        finishOpen(walk);
    mDoRecalcOutlines = false;
}

// A drawing verb right after a close has no move of its own: it starts a new sub-path at
// the closed one's start, as the path itself draws it.
static void restartAfterClose(zkPoint2D const& start, bool& isClosed, zkPoint2D& p0)
{
    if (isClosed) {
        p0 = start;
        isClosed = false;
    }
}

void zkStrokeOutline::walkLine(Walk& walk, zkPoint2D const& q) const
{
    restartAfterClose(walk.s, walk.isClosed, walk.p0);
    // The first line puts both its ends on each side. Its direction df is kept for the start cap,
    // or for the corner at s if the sub-path gets closed.
    if (!walk.hasSegment) {
        walk.p1 = q;
        walk.d0 = directionOf(walk.p0, walk.p1);
        pushOffsets(walk.p0, walk.d0, kVerbMoveTo);
        pushOffsets(walk.p1, walk.d0, kVerbLineTo);
        walk.f = walk.p1;
        walk.df = walk.d0;
        walk.hasSegment = true;
        return;
    }
    if (walk.hasTwoLegs)
        walk.shift();
    walk.p2 = q;
    walk.d1 = directionOf(walk.p1, walk.p2);
    // The corner comes before the new end point, since outlineCornerPoint edits the last point of
    // each side, which must still be the one at p1.
    if (walk.d0.hasKink(walk.d1))
        outlineCornerPoint(walk.p0, walk.p1, walk.p2, walk.d0, walk.d1);
    pushOffsets(walk.p2, walk.d1, kVerbLineTo);
    walk.hasTwoLegs = true;
}

// A quadratic counts as two legs, p0 to c and c to e. For (0, 0), (10, 0), (10, 10) and an outdent
// of 1, side 1 runs from (0, 1) over the control (9, 1) to (9, 10), and side 2 from (0, -1) over
// (11, -1) to (11, 10).
void zkStrokeOutline::walkQuadratic(Walk& walk, zkPoint2D const& c, zkPoint2D const& e) const
{
    restartAfterClose(walk.s, walk.isClosed, walk.p0);
    zkPoint2D a1, a2;
    if (!walk.hasSegment) {
        walk.p1 = walk.f = c;
        walk.d0 = walk.df = directionOf(walk.p0, c);
        outlineRegularPoint(walk.p0, walk.d0, a1, a2);
        push(true, a1, kVerbMoveTo);
        push(false, a2, kVerbMoveTo);
    } else {
        if (walk.hasTwoLegs)
            walk.shift();
        walk.p2 = c;
        walk.d1 = directionOf(walk.p1, c);
        if (walk.d0.hasKink(walk.d1))
            outlineCornerPoint(walk.p0, walk.p1, c, walk.d0, walk.d1);
        walk.p0 = walk.p1;
        walk.p1 = c;
        walk.d0 = walk.d1;
        // Read after the corner, which may have moved or added the points where this curve starts.
        a1 = mOutlinePoints1.back();
        a2 = mOutlinePoints2.back();
    }
    walk.p2 = e;
    walk.d1 = directionOf(c, e);
    zkPoint2D e1, e2;
    outlineRegularPoint(e, walk.d1, e1, e2);
    zkPoint2D const c1 = controlPoint(a1, walk.d0, e1, walk.d1, c, true);
    zkPoint2D const c2 = controlPoint(a2, walk.d0, e2, walk.d1, c, false);
    mOutlinePoints1.push_back(c1);
    push(true, e1, kVerbQuadraticTo);
    mOutlinePoints2.push_back(c2);
    push(false, e2, kVerbQuadraticTo);
    walk.hasSegment = walk.hasTwoLegs = true;
}

// Three legs, so two controls per side: g where the offsets of the first and second leg meet, h
// where those of the second and third do. With an outdent of 1 and the points (0, 0), (0, 10),
// (10, 10), (10, 0), side 1 gets (-1, 11) and (11, 11), side 2 (1, 9) and (9, 9).
void zkStrokeOutline::walkCubic(Walk& walk, zkPoint2D const& c1, zkPoint2D const& c2,
                                zkPoint2D const& e) const
{
    restartAfterClose(walk.s, walk.isClosed, walk.p0);
    if (!walk.hasSegment) {
        walk.p1 = walk.f = c1;
        walk.d0 = walk.df = directionOf(walk.p0, c1);
        pushOffsets(walk.p0, walk.d0, kVerbMoveTo);
    } else {
        if (walk.hasTwoLegs)
            walk.shift();
        walk.p2 = c1;
        walk.d1 = directionOf(walk.p1, c1);
        if (walk.d0.hasKink(walk.d1))
            outlineCornerPoint(walk.p0, walk.p1, c1, walk.d0, walk.d1);
        walk.p0 = walk.p1;
        walk.p1 = c1;
        walk.d0 = walk.d1;
    }
    zkPoint2D a1, a2, b1, b2, e1, e2;
    outlineRegularPoint(walk.p0, walk.d0, a1, a2);
    walk.p2 = c2;
    walk.d1 = directionOf(c1, c2);
    outlineRegularPoint(c1, walk.d1, b1, b2);
    zkPoint2D const g1 = controlPoint(a1, walk.d0, b1, walk.d1, c1, true);
    zkPoint2D const g2 = controlPoint(a2, walk.d0, b2, walk.d1, c1, false);
    // Moves on by one leg, so that h is built from the second and third, and the next verb finds
    // the last two in place.
    walk.shift();
    walk.p2 = e;
    walk.d1 = directionOf(c2, e);
    outlineRegularPoint(e, walk.d1, e1, e2);
    zkPoint2D const h1 = controlPoint(b1, walk.d0, e1, walk.d1, c2, true);
    zkPoint2D const h2 = controlPoint(b2, walk.d0, e2, walk.d1, c2, false);
    mOutlinePoints1.insert(mOutlinePoints1.end(), {g1, h1});
    push(true, e1, kVerbCubicTo);
    mOutlinePoints2.insert(mOutlinePoints2.end(), {g2, h2});
    push(false, e2, kVerbCubicTo);
    walk.hasSegment = walk.hasTwoLegs = true;
}

void zkStrokeOutline::walkClose(Walk& walk) const
{
    walk.isClosed = true;
    walk.hasSegment = false;
    if (!walk.hasTwoLegs) {
        // One line closed on itself covers nothing of its own.
        mOutlinePoints1.clear();
        mOutlinePoints2.clear();
        mOutlineVerbs1.clear();
        mOutlineVerbs2.clear();
        return;
    }
    // Adds the closing line when the last point isn't the start yet. p1 then becomes the start of
    // that line, because the corner at s measures its incoming leg from p1.
    if (walk.p2 != walk.s) {
        walk.d0 = walk.d1;
        walk.d1 = directionOf(walk.p2, walk.s);
        if (walk.d0.hasKink(walk.d1))
            outlineCornerPoint(walk.p1, walk.p2, walk.s, walk.d0, walk.d1);
        pushOffsets(walk.s, walk.d1, kVerbLineTo);
        walk.p1 = walk.p2;
    }
    if (walk.d1.hasKink(walk.df))
        outlineCornerPoint(walk.p1, walk.s, walk.f, walk.d1, walk.df);
    // The corner at s has altered just the ends of the lists; copying them to the front makes each
    // contour start where it ends.
    mOutlinePoints1.front() = mOutlinePoints1.back();
    mOutlinePoints2.front() = mOutlinePoints2.back();
    mOutlineVerbs1.push_back(kVerbClose);
    mOutlineVerbs2.push_back(kVerbClose);
    // Both sides run the same way round, so a non-zero rule would fill the middle as well;
    // even-odd leaves it open. A square of side 10 with mitred joins and thickness 2 gives
    // contours of side 8 and 12.
    std::vector<zkPoint2D> points = mOutlinePoints1;
    points.insert(points.end(), mOutlinePoints2.begin(), mOutlinePoints2.end());
    std::vector<long> verbs = mOutlineVerbs1;
    verbs.insert(verbs.end(), mOutlineVerbs2.begin(), mOutlineVerbs2.end());
    addToOutlinePaths(points, verbs, zkPath2D::kFillRuleEvenOdd);
    walk.hasTwoLegs = false;
}

void zkStrokeOutline::finishOpen(Walk const& walk) const
{
    if (walk.hasTwoLegs)
        completeOutline(walk.s, walk.df, walk.p2, walk.d1);
    else if (walk.hasSegment)
        completeOutline(walk.s, walk.df, walk.p1, walk.d0);
}

void zkStrokeOutline::outlineCornerPoint(zkPoint2D const& p0, zkPoint2D const& p1,
                                         zkPoint2D const& p2, zkPoint2D const& d0,
                                         zkPoint2D const& d1) const
{
    (void)p2;
    // Copies, because the ends of the lists are changed below while the old values are still
    // needed.
    zkPoint2D const l1 = mOutlinePoints1.back();
    zkPoint2D const l2 = mOutlinePoints2.back();
    zkPoint2D n1, n2;
    outlineRegularPoint(p1, d1, n1, n2);
    // When the path turns straight back, the sides trade places, so each one crosses to the
    // other's last point and no join is drawn.
    if (std::fabs(d0.getX() + d1.getX()) < kReversalTolerance &&
        std::fabs(d0.getY() + d1.getY()) < kReversalTolerance) {
        push(true, l2, kVerbLineTo);
        push(false, l1, kVerbLineTo);
        return;
    }
    // From (1, 0) to (0, 1) the cross product is 1 and side 1, at +y, is the inner one; to (0, -1)
    // it is -1 and side 2 is.
    double const cross = d0.getX() * d1.getY() - d0.getY() * d1.getX();
    bool const isInner1 = !(cross < 0.0);
    std::vector<zkPoint2D>& innerPoints = isInner1 ? mOutlinePoints1 : mOutlinePoints2;
    std::vector<long> const& innerVerbs = isInner1 ? mOutlineVerbs1 : mOutlineVerbs2;
    std::vector<zkPoint2D>& outerPoints = isInner1 ? mOutlinePoints2 : mOutlinePoints1;
    zkPoint2D const li = isInner1 ? l1 : l2, ni = isInner1 ? n1 : n2;
    zkPoint2D const lo = isInner1 ? l2 : l1, no = isInner1 ? n2 : n1;

    zkPoint2D x = li;
    zkPoint2D cut;
    // The inner lines are cut where they meet, except after a curve: pulling in its end would
    // change its shape.
    if (innerVerbs.back() != kVerbQuadraticTo && innerVerbs.back() != kVerbCubicTo &&
        intersectLines(li, d0, ni, d1, cut)) {
        x = cut;
        innerPoints.back() = x;
    }
    // An incoming leg shorter than the corner's cut: the inner point stops at the stroke's
    // cross-section where the leg starts.
    if ((p1 - p0).length() < (x - li).length()) {
        zkPoint2D t1, t2;
        outlineRegularPoint(p0, d0, t1, t2);
        intersectLines(ni, d1, t1, t1 - t2, x);
        innerPoints.back() = x;
    }

    bool const isOuter1 = !isInner1;
    if (mLineJoin == zkStroke::kLineJoinBevel) {
        push(isOuter1, no, kVerbLineTo);
    } else if (mLineJoin == zkStroke::kLineJoinRound) {
        // The arc bulges outwards, so its sweep depends on which side is the outer one.
        push(isOuter1, no, isOuter1 ? kVerbCounterClockwiseArcTo : kVerbClockwiseArcTo);
    } else {
        zkPoint2D m;
        // Mitre, with automatic treated the same. If the outer lines don't meet, both edges are
        // lengthened by the outdent and joined squarely. At a right angle with an outdent of 1, x
        // and m are 2.83 apart against 2 * 1 * 10 = 20 at the default limit, so the tip stays;
        // beyond the limit the corner is bevelled.
        if (!intersectLines(lo, d0, no, d1, m)) {
            outerPoints.back() += d0 * mOutdent;
            push(isOuter1, no - d1 * mOutdent, kVerbLineTo);
        } else if ((x - m).length() > 2.0 * mOutdent * mMiterLimit) {
            push(isOuter1, no, kVerbLineTo);
        } else {
            outerPoints.back() = m;
        }
    }
}

// Makes one contour: side 1 forwards, end cap, side 2 backwards, start cap. A line from (0, 0) to
// (10, 0) with thickness 2 and square caps gives (-1, 1), (11, 1), (11, -1), (-1, -1).
void zkStrokeOutline::completeOutline(zkPoint2D const& s, zkPoint2D const& ds,
                                      zkPoint2D const& e, zkPoint2D const& de) const
{
    zkPoint2D const reach = de * mOutdent;
    switch (mLineCapEnd) {
    case zkStroke::kLineCapSquare:
        mOutlinePoints1.back() += reach;
        mOutlinePoints2.back() += reach;
        push(true, mOutlinePoints2.back(), kVerbLineTo);
        break;
    case zkStroke::kLineCapRound:
        push(true, mOutlinePoints2.back(), kVerbCounterClockwiseArcTo);
        break;
    case zkStroke::kLineCapTriangle:
        push(true, e + reach, kVerbLineTo);
        push(true, mOutlinePoints2.back(), kVerbLineTo);
        break;
    // Flat caps end here, and so do automatic, custom and anchor ones.
    default:
        push(true, mOutlinePoints2.back(), kVerbLineTo);
        break;
    }
    // Side 2 backwards onto side 1: controls in reverse order, arcs with the other sweep, so
    // every edge is the same curve run the other way.
    long index = static_cast<long>(mOutlinePoints2.size()) - 1;
    // index stands on the point just written. For a single quadratic s, c, e it starts at 2; c and
    // then s follow, and it ends at 0. The move verb comes last and adds nothing, as s is already
    // out.
    for (auto verb = mOutlineVerbs2.rbegin(); verb != mOutlineVerbs2.rend(); ++verb) {
        switch (*verb) {
        case kVerbLineTo:
            index -= 1;
            push(true, mOutlinePoints2[index], kVerbLineTo);
            break;
        case kVerbQuadraticTo:
            mOutlinePoints1.push_back(mOutlinePoints2[index - 1]);
            push(true, mOutlinePoints2[index - 2], kVerbQuadraticTo);
            index -= 2;
            break;
        case kVerbCubicTo:
            mOutlinePoints1.insert(mOutlinePoints1.end(),
                                   {mOutlinePoints2[index - 1], mOutlinePoints2[index - 2]});
            push(true, mOutlinePoints2[index - 3], kVerbCubicTo);
            index -= 3;
            break;
        case kVerbClockwiseArcTo:
            index -= 1;
            push(true, mOutlinePoints2[index], kVerbCounterClockwiseArcTo);
            break;
        case kVerbCounterClockwiseArcTo:
            index -= 1;
            push(true, mOutlinePoints2[index], kVerbClockwiseArcTo);
            break;
        default:
            break;
        }
    }
    zkPoint2D const back = ds * mOutdent;
    // Side 1 now ends at side 2's start, so back and front are the two corners of the line's
    // start. The closing edge draws the flat and the square cap; a round one needs its arc written
    // out before it.
    switch (mLineCapStart) {
    case zkStroke::kLineCapSquare:
        mOutlinePoints1.back() -= back;
        mOutlinePoints1.front() -= back;
        break;
    case zkStroke::kLineCapRound:
        push(true, mOutlinePoints1.front(), kVerbCounterClockwiseArcTo);
        break;
    case zkStroke::kLineCapTriangle:
        push(true, s - back, kVerbLineTo);
        break;
    default:
        break;
    }
    mOutlineVerbs1.push_back(kVerbClose);
    // Non-zero, so that places where the stroke crosses itself stay filled.
    addToOutlinePaths(mOutlinePoints1, mOutlineVerbs1, zkPath2D::kFillRuleNonZero);
}

void zkStrokeOutline::addToOutlinePaths(std::vector<zkPoint2D> const& points,
                                        std::vector<long> const& verbs, long fillRule) const
{
    zkPath2D outline(fillRule);
    std::size_t j = 0;
    for (long const verb : verbs) {
        switch (verb) {
        case kVerbClose:
            outline.close();
            break;
        case kVerbMoveTo:
            outline.moveTo(points[j]);
            j += 1;
            break;
        case kVerbLineTo:
            outline.lineTo(points[j]);
            j += 1;
            break;
        case kVerbQuadraticTo:
            outline.quadraticTo(points[j], points[j + 1]);
            j += 2;
            break;
        case kVerbCubicTo:
            outline.cubicTo(points[j], points[j + 1], points[j + 2]);
            j += 3;
            break;
        case kVerbClockwiseArcTo:
            // The radius is half the thickness, as round joins and caps turn about a point of the
            // path.
            outline.arcTo(points[j], mOutdent, true);
            j += 1;
            break;
        case kVerbCounterClockwiseArcTo:
            outline.arcTo(points[j], mOutdent, false);
            j += 1;
            break;
        default:
            break;
        }
    }
    mOutlinePaths.push_back(outline);
    // Cleared last: completeOutline passes these very lists as points and verbs.
    mOutlinePoints1.clear();
    mOutlinePoints2.clear();
    mOutlineVerbs1.clear();
    mOutlineVerbs2.clear();
}

zkString_v3 zkStrokeOutline::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // Shows the lists as they stand and calculates nothing, so the two flags tell whether outlines
    // and bounds have been worked out.
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkPath2D", "mPath", mPath);
        writer.addVariable(out, "tReal", "mOutdent", mOutdent);
        writer.addVariable(out, "tSInt", "mLineCapStart", static_cast<long>(mLineCapStart));
        writer.addVariable(out, "tSInt", "mLineCapEnd", static_cast<long>(mLineCapEnd));
        writer.addVariable(out, "tSInt", "mLineJoin", static_cast<long>(mLineJoin));
        writer.addVariable(out, "tReal", "mMiterLimit", mMiterLimit);
        writer.addVariable(out, "zkPoint2D", "mOutlinePoints1", mOutlinePoints1);
        writer.addVariable(out, "tSInt", "mOutlineVerbs1", mOutlineVerbs1);
        writer.addVariable(out, "zkPoint2D", "mOutlinePoints2", mOutlinePoints2);
        writer.addVariable(out, "tSInt", "mOutlineVerbs2", mOutlineVerbs2);
        writer.addVariable(out, "tBool", "mDoRecalcBounds", mDoRecalcBounds);
        writer.addVariable(out, "zkRect2D", "mBounds", mBounds);
        writer.addVariable(out, "tBool", "mDoRecalcOutlines", mDoRecalcOutlines);
        writer.addVariable(out, "zkPath2D", "mOutlinePaths", mOutlinePaths);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
