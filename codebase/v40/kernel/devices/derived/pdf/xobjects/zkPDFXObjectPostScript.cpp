/*
 * Writes the object's id and contents as one class entry through the zkSerialize writer, which
 * decides by its own test whether the variables are listed.
 */
#include "zkPDFXObjectPostScript.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFXObjectPostScriptSourceName = "zkPDFXObjectPostScript";
}

zkString_v3 zkPDFXObjectPostScript::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    // A level count of zero ends the dump with an empty string.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFXObjectPostScriptSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "zkString_v3", "mContents", mContents);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
