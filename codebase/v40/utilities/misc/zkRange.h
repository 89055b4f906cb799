#ifndef ZKRANGE_H
#define ZKRANGE_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// A permitted interval of the v40 generation. It keeps an unsigned, a signed and a real pair
// of limits; a constructor sets one pair and leaves the others at [0, 0], and every pair
// always applies. Each operation uses the pair of its argument's type.
class zkRange
{
public:
    static constexpr int32_t kNoErroneousElementIndex = -1;

    zkRange(unsigned long min, unsigned long max);
    zkRange(long min, long max);
    zkRange(double min, double max);

    zkRange* clone() const;

    // The minimum is tested first, so an inverted pair gives its minimum below it and its
    // maximum everywhere else.
    unsigned long trim(unsigned long value) const;
    long trim(long value) const;
    double trim(double value) const;

    bool isValid(unsigned long value) const;
    bool isValid(long value) const;
    bool isValid(double value) const;
    // The elements first up to but excluding last; the first one outside the limits is
    // recorded and fails the test. An index past the vector's end throws std::out_of_range
    // once the elements before it have passed.
    bool isValid(std::vector<double> const& values, unsigned long first, unsigned long last) const;
    bool isValid(std::vector<unsigned long> const& values, unsigned long first, unsigned long last) const;
    bool isValid(std::vector<long> const& values, unsigned long first, unsigned long last) const;

    long getLastErroneousElementIndex() const { return mErrElementIndex; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    template <typename T>
    bool isValidSlice(std::vector<T> const& values, unsigned long first, unsigned long last) const;

    uint32_t mMinUIntValue = 0;
    uint32_t mMaxUIntValue = 0;
    int32_t mMinSIntValue = 0;
    int32_t mMaxSIntValue = 0;
    double mMinRealValue = 0.0;
    double mMaxRealValue = 0.0;
    mutable int32_t mErrElementIndex = kNoErroneousElementIndex;
};

} // namespace zkGRAPH

#endif
