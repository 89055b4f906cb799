#include "zkPathStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

zkPathStore::zkPathStore(const zkPathStore& other)
{
    append(other);
}

zkPathStore::zkPathStore(zkPathStore&& other) noexcept
{
    *this = std::move(other);
}

zkPathStore& zkPathStore::operator=(const zkPathStore& other)
{
    if (&other != this) {
        clear();
        append(other);
    }
    return *this;
}

zkPathStore& zkPathStore::operator=(zkPathStore&& other) noexcept
{
    if (&other == this)
        return *this;
    freeBlock();
    mInside = other.mInside;
    mPoints = std::exchange(other.mPoints, 0);
    mVerbs = std::exchange(other.mVerbs, 0);
    mPointCapacity = std::exchange(other.mPointCapacity, kInlinePoints);
    mVerbCapacity = std::exchange(other.mVerbCapacity, kInlineVerbs);
    return *this;
}

zkPathStore::~zkPathStore() { freeBlock(); }

void zkPathStore::freeBlock() noexcept
{
    if (!isInside())
        std::free(mInside.heap);
}

void zkPathStore::reserve(std::size_t points, std::size_t verbs)
{
    if (points > mPointCapacity || verbs > mVerbCapacity)
        relayout(std::max<std::size_t>(points, mPointCapacity),
                 std::max<std::size_t>(verbs, mVerbCapacity));
}

void zkPathStore::grow(std::size_t points, std::size_t verbs)
{
    // A block is only made larger than the room it replaces (the room inside is told by its size).
    if (points <= mPointCapacity && verbs <= mVerbCapacity)
        return;
    auto const doubled = [](std::size_t needed, std::size_t capacity) {
        if (needed <= capacity)
            return capacity;
        return std::max(needed, std::min(2 * capacity, kMaxSize));
    };
    relayout(doubled(points, mPointCapacity), doubled(verbs, mVerbCapacity));
}

void zkPathStore::relayout(std::size_t pointCapacity, std::size_t verbCapacity)
{
    if (pointCapacity > kMaxSize || verbCapacity > kMaxSize)
        throw std::bad_alloc();
    std::size_t const bytes = 2 * pointCapacity * sizeof(float) + verbCapacity * sizeof(short);
    auto* const fresh = static_cast<float*>(std::malloc(bytes));
    if (!fresh)
        throw std::bad_alloc();
    std::memcpy(fresh, xs(), mPoints * sizeof(float));
    std::memcpy(fresh + pointCapacity, ys(), mPoints * sizeof(float));
    std::memcpy(fresh + 2 * pointCapacity, verbData(), mVerbs * sizeof(short));
    freeBlock();
    mInside.heap = fresh;
    mPointCapacity = std::uint32_t(pointCapacity);
    mVerbCapacity = std::uint32_t(verbCapacity);
}

void zkPathStore::addPoint(float x, float y)
{
    if (mPoints == mPointCapacity)
        grow(std::size_t(mPoints) + 1, mVerbs);
    xs()[mPoints] = x;
    ys()[mPoints] = y;
    ++mPoints;
}

void zkPathStore::addVerb(short verb)
{
    if (mVerbs == mVerbCapacity)
        grow(mPoints, std::size_t(mVerbs) + 1);
    verbData()[mVerbs++] = verb;
}

void zkPathStore::resize(std::size_t points, std::size_t verbs)
{
    grow(points, verbs);
    if (points > mPoints) {
        std::fill(xs() + mPoints, xs() + points, 0.0f);
        std::fill(ys() + mPoints, ys() + points, 0.0f);
    }
    if (verbs > mVerbs)
        std::fill(verbData() + mVerbs, verbData() + verbs, short(0));
    mPoints = std::uint32_t(points);
    mVerbs = std::uint32_t(verbs);
}

void zkPathStore::append(const zkPathStore& other)
{
    std::size_t const points = other.mPoints;
    std::size_t const verbs = other.mVerbs;
    if (points > kMaxSize - mPoints || verbs > kMaxSize - mVerbs)
        throw std::bad_alloc();
    // Grown first: the other's lists stay where they are, even when they are these.
    grow(mPoints + points, mVerbs + verbs);
    std::memmove(xs() + mPoints, other.xs(), points * sizeof(float));
    std::memmove(ys() + mPoints, other.ys(), points * sizeof(float));
    std::memmove(verbData() + mVerbs, other.verbData(), verbs * sizeof(short));
    mPoints += std::uint32_t(points);
    mVerbs += std::uint32_t(verbs);
}
