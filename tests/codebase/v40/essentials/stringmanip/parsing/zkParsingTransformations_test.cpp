/*
 * A text with one transformation call is parsed, and the steps are compared with steps added by
 * hand. Both are turned into a transform for the same size, so the comparison covers their effect
 * and not how they are stored. A refused text adds no step, which is the same as a fresh
 * zkTransformations. The last test covers text behind the call, where strict settings drop the
 * call too and silent fallbacks keep it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../zkMarkupValueTestSupport.h"
#include "zkMath.h"
#include "zkParsingTransformations.h"

using namespace zkGRAPH;
using zkMarkupValueTest::sourceSettings;
using zkMarkupValueTest::textOf;

namespace {

zkLength plain(double value)
{
    return zkLength(value, zkLength::kUnitNumber);
}

// Takes the share itself, so "5%" is fraction(0.05).
zkLength fraction(double share)
{
    return zkLength(share, zkLength::kUnitPercent);
}

double radians(double degrees)
{
    return zkMath::degToRad(degrees);
}

// Two sets of steps agree when they make the same transform for a size whose width and
// height differ, so that a length on the wrong axis shows.
void expectSameSteps(zkTransformations const& read, zkTransformations const& expected)
{
    // With these sides 5% is 10 of the width but 5 of the height.
    zkSize2D const size(200.0, 100.0);
    zkTransform2D const& a = read.getTransform2D(size);
    zkTransform2D const& b = expected.getTransform2D(size);
    // Together these six entries are the whole 2D transform, so no difference between the two can
    // stay hidden beyond the tolerance.
    EXPECT_NEAR(a.getScaleX(), b.getScaleX(), 1e-9);
    EXPECT_NEAR(a.getShearY(), b.getShearY(), 1e-9);
    EXPECT_NEAR(a.getShearX(), b.getShearX(), 1e-9);
    EXPECT_NEAR(a.getScaleY(), b.getScaleY(), 1e-9);
    EXPECT_NEAR(a.getTranslateX(), b.getTranslateX(), 1e-9);
    EXPECT_NEAR(a.getTranslateY(), b.getTranslateY(), 1e-9);
}

// The expected side is a function that adds steps, which keeps matrix numbers out of the table and
// lets a row name the step it means.
struct zkStepsCase {
    char const* text;
    std::function<void(zkTransformations&)> steps;
};

} // namespace

TEST(zkParsingTransformations, ReadsOneStep)
{
    // Empty arguments differ by call: 0% in translate and scale, but 50% for the centre in rotate.
    // Angles that differ by a full turn make the same transform, so -90 matches 270 (-90 + 360)
    // and 450 matches 90 (450 - 360).
    zkStepsCase const cases[] = {
        {"", [](zkTransformations&) {}},
        {"none", [](zkTransformations&) {}},
        {"translate(10;20)", [](zkTransformations& t) { t.addTranslate({plain(10), plain(20)}); }},
        {"translate(5%)", [](zkTransformations& t) { t.addTranslate({fraction(0.05)}); }},
        {"translate()", [](zkTransformations& t) { t.addTranslate({fraction(0.0)}); }},
        {"scale(;50%)", [](zkTransformations& t) { t.addScale({fraction(0.0), fraction(0.5)}); }},
        {"scale(2 3)", [](zkTransformations& t) { t.addScale({plain(2), plain(3)}); }},
        {"rotate(-90)", [](zkTransformations& t) { t.addRotate(radians(270)); }},
        {"rotate(450)", [](zkTransformations& t) { t.addRotate(radians(90)); }},
        {"rotate(45;0;0)", [](zkTransformations& t) { t.addRotate(radians(45), {plain(0), plain(0)}); }},
        {"rotate(45;;)", [](zkTransformations& t) { t.addRotate(radians(45), {fraction(0.5), fraction(0.5)}); }},
        {"shear(10;20)", [](zkTransformations& t) { t.addShear({radians(10), radians(20)}); }},
        {"shear(-10)", [](zkTransformations& t) { t.addShear({radians(350)}); }},
    };
    for (zkStepsCase const& c : cases) {
        SCOPED_TRACE(c.text);
        zkParsingTransformations const parser(sourceSettings(false), zkString_v3(c.text));
        EXPECT_TRUE(parser.isStatusOkay()) << textOf(parser.getErrorInfo());
        // Built anew for each case, because steps add up in the object.
        zkTransformations expected;
        c.steps(expected);
        expectSameSteps(parser.getTransformations(), expected);
    }
}

TEST(zkParsingTransformations, RefusedTextsAddNothing)
{
    // A centre for rotate needs both coordinates, so two arguments are refused although one and
    // three are accepted. Good arguments ahead of a bad one do not save the call: "rotate(45;0;x)"
    // adds nothing even under fallbacks, neither with a default centre nor without one.
    struct Case {
        char const* text;
        char const* strictInfo; // what is recorded without silent fallbacks
    } const cases[] = {
        {"translate(1;2;3)", "errorCode: 1101\n"},
        {"shear(1;2;3)", "errorCode: 1101\n"},
        {"rotate(30;50%)", "errorCode: 1102\n"},
        {"rotate(1;2;3;4)", "errorCode: 1101\n"},
        {"rotate(", "errorCode: 1100\n"},
        {"rotate(abc)", "errorCode: 1140\nvalue: abc\n"},
        {"rotate(45;0;x)", "errorCode: 1140\nvalue: x\n"},
        {"translate(1;/)", "errorCode: 1000\nvalue: \n"},
        {"skew(10)", "errorCode: 1010\nfnName: skew\n"},
        {"10", "errorCode: 1010\nfnName: \n"},
    };
    for (auto const& c : cases) {
        // Each text runs in both modes, since the outcome is the same apart from the recorded
        // info.
        for (bool const silent : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (silent ? " silent" : " strict"));
            zkParsingTransformations const parser(sourceSettings(silent), zkString_v3(c.text));
            EXPECT_EQ(textOf(parser.getErrorInfo()), silent ? "" : c.strictInfo);
            expectSameSteps(parser.getTransformations(), zkTransformations());
        }
    }
}

// Only one call is read: a second one behind it is refused, or dropped under fallbacks.
TEST(zkParsingTransformations, TextBehindTheCall)
{
    zkParsingTransformations const strict(sourceSettings(false),
                                          zkString_v3("translate(10) rotate(45)"));
    EXPECT_EQ(textOf(strict.getErrorInfo()), "errorCode: 1000\nvalue: rotate(45)\n");
    // The translate in front was complete, yet the refusal takes it away as well, so no half-read
    // text has an effect.
    expectSameSteps(strict.getTransformations(), zkTransformations());

    zkParsingTransformations const silent(sourceSettings(true),
                                          zkString_v3("translate(10) rotate(45)"));
    EXPECT_TRUE(silent.isStatusOkay());
    zkTransformations expected;
    // Just the first call is expected. Had the rotation been read too, the scale and shear entries
    // would differ.
    expected.addTranslate({plain(10)});
    expectSameSteps(silent.getTransformations(), expected);
}
