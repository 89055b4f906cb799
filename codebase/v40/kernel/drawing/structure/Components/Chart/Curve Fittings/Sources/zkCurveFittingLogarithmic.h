#ifndef ZK_CURVE_FITTING_LOGARITHMIC_H
#define ZK_CURVE_FITTING_LOGARITHMIC_H

#include "zkCurveFittingTransformed.h"

#include <vector>

class zkUserSettings;

// y = c[0] + c[1] ln x, or through zero y = c[0] ln x (one coefficient): linear least squares
// over the basis (1, ln x) or (ln x). Every x must be at least 1e-10, also where the curve is
// drawn; y is free.
class zkCurveFittingLogarithmic : public zkCurveFittingTransformed {
public:
    static constexpr wchar_t kClassName[] = L"zkCurveFittingLogarithmic";

    // Throws when the defaults cannot be made.
    zkCurveFittingLogarithmic(const zkUserSettings* settings, long seriesIndex);
    ~zkCurveFittingLogarithmic() override;

    short getType() const override;
    // One coefficient through zero, otherwise two.
    void setUpNumOfCoefficients() override;
    // Evaluates the model at both limits first: a limit below 1e-10 draws nothing.
    long calculateNumOfPolygonPoints(const double* limits) override;
    void calculateCoefficients() override;
    void calculateCorrCoefficient() override;
    double getFunctionValue(double t) override;
    // The basis values, one row of the items after the other, then the targets.
    void calculateFunctionVectors(std::vector<long double>& functions);
};

#endif
