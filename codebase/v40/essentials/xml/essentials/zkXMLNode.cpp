#include "zkXMLNode.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

zkXMLNode::zkXMLNode(zkXMLNodeCounter& counter, long elementID, zkString_v3 const& elementName,
                     zkXMLAttributes const& attributes)
    : mNodeID(counter.getNewNodeID()),
      mElementID(elementID),
      mElementName(elementName),
      mElementValue(),
      mAttributes(attributes),
      mChildNodes()
{
}

zkXMLNode::zkXMLNode(zkXMLNodeCounter& counter, long elementID, zkString_v3 const& elementValue)
    : mNodeID(counter.getNewNodeID()),
      mElementID(elementID),
      mElementName(),
      mElementValue(elementValue),
      mAttributes(),
      mChildNodes()
{
}

zkXMLNode::zkXMLNode(zkXMLNode const& other) = default;
zkXMLNode& zkXMLNode::operator=(zkXMLNode const& other) = default;
zkXMLNode::~zkXMLNode() = default;

zkXMLNode const& zkXMLNode::getChildNode(unsigned long index) const
{
    if (index >= mChildNodes.size()) {
        zkDictionary info;
        info.addProperty("mChildNodes.size()", static_cast<unsigned long>(mChildNodes.size()));
        info.addProperty("index", index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getChildNode",
                          __FILE__, info);
    }
    return mChildNodes[index];
}

} // namespace zkGRAPH
