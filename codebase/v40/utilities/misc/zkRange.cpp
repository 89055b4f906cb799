#include "zkRange.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

template <typename T>
T trimmed(T value, T min, T max)
{
    if (min > value)
        return min;
    if (max < value)
        return max;
    return value;
}

} // namespace

zkRange::zkRange(unsigned long min, unsigned long max)
    : mMinUIntValue(static_cast<uint32_t>(min)), mMaxUIntValue(static_cast<uint32_t>(max))
{
}

zkRange::zkRange(long min, long max)
    : mMinSIntValue(static_cast<int32_t>(min)), mMaxSIntValue(static_cast<int32_t>(max))
{
}

zkRange::zkRange(double min, double max) : mMinRealValue(min), mMaxRealValue(max) {}

zkRange* zkRange::clone() const { return new zkRange(*this); }

unsigned long zkRange::trim(unsigned long value) const
{
    return trimmed<unsigned long>(value, mMinUIntValue, mMaxUIntValue);
}

long zkRange::trim(long value) const { return trimmed<long>(value, mMinSIntValue, mMaxSIntValue); }

double zkRange::trim(double value) const { return trimmed(value, mMinRealValue, mMaxRealValue); }

bool zkRange::isValid(unsigned long value) const { return mMinUIntValue <= value && value <= mMaxUIntValue; }

bool zkRange::isValid(long value) const { return mMinSIntValue <= value && value <= mMaxSIntValue; }

bool zkRange::isValid(double value) const { return mMinRealValue <= value && value <= mMaxRealValue; }

template <typename T>
bool zkRange::isValidSlice(std::vector<T> const& values, unsigned long first, unsigned long last) const
{
    for (unsigned long i = first; i < last; ++i) {
        if (!isValid(values.at(i))) {
            mErrElementIndex = static_cast<int32_t>(i);
            return false;
        }
    }
    return true;
}

bool zkRange::isValid(std::vector<double> const& values, unsigned long first, unsigned long last) const
{
    return isValidSlice(values, first, last);
}

bool zkRange::isValid(std::vector<unsigned long> const& values, unsigned long first, unsigned long last) const
{
    return isValidSlice(values, first, last);
}

bool zkRange::isValid(std::vector<long> const& values, unsigned long first, unsigned long last) const
{
    return isValidSlice(values, first, last);
}

zkString_v3 zkRange::serialize(long target, long what, long levels, long indent,
                               zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkRange");
    if (writer.doAddConstants())
        writer.addConstant(out, "tSInt", "kNoErroneousElementIndex", static_cast<long>(kNoErroneousElementIndex));
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mMinUIntValue", static_cast<unsigned long>(mMinUIntValue));
        writer.addVariable(out, "tUInt", "mMaxUIntValue", static_cast<unsigned long>(mMaxUIntValue));
        writer.addVariable(out, "tSInt", "mMinSIntValue", static_cast<long>(mMinSIntValue));
        writer.addVariable(out, "tSInt", "mMaxSIntValue", static_cast<long>(mMaxSIntValue));
        writer.addVariable(out, "tReal", "mMinRealValue", mMinRealValue);
        writer.addVariable(out, "tReal", "mMaxRealValue", mMaxRealValue);
        writer.addVariable(out, "tSInt", "mErrElementIndex", static_cast<long>(mErrElementIndex));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
