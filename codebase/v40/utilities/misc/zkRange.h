#ifndef ZKRANGE_H
#define ZKRANGE_H

#include "zkString_v3.h"

namespace zkGRAPH {

// A permitted interval of the v40 generation. It keeps an unsigned, a signed and a real pair
// of limits; a constructor sets one pair and leaves the others at [0, 0], and every pair
// always applies.
class zkRange
{
public:
    static constexpr long kNoErroneousElementIndex = -1;

    zkRange(unsigned long min, unsigned long max);
    zkRange(long min, long max);
    zkRange(double min, double max);

    zkRange* clone() const;

    // The minimum is tested first, so an inverted pair gives its minimum below it and its
    // maximum everywhere else.
    double trim(double value) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    unsigned long mMinUIntValue = 0;
    unsigned long mMaxUIntValue = 0;
    long mMinSIntValue = 0;
    long mMaxSIntValue = 0;
    double mMinRealValue = 0.0;
    double mMaxRealValue = 0.0;
    long mErrElementIndex = kNoErroneousElementIndex;
};

} // namespace zkGRAPH

#endif
