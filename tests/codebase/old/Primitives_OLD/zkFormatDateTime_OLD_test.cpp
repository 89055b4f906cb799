/*
 * Checks how date and time components are turned into text by a pattern, and the helpers around
 * it. formatDateTime replaces the specifiers found in a pattern; most tests feed it tables of
 * components, pattern and expected text through expectPatterns. toString works one level higher:
 * it takes a value, formats what stands between two bars and copies the text around it, with a
 * default format as the way out after an error. Names, separators and week start come from a
 * settings object that the format only points to, so later changes to it take effect at once.
 */
#include "zkFormatDateTime_OLD.h"

#include <gtest/gtest.h>

#include <vector>

#include "zkDateTime_OLD.h"
#include "zkError.h"
#include "zkFormatSettings.h"

namespace
{
using Components = std::vector<short>;
zkFormatSettings const* const kNoFormatSettings = nullptr;

// The components are year, month, day, hour, minute, second, millisecond and a last entry that is
// 0 throughout these tests.
struct PatternCase {
    Components components;
    wchar_t const* pattern;
    wchar_t const* expected;
};

// Runs a table of patterns through one format.
void expectPatterns(zkFormatDateTime_OLD const& format, std::vector<PatternCase> const& cases)
{
    for (PatternCase const& c : cases) {
        EXPECT_EQ(format.formatDateTime(c.components, c.pattern), c.expected)
            << c.pattern << " for " << c.components[0] << "-" << c.components[1] << "-"
            << c.components[2] << " " << c.components[3] << ":" << c.components[4] << ":"
            << c.components[5] << "." << c.components[6];
    }
}

Components const k31July2012Parts{2012, 7, 31, 0, 0, 0, 0, 0};
Components const k1March2009{2009, 3, 1, 0, 0, 0, 0, 0};

// A time without a date: year, month and day are 0, which makes date specifiers print nothing.
Components at(short hour, short minute, short second, short millisecond = 0)
{
    return {0, 0, 0, hour, minute, second, millisecond, 0};
}

// The year is 2012, a leap year, which matters for day-of-year results after February.
Components onDay(short day, short month = 1)
{
    return {2012, month, day, 0, 0, 0, 0, 0};
}
}  // namespace

TEST(zkFormatDateTime_OLD, SpecifierTableIsLongestFirst)
{
    // The order matters to the search: if "D" came before "DDY", the longer specifier would be
    // torn into its letters. The loop also ties the separate table of lengths to the texts, so a
    // new specifier needs an entry in both, at a place that keeps the lengths falling or equal.
    for (short id = 0; id < zkFormatDateTime_OLD::kNumOfSpecifiers; ++id) {
        std::wstring const text = zkFormatDateTime_OLD::kSpecifiers[id];
        EXPECT_EQ(short(text.size()), zkFormatDateTime_OLD::kSpecifierLengths[id]) << text;
        if (id > 0) {
            EXPECT_LE(text.size(), std::wstring(zkFormatDateTime_OLD::kSpecifiers[id - 1]).size());
        }
    }
    zkFormatDateTime_OLD const format(kNoFormatSettings);
    EXPECT_EQ(format.getSpecifier(zkFormatDateTime_OLD::kYY), L"YY");
    EXPECT_EQ(format.getSpecifier(zkFormatDateTime_OLD::ks), L"s");
    // An id without a specifier gives an empty text, both here and in formatComponent.
    EXPECT_EQ(format.getSpecifier(41), L"");
    EXPECT_EQ(format.getSpecifier(-1), L"");
    EXPECT_EQ(format.formatComponent(41, k31July2012Parts), L"");
}

