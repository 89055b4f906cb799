#ifndef ZKMATH_H
#define ZKMATH_H

#include <string>
#include <vector>

namespace zkGRAPH {

// The engine's numeric toolbox: static functions and constants only, no state.
// The design's integer widths hold for every result: short 16-bit, long 32-bit,
// unsigned long 32-bit; the long and unsigned long forms compute in 32 bits.
class zkMath
{
public:
    zkMath() = delete;

    static constexpr double kPi025 = 0.7853981633974483;
    static constexpr double kPi050 = 1.5707963267948966;
    static constexpr double kPi075 = 2.356194490192345;
    static constexpr double kPi100 = 3.141592653589793;
    static constexpr double kPi125 = 3.9269908169872414;
    static constexpr double kPi150 = 4.71238898038469;
    static constexpr double kPi175 = 5.497787143782138;
    static constexpr double kPi200 = 6.283185307179586;
    static constexpr double kPi250 = 7.853981633974483;
    static constexpr double kPi300 = 9.42477796076938;
    static constexpr double kPi350 = 10.995574287564276;
    static constexpr double kPi400 = 12.566370614359172;
    static constexpr double kEuler = 2.718281828459045;
    static constexpr double kSqrt2 = 1.4142135623730951;
    static constexpr double kSqrt3 = 1.7320508075688772;
    static constexpr double kLog2 = 0.6931471805599453;
    static constexpr double kLog10 = 2.302585092994046;
    static constexpr double kEpsilon = 1e-10;

    // Limits
    static long getSIntMin();
    static long getSIntMax();
    static unsigned long getUIntMax();
    static double getRealMin();
    static double getRealMax();
    static double getRealEpsilon();
    static long getRandomMax();

    // Selection and sign
    static short abs(short x);
    static long abs(long x);
    static float abs(float x);
    static double abs(double x);
    static short min(short a, short b);
    static long min(long a, long b);
    static float min(float a, float b);
    static double min(double a, double b);
    static short max(short a, short b);
    static long max(long a, long b);
    static float max(float a, float b);
    static double max(double a, double b);
    static double max(double a, double b, double c);
    static double max(double a, double b, double c, double d);
    static double absMax(double a, double b);
    static double absMin(double a, double b);
    static double clamp(double value, double lower, double upper);
    static bool isBetween(double value, double lower, double upper);
    static double sgn(double x);
    static double sgn2(double x);

    // Tolerant comparison
    static double relEpsilon(double x);
    static bool isEqual(double a, double b);
    static bool isEqual01(double a, double b);
    static bool isEqual001(double a, double b);
    static bool isEqual0001(double a, double b);
    static bool isEqual01(double x);
    static bool isEqual001(double x);
    static bool isEqual0001(double x);

    // Angles
    static double radToDeg(double x);
    static double radToGrad(double x);
    static double degToRad(double x);
    static double degToGrad(double x);
    static double gradToRad(double x);
    static double gradToDeg(double x);
    static double radNorm(double x);
    static double degNorm(double x);
    static double gradNorm(double x);

    // Rounding: half away from zero, saturating; NaN gives 0
    static long roundToSInt(double x);
    static long roundToLong(double x);
    static long roundToLong(float x);
    static short roundToShort(double x);
    static short roundToShort(float x);
    static unsigned long roundToUInt(double x);
    static short roundToEvenShort(float x);
    static double round(double x, unsigned long n);

    // Integer and fraction
    static bool isInteger(double x);
    static double frac(double x);
    static double integ(double x);
    static double floor(double x);
    static double ceil(double x);
    static double mod(double a, double b);
    static float mod(float a, float b);

    // Powers, roots and logarithms
    static double pow(double x, double y);
    static double exp(double x);
    static double log10(double x);
    static double sqrt(double x);
    static double logN(double x);
    static double log2(double x);
    static double logX(double a, double b);
    static double cubicRoot(double x);
    static double hypo(double a, double b);
    static double hypoNorm(double a, double b);
    static long exponent(double x);
    static double mantissa(double x, long n);

