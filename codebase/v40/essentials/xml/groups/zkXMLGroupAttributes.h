#ifndef ZK_XML_GROUP_ATTRIBUTES_H
#define ZK_XML_GROUP_ATTRIBUTES_H

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "zkString_v3.h"
#include "zkErrorConstants.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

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

inline bool zkXMLIsAmong(long id, std::initializer_list<long> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// "marker_arrow" to "marker_triangle" stand together in the element table.
inline bool zkXMLIsMarkerShape(long elementID)
{
    return elementID >= zkXMLElement::kMarkerArrow && elementID <= zkXMLElement::kMarkerTriangle;
}

// The answer for the newest child (the last id) of an element that admits the children of
// `once` at most once each and those of `many` any number of times.
inline long zkXMLVerifyChild(std::vector<long> const& childIDs, std::initializer_list<long> once,
                             std::initializer_list<long> many)
{
    long const child = childIDs.empty() ? zkXMLElement::kUndefined : childIDs.back();
    if (zkXMLIsAmong(child, once))
        return zkXMLElement::isUnique(childIDs) ? zkErrorConstants::kNoError
                                                : zkErrorConstants::kXMLElementChildAmbiguous;
    if (zkXMLIsAmong(child, many))
        return zkErrorConstants::kNoError;
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH

#endif
