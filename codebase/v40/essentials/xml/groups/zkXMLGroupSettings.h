#ifndef ZK_XML_GROUP_SETTINGS_H
#define ZK_XML_GROUP_SETTINGS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// The settings elements: no attributes of their own, any children, each ruled by its own
// group.
class zkXMLGroupSettings {
public:
    zkXMLGroupSettings() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
