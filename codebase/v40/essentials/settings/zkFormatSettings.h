#ifndef ZKFORMATSETTINGS_H
#define ZKFORMATSETTINGS_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Number and date-time formatting defaults of one drawing call. The old number and
// date-time formatters read them; the chart-data reader and the number and date-time
// option statements change them while the drawing runs.
//
// Date-time ids are those of the old date-time formatter; kUndefined (-1) means "not set",
// and the id getters then answer the formatter's own default.
class zkFormatSettings {
public:
    static constexpr wchar_t kClassName[] = L"zkFormatSettings";
    static constexpr short kUndefined = -1;
    static constexpr wchar_t kDefaultNumberFormat[] = L"u";
    static constexpr short kDefaultFieldWidth = -1;
    static constexpr wchar_t kDefaultFillCharacter = L' ';
    static constexpr wchar_t kDefaultDecimalPointCharacter = L'.';
    static constexpr wchar_t kDefaultThousandsSeparator = 0;
    static constexpr short kDefaultThousandsGroupSize = 3;
    static constexpr short kDefaultWeekStartIndex = 1;
    static constexpr wchar_t const* kDefaultMonthNames[12] = {
        L"January", L"February", L"March",     L"April",   L"May",      L"June",
        L"July",    L"August",   L"September", L"October", L"November", L"December"};
    static constexpr wchar_t const* kDefaultShortMonthNames[12] = {
        L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
        L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    static constexpr wchar_t const* kDefaultWeekdayNames[7] = {
        L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday"};
    static constexpr wchar_t const* kDefaultShortWeekdayNames[7] = {
        L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};

    zkFormatSettings();
    // Defaults, then set(other); null keeps the defaults.
    explicit zkFormatSettings(zkFormatSettings const* other);
    zkFormatSettings(zkFormatSettings const& other) = default;
    zkFormatSettings& operator=(zkFormatSettings const& other) = default;
    virtual ~zkFormatSettings();

    virtual void setDefaults();
    // Null means setDefaults(). The field width and the fill character are not copied.
    virtual void set(zkFormatSettings const* other);

    virtual std::wstring getDefaultNumberFormat() const;
    virtual short getFieldWidth() const;
    virtual wchar_t getFillCharacter() const;
    virtual wchar_t getDecimalPointCharacter() const;
    virtual wchar_t getThousandsSeparator() const;
    // Stored unchecked: the number formatter treats a size of 0 or less as no grouping.
    virtual short getThousandsGroupSize() const;
    virtual void setDefaultNumberFormat(std::wstring const& format);
    virtual void setFieldWidth(short width);
    virtual void setFillCharacter(wchar_t c);
    // A NUL character (what an empty script text gives) is ignored: a number always
    // needs a decimal point, unlike the thousands separator, for which 0 means none.
    virtual void setDecimalPointCharacter(wchar_t c);
    virtual void setThousandsSeparator(wchar_t c);
    virtual void setThousandsGroupSize(short size);

    virtual short getDateOrderID() const;
    virtual short getDateSeparatorID() const;
    virtual short getTimeSeparatorID() const;
    virtual short getYearFormatID() const;
    virtual short getMonthFormatID() const;
    virtual short getDayFormatID() const;
    virtual short getHourFormatID() const;
    virtual short getMinuteFormatID() const;
    virtual short getSecondFormatID() const;
    virtual bool isDateOrderDefined() const;
    virtual bool isDateSeparatorDefined() const;
    virtual bool isTimeSeparatorDefined() const;
    virtual bool isYearFormatDefined() const;
    virtual bool isMonthFormatDefined() const;
    virtual bool isDayFormatDefined() const;
    virtual bool isHourFormatDefined() const;
    virtual bool isMinuteFormatDefined() const;
    virtual bool isSecondFormatDefined() const;
    virtual short getWeekStartIndex() const;
    // Index from 0 (January, Sunday); outside the range or the list: the empty text.
    virtual std::wstring getMonthName(short index) const;
    virtual std::wstring getShortMonthName(short index) const;
    virtual std::wstring getWeekdayName(short index) const;
    virtual std::wstring getShortWeekdayName(short index) const;
    virtual void setDateOrderID(short id);
    virtual void setDateSeparatorID(short id);
    virtual void setTimeSeparatorID(short id);
    virtual void setYearFormatID(short id);
    virtual void setMonthFormatID(short id);
    virtual void setDayFormatID(short id);
    virtual void setHourFormatID(short id);
    virtual void setMinuteFormatID(short id);
    virtual void setSecondFormatID(short id);
    virtual void setWeekStartIndex(short index);
    virtual void setMonthNames(std::vector<std::wstring> const& names);
    virtual void setShortMonthNames(std::vector<std::wstring> const& names);
    virtual void setWeekdayNames(std::vector<std::wstring> const& names);
    virtual void setShortWeekdayNames(std::vector<std::wstring> const& names);
    // The four lists of names of other, which these settings then share with it.
    void setNameLists(zkFormatSettings const& other);

    virtual void dump(short level, std::wstring const& parentPath) const;

private:
    std::wstring mClassName;
    std::wstring mDefaultNumberFormat;
    short mFieldWidth;
    wchar_t mFillCharacter;
    wchar_t mDecimalPointCharacter;
    wchar_t mThousandsSeparator;
    short mThousandsGroupSize;
    short mDateOrderID;
    short mDateSeparatorID;
    short mTimeSeparatorID;
    short mYearFormatID;
    short mMonthFormatID;
    short mDayFormatID;
    short mHourFormatID;
    short mMinuteFormatID;
    short mSecondFormatID;
    short mWeekStartIndex;
    // A list of names: one of the default tables until a list is set. A list set is held
    // unchangeable and shared by the copies of the settings, so that the settings of every
    // drawing call make no texts of their own for the names.
    class NameList {
    public:
        template <std::size_t N>
        explicit NameList(wchar_t const* const (&defaults)[N]) : mDefaults(defaults), mNumOfDefaults(N)
        {
        }
        // The name at index, below count; outside the range or the list: the empty text.
        std::wstring at(short index, short count) const;
        void set(std::vector<std::wstring> const& names);
        std::vector<std::wstring> names() const;

    private:
        wchar_t const* const* mDefaults;
        std::size_t mNumOfDefaults;
        std::shared_ptr<std::vector<std::wstring> const> mNames;
    };

    NameList mMonthNames{kDefaultMonthNames};
    NameList mShortMonthNames{kDefaultShortMonthNames};
    NameList mWeekdayNames{kDefaultWeekdayNames};
    NameList mShortWeekdayNames{kDefaultShortWeekdayNames};
};

#endif
