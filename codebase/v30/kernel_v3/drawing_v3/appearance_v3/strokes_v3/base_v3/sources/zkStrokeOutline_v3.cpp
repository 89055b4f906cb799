/*
 * Turns a path and a pen's measures into fillable contours. calculateOutlinePaths walks the path's
 * verbs with a WalkState, and each segment appends its two offset sides to a pair of point and
 * verb buffers, with a corner inserted where the direction breaks. When a subpath ends, the
 * buffers become one zkPath2D in mOutlinePaths: joined end to end with caps if open, or as two
 * separate contours if closed. The steps share these buffers, which must be empty again before the
 * next subpath starts. The queries at the bottom run the walk on demand, steered by two flags.
 */
#include "zkStrokeOutline_v3.h"

#include <cmath>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkMath.h"
#include "zkPenConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Points closer than this are one point: a segment between them has no direction.
constexpr double kSamePointTolerance = 1e-9;

// Gives a unit vector, or exactly (0, 0) when the points coincide, which lets isZero compare
// without a tolerance. From (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8).
zkPoint2D getDirection(zkPoint2D const& from, zkPoint2D const& to)
{
    zkPoint2D const d = to - from;
    double const length = std::hypot(d.x, d.y);
    // The negated comparison also sends a NaN length here.
    if (!(length > kSamePointTolerance))
        return zkPoint2D(0.0, 0.0);
    return zkPoint2D(d.x / length, d.y / length);
}

bool isZero(zkPoint2D const& d)
{
    return d.x == 0.0 && d.y == 0.0;
}

bool isCurveVerb(long verb)
{
    return verb == zkStrokeOutline_v3::kVerbQuadraticTo ||
           verb == zkStrokeOutline_v3::kVerbCubicTo;
}

// Expects unit vectors: they cancel out only when the second points straight back, as (1, 0) and
// (-1, 0) do.
bool isOpposite(zkPoint2D const& d0, zkPoint2D const& d1)
{
    return std::fabs(d0.x + d1.x) < 0.0001 && std::fabs(d0.y + d1.y) < 0.0001;
}

} // namespace

// The walk over the path's verbs: the pen position with its incoming direction and the
// start of the last leg, and the subpath's start, second point and first direction.
struct zkStrokeOutline_v3::WalkState {
    zkPoint2D pen;
    // Meaningful only while started is true.
    zkPoint2D penDirection;
    // Together with pen it gives the length of the incoming leg, which limits how far an inner
    // corner may be cut back.
    zkPoint2D legStart;
    zkPoint2D start;
    zkPoint2D second;
    zkPoint2D firstDirection;
    // Set by the first segment that has a direction, which also writes the move verb. A subpath
    // without such a segment gives no outline.
    bool started = false;
    // Stays true until the next move or segment, so that the same subpath is not finished twice.
    bool closed = false;
    unsigned long numOfSegments = 0;
    // Read only when numOfSegments is 1, so it then describes a segment of the current subpath and
    // needs no reset on a move.
    bool lastWasLine = false;
};

// The pen is read once, here, and only its numbers are kept. A thickness of 10 gives an mOutdent
// of 5, the distance of each side from the path.
zkStrokeOutline_v3::zkStrokeOutline_v3(zkPath2D const& path, zkPenEssentials_v3 const& pen)
    : mPath(path),
      mOutdent(pen.getThickness() * 0.5),
      mLineCapStart(pen.getLineCapStart()),
      mLineCapEnd(pen.getLineCapEnd()),
      mLineJoin(pen.getLineJoin()),
      mMiterLimit(pen.getMiterLimit()),
      mDoRecalcOutlines(true),
      mBounds(),
      mDoRecalcBounds(true)
{
}

