#ifndef ZK_XML_GROUP_FILLS_H
#define ZK_XML_GROUP_FILLS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "fill": a colour with an opacity, or one paint.
class zkXMLGroupFills {
public:
    zkXMLGroupFills() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
