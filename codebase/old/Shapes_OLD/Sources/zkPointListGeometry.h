#ifndef ZKPOINTLISTGEOMETRY_H
#define ZKPOINTLISTGEOMETRY_H

#include <span>
#include <vector>

// Geometry shared by the shapes that keep their points as two parallel coordinate lists
// (line arrays, polygons, paths). Bounds are left, top, right, bottom.
class zkPointListGeometry {
public:
    zkPointListGeometry() = delete;

    // The empty sentinel when either list is empty; each list counts over its full length.
    static void calculateBounds(const std::vector<float>& x, const std::vector<float>& y,
                                float* bounds);
    static void setEmpty(float* bounds);
    // The smallest and largest value; 0 for an empty list.
    static float lowest(std::span<const float> values);
    static float highest(std::span<const float> values);
    static void add(std::span<float> values, float d);
    // Moves the values so that the smallest becomes to.
    static void moveLowestTo(std::span<float> values, float to);
    static void moveLowestTo(float& a, float& b, float to);
    // Scales the values about the smallest so that their extent becomes size; values
    // without extent (below 0.0001) stay and false is answered.
    static bool stretch(std::span<float> values, float size);
    static bool stretch(float& a, float& b, float size);
    // Mirrors x about cx (kind 1), y about cy (kind 2) or both (3).
    static void flip(short kind, std::span<float> x, std::span<float> y, float cx, float cy);
    static bool containsPoint(const float* bounds, float x, float y);
    static bool containsRect(const float* bounds, const float* rect);
    // The value at n, 0 outside the list.
    static float nth(const std::vector<float>& values, long n);
};

#endif
