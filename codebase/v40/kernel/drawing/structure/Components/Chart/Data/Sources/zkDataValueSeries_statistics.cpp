/*
 * Computes the statistics of a series on demand and keeps the results. A typical getter hands a
 * computation to cachedStatistic, or to cachedExtreme for the minimum and maximum, which runs it
 * only if no result is cached. Computations build on one another, as the standard error does on
 * the deviation, the mean and the sum, so those results are cached on the way. An empty optional
 * means that the statistic cannot be computed. Median and percentile go through
 * getFirstValidPosition, which may reorder the values in place.
 */
#include "zkDataValueSeries.h"

#include "zkDataConstants.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkMath.h"

#include <cmath>
#include <functional>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

template <class Compute>
double zkDataValueSeries::cached(Cached& entry, Compute compute)
{
    if (entry.has)
        return entry.value;
    const std::optional<double> result = compute();
    if (result) {
        entry.value = *result;
        entry.has = true;
    }
    // After an empty result this is the value from before: the initial one, or the last one
    // computed if only the flag was reset. As the flag stays false, the next call computes again.
    return entry.value;
}

template <class Compute>
double zkDataValueSeries::cachedExtreme(bool isMax, Compute compute)
{
    // The value can be picked by reference, but the flags are bit-fields, to which no such
    // reference can bind, so they are tested and set by branches.
    double& value = isMax ? mMaxValue : mMinValue;
    if (isMax ? mHasMaxValue : mHasMinValue)
        return value;
    const std::optional<double> result = compute();
    if (result) {
        value = *result;
        if (isMax)
            mHasMaxValue = true;
        else
            mHasMinValue = true;
    }
    return value;
}

template <class Pick, class Compute>
double zkDataValueSeries::cachedStatistic(Pick pick, Compute compute)
{
    if (Statistics* s = statistics())
        return cached(std::invoke(pick, *s), compute);
    // With no room for the block, a temporary one with its flags unset takes its place. The result
    // is returned by value, so it outlives the temporary, and the next call computes it anew.
    Statistics blank;
    return cached(std::invoke(pick, blank), compute);
}

template <class Accept>
double zkDataValueSeries::sumOf(Accept accept) const
{
    double sum = 0.0;
    for (double v : mValues) {
        if (isValidNumber(v) && accept(v))
            sum += v;
    }
    return sum;
}

// The mean of transform(v) over the valid values; nothing without a valid value.
template <class Transform>
double zkDataValueSeries::averageOf(Transform transform)
{
    double sum = 0.0;
    for (double v : mValues) {
        if (isValidNumber(v))
            sum += transform(v);
    }
    // Callers make sure that there is a valid value first, because a count of zero would make this
    // 0/0, which is NaN.
    return sum / static_cast<double>(getNumOfValidValues());
}

double zkDataValueSeries::getSum()
{
    return cachedStatistic(&Statistics::sum,
                           [this] { return sumOf([](double) { return true; }); });
}

double zkDataValueSeries::getAbsoluteSum()
{
    return cachedStatistic(&Statistics::absoluteSum, [this] {
        // Has its own loop because sumOf adds the value itself and its filter can only accept or
        // refuse.
        double sum = 0.0;
        for (double v : mValues) {
            if (isValidNumber(v))
                sum += zkMath::abs(v);
        }
        return sum;
    });
}

double zkDataValueSeries::getPositiveSum()
{
    return cachedStatistic(&Statistics::positiveSum,
        [this] { return sumOf([](double v) { return v > 0.0; }); });
}

double zkDataValueSeries::getNegativeSum()
{
    return cachedStatistic(&Statistics::negativeSum,
        [this] { return sumOf([](double v) { return v < 0.0; }); });
}

