#ifndef ZKDATACONSTANTS_H
#define ZKDATACONSTANTS_H

namespace zkGRAPH {

// Data types, series flags and limits shared by the chart data classes.
class zkDataConstants {
public:
    zkDataConstants() = delete;

    // Data types of a value series.
    static constexpr short kUndefined = 0;
    static constexpr short kInterval = 1;
    static constexpr short kNumber = 2;
    static constexpr short kDateTime = 3;

    // Coordinate systems.
    static constexpr short kCartesian = 1;
    static constexpr short kPolar = 2;

    // Series flags, combinable.
    static constexpr short kRaw = 0;
    static constexpr short kReverse = 1;
    static constexpr short kSort = 2;
    static constexpr short kUnique = 4;

    // Percentile methods.
    static constexpr long kQuantile = 1;
    static constexpr long kPercentile = 2;

    static constexpr short kDefaultDataType = kNumber;
    static constexpr short kDefaultSeriesFlag = kRaw;
    // 0.99 times the largest double: a missing value (minus the largest double) always
    // lies below the default lower limit.
    static constexpr double kDefaultNumberLimit = 1.7797162035136925e308;
    static constexpr wchar_t kMissingToken1[] = L"null";
    static constexpr wchar_t kMissingToken2[] = L"NULL";
    static constexpr wchar_t kElementSeparator = L' ';
};

} // namespace zkGRAPH

#endif
