#ifndef ZK_CURVE_FITTING_POWER_H
#define ZK_CURVE_FITTING_POWER_H

#include "zkCurveFittingTransformed.h"


class zkUserSettings;

// y = c[0] x^c[1]: the straight line of ln y over ln x. Every x and y must be at least 1e-10,
// also where the curve is drawn.
class zkCurveFittingPower : public zkCurveFittingTransformed {
public:
    static constexpr wchar_t kClassName[] = L"zkCurveFittingPower";

    // Throws when the defaults cannot be made.
    zkCurveFittingPower(const zkUserSettings* settings, long seriesIndex);
    ~zkCurveFittingPower() override;

    short getType() const override;
    // Evaluates the model at both limits first: a limit below 1e-10 draws nothing.
    long calculateNumOfPolygonPoints(const double* limits) override;
    void calculateCoefficients() override;
    void calculateCorrCoefficient() override;
    double getFunctionValue(double t) override;
};

#endif
