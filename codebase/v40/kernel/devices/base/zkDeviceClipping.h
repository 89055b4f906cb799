#ifndef ZKDEVICECLIPPING_H
#define ZKDEVICECLIPPING_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// A stack of clip counters with which the newer devices balance their saved clip
// states; the last element is the top.
class zkDeviceClipping {
public:
    zkDeviceClipping() = default;

    void addCounter();
    // The stack must not be empty (callers test hasCounter first).
    void removeCounter();
    bool hasCounter() const;
    unsigned long getCounterValue() const;
    // Saturates at 4294967295.
    void increaseCounter();
    // Stops at 0.
    void decreaseCounter();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    std::vector<uint32_t> mClipCounter;
};

} // namespace zkGRAPH

#endif
