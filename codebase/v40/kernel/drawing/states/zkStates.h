#ifndef ZK_STATES_H
#define ZK_STATES_H

#include <cstdint>
#include <map>

#include "zkAppearanceIdentity.h"
#include "zkStatusItem.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// The statuses of the object model and the selection handles, and an object's states part:
// the look it takes in each status it names, at most one item per status, kept in status
// order. Shapes and images take only the first four statuses; a view takes all seven.
class zkStates {
public:

    // Statuses without a name: an object removed from its view but kept, and a locked one.
    static constexpr int32_t kDeleted = -2;
    static constexpr int32_t kLocked = -1;
    static constexpr int32_t kHidden = 0;
    static constexpr int32_t kDisabled = 1;
    static constexpr int32_t kNormal = 2;
    static constexpr int32_t kSelected = 3;
    static constexpr int32_t kPushed = 4;
    static constexpr int32_t kHoverNormal = 5;
    static constexpr int32_t kHoverSelected = 6;
    static constexpr int32_t kNumOfStatesBasicConst = 4;
    static constexpr int32_t kNumOfStatesExtendedConst = 7;
    static constexpr int32_t kStatesDefault = kNormal;
    static constexpr int32_t cNormal() { return kNormal; }
    static constexpr char const* kStatesNames[kNumOfStatesExtendedConst] = {
        "hidden", "disabled", "normal", "selected", "pushed", "hovernormal", "hoverselected"};

    static constexpr int32_t kHandlesNone = 0;
    static constexpr int32_t kHandlesLeft = 1;
    static constexpr int32_t kHandlesRight = 2;
    static constexpr int32_t kHandlesLeftRight = 3;
    static constexpr int32_t kHandlesTop = 4;
    static constexpr int32_t kHandlesBottom = 5;
    static constexpr int32_t kHandlesTopBottom = 6;
    static constexpr int32_t kHandlesEdges = 7;
    static constexpr int32_t kHandlesCorners = 8;
    static constexpr int32_t kHandlesAll = 9;
    static constexpr int32_t kNumOfHandlesConst = 10;
    static constexpr int32_t kHandlesDefault = kHandlesNone;
    // "topbotttom" is the word documents are written with.
    static constexpr char const* kHandlesNames[kNumOfHandlesConst] = {
        "none", "left", "right", "leftright", "top", "bottom", "topbotttom", "edges", "corners",
        "all"};

    static constexpr bool kIsEnabledDefault = true;

    zkStates(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id and holds copies of the items.
    zkStates(zkStates const& other);
    // Keeps this part's settings and counter.
    zkStates& operator=(zkStates const& other);
    ~zkStates();

    zkStates* clone() const;

    void setUp(zkXMLNode const& node);
    // A status element adds its item unless its status has one already; the first stays.
    void setStatus(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mIdentity.getSettings(); }
    zkObjectCounter& getCounter() const { return mIdentity.getCounter(); }
    long getRefID() const { return mIdentity.getRefID(); }
    zkString_v3 const& getID() const { return mIdentity.getID(); }
    bool getIsEnabled() const { return mIsEnabled; }

    bool hasStates() const { return !mStatusItems.empty(); }
    bool hasStatus(long status) const;
    // kIndexOutOfRange with the status as "type" when it has no item; no other status stands in.
    zkStatusItem const& getStatus(long status) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkAppearanceIdentity mIdentity;
    bool mIsEnabled;
    std::map<int32_t, zkStatusItem> mStatusItems;
};

} // namespace zkGRAPH

#endif
