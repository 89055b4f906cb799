#ifndef ZK_VERTEX2D_H
#define ZK_VERTEX2D_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkRect2D;

// A numbered point of the triangulation, with the two predicates the divide-and-conquer
// merge decides by: orientation of three points and the in-circle test of a fourth.
class zkVertex2D {
public:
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
    // d strictly inside the circle through the counter-clockwise a, b, c; never when d is
    // one of the three records itself.
    static bool isWithinCircle(zkVertex2D const* a, zkVertex2D const* b, zkVertex2D const* c,
                               zkVertex2D const* d);
    bool isWithinCircle(zkVertex2D const* b, zkVertex2D const* c, zkVertex2D const* d) const;
    // Stable: equal points keep their order.
    static void mergeSort(std::vector<zkVertex2D>& list, std::size_t first, std::size_t end);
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
