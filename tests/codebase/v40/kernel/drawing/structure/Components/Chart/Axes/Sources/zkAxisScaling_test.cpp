/*
 * Checks how zkAxisScaling turns a data range, a device range and an optional "Scaling" statement
 * into axis limits, major and minor values and a mapping factor. Most tests follow one path: fill
 * a Statement, hand it to assign(), set the data and device ranges, call setUp(), then read back
 * the values. A smaller group skips setUp() and calls a single step directly, such as
 * calculateScalingFactor() or findMajorDateTimeScale(), after setting just the fields that step
 * needs. setUp() returns true on failure, so success is written as ASSERT_FALSE, and failing cases
 * are told apart by the method name and number in the error text. Date tests build their values
 * through zkDateTime_OLD and compare them as calendar parts, not as raw doubles.
 */
#include "zkAxisScaling.h"

#include "zkAssign.h"
#include "zkConstants.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkError.h"
#include "zkFormatSettings.h"
#include "zkFunction.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using zkGRAPH::zkDataConstants;
// Default chart argument of Scaled::setUp() and the one DateAxis passes, for tests whose result
// should not hang on the chart type. Bar chart rounding is asked for separately with kBarChart2D.
constexpr short kAnyChart = 1;
constexpr short kBarChart2D = 10;

// Gives an empty string when there is no error, so the text can be streamed into a failure message
// or searched without checking for null first.
std::wstring errorText(const zkAxisScaling& s)
{
    return s.getError() ? s.getError()->getErrorMessage(0, L"05") : std::wstring();
}

// Maps "no error" to 0, so comparing with zkError::kScalingError fails as an ordinary expectation
// instead of dereferencing a null pointer.
short errorCode(const zkAxisScaling& s)
{
    return s.getError() ? s.getError()->getErrorCode() : 0;
}

// A scaling with the data range and device range the axis item would hand it.
struct Scaled {
    // Must stay declared before scaling: members are constructed in declaration order and
    // destroyed in reverse, and scaling is given the address of settings in its initializer.
    zkUserSettings settings;
    zkAxisScaling scaling{&settings};

    // The device range is fixed at 0 to 300, so expected positions are easy to derive: a third of
    // the way is 100, the middle 150. The type set here lasts only until a statement is assigned,
    // because assign() takes the type from the statement.
    Scaled(double lo, double hi, short type = zkAxisScaling::kLinear)
    {
        scaling.setType(type);
        scaling.setMinDataUC(lo);
        scaling.setMaxDataUC(hi);
        scaling.setMinDC(0.0f);
        scaling.setMaxDC(300.0f);
    }
    // Returns what zkAxisScaling::setUp() returns, which is true when an error was raised. The
    // data are declared as plain numbers; DateAxis does the same for dates.
    bool setUp(short chart = kAnyChart) { return scaling.setUp(chart, zkDataConstants::kNumber); }
};

// One "Scaling" statement as the interpreter hands it on: the axis index read and passed.
struct Statement {
    zkUserSettings settings;
    zkAssign a{&settings, zkFunction::kScaling};

    // Adds the axis index first, so it occupies the slot that passed() later skips. What follows
    // is positional: type, minimum, maximum, major count, minor count, then the arguments that
    // depend on the type.
    Statement() { a.addLong(1); }
    // The adders return the statement for chaining, and the order of the calls is the order of the
    // arguments. A skipped argument needs none() to hold its place; trailing ones can be left off.
    Statement& num(double v) { a.addDouble(v); return *this; }
    Statement& shortArg(short v) { a.addShort(v); return *this; }
    Statement& none() { a.addVoid(); return *this; }
    // Offset 1 makes reading start after the axis index. The pointer refers to a member, so the
    // Statement must outlive the assign() call that receives it.
    zkAssign* passed() { a.setArgumentOffset(1); return &a; }
};

// Looks a keyword up in two parallel tables, names and values, and returns the number a script's
// statement would carry for it. An unknown keyword gives 0.
short keywordValue(const wchar_t* keyword)
{
    for (int i = 0; i < 6; ++i)
        if (std::wstring(zkConstants::kScalingTypeNames[i]) == keyword)
            return static_cast<short>(std::stoi(zkConstants::kScalingTypeValues[i]));
    return 0;
}

