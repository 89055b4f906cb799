/*
 * Fits models of two coefficients as straight lines through logarithms and keeps the result in mC
 * for evaluation, copying and dumping. setUpLayer checks that there are enough items, has the
 * derived class compute the coefficients and then the correlation, and finally draws the curve,
 * leaving at the first error. Derived classes can build both computations from fitLineOfLogarithms
 * and calculateLogCorrCoefficient; the second evaluates the model, so mC must be fitted before it
 * runs.
 */
#include "zkCurveFittingTransformed.h"

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

#include <algorithm>

using zkGRAPH::zkMath;

zkCurveFittingTransformed::zkCurveFittingTransformed(const wchar_t* className)
    : zkCurveFittingSampled(className), mC{0.0, 0.0}
{
}

zkCurveFittingTransformed::~zkCurveFittingTransformed() = default;

void zkCurveFittingTransformed::setDefaults()
{
    zkCurveFittingItem::setDefaults();
    mC[0] = mC[1] = 0.0;
}

bool zkCurveFittingTransformed::set(const zkCurveFittingItem* other)
{
    if (other == nullptr) {
        setDefaults();
        return isError();
    }
    if (const auto* same = dynamic_cast<const zkCurveFittingTransformed*>(other))
        std::copy_n(same->mC, 2, mC);
    return zkCurveFittingItem::set(other);
}

long zkCurveFittingTransformed::getCoefficients(double* out) const
{
    if (out != nullptr)
        std::copy_n(mC, 2, out);
    return getNumOfCoefficients();
}

const double* zkCurveFittingTransformed::getCoefficients() const { return mC; }

void zkCurveFittingTransformed::setUpNumOfCoefficients() { setNumOfCoefficients(2); }

bool zkCurveFittingTransformed::setUpLayer(zkLayerManager* layerManager, bool isHorizontal)
{
    setUpNumOfCoefficients();
    // Fewer than two items end the work here, which also keeps n above zero for the mean that
    // calculateLogCorrCoefficient divides by it.
    if (getNumOfItems() < getNumOfCoefficients()) {
        setError(zkError::kCurveFittingError, getClassName() + L"/setUpNumOfCoefficients/1");
        return isError();
    }
    calculateCoefficients();
    if (isError())
        return true;
    calculateCorrCoefficient();
    if (isError())
        return true;
    return drawCurve(layerManager, isHorizontal);
}

void zkCurveFittingTransformed::fitLineOfLogarithms(bool logOfT)
{
    const long n = getNumOfItems();
    const auto u = [this, logOfT](long i) {
        const double t = getIndependentValue(i);
        return logOfT ? zkMath::logN(t) : t;
    };
    double sumU = 0.0;
    double sumW = 0.0;
    bool varying = false;
    for (long i = 0; i < n; ++i) {
        const double t = getIndependentValue(i);
        const double v = getDependentValue(i);
        if (v < zkMath::kEpsilon || (logOfT && t < zkMath::kEpsilon)) {
            setInvalidLogValue(L"/calculateCoefficients/1");
            return;
        }
        sumU += u(i);
        sumW += zkMath::logN(v);
        // The values themselves are compared, not sxx with zero: rounding in the mean can leave
        // equal values a tiny sxx, and the slope would then be noise instead of an error.
        varying = varying || u(i) != u(0);
    }
    // A line of ln v over u needs two different u; with one or none its slope is a
    // division by zero.
    if (!varying) {
        setError(zkError::kDivisionByZero, getClassName() + L"/calculateCoefficients/2");
        return;
    }
    const double meanU = sumU / static_cast<double>(n);
    const double meanW = sumW / static_cast<double>(n);
    double sxx = 0.0;
    double sxy = 0.0;
    for (long i = 0; i < n; ++i) {
        const double du = u(i) - meanU;
        sxx += du * du;
        sxy += du * (zkMath::logN(getDependentValue(i)) - meanW);
    }
    // Example with logOfT: (1,2), (2,4) and (4,8) satisfy ln v = ln 2 + 1 * ln t, so the slope
    // gives mC[1] = 1 and the intercept gives mC[0] = e^(ln 2) = 2.
    mC[1] = sxy / sxx;
    mC[0] = zkMath::exp(meanW - mC[1] * meanU);
}

void zkCurveFittingTransformed::calculateLogCorrCoefficient()
{
    const long n = getNumOfItems();
    double sum = 0.0;
    for (long i = 0; i < n; ++i) {
        const double v = getDependentValue(i);
        if (v < zkMath::kEpsilon) {
            setInvalidLogValue(L"/calculateCorrCoefficient/1");
            return;
        }
        sum += zkMath::logN(v);
    }
    const double mean = sum / static_cast<double>(n);
    double explained = 0.0;
    double total = 0.0;
    for (long i = 0; i < n; ++i) {
        // The model is evaluated anew for each item and its logarithm compared with the mean. The
        // fitted value needs its own test below, since a steep curve can drop under 1e-10 where
        // the item's value does not.
        const double f = getFunctionValue(getIndependentValue(i));
        if (isError())
            return;
        const double v = getDependentValue(i);
        if (f < zkMath::kEpsilon || v < zkMath::kEpsilon) {
            setInvalidLogValue(L"/calculateCorrCoefficient/2");
            return;
        }
        explained += (zkMath::logN(f) - mean) * (zkMath::logN(f) - mean);
        total += (zkMath::logN(v) - mean) * (zkMath::logN(v) - mean);
    }
    storeCorrCoefficient(explained, total);
}

void zkCurveFittingTransformed::storeCorrCoefficient(double explained, double total)
{
    bool varying = false;
    // Equal values can still give a total just above zero through rounding of the mean, and the
    // quotient would then mean nothing, so the values decide. The test of total covers values that
    // differ while their logarithms round to the same number.
    for (long i = 1; i < getNumOfItems() && !varying; ++i)
        varying = getDependentValue(i) != getDependentValue(0);
    setCorrCoefficient(varying && total > 0.0 ? explained / total : 1.0);
}

void zkCurveFittingTransformed::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"CLASS NAME:      ", getClassName());
    zkLogFile::write(L"double c[0]: ", mC[0]);
    zkLogFile::write(L"double c[1]: ", mC[1]);
    dumpBase();
}
