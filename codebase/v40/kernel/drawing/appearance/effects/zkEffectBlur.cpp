/*
 * Reads the one length of a blur effect from its node and writes the effect out as text, leaving
 * the shared values to the base class.
 */
#include "zkEffectBlur.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkEffectBlur::zkEffectBlur(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : zkEffect_ABC(settings, counter, node), mBlur(kBlurLengthDefault, kBlurTypeDefault)
{
    setUp(node);
}

zkEffectBlur::~zkEffectBlur() = default;

zkEffectBlur* zkEffectBlur::clone() const
{
    return new zkEffectBlur(*this);
}

void zkEffectBlur::setUp(zkXMLNode const& node)
{
    // The null angle and distance make readLengths pass over those attributes even if the node has
    // them.
    readLengths(node, {nullptr, nullptr, &mBlur});
}

zkString_v3 zkEffectBlur::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // False leaves out the angle and distance constants, which this class does not define.
        addLengthConstants(writer, out, false);

        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        addLengthVariables(writer, out, nullptr, nullptr, mBlur);
    }
    // Called with one level less, so levels 1 writes the blur without its base part.
    out << zkEffect_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
