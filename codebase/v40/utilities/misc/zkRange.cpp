#include "zkRange.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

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

zkString_v3 zkRange::serialize(long target, long what, long levels, long indent,
                               zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkRange");
    if (writer.doAddConstants())
        writer.addConstant(out, "tSInt", "kNoErroneousElementIndex", kNoErroneousElementIndex);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mMinUIntValue", mMinUIntValue);
        writer.addVariable(out, "tUInt", "mMaxUIntValue", mMaxUIntValue);
        writer.addVariable(out, "tSInt", "mMinSIntValue", mMinSIntValue);
        writer.addVariable(out, "tSInt", "mMaxSIntValue", mMaxSIntValue);
        writer.addVariable(out, "tReal", "mMinRealValue", mMinRealValue);
        writer.addVariable(out, "tReal", "mMaxRealValue", mMaxRealValue);
        writer.addVariable(out, "tSInt", "mErrElementIndex", mErrElementIndex);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