// Checks that there is one more value than there are intervals and that neighbours lie one step
// apart. It returns void because ASSERT_EQ needs that, and a failed ASSERT_EQ leaves just this
// helper, not the calling test.
void expectEvenlyStepped(const zkAxisScaling& s)
{
    const auto& v = s.getMajorValueUC();
    ASSERT_EQ(static_cast<long>(v.size()), s.getNumOfMajorIntervals() + 1);
    // The first step serves as the reference and the tolerance is a fraction of it, so the same
    // check works for a step of 0.1 and for one near 1e300, where a fixed tolerance would mean
    // nothing.
    const double step = v[1] - v[0];
    for (size_t i = 1; i < v.size(); ++i)
        EXPECT_NEAR(v[i] - v[i - 1], step, std::abs(step) * 1e-9) << i;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Automatic limits and intervals

TEST(zkAxisScaling, AutomaticLinearLimitsAndIntervals)
{
    // Expected limits are multiples of the chosen step that enclose the data. For -13 to 42 the
    // step is 5, so the limits become -15 and 45 and 60 / 5 gives 12 intervals. For -250 to 1250
    // the step is 200, which gives -400 to 1400 and 9 intervals.
    struct Case {
        double lo, hi;
        double first, last;
        long intervals;
    } cases[] = {
        {0, 87, 0, 90, 9},
        {3.2, 97.5, 0, 100, 10},
        {-13, 42, -15, 45, 12},
        {-250, 1250, -400, 1400, 9},
        {0, 1, 0, 1, 10},
        {0, 5, 0, 5, 10},
        {-870, -3, -900, 0, 9},
        {5, 5, 4, 6, 10},     // one value: limits around it
        {0, 0, -1, 1, 10},
        {-2.5, -2.5, -3, -2, 10},
        {2.5, 2.5, 2, 3, 10},
    };
    for (const Case& c : cases) {
        Scaled s(c.lo, c.hi);
        // An assertion rather than an expectation, because the values read below mean nothing
        // after a failed setUp().
        ASSERT_FALSE(s.setUp()) << c.lo << ".." << c.hi << " " << errorText(s.scaling);
        EXPECT_EQ(s.scaling.getNumOfMajorIntervals(), c.intervals) << c.lo << ".." << c.hi;
        EXPECT_NEAR(s.scaling.getMinUC(), c.first, 1e-9) << c.lo << ".." << c.hi;
        EXPECT_NEAR(s.scaling.getMaxUC(), c.last, 1e-9) << c.lo << ".." << c.hi;
        expectEvenlyStepped(s.scaling);
    }
}

TEST(zkAxisScaling, HugeAndTinyRangesStayWithinTheIntervalLimit)
{
    // Covers both ends of the exponent range, ranges on both sides of zero, and a narrow range far
    // from zero, where 1e15 to 1e15 + 1000 leaves few digits for the step.
    const double ranges[][2] = {{1e300, 9e300}, {-9e300, 1e300}, {1e-6, 9e-6},
                                {-3e-8, 7e-8},   {1e15, 1e15 + 1000}, {-1e-300, 9e-300}};
    for (const auto& r : ranges) {
        Scaled s(r[0], r[1]);
        ASSERT_FALSE(s.setUp()) << r[0] << " " << errorText(s.scaling);
        EXPECT_GE(s.scaling.getNumOfMajorIntervals(), 1);
        EXPECT_LE(s.scaling.getNumOfMajorIntervals(), 12) << r[0];
        // The values are sums of the step and carry its rounding.
        const double slack = (r[1] - r[0]) * 1e-9;
        EXPECT_LE(s.scaling.getMinUC(), r[0] + slack);
        EXPECT_GE(s.scaling.getMaxUC(), r[1] - slack);
        // The factor is device length over data range, so for 1e300 to 9e300 it lies below 4e-299.
        // It must come out as a usable number even there.
        EXPECT_TRUE(std::isfinite(s.scaling.getFactor()));
        expectEvenlyStepped(s.scaling);
    }
}

TEST(zkAxisScaling, RangesBelowTheAbsoluteToleranceAreAnError)
{
    // Values are aligned and counted within 1e-10, so a range of 1e-11 has no interval.
    Scaled s(-3e-12, 7e-12);
    EXPECT_TRUE(s.setUp());
    // The return value says only that something failed; the code shows that it was raised as a
    // scaling error.
    EXPECT_EQ(errorCode(s.scaling), zkError::kScalingError);
}

TEST(zkAxisScaling, StepsLostInRoundingAreAnErrorNotAHang)
{
    // At 1e16 neighbouring doubles are 2 apart, so a step of 1 never advances.
    Scaled s(1e16, 1e16 + 10);
    EXPECT_TRUE(s.setUp());
    EXPECT_EQ(errorCode(s.scaling), zkError::kScalingError);
    // Error texts carry a location of the form class/method/number. Matching it proves that this
    // particular check stopped the run, since other failures share the same error code.
    EXPECT_NE(errorText(s.scaling).find(L"zkAxisScaling/calculateIntervalLength/2"),
              std::wstring::npos)
        << errorText(s.scaling);
}

TEST(zkAxisScaling, DataWithoutValidValuesDrawAroundZero)
{
    const double max = std::numeric_limits<double>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first pair is what a search for minimum and maximum leaves when it starts from the
    // extremes and meets no value. NaN needs its own case because every ordering comparison with
    // it is false, so a test for "minimum above maximum" alone would let it through. The pair 7
    // and 3 shows that an ordinary reversed range is treated alike. The limits match those for
    // data consisting of the single value 0.
    const double ranges[][2] = {{max, -max}, {nan, nan}, {7, 3}};
    for (const auto& r : ranges) {
        Scaled s(r[0], r[1]);
        ASSERT_FALSE(s.setUp()) << errorText(s.scaling);
        EXPECT_DOUBLE_EQ(s.scaling.getMinUC(), -1.0);
        EXPECT_DOUBLE_EQ(s.scaling.getMaxUC(), 1.0);
    }
}

TEST(zkAxisScaling, RequestedAndPredefinedIntervals)
{
    // The minUC and maxUC fields count only when their flag is set, and a requested count of 0
    // leaves the choice to the scaling. A requested count is a wish: for 0 to 87, five gives 5
    // steps of 20, while four gives 2 steps of 50. With a given minimum of 5 the steps start
    // there, so the values run 5, 15 and on to 95 rather than along multiples of 10.
    struct Case {
        const char* name;
        double lo, hi;
        bool hasMin, hasMax;
        double minUC, maxUC;
        long requested;
        double first, last;
        long intervals;
    } cases[] = {
        {"five requested", 0, 87, false, false, 0, 0, 5, 0, 100, 5},
        {"four requested, smaller step wins the tie", 0, 87, false, false, 0, 0, 4, 0, 100, 2},
        {"predefined minimum", 0, 83, true, false, 5, 0, 0, 5, 95, 9},
        {"limits 0 and 100", 0, 1, true, true, 0, 100, 0, 0, 100, 10},
        {"limits 0 and 7", 0, 1, true, true, 0, 7, 0, 0, 7, 10},
        {"limits 0 and 360", 0, 1, true, true, 0, 360, 0, 0, 360, 12},
        // The count whose step's mantissa has the shortest text of six significant digits:
        // the steps' rounding noise stays out of it (0.7 / 10 is 0.06999...), and so do
        // the seventh digits (1.00003 / 10) but not the sixth (1.0001 / 12).
        {"limits 0 and 0.7", 0, 1, true, true, 0, 0.7, 0, 0, 0.7, 10},
        {"limits 0 and 1.0001", 0, 1, true, true, 0, 1.0001, 0, 0, 1.0001, 10},
        {"limits 0 and 1.00003", 0, 1, true, true, 0, 1.00003, 0, 0, 1.00003, 12},
        {"limits with a count", 0, 1, true, true, -100, 100, 10, -100, 100, 10},
    };
    // With both limits given, the data range 0 to 1 has no influence. Where several counts give
    // equally short steps the larger count is expected: 360 gives 40 with 9 intervals and 30 with
    // 12, and 12 wins. Likewise 1.00003 gives 1.00003 and 8.33358 as mantissas for 10 and 12,
    // equally long, so 12 is expected.
    for (const Case& c : cases) {
        Scaled s(c.lo, c.hi);
        Statement st;
        st.shortArg(zkAxisScaling::kLinear);
        // An omitted limit still has to be passed as an empty argument, otherwise the maximum or
        // the count would slide into its position.
        c.hasMin ? st.num(c.minUC) : st.none();
        c.hasMax ? st.num(c.maxUC) : st.none();
        st.shortArg(static_cast<short>(c.requested));
        s.scaling.assign(st.passed());
        ASSERT_FALSE(s.setUp()) << c.name << " " << errorText(s.scaling);
        EXPECT_EQ(s.scaling.getNumOfMajorIntervals(), c.intervals) << c.name;
        EXPECT_NEAR(s.scaling.getMinUC(), c.first, 1e-9) << c.name;
        EXPECT_NEAR(s.scaling.getMaxUC(), c.last, 1e-9) << c.name;
    }
}

TEST(zkAxisScaling, IntegersOnlyAndOneInterval)
{
    Scaled ints(0, 5);
    // Without this flag the range 0 to 5 gets ten steps of 0.5, as in the automatic cases above.
    // With it the step may not fall below 1.
    ints.scaling.setUseIntegersOnly(true);
    ASSERT_FALSE(ints.setUp());
    EXPECT_DOUBLE_EQ(ints.scaling.getMajorValueUC(1), 1.0);

    Scaled one(-3, 7);
    // The limit is 1, yet two intervals are expected: limits are multiples of the step, and data
    // from -3 to 7 straddle zero, so a step of 10 needs one interval on each side.
    one.scaling.setMaxNumOfMajorIntervals(1);
    ASSERT_FALSE(one.setUp());
    EXPECT_EQ(one.scaling.getMajorValueUC(), (std::vector<double>{-10, 0, 10}));

    // No room for an interval is taken as room for one.
    Scaled none(0, 87);
    none.scaling.setMaxNumOfMajorIntervals(0);
    ASSERT_FALSE(none.setUp()) << errorText(none.scaling);
    EXPECT_EQ(none.scaling.getNumOfMajorIntervals(), 1);
}

TEST(zkAxisScaling, MinorValuesBetweenMajors)
{
    // Two major intervals over 0 to 20 give a major step of 10, and five minor intervals in each
    // give a minor step of 2. The values 0, 10 and 20 are missing from the minor list because
    // majors already stand there.
    Scaled s(0, 20);
    Statement st;
    st.shortArg(zkAxisScaling::kLinear).num(0).num(20).shortArg(2).shortArg(5);
    s.scaling.assign(st.passed());
    ASSERT_FALSE(s.setUp());
    EXPECT_EQ(s.scaling.getMinorValueUC(), (std::vector<double>{2, 4, 6, 8, 12, 14, 16, 18}));
}

TEST(zkAxisScaling, SetUpStartsAgainFromTheStatement)
{
    Scaled s(5, 5);
    ASSERT_FALSE(s.setUp());
    // The limits 4 and 6 invented for the single value 5 are stored as if they had been
    // predefined. That is why the next run has to drop them, or data up to 87 would be held
    // against a maximum of 6.
    EXPECT_TRUE(s.scaling.getHasPredefinedMinUC());
    // New data and a new run: the default limits of the first run do not carry over.
    s.scaling.setMinDataUC(0);
    s.scaling.setMaxDataUC(87);
    ASSERT_FALSE(s.setUp());
    EXPECT_DOUBLE_EQ(s.scaling.getMaxUC(), 90.0);
    EXPECT_FALSE(s.scaling.getHasPredefinedMinUC());
}

// Fractions are cut toward zero for this chart type: -2.7 becomes -2, not -3, and 9.9 becomes 9,
// not 10. The data from 0 to 1 still lie within the shortened limits.
TEST(zkAxisScaling, BarChartLimitsAreWholeNumbers)
{
    Scaled s(0, 1);
    Statement st;
    st.shortArg(zkAxisScaling::kLinear).num(-2.7).num(9.9);
    s.scaling.assign(st.passed());
    ASSERT_FALSE(s.setUp(kBarChart2D));
    EXPECT_DOUBLE_EQ(s.scaling.getMinUC(), -2.0);
    EXPECT_DOUBLE_EQ(s.scaling.getMaxUC(), 9.0);
}

TEST(zkAxisScaling, LimitChecksReportTheirLocation)
{
    // Each case should fail at exactly one check, named by its location. The zero for a logarithm
    // is reported differently when it comes from the data and when it comes from a given minimum,
    // and negative data for a power scaling are found in the power set-up, not in the general
    // limit check.
    struct Case {
        const char* name;
        short type;
        double lo, hi;
        bool hasMin, hasMax;
        double minUC, maxUC;
        const wchar_t* location;
    } cases[] = {
        {"reversed limits", zkAxisScaling::kLinear, 0, 1, true, true, 10, 5,
         L"/verifyScalingLimits/1"},
        {"minimum above data", zkAxisScaling::kLinear, 0, 1, true, false, 3, 0,
         L"/verifyScalingLimits/2"},
        {"maximum below data", zkAxisScaling::kLinear, 0, 1, false, true, 0, -3,
         L"/verifyScalingLimits/3"},
        {"log of zero data", zkAxisScaling::kLogarithmic, 0, 10, false, false, 0, 0,
         L"/verifyScalingLimits/6"},
        {"log of a zero minimum", zkAxisScaling::kLogarithmic, 1, 10, true, false, 0, 0,
         L"/verifyScalingLimits/5"},
        {"probability above 100", zkAxisScaling::kProbability, 1, 100, false, false, 0, 0,
         L"/verifyScalingLimits/17"},
        {"power with negative data", zkAxisScaling::kPower, -9, 4, false, false, 0, 0,
         L"/setUpPowerScaling/3"},
    };
    for (const Case& c : cases) {
        Scaled s(c.lo, c.hi, c.type);
        Statement st;
        // The statement's number for a power scaling is 4, which is not interchangeable with the
        // kind constant, so it is translated here. The other types in the table are passed by
        // their constants.
        st.shortArg(c.type == zkAxisScaling::kPower ? 4 : c.type);
        c.hasMin ? st.num(c.minUC) : st.none();
        c.hasMax ? st.num(c.maxUC) : st.none();
        s.scaling.assign(st.passed());
        EXPECT_TRUE(s.setUp()) << c.name;
        EXPECT_EQ(errorCode(s.scaling), zkError::kScalingError) << c.name;
        EXPECT_NE(errorText(s.scaling).find(std::wstring(L"zkAxisScaling") + c.location),
                  std::wstring::npos)
            << c.name << ": " << errorText(s.scaling);
    }
}

TEST(zkAxisScaling, DateKeywordOnANumberAxisIsAnError)
{
    Scaled s(0, 87);
    Statement st;
    // A negative value in the major count position is a calendar unit keyword, not a count; -1 is
    // "year".
    st.shortArg(zkAxisScaling::kLinear).none().none().shortArg(-1);
    s.scaling.assign(st.passed());
    // Reading a keyword raises the interval limit to 1000, since the unit then fixes the step. The
    // mismatch with numeric data surfaces only in setUp(), where the data type is known.
    EXPECT_EQ(s.scaling.getMaxNumOfMajorIntervals(), 1000);
    EXPECT_TRUE(s.setUp());
    EXPECT_NE(errorText(s.scaling).find(L"zkAxisScaling/calculateIntervalLength/1"),
              std::wstring::npos);
}

// ---------------------------------------------------------------------------------------
// Kinds

TEST(zkAxisScaling, LogarithmicScaling)
{
    // The majors here are evenly stepped numbers on a logarithmic axis: 100 and 900 are the second
    // and the tenth value, eight steps of 100 apart. The first cannot be the 0 that would continue
    // the row downward, as 0 has no logarithm, so a positive value takes its place.
    Scaled s(3, 870, zkAxisScaling::kLogarithmic);
    ASSERT_FALSE(s.setUp()) << errorText(s.scaling);
    const auto& v = s.scaling.getMajorValueUC();
    ASSERT_EQ(v.size(), 10u);
    EXPECT_DOUBLE_EQ(v[0], 2.0);
    EXPECT_DOUBLE_EQ(v[1], 100.0);
    EXPECT_DOUBLE_EQ(v[9], 900.0);

    Scaled eq(3, 870, zkAxisScaling::kLogarithmic);
    // Switches to one value per power of the base. Data from 3 to 870 are enclosed by 10^0 and
    // 10^3, hence the four values 1, 10, 100 and 1000.
    eq.scaling.setUseEquidistantLogScaling(true);
    ASSERT_FALSE(eq.setUp());
    ASSERT_EQ(eq.scaling.getNumOfMajorValues(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(eq.scaling.getMajorValueUC(i), std::pow(10.0, i), 1e-9);
    // One interval per power of ten: 10 lands a third of the way along.
    EXPECT_NEAR(eq.scaling.mapValue(10.0), 100.0f, 1e-3);
}

// One interval per power of the base, as many as a script may ask of any scaling (1000) and
// no more: a base near 1 over a wide range would make millions of them.
TEST(zkAxisScaling, EquidistantLogarithmicScalingTakesAtMostAThousandIntervals)
{
    // Interval counts are the logarithm of the range in the given base, rounded up. Base 2 up to
    // 9e99 needs 332.04 and so 333, and base 1.0001 up to 1.1 needs 953.2 and so 954. The pair
    // 2^1000 and 2^1001 sits on either side of the limit of 1000, and base 1.001 from 0.5 to 1.5
    // needs about 1100 and is refused.
    struct Case {
        double base, lo, hi;
        bool fixed;     // lo and hi given as the scaling's limits, not as the data's
        long minors;
        long intervals; // 0: refused
    };
    const Case cases[] = {
        {10, 1, 9e99, false, 9, 100},
        {2, 1, 9e99, false, 0, 333},
        {2, 1, std::ldexp(1.0, 1000), true, 1000, 1000},
        {2, 1, std::ldexp(1.0, 1001), true, 0, 0},
        {1.0001, 1, 1.1, false, 0, 954},
        {1.0001, 1, 1.2, false, 0, 0},
        {1.001, 0.5, 1.5, false, 0, 0},
        {1.001, 1, 9e99, false, 0, 0},
        {1.0001, 1, 9e99, false, 9, 0},
        {1.0001, 1e-5, 9e99, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " over " << c.lo << " to " << c.hi);
        // Scaling(y;log;lo;hi;;minors;base;on), the limits given or left to the data.
        Scaled s(c.fixed ? 2.0 : c.lo, c.fixed ? 3.0 : c.hi, zkAxisScaling::kLogarithmic);
        Statement st;
        st.shortArg(zkAxisScaling::kLogarithmic);
        c.fixed ? st.num(c.lo).num(c.hi) : st.none().none();
        // These are, in order, an automatic major count, the minor count, the base and the switch
        // for equidistant values.
        st.shortArg(0).shortArg(static_cast<short>(c.minors)).num(c.base).shortArg(1);
        s.scaling.assign(st.passed());
        const bool failed = s.setUp();
        if (c.intervals == 0) {
            EXPECT_TRUE(failed);
            EXPECT_EQ(errorCode(s.scaling), zkError::kScalingError);
            EXPECT_NE(errorText(s.scaling).find(L"setUpLogarithmicScaling/5"), std::wstring::npos)
                << errorText(s.scaling);
            // A refused scaling must not have built its values first: base 1.0001 up to 9e99 would
            // ask for over two million of them.
            EXPECT_LE(s.scaling.getNumOfMajorValues(), 1001);
            continue;
        }
        ASSERT_FALSE(failed) << errorText(s.scaling);
        EXPECT_EQ(s.scaling.getNumOfMajorIntervals(), c.intervals);
        EXPECT_EQ(s.scaling.getNumOfMajorValues(), c.intervals + 1);
        // A minor count of m puts m - 1 values inside each major interval, so 9 minors over 100
        // intervals give 800 values. A count of 0 or 1 divides nothing and gives none.
        EXPECT_EQ(s.scaling.getNumOfMinorValues(), c.minors < 2 ? 0 : (c.minors - 1) * c.intervals);
        // Neighbouring values differ by a factor, not by a fixed distance, so the ratio is
        // compared with the base.
        EXPECT_NEAR(s.scaling.getMajorValueUC(1) / s.scaling.getMajorValueUC(0), c.base, c.base * 1e-9);
    }
}

TEST(zkAxisScaling, PowerAndProbabilityScalings)
{
    // No statement is assigned, so the default power of 2 applies and the majors are the squares
    // of whole numbers. Data from 3 to 90 are enclosed by 1 and 100.
    Scaled p(3, 90, zkAxisScaling::kPower);
    ASSERT_FALSE(p.setUp()) << errorText(p.scaling);
    std::vector<double> squares;
    for (int i = 1; i <= 10; ++i)
        squares.push_back(i * i);
    EXPECT_EQ(p.scaling.getMajorValueUC(), squares);
    // Placed by the square: 25 lies (625 - 1) / (10000 - 1) of the way from 1 to 100.
    EXPECT_NEAR(p.scaling.mapValue(25.0), 300.0 * 624 / 9999, 1e-3);

    // Probability values come from fixed lists instead of a computed step. The list expected here
    // has 13 values and so 12 intervals: a limit of 12 just admits it, and one more interval does
    // not yet bring in a longer list.
    for (long limit : {12L, 13L}) {
        Scaled q(1, 99, zkAxisScaling::kProbability);
        q.scaling.setMaxNumOfMajorIntervals(limit);
        ASSERT_FALSE(q.setUp());
        EXPECT_EQ(q.scaling.getMajorValueUC(),
                  (std::vector<double>{0.1, 1, 5, 10, 20, 30, 50, 70, 80, 90, 95, 99, 99.9}));
    }
    // A long axis asks for more intervals than any list has.
    Scaled longAxis(1, 99, zkAxisScaling::kProbability);
    longAxis.scaling.setMaxNumOfMajorIntervals(40);
    ASSERT_FALSE(longAxis.setUp());
    EXPECT_EQ(longAxis.scaling.getNumOfMajorValues(), 17);

    Scaled q(1, 99, zkAxisScaling::kProbability);
    ASSERT_FALSE(q.setUp());
    // Symmetric percentages lie symmetric about the middle, the ends at the ends.
    EXPECT_NEAR(q.scaling.mapValue(50.0), 150.0f, 1e-3);
    EXPECT_NEAR(q.scaling.mapValue(10.0) + q.scaling.mapValue(90.0), 300.0f, 1e-3);
    EXPECT_NEAR(q.scaling.mapValue(0.1), 0.0f, 1e-3);
    EXPECT_NEAR(q.scaling.mapValue(99.9), 300.0f, 1e-3);
    // Guards the order of values near the lower end, which the symmetry checks above would not
    // notice.
    EXPECT_LT(q.scaling.mapValue(1.0), q.scaling.mapValue(5.0));
}

TEST(zkAxisScaling, PercentScalingMapsRawValuesThroughTheirPercentage)
{
    // When the data include zero, a value is divided by the largest magnitude: with -200 to 100,
    // 100 becomes 50 and -200 becomes -100. Without zero in the data, it is placed between the
    // ends: with 20 to 70, 20 becomes 0 and 70 becomes 100. For negative data, 0 percent lies at
    // the end closer to zero, so -30 of -80 to -30 becomes 0.
    struct Case {
        double lo, hi, x;
        float percent;
    } cases[] = {
        {-50, 100, 30, 30}, {-200, 100, -200, -100}, {-200, 100, 100, 50},
        {20, 70, 20, 0},    {20, 70, 70, 100},       {-80, -30, -30, 0},
    };
    for (const Case& c : cases) {
        Scaled s(c.lo, c.hi, zkAxisScaling::kPercent);
        EXPECT_FLOAT_EQ(s.scaling.mapValueToPercent(c.x), c.percent) << c.lo << " " << c.x;
    }

    Scaled s(20, 70, zkAxisScaling::kPercent);
    ASSERT_FALSE(s.setUp());
    EXPECT_DOUBLE_EQ(s.scaling.getMinUC(), 0.0);
    EXPECT_DOUBLE_EQ(s.scaling.getMaxUC(), 100.0);
    // The list form takes percentages, the single form raw values.
    std::vector<float> out;
    // The raw value 45 lies (45 - 20) / (70 - 20) of the way along the data, which is 50 percent,
    // so both forms must land in the middle of the 300 units.
    s.scaling.mapValues({50.0}, out);
    EXPECT_FLOAT_EQ(out[0], s.scaling.mapValue(45.0));
    EXPECT_FLOAT_EQ(out[0], 150.0f);
}

TEST(zkAxisScaling, ExponentialScaling)
{
    Scaled s(0, 1);
    s.scaling.setType(zkAxisScaling::kExponential);
    Statement st;
    st.shortArg(zkAxisScaling::kLinear).num(0).num(2);
    s.scaling.assign(st.passed());
    // Has to be repeated after assign(), which has just replaced the type with the linear one from
    // the statement. The statement is there only to fix the limits at 0 and 2.
    s.scaling.setType(zkAxisScaling::kExponential);
    ASSERT_FALSE(s.setUp());
    // 10^0 to 10^2 over 300: 10^1 sits at (10 - 1) / 99 of the length.
    EXPECT_NEAR(s.scaling.mapValue(1.0), 300.0f * 9 / 99, 1e-3);

    // Data to 400 would need 10^400.
    Scaled huge(0, 400, zkAxisScaling::kExponential);
    EXPECT_TRUE(huge.setUp());
    EXPECT_NE(errorText(huge.scaling).find(L"zkAxisScaling/calculateScalingFactor/1"),
              std::wstring::npos);
}

// ---------------------------------------------------------------------------------------
// Mapping

TEST(zkAxisScaling, LinearMappingAndReversal)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    s.setMinUC(0);
    s.setMaxUC(100);
    s.setMinDC(0);
    s.setMaxDC(200);
    // Without setUp() the factor must be calculated by hand once both ranges are set; here it is
    // 200 / 100 = 2.
    s.calculateScalingFactor();
    EXPECT_DOUBLE_EQ(s.getFactor(), 2.0);
    EXPECT_FLOAT_EQ(s.mapValue(25), 50.0f);
    // The swap acts on the mapping at once, with no new call to calculateScalingFactor(): 25 moves
    // from 50 to 200 - 50 = 150.
    s.swapScalingDirection();
    EXPECT_FLOAT_EQ(s.mapValue(25), 150.0f);
    EXPECT_FLOAT_EQ(s.mapValue(0), 200.0f);

    // The list form sizes the output itself.
    std::vector<float> out;
    s.mapValues({0, 50, 100}, out);
    EXPECT_EQ(out, (std::vector<float>{200, 100, 0}));
}

TEST(zkAxisScaling, LogarithmicMapping)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    s.setType(zkAxisScaling::kLogarithmic);
    s.setMinUC(1);
    s.setMaxUC(1000);
    s.setMinDC(0);
    s.setMaxDC(300);
    s.calculateScalingFactor();
    // The factor is per power of ten: 300 device units over the three decades from 1 to 1000.
    EXPECT_NEAR(s.getFactor(), 100.0, 1e-9);
    EXPECT_NEAR(s.mapValue(10), 100.0f, 1e-3);
    EXPECT_NEAR(s.mapValue(1000), 300.0f, 1e-3);
    // Moves the device range away from 0 so that the result for values without a logarithm can be
    // told apart from the start of the axis. They give 0, not 50. The length stays 300, so the
    // factor still fits.
    s.setMinDC(50);
    s.setMaxDC(350);
    for (double x : {0.0, -5.0})
        EXPECT_EQ(s.mapValue(x), 0.0f) << x;
    std::vector<float> out;
    s.mapValues({-1.0, 100.0}, out);
    EXPECT_EQ(out[0], 0.0f);
}

TEST(zkAxisScaling, DateValuesMapByTheirDecimalDay)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    Statement st;
    st.shortArg(zkAxisScaling::kLinear);
    // Assigning a plain linear statement leaves this a number axis despite limits that look like
    // day numbers.
    s.assign(st.passed());
    s.setMinUC(2460000);
    s.setMaxUC(2460010);
    s.setMinDC(0);
    s.setMaxDC(100);
    s.calculateScalingFactor();
    // A number axis takes the value as it is.
    const double noonInternal = 2460001 + 0.432; // 12:00 as milliseconds times 1e-8
    // The factor is 100 / 10 = 10 and the value lies 1.432 above the minimum, hence 14.32.
    // Converted to a decimal day first, it would lie 1.5 above and land at 15.
    EXPECT_NEAR(s.mapValue(noonInternal), 14.32f, 1e-3);
    EXPECT_NEAR(zkDateTime_OLD::toDecimal(noonInternal), 2460001.5, 1e-9);
}

