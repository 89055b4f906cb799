/*
 * Supplies numeric helpers: comparison with tolerance, angle conversion, rounding, elementary and
 * special functions, hexadecimal text, random numbers and reductions over vectors. Integer results
 * are kept to 32 bits even where long is wider, by saturating in the rounding functions and by
 * wrapping in abs and in sums. Private helpers carry the shared rules, and the public functions
 * are mostly thin wrappers around them or the standard library. The only state kept between calls
 * is the random generator and its seeding flag.
 */
#include "zkMath.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace zkGRAPH {

namespace {

// This is 2 to the power -52, the gap between 1.0 and the next larger double.
constexpr double kMachineEpsilon = 2.220446049250313e-16;
constexpr double kSIntMax = 2147483647.0;
constexpr double kSIntMin = -2147483648.0;

// Scales and reciprocals for round(x, n) up to nine digits. The result is k times the
// reciprocal, not k divided by the scale: the multiplication fixes the last bit that
// the number formatters have always printed.
constexpr double kDecimalScales[10] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0,
                                       1000000.0, 10000000.0, 100000000.0, 1000000000.0};
constexpr double kDecimalSteps[10] = {1.0, 0.1, 0.01, 0.001, 0.0001, 1e-05,
                                      1e-06, 1e-07, 1e-08, 1e-09};

// Truncation of x + 0.5 or x - 0.5 into 32 bits after the saturation bounds have
// been checked by the caller.
int32_t truncateHalfAway(double x)
{
    // Halves move away from zero: 2.5 becomes 3 and -2.5 becomes -3, because the cast drops the
    // fraction.
    return static_cast<int32_t>(x >= 0.0 ? x + 0.5 : x - 0.5);
}

long roundSaturated(double x)
{
    // NaN must be caught first: it fails both bounds below and would reach a cast whose result is
    // undefined.
    if (std::isnan(x))
        return 0;
    // The bounds lie half a unit beyond the integer limits, so every value that passes still fits
    // after the half is added and the fraction dropped.
    if (x >= 2147483647.5)
        return 2147483647;
    if (x <= -2147483648.5)
        return -2147483647L - 1;
    return truncateHalfAway(x);
}

double normalizeAngle(double x, double period)
{
    // fmod keeps the sign of its first argument, so negative angles are mirrored first: -90
    // degrees gives 360 - 90 = 270, and 450 gives 90.
    if (x < 0.0)
        return period - std::fmod(-x, period);
    return std::fmod(x, period);
}

bool isEvenValue(float x)
{
    // Callers pass results of floor or ceil, for which the remainder is 0 or 1 in size. Infinity
    // gives a NaN remainder and so counts as not even.
    return std::fabs(std::fmod(x, 2.0f)) < 1e-10f;
}

long hexDigitValue(wchar_t c)
{
    // The test can start at 1 because "0" falls through to the final return. Characters that are
    // no hex digits give 0 too, so the result can't tell them from a zero.
    if (c >= L'1' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return 0;
}

// Character values go through unsigned char so that bytes above 0x7F never turn into
// negative wide characters that could alias a digit.
long hexDigitValue(char c)
{
    return hexDigitValue(static_cast<wchar_t>(static_cast<unsigned char>(c)));
}

// Product x * (n-1) * (n-2) * ... * 1 for the integral branch of the factorial. Once the
// product has overflowed to infinity no later factor can bring it back.
double integralFactorial(double x, long n)
{
    // Reached for a tiny x, such as 1e-12, that factorial treats as whole; the product below would
    // return x itself instead of 1.
    if (n == 0)
        return 1.0;
    double product = x;
    // For x = 5 this runs 5 * 4 * 3 * 2 = 120. The infinity test also bounds the time: a huge x
    // arrives with n saturated at 2147483647, and the loop would otherwise run about two billion
    // rounds.
    for (long k = n - 1; k >= 2 && !std::isinf(product); --k)
        product *= static_cast<double>(k);
    return product;
}

} // namespace

// ---------------------------------------------------------------- Limits

