#ifndef ZK_BEZIER_CHAIN_2D_H
#define ZK_BEZIER_CHAIN_2D_H

// The bookkeeping behind zkBezierChain2D_ABC and the sources of the two chains; their users
// need none of it.

#include <vector>

#include "zkMath.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// What a chain needs to know of its segment kind to measure and walk it.
struct zkBezierSegmentKind {
    unsigned long pointsPerStep;   // points from one segment start to the next
    double (*measure)(zkPoint2D const* segment, unsigned long depth);
    double (*measureUpTo)(zkPoint2D const* segment, double t);
    unsigned long maxArcWalkSteps;
};

// The members a chain writes into its dump, in dump order.
struct zkBezierChainFields {
    std::vector<zkPoint2D> const& points;
    zkRect2D const& bounds;
    bool doRecalcBounds;
    std::vector<zkPoint2D> const& boundaryPoints;
    zkRect2D const& controlPointBounds;
    bool doRecalcControlPointBounds;
    double arcLength;
    bool doRecalcArcLength;
};

// The bookkeeping the quadratic and the cubic chain share: both keep their segments in
// one point list where neighbouring segments share their joint, so everything but the
// segment itself is the same. Faults name the caller's line, function and source file.
class zkBezierChain2D {
public:
    zkBezierChain2D() = delete;

    static void assign(std::vector<zkPoint2D>& points, std::vector<zkPoint2D> const& source,
                       unsigned long start, unsigned long count);

    static void checkIndex(std::vector<zkPoint2D> const& points, unsigned long index,
                           unsigned long line, char const* function, char const* file);
    static void checkNotEmpty(std::vector<zkPoint2D> const& points, unsigned long line,
                              char const* function, char const* file);
    static void checkSegment(std::vector<zkPoint2D> const& points, unsigned long segmentSize,
                             unsigned long offset, char const* offsetKey, unsigned long line,
                             char const* function, char const* file);

    // The first of the parameters 0, 0.01, ..., 0.99 whose point comes close to p, else
    // the best of them; pointAt(t) evaluates the segment.
    template <class PointAt>
    static double nearestParameter(zkPoint2D const& p, PointAt pointAt)
    {
        double best = p.errorDiff(pointAt(0.0));
        double bestT = 0.0;
        double t = 0.0;
        for (int step = 1; step <= 99; ++step) {
            t += 0.01;
            double const e = p.errorDiff(pointAt(t));
            if (e < best) {
                if (e < 0.5)
                    return zkMath::clamp(t, 0.0, 1.0);
                best = e;
                bestT = t;
            }
        }
        return zkMath::clamp(bestT, 0.0, 1.0);
    }

    static void mergeJoints(std::vector<zkPoint2D> const& pieces, std::vector<zkPoint2D>& out);
    static bool findExtremes(std::vector<zkPoint2D> const& polygon, zkRect2D& bounds,
                             std::vector<zkPoint2D>& extremes);
    static bool findSpan(std::vector<zkPoint2D> const& points, zkRect2D& bounds);
    static double getArcLength(std::vector<zkPoint2D> const& points,
                               zkBezierSegmentKind const& kind);
    static bool findOnArc(std::vector<zkPoint2D> const& points, zkBezierSegmentKind const& kind,
                          double total, double length, unsigned long& offset, double& t);

    static zkString_v3 serialize(zkBezierChainFields const& fields, long target, long what,
                                 long levels, long indent, zkString_v3 const& path,
                                 char const* file);
};

} // namespace zkGRAPH

#endif
