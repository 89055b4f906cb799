/*
 * Holds the number format, the date and time format ids and the month and weekday names, and
 * answers them to callers. Ids have two layers: the field keeps kUndefined until a setter gives it
 * a value, and the getter replaces that mark with the old formatter's constant, while the
 * is...Defined methods and dump() look at the raw field. Name lists work alike: a NameList reads
 * its built-in array until set() gives it a vector of its own. Construction runs setDefaults()
 * before anything is copied from another object.
 */
#include "zkFormatSettings.h"

#include "zkDumpFrame.h"
#include "zkFormatDateTime_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

#include <iterator>

namespace {

// An id that is not set answers the old date-time formatter's own default.
constexpr short kFormatterDateOrder = zkFormatDateTime_OLD::kMDY;
constexpr short kFormatterDateSeparator = zkFormatDateTime_OLD::kDateSeparatorHyphen;
constexpr short kFormatterTimeSeparator = zkFormatDateTime_OLD::kTimeSeparatorColon;
constexpr short kFormatterYear = zkFormatDateTime_OLD::kYYYY;
constexpr short kFormatterMonth = zkFormatDateTime_OLD::kM;
constexpr short kFormatterDay = zkFormatDateTime_OLD::kD;
constexpr short kFormatterHour = zkFormatDateTime_OLD::kh;
constexpr short kFormatterMinute = zkFormatDateTime_OLD::kmm;
constexpr short kFormatterSecond = zkFormatDateTime_OLD::kss;

// Resolves an id at the time it is read, so the field itself stays kUndefined and remains
// recognizable as not set.
short idOrDefault(short id, short formatterDefault)
{
    return id == zkFormatSettings::kUndefined ? formatterDefault : id;
}


// Dump labels; their padding is part of the trace text.
wchar_t const kNumberFormatLabel[] = L"wstring defaultNumberFormat:   ";
wchar_t const kFieldWidthLabel[] = L"short   fieldWidth:            ";
wchar_t const kGroupSizeLabel[] = L"short   thousandsGroupSize:    ";
// Parallel to the lists array in dump(): the entry at index i labels the list at index i, so both
// have to be changed together.
wchar_t const* const kNameListLabels[] = {
    L"std::vector<std::wstring> monthNames:        ",
    L"std::vector<std::wstring> shortMonthNames:   ",
    L"std::vector<std::wstring> weekdayNames:      ",
    L"std::vector<std::wstring> shortWeekdayNames: ",
};
// Ten labels in the order of the ids array in dump(), which pairs them by index; an id added there
// without a label here would read past the end of this table.
wchar_t const* const kIDLabels[] = {
    L"short dateOrderID:     ", L"short dateSeparatorID: ", L"short timeSeparatorID: ",
    L"short yearFormatID:    ", L"short monthFormatID:   ", L"short dayFormatID:     ",
    L"short hourFormatID:    ", L"short minuteFormatID:  ", L"short secondFormatID:  ",
    L"short weekStartIndex:  ",
};

} // namespace

// Takes a zero-based index and gives an empty string for one that is out of range. Two limits
// apply: count, the caller's number of months or days, and the size of the list in use. With count
// 12 and a list of 5 names, index 4 gives the last name and 5 gives an empty string; with 14
// names, index 12 gives an empty string as well.
std::wstring zkFormatSettings::NameList::at(short index, short count) const
{
    std::size_t const size = mNames ? mNames->size() : mNumOfDefaults;
    if (index < 0 || index >= count || static_cast<std::size_t>(index) >= size)
        return std::wstring();
    auto const i = static_cast<std::size_t>(index);
    return mNames ? (*mNames)[i] : std::wstring(mDefaults[i]);
}

// Builds a new constant vector instead of changing the current one, so a list that shares the old
// vector keeps its names. An empty vector counts as set too: the built-in names are then no longer
// used, and every index gives an empty string.
void zkFormatSettings::NameList::set(std::vector<std::wstring> const& names)
{
    mNames = std::make_shared<std::vector<std::wstring> const>(names);
}

// Returns a copy in both cases; the built-in array is turned into a vector of strings, so dump()
// can log either kind alike.
std::vector<std::wstring> zkFormatSettings::NameList::names() const
{
    if (mNames)
        return *mNames;
    return std::vector<std::wstring>(mDefaults, mDefaults + mNumOfDefaults);
}

zkFormatSettings::zkFormatSettings()
    : mClassName(kClassName)
{
    zkFormatSettings::setDefaults();
}

zkFormatSettings::zkFormatSettings(zkFormatSettings const* other)
    : zkFormatSettings()
{
    if (other != nullptr)
        zkFormatSettings::set(other);
}

zkFormatSettings::~zkFormatSettings() = default;

