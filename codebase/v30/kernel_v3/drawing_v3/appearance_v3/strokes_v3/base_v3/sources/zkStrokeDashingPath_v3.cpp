/*
 * Walks a path piece by piece and copies the stretches that lie inside dashes into mPath. Lines go
 * through cutLine and curves through cutCurve, which follow one scheme: startPiece turns mPhase
 * into a cursor, nextEntry moves it from boundary to boundary, and advancePhase leaves the phase
 * for the next piece. Because that phase is shared, pieces must be handed over in drawing order.
 * The constructor settles lengths, sums and phase beforehand, and an empty length list means solid
 * from then on.
 */
#include "zkStrokeDashingPath_v3.h"

#include <cmath>
#include <limits>

#include "zkBezierCubic2D.h"
#include "zkBezierQuadratic2D.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Phases are sums of measured lengths: a dash boundary that lands on a piece's end may come
// back a rounding error past the boundary, and must still begin the next dash with a move.
constexpr double kBoundarySlack = 1e-9;

// The part of the curve between two parameters, from its ends and their derivatives;
// `span` is the parameter distance between the ends.
zkBezierCubic2D pieceOf(zkBezierCubic2D const&, zkPoint2D const& start,
                        zkPoint2D const& startTangent, zkPoint2D const& end,
                        zkPoint2D const& endTangent, double span)
{
    // A cubic's end derivative is three times the step to its nearest control point, and
    // shortening the parameter range scales it by span. With span 0.5 and start tangent (6, 0), u
    // is 1/6 and the first control point lies (1, 0) from the start. With span 1 the original
    // control points come back.
    double const u = span / 3.0;
    return zkBezierCubic2D(start, start + u * startTangent, end - u * endTangent, end);
}

// The start tangent alone fixes the single control point, so the end tangent goes unused. The
// unnamed curve argument lets the templates pick the overload of the right degree.
zkBezierQuadratic2D pieceOf(zkBezierQuadratic2D const&, zkPoint2D const& start,
                            zkPoint2D const& startTangent, zkPoint2D const& end,
                            zkPoint2D const&, double span)
{
    double const u = span / 2.0;
    return zkBezierQuadratic2D(start, start + u * startTangent, end);
}

// Dash pieces continue from the current point of the result.
void appendPiece(zkPath2D& path, zkBezierCubic2D const& piece)
{
    // The piece's first point is dropped, so the path must already stand there, through a move or
    // the end of the previous piece.
    path.addCubicBezier(piece, zkPath2D::kFirstPointIgnore, zkPath2D::kLastPointRegular);
}

void appendPiece(zkPath2D& path, zkBezierQuadratic2D const& piece)
{
    path.addQuadraticBezier(piece, zkPath2D::kFirstPointIgnore, zkPath2D::kLastPointRegular);
}

// Single entries of zero are allowed as long as the total is not about zero. Finite entries whose
// sum overflows to infinity are refused as well.
bool isUsablePattern(std::vector<double> const& segments, double total)
{
    for (double segment : segments) {
        if (!std::isfinite(segment) || segment < 0.0)
            return false;
    }
    return std::isfinite(total) && total > 0.0 && !zkMath::isEqual0001(total);
}

} // namespace

zkStrokeDashingPath_v3::zkStrokeDashingPath_v3(std::vector<double> const& segments,
                                               double phase)
    : mSegments(segments), mSegmentSums(segments.size(), 0.0), mIsStartPoint(true),
      mPatternLength(0.0), mPhase(phase), mPath(zkPath2D::kFillRuleNonZero)
{
    // The total must exist before acceptOrMakeSolid, which judges the list by it and reduces the
    // phase with it.
    calculatePatternLength();
    calculateSegmentSums();
    acceptOrMakeSolid(phase);
}

zkStrokeDashingPath_v3::zkStrokeDashingPath_v3(zkStrokeDashingPath_v3 const& other) = default;

zkStrokeDashingPath_v3::~zkStrokeDashingPath_v3() = default;

