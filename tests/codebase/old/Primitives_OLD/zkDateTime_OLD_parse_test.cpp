/*
 * Tests reading dates and times from text. verifySyntax checks a text, settles the order of day,
 * month and year where it can, and reports the separators and year width. toComponents then splits
 * the text using that order, so callers verify first and pass the resulting order on. Order and
 * ids are in-out arguments that carry knowledge from one text to the next. The rest covers day
 * values, setters and quick classification of a text.
 */
#include "zkDateTime_OLD.h"

#include <gtest/gtest.h>

#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "zkError.h"
#include "zkFormatDateTime_OLD.h"

namespace
{
using Components = std::vector<short>;
short const U = zkFormatDateTime_OLD::kUndefined;
short const YY = zkFormatDateTime_OLD::kYY;
short const YYYY = zkFormatDateTime_OLD::kYYYY;

// 2026-06-15 12:00:00 UTC, so two-digit years pivot around 2026.
std::time_t fixedNow() { return 1781524800; }

// The clock source is static, so it outlives a single test. It is set before each test and reset
// to null afterwards, as otherwise the fixed date would leak into tests outside this fixture.
class zkDateTime_OLDParsing : public testing::Test
{
protected:
    void SetUp() override { zkDateTime_OLD::setClockSource(&fixedNow); }
    void TearDown() override { zkDateTime_OLD::setClockSource(nullptr); }
};

struct SyntaxCase {
    wchar_t const* text;
    wchar_t const* orderBefore;
    bool passes;
    wchar_t const* orderAfter;
    // The date separator, the time separator and the year width, in this order. U marks what the
    // text did not reveal.
    short ids[3];
};

Components componentsOf(std::wstring const& text, std::wstring const& order)
{
    Components c;
    zkDateTime_OLD::toComponents(text, order, c);
    return c;
}
}  // namespace

TEST_F(zkDateTime_OLDParsing, DateOrdersAndFormatIds)
{
    // A value above 12 cannot be a month, so 4/20/2012 settles as MDY and 20/4/2012 as DMY, while
    // 4/5/2012 fixes only the year. A settled order is enforced and not guessed again: 2/30/2012
    // fails under MDY.
    SyntaxCase const cases[] = {
        {L"2012-07-31", L"???", true, L"YMD", {0, U, YYYY}},
        {L"7/31/2012", L"???", true, L"MDY", {1, U, YYYY}},
        {L"31.7.2012", L"???", true, L"DMY", {2, U, YYYY}},
        {L"4/5/12", L"???", true, L"???", {1, U, U}},
        {L"4/5/2012", L"???", true, L"??Y", {1, U, YYYY}},
        {L"4/20/2012", L"??Y", true, L"MDY", {1, U, YYYY}},
        {L"20/4/2012", L"??Y", true, L"DMY", {1, U, YYYY}},
        {L"4/5/2012", L"??Y", true, L"??Y", {1, U, YYYY}},
        {L"0/5/2012", L"??Y", false, L"??Y", {1, U, YYYY}},
        {L"4/5/2012", L"DMY", true, L"DMY", {1, U, YYYY}},
        {L"2/30/2012", L"MDY", false, L"MDY", {1, U, YYYY}},
        {L"29.2.00", L"DMY", true, L"DMY", {2, U, YY}},
        {L"29.2.01", L"DMY", false, L"DMY", {2, U, YY}},
        {L"12-07-31", L"YMD", true, L"YMD", {0, U, YY}},
        {L"2012-02-30", L"???", false, L"???", {0, U, YYYY}},
        {L"15/13/2012", L"???", false, L"???", {1, U, YYYY}},
        {L"13/5/2012", L"???", true, L"DMY", {1, U, YYYY}},
        {L"99-12-31", L"???", true, L"YMD", {0, U, YY}},
        // The year width is the number of digits: 0099 is a four-digit year.
        {L"0099-12-31", L"???", true, L"YMD", {0, U, YYYY}},
        {L"0099-12-31", L"YMD", true, L"YMD", {0, U, YYYY}},
        // Nothing fixes the order yet: the date must be real in one order or the other.
        {L"0/0/0", L"???", false, L"???", {1, U, U}},
        {L"31/2/12", L"???", false, L"???", {1, U, U}},
        {L"13/2/12", L"???", true, L"???", {1, U, U}},
        {L"2/13/12", L"???", true, L"MDY", {1, U, YY}},
    };
    for (SyntaxCase const& c : cases) {
        // verifySyntax may rewrite the order, so each case works on its own copy.
        std::wstring order = c.orderBefore;
        short ids[3] = {U, U, U};
        short const expected = c.passes ? zkError::kNoError : zkError::kInvalidDateTimeFormat;
        EXPECT_EQ(zkDateTime_OLD::verifySyntax(c.text, order, ids), expected) << c.text;
        EXPECT_EQ(order, c.orderAfter) << c.text;
        // The ids are compared for failing texts too: 2/30/2012 is rejected as a date, yet its
        // slash and four-digit year are still reported.
        EXPECT_EQ(std::vector<short>(ids, ids + 3), std::vector<short>(c.ids, c.ids + 3))
            << c.text;
    }
}

