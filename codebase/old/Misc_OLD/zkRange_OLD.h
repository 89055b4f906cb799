#ifndef ZK_RANGE_OLD_H
#define ZK_RANGE_OLD_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// An interval whose limits each apply only when enabled; the integer pair and the real
// pair are separate. Only what the geometry's margins use is offered here: the real
// limits and their trimming.
class zkRange_OLD {
public:
    static constexpr int32_t kNoErroneousElementIndex = -1;

    zkRange_OLD();
    zkRange_OLD(zkRange_OLD const& other);
    zkRange_OLD& operator=(zkRange_OLD const& other);

    void setMinValue(double minimum);
    void setMaxValue(double maximum);
    void setRange(double minimum, double maximum);

    // The minimum is applied first and the maximum last, so with a minimum above the
    // maximum every result is the maximum. A NaN passes unchanged.
    double trim(double v) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mHasMinIntegerValue;
    bool mHasMaxIntegerValue;
    int32_t mMinIntegerValue;
    int32_t mMaxIntegerValue;
    bool mHasMinRealValue;
    bool mHasMaxRealValue;
    double mMinRealValue;
    double mMaxRealValue;
    int32_t mErrElementIndex;
};

} // namespace zkGRAPH

#endif