TEST(zkFormatDateTime_OLD, DatesAndTimes)
{
    zkFormatDateTime_OLD const format(kNoFormatSettings);
    // 31 July 2012 is day 31+29+31+30+31+30+31 = 213, and 12 April is 31+29+31+12 = 103. DDY pads
    // to three digits, DY does not. On the 12-hour clock both midnight and noon show 12, told
    // apart only by am and pm, and 13:30 shows 01.
    expectPatterns(format, {
        {k31July2012Parts, L"M/D/YY", L"7/31/12"},
        {k31July2012Parts, L"D.M.YYYY", L"31.7.2012"},
        {k31July2012Parts, L"YYYYMMDD", L"20120731"},
        {k31July2012Parts, L"DDY DY", L"213 213"},
        {onDay(9), L"DDY DY DD", L"009 9 09"},
        {onDay(12, 4), L"DDY", L"103"},
        {at(1, 58, 4), L"h:mm:ss", L"1:58:04"},
        {at(1, 58, 4), L"hh:mm", L"01:58"},
        {at(1, 5, 4), L"h:m:s", L"1:5:4"},
        {at(14, 5, 32), L"h12:mm ampm", L"2:05 pm"},
        {at(14, 5, 32), L"hh12 AMPM", L"02 PM"},
        {at(0, 5, 0), L"hh12 ampm", L"12 am"},
        {at(12, 0, 0), L"hh12 ampm", L"12 pm"},
        {at(13, 30, 0), L"hh12", L"01"},
        {at(23, 0, 0), L"AMPM h", L"PM 23"},
        // AMPM alone is no time specifier: without a date the text is empty.
        {at(23, 0, 0), L"AMPM", L""},
        // Literal text is not protected.
        {onDay(7), L"Day D", L"7ay 7"},
    });
}

TEST(zkFormatDateTime_OLD, EnglishNamesWithoutSettings)
{
    zkFormatDateTime_OLD const format;
    // 1 March 2009 was a Sunday and 7 January 2012 a Saturday, so W counts from Sunday = 1 to
    // Saturday = 7. The case of the specifier sets the case of the name, and Mo is just the first
    // letter of the month.
    expectPatterns(format, {
        {k1March2009, L"Weekday", L"Sunday"}, {k1March2009, L"WEEKDAY", L"SUNDAY"},
        {k1March2009, L"Wd3", L"Sun"},        {k1March2009, L"WD3", L"SUN"},
        {k1March2009, L"Wd2", L"Su"},         {k1March2009, L"WD2", L"SU"},
        {k1March2009, L"WD1", L"S"},          {k1March2009, L"W", L"1"},
        {k1March2009, L"Month", L"March"},    {k1March2009, L"MONTH", L"MARCH"},
        {k1March2009, L"Mon", L"Mar"},        {k1March2009, L"MON", L"MAR"},
        {k1March2009, L"Mo", L"M"},           {onDay(7, 1), L"Weekday W", L"Saturday 7"},
    });
}

