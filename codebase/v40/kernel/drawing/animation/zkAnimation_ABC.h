#ifndef ZK_ANIMATION_ABC_H
#define ZK_ANIMATION_ABC_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// What a ready-made and a free-form animation share. A consumer tells them apart by the
// class id alone.
class zkAnimation_ABC {
public:
    static constexpr int32_t kBasic = 1;
    static constexpr int32_t kExtended = 2;

    virtual ~zkAnimation_ABC();
    virtual zkAnimation_ABC* clone() const = 0;
    virtual long getClassID() const = 0;

    // "enabled" and "id"; the derived class reads the rest of the element.
    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    bool getIsEnabled() const { return mIsEnabled; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    zkAnimation_ABC(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // A copy keeps the reference id of its source.
    zkAnimation_ABC(zkAnimation_ABC const& other);
    // Keeps this animation's settings and counter.
    zkAnimation_ABC& operator=(zkAnimation_ABC const& other);

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    bool mIsEnabled;
};

} // namespace zkGRAPH

#endif