// A pattern that cannot advance along a path would cut forever; it draws solid instead.
// The phase is brought into [0, total) so that every piece finds its entry.
void zkStrokeDashingPath_v3::acceptOrMakeSolid(double phase)
{
    if (!isUsablePattern(mSegments, mPatternLength)) {
        mSegments.clear();
        mSegmentSums.clear();
        mPatternLength = 0.0;
        mPhase = 0.0;
        return;
    }
    // With lengths 5 and 2 the total is 7: a phase of 16 becomes 2, and a remainder of -3 is
    // lifted to 4.
    double normal = std::isfinite(phase) ? zkMath::mod(phase, mPatternLength) : 0.0;
    if (normal < 0.0)
        normal += mPatternLength;
    // Adding the total to a tiny negative remainder can round to the total itself, which lies
    // outside the range, so it becomes 0.
    mPhase = normal < mPatternLength ? normal : 0.0;
}

void zkStrokeDashingPath_v3::calculatePatternLength()
{
    mPatternLength = 0.0;
    for (double segment : mSegments)
        mPatternLength += segment;
}

void zkStrokeDashingPath_v3::calculateSegmentSums()
{
    mSegmentSums.resize(mSegments.size());
    double sum = 0.0;
    for (unsigned long i = 0; i < mSegments.size(); ++i) {
        // Each sum is the distance from the pattern start to the end of that entry: 5, 2, 2, 2
        // gives 5, 7, 9, 11.
        sum += mSegments[i];
        mSegmentSums[i] = sum;
    }
}

unsigned long zkStrokeDashingPath_v3::getSegmentIndex() const
{
    for (unsigned long i = 0; i < mSegmentSums.size(); ++i) {
        // The strict comparison puts a phase on a boundary into the next entry: with sums 5 and 7,
        // phase 5 gives index 1. It also passes over entries of zero length, so the remaining
        // distance is above zero.
        if (mSegmentSums[i] > mPhase)
            return i;
    }
    return mSegmentSums.empty() ? 0 : mSegmentSums.size() - 1;
}

// A solid pattern is one dash that never ends.
zkStrokeDashingPath_v3::Cursor zkStrokeDashingPath_v3::startPiece() const
{
    // With an infinite distance the cutting loops never run, so nextEntry is not reached with an
    // empty list, where its modulo would divide by zero.
    if (isSolid())
        return {0, std::numeric_limits<double>::infinity(), true};
    unsigned long const i = getSegmentIndex();
    // For lengths 5 and 2 at phase 6 this gives entry 1, distance 1, in a gap. Taking even entries
    // as dashes agrees with the toggling in nextEntry when the list has an even number of entries.
    return {i, mSegmentSums[i] - mPhase, i % 2 == 0};
}

bool zkStrokeDashingPath_v3::doesDashBeginAtStart(Cursor const& cursor) const
{
    if (isSolid() || !cursor.inDash)
        return false;
    double const entryStart = cursor.index == 0 ? 0.0 : mSegmentSums[cursor.index - 1];
    // The slack serves phases just past the boundary. A phase just before it still lies in the
    // gap, and the first cut then makes the move.
    return mPhase - entryStart <= kBoundarySlack * mPatternLength;
}

void zkStrokeDashingPath_v3::nextEntry(Cursor& cursor) const
{
    cursor.index = (cursor.index + 1) % mSegments.size();
    cursor.inDash = !cursor.inDash;
    // Distances keep counting from the piece start, so they can be compared with the whole length:
    // 5, 2 from phase 0 gives cuts at 5, 7, 12, 14.
    cursor.distance += mSegments[cursor.index];
}

void zkStrokeDashingPath_v3::advancePhase(double pieceLength)
{
    if (isSolid())
        return;
    // A line of length 10 from phase 0 on a total of 7 leaves phase 3, so the next piece begins 3
    // into the pattern.
    mPhase = zkMath::mod(pieceLength + mPhase, mPatternLength);
}

