/*
 * Gives the abstract line pen a concrete form: it supplies the default caps, joins and miter limit
 * and leaves the reading of the node to the base constructor. Serializing puts the line's values
 * and caps first, then the nested block of zkPen_ABC.
 */
#include "zkPenBasic.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPenBasic::zkPenBasic(zkSettings const& settings, zkObjectCounter& counter,
                       zkXMLNode const& node)
    : zkPenLine_ABC(settings, counter, node, kLineCapsDefault, kLineJoinsDefault,
                    kMiterLimitDefault)
{
}

zkPenBasic::~zkPenBasic() = default;

zkPenBasic* zkPenBasic::clone() const
{
    return new zkPenBasic(*this);
}

zkString_v3 zkPenBasic::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kLineCapsDefault", static_cast<long>(kLineCapsDefault));
        writer.addConstant(out, "tSInt", "kLineJoinsDefault",
                           static_cast<long>(kLineJoinsDefault));
        writer.addConstant(out, "tReal", "kMiterLimitDefault", kMiterLimitDefault);
        writer.addEmptyLine(out, 1);
    }
    // Made outside the condition because both the caps and the base block below need it.
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        addLineVariables(writer, out);
        addCaps(writer, out, target, what, levels, indent, childPath);
    }
    // Goes straight to zkPen_ABC, since zkPenLine_ABC has no serialize of its own and its state
    // was written by the two helpers above.
    out << zkPen_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
