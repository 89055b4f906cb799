#ifndef ZK_XML_GROUP_MARKER_SHAPES_H
#define ZK_XML_GROUP_MARKER_SHAPES_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// The eleven marker shapes a marker or a marker pen draws; none takes a child.
class zkXMLGroupMarkerShapes {
public:
    zkXMLGroupMarkerShapes() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