// Copies the calculated outlines together with the flags that describe them, so the target need
// not calculate again. A new member must be added here by hand, while the defaulted copy
// constructor picks it up by itself.
zkStrokeOutline_v3& zkStrokeOutline_v3::operator=(zkStrokeOutline_v3 const& other)
{
    if (this == &other)
        return *this;
    mPath = other.mPath;
    mOutdent = other.mOutdent;
    mLineCapStart = other.mLineCapStart;
    mLineCapEnd = other.mLineCapEnd;
    mLineJoin = other.mLineJoin;
    mMiterLimit = other.mMiterLimit;
    mOutlinePoints1 = other.mOutlinePoints1;
    mOutlinePoints2 = other.mOutlinePoints2;
    mOutlineVerbs1 = other.mOutlineVerbs1;
    mOutlineVerbs2 = other.mOutlineVerbs2;
    mOutlinePaths = other.mOutlinePaths;
    mDoRecalcOutlines = other.mDoRecalcOutlines;
    mBounds = other.mBounds;
    mDoRecalcBounds = other.mDoRecalcBounds;
    return *this;
}

zkStrokeOutline_v3::~zkStrokeOutline_v3() = default;

// d must be a unit vector, since its length scales the offset. With p (10, 0), d (1, 0) and
// mOutdent 1, side 1 gets (10, 1) and side 2 gets (10, -1). The corner and cap code relies on this
// choice of sides.
void zkStrokeOutline_v3::outlineRegularPoint(zkPoint2D const& p, zkPoint2D const& d,
                                             zkPoint2D& out1, zkPoint2D& out2) const
{
    zkPoint2D const offset(-d.y * mOutdent, d.x * mOutdent);
    out1 = p + offset;
    out2 = p - offset;
}

// Finds the s for which p + d * s also lies on the line through q along e. Both lines are endless,
// so s may be negative. For p (0, 0), d (1, 0), q (5, -3) and e (0, 1), den is 1, s is 5 and the
// result (5, 0). On false, out is left untouched.
bool zkStrokeOutline_v3::intersectLines(zkPoint2D const& p, zkPoint2D const& d,
                                        zkPoint2D const& q, zkPoint2D const& e,
                                        zkPoint2D& out) const
{
    double const den = d.x * e.y - d.y * e.x;
    if (!(std::fabs(den) > zkMath::getRealEpsilon()))
        return false;
    zkPoint2D const qp = q - p;
    double const s = (qp.x * e.y - qp.y * e.x) / den;
    out = p + d * s;
    return true;
}

// The cross product of two unit vectors is the sine of the turn, so below 0.0001 the legs run on
// straight enough to need no join. It is also near zero for a turn straight back, which isOpposite
// then tells apart.
bool zkStrokeOutline_v3::hasKink(zkPoint2D const& d0, zkPoint2D const& d1) const
{
    if (!(std::fabs(d0.x * d1.y - d0.y * d1.x) < 0.0001))
        return true;
    return isOpposite(d0, d1);
}

void zkStrokeOutline_v3::clearBuffers() const
{
    mOutlinePoints1.clear();
    mOutlinePoints2.clear();
    mOutlineVerbs1.clear();
    mOutlineVerbs2.clear();
}

// Keeps the two sides in step: each gets one point and the same verb, so this fits only verbs that
// take one point.
void zkStrokeOutline_v3::appendBoth(zkPoint2D const& p, zkPoint2D const& d, long verb) const
{
    zkPoint2D out1;
    zkPoint2D out2;
    outlineRegularPoint(p, d, out1, out2);
    mOutlinePoints1.push_back(out1);
    mOutlineVerbs1.push_back(verb);
    mOutlinePoints2.push_back(out2);
    mOutlineVerbs2.push_back(verb);
}

