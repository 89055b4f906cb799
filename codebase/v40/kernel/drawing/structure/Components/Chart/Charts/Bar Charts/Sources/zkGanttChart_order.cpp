// The order of a task's periods along the time axis. A period moves ahead of another only when
// both its ends lie before both ends of the other, so periods that tie in one end or nest keep
// their data order among themselves; that test is no ordering of its own (nested periods tie
// with each other but not with a third), so a general sort would give other orders for such
// tasks. An insertion sort gives the same order as the bubble sort the slots were laid out by
// (both swap neighbours on the same test, and the swaps of different neighbours commute): each
// period in data order goes right behind the last period placed so far that does not lie
// beyond it. A tree of the periods placed, each subtree knowing its smallest ends, finds that
// place in logarithmic time instead of a walk back through the task.
#include "zkGanttChart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The periods placed so far, in their order, as a tree balanced by random priorities; nodes
// are numbered in data order.
class PlacedPeriods {
public:
    explicit PlacedPeriods(std::size_t count)
    {
        mLo.reserve(count);
        mHi.reserve(count);
        mMinLo.reserve(count);
        mMinHi.reserve(count);
        mLeft.reserve(count);
        mRight.reserve(count);
        mSize.reserve(count);
        mPriority.reserve(count);
    }

    // The next period in data order, behind the last one placed that does not lie beyond it.
    void place(double lo, double hi)
    {
        auto const node = static_cast<std::int32_t>(mLo.size());
        // A stored end that is not a number lies beyond nothing, as the lowest value does not.
        double const storedLo = std::isnan(lo) ? -kInfinity : lo;
        double const storedHi = std::isnan(hi) ? -kInfinity : hi;
        mLo.push_back(storedLo);
        mHi.push_back(storedHi);
        mMinLo.push_back(storedLo);
        mMinHi.push_back(storedHi);
        mLeft.push_back(kNone);
        mRight.push_back(kNone);
        mSize.push_back(1);
        mPriority.push_back(nextPriority());
        mRoot = insert(mRoot, placeAfter(lo, hi), node);
    }

    // The data indices in their order.
    void read(std::vector<long>& order) const
    {
        order.clear();
        std::vector<std::int32_t> path;
        std::int32_t t = mRoot;
        while (t != kNone || !path.empty()) {
            for (; t != kNone; t = mLeft[at(t)])
                path.push_back(t);
            t = path.back();
            path.pop_back();
            order.push_back(t);
            t = mRight[at(t)];
        }
    }

private:
    static constexpr std::int32_t kNone = -1;
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    static std::size_t at(std::int32_t t) { return static_cast<std::size_t>(t); }
    std::int32_t size(std::int32_t t) const { return t == kNone ? 0 : mSize[at(t)]; }

    bool liesBeyond(std::int32_t t, double lo, double hi) const
    {
        return mLo[at(t)] > lo && mHi[at(t)] > hi;
    }

    // Whether the subtree holds a period that does not lie beyond (lo, hi).
    bool holdsOneNotBeyond(std::int32_t t, double lo, double hi) const
    {
        return t != kNone && !(mMinLo[at(t)] > lo && mMinHi[at(t)] > hi);
    }

    // How many periods stand up to the last one that does not lie beyond (lo, hi).
    std::int32_t placeAfter(double lo, double hi) const
    {
        std::int32_t before = 0;
        for (std::int32_t t = mRoot; t != kNone;) {
            if (holdsOneNotBeyond(mRight[at(t)], lo, hi)) {
                before += size(mLeft[at(t)]) + 1;
                t = mRight[at(t)];
            } else if (!liesBeyond(t, lo, hi)) {
                return before + size(mLeft[at(t)]) + 1;
            } else {
                t = mLeft[at(t)];
            }
        }
        return 0;
    }

    void update(std::int32_t t)
    {
        std::size_t const k = at(t);
        mSize[k] = 1 + size(mLeft[k]) + size(mRight[k]);
        mMinLo[k] = mLo[k];
        mMinHi[k] = mHi[k];
        for (std::int32_t child : {mLeft[k], mRight[k]}) {
            if (child == kNone)
                continue;
            mMinLo[k] = std::min(mMinLo[k], mMinLo[at(child)]);
            mMinHi[k] = std::min(mMinHi[k], mMinHi[at(child)]);
        }
    }

    // The subtree's first `count` periods into left, the rest into right.
    void split(std::int32_t t, std::int32_t count, std::int32_t& left, std::int32_t& right)
    {
        if (t == kNone) {
            left = right = kNone;
            return;
        }
        std::size_t const k = at(t);
        if (size(mLeft[k]) < count) {
            split(mRight[k], count - size(mLeft[k]) - 1, mRight[k], right);
            left = t;
        } else {
            split(mLeft[k], count, left, mLeft[k]);
            right = t;
        }
        update(t);
    }

    // The subtree with node placed behind its first `count` periods.
    std::int32_t insert(std::int32_t t, std::int32_t count, std::int32_t node)
    {
        if (t == kNone)
            return node;
        std::size_t const k = at(t);
        if (mPriority[at(node)] > mPriority[k]) {
            split(t, count, mLeft[at(node)], mRight[at(node)]);
            update(node);
            return node;
        }
        std::int32_t const leftSize = size(mLeft[k]);
        if (count <= leftSize)
            mLeft[k] = insert(mLeft[k], count, node);
        else
            mRight[k] = insert(mRight[k], count - leftSize - 1, node);
        update(t);
        return t;
    }

    // A fixed sequence: the order never depends on the priorities, only the tree's shape.
    std::uint32_t nextPriority()
    {
        mSeed ^= mSeed << 13;
        mSeed ^= mSeed >> 17;
        mSeed ^= mSeed << 5;
        return mSeed;
    }

    std::vector<double> mLo, mHi, mMinLo, mMinHi;
    std::vector<std::int32_t> mLeft, mRight, mSize;
    std::vector<std::uint32_t> mPriority;
    std::int32_t mRoot = kNone;
    std::uint32_t mSeed = 2463534242u;
};

} // namespace

void zkGanttChart::sortPeriods(long s, std::vector<long>& order) const
{
    long const k = std::max(getNumOfItems(s) / 2, 0L);
    bool const ascending =
        getIsHorizontal() ? !getDoReverseXScaling() : getDoReverseYScaling();
    // Descending, a period lies beyond another when both its ends lie before the other's:
    // negated ends make that the same test.
    double const sign = ascending ? 1.0 : -1.0;
    PlacedPeriods placed(static_cast<std::size_t>(k));
    for (long p = 0; p < k; ++p) {
        double const a = getValue(s, 1, 2 * p);
        double const b = getValue(s, 1, 2 * p + 1);
        placed.place(sign * std::min(a, b), sign * std::max(a, b));
    }
    placed.read(order);
}
