#ifndef ZKCUBICBEZIER_H
#define ZKCUBICBEZIER_H

#include <string>
#include <vector>

// Cubic Bezier routines of the old path shape: raising a quadratic segment to a cubic one
// and flattening cubic segments into polygon points.
class zkCubicBezier {
public:
    static inline const std::wstring kClassName = L"zkCubicBezier";

    // ctrl1 = p0 + 2/3 (q - p0), ctrl2 = ctrl1 + 1/3 (p2 - p0).
    static void quadraticToCubic(const float* p0, const float* q, const float* p2, float* ctrl1,
                                 float* ctrl2);
    // Appends the points of the segment that starts at the last point of x and y (which
    // must not be empty), subdivided at most five levels deep.
    static void toPolygon(std::vector<float>& x, std::vector<float>& y, float ctrlX1,
                          float ctrlY1, float ctrlX2, float ctrlY2, float x2, float y2);
    static void subdivide(long depth, std::vector<float>& x, std::vector<float>& y, float x1,
                          float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                          float x2, float y2);
};

#endif
