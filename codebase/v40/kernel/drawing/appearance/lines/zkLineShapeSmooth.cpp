/*
 * Extends the shared line shape with one number, the factor, read from the node's attributes and
 * written in the dump ahead of the base's part.
 */
#include "zkLineShapeSmooth.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkLineShapeSmooth::zkLineShapeSmooth(zkSettings const& settings, zkObjectCounter& counter,
                                     zkXMLNode const& node)
    : zkLineShape_ABC(settings, counter, node), mFactor(kFactorDefault)
{
    // mFactor must hold its default before this call, as setUp leaves it alone when the attribute
    // is missing.
    setUp(node);
}

zkLineShapeSmooth::~zkLineShapeSmooth() = default;

zkLineShapeSmooth* zkLineShapeSmooth::clone() const
{
    return new zkLineShapeSmooth(*this);
}

// Reads only the factor; a repeated attribute overwrites the earlier value.
void zkLineShapeSmooth::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstFactor)
            mFactor = attributes.getRealValue(i);
}

zkString_v3 zkLineShapeSmooth::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kFactorMin", kFactorMin);
        writer.addConstant(out, "tReal", "kFactorMax", kFactorMax);
        writer.addConstant(out, "tReal", "kFactorDefault", kFactorDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables())
        writer.addVariable(out, "tReal", "mFactor", mFactor);
    // Stands outside both tests because the base decides for itself which sections to write. With
    // levels at 1 it receives 0 and returns an empty string, leaving just this frame and the
    // factor.
    out << zkLineShape_ABC::serialize(target, what, levels - 1, indent + 1,
                                      writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
