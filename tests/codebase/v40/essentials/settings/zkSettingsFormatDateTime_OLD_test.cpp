/*
 * Checks older date and time settings: ids that may be undefined, lists of month and weekday
 * names, and the serialized text. A table of member pointers takes each id through unset, set and
 * unset again. A second test uses the default ids as indexes into the shared specifier table,
 * which ties the numbers to the format texts they select. The name tests change the lists step by
 * step on one object, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkDateTimeConstants.h"
#include "zkSerialize.h"
#include "zkSettingsFormatDateTime_OLD.h"

using namespace zkGRAPH;

namespace {

using Format = zkSettingsFormatDateTime_OLD;

// Holds the three accessors of one id and the number its getter must answer while the id is
// undefined.
struct DateTimeIdCase {
    short (Format::*get)() const;
    void (Format::*set)(short);
    bool (Format::*isDefined)() const;
    short defaultAnswer;
};

TEST(zkSettingsFormatDateTime_OLD, UndefinedIdsAnswerTheDefaults)
{
    DateTimeIdCase const cases[] = {
        {&Format::getDateOrderID, &Format::setDateOrderID, &Format::isDateOrderDefined, 2},
        {&Format::getDateSeparatorID, &Format::setDateSeparatorID, &Format::isDateSeparatorDefined, 0},
        {&Format::getTimeSeparatorID, &Format::setTimeSeparatorID, &Format::isTimeSeparatorDefined, 0},
        {&Format::getYearFormatID, &Format::setYearFormatID, &Format::isYearFormatDefined, 5},
        {&Format::getMonthFormatID, &Format::setMonthFormatID, &Format::isMonthFormatDefined, 35},
        {&Format::getDayFormatID, &Format::setDayFormatID, &Format::isDayFormatDefined, 34},
        {&Format::getHourFormatID, &Format::setHourFormatID, &Format::isHourFormatDefined, 38},
        {&Format::getMinuteFormatID, &Format::setMinuteFormatID, &Format::isMinuteFormatDefined, 29},
        {&Format::getSecondFormatID, &Format::setSecondFormatID, &Format::isSecondFormatDefined, 30},
    };
    for (auto const& c : cases) {
        Format format;
        EXPECT_EQ(c.defaultAnswer, (format.*c.get)());
        EXPECT_FALSE((format.*c.isDefined)());
        (format.*c.set)(3);
        EXPECT_EQ(3, (format.*c.get)());
        EXPECT_TRUE((format.*c.isDefined)());
        (format.*c.set)(-32768);
        EXPECT_EQ(-32768, (format.*c.get)());
        (format.*c.set)(-1);
        EXPECT_EQ(c.defaultAnswer, (format.*c.get)());
        EXPECT_FALSE((format.*c.isDefined)());
    }
    Format format;
    EXPECT_EQ(1, format.getWeekStartIndex());
    // The week start has no undefined state, so -1 is returned as stored and not replaced by the
    // default of 1.
    format.setWeekStartIndex(-1);
    EXPECT_EQ(-1, format.getWeekStartIndex());
}

TEST(zkSettingsFormatDateTime_OLD, DefaultIdsNameTheirSpecifiers)
{
    // The object is untouched, so each getter answers its default: 5 must lead to YYYY and 35 to
    // M. Inserting or moving an entry in the specifier table would shift these indexes and break
    // the match.
    Format const format;
    EXPECT_STREQ(L"YYYY", zkDateTimeConstants::kSpecifiers[format.getYearFormatID()]);
    EXPECT_STREQ(L"M", zkDateTimeConstants::kSpecifiers[format.getMonthFormatID()]);
    EXPECT_STREQ(L"D", zkDateTimeConstants::kSpecifiers[format.getDayFormatID()]);
    EXPECT_STREQ(L"h", zkDateTimeConstants::kSpecifiers[format.getHourFormatID()]);
    EXPECT_STREQ(L"mm", zkDateTimeConstants::kSpecifiers[format.getMinuteFormatID()]);
    EXPECT_STREQ(L"ss", zkDateTimeConstants::kSpecifiers[format.getSecondFormatID()]);
    // The first and last entries pin both ends of the table and show that kNumOfSpecifiers agrees
    // with its contents.
    EXPECT_STREQ(L"WEEKDAY", zkDateTimeConstants::kSpecifiers[0]);
    EXPECT_STREQ(L"s", zkDateTimeConstants::kSpecifiers[zkDateTimeConstants::kNumOfSpecifiers - 1]);
}

TEST(zkSettingsFormatDateTime_OLD, NamesWithinTheirBounds)
{
    Format format;
    EXPECT_EQ(L"January", format.getMonthName(0));
    EXPECT_EQ(L"December", format.getMonthName(11));
    EXPECT_EQ(L"May", format.getShortMonthName(4));
    EXPECT_EQ(L"Sunday", format.getWeekdayName(0));
    EXPECT_EQ(L"Sat", format.getShortWeekdayName(6));
    EXPECT_EQ(L"", format.getMonthName(12));
    EXPECT_EQ(L"", format.getMonthName(-1));
    EXPECT_EQ(L"", format.getWeekdayName(7));
    // Index 11 is valid for months but not for weekdays, so this fails if the weekday getter uses
    // the month limit.
    EXPECT_EQ(L"", format.getShortWeekdayName(11));

    // Five names replace all seven defaults, so index 5 gives an empty string and not Friday.
    format.setWeekdayNames({L"a", L"b", L"c", L"d", L"e"});
    EXPECT_EQ(L"e", format.getWeekdayName(4));
    EXPECT_EQ(L"", format.getWeekdayName(5));
    // A longer list still answers only within the week.
    format.setShortMonthNames(std::vector<std::wstring>(20, L"x"));
    EXPECT_EQ(L"", format.getShortMonthName(12));
    // Drops the five-name list, and index 5 answers Friday again.
    format.setUpDefaultWeekdayNames();
    EXPECT_EQ(L"Friday", format.getWeekdayName(5));
    format.setMonthNames({});
    // Taken while the long month list is empty and the short one is filled with x, so the copy
    // must carry both of these states.
    Format const copy(format);
    EXPECT_EQ(L"", copy.getMonthName(0));
    EXPECT_EQ(L"x", copy.getShortMonthName(3));
    // Restores the long and the short month names in one call: the empty list gives March again,
    // and x gives way to Mar.
    format.setUpDefaultMonthNames();
    EXPECT_EQ(L"March", format.getMonthName(2));
    EXPECT_EQ(L"Mar", format.getShortMonthName(2));
}

TEST(zkSettingsFormatDateTime_OLD, DumpWritesStoredIds)
{
    Format format;
    format.setDayFormatID(18);
    std::string const text =
        format.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("kDefaultWeekStartIndex: 1")) << text;
    // The text shows the stored -1, although getDateOrderID answers 2 for the same object.
    EXPECT_NE(std::string::npos, text.find("mDateOrderID:     -1")) << text;
    EXPECT_NE(std::string::npos, text.find("mDayFormatID:     18")) << text;
    EXPECT_NE(std::string::npos, text.find("mWeekStartIndex:  1")) << text;
    // At this depth the month names are left out of the text, even though both constants and
    // members were asked for.
    EXPECT_EQ(std::string::npos, text.find("January")) << text;
}

} // namespace
