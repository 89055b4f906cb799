/*
 * Declares the static rules for image elements; callers pass the element ID each time, as no
 * object can be made to remember it.
 */
#ifndef ZK_XML_GROUP_IMAGE_H
#define ZK_XML_GROUP_IMAGE_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// A forward declaration is enough, because the value is passed by reference.
class zkXMLValue;

// "image" with its data and mapping.
class zkXMLGroupImage {
public:
    zkXMLGroupImage() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
