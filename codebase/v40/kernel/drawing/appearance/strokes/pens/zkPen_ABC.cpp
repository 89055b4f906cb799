/*
 * Implements what the kinds of pen have in common: it builds the identity from the XML node, turns
 * a size into the reference that relative lengths are measured against, and dumps both as text.
 */
#include "zkPen_ABC.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPen_ABC::zkPen_ABC(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : mIdentity(settings, counter, node)
{
}

zkPen_ABC::~zkPen_ABC() = default;

void zkPen_ABC::setRefSize(zkSize2D const& size)
{
    mRefSize = zkReferenceSize2D(size);
}

// Not virtual, so a call through the base writes just this block; the stroke's dump casts to the
// pen's own kind first. A level count of zero gives an empty string.
zkString_v3 zkPen_ABC::serialize(long target, long what, long levels, long indent,
                                 zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kBasic", static_cast<long>(kBasic));
        writer.addConstant(out, "tSInt", "kWave", static_cast<long>(kWave));
        writer.addConstant(out, "tSInt", "kMarker", static_cast<long>(kMarker));
        writer.addConstant(out, "tSInt", "kText", static_cast<long>(kText));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
    }
    out << mRefSize.serialize(target, what, levels - 1, indent + 1,
                              writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
