/*
 * Pins the scalar behaviour of the math helpers: limits, selection, tolerant comparison, angles,
 * rounding, exponents, special functions, hexadecimal text and random numbers. Most tests run a
 * table through one function and print the failing argument. Integer results follow 32-bit limits
 * even where long is wider, and NaN has a fixed outcome in many of the tables. The random tests
 * share the C library generator, whose state carries over from call to call, so they check ranges
 * and spread except where the seed is set.
 */
#include "zkMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

using zkGRAPH::zkMath;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();

// ---------------------------------------------------------------- Limits and selection

TEST(zkMathLimits, ReportThirtyTwoBitAndDoubleLimits)
{
    // The lower limit is formed by subtraction because 2147483648 does not fit a 32-bit long.
    EXPECT_EQ(zkMath::getSIntMin(), -2147483647L - 1);
    EXPECT_EQ(zkMath::getSIntMax(), 2147483647L);
    EXPECT_EQ(zkMath::getUIntMax(), 4294967295UL);
    EXPECT_EQ(zkMath::getRealEpsilon(), std::ldexp(1.0, -52));
    // This is the smallest positive normal double, not the most negative one.
    EXPECT_EQ(zkMath::getRealMin(), std::numeric_limits<double>::min());
    EXPECT_EQ(zkMath::getRealMax(), std::numeric_limits<double>::max());
    EXPECT_EQ(zkMath::getRandomMax(), static_cast<long>(RAND_MAX));
}

TEST(zkMathSelection, AbsKeepsTheMostNegativeValuesAndMinusZero)
{
    // +32768 does not fit a short, so the most negative value is returned unchanged. The same
    // holds at 32 bits for the long below.
    EXPECT_EQ(zkMath::abs(static_cast<short>(-32768)), -32768);
    EXPECT_EQ(zkMath::abs(static_cast<short>(-5)), 5);
    EXPECT_EQ(zkMath::abs(-2147483647L - 1), -2147483647L - 1);
    EXPECT_EQ(zkMath::abs(-2147483647L), 2147483647L);
    EXPECT_EQ(zkMath::abs(-2.5f), 2.5f);
    // Minus zero is not less than zero, so a comparison leaves its sign in place, whereas
    // std::fabs would clear it.
    EXPECT_TRUE(std::signbit(zkMath::abs(-0.0)));
    EXPECT_EQ(zkMath::abs(-3.25), 3.25);
}

TEST(zkMathSelection, MinAndMaxReturnTheSecondOnTiesAndNaN)
{
    EXPECT_EQ(zkMath::min(1.0, 2.0), 1.0);
    EXPECT_EQ(zkMath::max(1.0, 2.0), 2.0);
    // Comparisons with NaN are false, so the second argument is chosen. NaN therefore survives
    // only when it comes second.
    EXPECT_EQ(zkMath::min(kNaN, 2.0), 2.0);
    EXPECT_TRUE(std::isnan(zkMath::min(2.0, kNaN)));
    EXPECT_EQ(zkMath::max(kNaN, 2.0), 2.0);
    EXPECT_TRUE(std::signbit(zkMath::min(0.0, -0.0))); // tie gives b
    EXPECT_EQ(zkMath::max(1.0, 7.0, 3.0, 5.0), 7.0);
    EXPECT_EQ(zkMath::max(static_cast<short>(-3), static_cast<short>(4)), 4);
    EXPECT_EQ(zkMath::min(-3L, 4L), -3L);
    // The result is the magnitude, 7, not the signed element -7.
    EXPECT_EQ(zkMath::absMax(-7.0, 3.0), 7.0);
    EXPECT_EQ(zkMath::absMin(-7.0, 3.0), 3.0);
}

struct ClampCase
{
    // The limits may be given in the wrong order; the table fixes that outcome too.
    double value, lower, upper, expected;
};

