/*
 * Builds, measures and cuts chains of cubic Bezier segments held in one point list, where segment
 * k starts at index 3k and ends on the point that starts the next. The helpers at the top work on
 * four bare points; the members check an offset first and then hand them a pointer into the list.
 * Two of these helpers also go into kSegment, through which the shared base walks the chain by arc
 * length. The builders for arcs, ovals, quadratics and smoothed polygons rewrite the list, and
 * every such change has to be paired with markCaches, or the base goes on answering with bounds
 * and lengths of the old points.
 */
#include "zkBezierCubic2D.h"

#include <cmath>

#include "zkArc2D.h"
#include "zkBezierChain2D.h"
#include "zkBezierQuadratic2D.h"
#include "zkMath.h"
#include "zkTransform2D.h"

namespace zkGRAPH {

namespace {

// One de Casteljau step of the split at s = 1 - t: X becomes u X + t Y, Y the point before.
zkPoint2D blend(zkPoint2D const& x, zkPoint2D const& y, double u, double t)
{
    return zkPoint2D(u * x.x + t * y.x, u * x.y + t * y.y);
}

// Left piece (0 .. 1 - t) and right piece (1 - t .. 1) of the segment p[0..3].
void splitSegment(zkPoint2D const* p, double t, zkPoint2D* left, zkPoint2D* right)
{
    // The parameter counts back from the end of the segment: with t = 0.25, p01 is 0.75 p[1] +
    // 0.25 p[0], so the cut lies at 0.75 of the usual direction.
    double const u = 1.0 - t;
    zkPoint2D const p01 = blend(p[1], p[0], u, t);
    zkPoint2D const p12 = blend(p[2], p[1], u, t);
    zkPoint2D const p23 = blend(p[3], p[2], u, t);
    zkPoint2D const p012 = blend(p12, p01, u, t);
    zkPoint2D const p123 = blend(p23, p12, u, t);
    zkPoint2D const mid = blend(p123, p012, u, t);
    // Either output may be null when the caller wants only one half; both halves get the same mid,
    // so they join without a gap.
    if (left != nullptr) {
        left[0] = p[0];
        left[1] = p01;
        left[2] = p012;
        left[3] = mid;
    }
    if (right != nullptr) {
        right[0] = mid;
        right[1] = p123;
        right[2] = p23;
        right[3] = p[3];
    }
}

// Sums the Bernstein weights, which at t = 0.5 are 1/8, 3/8, 3/8 and 1/8. At t = 0 and t = 1 only
// an end point keeps a weight. t is not clamped, so values outside 0 .. 1 extend the curve.
zkPoint2D pointAt(zkPoint2D const* p, double t)
{
    double const u = 1.0 - t;
    double const a = u * u * u;
    double const b = 3.0 * t * u * u;
    double const c = 3.0 * t * t * u;
    double const d = t * t * t;
    double x = a * p[0].x + b * p[1].x;
    double y = a * p[0].y + b * p[1].y;
    x = x + c * p[2].x;
    y = y + c * p[2].y;
    x = x + d * p[3].x;
    y = y + d * p[3].y;
    return zkPoint2D(x, y);
}

// First derivative of pointAt, not scaled to unit length. The clip functions and lengthUpTo rely
// on that length, as a third of it times the parameter span is the control arm of a piece. The
// weights add up to 0; at t = 0 they are -3, 3, 0, 0, giving 3 (p[1] - p[0]).
zkPoint2D tangentAt(zkPoint2D const* p, double t)
{
    double const u = 1.0 - t;
    double const a = -3.0 * u * u;
    double const b = 9.0 * t * t - 12.0 * t + 3.0;
    double const c = 6.0 * t - 9.0 * t * t;
    double const d = 3.0 * t * t;
    double x = a * p[0].x + b * p[1].x;
    double y = a * p[0].y + b * p[1].y;
    x = x + c * p[2].x;
    y = y + c * p[2].y;
    x = x + d * p[3].x;
    y = y + d * p[3].y;
    return zkPoint2D(x, y);
}

// The curve is never shorter than its chord nor longer than its control polygon, so once the two
// nearly agree their mean is a good estimate: 3.0 and 3.2 would give 3.1. Otherwise it halves the
// segment and adds both parts. The tolerance applies to each piece, not to the sum, and the depth
// limit bounds the recursion.
double segmentLength(zkPoint2D const* p, unsigned long depth)
{
    double const chord = p[0].distance(p[3]);
    double const polygon = p[0].distance(p[1]) + p[1].distance(p[2]) + p[2].distance(p[3]);
    if (std::fabs(chord - polygon) > zkBezierCubic2D::kArcLengthTolerance
        && depth < zkBezierCubic2D::kMaxSubdivisionDepth) {
        zkPoint2D left[4];
        zkPoint2D right[4];
        splitSegment(p, 0.5, left, right);
        return segmentLength(left, depth + 1) + segmentLength(right, depth + 1);
    }
    return (chord + polygon) / 2.0;
}

// The piece of the segment from parameter 0 to t, for the arc walk.
double lengthUpTo(zkPoint2D const* p, double t)
{
    // Rebuilds the part from 0 to t as a cubic of its own: the first arm shrinks by t, the last is
    // a third of the end tangent times t. At t = 0 all four points fall on p[0] and the length is
    // 0.
    zkPoint2D const end = pointAt(p, t);
    zkPoint2D const tangent = tangentAt(p, t);
    zkPoint2D const piece[4] = {p[0], p[0] + t * (p[1] - p[0]), end - (t / 3.0) * tangent, end};
    return segmentLength(piece, 0);
}

// The step is 3 although a segment has four points, because the joint is shared: two segments take
// 7 points and start at 0 and 3.
zkBezierSegmentKind const kSegment = {3, segmentLength, lengthUpTo,
                                       zkBezierCubic2D::kMaxArcWalkSteps};

// Weights of the periodic cubic spline, rounded; row p - 3 belongs to period p, the last
// row to every period from 15 on. The p = 6 weight is kept as the charts have always drawn it.
double const kSmoothingWeights[13][7] = {
    {0.3333, 0, 0, 0, 0, 0, 0},
    {0.25, 0, 0, 0, 0, 0, 0},
    {0.2727, -0.0909, 0, 0, 0, 0, 0},
    {0.2677, -0.0667, 0, 0, 0, 0, 0},
    {0.2683, -0.0732, 0.0244, 0, 0, 0, 0},
    {0.2679, -0.0714, 0.0179, 0, 0, 0, 0},
    {0.2680, -0.0719, 0.0196, -0.0065, 0, 0, 0},
    {0.2679, -0.0718, 0.0191, -0.0048, 0, 0, 0},
    {0.2680, -0.0718, 0.0193, -0.0053, 0.0018, 0, 0},
    {0.2679, -0.0718, 0.0192, -0.0051, 0.0013, 0, 0},
    {0.2679, -0.0718, 0.0192, -0.0052, 0.0014, -0.0005, 0},
    {0.2679, -0.0718, 0.0192, -0.0052, 0.0014, -0.0003, 0},
    {0.2679, -0.0718, 0.0192, -0.0052, 0.0014, -0.0004, 0.0001},
};

// Needs p >= 3, since the unsigned subtraction would wrap below that; both smoothing functions
// return early on fewer than three points to keep to it.
double const* weightsOfPeriod(unsigned long p)
{
    return kSmoothingWeights[(p >= 15 ? 15 : p) - 3];
}

// Number of neighbours on each side that carry a weight for the period p.
unsigned long weightCount(unsigned long p)
{
    // For an even period the point half way round is the same seen from either side, so its
    // difference is zero and it needs no weight: p = 6 gives 2, p = 5 also gives 2.
    return p >= 15 ? 7 : (p - 1) / 2;
}

// Share of the radius between a corner of the bounding box and the control point next to it; the
// control point is thus about 0.5523 of the radius away from the point on the curve.
double const kOvalFactor = 0.44771525017;

} // namespace

zkBezierCubic2D::zkBezierCubic2D() = default;

zkBezierCubic2D::zkBezierCubic2D(std::vector<zkPoint2D> const& points, unsigned long start,
                                 unsigned long count)
    : zkBezierCubic2D()
{
    set(points, start, count);
}

zkBezierCubic2D::zkBezierCubic2D(zkPoint2D const& p0, zkPoint2D const& c1,
                                 zkPoint2D const& c2, zkPoint2D const& p3)
    : zkBezierCubic2D()
{
    set(p0, c1, c2, p3);
}

zkBezierCubic2D::zkBezierCubic2D(zkBezierCubic2D const& other) = default;

zkBezierCubic2D& zkBezierCubic2D::operator=(zkBezierCubic2D const& other) = default;

zkBezierCubic2D::~zkBezierCubic2D() = default;

zkBezierSegmentKind const& zkBezierCubic2D::segmentKind() { return kSegment; }

void zkBezierCubic2D::set(zkPoint2D const& p0, zkPoint2D const& c1, zkPoint2D const& c2,
                          zkPoint2D const& p3)
{
    // The braces copy the four points before the list is overwritten, so the arguments may refer
    // to points of this very chain.
    mPoints.assign({p0, c1, c2, p3});
    markCaches();
}

zkPoint2D const& zkBezierCubic2D::getPoint(unsigned long index) const
{
    // The vector's own index operator does not test its range, so this check has to come first.
    // The returned reference lasts only until the point list is changed.
    zkBezierChain2D::checkIndex(mPoints, index, __LINE__, "getPoint", __FILE__);
    return mPoints[index];
}

zkPoint2D const& zkBezierCubic2D::getFirstPoint() const
{
    zkBezierChain2D::checkNotEmpty(mPoints, __LINE__, "getFirstPoint", __FILE__);
    return mPoints.front();
}

zkPoint2D const& zkBezierCubic2D::getLastPoint() const
{
    zkBezierChain2D::checkNotEmpty(mPoints, __LINE__, "getLastPoint", __FILE__);
    return mPoints.back();
}

// indexOffset is an index into the points, not a segment number: the second segment is at 3. The
// caller's line and function are passed through so that a fault names the public method rather
// than this helper.
void zkBezierCubic2D::checkSegment(unsigned long indexOffset, unsigned long line,
                                   char const* function) const
{
    zkBezierChain2D::checkSegment(mPoints, 4, indexOffset, "indexOffset", line, function,
                                  __FILE__);
}

zkPoint2D zkBezierCubic2D::getArcPoint(double t, unsigned long indexOffset) const
{
    checkSegment(indexOffset, __LINE__, "getArcPoint");
    return pointAt(&mPoints[indexOffset], t);
}

zkPoint2D zkBezierCubic2D::getArcTangent(double t, unsigned long indexOffset) const
{
    checkSegment(indexOffset, __LINE__, "getArcTangent");
    return tangentAt(&mPoints[indexOffset], t);
}

// Samples the segment in steps of 0.01, so the answer is a grid value and not an exact root. The
// scan ends at 0.99 and never answers 1, which is why clip treats the last point separately.
double zkBezierCubic2D::getArcParameter(zkPoint2D const& p, unsigned long indexOffset) const
{
    return zkBezierChain2D::nearestParameter(
        p, [this, indexOffset](double t) { return getArcPoint(t, indexOffset); });
}

// Keeps the part from 0 to 1 - t, so t = 0.25 leaves the first three quarters. The result is built
// in a local array before out is set, which lets out be this chain itself.
void zkBezierCubic2D::subdivideLeft(zkBezierCubic2D& out, double t,
                                    unsigned long indexOffset) const
{
    checkSegment(indexOffset, __LINE__, "subdivideLeft");
    zkPoint2D left[4];
    splitSegment(&mPoints[indexOffset], t, left, nullptr);
    out.set(left[0], left[1], left[2], left[3]);
}

// Keeps the part from 1 - t to 1, so t = 0.25 leaves the last quarter. Called with the same t, it
// starts exactly where subdivideLeft ends.
void zkBezierCubic2D::subdivideRight(zkBezierCubic2D& out, double t,
                                     unsigned long indexOffset) const
{
    checkSegment(indexOffset, __LINE__, "subdivideRight");
    zkPoint2D right[4];
    splitSegment(&mPoints[indexOffset], t, nullptr, right);
    out.set(right[0], right[1], right[2], right[3]);
}

// Appends the ends of every flat enough piece; joints arrive twice and are merged by
// the caller.
void zkBezierCubic2D::convertToPolygon1(std::vector<zkPoint2D>& out, zkPoint2D const* p,
                                        unsigned long depth) const
{
    // Flatness is judged by how far the curve at 0.5 lies from the middle of the chord.
    zkPoint2D const chordMid((p[0].x + p[3].x) * 0.5, (p[0].y + p[3].y) * 0.5);
    double const diff = chordMid.errorDiff(pointAt(p, 0.5));
    // Written as a negated comparison so that a NaN difference also ends the recursion instead of
    // splitting down to the depth limit.
    if (!(diff > kPolygonMidPointTolerance) || depth >= kMaxSubdivisionDepth) {
        out.push_back(p[0]);
        out.push_back(p[3]);
        return;
    }
    zkPoint2D left[4];
    zkPoint2D right[4];
    splitSegment(p, 0.5, left, right);
    // The left half goes first to keep the points in curve order; one split yields start, mid,
    // mid, end.
    convertToPolygon1(out, left, depth + 1);
    convertToPolygon1(out, right, depth + 1);
}

void zkBezierCubic2D::convertToPolygon(std::vector<zkPoint2D>& out) const
{
    // The count is a whole-number division, (size - 1) / 3, so a list of one or two points has no
    // segment and out is left untouched. It also guarantees that index 3k + 3 exists for each k in
    // the loop.
    unsigned long const n = getNumOfBezierSegments();
    if (n == 0)
        return;
    std::vector<zkPoint2D> pieces;
    for (unsigned long k = 0; k < n; ++k)
        convertToPolygon1(pieces, &mPoints[3 * k], 0);
    zkBezierChain2D::mergeJoints(pieces, out);
}

bool zkBezierCubic2D::operator==(zkBezierCubic2D const& other) const
{
    // The cached values are left out because they follow from the points and may be stale on one
    // side only.
    return mPoints == other.mPoints;
}

void zkBezierCubic2D::convertQuadraticBezier(zkBezierQuadratic2D const& quadratic)
{
    // Clearing comes before the empty test, so an empty quadratic chain leaves this one empty too.
    mPoints.clear();
    markCaches();
    unsigned long const m = quadratic.getNumOfBezierSegments();
    if (m == 0)
        return;
    std::vector<zkPoint2D> const& q = quadratic.getPoints();
    double const twoThirds = 2.0 / 3.0;
    double const oneThird = 1.0 / 3.0;
    mPoints.reserve(3 * m + 1);
    mPoints.push_back(q[0]);
    for (unsigned long k = 0; k < m; ++k) {
        zkPoint2D const& q0 = q[2 * k];
        zkPoint2D const& q1 = q[2 * k + 1];
        zkPoint2D const& q2 = q[2 * k + 2];
        // Raises the degree without changing the shape. c2 works out as 2/3 q1 + 1/3 q2: for the
        // coordinates 0, 3, 9, c1 is 2 and c2 is 2 + 3 = 5. Quadratic segments advance by 2 points
        // and cubic ones by 3, hence the differing indices.
        zkPoint2D const c1 = q0 + twoThirds * (q1 - q0);
        zkPoint2D const c2 = c1 + oneThird * (q2 - q0);
        mPoints.push_back(c1);
        mPoints.push_back(c2);
        mPoints.push_back(q2);
    }
}

zkString_v3 zkBezierCubic2D::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    // getFields hands over the caches and their flags as they stand; nothing is recalculated for
    // the dump.
    return zkBezierChain2D::serialize(getFields(), target, what, levels, indent, path, __FILE__);
}

