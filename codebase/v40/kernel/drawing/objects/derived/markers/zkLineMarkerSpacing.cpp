#include "zkLineMarkerSpacing.h"

#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkLineMarkerSpacing::zkLineMarkerSpacing(zkLength const& interval, zkLength const& indent)
    : mInterval(interval), mIndent(indent)
{
}

void zkLineMarkerSpacing::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstInterval)
            mInterval = attributes.getLength(i);
        else if (id == zkXMLConstants::kAttrConstIndent)
            mIndent = attributes.getLength(i);
    }
}

void zkLineMarkerSpacing::addVariables(long target, long what, long levels, long indent,
                                       zkString_v3 const& path, zkStreamStringOut& out) const
{
    out << mInterval.serialize(target, what, levels - 1, indent + 1, path);
    out << mIndent.serialize(target, what, levels - 1, indent + 1, path);
}

} // namespace zkGRAPH
