/*
 * Checks how the date and time format chooses a pattern by itself and how it prints the span
 * between two moments. The find calls derive a pattern from one value, from a set of values or
 * from the units of an axis, and prepareTimeFormat builds the time part from flags. doShiftLabels
 * then judges a finished pattern against an axis unit. The diffToString tests cover the default
 * text, patterns between bars and the return to the default after an error. That error stays in
 * the format object until resetError, so the tests either use a fresh format or reset it.
 */
#include "zkFormatDateTime_OLD.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "zkAxisScaling.h"
#include "zkDateTime_OLD.h"
#include "zkFormatSettings.h"

namespace
{
// The class can be built from settings or from another format, both passed by pointer, so the null
// needs a type to select the settings constructor.
zkFormatSettings const* const kNoSettings = nullptr;

// Builds a date value from its parts; whole days make up the integer part, which is why adding 1
// to k31July2012 gives the next day.
double value(short year, short month, short day, short hour = 0, short minute = 0,
             short second = 0, short millisecond = 0)
{
    return zkDateTime_OLD::componentsToValue({year, month, day, hour, minute, second, millisecond, 0});
}

// Zero year, month and day mean "no date", so the find tests see a value with only a time part.
double timeOfDay(short hour, short minute, short second = 0, short millisecond = 0)
{
    return value(0, 0, 0, hour, minute, second, millisecond);
}

double const k31July2012 = value(2012, 7, 31);
}  // namespace

TEST(zkFormatDateTime_OLD, PrepareTimeFormat)
{
    struct Case {
        bool hours, minutes, seconds;
        short decimals;
        wchar_t const* pattern;
    };
    // The finest part asked for decides how far the pattern goes, and the coarser parts are filled
    // in: decimals alone already bring hours, minutes and seconds. Decimals stop at three, so 7
    // gives "z3". Nothing asked for gives an empty pattern.
    Case const cases[] = {
        {false, false, false, 0, L""},
        {true, false, false, 0, L"h:mm"},
        {false, true, false, 0, L"h:mm"},
        {false, false, true, 0, L"h:mm:ss"},
        {false, false, false, 1, L"h:mm:ss.z1"},
        {true, true, true, 2, L"h:mm:ss.z2"},
        {false, false, false, 3, L"h:mm:ss.z3"},
        {false, false, false, 7, L"h:mm:ss.z3"},
    };
    zkFormatDateTime_OLD const plain(kNoSettings);
    for (Case const& c : cases) {
        EXPECT_EQ(plain.prepareTimeFormat(c.hours, c.minutes, c.seconds, c.decimals), c.pattern)
            << c.hours << c.minutes << c.seconds << c.decimals;
    }

    zkFormatSettings settings;
    settings.setTimeSeparatorID(zkFormatDateTime_OLD::kTimeSeparatorQuote);
    settings.setHourFormatID(zkFormatDateTime_OLD::khh);
    settings.setSecondFormatID(zkFormatDateTime_OLD::ks);
    settings.setDecimalPointCharacter(L',');
    // The format keeps reading this settings object: the minute id changed further down, after
    // construction, shows up in the next pattern. The settings must therefore outlive the format.
    zkFormatDateTime_OLD const styled(&settings);
    EXPECT_EQ(styled.prepareTimeFormat(false, false, false, 2), L"hh'mm's,z2");
    EXPECT_EQ(styled.prepareTimeFormat(true, false, false, 0), L"hh'mm");
    settings.setMinuteFormatID(99);
    EXPECT_EQ(styled.prepareTimeFormat(true, true, false, 0), L"hh'") << "unknown id: empty text";
}