// ---- Arcs, ovals and round rectangles ----

unsigned long zkBezierCubic2D::calculateNumOfArcSegments(double width, double height,
                                                         double arcAngle) const
{
    if (!zkArc2D::isValidArc(width, height, arcAngle))
        return 0;
    // r is the sweep's length on the larger radius. The count only doubles when r grows tenfold: r
    // = 10 gives 4 and r = 100 gives 8, while r = 50 gives 6.49, rounded up to 7. The clamp keeps
    // at least 2 and at most 100 segments.
    double const r = (width > height ? width : height) * 0.5 * std::fabs(arcAngle);
    double const n = zkMath::clamp(std::ceil(std::pow(2.0, std::log10(r) + 1.0)), 2.0, 100.0);
    return static_cast<unsigned long>(n);
}

void zkBezierCubic2D::convertArcSegment(double left, double top, double width, double height,
                                        double startAngle, double arcAngle,
                                        unsigned long startIndex)
{
    // Overwrites four points that must already exist; the callers size the list first.
    zkBezierChain2D::checkSegment(mPoints, 4, startIndex, "startIndex", __LINE__,
                                  "convertArcSegment", __FILE__);
    double const rx = width * 0.5;
    double const ry = height * 0.5;
    double const cx = left + rx;
    double const cy = top + ry;
    double const s = std::sin(-arcAngle / 2.0);
    markCaches();
    // Angles are in radians. Start angle 0 is the point straight above the centre, at cy - ry, and
    // growing angles move towards larger x. In this case all four points land on the start point.
    if (std::fabs(s) < zkMath::kEpsilon) {
        // No sweep (or a whole turn): the construction below would divide by sin 0.
        zkPoint2D const e(cx + rx * std::sin(startAngle), cy - ry * std::cos(startAngle));
        for (unsigned long i = 0; i < 4; ++i)
            mPoints[startIndex + i] = e;
        return;
    }
    // Direction of the middle of the sweep. The segment is first built symmetric about the x axis
    // and then turned by m, so one formula serves every start angle.
    double const m = zkMath::mod(startAngle + zkMath::kPi150 + arcAngle, zkMath::kPi200)
                     - arcAngle / 2.0;
    double const c = std::cos(-arcAngle / 2.0);
    // k is chosen so that the curve's middle touches the unit circle: its x is c + 3/4 k = 1. The
    // bend puts the control points on the tangents at the ends. For a quarter turn c = 0.7071, s =
    // -0.7071, k = 0.3905 and bend = -0.3166.
    double const k = (1.0 - c) * 4.0 / 3.0;
    double const bend = s - c * k / s;
    double const unit[4][2] = {{c, s}, {c + k, bend}, {c + k, -bend}, {c, -s}};
    double const cosM = std::cos(m);
    double const sinM = std::sin(m);
    // Turning comes before scaling by rx and ry; the other order would tilt the ellipse instead of
    // moving along it.
    for (unsigned long i = 0; i < 4; ++i) {
        double const lx = unit[i][0];
        double const ly = unit[i][1];
        mPoints[startIndex + i] = zkPoint2D(cx + rx * (lx * cosM - ly * sinM),
                                            cy + ry * (lx * sinM + ly * cosM));
    }
}

