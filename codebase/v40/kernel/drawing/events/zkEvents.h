#ifndef ZK_EVENTS_H
#define ZK_EVENTS_H

#include <cstdint>
#include <vector>

#include "zkEventItem.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// The event handlers of a drawing object, switched on or off as a whole: at most one
// handler per kind of event, in the order they were added.
class zkEvents {
public:
    // The kinds of event, each created by the element "event_" and its name in lower case
    // with underscores ("event_drag_end"). There is no kind 0.
    static constexpr int32_t kEventAbort = 1;
    static constexpr int32_t kEventActivate = 2;
    static constexpr int32_t kEventAnimationBegin = 3;
    static constexpr int32_t kEventAnimationEnd = 4;
    static constexpr int32_t kEventAnimationRepeat = 5;
    static constexpr int32_t kEventClick = 6;
    static constexpr int32_t kEventDrag = 7;
    static constexpr int32_t kEventDragEnd = 8;
    static constexpr int32_t kEventDragEnter = 9;
    static constexpr int32_t kEventDragLeave = 10;
    static constexpr int32_t kEventDragOver = 11;
    static constexpr int32_t kEventDragStart = 12;
    static constexpr int32_t kEventDrop = 13;
    static constexpr int32_t kEventError = 14;
    static constexpr int32_t kEventFocusIn = 15;
    static constexpr int32_t kEventFocusOut = 16;
    static constexpr int32_t kEventKeyDown = 17;
    static constexpr int32_t kEventKeyPress = 18;
    static constexpr int32_t kEventKeyUp = 19;
    static constexpr int32_t kEventLoad = 20;
    static constexpr int32_t kEventMouseDown = 21;
    static constexpr int32_t kEventMouseMove = 22;
    static constexpr int32_t kEventMouseOver = 23;
    static constexpr int32_t kEventMouseUp = 24;
    static constexpr int32_t kEventResize = 25;
    static constexpr int32_t kEventScroll = 26;
    static constexpr int32_t kEventUnload = 27;
    static constexpr int32_t kEventZoom = 28;

    static constexpr bool kIsEnabledDefault = true;

    zkEvents(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkEvents(zkEvents const& other);
    // Takes everything but the settings and the counter.
    zkEvents& operator=(zkEvents const& other);
    ~zkEvents();

    // A heap copy owned by the caller.
    zkEvents* clone() const;

    void setUp(zkXMLNode const& node);
    // Adds the handler an event element describes; any other node adds nothing.
    void addEvent(zkXMLNode const& node);
    // Replaces a handler of the same kind; the new one stands at the end of the list.
    void addEvent(zkXMLNode const& node, long eventType);

    bool hasEvents() const { return !mEventItems.empty(); }
    bool hasEvent(long eventType) const;
    // Throws kNullPointer when there is no handler of that kind.
    zkEventItem const& getEvent(long eventType) const;
    std::vector<zkEventItem> const& getEvents() const { return mEventItems; }

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    bool getIsEnabled() const { return mIsEnabled; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkEventItem const* findEvent(long eventType) const;

    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    bool mIsEnabled;
    std::vector<zkEventItem> mEventItems;
};

} // namespace zkGRAPH

#endif
