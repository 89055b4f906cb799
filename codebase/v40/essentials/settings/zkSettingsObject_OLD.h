#ifndef ZK_SETTINGS_OBJECT_OLD_H
#define ZK_SETTINGS_OBJECT_OLD_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// Hands out object ids and remembers the group of each. Id 0 is taken from the start
// (group 1); a deleted id keeps its entry as -1, so ids are never renumbered.
class zkSettingsObject_OLD {
public:
    // The object limit of the old configuration (no limit).
    zkSettingsObject_OLD();
    // A table with another object limit; compared as an unsigned count, so -1 is no limit.
    explicit zkSettingsObject_OLD(int32_t maxNumOfObjects);
    zkSettingsObject_OLD(zkSettingsObject_OLD const& other) = default;
    zkSettingsObject_OLD& operator=(zkSettingsObject_OLD const& other) = default;
    ~zkSettingsObject_OLD() = default;

    // Throws zkException kTooManyObjects when the table is full and has no deleted entry.
    int32_t getNewObjectID(long groupID);
    // Both throw zkException kIndexOutOfRange for an id outside the table.
    void deleteObjectID(long objectID);
    int32_t getGroupID(long objectID) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::size_t checkedIndex(long objectID, char const* function, unsigned long line) const;

    std::vector<int32_t> mIDs;
    int32_t mCurrentID;
    int32_t mMaxNumOfObjects;
};

} // namespace zkGRAPH

#endif
