#ifndef ZK_EVENT_ITEM_H
#define ZK_EVENT_ITEM_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// The handler of one kind of event: the script it names runs when the event comes. The
// engine only keeps the script; running it is the consumer's business.
class zkEventItem {
public:
    static constexpr bool kIsEnabledDefault = true;

    // eventType is one of the event constants of zkEvents.
    zkEventItem(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node,
                long eventType);
    zkEventItem(zkEventItem const& other);
    // Takes everything but the settings and the counter.
    zkEventItem& operator=(zkEventItem const& other);
    ~zkEventItem();

    // A heap copy owned by the caller.
    zkEventItem* clone() const;

    // Reads "script", "enabled" and "id"; child elements are not read.
    void setUp(zkXMLNode const& node);

    long getEventType() const { return mEventType; }
    zkString_v3 const& getScript() const { return mScript; }
    void setScript(zkString_v3 const& script) { mScript = script; }
    bool hasScript() const { return !mScript.isEmpty(); }

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    bool getIsEnabled() const { return mIsEnabled; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    bool mIsEnabled;
    int32_t mEventType;
    zkString_v3 mScript;
};

} // namespace zkGRAPH

#endif
