#ifndef ZKPDFFONTCIDSYSTEMINFO_H
#define ZKPDFFONTCIDSYSTEMINFO_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The character collection of a CIDFont: registry, ordering and supplement.
class zkPDFFontCIDSystemInfo {
public:
    zkPDFFontCIDSystemInfo();
    zkPDFFontCIDSystemInfo(zkString_v3 const& registry, zkString_v3 const& ordering,
                           long supplement);

    bool operator==(zkPDFFontCIDSystemInfo const& other) const;
    bool operator!=(zkPDFFontCIDSystemInfo const& other) const;

    // The dictionary, the two texts as literal strings.
    zkString_v3 getData() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkString_v3 mRegistry;
    zkString_v3 mOrdering;
    long mSupplement;
};

} // namespace zkGRAPH

#endif
