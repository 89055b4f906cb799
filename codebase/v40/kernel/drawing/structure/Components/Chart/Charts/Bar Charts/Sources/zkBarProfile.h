#ifndef ZKBARPROFILE_H
#define ZKBARPROFILE_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The cross-section of a bar with its angle and flag, as a value. The angle and the flag are
// stored and compared only; the bar style gives them their meaning.
class zkBarProfile {
public:
    static constexpr int32_t kRect = 1;
    static constexpr int32_t kOval = 2;
    static constexpr int32_t kPlate = 3;
    static constexpr int32_t kTriangle = 4;
    static constexpr int32_t kDiamond = 5;
    static constexpr int32_t kPentagon = 6;
    static constexpr int32_t kHexagon = 7;

    explicit zkBarProfile(long type);
    zkBarProfile(long type, double angle, long flag);
    zkBarProfile(const zkBarProfile& other) = default;
    zkBarProfile& operator=(const zkBarProfile& other) = default;
    ~zkBarProfile() = default;

    bool operator==(const zkBarProfile& other) const;
    bool operator!=(const zkBarProfile& other) const { return !(*this == other); }

    long getType() const { return mType; }
    double getAngle() const { return mAngle; }
    long getFlag() const { return mFlag; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    int32_t mType;
    double mAngle;
    int32_t mFlag;
};

} // namespace zkGRAPH

#endif