// Joins the leg from p0 to p1, whose offsets are already the last points of both buffers, to the
// outgoing direction d1. The caller appends the end of the outgoing leg afterwards. On the inner
// side the two offset lines are cut at their crossing; on the outer side mLineJoin decides how the
// gap is filled. For a corner at (10, 0) from (1, 0) to (0, 1) with long legs and mOutdent 1, the
// inner point (10, 1) becomes (9, 1), and a miter within its limit moves the outer (10, -1) to
// (11, -1).
void zkStrokeOutline_v3::outlineCornerPoint(zkPoint2D const& p0, zkPoint2D const& p1,
                                            zkPoint2D const&, zkPoint2D const& d0,
                                            zkPoint2D const& d1) const
{
    if (mOutlinePoints1.empty() || mOutlinePoints2.empty())
        return;
    zkPoint2D b1;
    zkPoint2D b2;
    outlineRegularPoint(p1, d1, b1, b2);
    zkPoint2D const a1 = mOutlinePoints1.back();
    zkPoint2D const a2 = mOutlinePoints2.back();
    // After a turn straight back each side's offset lies where the other side's was, so both cross
    // the end of the leg in a straight line, whatever join is set.
    if (isOpposite(d0, d1)) {
        mOutlinePoints1.push_back(a2);
        mOutlineVerbs1.push_back(kVerbLineTo);
        mOutlinePoints2.push_back(a1);
        mOutlineVerbs2.push_back(kVerbLineTo);
        return;
    }
    // The cross product is positive when the path turns towards side 1, as from (1, 0) to (0, 1),
    // which puts that side on the inside of the bend.
    bool const innerIsSide1 = !(d0.x * d1.y - d0.y * d1.x < 0.0);
    std::vector<zkPoint2D>& innerPoints = innerIsSide1 ? mOutlinePoints1 : mOutlinePoints2;
    std::vector<long> const& innerVerbs = innerIsSide1 ? mOutlineVerbs1 : mOutlineVerbs2;
    zkPoint2D const bi = innerIsSide1 ? b1 : b2;
    zkPoint2D const ao = innerIsSide1 ? a2 : a1;
    zkPoint2D const bo = innerIsSide1 ? b2 : b1;

    // After a curve the inner side is not intersected; its unchanged last point then stands
    // in for the inner corner in the miter test.
    zkPoint2D innerCorner = innerPoints.back();
    zkPoint2D m;
    if (!isCurveVerb(innerVerbs.back()) && intersectLines(innerCorner, d0, bi, d1, m)) {
        // A leg that is short for the pen's width puts the crossing behind the leg's start. The
        // outgoing offset line is then crossed with the line through q1 and q2, square to the leg
        // at p0, so the side does not run back past p0. At an exact right angle those two lines
        // are parallel and the first crossing stays.
        if (m.distance(innerCorner) > p1.distance(p0)) {
            zkPoint2D q1;
            zkPoint2D q2;
            outlineRegularPoint(p0, d0, q1, q2);
            zkPoint2D pulled;
            if (intersectLines(bi, d1, q1, q1 - q2, pulled))
                m = pulled;
        }
        innerCorner = m;
        // Replacing the last point instead of adding one keeps points and verbs matched without a
        // new verb.
        innerPoints.back() = m;
    }

    std::vector<zkPoint2D>& outerPoints = innerIsSide1 ? mOutlinePoints2 : mOutlinePoints1;
    std::vector<long>& outerVerbs = innerIsSide1 ? mOutlineVerbs2 : mOutlineVerbs1;
    if (mLineJoin == zkPenConstants_v3::kJoinBevel) {
        outerPoints.push_back(bo);
        outerVerbs.push_back(kVerbLineTo);
    } else if (mLineJoin == zkPenConstants_v3::kJoinRound) {
        outerPoints.push_back(bo);
        // The arc runs around p1 from the last outer point to bo. Its sense follows the turn:
        // clockwise when side 2 is the outer side, counter-clockwise when side 1 is.
        outerVerbs.push_back(innerIsSide1 ? kVerbClockwiseArcTo : kVerbCounterClockwiseArcTo);
    } else {
        // Any join value other than bevel and round is treated as a miter.
        moveOuterToMiter(!innerIsSide1, innerCorner, d0, d1, ao, bo);
    }
}