void zkBezierCubic2D::rotatePoints(double rotation, double cx, double cy)
{
    // The negated test also skips a NaN rotation. This helper does not mark the caches itself;
    // both callers have done so before calling it.
    if (!(std::fabs(rotation) > zkMath::relEpsilon(rotation)))
        return;
    zkTransform2D t;
    t.setToRotation(rotation, cx, cy);
    t.transform(mPoints, 0, mPoints.size());
}

void zkBezierCubic2D::convertArc(double left, double top, double width, double height,
                                 double startAngle, double arcAngle, double rotation)
{
    mPoints.clear();
    markCaches();
    // An invalid arc gives 0 segments and leaves the chain empty, since the old points are already
    // gone.
    unsigned long const n = calculateNumOfArcSegments(width, height, arcAngle);
    if (n == 0)
        return;
    // The full size is needed before the loop because convertArcSegment only writes into existing
    // points. With n = 4 there are 13 points and the segments start at 0, 3, 6 and 9; each inner
    // joint is written twice, as the end of one segment and the start of the next.
    mPoints.assign(3 * n + 1, zkPoint2D());
    double const step = arcAngle / static_cast<double>(n);
    for (unsigned long i = 0; i < n; ++i)
        convertArcSegment(left, top, width, height, startAngle + static_cast<double>(i) * step,
                          step, 3 * i);
    // Rotates once after all segments are in place, about the centre of the unrotated box; doing
    // it per segment would turn the shared joints twice.
    rotatePoints(rotation, left + width * 0.5, top + height * 0.5);
}

