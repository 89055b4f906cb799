/*
 * Reads a script's reference text, enabled switch and identifier from the attributes of an XML
 * node and prints them on request. The constructor first sets defaults, with the identifier and a
 * reference number coming from the counter, and then lets setUp overwrite whatever the node
 * states. The reference text is stored as given.
 */
#include "zkScriptReference.h"

#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkScriptReference::zkScriptReference(zkSettings const& settings, zkObjectCounter& counter,
                                     zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mIsEnabled(kIsEnabledDefault), mReference()
{
    setUp(node);
}

zkScriptReference::zkScriptReference(zkScriptReference const& other) = default;

zkScriptReference& zkScriptReference::operator=(zkScriptReference const& other)
{
    // The two reference members stay bound to what this object was built with; a defaulted
    // operator would be deleted because of them.
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mIsEnabled = other.mIsEnabled;
        mReference = other.mReference;
    }
    return *this;
}

zkScriptReference::~zkScriptReference() = default;

void zkScriptReference::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Only attributes that are present change a member: a node with just an href leaves mIsEnabled
    // at its default of true, and a second call keeps what the first one set.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstHRef:
            mReference = attributes.getString(i);
            break;
        case zkXMLConstants::kAttrConstEnabled:
            mIsEnabled = attributes.getBoolValue(i);
            break;
        case zkXMLConstants::kAttrConstID:
            mID = attributes.getString(i);
            break;
        default:
            break;
        }
    }
}

zkString_v3 zkScriptReference::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    // The writer decides on constants and variables separately, so either block can be absent; the
    // empty line belongs to the constants.
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tBool", "kIsEnabledDefault", kIsEnabledDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID    ", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID       ", mID);
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
        writer.addVariable(out, "zkString_v3", "mReference", mReference);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
