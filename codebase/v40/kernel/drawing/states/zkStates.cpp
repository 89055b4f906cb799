/*
 * Reads the looks an object takes in its statuses from an XML node, answers lookups by status and
 * writes the whole as text. The identity takes its share of the node first, then setUp reads the
 * enabled flag and passes the child elements to setStatus, which stores one zkStatusItem per
 * status in an ordered map. hasStatus and getStatus read that map; getStatus throws for a status
 * without an item, so a caller that is unsure asks hasStatus first. serialize walks the same map
 * and lets the items write themselves one level deeper.
 */
#include "zkStates.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The status each status element describes; -1 for any other element.
int32_t statusOf(long elementID)
{
    // kHidden and kNormal have no element here, so reading a node never stores an item under 0 or
    // 2. The keys that can appear are 1, 3, 4, 5 and 6.
    switch (elementID) {
    case zkXMLElement::kStatusDisabled:
        return zkStates::kDisabled;
    case zkXMLElement::kStatusHover:
        return zkStates::kHoverNormal;
    case zkXMLElement::kStatusPushed:
        return zkStates::kPushed;
    case zkXMLElement::kStatusSelected:
        return zkStates::kSelected;
    case zkXMLElement::kStatusSelectedHover:
        return zkStates::kHoverSelected;
    default:
        return -1;
    }
}

} // namespace

// mIsEnabled gets its default before setUp runs, because the node may carry no enabled attribute.
zkStates::zkStates(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : mIdentity(settings, counter, node), mIsEnabled(kIsEnabledDefault)
{
    setUp(node);
}

zkStates::zkStates(zkStates const& other) = default;

zkStates& zkStates::operator=(zkStates const& other)
{
    if (this != &other) {
        // Copying the map clones every item and can fail, so it happens before a member changes.
        // The swap at the end cannot throw and leaves the old items to the local map, which frees
        // them.
        std::map<int32_t, zkStatusItem> items(other.mStatusItems);
        mIdentity = other.mIdentity;
        mIsEnabled = other.mIsEnabled;
        mStatusItems.swap(items);
    }
    return *this;
}

zkStates::~zkStates() = default;

zkStates* zkStates::clone() const
{
    // The caller owns the returned object.
    return new zkStates(*this);
}

// The identity has taken "id" already.
void zkStates::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // The loop does not stop at a match, so if the attribute occurred twice the later value would
    // hold.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstEnabled)
            mIsEnabled = attributes.getBoolValue(i);
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // Children with a negative element id are passed over; setStatus would find no status for
        // them either.
        if (child.getElementID() >= 0)
            setStatus(child);
    }
}

void zkStates::setStatus(zkXMLNode const& node)
{
    // A negative value means the element describes no status. kLocked is also -1, but statusOf
    // never returns it as a status, so the two cannot be confused.
    int32_t const status = statusOf(node.getElementID());
    if (status < 0)
        return;
    zkStatusItem item(getSettings(), getCounter(), node);
    // With two hover elements both are built in full, but emplace finds key 5 taken and the second
    // item is dropped.
    mStatusItems.emplace(status, std::move(item));
}

bool zkStates::hasStatus(long status) const
{
    return mStatusItems.count(static_cast<int32_t>(status)) > 0;
}

zkStatusItem const& zkStates::getStatus(long status) const
{
    auto const found = mStatusItems.find(static_cast<int32_t>(status));
    if (found == mStatusItems.end()) {
        zkDictionary details;
        // The exception carries the status as the caller gave it, before the cast to the key type.
        details.addProperty(zkString_v3("type"), status);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getStatus", __FILE__,
                          details);
    }
    return found->second;
}

zkString_v3 zkStates::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    // levels limits the depth: with 1 this object is written and its items return empty strings. A
    // negative value passes this test at every depth.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // The index is written as the constant's value, so the names must stand in the order of
        // the values: kSelected is at index 3 and is 3.
        char const* const statusNames[kNumOfStatesExtendedConst] = {
            "kHidden", "kDisabled", "kNormal", "kSelected", "kPushed", "kHoverNormal",
            "kHoverSelected"};
        for (int32_t status = 0; status < kNumOfStatesExtendedConst; ++status)
            writer.addConstant(out, "tSInt", statusNames[status], static_cast<long>(status));
        writer.addConstant(out, "tUInt", "kNumOfStatesBasicConst",
                           static_cast<unsigned long>(kNumOfStatesBasicConst));
        writer.addConstant(out, "tUInt", "kNumOfStatesExtendedConst",
                           static_cast<unsigned long>(kNumOfStatesExtendedConst));
        writer.addConstant(out, "tChar", "kStatesNames", kNumOfStatesExtendedConst, kStatesNames);
        writer.addConstant(out, "tSInt", "kStatesDefault", static_cast<long>(kStatesDefault));
        // These too are listed by value; kHandlesTopBottom at index 6 is written as 6.
        char const* const handleNames[kNumOfHandlesConst] = {
            "kHandlesNone", "kHandlesLeft",       "kHandlesRight", "kHandlesLeftRight",
            "kHandlesTop",  "kHandlesBottom",     "kHandlesTopBottom", "kHandlesEdges",
            "kHandlesCorners", "kHandlesAll"};
        for (int32_t handles = 0; handles < kNumOfHandlesConst; ++handles)
            writer.addConstant(out, "tSInt", handleNames[handles], static_cast<long>(handles));
        writer.addConstant(out, "tUInt", "kNumOfHandlesConst",
                           static_cast<unsigned long>(kNumOfHandlesConst));
        writer.addConstant(out, "tChar", "kHandlesNames", kNumOfHandlesConst, kHandlesNames);
        writer.addConstant(out, "tSInt", "kHandlesDefault", static_cast<long>(kHandlesDefault));
        writer.addConstant(out, "tBool", "kIsEnabledDefault", kIsEnabledDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
        // The map runs in ascending status, so pushed (4) comes before hover (5) whatever their
        // order in the document. The statusType line tells which status the item after it belongs
        // to.
        for (auto const& [status, item] : mStatusItems) {
            writer.addVariable(out, "tSInt", "statusType", static_cast<long>(status));
            out << item.serialize(target, what, levels - 1, indent + 1, childPath);
        }
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
