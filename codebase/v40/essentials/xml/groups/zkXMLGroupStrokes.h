#ifndef ZK_XML_GROUP_STROKES_H
#define ZK_XML_GROUP_STROKES_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "stroke" with its dash style, its four pens and the two line caps.
class zkXMLGroupStrokes {
public:
    zkXMLGroupStrokes() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
