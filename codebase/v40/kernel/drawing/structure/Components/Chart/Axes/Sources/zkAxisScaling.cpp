/*
 * Turns the data range of a chart axis, or limits fixed by a script statement, into major and
 * minor tick values and a factor that maps values to device coordinates. assign reads the
 * statement and keeps copies of its values in the mOrig fields; setUp restores them, checks the
 * limits, runs the steps for the scaling type or for dates and times, and ends by calculating the
 * factor. Data limits and device limits must be in place before setUp, and mapValue and mapValues
 * depend on the limits and the factor it leaves. Failures are kept in the object's error state,
 * which is tested with isError between the steps. Date limits and ticks are decimal days, and a
 * negative interval count on a date axis is a keyword for a unit of time instead of a count.
 */
#include "zkAxisScaling.h"

#include "zkAssign.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkFormatSettings.h"
#include "zkMath.h"
#include "zkString_v3.h"
#include "zkUserSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <new>

using zkGRAPH::zkMath;

namespace {

// Candidate steps of the interval search are compared relative to the range by this much.
constexpr double kSearchTolerance = 1e-8;
// Values closer to zero than this part of the larger limit become exactly zero.
constexpr double kZeroSnap = 0.001;
// True for zero, for negative values and for positive ones within the rounding margin of the value
// itself. A NaN compares false and so counts as positive, which is why non-finite data limits are
// screened separately in verifyScalingLimits.
bool isNotPositive(double v) { return zkMath::relEpsilon(v) > v; }

// 10 to a whole power. A double holds 10^0 to 10^22 exactly, and pow answers those exactly:
// they come from a table, as the steps of most axes do; other powers from pow.
double powerOfTen(double exponent)
{
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // The range is tested before the cast, so the index stays inside the table. A NaN fails the
    // comparisons and goes on to pow.
    if (exponent >= 0.0 && exponent <= 22.0 && exponent == std::trunc(exponent))
        return kExact[static_cast<int>(exponent)];
    // Negative and fractional powers end here; 10^-2, for example, has no exact double that a
    // table could supply.
    return zkMath::pow(10.0, exponent);
}

// The position of a normal quantile: places percentages on a probability axis so that
// equal steps of the normal distribution get equal lengths.
double probit(double percent)
{
    double p = percent / 100.0;
    // Written as a negated comparison so that a NaN also takes this exit and never enters the
    // bisection.
    if (!(p > 0.0))
        return -8.5;
    if (!(p < 1.0))
        return 8.5;
    // Bisection on the normal distribution function: 80 halvings of a width of 17 go below the
    // resolution of a double, so the loop needs no stop test. Beyond 8.5 the upper tail is too
    // small to tell the function from 1. For 97.5 percent the result is about 1.96, for 50 percent
    // practically 0.
    double lo = -8.5, hi = 8.5;
    for (int i = 0; i < 80; ++i) {
        double mid = 0.5 * (lo + hi);
        if (0.5 * std::erfc(-mid / zkMath::kSqrt2) < p)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

// The remainder of lo by step, aligned so that lo - r is the largest multiple of step not
// above lo; a remainder within the tolerance of a whole step counts as none.
double alignedRemainder(double lo, double step, double tolerance)
{
    // The remainder may carry the sign of lo. For lo = -7 and step 5, a remainder of -2 is raised
    // to 3 below, so the aligned start is -10 and not -5, which would lie above lo.
    double r = zkMath::mod(lo, step);
    // Division of binary fractions can leave almost a whole step: 0.3 by 0.1 leaves slightly less
    // than 0.1. Without this test the axis would start one step too low, at 0.2.
    if (zkMath::abs(zkMath::abs(r) - step) < tolerance)
        r = 0.0;
    else if (r < 0.0)
        r += step;
    return r;
}

// Builds the text class/operation/number for an error. The number tells apart the places within
// one operation that can fail, so a new failure needs a number not yet used there.
std::wstring location(const wchar_t* operation, int number)
{
    return std::wstring(zkAxisScaling::kClassName) + L"/" + operation + L"/" +
           std::to_wstring(number);
}

} // namespace

// Eight lists stored end to end: list k, for k = 1 to 8, has 2k + 1 values for 2k intervals. The
// lists before list k hold 3 + 5 + ... = k * k - 1 values, which is the offset
// setUpProbabilityScaling uses. Adding or removing a value in one row breaks the offsets of the
// rows after it.
const double zkAxisScaling::kProbabilityScalings[80] = {
    0.1, 50, 99.9,
    0.1, 10, 50, 90, 99.9,
    0.1, 1, 10, 50, 90, 99, 99.9,
    0.1, 1, 10, 30, 50, 70, 90, 99, 99.9,
    0.1, 1, 10, 20, 30, 50, 70, 80, 90, 99, 99.9,
    0.1, 1, 5, 10, 20, 30, 50, 70, 80, 90, 95, 99, 99.9,
    0.1, 1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99, 99.9,
    0.1, 0.5, 1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99, 99.5, 99.9};

// The settings pointer is kept and read later by weekStartIndex, where a null pointer selects the
// default start of the week.
zkAxisScaling::zkAxisScaling(const zkUserSettings* settings) : mUserSettings(settings)
{
    // A constructor cannot return an error, so one already present at this point leaves as an
    // exception.
    if (isError())
        throw std::bad_alloc();
    setDefaults();
}

// Defaults come first so that the fields set by setDefaults are valid before set copies over them.
// A null source leaves the defaults and no user settings.
zkAxisScaling::zkAxisScaling(const zkAxisScaling* source) : mUserSettings(nullptr)
{
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    set(source);
    // set reports a failed copy of the tick lists only through the error state; here it becomes an
    // exception, so no half-copied object is handed out.
    if (isError())
        throw std::bad_alloc();
}

zkAxisScaling::~zkAxisScaling() = default;

// Leaves mUserSettings untouched, so set(nullptr) resets the scaling but keeps the settings the
// object was made with.
void zkAxisScaling::setDefaults()
{
    mType = kDefaultType;
    mBase = kDefaultBase;
    mPower = kDefaultPower;
    mMaxNumOfMajorIntervals = kDefaultMaxNumMajorOfIntervals;
    mMaxNumOfMinorIntervals = kDefaultMaxNumMinorOfIntervals;
    mNumOfMajorIntervals = 0;
    mNumOfMinorIntervals = 0;
    mMajorValuesUC.clear();
    mMinorValuesUC.clear();
    mMinDataUC = mMaxDataUC = 0.0;
    mMinDataExtFactor = mMaxDataExtFactor = 0.0;
    mMinUC = mMaxUC = 0.0;
    mMinDC = mMaxDC = 0.0f;
    mHasPredefinedMinUC = mHasPredefinedMaxUC = false;
    mDoReverseScaling = kDefaultDoReverseScaling;
    mUseIntegersOnly = kDefaultUseIntegersOnly;
    mDoSuppressZeroLabel = kDefaultDoSuppressZeroLabel;
    mUseEquidistantLogScaling = kDefaultUseEquidistantLogScaling;
    // Until calculateScalingFactor has run, a factor of 0 places the values of a linear axis on
    // one device point.
    mFactor = 0.0;
    mDataType = zkGRAPH::zkDataConstants::kUndefined;
    mMajorScalingBase = mMinorScalingBase = kNumberDecimal;
    mHasDateComponents = mHasTimeComponents = false;
    mYearIncrement = 1;
    mIsBarOrAreaDateTimeChart = false;
    // The mOrig fields are what setUp starts from. Changing only the working fields has no lasting
    // effect on the counts, limits, flags and bases they mirror.
    mOrigNumOfMajorIntervals = mOrigNumOfMinorIntervals = 0;
    mOrigMajorScalingBase = mOrigMinorScalingBase = kNumberDecimal;
    mOrigHasPredefinedMinUC = mOrigHasPredefinedMaxUC = false;
    mOrigMinUC = mOrigMaxUC = 0.0;
}

// Copies the scalar fields first and the tick lists last, since only the lists can run out of
// memory. After such a failure the scalars are already those of the source while the lists may not
// match them.
void zkAxisScaling::set(const zkAxisScaling* s)
{
    if (s == nullptr) {
        setDefaults();
        return;
    }
    mUserSettings = s->mUserSettings;
    mType = s->mType;
    mBase = s->mBase;
    mPower = s->mPower;
    mMaxNumOfMajorIntervals = s->mMaxNumOfMajorIntervals;
    mMaxNumOfMinorIntervals = s->mMaxNumOfMinorIntervals;
    mNumOfMajorIntervals = s->mNumOfMajorIntervals;
    mNumOfMinorIntervals = s->mNumOfMinorIntervals;
    mHasPredefinedMinUC = s->mHasPredefinedMinUC;
    mHasPredefinedMaxUC = s->mHasPredefinedMaxUC;
    mDoReverseScaling = s->mDoReverseScaling;
    mUseIntegersOnly = s->mUseIntegersOnly;
    mDoSuppressZeroLabel = s->mDoSuppressZeroLabel;
    mUseEquidistantLogScaling = s->mUseEquidistantLogScaling;
    mMinDataExtFactor = s->mMinDataExtFactor;
    mMaxDataExtFactor = s->mMaxDataExtFactor;
    mMinDataUC = s->mMinDataUC;
    mMaxDataUC = s->mMaxDataUC;
    mMinUC = s->mMinUC;
    mMaxUC = s->mMaxUC;
    mMinDC = s->mMinDC;
    mMaxDC = s->mMaxDC;
    mFactor = s->mFactor;
    mDataType = s->mDataType;
    mMajorScalingBase = s->mMajorScalingBase;
    mMinorScalingBase = s->mMinorScalingBase;
    mHasDateComponents = s->mHasDateComponents;
    mHasTimeComponents = s->mHasTimeComponents;
    mYearIncrement = s->mYearIncrement;
    mIsBarOrAreaDateTimeChart = s->mIsBarOrAreaDateTimeChart;
    mOrigNumOfMajorIntervals = s->mOrigNumOfMajorIntervals;
    mOrigNumOfMinorIntervals = s->mOrigNumOfMinorIntervals;
    mOrigMajorScalingBase = s->mOrigMajorScalingBase;
    mOrigMinorScalingBase = s->mOrigMinorScalingBase;
    mOrigHasPredefinedMinUC = s->mOrigHasPredefinedMinUC;
    mOrigHasPredefinedMaxUC = s->mOrigHasPredefinedMaxUC;
    mOrigMinUC = s->mOrigMinUC;
    mOrigMaxUC = s->mOrigMaxUC;
    try {
        mMajorValuesUC = s->mMajorValuesUC;
        mMinorValuesUC = s->mMinorValuesUC;
    } catch (const std::bad_alloc&) {
        fail(zkError::kOutOfMemory, L"set", 1);
    }
}

// Only records the error. Control returns to the caller, which has to leave its own method, hence
// the many "return fail(...)" statements.
void zkAxisScaling::fail(short code, const wchar_t* operation, int number)
{
    setError(code, location(operation, number));
}

// ---------------------------------------------------------------------------------------
// Script statements

void zkAxisScaling::assign(zkAssign* a)
{
    const long at = a->getArgumentOffset() - 1; // position p is argument at + p
    // The two replacements below exclude each other through the else. Run one after the other,
    // they would turn the first keyword into power and then at once into probability.
    mType = a->getShort(at + 1, kDefaultType);
    // The type keywords "power" and "prob" carry the values 4 and 5 (numbers are limited to
    // 1 to 3), but they name the power and the probability kinds.
    if (mType == kExponential)
        mType = kPower;
    else if (mType == kPower)
        mType = kProbability;

    // An empty argument means that the limit is to be found from the data. A colon in the
    // argument's auxiliary text, as in 12:30, marks the axis as having times; the flag is only
    // raised here, never lowered, so either limit is enough.
    auto readLimit = [&](long i, bool& has, double& value) {
        has = !a->isEmpty(i);
        value = has ? a->getDouble(i, 0.0) : 0.0;
        if (has && a->getAuxData(i).find(L':') != std::wstring::npos)
            mHasTimeComponents = true;
    };
    readLimit(at + 2, mHasPredefinedMinUC, mMinUC);
    readLimit(at + 3, mHasPredefinedMaxUC, mMaxUC);
    mNumOfMajorIntervals = a->getShort(at + 4, 0);
    mNumOfMinorIntervals = a->getShort(at + 5, 0);

    // setUp overwrites the working fields with calculated counts and limits. These copies let each
    // further setUp begin with what the script asked for.
    mOrigNumOfMajorIntervals = mNumOfMajorIntervals;
    mOrigNumOfMinorIntervals = mNumOfMinorIntervals;
    mOrigHasPredefinedMinUC = mHasPredefinedMinUC;
    mOrigHasPredefinedMaxUC = mHasPredefinedMaxUC;
    mOrigMajorScalingBase = mMajorScalingBase;
    mOrigMinorScalingBase = mMinorScalingBase;
    mOrigMinUC = mMinUC;
    mOrigMaxUC = mMaxUC;

    // A negative count is a unit keyword. The code of the unit is one lower than the keyword, so
    // keyword -1 becomes code -2, and the check below gets both counts reduced by one.
    if (mNumOfMajorIntervals < 0) {
        mMaxNumOfMajorIntervals = kMostMajorIntervals;
        // Whether the axis has dates is known only at set-up, which checks the pair again
        // with the real flags; here a limit with a time must not reject a date axis.
        checkDateTimePair(mNumOfMajorIntervals - 1, mNumOfMinorIntervals - 1, false);
        if (isError())
            return;
    }

    // The position of the last flag depends on the type: a logarithmic axis has its base at
    // position 6 and a power axis its exponent, which moves the flag to position 7. Other types
    // have the flag at position 6 and get default parameters.
    long flagAt = at + 6;
    if (mType == kLogarithmic || mType == kExponential) {
        mBase = a->getDouble(at + 6, kDefaultBase);
        mPower = kDefaultPower;
        flagAt = at + 7;
    } else if (mType == kPower) {
        mPower = a->getDouble(at + 6, kDefaultPower);
        mBase = kDefaultBase;
        flagAt = at + 7;
    } else {
        mBase = kDefaultBase;
        mPower = kDefaultPower;
    }
    mUseEquidistantLogScaling = a->getBoolean(flagAt, false);
}

// setUp does not change these three flags, so they need no mOrig copies.
void zkAxisScaling::assignOptions(zkAssign* a)
{
    const long at = a->getArgumentOffset() - 1;
    mDoReverseScaling = a->getBoolean(at + 1, false);
    mUseIntegersOnly = a->getBoolean(at + 2, false);
    mDoSuppressZeroLabel = a->getBoolean(at + 3, false);
}

// ---------------------------------------------------------------------------------------
// Mapping

double zkAxisScaling::getMajorValueUC(long i) const
{
    // An index outside the list gives 0.0, which cannot be told from a tick at 0; compare the
    // index with the number of values where the difference matters.
    return i >= 0 && i < getNumOfMajorValues() ? mMajorValuesUC[static_cast<size_t>(i)] : 0.0;
}

double zkAxisScaling::getMinorValueUC(long i) const
{
    return i >= 0 && i < getNumOfMinorValues() ? mMinorValuesUC[static_cast<size_t>(i)] : 0.0;
}

// The reference depends on the signs of the data limits. Data from 20 to 120 put 70 at 50 percent
// of the span. Data that are all negative, -80 to -30, run from -100 to 0. Data on both sides of
// zero keep zero at 0 percent and are measured by the larger side: with -200 to 100, the ends
// become -100 and 50.
float zkAxisScaling::mapValueToPercent(double x) const
{
    const double lo = mMinDataUC, hi = mMaxDataUC;
    double p;
    if (lo >= 0.0)
        p = (x - lo) * 100.0 / (hi - lo);
    else if (hi <= 0.0)
        p = (x - hi) * 100.0 / (hi - lo);
    else if (hi >= zkMath::abs(lo))
        p = x * 100.0 / hi;
    else
        p = x * -100.0 / lo;
    return static_cast<float>(p);
}

// Converts a value to the space in which distances on the axis are linear. Dates must already be
// decimal days and percent data already percentages, since neither conversion happens here.
double zkAxisScaling::transform(double x) const
{
    switch (mType) {
    case kLinear:
    case kPercent:
        return x;
    case kLogarithmic:
        // Change of base through natural logarithms: 1000 with base 10 gives 3. Callers keep
        // values of zero or less away from this line.
        return zkMath::logN(x) / zkMath::logN(mBase);
    case kExponential:
        return zkMath::pow(mBase, x);
    case kPower:
        return zkMath::pow(x, mPower);
    case kProbability:
        return probit(x);
    default:
        return x;
    }
}

// ft is the scaled value and c the scaled lower limit. With device limits 10 and 110 and ft - c =
// 30, the result is 40, or 80 when the direction is reversed. The difference is formed in double
// and rounded to float once, at the end.
float zkAxisScaling::toDevice(double ft, double c) const
{
    if (mDoReverseScaling)
        return static_cast<float>(static_cast<double>(mMaxDC) + (c - ft));
    return static_cast<float>(static_cast<double>(mMinDC) + (ft - c));
}

float zkAxisScaling::mapValue(double x) const
{
    // Without a known scaling type the value passes through unchanged, whereas mapValues leaves
    // its output list untouched in that case.
    if (mType < kLinear || mType > kProbability)
        return static_cast<float>(x);
    // A logarithm does not exist here. The result is the device coordinate 0, not the lower end of
    // the axis.
    if (mType == kLogarithmic && x <= 0.0)
        return 0.0f;
    // Only x is converted to percent or days. mMinUC is already held in that unit, so converting
    // it as well would shift the whole axis.
    double t = x;
    if (mType == kPercent)
        t = static_cast<double>(mapValueToPercent(x));
    else if ((mType == kLinear || mType == kLogarithmic) && isDateTimeScaling())
        t = zkDateTime_OLD::toDecimal(x);
    return toDevice(mFactor * transform(t), mFactor * transform(mMinUC));
}

void zkAxisScaling::mapValues(const std::vector<double>& in, std::vector<float>& out) const
{
    // Values of a percent axis are taken as percentages already, while mapValue converts them from
    // data units first.
    if (mType < kLinear || mType > kProbability)
        return;
    out.resize(in.size());
    const bool toDays = (mType == kLinear || mType == kLogarithmic) && isDateTimeScaling();
    // The share of the lower limit is the same for all values and is calculated once, which spares
    // a logarithm, power or bisection per value.
    const double c = mFactor * transform(mMinUC);
    for (size_t i = 0; i < in.size(); ++i) {
        double x = in[i];
        if (mType == kLogarithmic && x <= 0.0) {
            out[i] = 0.0f;
            continue;
        }
        if (toDays)
            x = zkDateTime_OLD::toDecimal(x);
        out[i] = toDevice(mFactor * transform(x), c);
    }
}

// The margin on both sides keeps a value that equals a limit inside the range even when its
// conversion to percent or days has rounded it slightly outward.
bool zkAxisScaling::isWithinRange(double x)
{
    double t = x;
    if (mType == kPercent)
        t = static_cast<double>(mapValueToPercent(x));
    else if (isDateTimeScaling())
        t = zkDateTime_OLD::toDecimal(x);
    return mMinUC - zkMath::kEpsilon <= t && t <= mMaxUC + zkMath::kEpsilon;
}

// Gives the device length of one unit of the transformed value. Data from 0 to 50 on a device
// length of 100 give a factor of 2. Date axes take the plain difference of their limits in days
// whatever the type is.
void zkAxisScaling::calculateScalingFactor()
{
    double d = mMaxUC - mMinUC;
    if (!isDateTimeScaling() && (mType == kLogarithmic || mType == kExponential ||
                                 mType == kPower || mType == kProbability))
        d = transform(mMaxUC) - transform(mMinUC);
    const double f = static_cast<double>(mMaxDC - mMinDC) / d;
    // An infinite or undefined length (a huge exponent, say) would give a factor that maps
    // every value to the same or no point.
    if (zkMath::relEpsilon(d) > zkMath::abs(d) || !std::isfinite(d) || !std::isfinite(f)) {
        // mFactor keeps its former value on failure, so the error has to be tested before mapping.
        fail(zkError::kScalingError, L"calculateScalingFactor", 1);
        return;
    }
    mFactor = f;
}

// Flipping the flag is enough: toDevice reads it for each value, and the limits and the factor are
// the same in both directions.
void zkAxisScaling::swapScalingDirection() { mDoReverseScaling = !mDoReverseScaling; }

// Removes the ticks outside lo to hi but leaves mMinUC, mMaxUC and mFactor alone, so the remaining
// ticks keep their device positions. The comparison has no tolerance; a tick rounded just past a
// limit is dropped.
void zkAxisScaling::clipScaling(double lo, double hi)
{
    if (isDateTimeScaling()) {
        lo = zkDateTime_OLD::toDecimal(lo);
        hi = zkDateTime_OLD::toDecimal(hi);
    }
    auto clip = [lo, hi](std::vector<double>& values) {
        std::vector<double> kept;
        for (double v : values)
            if (v >= lo && v <= hi)
                kept.push_back(v);
        values.swap(kept);
    };
    clip(mMajorValuesUC);
    clip(mMinorValuesUC);
    // The counts are taken again from the lists. The minor count is now the number of minor values
    // less one, no longer the number of parts per major interval.
    mNumOfMajorIntervals = getNumOfMajorValues() - 1;
    mNumOfMinorIntervals = getNumOfMinorValues() - 1;
}

// ---------------------------------------------------------------------------------------
// Set-up: limits and intervals

bool zkAxisScaling::setUp(short chartID, short dataType)
{
    // Restoring the script's values makes setUp repeatable, for the steps below overwrite them and
    // even mark calculated limits as fixed. The data limits are not restored although they may be
    // changed as well, so they have to be set anew before each call. The return value is true on
    // failure.
    mNumOfMajorIntervals = mOrigNumOfMajorIntervals;
    mNumOfMinorIntervals = mOrigNumOfMinorIntervals;
    mHasPredefinedMinUC = mOrigHasPredefinedMinUC;
    mHasPredefinedMaxUC = mOrigHasPredefinedMaxUC;
    mMajorScalingBase = mOrigMajorScalingBase;
    mMinorScalingBase = mOrigMinorScalingBase;
    mMinUC = mOrigMinUC;
    mMaxUC = mOrigMaxUC;
    // Must precede the check of the limits, which widens a single value differently for dates and
    // for numbers.
    mDataType = dataType;
    // Without a candidate count the searches would have nothing to choose from.
    if (mMaxNumOfMajorIntervals < 1)
        mMaxNumOfMajorIntervals = 1;

    // Comes before the branch for dates and so applies to their fixed limits too. Limits that come
    // from the data are left as they are.
    if (chartID == zkChart::kBarChart2D) {
        if (mHasPredefinedMinUC)
            mMinUC = zkMath::integ(mMinUC);
        if (mHasPredefinedMaxUC)
            mMaxUC = zkMath::integ(mMaxUC);
    }

    if (dataType == zkGRAPH::zkDataConstants::kDateTime) {
        if (mIsBarOrAreaDateTimeChart) {
            // A bar or area stands on its whole last day or unit.
            const long M = mNumOfMajorIntervals, m = mNumOfMinorIntervals;
            // A fixed upper limit gets one more day, so that the bar or area of the last day has
            // room. When times are present, this holds only for the listed pairs of major and
            // minor keywords.
            if (mHasPredefinedMaxUC) {
                if (!mHasTimeComponents || (M == -5 && m == -6) ||
                    (M >= -4 && M <= -1 && m == -5))
                    mMaxUC += 1.0;
            } else if (!mHasTimeComponents) {
                // Adds to the data limit itself, so a second setUp on the same data limit would
                // add another day.
                mMaxDataUC += 1.0;
            }
        }
        // Checking comes first because it can replace the limits: a single date becomes a range
        // here, and only then can units be chosen for it.
        verifyScalingLimits();
        if (isError())
            return true;
        setUpDateTimeScaling();
        if (isError())
            return true;
        calculateScalingFactor();
        return isError();
    }

    verifyScalingLimits();
    if (isError())
        return true;
    switch (mType) {
    case kLinear: setUpLinearScaling(); break;
    case kPercent: setUpPercentScaling(); break;
    case kLogarithmic: setUpLogarithmicScaling(); break;
    case kExponential: setUpExponentialScaling(); break;
    case kPower: setUpPowerScaling(); break;
    case kProbability: setUpProbabilityScaling(); break;
    default: break;
    }
    if (isError())
        return true;
    // Comes last because the set-up above moves mMinUC and mMaxUC outward to tick values; a factor
    // from the earlier limits would not fill the device length.
    calculateScalingFactor();
    return isError();
}

// Runs twice for evenly stepped axes, from setUp and again from calculateIntervalLength; the
// second pass sees the limits the first may have widened and fixed. Each check uses the fixed
// limit where there is one and the data limit otherwise, and the numbers in the error text tell
// the two cases apart.
void zkAxisScaling::verifyScalingLimits()
{
    const wchar_t* op = L"verifyScalingLimits";
    // Missing or unordered data (a series without a valid value) are drawn as the single
    // value 0 rather than turning every limit into NaN.
    if (!(mHasPredefinedMinUC && mHasPredefinedMaxUC) &&
        (!std::isfinite(mMinDataUC) || !std::isfinite(mMaxDataUC) || mMaxDataUC < mMinDataUC)) {
        mMinDataUC = 0.0;
        mMaxDataUC = 0.0;
    }
    if (mHasPredefinedMinUC && mHasPredefinedMaxUC) {
        // The upper limit must exceed the lower by more than rounding, so equal or swapped limits
        // fail. The next two cases test one fixed limit against the opposite end of the data.
        if (isNotPositive(mMaxUC - mMinUC))
            return fail(zkError::kScalingError, op, 1);
    } else if (mHasPredefinedMinUC) {
        if (isNotPositive(mMaxDataUC - mMinUC))
            return fail(zkError::kScalingError, op, 2);
    } else if (mHasPredefinedMaxUC) {
        if (isNotPositive(mMaxUC - mMinDataUC))
            return fail(zkError::kScalingError, op, 3);
    } else {
        const double d = mMaxDataUC - mMinDataUC;
        // Data without any extent are widened to a range instead of being rejected. This happens
        // only when neither limit is fixed.
        if (zkMath::abs(d) < zkMath::relEpsilon(d)) {
            if (mDataType == zkGRAPH::zkDataConstants::kDateTime)
                findDefaultDateTimeScalingLimits();
            else
                findDefaultScalingLimits();
        }
    }

    // Read after the widening above, which may have set both flags. The checks below then see the
    // new range and not the single value.
    const bool minFixed = mHasPredefinedMinUC, maxFixed = mHasPredefinedMaxUC;
    const double lower = minFixed ? mMinUC : mMinDataUC;
    const double upper = maxFixed ? mMaxUC : mMaxDataUC;
    switch (mType) {
    case kLogarithmic:
        if (isNotPositive(mBase))
            return fail(zkError::kScalingError, op, 4);
        if (isNotPositive(lower))
            return fail(zkError::kScalingError, op, minFixed ? 5 : 6);
        if (isNotPositive(upper))
            return fail(zkError::kScalingError, op, maxFixed ? 7 : 8);
        break;
    case kExponential:
        if (isNotPositive(mBase))
            return fail(zkError::kScalingError, op, 9);
        break;
    case kPower:
        // With an exponent between -1 and 1, limits of zero or less are refused: mPower = 0.5 and
        // a lower limit of 0 fail, while mPower = 2 and 0 pass.
        if (isNotPositive(lower) && zkMath::abs(mPower) < 1.0)
            return fail(zkError::kScalingError, op, minFixed ? 10 : 11);
        if (isNotPositive(upper) && zkMath::abs(mPower) < 1.0)
            return fail(zkError::kScalingError, op, maxFixed ? 12 : 13);
        break;
    case kProbability:
        if (isNotPositive(lower))
            return fail(zkError::kScalingError, op, minFixed ? 14 : 15);
        // 100 percent itself is refused, as 0 is, because the normal quantile has no finite
        // position for either.
        if (upper > 100.0 - zkMath::relEpsilon(upper))
            return fail(zkError::kScalingError, op, maxFixed ? 16 : 17);
        break;
    default:
        break;
    }
}

// Makes a range around a single value. 0 gives -1 to 1, a whole number like 5 gives 4 to 6, and
// 5.3 lies between its neighbours 5 and 6. For -5.3 the whole numbers swap roles and give -6 to
// -5. The last branch takes values a trace above a whole number and treats them as whole.
void zkAxisScaling::findDefaultScalingLimits()
{
    const double v = mMinDataUC, a = zkMath::abs(v);
    const double sign = v < 0.0 ? -1.0 : 1.0;
    double lo, hi;
    if (a < zkMath::kEpsilon) {
        lo = -1.0;
        hi = 1.0;
    } else if (a > zkMath::ceil(a) - zkMath::kEpsilon) {
        const double w = zkMath::ceil(a) * sign;
        lo = w - 1.0;
        hi = w + 1.0;
    } else if (a >= zkMath::floor(a) + zkMath::kEpsilon) {
        const double f = zkMath::floor(a);
        lo = v < 0.0 ? -f - 1.0 : f;
        hi = v < 0.0 ? -f : f + 1.0;
    } else {
        const double f = zkMath::floor(a) * sign;
        lo = f - 1.0;
        hi = f + 1.0;
    }
    // The range is stored as fixed limits, so the ticks begin and end exactly on it. The flags
    // last until the next setUp puts the script's own back.
    mMinUC = mMinDataUC = lo;
    mMaxUC = mMaxDataUC = hi;
    mHasPredefinedMinUC = mHasPredefinedMaxUC = true;
}

// Finds the step between major ticks in one of three ways: from a given count, by trying counts
// between two fixed limits, or by a search for a round step. The second way also stores the chosen
// count in mNumOfMajorIntervals, which countIntervals relies on afterwards. On failure the result
// is 0.0 with the error set.
double zkAxisScaling::calculateIntervalLength(double lo, double hi)
{
    const wchar_t* op = L"calculateIntervalLength";
    // Negative counts are unit keywords, which have a meaning on date axes only.
    if (mNumOfMajorIntervals < 0 || mNumOfMinorIntervals < 0) {
        fail(zkError::kScalingError, op, 1);
        return 0.0;
    }
    verifyScalingLimits();
    if (isError())
        return 0.0;

    const bool bothFixed = mHasPredefinedMinUC && mHasPredefinedMaxUC;
    double step;
    if (mNumOfMajorIntervals != 0) {
        const long n = mNumOfMajorIntervals;
        // With both limits fixed the step is a plain division and need not be round. Otherwise the
        // search is held to this one count by passing it as smallest and largest.
        step = bothFixed ? (hi - lo) / static_cast<double>(n)
                         : findBestInterval(lo, hi, mHasPredefinedMinUC, mHasPredefinedMaxUC,
                                            n, n, mUseIntegersOnly, kNumOfScales, kScales);
    } else if (bothFixed) {
        // The count whose step has the shortest mantissa text; the later count wins a tie.
        long best = 1;
        size_t bestLength = 9999;
        // For fixed limits 0 and 100 and at most 6 intervals, the steps 100, 50 and 20 have the
        // one-character mantissas 1, 5 and 2, while 33.3333, 25 and 16.6667 are longer; 5
        // intervals win as the latest. A mantissa of 10, which exact powers of ten produce, is
        // turned into 1 so that it does not count as longer.
        for (long k = 1; k <= mMaxNumOfMajorIntervals; ++k) {
            const double s = (hi - lo) / static_cast<double>(k);
            const double e = zkMath::ceil(zkMath::log10(s) - zkMath::kEpsilon);
            double m = s / zkMath::pow(10.0, e - 1.0);
            if (m > 10.0 - zkMath::kEpsilon)
                m *= 0.1;
            // The length of the mantissa's text as a stream writes it by default (six
            // significant digits), without a stream for each count.
            char text[32];
            const size_t length = static_cast<size_t>(
                std::to_chars(text, text + sizeof text, m, std::chars_format::general, 6).ptr - text);
            if (length <= bestLength) {
                bestLength = length;
                best = k;
            }
        }
        mNumOfMajorIntervals = best;
        step = (hi - lo) / static_cast<double>(best);
    } else if (mMaxNumOfMajorIntervals == 1 && lo * hi < 0.0) {
        // Zero is a multiple of any step, so round steps need at least two intervals to cover a
        // range with zero inside. A single interval therefore takes the whole range as its step.
        mNumOfMajorIntervals = 1;
        step = hi - lo;
    } else {
        step = findBestInterval(lo, hi, mHasPredefinedMinUC, mHasPredefinedMaxUC, 1,
                                mMaxNumOfMajorIntervals, mUseIntegersOnly, kNumOfScales, kScales);
    }
    // A step lost in the rounding of the limits (values 10 apart near 1e16) would never
    // advance the counting of the values.
    if (!(step > 0.0) || !std::isfinite(step) || lo + step == lo || hi - step == hi) {
        fail(zkError::kScalingError, op, 2);
        return 0.0;
    }
    return step;
}

double zkAxisScaling::findBestInterval(double lo, double hi, bool hasMin, bool hasMax,
                                       long minNum, long maxNum, bool integersOnly,
                                       short numOfFactors, const double* factors)
{
    IntervalSearch search{lo, hi, hasMin, hasMax, integersOnly, minNum, maxNum};
    // The remembered search does not include the factors. Only searches with the class's own table
    // are kept, for another table could give a different answer for the same limits.
    const bool kept = factors == kScales && numOfFactors == kNumOfScales;
    if (kept && mLastSearch.made && mLastSearch == search)
        return mLastSearch.answer;
    search.answer = searchBestInterval(lo, hi, hasMin, hasMax, minNum, maxNum, integersOnly,
                                       numOfFactors, factors);
    search.made = kept;
    if (kept)
        mLastSearch = search;
    return search.answer;
}

namespace {

// The search's tables, kept on each thread.
struct IntervalSearchTables {
    // steps and wastes form tables with one row per interval count and one column per factor. The
    // remaining lists have one entry per factor.
    std::vector<double> steps, wastes, smallest, bestSteps;
    std::vector<long> bestRows;
    std::vector<short> valid;
};

} // namespace

double zkAxisScaling::searchBestInterval(double lo, double hi, bool hasMin, bool hasMax,
                                         long minNum, long maxNum, bool integersOnly,
                                         short numOfFactors, const double* factors)
{
    const double range = hi - lo;
    const double t = zkMath::abs(range * kSearchTolerance);
    const long rows = maxNum - minNum + 1;
    // With no count or no factor to try, the whole range becomes the single step.
    if (rows < 1 || numOfFactors < 1)
        return range;
    const size_t nf = static_cast<size_t>(numOfFactors);
    // Every chart's axes search here on each layout pass: the tables keep their room on the
    // thread from one search to the next instead of taking six heap blocks each time.
    thread_local IntervalSearchTables tables;
    std::vector<double>& steps = tables.steps;
    std::vector<double>& wastes = tables.wastes;
    // assign overwrites what an earlier search on this thread left behind, while the memory
    // already taken is used again.
    steps.assign(static_cast<size_t>(rows) * nf, 0.0);
    wastes.assign(steps.size(), 0.0);
    // Rows count from 1 and columns from 0.
    auto at = [nf](long row, size_t f) { return static_cast<size_t>(row - 1) * nf + f; };

    // The logarithms once per count and per factor, not once for each pair: every chart's
    // axes search here on each layout pass. A few factors' logarithms take no heap block.
    constexpr size_t kFewFactors = 8;
    double fewLogs[kFewFactors];
    std::vector<double> moreLogs(nf > kFewFactors ? nf : 0);
    double* const factorLogs = nf > kFewFactors ? moreLogs.data() : fewLogs;
    for (size_t f = 0; f < nf; ++f)
        factorLogs[f] = zkMath::log10(factors[f]);
    for (long n = minNum; n <= maxNum; ++n) {
        const long row = n - minNum + 1;
        const double raw = range / static_cast<double>(n);
        const double rawLog = zkMath::log10(raw);
        for (size_t f = 0; f < nf; ++f) {
            const double c = factors[f];
            // The smallest factor times a power of ten that is not below the raw step. For a range
            // of 0 to 95 and 5 intervals the raw step is 19; factor 2 gives ceil(log10(9.5)) = 1
            // and so the step 20.
            const double step = c * powerOfTen(zkMath::ceil(rawLog - factorLogs[f]));
            steps[at(row, f)] = step;
            // Neighbouring counts mostly round to the same step, whose waste is the same.
            if (row > 1 && step == steps[at(row - 1, f)]) {
                wastes[at(row, f)] = wastes[at(row - 1, f)];
                continue;
            }
            const double start = lo - alignedRemainder(lo, step, zkMath::kEpsilon);
            const double k = zkMath::ceil((hi - start) / step);
            // The waste is the unused length below lo plus that above hi when the axis is extended
            // to multiples of the step. Data from 0 to 95 with step 20 reach 100 and waste 5.
            // Rounding could make a perfect fit slightly negative, hence the lower bound of 0.
            wastes[at(row, f)] = zkMath::max(0.0, (lo - start) + (start + k * step) - hi);
        }
    }

    // Best row per factor, from the largest count down: equal wastes keep the larger count.
    std::vector<double>& smallest = tables.smallest;
    std::vector<long>& bestRows = tables.bestRows;
    smallest.assign(nf, zkLimits::kMaxDoubleValue);
    // The last row stands as the answer for a factor if none of its wastes compares smaller than
    // the start value, as happens with NaN.
    bestRows.assign(nf, rows);
    for (long row = rows; row >= 1; --row)
        for (size_t f = 0; f < nf; ++f)
            if (wastes[at(row, f)] < smallest[f]) {
                smallest[f] = wastes[at(row, f)];
                bestRows[f] = row;
            }

    std::vector<double>& bestSteps = tables.bestSteps;
    bestSteps.resize(nf);
    for (size_t f = 0; f < nf; ++f)
        bestSteps[f] = steps[at(bestRows[f], f)];
    std::vector<short>& valid = tables.valid;
    valid.assign(nf, 1);
    // Needs the best step per factor, so it can only run after the best rows are known.
    markValidScalings(lo, hi, hasMin, hasMax, numOfFactors, bestSteps, bestRows, valid);

    // markValidScalings leaves at least one factor valid, so this loop ends inside the list and
    // bestRows[f0] exists.
    size_t f0 = 0;
    while (f0 < nf && !valid[f0])
        ++f0;
    long bestRow = bestRows[f0];
    size_t chosen = f0;
    bool tie = false;
    for (size_t f = f0 + 1; f < nf; ++f) {
        if (!valid[f])
            continue;
        // Among the valid factors the largest interval count wins. A tie is noted only for the
        // current maximum and forgotten as soon as a larger count appears.
        if (bestRows[f] > bestRow) {
            bestRow = bestRows[f];
            chosen = f;
            tie = false;
        } else if (bestRows[f] == bestRow) {
            tie = true;
        }
    }

    double result;
    if (!tie) {
        result = steps[at(bestRow, chosen)];
    } else {
        // On a tie, the wastes of all valid factors are compared in the winning row, including
        // factors whose own best row is another one.
        size_t reference = f0;
        bool marked = false;
        for (size_t f = f0 + 1; f < nf; ++f) {
            if (!valid[f])
                continue;
            const double w = wastes[at(bestRow, f)], ref = wastes[at(bestRow, reference)];
            // Wastes within the tolerance count as equal. A clearly smaller one becomes the new
            // reference and cancels the equality found so far.
            if (zkMath::abs(w - ref) <= t) {
                marked = true;
            } else if (w < ref) {
                reference = f;
                marked = false;
            }
        }
        if (!marked) {
            result = steps[at(bestRow, reference)];
        } else {
            // Equal wastes leave the choice to the finest step in the row, which gives the axis
            // more ticks.
            result = steps[at(bestRow, f0)];
            for (size_t f = f0 + 1; f < nf; ++f)
                if (valid[f] && steps[at(bestRow, f)] < result)
                    result = steps[at(bestRow, f)];
        }
    }
    // With whole numbers only, a step such as 0.5 is raised to 1.
    return integersOnly ? zkMath::max(1.0, result) : result;
}

void zkAxisScaling::markValidScalings(double lo, double hi, bool hasMin, bool hasMax,
                                      long numOfFactors, const std::vector<double>& steps,
                                      const std::vector<long>& /*bestRows*/,
                                      std::vector<short>& valid)
{
    const size_t nf = static_cast<size_t>(numOfFactors);
    const double tolerance = (hi - lo) * kSearchTolerance;
    auto keepFitting = [&](double limit) {
        bool any = false;
        for (size_t f = 0; f < nf; ++f) {
            // A step fits a fixed limit when the limit is a multiple of it: for a limit of 30,
            // step 10 fits, while step 20 leaves 10 and does not. The tolerance follows the range,
            // so the test works alike for very small and very large axes.
            valid[f] = zkMath::abs(zkMath::mod(limit, steps[f])) < tolerance ? 1 : 0;
            any = any || valid[f];
        }
        // If no step fits, the condition is dropped and all factors are allowed again, so the
        // search always has a candidate.
        if (!any)
            valid.assign(nf, 1);
    };
    valid.assign(nf, 1);
    // The second call replaces the marks of the first instead of combining them.
    // calculateIntervalLength never searches with both limits fixed, so at most one of the two
    // applies there.
    if (hasMin)
        keepFitting(lo);
    if (hasMax)
        keepFitting(hi);
}

// Finds a positive first value for a logarithmic axis by dividing the step by 1, 2, 5 or 10 times
// a power of ten, so that the result does not exceed minData. For step 100 and minData 7, q is
// about 14.3, p is 10 and c is 2, which gives 5; for minData 3, c is 4 and the result is 2. Both
// arguments must be positive.
double zkAxisScaling::findLogStartValue(double minData, double step)
{
    const double q = step / minData;
    const double p = zkMath::pow(10.0, zkMath::floor(zkMath::log10(q)));
    const double c = zkMath::ceil(q / p);
    if (c > 5.0)
        return step / (10.0 * p);
    if (c > 2.0)
        return step / (5.0 * p);
    if (c > 1.0)
        return step * 0.5 / p;
    return step / p;
}

// With two fixed limits, the count is the one given or stored by calculateIntervalLength, which
// has to run first. Otherwise the steps are counted from the aligned start until they reach hi: 3
// to 95 with step 20 starts at 0 and takes 5 intervals, ending at 100.
long zkAxisScaling::countIntervals(double lo, double hi, double step) const
{
    if (mHasPredefinedMinUC && mHasPredefinedMaxUC)
        return mNumOfMajorIntervals;
    double s = lo - alignedRemainder(lo, step, zkMath::kEpsilon);
    long n = 0;
    while (s < hi - zkMath::kEpsilon) {
        s += step;
        ++n;
    }
    return n;
}

// Divides each major interval into m parts and stores only the m - 1 values inside it, not the
// major ticks. An interval from 0 to 10 with m = 5 gets 2, 4, 6 and 8. Fewer than two parts leave
// the list empty. The major values must be complete before the call.
void zkAxisScaling::fillMinorValues(bool sameStep, double step)
{
    const long m = mNumOfMinorIntervals;
    mMinorValuesUC.clear();
    if (m < 2)
        return;
    const long n = getNumOfMajorValues() - 1;
    mMinorValuesUC.reserve(static_cast<size_t>((m - 1) * n));
    for (long i = 1; i <= n; ++i) {
        const double below = mMajorValuesUC[static_cast<size_t>(i - 1)];
        // With sameStep the parts come from the regular step even where a major interval has
        // another width. Otherwise each interval is divided by its own width, which unequal lists
        // such as the probability values need.
        const double d =
            sameStep ? step / static_cast<double>(m)
                     : (mMajorValuesUC[static_cast<size_t>(i)] - below) / static_cast<double>(m);
        double v = below;
        for (long j = 1; j < m; ++j) {
            v += d;
            mMinorValuesUC.push_back(v);
        }
    }
}

void zkAxisScaling::setUpEvenScaling(double lo, double hi, double firstTolerance,
                                     const wchar_t* op)
{
    // The step comes first because finding it may also settle the interval count that
    // countIntervals returns.
    const double step = calculateIntervalLength(lo, hi);
    if (isError())
        return;
    const long n = countIntervals(lo, hi, step);
    mNumOfMajorIntervals = n;
    try {
        mMajorValuesUC.assign(static_cast<size_t>(n) + 1, 0.0);
    } catch (const std::bad_alloc&) {
        return fail(zkError::kOutOfMemory, op, 1);
    }
    // A fixed lower limit is itself the first tick, even if it is no multiple of the step. A limit
    // from the data is moved down to one.
    double v = mHasPredefinedMinUC ? lo : lo - alignedRemainder(lo, step, firstTolerance);
    mMajorValuesUC[0] = v;
    for (long i = 1; i <= n; ++i) {
        v += step;
        mMajorValuesUC[static_cast<size_t>(i)] = v;
    }
    // Puts the last tick exactly on the fixed limit, free of the rounding that repeated addition
    // collects; the last interval can differ in width from the others.
    if (mHasPredefinedMaxUC)
        mMajorValuesUC.back() = hi;
    // The axis now spans its ticks and not the bare data: data from 3 to 95 with step 20 get the
    // limits 0 and 100.
    mMinUC = mMajorValuesUC.front();
    mMaxUC = mMajorValuesUC.back();

    if (mType == kLinear) {
        // Repeated addition rarely meets zero exactly: three steps of 0.1 from -0.3 end near
        // 3e-17, which would give an odd label. Anything below a thousandth of the larger limit is
        // set to exactly zero.
        const double z = zkMath::max(zkMath::abs(mMinUC), zkMath::abs(mMaxUC)) * kZeroSnap;
        for (long i = 0; i < n; ++i)
            if (zkMath::abs(mMajorValuesUC[static_cast<size_t>(i)]) < z)
                mMajorValuesUC[static_cast<size_t>(i)] = 0.0;
    }
    if (mType == kLogarithmic && mMajorValuesUC[0] <= 0.0) {
        // The first multiple of the step can be 0, which has no logarithm. The lower limit moves
        // along with the replaced tick, since transform is applied to mMinUC as well.
        double v0 = findLogStartValue(mMinDataUC, step);
        if (mUseIntegersOnly)
            v0 = step > 1.0 ? zkMath::max(1.0, v0) : 0.1;
        mMajorValuesUC[0] = v0;
        mMinUC = v0;
    }
    try {
        fillMinorValues(mType == kLogarithmic, step);
    } catch (const std::bad_alloc&) {
        fail(zkError::kOutOfMemory, op, 2);
    }
}

// Rounding errors grow with the size of the limits, and so does the tolerance for the first tick.
// The added constant keeps it above zero when both limits are 0.
void zkAxisScaling::setUpLinearScaling()
{
    const double lo = mHasPredefinedMinUC ? mMinUC : mMinDataUC;
    const double hi = mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC;
    const double tolerance =
        zkMath::max(zkMath::abs(hi), zkMath::abs(lo)) * zkLimits::kDoubleEpsilon +
        zkLimits::kDoubleEpsilon;
    setUpEvenScaling(lo, hi, tolerance, L"setUpLinearScaling");
}

// Fixed limits are percentages as they stand; only limits from the data go through
// mapValueToPercent.
void zkAxisScaling::setUpPercentScaling()
{
    const double lo = mHasPredefinedMinUC ? mMinUC : mapValueToPercent(mMinDataUC);
    const double hi = mHasPredefinedMaxUC ? mMaxUC : mapValueToPercent(mMaxDataUC);
    setUpEvenScaling(lo, hi, zkMath::kEpsilon, L"setUpPercentScaling");
}

// The ticks are evenly spaced in the exponent x. Their distances on the device grow because
// transform raises the base to x.
void zkAxisScaling::setUpExponentialScaling()
{
    const double lo = mHasPredefinedMinUC ? mMinUC : mMinDataUC;
    const double hi = mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC;
    setUpEvenScaling(lo, hi, zkMath::kEpsilon, L"setUpExponentialScaling");
}

void zkAxisScaling::setUpLogarithmicScaling()
{
    // Two kinds of ticks exist for a logarithmic axis: powers of the base at equal device
    // distances, or round values at equal numeric steps, which crowd together toward the upper
    // end.
    if (mUseEquidistantLogScaling)
        return setUpEquidistantLogScaling();
    const double lo = mHasPredefinedMinUC ? mMinUC : mMinDataUC;
    const double hi = mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC;
    setUpEvenScaling(lo, hi, zkMath::kEpsilon, L"setUpLogarithmicScaling");
}

// Sets one major tick per whole exponent of the base. With base 10 and data from 3 to 2500 the
// exponents run from 0 to 4 and the ticks from 1 to 10000.
void zkAxisScaling::setUpEquidistantLogScaling()
{
    const double L = zkMath::logN(mBase);
    const double lo = mHasPredefinedMinUC ? mMinUC : mMinDataUC;
    const double hi = mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC;
    // The margin protects exact powers: ln 1000 / ln 10 comes out a little below 3, and a plain
    // floor would begin a decade too early. The upper exponent has the same margin in the other
    // direction.
    const double e0 = zkMath::floor(zkMath::logN(lo) / L + zkMath::kEpsilon);
    const double e1 = zkMath::ceil(zkMath::logN(hi) / L - zkMath::kEpsilon);
    // The negated comparison also catches a NaN. It stands before the cast to long and the
    // allocation, so an enormous exponent range reaches neither.
    if (!(e1 - e0 <= static_cast<double>(kMostMajorIntervals)))
        return fail(zkError::kScalingError, L"setUpLogarithmicScaling", 5);
    const long n = static_cast<long>(e1 - e0);
    mNumOfMajorIntervals = n;
    try {
        mMajorValuesUC.assign(static_cast<size_t>(n < 0 ? 0 : n) + 1, 0.0);
    } catch (const std::bad_alloc&) {
        return fail(zkError::kOutOfMemory, L"setUpLogarithmicScaling", 3);
    }
    for (size_t i = 0; i < mMajorValuesUC.size(); ++i)
        mMajorValuesUC[i] = zkMath::pow(mBase, e0 + static_cast<double>(i));
    // Fixed limits take the place of the outermost powers, so the first and last intervals may be
    // shorter than a full power.
    mMajorValuesUC.front() = mHasPredefinedMinUC ? mMinUC : zkMath::pow(mBase, e0);
    mMajorValuesUC.back() = mHasPredefinedMaxUC ? mMaxUC : zkMath::pow(mBase, e1);
    mMinUC = mMajorValuesUC.front();
    mMaxUC = mMajorValuesUC.back();
    try {
        fillMinorValues(false, 0.0);
    } catch (const std::bad_alloc&) {
        fail(zkError::kOutOfMemory, L"setUpLogarithmicScaling", 4);
    }
}

// Spaces the major ticks evenly in the root of the values. With mPower = 2 and data from 3 to 50,
// the roots 1.73 and 7.07 widen to 1 and 8; with step 1 the ticks are 1, 4, 9 and so on up to 64.
void zkAxisScaling::setUpPowerScaling()
{
    const wchar_t* op = L"setUpPowerScaling";
    const double rho = 1.0 / mPower;
    const double X = mHasPredefinedMinUC ? mMinUC : mMinDataUC;
    const double Y = mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC;
    const double a = zkMath::floor(zkMath::pow(X, rho) + zkMath::kEpsilon);
    const double b = zkMath::ceil(zkMath::pow(Y, rho) - zkMath::kEpsilon);
    // Negative values have no real root to space the values by.
    if (!std::isfinite(a) || !std::isfinite(b))
        return fail(zkError::kScalingError, op, 3);
    const double first = mHasPredefinedMinUC ? mMinUC : zkMath::pow(a, mPower);
    const double last = mHasPredefinedMaxUC ? mMaxUC : zkMath::pow(b, mPower);
    // The arguments are roots and not axis values, so the step is one in root space as well. The
    // limit check inside still looks at the fields, which hold the original values.
    const double step = calculateIntervalLength(a, b);
    if (isError())
        return;
    const long n = countIntervals(a, b, step);
    mNumOfMajorIntervals = n;
    try {
        mMajorValuesUC.assign(static_cast<size_t>(n) + 1, 0.0);
    } catch (const std::bad_alloc&) {
        return fail(zkError::kOutOfMemory, op, 1);
    }
    // Each root is calculated from its index instead of by repeated addition, so rounding does not
    // build up along the axis.
    for (long i = 0; i <= n; ++i)
        mMajorValuesUC[static_cast<size_t>(i)] =
            zkMath::pow(a + static_cast<double>(i) * step, mPower);
    mMajorValuesUC.front() = first;
    mMajorValuesUC.back() = last;
    mMinUC = first;
    mMaxUC = last;

    // fillMinorValues would divide the values themselves. Here the roots are divided evenly:
    // between the ticks 1 and 4 with mPower = 2 and two parts, the root 1.5 gives the minor tick
    // 2.25.
    mMinorValuesUC.clear();
    const long m = mNumOfMinorIntervals;
    if (m < 2)
        return;
    try {
        for (long i = 1; i <= n; ++i) {
            const double r0 = zkMath::pow(mMajorValuesUC[static_cast<size_t>(i - 1)], rho);
            const double r1 = zkMath::pow(mMajorValuesUC[static_cast<size_t>(i)], rho);
            const double d = (r1 - r0) / static_cast<double>(m);
            for (long j = 1; j < m; ++j)
                mMinorValuesUC.push_back(zkMath::pow(r0 + static_cast<double>(j) * d, mPower));
        }
    } catch (const std::bad_alloc&) {
        fail(zkError::kOutOfMemory, op, 2);
    }
}

// Takes its ticks from kProbabilityScalings, so the axis spans 0.1 to 99.9 whatever the data or
// the fixed limits are. Two fixed limits only change which count selects the list: the requested
// one instead of the maximum.
void zkAxisScaling::setUpProbabilityScaling()
{
    long n = (mHasPredefinedMinUC && mHasPredefinedMaxUC)
                 ? mNumOfMajorIntervals
                 : mMaxNumOfMajorIntervals - mMaxNumOfMajorIntervals % 2;
    // Lists exist for the even counts 2 to 16 only.
    long k = n / 2;
    // Halving rounds an odd count down, so 7 gives k = 3 and 6 intervals. A count of 0 ends at the
    // smallest list and one above 16 at the largest.
    k = k < 1 ? 1 : (k > 8 ? 8 : k);
    n = 2 * k;
    mNumOfMajorIntervals = n;
    // For k = 3 the offset is 8 and the list is 0.1, 1, 10, 50, 90, 99, 99.9, which are n + 1 = 7
    // values.
    const double* list = kProbabilityScalings + (k * k - 1);
    try {
        mMajorValuesUC.assign(list, list + n + 1);
    } catch (const std::bad_alloc&) {
        return fail(zkError::kOutOfMemory, L"setUpProbabilityScaling", 1);
    }
    mMinUC = mMajorValuesUC.front();
    mMaxUC = mMajorValuesUC.back();
    try {
        fillMinorValues(false, 0.0);
    } catch (const std::bad_alloc&) {
        fail(zkError::kOutOfMemory, L"setUpProbabilityScaling", 2);
    }
}

// ---------------------------------------------------------------------------------------
// Date and time units

bool zkAxisScaling::doShiftMinorDateTimeLabels() const
{
    // A group of minor ticks that stores both of its ends has one value more than it has
    // intervals, so the sum stays below the number of values. Without minor ticks both are 0 and
    // the answer is false.
    long sum = 0;
    for (long n : mNumOfMinorDateTimeIntervals)
        sum += n;
    return sum < getNumOfMinorValues();
}

bool zkAxisScaling::hasMixedDateTimeScaling() const
{
    // Unit codes are negative and fall as the units get finer, so a code below kDay means an hour
    // or less.
    return mMajorScalingBase >= kDay && mMinorScalingBase < kDay;
}

void zkAxisScaling::verifyDateTimeScales(long major, long minor)
{
    checkDateTimePair(major, minor, true);
}

void zkAxisScaling::checkDateTimePair(long major, long minor, bool timesWithoutDates)
{
    bool accepted = true;
    // An axis with times but no dates has no day to start from, so major units from day to year
    // are refused. The minor unit is not examined in this case.
    if (timesWithoutDates && !mHasDateComponents && mHasTimeComponents) {
        accepted = !(major >= kDay && major <= kYear);
    } else if (minor >= kDateTimeDecimal || major == 0) {
        accepted = true;
    } else if (major > 0) {
        // A positive value here is a plain interval count, which cannot be combined with a minor
        // unit keyword.
        accepted = false;
    } else if (major <= kYear && major >= kSecond) {
        // The minor unit must be finer than the major one, but not so fine that the ticks run
        // together. A month takes weeks, days or hours and a day takes hours down to minutes.
        // Majors without a case of their own take any finer unit down to the second.
        long finest = kSecond; // the finest minor accepted with this major
        long coarsest = major - 1;
        switch (major) {
        case kYear: finest = kDay; break;
        case kQuarter: finest = kDay; break;
        case kMonth: coarsest = kWeek; finest = kHour; break;
        case kWeek: finest = kHour; break;
        case kDay: coarsest = kHour; finest = kMinute; break;
        default: break;
        }
        accepted = minor <= coarsest && minor >= finest;
    }
    if (!accepted)
        fail(zkError::kScalingError, L"verifyDateTimeScales", 3);
}

// A keyword names the major unit directly. Without one, the unit is chosen from the length of the
// axis in seconds and the number of intervals wanted, so the limits must already be checked.
void zkAxisScaling::findMajorDateTimeScale()
{
    long M = mNumOfMajorIntervals;
    const long m = mNumOfMinorIntervals;
    if (M >= -18 && M <= -1) {
        mMajorScalingBase = static_cast<short>(M - 1);
        return;
    }
    // A keyword outside the known units is treated as if no count had been given.
    if (M < -18)
        mNumOfMajorIntervals = M = 0;

    const double lower = mHasPredefinedMinUC ? mMinUC : mMinDataUC;
    const double upper = mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC;
    const double S = zkDateTime_OLD::getNumOfSeconds(zkDateTime_OLD::fromDecimal(lower),
                                                     zkDateTime_OLD::fromDecimal(upper));
    // If as many intervals are wanted as there are seconds, no calendar unit is fine enough and
    // the range is divided evenly.
    if (static_cast<double>(M) >= S) {
        mMajorScalingBase = kDateTimeDecimal;
        return;
    }
    // A count of 0 or 1 says too little to choose a unit by; the largest allowed number of
    // intervals takes its place.
    const double N = static_cast<double>(M >= 2 ? M : mMaxNumOfMajorIntervals);
    struct Step {
        double seconds;
        short withTime, withoutTime;
    };
    static constexpr Step kSteps[] = {
        {1, kSecond, kDay},          {10, kSecond10, kDay},   {60, kMinute, kDay},
        {300, kMinute5, kDay},       {900, kMinute15, kDay},  {3600, kHour, kDay},
        {86400, kDay, kDay},         {2678400, kMonth, kMonth}, {31622400, kYear, kYear},
    };
    // Stays in force when even years give more intervals than wanted; findYearIncrement then joins
    // several years into one step.
    short unit = kYear;
    // Takes the finest unit whose interval count fits. Five days are 120 hours or 5 days; with N =
    // 8 the hours are too many, while 8 > 4.5 accepts the day. Without times in the axis the steps
    // below a day also yield the day.
    for (const Step& step : kSteps)
        if (N > S / step.seconds - 0.5) {
            unit = mHasTimeComponents ? step.withTime : step.withoutTime;
            break;
        }
    mMajorScalingBase = unit;

    // Only the minor unit was named here, so the major unit has to be brought into line with it.
    if (M == 0 && m < 0) {
        if (m == -1) {
            mMajorScalingBase = kYear;
            mMinorScalingBase = kDateTimeDecimal;
            mNumOfMinorIntervals = 1;
            mNumOfMajorIntervals = 1;
        } else if (m > mMajorScalingBase) {
            // The minor unit with keyword m has the code m - 1, so code m is the next coarser
            // unit. This keeps the major unit coarser than the minor one.
            mMajorScalingBase = static_cast<short>(m);
        }
    }
}

// Widens a single date or time to a range: around the named major unit if there is one, otherwise
// by the finest part the value carries.
void zkAxisScaling::findDefaultDateTimeScalingLimits()
{
    zkDateTime_OLD lower(zkDateTime_OLD::fromDecimal(mMinDataUC));
    zkDateTime_OLD upper(zkDateTime_OLD::fromDecimal(mMaxDataUC));
    std::vector<short> lc, uc;
    lower.getComponents(lc);
    upper.getComponents(uc);
    // Limits whose components differ are left alone; they already span something, however little.
    if (!zkDateTime_OLD::isEqual(lc, uc))
        return;
    const long M = mNumOfMajorIntervals;
    if (M >= -18 && M <= -1)
        moveSingleDateTimeLimitsByUnit(static_cast<short>(M - 1), lower, upper);
    else
        moveSingleDateTimeLimits(lower, upper);
    // Only the axis limits change, while the data limits keep the original date. Marking them as
    // fixed makes the later steps use them.
    mMinUC = zkDateTime_OLD::toDecimal(lower.getValue());
    mMaxUC = zkDateTime_OLD::toDecimal(upper.getValue());
    mHasPredefinedMinUC = mHasPredefinedMaxUC = true;
}

namespace {

// The year alone does not count as a date: month and day decide, and a pure time has 0 in both.
struct Parts {
    short year, month, day, hour, minute, second, ms;
    bool hasDate() const { return month != 0 || day != 0; }
    bool hasTime() const { return hour != 0 || minute != 0 || second != 0 || ms != 0; }
};

Parts partsOf(zkDateTime_OLD& v)
{
    std::vector<short> c;
    v.getComponents(c);
    // Guarantees that the indices read below exist, however many components the value delivered.
    c.resize(8, 0);
    return {c[0], c[1], c[2], c[3], c[4], c[5], c[6]};
}

} // namespace

// Limits around one value that has no interval keyword: one step of the finest component
// the value carries.
void zkAxisScaling::moveSingleDateTimeLimits(zkDateTime_OLD& L, zkDateTime_OLD& U)
{
    const Parts c = partsOf(L);
    const bool bar = mIsBarOrAreaDateTimeChart;
    // Subtracts the first four amounts from the lower limit and sets the upper limit the last four
    // amounts above it. 10:20:35 thus becomes 10:20:00 to 10:21:00.
    auto floorThen = [&](short h, short mi, short s, short ms, short uh, short umi, short us,
                         short ums) {
        L.addTime(static_cast<short>(-h), static_cast<short>(-mi), static_cast<short>(-s),
                  static_cast<short>(-ms));
        U = L;
        U.addTime(uh, umi, us, ums);
        mHasTimeComponents = true;
    };
    if (!c.hasTime() && !c.hasDate()) {
        U = L;
        U.addTime(1, 0, 0);
    } else if (!c.hasTime()) {
        // A bar or area starts on its day and needs room only after it; other charts get a day on
        // either side, which puts the value in the middle.
        if (!bar)
            L.addTime(-24, 0, 0);
        U.addTime(24, 0, 0);
    } else if (c.ms != 0 && c.ms % 100 == 0) {
        // The roundest case is tested first: 300 ms gets its whole second, 250 ms the range from
        // 200 to 300, and 253 ms the range from 250 to 260. In another order 300 would satisfy the
        // test for tens as well.
        floorThen(0, 0, 0, c.ms, 0, 0, 1, 0);
    } else if (c.ms != 0 && c.ms % 10 == 0) {
        floorThen(0, 0, 0, static_cast<short>(c.ms % 100), 0, 0, 0, 100);
    } else if (c.ms != 0) {
        floorThen(0, 0, 0, static_cast<short>(c.ms % 10), 0, 0, 0, 10);
    } else if (c.second != 0) {
        floorThen(0, 0, c.second, 0, 0, 1, 0, 0);
    } else if (c.minute != 0) {
        floorThen(0, c.minute, 0, 0, 1, 0, 0, 0);
    } else {
        if (!bar)
            L.addTime(-1, 0, 0);
        U.addTime(1, 0, 0);
        mHasTimeComponents = true;
    }
}

// Limits around one value whose major unit the script named: the unit around the value.
void zkAxisScaling::moveSingleDateTimeLimitsByUnit(short unit, zkDateTime_OLD& L,
                                                   zkDateTime_OLD& U)
{
    const Parts c = partsOf(L);
    const bool bar = mIsBarOrAreaDateTimeChart;
    // Back to the start of the step around the value, or one step back when it is on one;
    // the upper limit one step after the lower.
    auto around = [&](bool onStep, short h, short mi, short s, short backH, short backMi,
                      short backS) {
        // On a step boundary the value ends up in the middle: with steps of 15 minutes, 10:30
        // gives 10:15 to 10:45. Off a boundary, 10:37 goes back 7 minutes and gives 10:30 to
        // 10:45.
        if (onStep) {
            L.addTime(static_cast<short>(-h), static_cast<short>(-mi), static_cast<short>(-s));
            U.addTime(h, mi, s);
        } else {
            L.addTime(static_cast<short>(-backH), static_cast<short>(-backMi),
                      static_cast<short>(-backS));
            U = L;
            U.addTime(h, mi, s);
        }
        mHasTimeComponents = true;
    };
    switch (unit) {
    case kSecond:
        around(true, 0, 0, 1, 0, 0, 0);
        return;
    case kSecond5:
    case kSecond10:
    case kSecond15:
    case kSecond20:
    case kSecond30: {
        // The index is the distance between unit codes, so the five enumerators must stay
        // consecutive and in this order. The minute units below depend on the same rule.
        static constexpr short kLengths[] = {30, 20, 15, 10, 5};
        const short s = kLengths[kSecond30 - unit];
        around(c.second == 0, 0, 0, s, 0, 0, static_cast<short>(c.second % s));
        return;
    }
    case kMinute:
        around(c.second == 0, 0, 1, 0, 0, 0, c.second);
        return;
    case kMinute5:
    case kMinute10:
    case kMinute15:
    case kMinute20:
    case kMinute30: {
        static constexpr short kLengths[] = {30, 20, 15, 10, 5};
        const short s = kLengths[kMinute30 - unit];
        around(c.minute % s == 0 && c.second == 0, 0, s, 0, 0,
               static_cast<short>(c.minute % s), c.second);
        return;
    }
    case kHour:
        around(c.minute == 0 && c.second == 0, 1, 0, 0, 0, c.minute, c.second);
        return;
    case kDay:
        // A pure time has no days to move by, so its limits stay equal.
        if (c.hasDate()) {
            L.addTime(-24, 0, 0);
            U.addTime(24, 0, 0);
        }
        return;
    case kWeek: {
        const short weekStart = weekStartIndex();
        const short weekday = weekdayFromSunday(c.year, c.month, c.day);
        L.setDate(c.year, c.month, c.day);
        // Days back to the start of the week: for a Wednesday (3) and weeks from Monday (1), (3 +
        // 7 - 1) % 7 gives 2. Adding 7 keeps the remainder from becoming negative.
        L.addTime(static_cast<short>(-24 * ((weekday + 7 - weekStart) % 7)), 0, 0);
        U = L;
        // Six days lead to the last day of the same week, not to the start of the next.
        U.addTime(6 * 24, 0, 0);
        return;
    }
    case kMonth:
        L.setDate(c.year, c.month, 1);
        U.setDate(c.year, c.month, zkDateTime_OLD::getDaysOfMonth(c.year, c.month));
        return;
    case kQuarter:
    case kYear: {
        // Integer division finds the first month of the quarter: for August, (8 - 1) / 3 * 3 + 1
        // is 7, and the quarter ends with month 9.
        const short first = unit == kYear ? 1 : static_cast<short>((c.month - 1) / 3 * 3 + 1);
        const short last = unit == kYear ? 12 : static_cast<short>(first + 2);
        L.setDate(c.year, first, 1);
        U.setDate(c.year, last, zkDateTime_OLD::getDaysOfMonth(c.year, last));
        if (!bar)
            U.addTime(24, 0, 0);
        return;
    }
    default:
        return;
    }
}

// ---------------------------------------------------------------------------------------
// Date and time values

namespace {

// About 0.4 milliseconds: more than the rounding of decimal days and far less than the finest step
// of one second, so no tick is lost or doubled.
constexpr double kStopTolerance = 5e-9; // in days
// Ends a tick loop whose unit is far too fine for the range. Ticks at every second, for instance,
// cover little more than 83 minutes before the set-up fails.
constexpr long kMaxDateTimeSteps = 5000;

// Seconds of the fixed steps of the units from a minute down to a second, by code.
long subMinuteSeconds(short unit)
{
    switch (unit) {
    case zkAxisScaling::kSecond30: return 30;
    case zkAxisScaling::kSecond20: return 20;
    case zkAxisScaling::kSecond15: return 15;
    case zkAxisScaling::kSecond10: return 10;
    case zkAxisScaling::kSecond5: return 5;
    default: return 1;
    }
}

long subHourMinutes(short unit)
{
    switch (unit) {
    case zkAxisScaling::kMinute30: return 30;
    case zkAxisScaling::kMinute20: return 20;
    case zkAxisScaling::kMinute15: return 15;
    case zkAxisScaling::kMinute10: return 10;
    case zkAxisScaling::kMinute5: return 5;
    default: return 1;
    }
}

// Both range tests rest on the order of the unit codes: the enumerators of the second units must
// lie together, and so must those of the minute units.
bool isSecondUnit(short u) { return u <= zkAxisScaling::kSecond30 && u >= zkAxisScaling::kSecond; }
bool isMinuteUnit(short u) { return u <= zkAxisScaling::kMinute30 && u >= zkAxisScaling::kMinute; }

// The length in days of a sub-day unit.
double subDayLength(short unit)
{
    if (isSecondUnit(unit))
        return static_cast<double>(subMinuteSeconds(unit)) / 86400.0;
    if (isMinuteUnit(unit))
        return static_cast<double>(subHourMinutes(unit)) / 1440.0;
    // Every other code counts as an hour, so callers may pass only units of an hour or finer.
    return 1.0 / 24.0;
}

short quarterStart(short month) { return static_cast<short>((month - 1) / 3 * 3 + 1); }

// The days from the first of the month to the first of the month `by` months later;
// moves the month on.
double advanceMonths(short& year, short& month, short by)
{
    // Adds up real month lengths, so leap years are included. From January 2023 by 3 months, the
    // result is 31 + 28 + 31 = 90 days, with month left at 4; passing December also moves the year
    // on.
    double days = 0.0;
    for (short i = 0; i < by; ++i) {
        days += zkDateTime_OLD::getDaysOfMonth(year, month);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return days;
}

double daysOfYear(short year) { return zkDateTime_OLD::isLeapYear(year) ? 366.0 : 365.0; }

std::vector<short> componentsOf(double decimal)
{
    zkDateTime_OLD value(zkDateTime_OLD::fromDecimal(decimal));
    std::vector<short> c;
    value.getComponents(c);
    c.resize(8, 0);
    return c;
}

double dayOf(short year, short month, short day)
{
    zkDateTime_OLD value(year, month, day);
    return zkDateTime_OLD::toDecimal(value.getValue());
}

} // namespace

// Week starts on the axes count the weekday from 0 on Sunday.
short zkAxisScaling::weekdayFromSunday(short year, short month, short day)
{
    return static_cast<short>((zkDateTime_OLD::getWeekdayIndex(year, month, day) + 6) % 7);
}

// The settings give the first day of the week as week numbers in labels take it, 1 Sunday to
// 7 Saturday, so one setting starts the weeks of ticks and of labels on the same day.
short zkAxisScaling::weekStartIndex() const
{
    // The default applies both without user settings and with settings that lack a format part.
    const long firstDay = mUserSettings && mUserSettings->getFormatSettings()
                              ? mUserSettings->getFormatSettings()->getWeekStartIndex()
                              : zkFormatSettings::kDefaultWeekStartIndex;
    // Turns 1 to 7 into 0 to 6, so Monday, 2, becomes 1. The second remainder keeps the result in
    // that range for 0 and negative settings too; 0 becomes 6.
    return static_cast<short>(((firstDay - 1) % 7 + 7) % 7);
}

long zkAxisScaling::findYearIncrement(short firstYear, short lastYear) const
{
    // Looks for the smallest step of 2, 5, 10, 20, 50 and so on years that keeps within the
    // allowed number of intervals. 1990 to 2023 are 34 years; with at most 10 intervals, step 2
    // needs 17 and step 5 needs 7, so the answer is 5.
    const long n = static_cast<long>(lastYear) - firstYear + 1;
    if (n <= mMaxNumOfMajorIntervals)
        return 1;
    static constexpr long kFactors[] = {1, 2, 5};
    for (long power = 1; power <= 100000; power *= 10)
        for (long f : kFactors) {
            const long k = f * power;
            if (k >= 2 && (n - 1) / k + 1 <= mMaxNumOfMajorIntervals)
                return k;
        }
    return n;
}

void zkAxisScaling::setUpDateTimeScaling()
{
    // The script's own pair is checked first. Once the units have been chosen and the ticks made,
    // the pair in use is checked again, as either unit may have been found here and not named.
    if (mNumOfMajorIntervals != 0 || mNumOfMinorIntervals != 0) {
        verifyDateTimeScales(mNumOfMajorIntervals - 1, mNumOfMinorIntervals - 1);
        if (isError())
            return;
    }
    findMajorDateTimeScale();

    // A minor keyword counts only if it is finer than the major one, that is, lower. With a
    // positive or missing major count, any keyword qualifies.
    const long m = mNumOfMinorIntervals;
    if (m >= -18 && m <= -1 && m < mNumOfMajorIntervals) {
        mMinorScalingBase = static_cast<short>(m - 1);
    } else {
        // No unit keyword: the major intervals are divided evenly, and a count of 1 stands for no
        // minor ticks at all.
        mMinorScalingBase = kDateTimeDecimal;
        if (m <= 0)
            mNumOfMinorIntervals = 1;
    }

    // The major ticks have to exist before the minor ones, which are laid out between each pair of
    // them. Clipping follows at the very end, so both lists are generated over whole units first.
    setUpMajorDateTimeScalingValues();
    if (!isError())
        setUpMinorDateTimeScalingValues();
    if (!isError())
        verifyDateTimeScales(mMajorScalingBase, mMinorScalingBase);
    if (isError())
        return;
    clipDateTimeScaling();
}

void zkAxisScaling::setUpMajorDateTimeScalingValues()
{
    const wchar_t* op = L"setUpMajorDateTimeScalingValues";
    const double lower = mHasPredefinedMinUC ? mMinUC : mMinDataUC;
    const double upper = mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC;
    zkDateTime_OLD L(zkDateTime_OLD::fromDecimal(lower));
    zkDateTime_OLD U(zkDateTime_OLD::fromDecimal(upper));
    const bool T = U.hasTimeComponent();
    short unit = mMajorScalingBase;
    // Days and calendar units cannot be applied to pure times, so such an axis is divided evenly
    // between its ends.
    if (unit <= kYear && unit >= kDay && !L.hasDateComponent() && !U.hasDateComponent())
        unit = mMajorScalingBase = kDateTimeDecimal;
    if (unit <= kHour)
        mHasTimeComponents = true;

    double stop = upper - kStopTolerance;
    // A last date without a time stands for its whole day. Moving the stop on by one day gives
    // data that end on 1 March, with monthly ticks, a further tick on 1 April, so that the last
    // value does not sit on the edge.
    const bool calendar = unit <= kYear && unit >= kWeek;
    if (calendar && !mIsBarOrAreaDateTimeChart && !T && !mHasPredefinedMinUC)
        stop += 1.0;

    std::vector<double>& v = mMajorValuesUC;
    v.clear();
    std::vector<short> c = componentsOf(lower);
    // The lambdas for months, quarters and years hold these two by reference and advance them with
    // each call. They must live as long as next is used.
    short year = c[0], month = c[1];
    std::function<double(double)> next;
    double first;
    long increment = 1;

    try {
        if (unit <= kHour) {
            // Whole multiples of the step within the hour or minute, counted in
            // milliseconds of the day so that the values carry no rounding.
            if (isSecondUnit(unit))
                c[5] = static_cast<short>(c[5] - c[5] % subMinuteSeconds(unit));
            else
                c[5] = 0;
            if (isMinuteUnit(unit))
                c[4] = static_cast<short>(c[4] - c[4] % subHourMinutes(unit));
            else if (unit == kHour)
                c[4] = 0;
            c[6] = 0;
            // next is a std::function, whose content must be copyable; the shared pointer lets
            // copies work on the same cursor. The argument of the lambda is ignored, as the cursor
            // itself remembers the position.
            auto cursor = std::make_shared<zkDateTime_OLD>(c);
            const short h = unit == kHour ? 1 : 0;
            const short mi = isMinuteUnit(unit) ? static_cast<short>(subHourMinutes(unit)) : 0;
            const short se = isSecondUnit(unit) ? static_cast<short>(subMinuteSeconds(unit)) : 0;
            first = zkDateTime_OLD::toDecimal(cursor->getValue());
            next = [cursor, h, mi, se](double) {
                cursor->addTime(h, mi, se);
                return zkDateTime_OLD::toDecimal(cursor->getValue());
            };
        } else if (unit == kDay || unit == kWeek) {
            first = dayOf(c[0], c[1], c[2]);
            if (unit == kWeek)
                first -= static_cast<double>(
                    (weekdayFromSunday(c[0], c[1], c[2]) + 7 - weekStartIndex()) % 7);
            const double days = unit == kDay ? 1.0 : 7.0;
            next = [days](double last) { return last + days; };
        } else if (unit == kMonth) {
            first = dayOf(year, month, 1);
            next = [&year, &month](double last) { return last + advanceMonths(year, month, 1); };
        } else if (unit == kQuarter) {
            month = quarterStart(month);
            first = dayOf(year, month, 1);
            next = [&year, &month](double last) { return last + advanceMonths(year, month, 3); };
        } else if (unit == kYear) {
            increment = findYearIncrement(c[0], componentsOf(upper)[0]);
            // Year steps begin at a multiple of the increment: with steps of 5 years, data from
            // 1993 start at 1990.
            year = static_cast<short>(year - year % increment);
            first = dayOf(year, 1, 1);
            // The years of one step are added up singly because leap years make the steps unequal
            // in days.
            next = [&year, increment](double last) {
                double days = 0.0;
                for (long i = 0; i < increment; ++i)
                    days += daysOfYear(static_cast<short>(year + i));
                year = static_cast<short>(year + increment);
                return last + days;
            };
        } else {
            // Evenly divided: the script's count of intervals between the two ends.
            const long n = mNumOfMajorIntervals;
            // A negative count at this point is a keyword whose unit does not suit the values, and
            // it cannot be used as a number of parts.
            if (n < 0)
                return fail(zkError::kScalingError, op, 18);
            // Without a count only the lower limit is stored here; clipDateTimeScaling adds the
            // upper one later.
            v.push_back(lower);
            const double step = n > 0 ? (upper - lower) / static_cast<double>(n) : 0.0;
            for (long i = 0; i < n; ++i)
                v.push_back(v.back() + step);
            mNumOfMajorIntervals = static_cast<long>(v.size()) - 1;
            if (mNumOfMajorIntervals > kMaxDateTimeSteps)
                return fail(zkError::kScalingError, op, 18);
            next = nullptr;
        }

        if (next) {
            v.push_back(first);
            // first lies at or before the lower limit, and the loop runs until a tick reaches the
            // stop, so the ticks enclose the whole range.
            for (long steps = 0; v.back() < stop; ++steps) {
                if (steps == kMaxDateTimeSteps) {
                    const int location = unit == kYear ? 1 : (unit == kQuarter ? 2 : -unit - 2);
                    return fail(zkError::kScalingError, op, location);
                }
                v.push_back(next(v.back()));
            }
            mNumOfMajorIntervals = static_cast<long>(v.size()) - 1;
        }
    } catch (const std::bad_alloc&) {
        return fail(zkError::kOutOfMemory, op, 19);
    }
    mYearIncrement = increment;

    // A free limit moves to the outermost tick. A fixed limit stays, and the ticks beyond it are
    // removed by clipDateTimeScaling.
    if (!mHasPredefinedMinUC)
        mMinUC = v.front();
    if (!mHasPredefinedMaxUC) {
        mMaxUC = v.back();
        // The last tick is the first day of the following unit. With daily minor ticks the axis is
        // to end with the last day before it. An axis of a single day is excluded, for it would
        // shrink to nothing.
        if (!mIsBarOrAreaDateTimeChart && !mHasTimeComponents && mMinorScalingBase == kDay &&
            zkMath::abs(mMaxUC - mMinUC - 1.0) > zkMath::relEpsilon(mMaxUC))
            mMaxUC -= 1.0;
    }
    // From here on both limits count as settled for the minor ticks and the clipping. The next
    // setUp restores the script's flags.
    mHasPredefinedMinUC = mHasPredefinedMaxUC = true;
}

void zkAxisScaling::setUpMinorDateTimeScalingValues()
{
    const wchar_t* op = L"setUpMinorDateTimeScalingValues";
    const short unit = mMinorScalingBase;
    mNumOfMinorDateTimeIntervals.clear();
    // One part per major interval means that there is nothing to insert.
    if (mNumOfMinorIntervals == 1 && unit == kDateTimeDecimal) {
        mMinorValuesUC.clear();
        return;
    }
    if (unit <= kHour)
        mHasTimeComponents = true;
    mMinorValuesUC.clear();

    // For these units each major interval stores its first grid value and also the one that
    // reaches or passes its end. Where a group ends on the next major tick, that value appears
    // twice in a row, and clipDateTimeScaling reads the repetition as the border between two
    // groups.
    const bool boundary = unit == kHour || unit == kDay || unit == kWeek || unit == kMonth ||
                          unit == kQuarter || isMinuteUnit(unit);
    const int location = unit <= kYear && unit >= kSecond ? -unit - 1 : 19;
    // Each pass reads the tick after the current one, so the number of intervals may not exceed
    // the list even if the stored count does.
    const long intervals = std::min(mNumOfMajorIntervals, getNumOfMajorValues() - 1);
    long count = 0;
    try {
        for (long i = 0; i < intervals; ++i) {
            const double a = mMajorValuesUC[static_cast<size_t>(i)];
            const double b = mMajorValuesUC[static_cast<size_t>(i) + 1];
            const double e = b - kStopTolerance;
            std::vector<short> c = componentsOf(a);
            short year = c[0], month = c[1];
            long k = 0;
            double g = a; // the grid value last made
            // Supplies the next grid value. Units of an hour or less are calculated from the start
            // of the interval with k, so rounding does not add up; longer units add whole days to
            // the previous value and advance year and month as they go.
            auto next = [&]() -> double {
                ++k;
                if (unit <= kHour)
                    return a + static_cast<double>(k) * subDayLength(unit);
                switch (unit) {
                case kDay: return g + 1.0;
                case kWeek: return g + 7.0;
                case kMonth: return g + advanceMonths(year, month, 1);
                case kQuarter:
                    month = quarterStart(month);
                    return g + advanceMonths(year, month, 3);
                case kYear: {
                    const double days = daysOfYear(year);
                    ++year;
                    return g + days;
                }
                default:
                    // Even division gives mNumOfMinorIntervals - 1 values. After them the largest
                    // double ends the loop, since it lies beyond any interval end.
                    return k < mNumOfMinorIntervals
                               ? a + static_cast<double>(k) * (b - a) /
                                     static_cast<double>(mNumOfMinorIntervals)
                               : zkLimits::kMaxDoubleValue;
                }
            };
            // The first start of a week on or after the major tick: from a Wednesday (3) with
            // weeks from Monday (1), (7 - 3 + 1) % 7 gives 5 days.
            if (unit == kWeek)
                g = a + static_cast<double>(
                            (7 - weekdayFromSunday(c[0], c[1], c[2]) +
                             weekStartIndex()) % 7);
            if (boundary)
                mMinorValuesUC.push_back(g);
            long inner = 0;
            for (;;) {
                g = next();
                if (!(g < e))
                    break;
                mMinorValuesUC.push_back(g);
                ++inner;
                // The count runs over all major intervals together, so the limit applies to the
                // whole axis.
                if (++count == kMaxDateTimeSteps)
                    return fail(zkError::kScalingError, op, location);
            }
            if (boundary)
                mMinorValuesUC.push_back(g);
            // inner values strictly inside a major interval divide it into inner + 1 parts.
            mNumOfMinorDateTimeIntervals.push_back(inner + 1);
        }
    } catch (const std::bad_alloc&) {
        fail(zkError::kOutOfMemory, op, 1);
    }
}

// Cuts the generated ticks to the axis limits and makes the limits themselves the first and last
// ticks. It has to run after the limits are final; the counts and groups it leaves replace those
// made during generation.
void zkAxisScaling::clipDateTimeScaling()
{
    const double lo = mHasPredefinedMinUC ? mMinUC : getMajorValueUC(0);
    const double hi = mHasPredefinedMaxUC ? mMaxUC : getMajorValueUC(mNumOfMajorIntervals);
    const double eLo = zkMath::relEpsilon(lo), eHi = zkMath::relEpsilon(hi);
    auto bound = [&](std::vector<double>& v) {
        // Ticks within the tolerance of a limit are kept, so one that should equal the limit is
        // not lost to rounding.
        v.erase(v.begin(), std::find_if(v.begin(), v.end(), [&](double x) { return x > lo - eLo; }));
        if (!v.empty())
            v.erase(std::find_if(v.begin(), v.end(), [&](double x) { return x > hi + eHi; }),
                    v.end());
        // No tick fell inside the range, as with yearly ticks and a range of a few weeks. The two
        // limits then form one interval.
        if (v.empty()) {
            v = {lo, hi};
            return;
        }
        // Monthly ticks cut at 15 January begin with 1 February; the limit is added in front of
        // it. A tick already at the limit is not doubled.
        if (zkMath::abs(v.front() - lo) > eLo)
            v.insert(v.begin(), lo);
        if (zkMath::abs(v.back() - hi) > eHi)
            v.push_back(hi);
    };
    bound(mMajorValuesUC);
    mNumOfMajorIntervals = getNumOfMajorValues() - 1;
    if (mMinorValuesUC.empty())
        return;
    bound(mMinorValuesUC);
    // Clipping and the added limits have changed the groups, so they are counted again. For values
    // a, b, c, c, d the gaps are real, real, none, real, which gives groups of 2 and 1 and a total
    // of 3.
    mNumOfMinorIntervals = 0;
    mNumOfMinorDateTimeIntervals.clear();
    long group = 0;
    for (size_t i = 0; i + 1 < mMinorValuesUC.size(); ++i) {
        // A gap smaller than the mean tolerance of the limits is the doubled value between two
        // groups and no interval.
        if (zkMath::abs(mMinorValuesUC[i + 1] - mMinorValuesUC[i]) > (eLo + eHi) / 2.0) {
            ++mNumOfMinorIntervals;
            ++group;
        } else {
            mNumOfMinorDateTimeIntervals.push_back(group);
            group = 0;
        }
    }
    // The last group has no doubled value after it and is closed here.
    mNumOfMinorDateTimeIntervals.push_back(group);
}

// Reads the fields without changing them. A new field does not appear in the log by itself: it
// needs a line here, just as it needs one in setDefaults and in set.
void zkAxisScaling::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short type: ", mType);
    zkLogFile::write(L"double base: ", mBase);
    zkLogFile::write(L"double power: ", mPower);
    zkLogFile::write(L"long maxNumOfMajorIntervals: ", mMaxNumOfMajorIntervals);
    zkLogFile::write(L"long maxNumOfMinorIntervals: ", mMaxNumOfMinorIntervals);
    zkLogFile::write(L"long numOfMajorIntervals: ", mNumOfMajorIntervals);
    zkLogFile::write(L"long numOfMinorIntervals: ", mNumOfMinorIntervals);
    for (double v : mMajorValuesUC)
        zkLogFile::write(L"double majorValuesUC: ", v);
    for (double v : mMinorValuesUC)
        zkLogFile::write(L"double minorValuesUC: ", v);
    zkLogFile::write(L"double minDataExtFactor: ", mMinDataExtFactor);
    zkLogFile::write(L"double maxDataExtFactor: ", mMaxDataExtFactor);
    zkLogFile::write(L"double minDataUC: ", mMinDataUC);
    zkLogFile::write(L"double maxDataUC: ", mMaxDataUC);
    zkLogFile::write(L"double minUC: ", mMinUC);
    zkLogFile::write(L"double maxUC: ", mMaxUC);
    zkLogFile::write(L"float minDC: ", mMinDC);
    zkLogFile::write(L"float maxDC: ", mMaxDC);
    zkLogFile::write(L"bool hasPredefinedMinUC, hasPredefinedMaxUC: ", mHasPredefinedMinUC,
                     mHasPredefinedMaxUC);
    zkLogFile::write(L"bool doReverseScaling, useIntegersOnly: ", mDoReverseScaling,
                     mUseIntegersOnly);
    zkLogFile::write(L"bool doSuppressZeroLabel, useEquidistantLogScaling: ",
                     mDoSuppressZeroLabel, mUseEquidistantLogScaling);
    zkLogFile::write(L"double factor: ", mFactor);
    zkLogFile::write(L"short dataType: ", mDataType);
    zkLogFile::write(L"short majorScalingBase, minorScalingBase: ", mMajorScalingBase,
                     mMinorScalingBase);
    zkLogFile::write(L"bool hasDateComponents, hasTimeComponents: ", mHasDateComponents,
                     mHasTimeComponents);
    zkLogFile::write(L"long yearIncrement: ", mYearIncrement);
    for (long n : mNumOfMinorDateTimeIntervals)
        zkLogFile::write(L"long numOfMinorDateTimeIntervals: ", n);
    zkLogFile::write(L"bool isBarOrAreaDateTimeChart: ", mIsBarOrAreaDateTimeChart);
    zkLogFile::write(L"long origNumOfMajorIntervals: ", mOrigNumOfMajorIntervals);
    zkLogFile::write(L"long origNumOfMinorIntervals: ", mOrigNumOfMinorIntervals);
    zkLogFile::write(L"short origMajorScalingBase, origMinorScalingBase: ", mOrigMajorScalingBase,
                     mOrigMinorScalingBase);
    zkLogFile::write(L"bool origHasPredefinedMinUC, origHasPredefinedMaxUC: ",
                     mOrigHasPredefinedMinUC, mOrigHasPredefinedMaxUC);
    zkLogFile::write(L"double origMinUC: ", mOrigMinUC);
    zkLogFile::write(L"double origMaxUC: ", mOrigMaxUC);
}
