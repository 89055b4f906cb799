#ifndef ZK_XML_GROUP_MARKERS_H
#define ZK_XML_GROUP_MARKERS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "marker" and the markers along a line: "line_markers" with its items, series and vertices.
class zkXMLGroupMarkers {
public:
    zkXMLGroupMarkers() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