TEST_F(zkDateTime_OLDParsing, TimesAndJoinedTexts)
{
    // A time alone leaves the order and both date ids as they were. A date may end in its joiner
    // without a time after it.
    SyntaxCase const cases[] = {
        {L"14:01:38", L"???", true, L"???", {U, 0, U}},
        {L"0:22", L"MDY", true, L"MDY", {U, 0, U}},
        {L"3'13", L"???", true, L"???", {U, 1, U}},
        {L"14'05'22", L"???", true, L"???", {U, 1, U}},
        {L"2012-01-01&11:22", L"YMD", true, L"YMD", {0, 0, YYYY}},
        {L"2012-03-17 18:33:00", L"YMD", true, L"YMD", {0, 0, YYYY}},
        {L"2012-03-17 ", L"YMD", true, L"YMD", {0, U, YYYY}},
        {L"10:30 pm", L"???", true, L"???", {U, 0, U}},
        {L"10:30PM", L"???", true, L"???", {U, 0, U}},
        {L"12:15 am", L"???", true, L"???", {U, 0, U}},
        {L"11:30 p m", L"???", true, L"???", {U, 0, U}},
        {L"10:30:15.5", L"???", true, L"???", {U, 0, U}},
        {L"10:30:15.1234", L"???", true, L"???", {U, 0, U}},
        {L"10:30:15.9996", L"???", true, L"???", {U, 0, U}},
        {L"23:59:59.999", L"???", true, L"???", {U, 0, U}},
        {L"13:00 pm", L"???", true, L"???", {U, 0, U}},
        {L"12:00 pm", L"???", true, L"???", {U, 0, U}},
    };
    for (SyntaxCase const& c : cases) {
        std::wstring order = c.orderBefore;
        short ids[3] = {U, U, U};
        EXPECT_EQ(zkDateTime_OLD::verifySyntax(c.text, order, ids), zkError::kNoError) << c.text;
        EXPECT_EQ(order, c.orderAfter) << c.text;
        EXPECT_EQ(std::vector<short>(ids, ids + 3), std::vector<short>(c.ids, c.ids + 3))
            << c.text;
    }
}

