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
    if (points > pointCapacity() || verbs > verbCapacity())
        relayout(std::max(points, pointCapacity()), std::max(verbs, verbCapacity()));
}

void zkPathStore::grow(std::size_t points, std::size_t verbs)
{
    if (points <= pointCapacity() && verbs <= verbCapacity())
        return;
    auto const doubled = [](std::size_t needed, std::size_t capacity) {
        if (needed <= capacity)
            return capacity;
        return std::max(needed, std::min(2 * capacity, kMaxSize));
    };
    relayout(doubled(points, pointCapacity()), doubled(verbs, verbCapacity()));
}

void zkPathStore::relayout(std::size_t pointCapacity, std::size_t verbCapacity)
{
    if (pointCapacity > kMaxSize || verbCapacity > kMaxSize)
        throw std::bad_alloc();
    std::size_t const bytes =
        (kHeader + 2 * pointCapacity) * sizeof(float) + verbCapacity * sizeof(short);
    auto* const fresh = static_cast<float*>(std::malloc(bytes));
    if (!fresh)
        throw std::bad_alloc();
    auto* const room = reinterpret_cast<std::uint32_t*>(fresh);
    room[0] = std::uint32_t(pointCapacity);
    room[1] = std::uint32_t(verbCapacity);
    float* const lists = fresh + kHeader;
    std::size_t const verbs = numVerbs();
    std::memcpy(lists, xs(), mPoints * sizeof(float));
    std::memcpy(lists + pointCapacity, ys(), mPoints * sizeof(float));
    std::memcpy(lists + 2 * pointCapacity, verbData(), verbs * sizeof(short));
    freeBlock();
    mInside.heap = fresh;
    mVerbs = std::uint32_t(verbs) | kOnHeap;
}

void zkPathStore::addPoint(float x, float y)
{
    if (mPoints == pointCapacity())
        grow(std::size_t(mPoints) + 1, numVerbs());
    xs()[mPoints] = x;
    ys()[mPoints] = y;
    ++mPoints;
}

void zkPathStore::addVerb(short verb)
{
    std::size_t const verbs = numVerbs();
    if (verbs == verbCapacity())
        grow(mPoints, verbs + 1);
    verbData()[verbs] = verb;
    ++mVerbs;
}

void zkPathStore::resize(std::size_t points, std::size_t verbs)
{
    grow(points, verbs);
    std::size_t const held = numVerbs();
    if (points > mPoints) {
        std::fill(xs() + mPoints, xs() + points, 0.0f);
        std::fill(ys() + mPoints, ys() + points, 0.0f);
    }
    if (verbs > held)
        std::fill(verbData() + held, verbData() + verbs, short(0));
    mPoints = std::uint32_t(points);
    mVerbs = std::uint32_t(verbs) | (mVerbs & kOnHeap);
}

void zkPathStore::append(const zkPathStore& other)
{
    std::size_t const points = other.mPoints;
    std::size_t const verbs = other.numVerbs();
    std::size_t const held = numVerbs();
    if (points > kMaxSize - mPoints || verbs > kMaxSize - held)
        throw std::bad_alloc();
    // Grown first: the other's lists stay where they are, even when they are these.
    grow(mPoints + points, held + verbs);
    std::memmove(xs() + mPoints, other.xs(), points * sizeof(float));
    std::memmove(ys() + mPoints, other.ys(), points * sizeof(float));
    std::memmove(verbData() + held, other.verbData(), verbs * sizeof(short));
    mPoints += std::uint32_t(points);
    mVerbs += std::uint32_t(verbs);
}
