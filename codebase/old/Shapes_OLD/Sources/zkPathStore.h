#ifndef ZKPATHSTORE_H
#define ZKPATHSTORE_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A path's verbs and the coordinates of its points, held in one block: the x values, then the
// y values, then the verbs. A figure as small as a bar's outline (four points, up to eight
// verbs) is held inside the object itself; a chart keeps one path per bar, and three lists
// of their own would take three heap blocks and their headers for some forty bytes.
// Growing throws std::bad_alloc, past the largest size too, and leaves the lists as they were.
class zkPathStore {
public:
    zkPathStore() noexcept = default;
    zkPathStore(const zkPathStore& other);
    zkPathStore(zkPathStore&& other) noexcept;
    zkPathStore& operator=(const zkPathStore& other);
    zkPathStore& operator=(zkPathStore&& other) noexcept;
    ~zkPathStore();

    std::size_t numPoints() const { return mPoints; }
    std::size_t numVerbs() const { return mVerbs; }
    std::span<float> x() { return {xs(), mPoints}; }
    std::span<float> y() { return {ys(), mPoints}; }
    std::span<short> verbs() { return {verbData(), mVerbs}; }
    std::span<const float> x() const { return {xs(), mPoints}; }
    std::span<const float> y() const { return {ys(), mPoints}; }
    std::span<const short> verbs() const { return {verbData(), mVerbs}; }

    void reserve(std::size_t points, std::size_t verbs);
    void addPoint(float x, float y);
    void addVerb(short verb);
    // New points are at the origin, new verbs 0.
    void resize(std::size_t points, std::size_t verbs);
    void append(const zkPathStore& other);
    void clear() noexcept { mPoints = mVerbs = 0; }

    // The largest number of points or verbs.
    static constexpr std::size_t kMaxSize = INT32_MAX;

private:
    static constexpr std::uint32_t kInlinePoints = 4;
    static constexpr std::uint32_t kInlineVerbs = 8;

    // Held inside while the room is the first room: a block is only ever made larger.
    bool isInside() const { return mPointCapacity == kInlinePoints && mVerbCapacity == kInlineVerbs; }
    float* block() { return isInside() ? reinterpret_cast<float*>(mInside.bytes) : mInside.heap; }
    const float* block() const
    {
        return isInside() ? reinterpret_cast<const float*>(mInside.bytes) : mInside.heap;
    }
    void freeBlock() noexcept;
    float* xs() { return block(); }
    const float* xs() const { return block(); }
    float* ys() { return block() + mPointCapacity; }
    const float* ys() const { return block() + mPointCapacity; }
    short* verbData() { return reinterpret_cast<short*>(block() + 2 * std::size_t(mPointCapacity)); }
    const short* verbData() const
    {
        return reinterpret_cast<const short*>(block() + 2 * std::size_t(mPointCapacity));
    }
    // Room for at least so many, grown by doubling.
    void grow(std::size_t points, std::size_t verbs);
    void relayout(std::size_t pointCapacity, std::size_t verbCapacity);

    std::uint32_t mPoints = 0;
    std::uint32_t mVerbs = 0;
    std::uint32_t mPointCapacity = kInlinePoints;
    std::uint32_t mVerbCapacity = kInlineVerbs;
    // The lists themselves, or the heap block that holds them once they outgrow this room.
    union Inside {
        alignas(float) unsigned char bytes[2 * kInlinePoints * sizeof(float) + kInlineVerbs * sizeof(short)];
        float* heap;
    } mInside;
};

#endif
