// The contour mesh's tracing: crossed edges, the walk through the triangles, and the
// crossing points inside one triangle with their optional subdivision.
#include "zkContourMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkMathUtils.h"

namespace zkGRAPH {

namespace {

char const* const kSourceName = "zkContourMesh";

// These are the places in a PointRecord, in the order getPointRecord fills them: position, height,
// then the two slopes.
enum : std::size_t { kX = 0, kY = 1, kValue = 2, kSlopeX = 3, kSlopeY = 4 };

[[noreturn]] void throwDivisionByZero(unsigned long line, char const* function)
{
    throw zkException(zkErrorConstants::kDivisionByZero, line, function, kSourceName,
                      zkDictionary());
}

// The point at t on the way from P to Q.
zkPoint2D pointAt(zkContourMesh::PointRecord const& p, zkContourMesh::PointRecord const& q, double t)
{
    return zkPoint2D(p[kX] + (q[kX] - p[kX]) * t, p[kY] + (q[kY] - p[kY]) * t);
}

// The mesh marks an absent vertex or edge by -1. Casting that would give a huge unsigned index, so
// a negative one is refused here; the plot turns the out_of_range into its own error.
std::size_t at(int32_t index)
{
    if (index < 0)
        throw std::out_of_range("zkContourMesh: no vertex or edge");
    return static_cast<std::size_t>(index);
}

} // namespace

zkContourMesh::HeightRange::HeightRange(std::vector<double> const& heights)
{
    // Without heights the members keep their initial values.
    if (heights.empty())
        return;
    auto const [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    mLowest = *lowest;
    mHighest = *highest;
    // Heights near the largest double may lie further apart than a double reaches (of
    // opposite signs): their spread is taken halved.
    bool const isHuge = std::max(std::fabs(*lowest), std::fabs(*highest)) > std::ldexp(1.0, 1000);
    // With -1.7e308 and 1.7e308 the plain difference would be infinite; the halves differ by
    // 1.7e308, and the exponent gets the lost factor of two back below.
    double const spread = isHuge ? std::ldexp(*highest, -1) - std::ldexp(*lowest, -1)
                                 : *highest - *lowest;
    // The negated test also stops a spread that is not a number. Equal heights stop here too and
    // keep the initial exponent and spread.
    if (!(spread > 0.0) || !std::isfinite(spread))
        return;
    // Dividing by the largest power of two not above the spread brings it into 1 to 2. Heights 3
    // to 15 spread over 12, so the exponent is 3 and the placed spread is 15/8 - 3/8 = 1.5.
    mExponent = std::ilogb(spread) + (isHuge ? 1 : 0);
    mSpread = place(*highest);
}

// Both terms are scaled before the subtraction, so heights of opposite sign near the largest
// double do not overflow. With heights 3 to 15, a height of 5 is placed at 5/8 - 3/8 = 0.25.
double zkContourMesh::HeightRange::place(double height) const
{
    return std::ldexp(height, -mExponent) - std::ldexp(mLowest, -mExponent);
}

// The tolerances of the tracing (the crossing's, the edges' and the Newton steps') are
// fractions of the range's spread, which the range makes 1 to 2 (0 for equal heights).
void zkContourMesh::calculateContourLines(std::vector<double> const& values,
                                          std::vector<double> const& levels,
                                          std::vector<zkContourLine>& lines,
                                          double minimumPointDistance,
                                          int32_t maxNumOfSubdivisions,
                                          int32_t interpolationMethod, LevelUnits units)
{
    if (maxNumOfSubdivisions < 0 || maxNumOfSubdivisions > kSubdivisionsLimit)
        throw zkException(zkErrorConstants::kValueOutOfRange, __LINE__, "calculateContourLines",
                          kSourceName, zkDictionary());
    mMaxNumOfSubdivisions = static_cast<uint32_t>(maxNumOfSubdivisions);
    mInterpolationMethod = interpolationMethod;
    // Squared once here because addContourPoint compares squared distances.
    mMinimumPointDistanceSq = minimumPointDistance * minimumPointDistance;
    zkLogFile::write(L"mMinimumPointDistanceSq: ", mMinimumPointDistanceSq);
    mValues = values;
    // Needs mValues to be set already, since it sizes the slopes by it and checks each value's
    // vertex. A mismatch throws before the caller's lines are touched.
    calculateInitialSlopes();
    // One line per level, in the levels' order; a level outside the range leaves its line empty
    // rather than missing.
    lines.assign(levels.size(), zkContourLine());
    // Without values there is no range for a level to lie in.
    if (values.empty())
        return;
    HeightRange const range(values);
    for (double& value : mValues)
        value = range.place(value);
    double const tolerance = range.getSpread() * 0.0001;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Placed levels must have been placed by a range over these same heights, or they would
        // not match the values placed above.
        double const level = units == LevelUnits::kPlaced ? levels[i] : range.place(levels[i]);
        if (0.0 <= level && level <= range.getSpread())
            calculateOneContourLine(lines[i], level, tolerance);
    }
}

void zkContourMesh::calculateOneContourLine(zkContourLine& line, double level, double tolerance)
{
    // The types and border triangles feed only the log; the tracing below does not use them.
    if (zkLogFile::mDoDebug) {
        std::vector<int32_t> types;
        std::set<int32_t> borderTriangles;
        calculateIntersectionTypes(types, level, tolerance);
        findBorderTriangles(types, borderTriangles);
    }
    mSubTriangles.clear();
    // The offsets must be ready before the edges are chosen, because the choice and the later
    // crossings both read the offset heights.
    calculateValueOffsets(level, tolerance);
    extractContourEdges(level);
    int32_t const start = getStartEdge();
    if (start == -1)
        return;
    traceFrom(line, start, level);
}

// Picks the triangle on one side of a start edge. A border edge has a triangle on one side only,
// so the walk starts into the mesh; for an inner edge either direction will do, as its piece is a
// closed loop.
int32_t zkContourMesh::getStartThirdVertex(int32_t edge) const
{
    zkContourEdge const& e = mEdges.at(at(edge));
    return e.mNeighborVertex0 != -1 ? e.mNeighborVertex0 : e.mNeighborVertex1;
}

// A walk that neither leaves the mesh nor returns to its start within twice the number of
// edges cannot be a contour piece (it would pass an edge more than twice); it ends there
// as an open piece.
void zkContourMesh::traceFrom(zkContourLine& line, int32_t start, double level)
{
    std::size_t const maxSteps = 2 * mEdges.size();
    int32_t current = start;
    int32_t third = getStartThirdVertex(start);
    std::vector<zkPoint2D> run;
    std::size_t steps = 0;
    for (;;) {
        // Adds the crossing of the current edge and returns the edge through which the contour
        // leaves the triangle, or -1 once the walk has stepped over the border.
        int32_t const next = evaluateTriangle(run, level, third, current);
        mContourEdges.erase(current);
        ++steps;
        if (next == -1 || next == start || steps >= maxSteps) {
            line.addSegment(run, next == start);
            // The border edge where an open piece ends is taken out as well; otherwise the same
            // piece would be traced again from its other end.
            mContourBorderEdges.erase(current);
            start = getStartEdge();
            if (start == -1) {
                line.setTestSubTriangles(mSubTriangles);
                return;
            }
            current = start;
            third = getStartThirdVertex(start);
            run.clear();
            steps = 0;
            continue;
        }
        zkContourEdge const& from = mEdges.at(at(current));
        zkContourEdge const& to = mEdges.at(at(next));
        // The two edges share one corner of the triangle just crossed, and far is the corner
        // opposite the new edge. The next triangle lies on the other side, so its third vertex is
        // the neighbor that is not far. Entering triangle 0, 1, 2 through 0-1 and leaving through
        // 1-2 makes far 0; if the neighbors of 1-2 are 0 and 5, the walk goes on to 5. On a border
        // edge that neighbor is -1, which ends the piece at the next step.
        bool const sharesVertex0 = to.mVertex0 == from.mVertex0 || to.mVertex1 == from.mVertex0;
        int32_t const far = sharesVertex0 ? from.mVertex1 : from.mVertex0;
        third = to.mNeighborVertex0 != far ? to.mNeighborVertex0 : to.mNeighborVertex1;
        current = next;
    }
}

void zkContourMesh::calculateIntersectionTypes(std::vector<int32_t>& types, double level,
                                               double tolerance) const
{
    // Works on the heights without offsets. Bit n of corners marks corner n on the level, and bit
    // n of sides marks the side from corner n to the next, crossed clear of both ends. Heights 0,
    // 1 and 0.2 at level 0.5 cross the first two sides, so sides is 3.
    types.assign(mTriangles.size(), kIntersectionTypeNone);
    auto crosses = [&](double a, double b) {
        return (a < b && a + tolerance < level && level < b - tolerance) ||
               (b < a && b + tolerance < level && level < a - tolerance);
    };
    for (std::size_t k = 0; k < mTriangles.size(); ++k) {
        std::vector<int32_t> const& c = mTriangles[k].mVertices;
        double const z[3] = {mValues.at(at(c.at(0))), mValues.at(at(c.at(1))),
                             mValues.at(at(c.at(2)))};
        int corners = 0;
        int sides = 0;
        for (int n = 0; n < 3; ++n) {
            if (zkMath::abs(z[n] - level) < tolerance)
                corners |= 1 << n;
            if (crosses(z[n], z[(n + 1) % 3]))
                sides |= 1 << n;
        }
        if (sides == 3 || sides == 5 || sides == 6)
            types[k] = kIntersectionTypeEdges2;
        else if (sides != 0)
            types[k] = kIntersectionTypeEdgeVertex;
        else if (corners == 7)
            types[k] = kIntersectionTypeVertices3;
        else if (corners == 3 || corners == 5 || corners == 6)
            types[k] = kIntersectionTypeVertices2;
        else if (corners != 0)
            types[k] = kIntersectionTypeVertices1;
    }
    zkLogFile::write(L"types: ", std::vector<long>(types.begin(), types.end()));
}

void zkContourMesh::findBorderTriangles(std::vector<int32_t> const& types,
                                        std::set<int32_t>& set) const
{
    for (int32_t triangle : mBorderTriangles)
        if (types.at(at(triangle)) != kIntersectionTypeNone)
            set.insert(triangle);
    zkLogFile::write(L"borderTriangles: ", std::vector<long>(set.begin(), set.end()));
}

void zkContourMesh::extractContourEdges(double level)
{
    for (std::size_t k = 0; k < mEdges.size(); ++k) {
        zkContourEdge const& edge = mEdges[k];
        std::size_t const v0 = at(edge.mVertex0);
        std::size_t const v1 = at(edge.mVertex1);
        double const z0 = mValues.at(v0) + mValueOffsets.at(v0);
        double const z1 = mValues.at(v1) + mValueOffsets.at(v1);
        if (level < std::min(z0, z1) || level > std::max(z0, z1))
            continue;
        // A nearly level edge has no definite crossing, and getIntersectionPosition throws on such
        // a small difference.
        if (zkMath::abs(z0 - z1) < zkMath::kEpsilon)
            continue;
        (edge.mIsBorder ? mContourBorderEdges : mContourEdges).insert(static_cast<int32_t>(k));
    }
}

int32_t zkContourMesh::getStartEdge()
{
    // Border edges go first so that open pieces are traced from end to end. Starting one at an
    // inner edge would cut it in two. The edge returned is removed, so no piece starts twice from
    // it.
    for (std::set<int32_t>* set : {&mContourBorderEdges, &mContourEdges}) {
        if (!set->empty()) {
            int32_t const edge = *set->begin();
            set->erase(set->begin());
            return edge;
        }
    }
    return -1;
}

void zkContourMesh::calculateValueOffsets(double level, double tolerance)
{
    // Raises a vertex slightly when the level meets it, or meets a point that subdivision would
    // create on one of its edges, so that the contour does not run exactly through a corner.
    mValueOffsets.assign(mValues.size(), 0.0);
    double const power = zkMath::pow(2.0, static_cast<double>(mMaxNumOfSubdivisions));
    // Each edge is probed at 2 to the number of subdivisions steps. The cap keeps the conversion
    // within 32 bits.
    uint32_t const n = power >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(power);
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        std::vector<int32_t> const& ring = mNeighborVertices.at(i);
        for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
            int32_t const nb = ring[k];
            // Each edge is probed from its lower-numbered end only. This also passes over a -1 in
            // the ring before it could be used as an index.
            if (static_cast<int32_t>(i) > nb)
                continue;
            double const step = (mValues.at(at(nb)) - mValues[i]) / n;
            for (uint32_t s = 0; s < n; ++s) {
                if (zkMath::abs(mValues[i] + s * step - level) < tolerance) {
                    int const r = std::rand();
                    // One hit adds 0.5 to 1.499 tolerances, and several hits on a vertex add up. A
                    // draw ending in 250 gives 0.75 of the tolerance. The draws come from the
                    // program's shared sequence, so they depend on earlier calls to rand.
                    mValueOffsets[i] += ((r % 1000) * 0.001 + 0.5) * tolerance;
                }
            }
        }
    }
}