namespace {

// One extreme of the valid values that pass a filter, compared by a key; none when no
// value passes.
struct Extreme {
    // The start must lose against a value that passes the filter, while none is the answer when
    // nothing passes. They differ where the start would be a senseless answer: without negative
    // values kNegativeMax gives 0.0, not -kBig.
    double start;
    double none;
    bool (*accept)(double);
    double (*key)(double);
    bool (*better)(double, double);
};

bool all(double) { return true; }
bool positive(double v) { return v > 0.0; }
bool negative(double v) { return v < 0.0; }
double same(double v) { return v; }
double absolute(double v) { return zkMath::abs(v); }
bool less(double a, double b) { return a < b; }
bool greater(double a, double b) { return a > b; }

const double kBig = zkLimits::kMaxDoubleValue;
const Extreme kMin{kBig, kBig, all, same, less};
const Extreme kMax{-kBig, -kBig, all, same, greater};
const Extreme kAbsoluteMin{kBig, kBig, all, absolute, less};
const Extreme kAbsoluteMax{0.0, 0.0, all, absolute, greater};
const Extreme kPositiveMin{kBig, 0.0, positive, same, less};
const Extreme kPositiveMax{0.0, 0.0, positive, same, greater};
// For -5, -2 and 3 the negative minimum is -5 and the negative maximum is -2, the one nearest to
// zero. The absolute minimum and maximum are 2 and 5, as the key drops the sign and the key is
// what is returned.
const Extreme kNegativeMin{0.0, 0.0, negative, same, less};
const Extreme kNegativeMax{-kBig, 0.0, negative, same, greater};

// A template because Values is a private type of the class, which a free function cannot name but
// can deduce. The limits come in as arguments for the same reason: this function has no access to
// the series.
template <class Values>
double extremeOf(const Values& values, double lower, double upper, const Extreme& e)
{
    double current = e.start;
    bool found = false;
    for (double v : values) {
        // The limits are inclusive, and NaN fails both comparisons, so it is skipped.
        if (!(lower <= v && v <= upper) || !e.accept(v))
            continue;
        found = true;
        if (e.better(e.key(v), current))
            current = e.key(v);
    }
    return found ? current : e.none;
}

} // namespace

double zkDataValueSeries::getMinValue()
{
    return cachedExtreme(false, [this] { return extremeOf(mValues, lowerLimit(), upperLimit(), kMin); });
}

double zkDataValueSeries::getMaxValue()
{
    return cachedExtreme(true, [this] { return extremeOf(mValues, lowerLimit(), upperLimit(), kMax); });
}

double zkDataValueSeries::getAbsoluteMinValue()
{
    return cachedStatistic(&Statistics::absoluteMinValue,
        [this] { return extremeOf(mValues, lowerLimit(), upperLimit(), kAbsoluteMin); });
}

double zkDataValueSeries::getAbsoluteMaxValue()
{
    return cachedStatistic(&Statistics::absoluteMaxValue,
        [this] { return extremeOf(mValues, lowerLimit(), upperLimit(), kAbsoluteMax); });
}

double zkDataValueSeries::getPositiveMinValue()
{
    return cachedStatistic(&Statistics::positiveMinValue,
        [this] { return extremeOf(mValues, lowerLimit(), upperLimit(), kPositiveMin); });
}

double zkDataValueSeries::getPositiveMaxValue()
{
    return cachedStatistic(&Statistics::positiveMaxValue,
        [this] { return extremeOf(mValues, lowerLimit(), upperLimit(), kPositiveMax); });
}

double zkDataValueSeries::getNegativeMinValue()
{
    return cachedStatistic(&Statistics::negativeMinValue,
        [this] { return extremeOf(mValues, lowerLimit(), upperLimit(), kNegativeMin); });
}

double zkDataValueSeries::getNegativeMaxValue()
{
    return cachedStatistic(&Statistics::negativeMaxValue,
        [this] { return extremeOf(mValues, lowerLimit(), upperLimit(), kNegativeMax); });
}

// Without valid values the extremes are the opposite ends of the doubles, whose difference
// overflows: such a series spans nothing.
double zkDataValueSeries::getRange()
{
    if (getNumOfValidValues() <= 0)
        return 0.0;
    return getMaxValue() - getMinValue();
}

double zkDataValueSeries::getMinDifference()
{
    return cachedStatistic(&Statistics::minDifference, [this]() -> std::optional<double> {
        // A series without a pair answers -1.0, which no real gap can be, since gaps are absolute.
        if (mValues.size() < 2)
            return -1.0;
        const double tolerance = zkMath::relEpsilon(getMaxValue() - getMinValue());
        double result = zkLimits::kMaxDoubleValue;
        for (size_t i = 1; i < mValues.size(); ++i) {
            const double d = zkMath::abs(mValues[i] - mValues[i - 1]);
            // Gaps below a tolerance taken from the range are passed over, so that nearly equal
            // neighbours do not set the result. If no gap is left, the answer stays at the largest
            // double.
            if (!(d < tolerance) && d < result)
                result = d;
        }
        return result;
    });
}

double zkDataValueSeries::getMean()
{
    return cachedStatistic(&Statistics::mean, [this]() -> std::optional<double> {
        if (getNumOfValidValues() <= 0)
            return std::nullopt;
        return getSum() / static_cast<double>(getNumOfValidValues());
    });
}