// The range test allows 1e-10 beyond either limit, so 5e-11 outside passes and 2e-10 does not.
// Value access by index gives 0 for -1 and for one past the last value instead of reading outside
// the list.
TEST(zkAxisScaling, RangeTestAndValueAccess)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    s.setMinUC(0);
    s.setMaxUC(10);
    EXPECT_TRUE(s.isWithinRange(10 + 5e-11));
    EXPECT_FALSE(s.isWithinRange(10 + 2e-10));
    EXPECT_TRUE(s.isWithinRange(-5e-11));
    EXPECT_EQ(s.getMajorValueUC(-1), 0.0);
    EXPECT_EQ(s.getMajorValueUC(s.getNumOfMajorValues()), 0.0);
}

// The first calculation gives 200 / 100 = 2, with the lower device limit left at its default.
// Shrinking the range to nothing must raise an error instead of dividing by zero, and the factor
// of the last valid range stays in place.
TEST(zkAxisScaling, EmptyRangeLeavesTheFactor)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    s.setMinUC(0);
    s.setMaxUC(100);
    s.setMaxDC(200);
    s.calculateScalingFactor();
    s.setMaxUC(0);
    s.calculateScalingFactor();
    EXPECT_EQ(errorCode(s), zkError::kScalingError);
    EXPECT_DOUBLE_EQ(s.getFactor(), 2.0);
}

