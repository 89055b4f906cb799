#include "zkTaskDrawing_ABC.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTaskDrawing_ABC::zkTaskDrawing_ABC(zkString_v3 const& sessionID, zkDictionary const& addlInfo)
    : zkTask_ABC(addlInfo), mSessionID(sessionID)
{
}

zkTaskDrawing_ABC::zkTaskDrawing_ABC(zkTaskDrawing_ABC const& other) = default;

zkTaskDrawing_ABC& zkTaskDrawing_ABC::operator=(zkTaskDrawing_ABC const& other) = default;

zkTaskDrawing_ABC::~zkTaskDrawing_ABC() = default;

zkString_v3 zkTaskDrawing_ABC::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables())
        writer.addVariable(out, "zkString_v3", "mSessionID", mSessionID);
    out << zkTask_ABC::serialize(target, what, levels - 1, indent + 1,
                                 writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

zkString_v3 zkTaskDrawing_ABC::serializeBase(long target, long what, long levels, long indent,
                                             zkString_v3 const& path) const
{
    return zkTaskDrawing_ABC::serialize(target, what, levels, indent, path);
}

} // namespace zkGRAPH
