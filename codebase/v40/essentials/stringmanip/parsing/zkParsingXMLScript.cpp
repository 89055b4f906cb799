#include "zkParsingXMLScript.h"

#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkParsingXMLScript::zkParsingXMLScript(zkSettings const& settings, zkString_v3 const& script,
                                       std::vector<zkStreamBinary> const& images)
    : mSettings(settings), mXMLTree(settings, script), mImageStreams(images)
{
}

zkXMLTree const& zkParsingXMLScript::getXMLTree() const
{
    return mXMLTree;
}

zkString_v3 zkParsingXMLScript::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        out << mSettings.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mXMLTree.serialize(target, what, levels - 1, indent + 1, childPath);
        writer.addVariable(out, "tUInt", "mImageStreams.size()",
                           static_cast<unsigned long>(mImageStreams.size()));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
