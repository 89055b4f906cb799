#ifndef ZK_XML_GROUP_PAINTS_H
#define ZK_XML_GROUP_PAINTS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// The paints: a solid colour, gradients with their stops, bitmap, hatching and symbol
// patterns, and image textures.
class zkXMLGroupPaints {
public:
    zkXMLGroupPaints() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