// ---------------------------------------------------------------------------------------
// Statements

TEST(zkAxisScaling, TypeKeywordsSelectTheKindsTheyName)
{
    struct Case {
        const wchar_t* keyword;
        short kind;
    } cases[] = {
        {L"linear", zkAxisScaling::kLinear},  {L"percent", zkAxisScaling::kPercent},
        {L"log", zkAxisScaling::kLogarithmic}, {L"power", zkAxisScaling::kPower},
        {L"prob", zkAxisScaling::kProbability},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisScaling s(&settings);
        Statement st;
        // The number comes from the keyword tables, not from the kind constants, so the test
        // covers the whole translation from script keyword to kind.
        st.shortArg(keywordValue(c.keyword));
        s.assign(st.passed());
        EXPECT_EQ(s.getType(), c.kind) << c.keyword;
    }
}

TEST(zkAxisScaling, BaseAndPowerByKind)
{
    // Argument positions count from the type as 1. For logarithmic and power scalings position 6
    // holds the base or the power and position 7 the equidistant switch, while a linear scaling
    // has the switch at 6. Whatever a type does not read keeps its default, base 10 or power 2.
    struct Case {
        const char* name;
        short typeValue;
        bool equidistantAt7;
        double base, power;
        bool equidistant;
    } cases[] = {
        {"log base 2", 3, true, 2, 2, true},
        {"power 3", 4, true, 10, 3, true},
        {"linear reads the flag at 6", 1, false, 10, 2, true},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisScaling s(&settings);
        Statement st;
        st.shortArg(c.typeValue).none().none().none().none();
        if (c.equidistantAt7)
            st.num(c.typeValue == 3 ? 2.0 : 3.0).shortArg(1);
        else
            st.shortArg(1);
        s.assign(st.passed());
        EXPECT_DOUBLE_EQ(s.getBase(), c.base) << c.name;
        EXPECT_DOUBLE_EQ(s.getPower(), c.power) << c.name;
        EXPECT_EQ(s.getUseEquidistantLogScaling(), c.equidistant) << c.name;
    }
}

