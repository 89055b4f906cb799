/*
 * Reads an attribute name and a list of key colours from an XML node and dumps them as text. The
 * base constructor handles the shared attributes before setUp picks out the two that belong here.
 * Colours need no reference size, so they are kept and returned just as they were read.
 */
#include "zkAnimationColor.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkAnimationColor::zkAnimationColor(zkSettings const& settings, zkObjectCounter& counter,
                                   zkXMLNode const& node)
    : zkAnimationItem_ABC(settings, counter, node)
{
    setUp(node);
}

zkAnimationColor::zkAnimationColor(zkAnimationColor const& other) = default;

zkAnimationColor& zkAnimationColor::operator=(zkAnimationColor const& other) = default;

zkAnimationColor::~zkAnimationColor() = default;

zkAnimationColor* zkAnimationColor::clone() const
{
    // The copy has its own name and colour vector; the caller must delete it.
    return new zkAnimationColor(*this);
}

void zkAnimationColor::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        // Other ids are passed over silently, which lets the base's attributes stand on the same
        // node. If a name or a colour list is repeated, the last one counts.
        if (id == zkXMLConstants::kAttrConstAnimationAttributeName)
            mAttributeName = attributes.getString(i);
        else if (id == zkXMLConstants::kAttrConstAnimationKeyColors)
            mKeyColors = attributes.getColorVector(i);
    }
}

zkString_v3 zkAnimationColor::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    auto const addConstants = [](zkStreamStringOut& out, zkSerialize const& writer) {
        writer.addConstant(out, "tUInt", "kNumOfKeyColorsMin",
                           static_cast<unsigned long>(kNumOfKeyColorsMin));
        writer.addConstant(out, "tUInt", "kNumOfKeyColorsMax",
                           static_cast<unsigned long>(kNumOfKeyColorsMax));
    };
    auto const addVariables = [this](zkStreamStringOut& out, zkSerialize const& writer) {
        writer.addVariable(out, "zkString_v3", "mAttributeName", mAttributeName);
        writer.addVariable(out, "std::vector<zkColor>", "mKeyColors", mKeyColors);
    };
    // The base builds the surrounding text; passing __FILE__ from here makes the dump refer to
    // this class's source rather than the base's.
    return serializeItem(target, what, levels, indent, path, __FILE__, addConstants,
                         addVariables);
}

} // namespace zkGRAPH
