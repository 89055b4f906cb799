#ifndef ZK_CURVE_FITTING_EXPONENTIAL_H
#define ZK_CURVE_FITTING_EXPONENTIAL_H

#include "zkCurveFittingTransformed.h"


class zkUserSettings;

// y = c[0] e^(c[1] x): the straight line of ln y over x. Every y must be at least 1e-10.
class zkCurveFittingExponential : public zkCurveFittingTransformed {
public:
    static constexpr wchar_t kClassName[] = L"zkCurveFittingExponential";

    // Throws when the defaults cannot be made.
    zkCurveFittingExponential(const zkUserSettings* settings, long seriesIndex);
    ~zkCurveFittingExponential() override;

    short getType() const override;
    void calculateCoefficients() override;
    void calculateCorrCoefficient() override;
    double getFunctionValue(double t) override;
};

#endif
