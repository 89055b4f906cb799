/*
 * Stores which easing curve an item uses and supplies the equations for the curves. Reading,
 * copying and dumping work on the stored members, whereas the equations use nothing but their
 * arguments, so calling one neither consults nor changes the stored type or parameters. Most
 * equations reduce the time to a fraction of the duration, shape it, scale it by c and add b. The
 * bounce and elastic forms share the helpers at the top.
 */
#include "zkAnimationEasing.h"

#include "zkMath.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The names of the type constants, in the order of their values, for the dump.
constexpr char const* kConstantNames[zkAnimationEasing::kNumOfEasingConst] = {
    "kLinear",         "kQuadraticIn",     "kQuadraticOut",      "kQuadraticInOut",
    "kCubicIn",        "kCubicOut",        "kCubicInOut",        "kQuarticIn",
    "kQuarticOut",     "kQuarticInOut",    "kQuinticIn",         "kQuinticOut",
    "kQuinticInOut",   "kCircleIn",        "kCircleOut",         "kCircleInOut",
    "kSineIn",         "kSineOut",         "kSineInOut",         "kPowerIn",
    "kPowerOut",       "kPowerInOut",      "kExponentialIn",     "kExponentialOut",
    "kExponentialInOut", "kBackIn",        "kBackOut",           "kBackInOut",
    "kBounceIn",       "kBounceOut",       "kBounceInOut",       "kElasticIn",
    "kElasticOut",     "kElasticInOut"};

double powerOf2(double x)
{
    return zkMath::pow(2.0, x);
}

// The shared bounce curve; its thresholds and centres are the stored decimals, not k/2.75.
double bounce(double x)
{
    // Four parabolas with the same steepness meet at height 1. The low points between them are
    // 0.75, 0.9375 and 0.984375, so each dip is a quarter as deep as the one before. At x = 0.5
    // the second piece applies: v is about -0.04545, which gives about 0.7656.
    if (x < 0.3636364)
        return 7.5625 * x * x;
    if (x < 0.7272727) {
        double const v = x - 0.5454546;
        return 7.5625 * v * v + 0.75;
    }
    if (x < 0.9090909) {
        double const v = x - 0.8181818;
        return 7.5625 * v * v + 0.9375;
    }
    double const v = x - 0.9545455;
    return 7.5625 * v * v + 0.984375;
}

// The phase shift of the elastic curves; an amplitude below |c| becomes c.
double elasticPhase(double c, double& a, double p)
{
    // With a = 0 and c = 10 the test fails, so a becomes 10 and the shift is a quarter of p. A
    // negative c is copied with its sign. When both are 0 the test would hold and c / a would be 0
    // / 0, which is why the callers return before that.
    if (zkMath::abs(c) <= a)
        return zkMath::arcSin(c / a) * p / zkMath::kPi200;
    a = c;
    return p * 0.25;
}

// One swing of the elastic curves at the shifted time v (v < 0 before the middle).
double elasticSwing(double v, double d, double sigma, double p)
{
    // Multiplying by d turns the fraction back into time, so p and sigma are in the same unit as
    // the duration, and p must not be 0.
    return zkMath::sin((v * d - sigma) * zkMath::kPi200 / p);
}

} // namespace

zkAnimationEasing::zkAnimationEasing(zkSettings const& settings, zkObjectCounter& counter,
                                     zkXMLNode const& node)
    : mSettings(settings), mCounter(counter),
      mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mType(kEasingDefault)
{
    setUp(node);
}

zkAnimationEasing::zkAnimationEasing(zkAnimationEasing const& other) = default;

// Written out because the settings and the counter are references, which cannot be rebound; a
// defaulted assignment would be deleted. The reference id is taken over as well, so both objects
// report the same one afterwards.
zkAnimationEasing& zkAnimationEasing::operator=(zkAnimationEasing const& other)
{
    if (this != &other) {
        mRefID = other.mRefID;
        mID = other.mID;
        mType = other.mType;
        mParameters = other.mParameters;
        mKeySplines = other.mKeySplines;
    }
    return *this;
}

zkAnimationEasing::~zkAnimationEasing() = default;

zkAnimationEasing* zkAnimationEasing::clone() const
{
    return new zkAnimationEasing(*this);
}

void zkAnimationEasing::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstType:
            mType = attributes.getSIntValue(i);
            break;
        case zkXMLConstants::kAttrConstParameters:
            mParameters = attributes.getRealVector(i);
            break;
        case zkXMLConstants::kAttrConstID:
            mID = attributes.getString(i);
            break;
        default:
            break;
        }
    }
}

