/*
 * Implements an interval with optional limits, kept once as 32-bit integers and once as doubles,
 * and the operations that trim or test values against it. Single values go through the helpers
 * clamp() and within(). Vector tests are generated by a macro, turn their start and count into
 * index bounds and end in isValidSlice(), which looks for the first offending element. That search
 * writes its index into the mutable mErrElementIndex even though the tests are const, so threads
 * that test vectors against one shared range write to the same field.
 */
#include "zkRange_OLD.h"

#include <algorithm>
#include <type_traits>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// first and count are unsigned 32-bit quantities; their sum never wraps into the vector.
std::size_t sliceEnd(std::size_t size, long first, long count)
{
    // The sum is formed in 64 bits and then cut to the vector's size. With size 10, first 3 and
    // count -1, count reads as 4294967295, the sum is 4294967298 and the end becomes 10, so a
    // count of -1 means all the rest. In 32 bits the sum would wrap to 2 and the slice would be
    // empty.
    uint64_t const end = uint64_t(static_cast<uint32_t>(first)) + uint64_t(static_cast<uint32_t>(count));
    return static_cast<std::size_t>(std::min<uint64_t>(size, end));
}

std::size_t sliceStart(long first)
{
    // A first of -1 becomes 4294967295, which lies beyond the end of any vector shorter than that,
    // so the search loops do not run and the slice counts as valid.
    return static_cast<uint32_t>(first);
}

template <typename T, typename Limit>
T clamp(T v, bool hasMin, Limit min, bool hasMax, Limit max)
{
    // Written as limit against value, so that both comparisons are false for a NaN and it falls
    // through to the return.
    if (hasMin && min > v)
        v = static_cast<T>(min);
    if (hasMax && max < v)
        v = static_cast<T>(max);
    return v;
}

template <typename T, typename Limit>
bool within(T v, bool hasMin, Limit min, bool hasMax, Limit max)
{
    // A NaN is valid, as both comparisons are false. With a minimum of 10 above a maximum of 5 no
    // ordinary value is valid: 7 fails the minimum and 12 the maximum. The 5 that clamp() returns
    // for such limits fails as well.
    return !(hasMin && min > v) && !(hasMax && max < v);
}

} // namespace

zkRange_OLD::zkRange_OLD()
    : mHasMinIntegerValue(false), mHasMaxIntegerValue(false), mMinIntegerValue(0),
      mMaxIntegerValue(0), mHasMinRealValue(false), mHasMaxRealValue(false),
      mMinRealValue(0.0), mMaxRealValue(0.0), mErrElementIndex(kNoErroneousElementIndex)
{
}

zkRange_OLD::zkRange_OLD(short min, short max) : zkRange_OLD(true, true, long(min), long(max)) {}

zkRange_OLD::zkRange_OLD(long min, long max) : zkRange_OLD(true, true, min, max) {}

zkRange_OLD::zkRange_OLD(double min, double max) : zkRange_OLD(true, true, min, max) {}

zkRange_OLD::zkRange_OLD(float min, float max) : zkRange_OLD(true, true, double(min), double(max)) {}

// The delegated default constructor leaves the real limits disabled, so a range built from
// integers accepts every float and double. The constructor for doubles does the same the other way
// round.
zkRange_OLD::zkRange_OLD(bool hasMin, bool hasMax, long min, long max) : zkRange_OLD()
{
    mHasMinIntegerValue = hasMin;
    mHasMaxIntegerValue = hasMax;
    // Limits are held in 32 bits, so where long is wider the caller must pass values that fit.
    mMinIntegerValue = static_cast<int32_t>(min);
    mMaxIntegerValue = static_cast<int32_t>(max);
}

zkRange_OLD::zkRange_OLD(bool hasMin, bool hasMax, double min, double max) : zkRange_OLD()
{
    mHasMinRealValue = hasMin;
    mHasMaxRealValue = hasMax;
    mMinRealValue = min;
    mMaxRealValue = max;
}

zkRange_OLD::zkRange_OLD(zkRange_OLD const& other)
    : mHasMinIntegerValue(other.mHasMinIntegerValue),
      mHasMaxIntegerValue(other.mHasMaxIntegerValue),
      mMinIntegerValue(other.mMinIntegerValue), mMaxIntegerValue(other.mMaxIntegerValue),
      mHasMinRealValue(other.mHasMinRealValue), mHasMaxRealValue(other.mHasMaxRealValue),
      mMinRealValue(other.mMinRealValue), mMaxRealValue(other.mMaxRealValue),
      mErrElementIndex(kNoErroneousElementIndex)
{
}

