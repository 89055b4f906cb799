/*
 * Keeps a stack of clip counters in which reading and counting touch only the top one; addCounter
 * must come before any of these calls, as back() and pop_back() need a non-empty vector.
 */
#include "zkDeviceClipping.h"

#include <limits>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

void zkDeviceClipping::addCounter() { mClipCounter.push_back(0); }
void zkDeviceClipping::removeCounter() { mClipCounter.pop_back(); }
bool zkDeviceClipping::hasCounter() const { return !mClipCounter.empty(); }
unsigned long zkDeviceClipping::getCounterValue() const { return mClipCounter.back(); }

void zkDeviceClipping::increaseCounter()
{
    // Stops at the uint32_t maximum instead of wrapping to 0.
    if (mClipCounter.back() != std::numeric_limits<uint32_t>::max())
        ++mClipCounter.back();
}

void zkDeviceClipping::decreaseCounter()
{
    // Stays at 0, so a surplus decrease followed by an increase gives 1.
    if (mClipCounter.back() != 0)
        --mClipCounter.back();
}

zkString_v3 zkDeviceClipping::serialize(long target, long what, long levels, long indent,
                                        const zkString_v3& path) const
{
    // Zero levels yields an empty string.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, "zkDeviceClipping");
    if (writer.doAddVariables())
        writer.addVariable(out, "std::vector<tUInt>", "mClipCounter",
                           std::vector<long>(mClipCounter.begin(), mClipCounter.end()));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