void zkBezierCubic2D::convertArc(zkRect2D const& rect, double startAngle, double arcAngle,
                                 double rotation)
{
    convertArc(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight(), startAngle,
               arcAngle, rotation);
}

void zkBezierCubic2D::convertArcToOneCubic(double left, double top, double width,
                                           double height, double startAngle, double arcAngle,
                                           double rotation)
{
    // Always leaves one segment of four points, however large the sweep, and does not ask
    // isValidArc as the other conversion does.
    mPoints.assign(4, zkPoint2D());
    markCaches();
    convertArcSegment(left, top, width, height, startAngle, arcAngle, 0);
    rotatePoints(rotation, left + width * 0.5, top + height * 0.5);
}

void zkBezierCubic2D::convertArcToOneCubic(zkRect2D const& rect, double startAngle,
                                           double arcAngle, double rotation)
{
    convertArcToOneCubic(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight(),
                         startAngle, arcAngle, rotation);
}

bool zkBezierCubic2D::isTooSmall(double width, double height) const
{
    return zkMath::isEqual001(width) || zkMath::isEqual001(height);
}

void zkBezierCubic2D::convertOval(double left, double top, double width, double height)
{
    // Returns before anything is written, so the chain keeps its earlier points here, unlike
    // convertArc, which empties it.
    if (isTooSmall(width, height))
        return;
    double const q = kOvalFactor;
    double const rx = width * 0.5;
    double const ry = height * 0.5;
    double const cx = left + rx;
    double const cy = top + ry;
    double const right = left + width;
    double const bottom = top + height;
    // Four quarter segments in 13 points, from the middle of the right side over the top, left and
    // bottom back to the start. For a 100 by 100 box at 0, 0 the first control point is (100,
    // 22.39), which is 0.4477 times the radius 50.
    mPoints.assign({{right, cy}, {right, top + q * ry}, {right - q * rx, top}, {cx, top},
                    {left + q * rx, top}, {left, top + q * ry}, {left, cy},
                    {left, bottom - q * ry}, {left + q * rx, bottom}, {cx, bottom},
                    {right - q * rx, bottom}, {right, bottom - q * ry}, {right, cy}});
    markCaches();
}

