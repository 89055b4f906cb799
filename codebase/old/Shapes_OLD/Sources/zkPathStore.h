#ifndef ZKPATHSTORE_H
#define ZKPATHSTORE_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A path's verbs and the coordinates of its points, held in one block: the x values, then the
// y values, then the verbs. A figure as small as a bar's outline (four points, up to seven
// verbs) is held inside the object itself, its counts in the room's last two bytes; a chart
// keeps one path per bar, and three lists of their own would take three heap blocks and their
// headers for some forty bytes.
// Growing throws std::bad_alloc, past the largest size too, and leaves the lists as they were.
class zkPathStore {
public:
    zkPathStore() noexcept { setInsideCounts(0, 0); }
    zkPathStore(const zkPathStore& other);
    zkPathStore(zkPathStore&& other) noexcept;
    zkPathStore& operator=(const zkPathStore& other);
    zkPathStore& operator=(zkPathStore&& other) noexcept;
    ~zkPathStore();

    std::size_t numPoints() const { return isInside() ? mRoom.inside.points : mRoom.outside.points; }
    std::size_t numVerbs() const { return isInside() ? mRoom.inside.verbs : mRoom.outside.verbs; }
    std::span<float> x() { return {xs(), numPoints()}; }
    std::span<float> y() { return {ys(), numPoints()}; }
    std::span<short> verbs() { return {verbData(), numVerbs()}; }
    std::span<const float> x() const { return {xs(), numPoints()}; }
    std::span<const float> y() const { return {ys(), numPoints()}; }
    std::span<const short> verbs() const { return {verbData(), numVerbs()}; }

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
    static constexpr std::uint32_t kInlinePoints = 4;
    static constexpr std::uint32_t kInlineVerbs = 7;
    // The room's last byte once the lists have outgrown the room inside: a count of verbs
    // held inside stays below it.
    static constexpr std::uint8_t kOnHeap = 0x80;
    // A heap block begins with its room, in points and in verbs; the lists follow.
    static constexpr std::size_t kHeader = 2;

    // The lists themselves and their counts, or the heap block that holds them once they
    // outgrow this room and the counts in full; the last byte tells the two apart.
    struct Inside {
        float lists[2 * kInlinePoints];
        short verbList[kInlineVerbs];
        std::uint8_t points;
        std::uint8_t verbs;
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
    static_assert(offsetof(Inside, verbs) == offsetof(Outside, onHeap) && sizeof(Inside) == sizeof(Outside));

    bool isInside() const { return (mRoom.inside.verbs & kOnHeap) == 0; }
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
    short* verbData()
    {
        return isInside() ? mRoom.inside.verbList
                          : reinterpret_cast<short*>(mRoom.outside.heap + kHeader + 2 * pointCapacity());
    }
    const short* verbData() const
    {
        return isInside() ? mRoom.inside.verbList
                          : reinterpret_cast<const short*>(mRoom.outside.heap + kHeader + 2 * pointCapacity());
    }
    void setInsideCounts(std::size_t points, std::size_t verbs) noexcept
    {
        mRoom.inside.points = std::uint8_t(points);
        mRoom.inside.verbs = std::uint8_t(verbs);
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

// A path per bar: the store is the room of a bar's outline and no more.
static_assert(sizeof(zkPathStore) == 48);

#endif
