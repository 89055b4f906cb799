#ifndef ZKBARCAP_H
#define ZKBARCAP_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// The form of one end of a bar and its size in percent, as a value. The kinds count from 1;
// the bar style numbers the same forms from 0.
class zkBarCap {
public:
    static constexpr int32_t kStraight = 1;
    static constexpr int32_t kPike = 2;
    static constexpr int32_t kSkewUp = 3;
    static constexpr int32_t kSkewDown = 4;
    static constexpr int32_t kNotch = 5;
    static constexpr int32_t kRound = 6;
    static constexpr int32_t kRoundUp = 7;
    static constexpr int32_t kRoundDown = 8;
    static constexpr int32_t kBeakUp = 9;
    static constexpr int32_t kBeakDown = 10;
    static constexpr int32_t kRoundNotch = 11;

    explicit zkBarCap(long type);
    zkBarCap(long type, double percent);
    zkBarCap(const zkBarCap& other) = default;
    zkBarCap& operator=(const zkBarCap& other) = default;
    ~zkBarCap() = default;

    bool operator==(const zkBarCap& other) const;
    bool operator!=(const zkBarCap& other) const { return !(*this == other); }

    long getType() const { return mType; }
    double getPercent() const { return mPercent; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          const zkString_v3& path) const;

private:
    int32_t mType;
    double mPercent;
};

} // namespace zkGRAPH

#endif