zkString_v3 zkAnimationEasing::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // The loop value is both the constant's number and the index of its name, so
        // kConstantNames must keep the order of the values.
        for (long type = 0; type < kNumOfEasingConst; ++type)
            writer.addConstant(out, "tSInt", kConstantNames[type], type);
        writer.addConstant(out, "tUInt", "kNumOfEasingConst",
                           static_cast<unsigned long>(kNumOfEasingConst));
        writer.addConstant(out, "tChar", "kEasingNames", kNumOfEasingConst, kEasingNames);
        writer.addConstant(out, "tSInt", "kEasingDefault", static_cast<long>(kEasingDefault));
        writer.addConstant(out, "tUInt", "kNumOfParametersMin",
                           static_cast<unsigned long>(kNumOfParametersMin));
        writer.addConstant(out, "tUInt", "kNumOfParametersMax",
                           static_cast<unsigned long>(kNumOfParametersMax));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mRefID", static_cast<long>(mRefID));
        writer.addVariable(out, "zkString_v3", "mID", mID);
        writer.addVariable(out, "tSInt", "mType", static_cast<long>(mType));
        writer.addVariable(out, "std::vector<tReal>", "mParameters", mParameters);
        writer.addVariable(out, "std::vector<tReal>", "mKeySplines", mKeySplines);
    }
    writer.addCloseClass(out);
    return out.getString();
}

double zkAnimationEasing::linear(double t, double b, double c, double d) const
{
    // With b = 10, c = 20 and d = 4, the time 1 gives 15 and the time 4 gives 30.
    return c * t / d + b;
}

double zkAnimationEasing::easeQuadraticIn(double t, double b, double c, double d) const
{
    double const u = t / d;
    return c * u * u + b;
}

double zkAnimationEasing::easeQuadraticOut(double t, double b, double c, double d) const
{
    double const u = t / d;
    // The product u * (u - 2) runs from 0 to -1, hence the minus sign; halfway the result is b +
    // 0.75c.
    return -c * u * (u - 2.0) + b;
}

double zkAnimationEasing::easeQuadraticInOut(double t, double b, double c, double d) const
{
    // Here h runs from 0 to 2, with 1 at half time. Both branches give b + c / 2 there, so the
    // curve has no jump.
    double const h = t / (d * 0.5);
    if (h < 1.0)
        return c / 2.0 * h * h + b;
    return -c / 2.0 * ((h - 1.0) * (h - 3.0) - 1.0) + b;
}

double zkAnimationEasing::easeCubicIn(double t, double b, double c, double d) const
{
    double const u = t / d;
    return c * u * u * u + b;
}

double zkAnimationEasing::easeCubicOut(double t, double b, double c, double d) const
{
    // The out forms shift the fraction to run from -1 to 0 and add 1 back after the power.
    // Halfway, v is -0.5 and the result is b + 0.875c.
    double const v = t / d - 1.0;
    return c * (v * v * v + 1.0) + b;
}

double zkAnimationEasing::easeCubicInOut(double t, double b, double c, double d) const
{
    double const h = t / (d * 0.5);
    if (h < 1.0)
        return c / 2.0 * h * h * h + b;
    // Shifting by 2 makes v run from -1 to 0 over the second half. At h = 1 the bracket is 1,
    // which continues the first half at b + c / 2.
    double const v = h - 2.0;
    return c / 2.0 * (v * v * v + 2.0) + b;
}

double zkAnimationEasing::easeQuarticIn(double t, double b, double c, double d) const
{
    double const u = t / d;
    return c * u * u * u * u + b;
}

double zkAnimationEasing::easeQuarticOut(double t, double b, double c, double d) const
{
    double const v = t / d - 1.0;
    // An even power loses the sign of v, so the bracket is negative and c is negated, unlike in
    // the cubic and quintic forms. Halfway this gives b + 0.9375c.
    return -c * (v * v * v * v - 1.0) + b;
}

double zkAnimationEasing::easeQuarticInOut(double t, double b, double c, double d) const
{
    double const h = t / (d * 0.5);
    if (h < 1.0)
        return c / 2.0 * h * h * h * h + b;
    double const v = h - 2.0;
    return -c / 2.0 * (v * v * v * v - 2.0) + b;
}

