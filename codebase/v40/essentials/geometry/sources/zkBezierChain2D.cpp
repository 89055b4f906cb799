/*
 * Works on chains of Bezier segments stored as one flat point list, where the last point of a
 * segment is also the first of the next. The segment kind supplies the step between segments and
 * the measuring functions, so no degree is fixed here. Nothing is remembered between calls:
 * points, bounds and lengths come in and go out as arguments. The total handed to findOnArc has to
 * match what getArcLength gives for the same points, because the search adds up the same segment
 * lengths.
 */
#include "zkBezierChain2D.h"

#include <cmath>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

zkString_v3 const kSizeKey("mPoints.size()");

// With 3 points per step, 7 points make (7 - 1) / 3 = 2 segments; 9 points also make 2, the
// incomplete rest being ignored. The empty test keeps the unsigned size() - 1 from wrapping round
// to a huge count.
unsigned long segmentCount(std::vector<zkPoint2D> const& points,
                           zkBezierSegmentKind const& kind)
{
    return points.empty() ? 0 : (points.size() - 1) / kind.pointsPerStep;
}

[[noreturn]] void throwOutOfRange(zkDictionary const& details, unsigned long line,
                                  char const* function, char const* file)
{
    throw zkException(zkErrorConstants::kIndexOutOfRange, line, function, file, details);
}

} // namespace

// Copies at most count points from start on; a start beyond the source leaves none.
void zkBezierChain2D::assign(std::vector<zkPoint2D>& points,
                             std::vector<zkPoint2D> const& source, unsigned long start,
                             unsigned long count)
{
    // The source must be a different vector, since points is emptied before the source is read.
    points.clear();
    if (count > 0 && start < source.size()) {
        // Compares count with what remains instead of adding first, so a huge count cannot
        // overflow. With 5 source points, start 3 and count 10, only 2 remain, end becomes 5 and
        // points 3 and 4 are copied.
        unsigned long const end = (count > source.size() - start) ? source.size()
                                                                   : start + count;
        points.assign(source.begin() + start, source.begin() + end);
    }
}

// The line, function and file are passed on into the exception, so it can name the place that
// asked for the check.
void zkBezierChain2D::checkIndex(std::vector<zkPoint2D> const& points, unsigned long index,
                                 unsigned long line, char const* function, char const* file)
{
    if (index >= points.size()) {
        zkDictionary details;
        details.addProperty(kSizeKey, static_cast<unsigned long>(points.size()));
        details.addProperty(zkString_v3("elementIndex"), index);
        throwOutOfRange(details, line, function, file);
    }
}

void zkBezierChain2D::checkNotEmpty(std::vector<zkPoint2D> const& points, unsigned long line,
                                    char const* function, char const* file)
{
    if (points.empty()) {
        zkDictionary details;
        details.addProperty(kSizeKey, 0UL);
        throwOutOfRange(details, line, function, file);
    }
}

void zkBezierChain2D::checkSegment(std::vector<zkPoint2D> const& points,
                                   unsigned long segmentSize, unsigned long offset,
                                   char const* offsetKey, unsigned long line,
                                   char const* function, char const* file)
{
    // The size test comes first because the subtraction would wrap round for a list shorter than
    // one segment. With 7 points and a segment size of 4, offsets 0 to 3 pass and 4 throws;
    // whether a segment starts at the offset is not tested.
    if (points.size() < segmentSize || offset > points.size() - segmentSize) {
        zkDictionary details;
        details.addProperty(kSizeKey, static_cast<unsigned long>(points.size()));
        details.addProperty(zkString_v3(offsetKey), offset);
        throwOutOfRange(details, line, function, file);
    }
}

// The segments are flattened one by one, so every joint arrives twice.
void zkBezierChain2D::mergeJoints(std::vector<zkPoint2D> const& pieces,
                                  std::vector<zkPoint2D>& out)
{
    // Needs at least one piece, as front() of an empty vector is undefined. Points are appended to
    // out, whose earlier content stays.
    out.push_back(pieces.front());
    zkPoint2D last = pieces.front();
    for (unsigned long i = 1; i < pieces.size(); ++i) {
        // Compares with the last point kept, so only repeats in a row are dropped: A, B, B, A
        // becomes A, B, A, and a closed curve keeps its end point.
        if (pieces[i] != last) {
            out.push_back(pieces[i]);
            last = pieces[i];
        }
    }
}

// The points of least and greatest x, least and greatest y (the first of equals), and
// the rectangle they span. An empty polygon has none: extreme points of earlier points
// would describe a curve that is gone.
bool zkBezierChain2D::findExtremes(std::vector<zkPoint2D> const& polygon, zkRect2D& bounds,
                                   std::vector<zkPoint2D>& extremes)
{
    bounds.set(0.0, 0.0, 0.0, 0.0);
    if (polygon.empty()) {
        extremes.clear();
        return false;
    }
    zkPoint2D minX = polygon.front();
    zkPoint2D maxX = minX;
    zkPoint2D minY = minX;
    zkPoint2D maxY = minX;
    for (zkPoint2D const& p : polygon) {
        if (p.x < minX.x)
            minX = p;
        if (p.x > maxX.x)
            maxX = p;
        if (p.y < minY.y)
            minY = p;
        if (p.y > maxY.y)
            maxY = p;
    }
    // Always four entries in this order, even if one point fills several places. For (0,1), (4,3),
    // (2,5) they are (0,1), (4,3), (0,1), (2,5), and the rectangle runs from (0,1) to (4,5), a
    // corner that is none of the points.
    extremes.assign({minX, maxX, minY, maxY});
    bounds.set(zkPoint2D(minX.x, minY.y), zkPoint2D(maxX.x, maxY.y));
    return true;
}

