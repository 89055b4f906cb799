#ifndef ZKMOVINGAVERAGEMEAN_H
#define ZKMOVINGAVERAGEMEAN_H

#include "zkMovingAverageStandard.h"

// The weighted mean of every window, kept as a running sum so that the work grows with the
// number of items, not with the window length.
class zkMovingAverageMean : public zkMovingAverageStandard {
public:
    static constexpr wchar_t kClassName[] = L"zkMovingAverageMean";

    // Throws when the item cannot be made.
    zkMovingAverageMean(const zkUserSettings* settings, long seriesIndex, long numOfIntervals);
    ~zkMovingAverageMean() override;

    short getCalculationMethod() const override { return kMeanAverage; }
    void smooth(std::vector<double>& values) const override;

protected:
    const wchar_t* getKindName() const override { return kClassName; }
};

#endif