long zkMath::getSIntMin() { return -2147483647L - 1; }
long zkMath::getSIntMax() { return 2147483647L; }
unsigned long zkMath::getUIntMax() { return 4294967295UL; }
// This is the smallest positive normal double, not the most negative one.
double zkMath::getRealMin() { return 2.2250738585072014e-308; }
double zkMath::getRealMax() { return 1.7976931348623157e308; }
double zkMath::getRealEpsilon() { return kMachineEpsilon; }
long zkMath::getRandomMax() { return 2147483647L; }

// ---------------------------------------------------------------- Selection and sign

short zkMath::abs(short x)
{
    // The most negative short has no positive counterpart and stays itself.
    return x < 0 ? static_cast<short>(-static_cast<uint16_t>(x)) : x;
}

long zkMath::abs(long x)
{
    // The argument is cut to 32 bits first. Negating in unsigned arithmetic avoids signed
    // overflow, so -2147483648 stays itself.
    const int32_t v = static_cast<int32_t>(x);
    return v < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
}

float zkMath::abs(float x) { return x < 0.0f ? -x : x; }
double zkMath::abs(double x) { return x < 0.0 ? -x : x; }

short zkMath::min(short a, short b) { return a < b ? a : b; }
long zkMath::min(long a, long b) { return a < b ? a : b; }
// If either argument is NaN the comparison fails and the second argument is returned; the other
// floating-point min and max overloads of two values do the same.
float zkMath::min(float a, float b) { return a < b ? a : b; }
double zkMath::min(double a, double b) { return a < b ? a : b; }
short zkMath::max(short a, short b) { return a > b ? a : b; }
long zkMath::max(long a, long b) { return a > b ? a : b; }
float zkMath::max(float a, float b) { return a > b ? a : b; }
double zkMath::max(double a, double b) { return a > b ? a : b; }
double zkMath::max(double a, double b, double c) { return max(a, max(b, c)); }
double zkMath::max(double a, double b, double c, double d) { return max(a, max(b, max(c, d))); }

double zkMath::absMax(double a, double b)
{
    return abs(a) > abs(b) ? abs(a) : abs(b);
}

double zkMath::absMin(double a, double b)
{
    return abs(b) > abs(a) ? abs(a) : abs(b);
}

double zkMath::clamp(double value, double lower, double upper)
{
    // The lower bound is tested first and so wins if the bounds are crossed and the value lies
    // below it. NaN fails both tests and comes back unchanged.
    if (value < lower)
        return lower;
    if (upper < value)
        return upper;
    return value;
}

bool zkMath::isBetween(double value, double lower, double upper)
{
    return lower <= value && value <= upper;
}

double zkMath::sgn(double x)
{
    if (x < 0.0)
        return -1.0;
    // Zero and NaN both give 0 here, whereas sgn2 gives 1 for them.
    return x > 0.0 ? 1.0 : 0.0;
}

double zkMath::sgn2(double x) { return x < 0.0 ? -1.0 : 1.0; }

// ---------------------------------------------------------------- Tolerant comparison

double zkMath::relEpsilon(double x) { return abs(x) * kMachineEpsilon + kMachineEpsilon; }

bool zkMath::isEqual(double a, double b)
{
    // The tolerance grows with the operands and the stricter of the two counts: about 2.2e-16 near
    // 0, but about 2.2e-10 near one million. NaN equals nothing, and two equal infinities also
    // fail because their difference is NaN.
    return min(relEpsilon(a), relEpsilon(b)) > abs(a - b);
}

// The fixed tolerances ignore the size of the operands and exclude the limit itself. The overloads
// with one argument compare with zero.
bool zkMath::isEqual01(double a, double b) { return abs(a - b) < 0.01; }
bool zkMath::isEqual001(double a, double b) { return abs(a - b) < 0.001; }
bool zkMath::isEqual0001(double a, double b) { return abs(a - b) < 0.0001; }
bool zkMath::isEqual01(double x) { return abs(x) < 0.01; }
bool zkMath::isEqual001(double x) { return abs(x) < 0.001; }
bool zkMath::isEqual0001(double x) { return abs(x) < 0.0001; }

// ---------------------------------------------------------------- Angles

double zkMath::radToDeg(double x) { return x * 57.29577951308232; }
double zkMath::radToGrad(double x) { return x * 63.66197723675813; }
double zkMath::degToRad(double x) { return x * 0.017453292519943295; }
// A full turn has 400 gradians, so 90 degrees become 100.
double zkMath::degToGrad(double x) { return x * 1.1111111111111112; }
double zkMath::gradToRad(double x) { return x * 0.015707963267948967; }
double zkMath::gradToDeg(double x) { return x * 0.9; }

