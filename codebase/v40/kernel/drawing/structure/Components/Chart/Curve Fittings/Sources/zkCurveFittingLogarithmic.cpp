/*
 * Fits a straight line in the logarithm of the independent value by linear least squares, with or
 * without a constant term. calculateCoefficients sizes its matrices from the coefficient count, so
 * setUpNumOfCoefficients has to run before it; calculateFunctionVectors then fills the rows and
 * the base's solver puts the result into mC. calculateCorrCoefficient evaluates that result
 * through getFunctionValue. A value too small for the logarithm is recorded as an error, not
 * thrown, so callers have to ask isError().
 */
#include "zkCurveFittingLogarithmic.h"

#include "zkError.h"
#include "zkMath.h"

#include <exception>

using zkGRAPH::zkMath;

zkCurveFittingLogarithmic::zkCurveFittingLogarithmic(const zkUserSettings* settings,
                                                     long seriesIndex)
    : zkCurveFittingTransformed(kClassName)
{
    construct(settings, seriesIndex);
}

zkCurveFittingLogarithmic::~zkCurveFittingLogarithmic() = default;

short zkCurveFittingLogarithmic::getType() const { return kLogarithmic; }

void zkCurveFittingLogarithmic::setUpNumOfCoefficients()
{
    setNumOfCoefficients(getDoForceThruZero() ? 1 : 2);
}

void zkCurveFittingLogarithmic::calculateFunctionVectors(std::vector<long double>& functions)
{
    const long n = getNumOfItems();
    const long m = getNumOfCoefficients();
    const bool withConstant = !getDoForceThruZero();
    for (long i = 0; i < n; ++i) {
        const double t = getIndependentValue(i);
        if (t < zkMath::kEpsilon) {
            setInvalidLogValue(L"/calculateFunctionVectors/1");
            return;
        }
        if (withConstant)
            functions[static_cast<size_t>(i)] = 1.0L;
        // With n = 3 and m = 2 the ones lie at 0 to 2, the logarithms at 3 to 5 and the targets at
        // 6 to 8. Through zero (m = 1) the logarithms move to 0 to 2 and the targets to 3 to 5.
        functions[static_cast<size_t>((withConstant ? n : 0) + i)] = zkMath::logN(t);
        functions[static_cast<size_t>(m * n + i)] = getDependentValue(i);
    }
}

void zkCurveFittingLogarithmic::calculateCoefficients()
{
    const long n = getNumOfItems();
    const long m = getNumOfCoefficients();
    try {
        std::vector<long double> functions(static_cast<size_t>(n * (m + 1)), 0.0L);
        std::vector<long double> system(static_cast<size_t>(m * (m + 1)), 0.0L);
        calculateFunctionVectors(functions);
        // The rows are only partly filled after an error and must not reach the solver.
        if (isError())
            return;
        setUpEquationSystem(functions, system);
        solveEquationSystem(system, mC);
    } catch (const std::exception&) {
        setError(zkError::kOutOfMemory, getClassName() + L"/calculateCoefficients/1");
    }
}

// On the values themselves, around the series' mean.
void zkCurveFittingLogarithmic::calculateCorrCoefficient()
{
    // With switched axes the dependent values are the positions, so their mean is that of
    // dimension 0.
    const double mean = getMean(getDoSwitchAxes() ? 0 : 1);
    double explained = 0.0;
    double total = 0.0;
    for (long i = 0; i < getNumOfItems(); ++i) {
        const double f = getFunctionValue(getIndependentValue(i));
        if (isError())
            return;
        const double v = getDependentValue(i);
        explained += (f - mean) * (f - mean);
        total += (v - mean) * (v - mean);
    }
    storeCorrCoefficient(explained, total);
}

double zkCurveFittingLogarithmic::getFunctionValue(double t)
{
    if (t < zkMath::kEpsilon) {
        setInvalidLogValue(L"/getFunctionValue/1");
        return 0.0;
    }
    if (getDoForceThruZero())
        return mC[0] * zkMath::logN(t);
    return mC[0] + mC[1] * zkMath::logN(t);
}

long zkCurveFittingLogarithmic::calculateNumOfPolygonPoints(const double* limits)
{
    return checkLimits(limits);
}
