#ifndef ZKPDFEXTGSTATE_H
#define ZKPDFEXTGSTATE_H

#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// A graphics-state parameter dictionary of one entry, such as the constant alpha "/ca 0.5".
// Key and value compare as texts; the object number is never compared.
class zkPDFExtGState {
public:
    zkPDFExtGState();
    zkPDFExtGState(zkString_v3 const& key, zkString_v3 const& value);

    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    zkString_v3 const& getKey() const { return mKey; }
    zkString_v3 const& getValue() const { return mValue; }
    // Only the key is looked at.
    bool isEmpty() const { return mKey.isEmpty(); }

    void getData(zkStreamStringOut& out, bool withType) const;

    bool operator==(zkPDFExtGState const& other) const;
    bool operator!=(zkPDFExtGState const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID;
    zkString_v3 mKey;
    zkString_v3 mValue;
};

} // namespace zkGRAPH

#endif
