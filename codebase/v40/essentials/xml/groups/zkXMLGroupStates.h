#ifndef ZK_XML_GROUP_STATES_H
#define ZK_XML_GROUP_STATES_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "states" and the look of an object in each of its interactive states.
class zkXMLGroupStates {
public:
    zkXMLGroupStates() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
