#ifndef ZKCUBICBEZIER_H
#define ZKCUBICBEZIER_H

#include <string>
#include <vector>

// Cubic Bezier routines of the old path shape: ovals, round rectangles and arcs as cubic
// segments, raising a quadratic segment to a cubic one and flattening cubic segments into
// polygon points. Angles run from the top of the ellipse towards +x, in radians.
class zkCubicBezier {
public:
    static inline const std::wstring kClassName = L"zkCubicBezier";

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
    // The Bezier chain of a smooth curve through the points (point 0, then three points
    // per segment); a last point repeating the first closes the curve. False, with the
    // lists left empty, for fewer than three distinct points.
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
    static void subdivide(long depth, std::vector<float>& x, std::vector<float>& y, float x1,
                          float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                          float x2, float y2);
};

#endif
