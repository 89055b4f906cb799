#ifndef ZK_MODIFIER_KEYS_H
#define ZK_MODIFIER_KEYS_H

#include <bitset>
#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// The keyboard modifier keys an interactive element reacts to: Shift, Control, Alt, Meta.
class zkModifierKeys {
public:
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kShift = 1;
    static constexpr int32_t kControl = 2;
    static constexpr int32_t kAlt = 3;
    static constexpr int32_t kMeta = 4;
    static constexpr uint32_t kNumOfKeyConst = 5;
    static constexpr int32_t kKeyDefault = kNone;
    // The markup's names, indexed by key id.
    static constexpr char const* kKeyNames[kNumOfKeyConst] = {"", "shift", "control", "alt",
                                                              "meta"};

    explicit zkModifierKeys(long keyID);
    explicit zkModifierKeys(std::vector<long> const& keyIDs);
    zkModifierKeys(zkModifierKeys const& other) = default;
    zkModifierKeys& operator=(zkModifierKeys const& other) = default;
    ~zkModifierKeys() = default;

    zkModifierKeys* clone() const;

    bool isNone() const { return mKeyFlags.none(); }
    zkModifierKeys& reset();

    bool isShift() const { return mKeyFlags[kShift - 1]; }
    bool isControl() const { return mKeyFlags[kControl - 1]; }
    bool isAlt() const { return mKeyFlags[kAlt - 1]; }
    bool isMeta() const { return mKeyFlags[kMeta - 1]; }
    zkModifierKeys& setShift(bool on);
    zkModifierKeys& setControl(bool on);
    zkModifierKeys& setAlt(bool on);
    zkModifierKeys& setMeta(bool on);

    // Ids other than 1 to 4 change nothing.
    void setKey(long keyID, bool on);
    // False for kNone; an id above 4 or below 0 throws std::out_of_range.
    bool isKey(long keyID) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::bitset<4> mKeyFlags;
};

} // namespace zkGRAPH

#endif