TEST(zkMathSelection, ClampTable)
{
    const ClampCase cases[] = {
        {5, 0, 3, 3}, {-1, 0, 3, 0}, {2, 0, 3, 2}, {0, 0, 3, 0}, {3, 0, 3, 3},
        // lower > upper: lower below lower, upper otherwise
        {1, 5, 2, 5}, {6, 5, 2, 2}, {3, 5, 2, 5},
    };
    // The lower limit is tested first. With limits 5 and 2, the value 3 is below 5 and gives 5,
    // while 6 is not below 5 but above 2 and gives 2.
    for (const auto& c : cases)
        EXPECT_EQ(zkMath::clamp(c.value, c.lower, c.upper), c.expected)
            << c.value << " in [" << c.lower << ", " << c.upper << "]";
    // NaN is neither below nor above a limit and passes through, yet it does not count as being
    // between them.
    EXPECT_TRUE(std::isnan(zkMath::clamp(kNaN, 0, 1)));
    EXPECT_FALSE(zkMath::isBetween(kNaN, 0, 1));
    // The limits themselves belong to the range.
    EXPECT_TRUE(zkMath::isBetween(1, 0, 1));
}

TEST(zkMathSelection, SignFunctions)
{
    EXPECT_EQ(zkMath::sgn(-0.1), -1.0);
    EXPECT_EQ(zkMath::sgn(0.1), 1.0);
    EXPECT_EQ(zkMath::sgn(0.0), 0.0);
    // NaN is neither negative nor positive and so ends in the zero case.
    EXPECT_EQ(zkMath::sgn(kNaN), 0.0);
    // Unlike sgn, this form has no zero result; zero counts as positive.
    EXPECT_EQ(zkMath::sgn2(0.0), 1.0);
    EXPECT_EQ(zkMath::sgn2(-1e-300), -1.0);
}

// ---------------------------------------------------------------- Tolerant comparison

TEST(zkMathComparison, RelativeAndFixedTolerancesAreStrict)
{
    // The second value is the next double after 1, so a single rounding step still counts as
    // equal.
    EXPECT_TRUE(zkMath::isEqual(1.0, 1.0 + 2.220446049250313e-16));
    EXPECT_TRUE(zkMath::isEqual(0.0, 1e-17));
    // The relative difference is only 1e-12, but that is already too much for the default
    // comparison.
    EXPECT_FALSE(zkMath::isEqual(1e6, 1e6 + 1e-6));
    EXPECT_FALSE(zkMath::isEqual(kNaN, kNaN));
    // A difference equal to the tolerance is not accepted.
    EXPECT_FALSE(zkMath::isEqual0001(0.0, 0.0001));
    EXPECT_TRUE(zkMath::isEqual0001(0.0, 0.00009));
    // In doubles 1.0001 - 1.0 comes out slightly below 0.0001, so the strict comparison still
    // passes.
    EXPECT_TRUE(zkMath::isEqual0001(1.0, 1.0001));
    // The form with one argument compares it with zero.
    EXPECT_TRUE(zkMath::isEqual001(0.0009));
    EXPECT_FALSE(zkMath::isEqual001(0.001));
    EXPECT_TRUE(zkMath::isEqual01(1.0, 1.0099));
    EXPECT_FALSE(zkMath::isEqual01(-0.01));
}

// ---------------------------------------------------------------- Angles

struct AngleCase
{
    // A plain function pointer lets one table drive the degree, grad and radian forms.
    double (*function)(double);
    const char* name;
    double argument;
    double expected;
};

TEST(zkMathAngles, NormalisationTable)
{
    const AngleCase cases[] = {
        {zkMath::degNorm, "degNorm", -30, 330},
        {zkMath::degNorm, "degNorm", 720, 0},
        {zkMath::degNorm, "degNorm", -360, 360}, // a negative whole turn gives the period
        {zkMath::degNorm, "degNorm", -720, 360},
        {zkMath::degNorm, "degNorm", 359.5, 359.5},
        {zkMath::degNorm, "degNorm", 0, 0},
        {zkMath::gradNorm, "gradNorm", 450, 50},
        {zkMath::gradNorm, "gradNorm", -400, 400},
        {zkMath::radNorm, "radNorm", -zkMath::kPi200, zkMath::kPi200},
        {zkMath::radNorm, "radNorm", zkMath::kPi300, zkMath::kPi100},
        {zkMath::radNorm, "radNorm", -zkMath::kPi050, zkMath::kPi150},
    };
    // Whole turns are removed first and a negative input is then lifted by one period: -30 becomes
    // 330 and 450 grad becomes 50. A positive whole turn such as 720 gives 0, unlike the negative
    // ones.
    for (const auto& c : cases)
        EXPECT_NEAR(c.function(c.argument), c.expected, 1e-12) << c.name << "(" << c.argument << ")";
}

