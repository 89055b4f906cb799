#include "zkTaskStatus.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTaskStatus::zkTaskStatus() : mIsAccomplished(false), mException(), mTimer() {}

zkTaskStatus::zkTaskStatus(zkTaskStatus const& other) = default;

zkTaskStatus& zkTaskStatus::operator=(zkTaskStatus const& other) = default;

zkTaskStatus::~zkTaskStatus() = default;

zkString_v3 zkTaskStatus::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mIsAccomplished", mIsAccomplished);
        out << mException.serialize(target, what, levels - 1, indent + 1,
                                    writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