// A negative whole number of turns gives the full period, not 0; callers rely on it.
double zkMath::radNorm(double x) { return normalizeAngle(x, kPi200); }
double zkMath::degNorm(double x) { return normalizeAngle(x, 360.0); }
double zkMath::gradNorm(double x) { return normalizeAngle(x, 400.0); }

// ---------------------------------------------------------------- Rounding

long zkMath::roundToSInt(double x) { return roundSaturated(x); }
long zkMath::roundToLong(double x) { return roundSaturated(x); }

long zkMath::roundToLong(float x)
{
    if (std::isnan(x))
        return 0;
    // A float can't hold 2147483647, so the bound is the next power of two. The largest float
    // below it is 2147483520, which fits the cast.
    if (x >= 2147483648.0f)
        return 2147483647;
    if (x <= -2147483648.0f)
        return -2147483647L - 1;
    // Single precision on purpose: 0.49999997f + 0.5f is 1.0f.
    const float shifted = x >= 0.0f ? x + 0.5f : x - 0.5f;
    return static_cast<int32_t>(shifted);
}

short zkMath::roundToShort(double x)
{
    if (std::isnan(x))
        return 0;
    // As in the 32-bit version, the limits are half a unit outside the range, which keeps the cast
    // below defined.
    if (x >= 32767.5)
        return 32767;
    if (x <= -32768.5)
        return -32768;
    return static_cast<short>(x >= 0.0 ? x + 0.5 : x - 0.5);
}

short zkMath::roundToShort(float x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 32767.5f)
        return 32767;
    if (x <= -32768.5f)
        return -32768;
    const float shifted = x >= 0.0f ? x + 0.5f : x - 0.5f;
    return static_cast<short>(shifted);
}

unsigned long zkMath::roundToUInt(double x)
{
    // Negative input saturates at 0 instead of wrapping to a large unsigned number.
    if (std::isnan(x) || x <= 0.0)
        return 0;
    if (x >= 4294967295.5)
        return 4294967295UL;
    return static_cast<uint32_t>(x + 0.5);
}

short zkMath::roundToEvenShort(float x)
{
    if (std::isnan(x))
        return 0;
    // Finds the nearest even number: 2.9 gives 2, and 3.2 has the odd floor 3 but the even ceiling
    // 4.
    float result = std::floor(x);
    if (!isEvenValue(result)) {
        const float up = std::ceil(x);
        // For an odd whole number floor and ceiling are the same, and the tie goes down: 3 gives 2
        // and -3 gives -4.
        result = isEvenValue(up) ? up : result - 1.0f;
    }
    // Beyond the 16-bit range the nearest even bound keeps the result even.
    if (result >= 32766.0f)
        return 32766;
    if (result <= -32768.0f)
        return -32768;
    return static_cast<short>(result);
}

double zkMath::round(double x, unsigned long n)
{
    const uint32_t digits = static_cast<uint32_t>(n);
    const double scale = digits <= 9 ? kDecimalScales[digits] : std::pow(10.0, digits);
    // The scaled value passes through 32 bits and saturates there, so more digits leave a smaller
    // range: with nine digits the result can't exceed about 2.147483647.
    const double k = static_cast<double>(roundSaturated(x * scale));
    if (digits == 0)
        return k;
    // Multiplying differs visibly from dividing: round(0.3, 1) has k = 3 and returns 3 * 0.1 =
    // 0.30000000000000004, where 3 / 10 would give 0.3.
    if (digits <= 9)
        return k * kDecimalSteps[digits];
    return k / std::pow(10.0, digits);
}

// ---------------------------------------------------------------- Integer and fraction

bool zkMath::isInteger(double x)
{
    double whole = 0.0;
    // modf cuts towards zero, so the tolerance covers only values slightly further from zero than
    // an integer: 3.00000000001 passes, 2.99999999999 does not. Infinity passes, because its
    // fraction is 0.
    return std::fabs(std::modf(x, &whole)) < 1e-10;
}

double zkMath::frac(double x)
{
    double whole = 0.0;
    // The fraction keeps the sign of x: -2.75 splits into -0.75 here and -2 in integ.
    return std::modf(x, &whole);
}

