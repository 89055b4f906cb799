#ifndef ZK_APPEARANCE_IDENTITY_H
#define ZK_APPEARANCE_IDENTITY_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSerialize;
class zkSettings;
class zkStreamStringOut;
class zkXMLNode;

// Who an appearance value is: the drawing's settings and counter it was built with (not
// owned), the reference id the counter gave it and its id text, the counter's default for
// its element unless the element's last "id" names it. A copy keeps the reference id; an
// assignment keeps the target's settings and counter.
class zkAppearanceIdentity {
public:
    zkAppearanceIdentity(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node);
    // A value made without an element takes the default id an element of that id would.
    zkAppearanceIdentity(zkSettings const& settings, zkObjectCounter& counter, long elementID);
    zkAppearanceIdentity(zkAppearanceIdentity const& other) = default;
    zkAppearanceIdentity& operator=(zkAppearanceIdentity const& other);
    ~zkAppearanceIdentity() = default;

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }

    // The members mRefID and mID.
    void addVariables(zkSerialize const& writer, zkStreamStringOut& out) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
};

} // namespace zkGRAPH

#endif
