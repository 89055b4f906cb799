/*
 * Orders vertices, drops repeated places and answers the geometric questions of a triangulation.
 * isOutOfOrder is the base of both mergeSort and isSamePlace, so the sort and the removal of
 * duplicates agree on what counts as equal. Call mergeSort over the whole list before
 * keepFirstAtEachPlace, which looks only at neighbours. The predicates keep no state and work on
 * coordinates relative to one of their points.
 */
#include "zkVertex2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zkMath.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStringParameter.h"

namespace zkGRAPH {

// Measured from a, so large coordinates keep their precision.
bool zkVertex2D::isCounterClockwise(zkVertex2D const& a, zkVertex2D const& b,
                                    zkVertex2D const& c)
{
    // This is twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1 and true, while
    // swapping the last two gives -1 and false.
    return (b.mX - a.mX) * (c.mY - a.mY) - (b.mY - a.mY) * (c.mX - a.mX) > 0.0;
}

bool zkVertex2D::isCounterClockwise(zkVertex2D const& b, zkVertex2D const& c) const
{
    return isCounterClockwise(*this, b, c);
}

double zkVertex2D::calculateDeterminant(double a, double b, double c, double d, double e,
                                        double f, double g, double h, double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

bool zkVertex2D::isOutOfOrder(zkVertex2D const& a, zkVertex2D const& b)
{
    // Closeness in x is not transitive: with an epsilon e, 0 and 0.8e count as equal, as do 0.8e
    // and 1.6e, but 0 and 1.6e do not. Hence this is no strict weak ordering such as std::sort
    // demands.
    if (zkMath::abs(a.mX - b.mX) > zkMath::getRealEpsilon())
        return a.mX > b.mX;
    return a.mY > b.mY;
}

bool zkVertex2D::isSamePlace(zkVertex2D const& a, zkVertex2D const& b)
{
    return !isOutOfOrder(a, b) && !isOutOfOrder(b, a);
}

void zkVertex2D::keepFirstAtEachPlace(std::vector<zkVertex2D>& sorted)
{
    // As the merge sort is stable, the survivor at a place is the vertex that came first in the
    // unsorted list.
    sorted.erase(std::unique(sorted.begin(), sorted.end(), isSamePlace), sorted.end());
}

// The 4 x 4 lifted determinant, reduced to 3 x 3 by moving d to the origin. Taking a value
// within its rounding error for inside lets the triangulation cut edges that cross: within
// kInCircleRounding it counts as on the circle.
bool zkVertex2D::isWithinCircle(zkVertex2D const* a, zkVertex2D const* b, zkVertex2D const* c,
                                zkVertex2D const* d)
{
    if (a == nullptr || b == nullptr || c == nullptr || d == nullptr)
        return false;
    // Addresses are compared here, not coordinates. Another record at the same place as a, b or c
    // gets a row of zeros below, so determinant and magnitude are both 0 and the answer is false
    // too.
    if (d == a || d == b || d == c)
        return false;
    double const ax = a->mX - d->mX, ay = a->mY - d->mY;
    double const bx = b->mX - d->mX, by = b->mY - d->mY;
    double const cx = c->mX - d->mX, cy = c->mY - d->mY;
    double const al = ax * ax + ay * ay, bl = bx * bx + by * by, cl = cx * cx + cy * cy;
    // For a = (1,0), b = (0,1), c = (-1,0) and d = (0,0) this is 2, so d is inside; for d =
    // (0,-1), on the circle, it is 0. Listing a, b, c clockwise flips the sign and with it the
    // answer.
    double const determinant = calculateDeterminant(ax, ay, al, bx, by, bl, cx, cy, cl);
    // The determinant's products are summed by absolute value, so the tolerance grows with the
    // coordinates instead of being a fixed distance.
    double const magnitude = (std::fabs(bx * cy) + std::fabs(cx * by)) * al +
                             (std::fabs(cx * ay) + std::fabs(ax * cy)) * bl +
                             (std::fabs(ax * by) + std::fabs(bx * ay)) * cl;
    return determinant > kInCircleRounding * magnitude;
}

// The triangles between such points are slivers that no exact placement of them has.
bool zkVertex2D::isOnOneLineWithinRounding(std::vector<double> const& x,
                                           std::vector<double> const& y)
{
    auto before = [&](std::size_t a, std::size_t b) { return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]); };
    std::size_t first = 0;
    std::size_t last = 0;
    double largest = 0.0;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        // The extremes give a long base line whatever order the points come in. The comparison is
        // exact here, without the epsilon of isOutOfOrder.
        first = before(i, first) ? i : first;
        last = before(last, i) ? i : last;
        largest = std::max({largest, std::fabs(x[i]), std::fabs(y[i])});
    }
    double const dx = x.empty() ? 0.0 : x[last] - x[first];
    double const dy = y.empty() ? 0.0 : y[last] - y[first];
    double const length = std::hypot(dx, dy);
    // Written as a negation so that a NaN length is rejected as well.
    if (x.size() < 3 || !(length > 0.0))
        return false;
    double const rounding = kPlacedRounding * largest;
    // The cross product divided by length is the distance from the line; multiplying the other
    // side avoids the division. For (0,0), (10,0), (5,1) it is 10 against a length of 10, a
    // distance of 1, far above the rounding.
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (std::fabs(dx * (y[i] - y[first]) - dy * (x[i] - x[first])) > rounding * length)
            return false;
    return true;
}

