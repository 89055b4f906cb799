#ifndef ZK_XML_GROUP_TOOLTIPS_H
#define ZK_XML_GROUP_TOOLTIPS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "tooltips" with its anchor, the anchor's markers and the labels.
class zkXMLGroupTooltips {
public:
    zkXMLGroupTooltips() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
