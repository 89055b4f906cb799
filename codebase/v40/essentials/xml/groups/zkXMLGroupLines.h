#ifndef ZK_XML_GROUP_LINES_H
#define ZK_XML_GROUP_LINES_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// The four ways the vertices of a polyline are joined.
class zkXMLGroupLines {
public:
    zkXMLGroupLines() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
