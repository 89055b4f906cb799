#ifndef ZK_XML_GROUP_TEXTS_H
#define ZK_XML_GROUP_TEXTS_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// The text objects ("text", "text_flow", "text_path", "text_shape"), their blocks, boxes,
// spans, tables, tab stops and truncation, and "label".
class zkXMLGroupTexts {
public:
    zkXMLGroupTexts() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