double zkDataValueSeries::getStandardDeviation()
{
    return cachedStatistic(&Statistics::standardDeviation, [this]() -> std::optional<double> {
        if (getNumOfValidValues() <= 0)
            return std::nullopt;
        const double mean = getMean();
        // Divides by the number of valid values, not by one less. For 2, 4 and 6 the mean is 4,
        // the squares add up to 8, and the root of 8/3 is about 1.633.
        return zkMath::sqrt(averageOf([mean](double v) { return (v - mean) * (v - mean); }));
    });
}

double zkDataValueSeries::getVariance()
{
    return cachedStatistic(&Statistics::variance, [this]() -> std::optional<double> {
        if (getNumOfValidValues() <= 0)
            return std::nullopt;
        // Squares the cached deviation rather than walking the values again, so the two statistics
        // always rest on the same divisor.
        const double s = getStandardDeviation();
        return s * s;
    });
}

double zkDataValueSeries::getStandardError()
{
    return cachedStatistic(&Statistics::standardError, [this]() -> std::optional<double> {
        if (getNumOfValidValues() <= 0)
            return std::nullopt;
        return getStandardDeviation() /
               zkMath::sqrt(static_cast<double>(getNumOfValidValues()));
    });
}

double zkDataValueSeries::getMeanDeviation()
{
    return cachedStatistic(&Statistics::meanDeviation, [this]() -> std::optional<double> {
        if (getNumOfValidValues() <= 0)
            return std::nullopt;
        const double mean = getMean();
        return averageOf([mean](double v) { return zkMath::abs(v - mean); });
    });
}

// Sorting puts the values below the lower limit first and those above the upper limit last, so the
// valid ones form one block starting here. With limits 0 and 10, the values -1, 3, 5, 12 give
// position 1. Without a valid value the position may equal the number of values, so callers check
// the valid count before indexing.
long zkDataValueSeries::getFirstValidPosition()
{
    if (!mIsAscendingSorted)
        sortAscending();
    if (getNumOfInvalidValues() == 0)
        return 0;
    long j = 0;
    double const lower = lowerLimit();
    while (j < getNumOfValues() && mValues[static_cast<size_t>(j)] < lower)
        ++j;
    return j;
}

std::optional<double> zkDataValueSeries::calculateMedian()
{
    const long m = getNumOfValidValues();
    if (m <= 0)
        return std::nullopt;
    // The position must be fetched before mValues is read, because that call does the sorting.
    const long j = getFirstValidPosition();
    if (m % 2 == 1)
        return mValues[static_cast<size_t>(j + (m - 1) / 2)];
    // An even count averages the two middle values. With a first position of 1 and two valid
    // values, 3 and 5, it reads positions 2 and 1 and gives 4.
    return (mValues[static_cast<size_t>(j + m / 2)] + mValues[static_cast<size_t>(j + m / 2 - 1)]) *
           0.5;
}

double zkDataValueSeries::getMedian()
{
    return cachedStatistic(&Statistics::median, [this] { return calculateMedian(); });
}

double zkDataValueSeries::getMedianDeviation()
{
    return cachedStatistic(&Statistics::medianDeviation, [this]() -> std::optional<double> {
        if (getNumOfValidValues() <= 0)
            return std::nullopt;
        const double median = getMedian();
        // This is the mean distance from the median, not the median of the distances: 1, 2 and 9
        // give (1 + 0 + 7) / 3, about 2.667.
        return averageOf([median](double v) { return zkMath::abs(v - median); });
    });
}

double zkDataValueSeries::getRootMeanSquare()
{
    return cachedStatistic(&Statistics::rootMeanSquare, [this]() -> std::optional<double> {
        if (getNumOfValidValues() <= 0)
            return std::nullopt;
        return zkMath::sqrt(averageOf([](double v) { return v * v; }));
    });
}

std::optional<double> zkDataValueSeries::calculateHarmonicMean()
{
    const long m = getNumOfValidValues();
    if (m <= 0)
        return std::nullopt;
    double sum = 0.0;
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        // A value near zero has no usable reciprocal. One such value ends the whole computation
        // with an error, and because nothing is cached, the next call reports it again.
        if (zkMath::abs(v) < zkMath::kEpsilon) {
            setError(zkError::kDivisionByZero,
                     std::wstring(kClassName) + L"/calculateHarmonicMean/1");
            return std::nullopt;
        }
        sum += 1.0 / v;
    }
    // Values of opposite sign can cancel out, as 2 and -2 do with 0.5 - 0.5, which would leave a
    // division by zero.
    if (zkMath::abs(sum) < 1e-10) {
        setError(zkError::kDivisionByZero, std::wstring(kClassName) + L"/calculateHarmonicMean/2");
        return std::nullopt;
    }
    return static_cast<double>(m) / sum;
}