// Extends both outer offset lines to their crossing e, the tip of the miter. The tip replaces the
// last outer point and needs no verb of its own; the outgoing leg then starts from it.
void zkStrokeOutline_v3::moveOuterToMiter(bool outerIsSide1, zkPoint2D const& innerCorner,
                                          zkPoint2D const& d0, zkPoint2D const& d1,
                                          zkPoint2D const& ao, zkPoint2D const& bo) const
{
    std::vector<zkPoint2D>& points = outerIsSide1 ? mOutlinePoints1 : mOutlinePoints2;
    std::vector<long>& verbs = outerIsSide1 ? mOutlineVerbs1 : mOutlineVerbs2;
    zkPoint2D e;
    if (!intersectLines(ao, d0, bo, d1, e)) {
        points.back() = points.back() + d0 * mOutdent;
        points.push_back(bo - d1 * mOutdent);
        verbs.push_back(kVerbLineTo);
        return;
    }
    // The length from inner to outer corner is compared with the pen thickness times the limit,
    // and a longer one falls back to a bevel. With corners (9, 1) and (11, -1) and mOutdent 1 the
    // length is about 2.83: a limit of 4 allows 8 and keeps the tip, a limit of 1 allows 2 and
    // cuts it.
    if (innerCorner.distance(e) > 2.0 * mOutdent * mMiterLimit) {
        points.push_back(bo);
        verbs.push_back(kVerbLineTo);
        return;
    }
    points.back() = e;
}

// Leads from the end of side 1 to the end of side 2. Whatever the cap, side 2's last point ends up
// last in mOutlinePoints1, and appendSide2Backwards counts on that.
void zkStrokeOutline_v3::appendEndCap(zkPoint2D const& end, zkPoint2D const& endDirection) const
{
    zkPoint2D const reach = endDirection * mOutdent;
    switch (mLineCapEnd) {
    // Side 2's last point must be moved before it is copied across, or the cap would be slanted.
    case zkPenConstants_v3::kCapSquare:
        mOutlinePoints1.back() = mOutlinePoints1.back() + reach;
        mOutlinePoints2.back() = mOutlinePoints2.back() + reach;
        mOutlinePoints1.push_back(mOutlinePoints2.back());
        mOutlineVerbs1.push_back(kVerbLineTo);
        break;
    case zkPenConstants_v3::kCapRound:
        mOutlinePoints1.push_back(mOutlinePoints2.back());
        mOutlineVerbs1.push_back(kVerbCounterClockwiseArcTo);
        break;
    // For a path ending at (10, 0) along (1, 0) with mOutdent 1, the cap runs from (10, 1) over
    // the tip (11, 0) to (10, -1).
    case zkPenConstants_v3::kCapTriangle:
        mOutlinePoints1.push_back(end + reach);
        mOutlineVerbs1.push_back(kVerbLineTo);
        mOutlinePoints1.push_back(mOutlinePoints2.back());
        mOutlineVerbs1.push_back(kVerbLineTo);
        break;
    default:
        mOutlinePoints1.push_back(mOutlinePoints2.back());
        mOutlineVerbs1.push_back(kVerbLineTo);
        break;
    }
}

// Walks side 2 from its end to its start. k is the point the contour has reached, so each verb
// adds the points before it: its controls in reverse order, then the end of the previous verb.
// With the verbs move, line, quadratic and points 0 to 3, the quadratic adds points 2 and 1, the
// line adds point 0 and the move adds nothing.
void zkStrokeOutline_v3::appendSide2Backwards() const
{
    // The buffer must not be empty, or the unsigned subtraction wraps around; completeOutline
    // checks this first.
    std::size_t k = mOutlinePoints2.size() - 1;
    for (std::size_t v = mOutlineVerbs2.size(); v-- > 0;) {
        long const verb = mOutlineVerbs2[v];
        std::size_t const consumed = verb == kVerbQuadraticTo ? 2 : verb == kVerbCubicTo ? 3 : 1;
        if (verb == kVerbMoveTo || verb == kVerbClose || verb < kVerbClose ||
            verb > kVerbCounterClockwiseArcTo || k < consumed)
            continue;
        // An arc walked from its other end turns the opposite way.
        long reversed = verb;
        if (verb == kVerbClockwiseArcTo)
            reversed = kVerbCounterClockwiseArcTo;
        else if (verb == kVerbCounterClockwiseArcTo)
            reversed = kVerbClockwiseArcTo;
        for (std::size_t i = 1; i <= consumed; ++i)
            mOutlinePoints1.push_back(mOutlinePoints2[k - i]);
        mOutlineVerbs1.push_back(reversed);
        k -= consumed;
    }
}

