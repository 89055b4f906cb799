#include "zkTaskDrawingOpen.h"

#include <atomic>
#include <cstdint>
#include <random>
#include <string>

#include "zkDateTime.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Session numbers run from 0 to 32000.
constexpr uint64_t kNumOfSessionNumbers = 32001;

std::atomic<zkTaskDrawingOpen::zkClock> gClock{nullptr};

uint64_t nextSessionNumber()
{
    static uint64_t const start = std::random_device{}() % kNumOfSessionNumbers;
    static std::atomic<uint64_t> drawn{0};
    return (start + drawn.fetch_add(1)) % kNumOfSessionNumbers;
}

} // namespace

zkTaskDrawingOpen::zkTaskDrawingOpen(zkSettings const& settings, zkString_v3 const& sourceScript,
                                     std::vector<zkStreamBinary> const& images)
    : zkTaskDrawing_ABC(makeSessionID(), zkDictionary()), mSettings(settings),
      mSourceScript(sourceScript), mImages(images)
{
}

zkTaskDrawingOpen::zkTaskDrawingOpen(zkTaskDrawingOpen const& other) = default;

zkTaskDrawingOpen& zkTaskDrawingOpen::operator=(zkTaskDrawingOpen const& other) = default;

zkTaskDrawingOpen::~zkTaskDrawingOpen() = default;

zkTaskDrawingOpen* zkTaskDrawingOpen::clone() const
{
    return new zkTaskDrawingOpen(*this);
}

zkString_v3 zkTaskDrawingOpen::createSessionID() const
{
    return makeSessionID();
}

void zkTaskDrawingOpen::setClock(zkClock clock)
{
    gClock.store(clock);
}

zkString_v3 zkTaskDrawingOpen::makeSessionID()
{
    zkClock const clock = gClock.load();
    std::time_t const now = clock ? clock() : std::time(nullptr);
    std::wstring text = zkDateTime::getTimeStamp(now).getWStringSTL();
    text += L" " + std::to_wstring(nextSessionNumber());
    return zkString_v3(text);
}

zkString_v3 zkTaskDrawingOpen::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    return serializeTask(
        __FILE__, target, what, levels, indent, path,
        [&](zkSerialize const& writer, zkStreamStringOut& out) {
            out << mSettings.serialize(target, what, levels - 1, indent + 1,
                                       writer.getNewPath(path, __FILE__));
            writer.addVariable(out, "zkString_v3", "mSourceScript", mSourceScript);
            writer.addVariable(out, "tUInt", "mImages.size()",
                               static_cast<unsigned long>(mImages.size()));
        });
}

} // namespace zkGRAPH
