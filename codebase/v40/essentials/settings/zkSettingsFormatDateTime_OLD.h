#ifndef ZK_SETTINGS_FORMAT_DATE_TIME_OLD_H
#define ZK_SETTINGS_FORMAT_DATE_TIME_OLD_H

#include <cstdint>
#include <string>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// How the old generation writes dates and times: date order, separators, one format id per
// component, a week-start index and the month and weekday names. An id left undefined (-1)
// answers the class default.
class zkSettingsFormatDateTime_OLD {
public:
    static constexpr short kDefaultWeekStartIndex = 1;

    zkSettingsFormatDateTime_OLD();
    zkSettingsFormatDateTime_OLD(zkSettingsFormatDateTime_OLD const& other) = default;
    zkSettingsFormatDateTime_OLD& operator=(zkSettingsFormatDateTime_OLD const& other) = default;
    ~zkSettingsFormatDateTime_OLD() = default;

    short getDateOrderID() const;
    short getDateSeparatorID() const;
    short getTimeSeparatorID() const;
    short getYearFormatID() const;
    short getMonthFormatID() const;
    short getDayFormatID() const;
    short getHourFormatID() const;
    short getMinuteFormatID() const;
    short getSecondFormatID() const;

    bool isDateOrderDefined() const { return mDateOrderID != kUndefinedID; }
    bool isDateSeparatorDefined() const { return mDateSeparatorID != kUndefinedID; }
    bool isTimeSeparatorDefined() const { return mTimeSeparatorID != kUndefinedID; }
    bool isYearFormatDefined() const { return mYearFormatID != kUndefinedID; }
    bool isMonthFormatDefined() const { return mMonthFormatID != kUndefinedID; }
    bool isDayFormatDefined() const { return mDayFormatID != kUndefinedID; }
    bool isHourFormatDefined() const { return mHourFormatID != kUndefinedID; }
    bool isMinuteFormatDefined() const { return mMinuteFormatID != kUndefinedID; }
    bool isSecondFormatDefined() const { return mSecondFormatID != kUndefinedID; }

    // -1 makes an id undefined again.
    void setDateOrderID(short id) { mDateOrderID = id; }
    void setDateSeparatorID(short id) { mDateSeparatorID = id; }
    void setTimeSeparatorID(short id) { mTimeSeparatorID = id; }
    void setYearFormatID(short id) { mYearFormatID = id; }
    void setMonthFormatID(short id) { mMonthFormatID = id; }
    void setDayFormatID(short id) { mDayFormatID = id; }
    void setHourFormatID(short id) { mHourFormatID = id; }
    void setMinuteFormatID(short id) { mMinuteFormatID = id; }
    void setSecondFormatID(short id) { mSecondFormatID = id; }

    short getWeekStartIndex() const { return static_cast<short>(mWeekStartIndex); }
    void setWeekStartIndex(short index) { mWeekStartIndex = index; }

    // Index from 0; outside the list (or past 12 months, 7 days) the empty text.
    std::wstring getMonthName(short index) const;
    std::wstring getShortMonthName(short index) const;
    std::wstring getWeekdayName(short index) const;
    std::wstring getShortWeekdayName(short index) const;

    void setMonthNames(std::vector<std::wstring> const& names) { mMonthNames = names; }
    void setShortMonthNames(std::vector<std::wstring> const& names) { mShortMonthNames = names; }
    void setWeekdayNames(std::vector<std::wstring> const& names) { mWeekdayNames = names; }
    void setShortWeekdayNames(std::vector<std::wstring> const& names)
    {
        mShortWeekdayNames = names;
    }

    void setUpDefaultMonthNames();
    void setUpDefaultWeekdayNames();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    static constexpr int32_t kUndefinedID = -1;

    int32_t mDateOrderID;
    int32_t mDateSeparatorID;
    int32_t mTimeSeparatorID;
    int32_t mYearFormatID;
    int32_t mMonthFormatID;
    int32_t mDayFormatID;
    int32_t mHourFormatID;
    int32_t mMinuteFormatID;
    int32_t mSecondFormatID;
    int32_t mWeekStartIndex;
    std::vector<std::wstring> mMonthNames;
    std::vector<std::wstring> mShortMonthNames;
    std::vector<std::wstring> mWeekdayNames;
    std::vector<std::wstring> mShortWeekdayNames;
};

} // namespace zkGRAPH

#endif
