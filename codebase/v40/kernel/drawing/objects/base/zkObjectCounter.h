#ifndef ZK_OBJECT_COUNTER_H
#define ZK_OBJECT_COUNTER_H

#include <cstdint>
#include <map>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// The session's source of object identities: reference ids in construction order and
// default id texts counted per element kind ("_circle-1", "_circle-2", "_rect-1").
class zkObjectCounter {
public:
    static constexpr int32_t kUndefined = 0;
    static constexpr char const* kDefaultObjectName = "object";
    static constexpr char const* kNameCounterDelimiter = "-";

    zkObjectCounter();
    zkObjectCounter(zkObjectCounter const& other);
    zkObjectCounter& operator=(zkObjectCounter const& other);
    ~zkObjectCounter();

    long getRefID() const { return mRefID; }
    // The first call returns 1.
    long getNewRefID();
    // The empty text for a negative element id (text, comment and other non-element nodes).
    zkString_v3 getDefaultID(long elementID, zkString_v3 const& elementName);
    zkString_v3 getDefaultID(zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mRefID;
    std::map<int32_t, int32_t> mObjectCounters;
};

} // namespace zkGRAPH

#endif