TEST(zkAxisScaling, LimitWithATimeMarksTimeComponents)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    Statement st;
    st.shortArg(1).num(2460000.3);
    // Attaches the text of the limit to argument 2, the minimum. The time written in that text is
    // what marks the axis as having time components. The maximum is never passed, so it must not
    // count as predefined.
    st.a.addAuxData(2, L"01.01.2023 08:00");
    s.assign(st.passed());
    EXPECT_TRUE(s.getHasTimeComponents());
    EXPECT_TRUE(s.getHasPredefinedMinUC());
    EXPECT_FALSE(s.getHasPredefinedMaxUC());
}

TEST(zkAxisScaling, OptionsAndCopies)
{
    zkUserSettings settings;
    zkAssign options(&settings, zkFunction::kScalingOptions);
    // The options follow the axis index as reversal, whole numbers only and suppressed zero label.
    // The empty second argument leaves its option off.
    options.addLong(1);
    options.addShort(1);
    options.addVoid();
    options.addShort(1);
    options.setArgumentOffset(1);

    Scaled s(0, 87);
    s.scaling.assignOptions(&options);
    EXPECT_TRUE(s.scaling.getDoReverseScaling());
    EXPECT_FALSE(s.scaling.getUseIntegersOnly());
    EXPECT_TRUE(s.scaling.getDoSuppressZeroLabel());
    ASSERT_FALSE(s.setUp());

    // The copy must map values right away without its own setUp(), so it has to take over the
    // factor and the ranges along with the majors.
    zkAxisScaling copy(&s.scaling);
    EXPECT_EQ(copy.getMajorValueUC(), s.scaling.getMajorValueUC());
    EXPECT_FLOAT_EQ(copy.mapValue(30), s.scaling.mapValue(30));
    // Passing null puts the object back to its initial state: both the computed values and the
    // options are gone.
    copy.set(nullptr);
    EXPECT_FALSE(copy.hasMajorScaling());
    EXPECT_FALSE(copy.getDoReverseScaling());
}

TEST(zkAxisScaling, ClipKeepsValuesInside)
{
    Scaled s(0, 87);
    Statement st;
    // The major count stays automatic, giving steps of 10 up to 90, and two minor intervals put
    // one value in the middle of each. Clipping to 20 to 60 then leaves 4 major intervals with the
    // minors 25, 35, 45 and 55.
    st.shortArg(1).none().none().shortArg(0).shortArg(2);
    s.scaling.assign(st.passed());
    ASSERT_FALSE(s.setUp());
    s.scaling.clipScaling(20, 60);
    EXPECT_EQ(s.scaling.getMajorValueUC(), (std::vector<double>{20, 30, 40, 50, 60}));
    EXPECT_EQ(s.scaling.getNumOfMajorIntervals(), 4);
    EXPECT_EQ(s.scaling.getNumOfMinorValues(), 4);
}

// ---------------------------------------------------------------------------------------
// Date and time units

namespace {

// Goes through the internal form of zkDateTime_OLD, whose fraction counts milliseconds, and
// converts to decimal days, where noon is 0.5. Limits and data of the scaling are given in decimal
// days.
double decimalDay(short y, short mo, short d, short h = 0, short mi = 0, short s = 0)
{
    zkDateTime_OLD value(y, mo, d, h, mi, s);
    return zkDateTime_OLD::toDecimal(value.getValue());
}

// Year, month, day, hour, minute and second of a decimal day value.
std::vector<short> partsOf(double decimal)
{
    zkDateTime_OLD value(zkDateTime_OLD::fromDecimal(decimal));
    std::vector<short> c;
    value.getComponents(c);
    // Brings the list to exactly six entries, so it can be compared with the six-part lists in the
    // tests however many parts getComponents() delivers.
    c.resize(6);
    return c;
}

} // namespace

