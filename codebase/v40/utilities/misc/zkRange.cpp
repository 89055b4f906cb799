#include "zkRange.h"

namespace zkGRAPH {

zkRange::zkRange(unsigned long min, unsigned long max) : mMinUIntValue(min), mMaxUIntValue(max) {}

zkRange::zkRange(long min, long max) : mMinSIntValue(min), mMaxSIntValue(max) {}

zkRange::zkRange(double min, double max) : mMinRealValue(min), mMaxRealValue(max) {}

zkRange* zkRange::clone() const { return new zkRange(*this); }

double zkRange::trim(double value) const
{
    if (mMinRealValue > value)
        return mMinRealValue;
    if (mMaxRealValue < value)
        return mMaxRealValue;
    return value;
}

} // namespace zkGRAPH
