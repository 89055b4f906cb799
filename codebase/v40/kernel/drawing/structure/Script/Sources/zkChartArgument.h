#ifndef ZK_CHART_ARGUMENT_H
#define ZK_CHART_ARGUMENT_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The definition of one argument of a command of the engine's own chart-script table: value
// type, allowed range, how many consecutive values it covers, whether it must be given and
// the keyword table that names its values. It only holds the limits; it checks nothing.
class zkChartArgument {
public:
    static constexpr short kVoid = 0;
    static constexpr short kString = 1;
    static constexpr short kShort = 2;
    static constexpr short kLong = 3;
    static constexpr short kFloat = 4;
    static constexpr short kDouble = 5;
    static constexpr short kDataItem = 6;
    static constexpr short kAngle = 7;
    static constexpr short kStringArray = 8;
    static constexpr short kShortArray = 9;
    static constexpr short kLongArray = 10;
    static constexpr short kFloatArray = 11;
    static constexpr short kDoubleArray = 12;
    static constexpr short kDataArray = 13;
    static constexpr short kAngleArray = 14;
    static constexpr short kFontName = 15;
    static constexpr short kSourceName = 16;
    static constexpr short kTargetName = 17;
    static constexpr short kLineShape = 18;
    static constexpr short kStroke = 19;
    static constexpr short kColor = 20;
    static constexpr short kPattern = 21;
    static constexpr short kShadow = 22;
    static constexpr short kPolygon = 23;
    static constexpr short kIndexArray = 24;

    zkChartArgument(short type, double minValue, double maxValue, long maxRepeat,
                    bool isRequired, short constantType)
        : mType(type), mMinValue(minValue), mMaxValue(maxValue), mMaxRepeat(maxRepeat),
          mIsRequired(isRequired), mConstantType(constantType)
    {
    }

    short getType() const { return mType; }
    double getMinValue() const { return mMinValue; }
    double getMaxValue() const { return mMaxValue; }
    long getMaxRepeat() const { return mMaxRepeat; }
    bool getIsRequired() const { return mIsRequired; }
    short getConstantType() const { return mConstantType; }

    void setType(short type) { mType = type; }
    void setMinValue(double minValue) { mMinValue = minValue; }
    void setMaxValue(double maxValue) { mMaxValue = maxValue; }
    void setMaxRepeat(long maxRepeat) { mMaxRepeat = maxRepeat; }
    void setIsRequired(bool isRequired) { mIsRequired = isRequired; }
    void setConstantType(short constantType) { mConstantType = constantType; }

    // The block names the class and holds neither constants nor members.
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    short mType;
    double mMinValue;
    double mMaxValue;
    long mMaxRepeat;
    bool mIsRequired;
    short mConstantType;
};

} // namespace zkGRAPH

#endif
