#ifndef ZK_XML_GROUP_ATTRIBUTES_H
#define ZK_XML_GROUP_ATTRIBUTES_H

#include <initializer_list>

#include "zkString_v3.h"
#include "zkXMLConstants.h"

namespace zkGRAPH {

// One accepted attribute of an element: its name and the id it has there.
struct zkXMLAttributePair {
    char const* name;
    long id;
};

// The id of the first accepted name equal to the given one; a name that differs only in
// letter case is told apart from an unknown one.
inline long zkXMLFindAttributeID(std::initializer_list<zkXMLAttributePair> accepted,
                                 zkString_v3 const& name)
{
    for (zkXMLAttributePair const& pair : accepted)
        if (name == zkString_v3(pair.name))
            return pair.id;
    if (!zkXMLConstants::kDoMakeCaseInsensitiveChecks)
        return zkXMLConstants::kAttributeNameUnknown;
    zkString_v3 const lower = name.getLowerCase();
    for (zkXMLAttributePair const& pair : accepted)
        if (lower == zkString_v3(pair.name))
            return zkXMLConstants::kAttributeNameCaseMismatch;
    return zkXMLConstants::kAttributeNameUnknown;
}

} // namespace zkGRAPH

#endif
