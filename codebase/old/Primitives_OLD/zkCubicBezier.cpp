#include "zkCubicBezier.h"

#include "zkPoint.h"

void zkCubicBezier::quadraticToCubic(const float* p0, const float* q, const float* p2,
                                     float* ctrl1, float* ctrl2)
{
    for (int i = 0; i < 2; ++i) {
        double const c1 = double(p0[i]) + (double(q[i]) - double(p0[i])) * 0.6666667;
        ctrl1[i] = float(c1);
        ctrl2[i] = float(c1 + (double(p2[i]) - double(p0[i])) * 0.3333333);
    }
}

void zkCubicBezier::toPolygon(std::vector<float>& x, std::vector<float>& y, float ctrlX1,
                              float ctrlY1, float ctrlX2, float ctrlY2, float x2, float y2)
{
    subdivide(5, x, y, x.back(), y.back(), ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2);
}

void zkCubicBezier::subdivide(long depth, std::vector<float>& x, std::vector<float>& y, float x1,
                              float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                              float x2, float y2)
{
    bool const curved = zkPoint::pointLineDistSq(ctrlX1, ctrlY1, x1, y1, x2, y2) >= 2.0 ||
                        zkPoint::pointLineDistSq(ctrlX2, ctrlY2, x1, y1, x2, y2) >= 2.0;
    if (depth > 0 && curved) {
        float const m01x = (x1 + ctrlX1) / 2, m01y = (y1 + ctrlY1) / 2;
        float const m12x = (ctrlX1 + ctrlX2) / 2, m12y = (ctrlY1 + ctrlY2) / 2;
        float const m23x = (ctrlX2 + x2) / 2, m23y = (ctrlY2 + y2) / 2;
        float const m012x = (m01x + m12x) / 2, m012y = (m01y + m12y) / 2;
        float const m123x = (m12x + m23x) / 2, m123y = (m12y + m23y) / 2;
        float const mx = (m012x + m123x) / 2, my = (m012y + m123y) / 2;
        subdivide(depth - 1, x, y, x1, y1, m01x, m01y, m012x, m012y, mx, my);
        subdivide(depth - 1, x, y, mx, my, m123x, m123y, m23x, m23y, x2, y2);
        return;
    }
    x.insert(x.end(), {ctrlX1, ctrlX2, x2});
    y.insert(y.end(), {ctrlY1, ctrlY2, y2});
}
