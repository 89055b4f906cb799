#ifndef ZK_XML_GROUP_APPEARANCE_H
#define ZK_XML_GROUP_APPEARANCE_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// The appearance of drawing objects: passes each question on to the class of the element's level-1 group.
class zkXMLGroupAppearance {
public:
    zkXMLGroupAppearance() = delete;

    static long getAttributeID(std::vector<long> const& groupPath, long elementID,
                               zkString_v3 const& name);
    static void evaluateValue(std::vector<long> const& groupPath, long elementID,
                              long attributeID, zkXMLValue& value);
    static long verifyChildElement(std::vector<long> const& groupPath, long elementID,
                                   std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
