#ifndef ZKLIMITS_H
#define ZKLIMITS_H

// Numeric bounds of the base types as the old generation sees them (its long is
// 32-bit whatever the platform's long is) and the object limits of the old drawings.
class zkLimits {
public:
    zkLimits() = delete;

    static constexpr wchar_t kClassName[] = L"zkLimits";

    static constexpr short kMinShortValue = -32768;
    static constexpr short kMaxShortValue = 32767;
    static constexpr long kMinLongValue = -2147483647L - 1;
    static constexpr long kMaxLongValue = 2147483647L;
    static constexpr float kMinFloatValue = 1.17549435e-38F;
    static constexpr float kMaxFloatValue = 3.40282347e+38F;
    static constexpr float kFloatEpsilon = 1.1920929e-07F;
    static constexpr double kMinDoubleValue = 2.2250738585072014e-308;
    static constexpr double kMaxDoubleValue = 1.7976931348623157e+308;
    static constexpr double kDoubleEpsilon = 2.220446049250313e-16;
    // A count limit of this value means no limit.
    static constexpr long kUnlimited = -1;
    static constexpr long kMaxNumOfObjects = 100000;
    static constexpr long kMaxNumOfStyles = 10000;
    static constexpr long kMaxSubViewLevels = 100;

    static void dump();
};

#endif