zkRange_OLD& zkRange_OLD::operator=(zkRange_OLD const& other)
{
    if (this != &other) {
        mHasMinIntegerValue = other.mHasMinIntegerValue;
        mHasMaxIntegerValue = other.mHasMaxIntegerValue;
        mMinIntegerValue = other.mMinIntegerValue;
        mMaxIntegerValue = other.mMaxIntegerValue;
        mHasMinRealValue = other.mHasMinRealValue;
        mHasMaxRealValue = other.mHasMaxRealValue;
        mMinRealValue = other.mMinRealValue;
        mMaxRealValue = other.mMaxRealValue;
        mErrElementIndex = other.mErrElementIndex;
    }
    return *this;
}

// Setting a limit also enables it, and no setter disables one again; that takes an assignment from
// another range. The order of minimum and maximum is not checked.
void zkRange_OLD::setMinValue(long minimum)
{
    mMinIntegerValue = static_cast<int32_t>(minimum);
    mHasMinIntegerValue = true;
}

void zkRange_OLD::setMaxValue(long maximum)
{
    mMaxIntegerValue = static_cast<int32_t>(maximum);
    mHasMaxIntegerValue = true;
}

void zkRange_OLD::setRange(long minimum, long maximum)
{
    setMinValue(minimum);
    setMaxValue(maximum);
}

void zkRange_OLD::setMinValue(double minimum)
{
    mMinRealValue = minimum;
    mHasMinRealValue = true;
}

void zkRange_OLD::setMaxValue(double maximum)
{
    mMaxRealValue = maximum;
    mHasMaxRealValue = true;
}

void zkRange_OLD::setRange(double minimum, double maximum)
{
    setMinValue(minimum);
    setMaxValue(maximum);
}

// The unused side is stored as 0, which matters for operator==: it compares the stored values even
// where the limit is disabled.
zkRange_OLD zkRange_OLD::minValue(long minimum) { return zkRange_OLD(true, false, minimum, 0L); }
zkRange_OLD zkRange_OLD::maxValue(long maximum) { return zkRange_OLD(false, true, 0L, maximum); }
zkRange_OLD zkRange_OLD::minValue(double minimum) { return zkRange_OLD(true, false, minimum, 0.0); }
zkRange_OLD zkRange_OLD::maxValue(double maximum) { return zkRange_OLD(false, true, 0.0, maximum); }

short zkRange_OLD::trim(short v) const
{
    return static_cast<short>(clamp(int32_t(v), mHasMinIntegerValue, mMinIntegerValue, mHasMaxIntegerValue,
                                    mMaxIntegerValue));
}

long zkRange_OLD::trim(long v) const
{
    return clamp(v, mHasMinIntegerValue, long(mMinIntegerValue), mHasMaxIntegerValue, long(mMaxIntegerValue));
}

float zkRange_OLD::trim(float v) const
{
    // Limits are applied in double and the result is rounded to float, so a returned limit such as
    // 0.1 is the nearest float and not exactly the stored double.
    return static_cast<float>(clamp(double(v), mHasMinRealValue, mMinRealValue, mHasMaxRealValue, mMaxRealValue));
}

double zkRange_OLD::trim(double v) const
{
    return clamp(v, mHasMinRealValue, mMinRealValue, mHasMaxRealValue, mMaxRealValue);
}

bool zkRange_OLD::isValid(short v) const { return isValid(long(v)); }

bool zkRange_OLD::isValid(long v) const
{
    return within(v, mHasMinIntegerValue, long(mMinIntegerValue), mHasMaxIntegerValue, long(mMaxIntegerValue));
}

bool zkRange_OLD::isValid(float v) const { return isValid(double(v)); }

bool zkRange_OLD::isValid(double v) const
{
    return within(v, mHasMinRealValue, mMinRealValue, mHasMaxRealValue, mMaxRealValue);
}