TEST_F(zkDateTime_OLDParsing, RejectedTexts)
{
    wchar_t const* const texts[] = {
        L"", L"14'05:22", L"24:00", L"23:60", L"10", L" 2012-01-01", L"2012-01", L"2012/01-01",
        L"am 10:30", L"10:30 qm", L"10:30.5", L"12345-1-1", L"10:30:15:01", L"1:2:3.4.5",
        L"10:30 apm", L"10:30 m", L"2012-01-01 10:30-5", L"12:00:60",
        L"10:30 aa", L"2012-01-01x", L"10:30:15.1.2",
        // Positions without digits.
        L"2012--01", L"-2012-1-1", L"10:", L"10:30:", L"10:30:15.", L":30",
        L"2012-01-01  10:30", L"2012-01- 01",
        // A time must follow a whole date after its joiner; a lone number may not.
        L"2012-01-0111:22", L"2012-01:30", L"2012-01-01 11",
        // Digits after the marker still belong to the minutes: 305.
        L"12:30 pm 5",
    };
    for (wchar_t const* text : texts) {
        std::wstring order = L"YMD";
        short ids[3] = {U, U, U};
        EXPECT_EQ(zkDateTime_OLD::verifySyntax(text, order, ids),
                  zkError::kInvalidDateTimeFormat)
            << text;
        // A rejected text must not change the order, or one bad entry would affect how later texts
        // are read.
        EXPECT_EQ(order, L"YMD") << text;
    }
}

TEST_F(zkDateTime_OLDParsing, FailedTextsKeepSeparatorIdsWrittenBeforeTheFailure)
{
    std::wstring order = L"???";
    short ids[3] = {U, U, U};
    // The slash is stored before the dash contradicts it, so the id remains although the text
    // fails.
    EXPECT_EQ(zkDateTime_OLD::verifySyntax(L"2012/01-01", order, ids),
              zkError::kInvalidDateTimeFormat);
    EXPECT_EQ(ids[0], zkFormatDateTime_OLD::kDateSeparatorSlash);
    EXPECT_EQ(zkDateTime_OLD::verifySyntax(L"10:30'15", order, ids),
              zkError::kInvalidDateTimeFormat);
    EXPECT_EQ(ids[1], zkFormatDateTime_OLD::kTimeSeparatorColon);
    // Later separators do not replace the first ones met.
    EXPECT_EQ(zkDateTime_OLD::verifySyntax(L"1.2.2012 3'04", order, ids), zkError::kNoError);
    EXPECT_EQ(ids[0], zkFormatDateTime_OLD::kDateSeparatorSlash);
    EXPECT_EQ(ids[1], zkFormatDateTime_OLD::kTimeSeparatorColon);
}

TEST_F(zkDateTime_OLDParsing, OrderSettlesAcrossASeries)
{
    std::wstring order = L"???";
    short ids[3] = {U, U, U};
    EXPECT_EQ(zkDateTime_OLD::verifySyntax(L"4/5/2012", order, ids), zkError::kNoError);
    EXPECT_EQ(order, L"??Y");
    EXPECT_EQ(zkDateTime_OLD::verifySyntax(L"4/20/2012", order, ids), zkError::kNoError);
    EXPECT_EQ(order, L"MDY");
    // Once the order is MDY, 20 stands in the month position and the text fails, although it would
    // have passed as the first of the series.
    EXPECT_EQ(zkDateTime_OLD::verifySyntax(L"20/4/2012", order, ids),
              zkError::kInvalidDateTimeFormat);
    EXPECT_EQ(order, L"MDY");
    EXPECT_EQ(zkDateTime_OLD::verifySyntax(L"12/31/1999", order, ids), zkError::kNoError);
}