double zkMath::integ(double x)
{
    double whole = 0.0;
    std::modf(x, &whole);
    return whole;
}

double zkMath::floor(double x) { return std::floor(x); }
double zkMath::ceil(double x) { return std::ceil(x); }
// The result takes the sign of a, so mod(-7, 3) is -1 and not 2.
double zkMath::mod(double a, double b) { return std::fmod(a, b); }
float zkMath::mod(float a, float b) { return std::fmod(a, b); }

// ---------------------------------------------------------------- Powers, roots, logarithms

double zkMath::pow(double x, double y) { return std::pow(x, y); }
double zkMath::exp(double x) { return std::exp(x); }
double zkMath::log10(double x) { return std::log10(x); }
double zkMath::sqrt(double x) { return std::sqrt(x); }
double zkMath::logN(double x) { return std::log(x); }
double zkMath::log2(double x) { return std::log(x) / 0.6931471805599453; }
double zkMath::logX(double a, double b) { return std::log(a) / std::log(b); }

double zkMath::cubicRoot(double x)
{
    // pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
    // positive value and the sign put back.
    return x >= 0.0 ? std::pow(x, 0.3333333333333333) : -std::pow(-x, 0.3333333333333333);
}

double zkMath::hypo(double a, double b) { return std::sqrt(a * a + b * b); }
// Dividing by the square root of 2 scales the result so that two equal arguments a give the size
// of a.
double zkMath::hypoNorm(double a, double b) { return hypo(a, b) / 1.4142135623730951; }

long zkMath::exponent(double x)
{
    // Zero has no decimal exponent; the smallest long stands for minus infinity.
    if (x == 0.0)
        return getSIntMin();
    // NaN has to leave before the cast at the end, which would be undefined for it.
    if (std::isnan(x))
        return 0;
    // The exponent is the floor of the logarithm: 1234 gives 3 and 0.05, with a logarithm of about
    // -1.3, gives -2. Passing it to mantissa then yields 1.234 and 5.
    const double l = std::log10(std::fabs(x));
    if (std::isinf(l))
        return getSIntMax();
    // The correction lifts logarithms that fall a few rounding units short of an integer.
    return static_cast<int32_t>(std::floor(l + (std::fabs(l) + 1.0) * kMachineEpsilon));
}

double zkMath::mantissa(double x, long n)
{
    // A power of ten below 1e-307 loses digits as a denormal, and below 1e-323 it is zero (a
    // denormal's mantissa would be infinite): such a mantissa is taken by two normal powers.
    if (n < -307) {
        // For n = -320 both parts are -160, a power that a normal double can hold; an odd n leaves
        // the parts one apart.
        const long half = n / 2;
        return x / std::pow(10.0, static_cast<double>(half)) / std::pow(10.0, static_cast<double>(n - half));
    }
    return x / std::pow(10.0, static_cast<double>(n));
}

// ---------------------------------------------------------------- Trigonometric functions

double zkMath::sin(double x) { return std::sin(x); }
double zkMath::cos(double x) { return std::cos(x); }
double zkMath::tan(double x) { return std::tan(x); }
double zkMath::arcSin(double x) { return std::asin(x); }
double zkMath::arcCos(double x) { return std::acos(x); }
double zkMath::arcTan(double x) { return std::atan(x); }
double zkMath::arcTan2(double y, double x) { return std::atan2(y, x); }
double zkMath::csc(double x) { return 1.0 / std::sin(x); }
double zkMath::sec(double x) { return 1.0 / std::cos(x); }
double zkMath::cot(double x) { return std::cos(x) / std::sin(x); }
double zkMath::arcCsc(double x) { return std::asin(1.0 / x); }
double zkMath::arcSec(double x) { return std::acos(1.0 / x); }
// The result lies between minus and plus a quarter turn and has the sign of x, so -1 gives -45
// degrees in radians, not 135.
double zkMath::arcCot(double x) { return std::atan(1.0 / x); }

// ---------------------------------------------------------------- Hyperbolic functions

double zkMath::sinHyp(double x) { return (std::exp(x) - std::exp(-x)) * 0.5; }
double zkMath::cosHyp(double x) { return (std::exp(x) + std::exp(-x)) * 0.5; }