double zkAnimationEasing::easeQuinticIn(double t, double b, double c, double d) const
{
    double const u = t / d;
    return c * u * u * u * u * u + b;
}

double zkAnimationEasing::easeQuinticOut(double t, double b, double c, double d) const
{
    double const v = t / d - 1.0;
    return c * (v * v * v * v * v + 1.0) + b;
}

double zkAnimationEasing::easeQuinticInOut(double t, double b, double c, double d) const
{
    double const h = t / (d * 0.5);
    if (h < 1.0)
        return c / 2.0 * h * h * h * h * h + b;
    double const v = h - 2.0;
    // The odd power keeps the sign of v, so this has the cubic shape: the bracket climbs from 1 to
    // 2.
    return c / 2.0 * (v * v * v * v * v + 2.0) + b;
}

double zkAnimationEasing::easeCircleIn(double t, double b, double c, double d) const
{
    double const u = t / d;
    // The root needs u between -1 and 1, so t must not pass d. At u = 0.6 the root is 0.8 and the
    // result b + 0.2c.
    return -c * (zkMath::sqrt(1.0 - u * u) - 1.0) + b;
}

double zkAnimationEasing::easeCircleOut(double t, double b, double c, double d) const
{
    double const v = t / d - 1.0;
    // The mirror of the in form: at t = 0.4d, v is -0.6 and the result is b + 0.8c.
    return c * zkMath::sqrt(1.0 - v * v) + b;
}

double zkAnimationEasing::easeCircleInOut(double t, double b, double c, double d) const
{
    double const h = t / (d * 0.5);
    if (h < 1.0)
        return -c / 2.0 * (zkMath::sqrt(1.0 - h * h) - 1.0) + b;
    double const v = h - 2.0;
    return c / 2.0 * (zkMath::sqrt(1.0 - v * v) + 1.0) + b;
}

double zkAnimationEasing::easeSineIn(double t, double b, double c, double d) const
{
    // At t = 0 the cosine is 1, so the two c terms cancel and leave b.
    return c - c * zkMath::cos(t * zkMath::kPi050 / d) + b;
}

double zkAnimationEasing::easeSineOut(double t, double b, double c, double d) const
{
    return c * zkMath::sin(t * zkMath::kPi050 / d) + b;
}

double zkAnimationEasing::easeSineInOut(double t, double b, double c, double d) const
{
    return -c / 2.0 * (zkMath::cos(t * zkMath::kPi100 / d) - 1.0) + b;
}

double zkAnimationEasing::easePowerIn(double t, double b, double c, double d) const
{
    // Delegation keeps the power forms equal to the exponential ones, including their snapping at
    // the ends.
    return easeExponentialIn(t, b, c, d);
}

double zkAnimationEasing::easePowerOut(double t, double b, double c, double d) const
{
    return easeExponentialOut(t, b, c, d);
}

double zkAnimationEasing::easePowerInOut(double t, double b, double c, double d) const
{
    return easeExponentialInOut(t, b, c, d);
}

double zkAnimationEasing::easeExponentialIn(double t, double b, double c, double d) const
{
    // The formula alone would give b + c / 1024 at t = 0, so the start is forced to b. No test is
    // needed at the end, where the exponent is 0 and the result is b + c.
    if (zkMath::isEqual0001(t))
        return b;
    return c * powerOf2(10.0 * (t / d - 1.0)) + b;
}

double zkAnimationEasing::easeExponentialOut(double t, double b, double c, double d) const
{
    // The reverse of the in form: the start is exact, but at t = d the formula would fall short by
    // c / 1024.
    if (zkMath::isEqual0001(t, d))
        return b + c;
    return c * (1.0 - powerOf2(-10.0 * t / d)) + b;
}

double zkAnimationEasing::easeExponentialInOut(double t, double b, double c, double d) const
{
    // Each half leaves a remainder of c / 2048 at its outer end, so both ends are forced. In the
    // middle both halves give b + c / 2.
    if (zkMath::isEqual0001(t))
        return b;
    if (zkMath::isEqual0001(t, d))
        return b + c;
    double const h = t / (d * 0.5);
    if (h < 1.0)
        return c / 2.0 * powerOf2(10.0 * (h - 1.0)) + b;
    return c / 2.0 * (2.0 - powerOf2(-10.0 * (h - 1.0))) + b;
}