TEST(zkFormatDateTime_OLD, NamesComeFromTheSettings)
{
    zkFormatSettings settings;
    settings.setMonthNames({L"Januar", L"Februar", L"M\u00e4rz", L"April", L"Mai", L"Juni",
                            L"Juli", L"August", L"September", L"Oktober", L"November",
                            L"Dezember"});
    settings.setShortMonthNames({L"Jan", L"Feb", L"M\u00e4r", L"Apr", L"Mai", L"Jun", L"Jul",
                                 L"Aug", L"Sep", L"Okt", L"Nov", L"Dez"});
    settings.setWeekdayNames({L"Sonntag", L"Montag", L"Dienstag", L"Mittwoch", L"Donnerstag",
                              L"Freitag", L"Samstag"});
    settings.setShortWeekdayNames({L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"});
    // Built before the month list is replaced at the end of the test, and still expected to use
    // the new list.
    zkFormatDateTime_OLD const format(&settings);
    // Wd3 prints the short weekday name as the settings hold it, so it may be shorter than three
    // letters: "So".
    expectPatterns(format, {
        {k1March2009, L"Weekday, D. Month YYYY", L"Sonntag, 1. M\u00e4rz 2009"},
        {k1March2009, L"Mon Mo", L"M\u00e4r M"},
        {k31July2012Parts, L"MONTH MON", L"JULI JUL"},
        {k1March2009, L"Wd3", L"So"},
        {k1March2009, L"WD3", L"SO"},
        {k31July2012Parts, L"WEEKDAY", L"DIENSTAG"},
    });

    // A list shorter than the month index gives no name.
    settings.setMonthNames({L"Jan"});
    EXPECT_EQ(format.formatDateTime(k1March2009, L"Month"), L"");
}

TEST(zkFormatDateTime_OLD, WeekNumbersFollowTheWeekStart)
{
    // This day is a Sunday. Under the default week start it counts to week 1; with index 2 it is
    // the last day of the week begun on Monday 28 December, which is week 53.
    Components const sunday3January2021{2021, 1, 3, 0, 0, 0, 0, 0};
    zkFormatSettings settings;
    zkFormatDateTime_OLD const format(&settings);
    EXPECT_EQ(format.formatDateTime(sunday3January2021, L"WY WWY"), L"1 01");
    settings.setWeekStartIndex(2);
    EXPECT_EQ(format.formatDateTime(sunday3January2021, L"WY WWY"), L"53 53");
}

TEST(zkFormatDateTime_OLD, OrdinalsQuartersAndYears)
{
    zkFormatDateTime_OLD const format(kNoFormatSettings);
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 23 follow their
    // last digit. YY takes the last two digits of the year, but a year of one digit stays "5". In
    // the last row month 13 gives quarter (13-1)/3+1 = 5: plain numbers are printed even out of
    // range, ordinals and names become empty.
    expectPatterns(format, {
        {onDay(1), L"DX Dx", L"1ST 1st"},   {onDay(2), L"DX Dx", L"2ND 2nd"},
        {onDay(3), L"DX Dx", L"3RD 3rd"},   {onDay(4), L"Dx", L"4th"},
        {onDay(11), L"DX", L"11TH"},        {onDay(12), L"DX", L"12TH"},
        {onDay(13), L"DX", L"13TH"},        {onDay(21), L"Dx", L"21st"},
        {onDay(22), L"DX", L"22ND"},        {onDay(23), L"DX", L"23RD"},
        {onDay(31), L"DX", L"31ST"},        {onDay(1, 1), L"Qx", L"1st"},
        {onDay(1, 4), L"Qx", L"2nd"},       {onDay(1, 7), L"Qx", L"3rd"},
        {onDay(1, 10), L"Qx QX", L"4th 4TH"}, {onDay(1, 12), L"Q", L"4"},
        {{2005, 1, 1, 0, 0, 0, 0, 0}, L"YY YYYY", L"05 2005"},
        {{5, 1, 1, 0, 0, 0, 0, 0}, L"YY", L"5"},
        {{2000, 1, 1, 0, 0, 0, 0, 0}, L"YY", L"00"},
        {{2012, 13, 40, 0, 0, 0, 0, 0}, L"[QX|Qx|Q|Mon|DX|Dx|D|M]", L"[||5||||40|13]"},
    });
}

// Fractions are cut: 5.95 s shows as 5.9 and 5.995 s as 05.99, never as "5.10" or "05.100".
TEST(zkFormatDateTime_OLD, FractionsOfASecondAreTruncated)
{
    zkFormatDateTime_OLD const format(kNoFormatSettings);
    // Each specifier pads the milliseconds to three digits and keeps the first one, two or three:
    // 70 is "070", so z2 gives "07". Placed side by side they each print their own part, hence six
    // zeros for "z1z2z3".
    expectPatterns(format, {
        {at(0, 0, 5, 949), L"z1", L"9"},    {at(0, 0, 5, 950), L"z1", L"9"},
        {at(0, 0, 5, 994), L"z2", L"99"},   {at(0, 0, 5, 995), L"z2", L"99"},
        {at(0, 0, 5, 7), L"z3", L"007"},    {at(0, 0, 5, 70), L"z2 z3", L"07 070"},
        {at(0, 0, 5, 950), L"s.z1", L"5.9"}, {at(0, 0, 5, 995), L"ss.z2", L"05.99"},
        {at(0, 0, 5, 0), L"ss.z1z2z3", L"05.000000"},
    });
}

TEST(zkFormatDateTime_OLD, MissingOrInvalidDates)
{
    zkFormatDateTime_OLD const format(kNoFormatSettings);
    // Without a date the date specifiers vanish but literal text stays, so "YYYY h" keeps its
    // space; "YYYY" alone gives nothing. 31 April does not exist: day, month and month name can
    // still be printed, whereas weekday, week and day of the year need a real date and stay empty.
    expectPatterns(format, {
        {at(5, 0, 0), L"YYYY", L""},
        {at(5, 0, 0), L"YYYY h", L" 5"},
        // The "h" of "Month" counts as a time specifier; "Month" itself is empty.
        {at(5, 0, 0), L"Month", L""},
        {at(5, 0, 0), L"ampm", L"am"},
        {{2012, 4, 31, 0, 0, 0, 0, 0}, L"D.M.|Weekday|W|WY|DY|DDY|Month", L"31.4.||||||April"},
        {{2012, 0, 5, 0, 0, 0, 0, 0}, L"D|Month|Mo|MM", L"5|||00"},
    });
}

TEST(zkFormatDateTime_OLD, SpecifierTests)
{
    zkFormatDateTime_OLD const format(kNoFormatSettings);
    // The tests look for specifier letters anywhere in the text, with case mattering: the "h" in
    // "Month" counts as hours, and "MM" does not count as minutes.
    EXPECT_TRUE(format.hasTimeSpecifier(L"Month"));
    EXPECT_TRUE(format.hasTimeSpecifier(L"ampm")) << "the m inside ampm";
    EXPECT_FALSE(format.hasTimeSpecifier(L"YYYY-MM-DD"));
    EXPECT_TRUE(format.hasTimeSpecifier(L"at z3"));
    EXPECT_TRUE(format.hasDateSpecifier(L"YYYY"));
    EXPECT_FALSE(format.hasDateSpecifier(L"hh:mm:ss"));
    EXPECT_FALSE(format.hasDateSpecifier(L"ampm"));
    EXPECT_TRUE(format.hasDateSpecifier(L"AMPM")) << "the M inside AMPM";
    EXPECT_FALSE(format.hasDateSpecifier(L""));
}

TEST(zkFormatDateTime_OLD, IdsAndSeparators)
{
    zkFormatDateTime_OLD const format(kNoFormatSettings);
    // Conversions from character to id answer -1 for an unknown character, but those from id to
    // character fall back to the first separator, "-" or ":". The two directions are therefore no
    // exact inverse for unknown input.
    EXPECT_EQ(zkFormatDateTime_OLD::toDateSeparatorID(L'-'), 0);
    EXPECT_EQ(zkFormatDateTime_OLD::toDateSeparatorID(L'/'), 1);
    EXPECT_EQ(zkFormatDateTime_OLD::toDateSeparatorID(L'.'), 2);
    EXPECT_EQ(zkFormatDateTime_OLD::toDateSeparatorID(L':'), -1);
    EXPECT_EQ(zkFormatDateTime_OLD::toTimeSeparatorID(L':'), 0);
    EXPECT_EQ(zkFormatDateTime_OLD::toTimeSeparatorID(L'\''), 1);
    EXPECT_EQ(zkFormatDateTime_OLD::toTimeSeparatorID(L'\u2019'), -1);
    EXPECT_EQ(zkFormatDateTime_OLD::toDateSeparator(1), L'/');
    EXPECT_EQ(zkFormatDateTime_OLD::toDateSeparator(7), L'-');
    EXPECT_EQ(zkFormatDateTime_OLD::toTimeSeparator(1), L'\'');
    EXPECT_EQ(zkFormatDateTime_OLD::toTimeSeparator(-1), L':');
    EXPECT_EQ(format.getDateSeparator(2), L".");
    EXPECT_EQ(format.getTimeSeparator(0), L":");
    EXPECT_EQ(zkFormatDateTime_OLD::toDateOrder(1), L"YMD");
    EXPECT_EQ(zkFormatDateTime_OLD::toDateOrder(2), L"MDY");
    EXPECT_EQ(zkFormatDateTime_OLD::toDateOrder(3), L"DMY");
    // An unknown order id gives this marker text, and texts are compared with case, so "ymd" has
    // no id.
    EXPECT_EQ(zkFormatDateTime_OLD::toDateOrder(0), L"???");
    EXPECT_EQ(zkFormatDateTime_OLD::toDateOrderID(L"DMY"), 3);
    EXPECT_EQ(zkFormatDateTime_OLD::toDateOrderID(L"ymd"), -1);
}

TEST(zkFormatDateTime_OLD, VerifySyntaxLooksAtSeparatorsOnly)
{
    zkFormatDateTime_OLD const format(kNoFormatSettings);
    // Only the bars are looked at: none or a pair is fine, a single one is not, and what stands
    // between them does not matter. The outcome is just returned; the format's own error state
    // stays unset.
    EXPECT_EQ(format.verifySyntax(L"a|YYYY"), zkError::kInvalidNumberFormat);
    EXPECT_EQ(format.verifySyntax(L"YYYY"), zkError::kNoError);
    EXPECT_EQ(format.verifySyntax(L"|nonsense|"), zkError::kNoError);
    EXPECT_EQ(format.verifySyntax(L""), zkError::kNoError);
    EXPECT_FALSE(format.isError());
}

TEST(zkFormatDateTime_OLD, ToStringWithTextsAndDefaults)
{
    double const day = double(zkDateTime_OLD::getJulianDays(2012, 7, 31));
    zkFormatSettings settings;
    zkFormatDateTime_OLD format(&settings, L"Due |D.M.YYYY|!");
    EXPECT_FALSE(format.isError());
    EXPECT_EQ(format.toString(day), L"Due 31.7.2012!");
    EXPECT_EQ(format.toString(-day), L"Due 31.7.2012!") << "the magnitude is formatted";
    // Without bars there is nothing to format, and the text comes back unchanged.
    EXPECT_EQ(format.toString(day, L"plain text"), L"plain text");

    EXPECT_EQ(format.getDateFormat(), L"M-D-YYYY");
    EXPECT_EQ(format.getTimeFormat(), L"h:mm");
    // One bar is an error, so the default date and time formats are used. The fraction 0.0507
    // prints as 1:24, not as the 1:13 it would be as a share of 24 hours; it fits 5070 seconds,
    // 1:24:30, with 100000 seconds to the unit.
    EXPECT_EQ(format.toString(day + 0.0507, L"x|YYYY"), L"7-31-2012 1:24");
    EXPECT_TRUE(format.isError());
    EXPECT_EQ(format.toString(day, L"|YYYY|"), L"7-31-2012") << "the error sticks";
    format.resetError();
    // The value has no whole days and thus no date, so the year is empty; this is a regular
    // result, not an error.
    EXPECT_EQ(format.toString(0.0507, L"|YYYY|"), L"");

    // The format already exists, yet the defaults below change with the settings; a seconds id
    // also adds the seconds to the default time.
    settings.setDateOrderID(zkFormatDateTime_OLD::kDMY);
    settings.setDateSeparatorID(zkFormatDateTime_OLD::kDateSeparatorDot);
    settings.setSecondFormatID(zkFormatDateTime_OLD::kss);
    EXPECT_EQ(format.getDateFormat(), L"D.M.YYYY");
    EXPECT_EQ(format.getTimeFormat(), L"h:mm:ss");
    EXPECT_EQ(format.formatDefault(day), L"31.7.2012");
    // With no date among the components only the time format is used.
    EXPECT_EQ(format.formatDefault(Components{0, 0, 0, 1, 2, 3, 0, 0}), L"1:02:03");
}

TEST(zkFormatDateTime_OLD, CopyingAndSet)
{
    zkFormatSettings settings;
    zkFormatDateTime_OLD source(&settings, L"a|YYYY|b");
    zkFormatDateTime_OLD copy(&source);
    EXPECT_EQ(copy.getFormat(), L"a|YYYY|b");
    // The copy points to the same settings object instead of owning one of its own.
    EXPECT_EQ(copy.getSettings(), &settings);
    EXPECT_EQ(copy.getID(), zkFormat::kDateTime);

    zkFormatDateTime_OLD broken(&settings, L"a|YYYY");
    ASSERT_TRUE(broken.isError());
    // From a format in error only the error is taken over: text and settings stay as in an empty
    // format.
    zkFormatDateTime_OLD fromBroken(&broken);
    EXPECT_TRUE(fromBroken.isError());
    EXPECT_EQ(fromBroken.getFormat(), L"||");
    EXPECT_EQ(fromBroken.getSettings(), nullptr);

    zkFormatDateTime_OLD byValue(source);
    EXPECT_EQ(byValue.getFormat(), L"a|YYYY|b");
    // Setting from null clears the format text to "||", an empty pattern.
    byValue.set(nullptr);
    EXPECT_EQ(byValue.getFormat(), L"||");
}

// Names from the settings are upper-cased with the full Unicode mapping, not ASCII only.
TEST(zkFormatDateTime_OLD, UpperCaseNamesBeyondAscii)
{
    zkFormatSettings settings;
    // All twelve entries are filled so that index 2, March, exists; a shorter list would give an
    // empty name.
    std::vector<std::wstring> months(12, L"x");
    months[2] = L"M\u00e4rz";
    settings.setMonthNames(months);
    zkFormatDateTime_OLD const format(&settings);
    EXPECT_EQ(format.formatDateTime(k1March2009, L"MONTH"), L"M\u00c4RZ");
}
