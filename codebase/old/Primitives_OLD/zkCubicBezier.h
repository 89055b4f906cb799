#ifndef ZKCUBICBEZIER_H
#define ZKCUBICBEZIER_H

#include <string>
#include <vector>

namespace zkGRAPH {
class zkPoint2D;
}

// Cubic Bezier routines of the old path shape: ovals, round rectangles and arcs as cubic
// segments, raising a quadratic segment to a cubic one and flattening cubic segments into
// polygon points. Angles run from the top of the ellipse towards +x, in radians.
class zkCubicBezier {
public:
    static inline const std::wstring kClassName = L"zkCubicBezier";

    zkCubicBezier();
    zkCubicBezier(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                  float x2, float y2);
    zkCubicBezier(float const* p1, float const* ctrl1, float const* ctrl2, float const* p2);
    // A null source gives the defaults.
    explicit zkCubicBezier(zkCubicBezier const* source);
    virtual ~zkCubicBezier();

    virtual float getX1() const;
    virtual float getY1() const;
    virtual float getCtrlX1() const;
    virtual float getCtrlY1() const;
    virtual float getCtrlX2() const;
    virtual float getCtrlY2() const;
    virtual float getX2() const;
    virtual float getY2() const;
    // Each writes one point as {x, y}.
    virtual void getP1(float* point) const;
    virtual void getCtrlP1(float* point) const;
    virtual void getCtrlP2(float* point) const;
    virtual void getP2(float* point) const;
    virtual float getFlatness() const;
    virtual float getFlatnessSq() const;
    // All coordinates 0 and empty bounds.
    virtual void setDefaults();
    // Coordinates and bounds; a null source gives the defaults.
    virtual void set(zkCubicBezier const* source);
    virtual void set(float const* p1, float const* ctrl1, float const* ctrl2, float const* p2);
    // x[0..3], y[0..3]: start, control 1, control 2, end.
    virtual void set(float const* x, float const* y);
    virtual void set(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                     float x2, float y2);
    // Against the box of the control polygon, which holds the curve.
    virtual bool contains(float x, float y) const;
    // rect is {left, top, right, bottom} and must lie inside the box.
    virtual bool contains(float const* rect) const;
    virtual bool contains(float x, float y, float width, float height) const;
    // True when the rectangle {left, top, right, bottom} and the box overlap.
    virtual bool intersects(float const* rect) const;
    virtual bool intersects(float x, float y, float width, float height) const;
    // Halves at the parameter 0.5.
    virtual void subdivide(zkCubicBezier* left, zkCubicBezier* right) const;
    virtual void dump(short level, std::wstring const& parentPath) const;

    void calculateBounds();

    // Distance of a quarter ellipse's control points from the corner, as a fraction of the
    // radius.
    static constexpr double kCornerFactor = 0.44771525017;

    // Twelve points: four segments from the middle of the right side over the top, left
    // and bottom midpoints back to it (the last segment ends at point 0).
    static void convertOval(float* x, float* y, float left, float top, float width,
                            float height);
    // Sixteen points: four corner segments (0-3, 4-7, 8-11, 12-15) joined by the straight
    // sides; the corner ellipse is capped at the rectangle's size.
    static void convertRoundRect(float* x, float* y, float left, float top, float width,
                                 float height, float ew, float eh);
    // One segment approximating the arc; false, nothing written, for an arc below 1e-10.
    static bool convertArc(float* x, float* y, float left, float top, float width,
                           float height, float startAngle, float arcAngle);
    // Appends the Bezier chain of a smooth curve through the points (point 0, then three
    // points per segment); a last point repeating the first closes the curve whatever the
    // flag says. With one or two points left they are appended unchanged and the result is
    // false; no points: nothing, false.
    static bool smooth(std::vector<float>& outX, std::vector<float>& outY,
                       const std::vector<float>& x, const std::vector<float>& y, bool closed,
                       float smoothing);
    // ctrl1 = p0 + 2/3 (q - p0), ctrl2 = ctrl1 + 1/3 (p2 - p0).
    static void quadraticToCubic(const float* p0, const float* q, const float* p2, float* ctrl1,
                                 float* ctrl2);
    // Appends the points of the segment that starts at the last point of x and y,
    // subdivided at most five levels deep; empty lists get nothing.
    static void toPolygon(std::vector<float>& x, std::vector<float>& y, float ctrlX1,
                          float ctrlY1, float ctrlX2, float ctrlY2, float x2, float y2);
    // How far the control points stray from the chord: max(d1², d2²) / L² and
    // max(|d1|, |d2|) / L, with d the control points' cross products against the chord of
    // length L. A segment whose end points coincide is flat. The array forms read eight
    // floats from offset on: start, control 1, control 2, end.
    static float getFlatnessSq(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2,
                               float ctrlY2, float x2, float y2);
    static float getFlatnessSq(float const* segment, long offset);
    static float getFlatness(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2,
                             float ctrlY2, float x2, float y2);
    static float getFlatness(float const* segment, long offset);
    static void subdivide(zkCubicBezier const* source, zkCubicBezier* left,
                          zkCubicBezier* right);
    // Eight floats from each offset: start, control 1, control 2, end.
    static void subdivide(float const* source, long sourceOffset, float* left, long leftOffset,
                          float* right, long rightOffset);
    // Appends one or two segments (start point, then three points per segment) for the arc
    // of the ellipse with radii rx, ry turned by rotation that runs from (x1, y1) to
    // (x2, y2); false, nothing appended, for end points, radii or arcs too small to draw.
    static bool convertArc(std::vector<float>& x, std::vector<float>& y, float x1, float y1,
                           float x2, float y2, float rx, float ry, float rotation,
                           bool largeArc, bool sweep);
    // Turns the tangent point about the origin by (factor - 1) times the cosine between the
    // polyline's direction at index and the tangent, then scales it by factor. True and the
    // tangent unchanged for factor above 0.9999; false for factor below 0.0001 or no kink.
    // An index without a neighbour throws std::out_of_range.
    static bool calculateTangent(std::vector<zkGRAPH::zkPoint2D> const& points,
                                 unsigned long index, double factor,
                                 zkGRAPH::zkPoint2D& tangent);
    // Appends nothing: no caller converts cubic segments into quadratic ones.
    static void cubicToQuadratic(float const* p1, float const* ctrl1, float const* ctrl2,
                                 float const* p2, std::vector<float>& x, std::vector<float>& y);
    static void subdivide(long depth, std::vector<float>& x, std::vector<float>& y, float x1,
                          float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                          float x2, float y2);

private:
    std::wstring mClassName;
    float mX1 = 0, mY1 = 0, mCtrlX1 = 0, mCtrlY1 = 0, mCtrlX2 = 0, mCtrlY2 = 0, mX2 = 0, mY2 = 0;
    float mMinX, mMinY, mMaxX, mMaxY;
};

#endif
