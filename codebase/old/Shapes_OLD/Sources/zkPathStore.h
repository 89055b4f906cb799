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
    std::size_t numVerbs() const { return mVerbs & ~kOnHeap; }
    std::span<float> x() { return {xs(), mPoints}; }
    std::span<float> y() { return {ys(), mPoints}; }
    std::span<short> verbs() { return {verbData(), numVerbs()}; }
    std::span<const float> x() const { return {xs(), mPoints}; }
    std::span<const float> y() const { return {ys(), mPoints}; }
    std::span<const short> verbs() const { return {verbData(), numVerbs()}; }

    void reserve(std::size_t points, std::size_t verbs);
    void addPoint(float x, float y);
    void addVerb(short verb);
    // New points are at the origin, new verbs 0.
    void resize(std::size_t points, std::size_t verbs);
    void append(const zkPathStore& other);
    void clear() noexcept
    {
        mPoints = 0;
        mVerbs &= kOnHeap;
    }

    // The largest number of points or verbs.
    static constexpr std::size_t kMaxSize = INT32_MAX;

private:
    static constexpr std::uint32_t kInlinePoints = 4;
    static constexpr std::uint32_t kInlineVerbs = 8;
    // Set in mVerbs once the lists have outgrown the room inside.
    static constexpr std::uint32_t kOnHeap = std::uint32_t(1) << 31;
    // A heap block begins with its room, in points and in verbs; the lists follow.
    static constexpr std::size_t kHeader = 2;

    bool isInside() const { return (mVerbs & kOnHeap) == 0; }
    std::size_t pointCapacity() const
    {
        return isInside() ? kInlinePoints : reinterpret_cast<const std::uint32_t*>(mInside.heap)[0];
    }
    std::size_t verbCapacity() const
    {
        return isInside() ? kInlineVerbs : reinterpret_cast<const std::uint32_t*>(mInside.heap)[1];
    }
    float* block() { return isInside() ? reinterpret_cast<float*>(mInside.bytes) : mInside.heap + kHeader; }
    const float* block() const
    {
        return isInside() ? reinterpret_cast<const float*>(mInside.bytes) : mInside.heap + kHeader;
    }
    float* xs() { return block(); }
    const float* xs() const { return block(); }
    float* ys() { return block() + pointCapacity(); }
    const float* ys() const { return block() + pointCapacity(); }
    short* verbData() { return reinterpret_cast<short*>(block() + 2 * pointCapacity()); }
    const short* verbData() const { return reinterpret_cast<const short*>(block() + 2 * pointCapacity()); }
    void freeBlock() noexcept;
    // Room for at least so many, grown by doubling.
    void grow(std::size_t points, std::size_t verbs);
    void relayout(std::size_t pointCapacity, std::size_t verbCapacity);

    std::uint32_t mPoints = 0;
    std::uint32_t mVerbs = 0;
    // The lists themselves, or the heap block that holds them once they outgrow this room.
    union Inside {
        alignas(float) unsigned char bytes[2 * kInlinePoints * sizeof(float) + kInlineVerbs * sizeof(short)];
        float* heap;
    } mInside;
};

#endif
