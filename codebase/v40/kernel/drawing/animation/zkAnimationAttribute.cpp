/*
 * Reads an attribute name and a list of key lengths from an XML node, and turns those lengths into
 * plain numbers on request. The lengths stay unresolved in the object, so the reference length
 * that setRefSize stores decides what getKeyValues returns. A new size therefore needs no second
 * reading of the node, but it must be set before the values are fetched.
 */
#include "zkAnimationAttribute.h"

#include "zkMath.h"
#include "zkSerialize.h"
#include "zkSize2D.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkAnimationAttribute::zkAnimationAttribute(zkSettings const& settings, zkObjectCounter& counter,
                                           zkXMLNode const& node)
    : zkAnimationItem_ABC(settings, counter, node), mRefLength(1.0)
{
    // The base constructor has already read the shared attributes from the same node.
    setUp(node);
}

zkAnimationAttribute::zkAnimationAttribute(zkAnimationAttribute const& other) = default;

zkAnimationAttribute& zkAnimationAttribute::operator=(zkAnimationAttribute const& other) = default;

zkAnimationAttribute::~zkAnimationAttribute() = default;

zkAnimationAttribute* zkAnimationAttribute::clone() const
{
    return new zkAnimationAttribute(*this);
}

void zkAnimationAttribute::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        // An attribute that is absent leaves its member as it was; a repeated one overwrites the
        // earlier value.
        if (id == zkXMLConstants::kAttrConstAnimationAttributeName)
            mAttributeName = attributes.getString(i);
        else if (id == zkXMLConstants::kAttrConstAnimationKeyValues)
            mKeyValues = attributes.getLengthVector(i);
    }
}

void zkAnimationAttribute::setRefSize(zkSize2D const& size)
{
    // A size of 30 by 40 has the diagonal 50, so the reference becomes about 35.36 and a key value
    // of 10% about 3.54.
    mRefLength = zkMath::hypoNorm(size.getWidth(), size.getHeight());
}

std::vector<double> zkAnimationAttribute::getKeyValues() const
{
    std::vector<double> values;
    values.reserve(mKeyValues.size());
    for (zkLength const& value : mKeyValues)
        values.push_back(value.getLength(mRefLength));
    return values;
}

zkString_v3 zkAnimationAttribute::serialize(long target, long what, long levels, long indent,
                                            zkString_v3 const& path) const
{
    auto const addConstants = [](zkStreamStringOut& out, zkSerialize const& writer) {
        writer.addConstant(out, "tUInt", "kNumOfKeyValuesMin",
                           static_cast<unsigned long>(kNumOfKeyValuesMin));
        writer.addConstant(out, "tUInt", "kNumOfKeyValuesMax",
                           static_cast<unsigned long>(kNumOfKeyValuesMax));
    };
    auto const addVariables = [this](zkStreamStringOut& out, zkSerialize const& writer) {
        writer.addVariable(out, "zkString_v3", "mAttributeName", mAttributeName);
        writer.addVariable(out, "std::vector<zkLength>", "mKeyValues", mKeyValues);
        writer.addVariable(out, "tReal", "mRefLength", mRefLength);
    };
    // The base lays out the dump, while the two callbacks supply what is particular to this class.
    return serializeItem(target, what, levels, indent, path, __FILE__, addConstants,
                         addVariables);
}

} // namespace zkGRAPH