void zkBezierCubic2D::convertOval(zkRect2D const& rect)
{
    convertOval(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight());
}

void zkBezierCubic2D::convertRoundRect(double left, double top, double width, double height,
                                       double cornerWidth, double cornerHeight)
{
    if (isTooSmall(width, height))
        return;
    double const q = kOvalFactor;
    // The corner size is a full diameter and is cut to the box, so opposite corners can meet but
    // not overlap: a corner width of 30 in a box 20 wide gives rx = 10.
    double const rx = (cornerWidth < width ? cornerWidth : width) * 0.5;
    double const ry = (cornerHeight < height ? cornerHeight : height) * 0.5;
    double const right = left + width;
    double const bottom = top + height;
    mPoints.assign({{right, top + ry}, {right, top + q * ry}, {right - q * rx, top},
                    {right - rx, top},
                    {left + rx, top}, {left + q * rx, top}, {left, top + q * ry},
                    {left, top + ry},
                    {left, bottom - ry}, {left, bottom - q * ry}, {left + q * rx, bottom},
                    {left + rx, bottom},
                    {right - rx, bottom}, {right - q * rx, bottom}, {right, bottom - q * ry},
                    {right, bottom - ry}});
    markCaches();
}

void zkBezierCubic2D::convertRoundRect(zkRect2D const& rect, double cornerWidth,
                                       double cornerHeight)
{
    convertRoundRect(rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight(),
                     cornerWidth, cornerHeight);
}