TEST(zkMathAngles, ConversionsMultiplyByTheirFactor)
{
    EXPECT_NEAR(zkMath::radToDeg(zkMath::kPi100), 180.0, 1e-12);
    EXPECT_NEAR(zkMath::radToGrad(zkMath::kPi100), 200.0, 1e-12);
    EXPECT_NEAR(zkMath::degToRad(90.0), zkMath::kPi050, 1e-15);
    EXPECT_NEAR(zkMath::degToGrad(90.0), 100.0, 1e-12);
    EXPECT_NEAR(zkMath::gradToRad(200.0), zkMath::kPi100, 1e-15);
    // The expected value is the same product, so both sides round alike and exact comparison
    // works.
    EXPECT_EQ(zkMath::gradToDeg(100.0), 100.0 * 0.9);
}

// ---------------------------------------------------------------- Rounding

struct ShortRoundCase
{
    double x;
    // Already saturated, so the expected value can be stored in the result type.
    short expected;
};

TEST(zkMathRounding, RoundToShortSaturatesAndRoundsHalfAway)
{
    const ShortRoundCase cases[] = {
        {32767.4, 32767}, {32767.5, 32767}, {1e9, 32767},     {-32768.4, -32768},
        {-32768.5, -32768}, {-1e9, -32768}, {2.5, 3},          {-2.5, -3},
        {2.4999, 2},        {-0.4, 0},      {kInf, 32767},     {-kInf, -32768},
        {kNaN, 0},
    };
    // Halves move away from zero, so 2.5 gives 3 and -2.5 gives -3. Values outside the range,
    // infinities included, must be caught before the conversion, because converting an
    // out-of-range floating value to an integer is undefined in C++. NaN gives 0.
    for (const auto& c : cases) {
        EXPECT_EQ(zkMath::roundToShort(c.x), c.expected) << "double " << c.x;
        // The table values keep their expected results when narrowed to float, so one table serves
        // both overloads.
        EXPECT_EQ(zkMath::roundToShort(static_cast<float>(c.x)), c.expected) << "float " << c.x;
    }
}

struct LongRoundCase
{
    // This type is used again by the decimal exponent table further down.
    double x;
    long expected;
};

TEST(zkMathRounding, RoundToSIntSaturatesAtThirtyTwoBits)
{
    const LongRoundCase cases[] = {
        {2147483647.4, 2147483647},         {2147483647.5, 2147483647},
        {3e9, 2147483647},                  {-2147483648.4, -2147483647L - 1},
        {-2147483648.5, -2147483647L - 1},  {-3e9, -2147483647L - 1},
        {0.5, 1},                           {-0.5, -1},
        {0.4999999, 0},                     {-7.5, -8},
        {kInf, 2147483647},                 {-kInf, -2147483647L - 1},
        {kNaN, 0},
    };
    // Both names must agree and stop at the 32-bit limits: 3e9 gives 2147483647 even where long
    // could hold it.
    for (const auto& c : cases) {
        EXPECT_EQ(zkMath::roundToSInt(c.x), c.expected) << c.x;
        EXPECT_EQ(zkMath::roundToLong(c.x), c.expected) << c.x;
    }
}

