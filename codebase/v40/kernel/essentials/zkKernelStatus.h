#ifndef ZK_KERNEL_STATUS_H
#define ZK_KERNEL_STATUS_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The kernel's limit of open sessions and its count of them, as last recorded.
class zkKernelStatus {
public:
    // -1 is no limit.
    explicit zkKernelStatus(long maxNumOfSessions);

    long getMaxNumOfSessions() const { return mMaxNumOfSessions; }
    unsigned long getNumOfConcurrentSessions() const { return mNumOfConcurrentSessions; }
    void setNumOfConcurrentSessions(unsigned long count)
    {
        mNumOfConcurrentSessions = static_cast<uint32_t>(count);
    }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mMaxNumOfSessions;
    uint32_t mNumOfConcurrentSessions;
};

} // namespace zkGRAPH

#endif