double zkMath::tanHyp(double x)
{
    const double e = std::exp(x);
    const double f = std::exp(-x);
    return (e - f) * 0.5 / (0.5 * (e + f));
}

double zkMath::cotHyp(double x)
{
    const double e = std::exp(x);
    const double f = std::exp(-x);
    return (f + e) * 0.5 / (0.5 * (e - f));
}

double zkMath::secHyp(double x) { return 1.0 / ((std::exp(x) + std::exp(-x)) * 0.5); }
double zkMath::cscHyp(double x) { return 1.0 / ((std::exp(x) - std::exp(-x)) * 0.5); }
double zkMath::areaSinHyp(double x) { return std::log(x + std::sqrt(x * x + 1.0)); }
// Real results need x of at least 1. The following inverses have their own domains: areaTanHyp
// needs x strictly between -1 and 1, areaCotHyp x outside that interval, and areaSecHyp x above 0
// and up to 1.
double zkMath::areaCosHyp(double x) { return std::log(x + std::sqrt(x * x - 1.0)); }
double zkMath::areaTanHyp(double x) { return 0.5 * std::log((x + 1.0) / (1.0 - x)); }
double zkMath::areaCotHyp(double x) { return 0.5 * std::log((x + 1.0) / (x - 1.0)); }
double zkMath::areaSecHyp(double x) { return std::log((std::sqrt(1.0 - x * x) + 1.0) / x); }

double zkMath::areaCscHyp(double x)
{
    // Values within one epsilon of zero return 0 at the end instead of being divided by.
    if (x > kMachineEpsilon)
        return std::log(1.0 / x + std::sqrt(1.0 / (x * x) + 1.0));
    // The function is odd, so negative input is mirrored. Used directly, the formula would
    // subtract two nearly equal numbers for small negative x and lose digits. The call recurses
    // only once.
    if (x < -kMachineEpsilon)
        return -areaCscHyp(-x);
    return 0.0;
}

// ---------------------------------------------------------------- Special functions

double zkMath::factorial(double x)
{
    // Four cases follow: whole numbers are multiplied out, other values from 0 up use a closed
    // approximation, and the two negative ranges are led back to non-negative arguments.
    if (std::fabs(x) < kMachineEpsilon)
        return 1.0;
    if (x >= 0.0 || std::isnan(x)) {
        double whole = 0.0;
        const double f = std::modf(x, &whole);
        // NaN takes this branch too and passes through the formula as NaN, so it never reaches the
        // integer product.
        if (f >= 1e-10 || std::isnan(f)) {
            return std::exp((x + 0.5) * std::log(x + 1.0) - x
                            - (0.08106103 * x + 0.1121105) * x
                                  / ((x + 2.410858) * x + 1.452342));
        }
        return integralFactorial(x, roundToSInt(x));
    }
    // Uses x! = (x + 1)! / (x + 1), which moves the argument between 0 and 1: -0.5 gives 0.5! /
    // 0.5, about 1.772.
    if (x > -1.0)
        return factorial(x + 1.0) / (x + 1.0);
    // The reflection formula turns x into -1 - x, which is 0 or more here. For -1.5 it divides pi
    // by 0.5! * sin(1.5 * pi), about -0.886, and gives about -3.545.
    return kPi100 / (factorial(-1.0 - x) * std::sin(-kPi100 * x));
}

// Gamma is the factorial shifted by one: gamma(5) is 4! = 24.
double zkMath::gamma(double x) { return factorial(x - 1.0); }

// ---------------------------------------------------------------- Hexadecimal

long zkMath::hexToDec(char c) { return hexDigitValue(c); }

long zkMath::hexToDec(char high, char low)
{
    return 16 * hexDigitValue(high) + hexDigitValue(low);
}

long zkMath::hexToDec(char d1, char d2, char d3, char d4)
{
    // Each step shifts the digits so far by one hex place: 1A2B runs 1, 26, 418, 6699.
    return ((hexDigitValue(d1) * 16 + hexDigitValue(d2)) * 16 + hexDigitValue(d3)) * 16
           + hexDigitValue(d4);
}

long zkMath::hexToDecimal(wchar_t c) { return hexDigitValue(c); }

long zkMath::hexToDecimal(wchar_t high, wchar_t low)
{
    return 16 * hexDigitValue(high) + hexDigitValue(low);
}

