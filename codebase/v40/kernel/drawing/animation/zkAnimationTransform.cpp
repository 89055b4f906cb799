/*
 * Adds the kind of transform and a list of key values to what an animation item already holds. The
 * base is constructed first and takes the shared attributes, then setUp walks the same node again
 * for the two that belong here. For output, serialize builds two callbacks, one for constants and
 * one for variables, and hands them to serializeItem together with the caller's settings.
 */
#include "zkAnimationTransform.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkAnimationTransform::zkAnimationTransform(zkSettings const& settings, zkObjectCounter& counter,
                                           zkXMLNode const& node)
    : zkAnimationItem_ABC(settings, counter, node), mType(kTypeDefault)
{
    // By now mType has its default and mKeyValues is empty, so an attribute missing from the node
    // simply leaves those values in place.
    setUp(node);
}

zkAnimationTransform::zkAnimationTransform(zkAnimationTransform const& other) = default;

// The defaulted assignment depends on the base having a usable one. The key values are copied, so
// the two objects do not share a list afterwards.
zkAnimationTransform& zkAnimationTransform::operator=(zkAnimationTransform const& other) = default;

zkAnimationTransform::~zkAnimationTransform() = default;

zkAnimationTransform* zkAnimationTransform::clone() const
{
    return new zkAnimationTransform(*this);
}

void zkAnimationTransform::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // If an attribute occurs twice, the later one wins. Calling this again with a node that lacks
    // an attribute keeps the value from the earlier call.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstType)
            mType = attributes.getSIntValue(i);
        else if (id == zkXMLConstants::kAttrConstAnimationKeyValues)
            mKeyValues = attributes.getRealVector(i);
    }
}

zkString_v3 zkAnimationTransform::serialize(long target, long what, long levels, long indent,
                                            zkString_v3 const& path) const
{
    auto const addConstants = [](zkStreamStringOut& out, zkSerialize const& writer) {
        writer.addConstant(out, "tSInt", "kTypeTranslate", static_cast<long>(kTypeTranslate));
        writer.addConstant(out, "tSInt", "kTypeScale", static_cast<long>(kTypeScale));
        writer.addConstant(out, "tSInt", "kTypeRotate", static_cast<long>(kTypeRotate));
        writer.addConstant(out, "tSInt", "kTypeShear", static_cast<long>(kTypeShear));
        writer.addConstant(out, "tUInt", "kNumOfTypeConst",
                           static_cast<unsigned long>(kNumOfTypeConst));
        writer.addConstant(out, "tSInt", "kTypeDefault", static_cast<long>(kTypeDefault));
        writer.addConstant(out, "tChar", "kTypeNames", kNumOfTypeConst, kTypeNames);
        writer.addConstant(out, "tUInt", "kNumOfKeyValuesMin",
                           static_cast<unsigned long>(kNumOfKeyValuesMin));
        writer.addConstant(out, "tUInt", "kNumOfKeyValuesMax",
                           static_cast<unsigned long>(kNumOfKeyValuesMax));
    };
    // Captures this rather than copies of the members, so the callback must run while the object
    // is alive; here it is used only within the call below.
    auto const addVariables = [this](zkStreamStringOut& out, zkSerialize const& writer) {
        writer.addVariable(out, "tSInt", "mType", static_cast<long>(mType));
        writer.addVariable(out, "std::vector<tReal>", "mKeyValues", mKeyValues);
    };
    // __FILE__ has to be passed from here, because inside serializeItem it would name the file
    // that defines that function.
    return serializeItem(target, what, levels, indent, path, __FILE__, addConstants,
                         addVariables);
}

} // namespace zkGRAPH
