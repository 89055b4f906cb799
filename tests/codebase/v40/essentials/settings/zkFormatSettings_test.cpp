/*
 * Checks number, date and time format settings: their defaults, their setters, the name lists,
 * copying and the dump. The date and time ids are driven through a table of member pointers, so
 * each id passes through the same checks for unset and defined states. Name getters are tested
 * against both the calendar range and the length of the list in use. Copy tests separate full
 * copies from the partial transfer done by set, and one test passes the settings to a number
 * formatter to see the effect of grouping.
 */
#include "zkFormatSettings.h"

#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkSystemSettings.h"

#include "../exceptions/zkTraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Getter = short (zkFormatSettings::*)() const;
using Setter = void (zkFormatSettings::*)(short);
using IsDefined = bool (zkFormatSettings::*)() const;

// Bundles the accessors of one id, so that a new id needs only a new row in the table and no new
// test code.
struct IdCase {
    char const* name;
    Getter get;
    Setter set;
    IsDefined isDefined;
    // What the getter answers while the id is unset; it is not the stored value, which is -1.
    short formatterDefault;
};

// All of these accessors share the same signatures, which is what lets a single loop call them.
// The name in each row appears only in failure messages.
IdCase const kIds[] = {
    {"dateOrder", &zkFormatSettings::getDateOrderID, &zkFormatSettings::setDateOrderID,
     &zkFormatSettings::isDateOrderDefined, zkFormatDateTime_OLD::kMDY},
    {"dateSeparator", &zkFormatSettings::getDateSeparatorID, &zkFormatSettings::setDateSeparatorID,
     &zkFormatSettings::isDateSeparatorDefined, zkFormatDateTime_OLD::kDateSeparatorHyphen},
    {"timeSeparator", &zkFormatSettings::getTimeSeparatorID, &zkFormatSettings::setTimeSeparatorID,
     &zkFormatSettings::isTimeSeparatorDefined, zkFormatDateTime_OLD::kTimeSeparatorColon},
    {"year", &zkFormatSettings::getYearFormatID, &zkFormatSettings::setYearFormatID,
     &zkFormatSettings::isYearFormatDefined, 5},
    {"month", &zkFormatSettings::getMonthFormatID, &zkFormatSettings::setMonthFormatID,
     &zkFormatSettings::isMonthFormatDefined, 35},
    {"day", &zkFormatSettings::getDayFormatID, &zkFormatSettings::setDayFormatID,
     &zkFormatSettings::isDayFormatDefined, 34},
    {"hour", &zkFormatSettings::getHourFormatID, &zkFormatSettings::setHourFormatID,
     &zkFormatSettings::isHourFormatDefined, 38},
    {"minute", &zkFormatSettings::getMinuteFormatID, &zkFormatSettings::setMinuteFormatID,
     &zkFormatSettings::isMinuteFormatDefined, 29},
    {"second", &zkFormatSettings::getSecondFormatID, &zkFormatSettings::setSecondFormatID,
     &zkFormatSettings::isSecondFormatDefined, 30},
};

// Used on a fresh object, after a reset by null and after an explicit set-up, so all three must
// end in the same state. The thousands separator L'\0' stands for no separator, although the group
// size is still 3.
void expectNumberDefaults(zkFormatSettings const& s)
{
    EXPECT_EQ(s.getDefaultNumberFormat(), L"u");
    EXPECT_EQ(s.getFieldWidth(), -1);
    EXPECT_EQ(s.getFillCharacter(), L' ');
    EXPECT_EQ(s.getDecimalPointCharacter(), L'.');
    EXPECT_EQ(s.getThousandsSeparator(), L'\0');
    EXPECT_EQ(s.getThousandsGroupSize(), 3);
    EXPECT_EQ(s.getWeekStartIndex(), 1);
}

