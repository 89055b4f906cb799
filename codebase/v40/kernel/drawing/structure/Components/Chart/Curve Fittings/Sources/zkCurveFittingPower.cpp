/*
 * Supplies the power model to its base classes, which do the fitting and drawing; both the fit and
 * the evaluation take the logarithm of the independent value.
 */
#include "zkCurveFittingPower.h"

#include "zkMath.h"

using zkGRAPH::zkMath;

zkCurveFittingPower::zkCurveFittingPower(const zkUserSettings* settings, long seriesIndex)
    : zkCurveFittingTransformed(kClassName)
{
    construct(settings, seriesIndex);
}

zkCurveFittingPower::~zkCurveFittingPower() = default;

short zkCurveFittingPower::getType() const { return kPower; }

void zkCurveFittingPower::calculateCoefficients() { fitLineOfLogarithms(true); }

void zkCurveFittingPower::calculateCorrCoefficient() { calculateLogCorrCoefficient(); }

double zkCurveFittingPower::getFunctionValue(double t)
{
    if (t < zkMath::kEpsilon) {
        setInvalidLogValue(L"/getFunctionValue/1");
        return 0.0;
    }
    // This is mC[0] * t^mC[1]: with mC = {2, 3}, t = 2 gives 16.
    return mC[0] * zkMath::exp(mC[1] * zkMath::logN(t));
}

long zkCurveFittingPower::calculateNumOfPolygonPoints(const double* limits)
{
    return checkLimits(limits);
}
