#ifndef ZK_XML_GROUP_EVENTS_H
#define ZK_XML_GROUP_EVENTS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "events" and its 28 handlers, one per kind of event.
class zkXMLGroupEvents {
public:
    zkXMLGroupEvents() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