// Slopes are not estimated yet: every vertex starts flat. The walk over the rings checks
// that every value has its coordinates and its ring.
void zkContourMesh::calculateInitialSlopes()
{
    mSlopesX.assign(mValues.size(), 0.0);
    mSlopesY.assign(mValues.size(), 0.0);
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        (void)mVerticesX.at(i);
        (void)mVerticesY.at(i);
        std::vector<int32_t> const& ring = mNeighborVertices.at(i);
        (void)ring.at(0);
        // Written as k + 1 < size because size - 1 would wrap around for an empty ring. A -1 ends
        // the walk early.
        for (std::size_t k = 0; k + 1 < ring.size() && ring[k + 1] != -1; ++k) {
            (void)mVerticesX.at(at(ring[k]));
            (void)mValues.at(at(ring[k + 1]));
        }
    }
}

zkContourMesh::PointRecord zkContourMesh::getPointRecord(int32_t vertex) const
{
    std::size_t const v = at(vertex);
    return {mVerticesX.at(v), mVerticesY.at(v), mValues.at(v) + mValueOffsets.at(v),
            mSlopesX.at(v), mSlopesY.at(v)};
}

double zkContourMesh::getIntersectionPosition(PointRecord const& p, PointRecord const& q,
                                              double level) const
{
    double const dz = q[kValue] - p[kValue];
    if (zkMath::abs(dz) < zkMath::kEpsilon)
        throwDivisionByZero(1266, "getIntersectionPosition");
    // The fraction of the way from P to Q: heights 1 and 3 at level 1.5 give 0.25. For the curved
    // case it is the first guess.
    double const t = (level - p[kValue]) / dz;
    if (mInterpolationMethod == kInterpolationLinear)
        return t;
    double const dx = q[kX] - p[kX];
    double const dy = q[kY] - p[kY];
    double const length = zkMath::hypo(dx, dy);
    if (length < zkMath::kEpsilon)
        throwDivisionByZero(1280, "getIntersectionPosition");
    // The slopes are projected onto the side's direction. The cubic is then divided by its leading
    // coefficient to suit interpolateCubic. With flat ends, heights 0 and 1 and level 0.25, its
    // terms are -1.5, 0 and 0.125, and the guess 0.25 moves to about 0.326.
    double const s0 = (dx * p[kSlopeX] + dy * p[kSlopeY]) / length;
    double const s1 = (dx * q[kSlopeX] + dy * q[kSlopeY]) / length;
    double const a3 = 2.0 * p[kValue] - 2.0 * q[kValue] + s0 + s1;
    double const a2 = -3.0 * p[kValue] + 3.0 * q[kValue] - 2.0 * s0 - s1;
    if (zkMath::abs(a3) < zkMath::kEpsilon)
        throwDivisionByZero(1289, "getIntersectionPosition");
    return interpolateCubic(a2 / a3, s0 / a3, (p[kValue] - level) / a3, t);
}