TEST(zkFormatDateTime_OLD, FindPatternForOneValue)
{
    struct Case {
        double value;
        wchar_t const* pattern;
    };
    // The pattern is as short as the value allows. Trailing zeros of the milliseconds are dropped:
    // 500 needs one decimal, 250 two and 257 three. A date at midnight gets no time part. Zero and
    // NaN have neither part and give an empty pattern.
    Case const cases[] = {
        {k31July2012, L"M-D-YYYY"},
        {timeOfDay(1, 58, 4), L"h:mm:ss"},
        {timeOfDay(1, 58), L"h:mm"},
        {timeOfDay(0, 0, 4, 250), L"h:mm:ss.z2"},
        {timeOfDay(0, 0, 4, 257), L"h:mm:ss.z3"},
        {timeOfDay(0, 0, 0, 500), L"h:mm:ss.z1"},
        {value(2012, 7, 31, 12), L"M-D-YYYY h:mm"},
        {value(2012, 7, 31, 0, 0, 9), L"M-D-YYYY h:mm:ss"},
        // A negative value claims both parts; at midnight no time flag is set.
        {-k31July2012, L"M-D-YYYY "},
        {-value(2012, 7, 31, 8, 30), L"M-D-YYYY h:mm"},
        {0.0, L""},
        {std::numeric_limits<double>::quiet_NaN(), L""},
    };
    zkFormatDateTime_OLD const format(kNoSettings);
    for (Case const& c : cases) {
        EXPECT_EQ(format.find(c.value), c.pattern) << c.value;
    }
}

TEST(zkFormatDateTime_OLD, FindPatternForValueSets)
{
    struct Case {
        std::vector<double> values;
        wchar_t const* pattern;
    };
    // One pattern has to serve the whole set, so the finest need wins: 1.5 s alone takes one
    // decimal, together with 2.25 s two, and with 2.257 s three. A pure date beside a pure time
    // asks for both parts.
    Case const cases[] = {
        {{}, L""},
        {{timeOfDay(0, 0, 1, 500), timeOfDay(0, 0, 2, 250)}, L"h:mm:ss.z2"},
        {{timeOfDay(0, 0, 1, 500), timeOfDay(0, 0, 2, 257)}, L"h:mm:ss.z3"},
        {{timeOfDay(0, 0, 1, 500)}, L"h:mm:ss.z1"},
        {{k31July2012, timeOfDay(3, 0)}, L"M-D-YYYY h:mm"},
        {{k31July2012, k31July2012 + 1}, L"M-D-YYYY"},
        {{timeOfDay(3, 0), timeOfDay(4, 0, 30)}, L"h:mm:ss"},
        {{k31July2012, -(k31July2012 + 1)}, L"M-D-YYYY "},
        {{-value(2012, 7, 31, 1, 2, 3), timeOfDay(5, 0)}, L"M-D-YYYY h:mm:ss"},
    };
    zkFormatSettings settings;
    settings.setDateOrderID(zkFormatDateTime_OLD::kYMD);
    settings.setDateSeparatorID(zkFormatDateTime_OLD::kDateSeparatorSlash);
    zkFormatDateTime_OLD const plain(kNoSettings);
    zkFormatDateTime_OLD const styled(&settings);
    for (Case const& c : cases) {
        EXPECT_EQ(plain.find(c.values), c.pattern) << ::testing::PrintToString(c.values);
    }
    // Order and separator of the date come from the settings, while the choice of parts is the
    // same as for the plain format.
    EXPECT_EQ(styled.find({k31July2012, timeOfDay(3, 0)}), L"YYYY/M/D h:mm");
}

TEST(zkFormatDateTime_OLD, FindPatternForTickLabels)
{
    using S = zkAxisScaling;
    std::vector<double> const days = {k31July2012, k31July2012 + 1};
    std::vector<double> const hours = {value(2012, 7, 31, 6), value(2012, 7, 31, 12)};
    struct Case {
        short unit, minorUnit, kind;
        std::vector<double> const* values;
        wchar_t const* pattern;
    };
    // Major ticks are chosen by the unit, minor ticks by the pair of unit and minor unit. Pairs
    // without an entry, such as day with minute or year with day, give an empty pattern, and so
    // does a kind that is neither major nor minor, here 3.
    Case const cases[] = {
        {S::kYear, S::kMonth, S::kMajor, &days, L"YYYY"},
        {S::kQuarter, S::kUndefined, S::kMajor, &days, L"Q/YYYY"},
        {S::kMonth, S::kDay, S::kMajor, &days, L"M/YYYY"},
        {S::kWeek, S::kDay, S::kMajor, &days, L"WY/YYYY"},
        {S::kDay, S::kHour, S::kMajor, &days, L"D.M.YYYY"},
        {S::kHour, S::kMinute, S::kMajor, &hours, L"D.M.YYYY h:mm"},
        {S::kYear, S::kQuarter, S::kMinor, &days, L"Q"},
        {S::kYear, S::kMonth, S::kMinor, &days, L"Mo"},
        {S::kMonth, S::kDay, S::kMinor, &days, L"D"},
        {S::kWeek, S::kDay, S::kMinor, &days, L"WD1"},
        {S::kDay, S::kHour, S::kMinor, &days, L"h:mm"},
        {S::kDay, S::kMinute, S::kMinor, &days, L""},
        {S::kYear, S::kDay, S::kMinor, &days, L""},
        {S::kYear, S::kMonth, 3, &days, L""},
    };
    // The fixed patterns keep "/" and ":" whatever the settings say.
    zkFormatSettings settings;
    settings.setDateOrderID(zkFormatDateTime_OLD::kDMY);
    settings.setDateSeparatorID(zkFormatDateTime_OLD::kDateSeparatorDot);
    settings.setTimeSeparatorID(zkFormatDateTime_OLD::kTimeSeparatorQuote);
    settings.setHourFormatID(zkFormatDateTime_OLD::kh);
    zkFormatDateTime_OLD const format(&settings);
    for (Case const& c : cases) {
        std::wstring expected = c.pattern;
        // The hour row is the one whose time part follows the settings, so its ":" from the table
        // becomes the quote. The minor "h:mm" of the day unit is fixed and stays.
        if (c.unit == S::kHour)
            expected = L"D.M.YYYY h'mm";
        EXPECT_EQ(format.find(*c.values, c.unit, c.minorUnit, c.kind), expected)
            << c.unit << " " << c.minorUnit << " " << c.kind;
    }
}

