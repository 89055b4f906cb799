#ifndef ZKPDFOPENPREPRESSINTERFACE_H
#define ZKPDFOPENPREPRESSINTERFACE_H

#include "zkPDFConstants.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The prepress-interface dictionary an XObject may carry. Nothing writes it, and it never
// makes two objects unequal.
class zkPDFOpenPrepressInterface {
public:
    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    bool operator==(zkPDFOpenPrepressInterface const&) const { return true; }
    bool operator!=(zkPDFOpenPrepressInterface const&) const { return false; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID = zkPDFConstants::kUndefined;
};

} // namespace zkGRAPH

#endif