template <typename T, typename Limit>
bool zkRange_OLD::isValidSlice(std::vector<T> const& values, std::size_t first, std::size_t end, bool hasMin,
                               Limit min, bool hasMax, Limit max) const
{
    // Two passes, not one: with limits 0 to 10 and the values 20, -1 the recorded index is 1,
    // because the minimum is checked over the whole slice first. A disabled limit skips its pass
    // through the loop condition.
    for (std::size_t i = first; hasMin && i < end; ++i) {
        if (min > Limit(values[i])) {
            mErrElementIndex = static_cast<int32_t>(i);
            return false;
        }
    }
    for (std::size_t i = first; hasMax && i < end; ++i) {
        if (max < Limit(values[i])) {
            mErrElementIndex = static_cast<int32_t>(i);
            return false;
        }
    }
    // Success leaves mErrElementIndex untouched, so an index from an earlier failure remains. Read
    // it only directly after a vector test returned false; the tests of single values do not set
    // it.
    return true;
}

template <typename T>
bool zkRange_OLD::isValidSlice(std::vector<T> const& values, std::size_t first, std::size_t end) const
{
    // The element type picks the pair of limits: float and double use the real one, short and long
    // the integer one widened to long.
    if constexpr (std::is_floating_point_v<T>)
        return isValidSlice(values, first, end, mHasMinRealValue, mMinRealValue, mHasMaxRealValue, mMaxRealValue);
    return isValidSlice(values, first, end, mHasMinIntegerValue, long(mMinIntegerValue), mHasMaxIntegerValue,
                        long(mMaxIntegerValue));
}

// Defines the three vector overloads for one element type. They must match the declarations in the
// class, so a further type needs three declarations there and one line below.
#define ZK_RANGE_OLD_VECTOR_TESTS(T)                                                                  \
    bool zkRange_OLD::isValid(std::vector<T> const& values) const                                   \
    {                                                                                               \
        return isValidSlice(values, 0, values.size());                                              \
    }                                                                                               \
    bool zkRange_OLD::isValid(std::vector<T> const& values, long first) const                       \
    {                                                                                               \
        return isValidSlice(values, sliceStart(first), values.size());                              \
    }                                                                                               \
    bool zkRange_OLD::isValid(std::vector<T> const& values, long first, long count) const           \
    {                                                                                               \
        return isValidSlice(values, sliceStart(first), sliceEnd(values.size(), first, count));      \
    }

ZK_RANGE_OLD_VECTOR_TESTS(short)
ZK_RANGE_OLD_VECTOR_TESTS(long)
ZK_RANGE_OLD_VECTOR_TESTS(float)
ZK_RANGE_OLD_VECTOR_TESTS(double)

#undef ZK_RANGE_OLD_VECTOR_TESTS

bool zkRange_OLD::operator==(zkRange_OLD const& other) const
{
    // Two ranges built from doubles, such as 1.0 to 2.0 and 3.0 to 4.0, compare equal, as their
    // integer halves both hold the defaults. The recorded element index is ignored as well.
    return mHasMinIntegerValue == other.mHasMinIntegerValue && mHasMaxIntegerValue == other.mHasMaxIntegerValue &&
           mMinIntegerValue == other.mMinIntegerValue && mMaxIntegerValue == other.mMaxIntegerValue;
}

bool zkRange_OLD::operator!=(zkRange_OLD const& other) const { return !(*this == other); }

zkString_v3 zkRange_OLD::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    // Only 0 suppresses the output; any other depth, negative ones included, writes this object in
    // full. The variables written are the integer limits and the recorded index, not the real
    // limits.
    if (levels == 0) {
        return zkString_v3();
    }
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkRange_OLD");
    if (writer.doAddConstants()) {
        writer.addConstant(out, "long", "kNoErroneousElementIndex",
                           static_cast<long>(kNoErroneousElementIndex));
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "bool", "mHasMinIntegerValue", mHasMinIntegerValue);
        writer.addVariable(out, "bool", "mHasMaxIntegerValue", mHasMaxIntegerValue);
        writer.addVariable(out, "long", "mMinIntegerValue   ", static_cast<long>(mMinIntegerValue));
        writer.addVariable(out, "long", "mMaxIntegerValue   ", static_cast<long>(mMaxIntegerValue));
        writer.addVariable(out, "long", "mErrElementIndex   ", static_cast<long>(mErrElementIndex));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
