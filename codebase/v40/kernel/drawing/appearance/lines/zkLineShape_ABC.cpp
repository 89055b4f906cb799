/*
 * Holds the identity common to the line shapes and writes the two layers of their dumps: serialize
 * gives the base's own frame, and serializeKind puts a derived class's frame around it.
 */
#include "zkLineShape_ABC.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkLineShape_ABC::zkLineShape_ABC(zkSettings const& settings, zkObjectCounter& counter,
                                 zkXMLNode const& node)
    : mIdentity(settings, counter, node)
{
}

zkLineShape_ABC::~zkLineShape_ABC() = default;

zkString_v3 zkLineShape_ABC::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    // Each nested call gets one level fewer and zero ends the dump. A negative count moves away
    // from zero, so it sets no limit.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kJump", static_cast<long>(kJump));
        writer.addConstant(out, "tSInt", "kStep", static_cast<long>(kStep));
        writer.addConstant(out, "tSInt", "kPoly", static_cast<long>(kPoly));
        writer.addConstant(out, "tSInt", "kSmooth", static_cast<long>(kSmooth));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        mIdentity.addVariables(writer, out);
    writer.addCloseClass(out);
    return out.getString();
}

// The file is a parameter because __FILE__ expands where it is written; here it would name the
// base for each kind. Levels of 2 give both frames, 1 only the outer one, 0 nothing.
zkString_v3 zkLineShape_ABC::serializeKind(char const* file, long target, long what,
                                           long levels, long indent,
                                           zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, file);
    out << zkLineShape_ABC::serialize(target, what, levels - 1, indent + 1,
                                      writer.getNewPath(path, file));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