void zkFormatSettings::setDefaults()
{
    mDefaultNumberFormat = kDefaultNumberFormat;
    mFieldWidth = kDefaultFieldWidth;
    mFillCharacter = kDefaultFillCharacter;
    mDecimalPointCharacter = kDefaultDecimalPointCharacter;
    mThousandsSeparator = kDefaultThousandsSeparator;
    mThousandsGroupSize = kDefaultThousandsGroupSize;
    // The ids get kUndefined, not the formatter's constants, so that the is...Defined methods can
    // still tell a chosen id from a missing one.
    mDateOrderID = kUndefined;
    mDateSeparatorID = kUndefined;
    mTimeSeparatorID = kUndefined;
    mYearFormatID = kUndefined;
    mMonthFormatID = kUndefined;
    mDayFormatID = kUndefined;
    mHourFormatID = kUndefined;
    mMinuteFormatID = kUndefined;
    mSecondFormatID = kUndefined;
    mWeekStartIndex = kDefaultWeekStartIndex;
    // Assigning a fresh NameList drops names set earlier and goes back to the built-in array.
    mMonthNames = NameList(kDefaultMonthNames);
    mShortMonthNames = NameList(kDefaultShortMonthNames);
    mWeekdayNames = NameList(kDefaultWeekdayNames);
    mShortWeekdayNames = NameList(kDefaultShortWeekdayNames);
}

void zkFormatSettings::set(zkFormatSettings const* other)
{
    if (other == this)
        return;
    if (other == nullptr) {
        setDefaults();
        return;
    }
    mDefaultNumberFormat = other->mDefaultNumberFormat;
    mDecimalPointCharacter = other->mDecimalPointCharacter;
    mThousandsSeparator = other->mThousandsSeparator;
    mThousandsGroupSize = other->mThousandsGroupSize;
    // Ids are copied raw, not through the getters: an id that is unset in other becomes unset
    // here, instead of turning into a set one with the formatter's default.
    mDateOrderID = other->mDateOrderID;
    mDateSeparatorID = other->mDateSeparatorID;
    mTimeSeparatorID = other->mTimeSeparatorID;
    mYearFormatID = other->mYearFormatID;
    mMonthFormatID = other->mMonthFormatID;
    mDayFormatID = other->mDayFormatID;
    mHourFormatID = other->mHourFormatID;
    mMinuteFormatID = other->mMinuteFormatID;
    mSecondFormatID = other->mSecondFormatID;
    mWeekStartIndex = other->mWeekStartIndex;
    mMonthNames = other->mMonthNames;
    mShortMonthNames = other->mShortMonthNames;
    mWeekdayNames = other->mWeekdayNames;
    mShortWeekdayNames = other->mShortWeekdayNames;
}

std::wstring zkFormatSettings::getDefaultNumberFormat() const { return mDefaultNumberFormat; }
short zkFormatSettings::getFieldWidth() const { return mFieldWidth; }
wchar_t zkFormatSettings::getFillCharacter() const { return mFillCharacter; }
wchar_t zkFormatSettings::getDecimalPointCharacter() const { return mDecimalPointCharacter; }
wchar_t zkFormatSettings::getThousandsSeparator() const { return mThousandsSeparator; }
short zkFormatSettings::getThousandsGroupSize() const { return mThousandsGroupSize; }

void zkFormatSettings::setDefaultNumberFormat(std::wstring const& format)
{
    mDefaultNumberFormat = format;
}

void zkFormatSettings::setFieldWidth(short width) { mFieldWidth = width; }
void zkFormatSettings::setFillCharacter(wchar_t c) { mFillCharacter = c; }

void zkFormatSettings::setDecimalPointCharacter(wchar_t c)
{
    // A zero character is ignored and the earlier decimal point stays; the thousands separator
    // below is stored even when it is zero.
    if (c != 0)
        mDecimalPointCharacter = c;
}

void zkFormatSettings::setThousandsSeparator(wchar_t c) { mThousandsSeparator = c; }
void zkFormatSettings::setThousandsGroupSize(short size) { mThousandsGroupSize = size; }

short zkFormatSettings::getDateOrderID() const
{
    return idOrDefault(mDateOrderID, kFormatterDateOrder);
}

short zkFormatSettings::getDateSeparatorID() const
{
    return idOrDefault(mDateSeparatorID, kFormatterDateSeparator);
}

short zkFormatSettings::getTimeSeparatorID() const
{
    return idOrDefault(mTimeSeparatorID, kFormatterTimeSeparator);
}

short zkFormatSettings::getYearFormatID() const
{
    return idOrDefault(mYearFormatID, kFormatterYear);
}

short zkFormatSettings::getMonthFormatID() const
{
    return idOrDefault(mMonthFormatID, kFormatterMonth);
}

short zkFormatSettings::getDayFormatID() const { return idOrDefault(mDayFormatID, kFormatterDay); }

short zkFormatSettings::getHourFormatID() const
{
    return idOrDefault(mHourFormatID, kFormatterHour);
}

short zkFormatSettings::getMinuteFormatID() const
{
    return idOrDefault(mMinuteFormatID, kFormatterMinute);
}

short zkFormatSettings::getSecondFormatID() const
{
    return idOrDefault(mSecondFormatID, kFormatterSecond);
}