// Newton's method on x^3 + a x^2 + b x + c. A derivative near zero or the step limit ends it with
// the latest estimate instead of an error.
double zkContourMesh::interpolateCubic(double a, double b, double c, double x) const
{
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        double const d = 3.0 * x * x + 2.0 * a * x + b;
        if (zkMath::abs(d) < zkMath::kEpsilon)
            return x;
        double const change = (((x + a) * x + b) * x + c) / d;
        if (zkMath::abs(change) < 0.0001)
            return x;
        x -= change;
    }
    return x;
}

void zkContourMesh::mid(PointRecord const& p, PointRecord const& q, PointRecord& m) const
{
    double const length = zkMath::hypo(q[kX] - p[kX], q[kY] - p[kY]);
    if (zkMath::abs(length) < zkMath::kEpsilon)
        throwDivisionByZero(1178, "mid");
    m[kX] = (p[kX] + q[kX]) / 2.0;
    m[kY] = (p[kY] + q[kY]) / 2.0;
    // This asks for Hermite while the crossing asks for linear, so a method that is neither would
    // take the average here and the cubic there.
    if (mInterpolationMethod != kInterpolationHermite) {
        m[kValue] = (p[kValue] + q[kValue]) / 2.0;
    } else {
        double const ux = (q[kX] - p[kX]) / length;
        double const uy = (q[kY] - p[kY]) / length;
        double const sp = p[kSlopeX] * ux + p[kSlopeY] * uy;
        double const sq = q[kSlopeX] * ux + q[kSlopeY] * uy;
        m[kValue] = zkMathUtils::interpolateHermite(p[kValue], q[kValue], sp, sq, 0.5);
    }
    m[kSlopeX] = (p[kSlopeX] + q[kSlopeX]) / 2.0;
    m[kSlopeY] = (p[kSlopeY] + q[kSlopeY]) / 2.0;
}

