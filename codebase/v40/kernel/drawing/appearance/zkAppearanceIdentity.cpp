#include "zkAppearanceIdentity.h"

#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkAppearanceIdentity::zkAppearanceIdentity(zkSettings const& settings, zkObjectCounter& counter,
                                           zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node))
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
}

zkAppearanceIdentity::zkAppearanceIdentity(zkSettings const& settings, zkObjectCounter& counter,
                                           long elementID)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())),
      mID(counter.getDefaultID(elementID, zkString_v3(zkXMLElement::getName(elementID))))
{
}

zkAppearanceIdentity& zkAppearanceIdentity::operator=(zkAppearanceIdentity const& other)
{
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
    }
    return *this;
}

void zkAppearanceIdentity::addVariables(zkSerialize const& writer, zkStreamStringOut& out) const
{
    writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
    writer.addVariable(out, "zkString_v3", "mID", mID);
}

} // namespace zkGRAPH