double zkAnimationEasing::easeBackIn(double t, double b, double c, double d, double s) const
{
    double const u = t / d;
    // With s = 0 this is the cubic curve. A positive s makes the bracket negative at first: s =
    // 1.7 at half time gives b - 0.0875c, a pull back before the start value.
    return c * u * u * ((s + 1.0) * u - s) + b;
}

double zkAnimationEasing::easeBackOut(double t, double b, double c, double d, double s) const
{
    double const v = t / d - 1.0;
    // Passes the target and returns to it: s = 1.7 at half time gives b + 1.0875c.
    return c * (v * v * ((s + 1.0) * v + s) + 1.0) + b;
}

double zkAnimationEasing::easeBackInOut(double t, double b, double c, double d,
                                        double s) const
{
    // Both halves use the scaled value, and at h = 1 it cancels out, so they meet at b + c / 2
    // whatever s is.
    double const overshoot = s * 1.525;
    double const h = t / (d * 0.5);
    if (h < 1.0)
        return c / 2.0 * h * h * ((overshoot + 1.0) * h - overshoot) + b;
    double const v = h - 2.0;
    return c / 2.0 * (v * v * ((overshoot + 1.0) * v + overshoot) + 2.0) + b;
}

double zkAnimationEasing::easeBounceIn(double t, double b, double c, double d) const
{
    // Plays the out curve backwards in time and upside down. At t = 0.75d the helper receives 0.25
    // and returns about 0.4727, so the result is about b + 0.5273c.
    return c - c * bounce((d - t) / d) + b;
}

double zkAnimationEasing::easeBounceOut(double t, double b, double c, double d) const
{
    return c * bounce(t / d) + b;
}

double zkAnimationEasing::easeBounceInOut(double t, double b, double c, double d) const
{
    // Each half squeezes a whole bounce curve into half the time and half the height. At t = 0.25d
    // the helper receives 0.5, giving about b + 0.117c; at d / 2 it receives 0, and the value is b
    // + c / 2.
    if (t < d / 2.0)
        return (c - c * bounce((d - 2.0 * t) / d)) / 2.0 + b;
    return (c * bounce((2.0 * t - d) / d) + c) / 2.0 + b;
}

double zkAnimationEasing::easeElasticIn(double t, double b, double c, double d, double a,
                                        double p) const
{
    if (zkMath::isEqual0001(t))
        return b;
    double const u = t / d;
    if (zkMath::isEqual0001(u, 1.0))
        return b + c;
    if (a == 0.0 && c == 0.0)
        return b;
    // This has to run before the return expression, because it may replace a. The parameter a is a
    // copy, so the caller's value is untouched.
    double const sigma = elasticPhase(c, a, p);
    double const v = u - 1.0;
    // The factor grows from 1/1024 to 1 as v goes from -1 to 0, so the swings widen towards the
    // end. The small remainder at the start is why t near 0 returns b directly.
    return b - a * powerOf2(10.0 * v) * elasticSwing(v, d, sigma, p);
}

double zkAnimationEasing::easeElasticOut(double t, double b, double c, double d, double a,
                                         double p) const
{
    if (zkMath::isEqual0001(t))
        return b;
    double const u = t / d;
    // Needed because the swing has not fully died out at the end: its factor is still 1/1024
    // there. The comparison is on the fraction, so in time its tolerance scales with d.
    if (zkMath::isEqual0001(u, 1.0))
        return b + c;
    if (a == 0.0 && c == 0.0)
        return b;
    double const sigma = elasticPhase(c, a, p);
    return b + a * powerOf2(-10.0 * u) * elasticSwing(u, d, sigma, p) + c;
}

double zkAnimationEasing::easeElasticInOut(double t, double b, double c, double d, double a,
                                           double p) const
{
    if (zkMath::isEqual0001(t))
        return b;
    double const h = t / (d * 0.5);
    // As h runs to 2, this is the test for the end of the duration.
    if (zkMath::isEqual0001(h, 2.0))
        return b + c;
    if (a == 0.0 && c == 0.0)
        return b;
    double const sigma = elasticPhase(c, a, p);
    double const v = h - 1.0;
    // The swing grows until the middle and fades after it. At v = 0 it contributes half of c in
    // either branch, so both yield b + c / 2 there.
    if (h < 1.0)
        return b - a / 2.0 * powerOf2(10.0 * v) * elasticSwing(v, d, sigma, p);
    return b + a / 2.0 * powerOf2(-10.0 * v) * elasticSwing(v, d, sigma, p) + c;
}

} // namespace zkGRAPH