// These tell a chosen id from an assumed one. With the date order unset, getDateOrderID() already
// answers zkFormatDateTime_OLD::kMDY; after setDateOrderID() with that same value the getter
// answers the same, but isDateOrderDefined() changes from false to true.
bool zkFormatSettings::isDateOrderDefined() const { return mDateOrderID != kUndefined; }
bool zkFormatSettings::isDateSeparatorDefined() const { return mDateSeparatorID != kUndefined; }
bool zkFormatSettings::isTimeSeparatorDefined() const { return mTimeSeparatorID != kUndefined; }
bool zkFormatSettings::isYearFormatDefined() const { return mYearFormatID != kUndefined; }
bool zkFormatSettings::isMonthFormatDefined() const { return mMonthFormatID != kUndefined; }
bool zkFormatSettings::isDayFormatDefined() const { return mDayFormatID != kUndefined; }
bool zkFormatSettings::isHourFormatDefined() const { return mHourFormatID != kUndefined; }
bool zkFormatSettings::isMinuteFormatDefined() const { return mMinuteFormatID != kUndefined; }
bool zkFormatSettings::isSecondFormatDefined() const { return mSecondFormatID != kUndefined; }
short zkFormatSettings::getWeekStartIndex() const { return mWeekStartIndex; }

// Index 0 is the first month; 12 and above give an empty string, even if a longer list was set.
std::wstring zkFormatSettings::getMonthName(short index) const
{
    return mMonthNames.at(index, 12);
}

std::wstring zkFormatSettings::getShortMonthName(short index) const
{
    return mShortMonthNames.at(index, 12);
}

// Index 0 is the first entry of the weekday list; mWeekStartIndex does not shift it.
std::wstring zkFormatSettings::getWeekdayName(short index) const
{
    return mWeekdayNames.at(index, 7);
}

std::wstring zkFormatSettings::getShortWeekdayName(short index) const
{
    return mShortWeekdayNames.at(index, 7);
}

// Passing kUndefined to one of these id setters makes the id unset again.
void zkFormatSettings::setDateOrderID(short id) { mDateOrderID = id; }
void zkFormatSettings::setDateSeparatorID(short id) { mDateSeparatorID = id; }
void zkFormatSettings::setTimeSeparatorID(short id) { mTimeSeparatorID = id; }
void zkFormatSettings::setYearFormatID(short id) { mYearFormatID = id; }
void zkFormatSettings::setMonthFormatID(short id) { mMonthFormatID = id; }
void zkFormatSettings::setDayFormatID(short id) { mDayFormatID = id; }
void zkFormatSettings::setHourFormatID(short id) { mHourFormatID = id; }
void zkFormatSettings::setMinuteFormatID(short id) { mMinuteFormatID = id; }
void zkFormatSettings::setSecondFormatID(short id) { mSecondFormatID = id; }
void zkFormatSettings::setWeekStartIndex(short index) { mWeekStartIndex = index; }

void zkFormatSettings::setMonthNames(std::vector<std::wstring> const& names)
{
    mMonthNames.set(names);
}

void zkFormatSettings::setShortMonthNames(std::vector<std::wstring> const& names)
{
    mShortMonthNames.set(names);
}

void zkFormatSettings::setWeekdayNames(std::vector<std::wstring> const& names)
{
    mWeekdayNames.set(names);
}

void zkFormatSettings::setShortWeekdayNames(std::vector<std::wstring> const& names)
{
    mShortWeekdayNames.set(names);
}

// Takes over just the four name lists of other; number settings and ids stay as they are.
void zkFormatSettings::setNameLists(zkFormatSettings const& other)
{
    mMonthNames = other.mMonthNames;
    mShortMonthNames = other.mShortMonthNames;
    mWeekdayNames = other.mWeekdayNames;
    mShortWeekdayNames = other.mShortWeekdayNames;
}

void zkFormatSettings::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkFormatSettings");
    if (!frame.isActive())
        return;
    zkLogFile::write(kNumberFormatLabel, zkGRAPH::zkString_v3(mDefaultNumberFormat));
    zkLogFile::write(kFieldWidthLabel, mFieldWidth);
    zkLogFile::write(kGroupSizeLabel, mThousandsGroupSize);
    NameList const* lists[] = {&mMonthNames, &mShortMonthNames, &mWeekdayNames,
                               &mShortWeekdayNames};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        zkLogFile::write(kNameListLabels[i], lists[i]->names());
    // The raw fields are logged, so an unset id appears as kUndefined, not as the default that its
    // getter would answer.
    short const ids[] = {mDateOrderID,  mDateSeparatorID, mTimeSeparatorID, mYearFormatID,
                         mMonthFormatID, mDayFormatID,    mHourFormatID,    mMinuteFormatID,
                         mSecondFormatID, mWeekStartIndex};
    for (std::size_t i = 0; i < std::size(ids); ++i)
        zkLogFile::write(kIDLabels[i], ids[i]);
}