// Finds the same rectangle as findExtremes without collecting the points; an empty list leaves it
// at zero and answers false.
bool zkBezierChain2D::findSpan(std::vector<zkPoint2D> const& points, zkRect2D& bounds)
{
    bounds.set(0.0, 0.0, 0.0, 0.0);
    if (points.empty())
        return false;
    double minX = points.front().x;
    double maxX = minX;
    double minY = points.front().y;
    double maxY = minY;
    for (zkPoint2D const& p : points) {
        minX = p.x < minX ? p.x : minX;
        maxX = p.x > maxX ? p.x : maxX;
        minY = p.y < minY ? p.y : minY;
        maxY = p.y > maxY ? p.y : maxY;
    }
    bounds.set(zkPoint2D(minX, minY), zkPoint2D(maxX, maxY));
    return true;
}

// Lists too short for one whole segment measure 0.
double zkBezierChain2D::getArcLength(std::vector<zkPoint2D> const& points,
                                     zkBezierSegmentKind const& kind)
{
    double length = 0.0;
    unsigned long const n = segmentCount(points, kind);
    for (unsigned long k = 0; k < n; ++k)
        length += kind.measure(&points[kind.pointsPerStep * k], 0);
    return length;
}

// Chooses the segment that holds the length and walks its parameter there. The end of
// the chain belongs to its last segment; a segment without length yields its start.
bool zkBezierChain2D::findOnArc(std::vector<zkPoint2D> const& points,
                                zkBezierSegmentKind const& kind, double total, double length,
                                unsigned long& offset, double& t)
{
    // Written as a negated comparison so that a NaN length is refused too. This refusal leaves
    // offset and t untouched.
    unsigned long const n = segmentCount(points, kind);
    if (n == 0 || !(length >= 0.0) || length > total)
        return false;
    double acc = 0.0;
    double r = length;
    double s = total;
    offset = 0;
    // A single segment is not measured again: the total stands for its length.
    if (n > 1) {
        for (unsigned long k = 0; k < n; ++k) {
            s = kind.measure(&points[kind.pointsPerStep * k], 0);
            offset = kind.pointsPerStep * k;
            r = length - acc;
            // A length exactly on a joint goes to the following segment. With segments of 3 and 5,
            // length 3 gives the second with r = 0, while length 8 never breaks and ends on the
            // second with r = 5, so t starts at 1.
            if (acc + s > length)
                break;
            acc += s;
        }
    }
    // A segment too large to measure has no place to walk to.
    if (!std::isfinite(s))
        return false;
    t = 0.0;
    // Keeps the divisions by s below away from a zero or tiny length.
    if (!(s > zkMath::kEpsilon))
        return true;
    zkPoint2D const* p = &points[offset];
    // The first guess is the share of the length, which is exact only where the curve runs evenly.
    // Each step then moves t by half the remaining error relative to the segment: with s = 10 and
    // r = 4, t starts at 0.4; if 3 is measured up to there, e is 0.1 and t becomes 0.45.
    t = r / s;
    for (unsigned long step = 0; step < kind.maxArcWalkSteps; ++step) {
        double const e = (r - kind.measureUpTo(p, t)) / s;
        // Stops once the error is under a hundredth of the segment's length. Running out of steps
        // also answers true, with the last t reached.
        if (std::fabs(e) < 0.01)
            break;
        t = t + 0.5 * e;
    }
    return true;
}

// Level 0 gives an empty string. Otherwise the opening and closing are written in any case, the
// variables only if the writer asks for them. Nothing is recalculated here: bounds and length are
// written as they stand, next to their flags.
zkString_v3 zkBezierChain2D::serialize(zkBezierChainFields const& fields, long target,
                                       long what, long levels, long indent,
                                       zkString_v3 const& path, char const* file)
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, file);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::vector<zkPoint2D>", "mPoints", fields.points);
        writer.addVariable(out, "zkRect2D", "mBounds        ", fields.bounds);
        writer.addVariable(out, "tBool   ", "mDoRecalcBounds", fields.doRecalcBounds);
        writer.addVariable(out, "std::vector<zkPoint2D>", "mBoundaryPoints",
                           fields.boundaryPoints);
        writer.addVariable(out, "zkRect2D", "mControlPointBounds        ",
                           fields.controlPointBounds);
        writer.addVariable(out, "tBool   ", "mDoRecalcControlPointBounds",
                           fields.doRecalcControlPointBounds);
        writer.addVariable(out, "tReal", "mArcLength        ", fields.arcLength);
        writer.addVariable(out, "tBool", "mDoRecalcArcLength", fields.doRecalcArcLength);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
