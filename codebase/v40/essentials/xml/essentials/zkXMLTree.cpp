#include "zkXMLTree.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkXMLTree::zkXMLTree(zkSettings const&, zkString_v3 const& text) : mText(text)
{
}

zkXMLTree::~zkXMLTree() = default;

zkString_v3 zkXMLTree::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
