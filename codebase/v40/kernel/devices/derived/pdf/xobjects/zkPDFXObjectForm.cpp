/*
 * Compares form XObjects and dumps them as text. serialize writes the form's own fields and then
 * lets the two nested dictionaries append theirs one level deeper; serializeObjectID is the shared
 * dump for classes whose only field is an object number.
 */
#include "zkPDFXObjectForm.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFXObjectFormSourceName = "zkPDFXObjectForm";
}

bool zkPDFXObjectForm::operator==(zkPDFXObjectForm const& other) const
{
    // mObjectID is left out, so numbering a form does not change what it equals. The comparisons
    // of mOpenPrepressInterface and mPieceInfo decide nothing while their operators return true.
    return mName == other.mName && mBoundingBox == other.mBoundingBox &&
           mMatrix == other.mMatrix && mResources == other.mResources && mXUID == other.mXUID &&
           mOpenPrepressInterface == other.mOpenPrepressInterface &&
           mPieceInfo == other.mPieceInfo && mLastModified == other.mLastModified;
}

zkString_v3 zkPDFXObjectForm::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFXObjectFormSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "zkRect2D", "mBoundingBox", mBoundingBox);
        writer.addVariable(out, "zkString_v3", "mName", mName);
        writer.addVariable(out, "zkString_v3", "mResources", mResources);
        writer.addVariable(out, "zkString_v3", "mLastModified", mLastModified);
        writer.addVariable(out, "tDouble", "mMatrix", mMatrix);
        writer.addVariable(out, "tSInt", "mXUID", mXUID);
        // The nested dumps get a path extended by this class, one level less and one indent more;
        // the smaller level count is what stops the descent.
        zkString_v3 const childPath = writer.getNewPath(path, kPDFXObjectFormSourceName);
        out << mOpenPrepressInterface.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mPieceInfo.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

// Static, and given the name and number as arguments, so that a class unrelated to the form can
// use it. The variable is labelled mObjectID whatever the caller's field is called.
zkString_v3 zkPDFXObjectForm::serializeObjectID(char const* sourceName, long objectID,
                                                long target, long what, long levels, long indent,
                                                zkString_v3 const& path)
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, sourceName);
    if (writer.doAddVariables())
        writer.addVariable(out, "tSInt", "mObjectID", objectID);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
