#ifndef ZK_XML_GROUP_BACKGROUND_H
#define ZK_XML_GROUP_BACKGROUND_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "background" and the border and connector elements.
class zkXMLGroupBackground {
public:
    zkXMLGroupBackground() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
