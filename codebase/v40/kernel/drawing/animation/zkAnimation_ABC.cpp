/*
 * Holds the identity and the enabled state of an animation for its derived classes. The
 * constructor first takes a reference id and a default id from the shared counter, then lets setUp
 * replace the default by what the node says. Settings and counter are held by reference, so both
 * must outlive the animation and its copies.
 */
#include "zkAnimation_ABC.h"

#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// Members are initialized in the order of their declaration, so the new reference id is drawn
// before the default id is asked for.
zkAnimation_ABC::zkAnimation_ABC(zkSettings const& settings, zkObjectCounter& counter,
                                 zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mIsEnabled(true)
{
    setUp(node);
}

zkAnimation_ABC::zkAnimation_ABC(zkAnimation_ABC const& other) = default;

// Written by hand because reference members cannot be rebound, which rules out a defaulted
// assignment.
zkAnimation_ABC& zkAnimation_ABC::operator=(zkAnimation_ABC const& other)
{
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mIsEnabled = other.mIsEnabled;
    }
    return *this;
}

zkAnimation_ABC::~zkAnimation_ABC() = default;

void zkAnimation_ABC::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes with other ids are skipped. Without an "id" attribute the default id from the
    // counter stays, and without "enabled" the animation stays enabled.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstEnabled)
            mIsEnabled = attributes.getBoolValue(i);
        else if (id == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    }
}

zkString_v3 zkAnimation_ABC::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    // Only zero stops the output; a negative number of levels passes this test.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kBasic", static_cast<long>(kBasic));
        writer.addConstant(out, "tSInt", "kExtended", static_cast<long>(kExtended));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID", mID);
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
