/*
 * Fits an exponential curve by leaving the coefficients and the correlation to the logarithm
 * helpers of its base class, and evaluates the curve from the resulting mC.
 */
#include "zkCurveFittingExponential.h"

#include "zkMath.h"

using zkGRAPH::zkMath;

zkCurveFittingExponential::zkCurveFittingExponential(const zkUserSettings* settings,
                                                     long seriesIndex)
    : zkCurveFittingTransformed(kClassName)
{
    construct(settings, seriesIndex);
}

zkCurveFittingExponential::~zkCurveFittingExponential() = default;

short zkCurveFittingExponential::getType() const { return kExponential; }

void zkCurveFittingExponential::calculateCoefficients() { fitLineOfLogarithms(false); }

void zkCurveFittingExponential::calculateCorrCoefficient() { calculateLogCorrCoefficient(); }

// Defined everywhere: the curve may run over any range.
double zkCurveFittingExponential::getFunctionValue(double t)
{
    // At t = 0 the value is c[0]; a negative c[1] makes the curve fall towards zero as t grows.
    return mC[0] * zkMath::exp(mC[1] * t);
}
