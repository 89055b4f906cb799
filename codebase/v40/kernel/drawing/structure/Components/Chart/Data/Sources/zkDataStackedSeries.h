#ifndef ZKDATASTACKEDSERIES_H
#define ZKDATASTACKEDSERIES_H

#include "zkErrorHolder_OLD.h"

#include <string>
#include <vector>

// The pile of one item index over all chart series: entry 0 of the stacked values is the
// reference value, entry k + 1 the value where chart series k ends. Split piles put the
// negative values below the reference and the others above it.
class zkDataStackedSeries : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkDataStackedSeries";

    zkDataStackedSeries();
    zkDataStackedSeries(const zkDataStackedSeries& other);
    zkDataStackedSeries& operator=(const zkDataStackedSeries&) = delete;
    ~zkDataStackedSeries() override;

    virtual void setUpStackedValues(long numOfSeries);
    virtual void setUpProportionalValues();
    virtual void setUpSums();
    virtual long getNumOfItems() const;
    virtual long getNumOfPositiveValues() const;
    virtual long getNumOfNegativeValues() const;
    virtual long getMaxPositiveSeriesIndex() const;
    virtual long getMaxNegativeSeriesIndex() const;
    virtual double getStackedValue(long k) const;
    virtual double getProportionalValue(long k) const;
    virtual double getReferenceValue() const;
    virtual double getPositiveStackedSum() const;
    virtual double getNegativeStackedSum() const;
    virtual double getPositiveProportionalSum() const;
    virtual double getNegativeProportionalSum() const;
    virtual void setDefaults();
    virtual void setValue(long k, double value);
    virtual void setReferenceValue(double value);
    virtual void setDoSplitStackedValues(bool flag);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void deleteStackedValues();
    void deleteProportionalValues();

private:
    std::vector<double> mStackedValues;
    std::vector<double> mProportionalValues;
    long mNumOfPositiveValues;
    long mNumOfNegativeValues;
    long mMaxPositiveSeriesIndex;
    long mMaxNegativeSeriesIndex;
    double mReferenceValue;
    bool mDoSplitStackedValues;
    double mPositiveStackedSum;
    double mNegativeStackedSum;
    double mPositiveProportionalSum;
    double mNegativeProportionalSum;
};

#endif