long zkMath::hexToDecimal(wchar_t d1, wchar_t d2, wchar_t d3, wchar_t d4)
{
    return ((hexDigitValue(d1) * 16 + hexDigitValue(d2)) * 16 + hexDigitValue(d3)) * 16
           + hexDigitValue(d4);
}

std::string zkMath::decToHex(unsigned long value, unsigned long width, bool lowerCase)
{
    const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text; // least significant digit first
    // The value is cut to 32 bits. Zero produces no digit at all, so without a width the result is
    // empty.
    for (uint32_t rest = static_cast<uint32_t>(value); rest != 0; rest >>= 4)
        text.push_back(digits[rest & 0xF]);

    // A width names the exact length: zero-padded on the left, or cut to the lowest
    // digits. Any width pads, however large.
    const uint32_t wanted = static_cast<uint32_t>(width);
    // The digits are still reversed, so working at the end of the text affects the high places:
    // 255 with width 4 becomes FF00 here and 00FF after reversal, and 1234 hex with width 2 keeps
    // 34.
    if (wanted > 0)
        text.resize(wanted, '0');
    return std::string(text.rbegin(), text.rend());
}

// ---------------------------------------------------------------- Random numbers

long zkMath::getRandomInteger(long lower, long upper)
{
    // Seeding once keeps numbers drawn within the same second apart.
    static std::once_flag seeded;
    std::call_once(seeded, [] { std::srand(static_cast<unsigned>(std::time(nullptr))); });

    const int32_t low = static_cast<int32_t>(lower);
    const int32_t high = static_cast<int32_t>(upper);
    // Reversed bounds give the lower argument and draw no number.
    if (high < low)
        return low;
    // The span is counted in 32 unsigned bits; 0 means the whole 32-bit range.
    const uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
    const uint32_t r = static_cast<uint32_t>(std::rand());
    // For 1 to 6 the span is 6 and the offset 0 to 5. The zero test also prevents a division by
    // zero.
    const uint32_t offset = span == 0 ? r : r % span;
    // Adding in unsigned arithmetic lets a negative lower bound wrap back correctly: -3 with
    // offset 5 gives 2.
    return static_cast<int32_t>(static_cast<uint32_t>(low) + offset);
}

double zkMath::getRandomReal(double lower, double upper)
{
    const double r = static_cast<double>(std::rand());
    // The bounds are not put in order: with upper below lower, the result runs downwards from
    // lower.
    return lower + (upper - lower) * r / 2147483647.0;
}

// ---------------------------------------------------------------- Vector reductions

namespace {

// The running value starts at the first element that passes `keep` and is replaced by a
// later one only when `better` holds strictly; `none` answers when nothing passes.
template <typename T, typename Keep, typename Value, typename Better>
T reduce(const std::vector<T>& values, T none, Keep keep, Value value, Better better)
{
    // An empty vector answers 0 and not `none`, so a caller can't tell it from a vector whose
    // result is 0.
    if (values.empty())
        return T(0);
    bool found = false;
    T result = none;
    for (T element : values) {
        if (!keep(element))
            continue;
        const T v = value(element);
        // The flag is needed because `none` is a possible winner: in negMax it is 1, which no
        // element that passes could ever beat.
        if (!found || better(v, result))
            result = v;
        found = true;
    }
    return result;
}

template <typename T>
T sumOf(const std::vector<T>& values)
{
    // The cast narrows after each addition, since short operands are added as int.
    T result = T(0);
    for (T element : values)
        result = static_cast<T>(result + element);
    return result;
}

// Long sums wrap within 32 bits, as the engine's long does.
template <>
long sumOf(const std::vector<long>& values)
{
    // Unsigned addition makes the wrap defined: 2147483647 + 1 comes back as -2147483648.
    uint32_t result = 0;
    for (long element : values)
        result += static_cast<uint32_t>(element);
    return static_cast<int32_t>(result);
}

template <typename Test>
bool pairsPass(const std::vector<double>& a, const std::vector<double>& b, Test test)
{
    // Vectors of different length never match, while two empty ones do, as no pair fails.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!test(a[i], b[i]))
            return false;
    return true;
}

} // namespace

