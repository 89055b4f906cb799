/*
 * Evaluates, measures, splits, clips and flattens quadratic Bezier segments, and approximates a
 * cubic chain by a quadratic one. The free functions do the arithmetic on three consecutive points
 * and check nothing, so the methods validate the offset before they pass a pointer into mPoints.
 * Flattening, length and cubic conversion share one scheme: test a piece, halve it while it misses
 * its tolerance, and stop at kMaxSubdivisionDepth. A joint between two segments is stored once, so
 * the conversion appends its pieces in curve order without their start points. set and the
 * conversion call markCaches once mPoints has changed.
 */
#include "zkBezierQuadratic2D.h"

#include <cmath>
#include <new>

#include "zkBezierChain2D.h"
#include "zkBezierCubic2D.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkMath.h"

namespace zkGRAPH {

namespace {

zkString_v3 const kPointsSizeKey("mPoints.size()");

zkPoint2D quadraticPointAt(zkPoint2D const* p, double t)
{
    double const u = 1.0 - t;
    double const a = u * u;
    double const b = 2.0 * t * u;
    double const c = t * t;
    double x = a * p[0].x + b * p[1].x;
    double y = a * p[0].y + b * p[1].y;
    x = x + c * p[2].x;
    y = y + c * p[2].y;
    return zkPoint2D(x, y);
}

// First derivative at t, not normalised: both clip methods need its true length. The three weights
// add up to 0, so moving the whole segment leaves the result unchanged.
zkPoint2D quadraticTangentAt(zkPoint2D const* p, double t)
{
    double const a = -2.0 * (1.0 - t);
    double const b = 2.0 - 4.0 * t;
    double const c = 2.0 * t;
    double x = a * p[0].x + b * p[1].x;
    double y = a * p[0].y + b * p[1].y;
    x = x + c * p[2].x;
    y = y + c * p[2].y;
    return zkPoint2D(x, y);
}

// Left piece (0 .. 1 - t) and right piece (1 - t .. 1) of the segment p[0..2].
void splitQuadratic(zkPoint2D const* p, double t, zkPoint2D* left, zkPoint2D* right)
{
    // t is the weight of the earlier point, so the cut lies at 1 - t. With x values 0, 4, 8 and t
    // = 0.25: b = 3, c1 = 7 and m = 6, which is the curve at 0.75.
    double const u = 1.0 - t;
    zkPoint2D const c1 = t * p[1] + u * p[2];
    zkPoint2D const b = t * p[0] + u * p[1];
    zkPoint2D const m = t * b + u * c1;
    if (left != nullptr) {
        left[0] = p[0];
        left[1] = b;
        left[2] = m;
    }
    if (right != nullptr) {
        right[0] = m;
        right[1] = c1;
        right[2] = p[2];
    }
}

// The arc is never shorter than its chord nor longer than its control polygon, so their difference
// bounds the error. For (0,0), (1,1), (2,0) the chord is 2 and the polygon 2.83; they differ by
// less than 1, and the result is (4 + 2.83) / 3 = 2.28 without halving.
double quadraticLength(zkPoint2D const* p, unsigned long depth)
{
    double const chord = p[0].distance(p[2]);
    double const polygon = p[0].distance(p[1]) + p[1].distance(p[2]);
    if (std::fabs(chord - polygon) > zkBezierQuadratic2D::kArcLengthTolerance
        && depth < zkBezierQuadratic2D::kMaxSubdivisionDepth) {
        zkPoint2D left[3];
        zkPoint2D right[3];
        splitQuadratic(p, 0.5, left, right);
        return quadraticLength(left, depth + 1) + quadraticLength(right, depth + 1);
    }
    return (2.0 * chord + polygon) / 3.0;
}

// Builds the piece from 0 to t as a segment of its own: its control point lies at t on the line
// from p[0] to p[1], its end on the curve.
double quadraticLengthUpTo(zkPoint2D const* p, double t)
{
    zkPoint2D const piece[3] = {p[0], p[0] + t * (p[1] - p[0]), quadraticPointAt(p, t)};
    return quadraticLength(piece, 0);
}

zkBezierSegmentKind const kQuadraticSegment = {2, quadraticLength, quadraticLengthUpTo,
                                                zkBezierQuadratic2D::kMaxArcWalkSteps};

} // namespace

zkBezierQuadratic2D::zkBezierQuadratic2D() = default;

zkBezierQuadratic2D::zkBezierQuadratic2D(std::vector<zkPoint2D> const& points,
                                         unsigned long start, unsigned long count)
    : zkBezierQuadratic2D()
{
    set(points, start, count);
}

zkBezierQuadratic2D::zkBezierQuadratic2D(zkPoint2D const& start, zkPoint2D const& control,
                                         zkPoint2D const& end)
    : zkBezierQuadratic2D()
{
    set(start, control, end);
}

zkBezierQuadratic2D::zkBezierQuadratic2D(zkBezierQuadratic2D const& other) = default;

zkBezierQuadratic2D& zkBezierQuadratic2D::operator=(zkBezierQuadratic2D const& other) =
    default;

zkBezierQuadratic2D::~zkBezierQuadratic2D() = default;

zkBezierSegmentKind const& zkBezierQuadratic2D::segmentKind() { return kQuadraticSegment; }

// The braced list copies the three points before assign overwrites the vector, so the arguments
// may refer to points of this same chain.
void zkBezierQuadratic2D::set(zkPoint2D const& start, zkPoint2D const& control,
                              zkPoint2D const& end)
{
    mPoints.assign({start, control, end});
    markCaches();
}

// The reference points into mPoints and is valid only until the chain is next changed.
zkPoint2D const& zkBezierQuadratic2D::getPoint(unsigned long index) const
{
    zkBezierChain2D::checkIndex(mPoints, index, __LINE__, "getPoint", __FILE__);
    return mPoints[index];
}

zkPoint2D const& zkBezierQuadratic2D::getFirstPoint() const
{
    zkBezierChain2D::checkNotEmpty(mPoints, __LINE__, "getFirstPoint", __FILE__);
    return mPoints.front();
}

zkPoint2D const& zkBezierQuadratic2D::getLastPoint() const
{
    zkBezierChain2D::checkNotEmpty(mPoints, __LINE__, "getLastPoint", __FILE__);
    return mPoints.back();
}

// offset is a point index, not a segment number: segment k starts at 2 * k and needs three points
// from there.
void zkBezierQuadratic2D::checkSegment(unsigned long offset, unsigned long line,
                                       char const* function) const
{
    zkBezierChain2D::checkSegment(mPoints, 3, offset, "indexOffset", line, function, __FILE__);
}

zkPoint2D zkBezierQuadratic2D::getArcPoint(double t, unsigned long offset) const
{
    checkSegment(offset, __LINE__, "getArcPoint");
    return quadraticPointAt(&mPoints[offset], t);
}

zkPoint2D zkBezierQuadratic2D::getArcTangent(double t, unsigned long offset) const
{
    checkSegment(offset, __LINE__, "getArcTangent");
    return quadraticTangentAt(&mPoints[offset], t);
}

// Has no check of its own; getArcPoint validates the offset at each evaluation of the curve.
double zkBezierQuadratic2D::getArcParameter(zkPoint2D const& p, unsigned long offset) const
{
    return zkBezierChain2D::nearestParameter(
        p, [this, offset](double t) { return getArcPoint(t, offset); });
}

// The piece is computed into a local array before out is written, so out may be this chain itself.
// As in splitQuadratic, t counts back from the end: 0.25 yields the piece from 0 to 0.75.
void zkBezierQuadratic2D::subdivideLeft(zkBezierQuadratic2D& out, double t,
                                        unsigned long offset) const
{
    checkSegment(offset, __LINE__, "subdivideLeft");
    zkPoint2D left[3];
    splitQuadratic(&mPoints[offset], t, left, nullptr);
    out.set(left[0], left[1], left[2]);
}

void zkBezierQuadratic2D::subdivideRight(zkBezierQuadratic2D& out, double t,
                                         unsigned long offset) const
{
    checkSegment(offset, __LINE__, "subdivideRight");
    zkPoint2D right[3];
    splitQuadratic(&mPoints[offset], t, nullptr, right);
    out.set(right[0], right[1], right[2]);
}

// The control point follows from the derivative: a quadratic piece leaves its start with twice the
// vector to its control point, which must equal (t2 - t1) times the tangent at t1. For (0,0),
// (2,4), (4,0) clipped from 0 to 0.5 the tangent is (4,8), the control point (1,2) and the end
// (2,2). With t1 greater than t2 the same piece runs backwards.
zkBezierQuadratic2D zkBezierQuadratic2D::clip(double t1, double t2, unsigned long offset) const
{
    checkSegment(offset, __LINE__, "clip");
    zkPoint2D const a = getArcPoint(t1, offset);
    zkPoint2D const b = getArcPoint(t2, offset);
    zkPoint2D const tangent = getArcTangent(t1, offset);
    return zkBezierQuadratic2D(a, a + ((t2 - t1) * 0.5) * tangent, b);
}

// The result starts and ends exactly at p1 and p2, even if they lie beside the curve; only the
// parameters come from the search. A point equal to the segment's own end skips the search and
// keeps 0 or 1.
zkBezierQuadratic2D zkBezierQuadratic2D::clip(zkPoint2D const& p1, zkPoint2D const& p2,
                                              unsigned long offset) const
{
    checkSegment(offset, __LINE__, "clip");
    zkPoint2D const* p = &mPoints[offset];
    double t1 = 0.0;
    double t2 = 1.0;
    zkPoint2D tangent = 2.0 * (p[1] - p[0]);
    if (p1 != p[0]) {
        t1 = getArcParameter(p1, offset);
        tangent = getArcTangent(t1, offset);
    }
    if (p2 != p[2])
        t2 = getArcParameter(p2, offset);
    return zkBezierQuadratic2D(p1, p1 + ((t2 - t1) * 0.5) * tangent, p2);
}

void zkBezierQuadratic2D::convertToPolygon1(std::vector<zkPoint2D>& out, zkPoint2D const* p,
                                            unsigned long depth) const
{
    // For a quadratic, the distance between the chord's midpoint and the curve's midpoint shrinks
    // to a quarter with each halving, so few levels are needed at ordinary sizes.
    zkPoint2D const chordMid((p[0].x + p[2].x) * 0.5, (p[0].y + p[2].y) * 0.5);
    double const diff = chordMid.errorDiff(quadraticPointAt(p, 0.5));
    // Written as a negated comparison so that a NaN difference counts as flat and ends the
    // recursion.
    if (!(diff > kPolygonMidPointTolerance) || depth >= kMaxSubdivisionDepth) {
        // Both ends are stored, so neighbouring pieces repeat their common point until mergeJoints
        // has processed the list.
        out.push_back(p[0]);
        out.push_back(p[2]);
        return;
    }
    zkPoint2D left[3];
    zkPoint2D right[3];
    splitQuadratic(p, 0.5, left, right);
    convertToPolygon1(out, left, depth + 1);
    convertToPolygon1(out, right, depth + 1);
}

void zkBezierQuadratic2D::convertToPolygon(std::vector<zkPoint2D>& out) const
{
    unsigned long const n = getNumOfBezierSegments();
    if (n == 0)
        return;
    // Pieces are gathered apart from out, so running out of memory while halving leaves out as it
    // was.
    std::vector<zkPoint2D> pieces;
    for (unsigned long k = 0; k < n; ++k) {
        try {
            convertToPolygon1(pieces, &mPoints[2 * k], 0);
        } catch (std::bad_alloc const&) {
            zkDictionary details;
            details.addProperty(kPointsSizeKey, static_cast<unsigned long>(mPoints.size()));
            details.addProperty(zkString_v3("offset"), 2 * k);
            throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "convertToPolygon1",
                              __FILE__, details);
        }
    }
    zkBezierChain2D::mergeJoints(pieces, out);
}

