#ifndef ZK_RANGE_OLD_H
#define ZK_RANGE_OLD_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// An interval whose limits each apply only when enabled. The integer pair serves the short
// and long operations, the real pair the float and double operations; the two never mix.
class zkRange_OLD {
public:
    static constexpr int32_t kNoErroneousElementIndex = -1;

    zkRange_OLD();
    zkRange_OLD(short min, short max);
    zkRange_OLD(long min, long max);
    zkRange_OLD(double min, double max);
    zkRange_OLD(float min, float max);
    zkRange_OLD(bool hasMin, bool hasMax, long min, long max);
    zkRange_OLD(bool hasMin, bool hasMax, double min, double max);
    // The copy starts without a failed element; an assignment takes the source's over.
    zkRange_OLD(zkRange_OLD const& other);
    zkRange_OLD& operator=(zkRange_OLD const& other);

    void setMinValue(long minimum);
    void setMaxValue(long maximum);
    void setRange(long minimum, long maximum);
    void setMinValue(double minimum);
    void setMaxValue(double maximum);
    void setRange(double minimum, double maximum);

    static zkRange_OLD minValue(long minimum);
    static zkRange_OLD maxValue(long maximum);
    static zkRange_OLD minValue(double minimum);
    static zkRange_OLD maxValue(double maximum);

    // The minimum is applied first and the maximum last, so with a minimum above the
    // maximum every result is the maximum. A NaN passes unchanged.
    short trim(short v) const;
    long trim(long v) const;
    float trim(float v) const;
    double trim(double v) const;

    // A value equal to a limit is valid.
    bool isValid(short v) const;
    bool isValid(long v) const;
    bool isValid(float v) const;
    bool isValid(double v) const;

    // The slice is the whole vector, the elements from first on, or at most count of them
    // (first and count taken as unsigned; an empty slice is valid). The whole slice is
    // searched for an element below the minimum before one above the maximum is looked
    // for; the failing index, counted from the vector's start, is recorded.
    bool isValid(std::vector<short> const& values) const;
    bool isValid(std::vector<short> const& values, long first) const;
    bool isValid(std::vector<short> const& values, long first, long count) const;
    bool isValid(std::vector<long> const& values) const;
    bool isValid(std::vector<long> const& values, long first) const;
    bool isValid(std::vector<long> const& values, long first, long count) const;
    bool isValid(std::vector<float> const& values) const;
    bool isValid(std::vector<float> const& values, long first) const;
    bool isValid(std::vector<float> const& values, long first, long count) const;
    bool isValid(std::vector<double> const& values) const;
    bool isValid(std::vector<double> const& values, long first) const;
    bool isValid(std::vector<double> const& values, long first, long count) const;

    long getLastErroneousElementIndex() const { return mErrElementIndex; }

    // Only the integer half takes part.
    bool operator==(zkRange_OLD const& other) const;
    bool operator!=(zkRange_OLD const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    template <typename T, typename Limit>
    bool isValidSlice(std::vector<T> const& values, std::size_t first, std::size_t end, bool hasMin,
                      Limit min, bool hasMax, Limit max) const;
    template <typename T>
    bool isValidSlice(std::vector<T> const& values, std::size_t first, std::size_t end) const;

    bool mHasMinIntegerValue;
    bool mHasMaxIntegerValue;
    int32_t mMinIntegerValue;
    int32_t mMaxIntegerValue;
    bool mHasMinRealValue;
    bool mHasMaxRealValue;
    double mMinRealValue;
    double mMaxRealValue;
    mutable int32_t mErrElementIndex;
};

} // namespace zkGRAPH

#endif