// Runs after side 2 has been added backwards, so back() is side 2's start and front() is side 1's.
// Flat and square caps add no verb: the close that follows draws the straight line between those
// two points.
void zkStrokeOutline_v3::appendStartCap(zkPoint2D const& start,
                                        zkPoint2D const& startDirection) const
{
    zkPoint2D const reach = startDirection * mOutdent;
    switch (mLineCapStart) {
    case zkPenConstants_v3::kCapSquare:
        mOutlinePoints1.back() = mOutlinePoints1.back() - reach;
        mOutlinePoints1.front() = mOutlinePoints1.front() - reach;
        break;
    case zkPenConstants_v3::kCapRound:
        mOutlinePoints1.push_back(mOutlinePoints1.front());
        mOutlineVerbs1.push_back(kVerbCounterClockwiseArcTo);
        break;
    case zkPenConstants_v3::kCapTriangle:
        mOutlinePoints1.push_back(start - reach);
        mOutlineVerbs1.push_back(kVerbLineTo);
        break;
    default:
        break;
    }
}

// The contour grows in the side 1 buffers, each step going on from the last point left by the one
// before, so the order is fixed: end cap, side 2 in reverse, start cap, close. Empty buffers have
// no ends to cap and give no path.
void zkStrokeOutline_v3::completeOutline(zkPoint2D const& start,
                                         zkPoint2D const& startDirection,
                                         zkPoint2D const& end,
                                         zkPoint2D const& endDirection) const
{
    if (mOutlinePoints1.empty() || mOutlinePoints2.empty()) {
        clearBuffers();
        return;
    }
    appendEndCap(end, endDirection);
    appendSide2Backwards();
    appendStartCap(start, startDirection);
    mOutlineVerbs1.push_back(kVerbClose);
    addToOutlinePaths(mOutlinePoints1, mOutlineVerbs1, zkPath2D::kFillRuleNonZero);
}

void zkStrokeOutline_v3::addToOutlinePaths(std::vector<zkPoint2D> const& points,
                                           std::vector<long> const& verbs,
                                           long fillRule) const
{
    zkPath2D path(fillRule);
    std::size_t cursor = 0;
    for (long const verb : verbs) {
        std::size_t const needed = verb == kVerbClose            ? 0
                                   : verb == kVerbQuadraticTo   ? 2
                                   : verb == kVerbCubicTo       ? 3
                                   : verb >= kVerbMoveTo &&
                                           verb <= kVerbCounterClockwiseArcTo
                                       ? 1
                                       : 0;
        // A list too short for its verbs ends the replay; the part built so far is still stored.
        if (cursor + needed > points.size())
            break;
        switch (verb) {
        case kVerbClose:
            path.close();
            break;
        case kVerbMoveTo:
            path.moveTo(points[cursor]);
            break;
        case kVerbLineTo:
            path.lineTo(points[cursor]);
            break;
        case kVerbQuadraticTo:
            path.quadraticTo(points[cursor], points[cursor + 1]);
            break;
        case kVerbCubicTo:
            path.cubicTo(points[cursor], points[cursor + 1], points[cursor + 2]);
            break;
        case kVerbClockwiseArcTo:
            path.arcTo(points[cursor], mOutdent, true);
            break;
        case kVerbCounterClockwiseArcTo:
            path.arcTo(points[cursor], mOutdent, false);
            break;
        default:
            break;
        }
        cursor += needed;
    }
    mOutlinePaths.push_back(path);
    // points and verbs may refer to these very buffers, so clearing must come last.
    clearBuffers();
}

// Both branches leave the buffers empty for the next subpath.
void zkStrokeOutline_v3::finishOpenSubpath(WalkState& s) const
{
    if (s.started)
        completeOutline(s.start, s.firstDirection, s.pen, s.penDirection);
    else
        clearBuffers();
    s.started = false;
}

// A segment that follows a close without a move starts a new subpath at the closed one's
// start, where the pen stands after the close.
void zkStrokeOutline_v3::beginAfterClose(WalkState& s) const
{
    if (!s.closed)
        return;
    s.pen = s.start;
    s.legStart = s.start;
    s.penDirection = zkPoint2D(0.0, 0.0);
    // Makes the next segment write a fresh move instead of a corner with the closed subpath.
    s.started = false;
    s.closed = false;
    s.numOfSegments = 0;
}