// ---- Smoothing ----

void zkBezierCubic2D::smoothPolygon(std::vector<zkPoint2D> const& points, bool closed,
                                    double factor)
{
    // points must not be this chain's own list, which is emptied here before points is read.
    mPoints.clear();
    markCaches();
    unsigned long n = points.size();
    if (n == 0)
        return;
    // A repeated first point means a closed polygon whatever the flag says, and it is not counted:
    // a, b, c, a gives n = 3. With only one or two points left they are stored as they are, which
    // makes no segment.
    if (points.front() == points.back()) {
        n -= 1;
        closed = true;
    }
    if (n == 1) {
        mPoints.push_back(points[0]);
    } else if (n == 2) {
        mPoints.push_back(points[0]);
        mPoints.push_back(points[1]);
    } else if (n > 2) {
        if (closed)
            smoothClosedPolygon(points, factor);
        else
            smoothOpenPolygon(points, factor);
    }
}

void zkBezierCubic2D::smoothClosedPolygon(std::vector<zkPoint2D> const& points, double factor)
{
    if (points.size() < 3)
        return;
    unsigned long n = points.size();
    // Tested again because smoothPolygon passes the whole list and not its reduced count. A
    // repeated point left in would count as a neighbour of zero distance and distort the weights.
    if (points.front() == points.back())
        n -= 1;
    if (n < 3)
        return;
    double const* c = weightsOfPeriod(n);
    unsigned long const count = weightCount(n);
    std::vector<zkPoint2D> e(n);
    // e[i] is the direction of the curve at point i, a weighted sum of differences between
    // neighbours at equal distance on both sides. For the square (0,0), (4,0), (4,4), (0,4) the
    // single weight 0.25 gives e[0] = 0.25 * (4, -4) = (1, -1).
    for (unsigned long i = 0; i < n; ++i) {
        zkPoint2D sum;
        for (unsigned long k = 1; k <= count; ++k) {
            zkPoint2D const& ahead = points[(i + k) % n];
            // Adding n first keeps the unsigned index from dropping below zero: n = 5, i = 1, k =
            // 2 gives 4.
            zkPoint2D const& behind = points[(i + n - (k % n)) % n];
            sum += c[k - 1] * (ahead - behind);
        }
        e[i] = sum;
    }
    mPoints.clear();
    mPoints.reserve(3 * n + 1);
    for (unsigned long i = 0; i < n; ++i) {
        unsigned long const next = (i + 1) % n;
        mPoints.push_back(points[i]);
        // The arms before and after a point use the same e with opposite signs, so the curve
        // passes through it without a kink. A factor of 0 puts the control points on the polygon's
        // corners and leaves straight sides.
        mPoints.push_back(points[i] + factor * e[i]);
        mPoints.push_back(points[next] - factor * e[next]);
    }
    // The first point is repeated as the end of the last segment, making 3n + 1 points.
    mPoints.push_back(points[0]);
    markCaches();
}