void zkStrokeDashingPath_v3::subdivide(zkPath2D& path)
{
    if (isSolid())
        return;
    mIsStartPoint = true;
    zkPoint2D start(0.0, 0.0);
    zkPoint2D current(0.0, 0.0);
    std::vector<zkPoint2D> const& points = path.getPoints();
    unsigned long k = 0;
    // A path stored through set() may hold fewer points than its verbs use.
    auto has = [&](unsigned long n) { return k + n <= points.size(); };
    for (long verb : path.getVerbs()) {
        if (verb == zkPath2D::kVerbMoveTo && has(1)) {
            mIsStartPoint = true;
            start = current = points[k++];
        } else if (verb == zkPath2D::kVerbLineTo && has(1)) {
            subdivideLine(current, points[k]);
            current = points[k++];
            mIsStartPoint = false;
        } else if (verb == zkPath2D::kVerbQuadraticTo && has(2)) {
            subdivideQuadraticBezier(current, points[k], points[k + 1]);
            current = points[k + 1];
            k += 2;
            mIsStartPoint = false;
        } else if (verb == zkPath2D::kVerbCubicTo && has(3)) {
            subdivideCubicBezier(current, points[k], points[k + 1], points[k + 2]);
            current = points[k + 2];
            k += 3;
            mIsStartPoint = false;
        } else if (verb == zkPath2D::kVerbClose) {
            // Closed figures become open dashes: the closing side is dashed like any other.
            if (current != start) {
                // The closing side runs from the current point back to the subpath's start. A
                // figure that already ended there gets no extra side and its phase stays as it
                // was.
                subdivideLine(current, start);
                current = start;
            }
        } else if (verb >= zkPath2D::kVerbMoveTo && verb <= zkPath2D::kVerbCubicTo) {
            // A drawing verb gets here when its points have run out. The walk stops, and what was
            // cut so far is still handed back.
            break;
        }
    }
    // Assigned after the loop, since points may still refer into path until then. mPath and mPhase
    // are not reset on entry, so they carry over from earlier calls on this object.
    path = mPath;
}

void zkStrokeDashingPath_v3::subdivideLine(zkPoint2D const& a, zkPoint2D const& b)
{
    // Later pieces skip this move, so a dash that runs over a corner stays one joined subpath. The
    // flag is cleared by subdivide, not here.
    if (mIsStartPoint)
        mPath.moveTo(a);
    cutLine(a, b);
}

void zkStrokeDashingPath_v3::subdividePolygon(std::vector<zkPoint2D> const& points)
{
    // Fewer than two points have no side, and the check also protects points[0] below.
    if (points.size() < 2)
        return;
    if (mIsStartPoint)
        mPath.moveTo(points[0]);
    for (unsigned long k = 0; k + 1 < points.size(); ++k)
        cutLine(points[k], points[k + 1]);
}

bool zkStrokeDashingPath_v3::isTooFineFor(double pieceLength) const
{
    // The solid test comes first because a solid pattern has length 0. For a total of 7 the limit
    // is reached beyond a length of 700000.
    return !isSolid() && pieceLength / mPatternLength > kMaxPatternRepeatsPerPiece;
}

void zkStrokeDashingPath_v3::cutLine(zkPoint2D const& a, zkPoint2D const& b)
{
    double const length = a.distance(b);
    // An infinite piece would never run out of dashes.
    if (!isSolid() && !std::isfinite(length))
        return;
    if (isTooFineFor(length)) {
        // The previous piece may have ended in a gap, so the whole piece needs its own move. The
        // phase still advances, to keep later pieces in step.
        mPath.moveTo(a);
        mPath.lineTo(b);
        advancePhase(length);
        return;
    }
    zkPoint2D direction = b - a;
    // For a piece of zero length the direction is never used: the first cut lies at a distance
    // above 0, so the loop is not entered.
    direction.normalize();
    Cursor cursor = startPiece();
    if (doesDashBeginAtStart(cursor))
        mPath.moveTo(a);
    // With 5, 2 from phase 0 and length 10, a line is drawn to 5, a move made to 7, and the rest
    // drawn to the end because the next cut is at 12. A cut exactly at the end is left to the next
    // piece, which finds it through the phase.
    while (length > cursor.distance) {
        zkPoint2D const p = a + direction * cursor.distance;
        if (cursor.inDash)
            mPath.lineTo(p);
        else
            mPath.moveTo(p);
        nextEntry(cursor);
    }
    if (cursor.inDash)
        mPath.lineTo(b);
    advancePhase(length);
}

void zkStrokeDashingPath_v3::subdivideQuadraticBezier(zkPoint2D const& a,
                                                      zkPoint2D const& control,
                                                      zkPoint2D const& b)
{
    zkBezierQuadratic2D const curve(a, control, b);
    // These are the exact derivatives at both ends over the parameter range 0 to 1, which pieceOf
    // scales to each dash.
    cutCurve(curve, 2.0 * (control - a), 2.0 * (b - control));
}