TEST(zkAxisScaling, MajorUnitFromTheSpanOfTheData)
{
    // Three hours hold 12 quarter hours, which fits a limit of 12 but not one of 11, so the unit
    // then moves up to the hour. Two years would need 24 months and become years instead. Without
    // time components the unit does not go below a day, however short the span.
    struct Case {
        const char* name;
        double span; // in days
        bool withTimes;
        long wanted;
        short unit;
    } cases[] = {
        {"two years", 730, false, 12, zkAxisScaling::kYear},
        {"forty days", 40, false, 12, zkAxisScaling::kMonth},
        {"twelve days", 12, false, 12, zkAxisScaling::kDay},
        {"three hours, 12 intervals", 0.125, true, 12, zkAxisScaling::kMinute15},
        {"three hours, 11 intervals", 0.125, true, 11, zkAxisScaling::kHour},
        {"three hours without times", 0.125, false, 12, zkAxisScaling::kDay},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisScaling s(&settings);
        const double start = decimalDay(2009, 1, 1);
        s.setMinDataUC(start);
        s.setMaxDataUC(start + c.span);
        s.setMaxNumOfMajorIntervals(c.wanted);
        s.setHasTimeComponents(c.withTimes);
        s.findMajorDateTimeScale();
        EXPECT_EQ(s.getMajorScalingBase(), c.unit) << c.name;
    }
}

TEST(zkAxisScaling, MinorKeywordWithAnAutomaticMajor)
{
    zkUserSettings settings;
    zkAxisScaling day(&settings);
    day.setMinDataUC(decimalDay(2009, 1, 1));
    day.setMaxDataUC(decimalDay(2009, 1, 5));
    // Only the minor unit is given, so the major unit has to be coarser: four days with "day" as
    // minor get weeks, not days.
    day.setNumOfMinorIntervals(-5); // "day"
    day.findMajorDateTimeScale();
    EXPECT_EQ(day.getMajorScalingBase(), zkAxisScaling::kWeek);

    zkAxisScaling year(&settings);
    year.setMinDataUC(decimalDay(2009, 1, 1));
    year.setMaxDataUC(decimalDay(2012, 1, 1));
    // Nothing coarser than a year is expected, so the major unit is the year itself and the minor
    // division falls back to one even interval in each.
    year.setNumOfMinorIntervals(-1); // "year"
    year.findMajorDateTimeScale();
    EXPECT_EQ(year.getMajorScalingBase(), zkAxisScaling::kYear);
    EXPECT_EQ(year.getMinorScalingBase(), zkAxisScaling::kDateTimeDecimal);
    EXPECT_EQ(year.getNumOfMajorIntervals(), 1);
    EXPECT_EQ(year.getNumOfMinorIntervals(), 1);

    zkAxisScaling keyword(&settings);
    // A given major keyword decides the unit alone, which is why no data range is set here.
    keyword.setNumOfMajorIntervals(-3); // "month"
    keyword.findMajorDateTimeScale();
    EXPECT_EQ(keyword.getMajorScalingBase(), zkAxisScaling::kMonth);
}

TEST(zkAxisScaling, AcceptedUnitPairs)
{
    struct Case {
        const char* name;
        // Holds either unit constants or plain counts. A count of n is passed as n - 1, which is
        // why three majors are written 3 - 1 in the table.
        long major, minor;
        // True marks an axis that has times but no dates, as the date flag is never set here. Day
        // with hours is then refused, while hour with hours, refused otherwise, is accepted.
        bool timesOnly;
        bool accepted;
    } cases[] = {
        {"day with seconds", zkAxisScaling::kDay, zkAxisScaling::kSecond, false, false},
        {"day with minutes", zkAxisScaling::kDay, zkAxisScaling::kMinute, false, true},
        {"hour with seconds", zkAxisScaling::kHour, zkAxisScaling::kSecond, false, true},
        {"hour with hours", zkAxisScaling::kHour, zkAxisScaling::kHour, false, false},
        {"year with months", zkAxisScaling::kYear, zkAxisScaling::kMonth, false, true},
        {"year with hours", zkAxisScaling::kYear, zkAxisScaling::kHour, false, false},
        {"month with hours", zkAxisScaling::kMonth, zkAxisScaling::kHour, false, true},
        {"second with anything", zkAxisScaling::kSecond, zkAxisScaling::kSecond, false, false},
        {"three majors with months", 3 - 1, zkAxisScaling::kMonth, false, false},
        {"one major with months", 1 - 1, zkAxisScaling::kMonth, false, true},
        {"a minor count", zkAxisScaling::kYear, 5 - 1, false, true},
        {"times only, day", zkAxisScaling::kDay, zkAxisScaling::kHour, true, false},
        {"times only, hour", zkAxisScaling::kHour, zkAxisScaling::kHour, true, true},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        zkAxisScaling s(&settings);
        s.setHasTimeComponents(c.timesOnly);
        s.verifyDateTimeScales(c.major, c.minor);
        EXPECT_EQ(!s.isError(), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_NE(errorText(s).find(L"zkAxisScaling/verifyDateTimeScales/3"),
                      std::wstring::npos)
                << c.name;
        }
    }
}

TEST(zkAxisScaling, StatementWithTimedLimitsAcceptsADatePair)
{
    // Scaling(x;linear;<date 08:00>;<date 18:00>;day;hour): the times in the limits must
    // not make the axis count as one without dates before its data are known.
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    Statement st;
    st.shortArg(1).num(decimalDay(2009, 3, 15, 8)).num(decimalDay(2009, 3, 15, 18));
    // The pair is day (-5) with hour (-6), which would be refused for times without dates but is
    // valid for dates.
    st.shortArg(-5).shortArg(-6);
    st.a.addAuxData(2, L"15.03.2009 08:00");
    s.assign(st.passed());
    EXPECT_FALSE(s.isError()) << errorText(s);
    EXPECT_TRUE(s.getHasTimeComponents());
    EXPECT_EQ(s.getMaxNumOfMajorIntervals(), 1000);

    zkAxisScaling rejected(&settings);
    Statement bad;
    bad.shortArg(1).none().none().shortArg(-5).shortArg(-18); // day with seconds
    rejected.assign(bad.passed());
    // Day with seconds is refused already in assign(), before any data range is set, since no kind
    // of data would make that pair valid. Pairs that depend on the data are checked again in
    // setUp().
    EXPECT_EQ(errorCode(rejected), zkError::kScalingError);
}

