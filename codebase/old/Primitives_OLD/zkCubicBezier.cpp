#include "zkCubicBezier.h"

#include "zkBezierCubic2D.h"
#include "zkMath.h"
#include "zkPoint.h"
#include "zkPoint2D.h"

#include <algorithm>
#include <cmath>

void zkCubicBezier::convertOval(float* x, float* y, float left, float top, float width,
                                float height)
{
    float const kx = float(kCornerFactor * width / 2), ky = float(kCornerFactor * height / 2);
    float const r = left + width, b = top + height;
    float const mx = left + width / 2, my = top + height / 2;
    float const xs[12] = {r, r, r - kx, mx, left + kx, left, left, left, left + kx, mx, r - kx, r};
    float const ys[12] = {my, top + ky, top, top, top, top + ky, my, b - ky, b, b, b, b - ky};
    std::copy_n(xs, 12, x);
    std::copy_n(ys, 12, y);
}

void zkCubicBezier::convertRoundRect(float* x, float* y, float left, float top, float width,
                                     float height, float ew, float eh)
{
    ew = std::min(ew, width);
    eh = std::min(eh, height);
    float const kx = float(kCornerFactor * ew / 2), ky = float(kCornerFactor * eh / 2);
    float const r = left + width, b = top + height;
    float const xs[16] = {r,          r,         r - kx,       r - ew / 2,
                          left + ew / 2, left + kx, left,       left,
                          left,       left,      left + kx,    left + ew / 2,
                          r - ew / 2, r - kx,    r,            r};
    float const ys[16] = {top + eh / 2, top + ky, top,      top,
                          top,          top,      top + ky, top + eh / 2,
                          b - eh / 2,   b - ky,   b,        b,
                          b,            b,        b - ky,   b - eh / 2};
    std::copy_n(xs, 16, x);
    std::copy_n(ys, 16, y);
}

bool zkCubicBezier::convertArc(float* x, float* y, float left, float top, float width,
                               float height, float startAngle, float arcAngle)
{
    if (std::fabs(arcAngle) < 1e-10f)
        return false;
    double const rx = width / 2.0, ry = height / 2.0;
    double const cx = left + rx, cy = top + ry;
    double const t0 = startAngle, t1 = double(startAngle) + arcAngle;
    // Tangent length of a cubic that meets the arc at its ends and its middle.
    double const k = 4.0 / 3.0 * std::tan(double(arcAngle) / 4.0);
    x[0] = float(cx + rx * std::sin(t0));
    y[0] = float(cy - ry * std::cos(t0));
    x[3] = float(cx + rx * std::sin(t1));
    y[3] = float(cy - ry * std::cos(t1));
    x[1] = float(cx + rx * std::sin(t0) + k * rx * std::cos(t0));
    y[1] = float(cy - ry * std::cos(t0) + k * ry * std::sin(t0));
    x[2] = float(cx + rx * std::sin(t1) - k * rx * std::cos(t1));
    y[2] = float(cy - ry * std::cos(t1) - k * ry * std::sin(t1));
    return true;
}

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
    // Without a start point there is no segment to flatten.
    if (x.empty() || y.empty())
        return;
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

bool zkCubicBezier::smooth(std::vector<float>& outX, std::vector<float>& outY,
                           const std::vector<float>& x, const std::vector<float>& y, bool closed,
                           float smoothing)
{
    outX.clear();
    outY.clear();
    std::size_t const n = std::min(x.size(), y.size());
    std::vector<zkGRAPH::zkPoint2D> points;
    points.reserve(n);
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0 || !zkPoint::isEqual(x[i], y[i], x[i - 1], y[i - 1]))
            ++distinct;
        points.emplace_back(x[i], y[i]);
    }
    if (n > 1 && zkPoint::isEqual(x[0], y[0], x[n - 1], y[n - 1]))
        --distinct;
    if (distinct < 3)
        return false;
    zkGRAPH::zkBezierCubic2D chain;
    chain.smoothPolygon(points, closed, smoothing);
    outX.reserve(chain.getNumOfPoints());
    outY.reserve(chain.getNumOfPoints());
    for (zkGRAPH::zkPoint2D const& p : chain.getPoints()) {
        outX.push_back(float(p.getX()));
        outY.push_back(float(p.getY()));
    }
    return !outX.empty();
}

namespace {

// The chord's squared length and the two control points' cross products against it;
// false for a chord too short to measure against.
bool chordOffsets(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2, float ctrlY2,
                  float x2, float y2, float& lengthSq, float& d1, float& d2)
{
    float const dx = x2 - x1;
    float const dy = y2 - y1;
    lengthSq = dx * dx + dy * dy;
    if (lengthSq < zkGRAPH::zkMath::kEpsilon)
        return false;
    d1 = (y1 - ctrlY1) * dx - (x1 - ctrlX1) * dy;
    d2 = (y1 - ctrlY2) * dx - (x1 - ctrlX2) * dy;
    return true;
}

} // namespace

float zkCubicBezier::getFlatnessSq(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2,
                                   float ctrlY2, float x2, float y2)
{
    float lengthSq = 0, d1 = 0, d2 = 0;
    if (!chordOffsets(x1, y1, ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2, lengthSq, d1, d2))
        return 0;
    return std::max(d1 * d1, d2 * d2) / lengthSq;
}

float zkCubicBezier::getFlatnessSq(float const* segment, long offset)
{
    float const* s = segment + offset;
    return getFlatnessSq(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
}

float zkCubicBezier::getFlatness(float x1, float y1, float ctrlX1, float ctrlY1, float ctrlX2,
                                 float ctrlY2, float x2, float y2)
{
    float lengthSq = 0, d1 = 0, d2 = 0;
    if (!chordOffsets(x1, y1, ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2, lengthSq, d1, d2))
        return 0;
    return static_cast<float>(std::max(std::fabs(d1), std::fabs(d2)) /
                              std::sqrt(static_cast<double>(lengthSq)));
}

float zkCubicBezier::getFlatness(float const* segment, long offset)
{
    float const* s = segment + offset;
    return getFlatness(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
}
