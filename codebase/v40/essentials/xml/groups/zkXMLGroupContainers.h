#ifndef ZK_XML_GROUP_CONTAINERS_H
#define ZK_XML_GROUP_CONTAINERS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// The containers "view" and "group".
class zkXMLGroupContainers {
public:
    zkXMLGroupContainers() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