TEST(zkAxisScaling, LimitsAroundASingleDateTime)
{
    // A line chart gets an interval on each side of a value lying on a unit boundary, so noon
    // gives 11:00 to 13:00. A bar chart starts at the value and gives 12:00 to 13:00. Off the
    // boundary, the enclosing unit is taken: 12:25 gives 12:00 to 13:00. March 15, 2009 is a
    // Sunday, so a week starting on Monday reaches back to March 9, and the upper limit of a week
    // is its last day, six days after the first.
    struct Case {
        const char* name;
        double value;
        long majorKeyword;
        bool bar;
        std::vector<short> lower, upper;
        bool times;
        short weekStart = 1; // 1 Sunday to 7 Saturday, as week numbers in labels count it
    } cases[] = {
        {"noon, line chart", decimalDay(2009, 3, 15, 12), 0, false, {2009, 3, 15, 11, 0, 0},
         {2009, 3, 15, 13, 0, 0}, true},
        {"noon, bar chart", decimalDay(2009, 3, 15, 12), 0, true, {2009, 3, 15, 12, 0, 0},
         {2009, 3, 15, 13, 0, 0}, true},
        {"minutes", decimalDay(2009, 3, 15, 12, 25), 0, false, {2009, 3, 15, 12, 0, 0},
         {2009, 3, 15, 13, 0, 0}, true},
        {"a date, line chart", decimalDay(2009, 3, 15), 0, false, {2009, 3, 14, 0, 0, 0},
         {2009, 3, 16, 0, 0, 0}, false},
        {"month", decimalDay(2009, 3, 15), -3, false, {2009, 3, 1, 0, 0, 0},
         {2009, 3, 31, 0, 0, 0}, false},
        {"quarter, line chart", decimalDay(2009, 3, 15), -2, false, {2009, 1, 1, 0, 0, 0},
         {2009, 4, 1, 0, 0, 0}, false},
        {"year, bar chart", decimalDay(2009, 3, 15), -1, true, {2009, 1, 1, 0, 0, 0},
         {2009, 12, 31, 0, 0, 0}, false},
        {"week from Sunday, the default", decimalDay(2009, 3, 15), -4, false,
         {2009, 3, 15, 0, 0, 0}, {2009, 3, 21, 0, 0, 0}, false},
        {"week from Sunday, midweek", decimalDay(2009, 3, 18, 9), -4, false,
         {2009, 3, 15, 0, 0, 0}, {2009, 3, 21, 0, 0, 0}, false},
        {"week from Monday", decimalDay(2009, 3, 15), -4, false, {2009, 3, 9, 0, 0, 0},
         {2009, 3, 15, 0, 0, 0}, false, 2},
        {"week from Monday, midweek", decimalDay(2009, 3, 18, 9), -4, false,
         {2009, 3, 16, 0, 0, 0}, {2009, 3, 22, 0, 0, 0}, false, 2},
        {"week from Saturday", decimalDay(2009, 3, 18, 9), -4, false, {2009, 3, 14, 0, 0, 0},
         {2009, 3, 20, 0, 0, 0}, false, 7},
        {"minute15", decimalDay(2009, 3, 15, 12, 20), -9, false, {2009, 3, 15, 12, 15, 0},
         {2009, 3, 15, 12, 30, 0}, true},
        {"hour on the hour", decimalDay(2009, 3, 15, 12), -6, false, {2009, 3, 15, 11, 0, 0},
         {2009, 3, 15, 13, 0, 0}, true},
    };
    for (const Case& c : cases) {
        zkUserSettings settings;
        // Week limits depend on this setting, so it is put in place before the limits are
        // searched.
        settings.getFormatSettings()->setWeekStartIndex(c.weekStart);
        zkAxisScaling s(&settings);
        s.setMinDataUC(c.value);
        s.setMaxDataUC(c.value);
        s.setNumOfMajorIntervals(c.majorKeyword);
        s.setIsBarOrAreaDateTimeChart(c.bar);
        s.findDefaultDateTimeScalingLimits();
        EXPECT_EQ(partsOf(s.getMinUC()), c.lower) << c.name;
        EXPECT_EQ(partsOf(s.getMaxUC()), c.upper) << c.name;
        // Invented limits are recorded as predefined on both sides, as for a single plain number.
        EXPECT_TRUE(s.getHasPredefinedMinUC() && s.getHasPredefinedMaxUC()) << c.name;
        EXPECT_EQ(s.getHasTimeComponents(), c.times) << c.name;
    }
}

TEST(zkAxisScaling, MixedUnitsAndDateAxes)
{
    zkUserSettings settings;
    zkAxisScaling s(&settings);
    EXPECT_FALSE(s.isDateTimeScaling());
    EXPECT_FALSE(s.hasMixedDateTimeScaling());
    EXPECT_FALSE(s.doShiftMinorDateTimeLabels());
    // The keyword is stored as a negative count; after findMajorDateTimeScale() has read it, the
    // scaling counts as a date scaling.
    s.setNumOfMajorIntervals(-5); // "day"
    s.findMajorDateTimeScale();
    EXPECT_TRUE(s.isDateTimeScaling());
}

// ---------------------------------------------------------------------------------------
// Date and time values

namespace {

struct DateAxis {
    zkUserSettings settings;
    zkAxisScaling scaling{&settings};

    // Assigns the statement before the data are known, so unit pairs are first checked without
    // knowing whether the data have dates. The date flag is set afterwards and can still be
    // changed by a test before setUp().
    DateAxis(double lo, double hi, short major, short minor, bool bar = false)
    {
        Statement st;
        st.shortArg(1).none().none().shortArg(major).shortArg(minor);
        scaling.assign(st.passed());
        scaling.setMinDataUC(lo);
        scaling.setMaxDataUC(hi);
        scaling.setMinDC(0.0f);
        scaling.setMaxDC(500.0f);
        scaling.setHasDateComponents(true);
        scaling.setIsBarOrAreaDateTimeChart(bar);
    }
    bool setUp() { return scaling.setUp(kAnyChart, zkDataConstants::kDateTime); }
};

std::vector<std::vector<short>> partsOfAll(const std::vector<double>& values)
{
    std::vector<std::vector<short>> out;
    for (double v : values)
        out.push_back(partsOf(v));
    return out;
}

} // namespace

// The values run from the start of the first month, May 2003, to the start of the month after the
// last date, March 2004, which makes 11 values. Index 7 and 8 check the step over the turn of the
// year. Line and bar charts must agree.
TEST(zkAxisScaling, MonthsOnALineAndABarChart)
{
    for (bool bar : {false, true}) {
        DateAxis axis(decimalDay(2003, 5, 10), decimalDay(2004, 2, 20), -3, 0, bar);
        ASSERT_FALSE(axis.setUp()) << errorText(axis.scaling);
        const auto& v = axis.scaling.getMajorValueUC();
        ASSERT_EQ(v.size(), 11u) << bar;
        EXPECT_EQ(partsOf(v.front()), (std::vector<short>{2003, 5, 1, 0, 0, 0}));
        EXPECT_EQ(partsOf(v[7]), (std::vector<short>{2003, 12, 1, 0, 0, 0}));
        EXPECT_EQ(partsOf(v[8]), (std::vector<short>{2004, 1, 1, 0, 0, 0}));
        EXPECT_EQ(partsOf(v.back()), (std::vector<short>{2004, 3, 1, 0, 0, 0}));
        EXPECT_EQ(axis.scaling.getMajorScalingBase(), zkAxisScaling::kMonth);
        EXPECT_TRUE(axis.scaling.isDateTimeScaling());
        // Decimal days on the scaling, the internal form in the data.
        EXPECT_NEAR(axis.scaling.mapValue(zkDateTime_OLD::fromDecimal(v.back())), 500.0f, 1e-3);
    }
}

TEST(zkAxisScaling, YearIncrementKeepsTheCountWithinTheLimit)
{
    DateAxis axis(decimalDay(1890, 6, 1), decimalDay(2008, 6, 1), 0, 0);
    ASSERT_FALSE(axis.setUp()) << errorText(axis.scaling);
    EXPECT_EQ(axis.scaling.getMajorScalingBase(), zkAxisScaling::kYear);
    // With no keyword given, the ordinary limit of 12 intervals applies. The data span 118 years;
    // steps of ten years from 1890 to 2010 make exactly 12.
    EXPECT_EQ(axis.scaling.getYearIncrement(), 10);
    EXPECT_EQ(partsOf(axis.scaling.getMajorValueUC(0)), (std::vector<short>{1890, 1, 1, 0, 0, 0}));
    EXPECT_EQ(partsOf(axis.scaling.getMajorValueUC(1)), (std::vector<short>{1900, 1, 1, 0, 0, 0}));
}

TEST(zkAxisScaling, HoursWithQuarterHourMinors)
{
    // Hours (-6) enclose the data from 10:20 to 13:05 with 10:00 and 14:00, giving four intervals.
    // Quarter hours (-9) divide each into four, 16 in all.
    DateAxis axis(decimalDay(2009, 3, 15, 10, 20), decimalDay(2009, 3, 15, 13, 5), -6, -9);
    ASSERT_FALSE(axis.setUp()) << errorText(axis.scaling);
    EXPECT_EQ(partsOfAll(axis.scaling.getMajorValueUC()),
              (std::vector<std::vector<short>>{{2009, 3, 15, 10, 0, 0},
                                               {2009, 3, 15, 11, 0, 0},
                                               {2009, 3, 15, 12, 0, 0},
                                               {2009, 3, 15, 13, 0, 0},
                                               {2009, 3, 15, 14, 0, 0}}));
    EXPECT_TRUE(axis.scaling.getHasTimeComponents());
    // Each hour holds four quarter-hour intervals; the boundaries repeat between hours.
    EXPECT_EQ(axis.scaling.getNumOfMinorDateTimeIntervals(), (std::vector<long>{4, 4, 4, 4}));
    EXPECT_EQ(axis.scaling.getNumOfMinorIntervals(), 16);
    // Index 0 is 10:00 itself, as calendar minors include the boundaries of their major interval,
    // so the first inner value has index 1.
    EXPECT_EQ(partsOf(axis.scaling.getMinorValueUC(1)), (std::vector<short>{2009, 3, 15, 10, 15, 0}));
}

