#include "zkTask_ABC.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTask_ABC::zkTask_ABC(zkDictionary const& addlInfo) : mStatus(), mAddlInfo(addlInfo) {}

zkTask_ABC::zkTask_ABC(zkTask_ABC const& other) = default;

zkTask_ABC& zkTask_ABC::operator=(zkTask_ABC const& other) = default;

zkTask_ABC::~zkTask_ABC() = default;

void zkTask_ABC::addAddlInfo(zkString_v3 const& key, zkString_v3 const& value)
{
    mAddlInfo.addProperty(key, value);
}

bool zkTask_ABC::hasAddlInfo(zkString_v3 const& key) const
{
    return mAddlInfo.hasProperty(key);
}

zkString_v3 const& zkTask_ABC::getAddlInfo(zkString_v3 const& key) const
{
    return mAddlInfo.getProperty(key);
}

zkString_v3 zkTask_ABC::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        out << mStatus.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mAddlInfo.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

zkString_v3 zkTask_ABC::serializeTask(char const* file, long target, long what, long levels,
                                      long indent, zkString_v3 const& path,
                                      zkOwnFields const& addOwnFields) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, file);
    if (writer.doAddVariables())
        addOwnFields(writer, out);
    out << serializeBase(target, what, levels - 1, indent + 1, writer.getNewPath(path, file));
    writer.addCloseClass(out);
    return out.getString();
}

zkString_v3 zkTask_ABC::serializeBase(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    return zkTask_ABC::serialize(target, what, levels, indent, path);
}

} // namespace zkGRAPH
