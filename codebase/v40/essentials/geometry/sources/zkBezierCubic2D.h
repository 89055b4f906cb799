#ifndef ZK_BEZIER_CUBIC_2D_H
#define ZK_BEZIER_CUBIC_2D_H

#include <vector>

#include "zkBezierChain2D_ABC.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkBezierQuadratic2D;

// A chain of cubic Bezier segments in one point list: the start point, then control 1,
// control 2 and end point of every segment (3n + 1 points). Operations on one segment
// take the index of its first point. Besides the chain itself the class builds arcs,
// ovals, round-rectangle corners and smooth curves through polygons.
class zkBezierCubic2D : public zkBezierChain2D_ABC<zkBezierCubic2D> {
public:
    static constexpr double kArcLengthTolerance = 1.0;
    static constexpr double kPolygonMidPointTolerance = 0.4;
    // Halving stops here even when a piece is not yet flat: script data can hand us
    // coordinates so large that no tolerance in device units is ever reached.
    static constexpr unsigned long kMaxSubdivisionDepth = 20;
    // The damped walk to an arc length converges in a handful of steps on sane curves.
    static constexpr unsigned long kMaxArcWalkSteps = 100;

    zkBezierCubic2D();
    zkBezierCubic2D(std::vector<zkPoint2D> const& points, unsigned long start,
                    unsigned long count);
    zkBezierCubic2D(zkPoint2D const& p0, zkPoint2D const& c1, zkPoint2D const& c2,
                    zkPoint2D const& p3);
    zkBezierCubic2D(zkBezierCubic2D const& other);
    zkBezierCubic2D& operator=(zkBezierCubic2D const& other);
    ~zkBezierCubic2D();

    using zkBezierChain2D_ABC::set;
    void set(zkPoint2D const& p0, zkPoint2D const& c1, zkPoint2D const& c2,
             zkPoint2D const& p3);

    zkPoint2D const& getPoint(unsigned long index) const;
    zkPoint2D const& getFirstPoint() const;
    zkPoint2D const& getLastPoint() const;

    zkPoint2D getArcPoint(double t, unsigned long indexOffset) const;
    zkPoint2D getArcTangent(double t, unsigned long indexOffset) const;
    double getArcParameter(zkPoint2D const& p, unsigned long indexOffset) const;
    void subdivideLeft(zkBezierCubic2D& out, double t, unsigned long indexOffset) const;
    void subdivideRight(zkBezierCubic2D& out, double t, unsigned long indexOffset) const;

    void convertToPolygon(std::vector<zkPoint2D>& out) const;

    bool operator==(zkBezierCubic2D const& other) const;
    bool operator!=(zkBezierCubic2D const& other) const { return !(*this == other); }

    void convertQuadraticBezier(zkBezierQuadratic2D const& quadratic);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    // Shape builders
    void convertArc(double left, double top, double width, double height, double startAngle,
                    double arcAngle, double rotation);
    void convertArc(zkRect2D const& rect, double startAngle, double arcAngle, double rotation);
    void convertArcToOneCubic(double left, double top, double width, double height,
                              double startAngle, double arcAngle, double rotation);
    void convertArcToOneCubic(zkRect2D const& rect, double startAngle, double arcAngle,
                              double rotation);
    unsigned long calculateNumOfArcSegments(double width, double height,
                                            double arcAngle) const;
    void convertArcSegment(double left, double top, double width, double height,
                           double startAngle, double arcAngle, unsigned long startIndex);
    void convertOval(double left, double top, double width, double height);
    void convertOval(zkRect2D const& rect);
    void convertRoundRect(double left, double top, double width, double height,
                          double cornerWidth, double cornerHeight);
    void convertRoundRect(zkRect2D const& rect, double cornerWidth, double cornerHeight);
    bool isTooSmall(double width, double height) const;
    void smoothPolygon(std::vector<zkPoint2D> const& points, bool closed, double factor);
    void smoothOpenPolygon(std::vector<zkPoint2D> const& points, double factor);
    void smoothClosedPolygon(std::vector<zkPoint2D> const& points, double factor);
    zkBezierCubic2D clip(double t1, double t2, unsigned long indexOffset) const;
    zkBezierCubic2D clip(zkPoint2D const& p1, zkPoint2D const& p2,
                         unsigned long indexOffset) const;

private:
    friend class zkBezierChain2D_ABC<zkBezierCubic2D>;

    static zkBezierSegmentKind const& segmentKind();
    void checkSegment(unsigned long indexOffset, unsigned long line,
                      char const* function) const;
    void convertToPolygon1(std::vector<zkPoint2D>& out, zkPoint2D const* p,
                           unsigned long depth) const;
    void rotatePoints(double rotation, double cx, double cy);
};

} // namespace zkGRAPH

#endif
