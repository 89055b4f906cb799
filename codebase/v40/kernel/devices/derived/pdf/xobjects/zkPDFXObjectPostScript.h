/*
 * Keeps an object id beside a contents string and compares two objects by the contents alone, so
 * objects that differ just in their id count as equal.
 */
#ifndef ZKPDFXOBJECTPOSTSCRIPT_H
#define ZKPDFXOBJECTPOSTSCRIPT_H

#include "zkPDFConstants.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// A PostScript XObject. It can only be built empty, and it writes no body.
class zkPDFXObjectPostScript {
public:
    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    zkString_v3 const& getContents() const { return mContents; }
    void getData(zkStreamStringOut&) const {}
    bool operator==(zkPDFXObjectPostScript const& other) const { return mContents == other.mContents; }
    bool operator!=(zkPDFXObjectPostScript const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The id keeps this marker until setObjectID gives the object its number.
    long mObjectID = zkPDFConstants::kUndefined;
    zkString_v3 mContents;
};

} // namespace zkGRAPH

#endif
