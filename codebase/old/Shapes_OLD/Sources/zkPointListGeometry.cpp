/*
 * Measures, shifts, scales, mirrors and hit-tests coordinate lists in place, without keeping any
 * state. Moving and stretching are both anchored at the smallest value, and the hit tests read
 * bounds as left, top, right, bottom with the edges included.
 */
#include "zkPointListGeometry.h"

#include "zkLimits.h"
#include "zkTransform2D_OLD.h"

#include <algorithm>

// Left lies above right and top above bottom, so containsPoint fails for every point.
void zkPointListGeometry::setEmpty(float* bounds)
{
    bounds[0] = bounds[1] = zkLimits::kMaxFloatValue;
    bounds[2] = bounds[3] = -zkLimits::kMaxFloatValue;
}

void zkPointListGeometry::calculateBounds(const std::vector<float>& x,
                                          const std::vector<float>& y, float* bounds)
{
    // The iterators from minmax_element are dereferenced below, which needs at least one value in
    // each list.
    if (x.empty() || y.empty()) {
        setEmpty(bounds);
        return;
    }
    auto const [minX, maxX] = std::minmax_element(x.begin(), x.end());
    auto const [minY, maxY] = std::minmax_element(y.begin(), y.end());
    bounds[0] = *minX;
    bounds[1] = *minY;
    bounds[2] = *maxX;
    bounds[3] = *maxY;
}

float zkPointListGeometry::lowest(std::span<const float> values)
{
    return values.empty() ? 0.0f : *std::min_element(values.begin(), values.end());
}

float zkPointListGeometry::highest(std::span<const float> values)
{
    return values.empty() ? 0.0f : *std::max_element(values.begin(), values.end());
}

void zkPointListGeometry::add(std::span<float> values, float d)
{
    for (float& v : values)
        v += d;
}

void zkPointListGeometry::moveLowestTo(std::span<float> values, float to)
{
    // Values 3 and 5 moved to 10 shift by 7 and become 10 and 12, keeping their spacing.
    add(values, to - lowest(values));
}

void zkPointListGeometry::moveLowestTo(float& a, float& b, float to)
{
    float const d = to - std::min(a, b);
    a += d;
    b += d;
}

bool zkPointListGeometry::stretch(std::span<float> values, float size)
{
    float const low = lowest(values);
    float const high = highest(values);
    // Guards the division below, and also turns away empty lists, whose lowest and highest are
    // both 0.
    if (high - low < 0.0001f)
        return false;
    float const s = size / (high - low);
    // Equals low + s * (v - low): 2, 4, 6 stretched to 8 has s = 2 and gives 2, 6, 10. A size of 0
    // collapses the list onto low, after which it can't be stretched again.
    for (float& v : values)
        v = s * v + (1 - s) * low;
    return true;
}

// The pair may come in either order: 6 and 2 stretched to 8 become 10 and 2.
bool zkPointListGeometry::stretch(float& a, float& b, float size)
{
    float pair[2] = {a, b};
    if (!stretch(pair, size))
        return false;
    a = pair[0];
    b = pair[1];
    return true;
}

// About cx = 5, an x of 3 becomes 7. Other kinds leave both lists unchanged.
void zkPointListGeometry::flip(short kind, std::span<float> x, std::span<float> y, float cx,
                               float cy)
{
    if (kind == zkTransform2D_OLD::kFlipHorizontal || kind == zkTransform2D_OLD::kFlipBothAxes) {
        for (float& v : x)
            v = 2 * cx - v;
    }
    if (kind == zkTransform2D_OLD::kFlipVertical || kind == zkTransform2D_OLD::kFlipBothAxes) {
        for (float& v : y)
            v = 2 * cy - v;
    }
}

bool zkPointListGeometry::containsPoint(const float* bounds, float x, float y)
{
    return bounds[0] <= x && x <= bounds[2] && bounds[1] <= y && y <= bounds[3];
}

// A null rect is answered with false; bounds must not be null when rect is given.
bool zkPointListGeometry::containsRect(const float* bounds, const float* rect)
{
    return rect && rect[0] >= bounds[0] && rect[2] <= bounds[2] && rect[1] >= bounds[1] &&
           rect[3] <= bounds[3];
}

float zkPointListGeometry::nth(const std::vector<float>& values, long n)
{
    return n >= 0 && std::size_t(n) < values.size() ? values[std::size_t(n)] : 0.0f;
}
