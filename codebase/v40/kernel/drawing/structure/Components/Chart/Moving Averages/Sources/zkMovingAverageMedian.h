#ifndef ZKMOVINGAVERAGEMEDIAN_H
#define ZKMOVINGAVERAGEMEDIAN_H

#include "zkMovingAverageStandard.h"

// The median of the weighted values of every window: the middle one of an odd count, the mean of
// the two middle ones of an even count.
class zkMovingAverageMedian : public zkMovingAverageStandard {
public:
    static constexpr wchar_t kClassName[] = L"zkMovingAverageMedian";

    // Throws when the item cannot be made.
    zkMovingAverageMedian(const zkUserSettings* settings, long seriesIndex, long numOfIntervals);
    ~zkMovingAverageMedian() override;

    short getCalculationMethod() const override { return kMedianAverage; }
    void smooth(std::vector<double>& values) const override;

protected:
    const wchar_t* getKindName() const override { return kClassName; }
};

#endif
