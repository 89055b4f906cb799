/*
 * Checks how zkXMLValue turns raw text into lengths, font sizes, angles and orientations. A test
 * builds a value with valueOf from a text and a silent flag, runs one evaluate method inside
 * failureOf, and then compares either the failure's id and info or the stored result. A strict
 * value throws on text it cannot read or a length out of range, while a silent one takes the
 * default or the nearest bound; unknown units throw in both modes. The getters depend on the
 * evaluation before them, because a refused text leaves its result unset and the getter then
 * throws kNullPointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "zkErrorConstants.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkMath.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;
using zkMarkupValueTest::Failure;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::settings;
using zkMarkupValueTest::valueOf;

namespace {

long const kAuto = zkLength::kAutomatic;
long const kNumber = zkLength::kUnitNumber;
long const kPercent = zkLength::kUnitPercent;
long const kSyntax = zkErrorConstants::kSyntaxError;
double const kPi = zkMath::kPi100;

// One row of a length table. An errorID of 0 marks a text that must be accepted, and then unit and
// value are compared; for any other id just the id and info count, and unit and value are ignored.
struct zkLengthCase {
    char const* raw;
    bool silent;
    long unit;
    double value; // as stored: a percentage as its fraction
    long errorID;
    char const* info;
};

// Each case is read with the default of 100 % and, where given, a range in points.
void expectLengths(zkLengthCase const* cases, std::size_t count,
                   std::function<void(zkXMLValue&)> const& evaluate)
{
    for (std::size_t i = 0; i < count; ++i) {
        zkLengthCase const& c = cases[i];
        SCOPED_TRACE(std::string("'") + c.raw + "'" + (c.silent ? " silent" : " strict"));
        zkXMLValue value = valueOf(c.raw, c.silent);
        // The value is captured by reference, so the result can still be read after failureOf has
        // caught a throw. Each row has its own value, so no row sees what another left behind.
        Failure const failure = failureOf([&] { evaluate(value); });
        EXPECT_EQ(failure.errorID, c.errorID);
        EXPECT_EQ(failure.info, c.info);
        // After a syntax failure the value holds no length, and getLength() would itself throw
        // here, outside failureOf, and end the whole table.
        if (c.errorID != 0)
            continue;
        EXPECT_EQ(value.getLength().getUnitID(), c.unit);
        // An automatic length may carry any number, so its unit alone is compared.
        if (c.unit != kAuto) {
            // getLength() is in points, and dividing by the unit's scale brings back the number as
            // written: "2in" is stored as 144 points, and 144 / 72 gives the 2 of its row.
            EXPECT_DOUBLE_EQ(value.getLength().getLength() / zkLength::kUnitScales[c.unit],
                             c.value);
        }
    }
}

} // namespace

TEST(zkXMLValue, LengthsWithUnits)
{
    // The empty text takes the default of 100 % even in strict mode, whereas "abc" is a syntax
    // error there. Failures quote the text under different names: mRawValue for an unreadable
    // number, s for an unknown unit.
    zkLengthCase const cases[] = {
        {"12.5px", false, zkLength::kUnitPixel, 12.5, 0, ""},
        {"12.5PX", false, zkLength::kUnitPixel, 12.5, 0, ""},
        {"2in", false, zkLength::kUnitInch, 2, 0, ""},
        {"1m", false, zkLength::kUnitMeter, 1, 0, ""},
        {"3pc", false, zkLength::kUnitPica, 3, 0, ""},
        {"5 px", false, zkLength::kUnitPixel, 5, 0, ""},
        {"12.5 mm", false, zkLength::kUnitMillimeter, 12.5, 0, ""},
        {"7", false, kNumber, 7, 0, ""},
        {"50%", false, kPercent, 0.5, 0, ""},
        {"", false, kPercent, 1, 0, ""},
        {"AUTO", false, kAuto, 0, 0, ""},
        // White space around the number and unit is no part of them.
        {"5px ", false, zkLength::kUnitPixel, 5, 0, ""},
        {" 2in\t", false, zkLength::kUnitInch, 2, 0, ""},
        {"25% ", false, kPercent, 0.25, 0, ""},
        // A number that cannot be read gives the default length, not a number in points.
        {"abc", true, kPercent, 1, 0, ""},
        {"px", true, kPercent, 1, 0, ""},
        {"x5px", true, kPercent, 1, 0, ""},
        {"%", true, kPercent, 1, 0, ""},
        {"abc", false, 0, 0, kSyntax, "mRawValue: abc\n"},
        {"x5px", false, 0, 0, kSyntax, "mRawValue: x5px\n"},
        {"%", false, 0, 0, kSyntax, "mRawValue: %\n"},
        // Unknown units are refused whatever the fallbacks say.
        {"5furlongs", true, 0, 0, zkErrorConstants::kInvalidLengthUnit, "s: 5furlongs\n"},
        {"5\u00B5m", true, 0, 0, zkErrorConstants::kInvalidLengthUnit, "s: 5\u00B5m\n"},
    };
    // No range is passed, so the default unit and value are the whole fallback and no row can fail
    // with kIndexOutOfRange.
    expectLengths(cases, std::size(cases),
                  [](zkXMLValue& v) { v.evaluateLength(kPercent, 1.0); });

    // Evaluating also rewrites the raw text: what was set as "12.5PX" reads back in lower case.
    // Code that needs the original spelling must fetch it before the evaluation.
    zkXMLValue value = valueOf("12.5PX", true);
    value.evaluateLength(kNumber, 0);
    EXPECT_EQ(value.getRawValue().getStringSTL(), "12.5px");
}

// Every suffix names its unit, and a range compares the length in points.
TEST(zkXMLValue, EveryUnitInPoints)
{
    struct Case {
        char const* raw;
        long unit;
        // Twice the unit's size in points. A pica is 12 points, so "2pc" gives 24; a foot is 12
        // inches of 72 points, so "2FT" gives 1728. The units ex, em and px count as one point
        // each, with no font size involved.
        double points;
    } const cases[] = {
        {"2ex", zkLength::kUnitEx, 2},
        {"2em", zkLength::kUnitEm, 2},
        {"2px", zkLength::kUnitPixel, 2},
        {"2pt", zkLength::kUnitPoint, 2},
        {"2pc", zkLength::kUnitPica, 24},
        {"2mm", zkLength::kUnitMillimeter, 5.6692913385826768},
        {"2cm", zkLength::kUnitCentimeter, 56.69291338582677},
        {"2m", zkLength::kUnitMeter, 5669.2913385826768},
        {"2in", zkLength::kUnitInch, 144},
        {"2FT", zkLength::kUnitFoot, 1728},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.raw);
        zkXMLValue value = valueOf(c.raw, false);
        // The default is a plain number of 0, so a suffix that was not recognised could not pass
        // the unit check by falling back.
        value.evaluateLength(kNumber, 0);
        EXPECT_EQ(value.getLength().getUnitID(), c.unit);
        EXPECT_NEAR(value.getLength().getLength(), c.points, 1e-9);
        // Just above the length in points is out of range, just below it in range.
        zkXMLValue inRange = valueOf(c.raw, false);
        // The bounds sit 1e-6 either side of the expected points, far more than the rounding of a
        // double at these sizes. For "2in" a maximum of 144.000001 is accepted and 143.999999
        // refused; comparing the written 2 instead of 144 would let both pass.
        EXPECT_EQ(failureOf([&] { inRange.evaluateLength(kNumber, 0, 0, c.points + 1e-6); })
                      .errorID,
                  0);
        zkXMLValue outOfRange = valueOf(c.raw, false);
        EXPECT_EQ(failureOf([&] { outOfRange.evaluateLength(kNumber, 0, 0, c.points - 1e-6); })
                      .errorID,
                  zkErrorConstants::kIndexOutOfRange);
    }
}

TEST(zkXMLValue, LengthRangesInPoints)
{
    // A length moved to a bound becomes a plain number: "2in" is 144 points, above 100, and ends
    // as kNumber 100, not as inches. "50%" is compared by its fraction 0.5 and keeps its unit. The
    // info prints six significant digits, hence 2834.65 for one metre.
    zkLengthCase const cases[] = {
        {"2in", true, kNumber, 100, 0, ""},
        {"-5mm", true, kNumber, 0, 0, ""},
        {"50%", true, kPercent, 0.5, 0, ""},
        {"auto", true, kAuto, 0, 0, ""},
        {"1m", false, 0, 0, zkErrorConstants::kIndexOutOfRange,
         "mLength->getLength(): 2834.65\nmaxValue: 100\nminValue: 0\n"},
    };
    expectLengths(cases, std::size(cases),
                  [](zkXMLValue& v) { v.evaluateLength(kPercent, 1.0, 0, 100); });

    // The automatic length counts 0: it stays automatic in a range from 0, whatever value
    // it carries, and only a range above 0 makes it a number.
    for (bool const silent : {true, false}) {
        // The default carries -1, which is below the minimum of 0. Neither mode may refuse or
        // raise it, since an automatic length is compared as 0.
        zkXMLValue automatic = valueOf("", silent);
        automatic.evaluateLength(kAuto, -1.0, 0, 14400);
        EXPECT_TRUE(automatic.getLength().isAutomatic());
    }
    zkXMLValue raised = valueOf("auto", true);
    raised.evaluateLength(kPercent, 1.0, 1, 100);
    EXPECT_EQ(raised.getLength().getUnitID(), kNumber);
    EXPECT_DOUBLE_EQ(raised.getLength().getLength(), 1);
    // The same range makes a strict value throw instead of being raised to 1, and the info shows
    // the 0 that the automatic length was compared as.
    Failure const failure = failureOf([] {
        zkXMLValue strict = valueOf("auto", false);
        strict.evaluateLength(kPercent, 1.0, 1, 100);
    });
    EXPECT_EQ(failure.info, "mLength->getLength(): 0\nmaxValue: 100\nminValue: 1\n");
}

TEST(zkXMLValue, FontSizes)
{
    zkXMLValue empty = valueOf("", false);
    // Empty text takes the size from the text settings, in strict mode too, and stores it as a
    // plain number.
    empty.evaluateFontSize();
    EXPECT_EQ(empty.getLength().getUnitID(), kNumber);
    EXPECT_DOUBLE_EQ(empty.getLength().getLength(), settings(false).getTextSettings().getSize());

    // The upper limit for a font size is 1000: a silent value is cut to it, a strict one throws.
    zkXMLValue large = valueOf("2000", true);
    large.evaluateFontSize();
    EXPECT_DOUBLE_EQ(large.getLength().getLength(), 1000);
    EXPECT_EQ(failureOf([] { valueOf("2000", false).evaluateFontSize(); }).errorID,
              zkErrorConstants::kIndexOutOfRange);
    // Units are converted before the size is used, so one inch becomes 72 points.
    zkXMLValue inches = valueOf("1in", false);
    inches.evaluateFontSize();
    EXPECT_DOUBLE_EQ(inches.getLength().getLength(), 72);
}

TEST(zkXMLValue, Angles)
{
    // In radians, about 135 degrees. Were it converted like a number without a unit, it would
    // shrink to about 0.041, so the rows that expect it would notice.
    double const kDefault = 2.356;
    struct Case {
        char const* raw;
        bool silent;
        // In radians and brought into one positive turn: "-90" becomes 3/2 pi and "720" becomes 0.
        // Numbers without a unit are degrees. An unknown unit is refused in silent mode too, and
        // the info quotes the text in lower case.
        double angle;
        long errorID;
        char const* info;
    } const cases[] = {
        {"90", false, kPi / 2, 0, ""},
        {"90deg", false, kPi / 2, 0, ""},
        {"90DEG", false, kPi / 2, 0, ""},
        {"100grad", false, kPi / 2, 0, ""},
        {"1.5rad", false, 1.5, 0, ""},
        {"-90", false, 3 * kPi / 2, 0, ""},
        {"720", false, 0, 0, ""},
        {"90 ", false, kPi / 2, 0, ""},
        {"", false, kDefault, 0, ""},
        // The default is in radians already: an unreadable number leaves it as it is.
        {"abc", true, kDefault, 0, ""},
        {"deg", true, kDefault, 0, ""},
        {"abc", false, 0, kSyntax, "mRawValue: abc\n"},
        {"45turns", true, 0, zkErrorConstants::kInvalidAngleUnit, "mRawValue: 45turns\n"},
        {"45Turns", false, 0, zkErrorConstants::kInvalidAngleUnit, "mRawValue: 45turns\n"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string("'") + c.raw + "'" + (c.silent ? " silent" : " strict"));
        zkXMLValue value = valueOf(c.raw, c.silent);
        Failure const failure = failureOf([&] { value.evaluateAngle(kDefault); });
        EXPECT_EQ(failure.errorID, c.errorID);
        EXPECT_EQ(failure.info, c.info);
        if (c.errorID == 0) {
            EXPECT_NEAR(value.getRealValue(), c.angle, 1e-12);
        }
    }

    // Arc angles keep their sign and are held to one full turn either way. "-90" stays at -pi/2,
    // and "720" gives 2 pi, neither the 4 pi it stands for nor the 0 that evaluateAngle makes of
    // it.
    struct Arc {
        char const* raw;
        double angle;
    } const arcs[] = {{"-90", -kPi / 2}, {"720", 2 * kPi}, {"-720", -2 * kPi}, {"", 0.25}};
    for (auto const& a : arcs) {
        zkXMLValue value = valueOf(a.raw, false);
        value.evaluateArcAngle(0.25);
        EXPECT_NEAR(value.getRealValue(), a.angle, 1e-12) << a.raw;
    }
}

TEST(zkXMLValue, Orientations)
{
    struct Case {
        char const* raw;
        // Chooses the overload: a zkOrientation constant as the default, or an angle in radians.
        // The default matters just for the empty text; "30" gives pi/6 with the automatic constant
        // as well.
        bool byConstant;
        bool isAutomatic;
        double angle;
    } const cases[] = {
        {"auto", false, true, 0},      {"Auto", false, true, 0},     {" auto ", false, true, 0},
        {"45", false, false, kPi / 4}, {"-45", false, false, -kPi / 4}, {"", false, false, 0.5},
        {"", true, true, 0},           {"30", true, false, kPi / 6},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string("'") + c.raw + "'" + (c.byConstant ? " by constant" : ""));
        zkXMLValue value = valueOf(c.raw, false);
        if (c.byConstant)
            value.evaluateOrientation(zkOrientation::cAutomatic());
        else
            value.evaluateOrientation(0.5);
        EXPECT_EQ(value.getOrientation().getIsAutomatic(), c.isAutomatic);
        // The angle of an automatic orientation is not compared. For the others the sign is kept,
        // so "-45" gives -pi/4, where evaluateAngle would add a full turn.
        if (!c.isAutomatic) {
            EXPECT_NEAR(value.getOrientation().getAngle(), c.angle, 1e-12);
        }
    }

    zkXMLValue silent = valueOf("abc", true);
    silent.evaluateOrientation(0.5);
    EXPECT_DOUBLE_EQ(silent.getOrientation().getAngle(), 0.5);
    // A refused text leaves no orientation behind, nor a length.
    zkXMLValue strict = valueOf("", false);
    // Both results are filled first, from the empty text and its defaults. Without them the
    // kNullPointer checks below could not tell a result that was dropped from one that never
    // existed.
    strict.evaluateOrientation(0.5);
    strict.evaluateLength(kNumber, 1);
    strict.setRawValue(zkString_v3("abc"));
    EXPECT_EQ(failureOf([&] { strict.evaluateOrientation(0.5); }).errorID, kSyntax);
    EXPECT_EQ(failureOf([&] { strict.getOrientation(); }).errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(failureOf([&] { strict.evaluateLength(kNumber, 1); }).errorID, kSyntax);
    EXPECT_EQ(failureOf([&] { strict.getLength(); }).errorID, zkErrorConstants::kNullPointer);
}