TEST(zkFormatDateTime_OLD, DoShiftLabels)
{
    using S = zkAxisScaling;
    struct Case {
        short unit;
        wchar_t const* pattern;
        bool shift;
    };
    // A label shifts when its pattern holds nothing finer than the unit: "Q/YYYY" shifts for
    // quarters but not for years, and "D" does not shift for months. Patterns without any
    // specifier, like "--" or the empty text, shift too. For kDateTimeDecimal and kNumberDecimal
    // the rows with a specifier do not shift.
    Case const cases[] = {
        {S::kYear, L"YYYY", true},
        {S::kYear, L"'YY", true},
        {S::kYear, L"Month", false},
        {S::kYear, L"Q/YYYY", false},
        {S::kQuarter, L"Q/YYYY", true},
        {S::kQuarter, L"QX YY", true},
        {S::kMonth, L"Month YYYY", true},
        {S::kMonth, L"MON-YY", true},
        {S::kMonth, L"D", false},
        {S::kMonth, L"M/YYYY", true},
        {S::kWeek, L"WY/YYYY", true},
        {S::kWeek, L"WD1", false},
        {S::kDay, L"Weekday, D. Month YYYY", true},
        {S::kDay, L"DDY", true},
        {S::kDay, L"D h:mm", false},
        {S::kDay, L"AMPM", false},
        // A literal word counts by the specifiers hidden in it.
        {S::kYear, L"Year YYYY", true},
        {S::kYear, L"Days YYYY", false},
        {S::kMonth, L"", true},
        {S::kYear, L"--", true},
        {S::kDateTimeDecimal, L"YYYY", false},
        {S::kDateTimeDecimal, L"--", true},
        {S::kNumberDecimal, L"M", false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(zkFormatDateTime_OLD::doShiftLabels(c.unit, c.pattern), c.shift)
            << c.unit << " " << c.pattern;
    }
    // Counting down relies on kHour being the larger constant; with the values the other way round
    // the body would not run and the test would pass without checking anything.
    for (short unit = S::kHour; unit >= S::kSecond; --unit) {
        EXPECT_FALSE(zkFormatDateTime_OLD::doShiftLabels(unit, L"YYYY")) << unit;
        EXPECT_FALSE(zkFormatDateTime_OLD::doShiftLabels(unit, L"")) << unit;
    }
}

TEST(zkFormatDateTime_OLD, DifferencesInDefaultForm)
{
    struct Case {
        double from, to;
        wchar_t const* text;
    };
    // Two midnights give a count of days, so leap years show: 28 February to 1 March is 2 days in
    // 2012 and 1 in 2011. As soon as a time of day is involved the text holds total hours: 8:00 to
    // 10:30 on the next day is 24 + 2:30, "26:30", and exactly one day from 8:00 is "24:00", not
    // "1".
    Case const cases[] = {
        {value(2012, 7, 1), value(2012, 7, 31), L"30"},
        {value(2012, 2, 28), value(2012, 3, 1), L"2"},
        {value(2011, 2, 28), value(2011, 3, 1), L"1"},
        {value(2011, 12, 31), value(2012, 12, 31), L"366"},
        {value(2012, 1, 31), value(2012, 2, 29), L"29"},
        {value(2012, 7, 1, 8), value(2012, 7, 2, 10, 30), L"26:30"},
        {value(2012, 7, 1, 8), value(2012, 7, 1, 8, 0, 5), L"0:00:05"},
        {value(2012, 7, 1, 8), value(2012, 7, 1, 10, 0, 0, 500), L"2:00.500"},
        {value(2012, 7, 1, 8), value(2012, 7, 1, 8, 0, 1, 7), L"0:00:01.007"},
        {value(2012, 7, 1, 8), value(2012, 7, 1, 8, 1, 0, 45), L"0:01.045"},
        {value(2012, 2, 28, 23), value(2012, 3, 1, 1), L"26:00"},
        {value(2012, 7, 1, 8), value(2012, 7, 2, 8), L"24:00"},
        {value(2012, 7, 1, 8, 17), value(2012, 7, 1, 8, 17), L"0:00"},
    };
    zkFormatDateTime_OLD format(kNoSettings);
    for (Case const& c : cases) {
        EXPECT_EQ(format.diffToString(c.from, c.to), c.text) << c.from << " " << c.to;
        EXPECT_EQ(format.diffToString(c.to, c.from), c.text) << "symmetric";
    }
    // All rows share one format and an error would stick, so one look at the end covers them all.
    EXPECT_FALSE(format.isError());
}

TEST(zkFormatDateTime_OLD, DifferencesWithFormatTexts)
{
    struct Case {
        double from, to;
        wchar_t const* formatText;
        wchar_t const* text;
    };
    double const start = value(2012, 7, 1, 8);
    // A D in the pattern takes the whole days out of the hours, so 26:30 becomes "1 2:30"; without
    // it the hours stay total. A lone D for less than a day gives an empty text, not "0". Text
    // outside the bars is copied. In "02.05" the 50 ms are 050, cut to two digits.
    Case const cases[] = {
        {start, value(2012, 7, 2, 10, 30), L"|D h:mm|", L"1 2:30"},
        {start, value(2012, 7, 1, 13), L"|D|", L""},
        {start, value(2012, 7, 1, 13), L"|h:mm|", L"5:00"},
        {start, value(2012, 7, 4, 8), L"took |D| days", L"took 3 days"},
        {start, value(2012, 7, 2, 8), L"|D h:mm|", L"1 0:00"},
        {start, value(2012, 7, 1, 8, 0, 2, 50), L"|ss.z2|s", L"02.05s"},
        {start, value(2012, 7, 2, 10, 30), L"no specifier", L"no specifier"},
    };
    for (Case const& c : cases) {
        // A fresh format for each row keeps an error in one row from changing the texts of the
        // next.
        zkFormatDateTime_OLD format(kNoSettings);
        EXPECT_EQ(format.diffToString(c.from, c.to, c.formatText), c.text) << c.formatText;
        EXPECT_FALSE(format.isError());
    }
}

TEST(zkFormatDateTime_OLD, DifferenceFallsBackToTheDefaultText)
{
    zkFormatDateTime_OLD format(kNoSettings);
    double const start = value(2012, 7, 1, 8);
    double const end = value(2012, 7, 2, 10, 30);
    // The second bar is missing, so the text is rejected and the default "26:30" is returned
    // instead.
    EXPECT_EQ(format.diffToString(start, end, L"x|D"), L"26:30");
    EXPECT_TRUE(format.isError());
    EXPECT_EQ(format.diffToString(start, end, L"|D h:mm|"), L"26:30") << "the error sticks";
    format.resetError();
    EXPECT_EQ(format.diffToString(start, end, L"|D h:mm|"), L"1 2:30");

    // Beyond the day component's 32767 days the total hours still hold the period.
    double const far = value(2012, 7, 1, 8) + 40000.0;
    // 40000 days times 24 are 960000 hours: the pattern with D is given up for the default text.
    // 32767 days, the largest short, still go through D.
    EXPECT_EQ(format.diffToString(start, far, L"|D h:mm|"), L"960000:00");
    EXPECT_EQ(format.diffToString(start, value(2012, 7, 1, 8) + 32767.0, L"|D|"), L"32767");
}