TEST_F(zkDateTime_OLDParsing, ToComponents)
{
    struct Case {
        wchar_t const* text;
        wchar_t const* order;
        // Year, month, day, hour, minute, second and millisecond come first. The eighth entry
        // stays 0 in these cases.
        Components expected;
    };
    // With the clock fixed in 2026, two-digit years fall in 1957 to 2056: 57 becomes 1957 and 56
    // becomes 2056. An order still unknown gives zeros for the date. Digits after the second are a
    // fraction, so .05 is 50 ms, and .1235 rounds up to 124 ms. The carry from rounding comes
    // after the am/pm conversion, so 11:59:59.9999 am ends at hour 12, not 0.
    Case const cases[] = {
        {L"2012-07-31", L"YMD", {2012, 7, 31, 0, 0, 0, 0, 0}},
        {L"7/31/2012", L"MDY", {2012, 7, 31, 0, 0, 0, 0, 0}},
        {L"31.7.2012", L"DMY", {2012, 7, 31, 0, 0, 0, 0, 0}},
        {L"7/31/2012", L"???", {0, 0, 0, 0, 0, 0, 0, 0}},
        {L"29.2.00", L"DMY", {2000, 2, 29, 0, 0, 0, 0, 0}},
        {L"1.2.57", L"DMY", {1957, 2, 1, 0, 0, 0, 0, 0}},
        {L"1.2.56", L"DMY", {2056, 2, 1, 0, 0, 0, 0, 0}},
        {L"0099-12-31", L"YMD", {99, 12, 31, 0, 0, 0, 0, 0}},
        {L"2012-03-17 18:33:07", L"YMD", {2012, 3, 17, 18, 33, 7, 0, 0}},
        {L"2012-01-01&11:22", L"YMD", {2012, 1, 1, 11, 22, 0, 0, 0}},
        {L"10:30 pm", L"???", {0, 0, 0, 22, 30, 0, 0, 0}},
        {L"10:30PM", L"???", {0, 0, 0, 22, 30, 0, 0, 0}},
        {L"12:15 am", L"???", {0, 0, 0, 0, 15, 0, 0, 0}},
        {L"3'13", L"???", {0, 0, 0, 3, 13, 0, 0, 0}},
        {L"14'05'22", L"???", {0, 0, 0, 14, 5, 22, 0, 0}},
        {L"10:30:15.5", L"???", {0, 0, 0, 10, 30, 15, 500, 0}},
        {L"10:30:15.05", L"???", {0, 0, 0, 10, 30, 15, 50, 0}},
        {L"10:30:15.1234", L"???", {0, 0, 0, 10, 30, 15, 123, 0}},
        {L"10:30:15.1235", L"???", {0, 0, 0, 10, 30, 15, 124, 0}},
        // 9996 rounds to 1000 ms: carried into the second, never stored as 1000.
        {L"10:30:15.9996", L"???", {0, 0, 0, 10, 30, 16, 0, 0}},
        {L"10:59:59.9996", L"???", {0, 0, 0, 11, 0, 0, 0, 0}},
        {L"11:59:59.9999 am", L"???", {0, 0, 0, 12, 0, 0, 0, 0}},
        {L"2012-07-31 6:30:00.25", L"YMD", {2012, 7, 31, 6, 30, 0, 250, 0}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(componentsOf(c.text, c.order), c.expected) << c.text;
}

// Whatever the formats write, the parser reads back: random date-times of the years 100 to
// 9999 in each date order, with both time separators, joiners and the 12-hour clock.
TEST_F(zkDateTime_OLDParsing, FormattedTextsReadBackInEveryOrder)
{
    struct Pattern {
        wchar_t const* pattern;
        wchar_t const* order;
        bool hasTime;
    };
    Pattern const patterns[] = {
        {L"YYYY-MM-DD hh:mm:ss.z3", L"YMD", true},
        {L"M/D/YYYY h:mm:ss", L"MDY", true},
        {L"D.M.YYYY&hh'mm'ss", L"DMY", true},
        {L"M/D/YYYY hh12:mm:ss.z3 ampm", L"MDY", true},
        {L"D.M.YYYY", L"DMY", false},
    };
    zkFormatDateTime_OLD const format(static_cast<zkFormatSettings const*>(nullptr));
    // The fixed seed makes each run test the same sequence, so a failure can be repeated.
    std::mt19937 random(20261217);
    for (int i = 0; i < 10000; ++i) {
        Pattern const& p = patterns[i % 5];
        short const year = short(100 + random() % 9900);
        short const month = short(1 + random() % 12);
        // The day is limited by the real length of the month, leap years included, because the
        // parser rejects dates that do not exist.
        short const day = short(1 + random() % zkDateTime_OLD::getDaysOfMonth(year, month));
        Components expected{year, month, day, 0, 0, 0, 0, 0};
        if (p.hasTime) {
            expected[3] = short(random() % 24);
            expected[4] = short(random() % 60);
            expected[5] = short(random() % 60);
            // Only patterns with z3 write milliseconds. For the others the expected value has to
            // stay 0, since the text could not bring it back.
            if (std::wstring(p.pattern).find(L"z3") != std::wstring::npos)
                expected[6] = short(random() % 1000);
        }
        std::wstring const text = format.formatDateTime(expected, p.pattern);
        std::wstring order = p.order;
        short ids[3] = {U, U, U};
        // Assertions stop at the first mismatch, which keeps one fault from being reported for
        // thousands of texts.
        ASSERT_EQ(zkDateTime_OLD::verifySyntax(text, order, ids), zkError::kNoError) << text;
        ASSERT_EQ(order, p.order) << text;
        ASSERT_EQ(ids[2], YYYY) << text;
        ASSERT_EQ(componentsOf(text, order), expected) << text;
    }
}

TEST_F(zkDateTime_OLDParsing, ToValueAndSetters)
{
    long const day = zkDateTime_OLD::getJulianDays(2012, 7, 31);
    // The part after the decimal point counts seconds in steps of 1e-5, not fractions of a whole
    // day: noon is 43200 seconds and gives 0.432, and 6:30 is 23400 seconds and gives 0.234.
    EXPECT_NEAR(zkDateTime_OLD::toValue(L"2012-07-31 12:00", L"YMD"), day + 0.432, 1e-9);
    EXPECT_NEAR(zkDateTime_OLD::toValue(L"6:30", L"???"), 0.234, 1e-12);
    // With the order unknown the date cannot be split, so the value is 0.
    EXPECT_EQ(zkDateTime_OLD::toValue(L"7/31/2012", L"???"), 0.0);

    zkDateTime_OLD value;
    value.setValue(L"31.7.2012 14:05", L"DMY");
    EXPECT_NEAR(value.getValue(), day + (14 * 3600 + 5 * 60) * 1e-5, 1e-9);
    EXPECT_EQ(value.getMinute(), 5);
    value.setComponents(L"7/31/2012 2:05 pm", L"MDY");
    EXPECT_EQ(value.getHour(), 14);
    // Setting the components also updates the stored value: 2:05 pm is 50700 seconds, or 0.507,
    // the same as 14:05 above.
    EXPECT_NEAR(value.getValue(), day + (14 * 3600 + 5 * 60) * 1e-5, 1e-9);
    // A short component vector is resized.
    Components two(2, 0);
    zkDateTime_OLD::toComponents(L"10:30", L"???", two);
    EXPECT_EQ(two.size(), 8u);
}

TEST(zkDateTime_OLD, TextClassification)
{
    // A single slash does not make a date, so the fraction 3/4 is not mistaken for one.
    EXPECT_FALSE(zkDateTime_OLD::hasDateComponent(std::wstring(L"12:30 3/4")));
    EXPECT_TRUE(zkDateTime_OLD::hasDateComponent(std::wstring(L"2012-01-01")));
    EXPECT_FALSE(zkDateTime_OLD::hasDateComponent(std::wstring(L"2012")));
    EXPECT_TRUE(zkDateTime_OLD::hasTimeComponent(std::wstring(L"3'13")));
    EXPECT_FALSE(zkDateTime_OLD::hasTimeComponent(std::wstring(L"2012-01-01")));
    EXPECT_TRUE(zkDateTime_OLD::verifyCharacters(L""));
    // This looks at the characters alone, not at their arrangement, so an empty text and 1+2 pass
    // although neither is a date.
    EXPECT_TRUE(zkDateTime_OLD::verifyCharacters(L"1+2"));
    EXPECT_TRUE(zkDateTime_OLD::verifyCharacters(L"2012-03-17 6:30 pm"));
    EXPECT_TRUE(zkDateTime_OLD::verifyCharacters(L"3'13"));
    EXPECT_FALSE(zkDateTime_OLD::verifyCharacters(L"1x"));
    // The typographic apostrophe is refused, while the plain one separates hours and minutes.
    EXPECT_FALSE(zkDateTime_OLD::verifyCharacters(L"3\u201913"));
}