void zkStrokeOutline_v3::walkMove(WalkState& s, zkPoint2D const& p) const
{
    if (!s.closed)
        finishOpenSubpath(s);
    s.pen = p;
    s.start = p;
    s.legStart = p;
    s.penDirection = zkPoint2D(0.0, 0.0);
    s.started = false;
    s.closed = false;
    s.numOfSegments = 0;
}

// A line without length is skipped and the pen stays, so the next segment is measured from the
// last kept point and tiny steps add up until they have a direction.
void zkStrokeOutline_v3::walkLine(WalkState& s, zkPoint2D const& q) const
{
    beginAfterClose(s);
    zkPoint2D const d = getDirection(s.pen, q);
    if (isZero(d))
        return;
    if (!s.started) {
        // The sides can start only now, because an offset needs a direction and a move alone has
        // none.
        appendBoth(s.pen, d, kVerbMoveTo);
        s.firstDirection = d;
        s.second = q;
        s.started = true;
    } else if (hasKink(s.penDirection, d)) {
        // The corner changes the last points of the buffers, so it must come before the new end is
        // appended.
        outlineCornerPoint(s.legStart, s.pen, q, s.penDirection, d);
    }
    appendBoth(q, d, kVerbLineTo);
    s.legStart = s.pen;
    s.pen = q;
    s.penDirection = d;
    ++s.numOfSegments;
    s.lastWasLine = true;
}

// Each offset control point is where the offset lines of the two control-polygon legs that
// meet at it cross; parallel legs take the control point's own offset instead.
std::vector<zkPoint2D> zkStrokeOutline_v3::getOffsetControls(WalkState const&,
                                                             std::vector<zkPoint2D> const& polygon,
                                                             std::vector<zkPoint2D> const& legs,
                                                             bool side1) const
{
    auto offsetOf = [&](zkPoint2D const& p, zkPoint2D const& d) {
        zkPoint2D out1;
        zkPoint2D out2;
        outlineRegularPoint(p, d, out1, out2);
        return side1 ? out1 : out2;
    };
    std::vector<zkPoint2D> result;
    // For the polygon (0, 0), (10, 0), (10, 10) with mOutdent 1, side 1 crosses the lines y = 1
    // and x = 9 at (9, 1), and its end becomes (9, 10). The start's offset is not returned, since
    // the buffers already end there.
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
        zkPoint2D const before = offsetOf(polygon[k - 1], legs[k - 1]);
        zkPoint2D const after = offsetOf(polygon[k], legs[k]);
        zkPoint2D crossing;
        if (!intersectLines(before, legs[k - 1], after, legs[k], crossing))
            crossing = offsetOf(polygon[k], legs[k - 1]);
        result.push_back(crossing);
    }
    result.push_back(offsetOf(polygon.back(), legs.back()));
    return result;
}

// Takes one control for a quadratic or two for a cubic; the list must not be empty. Each side
// becomes a single curve of the same degree, which in general only approximates the true offset.
void zkStrokeOutline_v3::walkCurve(WalkState& s, std::vector<zkPoint2D> const& controls,
                                   zkPoint2D const& end) const
{
    beginAfterClose(s);
    std::vector<zkPoint2D> polygon{s.pen};
    polygon.insert(polygon.end(), controls.begin(), controls.end());
    polygon.push_back(end);
    std::vector<zkPoint2D> legs;
    for (std::size_t i = 0; i + 1 < polygon.size(); ++i)
        legs.push_back(getDirection(polygon[i], polygon[i + 1]));
    // A repeated control point has no leg direction; it takes its neighbour's.
    for (std::size_t i = legs.size(); i-- > 1;)
        if (isZero(legs[i - 1]))
            legs[i - 1] = legs[i];
    // The first pass copied directions back from later legs, so only zero legs at the tail are
    // left for this one.
    for (std::size_t i = 1; i < legs.size(); ++i)
        if (isZero(legs[i]))
            legs[i] = legs[i - 1];
    // Still zero means that no leg has a direction; the curve is skipped like a line without
    // length.
    if (isZero(legs.front()))
        return;
    if (!s.started) {
        appendBoth(s.pen, legs.front(), kVerbMoveTo);
        s.firstDirection = legs.front();
        s.second = controls.front();
        s.started = true;
    } else if (hasKink(s.penDirection, legs.front())) {
        outlineCornerPoint(s.legStart, s.pen, controls.front(), s.penDirection, legs.front());
    }
    long const verb = controls.size() == 1 ? kVerbQuadraticTo : kVerbCubicTo;
    for (zkPoint2D const& p : getOffsetControls(s, polygon, legs, true))
        mOutlinePoints1.push_back(p);
    for (zkPoint2D const& p : getOffsetControls(s, polygon, legs, false))
        mOutlinePoints2.push_back(p);
    mOutlineVerbs1.push_back(verb);
    mOutlineVerbs2.push_back(verb);
    s.legStart = controls.back();
    s.pen = end;
    s.penDirection = legs.back();
    ++s.numOfSegments;
    s.lastWasLine = false;
}