void zkBezierQuadratic2D::convertCubicBezier(zkBezierCubic2D const& cubic)
{
    mPoints.clear();
    // Needed here as well as at the end: an empty cubic returns early with the points already
    // cleared, and approxCubicBezier appends without marking.
    markCaches();
    unsigned long const n = cubic.getNumOfBezierSegments();
    if (n == 0)
        return;
    std::vector<zkPoint2D> const& c = cubic.getPoints();
    mPoints.push_back(c[0]);
    for (unsigned long k = 0; k < n; ++k)
        approxCubicBezier(zkBezierCubic2D(c[3 * k], c[3 * k + 1], c[3 * k + 2], c[3 * k + 3]), 0);
    markCaches();
}

// Appends one control point and one end point per quadratic piece of a cubic segment.
// Where the end tangents meet in front of the curve their intersection is the control
// point; otherwise the segment is halved, up to a depth where the piece is accepted with
// the control point that matches the cubic's midpoint.
void zkBezierQuadratic2D::approxCubicBezier(zkBezierCubic2D const& cubic, unsigned long depth)
{
    std::vector<zkPoint2D> const& q = cubic.getPoints();
    // Solves for the control point whose quadratic passes through the cubic's midpoint. With y
    // values 0, 3, 3, 0 it is 18 / 4 = 4.5, and both curves have y = 2.25 at 0.5.
    zkPoint2D const midControl = (3.0 * (q[1] + q[2]) - q[0] - q[3]) / 4.0;
    bool haveCandidate = true;
    zkPoint2D control;
    // If an end coincides with its control point, the tangent there points to the other control
    // point, so that point is where the end tangents meet.
    if (q[0] == q[1]) {
        control = q[2];
    } else if (q[2] == q[3]) {
        control = q[1];
    } else if ((q[2] - q[1]).scalarProd(q[0] - q[1]) < 0.0
               && (q[1] - q[2]).scalarProd(q[3] - q[2]) < 0.0) {
        // Twice-signed-area form of the line intersection. For (0,0), (1,2), (3,2), (4,0): den =
        // -4, a = 0, b = -8, so control = -8 * (1,-2) / -4 plus nothing from a.
        double const den = (q[0].y - q[1].y) * (q[3].x - q[2].x)
                           - (q[0].x - q[1].x) * (q[3].y - q[2].y);
        if (std::fabs(den) < zkMath::kEpsilon) {
            // Parallel end tangents have no intersection.
            control = midControl;
        } else {
            // For (0,0), (1,2), (3,2), (4,0): den = -4, a = 0 and b = -8, so control = -8 * (1,2)
            // / -4 = (2,4).
            double const a = q[1].x * q[0].y - q[0].x * q[1].y;
            double const b = q[2].x * q[3].y - q[3].x * q[2].y;
            control = (a * (q[3] - q[2]) + b * (q[1] - q[0])) / den;
        }
    } else {
        haveCandidate = false;
    }
    if (haveCandidate) {
        zkPoint2D const curveMid = cubic.getArcPoint(0.5, 0);
        zkPoint2D const candidate[3] = {q[0], control, q[3]};
        zkPoint2D const quadMid = quadraticPointAt(candidate, 0.5);
        if (!(curveMid.errorDiff(quadMid) > kMidPointTolerance)) {
            mPoints.push_back(control);
            mPoints.push_back(q[3]);
            return;
        }
    }
    // Comes after the candidate test, so a fitting intersection is still preferred at the last
    // level.
    if (depth >= kMaxSubdivisionDepth) {
        mPoints.push_back(midControl);
        mPoints.push_back(q[3]);
        return;
    }
    subdivideCubic(cubic, depth);
}

// Left goes before right because each call appends to the end of mPoints. half can be reused,
// since the first call has finished with it before it is overwritten.
void zkBezierQuadratic2D::subdivideCubic(zkBezierCubic2D const& cubic, unsigned long depth)
{
    zkBezierCubic2D half;
    cubic.subdivideLeft(half, 0.5, 0);
    approxCubicBezier(half, depth + 1);
    cubic.subdivideRight(half, 0.5, 0);
    approxCubicBezier(half, depth + 1);
}

bool zkBezierQuadratic2D::operator==(zkBezierQuadratic2D const& other) const
{
    return mPoints == other.mPoints;
}

zkString_v3 zkBezierQuadratic2D::serialize(long target, long what, long levels, long indent,
                                           zkString_v3 const& path) const
{
    return zkBezierChain2D::serialize(getFields(), target, what, levels, indent, path, __FILE__);
}

} // namespace zkGRAPH
