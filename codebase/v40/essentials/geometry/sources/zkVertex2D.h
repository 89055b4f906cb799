#ifndef ZK_VERTEX2D_H
#define ZK_VERTEX2D_H

#include <cstdint>
#include <limits>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkRect2D;

// A numbered point of the triangulation, with the two predicates the divide-and-conquer
// merge decides by: orientation of three points and the in-circle test of a fourth.
//
// The triangulation's tolerances are all here, each the bound of a rounding:
// - the sort's: x values within the real epsilon (absolute) of each other are one x, ordered
//   by y (isOutOfOrder), so the same place is neither out of order with the other: x within
//   the real epsilon and y equal (isSamePlace), and the triangulation keeps the first
//   vertex at each place (keepFirstAtEachPlace);
// - the in-circle test's: a determinant within kInCircleRounding of its terms' magnitudes
//   is 0, on the circle;
// - the drawing's: points the axes place lie as floats, so points within kPlacedRounding of
//   the largest coordinate of a line are on it (isOnOneLineWithinRounding).
// The orientation has none: collinear points are neither way round.
class zkVertex2D {
public:
    // Four points on one circle (every square of a grid) give the in-circle determinant 0
    // only in exact arithmetic; rounded, a value of either sign as small as its rounding error
    // can make it, whose bound is this times its terms' magnitudes.
    static constexpr double kInCircleRounding = 11.0 * std::numeric_limits<double>::epsilon() / 2.0;
    // Of the largest coordinate: a float's rounding, four times over.
    static constexpr double kPlacedRounding = 4.0 * std::numeric_limits<float>::epsilon();

    zkVertex2D() = default;
    zkVertex2D(uint32_t id, double x, double y) : mID(id), mX(x), mY(y) {}
    zkVertex2D(zkVertex2D const& other) = default;
    zkVertex2D& operator=(zkVertex2D const& other) = default;
    ~zkVertex2D() = default;

    uint32_t getID() const { return mID; }
    double getX() const { return mX; }
    double getY() const { return mY; }

    // Strictly counter-clockwise (y up); collinear points are neither way round.
    static bool isCounterClockwise(zkVertex2D const& a, zkVertex2D const& b, zkVertex2D const& c);
    bool isCounterClockwise(zkVertex2D const& b, zkVertex2D const& c) const;
    static double calculateDeterminant(double a, double b, double c, double d, double e, double f,
                                       double g, double h, double i);
    // Ordered by x, then by y where x is equal; equal points are in order.
    static bool isOutOfOrder(zkVertex2D const& a, zkVertex2D const& b);
    static bool isSamePlace(zkVertex2D const& a, zkVertex2D const& b);
    // d strictly inside the circle through the counter-clockwise a, b, c; never when d is
    // one of the three records itself.
    static bool isWithinCircle(zkVertex2D const* a, zkVertex2D const* b, zkVertex2D const* c,
                               zkVertex2D const* d);
    bool isWithinCircle(zkVertex2D const* b, zkVertex2D const* c, zkVertex2D const* d) const;
    // Whether every point (x[i], y[i]) lies on the line through the first and the last of them
    // in x, then y, within kPlacedRounding; fewer than three points, or all at one place, are
    // not a line.
    static bool isOnOneLineWithinRounding(std::vector<double> const& x,
                                          std::vector<double> const& y);
    // Stable: equal points keep their order.
    static void mergeSort(std::vector<zkVertex2D>& list, std::size_t first, std::size_t end);
    // Of each run of sorted vertices at one place the first stays.
    static void keepFirstAtEachPlace(std::vector<zkVertex2D>& sorted);
    // Numbered from 1, y drawn before x for each point, from the C library's generator.
    static std::vector<zkVertex2D> createRandomVertices(uint32_t count, zkRect2D const& rect);

    zkVertex2D* clone() const { return new zkVertex2D(*this); }
    zkString_v3 toString(zkString_v3 const& pattern) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    uint32_t mID = 0;
    double mX = 0.0;
    double mY = 0.0;
};

} // namespace zkGRAPH

#endif
