/*
 * Tests the static conversions of length, time and angle texts to their base units: pixels,
 * seconds and radians. Lengths and times share one pattern, a number with an optional space and a
 * unit or a numeric unit id, and throw a family-specific error on bad input. Angles never throw in
 * the cases here but fall back to 0. The error tests go through failureOf, which turns an
 * exception into an id and a text that can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkUnitAngle.h"
#include "zkUnitLength.h"
#include "zkUnitTime.h"

using namespace zkGRAPH;

namespace {

zkString_v3 text(char const* value) { return zkString_v3(value, zkString_v3::kEncodingUndefined); }

// The error id and the text of the exception's details ("" when nothing was thrown).
std::pair<long, std::string> failureOf(std::function<void()> const& call)
{
    // Only zkException is turned into a result; another exception type escapes and fails the test.
    // An id of 0 marks a call that returned normally.
    try {
        call();
    } catch (zkException const& e) {
        return {e.getErrorID(), e.serialize(2, 3, 3, 0, zkString_v3()).getStringSTL()};
    }
    return {0, ""};
}

TEST(zkUnitLength, FactorTableHoldsTheRatiosOfTheUnitSizes)
{
    // Points per millimeter are 72 / 25.4 = 2.8346; dividing by 12 gives the pica entry, 0.2362.
    // Unit ids start at 1 and table rows at 0, hence the - 1 in the lookup.
    double const millimeterRow[] = {2.8346456692913384, 2.8346456692913384, 0.23622047244094488, 1, 0.1,
                                    0.001, 0.03937007874015748, 0.0032808398950131233};
    for (long to = 0; to < zkUnitLength::kNumOfMetrics; ++to)
        EXPECT_DOUBLE_EQ(millimeterRow[to], zkUnitLength::kMetricFactors[zkUnitLength::kMillimeter - 1][to]) << to;
    // Converting there and back must cancel out, as with 1 / 25.4 inches per millimeter times
    // 25.4. The tolerance absorbs the rounding of the stored factors.
    for (long from = 0; from < zkUnitLength::kNumOfMetrics; ++from)
        for (long to = 0; to < zkUnitLength::kNumOfMetrics; ++to)
            EXPECT_NEAR(1.0, zkUnitLength::kMetricFactors[from][to] * zkUnitLength::kMetricFactors[to][from], 1e-15);
    EXPECT_EQ(1, zkUnitLength::getBaseMetricID());
    EXPECT_EQ(2, zkUnitTime::getBaseMetricID());
}

TEST(zkUnitLength, ReadsTextsInPixels)
{
    // A bare number is taken as pixels, and a space before or after the unit is accepted. Pixels
    // and points have the same size here, so 4px gives 4 and 7pt gives 7.
    struct {
        char const* text;
        double pixels;
    } const cases[] = {
        {"12mm", 12 * 2.8346456692913384}, {"3 in", 216}, {"2.5", 2.5}, {"2.5pc", 30},
        {"1ft", 864}, {"10cm", 283.46456692913385}, {"4px", 4}, {"7pt ", 7},
    };
    for (auto const& c : cases)
        EXPECT_DOUBLE_EQ(c.pixels, zkUnitLength::toBase(text(c.text))) << c.text;
    EXPECT_DOUBLE_EQ(72, zkUnitLength::toBase(1, zkUnitLength::kInch));
}

TEST(zkUnitLength, RefusesUnknownUnitsAndTextsWithoutANumber)
{
    long const error = zkErrorConstants::kInvalidLengthUnit;
    auto const noNumber = failureOf([] { zkUnitLength::toBase(text("mm")); });
    EXPECT_EQ(error, noNumber.first);
    // Without a number the details quote the whole text, along with the method and class that
    // threw; with a readable number, as in 12yd below, they name just the unit.
    EXPECT_NE(std::string::npos, noNumber.second.find("\"s: mm")) << noNumber.second;
    EXPECT_NE(std::string::npos, noNumber.second.find("\"toBase\"")) << noNumber.second;
    EXPECT_NE(std::string::npos, noNumber.second.find("\"zkUnitLength\"")) << noNumber.second;
    auto const unknown = failureOf([] { zkUnitLength::toBase(text("12yd")); });
    EXPECT_EQ(error, unknown.first);
    EXPECT_NE(std::string::npos, unknown.second.find("\"metric: yd")) << unknown.second;
    // Unit names are case-sensitive, so MM is unknown although mm is valid.
    EXPECT_EQ(error, failureOf([] { zkUnitLength::toBase(text("12MM")); }).first);
    EXPECT_EQ(error, failureOf([] { zkUnitLength::toBase(text("")); }).first);
    // 0 and 9 lie just outside the ids 1 to 8 that match the eight entries of a table row.
    for (long id : {0L, 9L, -1L})
        EXPECT_EQ(error, failureOf([id] { zkUnitLength::toBase(1.0, id); }).first) << id;
}

TEST(zkUnitTime, ReadsTextsInSeconds)
{
    EXPECT_DOUBLE_EQ(0.25, zkUnitTime::toBase(text("250ms")));
    EXPECT_DOUBLE_EQ(90, zkUnitTime::toBase(text("1.5min")));
    EXPECT_DOUBLE_EQ(7200, zkUnitTime::toBase(text("2h")));
    EXPECT_DOUBLE_EQ(3, zkUnitTime::toBase(text("3 s")));
    EXPECT_DOUBLE_EQ(120, zkUnitTime::toBase(2, zkUnitTime::kMinutes));
    // The numeric overload checks its id too and reports it under its own label, metricID.
    auto const badID = failureOf([] { zkUnitTime::toBase(5, 9); });
    EXPECT_EQ(zkErrorConstants::kInvalidTimeUnit, badID.first);
    EXPECT_NE(std::string::npos, badID.second.find("\"metricID: 9")) << badID.second;
    EXPECT_NE(std::string::npos, badID.second.find("\"zkUnitTime\"")) << badID.second;
    EXPECT_EQ(zkErrorConstants::kInvalidTimeUnit, failureOf([] { zkUnitTime::toBase(text("3days")); }).first);
}

TEST(zkUnitAngle, ReadsTextsInRadians)
{
    double const pi = std::acos(-1.0);
    // A bare number means degrees, and 200 grad make a half turn like 180 degrees. The last three
    // texts give 0, even 12furlong, whose number is readable but whose unit is unknown.
    struct {
        char const* text;
        double radians;
    } const cases[] = {
        {"180", pi}, {"90deg", pi / 2}, {"1.5rad", 1.5}, {"200grad", pi}, {"45 deg", pi / 4},
        {"", 0}, {"deg", 0}, {"12furlong", 0},
    };
    for (auto const& c : cases)
        EXPECT_NEAR(c.radians, zkUnitAngle::toRad(text(c.text)), 1e-12) << c.text;
}

} // namespace
