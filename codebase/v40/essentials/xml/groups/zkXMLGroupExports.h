#ifndef ZK_XML_GROUP_EXPORTS_H
#define ZK_XML_GROUP_EXPORTS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "exports" and the nine kinds of file the drawing can be written to.
class zkXMLGroupExports {
public:
    zkXMLGroupExports() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