TEST(zkAxisScaling, InnerMinorsMakeOneGroup)
{
    // Three minutes are divided into three major intervals with three inner minors each. Here the
    // minors form one group for the whole axis, unlike the quarter hours above, which have a group
    // for each major interval.
    DateAxis axis(decimalDay(2009, 3, 15, 10, 0), decimalDay(2009, 3, 15, 10, 3), -12, -15);
    ASSERT_FALSE(axis.setUp()) << errorText(axis.scaling);
    EXPECT_EQ(axis.scaling.getNumOfMajorIntervals(), 3);
    EXPECT_EQ(axis.scaling.getNumOfMinorValues(), 3 * 3 + 2); // with the two ends
    EXPECT_EQ(axis.scaling.getNumOfMinorDateTimeIntervals().size(), 1u);
}

TEST(zkAxisScaling, EvenlyDividedMinorsAndMondays)
{
    // A positive minor count divides each month evenly whatever its length, so the minors follow
    // no calendar unit, which is what kDateTimeDecimal reports.
    DateAxis even(decimalDay(2009, 1, 1), decimalDay(2009, 12, 1), -3, 4);
    ASSERT_FALSE(even.setUp()) << errorText(even.scaling);
    EXPECT_EQ(even.scaling.getMinorScalingBase(), zkAxisScaling::kDateTimeDecimal);
    // Three inner values per month, and the two ends that clipping adds.
    EXPECT_EQ(even.scaling.getNumOfMinorValues(), 3 * even.scaling.getNumOfMajorIntervals() + 2);
    EXPECT_EQ(even.scaling.getNumOfMinorDateTimeIntervals().size(), 1u);

    // Built by hand instead of with DateAxis, whose constructor assigns the statement before a
    // test could change the week start.
    zkUserSettings settings;
    settings.getFormatSettings()->setWeekStartIndex(2); // Monday
    zkAxisScaling s(&settings);
    Statement st;
    st.shortArg(1).none().none().shortArg(-3).shortArg(-4);
    s.assign(st.passed());
    s.setMinDataUC(decimalDay(2009, 3, 10));
    s.setMaxDataUC(decimalDay(2009, 4, 20));
    s.setMaxDC(500.0f);
    s.setHasDateComponents(true);
    ASSERT_FALSE(s.setUp(kAnyChart, zkDataConstants::kDateTime)) << errorText(s);
    // March 2009: the first Monday is March 2.
    EXPECT_EQ(partsOf(s.getMinorValueUC(0)), (std::vector<short>{2009, 3, 1, 0, 0, 0}));
    EXPECT_EQ(partsOf(s.getMinorValueUC(1)), (std::vector<short>{2009, 3, 2, 0, 0, 0}));
    EXPECT_EQ(partsOf(s.getMinorValueUC(2)), (std::vector<short>{2009, 3, 9, 0, 0, 0}));
}

TEST(zkAxisScaling, TooManyDateStepsAreAnError)
{
    // The data span exactly 6000 hours and the keyword demands hourly steps, so the scaling may
    // not choose a coarser unit to reduce their number.
    DateAxis axis(decimalDay(2009, 1, 1, 1), decimalDay(2009, 1, 1, 1) + 6000.0 / 24, -6, 0);
    EXPECT_TRUE(axis.setUp());
    EXPECT_NE(errorText(axis.scaling).find(L"zkAxisScaling/setUpMajorDateTimeScalingValues/5"),
              std::wstring::npos)
        << errorText(axis.scaling);
    // Limits worked out during the failed run must not stay behind as predefined ones, or a later
    // run would start from them.
    EXPECT_FALSE(axis.scaling.getHasPredefinedMinUC());
}

TEST(zkAxisScaling, DatePairRejectedAtSetUpForTimesWithoutDates)
{
    DateAxis axis(0.3, 0.6, -5, -6); // day with hours on times of no date
    // The constructor has already accepted the pair, because at that point nothing said that the
    // data have no dates. Changing the flags before setUp() makes its second check refuse what the
    // first let through.
    axis.scaling.setHasDateComponents(false);
    axis.scaling.setHasTimeComponents(true);
    EXPECT_TRUE(axis.setUp());
    EXPECT_NE(errorText(axis.scaling).find(L"verifyDateTimeScales/3"), std::wstring::npos);
}

TEST(zkAxisScaling, CalendarKeywordOnValuesWithoutDatesIsAnError)
{
    // "day" on times of no date falls back to even division, but the count is the keyword.
    DateAxis axis(0.3, 0.6, -5, 0);
    EXPECT_TRUE(axis.setUp());
    EXPECT_NE(errorText(axis.scaling).find(L"setUpMajorDateTimeScalingValues/18"),
              std::wstring::npos)
        << errorText(axis.scaling);
}

// A scaling keeps its last search for the best interval: asked a run of questions, each a
// repeat or a change of one term of the one before, it answers each as a fresh scaling does.
TEST(zkAxisScaling, RepeatedIntervalSearchesAnswerAsFreshOnes)
{
    // One set of arguments for findBestInterval(). Consecutive rows differ in a single term where
    // possible, so a remembered search that ignores a term gives the answer of the previous row.
    // The final row reaches 3e24, where the step needs a power of ten above 10^22.
    struct Question {
        double lo, hi;
        bool hasMin, hasMax;
        long minNum, maxNum;
        bool integersOnly;
    } const questions[] = {
        {0, 100, false, false, 1, 20, false}, {0, 100, false, false, 1, 20, false},
        {0, 100, false, false, 1, 7, false},  {0, 100, false, false, 1, 7, false},
        {0, 100, false, false, 3, 7, false},  {0, 100, true, false, 3, 7, false},
        {0, 100, true, true, 3, 7, false},    {0, 0.3, true, true, 3, 7, false},
        {0, 0.3, true, true, 3, 7, true},     {-17, 0.3, true, true, 3, 7, true},
        {-17, 0.3, true, true, 3, 7, true},   {-17, 2, false, false, 1, 13, false},
        {0, 100, false, false, 1, 20, false}, {0, 3e24, false, false, 1, 9, false},
    };
    // The search takes the powers of ten that a double holds exactly from a table of them:
    // the same as pow's.
    double exact = 1.0;
    // The largest power of ten a double holds exactly is 10^22, so repeated multiplication up to
    // there is free of rounding and gives a true reference for pow.
    for (int k = 0; k <= 22; ++k, exact *= 10.0)
        ASSERT_EQ(std::pow(10.0, double(k)), exact) << k;
    // Lives across the whole loop and so carries its remembered search from one question to the
    // next, while fresh is new in each round and has nothing to reuse.
    Scaled asked(0, 1);
    for (const Question& q : questions) {
        Scaled fresh(0, 1);
        const double expected =
            fresh.scaling.findBestInterval(q.lo, q.hi, q.hasMin, q.hasMax, q.minNum, q.maxNum,
                                           q.integersOnly, zkAxisScaling::kNumOfScales, zkAxisScaling::kScales);
        // Compared without a tolerance: a remembered search must give the very same double as a
        // new one.
        EXPECT_EQ(asked.scaling.findBestInterval(q.lo, q.hi, q.hasMin, q.hasMax, q.minNum, q.maxNum,
                                                 q.integersOnly, zkAxisScaling::kNumOfScales,
                                                 zkAxisScaling::kScales),
                  expected)
            << q.lo << " " << q.hi << " " << q.minNum << "-" << q.maxNum;
    }
}