double zkDataValueSeries::getHarmonicMean()
{
    return cachedStatistic(&Statistics::harmonicMean, [this] { return calculateHarmonicMean(); });
}

std::optional<double> zkDataValueSeries::calculateGeometricMean()
{
    const long m = getNumOfValidValues();
    if (m <= 0)
        return std::nullopt;
    double sum = 0.0;
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        // Zero and negative values have no real logarithm, so one of them makes the mean
        // unavailable.
        if (v < 1e-10) {
            setError(zkError::kInvalidLogValue,
                     std::wstring(kClassName) + L"/calculateGeometricMean/1");
            return std::nullopt;
        }
        sum += zkMath::logN(v);
    }
    // Averaging logarithms avoids a product that could overflow in a long series. For 2 and 8 the
    // result is 4, the root of 16.
    return zkMath::exp(sum / static_cast<double>(m));
}

double zkDataValueSeries::getGeometricMean()
{
    return cachedStatistic(&Statistics::geometricMean, [this] { return calculateGeometricMean(); });
}

bool zkDataValueSeries::isOrder(short order) const { return order >= 1 && order <= kNumOfOrders; }

double zkDataValueSeries::getMoment(short order)
{
    if (!isOrder(order))
        return 0.0;
    const size_t k = static_cast<size_t>(order - 1);
    // The return type is spelled out because a deduced one would be a copy, into which cached
    // could not store the result.
    auto const entry = [k](Statistics& s) -> Cached& { return s.moment[k]; };
    return cachedStatistic(entry, [this, order]() -> std::optional<double> {
        if (getNumOfValidValues() <= 0)
            return std::nullopt;
        if (order == 1)
            return getMean();
        return averageOf([order](double v) { return std::pow(v, order); });
    });
}

// Computed afresh on each call, since the origin may differ. The stored momentOrigin is just the
// latest result, and it is answered only when there is no valid value.
double zkDataValueSeries::getMomentOrigin(short order, double origin)
{
    Statistics* s = statistics();
    if (getNumOfValidValues() <= 0)
        return s ? s->momentOrigin : 0.0;
    auto const power = [order, origin](double v) { return std::pow(v - origin, order); };
    double const moment = isOrder(order) ? averageOf(power) : 0.0;
    if (s)
        s->momentOrigin = moment;
    return moment;
}

double zkDataValueSeries::getMomentMean(short order)
{
    if (!isOrder(order))
        return 0.0;
    const size_t k = static_cast<size_t>(order - 1);
    auto const entry = [k](Statistics& s) -> Cached& { return s.momentMean[k]; };
    return cachedStatistic(entry, [this, order]() -> std::optional<double> {
        // Taken about the mean, order 2 divides the squared distances by the valid count, as
        // getVariance does: 2, 4 and 6 give 8/3.
        return getMomentOrigin(order, getMean());
    });
}

// Not cached, as the result depends on both arguments. Take the valid values 10, 20, 30, 40 and 60
// percent: x is 2.4. kQuantile rounds up to the third value, 30; another method goes 0.4 of the
// way from the second to the third and gives 24.
double zkDataValueSeries::getPercentile(double percent, long method)
{
    const long j = getFirstValidPosition();
    const long m = getNumOfValidValues();
    if (m <= 0)
        return 0.0;
    auto at = [this, j](long k) { return mValues[static_cast<size_t>(j + k)]; };
    const double x = percent * 0.01 * static_cast<double>(m);
    long k = 0;
    if (method == zkDataConstants::kQuantile) {
        const double whole = x < 0.0 ? 0.0 : zkMath::integ(x);
        k = static_cast<long>(whole);
        // Rounds up unless x is whole to within 1e-10, so that a product a hair above a whole
        // number does not move on to the next value.
        if (x > 0.0 && !(zkMath::frac(x) < 1e-10))
            ++k;
    } else {
        k = static_cast<long>(zkMath::integ(x));
    }
    // Also keeps at(k) inside the valid block for the interpolation. It catches 100 percent and
    // more, which give the largest valid value.
    if (k >= m)
        return at(m - 1);
    if (k > 0) {
        if (method == zkDataConstants::kQuantile)
            return at(k - 1);
        return at(k - 1) + (x - static_cast<double>(k)) * (at(k) - at(k - 1));
    }
    // Below the first step the smallest valid value is the answer. A negative k, possible only
    // without kQuantile, gives 0.0.
    return k == 0 ? at(0) : 0.0;
}
