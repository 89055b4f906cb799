#ifndef ZK_ANIMATION_ITEM_ABC_H
#define ZK_ANIMATION_ITEM_ABC_H

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "zkAnimationEasing.h"
#include "zkAnimationTiming.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSerialize;
class zkSettings;
class zkStreamStringOut;
class zkXMLNode;

// What the four animation items share: key times, how values add up, and an optional
// easing and timing of their own. Items are values: copies clone the easing and timing
// and keep the reference id of their source. Key times are kept as read; nothing checks
// that they ascend or that their count matches the key values.
class zkAnimationItem_ABC {
public:
    static constexpr int32_t kAttribute = 1;
    static constexpr int32_t kTransform = 2;
    static constexpr int32_t kColor = 3;
    static constexpr int32_t kMotion = 4;
    static constexpr uint32_t kNumOfKeyTimesMin = 0;
    static constexpr uint32_t kNumOfKeyTimesMax = 100;
    static constexpr double kKeyTimesMin = 0.0;
    static constexpr double kKeyTimesMax = 1.0;
    static constexpr bool kIsAdditiveDefault = false;
    static constexpr bool kIsCumulativeDefault = false;

    virtual ~zkAnimationItem_ABC();
    virtual zkAnimationItem_ABC* clone() const = 0;
    virtual long getClassID() const = 0;

    // The shared attributes, then the "animation_easing" and "animation_timing" children.
    void setUp(zkXMLNode const& node);
    // A part that fails to build leaves the present one in place.
    void setEasing(zkXMLNode const& node);
    void setTiming(zkXMLNode const& node);

    bool hasEasing() const { return mEasing != nullptr; }
    bool hasTiming() const { return mTiming != nullptr; }
    // Throw kNullPointer when the item has none.
    zkAnimationEasing const& getEasing() const;
    zkAnimationTiming const& getTiming() const;

    std::vector<double> const& getKeyTimes() const { return mKeyTimes; }
    bool getIsAdditive() const { return mIsAdditive; }
    bool getIsCumulative() const { return mIsCumulative; }
    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    zkAnimationItem_ABC(zkSettings const& settings, zkObjectCounter& counter,
                        zkXMLNode const& node);
    zkAnimationItem_ABC(zkAnimationItem_ABC const& other);
    // Keeps this item's settings and counter.
    zkAnimationItem_ABC& operator=(zkAnimationItem_ABC const& other);

    using tAddLines = std::function<void(zkStreamStringOut& out, zkSerialize const& writer)>;
    // The dump of a concrete item: its own constants and members, then the shared part.
    zkString_v3 serializeItem(long target, long what, long levels, long indent,
                              zkString_v3 const& path, char const* file,
                              tAddLines const& addConstants, tAddLines const& addVariables) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    std::vector<double> mKeyTimes;
    bool mIsAdditive;
    bool mIsCumulative;
    std::unique_ptr<zkAnimationEasing> mEasing;
    std::unique_ptr<zkAnimationTiming> mTiming;
};

} // namespace zkGRAPH

#endif