TEST(zkMathRounding, FloatFormsComputeInSinglePrecision)
{
    // In single precision 0.49999997f + 0.5f rounds to 1.0f; the double form keeps 0.
    const float justBelowHalf = 0.49999997f;
    EXPECT_EQ(zkMath::roundToLong(justBelowHalf), 1L);
    EXPECT_EQ(zkMath::roundToShort(justBelowHalf), 1);
    EXPECT_EQ(zkMath::roundToLong(static_cast<double>(justBelowHalf)), 0L);
    EXPECT_EQ(zkMath::roundToShort(static_cast<double>(justBelowHalf)), 0);

    // This float is 2^31, one more than the largest result, so it saturates.
    EXPECT_EQ(zkMath::roundToLong(2147483648.0f), 2147483647L);
    EXPECT_EQ(zkMath::roundToLong(-2147483648.0f), -2147483647L - 1);
    // 2^31 - 128 is the largest float below 2^31; it must come through exactly and not be caught
    // by the saturation.
    EXPECT_EQ(zkMath::roundToLong(2147483520.0f), 2147483520L);
    EXPECT_EQ(zkMath::roundToLong(kNaNf), 0L);
    EXPECT_EQ(zkMath::mod(7.5f, 2.0f), 1.5f);
    // The remainder takes the sign of the dividend, as std::fmod does.
    EXPECT_EQ(zkMath::mod(-7.5, 2.0), -1.5);
}

TEST(zkMathRounding, RoundToUIntTable)
{
    const struct
    {
        double x;
        unsigned long expected;
    } cases[] = {
        {0.4, 0}, {0.5, 1}, {-7, 0}, {4294967295.4, 4294967295UL}, {4294967296.0, 4294967295UL},
        {kNaN, 0}, {kInf, 4294967295UL},
    };
    // Negative input stops at 0 and does not wrap to a large unsigned number. The value 4294967296
    // is one above the limit and is held at 4294967295.
    for (const auto& c : cases)
        EXPECT_EQ(zkMath::roundToUInt(c.x), c.expected) << c.x;
}

TEST(zkMathRounding, RoundToEvenShortTable)
{
    const struct
    {
        float x;
        short expected;
    } cases[] = {
        {2.5f, 2},   {2.9f, 2},   {3.1f, 4},   {3.5f, 4},     {3.0f, 2},        {4.0f, 4},
        {-2.5f, -2}, {-3.0f, -4}, {0.0f, 0},   {-0.5f, 0},    {1e6f, 32766},    {-1e6f, -32768},
        {kNaNf, 0},
    };
    // The result is the nearest even number, and an odd integer, halfway between two, goes to the
    // lower one: 3 gives 2 and -3 gives -4. The upper stop is 32766, the largest even short.
    for (const auto& c : cases)
        EXPECT_EQ(zkMath::roundToEvenShort(c.x), c.expected) << c.x;
}

TEST(zkMathRounding, RoundToDigitsMultipliesByTheReciprocalConstant)
{
    const struct
    {
        double x;
        // Digits kept after the decimal point; 0 rounds to a whole number.
        unsigned long n;
        double expected;
    } cases[] = {
        {0.3, 1, 3 * 0.1},               // 0.30000000000000004, not 0.3
        {2.675, 2, 268 * 0.01},          // 267.5 after scaling, rounds up
        {-1.25, 1, -13 * 0.1},
        {3e9, 0, 2147483647.0},
        {1e10, 1, 2147483647 * 0.1},     // saturates after scaling
        {-1e10, 3, -2147483648.0 * 0.001},
        {1.23456789, 9, 1234567890 * 1e-09},
        {1.5, 12, 2147483647 / 1e12},    // beyond nine digits the scale comes from pow
        {kNaN, 2, 0.0},
    };
    // Exact comparison is intended. The scaled value is rounded to a 32-bit integer and then
    // scaled back, so 2.675 becomes 267.5, 268 and 268 * 0.01. That integer limits the range: with
    // three digits, -1e10 stops at -2147483648 * 0.001.
    for (const auto& c : cases)
        EXPECT_EQ(zkMath::round(c.x, c.n), c.expected) << c.x << " to " << c.n << " digits";
    // Multiplying 3 by 0.1 gives this neighbour of 0.3, while dividing 3 by 10 would give 0.3
    // itself.
    EXPECT_EQ(zkMath::round(0.3, 1), 0.30000000000000004);
    EXPECT_EQ(zkMath::round(1e10, 1), 214748364.70000002);
}

// ---------------------------------------------------------------- Integer, fraction, exponent

