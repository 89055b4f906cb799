#ifndef ZKPDFPIECEINFO_H
#define ZKPDFPIECEINFO_H

#include "zkPDFConstants.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The page-piece dictionary an XObject may carry. Nothing writes it, and it never
// makes two objects unequal.
class zkPDFPieceInfo {
public:
    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    bool operator==(zkPDFPieceInfo const&) const { return true; }
    bool operator!=(zkPDFPieceInfo const&) const { return false; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID = zkPDFConstants::kUndefined;
};

} // namespace zkGRAPH

#endif
