#ifndef ZK_ANIMATION_H
#define ZK_ANIMATION_H

#include <cstdint>
#include <memory>

#include "zkAnimation_ABC.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// The animation of a drawing object: a switch and at most one animation, ready-made or a
// set of items. A consumer asks isAnimationBasic() or isAnimationExtended() and then reads
// getAnimation() as that class.
class zkAnimation {
public:
    static constexpr bool kIsEnabledDefault = true;

    zkAnimation(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference ids of its source and holds a clone of its animation.
    zkAnimation(zkAnimation const& other);
    // Keeps this part's settings and counter.
    zkAnimation& operator=(zkAnimation const& other);
    ~zkAnimation();

    zkAnimation* clone() const;

    // "enabled" and "id", then each element child in turn replaces the animation.
    void setUp(zkXMLNode const& node);
    // The held animation goes first: an element of another kind, or one that fails to
    // build, leaves the part without one.
    void setAnimation(zkXMLNode const& node);

    bool hasAnimation() const { return mAnimation != nullptr; }
    bool isAnimationBasic() const;
    bool isAnimationExtended() const;
    // Throws kNullPointer when no animation is held.
    zkAnimation_ABC const& getAnimation() const;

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
    std::unique_ptr<zkAnimation_ABC> mAnimation;
};

} // namespace zkGRAPH

#endif
