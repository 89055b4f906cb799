/*
 * Writes a one-entry graphics-state dictionary from a key and a value that are stored as ready PDF
 * text. The object number stays undefined until setObjectID is called.
 */
#include "zkPDFExtGState.h"

#include "zkPDFConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFExtGStateSourceName = "zkPDFExtGState";
}

zkPDFExtGState::zkPDFExtGState() : mObjectID(zkPDFConstants::kUndefined) {}

zkPDFExtGState::zkPDFExtGState(zkString_v3 const& key, zkString_v3 const& value)
    : mObjectID(zkPDFConstants::kUndefined), mKey(key), mValue(value)
{
}

// Key and value are written verbatim, so the key must bring its own slash: "/ca" and "0.5" give
// "<< /ca 0.5 >>", or "<< /Type /ExtGState /ca 0.5 >>" with the type. isEmpty is not consulted
// here.
void zkPDFExtGState::getData(zkStreamStringOut& out, bool withType) const
{
    out << "<<";
    if (withType)
        out << " /Type /ExtGState";
    out << " " << mKey << " " << mValue << " >>";
}

// Since texts are compared, "0.5" and "0.50" count as different values.
bool zkPDFExtGState::operator==(zkPDFExtGState const& other) const
{
    return mKey == other.mKey && mValue == other.mValue;
}

zkString_v3 zkPDFExtGState::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFExtGStateSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "zkString_v3", "mKey", mKey);
        writer.addVariable(out, "zkString_v3", "mValue", mValue);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
