#ifndef ZK_ANIMATION_EASING_H
#define ZK_ANIMATION_EASING_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// The easing curve of an animation item: linear, or one of eleven curves eased in, out or
// in and out. The object names the curve; whoever plays the item calls the equation that
// the type names, with t the elapsed time, b the start value, c the change and d the
// duration. The equations neither clamp t nor guard d = 0.
class zkAnimationEasing {
public:

    static constexpr int32_t kLinear = 0;
    static constexpr int32_t kQuadraticIn = 1;
    static constexpr int32_t kQuadraticOut = 2;
    static constexpr int32_t kQuadraticInOut = 3;
    static constexpr int32_t kCubicIn = 4;
    static constexpr int32_t kCubicOut = 5;
    static constexpr int32_t kCubicInOut = 6;
    static constexpr int32_t kQuarticIn = 7;
    static constexpr int32_t kQuarticOut = 8;
    static constexpr int32_t kQuarticInOut = 9;
    static constexpr int32_t kQuinticIn = 10;
    static constexpr int32_t kQuinticOut = 11;
    static constexpr int32_t kQuinticInOut = 12;
    static constexpr int32_t kCircleIn = 13;
    static constexpr int32_t kCircleOut = 14;
    static constexpr int32_t kCircleInOut = 15;
    static constexpr int32_t kSineIn = 16;
    static constexpr int32_t kSineOut = 17;
    static constexpr int32_t kSineInOut = 18;
    static constexpr int32_t kPowerIn = 19;
    static constexpr int32_t kPowerOut = 20;
    static constexpr int32_t kPowerInOut = 21;
    static constexpr int32_t kExponentialIn = 22;
    static constexpr int32_t kExponentialOut = 23;
    static constexpr int32_t kExponentialInOut = 24;
    static constexpr int32_t kBackIn = 25;
    static constexpr int32_t kBackOut = 26;
    static constexpr int32_t kBackInOut = 27;
    static constexpr int32_t kBounceIn = 28;
    static constexpr int32_t kBounceOut = 29;
    static constexpr int32_t kBounceInOut = 30;
    static constexpr int32_t kElasticIn = 31;
    static constexpr int32_t kElasticOut = 32;
    static constexpr int32_t kElasticInOut = 33;
    static constexpr int32_t kNumOfEasingConst = 34;
    static constexpr int32_t kEasingDefault = kLinear;
    static constexpr char const* kEasingNames[kNumOfEasingConst] = {
        "linear", "quadraticin", "quadraticout", "quadraticinout", "cubicin", "cubicout",
        "cubicinout", "quarticin", "quarticout", "quarticinout", "quinticin", "quinticout",
        "quinticinout", "circlein", "circleout", "circleinout", "sinein", "sineout", "sineinout",
        "powerin", "powerout", "powerinout", "exponentialin", "exponentialout", "exponentialinout",
        "backin", "backout", "backinout", "bouncein", "bounceout", "bounceinout", "elasticin",
        "elasticout", "elasticinout"};
    static constexpr uint32_t kNumOfParametersMin = 0;
    static constexpr uint32_t kNumOfParametersMax = 2;

    zkAnimationEasing(zkSettings const& settings, zkObjectCounter& counter,
                      zkXMLNode const& node);
    // A copy keeps the reference id of its source.
    zkAnimationEasing(zkAnimationEasing const& other);
    // Keeps this object's settings and counter.
    zkAnimationEasing& operator=(zkAnimationEasing const& other);
    ~zkAnimationEasing();

    zkAnimationEasing* clone() const;

    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    long getType() const { return mType; }
    std::vector<double> const& getParameters() const { return mParameters; }
    std::vector<double> const& getKeySplines() const { return mKeySplines; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    double linear(double t, double b, double c, double d) const;
    double easeQuadraticIn(double t, double b, double c, double d) const;
    double easeQuadraticOut(double t, double b, double c, double d) const;
    double easeQuadraticInOut(double t, double b, double c, double d) const;
    double easeCubicIn(double t, double b, double c, double d) const;
    double easeCubicOut(double t, double b, double c, double d) const;
    double easeCubicInOut(double t, double b, double c, double d) const;
    double easeQuarticIn(double t, double b, double c, double d) const;
    double easeQuarticOut(double t, double b, double c, double d) const;
    double easeQuarticInOut(double t, double b, double c, double d) const;
    double easeQuinticIn(double t, double b, double c, double d) const;
    double easeQuinticOut(double t, double b, double c, double d) const;
    double easeQuinticInOut(double t, double b, double c, double d) const;
    double easeCircleIn(double t, double b, double c, double d) const;
    double easeCircleOut(double t, double b, double c, double d) const;
    double easeCircleInOut(double t, double b, double c, double d) const;
    double easeSineIn(double t, double b, double c, double d) const;
    double easeSineOut(double t, double b, double c, double d) const;
    double easeSineInOut(double t, double b, double c, double d) const;
    // The power curves are the exponential ones (base 2); they take no exponent.
    double easePowerIn(double t, double b, double c, double d) const;
    double easePowerOut(double t, double b, double c, double d) const;
    double easePowerInOut(double t, double b, double c, double d) const;
    // These snap to b when t is within 0.0001 of 0 and to b + c when it is that near d.
    double easeExponentialIn(double t, double b, double c, double d) const;
    double easeExponentialOut(double t, double b, double c, double d) const;
    double easeExponentialInOut(double t, double b, double c, double d) const;
    // s: the overshoot; the in-out form scales it by 1.525.
    double easeBackIn(double t, double b, double c, double d, double s) const;
    double easeBackOut(double t, double b, double c, double d, double s) const;
    double easeBackInOut(double t, double b, double c, double d, double s) const;
    // The bounce thresholds are stored decimals, so the ends are met to about 1e-7 only.
    double easeBounceIn(double t, double b, double c, double d) const;
    double easeBounceOut(double t, double b, double c, double d) const;
    double easeBounceInOut(double t, double b, double c, double d) const;
    // a: the amplitude, replaced by c when |c| exceeds it; p: the period, never defaulted.
    // With a and c both 0 there is nothing to swing: the result is b.
    double easeElasticIn(double t, double b, double c, double d, double a, double p) const;
    double easeElasticOut(double t, double b, double c, double d, double a, double p) const;
    double easeElasticInOut(double t, double b, double c, double d, double a,
                            double p) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    int32_t mType;
    std::vector<double> mParameters;
    std::vector<double> mKeySplines;
};

} // namespace zkGRAPH

#endif
