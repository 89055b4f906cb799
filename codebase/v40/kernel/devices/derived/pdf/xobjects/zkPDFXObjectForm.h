#ifndef ZKPDFXOBJECTFORM_H
#define ZKPDFXOBJECTFORM_H

#include <vector>

#include "zkPDFConstants.h"
#include "zkPDFOpenPrepressInterface.h"
#include "zkPDFPieceInfo.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkStreamStringOut;

// A form XObject. It can only be built empty and writes no body, so all forms are equal:
// the registry would hold one at most, and writes none (an empty form is no valid object).
class zkPDFXObjectForm {
public:
    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    void getData(zkStreamStringOut&) const {}

    bool operator==(zkPDFXObjectForm const& other) const;
    bool operator!=(zkPDFXObjectForm const& other) const { return !(*this == other); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
    // The dump of an object that holds its number alone.
    static zkString_v3 serializeObjectID(char const* sourceName, long objectID, long target,
                                         long what, long levels, long indent,
                                         zkString_v3 const& path);

private:
    long mObjectID = zkPDFConstants::kUndefined;
    zkString_v3 mName;
    zkRect2D mBoundingBox;
    std::vector<double> mMatrix;
    zkString_v3 mResources;
    std::vector<long> mXUID;
    zkPDFOpenPrepressInterface mOpenPrepressInterface;
    zkPDFPieceInfo mPieceInfo;
    zkString_v3 mLastModified;
};

} // namespace zkGRAPH

#endif