// Generates the nine reductions for one element type. Zero passes both the neg and the pos filter,
// and when nothing passes the answer has the opposite sign: 1 for neg, -1 for pos. For -3, 0, 5
// negMin is -3, negMax and posMin are 0, and posMax is 5. absMin and absMax return the absolute
// value, not the original element.
#define ZK_MATH_REDUCTIONS(T)                                                                    \
    T zkMath::min(const std::vector<T>& v)                                                       \
    {                                                                                            \
        return reduce(v, T(0), [](T) { return true; }, [](T e) { return e; },                    \
                      [](T a, T b) { return a < b; });                                           \
    }                                                                                            \
    T zkMath::max(const std::vector<T>& v)                                                       \
    {                                                                                            \
        return reduce(v, T(0), [](T) { return true; }, [](T e) { return e; },                    \
                      [](T a, T b) { return a > b; });                                           \
    }                                                                                            \
    T zkMath::sum(const std::vector<T>& v) { return sumOf(v); }                                  \
    T zkMath::absMin(const std::vector<T>& v)                                                    \
    {                                                                                            \
        return reduce(v, T(0), [](T) { return true; }, [](T e) { return abs(e); },               \
                      [](T a, T b) { return a < b; });                                           \
    }                                                                                            \
    T zkMath::absMax(const std::vector<T>& v)                                                    \
    {                                                                                            \
        return reduce(v, T(0), [](T) { return true; }, [](T e) { return abs(e); },               \
                      [](T a, T b) { return a > b; });                                           \
    }                                                                                            \
    T zkMath::negMin(const std::vector<T>& v)                                                    \
    {                                                                                            \
        return reduce(v, T(1), [](T e) { return e <= T(0); }, [](T e) { return e; },             \
                      [](T a, T b) { return a < b; });                                           \
    }                                                                                            \
    T zkMath::negMax(const std::vector<T>& v)                                                    \
    {                                                                                            \
        return reduce(v, T(1), [](T e) { return e <= T(0); }, [](T e) { return e; },             \
                      [](T a, T b) { return a > b; });                                           \
    }                                                                                            \
    T zkMath::posMin(const std::vector<T>& v)                                                    \
    {                                                                                            \
        return reduce(v, T(-1), [](T e) { return e >= T(0); }, [](T e) { return e; },            \
                      [](T a, T b) { return a < b; });                                           \
    }                                                                                            \
    T zkMath::posMax(const std::vector<T>& v)                                                    \
    {                                                                                            \
        return reduce(v, T(-1), [](T e) { return e >= T(0); }, [](T e) { return e; },            \
                      [](T a, T b) { return a > b; });                                           \
    }

// Each use defines members, so a further element type also needs its declarations in the class.
ZK_MATH_REDUCTIONS(short)
ZK_MATH_REDUCTIONS(long)
ZK_MATH_REDUCTIONS(float)
ZK_MATH_REDUCTIONS(double)
#undef ZK_MATH_REDUCTIONS

bool zkMath::isEqual(const std::vector<double>& a, const std::vector<double>& b)
{
    return pairsPass(a, b, [](double x, double y) { return isEqual(x, y); });
}

bool zkMath::isEqual01(const std::vector<double>& a, const std::vector<double>& b)
{
    return pairsPass(a, b, [](double x, double y) { return isEqual01(x, y); });
}

bool zkMath::isEqual001(const std::vector<double>& a, const std::vector<double>& b)
{
    return pairsPass(a, b, [](double x, double y) { return isEqual001(x, y); });
}

bool zkMath::isEqual0001(const std::vector<double>& a, const std::vector<double>& b)
{
    return pairsPass(a, b, [](double x, double y) { return isEqual0001(x, y); });
}

long zkMath::maxIndex(const std::vector<double>& values)
{
    long result = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        // The comparison includes equality, so the last of several equal maxima wins: 4, 7, 7
        // gives 2. An empty vector also gives 0, so callers must check the size before using the
        // index.
        if (values[i] >= values[static_cast<size_t>(result)])
            result = static_cast<long>(i);
    }
    return result;
}

long zkMath::minIndex(const std::vector<double>& values)
{
    long result = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        // Ties go to the last position here as well: 2, 1, 1 gives 2.
        if (values[i] <= values[static_cast<size_t>(result)])
            result = static_cast<long>(i);
    }
    return result;
}

} // namespace zkGRAPH