void zkStrokeDashingPath_v3::subdivideCubicBezier(zkPoint2D const& a,
                                                  zkPoint2D const& control1,
                                                  zkPoint2D const& control2,
                                                  zkPoint2D const& b)
{
    zkBezierCubic2D const curve(a, control1, control2, b);
    cutCurve(curve, 3.0 * (control1 - a), 3.0 * (b - control2));
}

// The parameter where the arc length from the curve's start reaches `distance`: a damped
// walk on the length error, bounded in steps and kept at or after the previous cut.
template <class Curve>
double zkStrokeDashingPath_v3::findCut(Curve const& curve, zkPoint2D const& startTangent,
                                       double distance, double length, double lowest) const
{
    zkPoint2D const& a = curve.getFirstPoint();
    double t = zkMath::clamp(distance / length, 0.0, 1.0);
    for (unsigned long step = 0; step < kMaxCutSteps; ++step) {
        zkPoint2D const p = curve.getArcPoint(t, 0);
        zkPoint2D const tangent = curve.getArcTangent(t, 0);
        // The length up to t is measured by building the piece from 0 to t. If the curve is 100
        // long, the target 50 and the piece at t = 0.5 measures 40, the error is 0.1 and t moves
        // to 0.55.
        double const error =
            (distance - pieceOf(curve, a, startTangent, p, tangent, t).getArcLength()) / length;
        if (std::fabs(error) < kCutTolerance)
            break;
        t = zkMath::clamp(t + kCutDamping * error, 0.0, 1.0);
    }
    // A cut before the previous one would give pieceOf a negative span and a dash that runs
    // backwards.
    return t < lowest ? lowest : t;
}

template <class Curve>
void zkStrokeDashingPath_v3::cutCurve(Curve const& curve, zkPoint2D const& startTangent,
                                      zkPoint2D const& endTangent)
{
    double const length = curve.getArcLength();
    if (!isSolid() && !std::isfinite(length))
        return;
    zkPoint2D const& a = curve.getFirstPoint();
    if (isTooFineFor(length)) {
        mPath.moveTo(a);
        appendPiece(mPath, curve);
        advancePhase(length);
        return;
    }
    Cursor cursor = startPiece();
    if (mIsStartPoint || doesDashBeginAtStart(cursor))
        mPath.moveTo(a);
    zkPoint2D pieceStart = a;
    zkPoint2D pieceTangent = startTangent;
    double t0 = 0.0;
    while (length > cursor.distance) {
        double const t = findCut(curve, startTangent, cursor.distance, length, t0);
        zkPoint2D const p = curve.getArcPoint(t, 0);
        zkPoint2D const tangent = curve.getArcTangent(t, 0);
        if (cursor.inDash)
            appendPiece(mPath, pieceOf(curve, pieceStart, pieceTangent, p, tangent, t - t0));
        else
            mPath.moveTo(p);
        // Updated after gaps too, because the next dash starts where the gap ended.
        pieceStart = p;
        pieceTangent = tangent;
        t0 = t;
        nextEntry(cursor);
    }
    if (cursor.inDash) {
        // Ends on the curve's own last point and tangent, so no search error shows at the joint.
        // Without any cut the span is 1 and the curve is reproduced whole.
        appendPiece(mPath, pieceOf(curve, pieceStart, pieceTangent, curve.getLastPoint(),
                                   endTangent, 1.0 - t0));
    }
    // Uses the full length rather than the cuts found, so the search tolerance does not add up in
    // the phase from piece to piece.
    advancePhase(length);
}

zkString_v3 zkStrokeDashingPath_v3::serialize(long target, long what, long levels,
                                              long indent, zkString_v3 const& path) const
{
    // The level count bounds the nesting: mPath is written with one level less, and at 0 nothing
    // is written.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mSegments", mSegments);
        writer.addVariable(out, "tReal", "mSegmentSums", mSegmentSums);
        writer.addVariable(out, "tBool", "mIsStartPoint", mIsStartPoint);
        writer.addVariable(out, "tReal", "mPatternLength", mPatternLength);
        writer.addVariable(out, "tReal", "mPhase", mPhase);
        out << mPath.serialize(target, what, levels - 1, indent + 1,
                               writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