TEST(zkFormatSettings, DefaultsAnswerTheFormatterDefaultsForUnsetIds)
{
    zkFormatSettings settings;
    expectNumberDefaults(settings);
    for (IdCase const& c : kIds) {
        EXPECT_EQ((settings.*c.get)(), c.formatterDefault) << c.name;
        // A getter's answer alone can't show whether an id was set, since setting the default
        // explicitly gives the same number; the isDefined call tells the two apart.
        EXPECT_FALSE((settings.*c.isDefined)()) << c.name;
    }
}

TEST(zkFormatSettings, IdsAreDefinedForEveryValueButMinusOne)
{
    for (IdCase const& c : kIds) {
        // A new object for each id keeps a value set through one row from hiding a mistake in the
        // next.
        zkFormatSettings settings;
        (settings.*c.set)(-1);
        EXPECT_EQ((settings.*c.get)(), c.formatterDefault) << c.name;
        EXPECT_FALSE((settings.*c.isDefined)()) << c.name;
        // The value -2 shows that being negative is not what makes an id undefined, and 0 shows
        // that zero is not treated as unset.
        for (short value : {short(-2), short(0), short(3)}) {
            (settings.*c.set)(value);
            EXPECT_EQ((settings.*c.get)(), value) << c.name;
            EXPECT_TRUE((settings.*c.isDefined)()) << c.name;
        }
    }
}

TEST(zkFormatSettings, NameGettersCheckRangeAndListLength)
{
    zkFormatSettings settings;
    using NameGetter = std::wstring (zkFormatSettings::*)(short) const;
    struct NameCase {
        NameGetter get;
        short index;
        wchar_t const* expected;
    };
    // Each upper bound is tried on both sides: 11 is the last month and 12 gives an empty string,
    // 6 is the last weekday and 7 gives an empty string. Negative indexes down to the smallest
    // short must also give an empty string rather than read before the list.
    NameCase const cases[] = {
        {&zkFormatSettings::getMonthName, 0, L"January"},
        {&zkFormatSettings::getMonthName, 11, L"December"},
        {&zkFormatSettings::getMonthName, 12, L""},
        {&zkFormatSettings::getMonthName, -1, L""},
        {&zkFormatSettings::getShortMonthName, 4, L"May"},
        {&zkFormatSettings::getShortMonthName, 12, L""},
        {&zkFormatSettings::getWeekdayName, 0, L"Sunday"},
        {&zkFormatSettings::getWeekdayName, 6, L"Saturday"},
        {&zkFormatSettings::getWeekdayName, 7, L""},
        {&zkFormatSettings::getShortWeekdayName, 6, L"Sat"},
        {&zkFormatSettings::getShortWeekdayName, -32768, L""},
    };
    for (NameCase const& c : cases)
        EXPECT_EQ((settings.*c.get)(c.index), c.expected) << c.index;

    // With five names, index 4 is the last one. Index 7 is a valid month but lies past the list,
    // so the answer is empty and does not fall back to the default August.
    settings.setMonthNames({L"a", L"b", L"c", L"d", L"e"});
    EXPECT_EQ(settings.getMonthName(4), L"e");
    EXPECT_EQ(settings.getMonthName(7), L"");
    // A longer list still answers only the seven weekdays.
    settings.setWeekdayNames(std::vector<std::wstring>(10, L"x"));
    EXPECT_EQ(settings.getWeekdayName(6), L"x");
    EXPECT_EQ(settings.getWeekdayName(7), L"");
}