void zkBezierCubic2D::smoothOpenPolygon(std::vector<zkPoint2D> const& points, double factor)
{
    if (points.size() < 3)
        return;
    // Signed, because the neighbour index i - k goes negative near the start.
    long const last = static_cast<long>(points.size()) - 1;
    long const span = last < 8 ? last : 8;
    // Reflecting the open line at both ends makes it periodic with 2 * last points, so the closed
    // weights apply. Three points give span 2, period 4 and one weight; from nine points on, the
    // row for 15 is used with its 7 weights.
    unsigned long const period = span < 8 ? static_cast<unsigned long>(2 * span) : 15;
    double const* c = weightsOfPeriod(period);
    long const count = span - 1;
    // With last = 4, index -2 becomes 2 and index 6 also becomes 2. One reflection is enough
    // because k stays below last. At either end both neighbours are then the same point, so e is
    // zero there and the outer control points coincide with the end points.
    auto mirrored = [last](long j) { return j < 0 ? -j : (j > last ? 2 * last - j : j); };
    std::vector<zkPoint2D> e(points.size());
    for (long i = 0; i <= last; ++i) {
        zkPoint2D sum;
        for (long k = 1; k <= count; ++k)
            sum += c[k - 1] * (points[mirrored(i + k)] - points[mirrored(i - k)]);
        e[i] = sum;
    }
    mPoints.clear();
    mPoints.reserve(3 * last + 1);
    for (long i = 0; i < last; ++i) {
        mPoints.push_back(points[i]);
        mPoints.push_back(points[i] + factor * e[i]);
        mPoints.push_back(points[i + 1] - factor * e[i + 1]);
    }
    mPoints.push_back(points[last]);
    markCaches();
}

