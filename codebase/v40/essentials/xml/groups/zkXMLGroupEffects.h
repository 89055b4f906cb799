#ifndef ZK_XML_GROUP_EFFECTS_H
#define ZK_XML_GROUP_EFFECTS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "effects" and the bevel, blur, glow and shadow it holds.
class zkXMLGroupEffects {
public:
    zkXMLGroupEffects() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
