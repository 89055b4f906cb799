/*
 * Keeps a list of event handlers and builds it from the child elements of a node. setUp passes
 * each child to addEvent, which turns the element ID into an event kind and stores a zkEventItem,
 * dropping an earlier one of that kind. That replacement keeps kinds unique, and the lookups,
 * which all go through findEvent, depend on it. Copying the list copies the handlers by value,
 * together with their reference numbers.
 */
#include "zkEvents.h"

#include <algorithm>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// The event elements stand in the element table in the order of the event kinds.
static_assert(zkXMLElement::kEventZoom - zkXMLElement::kEventAbort ==
              zkEvents::kEventZoom - zkEvents::kEventAbort);

namespace {

struct zkEventConstant {
    char const* name;
    long value;
};

// Gives serialize the printable names of the kinds, which the constants themselves do not carry at
// run time. A new kind needs its own row here, as nothing ties the table to the header.
zkEventConstant const kEventConstants[] = {
    {"kEventAbort", zkEvents::kEventAbort},
    {"kEventActivate", zkEvents::kEventActivate},
    {"kEventAnimationBegin", zkEvents::kEventAnimationBegin},
    {"kEventAnimationEnd", zkEvents::kEventAnimationEnd},
    {"kEventAnimationRepeat", zkEvents::kEventAnimationRepeat},
    {"kEventClick", zkEvents::kEventClick},
    {"kEventDrag", zkEvents::kEventDrag},
    {"kEventDragEnd", zkEvents::kEventDragEnd},
    {"kEventDragEnter", zkEvents::kEventDragEnter},
    {"kEventDragLeave", zkEvents::kEventDragLeave},
    {"kEventDragOver", zkEvents::kEventDragOver},
    {"kEventDragStart", zkEvents::kEventDragStart},
    {"kEventDrop", zkEvents::kEventDrop},
    {"kEventError", zkEvents::kEventError},
    {"kEventFocusIn", zkEvents::kEventFocusIn},
    {"kEventFocusOut", zkEvents::kEventFocusOut},
    {"kEventKeyDown", zkEvents::kEventKeyDown},
    {"kEventKeyPress", zkEvents::kEventKeyPress},
    {"kEventKeyUp", zkEvents::kEventKeyUp},
    {"kEventLoad", zkEvents::kEventLoad},
    {"kEventMouseDown", zkEvents::kEventMouseDown},
    {"kEventMouseMove", zkEvents::kEventMouseMove},
    {"kEventMouseOver", zkEvents::kEventMouseOver},
    {"kEventMouseUp", zkEvents::kEventMouseUp},
    {"kEventResize", zkEvents::kEventResize},
    {"kEventScroll", zkEvents::kEventScroll},
    {"kEventUnload", zkEvents::kEventUnload},
    {"kEventZoom", zkEvents::kEventZoom},
};

} // namespace

zkEvents::zkEvents(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mIsEnabled(kIsEnabledDefault), mEventItems()
{
    setUp(node);
}

zkEvents::zkEvents(zkEvents const& other) = default;

// The settings and counter references stay bound to what this object was built with; handlers
// added later are built with those.
zkEvents& zkEvents::operator=(zkEvents const& other)
{
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mIsEnabled = other.mIsEnabled;
        mEventItems = other.mEventItems;
    }
    return *this;
}

zkEvents::~zkEvents() = default;

zkEvents* zkEvents::clone() const
{
    return new zkEvents(*this);
}

// Adds to what is already there: handlers from an earlier call stay unless the node brings one of
// the same kind. The enabled flag belongs to the whole set and is not passed down to the items.
void zkEvents::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstEnabled)
            mIsEnabled = attributes.getBoolValue(i);
        else if (id == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        // Nodes with a negative element ID are skipped here; elements that are not events get past
        // this test and are dropped by the range check in addEvent.
        if (child.getElementID() >= 0)
            addEvent(child);
    }
}

void zkEvents::addEvent(zkXMLNode const& node)
{
    long const elementID = node.getElementID();
    // Both ends of the range count. The offset within the element table carries over to the kinds,
    // which start at 1: the element 7 places after the abort element becomes 7 + 1 = 8,
    // kEventDragEnd.
    if (elementID >= zkXMLElement::kEventAbort && elementID <= zkXMLElement::kEventZoom)
        addEvent(node, elementID - zkXMLElement::kEventAbort + kEventAbort);
}

void zkEvents::addEvent(zkXMLNode const& node, long eventType)
{
    // Built before the list is touched, so a throw while reading the node leaves the old handler
    // in place.
    zkEventItem item(mSettings, mCounter, node, eventType);
    auto const old = std::find_if(mEventItems.begin(), mEventItems.end(),
                                  [eventType](zkEventItem const& existing) {
                                      return existing.getEventType() == eventType;
                                  });
    if (old != mEventItems.end())
        mEventItems.erase(old);
    mEventItems.push_back(item);
}

// The pointer leads into the vector, so it holds only until the next addEvent or assignment. Null
// means that no handler of the kind exists; the enabled flags play no part.
zkEventItem const* zkEvents::findEvent(long eventType) const
{
    for (zkEventItem const& item : mEventItems)
        if (item.getEventType() == eventType)
            return &item;
    return nullptr;
}

bool zkEvents::hasEvent(long eventType) const
{
    return findEvent(eventType) != nullptr;
}

// Callers that cannot be sure of the handler ask hasEvent first, since a missing one ends in an
// exception here.
zkEventItem const& zkEvents::getEvent(long eventType) const
{
    zkEventItem const* item = findEvent(eventType);
    if (item == nullptr)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "getEvent", __FILE__,
                          zkDictionary());
    return *item;
}

zkString_v3 zkEvents::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        for (zkEventConstant const& constant : kEventConstants)
            writer.addConstant(out, "tSInt", constant.name, constant.value);
        writer.addConstant(out, "tBool", "kIsEnabledDefault", kIsEnabledDefault);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID    ", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID       ", mID);
        writer.addVariable(out, "tBool", "mIsEnabled", mIsEnabled);
        writer.addVariable(out, "tUInt", "mEventItems.size()",
                           static_cast<unsigned long>(mEventItems.size()));
        zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
        // Each nesting step uses up one level: with levels 1 the items receive 0 and return an
        // empty string, so only their number is written. A negative count never meets 0, so then
        // the nesting alone ends the output.
        for (zkEventItem const& item : mEventItems)
            out << item.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
