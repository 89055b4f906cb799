#include "zkRange_OLD.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkRange_OLD::zkRange_OLD()
    : mHasMinIntegerValue(false), mHasMaxIntegerValue(false), mMinIntegerValue(0),
      mMaxIntegerValue(0), mHasMinRealValue(false), mHasMaxRealValue(false),
      mMinRealValue(0.0), mMaxRealValue(0.0), mErrElementIndex(kNoErroneousElementIndex)
{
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

double zkRange_OLD::trim(double v) const
{
    if (mHasMinRealValue && mMinRealValue > v) {
        v = mMinRealValue;
    }
    if (mHasMaxRealValue && mMaxRealValue < v) {
        v = mMaxRealValue;
    }
    return v;
}

zkString_v3 zkRange_OLD::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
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