TEST(zkMathFraction, IsIntegerFracAndInteg)
{
    const struct
    {
        double x;
        bool integer;
        double frac;
        double integ;
    } cases[] = {
        {-2.5, false, -0.5, -2.0},
        {-3.0, true, 0.0, -3.0},
        {2.75, false, 0.75, 2.0},
    };
    // The integer part is cut toward zero and the fraction keeps the sign, so -2.5 splits into -2
    // and -0.5.
    for (const auto& c : cases) {
        EXPECT_EQ(zkMath::isInteger(c.x), c.integer) << c.x;
        EXPECT_EQ(zkMath::frac(c.x), c.frac) << c.x;
        EXPECT_EQ(zkMath::integ(c.x), c.integ) << c.x;
    }
    // Just above 3 the fraction is close to 0 and is tolerated. Just below 3 the fraction is close
    // to 1, which is not treated as whole.
    EXPECT_TRUE(zkMath::isInteger(3.00000000001));
    EXPECT_FALSE(zkMath::isInteger(2.99999999999));
}

TEST(zkMathExponent, DecimalExponentTable)
{
    const LongRoundCase cases[] = {
        {1, 0},     {1000, 3},   {0.001, -3}, {0.05, -2}, {9.99, 0},   {-250, 2},
        {1e-300, -300}, {1e300, 300}, {999999.9999, 5},
        {0.0, -2147483647L - 1},  // log10(0) is minus infinity
        {kInf, 2147483647},       {kNaN, 0},
    };
    // The exponent is the floor of the decimal logarithm of the magnitude: 0.05 has logarithm -1.3
    // and gives -2, and -250 gives 2. Infinite logarithms saturate at the 32-bit limits.
    for (const auto& c : cases)
        EXPECT_EQ(zkMath::exponent(c.x), c.expected) << c.x;
}

TEST(zkMathExponent, MantissaOfTheExponentStaysBelowTen)
{
    // The last entries reach the largest double, the smallest normal one and two subnormal ones.
    // For the very smallest the exponent is -324, and 10^-324 itself underflows to zero, so a
    // plain division by that power would not work.
    const double values[] = {1, 1000, 0.001, 0.05, 9.99, -250, 1e-300, 1e300, 123456.0, 1e-5,
                             1e15, 0.1, 0.3, 1.7976931348623157e308, 2.2250738585072014e-308,
                             1e-310, 4.9406564584124654e-324};
    for (double x : values) {
        const double m = zkMath::abs(zkMath::mantissa(x, zkMath::exponent(x)));
        EXPECT_LT(m, 10.0) << x;
        // The bound lies a little below 1 to leave room for rounding in the scaling.
        EXPECT_GT(m, 0.99999999) << x;
    }
    // The mantissa keeps the sign of the number: -250 / 100 = -2.5.
    EXPECT_EQ(zkMath::mantissa(-250.0, 2L), -2.5);
}

// ---------------------------------------------------------------- Functions

TEST(zkMathFunctions, RootsLogarithmsAndHyperbolics)
{
    // std::pow returns NaN for a negative base with a fractional exponent, so a negative argument
    // needs its sign handled separately.
    EXPECT_EQ(zkMath::cubicRoot(-8.0), -2.0);
    EXPECT_NEAR(zkMath::cubicRoot(27.0), 3.0, 1e-14);
    EXPECT_EQ(zkMath::hypo(3.0, 4.0), 5.0);
    // Two equal sides of 1 give 1 here, where the ordinary hypotenuse would be the root of 2.
    EXPECT_NEAR(zkMath::hypoNorm(1.0, 1.0), 1.0, 1e-15);
    EXPECT_NEAR(zkMath::log2(8.0), 3.0, 1e-15);
    EXPECT_NEAR(zkMath::logX(1000.0, 10.0), 3.0, 1e-14);
    EXPECT_NEAR(zkMath::areaCscHyp(1.0), 0.881373587, 1e-9);
    EXPECT_NEAR(zkMath::areaCscHyp(-1.0), -0.881373587, 1e-9);
    // The function involves a reciprocal, so zero needs a defined result of its own.
    EXPECT_EQ(zkMath::areaCscHyp(0.0), 0.0);
    // Applying a function and then its inverse must return the argument; this needs no tabulated
    // constants.
    EXPECT_NEAR(zkMath::areaSinHyp(zkMath::sinHyp(0.7)), 0.7, 1e-14);
    EXPECT_NEAR(zkMath::areaTanHyp(zkMath::tanHyp(0.3)), 0.3, 1e-14);
    EXPECT_NEAR(zkMath::cotHyp(0.4) * zkMath::tanHyp(0.4), 1.0, 1e-14);
    EXPECT_NEAR(zkMath::arcCot(zkMath::cot(0.5)), 0.5, 1e-14);
    // The vertical part comes first: y = 1 and x = -1 lie in the second quadrant, at three
    // quarters of pi.
    EXPECT_NEAR(zkMath::arcTan2(1.0, -1.0), zkMath::kPi075, 1e-15);
}