// The defaults are read from their tables until a list is set: an empty list set is a list
// of no names, not the defaults, and copies (and the lists taken by setNameLists) keep the
// lists they were made with.
TEST(zkFormatSettings, SetNameListsReplaceTheDefaultsUntilTheDefaultsAreSetAgain)
{
    zkFormatSettings settings;
    settings.setShortWeekdayNames({});
    EXPECT_EQ(settings.getShortWeekdayName(0), L"");
    settings.setShortMonthNames({L"I", L"II"});

    // Both copies are made before the source goes back to its defaults, so the loop below proves
    // that they do not depend on the source's later state.
    zkFormatSettings copy(settings);
    zkFormatSettings assigned;
    assigned = settings;
    // The lists alone: the rest stays as it was.
    zkFormatSettings lists;
    lists.setDecimalPointCharacter(L',');
    // The comma set just before must survive, while the empty weekday list and the two short month
    // names arrive from the source.
    lists.setNameLists(settings);
    EXPECT_EQ(lists.getDecimalPointCharacter(), L',');
    settings.setDefaults();
    EXPECT_EQ(settings.getShortWeekdayName(0), L"Sun");
    EXPECT_EQ(settings.getShortMonthName(1), L"Feb");
    for (zkFormatSettings const* kept : {&copy, &assigned, &lists}) {
        EXPECT_EQ(kept->getShortWeekdayName(0), L"");
        EXPECT_EQ(kept->getShortMonthName(1), L"II");
        EXPECT_EQ(kept->getShortMonthName(2), L"");
        // The long month names were never set in the source, so the copies must still answer these
        // from the defaults.
        EXPECT_EQ(kept->getMonthName(8), L"September");
    }
}

// Each source value except the second format id differs from what a fresh object answers. That id
// is set to 30, the same as its default answer, so its transfer can be seen only through
// isSecondFormatDefined.
TEST(zkFormatSettings, SetCopiesAllButFieldWidthAndFillCharacter)
{
    zkFormatSettings source;
    source.setDefaultNumberFormat(L"#,##0.00");
    source.setFieldWidth(12);
    source.setFillCharacter(L'*');
    source.setDecimalPointCharacter(L',');
    source.setThousandsSeparator(L'.');
    source.setThousandsGroupSize(4);
    source.setDateOrderID(zkFormatDateTime_OLD::kDMY);
    source.setSecondFormatID(30);
    source.setWeekStartIndex(2);
    source.setShortMonthNames({L"Jan."});

    zkFormatSettings target;
    // Width 5 and fill L'0' differ from both the source (12 and L'*') and the defaults (-1 and a
    // space), so the later checks can tell kept, copied and reset apart.
    target.setFieldWidth(5);
    target.setFillCharacter(L'0');
    target.set(&source);
    EXPECT_EQ(target.getDefaultNumberFormat(), L"#,##0.00");
    EXPECT_EQ(target.getFieldWidth(), 5);
    EXPECT_EQ(target.getFillCharacter(), L'0');
    EXPECT_EQ(target.getDecimalPointCharacter(), L',');
    EXPECT_EQ(target.getThousandsSeparator(), L'.');
    EXPECT_EQ(target.getThousandsGroupSize(), 4);
    EXPECT_EQ(target.getDateOrderID(), zkFormatDateTime_OLD::kDMY);
    EXPECT_TRUE(target.isSecondFormatDefined());
    EXPECT_EQ(target.getWeekStartIndex(), 2);
    EXPECT_EQ(target.getShortMonthName(0), L"Jan.");
    // The copied list has a single name, so index 1 is empty instead of the default Feb.
    EXPECT_EQ(target.getShortMonthName(1), L"");

    // The constructor from a pointer starts from the defaults, so it has none of the two.
    zkFormatSettings const fromPointer(&source);
    EXPECT_EQ(fromPointer.getFieldWidth(), -1);
    EXPECT_EQ(fromPointer.getFillCharacter(), L' ');
    EXPECT_EQ(fromPointer.getThousandsGroupSize(), 4);

    // Null is more thorough than a copy: it also resets the width and the fill character, which
    // set(&source) left alone. The width goes from 5 back to -1.
    target.set(nullptr);
    expectNumberDefaults(target);
    EXPECT_FALSE(target.isDateOrderDefined());
    EXPECT_EQ(target.getShortMonthName(11), L"Dec");
}

// A null character must leave the earlier comma in place, so a decimal point, once set, can't be
// removed this way.
TEST(zkFormatSettings, EmptyDecimalPointIsIgnored)
{
    zkFormatSettings settings;
    settings.setDecimalPointCharacter(L',');
    settings.setDecimalPointCharacter(L'\0');
    EXPECT_EQ(settings.getDecimalPointCharacter(), L',');
}

