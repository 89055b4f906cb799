#ifndef ZKAXISSCALING_H
#define ZKAXISSCALING_H

// The scaling of an axis. Date units are negative so that one short tells number scalings
// (positive) from date scalings.
class zkAxisScaling
{
public:
    static constexpr short kUndefined = 0;
    static constexpr short kNumberDecimal = 1;
    static constexpr short kDateTimeDecimal = -1;
    static constexpr short kYear = -2;
    static constexpr short kQuarter = -3;
    static constexpr short kMonth = -4;
    static constexpr short kWeek = -5;
    static constexpr short kDay = -6;
    static constexpr short kHour = -7;
    static constexpr short kMinute30 = -8;
    static constexpr short kMinute20 = -9;
    static constexpr short kMinute15 = -10;
    static constexpr short kMinute10 = -11;
    static constexpr short kMinute5 = -12;
    static constexpr short kMinute = -13;
    static constexpr short kSecond30 = -14;
    static constexpr short kSecond20 = -15;
    static constexpr short kSecond15 = -16;
    static constexpr short kSecond10 = -17;
    static constexpr short kSecond5 = -18;
    static constexpr short kSecond = -19;

    static constexpr short kMajor = 1;
    static constexpr short kMinor = 2;
};

#endif