TEST(zkMathFunctions, FactorialAndGammaTable)
{
    const struct
    {
        double x;
        double expected;
        double tolerance;
    } cases[] = {
        {5, 120, 0},          {0, 1, 0},           {1, 1, 0},         {2, 2, 0},
        {10, 3628800, 0},     {0.5, 0.88623, 1e-4}, {-0.5, 1.77245, 1e-4},
        {-1.5, -3.5449, 1e-3}, {1e-17, 1, 0},
    };
    // Whole numbers have zero tolerance and must be exact. Fractions follow the gamma function at
    // x + 1, so -0.5 gives the root of pi, about 1.77245. The tiny 1e-17 must give exactly 1.
    for (const auto& c : cases)
        EXPECT_NEAR(zkMath::factorial(c.x), c.expected, c.tolerance) << c.x;
    EXPECT_EQ(zkMath::gamma(1.0), 1.0);
    // gamma is shifted by one against factorial: gamma(6) is 5! = 120.
    EXPECT_EQ(zkMath::gamma(6.0), 120.0);
    EXPECT_TRUE(std::isfinite(zkMath::factorial(170.0)));
    // 170! is the last factorial that fits a double; the next one overflows to infinity.
    EXPECT_TRUE(std::isinf(zkMath::factorial(171.0)));
}

TEST(zkMathFunctions, FactorialOfHugeIntegersStopsAtInfinity)
{
    // Two billion multiplications would take seconds; the product is infinite long before.
    EXPECT_TRUE(std::isinf(zkMath::factorial(2147483647.0)));
    // This value is far beyond any integer counter, so the loop cannot depend on converting it.
    EXPECT_TRUE(std::isinf(zkMath::factorial(1e300)));
    EXPECT_TRUE(std::isnan(zkMath::factorial(kNaN)));
}

// ---------------------------------------------------------------- Hexadecimal

TEST(zkMathHex, DigitValues)
{
    // The highest digit comes first: 0 * 16 + 10 = 10.
    EXPECT_EQ(zkMath::hexToDec('0', 'A'), 10);
    // A character that is not a hexadecimal digit counts as 0 and the rest is still evaluated, so
    // G1 gives 1.
    EXPECT_EQ(zkMath::hexToDecimal(L'G', L'1'), 1);
    EXPECT_EQ(zkMath::hexToDec('f', 'f', 'f', 'f'), 65535);
    EXPECT_EQ(zkMath::hexToDecimal(L'B', L'e', L'E', L'f'), 48879);
    EXPECT_EQ(zkMath::hexToDec('9'), 9);
    EXPECT_EQ(zkMath::hexToDec('g'), 0);
    // Where char is signed this value is negative, and it must still be treated as no digit.
    EXPECT_EQ(zkMath::hexToDec(static_cast<char>(0xE1)), 0);
    // With a 32-bit wchar_t, cutting the value to 16 bits would leave 0x41, the code of 'A', and
    // wrongly give 10.
    EXPECT_EQ(zkMath::hexToDecimal(static_cast<wchar_t>(0x10041)), 0); // not 'A'
}

