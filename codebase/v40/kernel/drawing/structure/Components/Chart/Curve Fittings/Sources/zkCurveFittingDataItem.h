#ifndef ZK_CURVE_FITTING_DATA_ITEM_H
#define ZK_CURVE_FITTING_DATA_ITEM_H

#include <string>
#include <vector>

// The result of one series-specific curve of one chart: its kind, correlation value and
// coefficients, or for a penalised spline its three lists of values.
class zkCurveFittingDataItem {
public:
    static constexpr long kNumOfCoefficients = 11;  // highest polynomial order + 1

    zkCurveFittingDataItem(long chartIndex, long seriesIndex, short type, double corrCoefficient,
                           long numOfCoefficients, double const* coefficients);
    zkCurveFittingDataItem(long chartIndex, long seriesIndex, std::vector<double> const& xValues,
                           std::vector<double> const& yValues,
                           std::vector<double> const& fittedYValues);
    explicit zkCurveFittingDataItem(zkCurveFittingDataItem const* other);
    virtual ~zkCurveFittingDataItem() = default;

    virtual long getChartIndex() const { return mChartIndex; }
    virtual long getSeriesIndex() const { return mSeriesIndex; }
    virtual short getType() const { return mType; }
    virtual double getCorrCoefficient() const { return mCorrCoefficient; }
    // 0.0 outside 0 .. number of coefficients - 1.
    virtual double getNthCoefficient(long n) const;
    virtual long getNumOfCoefficients() const { return mNumOfCoefficients; }
    virtual void getCoefficients(double* out) const;
    virtual void dump(short level, std::wstring const& parentPath) const;

    // 1: the spline's x values, 2: its y values, anything else: the fitted y values.
    std::vector<double> const& getPSplineData(unsigned long which) const;

private:
    long mChartIndex;
    long mSeriesIndex;
    short mType;
    double mCorrCoefficient;
    long mNumOfCoefficients;
    double mC[kNumOfCoefficients] = {};
    std::vector<double> mXValues;
    std::vector<double> mYValues;
    std::vector<double> mFittedYValues;
};

#endif