// Brings both sides back to the start and joins them there, without caps. The pen is not moved;
// beginAfterClose does that if another segment follows.
void zkStrokeOutline_v3::walkClose(WalkState& s) const
{
    bool const wasStarted = s.started;
    s.closed = true;
    s.started = false;
    if (!wasStarted) {
        clearBuffers();
        return;
    }
    // One line closed onto itself covers just that line: outline it as an open line, so
    // that nothing is left in the buffers for the next subpath.
    if (s.numOfSegments == 1 && s.lastWasLine) {
        completeOutline(s.start, s.firstDirection, s.pen, s.penDirection);
        return;
    }
    // A gap of more than 0.001 on either axis gets a closing line; a smaller one counts as already
    // closed.
    if (std::fabs(s.pen.x - s.start.x) > 0.001 || std::fabs(s.pen.y - s.start.y) > 0.001) {
        zkPoint2D const d = getDirection(s.pen, s.start);
        if (hasKink(s.penDirection, d))
            outlineCornerPoint(s.legStart, s.pen, s.start, s.penDirection, d);
        appendBoth(s.start, d, kVerbLineTo);
        s.legStart = s.pen;
        s.penDirection = d;
    }
    // The join at the start has to wait until here, as it needs both the last and the first
    // direction.
    if (hasKink(s.penDirection, s.firstDirection))
        outlineCornerPoint(s.legStart, s.start, s.second, s.penDirection, s.firstDirection);
    // Each side began square to the first leg, before the join at the start was known; the right
    // point is now the last one. For a square walked (0, 0), (10, 0), (10, 10), (0, 10) with
    // mOutdent 1, side 1 began at (0, 1) and now begins at (1, 1).
    mOutlinePoints1.front() = mOutlinePoints1.back();
    mOutlinePoints2.front() = mOutlinePoints2.back();
    mOutlineVerbs1.push_back(kVerbClose);
    mOutlineVerbs2.push_back(kVerbClose);
    mOutlinePoints1.insert(mOutlinePoints1.end(), mOutlinePoints2.begin(),
                           mOutlinePoints2.end());
    mOutlineVerbs1.insert(mOutlineVerbs1.end(), mOutlineVerbs2.begin(), mOutlineVerbs2.end());
    // Both contours run the same way round, so the non-zero rule would fill the middle too. Under
    // even-odd a spot inside both counts twice and stays empty.
    addToOutlinePaths(mOutlinePoints1, mOutlineVerbs1, zkPath2D::kFillRuleEvenOdd);
}