TEST(zkMathHex, DecToHexPadsAndCuts)
{
    const struct
    {
        unsigned long value;
        // Width 0 means as many digits as the value needs, and for the value 0 that is none.
        unsigned long width;
        bool lowerCase;
        const char* expected;
    } cases[] = {
        {0, 0, true, ""},
        {0, 2, false, "00"},
        {255, 2, true, "ff"},
        {10, 4, true, "000a"},
        {256, 2, true, "00"},          // cut to the lowest digits
        {48879, 4, false, "BEEF"},
        {48879, 4, true, "beef"},
        {48879, 0, true, "beef"},
        {4294967295UL, 0, false, "FFFFFFFF"},
        {171, 1, true, "b"},
        {255, 20, true, "000000000000000000ff"}, // wider than sixteen plus the digits: padded
        {0, 17, true, "00000000000000000"},
    };
    // A positive width is exact: short values are padded with zeros on the left, and long ones
    // lose their highest digits, so 171, which is AB, becomes b at width 1.
    for (const auto& c : cases)
        EXPECT_EQ(zkMath::decToHex(c.value, c.width, c.lowerCase), c.expected)
            << c.value << " width " << c.width;
}

// ---------------------------------------------------------------- Random numbers

TEST(zkMathRandom, IntegersStayInRangeAndCoverIt)
{
    EXPECT_EQ(zkMath::getRandomInteger(5, 5), 5);
    std::set<long> seen;
    // With seven possible results, 2000 draws make it practically impossible to miss one, so the
    // count below is a dependable check of both ends.
    for (int i = 0; i < 2000; ++i) {
        const long r = zkMath::getRandomInteger(-3, 3);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(zkMathRandom, UpperBelowLowerGivesLower)
{
    // A reversed range is not swapped; the lower argument is returned.
    EXPECT_EQ(zkMath::getRandomInteger(5, 4), 5);
    EXPECT_EQ(zkMath::getRandomInteger(0, -100), 0);
}

TEST(zkMathRandom, WholeThirtyTwoBitRangeDoesNotDivideByZero)
{
    for (int i = 0; i < 100; ++i) {
        // The range holds 2^32 values, a count that becomes 0 in 32 bits and would then be a zero
        // divisor.
        const long r = zkMath::getRandomInteger(-2147483647L - 1, 2147483647L);
        EXPECT_GE(r, -2147483647L - 1);
        EXPECT_LE(r, 2147483647L);
    }
}

TEST(zkMathRandom, SessionNumbersWithinOneSecondDiffer)
{
    std::set<long> numbers;
    // Seeding from the clock on each call would give the same number throughout one second, and
    // the set would hold a single entry. The limit of 10 leaves room for chance repeats.
    for (int i = 0; i < 20; ++i)
        numbers.insert(zkMath::getRandomInteger(0, 32000));
    EXPECT_GT(numbers.size(), 10u);
}

TEST(zkMathRandom, SeedsOnlyOnce)
{
    // This must come before std::srand, or a first-use seeding inside the call would overwrite the
    // seed set below.
    zkMath::getRandomInteger(0, 10); // the first call may seed
    std::srand(42);
    const long expected = std::rand();
    // The same seed is set again so that the next call draws the value just stored. A second
    // seeding inside it would break the match.
    std::srand(42);
    // With the range 0..2147483647 the result is the generator's next value itself.
    EXPECT_EQ(zkMath::getRandomInteger(0, 2147483647L), expected);
}

TEST(zkMathRandom, RealsStayInRange)
{
    // An empty span must return the bound itself.
    EXPECT_EQ(zkMath::getRandomReal(2.0, 2.0), 2.0);
    for (int i = 0; i < 1000; ++i) {
        const double r = zkMath::getRandomReal(-1.5, 2.5);
        // Both ends are allowed, so the checks are not strict.
        ASSERT_GE(r, -1.5);
        ASSERT_LE(r, 2.5);
    }
}

// ---------------------------------------------------------------- Vector reductions

TEST(zkMathVectors, AbsMaxOfAList)
{
    // An empty list gives 0, which cannot be told apart from a list of zeros.
    EXPECT_EQ(zkMath::absMax(std::vector<double>{}), 0.0);
    EXPECT_EQ(zkMath::absMax(std::vector<double>{-7.0, 3.0}), 7.0);
    EXPECT_EQ(zkMath::absMax(std::vector<double>{-2.0}), 2.0);
}

} // namespace
