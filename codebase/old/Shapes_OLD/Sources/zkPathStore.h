#ifndef ZKPATHSTORE_H
#define ZKPATHSTORE_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A path's verbs and the coordinates of its points, held in one block: the x values, then the
// y values, then the verbs, a byte each (a verb is one of the path's few codes). A figure as
// small as a bar's outline or a five-spoke radar series' polygon (up to five points and seven
// verbs) is held inside the object itself, its counts in the room's last byte; a chart keeps
// one path per bar or per series, and three lists of their own would take three heap blocks
// and their headers for some fifty bytes.
// Growing throws std::bad_alloc, past the largest size too, and leaves the lists as they were.
class zkPathStore {
public:
    zkPathStore() noexcept { setInsideCounts(0, 0); }
    zkPathStore(const zkPathStore& other);
    zkPathStore(zkPathStore&& other) noexcept;
    zkPathStore& operator=(const zkPathStore& other);
    zkPathStore& operator=(zkPathStore&& other) noexcept;
    ~zkPathStore();

    std::size_t numPoints() const { return isInside() ? insidePoints() : mRoom.outside.points; }
    std::size_t numVerbs() const { return isInside() ? insideVerbs() : mRoom.outside.verbs; }
    std::span<float> x() { return {xs(), numPoints()}; }
    std::span<float> y() { return {ys(), numPoints()}; }
    std::span<std::int8_t> verbs() { return {verbData(), numVerbs()}; }
    std::span<const float> x() const { return {xs(), numPoints()}; }
    std::span<const float> y() const { return {ys(), numPoints()}; }
    std::span<const std::int8_t> verbs() const { return {verbData(), numVerbs()}; }

    void reserve(std::size_t points, std::size_t verbs);
    void addPoint(float x, float y);
    void addVerb(short verb);
    // New points are at the origin, new verbs 0.
    void resize(std::size_t points, std::size_t verbs);
    void append(const zkPathStore& other);
    void clear() noexcept { setCounts(0, 0); }

    // The largest number of points or verbs.
    static constexpr std::size_t kMaxSize = INT32_MAX;

private:
    static constexpr std::uint32_t kInlinePoints = 5;
    static constexpr std::uint32_t kInlineVerbs = 7;
    // The counts held inside share the room's last byte: the points in its low three bits,
    // the verbs in the four above them.
    static constexpr unsigned kVerbShift = 3;
    static constexpr std::uint8_t kPointBits = 0x07;
    static_assert(kInlinePoints <= kPointBits && (kInlineVerbs << kVerbShift) < 0x80);
    // The room's last byte once the lists have outgrown the room inside: the counts held
    // inside stay below it.
    static constexpr std::uint8_t kOnHeap = 0x80;
    // A heap block begins with its room, in points and in verbs; the lists follow.
    static constexpr std::size_t kHeader = 2;

    // The lists themselves and their counts, or the heap block that holds them once they
    // outgrow this room and the counts in full; the last byte tells the two apart.
    struct Inside {
        float lists[2 * kInlinePoints];
        std::int8_t verbList[kInlineVerbs];
        std::uint8_t counts;
    };
    struct Outside {
        float* heap;
        std::uint32_t points;
        std::uint32_t verbs;
        unsigned char unused[sizeof(Inside) - sizeof(float*) - 2 * sizeof(std::uint32_t) - 1];
        std::uint8_t onHeap;
    };
    union Room {
        Inside inside;
        Outside outside;
    };
    static_assert(offsetof(Inside, counts) == offsetof(Outside, onHeap) && sizeof(Inside) == sizeof(Outside));

    bool isInside() const { return (mRoom.inside.counts & kOnHeap) == 0; }
    std::size_t insidePoints() const { return mRoom.inside.counts & kPointBits; }
    std::size_t insideVerbs() const { return std::size_t(mRoom.inside.counts >> kVerbShift); }
    std::size_t pointCapacity() const
    {
        return isInside() ? kInlinePoints : reinterpret_cast<const std::uint32_t*>(mRoom.outside.heap)[0];
    }
    std::size_t verbCapacity() const
    {
        return isInside() ? kInlineVerbs : reinterpret_cast<const std::uint32_t*>(mRoom.outside.heap)[1];
    }
    float* block() { return isInside() ? mRoom.inside.lists : mRoom.outside.heap + kHeader; }
    const float* block() const { return isInside() ? mRoom.inside.lists : mRoom.outside.heap + kHeader; }
    float* xs() { return block(); }
    const float* xs() const { return block(); }
    float* ys() { return block() + pointCapacity(); }
    const float* ys() const { return block() + pointCapacity(); }
    std::int8_t* verbData()
    {
        return isInside() ? mRoom.inside.verbList
                          : reinterpret_cast<std::int8_t*>(mRoom.outside.heap + kHeader + 2 * pointCapacity());
    }
    const std::int8_t* verbData() const
    {
        return isInside() ? mRoom.inside.verbList
                          : reinterpret_cast<const std::int8_t*>(mRoom.outside.heap + kHeader + 2 * pointCapacity());
    }
    void setInsideCounts(std::size_t points, std::size_t verbs) noexcept
    {
        mRoom.inside.counts = std::uint8_t(points | verbs << kVerbShift);
    }
    // Counts within the room where the lists are.
    void setCounts(std::size_t points, std::size_t verbs) noexcept
    {
        if (isInside()) {
            setInsideCounts(points, verbs);
        } else {
            mRoom.outside.points = std::uint32_t(points);
            mRoom.outside.verbs = std::uint32_t(verbs);
        }
    }
    void freeBlock() noexcept;
    // Room for at least so many, grown by doubling.
    void grow(std::size_t points, std::size_t verbs);
    void relayout(std::size_t pointCapacity, std::size_t verbCapacity);

    Room mRoom;
};

// A path per bar or radar series: the store is the room of their outlines and no more.
static_assert(sizeof(zkPathStore) == 48);

#endif