void zkContourMesh::addSubTriangle(PointRecord const& p0, PointRecord const& p1,
                                   PointRecord const& p2)
{
    // subdivide calls this at each depth, so the kept outlines include the larger triangles as
    // well as their parts.
    if (!mDoKeepSubTriangles)
        return;
    zkPath2D outline(zkPath2D::kFillRuleNonZero);
    outline.moveTo(zkPoint2D(p0[kX], p0[kY]));
    outline.lineTo(zkPoint2D(p1[kX], p1[kY]));
    outline.lineTo(zkPoint2D(p2[kX], p2[kY]));
    outline.close();
    mSubTriangles.push_back(outline);
}

// The contour enters through P0-P1 and leaves through side 1 (P1-P2) or side 2 (P2-P0).
int zkContourMesh::subdivide(PointRecord const& p0, PointRecord const& p1,
                             PointRecord const& p2, std::vector<zkPoint2D>& run, double level,
                             uint32_t depth)
{
    addSubTriangle(p0, p1, p2);
    double const t = getIntersectionPosition(p0, p1, level);
    zkLogFile::write(L"t: ", t);
    // The side midpoints a, b and c cut the triangle into three corner parts and a middle one.
    // Only the parts the contour passes are visited, in walking order, which keeps the points of
    // the run in order.
    if (depth < mMaxNumOfSubdivisions) {
        uint32_t const d = depth + 1;
        PointRecord a{}, b{}, c{};
        // The crossing lies in the half next to P1, so the walk begins in that corner. Leaving it
        // by its side 1 means leaving through P1-P2; otherwise the contour enters the middle part
        // through a-b.
        if (!(t < 0.5)) {
            mid(p0, p1, a);
            mid(p1, p2, b);
            if (subdivide(a, p1, b, run, level, d) == 1)
                return 1;
            mid(p2, p0, c);
            // Side 2 of the middle part is c-a, which leads into the corner at P0 and out through
            // P2-P0. Side 1 leads into the corner at P2, whose sides 1 and 2 lie on the whole
            // triangle's own.
            if (subdivide(a, b, c, run, level, d) == 2) {
                subdivide(a, c, p0, run, level, d);
                return 2;
            }
            return subdivide(c, b, p2, run, level, d) == 1 ? 1 : 2;
        }
        mid(p0, p1, a);
        mid(p2, p0, c);
        // The mirrored case, beginning in the corner at P0: its side 2 lies on P2-P0, and its side
        // 1 leads into the middle part through a-c.
        if (subdivide(p0, a, c, run, level, d) == 2)
            return 2;
        mid(p1, p2, b);
        if (subdivide(c, a, b, run, level, d) == 1) {
            subdivide(b, a, p1, run, level, d);
            return 1;
        }
        return subdivide(c, b, p2, run, level, d);
    }
    // Only the entry crossing is added. The exit is the entry of the next part or triangle, so it
    // would otherwise appear twice.
    addContourPoint(p0, p1, run, t);
    double const z0 = p0[kValue];
    double const z2 = p2[kValue];
    // With heights 0 and 1 at P0 and P1 and level 0.5, a P2 of 0.8 gives side 2 and a P2 of 0.2
    // gives side 1. A P2 exactly on the level counts as side 1.
    return (z0 < level && level < z2) || (z2 < level && level < z0) ? 2 : 1;
}

