/*
 * Holds one event handler's data: a kind fixed at construction, a script, an enabled flag and an
 * ID. Construction sets defaults first and then lets setUp overwrite them from the node's
 * attributes, so an attribute that is absent leaves its default standing. Copies, clones and
 * assignments carry the reference number along instead of asking the counter for a new one.
 */
#include "zkEventItem.h"

#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkEventItem::zkEventItem(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node, long eventType)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mIsEnabled(kIsEnabledDefault), mEventType(static_cast<int32_t>(eventType)), mScript()
{
    setUp(node);
}

zkEventItem::zkEventItem(zkEventItem const& other) = default;

// Written out because the two reference members cannot be rebound, which rules out a defaulted
// assignment. zkEvents relies on it when its vector shifts items.
zkEventItem& zkEventItem::operator=(zkEventItem const& other)
{
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mIsEnabled = other.mIsEnabled;
        mEventType = other.mEventType;
        mScript = other.mScript;
    }
    return *this;
}

zkEventItem::~zkEventItem() = default;

zkEventItem* zkEventItem::clone() const
{
    return new zkEventItem(*this);
}

// May run again on a live item: only attributes present in the node change a field, and of two
// with the same ID the later wins. The event kind is not read here.
void zkEventItem::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstEventsScript)
            mScript = attributes.getString(i);
        else if (id == zkXMLConstants::kAttrConstEnabled)
            mIsEnabled = attributes.getBoolValue(i);
        else if (id == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    }
}

zkString_v3 zkEventItem::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants())
        writer.addConstant(out, "tBool", "kIsEnabledDefault", kIsEnabledDefault);
    if (writer.doAddVariables()) {
        // The names are padded to the ten characters of mIsEnabled, so the values line up.
        writer.addVariable(out, "tSInt", "mRefID    ", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID       ", mID);
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
        writer.addVariable(out, "tSInt", "mEventType", static_cast<long>(mEventType));
        writer.addVariable(out, "zkString_v3", "mScript   ", mScript);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
