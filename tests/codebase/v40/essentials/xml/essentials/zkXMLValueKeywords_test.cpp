/*
 * Checks how the raw text of an attribute becomes a typed value. Each test sets a raw text, calls
 * one evaluator and reads the result through the matching getter; a getter whose result was not
 * produced fails with a null pointer error. The settings given to the value decide what unusable
 * text does: lenient ones take the caller's fallback, strict ones throw. A value can be used again
 * by setting a new raw text and evaluating once more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkSettings.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;

namespace {

// Gives a value under default settings, which the tests below rely on to be lenient. The settings
// are static, so they outlive every value returned.
zkXMLValue rawValue(char const* raw)
{
    static zkSettings const settings;
    zkXMLValue value(settings);
    value.setRawValue(zkString_v3(raw));
    return value;
}

} // namespace

TEST(zkXMLValue, KeywordsGiveTheirIndexIgnoringCaseAndSpacing)
{
    static char const* const kNames[] = {"left", "center", "right", "head and tail"};
    struct Case {
        char const* raw;
        long index;
    };
    // The fallback 7 lies outside the table's indices 0 to 3, so it cannot be mistaken for a
    // match. In the last entry each run of blanks and tabs counts as one space.
    Case const cases[] = {{"left", 0},   {" Center ", 1}, {"RIGHT", 2},
                          {"centre", 7}, {"", 7},         {"head \t and  TAIL", 3}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.raw);
        zkXMLValue value = rawValue(c.raw);
        value.evaluateValueList(4, kNames, 7);
        EXPECT_EQ(value.getSIntValue(), c.index);
        // A copy must carry the evaluated index, not just the raw text, since it is read without a
        // new evaluation.
        zkXMLValue const copy(value);
        EXPECT_EQ(copy.getSIntValue(), c.index);
    }
}

TEST(zkXMLValue, TruthValuesReadTrueAndFalseElseTheDefault)
{
    struct Case {
        char const* raw;
        bool fallback;
        bool result;
    };
    // The true and false words are paired with the opposite fallback, so they cannot pass by
    // default. Unlike keywords, " true" with a leading space is not recognised and gives the
    // fallback.
    Case const cases[] = {{"true", false, true},  {"FALSE", true, false}, {"True", false, true},
                          {" true", false, false}, {"yes", true, true},   {"", false, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.raw);
        zkXMLValue value = rawValue(c.raw);
        value.evaluateBoolValue(c.fallback);
        EXPECT_EQ(value.getBoolValue(), c.result);
    }
}

namespace {

// Passing false turns the fallbacks off, so text that cannot be used throws.
zkXMLValue strictValueOf(char const* raw)
{
    return zkMarkupValueTest::valueOf(raw, false);
}

char const* const kAlignNames[] = {"left", "center", "right"};

} // namespace

TEST(zkXMLValue, KeywordsWithoutFallbacks)
{
    // Strict settings still accept other case and outer spaces; only an unknown word is an error.
    zkXMLValue value = strictValueOf(" Center ");
    value.evaluateValueList(3, kAlignNames, 2);
    EXPECT_EQ(value.getSIntValue(), 1);

    value.setRawValue(zkString_v3("Centre"));
    auto const failure = failureOf([&] { value.evaluateValueList(3, kAlignNames, 2); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLAttributeValueInvalid);
    EXPECT_EQ(failure.function, "evaluateValueList");
    EXPECT_EQ(failure.info, "mRawValue: Centre\n");
}

// Only the allowed entries take part, and the index is the one of the whole table.
TEST(zkXMLValue, KeywordsAmongAllowedEntries)
{
    // Entry 7 lies past the three names and must be skipped, not looked up. The name "center" is
    // in the table but not allowed, so it gives the fallback 9 here and an error under strict
    // settings.
    std::vector<long> const allowed = {2, 0, 7};
    struct Case {
        char const* raw;
        long index;
    } const cases[] = {{"right", 2}, {"LEFT", 0}, {"center", 9}};
    for (auto const& c : cases) {
        zkXMLValue value = rawValue(c.raw);
        value.evaluateValueList(3, kAlignNames, 9, allowed);
        EXPECT_EQ(value.getSIntValue(), c.index) << c.raw;
    }
    zkXMLValue strict = strictValueOf("center");
    EXPECT_EQ(failureOf([&] { strict.evaluateValueList(3, kAlignNames, 9, allowed); }).errorID,
              zkErrorConstants::kXMLAttributeValueInvalid);
}

TEST(zkXMLValue, TabAlignmentsAndGlyphs)
{
    // A keyword gives its index and no glyph, a single character gives 0 and itself as glyph. With
    // "ab", lenient settings keep the first character and strict ones throw.
    struct Case {
        char const* raw;
        bool silent;
        long align;
        char const* glyph; // nullptr: no glyph
        long errorID;
    } const cases[] = {
        {"Decimal", false, 3, nullptr, 0},
        {" right ", false, 2, nullptr, 0},
        {",", false, 0, ",", 0},
        {"ab", true, 0, "a", 0},
        {"ab", false, 0, nullptr, zkErrorConstants::kXMLAttributeValueInvalid},
        {"", true, 0, nullptr, 0},
        {"", false, 0, nullptr, zkErrorConstants::kXMLAttributeValueMissing},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string("'") + c.raw + "'" + (c.silent ? " silent" : " strict"));
        zkXMLValue value(zkMarkupValueTest::settings(c.silent));
        value.setRawValue(zkString_v3("."));
        value.evaluateTextTableTabAlign(); // a glyph left from before must not stay
        value.setRawValue(zkString_v3(c.raw));
        auto const failure = failureOf([&] { value.evaluateTextTableTabAlign(); });
        EXPECT_EQ(failure.errorID, c.errorID);
        if (c.errorID != 0) {
            EXPECT_EQ(failure.info, std::string("mRawValue: ") + c.raw + "\n");
            // A failed evaluation leaves no result to read, so only the error is checked.
            continue;
        }
        EXPECT_EQ(value.getSIntValue(), c.align);
        if (c.glyph != nullptr)
            EXPECT_EQ(value.getString().getStringSTL(), c.glyph);
        else
            EXPECT_EQ(failureOf([&] { value.getString(); }).errorID,
                      zkErrorConstants::kNullPointer);
    }
}

TEST(zkXMLValue, TextsStayAsWritten)
{
    // Outer spaces stay in a font name, although keywords ignore them.
    zkXMLValue value = rawValue(" Helvetica Neue ");
    value.evaluateFont();
    EXPECT_EQ(value.getString().getStringSTL(), " Helvetica Neue ");
    value.setRawValue(zkString_v3(""));
    value.evaluateString(zkString_v3("fallback"));
    EXPECT_EQ(value.getString().getStringSTL(), "fallback");
    value.setRawValue(zkString_v3("Bold"));
    value.evaluateString(zkString_v3("fallback"));
    EXPECT_EQ(value.getString().getStringSTL(), "Bold");
}

TEST(zkXMLValue, ClockValuesKeepTheirText)
{
    // Outer spaces are dropped, and a text of blanks only counts as empty and takes the default,
    // 1.5 becoming "1.5". The word "indefinite" is kept as plain text and does not set the
    // indefinite flag.
    struct Case {
        char const* raw;
        bool hasDefault;
        char const* text;
    } const cases[] = {
        {" 2.5s ", false, "2.5s"}, {"indefinite", true, "indefinite"}, {"", false, ""},
        {"", true, "1.5"},         {"  ", true, "1.5"},
    };
    for (auto const& c : cases) {
        zkXMLValue value = rawValue(c.raw);
        if (c.hasDefault)
            value.evaluateClockValue(1.5);
        else
            value.evaluateClockValue();
        EXPECT_FALSE(value.getClockValue().getIsIndefinite());
        EXPECT_EQ(value.getClockValue().getValue().getStringSTL(), c.text) << c.raw;
    }
}

TEST(zkXMLValue, LocationsOfAKeyword)
{
    char const* const kPositions[] = {"auto", "mouse", "border"};
    zkXMLValue value = rawValue("Mouse");
    value.evaluateLocation2D(3, kPositions, 0);
    // The keyword's index is stored twice, as the integer value and as the location's constant,
    // and both must agree.
    EXPECT_EQ(value.getSIntValue(), 1);
    EXPECT_TRUE(value.getLocation2D().useConstant());
    EXPECT_EQ(value.getLocation2D().getConstant(), 1);

    value.setRawValue(zkString_v3("nowhere"));
    value.evaluateLocation2D(3, kPositions, 2);
    // The fallback 2 must replace the constant 1 left by the evaluation before.
    EXPECT_EQ(value.getLocation2D().getConstant(), 2);

    zkXMLValue strict = strictValueOf("nowhere");
    auto const failure = failureOf([&] { strict.evaluateLocation2D(3, kPositions, 0); });
    EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLAttributeValueInvalid);
    EXPECT_EQ(failure.function, "evaluateLocation2D");
    // After the failed evaluation there is no location, so the getter fails too.
    EXPECT_EQ(failureOf([&] { strict.getLocation2D(); }).errorID, zkErrorConstants::kNullPointer);
}
