#include "zkKernelStatus.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkKernelStatus::zkKernelStatus(long maxNumOfSessions)
    : mMaxNumOfSessions(static_cast<int32_t>(maxNumOfSessions)), mNumOfConcurrentSessions(0)
{
}

zkString_v3 zkKernelStatus::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mMaxNumOfSessions       ",
                           static_cast<long>(mMaxNumOfSessions));
        writer.addVariable(out, "tUInt", "mNumOfConcurrentSessions",
                           static_cast<unsigned long>(mNumOfConcurrentSessions));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