int32_t zkContourMesh::evaluateTriangle(std::vector<zkPoint2D>& run, double level, int32_t third,
                                        int32_t edge)
{
    zkContourEdge const& e = mEdges.at(at(edge));
    PointRecord const p0 = getPointRecord(e.mVertex0);
    PointRecord const p1 = getPointRecord(e.mVertex1);
    // The contour has reached a border edge from inside, so only its closing point remains.
    if (third == -1) {
        addLastContourPoint(p0, p1, run, level);
        return -1;
    }
    PointRecord const p2 = getPointRecord(third);
    zkLogFile::write(L"i0,i1,i2: ", static_cast<long>(e.mVertex0), static_cast<long>(e.mVertex1),
                     static_cast<long>(third));
    zkLogFile::write(L"z0,z1,z2: ", p0[kValue], p1[kValue], p2[kValue]);
    int const side = subdivide(p0, p1, p2, run, level, 0);
    // The edge stores its neighboring edges for both of its triangles; the third vertex tells
    // which triangle is being crossed.
    bool const intoFirst = third == e.mNeighborVertex0;
    if (side == 1)
        return intoFirst ? e.mNeighborEdge10 : e.mNeighborEdge11;
    return intoFirst ? e.mNeighborEdge00 : e.mNeighborEdge01;
}

void zkContourMesh::addContourPoint(PointRecord const& p, PointRecord const& q,
                                    std::vector<zkPoint2D>& run, double t) const
{
    zkPoint2D const point = pointAt(p, q, t);
    // Measured from the last point kept, not the last one offered, so a row of close crossings
    // still yields a point once it has moved far enough.
    if (!run.empty() && point.distanceSq(run.back()) <= mMinimumPointDistanceSq)
        return;
    run.push_back(point);
}

void zkContourMesh::addLastContourPoint(PointRecord const& p, PointRecord const& q,
                                        std::vector<zkPoint2D>& run, double level) const
{
    if (run.empty())
        return;
    zkPoint2D const point = pointAt(p, q, getIntersectionPosition(p, q, level));
    // The end of an open piece has its own fixed limit, independent of the minimum distance. From
    // (0, 0) a border crossing at (1, 1) has squared distance 2 and is dropped.
    if (point.distanceSq(run.back()) > 2.0)
        run.push_back(point);
}

} // namespace zkGRAPH
