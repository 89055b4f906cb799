#ifndef ZK_XML_GROUP_ANIMATION_H
#define ZK_XML_GROUP_ANIMATION_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "animation": one ready-made animation, or a set of items with their easing and timing.
class zkXMLGroupAnimation {
public:
    zkXMLGroupAnimation() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
