#include "zkDrawOrder.h"

#include <algorithm>

namespace {

// The first position from `from` to `to` (exclusive) whose entry is k; -1 when none.
long find(const std::vector<long>& order, long k, size_t from, size_t to)
{
    for (size_t p = from; p < to && p < order.size(); ++p) {
        if (order[p] == k)
            return static_cast<long>(p);
    }
    return -1;
}

} // namespace

void zkDrawOrder::sendBackward(std::vector<long>& order, long k)
{
    if (order.size() < 2)
        return;
    const long p = find(order, k, 1, order.size());
    if (p > 0)
        std::swap(order[static_cast<size_t>(p - 1)], order[static_cast<size_t>(p)]);
}

void zkDrawOrder::bringForward(std::vector<long>& order, long k)
{
    if (order.size() < 2)
        return;
    const long p = find(order, k, 0, order.size() - 1);
    if (p >= 0)
        std::swap(order[static_cast<size_t>(p)], order[static_cast<size_t>(p + 1)]);
}

void zkDrawOrder::sendToBack(std::vector<long>& order, long k)
{
    if (order.size() < 2)
        return;
    const long p = find(order, k, 1, order.size());
    if (p > 0) {
        order.erase(order.begin() + p);
        order.insert(order.begin(), k);
    }
}

void zkDrawOrder::bringToFront(std::vector<long>& order, long k)
{
    if (order.size() < 2)
        return;
    const long p = find(order, k, 0, order.size() - 1);
    if (p >= 0) {
        order.erase(order.begin() + p);
        order.push_back(k);
    }
}

void zkDrawOrder::remove(std::vector<long>& order, long k)
{
    const long p = find(order, k, 0, order.size());
    if (p >= 0)
        order.erase(order.begin() + p);
}

short zkDrawOrder::moveInFrontOf(std::vector<long>& order, long a, long b)
{
    if (order.empty())
        return 1;
    const long pa = find(order, a, 0, order.size());
    if (pa < 0)
        return 1;
    const long pb = find(order, b, 0, order.size());
    if (pb < 0)
        return 2;
    // Insert first, then remove the old entry, which the insertion may have moved.
    order.insert(order.begin() + pb + 1, a);
    order.erase(order.begin() + (pb > pa ? pa : pa + 1));
    return 0;
}