    // Trigonometric functions (radians)
    static double sin(double x);
    static double cos(double x);
    static double tan(double x);
    static double arcSin(double x);
    static double arcCos(double x);
    static double arcTan(double x);
    static double arcTan2(double y, double x);
    static double csc(double x);
    static double sec(double x);
    static double cot(double x);
    static double arcCsc(double x);
    static double arcSec(double x);
    static double arcCot(double x);

    // Hyperbolic functions
    static double sinHyp(double x);
    static double cosHyp(double x);
    static double tanHyp(double x);
    static double cotHyp(double x);
    static double secHyp(double x);
    static double cscHyp(double x);
    static double areaSinHyp(double x);
    static double areaCosHyp(double x);
    static double areaTanHyp(double x);
    static double areaCotHyp(double x);
    static double areaSecHyp(double x);
    static double areaCscHyp(double x);

    // Special functions
    static double factorial(double x);
    static double gamma(double x);

    // Hexadecimal digits and text
    static long hexToDec(char c);
    static long hexToDec(char high, char low);
    static long hexToDec(char d1, char d2, char d3, char d4);
    static long hexToDecimal(wchar_t c);
    static long hexToDecimal(wchar_t high, wchar_t low);
    static long hexToDecimal(wchar_t d1, wchar_t d2, wchar_t d3, wchar_t d4);
    static std::string decToHex(unsigned long value, unsigned long width, bool lowerCase);

    // Random numbers from the C library generator
    static long getRandomInteger(long lower, long upper);
    static double getRandomReal(double lower, double upper);

    // Vector reductions. Each scans once; an empty vector gives 0. The signed searches
    // take 0 as both signs and answer 1 (neg forms) or -1 (pos forms) when no element
    // qualifies. Sums wrap in the element type (short in 16 bits, long in 32 bits).
    static short min(const std::vector<short>& values);
    static long min(const std::vector<long>& values);
    static float min(const std::vector<float>& values);
    static double min(const std::vector<double>& values);
    static short max(const std::vector<short>& values);
    static long max(const std::vector<long>& values);
    static float max(const std::vector<float>& values);
    static double max(const std::vector<double>& values);
    static short sum(const std::vector<short>& values);
    static long sum(const std::vector<long>& values);
    static float sum(const std::vector<float>& values);
    static double sum(const std::vector<double>& values);
    static short absMin(const std::vector<short>& values);
    static long absMin(const std::vector<long>& values);
    static float absMin(const std::vector<float>& values);
    static double absMin(const std::vector<double>& values);
    static short absMax(const std::vector<short>& values);
    static long absMax(const std::vector<long>& values);
    static float absMax(const std::vector<float>& values);
    static double absMax(const std::vector<double>& values);
    static short negMin(const std::vector<short>& values);
    static long negMin(const std::vector<long>& values);
    static float negMin(const std::vector<float>& values);
    static double negMin(const std::vector<double>& values);
    static short negMax(const std::vector<short>& values);
    static long negMax(const std::vector<long>& values);
    static float negMax(const std::vector<float>& values);
    static double negMax(const std::vector<double>& values);
    static short posMin(const std::vector<short>& values);
    static long posMin(const std::vector<long>& values);
    static float posMin(const std::vector<float>& values);
    static double posMin(const std::vector<double>& values);
    static short posMax(const std::vector<short>& values);
    static long posMax(const std::vector<long>& values);
    static float posMax(const std::vector<float>& values);
    static double posMax(const std::vector<double>& values);
    // Index of the largest (smallest) element, the last of equal ones; 0 for an empty list.
    static long maxIndex(const std::vector<double>& values);
    static long minIndex(const std::vector<double>& values);
    // False for different sizes; otherwise every pair passes the scalar test of that name.
    static bool isEqual(const std::vector<double>& a, const std::vector<double>& b);
    static bool isEqual01(const std::vector<double>& a, const std::vector<double>& b);
    static bool isEqual001(const std::vector<double>& a, const std::vector<double>& b);
    static bool isEqual0001(const std::vector<double>& a, const std::vector<double>& b);
};

} // namespace zkGRAPH

#endif
