#ifndef ZK_XML_GROUP_CLIPPING_H
#define ZK_XML_GROUP_CLIPPING_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLValue;

// "clipping": the clip region of a drawing object, made of shapes.
class zkXMLGroupClipping {
public:
    zkXMLGroupClipping() = delete;

    static long getAttributeID(long elementID, zkString_v3 const& name);
    static void evaluateValue(long elementID, long attributeID, zkXMLValue& value);
    static long verifyChildElement(long elementID, std::vector<long> const& childIDs);
};

} // namespace zkGRAPH

#endif