// ---- Pieces of a segment ----

zkBezierCubic2D zkBezierCubic2D::clip(double t1, double t2, unsigned long indexOffset) const
{
    checkSegment(indexOffset, __LINE__, "clip");
    zkPoint2D const a = getArcPoint(t1, indexOffset);
    zkPoint2D const ta = getArcTangent(t1, indexOffset);
    zkPoint2D const b = getArcPoint(t2, indexOffset);
    zkPoint2D const tb = getArcTangent(t2, indexOffset);
    // A cubic is fixed by its end points and end tangents, so this piece matches the original
    // exactly. For 0.25 to 0.75, h is 1/6. If t1 is larger than t2, h is negative and the piece
    // runs backwards.
    double const h = (t2 - t1) / 3.0;
    return zkBezierCubic2D(a, a + h * ta, b - h * tb, b);
}

zkBezierCubic2D zkBezierCubic2D::clip(zkPoint2D const& p1, zkPoint2D const& p2,
                                      unsigned long indexOffset) const
{
    checkSegment(indexOffset, __LINE__, "clip");
    zkPoint2D const* p = &mPoints[indexOffset];
    double t1 = 0.0;
    double t2 = 1.0;
    // These are the tangents at parameters 0 and 1, so an end point given exactly needs no search.
    // For p2 this matters, as the scan could not return 1.
    zkPoint2D tangent1 = 3.0 * (p[1] - p[0]);
    zkPoint2D tangent2 = 3.0 * (p[3] - p[2]);
    if (p1 != p[0]) {
        t1 = getArcParameter(p1, indexOffset);
        tangent1 = getArcTangent(t1, indexOffset);
    }
    if (p2 != p[3]) {
        t2 = getArcParameter(p2, indexOffset);
        tangent2 = getArcTangent(t2, indexOffset);
    }
    double const h = (t2 - t1) / 3.0;
    // The piece starts and ends on the points given, even if they lie a little off the curve; only
    // the parameters and tangents come from the nearest sample.
    return zkBezierCubic2D(p1, p1 + h * tangent1, p2 - h * tangent2, p2);
}

} // namespace zkGRAPH
