#ifndef ZK_XML_GROUP_SCRIPTS_H
#define ZK_XML_GROUP_SCRIPTS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "scripts" with its script references and at most one "script_code".
class zkXMLGroupScripts {
public:
    zkXMLGroupScripts() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
