#ifndef ZK_CURVE_FITTING_PSPLINE_H
#define ZK_CURVE_FITTING_PSPLINE_H

#include "zkCurveFittingSampled.h"

#include <vector>

class zkUserSettings;

// A penalised smoothing spline: the range of the independent values cut into equal
// intervals, one smoothed value per interval centre (least squares plus lambda times the
// squared second differences of neighbouring values), drawn as the polyline through them.
// It has no coefficients and a correlation value of 0; what it leaves for the results are
// the interval centres, the smoothed values and the fitted value of every item.
class zkCurveFittingPSpline : public zkCurveFittingSampled {
public:
    static constexpr long kDefaultNumOfIntervals = 100;
    static constexpr double kDefaultLambda = 1000.0;

    // Throws when the defaults cannot be made.
    zkCurveFittingPSpline(const zkUserSettings* settings, long seriesIndex);
    ~zkCurveFittingPSpline() override;

    short getType() const override;
    bool setUpLayer(zkLayerManager* layerManager, bool isHorizontal) override;
    // Base defaults, 100 intervals and lambda 1000; the last results stay.
    void setDefaults() override;
    // The base members of the other item only.
    bool set(const zkCurveFittingItem* other) override;
    // Options also set the number of intervals and lambda (arguments 6 and 7).
    bool assign(zkAssign* statement) override;
    // Writes 0 and 0; answers the coefficient count (2).
    long getCoefficients(double* out) const override;
    // The first fitted value.
    const double* getCoefficients() const override;
    std::unique_ptr<zkCurveFittingDataItem> createDataItem(long chartIndex) const override;
    void dump(short level, const std::wstring& parentPath) const override;

    long getNumOfIntervals() const { return mNumOfIntervals; }
    double getLambda() const { return mLambda; }
    const std::vector<double>& getXPSpline() const { return mXPSpline; }
    const std::vector<double>& getYPSpline() const { return mYPSpline; }
    const std::vector<double>& getYFit() const { return mYFit; }

    void setUpNumOfCoefficients();
    void calculateCorrCoefficient();
    void calculatePSpline();
    // Linear between the interval centres, the first and the last segment extended beyond
    // them.
    double getFunctionValue(double t) override;
    long calculateNumOfPolygonPoints(const double* limits) override;

private:
    long mNumOfIntervals;
    double mLambda;
    std::vector<double> mXPSpline;
    std::vector<double> mYPSpline;
    std::vector<double> mYFit;
};

#endif
