#ifndef ZKMOVINGAVERAGESMOOTHING_H
#define ZKMOVINGAVERAGESMOOTHING_H

#include "zkMovingAverageItem.h"

// Exponential smoothing: w[i] = w[i - 1] + a (y[i] - w[i - 1]), the first run optionally from a
// start value. Missing values split the series into runs, each smoothed and drawn on its own;
// the number of intervals only tells items apart.
class zkMovingAverageSmoothing : public zkMovingAverageItem {
public:
    static constexpr wchar_t kClassName[] = L"zkMovingAverageSmoothing";
    static constexpr double kDefaultSmoothingFactor = 1.0;
    static constexpr double kDefaultStartValue = 0.0;

    // Throws when the item cannot be made.
    zkMovingAverageSmoothing(const zkUserSettings* settings, long seriesIndex,
                             long numOfIntervals);
    ~zkMovingAverageSmoothing() override;

    void setUpLayer(zkLayerManager* layerManager, bool isHorizontal) override;
    void setDefaults() override;
    void set(const zkMovingAverageItem* other) override;
    void assign(zkAssign* statement) override;
    short getCalculationMethod() const override { return kExponentialSmoothing; }
    void getYLimits(double* limits) override;
    void dump(short level, const std::wstring& parentPath) const override;
    virtual double getSmoothingFactor() const;
    virtual double getStartValue() const;
    virtual bool getHasStartValue() const;
    virtual void setSmoothingFactor(double factor);
    virtual void setStartValue(double value);

    // values holds one entry per item; runs receives the first item of every run and the item
    // just after it, the last run open when it reaches the last item.
    void smooth(std::vector<double>& values, std::vector<unsigned long>& runs) const;

private:
    std::wstring mSmoothingClassName;
    double mSmoothingFactor;
    bool mHasStartValue;
    double mStartValue;
};

#endif