void zkStrokeOutline_v3::calculateOutlinePaths() const
{
    mOutlinePaths.clear();
    clearBuffers();
    // Bounds taken from earlier outlines no longer hold.
    mDoRecalcBounds = true;
    std::vector<zkPoint2D> const& points = mPath.getPoints();
    if (points.size() < 2)
        return;
    WalkState s;
    std::size_t cursor = 0;
    for (long const verb : mPath.getVerbs()) {
        std::size_t const needed = verb == zkPath2D::kVerbMoveTo        ? 1
                                   : verb == zkPath2D::kVerbLineTo      ? 1
                                   : verb == zkPath2D::kVerbQuadraticTo ? 2
                                   : verb == zkPath2D::kVerbCubicTo     ? 3
                                                                        : 0;
        // Stops at the first verb whose points are incomplete; the segments walked before it are
        // still outlined.
        if (cursor + needed > points.size())
            break;
        switch (verb) {
        case zkPath2D::kVerbMoveTo:
            walkMove(s, points[cursor]);
            break;
        case zkPath2D::kVerbLineTo:
            walkLine(s, points[cursor]);
            break;
        case zkPath2D::kVerbQuadraticTo:
            walkCurve(s, {points[cursor]}, points[cursor + 1]);
            break;
        case zkPath2D::kVerbCubicTo:
            walkCurve(s, {points[cursor], points[cursor + 1]}, points[cursor + 2]);
            break;
        case zkPath2D::kVerbClose:
            walkClose(s);
            break;
        default:
            break;
        }
        cursor += needed;
    }
    // No verb marks the end of a path, so the last open subpath is stored here.
    if (!s.closed)
        finishOpenSubpath(s);
    clearBuffers();
    mDoRecalcOutlines = false;
}

unsigned long zkStrokeOutline_v3::getNumOfOutlines() const
{
    if (mDoRecalcOutlines)
        calculateOutlinePaths();
    return mOutlinePaths.size();
}

// The reference points into mOutlinePaths and holds only until the outlines are calculated again
// or the object is assigned to or destroyed.
zkPath2D const& zkStrokeOutline_v3::getOutlinePath(unsigned long i) const
{
    unsigned long const count = getNumOfOutlines();
    if (i >= count) {
        zkStreamStringOut info;
        info << static_cast<long>(i) << ' ' << static_cast<long>(count);
        throw zkExceptionRuntime_v3(zkErrorConstants::kIndexOutOfRange, __LINE__,
                                    "getOutlinePath", __FILE__, info.getString());
    }
    return mOutlinePaths[i];
}

void zkStrokeOutline_v3::calculateBounds() const
{
    if (mDoRecalcOutlines)
        calculateOutlinePaths();
    mBounds.reset();
    for (zkPath2D const& path : mOutlinePaths)
        mBounds.merge(path.getBounds());
    // Must come after calculateOutlinePaths, which raises this flag.
    mDoRecalcBounds = false;
}

zkRect2D const& zkStrokeOutline_v3::getOutlineBounds() const
{
    if (mDoRecalcBounds || mDoRecalcOutlines)
        calculateBounds();
    return mBounds;
}

// Writes the state as it stands and calculates nothing, so an object not yet queried shows no
// outlines and raised flags. The nested path, bounds and outlines get one level less, and at zero
// levels the result is an empty string.
zkString_v3 zkStrokeOutline_v3::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    // Points go out as x, y, x, y, so two points give four numbers.
    auto flatten = [](std::vector<zkPoint2D> const& points) {
        std::vector<double> values;
        for (zkPoint2D const& p : points) {
            values.push_back(p.x);
            values.push_back(p.y);
        }
        return values;
    };
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mPath.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "tReal", "mOutdent", mOutdent);
        writer.addVariable(out, "tSInt", "mLineCapStart", mLineCapStart);
        writer.addVariable(out, "tSInt", "mLineCapEnd", mLineCapEnd);
        writer.addVariable(out, "tSInt", "mLineJoin", mLineJoin);
        writer.addVariable(out, "tReal", "mMiterLimit", mMiterLimit);
        writer.addVariable(out, "std::vector<zkPoint2D>", "mOutlinePoints1",
                           flatten(mOutlinePoints1));
        writer.addVariable(out, "std::vector<tSInt>", "mOutlineVerbs1", mOutlineVerbs1);
        writer.addVariable(out, "std::vector<zkPoint2D>", "mOutlinePoints2",
                           flatten(mOutlinePoints2));
        writer.addVariable(out, "std::vector<tSInt>", "mOutlineVerbs2", mOutlineVerbs2);
        writer.addVariable(out, "tBool", "mDoRecalcBounds", mDoRecalcBounds);
        out << mBounds.serialize(target, what, levels - 1, indent + 1, subPath);
        writer.addVariable(out, "tBool", "mDoRecalcOutlines", mDoRecalcOutlines);
        for (zkPath2D const& outline : mOutlinePaths)
            out << outline.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