bool zkVertex2D::isWithinCircle(zkVertex2D const* b, zkVertex2D const* c,
                                zkVertex2D const* d) const
{
    return isWithinCircle(this, b, c, d);
}

// Sorts the half-open range from first up to but excluding end; an end past the list is cut back
// to its size.
void zkVertex2D::mergeSort(std::vector<zkVertex2D>& list, std::size_t first, std::size_t end)
{
    if (end > list.size())
        end = list.size();
    if (end <= first || end - first < 2)
        return;
    if (end - first == 2) {
        if (isOutOfOrder(list[first], list[first + 1]))
            std::swap(list[first], list[first + 1]);
        return;
    }
    std::size_t const mid = first + (end - first) / 2;
    mergeSort(list, first, mid);
    mergeSort(list, mid, end);
    std::vector<zkVertex2D> merged;
    merged.reserve(end - first);
    std::size_t left = first, right = mid;
    while (left < mid && right < end) {
        // Only a strictly out-of-order pair takes from the right half. Taking the right one on a
        // tie would lose the stability.
        if (isOutOfOrder(list[left], list[right]))
            merged.push_back(list[right++]);
        else
            merged.push_back(list[left++]);
    }
    // One half is used up by now, so one of these two insertions adds nothing.
    merged.insert(merged.end(), list.begin() + static_cast<std::ptrdiff_t>(left),
                  list.begin() + static_cast<std::ptrdiff_t>(mid));
    merged.insert(merged.end(), list.begin() + static_cast<std::ptrdiff_t>(right),
                  list.begin() + static_cast<std::ptrdiff_t>(end));
    std::copy(merged.begin(), merged.end(), list.begin() + static_cast<std::ptrdiff_t>(first));
}

std::vector<zkVertex2D> zkVertex2D::createRandomVertices(uint32_t count, zkRect2D const& rect)
{
    std::vector<zkVertex2D> vertices;
    vertices.reserve(count);
    for (uint32_t k = 1; k <= count; ++k) {
        // Separate statements fix the order of the draws; as arguments of a single call their
        // order would be unspecified, and the same seed could give other points.
        double const y = zkMath::getRandomReal(rect.getTop(), rect.getBottom());
        double const x = zkMath::getRandomReal(rect.getLeft(), rect.getRight());
        vertices.emplace_back(k, x, y);
    }
    return vertices;
}

zkString_v3 zkVertex2D::toString(zkString_v3 const& pattern) const
{
    zkStringParameter parameters;
    // A double holds every 32-bit ID exactly.
    parameters.add("%1", static_cast<double>(mID), "|u|");
    parameters.add("%2", mX, "|u|");
    parameters.add("%3", mY, "|u|");
    return parameters.evaluate(pattern, 0);
}

zkString_v3 zkVertex2D::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "codebase/v40/essentials/geometry/sources/zkVertex2D");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mID", static_cast<unsigned long>(mID));
        writer.addVariable(out, "tReal", "mX", mX);
        writer.addVariable(out, "tReal", "mY", mY);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
