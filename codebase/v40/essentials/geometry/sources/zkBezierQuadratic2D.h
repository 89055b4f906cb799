#ifndef ZK_BEZIER_QUADRATIC_2D_H
#define ZK_BEZIER_QUADRATIC_2D_H

#include <vector>

#include "zkBezierChain2D_ABC.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkBezierCubic2D;

// A chain of quadratic Bezier segments in one point list: the start point, then control
// and end point of every segment (2n + 1 points). Operations on one segment take the
// index of its first point.
class zkBezierQuadratic2D : public zkBezierChain2D_ABC<zkBezierQuadratic2D> {
public:
    static constexpr double kMidPointTolerance = 3.0;
    static constexpr double kArcLengthTolerance = 1.0;
    static constexpr double kPolygonMidPointTolerance = 0.4;
    // Halving stops here even when a piece is not yet flat or close enough: script data
    // can hand us coordinates so large that no tolerance in device units is ever reached.
    static constexpr unsigned long kMaxSubdivisionDepth = 20;
    static constexpr unsigned long kMaxArcWalkSteps = 100;

    zkBezierQuadratic2D();
    zkBezierQuadratic2D(std::vector<zkPoint2D> const& points, unsigned long start,
                        unsigned long count);
    zkBezierQuadratic2D(zkPoint2D const& start, zkPoint2D const& control,
                        zkPoint2D const& end);
    zkBezierQuadratic2D(zkBezierQuadratic2D const& other);
    zkBezierQuadratic2D& operator=(zkBezierQuadratic2D const& other);
    ~zkBezierQuadratic2D();

    using zkBezierChain2D_ABC::set;
    void set(zkPoint2D const& start, zkPoint2D const& control, zkPoint2D const& end);

    zkPoint2D const& getPoint(unsigned long index) const;
    zkPoint2D const& getFirstPoint() const;
    zkPoint2D const& getLastPoint() const;

    zkPoint2D getArcPoint(double t, unsigned long offset) const;
    zkPoint2D getArcTangent(double t, unsigned long offset) const;
    double getArcParameter(zkPoint2D const& p, unsigned long offset) const;
    void subdivideLeft(zkBezierQuadratic2D& out, double t, unsigned long offset) const;
    void subdivideRight(zkBezierQuadratic2D& out, double t, unsigned long offset) const;
    zkBezierQuadratic2D clip(double t1, double t2, unsigned long offset) const;
    zkBezierQuadratic2D clip(zkPoint2D const& p1, zkPoint2D const& p2,
                             unsigned long offset) const;

    void convertToPolygon(std::vector<zkPoint2D>& out) const;

    void convertCubicBezier(zkBezierCubic2D const& cubic);

    bool operator==(zkBezierQuadratic2D const& other) const;
    bool operator!=(zkBezierQuadratic2D const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    friend class zkBezierChain2D_ABC<zkBezierQuadratic2D>;

    static zkBezierSegmentKind const& segmentKind();
    void checkSegment(unsigned long offset, unsigned long line, char const* function) const;
    void convertToPolygon1(std::vector<zkPoint2D>& out, zkPoint2D const* p,
                           unsigned long depth) const;
    void approxCubicBezier(zkBezierCubic2D const& cubic, unsigned long depth);
    void subdivideCubic(zkBezierCubic2D const& cubic, unsigned long depth);
};

} // namespace zkGRAPH

#endif
