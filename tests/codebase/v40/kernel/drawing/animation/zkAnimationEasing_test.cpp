/*
 * Checks the reading and copying of an easing element, and above all the equations that turn
 * elapsed time into a value. An equation takes the time t, start b, change c and duration d; back
 * curves add an overshoot, elastic ones an amplitude and a period. One shared easing object serves
 * for calling them. Small adapters give the curves a common signature, so the rules that hold for
 * each family can run in one loop over a table. Worked values and special cases, such as a zero
 * duration or a zero change, have tests of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkAnimationEasing.h"
#include "zkAnimationTestSupport.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkAnimationTest::documentOf;
using zkAnimationTest::elementAt;

namespace {

// Must match the nesting that easingMarkup() writes, or the lookup finds no element.
char const* const kEasingPath = "animation/animation_extended/animation_transform/animation_easing";

std::string easingMarkup(std::string const& attributes)
{
    return "<animation><animation_extended><animation_transform><animation_easing" + attributes +
           "/></animation_transform></animation_extended></animation>";
}

// One easing to call the equations on; they read no member.
zkAnimationEasing const& curves()
{
    // The statics are built on the first call, in this order, because the easing is made from the
    // three before it. They are destroyed in reverse order, so it never outlives them.
    static zkSettings const settings;
    static zkObjectCounter counter;
    static zkXMLTree const tree = documentOf(easingMarkup(""));
    static zkAnimationEasing const easing(settings, counter, elementAt(tree, kEasingPath));
    return easing;
}

using Curve = std::function<double(double t, double b, double c, double d)>;

// Turns a member equation into a plain function of t, b, c and d. The value runs from b at time 0
// to b + c at time d.
Curve curve(double (zkAnimationEasing::*member)(double, double, double, double) const)
{
    return [member](double t, double b, double c, double d) {
        return (curves().*member)(t, b, c, d);
    };
}

// Fixes the overshoot s, so a back curve fits the four-argument signature.
Curve back(double (zkAnimationEasing::*member)(double, double, double, double, double) const,
           double s)
{
    return [member, s](double t, double b, double c, double d) {
        return (curves().*member)(t, b, c, d, s);
    };
}

// The period is taken as a share of the duration, as a player would pass it.
Curve elastic(double (zkAnimationEasing::*member)(double, double, double, double, double,
                                                   double) const,
              double a, double periodShare)
{
    // Scaling the period by d keeps the number of swings the same for any duration: a share of 0.3
    // gives a period of 0.6 when d is 2.
    return [member, a, periodShare](double t, double b, double c, double d) {
        return (curves().*member)(t, b, c, d, a, periodShare * d);
    };
}

// The three forms of one kind of curve, with how closely they are expected to meet their ends.
struct Family {
    char const* name;
    Curve in;
    Curve out;
    Curve inOut;
    double endTolerance; // the bounce curve meets its ends to about 1e-7 only
    // Back and elastic in-out take other parameters than their in forms here.
    bool inOutIsInAtDoubleSpeed = true;
};

std::vector<Family> families()
{
    using E = zkAnimationEasing;
    // Bounce ends at about 0.99999997 instead of 1. With the change of -5 used below that is off
    // by some 1.6e-7, hence its wider tolerance. Back and elastic are marked false because the
    // in-out form of back multiplies the overshoot by 1.525, and elastic is given a period share
    // of 0.45 here against 0.3 for its in form.
    return {
        {"quadratic", curve(&E::easeQuadraticIn), curve(&E::easeQuadraticOut),
         curve(&E::easeQuadraticInOut), 1e-12},
        {"cubic", curve(&E::easeCubicIn), curve(&E::easeCubicOut), curve(&E::easeCubicInOut),
         1e-12},
        {"quartic", curve(&E::easeQuarticIn), curve(&E::easeQuarticOut),
         curve(&E::easeQuarticInOut), 1e-12},
        {"quintic", curve(&E::easeQuinticIn), curve(&E::easeQuinticOut),
         curve(&E::easeQuinticInOut), 1e-12},
        {"circle", curve(&E::easeCircleIn), curve(&E::easeCircleOut), curve(&E::easeCircleInOut),
         1e-12},
        {"sine", curve(&E::easeSineIn), curve(&E::easeSineOut), curve(&E::easeSineInOut), 1e-12},
        {"power", curve(&E::easePowerIn), curve(&E::easePowerOut), curve(&E::easePowerInOut),
         1e-12},
        {"exponential", curve(&E::easeExponentialIn), curve(&E::easeExponentialOut),
         curve(&E::easeExponentialInOut), 1e-12},
        {"back", back(&E::easeBackIn, 1.70158), back(&E::easeBackOut, 1.70158),
         // The in-out form scales its overshoot by 1.525 itself.
         back(&E::easeBackInOut, 1.70158), 1e-12, false},
        {"bounce", curve(&E::easeBounceIn), curve(&E::easeBounceOut), curve(&E::easeBounceInOut),
         1e-6},
        // An amplitude of 0 gives way to the change: the phase is a quarter period.
        {"elastic", elastic(&E::easeElasticIn, 0.0, 0.3), elastic(&E::easeElasticOut, 0.0, 0.3),
         elastic(&E::easeElasticInOut, 0.0, 0.45), 1e-12, false},
    };
}

} // namespace

TEST(zkAnimationEasing, ReadsItsElement)
{
    struct Case {
        char const* attributes;
        long type;
        std::vector<double> parameters;
        char const* id;
    };
    // Type names are matched without regard to case, and the parameters are numbers parted by
    // spaces. Their count is not tied to the type: circleinout keeps one, and elasticinout without
    // any would still be read as elasticinout. Values are kept as written, negative and very large
    // ones included.
    Case const cases[] = {
        {"", zkAnimationEasing::kLinear, {}, "_animation_easing-1"},
        {" type=\"QuadraticIn\"", zkAnimationEasing::kQuadraticIn, {}, "_animation_easing-1"},
        {" type=\"circleinout\" parameters=\"1.5\"", zkAnimationEasing::kCircleInOut, {1.5},
         "_animation_easing-1"},
        {" id=\"ease\" type=\"elasticinout\" parameters=\"1 0.3\"",
         zkAnimationEasing::kElasticInOut, {1.0, 0.3}, "ease"},
        {" type=\"backin\" parameters=\"-2 1e300\"", zkAnimationEasing::kBackIn, {-2.0, 1e300},
         "_animation_easing-1"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attributes);
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = documentOf(easingMarkup(c.attributes));
        zkAnimationEasing const easing(settings, counter, elementAt(tree, kEasingPath));
        EXPECT_EQ(easing.getType(), c.type);
        EXPECT_EQ(easing.getParameters(), c.parameters);
        EXPECT_TRUE(easing.getKeySplines().empty());
        EXPECT_EQ(easing.getID().getStringSTL(), c.id);
        EXPECT_EQ(easing.getRefID(), 1);
        // Comparing addresses shows that the easing refers to the very objects it was given and
        // not to copies.
        EXPECT_EQ(&easing.getSettings(), &settings);
        EXPECT_EQ(&easing.getCounter(), &counter);
    }
}

TEST(zkAnimationEasing, CopiesOwnTheirValuesAndKeepTheReferenceId)
{
    zkSettings const settings;
    zkObjectCounter counter;
    // Uses up id 1, so the source gets 2. The assigned object below starts with id 1 from its own
    // counter, so finding 2 there proves that the id was copied.
    counter.getNewRefID();
    zkXMLTree const tree = documentOf(easingMarkup(" id=\"e\" type=\"bounceout\" parameters=\"2 3\""));
    auto source = std::make_unique<zkAnimationEasing>(settings, counter,
                                                      elementAt(tree, kEasingPath));
    std::unique_ptr<zkAnimationEasing> const cloned(source->clone());
    zkAnimationEasing const copied(*source);

    zkSettings const otherSettings;
    zkObjectCounter otherCounter;
    zkAnimationEasing assigned(otherSettings, otherCounter,
                               elementAt(documentOf(easingMarkup("")), kEasingPath));
    assigned = *source;
    // The copies are examined only after the source is gone, so they must own their parameters and
    // texts.
    source.reset();

    // Neither the clone nor the copy constructor draws an id from the counter.
    EXPECT_EQ(counter.getRefID(), 2);
    for (zkAnimationEasing const* easing :
         std::vector<zkAnimationEasing const*>{cloned.get(), &copied, &assigned}) {
        EXPECT_EQ(easing->getRefID(), 2);
        EXPECT_EQ(easing->getID().getStringSTL(), "e");
        EXPECT_EQ(easing->getType(), zkAnimationEasing::kBounceOut);
        EXPECT_EQ(easing->getParameters(), (std::vector<double>{2.0, 3.0}));
    }
    // Counter and settings stay those of the target; assignment moves only the values.
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    EXPECT_EQ(&assigned.getSettings(), &otherSettings);
    // Assigning an object to itself must leave it intact; a version that cleared its own data
    // first would fail here.
    zkAnimationEasing const& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.getType(), zkAnimationEasing::kBounceOut);
}

TEST(zkAnimationEasing, ValuesWorkedFromTheEquations)
{
    using E = zkAnimationEasing;
    E const& e = curves();
    // The label gives the arithmetic behind the expected value and is printed when the row fails.
    struct Case {
        char const* what;
        double actual;
        double expected;
    };
    // Back in at half is t²((s + 1)t - s) = 0.25 × (1.35079 - 1.70158) = -0.0876975. Elastic out
    // at half has the envelope 2^-5 = 0.03125. With a phase of a quarter period, 0.075, the sine
    // is taken at 150 degrees and gives 1 + 0.03125 × 0.5 = 1.015625. An amplitude of 2 makes the
    // phase 0.025 and the angle 210 degrees, so the result is 1 - 2 × 0.03125 × 0.5 = 0.96875.
    Case const cases[] = {
        {"linear at a third", e.linear(1, 2, 6, 3), 4.0},
        {"quadratic in beyond d extrapolates", e.easeQuadraticIn(2, 0, 1, 1), 4.0},
        {"quadratic in-out at the middle", e.easeQuadraticInOut(0.5, 0, 1, 1), 0.5},
        {"cubic in at half, b 2 c 4", e.easeCubicIn(0.5, 2, 4, 1), 2.5},
        {"quartic out at half: -(1/16 - 1)", e.easeQuarticOut(0.5, 0, 1, 1), 0.9375},
        {"quintic in-out at a quarter: (1/2)(1/2)^5", e.easeQuinticInOut(0.25, 0, 1, 1),
         0.015625},
        {"circle out at half: sqrt(3/4)", e.easeCircleOut(0.5, 0, 1, 1), std::sqrt(0.75)},
        {"sine in at half: 1 - cos(pi/4)", e.easeSineIn(0.5, 0, 1, 1), 1.0 - std::sqrt(0.5)},
        {"sine out at a third of 3: sin(pi/6)", e.easeSineOut(1, 0, 2, 3), 1.0},
        {"exponential in near 0 snaps to b", e.easeExponentialIn(0.00005, 0, 1, 1), 0.0},
        {"exponential in at 0.001: 2^(-9.99)", e.easeExponentialIn(0.001, 0, 1, 1),
         0.0009833550293522643},
        {"exponential out with d = 0 and t = 0", e.easeExponentialOut(0, 0, 1, 0), 1.0},
        {"exponential in with d = 0 and t = 0", e.easeExponentialIn(0, 5, 1, 0), 5.0},
        {"exponential out at half: 1 - 2^-5", e.easeExponentialOut(0.5, 0, 1, 1), 0.96875},
        {"exponential in-out at a quarter: 2^-5 / 2", e.easeExponentialInOut(0.25, 0, 1, 1),
         0.015625},
        {"back in at half, s 1.70158", e.easeBackIn(0.5, 0, 1, 1, 1.70158), -0.0876975},
        {"back in-out with s 1 overshoots by 1.525", e.easeBackInOut(0.25, 0, 1, 1, 1),
         0.125 * (2.525 * 0.5 - 1.525)},
        {"bounce out at its end", e.easeBounceOut(1, 0, 1, 1), 0.9999999687500156},
        {"bounce in at its start", e.easeBounceIn(0, 0, 1, 1), 3.124998437797899e-08},
        {"bounce out at half, second arc", e.easeBounceOut(0.5, 0, 1, 1), 0.7656250375000225},
        {"elastic out, a 0 becomes c, phase p/4", e.easeElasticOut(0.5, 0, 1, 1, 0, 0.3),
         1.015625},
        {"elastic out, a 1 = |c| gives the same phase", e.easeElasticOut(0.5, 0, 1, 1, 1, 0.3),
         1.015625},
        {"elastic out, a 2 > |c|: phase from arcsin(1/2)", e.easeElasticOut(0.5, 0, 1, 1, 2, 0.3),
         0.96875},
        {"elastic in at half, a 1", e.easeElasticIn(0.5, 0, 1, 1, 1, 0.3), -0.015625},
        {"elastic in at its end", e.easeElasticIn(3, 1, 2, 3, 0, 0.9), 3.0},
        {"elastic in-out at its end", e.easeElasticInOut(3, 1, 2, 3, 0, 0.9), 3.0},
    };
    for (Case const& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 1e-12) << c.what;

    // Beyond the duration the circle has no value: with t / d = 2 the root is taken of 1 - 4.
    EXPECT_TRUE(std::isnan(e.easeCircleIn(2, 0, 1, 1)));
    // An in-out curve takes its second form from the middle on.
    EXPECT_DOUBLE_EQ(e.easeCubicInOut(1, 0, 1, 2), 0.5);
}

TEST(zkAnimationEasing, ElasticWithoutAmplitudeOrChangeStaysAtTheStart)
{
    using E = zkAnimationEasing;
    E const& e = curves();
    // The swing is scaled by the amplitude, which gives way to the change when it is 0. With both
    // at 0 nothing is left to add, so the result is exactly the start and is compared without a
    // tolerance.
    for (double const t : {0.1, 0.5, 0.9}) {
        EXPECT_EQ(e.easeElasticIn(t, 2, 0, 1, 0, 0.3), 2.0) << t;
        EXPECT_EQ(e.easeElasticOut(t, 2, 0, 1, 0, 0.3), 2.0) << t;
        EXPECT_EQ(e.easeElasticInOut(t, 2, 0, 1, 0, 0.3), 2.0) << t;
    }
    // A zero change with an amplitude still swings about the start.
    EXPECT_NE(e.easeElasticOut(0.5, 2, 0, 1, 1, 0.3), 2.0);
}

TEST(zkAnimationEasing, PowerCurvesAreTheExponentialOnes)
{
    zkAnimationEasing const& e = curves();
    // The times include the start, a point within the snap near 0, the end and one beyond it; the
    // durations include 0.
    for (double const t : {0.0, 0.00005, 0.3, 0.5, 0.77, 1.0, 1.5})
        for (double const d : {0.0, 1.0, 2.5}) {
            // EXPECT_EQ fails when both sides are NaN, so even with a duration of 0 the curves
            // must give a number or an infinity.
            EXPECT_EQ(e.easePowerIn(t, 1, 3, d), e.easeExponentialIn(t, 1, 3, d));
            EXPECT_EQ(e.easePowerOut(t, 1, 3, d), e.easeExponentialOut(t, 1, 3, d));
            EXPECT_EQ(e.easePowerInOut(t, 1, 3, d), e.easeExponentialInOut(t, 1, 3, d));
        }
}

// Every family: the ends, out as in turned about the middle, and in-out as in at double
// speed, halved, and point-symmetric about its middle.
TEST(zkAnimationEasing, InOutAndInOutFormsOfEveryFamily)
{
    // A start other than 0, a negative change and a duration other than 1 make a forgotten offset,
    // sign or division by d visible. The curves run from 3 down to -2.
    double const b = 3.0;
    double const c = -5.0;
    double const d = 2.0;
    for (Family const& f : families()) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(f.in(0, b, c, d), b, f.endTolerance);
        EXPECT_NEAR(f.in(d, b, c, d), b + c, f.endTolerance);
        EXPECT_NEAR(f.out(0, b, c, d), b, f.endTolerance);
        EXPECT_NEAR(f.out(d, b, c, d), b + c, f.endTolerance);
        EXPECT_NEAR(f.inOut(0, b, c, d), b, f.endTolerance);
        EXPECT_NEAR(f.inOut(d, b, c, d), b + c, f.endTolerance);
        EXPECT_NEAR(f.inOut(d / 2, b, c, d), b + c / 2, f.endTolerance);
        for (double const t : {0.3, 0.5, 0.9, 1.4, 1.7}) {
            SCOPED_TRACE(t);
            // Quadratic at t = 0.5 as an example: in gives 3 - 5/16 = 2.6875 and out at 1.5 gives
            // -1.6875, which add up to 2b + c = 1.
            EXPECT_NEAR(f.in(t, b, c, d) + f.out(d - t, b, c, d), 2 * b + c, 1e-9);
            EXPECT_NEAR(f.inOut(t, b, c, d) + f.inOut(d - t, b, c, d), 2 * b + c, 1e-9);
        }
        if (!f.inOutIsInAtDoubleSpeed)
            continue;
        // These times lie before the middle of the duration, so 2t stays within it.
        for (double const t : {0.2, 0.45, 0.8}) {
            SCOPED_TRACE(t);
            // Quadratic at t = 0.8: in at 1.6 is 3 - 5 × 0.64 = -0.2, and half its distance from
            // the start gives 3 - 1.6 = 1.4.
            EXPECT_NEAR(f.inOut(t, b, c, d), b + (f.in(2 * t, b, c, d) - b) / 2, 1e-9);
        }
    }
    zkAnimationEasing const& e = curves();
    EXPECT_NEAR(e.linear(0, b, c, d), b, 1e-12);
    EXPECT_NEAR(e.linear(d, b, c, d), b + c, 1e-12);
}

TEST(zkAnimationEasing, InOutFormsOfBackAndElasticAreTheirInFormsAtDoubleSpeed)
{
    zkAnimationEasing const& e = curves();
    // Covers the two families that the loop above leaves out, now with matching parameters: the in
    // form of back gets the overshoot already multiplied by 1.525, and both elastic forms get the
    // same period of 0.6.
    for (double const t : {0.2, 0.45, 0.8}) {
        EXPECT_NEAR(e.easeBackInOut(t, 3, -5, 2, 1.2),
                    3 + (e.easeBackIn(2 * t, 3, -5, 2, 1.2 * 1.525) - 3) / 2, 1e-9)
            << t;
        EXPECT_NEAR(e.easeElasticInOut(t, 3, -5, 2, 0, 0.6),
                    3 + (e.easeElasticIn(2 * t, 3, -5, 2, 0, 0.6) - 3) / 2, 1e-9)
            << t;
    }
}

TEST(zkAnimationEasing, NamesItsConstantsInTheDump)
{
    std::string const text = curves().serialize(2, 3, -1, 0, "").getStringSTL();
    for (char const* name : {"kElasticInOut", "elasticinout", "kNumOfParametersMax", "mType",
                             "mKeySplines"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    // With 0 as the third argument, where the call above has -1, the dump is empty.
    EXPECT_TRUE(curves().serialize(2, 3, 0, 0, "").isEmpty());
}
