/*
 * Keeps a path's coordinates and verbs in one 48-byte object, moving them into a single malloc
 * block once either list outgrows the inline room. Adding, resizing and appending all go through
 * grow, which picks the new capacities, and relayout, which builds the block and switches the
 * object over to it. The last byte of the room decides which layout is read, so it has to be valid
 * before any other method runs. Nothing here moves a store back inside: clearing or shrinking
 * keeps the block for reuse.
 */
#include "zkPathStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

zkPathStore::zkPathStore(const zkPathStore& other) : zkPathStore()
{
    append(other);
}

// Delegates first because the move assignment calls freeBlock, which reads the tag byte; the empty
// inline state gives it nothing to free.
zkPathStore::zkPathStore(zkPathStore&& other) noexcept : zkPathStore()
{
    *this = std::move(other);
}

zkPathStore& zkPathStore::operator=(const zkPathStore& other)
{
    if (&other != this) {
        // Clearing keeps the present capacity, so a copy that fits needs no allocation.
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
    // Copies the whole union, either the inline lists or the block pointer with its counts.
    // Resetting the source to inline and empty then leaves this object as sole owner of the block.
    mRoom = other.mRoom;
    other.setInsideCounts(0, 0);
    return *this;
}

zkPathStore::~zkPathStore() { freeBlock(); }

void zkPathStore::freeBlock() noexcept
{
    if (!isInside())
        std::free(mRoom.outside.heap);
}

// Takes the requested sizes without doubling, and never lowers either capacity.
void zkPathStore::reserve(std::size_t points, std::size_t verbs)
{
    if (points > pointCapacity() || verbs > verbCapacity())
        relayout(std::max(points, pointCapacity()), std::max(verbs, verbCapacity()));
}

void zkPathStore::grow(std::size_t points, std::size_t verbs)
{
    if (points <= pointCapacity() && verbs <= verbCapacity())
        return;
    // Each list is doubled on its own: a sixth point in the inline room gives max(6, 10) = 10
    // points while the verbs stay at 7. A need above kMaxSize passes through unclamped, so that
    // relayout throws.
    auto const doubled = [](std::size_t needed, std::size_t capacity) {
        if (needed <= capacity)
            return capacity;
        return std::max(needed, std::min(2 * capacity, kMaxSize));
    };
    relayout(doubled(points, pointCapacity()), doubled(verbs, verbCapacity()));
}

// Both throws come before any member changes, which keeps the old lists intact on failure.
void zkPathStore::relayout(std::size_t pointCapacity, std::size_t verbCapacity)
{
    if (pointCapacity > kMaxSize || verbCapacity > kMaxSize)
        throw std::bad_alloc();
    // For 10 points and 7 verbs this is (2 + 20) * 4 + 7 = 95 bytes.
    std::size_t const bytes =
        (kHeader + 2 * pointCapacity) * sizeof(float) + verbCapacity * sizeof(std::int8_t);
    auto* const fresh = static_cast<float*>(std::malloc(bytes));
    if (!fresh)
        throw std::bad_alloc();
    auto* const room = reinterpret_cast<std::uint32_t*>(fresh);
    room[0] = std::uint32_t(pointCapacity);
    room[1] = std::uint32_t(verbCapacity);
    float* const lists = fresh + kHeader;
    std::size_t const points = numPoints();
    std::size_t const verbs = numVerbs();
    // The copies must precede the writes to mRoom.outside, since the heap pointer and counts
    // overlay the inline lists. The y values land at the new capacity, not right after the last x.
    std::memcpy(lists, xs(), points * sizeof(float));
    std::memcpy(lists + pointCapacity, ys(), points * sizeof(float));
    std::memcpy(lists + 2 * pointCapacity, verbData(), verbs * sizeof(std::int8_t));
    freeBlock();
    mRoom.outside.heap = fresh;
    mRoom.outside.points = std::uint32_t(points);
    mRoom.outside.verbs = std::uint32_t(verbs);
    mRoom.outside.onHeap = kOnHeap;
}

// Each room's own road: a chart adds a bar's outline point by point, verb by verb.
void zkPathStore::addPoint(float x, float y)
{
    if (isInside()) {
        std::size_t const points = insidePoints();
        if (points < kInlinePoints) {
            mRoom.inside.lists[points] = x;
            mRoom.inside.lists[kInlinePoints + points] = y;
            setInsideCounts(points + 1, insideVerbs());
            return;
        }
        grow(points + 1, numVerbs());
    } else if (mRoom.outside.points == pointCapacity()) {
        grow(std::size_t(mRoom.outside.points) + 1, numVerbs());
    }
    // Reached with the lists on the heap: grow from a full inline room always relayouts.
    std::uint32_t const points = mRoom.outside.points;
    float* const lists = mRoom.outside.heap + kHeader;
    lists[points] = x;
    lists[pointCapacity() + points] = y;
    mRoom.outside.points = points + 1;
}

void zkPathStore::addVerb(short verb)
{
    if (isInside()) {
        std::size_t const verbs = insideVerbs();
        if (verbs < kInlineVerbs) {
            mRoom.inside.verbList[verbs] = std::int8_t(verb);
            setInsideCounts(insidePoints(), verbs + 1);
            return;
        }
        grow(numPoints(), verbs + 1);
    } else if (mRoom.outside.verbs == verbCapacity()) {
        grow(numPoints(), std::size_t(mRoom.outside.verbs) + 1);
    }
    std::uint32_t const verbs = mRoom.outside.verbs;
    verbData()[verbs] = std::int8_t(verb);
    mRoom.outside.verbs = verbs + 1;
}

// Shrinking just lowers the counts. Growing again refills from the held count, so dropped values
// don't reappear.
void zkPathStore::resize(std::size_t points, std::size_t verbs)
{
    grow(points, verbs);
    std::size_t const heldPoints = numPoints();
    std::size_t const held = numVerbs();
    if (points > heldPoints) {
        std::fill(xs() + heldPoints, xs() + points, 0.0f);
        std::fill(ys() + heldPoints, ys() + points, 0.0f);
    }
    if (verbs > held)
        std::fill(verbData() + held, verbData() + verbs, std::int8_t(0));
    setCounts(points, verbs);
}

void zkPathStore::append(const zkPathStore& other)
{
    std::size_t const points = other.numPoints();
    std::size_t const verbs = other.numVerbs();
    std::size_t const heldPoints = numPoints();
    std::size_t const held = numVerbs();
    // Subtracting from the limit keeps the test free of wraparound.
    if (points > kMaxSize - heldPoints || verbs > kMaxSize - held)
        throw std::bad_alloc();
    // Grown first: the other's lists stay where they are, even when they are these.
    grow(heldPoints + points, held + verbs);
    std::memmove(xs() + heldPoints, other.xs(), points * sizeof(float));
    std::memmove(ys() + heldPoints, other.ys(), points * sizeof(float));
    std::memmove(verbData() + held, other.verbData(), verbs * sizeof(std::int8_t));
    // Counts are raised last, because numPoints and numVerbs describe the old lists until the
    // copies are done.
    setCounts(heldPoints + points, held + verbs);
}