// Here the null character is stored and clears the apostrophe, the opposite of how the decimal
// point setter treats it.
TEST(zkFormatSettings, EmptyThousandsSeparatorMeansNone)
{
    zkFormatSettings settings;
    settings.setThousandsSeparator(L'\'');
    settings.setThousandsSeparator(L'\0');
    EXPECT_EQ(settings.getThousandsSeparator(), L'\0');
}

TEST(zkFormatSettings, GroupSizeIsStoredUncheckedAndZeroOrLessMeansNoGrouping)
{
    struct Case {
        short size;
        wchar_t const* formatted;
    };
    // Groups are counted from the right: size 2 splits 1234567 into 67, 45, 23 and a leftover 1,
    // giving 1,23,45,67. Sizes 0 and -2 leave the digits unbroken even though a separator is set.
    Case const cases[] = {{3, L"1,234,567"}, {2, L"1,23,45,67"}, {0, L"1234567"}, {-2, L"1234567"}};
    for (Case const& c : cases) {
        zkFormatSettings settings;
        settings.setThousandsSeparator(L',');
        settings.setThousandsGroupSize(c.size);
        EXPECT_EQ(settings.getThousandsGroupSize(), c.size);
        zkFormatNumber_OLD format(&settings);
        EXPECT_EQ(format.toString(1234567.0), c.formatted) << c.size;
    }
}

// Sets the number values by hand and takes the names from the system settings, then expects no
// difference from a fresh object.
TEST(zkFormatSettings, FacadeSetUpEqualsTheClassDefaults)
{
    zkFormatSettings settings;
    settings.setDefaultNumberFormat(L"u");
    settings.setDecimalPointCharacter(L'.');
    settings.setThousandsSeparator(0);
    settings.setThousandsGroupSize(3);
    zkSystemSettings const system;
    settings.setMonthNames(system.getMonthNames());
    settings.setShortMonthNames(system.getShortMonthNames());
    settings.setWeekdayNames(system.getWeekdayNames());
    settings.setShortWeekdayNames(system.getShortWeekdayNames());
    zkFormatSettings const defaults;
    // Running from -1 to 12 goes one step past both ends of the months and well past the weekdays,
    // so the empty answers are compared as well as the names.
    for (short i = -1; i <= 12; ++i) {
        EXPECT_EQ(settings.getMonthName(i), defaults.getMonthName(i));
        EXPECT_EQ(settings.getShortMonthName(i), defaults.getShortMonthName(i));
        EXPECT_EQ(settings.getWeekdayName(i), defaults.getWeekdayName(i));
        EXPECT_EQ(settings.getShortWeekdayName(i), defaults.getShortWeekdayName(i));
    }
    expectNumberDefaults(settings);
}

TEST(zkFormatSettings, DumpWritesStoredIdsWithPaddedLabels)
{
    zkFormatSettings settings;
    settings.setDayFormatID(18);
    std::wstring const trace = captureTrace([&] { settings.dump(1, L"zkUserSettings"); });
    EXPECT_NE(trace.find(L"zkUserSettings/zkFormatSettings"), std::wstring::npos);
    // The two lines are matched as one string, which pins their order, the padding after the
    // labels and the indent of the second line.
    EXPECT_NE(trace.find(L"short   fieldWidth:            -1\n"
                         L"   short   thousandsGroupSize:    3\n"),
              std::wstring::npos)
        << std::string(trace.begin(), trace.end());
    // The dump shows the stored -1, whereas getDateOrderID would answer kMDY for the same object.
    EXPECT_NE(trace.find(L"short dateOrderID:     -1\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"short dayFormatID:     18\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"short weekStartIndex:  1\n"), std::wstring::npos);
    EXPECT_NE(trace.find(L"std::vector<std::wstring> shortWeekdayNames: "), std::wstring::npos);
    // At level 0 nothing at all is written, not even the heading.
    EXPECT_TRUE(captureTrace([&] { settings.dump(0, L"x"); }).empty());
}

} // namespace
